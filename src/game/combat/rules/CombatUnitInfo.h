#pragma once

#include <array>
#include <string>
#include <utility>

#include "base/BBNumber.h"
#include "base/Containers.h"
#include "base/Ref.h"
#include "game/combat/rules/UnitType.h"
#include "game/data/CommonEnum.h"
#include "game/data/StatMap.h"
#include "game/data/carrying_effect/CarryingEffect.h"
#include "game/data/combat/CombatSkillModel.h"
#include "game/data/relic/Relic.h"

class CombatUnit;
struct CaptainCombatData;
struct CaptainEquipment;
struct EventDungeonFloorModel;
struct GuildBossMonsterModel;
struct Hero;
struct HeroModel;
struct MagiciteMineStageModel;
struct MonsterModel;
struct PlayerEmblem;
struct PlayerEquipment;
struct PlayerTraining;
struct RaidBattleInfo;
struct GVGFloorModel;
struct RaidBossModel;
struct TestUnitData;
struct TowerBossModel;
struct WastelandBossModel;

/// Everything that may enter one base stat. Each formula reads its own share; what is not given counts for nothing.
struct StatInputs {
  BBNumber baseStat;
  BBNumber revealBaseStat;
  BBNumber levelBonus = 1;
  BBNumber gradeBonus;
  BBNumber awakeBonus;
  BBNumber passiveBonus;
  BBNumber equipStat;
  BBNumber crestStat;
  BBNumber equipOwnBonus;
  BBNumber gradeCarryBonus;
  BBNumber awakeCarryBonus;
  BBNumber captainGradeBonus;
  BBNumber captainEquipOwnBonus;
  BBNumber captainEquipWearBonus;
  BBNumber captainCostumeCarryBonus;
  BBNumber familiarCarryBonus;
  BBNumber equipCollectionBonus;
  BBNumber revealBonus;
  BBNumber relicBonus;
  BBNumber relationBonus;
  BBNumber familiarTranscendBonus;
  BBNumber heroSkinBonus;
};

/// Describes one fighter: who it is, how it looks and its base stats. The battle makes a `CombatUnit` of it; the hero
/// and captain screens make one only to read the stats. The factories throw `Error` when a table row is missing.
class CombatUnitInfo {
 public:
  /// Turns the attack speed stat into cooldown seconds drained a second.
  static constexpr float ATK_SPD_FACTOR = 0.005f;

  // Heroes and captains.

  /// The row's raw values; carries the kind and the captain's grade into the calculators.
  static Ref<CombatUnitInfo> ofHeroRow(const HeroModel& model, int level, int grade, int awake, int skin,
                                       int captainGrade);
  static Ref<CombatUnitInfo> ofCaptain(const Ref<CaptainCombatData>& captainCombatData, int level, UnitType unitType);
  /// The captain as it would be at another grade or awakening. An awakening's preview also counts the crew bonus that
  /// the awakenings beyond the record raise (`isAwakening`).
  static Ref<CombatUnitInfo> ofCaptainPreview(const Ref<CaptainCombatData>& captainCombatData, int level, int grade,
                                              int awake, UnitType unitType, bool isAwakening = false);
  static Ref<CombatUnitInfo> ofPartyHero(Hero& hero, int level, int captainGrade,
                                         const RefList<PlayerEquipment>& equipList, const Ref<PlayerEmblem>& emblem,
                                         UnitType type, int cellIdx);
  /// A hero of the arena's test fight.
  static Ref<CombatUnitInfo> ofTestHero(const TestUnitData& data, int captainGrade, int cellIdx);
  /// A hero with equipment of one tier and no account behind it.
  static Ref<CombatUnitInfo> ofEquippedHero(const TestUnitData& data, int equipTier, Morvek::EquipRarity equipRarity,
                                            int cellIdx);
  /// A hero with neither equipment nor account.
  static Ref<CombatUnitInfo> ofBareHero(const HeroModel& model, UnitType type, int grade, int level, int awake,
                                        int cellIdx);

  // Monsters and bosses.

  static Ref<CombatUnitInfo> ofStageMonster(const MonsterModel& model, int stage_idx, int level_adjust, bool is_boss,
                                            int cellIdx);
  /// The boss of a floating island or of a stage boss fight.
  static Ref<CombatUnitInfo> ofScaledBoss(const MonsterModel& model, int adjust, int cellIdx);
  /// A ratio of 0 means full HP.
  static Ref<CombatUnitInfo> ofTowerBoss(const TowerBossModel& model, float remainHpRatio, int cellIdx);
  static Ref<CombatUnitInfo> ofWastelandBoss(const WastelandBossModel& model, int cellIdx);
  static Ref<CombatUnitInfo> ofGuildBoss(const GuildBossMonsterModel& bossModel, int grade);
  static Ref<CombatUnitInfo> ofEventBoss(const EventDungeonFloorModel& floorModel);
  static Ref<CombatUnitInfo> ofRaidBoss(const RaidBossModel& model, const RaidBattleInfo& battleInfo);
  /// The boss of one floor of the floor battles.
  static Ref<CombatUnitInfo> ofGVGBoss(const GVGFloorModel& floor);
  static Ref<CombatUnitInfo> ofMineCrystal(const MagiciteMineStageModel& mineModel, UnitType type, Morvek::Role role,
                                           const std::string& resKey, int cell);

  int cellIdx = -1;
  Ref<CaptainCombatData> m_captainCombatData;
  /// A hero's name selects its class.
  std::string m_unitName = "NO_NAME";
  Morvek::Role m_unitRole = Morvek::Role::NONE;
  UnitType m_unitType = UnitType::none;
  Morvek::Attribute m_unitAttribute = Morvek::Attribute::NONE;
  int m_unitModelId = 0;
  int viewIdentifier = 0;
  int m_unitGrade = 1;
  int m_awake = 0;
  int m_captainGrade = 0;
  /// A preview's crew bonus that the account's record does not hold yet: the effect's id and the counts added to it,
  /// such as those of the awakenings that a captain's preview offers.
  std::pair<int, int> m_previewCarryingEffect;
  int m_level = 0;
  std::string m_prefabKey;
  std::string m_skeletonKey;
  int m_skinId = 0;
  float m_scale = 1;
  StatMap m_baseStat;
  float m_atkCooltime = 9999;
  Ref<CombatSkillModel> m_combatSkillModel;
  /// The HP at the start of the battle; zero means full.
  BBNumber m_remainHp;
  RelicDataSet::RelicType m_relicType{};

  bool isPlayerParty() const;
  bool isArenaEnemyParty() const;
  bool isHero() const;
  bool isCaptain() const;
  bool isHeroOrCaptain() const { return isHero() || isCaptain(); }
  bool isNormalMonster() const;
  bool isBossMonster() const;
  bool isMonster() const { return isNormalMonster() || isBossMonster(); }
  bool isRangeUnit() const;
  bool isMeleeUnit() const;
  /// The same row and view, whatever the growth. Nothing in the game calls it.
  bool Equals(const CombatUnitInfo& other) const;

  /// 0 for a stat that is not stored.
  BBNumber GetBaseStat(StatType statType) const;
  void AddStat(StatType statType, const BBNumber& statValue);

  // The layers that a battle lays over the base stats, in their order.
  StatMap MakeGroundStat(const CombatUnit& unit) const;
  StatMap MakeIndoorStat(const StatMap& stat) const;
  /// What the indoor layer multiplies attack by, each as it counts there: training, the captain's level, ship parts
  /// and the strategy room.
  std::array<BBNumber, 4> IndoorAtkFactors() const;
  StatMap MakeStageStat(const StatMap& stat) const;

  // The formulas. In the arena most account-wide bonuses count for nothing and HP is multiplied.
  static BBNumber CalcHeroLevelBonus(int level);
  /// By the formula of `type`.
  static BBNumber CalcBaseStat(StatType type, const StatInputs& inputs);
  static BBNumber CalcBaseAtk(const StatInputs& inputs);
  static BBNumber CalcBaseMaxHp(const StatInputs& inputs);
  static BBNumber CalcBaseDef(const StatInputs& inputs);
  static BBNumber CalcBasePen(const StatInputs& inputs);
  static BBNumber CalcBaseAtkSpd(const StatInputs& inputs);
  static BBNumber CalcBaseThreat(const StatInputs& inputs);
  static BBNumber CalcBaseCritMag(const StatInputs& inputs);
  static BBNumber CalcBaseCritProb(const StatInputs& inputs);
  static BBNumber CalcBaseCritRes(const StatInputs& inputs);
  static BBNumber CalcBaseSkillProb(const StatInputs& inputs);
  static BBNumber CalcBaseResist(const StatInputs& inputs);
  static BBNumber CalcBaseBBCResist(const StatInputs& inputs);

  // The bonuses that depend on whose side the fighter is on: the player's own data, or the arena opponent's.
  static float GetCarryBonus(const CombatUnitInfo& info, CarryingEffectModel::CarryType carryType, StatType type);
  static BBNumber GetCaptainEquipOwnBonus(const CombatUnitInfo& info, const RefList<CaptainEquipment>& captainEquipList,
                                          StatType type);
  static BBNumber GetCaptainEquipWearBonus(const CombatUnitInfo& info, const RefList<CaptainEquipment>& wearEquipList,
                                           StatType type);
  static BBNumber GetEquipCollectionBonusStat(const CombatUnitInfo& info, StatType type);
  static BBNumber GetHeroRevealLevelBonus(const CombatUnitInfo& unitInfo, StatType type);
  static BBNumber GetRelicStatBonus(const CombatUnitInfo& unitInfo, StatType type);
  static float GetTrainingBonus(const CombatUnitInfo& info, const RefList<PlayerTraining>& trainingList, StatType type);
  static FloatStatMap CalcHeroRevealStatBonus(const RefList<Hero>& heroList);
};
