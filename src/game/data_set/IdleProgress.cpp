#include <utility>

#include "control/network/Comm.h"
#include "control/ui/UIManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Console.h"
#include "engine/system/Application.h"
#include "engine/system/Preferences.h"
#include "game/data/stage/StageModel.h"
#include "game/data_set/IdleRewardDataSet.h"
#include "game/data_set/MailDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/RaidDataSet.h"
#include "game/logic/EnchantLogic.h"
#include "game/logic/LostReply.h"
#include "game/logic/Operation.h"
#include "game/logic/PlayerLogic.h"
#include "util/CSave.h"
#include "util/Locale.h"
#include "util/Log.h"

namespace PlayerDataSet {
namespace {

constexpr auto SyncPath = "player/sync";
/// Refusals in a row after which the player is told that the progress is not being kept. One alone may be a report
/// that came too late; a run of them is a copy that the server will not take.
constexpr int RefusalsToTell = 3;

struct State {
  Ref<PlayerStageInfo> progress;
  Callback<> _serverSaveSyncCb;
  bool isDiscarded = false;
  /// Set by the last save of a game that is closing: what it still plays is neither saved nor reported.
  bool isClosing = false;
  /// Reports that the server answered without keeping them, since the last one that it kept.
  int refusedInARow = 0;
  /// Whether this start found the device's copy damaged and kept it aside.
  bool wasDamagedCopySetAside = false;
} state;

std::string localKeyOf(int64_t playerId) { return fmt::format("{}_player_data", playerId); }
std::string localKey() { return localKeyOf(getPlayer()->id); }

constexpr auto ReturnsKey = "return_count";

/// The returns to base counted when the copy was made go beside it: a return is made on the server.
void saveLocally() {
  Json save = state.progress->MakeDataToJson();
  if (const auto& player = getPlayer()) save.set(ReturnsKey, player->return_count);
  LocalSaveSyncData(save.dump());
  Log::d("The progress is saved on the device, at play time", state.progress->PlayTime);
  if (engine::Preferences::hasRefusedAChange()) UIManager::showSystemPopupOnce(Locale::get("SYSTEM.DEVICE_UNWRITABLE"));
}

/// Whether the server's copy is the one to go on from: when we have none, when the server made a return to base whose
/// answer never reached us, or else when it is the later in play, by its count of changes. The clock only parts two
/// copies of one count, since the device's clock may have been moved between them: a report sent without a local save
/// may leave the server a copy that holds more than ours, and a fresh account's copy, which has had no change, never
/// holds more. On a full tie ours is kept.
bool isServerCopyLater(const PlayerStageInfo& serverCopy, const Json& localSave) {
  const auto& local = *state.progress;
  if (local.change_at <= 0) return true;
  const Json returns = localSave[ReturnsKey];
  if (returns && getPlayer() && returns.asInt(0) < getPlayer()->return_count) return true;
  return std::pair(serverCopy.change_count, serverCopy.change_at) > std::pair(local.change_count, local.change_at);
}

void AfterSyncCallback(const Response& res) {
  Comm::ResetServerDisconnectCount();
  state.refusedInARow = 0;
  ++state.progress->syncCount;
  setPlayer(res.json);
  MailDataSet::SetExistNewMail(res.json);
  Operation::applyMissions(res);
  RaidDataSet::SetIsMyRaidFinished(res.json["is_my_raid_finished"].asBool(false));
  state._serverSaveSyncCb();
}

void AfterFailSyncCallback(const Response& res) {
  Comm::checkSeverDisconnect(res);
  if (Comm::handleSessionEnd(res)) return;
  if (res.statusCode == 406 && res.message == "stage_error") {
    // The server will never take this copy: kept in place, it would win the next start's comparison and be refused
    // again at every start. So the next start goes on from the server's, and this one is kept aside.
    keepLocalCopyAside(getPlayer()->id, "refused");
    discardIdleProgress();
    UIManager::showSystemPopup(Locale::getValue("SYSTEM.PROGRESS_SET_ASIDE", Locale::get("SERVER_invalid_access")),
                               engine::Application::quit);
    return;
  }
  state._serverSaveSyncCb();
  LostReply::catchUpAfter(res);
  if (LostReply::mayHaveSucceeded(res)) return Log::i("FAIL SYNC - " + Operation::refusalText(res));
  Log::w("FAIL SYNC - " + Operation::refusalText(res));
  // Told once a run: what is played meanwhile is still saved on this device, and each report still tries.
  if (++state.refusedInARow == RefusalsToTell) UIManager::showSystemPopup(Locale::get("SYSTEM.PROGRESS_NOT_KEPT"));
}

}  // namespace

Ref<PlayerStageInfo> getPlayerStageInfo() { return state.progress; }

bool wasDamagedCopySetAside() { return state.wasDamagedCopySetAside; }

void SetPlayerStageInfoGameStart(const Json& reply) {
  state = {makeRef<PlayerStageInfo>(CSave::GetString(localKey()))};
  PlayerStageInfo::SyncStop = false;
  // The saves that follow would write over it: it goes on the list first, whole as it was, and the player is told.
  if (state.progress->isFromDamagedSave()) {
    keepLocalCopyAside(getPlayer()->id, "damaged");
    state.wasDamagedCopySetAside = true;
  }
  if (!reply) return engine::Console::info("PlayerDataSet :: setPlayerStageInfo() - json is null");
  if (!reply["player_sync_data"])
    return engine::Console::info("PlayerDataSet :: setPlayerStageInfo() - player_sync_data is null");

  const auto serverCopy = Bean::makeBean<PlayerStageInfo>(reply["player_sync_data"]);
  const bool isServerLater =
      isServerCopyLater(*serverCopy, Json::tryParse(CSave::GetString(localKey())).value_or(Json()));
  if (isServerLater) {
    engine::Console::info("server after client");
    state.progress = serverCopy;
  }
  EnchantLogic::InitEnchantStat();
  if (const auto offline = IdleRewardDataSet::offlineRewardData()) {
    playerResource()->addMana(offline->mana_reward);
    // The server reckoned the absence from its own copy. Where this device's later one goes on, the voyage stood and
    // stands at that copy's stage, and the report says so; either way it names the stage that the voyage goes on from.
    if (!isServerLater) offline->before_stage = offline->stage_reward = state.progress->GetStage();
    offline->before_stage = StageModel::ResumeStage(offline->before_stage);
    offline->stage_reward = StageModel::ResumeStage(offline->stage_reward);
  }
  SaveData(true);
}

void setPlayerStageInfoAfterReturnBase(const Json& reply) {
  state.progress = Bean::makeBean<PlayerStageInfo>(reply.at("player_stage_info"));
  saveLocally();
  EnchantLogic::InitEnchantStat();
}

void SaveData(bool server_sync, bool isRepeatStage) {
  if (state.isDiscarded || state.isClosing) return;
  if (!engine::Application::isNetworkReachable)
    return engine::Console::warning("Internet is not available. check this out!");
  saveLocally();
  if (!server_sync || PlayerStageInfo::SyncStop) return;
  ServerSaveSyncData(state.progress, isRepeatStage, {});
  PlayerLogic::startAutoSave();
}

void SaveBeforeClosing() {
  SaveData(true);
  PlayerLogic::StopAutoSave();
  state.isClosing = true;
}

void LocalSaveSyncData(std::string_view save_data) { CSave::SetString(localKey(), save_data); }

void keepLocalCopyAside(int64_t playerId, std::string_view reason) {
  const auto key = localKeyOf(playerId);
  const auto text = CSave::GetString(key);
  if (text.empty()) return;
  // A copy that does not even parse is kept as its text.
  const auto save = Json::tryParse(text).value_or(Json(text));
  Json kept = Json::tryParse(CSave::GetString(AsideKey)).value_or(Json::array());
  if (!kept.isArray()) kept = Json::array();
  kept.push(Json::object({{"player_id", playerId},
                          {"at", static_cast<int64_t>(engine::Clock::wallTime())},
                          {"reason", std::string(reason)},
                          {"save", save}}));
  // The newest few, so that a device refused again and again does not fill its store with them.
  constexpr int MostKeptAside = 10;
  if (kept.size() > MostKeptAside) {
    Json newest = Json::array();
    for (int at = kept.size() - MostKeptAside; at < kept.size(); ++at) newest.push(kept.at(static_cast<size_t>(at)));
    kept = std::move(newest);
  }
  CSave::SetString(AsideKey, kept.dump());
  CSave::SetString(key, "");
}

void discardIdleProgress() {
  state.isDiscarded = PlayerStageInfo::SyncStop = true;
  PlayerLogic::StopAutoSave();
  LocalSaveSyncData("");
}

void ServerSaveSyncData(const Ref<PlayerStageInfo>& playerStageInfo, bool isRepeatStage, Callback<> cb) {
  if (PlayerStageInfo::SyncStop || state.isClosing) return cb();
  state._serverSaveSyncCb = std::move(cb);
  Comm::request(Comm::Type::main, SyncPath, AfterSyncCallback, AfterFailSyncCallback,
                playerStageInfo->getParam().set("is_repeat_stage", isRepeatStage));
}

void serverSavePlayerStageInfo() {
  if (!PlayerStageInfo::SyncStop && !state.isClosing) Comm::request(SyncPath, {}, state.progress->getParam());
}

}  // namespace PlayerDataSet
