#pragma once

#include <memory>
#include <string>

#include "control/network/Response.h"
#include "util/Form.h"

namespace engine {
class Http;
}

/// Posts forms to the servers and routes the replies. A reply is handed over at the end of a later frame, never inside
/// the call. See docs/protocol.md.
namespace Comm {

enum class Type { main, service, eventLog };

constexpr int DISCONNECT_CHECK_COUNT = 15;
/// The message of a failure whose body is not JSON, or of a success that could not be read (as status 500).
constexpr auto ParseError = "DATA_PARSE_ERROR";

struct Request {
  Type site = Type::main;
  std::string path;
  Form params;
  ResponseHandler onSuccess;
  /// Replaces the common error handling: nothing is shown and no overlay is ended.
  ResponseHandler onFailure;
  /// Runs after either kind of error handling, so that loops, locks and overlays can let go.
  ResponseHandler afterFailure;
  /// Whether the common error handling ends the Server overlay.
  bool ownsOverlay = true;
};

/// What the request layer needs of the game. Set once at start-up.
struct Hooks {
  /// The session is over (409, 503, or too many lost connections): nothing more may be synced.
  Callback<> stopSync;
  Callback<> stopBattle;
  /// A successful reply carried an event checksum, and the login has finished.
  Callback<int64_t> checkEvent;
  /// The server no longer knows the login, as after its restart or a long disuse: the game signs in anew.
  Callback<> logInAgain;
};
void setHooks(Hooks hooks);

/// The real network until this is called.
void setTransport(std::shared_ptr<engine::Http> http);
engine::Http& transport();

/// Forgets the addresses, the login and the requests under way.
void init();
/// `address` is the base that paths are appended to.
void setSite(Type site, std::string address);
/// Sent with every later request to the game server, and kept in memory only. Empty until the login has finished.
void setLoginToken(std::string token);

void send(Request request);
void request(std::string path, ResponseHandler onSuccess, Form params = {});
void request(Type site, std::string path, ResponseHandler onSuccess, ResponseHandler onFailure, Form params = {});
int pendingCount();
/// Where the reply being applied stands among the game server's answers, later ones higher; 0 outside a reply and for a
/// reply that does not say. A reply that comes late carries records as they stood before those of a later answer
/// applied already: whoever keeps a record that both bring keeps the later.
int64_t answerBeingApplied();

/// The text of a refusal: its message names a locale key, with the prefix "SERVER_" (`isPrefixed`, as 406 does) or
/// without it (401 and 403), tried the other way too; one that names none is told in general terms, never as its key.
std::string textOfRefusal(const std::string& message, bool isPrefixed);
/// The refusal of what waits for the account's clock, which stands ahead of the server's: its text tells till when.
constexpr auto ClockAhead = "clock_ahead";
/// The text that tells that a backup of the player's records could not be written, once a start.
constexpr auto BackupFailedKey = "SYSTEM.BACKUP_FAILED";

/// The common error handling: ends the Server overlay and tells the player.
void error(const Response& res);
/// The same without touching the overlay.
void showError(const Response& res);
/// For 409 and 503, stops the sync and shows the popup that quits; for a login that the server has forgotten, stops the
/// sync and shows the popup that signs in again. Returns whether it was one of them.
bool handleSessionEnd(const Response& res);

/// Counts a failure without a reply; from `DISCONNECT_CHECK_COUNT` on the game stops and offers only to quit. Returns
/// whether it has.
bool checkSeverDisconnect(const Response& res);
void ResetServerDisconnectCount();

}  // namespace Comm
