/*
 * Posts start, login and log events to the event-log server, each stamped with the version and the
 * player of the last `login`, 0 before one.
 */
#include "control/network/CommEvent.h"

#include "control/network/Comm.h"
#include "util/Setting.h"

namespace CommEvent {
namespace {

int64_t loggedInPlayer = 0;

void post(std::string path, Form params) {
  params.set("version", Setting::version).set("player_id", loggedInPlayer);
  // The empty failure handler replaces the common error handling, so no popup appears.
  Comm::request(Comm::Type::eventLog, std::move(path), nullptr, [](const Response&) {}, std::move(params));
}

}  // namespace

void start() {
  loggedInPlayer = 0;
  post("api/start", {{"provider", Setting::provider()}, {"country", Setting::countryCode}});
}

void login(int64_t playerId) {
  loggedInPlayer = playerId;
  post("api/login", {});
}

void log(std::string_view name, std::string_view details) { post("api/log", {{"name", name}, {"details", details}}); }

}  // namespace CommEvent
