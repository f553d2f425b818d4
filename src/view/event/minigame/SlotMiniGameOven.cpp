/*
 * Draws and runs the oven of a seasonal or dungeon event, reading the fill from the player's
 * stored counter instead of keeping a copy. A tap on a stack or bake button takes the `_isPlaying`
 * lock and sends a request through EventLogic; the answer arrives in AfterOven or AfterFailure,
 * and both release the lock. `isMax()` splits the view in two: below the limit the stack buttons
 * and the info button show, at the limit the bake button and the grand prize.
 */
#include "control/ui/UIManager.h"
#include "control/widgets/UIButtonUtil.h"
#include "game/data/event/EventDungeonModel.h"
#include "game/data/event/EventMiniGameModel.h"
#include "game/data/event/EventSeasonalModel.h"
#include "game/data_set/EventDataSet.h"
#include "game/logic/EventLogic.h"
#include "util/Locale.h"
#include "util/ZUtil.h"
#include "view/event/minigame/MiniGamePopups.h"
#include "view/event/minigame/MiniGames.h"
#include "view/event/minigame/SlotMiniGame.h"
#include "view/reward/SlotResultReward.h"

namespace {

/// The oven: each ticket put in fills it by one and pays a small prize; a full oven bakes for the grand prize. It
/// warms in three stages, each with its own glow.
class SlotMiniGameOven final : public SlotMiniGame {
 public:
  using SlotMiniGame::SlotMiniGame;

  void OnCreate() override {
    _slotResultRewardBtn->OnCreate();
    _slotBtn.onClick(this, [this] {
      UIManager::show(UI::Type::PopupToastInfoMiniGame,
                      PopupToastInfoMiniGameScreen::MakeParam(MiniGameType::Oven, _contentId));
    });
    _onceBtn.onClick(this, [this] { OnClickStack(false); });
    _multiBtn.onClick(this, [this] { OnClickStack(true); });
    _cookBtn.onClick(this, &SlotMiniGameOven::OnClickCookBtn);
  }

  void OnActivate(bool isSeasonal, int contentId) override {
    SlotMiniGame::OnActivate(isSeasonal, contentId);
    // The grand prize is filled in at each activation even while it is hidden; BuildSlot only
    // switches it on once the oven is full.
    if (const auto reward = EventDataSet::getMiniGameOvenReward(contentId))
      _slotResultRewardBtn->BuildInfo(reward->rewardType, reward->reward_id, BBNumber(reward->reward_value));
    _onceImg.set(ticketSprite(static_cast<int>(MiniGameType::Oven)));
    _multiImg.set(ticketSprite(static_cast<int>(MiniGameType::Oven)));
    Build();
  }

 private:
  // Seasonal and dungeon events keep separate counters, so the fill comes from the record that
  // matches `_isSeasonal`. No record yet counts as an empty oven.
  int stack() const {
    if (_isSeasonal) {
      const auto seasonal = EventDataSet::playerEventSeasonal();
      return seasonal ? seasonal->mini_game_value : 0;
    }
    const auto dungeon = EventDataSet::playerEventDungeon();
    return dungeon ? dungeon->mini_game_value : 0;
  }
  static int smallCount() {
    const auto rules = EventDataSet::miniGameConstModel();
    return rules ? rules->oven_small_count : 0;
  }
  static int maxCount() {
    const auto rules = EventDataSet::miniGameConstModel();
    return rules ? rules->oven_max_count : 0;
  }
  bool isMax() const { return stack() >= maxCount(); }

  void Build() {
    BuildInfo();
    BuildSlot();
    BuildButton();
  }

  void BuildInfo() {
    const int value = stack();
    const int most = maxCount();
    _slider.setRange(0, static_cast<float>(most));
    _slider.set(static_cast<float>(value));
    _slider.setText(ZUtil::commaNotation(value) + "/" + ZUtil::commaNotation(most));
    // With limits of 10 and 30, a fill of 9 is stage 1, 10 to 29 is stage 2, and 30 or more is
    // stage 3. As long as the small limit is below the large one, stage 3 starts where isMax()
    // turns true, which keeps the glow in step with the bake button.
    const int stage = value < smallCount() ? 1 : value < most ? 2 : 3;
    _smallParticleSystem.setActive(stage == 1);
    _mediumParticleSystem.setActive(stage == 2);
    _largeParticleSystem.setActive(stage == 3);
    _glowParticleSystem.setActive(stage == 3);
    // Looks count from 0 and stages from 1, so stage 3 sets look 2. The text key below takes the
    // stage number itself.
    _stage.setProperty("look", stage - 1);
    _descText.set(Locale::get(fmt::format("EVENT.MINIGAME_DESC_3_{}", stage)));
  }

  void BuildSlot() {
    _slotBtn.setActive(!isMax());
    _slotResultRewardBtn->setActive(isMax());
  }

  // Without tickets the stack buttons only look disabled. A tap still reaches OnClickStack, which
  // gives the reason in a toast.
  void BuildButton() {
    const bool full = isMax();
    const bool hasTicket = GetMiniGameTicketValue() > 0;
    _onceBtn.setActive(!full);
    _multiBtn.setActive(!full);
    _cookBtn.setActive(full);
    _onceBtn.EnableSettingActive(hasTicket);
    _multiBtn.EnableSettingActive(hasTicket);
  }

  // The parameter `isMax` says which button was tapped and hides the method of the same name in
  // this body; it does not mean that the oven is full.
  void OnClickStack(bool isMax) {
    if (_isPlaying) return UIManager::playToast(Locale::get("SERVER_minigame_playing"));
    if (GetMiniGameTicketValue() < 1) return UIManager::playToast(Locale::get("SERVER_lack_minigame_ticket"));
    // Locked before the request goes out, so that a second tap during the wait gets the toast and
    // not a second request.
    _isPlaying = true;
    EventLogic::ovenStack(_isSeasonal, _contentId, isMax, {this, &SlotMiniGameOven::AfterOven},
                          {this, &SlotMiniGameOven::AfterFailure});
  }

  void OnClickCookBtn() {
    if (_isPlaying) return UIManager::playToast(Locale::get("SERVER_minigame_playing"));
    // The counter is read again at the tap, so the request does not rest on what the last
    // BuildButton left on screen.
    if (!isMax()) return UIManager::playToast(Locale::get("SERVER_invalid_access"));
    _isPlaying = true;
    EventLogic::ovenComplete(_isSeasonal, _contentId, {this, &SlotMiniGameOven::AfterOven},
                             {this, &SlotMiniGameOven::AfterFailure});
  }

  // Serves both a stack and a bake. Build picks the buttons again from the counter as it now
  // stands, and the lock is released last, after the view is up to date.
  void AfterOven() {
    ShowMiniGameRewards();
    MM::pub(MM::Key::EventMiniGameUpdate);
    Build();
    _isPlaying = false;
  }

  /// A refused stack or bake leaves the oven as it was, and playable.
  void AfterFailure() { _isPlaying = false; }

  ui::Node _smallParticleSystem = child("smallParticle");
  ui::Node _mediumParticleSystem = child("mediumParticle");
  ui::Node _largeParticleSystem = child("largeParticle");
  ui::Node _glowParticleSystem = child("glowParticle");
  ui::Node _stage = child("oven");
  ui::Nested<SlotResultRewardBtn> _slotResultRewardBtn = child("finalReward");
  UIButtonUtil _slotBtn = child("infoBtn");
  ui::Text _descText = child("descText");
  ui::Slider _slider = child("gauge");
  UIButtonUtil _onceBtn = child("onceBtn");
  ui::Image _onceImg = child("onceBtn/ticketImage");
  UIButtonUtil _multiBtn = child("multiBtn");
  ui::Image _multiImg = child("multiBtn/ticketImage");
  UIButtonUtil _cookBtn = child("cookBtn");
};

}  // namespace

SlotMiniGame& makeOven(const ui::Node& node) { return node.view<SlotMiniGameOven>(); }
