/*
 * Refreshes the state of the game modes for the world map and decides what follows a victory.
 * After a stage or a promotion battle the finished cutscene is closed first, and then either the
 * next cutscene starts or newly opened contents are announced. When a cutscene starts, the
 * announcement is left to `CutsceneLogic`, which makes it once that cutscene is over.
 */
#include "game/logic/ContentsLogic.h"

#include "control/ui/UIManager.h"
#include "game/data_set/ArenaDataSet.h"
#include "game/data_set/ContentsDataSet.h"
#include "game/data_set/EventDataSet.h"
#include "game/data_set/FlyIslandDataSet.h"
#include "game/data_set/GVGDataSet.h"
#include "game/data_set/GuildBossDataSet.h"
#include "game/data_set/MagiciteMineDataSet.h"
#include "game/data_set/RaidDataSet.h"
#include "game/data_set/SoulDungeonDataSet.h"
#include "game/data_set/StarryCoastDataSet.h"
#include "game/data_set/TowerDataSet.h"
#include "game/logic/CutsceneLogic.h"
#include "game/logic/Operation.h"
#include "game/screens/Rewards.h"
#include "game/screens/Screens.h"
#include "game/screens/Tutorial.h"

namespace ContentsLogic {
namespace {

using namespace Operation;

constexpr int PromotionIntroCutscene = 10001;

struct PromotionCutscene {
  int afterBattle;
  int cutsceneId;
};
// Battle 6 leads to cutscene 10002 and battle 10 to 10003; after any other battle no cutscene
// plays.
constexpr PromotionCutscene PromotionCutscenes[] = {{6, 10002}, {10, 10003}};

struct Slots {
  Callback<> _worldmapPageCb;
  Callback<> _viewPromoteCutsceneCb;
} slots;

// One reply refreshes every mode listed here, and the callback comes last, so the map never draws
// a mixture of old and new state.
void afterWorldmapPage(const Response& res) {
  const Json& json = res.json;
  ContentsDataSet::SetServerToday(json.at("today").text());
  FlyIslandDataSet::SetPlayerFlyIsland(json["player_fly_island"]);
  FlyIslandDataSet::SetPlayerFlyIslandParty(json["player_fly_island_party"]);
  SoulDungeonDataSet::setPlayerSoulDungeon(json["player_soul_dungeon"]);
  ArenaDataSet::setPlayerArena(json["player_arena"]);
  ArenaDataSet::setArenaSeason(json["arena_season"]);
  TowerDataSet::setPlayerTower(json["player_tower"]);
  TowerDataSet::setTowerSeason(json["tower_season"]);
  GVGDataSet::SetSeason(json["gvg_season"]);
  GVGDataSet::SetPlayerGVG(json["player_gvg"]);
  RaidDataSet::SetRaidSeason(json["raid_season"]);
  RaidDataSet::SetPlayerRaid(json["player_raid"]);
  GuildBossDataSet::SetGuildBossSeason(json["guild_boss_season"]);
  GuildBossDataSet::SetPlayerGuildBoss(json["player_guild_boss"]);
  MagiciteMineDataSet::SetPlayerMagiciteMine(json["player_magicite_mine"]);
  StarryCoastDataSet::SetPlayer(json["player_starry_coast"]);
  // Stored only when the reply holds it; otherwise the earlier event dungeon stays as it was.
  if (json["player_event_dungeon"]) EventDataSet::SetPlayerDungeon(json["player_event_dungeon"]);
  finish(slots._worldmapPageCb);
}

/// The chapter that the story has reached, when it belongs after that boss.
Ref<CutsceneModel> CheckCutscene(int bossId) {
  // Only the chapter named by the player's `cutscene_id` is compared. If its stage is 20, boss 20
  // returns it and boss 21 returns null, as does an id without a model.
  const auto chapter = ContentsDataSet::GetCutsceneModel(ContentsDataSet::playerContents()->cutscene_id);
  return chapter && chapter->stage == bossId ? chapter : nullptr;
}

}  // namespace

void worldmapPage(Callback<> cb, Callback<> failCb) {
  slots._worldmapPageCb = std::move(cb);
  send("contents/worldmap_page", {}, afterWorldmapPage, {.afterFailure = std::move(failCb)});
}

// Runs in the background without an overlay, so the handler calls the slot directly and has
// nothing to end. After a failure `cb` does not run.
void ViewPromoteCutscene(Callback<> cb) {
  slots._viewPromoteCutsceneCb = std::move(cb);
  const auto afterView = [](const Response& res) {
    ContentsDataSet::SetPlayerContents(res.json[PlayerContents::KEY], false);
    slots._viewPromoteCutsceneCb();
  };
  send("contents/view_promote_cutscene", {}, afterView, {.background = true});
}

// The view is reported at once, without waiting for the cutscene to end.
void ShowPromoteCutscene() {
  CutsceneLogic::CutscenePlay(PromotionIntroCutscene, false);
  ViewPromoteCutscene();
}

void AfterPromoteStageClear(int promoteBattleId) {
  // Must come before the loop: `CutscenePlay` records the new cutscene as playing, and closing
  // afterwards would end that one instead.
  ContentsDataSet::SetCutsceneFinish();
  for (const auto& [afterBattle, cutsceneId] : PromotionCutscenes) {
    if (afterBattle == promoteBattleId) CutsceneLogic::CutscenePlay(cutsceneId, false);
  }
}

// A story boss is handled even while a cutscene is marked as playing; only an ordinary stage
// returns early.
void AfterStageClear(int stage, bool isStoryBoss) {
  // A stage's reply may arrive during a cutscene, whose end then announces what is new.
  if (!isStoryBoss && ContentsDataSet::isCutscenePlaying()) return;
  ContentsDataSet::SetCutsceneFinish();
  // A tutorial that is still due would keep `CutsceneLogic` from announcing new contents after the
  // chapter, so it is cleared before the chapter starts.
  ContentsDataSet::setPlayTutorialId(0);
  if (const auto chapter = isStoryBoss ? CheckCutscene(stage) : nullptr) {
    CutsceneLogic::CutscenePlay(chapter->id, false);
  } else if (UIManager::currentType(UI::Layer::Popup) == UI::Type::NONE) {
    // Not over a popup, such as the rewards of the guide's step that opened it: what opened waits for the popup's own
    // announcement or the next stage.
    announceNewContents();
  }
}

// An empty list shows nothing, and the result tells the caller whether a popup was opened.
bool announceNewContents() {
  const auto opened = ContentsDataSet::GetNewSpecialContentsOpenList();
  if (!opened.empty()) UIManager::show(UI::Type::ContentsOpen, PopupContentsOpenScreen::MakeParam(opened));
  return !opened.empty();
}

void CheckTutorialId(int tutorialId) {
  if (!ContentsDataSet::IsTutorialAlreadyView(tutorialId)) UIManager::PlayTutorial(tutorialId);
}

void CheckTutorial(int stage) {
  const auto due = firstWhere(ContentsDataSet::GetTutorialModelList(), [&](const auto& tutorial) {
    return tutorial->stage != 0 && tutorial->stage <= stage && !ContentsDataSet::IsTutorialAlreadyView(tutorial->id);
  });
  if (due) ContentsDataSet::setPlayTutorialId(due->id);
}

void ShowNewSpecialContents() {
  if (announceNewContents()) UIManager::eventUpdateCheck();
}

}  // namespace ContentsLogic
