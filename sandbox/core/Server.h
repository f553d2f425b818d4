#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sandbox/core/Call.h"
#include "sandbox/core/Store.h"

namespace sandbox {

/// The three servers behind one address. Safe to call from any thread.
class Server {
 public:
  struct Options {
    /// Where the accounts are kept; empty for memory only.
    std::string dataDir;
    /// Whether an account that does not exist yet starts far into the game.
    bool veteran = false;
    /// None for a different game every time.
    std::optional<uint64_t> seed;
    /// Unix time; the system's clock when empty.
    std::function<int64_t()> now;
    /// Hears of a handler that failed, which the client sees as status 500. Standard error when empty.
    std::function<void(const std::string&)> onFault;
    /// Hears what the store does that a log may follow, as its backups; nothing when empty.
    std::function<void(const std::string&)> onNote;
    /// Whether the tables that no request has asked for in a while are let go as the next request begins
    /// (`Content::letGoOfUnused`), as the game's own server does: what anyone read of a table is then good only until
    /// the next request.
    bool letsGoOfTables = false;
  };

  struct Reply {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
  };

  explicit Server(Options options);

  /// `path` has no leading slash; `form` is application/x-www-form-urlencoded.
  Reply handle(std::string_view path, std::string_view form);

  /// Runs `handler` as a request of the account that logged in last, so that a test can arrange or inspect it.
  /// Returns the "response" member.
  Json run(const Handler& handler);

 private:
  struct Session {
    std::string token;
    Documents account;
    /// Unix time of its last request.
    int64_t lastUsed = 0;
    /// The account's latest tokens before `token`, oldest first, which are refused as used elsewhere.
    std::vector<std::string> superseded;
    /// How many of the session's requests have been answered, its login the first.
    int64_t answered = 0;
  };

  /// Drops the sessions that have gone unused for a while, and the least used beyond the most that are kept, with
  /// every token that led to them. Their players' next requests are answered as after a restart.
  void dropIdleSessions(int keep);

  void keepTablesWorkedOut() const;
  Json route(std::string_view path, const Fields& fields);
  Json signInToProvider(const Fields& fields);
  /// Who has signed in with a provider, which must vouch for it; empty for a guest.
  std::string provenIdentity(const Fields& fields) const;
  Json login(const Fields& fields);
  void refuseIfLost(const std::string& device, const Fields& fields);
  void tellOfRestoration(Call& call);
  void noteRestorationTold(Documents& account);
  Json link(const Fields& fields);
  int authenticate(const Fields& fields);
  Json transact(int account, std::string_view path, const Fields& fields, const Handler& handler);
  void openAccount(int number, Documents& account);

  Options _options;
  const Content& _content = Content::sample();
  Store _store;
  Random _random;
  /// What the stand-in provider signs its tokens with. Kept owner-only in the data folder, so that a linked account
  /// still signs in after a restart.
  std::string _providerSecret;
  std::mutex _mutex;
  std::map<std::string, Handler, std::less<>> _routes;
  std::map<int, Session> _sessions;
  std::map<std::string, int, std::less<>> _accountByToken;  // the sessions' superseded tokens too
  int _lastAccount = 0;
  /// Of the request being handled: how far its account's clock stands ahead of `Options::now`.
  int64_t _clockAhead = 0;
  /// The place of the request being answered among its session's, 0 outside a session.
  int64_t _answerNumber = 0;
};

/// Reads application/x-www-form-urlencoded.
Fields parseForm(std::string_view form);

}  // namespace sandbox
