#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "control/network/Response.h"
#include "drive/SandboxLink.h"
#include "support/Testing.h"
#include "util/Form.h"

enum class Account { New, Veteran };

/// A client that is logged in to a sandbox of its own, with every table and the player's state in the data sets. No
/// battle runs and no screen is up; for those, play the game with the driver.
class Session {
 public:
  explicit Session(Account account = Account::New);
  ~Session();

  drive::Tap& network() { return *_tap; }

  /// Changes the account on the server, and loads it into the client again.
  void arrange(const sandbox::Handler& change);
  void loadTables();
  void loadPlayer();

  /// Steps until every request has been answered.
  void settle();
  /// Sends one request, and returns its outcome without applying or showing anything.
  Response ask(std::string path, Form params = {});

  /// The next request to `path` does not reach the server; it gets this JSON text as its "response".
  void script(std::string path, std::string_view response);
  /// The fields of the last request to `path`, without the login token, as "a=1 b=True" in the order of their names.
  std::string lastFields(std::string_view path) const;

 private:
  std::shared_ptr<drive::SandboxLink> _link;
  std::shared_ptr<drive::Tap> _tap;
};

/// One server operation, for `checkOperations`.
struct OperationCase {
  std::string path;
  std::function<void()> send;
  /// The "response" of a good reply, as JSON text; empty to let the sandbox answer.
  std::string reply;
};

/// Sends each operation, in order, against a failing server and then against a good one. Afterwards no overlay or lock
/// may be left, and the good reply must have been applied without an error.
void checkOperations(Session& session, const std::vector<OperationCase>& operations);
