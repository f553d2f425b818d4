#pragma once

#include "game/data/Bean.h"
#include "game/data/StatMap.h"
#include "game/data/party/Party.h"

class CombatUnitInfo;
struct HeroGradeModel;
struct HeroModel;
struct HeroSkinModel;
struct PlayerEmblem;
struct PlayerEquipment;
struct StatInputs;
struct TestUnitData;

/// One hero that the player owns, and the source of its stats.
struct Hero : Bean {
  static constexpr auto KEY = "hero";
  /// Every so many levels count as one enhancement, and as one level in the arena.
  static constexpr int LevelsPerEnhance = 20;

  int hero_id = 0;
  int level = 0;
  int grade = 0;  // 0 while the player holds only souls
  int soul = 0;
  int awake = 0;
  std::string skin_list;
  std::vector<int> skinList;
  int set_skin = 0;
  int collection_grade = 0;  // the grade up to which collection rewards were claimed
  int reveal_level = 0;
  bool is_soul_link = false;
  bool is_favorite = false;
  BBNumber battle_power;  // the server's figure

  // The sums of the last `UpdateEquipStat`.
  StatMap equipStatDict;
  StatMap crestStatDict;
  StatMap equipOwnStatDict;

  Hero() = default;
  Hero(int heroId, int grade, int soul);
  /// From the id, level, grade and awakening, separated by tabs.
  explicit Hero(std::string_view line);
  explicit Hero(const TestUnitData& data);

  void setdata(const Json& json) override;

  Ref<HeroModel> heroModel() const;
  Ref<HeroGradeModel> getHeroGradeModel() const;
  Ref<HeroSkinModel> heroSkinModel() const;
  /// The keys of the asset and the skeleton of the skin that the hero has set.
  std::string GetPrefabKey() const;
  std::string GetSkeletonKey() const;
  bool IsHaveSkin(int skinId) const { return contains(skinList, skinId); }
  bool isAwaken() const { return awake > 0; }

  Ref<PlayerEmblem> getEmblem() const;
  /// A part whose piece was taken off has an empty entry.
  OrderedMap<Morvek::EquipPart, Ref<PlayerEquipment>> GetEquipmentDic() const;
  Ref<PlayerEquipment> getEquipment(Morvek::EquipPart part) const;
  void UpdateEquipStat(const RefList<PlayerEquipment>& pieces, const Ref<PlayerEmblem>& emblem);
  /// For a hero that holds no pieces. A tier of 0 leaves the part empty.
  void MakeEquipStatByData(int weaponTier, int armorTier, int accessoryTier);
  BBNumber GetEquipStat(StatType type) const { return valueOr(equipStatDict, type); }
  BBNumber GetCrestStat(StatType type) const { return valueOr(crestStatDict, type); }
  BBNumber GetEquipOwnBonus(StatType type) const { return valueOr(equipOwnStatDict, type); }

  /// What `level` counts as in a party of that type.
  static int levelInParty(int level, Party::PartyType partyType);
  /// Nothing in the game calls it.
  static int CalcNormalSkillLevel(int skillIndex, int heroLevel);
  /// The level before any soul link. Nothing in the game calls it.
  int GetHeroOriginalLevel() const { return level; }
  /// The soul link's level for a linked hero, else its own.
  int GetApplyLevel() const;
  int GetHeroLevel(Party::PartyType partyType) const { return levelInParty(GetApplyLevel(), partyType); }
  int GetEnemyHeroLevel(Party::PartyType partyType) const { return levelInParty(level, partyType); }
  /// The number of whole enhance steps in the level. Nothing in the game calls it.
  int GetEnhance() const { return level / LevelsPerEnhance; }
  std::string GetDisplayLevelStr() const;
  std::string GetDisplayLevelStrWithoutLocale() const;

  int GetApplyRevealLevel() const;
  BBNumber GetHeroRevealBaseStatBonus(StatType type) const;

  // Without a unit, a stat is that of the hero as the player's screens show it.
  BBNumber CalcBaseAtk(int atLevel, const CombatUnitInfo* unit = nullptr) const;
  BBNumber CalcBaseMaxHp(int atLevel, const CombatUnitInfo* unit = nullptr) const;
  BBNumber CalcBaseDef(const CombatUnitInfo* unit = nullptr) const { return calc(StatType::Def, level, unit); }
  BBNumber CalcBasePen(const CombatUnitInfo* unit = nullptr) const { return calc(StatType::Penetration, level, unit); }
  BBNumber CalcBaseAtkSpd(const CombatUnitInfo* unit = nullptr) const { return calc(StatType::AtkSpd, level, unit); }
  BBNumber CalcBaseThreat(const CombatUnitInfo* unit = nullptr) const { return calc(StatType::Threat, level, unit); }
  BBNumber CalcBaseCritProb(const CombatUnitInfo* unit = nullptr) const {
    return calc(StatType::CritProb, level, unit);
  }
  BBNumber CalcBaseCritMag(const CombatUnitInfo* unit = nullptr) const { return calc(StatType::CritMag, level, unit); }
  BBNumber CalcBaseCritRes(const CombatUnitInfo* unit = nullptr) const { return calc(StatType::CritRes, level, unit); }
  BBNumber CalcBaseSkillProb(const CombatUnitInfo* unit = nullptr) const {
    return calc(StatType::SkillProb, level, unit);
  }
  BBNumber CalcBaseResist(StatType type, const CombatUnitInfo* unit = nullptr) const { return calc(type, level, unit); }
  BBNumber CalcBaseBBCResist(StatType type, const CombatUnitInfo* unit = nullptr) const {
    return calc(type, level, unit);
  }

  /// Any stat, at the level that the hero fights at.
  BBNumber GetStatValueSoulLink(StatType type) const { return calc(type, GetApplyLevel(), nullptr); }
  /// A main stat at the hero's own level. With `isIncrement`, attack and health give what the next level adds.
  BBNumber GetStatValue(StatType type, bool isIncrement = false) const;
  /// A main stat at the unit's level.
  BBNumber GetStatValue(StatType type, const CombatUnitInfo& unit) const;
  /// The main stats with the vessel's bonuses.
  StatMap GetIndoorStatValue() const;
  /// One of the 18 terms of the attack: (0 + 1 + 2) x 3 x 4 ... x 17.
  BBNumber GetAtkStatValue(int index) const;
  /// One of the vessel's factors of the attack: 1 training, 2 player level, 3 wasteland parts, 4 strategy room.
  BBNumber GetVelkorAtkStatValue(int index) const;

 private:
  Ref<CombatUnitInfo> displayUnit(int atLevel) const;
  StatInputs statInputs(StatType type, int atLevel, const CombatUnitInfo& unit) const;
  BBNumber calc(StatType type, int atLevel, const CombatUnitInfo* unit) const;

  mutable Ref<HeroModel> _heroModel;
};
