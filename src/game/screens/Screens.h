#pragma once

#include <optional>
#include <string>

#include "control/ui/UIManager.h"
#include "game/data/contents/ContentsModel.h"
#include "game/data/mission/PlayerMission.h"
#include "game/reward/ResultItem.h"

/// The half of the screen manager that knows the game.
namespace UIManager {

/// `init`, and gives every screen its tutorial, the guide arrow and the way back to the stage. Once, at launch.
void connectGame();

// For whatever the player taps to get to a screen. When this build has no such screen, a toast says that it is not
// open yet, and nothing is sent.
bool canEnter(UI::Type type);
void enter(UI::Type type, Param param = {});
/// While the content is locked, the toast says what opens it.
void enterIfUnlocked(ContentsModel::ContentsType content, UI::Type type, Param param = {});
/// Opens the screen once `request` has fetched its data.
void enterAfter(const std::function<void(Callback<>)>& request, UI::Type type, Param param = {});

/// Button texts default to "confirm" and "cancel".
void showYesPopup(std::string message, Callback<> cb = {}, std::optional<std::string> yesMsg = {});
void showYesnoPopup(std::string message, Callback<> yesCb = {}, Callback<> noCb = {},
                    std::optional<std::string> yesMsg = {}, std::optional<std::string> noMsg = {});
/// The question with a cost or reward beside it. Nothing in the game calls it.
void showItemYesNoPopup(std::string message, ResultItem::Target target, BBNumber amount, Callback<> yesCb,
                        Callback<> noCb = {});
/// Offers the cash shop to a player who is short of cash; `cb` runs after it has opened.
void showPurchaseInducement(Callback<> cb = {});
void showDiaShopFromInducement();
/// Opens the rewards popup with `param`; while it is up with other rewards, once it has closed. For rewards that come
/// by themselves, such as an ad's or an automatic play's, while the player may have opened another rewards popup
/// meanwhile, and for those of an offer that stands over rewards still up: an open one refuses a second, whose
/// rewards would then go unseen.
void showRewardsInTurn(Param param);
/// Whether rewards wait for the rewards popup that is up to close.
bool areRewardsWaiting();
void showWorldmapPage();

/// Opens a screen together with those that lead to it.
void ShortCut(UI::Type type);
/// Opens the screen where the objective is done, if there is one.
void GuideShortCut(MissionModel::Objective objective);
/// The reverse, for `UIGuideManager::mark`.
std::vector<MissionModel::Objective> objectivesDoneAt(UI::Type type);
/// Whether the stage battle is in front, with no page or popup over it.
bool isMainPage();

void PlayMissionToast(const RefList<PlayerMissionLimit>& daily, const RefList<PlayerMissionLimit>& weekly,
                      const RefList<PlayerMissionRepeat>& repeat);
void PlayAchievementToast(const RefList<PlayerAchievement>& rows);

/// Makes the start-of-play popups due, for a new login.
void restartStartPopups();
/// Shows the next of them; each comes once a login. A step whose screen is not registered is skipped.
void eventUpdateCheck();
void onResearchResultAfter();
/// Two of the steps, which the research screen supplies. Each collects a research that has finished, shows it with
/// `onResearchResultAfter` as its close callback, and answers whether there was one.
inline std::function<bool()> collectFinishedLaboratory;
inline std::function<bool()> collectFinishedTraining;

}  // namespace UIManager
