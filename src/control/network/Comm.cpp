/*
 * Sends forms and delivers their replies in two separate steps. `send` queues an `Exchange`, and
 * the transport's callback only stores the reply in it; at the end of a frame `deliverArrived`
 * takes out the exchanges that have one, and `deliver` reads each, updates the clock and then runs
 * the request's success or failure side. `guarded` keeps a throwing handler from stopping the
 * rest. The site addresses, token and queue live in `state`, which `init` clears, while the hooks,
 * the transport and the session count stay.
 */
#include "control/network/Comm.h"

#include <array>
#include <optional>

#include "control/ui/UIManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Frame.h"
#include "engine/system/Application.h"
#include "engine/system/Http.h"
#include "util/Counter.h"
#include "util/LoadingManager.h"
#include "util/Locale.h"
#include "util/Log.h"
#include "util/TimeControl.h"

namespace Comm {
namespace {

namespace Status {
constexpr int NoReply = 0;
constexpr int Unauthorized = 401;
constexpr int Forbidden = 403;
constexpr int Refused = 406;
constexpr int DuplicateUser = 409;
constexpr int ServerError = 500;
constexpr int Maintenance = 503;
}  // namespace Status

struct Exchange {
  int id = Counter::next("comm");
  int64_t sentInFrame = engine::Clock::frame();
  Request request;
  std::optional<engine::HttpReply> reply;
};

struct State {
  std::array<std::string, 3> sites;
  std::string loginToken;
  RefList<Exchange> pending;
  int failCount = 0;
  /// The popup that signs in again is up, or has been closed: it is shown once a login.
  bool isSigningInAgain = false;
  /// The place among the answers of the reply being applied.
  int64_t answerBeingApplied = 0;
} state;

/// The logins of the process, which a new start does not forget: what the data sets keep outlives it.
int64_t sessions = 0;

Hooks hooks;
std::shared_ptr<engine::Http> http;

Response read(const engine::HttpReply& reply) {
  const Json body = Json::tryParse(reply.body).value_or(Json());
  Response res{.success = reply.status >= 200 && reply.status < 300, .statusCode = reply.status};
  res.json = body.has("response") ? body["response"] : body;
  if (body["event_check"].isNumber())
    res.eventCheck = static_cast<int64_t>(std::clamp(body["event_check"].asDouble(), 0.0, 0x1p62));
  if (!res.success) res.message = body["message"].isText() ? body["message"].text() : ParseError;
  res.isBackupFailing = body["backup_failed"].asBool(false);
  if (body["answer_number"].isNumber())
    res.answerNumber = static_cast<int64_t>(std::clamp(body["answer_number"].asDouble(), 0.0, 0x1p62));
  // A body with "response" but no "clock_ahead" gives 0, which resets an earlier lead; with
  // neither, the field stays -1 and `deliver` leaves the clock alone.
  if (body.has("response") || body.has("clock_ahead"))
    res.clockAhead = static_cast<int64_t>(std::clamp(body["clock_ahead"].asDouble(0), 0.0, 0x1p40));
  return res;
}

/// A login begins a session, whose answers the server counts anew: the session's count ranks above them.
int64_t placeAmongAnswers(const Request& request, const Response& res) {
  if (request.site != Type::main || res.answerNumber == 0) return 0;
  // Counted before the place is made, so the login's own reply already ranks in the new session.
  if (request.path == "auth/login") ++sessions;
  constexpr int AnswerBits = 40;
  // In session 2, answer 5 gives 2 * 2^40 + 5 = 2199023255557, above any answer of session 1. The
  // cap keeps a huge number from running into the session's bits.
  return (sessions << AnswerBits) + std::min<int64_t>(res.answerNumber, (int64_t{1} << AnswerBits) - 1);
}

/// Returns whether the reply could be applied.
bool succeed(const Request& request, const Response& res) {
  // Guarded, the handler never throws past the place's end.
  state.answerBeingApplied = placeAmongAnswers(request, res);
  const bool applied = engine::guarded("the reply to " + request.path, [&] {
    // Thrown ahead of the handler, so `onSuccess` does not run on such a reply and `deliver`
    // treats it as a failure.
    if (!res.json.isObject()) throw std::runtime_error("it is not a JSON object");
    request.onSuccess(res);
  });
  state.answerBeingApplied = 0;
  // The token is read after the handler, so one that the handler has just set counts.
  if (applied && res.eventCheck > 0 && !state.loginToken.empty()) hooks.checkEvent(res.eventCheck);
  return applied;
}

void fail(const Request& request, const Response& res, bool mustTell) {
  engine::guarded("the failure of " + request.path, [&] {
    request.onFailure(res);
    // A request with its own handler gets no popup here, so a lost session reaches
    // `handleSessionEnd` only if that handler passes the response on.
    if (request.onFailure && !mustTell) return;
    request.ownsOverlay ? error(res) : showError(res);
  });
  // Outside the guard, so it runs even when the handling above has thrown.
  request.afterFailure(res);
}

void deliver(const Exchange& exchange) {
  const Request& request = exchange.request;
  const Response res = read(*exchange.reply);
  Log::d("Reply", exchange.id, request.path, res.statusCode);
  if (!exchange.reply->error.empty()) Log::i("No reply to", request.path, exchange.reply->error);
  if (request.site == Type::main && res.clockAhead >= 0) TimeControl::setAccountClockAhead(res.clockAhead);
  if (request.site == Type::main && res.isBackupFailing) UIManager::showSystemPopupOnce(Locale::get(BackupFailedKey));
  if (!res.success) return fail(request, res, false);
  // A 2xx reply of the event log ends here: its body need not be JSON, and `onSuccess` is not
  // called.
  if (request.site == Type::eventLog || succeed(request, res)) return;

  // Half of the reply may have been applied, so the player hears of it even where the operation fails in silence.
  const bool isPlaying = request.site == Type::main && request.ownsOverlay;
  fail(request, {.statusCode = Status::ServerError, .message = ParseError}, isPlaying);
}

// At the very end of the frame, so that the screens which were hiding when the request left are gone.
void deliverArrived() {
  // A reply that came within the sending frame waits for a later one. That also ends the loop
  // below when a handler sends to a site without an address, whose reply is there at once.
  const auto hasArrived = [](const Ref<Exchange>& exchange) {
    return exchange->reply && exchange->sentInFrame < engine::Clock::frame();
  };
  // One at a time: a handler may send more, or drop them all.
  for (auto next = state.pending.begin();
       (next = std::ranges::find_if(state.pending, hasArrived)) != state.pending.end();) {
    // The copy keeps the exchange alive after the erase, even if its handler calls `init`.
    const Ref<Exchange> exchange = *next;
    state.pending.erase(next);
    engine::guarded(exchange->request.path, [&] { deliver(*exchange); });
  }
}

void showQuitPopup(std::string_view key) {
  UIManager::showSystemPopup(Locale::get(key), [] { engine::Application::quit(); });
}

}  // namespace

std::string textOfRefusal(const std::string& message, bool isPrefixed) {
  if (message == ClockAhead) return TimeControl::getAccountClockAheadStr();
  const std::string prefixed = "SERVER_" + message;
  // With the prefix first, "X" is looked up as "SERVER_X" and then as "X"; otherwise the other way
  // round.
  for (const std::string& key : isPrefixed ? std::array{prefixed, message} : std::array{message, prefixed}) {
    if (Locale::has(key)) return Locale::get(key);
  }
  Log::i("A refusal without a text", message);
  return Locale::get("SERVER_refused");
}

void setHooks(Hooks newHooks) { hooks = std::move(newHooks); }

void setTransport(std::shared_ptr<engine::Http> transport) { http = std::move(transport); }

engine::Http& transport() {
  if (!http) http = engine::Http::network();
  return *http;
}

// Replies still to come are stored in exchanges that the queue no longer holds, so their handlers
// never run.
void init() { state = {}; }

void setSite(Type site, std::string address) {
  // `send` joins address and path as they are, and takes an empty address for no server, so that
  // one gets no slash.
  if (!address.empty() && !address.ends_with('/')) address += '/';
  state.sites.at(static_cast<size_t>(site)) = std::move(address);
}

void setLoginToken(std::string token) { state.loginToken = std::move(token); }

void send(Request request) {
  [[maybe_unused]] static const auto delivery = engine::Frame::on(engine::Frame::Phase::End).add(deliverArrived);

  const std::string& site = state.sites.at(static_cast<size_t>(request.site));
  if (request.site == Type::main && !state.loginToken.empty()) request.params.set("login_token", state.loginToken);
  // Built before `request` is moved into the exchange.
  const engine::HttpRequest post{.url = site + request.path,
                                 .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
                                 .body = request.params.encode()};

  const auto exchange = makeRef<Exchange>(Exchange{.request = std::move(request)});
  state.pending.push_back(exchange);
  Log::d("Request", exchange->id, exchange->request.path);
  if (site.empty()) {
    // The empty reply takes the same way as a real one and is delivered in a later frame.
    exchange->reply.emplace();
  } else {
    transport().send(post, [exchange](engine::HttpReply reply) { exchange->reply = std::move(reply); });
  }
}

void request(std::string path, ResponseHandler onSuccess, Form params) {
  request(Type::main, std::move(path), std::move(onSuccess), nullptr, std::move(params));
}

void request(Type site, std::string path, ResponseHandler onSuccess, ResponseHandler onFailure, Form params) {
  send({site, std::move(path), std::move(params), std::move(onSuccess), std::move(onFailure)});
}

int pendingCount() { return static_cast<int>(state.pending.size()); }

int64_t answerBeingApplied() { return state.answerBeingApplied; }

void error(const Response& res) {
  LoadingManager::endLoading(LoadingManager::LoadingType::Server);
  showError(res);
}

void showError(const Response& res) {
  if (handleSessionEnd(res)) return;
  switch (res.statusCode) {
    case Status::NoReply:
      return UIManager::showSystemPopup(Locale::get("SERVER_comm_error"));
    case Status::Unauthorized:
    case Status::Forbidden:
      return UIManager::showSystemPopup(textOfRefusal(res.message, false));
    case Status::Refused:
      return UIManager::showSystemPopup(textOfRefusal(res.message, true));
    case Status::ServerError:
      return UIManager::showSystemPopup(Locale::get("SERVER_internal_server_error"));
  }
}

bool handleSessionEnd(const Response& res) {
  if (res.statusCode == Status::Unauthorized && res.message == "SERVER_login_required") {
    hooks.stopSync();
    // Several requests may meet the same 401; the first shows the popup, the others only return
    // true until `init` clears the flag.
    if (!std::exchange(state.isSigningInAgain, true))
      UIManager::showSystemPopup(Locale::get(res.message), [] { hooks.logInAgain(); });
    return true;
  }
  if (res.statusCode != Status::DuplicateUser && res.statusCode != Status::Maintenance) return false;
  hooks.stopSync();
  showQuitPopup(res.statusCode == Status::DuplicateUser ? "SERVER_duplicate_user" : "SERVER_server_in_maintenance");
  return true;
}

bool checkSeverDisconnect(const Response& res) {
  // Other statuses are not counted and do not reset the count. Fourteen failures without a reply
  // return false; the fifteenth stops the game, as does each later one until a reset.
  if (res.statusCode != Status::NoReply || ++state.failCount < DISCONNECT_CHECK_COUNT) return false;
  hooks.stopSync();
  hooks.stopBattle();
  showQuitPopup("SERVER_internal_server_error");
  return true;
}

void ResetServerDisconnectCount() { state.failCount = 0; }

}  // namespace Comm
