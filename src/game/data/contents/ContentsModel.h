/*
 * Holds the rows that describe when features open, and the record of what a player has been
 * through. ContentsModel folds its version limit into `is_active` while loading, so readers can
 * test that field alone. PlayerContents keeps plain lists of ids.
 */
#pragma once

#include <string>
#include <vector>

#include "game/data/Bean.h"
#include "game/data/mission/MissionModel.h"

/// Says when a feature of the game opens.
struct ContentsModel : Bean {
  // Rows name these values as text in `contents_type`, so a renamed enumerator no longer matches
  // its rows.
  NAMED_MEMBER_ENUM(ContentsType, NONE, Velkor1, Velkor2, Velkor3, Velkor4, Bridge, Engine, Laboratory, SteelMill,
                    RemodelRoom, TrainingRoom, StrategyRoom, Gacha, Kitchen, Alchemy, FlyIsland, Arena, Raid, Tower,
                    SoulDungeon, PartySlot3, PartySlot5, PartySlot6, Guild, AutoEnchant, CaptainPromoteBattle,
                    EngineTab, EnchantTab, VelkorTab, KnightsTab, Return, HeroTovin, PartyEdit, Wasteland, PartySlot1,
                    PartySlot4, PioneerBuff, AutoReinforce, StarryCoast, SoulLink, MagiciteMine, CaptainAwakenBattle,
                    EventDungeon, VelkorComponentEngine, VelkorComponentBolt, VelkorComponentGear, VelkorComponentScrew,
                    VelkorComponentHandle, VelkorComponentBooster, VelkorComponentWeapon, VelkorComponentDessert,
                    AutoComponentBox, BossStage, ComponentTab, Chat, Guardian);
  NAMED_MEMBER_ENUM(UnlockType, Level, Stage, Guide, CaptainPromote);

  int id = 0;
  int unlock_value = 0;
  /// Already false for a client older than `limit_version`.
  bool is_active = false;
  /// Announced with a popup when it opens.
  bool is_special = false;
  // Empty means no version limit.
  std::string limit_version;
  ContentsType contentsType{};
  UnlockType unlockType{};
  MissionModel::Objective unlock_objective{};

  void setdata(const Json& json) override;
  bool isActive() const;
};

/// What the player has opened and seen.
struct PlayerContents : Bean {
  static constexpr auto KEY = "player_contents";

  // IsShowCutscene does not consult this; it goes by `cutsceneList`.
  int cutscene_id = 0;  // the story's progress
  bool is_promote_cutscene = false;
  int64_t review_time = 0;
  std::vector<int> contentsList;
  std::vector<int> tutorialList;
  std::vector<int> cutsceneList;

  void setdata(const Json& json) override;
  // True when the id is in `cutsceneList`, so false for every id while that list is empty.
  bool IsShowCutscene(int cutsceneId) const;
};
