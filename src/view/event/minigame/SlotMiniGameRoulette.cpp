/*
 * Plays the wheel once, tenfold or automatically. A manual tap asks EventLogic for a sector,
 * PlayResult receives it and starts the spin, and AfterSpin shows the prizes and releases
 * `_isPlaying`. Automatic plays go out through SendPlay, with callbacks that its caller supplies.
 * The result is known before the wheel moves, so the spin decides nothing.
 */
#include <vector>

#include "base/Containers.h"
#include "control/sound/SoundManager.h"
#include "control/ui/UIManager.h"
#include "control/widgets/UIButtonUtil.h"
#include "control/widgets/UIRouletteWheel.h"
#include "control/widgets/UITypeSetting.h"
#include "game/data/event/EventMiniGameModel.h"
#include "game/data_set/EventDataSet.h"
#include "game/logic/EventLogic.h"
#include "game/reward/ResultItemUtil.h"
#include "util/Locale.h"
#include "view/event/minigame/MiniGames.h"
#include "view/event/minigame/SlotMiniGameAuto.h"
#include "view/event/minigame/SlotMiniGameRouletteReward.h"

namespace {

/// An eight-sector wheel. The server names the sector; the wheel turns twice quickly, then slows to a stop in it.
class SlotMiniGameRoulette final : public SlotMiniGameAuto {
 public:
  explicit SlotMiniGameRoulette(ui::Node root) : SlotMiniGameAuto(std::move(root)) {}

  void OnCreate() override {
    _onceBtn.onClick(this, [this] { OnClickPlay(false); });
    _multiBtn.onClick(this, [this] { OnClickPlay(true); });
    _autoBtn.onClick(this, &SlotMiniGameRoulette::OnClickAutoBtn);
  }

  void OnActivate(bool isSeasonal, int contentId) override {
    SlotMiniGame::OnActivate(isSeasonal, contentId);
    for (const ui::Image& image : {_onceImg, _multiImg, _autoImg})
      image.set(ticketSprite(static_cast<int>(MiniGameType::Roulette)));
    BuildSlot();
    BuildButton();
  }

 private:
  void BuildSlot() {
    // The table numbers its sectors from 1 and the list from 0, so the place at i = 2 shows row 3.
    // A place without a row is hidden.
    for (int i = 0; i < countOf(_rewardSlotList); ++i) {
      const auto row = EventDataSet::getMiniGameRoulette(_contentId, i + 1);
      _rewardSlotList[i]->setActive(bool(row));
      if (row) _rewardSlotList[i]->OnActivate(row->rewardType, row->reward_id, BBNumber(row->reward_value));
    }
  }

  void BuildButton() override {
    const int tickets = GetMiniGameTicketValue();
    _onceBtn.EnableSettingActive(tickets > 0);
    _onceBtn.SetLackResourceColor(tickets < 1);
    // A tenfold play needs ten tickets: 9 give the disabled look and the lacking colour, 10 clear
    // both. OnClickPlay tests the same limits again.
    _multiBtn.EnableSettingActive(tickets > 9);
    _multiBtn.SetLackResourceColor(tickets < 10);
    // Having no tickets wins over a running auto play: 0 tickets give look 1, otherwise it is look
    // 2 while auto runs and look 0 while it does not.
    _autoBtnUITypeSetting.active(tickets < 1 ? 1 : _isAuto ? 2 : 0);
    _autoText.set(Locale::get(_isAuto ? "EVENT.MINIGAME_AUTO_OFF" : "EVENT.MINIGAME_AUTO"));
  }

  void OnClickPlay(bool useMulti) {
    if (getIsPlaying()) return UIManager::playToast(Locale::get("SERVER_minigame_playing"));
    if (GetMiniGameTicketValue() < (useMulti ? 10 : 1))
      return UIManager::playToast(Locale::get("SERVER_lack_minigame_ticket"));
    EventLogic::roulette(_isSeasonal, _contentId, {this, &SlotMiniGameRoulette::PlayResult}, useMulti);
  }

  // An automatic play is sent as a single one, with the multi flag fixed at false. Unlike
  // OnClickPlay it also passes on a failure callback, so the caller learns of a refusal.
  void SendPlay(Callback<int> cb, Callback<> failCb) override {
    EventLogic::roulette(_isSeasonal, _contentId, std::move(cb), false, std::move(failCb));
  }

  /// `sector` from 0.
  void PlayResult(int sector) override {
    _rewardId = sector;
    WheelDirection();
    // Published as the wheel starts turning, so listeners hear of the play before AfterSpin shows
    // its prizes.
    MM::pub(MM::Key::EventMiniGameUpdate);
  }

  void WheelDirection() {
    _isPlaying = true;
    SoundManager::playRealSound(SoundManager::SoundType::Effect, "effect_fortunewheel");
    _wheel.Spin(_rewardId, {this, &SlotMiniGameRoulette::AfterSpin});
  }

  void AfterSpin() {
    ShowMiniGameRewards();
    // A manual spin ends by redrawing the buttons for the tickets left; during auto play this step
    // leaves them alone.
    if (!_isAuto) BuildButton();
    _isPlaying = false;
  }

  /// Two turns of 0.15 s, then a second's stop.
  UIRouletteWheel _wheel{child("wheel"), {.turnSeconds = 0.15, .turns = 2, .stopSeconds = 1}};
  std::vector<ui::Nested<SlotMiniGameRouletteReward>> _rewardSlotList = childrenOf("wheel/sectors");
  UIButtonUtil _onceBtn = child("onceBtn");
  ui::Image _onceImg = child("onceBtn/ticketImage");
  UIButtonUtil _multiBtn = child("multiBtn");
  ui::Image _multiImg = child("multiBtn/ticketImage");
  ui::Button _autoBtn = child("autoBtn");
  ui::Image _autoImg = child("autoBtn/ticketImage");
  ui::Text _autoText = child("autoBtn");
  UITypeSetting _autoBtnUITypeSetting = child("autoBtn");
  int _rewardId = 0;
};

}  // namespace

SlotMiniGame& makeRoulette(const ui::Node& node) { return node.view<SlotMiniGameRoulette>(); }
