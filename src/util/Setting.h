#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Enum.h"
#include "util/Log.h"

class Form;
class Json;

/// A build profile.
struct SettingInfo {
  NAMED_MEMBER_ENUM(BuildType, korean = 1, global, onestore, china);

  Log::Level logLevel = Log::Level::INFO;
  bool isLive = false;
  BuildType buildType = BuildType::global;
  std::string version = "1.0.0";
  /// The service server, which names the game server and the event-log server.
  std::string serviceUrl;
  std::string clientKey;
};

/// The build profile, what start-up learns about the servers and the device, and the server's own settings.
namespace Setting {

/// Takes the profile. Throws `Error` when it may not use its service address.
void init(const SettingInfo& profile);
/// Live builds speak plain http to this machine only.
bool isAllowedAddress(std::string_view url);

// From the profile. Until `init`, every log level passes.
inline Log::Level logLevel{};
inline bool isLive = false;
inline SettingInfo::BuildType buildType = SettingInfo::BuildType::global;
inline std::string version = "1.0.0";
inline std::string serviceUrl;
inline std::string clientKey;

// Learned during start-up.
inline std::string gameUrl;
inline std::string logUrl;
inline std::string countryCode;
inline int channelGroup = 0;
/// Empty unless a wallet is connected.
inline std::string WalletAddress;

/// Who signs in. `uid`, `networkUid` and `networkToken` are credentials: they are never logged, and never put in
/// `CSave`.
struct Account {
  /// Names this installation, and with it the guest account.
  std::string uid;
  std::string networkType = "guest";
  std::string networkUid;
  /// The provider's proof of `networkUid`, which the server checks.
  std::string networkToken;
};
inline Account account;

inline bool IsOnestore() { return buildType == SettingInfo::BuildType::onestore; }
/// The store that sells this build.
std::string provider();

/// Takes the login reply's list of {"key", "value"} objects in place of the earlier one.
void setServerSettings(const Json& list);
std::optional<std::string> get(std::string_view key);
/// 0 when absent or no number.
int GetInteger(std::string_view key);

/// What identifies the device, the account and the build.
Form getParamForGetToken();
/// The same, with the channel and the wallet.
Form getParamForGameLogin();

}  // namespace Setting
