#pragma once

#include <string>

#include "base/BBNumber.h"
#include "base/Ref.h"
#include "game/data/CommonEnum.h"
#include "game/data/StatMap.h"

class Json;
struct CaptainEquipment;
struct CaptainView;
struct Hero;
struct Party;
struct PartyView;
struct PlayerArena;
struct PlayerCaptain;
struct PlayerCaptainPreset;
struct PlayerCaptainTrait;
struct PlayerCarryingEffect;
struct PlayerEmblem;
struct PlayerEquipment;
struct PlayerEquipmentCollection;
struct PlayerRelic;
struct PlayerTraining;

/// A candidate on the arena page.
struct ArenaTargetInfo {
  ArenaTargetInfo() = default;
  ArenaTargetInfo(const PlayerArena& arena, Ref<PartyView> party, Ref<PlayerCaptain> captain, RefList<Hero> heroes);

  /// One hero a slot; an empty hero for an empty slot.
  RefList<Hero> getEnemyPartyHeroList(const PartyView& party) const;
  /// An empty hero for an id that the opponent lacks.
  Ref<Hero> GetHero(int heroId) const;

  int playerId = 0;
  std::string name;
  int ranking = 0;
  int score = 0;
  Ref<PartyView> partyView;
  Ref<CaptainView> captainView;
  Ref<PlayerCaptain> playerCaptain;
  RefList<Hero> heroList;
  RefList<Hero> partyHeroList;
};

/// The opponent of the coming battle, with all that his units' stats depend on.
struct ArenaBattleEnemyInfo {
  /// Reads the "target_..." members of a battle's start.
  static ArenaBattleEnemyInfo fromReply(const Json& reply);
  /// A made-up opponent for the combat test harness, with a plain preset and no bonuses.
  static ArenaBattleEnemyInfo forTest(Ref<PlayerCaptain> captain, RefList<Hero> heroes,
                                      RefList<PlayerEquipment> equipment, RefList<PlayerCarryingEffect> effects,
                                      RefList<PlayerTraining> trainings);

  /// An empty hero for an id that the opponent lacks.
  Ref<Hero> GetHero(int heroId) const;
  RefList<PlayerEquipment> GetHeroEquipList(int heroId) const;
  Ref<PlayerEmblem> GetHeroEmblem(int heroId) const;
  float GetEquipCollectionBonusStat(StatType statType) const;
  BBNumber getEnemyRevealStatBonus(StatType statType) const;

  Ref<PlayerArena> playerArena;
  Ref<PlayerCaptain> playerCaptain;
  Ref<PlayerCaptainPreset> captainPreset;
  RefList<PlayerCaptainTrait> captainTraitList;
  Ref<Party> party;
  RefList<Hero> heroList;
  RefList<CaptainEquipment> captainEquipList;
  RefList<PlayerEquipment> equipList;
  RefList<PlayerCarryingEffect> effectList;
  RefList<PlayerTraining> trainList;
  RefList<PlayerEquipmentCollection> equipCollectionList;
  FloatStatMap equipCollectionStatBonus;
  FloatStatMap heroRevealStatBonus;
  RefList<PlayerRelic> relicList;
  RefList<PlayerEmblem> emblemList;
};
