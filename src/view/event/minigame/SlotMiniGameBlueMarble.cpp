/*
 * Runs the dice board from the button press to the reward. A press sends a play through
 * EventLogic, and the reply hands a face to PlayResult, which starts a routine: random faces
 * flicker, the real one appears, the piece walks and AfterRoll settles the board. `_isPlaying` is
 * up from the reply until AfterRoll, and the auto loop of the base class waits for it to fall
 * before it plays again.
 */
#include <algorithm>
#include <vector>

#include "base/Containers.h"
#include "base/Random.h"
#include "control/ui/UIManager.h"
#include "control/widgets/UIButtonUtil.h"
#include "control/widgets/UIDirection.h"
#include "control/widgets/UITypeSetting.h"
#include "game/data/event/EventDungeonModel.h"
#include "game/data/event/EventMiniGameModel.h"
#include "game/data/event/EventSeasonalModel.h"
#include "game/data_set/EventDataSet.h"
#include "game/logic/EventLogic.h"
#include "game/reward/ResultItemUtil.h"
#include "util/Locale.h"
#include "view/event/minigame/MiniGamePopups.h"
#include "view/event/minigame/MiniGames.h"
#include "view/event/minigame/SlotMiniGameAuto.h"

namespace {

/// One space of the board. Looks: 0 plain, 1 the piece passes, 2 the piece stands here.
class SlotMiniGameBlueMarbleSpace final : public ui::View {
 public:
  using View::View;

  // A space without a row loses its icon and amount but stays on the board, and the piece still
  // steps on it.
  void Build(const Ref<EventMiniGameSlotModel>& row) {
    _iconImage.setActive(bool(row));
    _amountText.setActive(bool(row));
    if (!row) return;
    _iconImage.set(ResultItemUtil::getResultItemSprite(row->rewardType, row->reward_id));
    _amountText.set(ResultItemUtil::getAmountStr(row->rewardType, row->reward_value));
  }
  void SetLook(int look) const { _uiTypeSetting.active(look); }

 private:
  UITypeSetting _uiTypeSetting = root();
  ui::Image _iconImage = child("iconImage");
  ui::Text _amountText = child("amountText");
};

/// The dice board: a roll moves the piece round the board by the face that the server threw, and the space it lands on
/// pays. The piece's place is the server's; the board only shows the way there.
class SlotMiniGameBlueMarble final : public SlotMiniGameAuto {
 public:
  using SlotMiniGameAuto::SlotMiniGameAuto;
  ~SlotMiniGameBlueMarble() override { _rollRoutine.stop(); }

  // In seconds. For face 2, seven flickers take 7 * 0.05 = 0.35, then three steps take 0.15 + 0.15
  // + 0.2 = 0.5.
  static constexpr double DICE_ANIMATION_TIME = 0.05;
  static constexpr double PIECE_ANIMATION_TIME = 0.15;
  static constexpr double PIECE_LAST_TIME = 0.2;
  static constexpr int FACES = 6;
  static constexpr int ROLL_FACES = 8;  // shown in turn, the last of them replaced by the result

  void OnCreate() override {
    _rewardBtn.onClick(this, [this] {
      UIManager::show(UI::Type::PopupToastInfoBlueMarbleReward,
                      PopupToastInfoBlueMarbleRewardScreen::MakeParam(_contentId));
    });
    _onceBtn.onClick(this, &SlotMiniGameBlueMarble::OnClickOnceBtn);
    _autoBtn.onClick(this, &SlotMiniGameBlueMarble::OnClickAutoBtn);
  }

  void OnActivate(bool isSeasonal, int contentId) override {
    SlotMiniGame::OnActivate(isSeasonal, contentId);
    _onceImg.set(ticketSprite(static_cast<int>(MiniGameType::BlueMarble)));
    _autoImg.set(ticketSprite(static_cast<int>(MiniGameType::BlueMarble)));
    _currentEyes = Random::shared().range(0, FACES);
    // Must be set before BuildSlot, which lights the space at `_currentPos`.
    _currentPos = GetPiecePosition(playerValue());
    _diceTween.setActive(false);
    BuildSlot();
    BuildButton();
    ShowEyes(_currentEyes);
  }

 private:
  int spaceCount() const { return countOf(_spaceList); }

  int playerValue() const {
    if (_isSeasonal) {
      const auto seasonal = EventDataSet::playerEventSeasonal();
      return seasonal ? seasonal->mini_game_value : 0;
    }
    const auto dungeon = EventDataSet::playerEventDungeon();
    return dungeon ? dungeon->mini_game_value : 0;
  }

  /// A place past the last space stands for one from the start again.
  int GetPiecePosition(int position) const {
    // With 24 spaces, 26 becomes 2 and -1 becomes 23; adding `count` brings a negative remainder
    // back into range. An empty board gives 0 instead of dividing by zero.
    const int count = spaceCount();
    return count == 0 ? 0 : ((position % count) + count) % count;
  }

  void BuildSlot() {
    const auto rows = EventDataSet::getMiniGameBlueMarble(_contentId);
    // The layout decides the number of spaces: a space past the end of the table is built blank,
    // and surplus rows are ignored.
    for (int i = 0; i < spaceCount(); ++i) {
      _spaceList[i]->Build(i < countOf(rows) ? rows[i] : Ref<EventMiniGameSlotModel>());
      _spaceList[i]->SetLook(i == _currentPos ? 2 : 0);
    }
  }

  void BuildButton() override {
    const int tickets = GetMiniGameTicketValue();
    _onceBtn.EnableSettingActive(tickets > 0);
    // Having no ticket outranks auto play: look 1 without tickets, otherwise 2 while auto is on
    // and 0 while it is off.
    _autoBtnUITypeSetting.active(tickets < 1 ? 1 : _isAuto ? 2 : 0);
    _autoText.set(Locale::get(_isAuto ? "EVENT.MINIGAME_AUTO_OFF" : "EVENT.MINIGAME_AUTO"));
  }

  void ShowEyes(int face) const { _diceTypeSetting.active(face); }

  void OnClickOnceBtn() {
    // getIsPlaying() is also true in the pause between two automatic plays, so a single play
    // cannot slip in there.
    if (getIsPlaying()) return UIManager::playToast(Locale::get("SERVER_minigame_playing"));
    if (GetMiniGameTicketValue() <= 0) return UIManager::playToast(Locale::get("SERVER_lack_minigame_ticket"));
    // No failure callback is needed: `_isPlaying` rises only in PlayResult, so a failed single
    // play leaves nothing to undo.
    SendPlay({this, &SlotMiniGameBlueMarble::PlayResult}, {});
  }

  void SendPlay(Callback<int> cb, Callback<> failCb) override {
    EventLogic::blueMarble(_isSeasonal, _contentId, std::move(cb), std::move(failCb));
  }

  /// `face` from 0, for a die that shows 1 to 6.
  void PlayResult(int face) override {
    // Raised before the routine starts, because the auto loop begins to wait for its fall as soon
    // as this method returns.
    _isPlaying = true;
    // Keeps the face within the six looks of the die and the walk within one to six steps.
    face = std::clamp(face, 0, FACES - 1);
    std::vector<int> faces;
    int previous = _currentEyes;
    for (int i = 0; i < ROLL_FACES; ++i) {
      // Any face but the one before it.
      int next = Random::shared().range(0, FACES - 1);
      // Draws from five values and steps over the previous face: after face 2, the draws 0, 1, 2,
      // 3, 4 become 0, 1, 3, 4, 5.
      if (next >= previous) ++next;
      faces.push_back(next);
      previous = next;
    }
    _rollRoutine.stop();
    _rollRoutine = engine::startRoutine(ChangeDiceEyes(this, std::move(faces), face));
  }

  // `faces` is taken by value so that the routine keeps its own list after PlayResult has
  // returned. The view may go away during any wait, so `self` is tested after each one before it
  // is used again.
  static engine::Routine ChangeDiceEyes(Handle<SlotMiniGameBlueMarble> self, std::vector<int> faces, int face) {
    self->_diceTween.restart();
    // Stops one short of the end, leaving the last place to the server's face, which may therefore
    // equal the flicker before it.
    for (int i = 0; i + 1 < countOf(faces); ++i) {
      self->ShowEyes(faces[i]);
      co_await engine::seconds(DICE_ANIMATION_TIME);
      if (!self) co_return;
    }
    self->_diceParticleSystem.restart();
    self->ShowEyes(face);
    // Kept so that the next roll starts its flicker with a different face.
    self->_currentEyes = face;
    co_await MovePiece(self, face + 1);
  }

  // `_currentPos` stays unchanged during the walk, and space() wraps the running position: from 22
  // on a board of 24, three steps light 23, 0 and 1.
  static engine::Routine MovePiece(Handle<SlotMiniGameBlueMarble> self, int steps) {
    const int start = self->_currentPos;
    for (int i = 0; i < steps; ++i) {
      const bool isLast = i == steps - 1;
      self->space(start + i).SetLook(0);
      self->space(start + i + 1).SetLook(isLast ? 2 : 1);
      co_await engine::seconds(isLast ? PIECE_LAST_TIME : PIECE_ANIMATION_TIME);
      if (!self) co_return;
    }
    self->AfterRoll();
  }

  void AfterRoll() {
    ShowMiniGameRewards();
    _isPlaying = false;
    _currentPos = GetPiecePosition(playerValue());
    // The board follows the server, should it have put the piece elsewhere.
    for (int i = 0; i < spaceCount(); ++i) _spaceList[i]->SetLook(i == _currentPos ? 2 : 0);
    // During auto play the buttons are left alone here, since StartAuto and StopAuto rebuild them.
    if (!_isAuto) BuildButton();
    // Published last, so that a subscriber finds the new place set and `_isPlaying` already down.
    MM::pub(MM::Key::EventMiniGameUpdate);
  }

  SlotMiniGameBlueMarbleSpace& space(int position) const { return *_spaceList[GetPiecePosition(position)]; }

  ui::Button _rewardBtn = child("rewardBtn");
  std::vector<ui::Nested<SlotMiniGameBlueMarbleSpace>> _spaceList = childrenOf("spaces");
  UITypeSetting _diceTypeSetting = child("dice");
  ui::Clip _diceTween = child("diceTween");
  UIParticleCallback _diceParticleSystem = child("diceParticle");
  UIButtonUtil _onceBtn = child("onceBtn");
  ui::Image _onceImg = child("onceBtn/ticketImage");
  // The button, its text and its look are three handles on the same node.
  ui::Button _autoBtn = child("autoBtn");
  ui::Image _autoImg = child("autoBtn/ticketImage");
  ui::Text _autoText = child("autoBtn");
  UITypeSetting _autoBtnUITypeSetting = child("autoBtn");
  int _currentEyes = 0;
  int _currentPos = 0;
  engine::RoutineHandle _rollRoutine;
};

}  // namespace

// The class is local to this file, so other code obtains the board through this function and sees
// it only as a SlotMiniGame.
SlotMiniGame& makeBlueMarble(const ui::Node& node) { return node.view<SlotMiniGameBlueMarble>(); }
