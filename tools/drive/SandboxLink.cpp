/*
 * Carries the client's HTTP requests to a sandbox server in the same process, with a recording
 * layer that can bend the traffic. Each request through that layer is logged and matched to one
 * rule, which decides whether the server sees it and what becomes of the reply. Requests without a
 * scripted rule pass straight through, unless a seeded random stream makes them late or lost.
 * Callbacks hold the layer weakly and find their log entry by index, so they may run after it has
 * gone.
 */
#include "drive/SandboxLink.h"

#include "base/Containers.h"
#include "engine/core/Clock.h"
#include "engine/core/Console.h"
#include "engine/core/Routine.h"

namespace drive {
namespace {

// The search starts past the "//", so the first slash found is the one that ends the host. What
// follows it is the path without a leading slash, as in "captain/return_base", the form that rules
// are matched against.
std::string pathOf(std::string_view url) { return std::string(url.substr(url.find('/', url.find("//") + 2) + 1)); }

sandbox::Server::Options onEngineClock(sandbox::Server::Options options) {
  if (!options.now) options.now = [] { return static_cast<int64_t>(engine::Clock::wallTime()); };
  if (!options.onFault) options.onFault = [](const std::string& line) { engine::Console::error(line); };
  return options;
}

/// Of the requests on a rough connection.
constexpr double LateShare = 0.12;
// One roll decides both shares: below 0.03 is lost, from there to 0.15 is late.
constexpr double LostShare = 0.03;
constexpr float LongestLateness = 8;
/// Never lost: the game answers the loss of this one, as it must, by asking for a restart, since the server may have
/// sent the voyage home.
constexpr std::string_view Unlosable = "captain/return_base";

void lostReply(engine::HttpReply& reply) { reply = {.error = "lost on the way"}; }

// The parameters are taken by value because the routine outlives its caller's frame; references
// could dangle after the wait.
engine::Routine answerAfter(double seconds, std::function<void(engine::HttpReply)> answer, engine::HttpReply reply) {
  co_await engine::realSeconds(seconds);
  answer(std::move(reply));
}

}  // namespace

void Tap::send(const engine::HttpRequest& request, Callback<engine::HttpReply> done) {
  // Raised before the rule is taken, so that a listener can still add one for this very request.
  beforeSend(pathOf(request.url));
  const size_t index = exchanges.size();
  exchanges.push_back({pathOf(request.url), sandbox::parseForm(request.body)});
  const Rule rule = takeRule(exchanges.back().path);
  // A reply from a real server may come after the driver that asked has gone, as the frames after a test run on.
  const auto answer = [tap = weak_from_this(), index, rule, done](engine::HttpReply reply) {
    // The change comes before the status is noted, so the log holds what the client gets and not
    // what the server said.
    if (rule.change) rule.change(reply);
    // The bounds check covers a log that was emptied while the request was under way.
    if (const auto self = tap.lock(); self && index < self->exchanges.size())
      self->exchanges[index].status = reply.status;
    done(std::move(reply));
  };
  // The empty reply is only a start: the rule's `change` fills it in.
  if (!rule.reachesServer) return answer({});
  if (rule.losesReply && readServer) {
    // `before` is read while the callback is being built, thus ahead of the server's work; the
    // second reading follows that work, and the difference is what the lost request did.
    return _server->send(request, [tap = weak_from_this(), index, answer, before = readServer()](engine::HttpReply) {
      const auto self = tap.lock();
      if (self && index < self->exchanges.size()) {
        auto& exchange = self->exchanges[index];
        exchange.lostChange = changeOf(before, self->readServer());
        self->replyLost(exchange.lostChange);
      }
      answer({});
    });
  }
  // A lost reply also comes this way when `readServer` is not set: `change` still spoils it, but
  // no lost change is worked out.
  if (rule.delay <= 0) return _server->send(request, answer);
  _server->send(request, [answer, delay = rule.delay](engine::HttpReply reply) {
    engine::startRoutine(answerAfter(delay, answer, std::move(reply)));
  });
}

// The earliest matching rule wins, even if a later one names the path more exactly.
Tap::Rule Tap::takeRule(const std::string& path) {
  const auto found = std::ranges::find_if(_rules, [&](const Rule& rule) {
    return rule.path == path || (rule.path == AnyPath && !path.starts_with("api/"));
  });
  // Requests under "api/" skip the rough connection and use up no roll, so they do not shift the
  // outcome of the others.
  if (found == _rules.end()) return path.starts_with("api/") ? Rule{.reachesServer = true} : roughRule(path);
  Rule rule = *found;
  // A rule with `times` 2 drops to 1 and stays, then drops to 0 and is erased. `Always` is not
  // counted down. The copy above is needed because erasing invalidates `found`.
  if (found->times != Always && --found->times == 0) _rules.erase(found);
  return rule;
}

void Tap::script(std::string path, engine::HttpReply reply, int times) {
  // `reachesServer` stays false here, and the reply is copied for each use so that the rule can
  // repeat it.
  _rules.push_back(
      {.path = std::move(path), .times = times, .change = [reply](engine::HttpReply& answer) { answer = reply; }});
}

void Tap::fail(std::string path, int status, int times) {
  script(std::move(path), {status, status == 0 ? "" : R"({"message": "bad_request"})"}, times);
}

void Tap::lose(std::string path, int times) {
  _rules.push_back(
      {.path = std::move(path), .times = times, .reachesServer = true, .losesReply = true, .change = lostReply});
}

void Tap::spoil(std::string path, std::function<void(engine::HttpReply&)> spoil) {
  _rules.push_back({.path = std::move(path), .reachesServer = true, .change = std::move(spoil)});
}

void Tap::delay(std::string path, double seconds) {
  _rules.push_back({.path = std::move(path), .reachesServer = true, .delay = seconds});
}

// Apart from the stream of the monkey that shares the seed.
void Tap::roughen(uint64_t seed) { _rough.emplace(~seed); }

Tap::Rule Tap::roughRule(const std::string& path) {
  if (!_rough) return {.reachesServer = true};
  const double chance = _rough->unit();
  // A roll of 0.02 loses the reply; for the unlosable path it falls through to the next test and
  // makes the reply late instead.
  if (chance < LostShare && path != Unlosable) return {.reachesServer = true, .losesReply = true, .change = lostReply};
  if (chance < LostShare + LateShare) return {.reachesServer = true, .delay = _rough->range(0.5f, LongestLateness)};
  return {.reachesServer = true};
}

std::vector<Tap::Exchange> Tap::sentTo(std::string_view path) const {
  return filtered(exchanges, [path](const Exchange& exchange) { return exchange.path == path; });
}

SandboxLink::SandboxLink(sandbox::Server::Options options) : server(onEngineClock(std::move(options))) {}

void SandboxLink::send(const engine::HttpRequest& request, Callback<engine::HttpReply> done) {
  auto reply = server.handle(pathOf(request.url), request.body);
  // The answer is given before `send` returns, so the client's callback runs inside its own call.
  done({reply.status, std::move(reply.body)});
}

}  // namespace drive
