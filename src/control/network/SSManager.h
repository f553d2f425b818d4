#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "control/network/Response.h"

/// The client of the service server. The payloads are described in docs/protocol.md.
namespace SSManager {

constexpr auto ssCOUPONWEBKEY = "coupon_web";

/// Asks for the server list, versions, maintenance, settings and languages.
void getData(Callback<> onSuccess, ResponseHandler onFailure);
/// The payload of the last `getData`; absent before the first.
const Json& data();
/// A service-server setting.
std::optional<std::string> getValue(std::string_view key);
/// The names of the languages that the service server has texts for.
std::vector<std::string> languages();

/// Brings the texts of the game language up to date, from the cache or from the server, and then releases the lock
/// `LocaleFlow`. After a failure the built-in texts stay in use.
void checkLocaleServer();
/// Asks for the texts of the game language again, as a stored copy that lacks some of them needs.
void fetchLocaleAgain();

/// Asks whether the player is banned: the payload then has "ban".
void checkUser(int64_t playerId, ResponseHandler onSuccess, ResponseHandler onFailure);

/// Reports a store receipt. Nothing waits for the answer.
void inappPurchase(const std::string& receipt);

}  // namespace SSManager
