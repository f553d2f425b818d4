/*
 * Builds the display texts of missions, achievements and objectives by composing locale keys from
 * a family name and numbers. The name functions share one key pattern, while achievement steps and
 * objective descriptions first ask GetObjectiveType how the objective is measured. That answer
 * decides whether the target value is dropped, passed into the text as an argument, or made part
 * of the key. Nothing is stored here, so a text depends only on the arguments and the locale
 * tables.
 */
#include "base/Containers.h"
#include "game/data_set/Display.h"
#include "game/data_set/MissionDataSet.h"
#include "util/Locale.h"
#include "util/ZUtil.h"

namespace MissionDataSet {
namespace {

using enum MissionModel::Objective;
using ObjectiveType = MissionModel::ObjectiveType;

/// Conditions that are met or not.
constexpr Objective Checks[] = {Gacha10Grade3,         Gacha10SameKnight,    Gacha10SameAttribute, Alchemy10Epic,
                                Alchemy10Legendary,    BossStageSkillAct,    BossStageCritAct,     BossStageHit,
                                BossStageOnekill,      Ranking_Arena,        Ranking_GuildArena,   EquipmentEquipCount,
                                CaptainPromoteAchieve, LaboratoryResearch,   FlyIslandBest,        ArenaGoldLeague,
                                EnchantMeleeDealer,    EnchantTanker,        EnchantRangeDealer,   EnchantSupporter,
                                EnchantMaxLevel,       StageClearCheck,      BossStageClearCheck,  PositionTovin,
                                EngineGrade,           MarwenBridge,         TovinEngineroom,      MarwenTovinLevel,
                                PositionKnights,       VoyageLogReward,      VelkorPartsUnlock,    TempleWin,
                                FlyIslandBattle,       SoulDungeonBattle,    EnchantTotal,         KnightMaxLevel,
                                CaptainLevel,          FlyIslandEarthClear,  MarwenAlchemy,        PositionSteelmill,
                                PositionLaboratory,    ArenaPromote,         ArenaBronzeLeague,    ArenaSilverLeague,
                                ArenaPlatinumLeague,   ArenaChampionLeague,  VelkorChange,         RaidAbyssCheck,
                                CoastMap1Clear,        CoastMap2Clear,       CoastMap3Clear,       CoastMap4Clear,
                                CoastMap5Clear,        CoastMap6Clear,       CoastMap7Clear,       CoastMap8Clear,
                                CoastMap9Clear,        MagiciteMineBest,     Ranking_GuildBoss,    Chat,
                                CaptainAwakenAchieve,  EnchantMaxLevelTwice, Knights20LvCount,     Knights30LvCount};

/// Levels that are reached, not counted up to.
constexpr Objective Records[] = {AlchemyLevel,
                                 PlayStory,
                                 PlayerLevelTotal,
                                 BridgeLevel,
                                 EngineroomLevel,
                                 SteelmillLevel,
                                 LaboratoryLevel,
                                 RemodelroomLevel,
                                 TrainingroomLevel,
                                 KitchenLevel,
                                 StrategyroomLevel,
                                 FlyIslandFireBest,
                                 FlyIslandWaterBest,
                                 FlyIslandEarthBest,
                                 FlyIslandWindBest,
                                 SoulDungeonBest,
                                 TowerBest,
                                 StageClearBest,
                                 EngineUpgrade,
                                 EnchantAtkLevelCurrent,
                                 EnchantCritProbLevelCurrent,
                                 EnchantCritMagLevelCurrent,
                                 PlayerLevelUp,
                                 GoogleSync,
                                 AppleSync,
                                 LINESync,
                                 RaidSearchLevelUp,
                                 RestoreRelicAchieveTier1,
                                 RestoreRelicAchieveTier2,
                                 RestoreRelicAchieveTier3,
                                 SanctuaryBest,
                                 ComponentBoxLevelUp};

// Joins both parts under the MISSION prefix: "TITLE" and 12 give the key MISSION.TITLE_12. The
// family must match the locale table's spelling exactly.
std::string numbered(std::string_view family, int number) { return textFor("MISSION.{}_{}", family, number); }

}  // namespace

std::string GetMissionName(int missionId) { return numbered("TITLE", missionId); }
std::string GetAchievementName(int missionId) { return numbered("ACHIEVEMENT_TITLE", missionId); }
std::string GetSeasonalEventMissionName(int missionId) { return numbered("EVENT_SEASONAL_TITLE", missionId); }
std::string GetDungeonEventMissionName(int missionId) { return numbered("EVENT_DUNGEON_TITLE", missionId); }
std::string GetBingoMissionName(int missionId) { return numbered("BINGO_TITLE", missionId); }
// The enumerator's number ends up in the key, so renumbering Objective would point existing titles
// at other texts.
std::string GetGuideTitle(Objective objective) { return numbered("GUIDE_TITLE", static_cast<int>(objective)); }

// The step must not be empty, as it is read at once. Steps of a CheckText objective each have
// their own title: mission 7 with value 3 reads MISSION.ACHIEVEMENT_TITLE_7_3. For other
// objectives the steps of a mission share MISSION.ACHIEVEMENT_TITLE_7.
std::string GetAchievementName(const Ref<AchievementModel>& step) {
  if (GetObjectiveType(step->objective) != ObjectiveType::CheckText) return GetAchievementName(step->mission_id);
  return textFor("MISSION.ACHIEVEMENT_TITLE_{}_{}", step->mission_id, step->objective_value);
}

std::string GetObjectiveDesc(Objective objective, int objectiveValue) {
  // Serves as the whole key or as the stem of a longer one, depending on the case below.
  const auto key = fmt::format("MISSION.OBJECTIVE_DESC_{}", static_cast<int>(objective));
  switch (GetObjectiveType(objective)) {
    case ObjectiveType::Check:
      // One text serves every target; the value is formatted first and then handed over as the
      // text's argument.
      return Locale::getValue(key, ZUtil::commaNotation(objectiveValue));
    case ObjectiveType::CheckText:
      // The value selects the text instead of appearing as an argument: objective 40 with value 3
      // reads MISSION.OBJECTIVE_DESC_40_3. Every value in the tables therefore needs its own
      // locale entry.
      return textFor("{}_{}", key, objectiveValue);
    default:
      // Achieve and Count objectives ignore objectiveValue, so their text can't show the target.
      return Locale::get(key);
  }
}

// The first match wins, so an objective put in both lists would be a Check. One that matches
// nothing is a Count, which is also what a newly added enumerator becomes until it is listed here.
ObjectiveType GetObjectiveType(Objective objective) {
  if (contains(Checks, objective)) return ObjectiveType::Check;
  if (contains(Records, objective)) return ObjectiveType::Achieve;
  // Relies on the enumerators from Familiar1Evolve to Familiar9Evolve being consecutive; any other
  // enumerator numbered between them would become CheckText as well.
  if (objective >= Familiar1Evolve && objective <= Familiar9Evolve) return ObjectiveType::CheckText;
  return ObjectiveType::Count;
}

}  // namespace MissionDataSet
