/*
 * Fills the shared settings from the build profile, keeps the key and value texts that the server
 * sends, and assembles the forms for the token and the game login. `init` has to come first, since
 * the address rule and the forms read what it stores. Each form is built afresh from the values as
 * they stand at the call.
 */
#include "util/Setting.h"

#include <map>

#include "base/Error.h"
#include "base/Json.h"
#include "base/Text.h"
#include "engine/system/Application.h"
#include "util/Form.h"
#include "util/Locale.h"

namespace Setting {
namespace {

std::map<std::string, std::string, std::less<>> serverSettings;

/// For what follows "http://".
bool isLoopback(std::string_view address) {
  const auto authority = address.substr(0, address.find('/'));
  for (const std::string_view host : {"localhost", "127.0.0.1", "[::1]"}) {
    if (!authority.starts_with(host)) continue;
    // What follows the host must be nothing or a numeric port: "localhost:8080/api" leaves ":8080"
    // and passes, while "localhost.example" leaves ".example" and fails.
    const auto port = authority.substr(host.size());
    return port.empty() || (port.starts_with(':') && text::tryInt(port.substr(1)));
  }
  return false;
}

}  // namespace

void init(const SettingInfo& profile) {
  logLevel = profile.logLevel;
  isLive = profile.isLive;
  buildType = profile.buildType;
  version = profile.version;
  clientKey = profile.clientKey;
  // Relies on `isLive` being set above. On a throw the other fields are already taken, but
  // `serviceUrl` keeps its earlier value.
  if (!isAllowedAddress(profile.serviceUrl)) {
    throw Error("The server address must begin with https:// (or http:// for this machine): {}", profile.serviceUrl);
  }
  serviceUrl = profile.serviceUrl;
}

bool isAllowedAddress(std::string_view url) {
  constexpr std::string_view Plain = "http://";
  return url.starts_with("https://") || (url.starts_with(Plain) && (!isLive || isLoopback(url.substr(Plain.size()))));
}

std::string provider() { return IsOnestore() ? "onestore" : "googleplay"; }

void setServerSettings(const Json& list) {
  serverSettings.clear();
  // When a key comes twice, the later value wins.
  for (const Json& setting : list) serverSettings[setting["key"].text()] = setting["value"].text();
}

std::optional<std::string> get(std::string_view key) {
  const auto found = serverSettings.find(key);
  return found != serverSettings.end() ? std::optional(found->second) : std::nullopt;
}

// A stored "0", an absent key and a text that is no number all give 0; `get` tells them apart.
int GetInteger(std::string_view key) { return text::tryInt(get(key).value_or("")).value_or(0); }

Form getParamForGetToken() {
  return {{"device_uid", account.uid},
          {"device_type", "desktop"},
          {"provider", provider()},
          {"network_type", account.networkType},
          {"network_uid", account.networkUid},
          {"network_token", account.networkToken},
          {"version", version},
          {"language", Locale::getCurLocaleLang()},
          {"culture", engine::Application::systemLanguage()},
          {"country", countryCode},
          {"build_type", buildType}};
}

Form getParamForGameLogin() {
  return getParamForGetToken() + Form{{"channel_group", channelGroup}, {"wallet_address", WalletAddress}};
}

}  // namespace Setting
