/*
 * Asks the game server for a token, builds the site's login address with it and passes that to an
 * opener, either the web view or the device's browser. While the web view is open, the site can
 * reach back through a callback that sends an address to the browser.
 */
#include "game/services/RewardPageManager.h"

#include "base/Text.h"
#include "game/logic/Operation.h"
#include "game/screens/Screens.h"
#include "platform/Platform.h"
#include "util/Locale.h"
#include "util/OpenUrlManager.h"
#include "util/Setting.h"

namespace RewardPageManager {
namespace {

constexpr auto rewardLiveUrl = "https://rewards.velkor.example/";
constexpr auto rewardDevUrl = "https://rewards-dev.velkor.example/";
constexpr auto CustomScheme = "USER_ CUSTOM_SCHEME";
/// How the site asks for an address to be opened in the browser.
constexpr std::string_view BrowserScheme = "ssreward://";

// The address arrives percent-encoded behind the scheme, so it is decoded before its own scheme is
// checked. Anything but a web address is dropped without a message.
void OnCallback(const std::string& address) {
  if (!address.starts_with(BrowserScheme)) return;
  const auto url = text::percentDecoded(address.substr(BrowserScheme.size()));
  if (url.starts_with("http://") || url.starts_with("https://")) OpenUrlManager::OpenURLInBrowser(url);
}

// A reply without a token ends in `onNoToken`, a failed request in `onFailure`. The token is
// encoded because characters such as & or + would change the query's meaning.
void requestLoginPage(Callback<std::string> open, Callback<> onNoToken, Callback<> onFailure) {
  const auto onReply = [=](const Response& res) {
    Operation::endOverlay();
    const auto token = res.json["token"].text();
    if (token.empty()) return onNoToken();
    open(fmt::format("{}ss/main/login?token={}", Setting::isLive ? rewardLiveUrl : rewardDevUrl,
                     text::percentEncoded(token)));
  };
  Operation::send("coupon/get_token", Setting::getParamForGetToken(), onReply,
                  {.onFailure = Operation::silently(), .afterFailure = onFailure});
}

}  // namespace

void getToken() {
  const auto complain = [] { UIManager::showYesPopup(Locale::get("WEB.PAGE_FAIL")); };
  requestLoginPage(ShowUrlFullScreen, complain, complain);
}

void getTokenOpen() {
  requestLoginPage(OpenUrlManager::OpenURLInBrowser,
                   [] { UIManager::showYesPopup(Locale::get("SERVER_invalid_state")); }, {});
}

void ShowUrlFullScreen(std::string url) {
  platform::services().webView->open(
      {std::move(url), "Vantory", {CustomScheme, std::string(BrowserScheme)}, OnCallback});
}

void ShowUrlPopupDefault(std::string url) {
  platform::services().webView->open({std::move(url), {}, {CustomScheme}, OnCallback});
}

}  // namespace RewardPageManager
