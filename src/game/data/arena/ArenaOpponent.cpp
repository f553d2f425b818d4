/*
 * Builds the two views of an arena opponent: the candidate shown for choosing, and the full set of
 * records that a battle needs. Both look heroes up by id and hand out an empty hero when there is
 * none, so callers need no null check. The battle side also works out two stat bonuses once, when
 * the reply is read, and its getters then just look them up.
 */
#include "game/data/arena/ArenaOpponent.h"

#include "game/combat/rules/CombatUnitInfo.h"
#include "game/data/Table.h"
#include "game/data/arena/PlayerArena.h"
#include "game/data/captain/CaptainEquipment.h"
#include "game/data/captain/CaptainTraits.h"
#include "game/data/captain/PlayerCaptain.h"
#include "game/data/captain/PlayerCaptainPreset.h"
#include "game/data/carrying_effect/CarryingEffect.h"
#include "game/data/collection/PlayerEquipmentCollection.h"
#include "game/data/emblem/PlayerEmblem.h"
#include "game/data/equipment/EquipmentTables.h"
#include "game/data/equipment/PlayerEquipment.h"
#include "game/data/hero/Hero.h"
#include "game/data/party/Party.h"
#include "game/data/party/PartyView.h"
#include "game/data/relic/Relic.h"
#include "game/data/velkor/PlayerTraining.h"
#include "game/data_set/EquipmentDataSet.h"

namespace {

Ref<Hero> heroOrEmpty(const RefList<Hero>& heroes, int heroId) {
  const auto found = firstWhere(heroes, [=](const auto& hero) { return hero->hero_id == heroId; });
  // Id 0 stands for an empty slot, so it gives an empty hero even if the list holds a record with
  // that id. Each miss makes a new object, so two empty slots do not share one.
  return found && heroId != 0 ? found : makeRef<Hero>();
}

}  // namespace

// Members are initialized in the order of their declaration, and `partyHeroList` depends on that:
// it looks heroes up in `heroList` and reads the party through `partyView`, as the `party`
// parameter has been moved from by then. Keep it declared after both. The party must not be null,
// because it is dereferenced here.
ArenaTargetInfo::ArenaTargetInfo(const PlayerArena& arena, Ref<PartyView> party, Ref<PlayerCaptain> captain,
                                 RefList<Hero> heroes)
    : playerId(arena.player_id),
      name(arena.name),
      ranking(arena.ranking),
      score(arena.score),
      partyView(std::move(party)),
      captainView(arena.captainView),
      playerCaptain(std::move(captain)),
      heroList(std::move(heroes)),
      partyHeroList(getEnemyPartyHeroList(*partyView)) {}

RefList<Hero> ArenaTargetInfo::getEnemyPartyHeroList(const PartyView& party) const {
  // Keeps the order and number of the slots: slots 7, 0 and 9 give hero 7, an empty hero and hero
  // 9, provided the opponent has both.
  return mapped(party.heroViewList, [this](const auto& slot) { return GetHero(slot->hero_id); });
}

Ref<Hero> ArenaTargetInfo::GetHero(int heroId) const { return heroOrEmpty(heroList, heroId); }

// Lists read through `rowsOf` may be absent or null in the reply and are then empty. The other
// members go straight to the bean makers, without that check.
ArenaBattleEnemyInfo ArenaBattleEnemyInfo::fromReply(const Json& reply) {
  ArenaBattleEnemyInfo enemy{
      .playerArena = Bean::makeBean<PlayerArena>(reply["target_arena"]),
      .playerCaptain = Bean::makeBean<PlayerCaptain>(reply["target_captain"]),
      .captainPreset = Bean::makeBean<PlayerCaptainPreset>(reply["target_captain_preset"]),
      .captainTraitList = rowsOf<PlayerCaptainTrait>(reply["target_captain_trait"]),
      .party = Bean::makeBean<Party>(reply["target_party"]),
      .heroList = Bean::makeBeanList<Hero>(reply["target_hero"]),
      .captainEquipList = rowsOf<CaptainEquipment>(reply["target_captain_equipment"]),
      .equipList = rowsOf<PlayerEquipment>(reply["target_player_equipment"]),
      .effectList = rowsOf<PlayerCarryingEffect>(reply["target_carrying_effect"]),
      .trainList = rowsOf<PlayerTraining>(reply["target_training"]),
      .equipCollectionList = rowsOf<PlayerEquipmentCollection>(reply["target_equipment_collection"]),
      .relicList = rowsOf<PlayerRelic>(reply["target_relic"]),
      .emblemList = rowsOf<PlayerEmblem>(reply["target_emblem"]),
  };
  // Both sums are taken from lists filled above, so they must come after them. They are not
  // updated if those lists change later.
  enemy.equipCollectionStatBonus = EquipmentDataSet::CalcEquipCollectionBonusStat(enemy.equipCollectionList);
  enemy.heroRevealStatBonus = CombatUnitInfo::CalcHeroRevealStatBonus(enemy.heroList);
  return enemy;
}

ArenaBattleEnemyInfo ArenaBattleEnemyInfo::forTest(Ref<PlayerCaptain> captain, RefList<Hero> heroes,
                                                   RefList<PlayerEquipment> equipment,
                                                   RefList<PlayerCarryingEffect> effects,
                                                   RefList<PlayerTraining> trainings) {
  auto preset = makeRef<PlayerCaptainPreset>();
  preset->preset_id = 1;
  preset->attribute = Morvek::Attribute::Normal;
  preset->role = Morvek::Role::MeleeDealer;
  // The lists left out stay empty, and so do both bonus maps, so the bonus getters give zero even
  // though heroes are passed in. Designated initializers must follow the order of declaration in
  // the struct.
  return {.playerArena = makeRef<PlayerArena>(),
          .playerCaptain = std::move(captain),
          .captainPreset = preset,
          .party = makeRef<Party>(),
          .heroList = std::move(heroes),
          .equipList = std::move(equipment),
          .effectList = std::move(effects),
          .trainList = std::move(trainings)};
}

Ref<Hero> ArenaBattleEnemyInfo::GetHero(int heroId) const { return heroOrEmpty(heroList, heroId); }

RefList<PlayerEquipment> ArenaBattleEnemyInfo::GetHeroEquipList(int heroId) const {
  // An owned item does not say here whose it is, so the hero is taken from the equipment table.
  // That table must be loaded and have a row for every item in the list, as the row is used
  // unchecked.
  return filtered(equipList,
                  [=](const auto& item) { return EquipmentDataSet::GetModel(item->equipment_id)->hero_id == heroId; });
}

Ref<PlayerEmblem> ArenaBattleEnemyInfo::GetHeroEmblem(int heroId) const {
  // Unlike `GetHero`, this gives an empty reference when nothing matches, so the caller has to
  // check it. If several emblems name the hero, the first one counts.
  return firstWhere(emblemList, [=](const auto& emblem) { return emblem->hero_id == heroId; });
}

float ArenaBattleEnemyInfo::GetEquipCollectionBonusStat(StatType statType) const {
  return valueOr(equipCollectionStatBonus, statType);
}

BBNumber ArenaBattleEnemyInfo::getEnemyRevealStatBonus(StatType statType) const {
  // The map holds single precision; the value becomes a `BBNumber` on return. A stat without an
  // entry gives zero.
  return valueOr(heroRevealStatBonus, statType);
}
