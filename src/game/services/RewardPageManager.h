#pragma once

#include <string>

/// Signs the player in to the reward and coupon site. The token is a credential: no address here is ever logged.
namespace RewardPageManager {

/// Opens the site in the game's web view.
void getToken();
/// Opens the site in the device's browser.
void getTokenOpen();

void ShowUrlFullScreen(std::string url);
/// Without a navigation bar. Nothing in the game calls it.
void ShowUrlPopupDefault(std::string url);

}  // namespace RewardPageManager
