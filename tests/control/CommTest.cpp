/*
 * Checks what a request sends, when its reply arrives and what a failed one does to the overlay,
 * the popups and the running game. Replies are scripted by path on the session's network; a test
 * sends its requests, lets the session settle and reads the popup through dismissPopup(), which
 * also closes it so that the next one can come up. Hooks on Comm record in local variables what
 * would otherwise stop the sync or the battle or log in again.
 */
#include "base/Error.h"
#include "control/network/Comm.h"
#include "control/ui/UIManager.h"
#include "engine/system/Application.h"
#include "game/logic/Operation.h"
#include "support/Screens.h"
#include "support/Session.h"
#include "util/LoadingManager.h"
#include "util/Locale.h"

namespace {

constexpr auto Path = "test/path";

/// The text of the system popup, which this closes; empty when none is up.
std::string dismissPopup() {
  // The half second here lets a popup come up, and the one after the tap lets it go, so that the
  // next call finds either the following popup or none.
  stepSeconds(0.5);
  if (!UIManager::isActive(UI::Type::SystemPopup)) return "";
  auto message = textOf("SystemPopup/messageText");
  tap("SystemPopup/yesBtn");
  stepSeconds(0.5);
  return message;
}

}  // namespace

TEST(Form, SendsValuesAsTextAndTheLaterOfTwoFields) {
  // The second stage wins but keeps the first one's place in front. The list becomes one value
  // joined by an escaped comma, a space is %20 rather than a plus, and é is sent as its two UTF-8
  // bytes.
  const Form form{{"stage", 1}, {"is_adv", false}, {"ids", std::vector{3, 4}}, {"name", "a&b é"}, {"stage", 2}};
  EXPECT_EQ(form.encode(), "stage=2&is_adv=False&ids=3%2C4&name=a%26b%20%C3%A9");
}

TEST(Comm, AReplyNeverComesInTheFrameThatSentIt) {
  Session session;
  int replies = 0;
  session.network().script(Path, {200, "{}"}, 2);
  Comm::request(Path, [&](const Response&) {
    ++replies;
    Comm::request(Path, [&](const Response&) { ++replies; });
  });
  // Each count is checked before its frame is stepped: 0 right after sending, 1 a frame later, and
  // 2 a frame after that, because the request sent from inside the first reply has to wait as
  // well.
  for (const int expected : {0, 1, 2}) {
    EXPECT_EQ(replies, expected);
    stepFrames();
  }
}

TEST(Comm, EachFailureEndsTheOverlayAndTellsThePlayer) {
  // An empty shownKey means that no popup is expected, as for 404, though the failure callback is
  // still due. A 406 message is also found without its prefix, so lack_resource shows
  // SERVER_lack_resource; a key that has no text falls back to SERVER_refused.
  const struct {
    engine::HttpReply reply;
    std::string shownKey;
    bool isLogged = false;
  } cases[] = {
      {{0, ""}, "SERVER_comm_error"},
      {{401, R"({"message": "SERVER_login_required"})"}, "SERVER_login_required"},
      {{403, R"({"message": "SERVER_bad_request"})"}, "SERVER_bad_request"},
      {{403, "<html>"}, "SERVER_DATA_PARSE_ERROR"},
      {{403, R"({"message": "no_such_text"})"}, "SERVER_refused"},
      {{404, ""}, ""},
      {{406, R"({"message": "lack_resource"})"}, "SERVER_lack_resource"},
      {{406, "<html>"}, "SERVER_DATA_PARSE_ERROR"},
      {{406, R"({"message": "SERVER_lack_resource"})"}, "SERVER_lack_resource"},
      {{406, R"({"message": "no_such_text"})"}, "SERVER_refused"},
      {{500, ""}, "SERVER_internal_server_error"},
      {{200, R"({"response": {"cou)"}, "SERVER_internal_server_error", true},
      {{200, R"({"response": {"count": []}})"}, "SERVER_internal_server_error", true},
  };
  Session session;
  for (const auto& [reply, shownKey, isLogged] : cases) {
    SCOPED_TRACE(fmt::format("{} {}", reply.status, reply.body));
    LogCapture log;
    int notices = 0;
    session.network().script(Path, reply);

    // The handler reads count as a number, so the last case, where it is a list, fails here rather
    // than in parsing, and has to end in the same way as the reply that is cut off.
    Operation::send(Path, {}, [](const Response& res) { res.json["count"].asInt(); },
                    {.afterFailure = [&] { ++notices; }});
    session.settle();

    EXPECT_EQ(dismissPopup(), shownKey.empty() ? "" : Locale::get(shownKey));
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(log.errors.size(), isLogged ? 1u : 0u);
    EXPECT_FALSE(LoadingManager::GetNowLoading());
    EXPECT_FALSE(engine::Application::isQuitting());
  }
}

class SessionEnd : public testing::TestWithParam<int> {};

TEST_P(SessionEnd, StopsTheSyncAndQuitsEvenBehindAnotherPopup) {
  Session session;
  bool isSyncStopped = false;
  Comm::setHooks({.stopSync = [&] { isSyncStopped = true; }});
  // The 500 goes first so that its popup is in front and the one that ends the session waits
  // behind it. Closing the first must not quit yet; closing the second must.
  for (const int status : {500, GetParam()}) {
    session.network().fail(Path, status);
    Comm::request(Path, nullptr);
  }
  session.settle();
  EXPECT_TRUE(isSyncStopped);

  dismissPopup();
  EXPECT_FALSE(engine::Application::isQuitting());
  dismissPopup();
  EXPECT_TRUE(engine::Application::isQuitting());
}

INSTANTIATE_TEST_SUITE_P(Comm, SessionEnd, testing::Values(409, 503));

// Each request that follows a forgotten login is refused the same way; the player is asked once.
TEST(Comm, ALoginThatTheServerHasForgottenStopsTheSyncAndSignsInAgainOnce) {
  Session session;
  bool isSyncStopped = false;
  int logins = 0;
  Comm::setHooks({.stopSync = [&] { isSyncStopped = true; }, .logInAgain = [&] { ++logins; }});
  for (int i = 0; i < 2; ++i) {
    session.network().script(Path, {401, R"({"message": "SERVER_login_required"})"});
    Comm::request(Path, nullptr);
  }
  session.settle();
  EXPECT_TRUE(isSyncStopped);
  EXPECT_EQ(logins, 0) << "before the player has read why";
  EXPECT_EQ(dismissPopup(), Locale::get("SERVER_login_required"));
  EXPECT_EQ(dismissPopup(), "");
  EXPECT_EQ(logins, 1);
  EXPECT_FALSE(engine::Application::isQuitting());
  Comm::setHooks({});
}

TEST(Comm, StopsTheGameAtTheFifteenthLostConnectionInARow) {
  bool isStopped = false;
  Comm::setHooks({.stopBattle = [&] { isStopped = true; }});
  for (int i = 0; i < 14; ++i) Comm::checkSeverDisconnect({});
  Comm::ResetServerDisconnectCount();
  for (int i = 0; i < 14; ++i) Comm::checkSeverDisconnect({});
  // A 500 is an answer, so it does not count as a lost connection, but it does not clear the run
  // either: the count stays at 14 and the next loss is the fifteenth.
  Comm::checkSeverDisconnect({.statusCode = 500});
  EXPECT_FALSE(isStopped);

  Comm::checkSeverDisconnect({});
  EXPECT_TRUE(isStopped);
}
