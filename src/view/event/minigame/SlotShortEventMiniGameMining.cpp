/*
 * Runs the quarry, dug by hand or automatically. A manual dig starts in a cell and an automatic
 * one in StartAuto; both ask EventLogic to open a cell id, show the find and publish
 * EventShortMiniGame, on which the open panel rebuilds itself from the player's record. Auto
 * digging is a loop from StartAuto through AfterAutoOpen and the pause in AutoOpen, then back to
 * StartAuto or out through StopAuto. After each pause `_isAuto` decides whether it goes on.
 */
#include <algorithm>

#include "base/Containers.h"
#include "control/ui/UIManager.h"
#include "control/widgets/UIButtonUtil.h"
#include "control/widgets/UITypeSetting.h"
#include "engine/core/Routine.h"
#include "game/data/event/EventShortModel.h"
#include "game/data_set/EventDataSet.h"
#include "game/logic/EventLogic.h"
#include "game/reward/ResultItem.h"
#include "game/screens/Common.h"
#include "game/screens/RewardList.h"
#include "util/Locale.h"
#include "util/ZUtil.h"
#include "view/event/minigame/MiniGames.h"
#include "view/event/minigame/SlotShortEventMiniGame.h"
#include "view/reward/SlotResultReward.h"

namespace {

// Cell ids are taken to run from 1 to this number: StartAuto's search and its test for a dug-out
// floor both depend on it.
constexpr int CellCount = 25;

/// Shows what a dig found: the item, or the portal's note. Returns the popup it opened.
UI::Type showFind(const Ref<ResultItem>& item) {
  // A null item is the portal and not an error. It opens a popup too, so the caller gets a type it
  // can hide later in either case.
  if (item) {
    UIManager::show(UI::Type::RewardList, PopupRewardListScreen::MakeParam(item));
    return UI::Type::RewardList;
  }
  UIManager::show(UI::Type::CommonPopup, PopupCommonScreen::makeParam(PopupCommonScreen::CommonPopupType::Yes,
                                                                      Locale::get("EVENT.SHORT_PORTAL_DESC")));
  return UI::Type::CommonPopup;
}

bool isOpened(const PlayerEventShort& player, int objId) { return contains(player.obj_opened, objId); }

/// One cell of the quarry. Looks: 0 closed, 1 dug.
class ObjEventShortMiniGame final : public ui::View {
 public:
  using View::View;

  void OnCreate(int objId) {
    _objId = objId;
    _objBtn.onClick(this, &ObjEventShortMiniGame::OnclickThisBtn);
  }
  void SetOpen(bool open) {
    _isOpened = open;
    _openTypeSetting.active(open ? 1 : 0);
  }

 private:
  void OnclickThisBtn() {
    if (_isOpened) return;
    const auto player = EventDataSet::playerEventShort();
    // A player without a record is treated like one without tickets and gets the same toast.
    if (!player || player->mini_game_ticket < 1) return UIManager::playToast(Locale::get("SERVER_lack_resource"));
    EventLogic::EventShortMiniGameOpen(_objId, {this, &ObjEventShortMiniGame::AfterOpen});
  }

  void AfterOpen(const Ref<ResultItem>& item) {
    showFind(item);
    // Marked as dug before the message goes out; the panel's rebuild then sets the cell again from
    // the player's record.
    _isOpened = true;
    MM::pub(MM::Key::EventShortMiniGame);
  }

  UITypeSetting _openTypeSetting = root();
  ui::Button _objBtn = root();
  int _objId = 0;
  bool _isOpened = false;
};

/// The quarry: 25 cells a floor, the floor's three prizes beside them, and the way up once anything was found. Auto
/// digging opens the first closed cell every 1.5 seconds until the tickets or the cells run out, the player touches
/// the cover, a dig fails or the tab closes.
class SlotShortEventMiniGameMining final : public SlotShortEventMiniGame {
 public:
  using SlotShortEventMiniGame::SlotShortEventMiniGame;
  // Ends a pause that is still running when the view goes away.
  ~SlotShortEventMiniGameMining() override { _autoRoutine.stop(); }

  static constexpr double AUTO_PAUSE = 1.5;

  void OnCreate() override {
    _nextFloorBtn.onClick(this, &SlotShortEventMiniGameMining::OnClickNextFloor);
    _enableNextFloor = false;
    _topFloorTypeSetting.active(0);
    for (const auto& [id, cell] : _objDic) cell->OnCreate(id);
    for (const auto& slot : _rewardSlots) slot->OnCreate();
    _autoBtn.onClick(this, &SlotShortEventMiniGameMining::OnClickAutoBtn);
    _autoBtn.EnableSettingActive(true);
    _autoStopDimBtn.onClick(this, &SlotShortEventMiniGameMining::OnClickAutoStop);
    _autoStopDimBtn.setActive(false);
  }

  void OnActivate() override {
    SlotShortEventMiniGame::OnActivate();
    Build();
    listen(MM::Key::EventShortMiniGameNextStage, &SlotShortEventMiniGameMining::Build);
    listen(MM::Key::EventShortMiniGame, &SlotShortEventMiniGameMining::Build);
  }

  void OnDeactivate() override {
    // Ends the pause and clears the flag before the view is hidden. A dig already sent can still
    // answer: AfterAutoOpen then shows its find, sees that the view is hidden and stops.
    StopAuto();
    SlotShortEventMiniGame::OnDeactivate();
  }

 private:
  int contentId() const {
    const auto event = model();
    // Without a live event the id is 0, and the reward lookups are made with that.
    return event ? event->mini_game_content_id : 0;
  }

  void Build() {
    const auto state = player();
    _floorText.set(Locale::getValue("EVENT.SHORT_CURRENT_STAGE", ZUtil::commaNotation(playerFloor())));
    BuildNextFloor(*state);
    BuildMiniGame(*state);
    BuildReward(*state);
  }

  void BuildNextFloor(const PlayerEventShort& state) {
    // One find of the four is enough to open the way up. The fourth flag counts here although
    // BuildReward has slots for the first three only.
    _enableNextFloor = state.got_reward_1 || state.got_reward_2 || state.got_reward_3 || state.got_reward_4;
    _nextFloorBtn.EnableSettingActive(_enableNextFloor);
  }

  /// Cells follow the player's record both ways, so that a new floor closes them all.
  void BuildMiniGame(const PlayerEventShort& state) {
    for (const auto& [id, cell] : _objDic) cell->SetOpen(isOpened(state, id));
  }

  /// Past the top floor there are no prizes to show.
  void BuildReward(const PlayerEventShort& state) {
    const bool found[] = {state.got_reward_1, state.got_reward_2, state.got_reward_3};
    for (int k = 0; k < countOf(_rewardSlots); ++k) {
      // Places in the table count from 1, so the slot at k = 0 takes the floor's place 1 and goes
      // with got_reward_1.
      const auto row = EventDataSet::GetEventShortMiniGameRewardSpecialModelList(contentId(), playerFloor(), k + 1);
      _rewardSlots[k]->setActive(bool(row));
      _foundLooks[k].setActive(bool(row));
      if (!row) continue;
      _rewardSlots[k]->BuildInfo(row->reward_type, row->reward_id, BBNumber(row->reward_value));
      _foundLooks[k].active(found[k] ? 1 : 0);
    }
  }

  void ResetMiniGame() {
    for (const auto& [id, cell] : _objDic) cell->SetOpen(false);
  }

  void OnClickNextFloor() {
    // The button's setting is only a look, so the tap itself has to be tested.
    if (!_enableNextFloor) return;
    const auto event = model();
    if (!event) return;
    // Taken at the tap and captured below, so that the request names the floor the question was
    // about. On floor 4 the table is asked for floor 5, and a missing row there selects the
    // top-floor text.
    const int floor = playerFloor();
    const bool hasNext = bool(EventDataSet::GetEventShortFloorModel(event->id, floor + 1));
    UIManager::show(
        UI::Type::CommonPopup,
        PopupCommonScreen::makeParam(PopupCommonScreen::CommonPopupType::YesOrNo,
                                     Locale::get(hasNext ? "EVENT.NEXT_FLOOR_DESC" : "EVENT.NEXT_FLOOR_TOP_DESC"),
                                     {this, [this, floor] {
                                        EventLogic::EventShortMiniGameNextFloor(
                                            floor, {this, &SlotShortEventMiniGameMining::AfterNextFloor});
                                      }}));
  }

  void AfterNextFloor(const Ref<ResultItem>& item) {
    if (item) UIManager::show(UI::Type::RewardList, PopupRewardListScreen::MakeParam(item));
    Build();
    // Closes each cell whatever Build has just drawn from the record, so that the new floor starts
    // undug on screen.
    ResetMiniGame();
    MM::pub(MM::Key::EventShortNextFloor);
  }

  void OnClickAutoBtn() {
    if (!_isAuto) StartAuto();
  }

  // Clears the flag and nothing else. The cover stays up and the dig under way still shows its
  // find; once the pause is over, AutoOpen sees the flag and StopAuto restores the buttons.
  void OnClickAutoStop() { _isAuto = false; }

  // One step of the loop, used for the first dig and for those that follow. It reads the tickets
  // and the dug cells afresh each time, so it keeps nothing about earlier digs.
  void StartAuto() {
    _autoRoutine.stop();
    const auto state = player();
    if (state->mini_game_ticket < 1 || countOf(state->obj_opened) >= CellCount) return StopAuto();
    // With cells 1, 2 and 4 dug the search ends at 3. It halts at 25 without testing that cell,
    // which is why the line after the loop tests the result once more.
    int next = 1;
    while (next < CellCount && isOpened(*state, next)) ++next;
    if (isOpened(*state, next)) return StopAuto();
    // The flag, the cover and the button change only after the checks have passed. A refused dig
    // undoes all three, as StopAuto is also the failure callback.
    _isAuto = true;
    _autoStopDimBtn.setActive(true);
    _autoBtn.EnableSettingActive(false);
    EventLogic::EventShortMiniGameOpen(next, {this, &SlotShortEventMiniGameMining::AfterAutoOpen},
                                       {this, &SlotShortEventMiniGameMining::StopAuto});
  }

  void AfterAutoOpen(const Ref<ResultItem>& item) {
    // Remembered because the find may be in either of two popups, and the end of the pause has to
    // close the right one.
    _shownFind = showFind(item);
    MM::pub(MM::Key::EventShortMiniGame);
    // Closed meanwhile: the dig that was under way is shown, and nothing follows.
    if (!isShown()) return StopAuto();
    _autoRoutine = engine::startRoutine(AutoOpen(this));
  }

  // Static and given a handle in place of `this`, because the view may be destroyed during the
  // wait. The handle has to be tested after the wait and before its first use.
  static engine::Routine AutoOpen(Handle<SlotShortEventMiniGameMining> self) {
    co_await engine::seconds(AUTO_PAUSE);
    if (!self) co_return;
    // Only what this dig opened: the player may have opened something else meanwhile.
    UIManager::hide(self->_shownFind);
    self->_isAuto ? self->StartAuto() : self->StopAuto();
  }

  // Puts the routine, the flag, the cover and the button back to rest together. OnDeactivate calls
  // it even when no auto digging runs, so its steps must stay harmless when repeated.
  void StopAuto() {
    _autoRoutine.stop();
    _isAuto = false;
    _autoStopDimBtn.setActive(false);
    _autoBtn.EnableSettingActive(true);
  }

  OrderedMap<int, ui::Nested<ObjEventShortMiniGame>> _objDic = childrenOf("cells");
  std::vector<ui::Nested<SlotResultRewardBtn>> _rewardSlots =
      children({"rewards/1/slot", "rewards/2/slot", "rewards/3/slot"});
  std::vector<UITypeSetting> _foundLooks = children({"rewards/1/found", "rewards/2/found", "rewards/3/found"});
  UIButtonUtil _autoBtn = child("autoBtn");
  ui::Button _autoStopDimBtn = child("autoStopCover");
  UIButtonUtil _nextFloorBtn = child("nextFloorBtn");
  ui::Text _floorText = child("floorText");
  UITypeSetting _topFloorTypeSetting = child("topFloorMark");
  bool _enableNextFloor = false;
  bool _isAuto = false;
  UI::Type _shownFind = UI::Type::RewardList;
  engine::RoutineHandle _autoRoutine;
};

}  // namespace

SlotShortEventMiniGame& makeMining(const ui::Node& node) { return node.view<SlotShortEventMiniGameMining>(); }
