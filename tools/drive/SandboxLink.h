#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Random.h"
#include "drive/Balance.h"
#include "engine/core/Signal.h"
#include "engine/system/Http.h"
#include "sandbox/core/Server.h"

namespace drive {

/// Stands between the client and a server: records the requests, and answers or spoils chosen ones itself.
class Tap final : public engine::Http, public std::enable_shared_from_this<Tap> {
 public:
  struct Exchange {
    std::string path;
    sandbox::Fields fields;
    int status = 0;
    /// Of a request whose reply was lost after the server had done what was asked: what it did to the counted
    /// currencies, when `readServer` can tell.
    Holdings lostChange;
  };

  /// Matches every request but those to the event-log server.
  static constexpr auto AnyPath = "*";
  static constexpr int Always = -1;

  explicit Tap(std::shared_ptr<engine::Http> server) : _server(std::move(server)) {}

  void send(const engine::HttpRequest& request, Callback<engine::HttpReply> done) override;

  /// The next requests to `path` do not reach the server, and get this reply.
  void script(std::string path, engine::HttpReply reply, int times = 1);
  /// Status 0 is no reply at all; the others carry the message "bad_request".
  void fail(std::string path, int status, int times = 1);
  /// The next requests to `path` reach the server, and their replies are lost on the way back.
  void lose(std::string path, int times = 1);
  /// The next request to `path` reaches the server, whose reply then goes through `spoil`.
  void spoil(std::string path, std::function<void(engine::HttpReply&)> spoil);
  /// The next request to `path` reaches the server at once, and its reply comes back this many seconds later, on the
  /// engine's unscaled clock: replies that the network is slow to bring, or brings in another order than they were
  /// asked for.
  void delay(std::string path, double seconds);
  /// From now on, a request that no rule names reaches the server, and now and then its reply comes seconds late or is
  /// lost on the way back, by `seed`: the roads of a poor connection, where the server did what was asked. The return
  /// to base is never lost, since the game then asks for a restart.
  void roughen(uint64_t seed);
  void clearRules() { _rules.clear(); }

  /// Raised with the path of each request, in time to make a rule for it.
  engine::Signal<const std::string&> beforeSend;
  /// Raised with `Exchange::lostChange` as a reply is lost, before the client hears of the loss.
  engine::Signal<const Holdings&> replyLost;
  /// What the server holds of the counted currencies; empty when it cannot be read.
  std::function<Holdings()> readServer;

  std::vector<Exchange> exchanges;
  std::vector<Exchange> sentTo(std::string_view path) const;

 private:
  struct Rule {
    std::string path;
    int times = 1;
    bool reachesServer = false;
    bool losesReply = false;
    std::function<void(engine::HttpReply&)> change;
    double delay = 0;
  };

  Rule takeRule(const std::string& path);
  /// The rule of a request that no rule names.
  Rule roughRule(const std::string& path);

  std::shared_ptr<engine::Http> _server;
  std::vector<Rule> _rules;
  std::optional<Random> _rough;
};

/// The sandbox in this process, with no socket between. It runs on the engine's clock.
class SandboxLink final : public engine::Http {
 public:
  /// Any address reaches it; this one passes the client's address check.
  static constexpr auto Address = "http://127.0.0.1/";

  /// Unless `options` says otherwise, the server's clock is the engine's wall clock and a fault is a logged error.
  explicit SandboxLink(sandbox::Server::Options options);

  void send(const engine::HttpRequest& request, Callback<engine::HttpReply> done) override;

  sandbox::Server server;
};

}  // namespace drive
