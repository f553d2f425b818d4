/*
 * Runs the account's requests and two periodic jobs: a save loop on a GameMain routine, and a
 * check of the server's clock driven by ticks from outside. Most requests park their callback in
 * state, store the reply in the data sets and then finish the callback. Resetting the account is
 * special: it halts stage syncing before the request leaves and, on success, ends with the game
 * quitting. The web shop takes two steps, opening the shop with a token and later fetching the
 * purchases.
 */
#include "game/logic/PlayerLogic.h"

#include "base/Containers.h"
#include "base/Text.h"
#include "control/ui/UIManager.h"
#include "engine/core/Clock.h"
#include "engine/system/Application.h"
#include "game/data/player/PlayerInfo.h"
#include "game/data_set/AdvContentsDataSet.h"
#include "game/data_set/DappMissionDataSet.h"
#include "game/data_set/InAppDataSet.h"
#include "game/data_set/MailDataSet.h"
#include "game/data_set/MissionDataSet.h"
#include "game/data_set/PassDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/InAppLogic.h"
#include "game/logic/Operation.h"
#include "game/reward/ResultItemUtil.h"
#include "game/scene/GameMain.h"
#include "game/screens/RewardList.h"
#include "game/screens/Screens.h"
#include "util/CSave.h"
#include "util/DailyTimer.h"
#include "util/Locale.h"
#include "util/Log.h"
#include "util/MM.h"
#include "util/Setting.h"
#include "util/TimeControl.h"
#include "util/ZUtil.h"

namespace PlayerLogic {
namespace {

using namespace Operation;
using RankingType = NewbieRankingRewardModel::newbieRankingType;

// The test in tickCheckServerTime is made on the count before it goes up. From 0, the first 301
// ticks see 0 to 300 and return; the 302nd sees 301 and sends the check.
constexpr int RENEW_TIME = 300;  // ticks
constexpr auto LiveWebShop = "https://shop.velkor.example";
constexpr auto TestWebShop = "https://test-shop.velkor.example";

struct State {
  engine::RoutineHandle _autoSaveRoutine;
  int checkTime = 0;
  Callback<Ref<PlayerInfo>> _playerInfoCb;
  Callback<> _playerBuffCb;
  Callback<> _newbieRefreshCb;
  Callback<> _newbieCheckCb;
  Callback<> _newbieRewardCb;
} state;

// Waits before it saves, so with a delay of 60 the first save comes a minute after the start. The
// loop has no end of its own; StopAutoSave ends it.
engine::Routine autoSaveEnumerator(float delay) {
  for (;;) {
    co_await engine::realSeconds(delay);
    PlayerDataSet::SaveData(true);
  }
}

void afterCheckServerTime(const Response& res) {
  // A reply lacking either value changes nothing, so zone and time are only ever set together.
  if (!res.json["timezone"] || !res.json["time"]) return;
  TimeControl::setServerTimezone(res.json["timezone"].asInt());
  TimeControl::setServerTime(res.json["time"].asLong());
  // A device clock that had run ahead may have aimed the countdown past the coming reset.
  if (DailyTimer::EndTime() > TimeControl::getClientNextDayStartByGame()) DailyTimer::SetTime();
}

void failCheckServerTime(const Response& res) { Log::i("FAIL SERVER TIME - " + refusalText(res)); }

// SyncStop is left true on this path, so syncing stays halted until the game quits.
void afterResetPlayer(const Response&) {
  endOverlay();
  CSave::SetInt("dialogue_auto", 0);
  PlayerDataSet::discardIdleProgress();
  InAppLogic::deleteInduceCheck();
  // The game on show belongs to the old account: it must report nothing more, and end however the notice is closed.
  engine::Clock::setTimeScale(0);
  UIManager::showSystemPopup(Locale::get("COMMON.RESET_SUCCESS"), engine::Application::quit);
}

void storeNewbie(const Response& res) { PlayerDataSet::SetPlayerNewbie(res.json["player_newbie"]); }

void afterNewbieRankingChange(const Response& res) {
  storeNewbie(res);
  endOverlay();
  MM::pub(MM::Key::NewbieRankingRefresh);
}

// Gives three items, or an empty list when the table has no row for the rank.
RefList<ResultItem> newbieRewards(RankingType type, int rank) {
  const auto row = PlayerDataSet::GetNewbieRankingRewardModelByRank(type, rank);
  if (!row) return {};
  return {ResultItemUtil::MakeResultItem(row->reward_target_1, 0, row->reward_amount_1),
          ResultItemUtil::MakeResultItem(row->reward_target_2, 0, row->reward_amount_2),
          ResultItemUtil::MakeResultItem(row->reward_target_3, 0, row->reward_amount_3)};
}

/// The rewards come by mail, so the popup shows the table's, for the ranks as they stood.
void AfterRewardNewbieRanking(const Response& res) {
  // Must be read ahead of storeNewbie: the ranks in the reply may differ from those the reward was
  // earned with.
  const auto before = PlayerDataSet::playerNewbie();
  storeNewbie(res);
  MailDataSet::SetExistNewMail(res.json);
  finish(state._newbieRewardCb);
  auto rewards = newbieRewards(RankingType::Stage, before->cur_stage_rank);
  // Stage rewards come first, then hero rewards. With a table row for the stage rank but none for
  // the hero rank, the popup lists three items.
  append(rewards, newbieRewards(RankingType::Hero, before->cur_hero_rank));
  UIManager::show(UI::Type::RewardList, PopupRewardListScreen::MakeParam(rewards, "", {}, true));
  MM::pub(MM::Key::NewbieRankingRefresh);
}

// Reached only through afterGetToken: when the reply has no token, the address is not allowed, or
// the link does not open.
void failGetToken(const Response&) {
  UIManager::showYesPopup(Locale::get("WEB.SHOP_FAIL"));
  endOverlay();
}

void afterGetToken(const Response& res) {
  if (!res.json["token"]) return failGetToken(res);
  // A token_url setting takes precedence; if it is unset or empty, the built-in address for live
  // or test is used.
  auto site = Setting::get("token_url").value_or("");
  if (site.empty()) site = Setting::isLive ? LiveWebShop : TestWebShop;
  // The token signs the player in, so it goes only to a web address, and in the clear only on this machine.
  if (!Setting::isAllowedAddress(site) ||
      !engine::Application::openLink(site + "/auth?token=" + text::percentEncoded(res.json["token"].text())))
    return failGetToken(res);
  // Set only once the link has opened, so a failed attempt leaves the flag as it was.
  ZUtil::IsOpenWebShop = true;
  endOverlay();
}

// Brings everything a purchase can touch up to date from one reply. Some setters take the whole
// reply and others just their own block, so check which is expected before changing an argument.
void applyWebShopPurchases(const Json& json) {
  PlayerDataSet::setPlayer(json);
  PlayerDataSet::setPlayerCash(json["player_cash"]);
  InAppDataSet::setInappUserList(json);
  AdvContentsDataSet::SetPlayerAdv(json["player_adv"]);
  PassDataSet::SetPlayerPassContents(json["player_pass_contents"]);
  PassDataSet::SetPlayerPassSeasonList(json["player_pass_season"]);
  InAppDataSet::SetPlayerShopFirstPurchase(json["player_shop_first_purchase"]);
  InAppDataSet::SetPlayerShopRepeatPurchase(json["player_shop_repeat_purchase"]);
  InAppDataSet::SetPlayerShopRepeatPurchaseMission(json["player_shop_repeat_purchase_mission"]);
  MailDataSet::SetExistNewMail(json);
  // Without this block in the reply, the stored list is kept.
  if (json["player_mission_dapp"]) DappMissionDataSet::SetPlayerMissionDappList(json["player_mission_dapp"]);
  MissionDataSet::SetMissionPage(json);
  // Comes after SetMissionPage so that it looks at the missions just stored.
  MissionDataSet::CheckExistCanClear();
}

}  // namespace

// Stopping first keeps two save loops from running side by side. With no GameMain, the old
// schedule is stopped and no new one begins.
void startAutoSave(float delay) {
  StopAutoSave();
  if (GameMain::exists()) state._autoSaveRoutine = GameMain::startRoutine(autoSaveEnumerator(delay));
}

void StopAutoSave() { state._autoSaveRoutine.stop(); }

void tickCheckServerTime() {
  if (state.checkTime++ <= RENEW_TIME) return;
  state.checkTime = 0;
  checkServerTime();
}

void restartCheckServerTime() { state.checkTime = 0; }

void checkServerTime() {
  // Runs in the background, and a failure is only logged; the tick count has its next turn anyway.
  send("auth/check/server_time", {}, afterCheckServerTime, {.background = true, .onFailure = failCheckServerTime});
}

void resetPlayer() {
  CSave::SetInt("reset_game_data", 1);
  // A sync that left after this request would hand the old progress to the new account.
  const bool wasStopped = std::exchange(PlayerStageInfo::SyncStop, true);
  // On failure the flag goes back to what it was, not simply to false: if syncing was already
  // stopped before the reset, it stays stopped. The error is shown after that.
  const auto resume = [wasStopped](const Response& res) {
    PlayerStageInfo::SyncStop = wasStopped;
    Comm::error(res);
  };
  send("auth/reset", Setting::getParamForGameLogin(), afterResetPlayer, {.onFailure = resume});
}

// The info is built from the reply and passed straight to the callback; no data set keeps it.
void GetPlayerInfo(int playerId, Callback<Ref<PlayerInfo>> cb) {
  state._playerInfoCb = std::move(cb);
  send("player/player_info", {{"player_id", playerId}},
       [](const Response& res) { finish(state._playerInfoCb, Bean::makeBean<PlayerInfo>(res.json[PlayerInfo::KEY])); });
}

void GetPlayerBuff(int buffId, Callback<> cb) {
  state._playerBuffCb = std::move(cb);
  send("player/player_buff", {{"buff_id", buffId}}, [](const Response& res) {
    PlayerDataSet::SetPlayerBuff(res.json[PlayerBuff::KEY]);
    AdvContentsDataSet::SetPlayerAdv(res.json["player_adv"]);
    applyMissions(res);
    finish(state._playerBuffCb);
  });
}

void startNewbieRanking() { send("player/newbie_ranking_start", {}, afterNewbieRankingChange); }

void endNewbieRanking() { send("player/newbie_ranking_end", {}, afterNewbieRankingChange); }

void refreshNewbieRanking(Callback<> cb) {
  state._newbieRefreshCb = std::move(cb);
  // Being a background request, it calls its callback directly and publishes the refresh
  // afterwards.
  const auto afterRefresh = [](const Response& res) {
    storeNewbie(res);
    state._newbieRefreshCb();
    MM::pub(MM::Key::NewbieRankingRefresh);
  };
  send("player/newbie_ranking_refresh", {}, afterRefresh, {.background = true});
}

void checkNewbieRanking(Callback<> cb) {
  state._newbieCheckCb = std::move(cb);
  send("player/newbie_check_ranking", {}, [](const Response& res) {
    storeNewbie(res);
    finish(state._newbieCheckCb);
  });
}

void rewardNewbieRanking(Callback<> cb) {
  state._newbieRewardCb = std::move(cb);
  send("player/newbie_ranking_reward", {}, AfterRewardNewbieRanking);
}

void getVantoryToken() {
  // A refusal says why in its own words.
  send("auth/vantory/get_token", Setting::getParamForGetToken(), afterGetToken);
}

void VantoryUpdate(Callback<> cb) {
  // The callback is copied into the handler instead of a slot, so overlapping updates each keep
  // their own.
  const auto afterUpdate = [cb](const Response& res) {
    applyWebShopPurchases(res.json);
    cb();
  };
  // A failure goes unnoticed: the next visit to the shop asks again.
  send("player/vantory_update", {}, afterUpdate, {.background = true, .onFailure = [](const Response&) {}});
}

}  // namespace PlayerLogic
