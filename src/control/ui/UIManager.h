#pragma once

#include <string>

#include "base/Callback.h"
#include "control/ui/UIType.h"
#include "engine/core/Signal.h"
#include "util/Param.h"

class UIBase;
namespace ui {
class Node;
}

/// Opens and closes the registered screens. The half that knows the game (common popups, shortcuts, tutorials, the
/// start-of-play popups) is in game/screens/Screens.h.
namespace UIManager {

/// The object layer of screens.
constexpr int UI_LAYER = 5;
/// Closed pages and popups are kept for a quick reopening, but only so many, the most recently used: a long game would
/// otherwise come to hold every screen that it ever showed, and every layout that exists makes each of the script
/// engine's collections slower (with all of them kept one took 150 ms, a stall at any tap). Preloaded ones, and the
/// frame's screens on other layers, are always kept.
constexpr int KeptClosedScreens = 10;

extern bool isTouchEffect;
extern bool isFirstInPageChk;
extern bool isTutorialReturnChk;
extern UI::Type saveBelowType;

/// Connects the back key and the tap sounds.
void init();
/// Closes and destroys every screen, for the return to the title.
void reset();
/// Creates the screens whose rows ask for it, one a frame from the next frame on, so that their first opening is quick.
/// Once the voyage is under way, so that the start does not pay for them: one opened before is made as it opens. One
/// preloaded with another screen waits until that one has opened.
void preload();
/// Starts loading the layouts of all the screens not made yet in the background, so that none of their first openings
/// waits for its file. Once a session, when the voyage is under way, so that the start does not pay for them too.
void loadAhead();

/// Creates the screen on first use, then runs `onActivate`, shows it and runs `AfterActivate`. Popups stack. On the
/// other layers it replaces the current screen, which with `isSavePrev` is only set aside and comes back later.
/// A screen that is already shown is refused; so, with a warning, is one without a row. Returns whether it opened.
bool show(UI::Type type, Param param = {}, bool isSavePrev = false);
/// Closes the screen in the next frame; it takes no input meanwhile. Harmless when it is not open.
void hide(UI::Type type);
void hide(const UIBase* screen);
void HideAllPopup();
/// Closes at once the screens set aside under the current one of a layer of pages or the stage, for a screen that is
/// to stand alone there: what they lay over is being left, so a way back must not lead into them.
void closeSetAside(UI::Layer layer);

/// Null before the screen was first created, and again once it has been closed for long enough to be let go.
UIBase* get(UI::Type type);
/// The screen as one of its interfaces, or null.
template <class T>
T* get(UI::Type type) {
  return dynamic_cast<T*>(get(type));
}
/// In sight and not closing: one that `hide` closes in the next frame no longer counts, so that a caller that shows
/// what is not active shows it again, and it stays.
bool isActive(UI::Type type);
bool isRegistered(UI::Type type);
/// The screens in sight, from the bottom up.
std::vector<UI::Type> activeTypes();

/// The top screen of a layer, or `NONE`.
UI::Type currentType(UI::Layer layer);
/// Whether the screen is the current one of a layer of pages or the stage, with another set aside under it that comes
/// back when it closes.
bool isOverSetAside(UI::Type type);
/// Whether the screen is the only one open on the layers of pages, menus and the stage: closing it would leave nothing
/// but popups and overlays.
bool isAloneInSight(UI::Type type);
bool IsLayerActive(UI::Layer layer);
/// Takes the layer's current screen out of sight, or brings it back, without closing it.
void setLayerObjectActive(UI::Layer layer, bool isActive);
void saveBelowLayer();
/// Takes every screen out of sight and reach, toasts too, or brings them back: a scene over the whole screen, such as
/// a story, does so while it plays.
void setAllUIActive(bool isActive);
bool isAllUIActive();
/// The item that holds a layer's screens, for overlays that are no screens.
ui::Node layerNode(UI::Layer layer);
/// The item above all layers, which `setAllUIActive` leaves alone.
ui::Node overlayNode();

/// The back key: goes to the top screen of the System, Popup, Page and Below layers that does not ignore it.
void onBack();
/// Whether a popup in sight came by itself, or as another screen closed, too recently for the back key or its backdrop
/// to close it.
bool isSettling();
/// Gives the back key to one layer, and answers whether it took it.
bool onBackCall(UI::Layer layer);
/// The back key is ignored while `isBlocking` answers true.
void blockBackWhile(std::function<bool()> isBlocking);
/// How many `blockBackWhile` holds; `dropBackBlockers` lets go of those added after that count, as a program that plays
/// many games one after the other does, since each launch adds the game's own again.
/// Nothing in the game calls these two.
size_t backBlockerCount();
void dropBackBlockers(size_t kept);

/// What the game adds to every screen's life.
struct Hooks {
  Callback<UIBase&> afterActivate;  // its tutorial and the guide arrow
  Callback<UIBase&> deactivate;
  Callback<> returnToStage;  // a screen that hid the stage is closing
  Callback<> askToQuit;
  Callback<> lastInSight;  // the one screen in sight of pages, menus and the stage is closing by its back
};
Hooks& hooks();

void playToast(const std::string& text);
/// Refuses what waits for time to pass with a toast of the text of `key`; while the account's clock stands ahead of the
/// server's, with the popup that says why and till when, since it is the time already played that comes first.
void refuseUntilLater(std::string_view key);
void PlayGuildBossToast(const std::string& text);
/// Raised with the text of every toast.
engine::Signal<const std::string&>& onToast();
/// System popups queue. `onClose` runs however the popup is closed.
void showSystemPopup(std::string message, Callback<> onClose = {});
/// Shows it as `showSystemPopup` does, unless it has been shown since the last `reset`: for a trouble that lasts, told
/// once a start.
void showSystemPopupOnce(std::string message);
/// Does nothing while another alert shows; `showAlertPopup` waits its turn. Nothing in the game calls it.
void showAlert(std::string message);
void showAlertPopup(std::string message);
/// An open notice keeps its text.
void showUrgentNotice(std::string text);
void hideUrgentNotice();

}  // namespace UIManager
