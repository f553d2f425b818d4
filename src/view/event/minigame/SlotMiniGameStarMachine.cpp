/*
 * Runs single and tenfold draws on the star machine. OnClickPlay sends the request, AfterClick
 * starts the animation when the answer is in, and the animation's finish callback leads to
 * AfterStarMachine, which shows the prizes. `_isPlaying` is true from the answer until that
 * payout, and marks prizes that are still to be shown.
 */
#include "control/ui/UIManager.h"
#include "control/widgets/UIButtonUtil.h"
#include "control/widgets/UIDirection.h"
#include "game/logic/EventLogic.h"
#include "util/Locale.h"
#include "view/event/minigame/MiniGamePopups.h"
#include "view/event/minigame/MiniGames.h"
#include "view/event/minigame/SlotMiniGame.h"

namespace {

/// The star machine: a draw sets its wheels turning, and the prizes show once its animation is over.
class SlotMiniGameStarMachine final : public SlotMiniGame {
 public:
  using SlotMiniGame::SlotMiniGame;

  void OnCreate() override {
    _slotBtn.onClick(this, [this] {
      UIManager::show(UI::Type::PopupToastInfoMiniGame,
                      PopupToastInfoMiniGameScreen::MakeParam(MiniGameType::StarMachine, _contentId));
    });
    _onceBtn.onClick(this, [this] { OnClickPlay(false); });
    _multiBtn.onClick(this, [this] { OnClickPlay(true); });
    // Registered once for the view's lifetime; each restart of the animation reports its end to
    // this same callback.
    _machine.addFinishCb({this, &SlotMiniGameStarMachine::AfterStarMachine});
  }

  void OnActivate(bool isSeasonal, int contentId) override {
    SlotMiniGame::OnActivate(isSeasonal, contentId);
    // A show cut short by hiding the popup never reaches its end: pay it out now rather than stay locked.
    if (_isPlaying) AfterStarMachine();
    _onceImg.set(ticketSprite(static_cast<int>(MiniGameType::StarMachine)));
    _multiImg.set(ticketSprite(static_cast<int>(MiniGameType::StarMachine)));
    BuildButton();
  }

 private:
  void BuildButton() {
    const int tickets = GetMiniGameTicketValue();
    _onceBtn.EnableSettingActive(tickets > 0);
    // Ten tickets are the price of a tenfold draw, so 9 leave the button looking disabled;
    // OnClickPlay holds to the same limit.
    _multiBtn.EnableSettingActive(tickets > 9);
  }

  void OnClickPlay(bool useMulti) {
    if (_isPlaying) return UIManager::playToast(Locale::get("SERVER_minigame_playing"));
    if (GetMiniGameTicketValue() < (useMulti ? 10 : 1))
      return UIManager::playToast(Locale::get("SERVER_lack_minigame_ticket"));
    EventLogic::starMachine(_isSeasonal, _contentId, useMulti, {this, &SlotMiniGameStarMachine::AfterClick});
  }

  void AfterClick() {
    BuildButton();
    // Set before the animation restarts, since AfterStarMachine ignores a finish that comes while
    // the flag is false.
    _isPlaying = true;
    _machine.DORestart();
  }

  /// At the end of the machine's animation.
  void AfterStarMachine() {
    // Keeps the payout to one per draw: when OnActivate has already paid out an interrupted show,
    // a later finish finds the flag cleared and does nothing.
    if (!_isPlaying) return;
    ShowMiniGameRewards();
    MM::pub(MM::Key::EventMiniGameUpdate);
    _isPlaying = false;
  }

  UIButtonUtil _slotBtn = child("infoBtn");
  UIDirection _machine = child("machineAnim");
  UIButtonUtil _onceBtn = child("onceBtn");
  ui::Image _onceImg = child("onceBtn/ticketImage");
  UIButtonUtil _multiBtn = child("multiBtn");
  ui::Image _multiImg = child("multiBtn/ticketImage");
};

}  // namespace

SlotMiniGame& makeStarMachine(const ui::Node& node) { return node.view<SlotMiniGameStarMachine>(); }
