#pragma once

#include <optional>
#include <string>

#include "control/ui/UIManager.h"

/// The half of the screen manager that knows the game.
namespace UIManager {

/// Button texts default to "confirm" and "cancel".
void showYesPopup(std::string message, Callback<> cb = {}, std::optional<std::string> yesMsg = {});
void showYesnoPopup(std::string message, Callback<> yesCb = {}, Callback<> noCb = {},
                    std::optional<std::string> yesMsg = {}, std::optional<std::string> noMsg = {});
/// Offers the cash shop to a player who is short of cash; `cb` runs after it has opened.
void showPurchaseInducement(Callback<> cb = {});
void showDiaShopFromInducement();
void showWorldmapPage();

/// Opens a screen together with those that lead to it.
void ShortCut(UI::Type type);
/// Whether the stage battle is in front, with no page or popup over it.
bool isMainPage();

/// Shows the next of the start-of-play popups.
void eventUpdateCheck();
void onResearchResultAfter();

}  // namespace UIManager
