/*
 * Logs a client in to a sandbox server through a tap that records requests and can script or fail
 * their replies, then fills the data sets from the sample tables and the account. Requests are
 * answered while frames step, so `ask` sends one and lets `settle` step until none is pending.
 * `checkOperations` builds on the same tap to replay each operation under several statuses and
 * compare the player's state around it.
 */
#include "support/Session.h"

#include "base/Error.h"
#include "control/network/Comm.h"
#include "engine/core/Clock.h"
#include "engine/core/Frame.h"
#include "game/data_set/GameTables.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "util/LoadingManager.h"
#include "util/Locale.h"
#include "util/Lock.h"
#include "util/Setting.h"
#include "util/TickGenerator.h"
#include "util/TimeControl.h"

namespace {

// Shows nothing and calls neither callback; it just keeps the flag that `GetNowLoading` is checked
// for.
class Overlay final : public LoadingManager::ILoading {
  void startLoading(float, Callback<>) override { _nowLoading = true; }
  void endLoading(Callback<>) override { _nowLoading = false; }
};

void expectNothingHeld() {
  EXPECT_FALSE(LoadingManager::GetNowLoading()) << "an overlay is still up";
  for (const auto key : enumValues<Lock::Key>()) EXPECT_FALSE(Lock::onLock(key)) << enumName(key) << " is still held";
}

/// A reply replaces records, so the same ones with the same balances mean that nothing was applied.
auto belongings() {
  const auto resource = PlayerDataSet::playerResource();
  return std::tuple(PlayerDataSet::getPlayer(), PlayerDataSet::GetPlayerCaptain(), PlayerDataSet::playerCash(),
                    HeroDataSet::getHeroList(), resource, resource->mana(), resource->Metal());
}

}  // namespace

Session::Session(Account account)
    : _link(std::make_shared<drive::SandboxLink>(
          sandbox::Server::Options{.veteran = account == Account::Veteran, .seed = 1})),
      _tap(std::make_shared<drive::Tap>(_link)) {
  // Static, so that it outlives the session that hands it over.
  static Overlay serverOverlay;
  LoadingManager::setOverlay(LoadingManager::LoadingType::Server, serverOverlay);
  Locale::init();
  Locale::localeDataSet(sandbox::Content::sample().texts());
  TickGenerator::init();

  // Transport and sites have to be set before the login below, which is the first request sent
  // through them.
  Comm::init();
  Comm::setTransport(_tap);
  for (const auto site : {Comm::Type::main, Comm::Type::service, Comm::Type::eventLog}) {
    Comm::setSite(site, drive::SandboxLink::Address);
  }
  // Sent before there is a token. The token, the server's time and its settings all come from this
  // reply, so they are in place before the player is requested.
  const Json login = ask("auth/login", {{"device_uid", "test"}}).json;
  Comm::setLoginToken(login["login_token"].text());
  TimeControl::setServerTime(login["server_time"].asLong());
  TimeControl::setServerTimezone(login["timezone"].asInt());
  Setting::setServerSettings(login["setting_list"]);

  loadTables();
  loadPlayer();
}

Session::~Session() { Comm::init(); }

void Session::arrange(const sandbox::Handler& change) {
  // The change goes straight to the server and leaves no trace in the tap, but the reload after it
  // sends "player/main" through the tap.
  _link->server.run(change);
  loadPlayer();
}

void Session::loadTables() {
  for (const auto& key : GameTables::keys()) GameTables::load(key, sandbox::Content::sample().download(key));
}

void Session::loadPlayer() { GameTables::loadPlayer(ask("player/main").json); }

void Session::settle() {
  if (!stepUntil([] { return Comm::pendingCount() == 0; })) throw Error("the requests do not come to an end");
}

Response Session::ask(std::string path, Form params) {
  Response outcome;
  // Serves as both the success and the failure callback, so a refusal is returned like any other
  // reply. It writes to a local, which is why `settle` must come before the return.
  const auto keep = [&outcome](const Response& res) { outcome = res; };
  Comm::request(Comm::Type::main, std::move(path), keep, keep, std::move(params));
  settle();
  return outcome;
}

void Session::script(std::string path, std::string_view response) {
  // `{"a": 1}` is sent back as `{"response": {"a": 1}}` with status 200.
  _tap->script(std::move(path), {200, fmt::format(R"({{"response": {}}})", response)});
}

std::string Session::lastFields(std::string_view path) const {
  const auto sent = _tap->sentTo(path);
  if (sent.empty()) throw Error("nothing was sent to {}", path);
  std::vector<std::string> fields;
  for (const auto& [name, value] : sent.back().fields) {
    if (name != "login_token") fields.push_back(name + "=" + value);
  }
  return fmt::to_string(fmt::join(fields, " "));
}

void checkOperations(Session& session, const std::vector<OperationCase>& operations) {
  drive::Tap& network = session.network();
  session.settle();
  for (const auto& [path, send, reply] : operations) {
    // The good status comes last, so its reply is applied after the same operation has failed
    // three times.
    for (const int status : {0, 406, 500, 200}) {
      SCOPED_TRACE(fmt::format("{} answered with {}", path, status));
      network.exchanges.clear();
      // An operation that sends again after a failure gets the good reply too.
      if (status != 200) network.fail(path, status);
      if (!reply.empty()) session.script(path, reply);

      const auto before = belongings();
      engine::guarded(path, send);
      session.settle();
      // An overlay may take a few seconds to go; one that is still up after five is reported
      // below.
      for (int second = 0; second < 5 && LoadingManager::GetNowLoading(); ++second) stepSeconds(1);
      // A rule that the operation did not use up must not answer in the next round.
      network.clearRules();

      const auto sent = network.sentTo(path);
      // The first request is the one that was made to fail; a repeat may have succeeded. If
      // nothing was sent, -1 matches none of the statuses.
      EXPECT_EQ(sent.empty() ? -1 : sent.front().status, status);
      EXPECT_TRUE(status == 200 || belongings() == before) << "the failure changed what the player has";
      expectNothingHeld();
      // Taken down whatever the check found, so that one overlay left up does not fail the rounds
      // after it as well.
      LoadingManager::endLoading(LoadingManager::LoadingType::Server);
    }
  }
}
