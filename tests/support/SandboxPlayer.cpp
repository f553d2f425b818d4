/*
 * Signs one account in to a server held in the same process and calls that server directly for
 * every request. Each request replaces `envelope` and `refusal`, so read them before the next one.
 */
#include "support/SandboxPlayer.h"

SandboxPlayer::SandboxPlayer(bool veteran) : SandboxPlayer(Options{.veteran = veteran}) {}

// The server's clock reads `now` through `this`, so assigning `now` moves it.
SandboxPlayer::SandboxPlayer(Options options)
    : now(options.now),
      _server({.dataDir = std::move(options.dataDir), .veteran = options.veteran, .seed = 1, .now = [this] {
                 return now;
               }}) {
  // `_token` is still empty here, so the sign-in goes out without one; later forms such as "a=1"
  // go as "login_token=...&a=1".
  _token = "login_token=" + ask("auth/login", "device_uid=rules")["login_token"].text();
}

Json SandboxPlayer::ask(std::string_view path, const std::string& form) {
  const auto reply = _server.handle(path, _token.empty() ? form : form.empty() ? _token : _token + "&" + form);
  envelope = Json::parse(reply.body);
  refusal = reply.status == 200 ? "" : envelope["message"].text();
  return reply.status == 200 ? envelope["response"] : Json();
}

std::string SandboxPlayer::refused(std::string_view path, const std::string& form) {
  ask(path, form);
  return refusal;
}

Json SandboxPlayer::document(std::string_view name) {
  Json copy;
  run([&](sandbox::Call& call) { copy = call.state(name); });
  return copy;
}

namespace {

// A gain of 500 and a "Consume" of 200 for the same target give 300.
double sumOf(const Json& reply, std::string_view target, std::string_view member) {
  double sum = 0;
  if (!reply["result"].isArray()) return 0;
  for (const Json& entry : reply["result"].elements()) {
    if (entry["target"].text() == target)
      sum += (entry["type"].text() == "Consume" ? -1 : 1) * entry[member].asDouble();
  }
  return sum;
}

}  // namespace

int64_t SandboxPlayer::change(const Json& reply, std::string_view target) {
  return static_cast<int64_t>(sumOf(reply, target, "amount"));
}

double SandboxPlayer::bigChange(const Json& reply, std::string_view target) {
  return sumOf(reply, target, "big_amount");
}
