/*
 * Lists the story's cutscenes under three tabs and replays the selected one. The main and special
 * tabs fill one recycled list, while the event tab fills a fixed set of groups. A pressed slot
 * announces its cutscene, and the page answers by marking it, updating the play button and gliding
 * the map to its place. `_selectCutsceneId` outlives a change of tab, so each tab marks the
 * selection if it contains it.
 */
#include "control/scroll/RecyclingScrollList.h"
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UITypeSetting.h"
#include "engine/animation/Tween.h"
#include "game/data_set/ContentsDataSet.h"
#include "game/logic/CutsceneLogic.h"
#include "util/Locale.h"
#include "util/ZUtil.h"

namespace {

constexpr int MainSeason = 1;
constexpr int FirstEventGroup = 20000;
constexpr double MapGlideTime = 0.7;

RefList<CutsceneModel> cutscenesOf(int season) {
  return filtered(ContentsDataSet::GetCutsceneModelList(), [=](const auto& row) { return row->season == season; });
}

class SlotStoryList final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  static Param makeParam(int cutsceneId) { return {{"cutscene_id", cutsceneId}}; }

  void OnCreate() override {
    CustomSlotInterface::OnCreate();
    // `OnClickSlotStoryList` reads these arguments by position: first the cutscene, then the
    // slot's index.
    _thisBtn.onClick(this, [this] { MM::pub(MM::Key::StorySelect, _cutsceneId, idx); });
  }

  void OnActivate(const Param& param) override {
    CustomSlotInterface::OnActivate(param);
    _cutsceneId = param.get<int>("cutscene_id");
    _titleText.set(ContentsDataSet::GetCutsceneTitle(_cutsceneId));
    const auto desc = ContentsDataSet::GetCutsceneDesc(_cutsceneId);
    _descText.set(desc);
    _descText.setActive(!desc.empty());
    // Index 0 is for a cutscene that can be replayed, index 2 for one that can't.
    _typeSetting.active(ContentsDataSet::CanReplayCutscene(_cutsceneId) ? 0 : 2);
  }

  void BuildIsSelect(bool isSelect) override { root().setProperty("selected", isSelect); }
  int cutsceneId() const { return _cutsceneId; }

 private:
  UITypeSetting _typeSetting = root();
  ui::Text _titleText = child("titleText");
  ui::Text _descText = child("descText");
  ui::Button _thisBtn = root();
  int _cutsceneId = 0;
};

class ObjStoryEventGroup final : public ui::View {
 public:
  using View::View;

  void onActivate(int eventId) {
    _titleText.set(Locale::get(fmt::format("STORY.EVENT_GROUP_TITLE_{}", eventId)));
    // The old slots go back to the pool before new ones are requested, so they can be reused. The
    // exchange also leaves the list empty for the loop below.
    for (auto* slot : std::exchange(_slotList, {})) _slotPool.returnObj(*slot);
    for (const auto& row : cutscenesOf(eventId)) {
      _slotList.emplace_back(&_slotPool.getObj())->OnActivate(SlotStoryList::makeParam(row->id));
    }
    // An event without cutscenes hides its whole group, title included.
    setActive(!_slotList.empty());
  }

  void select(int cutsceneId) {
    for (auto* slot : _slotList) slot->BuildIsSelect(slot->cutsceneId() == cutsceneId);
  }

 private:
  ui::Text _titleText = child("groupTitleText");
  SlotPool<SlotStoryList> _slotPool{child("slots")};
  std::vector<SlotStoryList*> _slotList;
};

class PageStory final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _playBtn.onClick(this, &PageStory::OnClickPlayBtn);
    for (const auto& tab : {_mainStoryToggle, _specialStoryToggle, _eventStoryToggle}) {
      tab.onChange(this, [this](bool isOn) {
        // A change of tab also reports the toggle that goes off; reacting to it would build the
        // page twice.
        if (isOn) BuildTab();
      });
    }
  }

  void onActivate(const Param&) override { listen(MM::Key::StorySelect, &PageStory::OnClickSlotStoryList); }

  void AfterActivate() override {
    UIBase::AfterActivate();
    // Set silently, because building the tab must wait for the selection below.
    _mainStoryToggle.setWithoutNotify(true);
    // Comes before `BuildTab`, which looks for the selected cutscene while filling the list.
    select(ContentsDataSet::playerContents()->cutscene_id);
    BuildProgress();
    BuildTab();
  }

 private:
  void BuildTab() {
    const bool isMain = _mainStoryToggle.isOn();
    const bool isEvent = _eventStoryToggle.isOn();
    _titleText.set(Locale::get(isMain ? "STORY.MAIN_FULL" : isEvent ? "STORY.EVENT_FULL" : "STORY.SUB_FULL"));
    // With neither the main nor the event toggle on, the special tab is meant.
    isEvent ? BuildEventGroups() : BuildScroll(isMain ? MainSeason : ContentsDataSet::SPECIAL_CUTSCENE_SEASON);
  }

  void BuildEventGroups() {
    // Events are numbered in the order of the groups: "eventGroup0" shows 20000 and "eventGroup1"
    // shows 20001. The number also serves as the season of the event's cutscenes.
    for (int eventId = FirstEventGroup; const auto& group : _eventGroupList) {
      group->onActivate(eventId++);
      group->select(_selectCutsceneId);
    }
  }

  void BuildScroll(int season) {
    std::vector<Param> items;
    // Stays -1 when the selected cutscene belongs to another tab.
    int selected = -1;
    for (const auto& row : cutscenesOf(season)) {
      if (row->id == _selectCutsceneId) selected = countOf(items);
      items.push_back(SlotStoryList::makeParam(row->id));
    }
    // Starts the list one row above the selection, so its predecessor shows too: selected row 5
    // gives offset 4. Row 0 and "none" would give negative offsets and are raised to 0.
    _scroll->build<SlotStoryList>(std::move(items), {.offset = std::max(selected - 1, 0), .selectedIndex = selected});
  }

  // Counts the main chapters up to the player's current cutscene, plus those from
  // `STAGE_CUTSCENE_LIMIT_ID` upwards, which count as reached whatever the progress. With 3 of 12,
  // the slider stands at 0.25 and reads "3/12".
  void BuildProgress() {
    const auto chapters = cutscenesOf(MainSeason);
    const int reached = countOf(filtered(chapters, [](const auto& row) {
      return row->id <= ContentsDataSet::playerContents()->cutscene_id ||
             row->id >= ContentsDataSet::STAGE_CUTSCENE_LIMIT_ID;
    }));
    // Without chapters the division would be by zero, so the slider is set to 0.
    _progressSlider.set(chapters.empty() ? 0 : static_cast<float>(reached) / static_cast<float>(chapters.size()));
    _progressSlider.setText(
        fmt::format("{}/{}", ZUtil::commaNotation(reached), ZUtil::commaNotation(countOf(chapters))));
  }

  void BuildLocation() {
    const auto row = ContentsDataSet::GetCutsceneModel(_selectCutsceneId);
    // Cutscenes outside the main season leave the map where it is.
    if (!row || row->season != MainSeason) return;
    engine::Vec2 target;
    if (const auto* place = findIn(_locationData, row->location)) {
      place->set(true);
      // The map moves opposite to the place: one at (300, -120) sends the map to (-300, 120). A
      // location without a toggle keeps the default target.
      target = target - place->position();
    }
    // Two glides would fight over the map's position, so the running one stops first. The new one
    // starts from wherever the map is now, which avoids a jump after quick presses.
    _glide.pause();
    _glide = engine::Tween::value(_worldmapTransform.position(), target, MapGlideTime,
                                  {this, [this](engine::Vec2 at) { _worldmapTransform.setPosition(at); }})
                 .ease(engine::Ease::OutCubic);
  }

  // Changes the selection, the button and the map, but no slot: callers mark the slots themselves,
  // either by building the tab or as `OnClickSlotStoryList` does.
  void select(int cutsceneId) {
    _selectCutsceneId = cutsceneId;
    _playBtn.setProperty("available", ContentsDataSet::CanReplayCutscene(cutsceneId));
    BuildLocation();
  }

  void OnClickSlotStoryList(const MM::Args& args) {
    select(args.get<int>(0));
    // The recycled list finds its slot by index, the event groups by cutscene id, which also
    // clears the mark in the other group.
    if (!_eventStoryToggle.isOn()) return _scroll->SetSelectedSlot(args.get<int>(1));
    for (const auto& group : _eventGroupList) group->select(_selectCutsceneId);
  }

  void OnClickPlayBtn() {
    // Checked again on the press, so a locked cutscene answers with a message instead of playing.
    if (!ContentsDataSet::CanReplayCutscene(_selectCutsceneId))
      return UIManager::playToast(Locale::get("SERVER_not_play_cutscene"));
    if (!ContentsDataSet::GetCutsceneModel(_selectCutsceneId))
      return UIManager::playToast(Locale::get("SERVER_invalid_state"));
    CutsceneLogic::CutscenePlay(_selectCutsceneId, true);
  }

  ui::Text _titleText = child("titleText");
  ui::Slider _progressSlider = child("progressSlider");
  ui::Node _worldmapTransform = child("worldmap");
  // Keyed by the location number of a cutscene, so the names of the map's children decide which
  // places `BuildLocation` can find.
  OrderedMap<int, ui::Toggle> _locationData = childrenOf("worldmap");
  ui::Nested<RecyclingScrollList> _scroll = child("scroll");
  std::vector<ui::Nested<ObjStoryEventGroup>> _eventGroupList = children({"eventGroup0", "eventGroup1"});
  ui::Button _playBtn = child("playBtn");
  ui::Toggle _mainStoryToggle = child("mainStoryToggle");
  ui::Toggle _specialStoryToggle = child("specialStoryToggle");
  ui::Toggle _eventStoryToggle = child("eventStoryToggle");

  int _selectCutsceneId = 0;
  engine::Tween _glide;
};

const auto registered = UIMeta::page<PageStory>(UI::Type::Story, "cutscene/PageStory").add();

}  // namespace
