#include "app/StartFlowLogin.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "app/StartStep.h"
#include "base/Containers.h"
#include "base/Error.h"
#include "base/Text.h"
#include "control/network/Comm.h"
#include "control/network/CommEvent.h"
#include "control/network/SSManager.h"
#include "control/ui/UIManager.h"
#include "engine/system/Application.h"
#include "game/combat/flow/CombatMain.h"
#include "game/data_set/AttendanceDataSet.h"
#include "game/data_set/EventDataSet.h"
#include "game/data_set/GameTables.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/EventLogic.h"
#include "game/logic/PlayerLogic.h"
#include "game/scene/StartMain.h"
#include "game/services/WebBannerManager.h"
#include "platform/AccountFile.h"
#include "util/CSave.h"
#include "util/DailyTimer.h"
#include "util/Locale.h"
#include "util/MM.h"
#include "util/Setting.h"
#include "util/TimeControl.h"

namespace StartFlowLogin {
namespace {

using engine::Routine;
using StartStep::report;
using StartStep::request;

struct Table {
  int64_t checksum = 0;
  /// As JSON, when it has just been downloaded.
  std::optional<std::string> download;
};
using Tables = std::map<std::string, Table>;

/// The tables that the latest attempt loaded from their local copies.
std::vector<std::string> takenFromCache;

void gameLoginLoaded(const Json& login) {
  Comm::setLoginToken(login["login_token"].text());
  if (const Json zone = login["timezone"]) TimeControl::setServerTimezone(zone.asInt());
  TimeControl::setServerTime(login["server_time"].asLong());
  Setting::setServerSettings(login["setting_list"]);
  PlayerDataSet::setCsId(login);
  DailyTimer::Init();
}

/// A sign-in whose proof the server refuses is let go for this run, so that trying again plays the device's own
/// account; the kept file still names it, for the next start to try.
void dropRefusedSignIn(const Response& res) {
  if (!res.success && res.statusCode == 401 && res.message == "sign_in_unproven")
    Setting::account = {Setting::account.uid};
}

/// Whether the player has chosen to begin anew on a server that has lost this device's account.
bool isStartingAnew = false;

/// With the player that this device last was, so that a server that has lost that account says so rather than open
/// a new one.
Form loginParams() {
  Form params = Setting::getParamForGameLogin();
  if (const int64_t known = AccountFile::knownPlayer(); known != 0) params.set("player_id", known);
  if (isStartingAnew) params.set("start_anew", true);
  return params;
}

/// The refusals of a server that holds no account for a device that had one.
bool isLostAccount(const Response& res) {
  return !res.success && res.statusCode == 406 && (res.message == "store_lost" || res.message == "account_not_found");
}

/// The player chooses between a new voyage and quitting, which leaves everything as it is for later. A new voyage
/// keeps the device's copy of the old one's progress aside, as it is no copy of the new one's.
Routine offerNewVoyage(std::string refusal, std::string message) {
  constexpr float CanvasFadeTime = 0.3f;
  bool isAnew = false;
  co_await StartMain::FadeLoadingCanvas(false, CanvasFadeTime);
  co_await StartStep::ask(UI::Type::StartFailure,
                          {.message = Locale::get("TITLE." + text::upper(refusal)),
                           .confirmText = Locale::get("TITLE.NEW_VOYAGE"),
                           .declineText = Locale::get("TITLE.QUIT")},
                          isAnew);
  if (!isAnew) {
    engine::Application::quit();
    throw StartStep::Halt(UI::Type::StartFailure, message);
  }
  PlayerDataSet::keepLocalCopyAside(AccountFile::knownPlayer(), refusal);
  isStartingAnew = true;
  co_await StartMain::FadeLoadingCanvas(true, CanvasFadeTime);
}

/// Tells the player that the server's records were restored from a backup, and from when, and waits until they have
/// read it.
Routine tellOfRestoration(Json restored) {
  if (!restored) co_return;
  co_await StartStep::tell(Locale::getValue("TITLE.STORE_RESTORED",
                                            TimeControl::getTimeToStrUntilEndNotice(restored["backup_at"].asLong())));
}

Routine logIn() {
  Response reply;
  for (;;) {
    const auto lost = makeRef<Response>();
    const auto send = [lost](const ResponseHandler& done) {
      const ResponseHandler answer = [done, lost](const Response& res) {
        dropRefusedSignIn(res);
        if (isLostAccount(res)) *lost = res;
        done(res);
      };
      Comm::send({.path = "auth/login",
                  .params = loginParams(),
                  .onSuccess = answer,
                  .onFailure = answer,
                  .ownsOverlay = false});
    };
    std::string message;
    try {
      co_await StartStep::await(Lock::Key::start_flow, send, reply);
      break;
    } catch (const StartStep::Halt& halt) {
      if (lost->message.empty()) throw;
      message = halt.what();
    }
    co_await offerNewVoyage(lost->message, message);
  }
  isStartingAnew = false;
  gameLoginLoaded(reply.json);
  const int64_t playerId = reply.json["player_id"].asLong();
  AccountFile::rememberPlayer(playerId);
  if (!AccountFile::unwritten().empty()) UIManager::showSystemPopupOnce(Locale::get(Comm::BackupFailedKey));
  co_await tellOfRestoration(reply.json["store_restored"]);
  CommEvent::login(playerId);

  co_await StartStep::await(
      Lock::Key::start_flow, [playerId](const ResponseHandler& done) { SSManager::checkUser(playerId, done, done); },
      reply);
  if (const Json ban = reply.json["ban"]) {
    const auto message = Locale::getValue("TITLE.BAN_TEXT", ban["reason"].text(""), PlayerDataSet::getCsId());
    throw StartStep::Halt(UI::Type::Ban, StartStep::withEnd(message, ban["end_at"].asLong(0)));
  }
}

void ReceiveAllModel(const Json& reply, Tables& tables) {
  for (const Json& row : reply["model_list"])
    tables[row["key"].text()] = {row["checksum"].asLong(), row["data"].text()};
}

Routine download(std::vector<std::string> keys, Tables& tables) {
  if (keys.empty()) co_return;
  Response reply;
  co_await request(Lock::Key::ModelDataRequest, "model/detail_multi", {{"keys", Form::joined(keys, ",")}}, reply);
  ReceiveAllModel(reply.json, tables);
}

/// True for an object whose every root member holds something: what parses as null, `{}` or an empty set is no table.
bool holdsRows(const Json& table) {
  return table.isObject() && table.size() > 0 &&
         std::ranges::all_of(table.members(), [](const Json::Member& root) { return root.second.size() > 0; });
}

/// Only a table with rows is ever stored, so a copy without them is damaged too.
bool loadFromCache(const std::string& key) {
  try {
    const auto text = CSave::intactModelData(key);
    if (!text) throw Error("it is not the copy that was stored");
    const Json table = Json::parse(*text);
    if (!holdsRows(table)) throw Error("it holds no rows");
    GameTables::load(key, table);
    return true;
  } catch (const std::exception& failure) {
    Log::w("The local copy of a table is damaged", key, failure.what());
    return false;
  }
}

/// Only a table that has loaded is kept, and its checksum last, so that the cache never vouches for a bad one. A table
/// without rows leaves the old copy and its checksum as they were.
void loadDownloaded(const std::string& key, const Table& table) {
  if (!table.download) throw Error("The server has not sent the table {}", key);
  const Json parsed = Json::parse(*table.download);
  if (!holdsRows(parsed)) throw Error("The server has sent the table {} without rows", key);
  CSave::deleteChecksum(key);
  GameTables::load(key, parsed);
  CSave::setModelData(key, *table.download);
  CSave::setModelChecksum(key, table.checksum);
}

Routine loadTables() {
  constexpr int TablesPerFrame = 4;

  Response reply;
  co_await request(Lock::Key::start_flow, "model/list", {}, reply);
  Tables tables;
  for (const Json& row : reply.json["model_list"]) tables[row["key"].text()].checksum = row["checksum"].asLong();

  const auto keys = GameTables::keys();
  const auto isStale = [&tables](const std::string& key) {
    const int64_t cached = CSave::getModelChecksum(key);
    return cached == 0 || cached != tables[key].checksum;
  };
  const auto stale = filtered(keys, isStale);
  co_await download(stale, tables);

  takenFromCache.clear();
  for (int done = 0; const auto& key : keys) {
    const bool isCached = !contains(stale, key);
    const bool isDamaged = isCached && !loadFromCache(key);
    if (isCached && !isDamaged) takenFromCache.push_back(key);
    if (isDamaged) co_await download({key}, tables);
    if (isDamaged || contains(stale, key)) loadDownloaded(key, tables[key]);
    report(3, 0.3f + 0.5f * static_cast<float>(++done) / static_cast<float>(keys.size()));
    if (done % TablesPerFrame == 0) co_await engine::nextFrame();
  }
}

MM::Subscriptions& dailyChecks() {
  static MM::Subscriptions daily;
  return daily;
}

/// What may only run once the data sets are filled.
void beginSession() {
  endSession();
  Comm::setHooks({.stopSync = [] { PlayerStageInfo::SyncStop = true; },
                  .stopBattle =
                      [] {
                        if (CombatMain::instance) CombatMain::instance->m_playState = false;
                      },
                  .checkEvent = EventDataSet::checkEvent,
                  .logInAgain = [] { StartMain::returnToTitle(); }});

  auto& daily = dailyChecks();
  daily.add(MM::Key::DailyTimerTick, PlayerLogic::tickCheckServerTime);
  daily.add(MM::Key::DailyTimerComplete, [] {
    AttendanceDataSet::setRefreshAt(0);
    EventLogic::CheckEventStart();
    EventLogic::Refresh();
  });
}

Routine loadPlayer() {
  Response reply;
  co_await request(Lock::Key::start_flow, "player/main", {}, reply);
  GameTables::loadPlayer(reply.json);
  if (PlayerDataSet::wasDamagedCopySetAside()) co_await StartStep::tell(Locale::get("TITLE.PROGRESS_DAMAGED"));
  beginSession();
  if (reply.eventCheck > 0) EventDataSet::checkEvent(reply.eventCheck);
}

}  // namespace

void distrustCachedTables() {
  if (takenFromCache.empty()) return;
  Log::w("The tables kept on the device are fetched again after a start that could not read",
         Form::joined(takenFromCache, ","));
  for (const auto& key : std::exchange(takenFromCache, {})) CSave::deleteChecksum(key);
}

void endSession() {
  Comm::setHooks({});
  dailyChecks().clear();
  PlayerLogic::restartCheckServerTime();
  WebBannerManager::forget();
}

Routine run() {
  co_await logIn();
  report(2, 0.15f);
  co_await loadTables();
  report(4, 0.85f);
  co_await loadPlayer();
  report(5, 1);
}

Routine loadAllModelRequest_ForTest() {
  Response reply;
  co_await request(Lock::Key::ModelDataRequest, "model/detail_all", {}, reply);
  Tables tables;
  ReceiveAllModel(reply.json, tables);
  for (const auto& key : GameTables::keys()) GameTables::load(key, Json::parse(tables[key].download.value_or("")));
}

}  // namespace StartFlowLogin
