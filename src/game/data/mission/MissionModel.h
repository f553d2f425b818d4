/*
 * Declares one record per kind of mission table, all built on the enumerations nested in
 * MissionModel. The records do not derive from one another: they repeat similar members, and what
 * they share is the Objective type and the static readers. A change to a common member therefore
 * has to be made in each record that has it. The spelling of a member matters as well, since
 * setdata uses it as the JSON key unless the key is written out there.
 */
#pragma once

#include <cstdint>

#include "base/BBNumber.h"
#include "game/data/Bean.h"
#include "game/reward/ResultItem.h"

/// A daily, weekly, repeat or achievement mission, and the home of the enumerations that all missions share.
struct MissionModel : Bean {
  // The data refers to these by name, so renaming one makes its rows fall back to Daily.
  NAMED_MEMBER_ENUM(MissionType, Daily, Weekly, Repeat, Achievement);
  NAMED_MEMBER_ENUM(MissionState, CanClear, Ready, Clear);
  // Used by the bingo missions; the other records here have no member of this type.
  NAMED_MEMBER_ENUM(ObjectiveType, Count, Check, Achieve, CheckText);
  // The numbers are part of locale keys.
  NAMED_MEMBER_ENUM(
      Objective, NONE, Attendance, GachaCount, Gacha10Grade3, Gacha10SameKnight, Gacha10SameAttribute, AlchemyCount,
      AlchemyLevel, Alchemy10Epic, Alchemy10Legendary, BossStageSkillAct, BossStageCritAct, BossStageHit,
      BossStageTimeout, BossStageOnekill, PlayStory, ReturnCount, PlayerLevelTotal, KnightLevelUpCount = 19,
      KnightLevelTotal, SoulConvertCount, BridgeLevel = 23, EngineroomLevel, SteelmillLevel, LaboratoryLevel,
      RemodelroomLevel, TrainingroomLevel, KitchenLevel, StrategyroomLevel, FlyIslandWin = 32, FlyIslandFireBest,
      FlyIslandWaterBest, FlyIslandEarthBest, FlyIslandWindBest, ArenaBattle, ArenaLose, ArenaWin, RaidBattle,
      RaidSummon, SoulDungeonWin, SoulDungeonBest, TowerBattle, TowerBest, GuildArenaWin, GuildArenaLose,
      Ranking_Arena = 51, Ranking_GuildArena, KnightGrade4Own, KnightGrade5Own, KnightAwakenOwn, KnightFireOwn,
      KnightWaterOwn, KnightEarthOwn, KnightWindOwn, CostumeOwn, EquipmentEpicOwn, EquipmentLegendaryOwn, DailyClear,
      WeeklyClear, DiaSpent, FriendPointSend, GuildJoin, NicknameChange, CustomizeChange, TagOwn, ShopTokenUse,
      MetalChargeCount, EngineLevelUpCount, EngineUpgradeCount, EnchantAtkLevelUpCount, EnchantCritProbLevelUpCount,
      EnchantCritMagLevelUpCount, EnchantMaxHpLevelUpCount, StageClearCount, BossStageClearCount, FacilityLevelUpCount,
      StageClearBest, FacilityPositionCount, CollectionRewardCount, StagePositionCount, KnightPromoteCount,
      EquipmentEquipCount, TagChangeCount, EngineUpgrade, EnchantAtkLevelCurrent, EnchantCritProbLevelCurrent,
      EnchantCritMagLevelCurrent, VoyageLogCount, PlayerLevelUp, CaptainPromoteAchieve, GuideCount,
      EngineManaTwiceCount, IdleRewardClaim, IdleRewardGenerate, Knight20LvOwn, Knight30LvOwn, Knight40LvOwn,
      LaboratoryResearch, FlyIslandBest, FriendRequestSend, CrestCount, KnightGrade3Own, ArenaGoldLeague,
      FlyIslandAllClear20, RaidClearBest, EnchantMeleeDealer, EnchantTanker, EnchantRangeDealer, EnchantSupporter,
      EnchantMaxLevel, StageClearCheck, BossStageClearCheck, PositionTovin, EngineReinforce, EngineGrade,
      BridgeLevelCheck, EngineroomLevelCheck, MarwenBridge, TovinEngineroom, MarwenTovinLevel, PositionKnights,
      VoyageLogReward, AdventureLevel, WastelandBattle, VelkorPartsUnlock, TempleWin, FlyIslandBattle,
      SoulDungeonBattle, EnchantTotal, EngineTabCount, KnightMaxLevel, CaptainLevel, FlyIslandEarthClear, MarwenAlchemy,
      AlchemyRefreshCount, PositionSteelmill, PositionLaboratory, ResearchCount, CoreCount, ArenaPromote,
      ArenaBronzeLeague, ArenaSilverLeague, ArenaPlatinumLeague, ArenaChampionLeague, VelkorChange, KnightGrade1Own,
      KnightGrade2Own, GoogleSync, AppleSync, LINESync, WatchAds, RaidAbyssCheck, RPCount, Familiar1Evolve,
      Familiar2Evolve, Familiar3Evolve, Familiar4Evolve, Familiar5Evolve, Familiar6Evolve, Familiar7Evolve,
      Familiar8Evolve, Familiar9Evolve, FamiliarEnchant, FamiliarCollect, RaidSearchCount, RaidSearchLevelUp,
      StarryCoastStart, RelicPieceCount, RestoreRelicCount, RaidBattleCount, RaidAssistCount, CoastShovelUseCount,
      RevealCount, RestoreRelicAchieveTier1, RestoreRelicAchieveTier2, RestoreRelicAchieveTier3, Reveal100Count,
      CoastMap1Clear, CoastMap2Clear, CoastMap3Clear, CoastMap4Clear, CoastMap5Clear, CoastMap6Clear, CoastMap7Clear,
      CoastMap8Clear, CoastMap9Clear, GuildAttendance, GuildTeamwork, GuildResearchEssence, ShopBuyProduct,
      MagiciteMineBattle, MagiciteMineBest, AcquireGuildHero, SoulDungeonBattleCount, Familiar1Transcend,
      Familiar2Transcend, Familiar3Transcend, Familiar4Transcend, Familiar5Transcend, Familiar6Transcend,
      Familiar7Transcend, Familiar8Transcend, RestoreRelicAchieveTier4, SSEventCashCount, SSEventFlyIslandWin,
      SSEventArenaBattle, SSEventGachaCount, SSEventMinigameCount, SSEventCoastShovelUseCount,
      SSEventMagiciteMineBattle, SSEventAttendance, SSEventRaidBattle, DGEventCashCount, DGEventFlyIslandWin,
      DGEventArenaBattle, DGEventGachaCount, DGEventMinigameCount, DGEventCoastShovelUseCount,
      DGEventMagiciteMineBattle, DGEventDungeonWin, DGEventAttendance, DGEventRaidBattle, Ranking_GuildBoss,
      SSEventReturnCount, DGEventReturnCount, SSEventSoulDungeonWin, DGEventSoulDungeonWin, EmblemCount,
      EmblemReinforce, Familiar9Transcend, Chat, SanctuaryBest, CaptainAwakenAchieve, ComponentBoxCount,
      VelkorComponentBest, VelkorComponentLegendaryOwn, VelkorComponentMythicOwn, VelkorComponentTranscendentOwn,
      EliteStageClearCount, ComponentBoxLevelUp, EnchantMaxLevelTwice, Knights20LvCount, Knights30LvCount, MoneySpent,
      PlayerBuffsetCount, EngineCoreLevelUpCount, RedDiaSpent, InAppCount, WebVisit, WebPurchase);

  // In the event and bingo records a mission_id comes with a set id, while here it stands alone.
  int mission_id = 0;
  // Starts as Daily, the first enumerator, which is also what readType gives for an unknown name.
  MissionType missionType{};
  // Starts as NONE, so an unfilled record differs from one whose objective name was unknown, which
  // becomes Attendance. Numbers count on from the last explicit one: PlayerLevelTotal is 17 and
  // KnightLevelUpCount is set to 19, which leaves 18 unused. A name inserted in the middle would
  // shift those after it, up to the next explicit number, and with them their locale keys, so a
  // new one belongs at the end.
  Objective objective{};
  int objective_value = 0;
  // The reward is described by this, reward_id and reward_value together; the id alone does not
  // tell what kind of thing it names.
  ResultItem::Target rewardType = ResultItem::Target::None;
  int reward_id = 0;
  int64_t reward_value = 0;

  void setdata(const Json& json) override;

  // Each reads its member ("objective", "mission_type", "state") of a row; an unknown name warns and gives a default.
  static Objective readObjective(const Json& row, Objective fallback = Objective::Attendance);
  // Static, so that MissionEventModel can use it without having a MissionModel.
  static MissionType readType(const Json& row);
};

/// One step of an achievement chain.
struct AchievementModel : Bean {
  // Shared by the steps of one chain; idx tells them apart.
  int mission_id = 0;
  int idx = 0;  // from 1
  MissionModel::Objective objective{};
  int objective_value = 0;
  ResultItem::Target rewardType = ResultItem::Target::None;
  int reward_id = 0;
  int64_t reward_value = 0;
  // Comes on top of the ordinary reward members, which do not mention the title.
  int tag_id = 0;  // the title that the step grants

  void setdata(const Json& json) override;
};

/// One step of the chain of quests that leads a new player.
struct GuideModel : Bean {
  int id = 0;
  // There is no mission type here: a guide step is placed by its id alone.
  MissionModel::Objective objective{};
  int objective_value = 0;
  ResultItem::Target rewardType = ResultItem::Target::None;
  int reward_id = 0;
  // A BBNumber, where the achievement and event records hold an int64_t, so code that treats the
  // rewards alike has to deal with both types.
  BBNumber rewardValue;
  int indicator_id = 0;  // the pointer that the guide shows; 0 for none

  void setdata(const Json& json) override;
};

/// A mission of a seasonal or dungeon event.
struct MissionEventModel : Bean {
  int id = 0;  // the event's mission set
  // Tells apart the missions of one set, whose rows all carry the same id.
  int mission_id = 0;
  // Takes its values from the same enumeration as ordinary missions, and an unknown name becomes
  // Daily here too.
  MissionModel::MissionType missionType{};
  MissionModel::Objective objective{};
  int objective_value = 0;
  ResultItem::Target rewardType = ResultItem::Target::None;
  int reward_id = 0;
  int64_t reward_value = 0;

  void setdata(const Json& json) override;
};

// A mission of a short event, placed by its day and by its idx. It carries a score in addition to
// the usual reward, and an order of its own besides idx.
struct MissionEventShortModel : Bean {
  int id = 0;  // the short event
  int day = 0;
  int idx = 0;
  MissionModel::Objective objective{};
  int objective_value = 0;
  int reward_score = 0;
  // Spelled like its JSON key, unlike rewardType in the records above. Renaming it to match them
  // would also require an explicit read in setdata.
  ResultItem::Target reward_type = ResultItem::Target::None;
  int reward_id = 0;
  int64_t reward_value = 0;
  int order = 0;

  void setdata(const Json& json) override;
};

/// One step of a mini-game's missions. The highest step of a set repeats without end.
struct MissionEventMiniGameModel : Bean {
  int id = 0;       // the set
  int slot_id = 0;  // from 1
  // The record has no Objective, so a row tells how much is needed but not what is counted.
  int objective_value = 0;
  ResultItem::Target rewardType = ResultItem::Target::None;
  int reward_id = 0;
  // Read from "reward_amount", while the other mission records take their amount from
  // "reward_value".
  BBNumber rewardAmount;

  void setdata(const Json& json) override;
};

// One mission of a bingo set. It has no reward members, so completing it pays nothing by this row
// alone.
struct MissionBingoModel : Bean {
  int id = 0;  // the bingo set
  int mission_id = 0;
  // The initial value is written out because a bare {} would give Count, the first enumerator.
  MissionModel::ObjectiveType objective_type = MissionModel::ObjectiveType::Achieve;
  MissionModel::Objective objective{};
  int objective_value = 0;

  void setdata(const Json& json) override;
};

/// Named by its id and its category together.
struct MissionDappModel : Bean {
  int id = 0;
  MissionModel::Objective objective{};
  int objective_value = 0;
  ResultItem::Target reward_type = ResultItem::Target::None;
  int reward_id = 0;
  int64_t reward_value = 0;
  // Part of the record's identity: two rows may have the same id if their categories differ, so a
  // lookup by id alone can find the wrong one.
  int category = 0;

  void setdata(const Json& json) override;
};
