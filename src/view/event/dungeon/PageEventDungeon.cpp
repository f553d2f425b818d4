/*
 * Shows the event dungeon's floors and the details of one chosen floor, and starts battles and
 * sweeps on it. On activation the page takes the chosen floor from the player's record; the list,
 * boss, rewards, bonus and buttons are then built from that one number. A click on a reachable
 * slot comes back through a callback, changes the number and rebuilds them. Ticket and party
 * messages rebuild just the parts they touch, and the daily timer closes the page once the event
 * is gone. A separate popup lists the bonus heroes that the page hands to it.
 */
#include <algorithm>
#include <limits>

#include "base/Containers.h"
#include "control/scroll/RecyclingScrollList.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UIButtonUtil.h"
#include "control/widgets/UITypeSetting.h"
#include "engine/ui/FigureView.h"
#include "game/combat/flow/CombatMain.h"
#include "game/combat/scene/SDManager.h"
#include "game/data/event/EventDungeonModel.h"
#include "game/data/event/GameEvent.h"
#include "game/data/hero/HeroModel.h"
#include "game/data/party/Party.h"
#include "game/data/pass/PassModel.h"
#include "game/data/stage/MonsterModel.h"
#include "game/data_set/ContentsDataSet.h"
#include "game/data_set/EventDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/StageDataSet.h"
#include "game/logic/CutsceneLogic.h"
#include "game/logic/EventLogic.h"
#include "game/logic/PassLogic.h"
#include "game/screens/Event.h"
#include "game/screens/Hero.h"
#include "game/screens/MultiPay.h"
#include "game/screens/Party.h"
#include "game/screens/RewardList.h"
#include "game/screens/Screens.h"
#include "util/Locale.h"
#include "util/ZUtil.h"
#include "view/event/page/SlotEventGrowthDiary.h"
#include "view/hero/ObjHeroCircle.h"
#include "view/reward/SlotResultReward.h"
#include "view/widgets/UIObjEnum.h"
#include "view/worldmap/PageWorldmapContents.h"

namespace {

using Target = ResultItem::Target;
using UI::Type;

Ref<PlayerEventDungeon> dungeon() { return EventDataSet::playerEventDungeon(); }

// Gives 0 when no dungeon event is live.
int liveDungeonId() {
  const auto model = EventDataSet::getNowDungeonModel();
  return model ? model->id : 0;
}

// Asks the record about the row's `open_floor`, not its own floor: a row with floor 8 and
// `open_floor` 7 is reachable once `isCanBattle(7)` holds. Without a record nothing is reachable.
bool isReachable(const EventDungeonFloorModel& row) {
  const auto record = dungeon();
  return record && record->isCanBattle(row.open_floor);
}

// The right to sweep a floor stands for having cleared it, so this asks about the floor itself,
// unlike `isReachable`.
bool isCleared(int floor) {
  const auto record = dungeon();
  return record && record->isCanSweep(floor);
}

// A missing record counts as having no ticket, so battle and sweep stay closed.
bool lacksTicket() {
  const auto record = dungeon();
  return !record || record->isLackDungeonTicket();
}

/// "+" and a percentage with at most two decimals.
std::string bonusText(float ratio) { return "+" + ZUtil::commaNotationPercent(ratio * 100, 2); }

/// One floor of the tower. Looks: 0 locked, 1 reachable, 2 chosen.
class SlotEventDungeonBattleStage final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  static Param MakeParam(int id, int floor, bool isSelected, Callback<int> clickCb) {
    return {{"id", id}, {"floor", floor}, {"is_selected", isSelected}, {"click_cb", clickCb}};
  }

  void OnCreate() override {
    CustomSlotInterface::OnCreate();
    _thisBtn.onClick(this, &SlotEventDungeonBattleStage::OnClickThisBtn);
  }

  // Every field is overwritten from the params, so a slot activated again for another floor keeps
  // nothing of the earlier one.
  void OnActivate(const Param& param) override {
    CustomSlotInterface::OnActivate(param);
    _id = param.get<int>("id");
    _floor = param.get<int>("floor");
    _isSelected = param.get<bool>("is_selected");
    _clickCb = param.get<Callback<int>>("click_cb");
    _nameText.set(Locale::get(fmt::format("EVENTDUNGEON.STAGE_{}_{}", _id, _floor)));
    // Chosen wins over reachable: a selected floor gets look 2 even when it is still locked.
    _typeSetting.active(_isSelected ? 2 : reachable() ? 1 : 0);
  }

 private:
  bool reachable() const {
    const auto row = EventDataSet::GetDungeonFloorModel(_id, _floor);
    return row && isReachable(*row);
  }

  void OnClickThisBtn() {
    // The look was fixed at activation, so reachability is asked again at the click. A locked
    // floor shows a toast and leaves the page's choice as it was.
    if (!reachable()) return UIManager::playToast(Locale::get("FLYISLAND.MUST_CLEAR_BEFORE"));
    _clickCb(_floor);
  }

  ui::Button _thisBtn = root();
  UITypeSetting _typeSetting = root();
  ui::Text _nameText = child("nameText");
  bool _isSelected = false;
  Callback<int> _clickCb;
  int _id = 0;
  int _floor = 0;
};

class PageEventDungeon final : public PageWorldmapContents, public IUIHeroInfo {
 public:
  using PageWorldmapContents::PageWorldmapContents;

  // Hands out the models gathered by the last `BuildBonus`, in the order of the hero circles.
  RefList<HeroModel> CurrentHeroModelList() const override { return _currentHeroModelList; }

  void onCreate() override {
    PageWorldmapContents::onCreate();
    _homeBtn.onClick(this, [this] { goHome(_worldmapHome); });
    _formationBtn.onClick(
        [] { UIManager::show(Type::PartyEdit, PagePartyEditScreen::MakeParam(Party::PartyType::EventDungeon), true); });
    _eventBtn.onClick(this, &PageEventDungeon::OnClickEventBtn);
    _passBtn.onClick(this, &PageEventDungeon::OnClickPassBtn);
    _bonusInfoBtn.onClick(this, &PageEventDungeon::OnClickBonusInfoBtn);
    _battleBtn.onClick(this, &PageEventDungeon::OnClickBattleBtn);
    _sweepBtn.onClick(this, &PageEventDungeon::OnClickSweepBtn);
    _backBtn.onClick(this, &PageEventDungeon::onBack);
    _maxRewardSlot->OnCreate();
    _clearRewardSlot->OnCreate();
    for (auto& circle : _objHeroCircleList) circle->OnCreate();
    _ticketUIObjEnum->OnCreate(Target::DungeonEventTicket, liveDungeonId(), false);
  }

  void onActivate(const Param& param) override {
    PageWorldmapContents::onActivate(param);
    const auto record = dungeon();
    // Each activation starts from the record's floor, so a floor picked by an earlier click is
    // dropped.
    _currentFloor = record ? record->getCurrentFloor() : 1;
    // Repeated from `onCreate`, because another dungeon may be live by now and the widget is given
    // the dungeon's id.
    _ticketUIObjEnum->OnCreate(Target::DungeonEventTicket, liveDungeonId(), false);
    BuildInfo();
    Build();
    // Tickets decide both the number shown and whether battle and sweep are open, so both are
    // rebuilt.
    listen(MM::Key::ChangeDungeonTicket, [this] {
      BuildTicket();
      BuildButton();
    });
    listen(MM::Key::PartyChange, &PageEventDungeon::BuildBonus);
    listen(MM::Key::DailyTimerComplete, &PageEventDungeon::OnCompleteEventTime);
  }

  /// The event's opening scene, once.
  void AfterActivate() override {
    PageWorldmapContents::AfterActivate();
    const auto model = EventDataSet::getNowDungeonModel();
    // Both 0 and -1 count as having no scene.
    if (!model || model->cutscene_id == 0 || model->cutscene_id == -1) return;
    if (!ContentsDataSet::IsHaveSeenCutscene(model->cutscene_id))
      CutsceneLogic::CutscenePlay(model->cutscene_id, false);
  }

  // Keeps `_currentFloor` as it is, but builds the list afresh with a new offset, which a click on
  // a slot does not do.
  void Build() {
    BuildTicket();
    BuildScroll(false);
    BuildCurrentFloor();
  }

 private:
  // Null when no event is live or the table lacks the floor; each caller has to check for it.
  Ref<EventDungeonFloorModel> currentRow() const {
    return EventDataSet::GetDungeonFloorModel(liveDungeonId(), _currentFloor);
  }

  void BuildInfo() {
    _titleText.set(Locale::get("WORLDMAP.EVENTDUNGEON"));
    const auto event = EventDataSet::GetEventByType(GameEventType::DungeonEvent);
    _eventIcon.setActive(bool(event));
    if (event) _eventIcon.set(EventDataSet::getDungeonEventSprite(event->content_id));
  }

  void BuildTicket() {
    const auto record = dungeon();
    _ticketUIObjEnum->BuildValue(BBNumber(record ? record->dungeon_ticket : 0));
  }

  // With `isRefresh` the list gets new params and no new offset, which suits a click on a slot
  // already in view. Otherwise it is built to start near the current floor.
  void BuildScroll(bool isRefresh) {
    const auto rows = EventDataSet::GetDungeonFloorModelList(liveDungeonId());
    auto params = mapped(rows, [this](const auto& row) {
      return SlotEventDungeonBattleStage::MakeParam(row->id, row->floor, row->floor == _currentFloor,
                                                    {this, &PageEventDungeon::OnClickFloorSlot});
    });
    if (isRefresh) return _scroll->refresh(std::move(params));
    const int rowCount = countOf(params);
    // Floors count from 1 and offsets from 0, so floor 10 wants offset 9. The next line caps this:
    // with 20 rows and 5 visible the cap is 16, so floor 10 keeps 9 while floor 18 gets 16 instead
    // of 17.
    const int wanted = std::max(_currentFloor - 1, 0);
    const int offset = std::min(rowCount - visibleCount() + 1, wanted);
    // The cap falls below 0 when the rows are far fewer than the view holds, as with 3 rows and 6
    // visible (-2), so the offset is raised to 0.
    _scroll->build(_slotSource, std::move(params), {.offset = std::max(offset, 0)});
    // True when the cap cut the wanted offset, as for floor 18 above, where 17 exceeds 16.
    if (wanted > rowCount - visibleCount() + 1) _scroll->setVerticalNormalizedPosition(1);
  }

  /// How many floors the list shows at once.
  int visibleCount() const {
    const float viewport = _scroll->root().number("height");
    const float slot = _scroll->root().number("slotHeight");
    // Avoids a division by zero; the huge count makes the cap in `BuildScroll` negative, so the
    // list starts at offset 0.
    if (slot <= 0) return std::numeric_limits<int>::max();
    // A partly visible slot is not counted: a viewport of 950 with slots of 200 gives 4.
    return static_cast<int>(viewport / slot);
  }

  void BuildCurrentFloor() {
    BuildBoss();
    BuildReward();
    BuildBonus();
    BuildButton();
  }

  /// The table may lack the floor: then the boss, rewards and bonus stay empty.
  void BuildBoss() {
    const auto row = currentRow();
    // Each lookup passes a null on to the next, so the one check of `resource` covers a missing
    // row, monster or resource.
    const auto monster = row ? StageDataSet::getMonsterModel(row->monster_id) : nullptr;
    const auto resource = monster ? monster->GetResourceModel() : nullptr;
    _bossSD.setActive(bool(resource));
    if (!resource) return _loadingObj.setActive(false);
    // Shown before the skeleton is requested, so that a callback that comes at once still has the
    // last word and hides it.
    _loadingObj.setActive(true);
    SDManager::SetMonsterSkeletonGraphic(_bossSD, *resource, true, {this, [this] { _loadingObj.setActive(false); }});
  }

  void BuildReward() {
    const auto row = currentRow();
    _maxRewardSlot->setActive(bool(row));
    _clearRewardSlot->setActive(bool(row));
    _clearObj.setActive(row && isCleared(row->floor));
    // The slots and the cleared mark are already hidden at this point; the lines below read the
    // row.
    if (!row) return;
    _maxRewardSlot->BuildInfo(row->rewardType, row->reward_id, row->rewardAmount);
    _clearRewardSlot->BuildInfo(row->firstRewardType, row->first_reward_id, row->firstRewardAmount);
  }

  void BuildBonus() {
    const auto row = currentRow();
    const std::vector<int> heroIds = row ? row->bonusHeroList : std::vector<int>{};
    _currentHeroModelList.clear();
    // Ids without a hero model are skipped, so this list can be shorter than `heroIds` and the two
    // must not share an index. The circles go by the model list.
    for (const int heroId : heroIds) {
      if (auto model = HeroDataSet::getHeroModel(heroId)) _currentHeroModelList.push_back(std::move(model));
    }
    // A list longer than the circles shows as many as there are.
    for (int i = 0; i < countOf(_objHeroCircleList); ++i) {
      const bool isShown = i < countOf(_currentHeroModelList);
      _objHeroCircleList[i]->setActive(isShown);
      if (isShown) _objHeroCircleList[i]->OnActivate(ObjHeroCircle::MakeParam(_currentHeroModelList[i]->id, this));
    }
    // The value is worked out from the row's full id list, including ids for which no model was
    // found.
    const auto value =
        bonusText(EventDataSet::GetDungeonFloorBuffValue(EventDungeonBuffModel::BuffType::DungeonEventToken, heroIds));
    _bonusText.set(value);
    _sweepBonusText.set(value);
  }

  // The click handlers test the same conditions again and explain a refusal with a toast, so a
  // change to the rules has to be made in both places.
  void BuildButton() {
    const auto row = currentRow();
    _battleBtn.EnableSettingActive(row && isReachable(*row) && !lacksTicket());
    _sweepBtn.EnableSettingActive(row && isCleared(row->floor) && !lacksTicket());
  }

  void OnClickFloorSlot(int floor) {
    // Choosing the same floor again would load the boss anew for no change.
    if (floor == _currentFloor) return;
    _currentFloor = floor;
    BuildScroll(true);
    BuildCurrentFloor();
  }

  void OnClickEventBtn() {
    if (!EventDataSet::GetEventByType(GameEventType::DungeonEvent))
      return UIManager::playToast(Locale::get("COMMON.EVENT_END_DESC"));
    UIManager::enterAfter(EventLogic::DungeonEventPage, Type::PopupDungeonEvent);
  }

  /// The page is set aside under the pass, so that back from the pass comes back here.
  void OnClickPassBtn() {
    // Asked first, so that `SeasonPage` is not called for a pass the player cannot enter.
    if (!UIManager::canEnter(Type::Pass)) return;
    PassLogic::SeasonPage([] {
      UIManager::show(
          Type::Pass,
          PagePassScreen::MakeParam(true, static_cast<int>(PlayerPassSeason::SeasonPassType::DungeonEventPass)), true);
    });
  }

  void OnClickBonusInfoBtn() {
    const auto row = currentRow();
    UIManager::show(Type::PopupEventDungeonHeroBonus, {{"hero_list", row ? row->bonusHeroList : std::vector<int>{}}});
  }

  // The floor is checked before the ticket, so a locked floor is reported as such even when
  // tickets are lacking too.
  void OnClickBattleBtn() {
    const auto row = currentRow();
    if (!row || !isReachable(*row)) return UIManager::playToast(Locale::get("SERVER_invalid_stage"));
    if (lacksTicket()) return UIManager::playToast(Locale::get("SERVER_lack_ticket"));
    EventLogic::DungeonBattleStart(_currentFloor, {this, &PageEventDungeon::AfterBattle});
  }

  // Runs as the callback of `DungeonBattleStart` and hands the chosen floor on to the next game
  // mode.
  void AfterBattle() { CombatMain::instance->changeFSMState(GameMode::EventDungeonReady, {{"floor", _currentFloor}}); }

  void OnClickSweepBtn() {
    if (!isCleared(_currentFloor)) return UIManager::playToast(Locale::get("SERVER_invalid_stage"));
    if (lacksTicket()) return UIManager::playToast(Locale::get("SERVER_lack_ticket"));
    // The popup supplies the count, and the sweep starts when it calls back.
    UIManager::show(Type::PopupMultiPayEventDungeon,
                    PopupMultiPayEventDungeonScreen::MakeParam(
                        {this, [this](int count) {
                           EventLogic::DungeonSweep(_currentFloor, count, {this, &PageEventDungeon::AfterSweep});
                         }}));
  }

  // Reads the rewards from `EventDataSet`, so it has to run after the sweep has finished. The
  // sweep may have used the last ticket, hence the buttons.
  void AfterSweep() {
    UIManager::show(Type::RewardList, PopupRewardListScreen::MakeParam(EventDataSet::RewardList()));
    BuildButton();
  }

  /// An event that is gone sends the player home at the daily reset.
  void OnCompleteEventTime() {
    // The timer also completes on days when the event goes on; then the page stays.
    if (EventDataSet::GetEventByType(GameEventType::DungeonEvent)) return;
    UIManager::HideAllPopup();
    // Party edit and the pass can be opened from this page and may lie over it, so they are closed
    // before going home.
    UIManager::hide(Type::PartyEdit);
    UIManager::hide(Type::Pass);
    _worldmapHome.OnClickHomeBtn();
  }

  UIWorldmapHome _worldmapHome{Type::EventDungeon, true};
  ui::Button _homeBtn = child("homeBtn");
  ui::Button _formationBtn = child("formationBtn");
  ui::Button _eventBtn = child("eventBtn");
  ui::Button _passBtn = child("passBtn");
  ui::Button _bonusInfoBtn = child("bonusInfoBtn");
  ui::Button _backBtn = child("closeBtn");
  UIButtonUtil _battleBtn = child("battleBtn");
  UIButtonUtil _sweepBtn = child("sweepBtn");
  ui::Nested<SlotResultRewardBtn> _maxRewardSlot = child("maxRewardSlot");
  ui::Nested<SlotResultRewardBtn> _clearRewardSlot = child("clearRewardSlot");
  ui::Node _clearObj = child("clearObj");
  ui::Image _eventIcon = child("eventIcon");
  ui::Text _titleText = child("titleText");
  ui::Nested<UIObjEnum> _ticketUIObjEnum = child("ticketObjEnum");
  ui::FigureView _bossSD = child("bossSD");
  ui::Node _loadingObj = child("loadingObj");
  ui::Nested<RecyclingScrollList> _scroll = child("scroll");
  // Bound to the same node as `_scroll`, which is given this source when `BuildScroll` builds the
  // list.
  ScrollSlotSource<SlotEventDungeonBattleStage> _slotSource{child("scroll")};
  std::vector<ui::Nested<ObjHeroCircle>> _objHeroCircleList = childrenOf("heroCircles");
  ui::Text _bonusText = child("bonusText");
  ui::Text _sweepBonusText = child("sweepBonusText");
  RefList<HeroModel> _currentHeroModelList;
  // Set from the record on activation and by slot clicks afterwards; whoever changes it must
  // rebuild the list and the floor's details.
  int _currentFloor = 1;
};

/// The dungeon event's buffs for each bonus hero of a floor.
class PopupEventDungeonHeroBonus final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    for (auto& row : _slotList) row->OnCreate();
  }

  void onActivate(const Param& param) override {
    _heroList = param.get("hero_list", std::vector<int>{});
    // Walks the rows of the layout, not the heroes: with 3 ids and 5 rows, rows 0 to 2 are built
    // and 3 and 4 hidden. Ids beyond the last row are not shown.
    for (int i = 0; i < countOf(_slotList); ++i) {
      const bool isShown = i < countOf(_heroList);
      _slotList[i]->setActive(isShown);
      if (isShown) _slotList[i]->Build(false, _heroList[i]);
    }
  }

 private:
  std::vector<ui::Nested<SlotEventGrowthDiary>> _slotList = childrenOf("slotList");
  std::vector<int> _heroList;
};

// Takes the first floor of the live dungeon; without one the list is empty and the popup hides all
// its rows.
Param sampleBonus() {
  const auto model = EventDataSet::getNowDungeonModel();
  const auto row = model ? EventDataSet::GetDungeonFloorModel(model->id, 1) : nullptr;
  return {{"hero_list", row ? row->bonusHeroList : std::vector<int>{}}};
}

const auto page = UIMeta::page<PageEventDungeon>(Type::EventDungeon, "event/dungeon/PageEventDungeon")
                      .loadedBy(EventLogic::DungeonPage)
                      .add();
const auto bonus = UIMeta::popup<PopupEventDungeonHeroBonus>(Type::PopupEventDungeonHeroBonus,
                                                             "event/dungeon/PopupEventDungeonHeroBonus")
                       .sample(sampleBonus)
                       .add();

}  // namespace
