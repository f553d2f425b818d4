/*
 * Lists the floors of the live event, each with its prizes. The popup takes the player's floor as
 * a parameter, reorders the event's floor table around it and turns each floor into a small
 * parameter set. A row receives only ids and a flag, and looks up its prizes and title itself each
 * time it is activated.
 */
#include "base/Containers.h"
#include "control/scroll/RecyclingScrollList.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UITypeSetting.h"
#include "game/data/event/EventShortModel.h"
#include "game/data_set/EventDataSet.h"
#include "util/Locale.h"
#include "util/ZUtil.h"
#include "view/event/minigame/MiniGamePopups.h"
#include "view/reward/SlotResultReward.h"

namespace {

/// One floor of the quarry and its three prizes. Looks: 0 still ahead, 1 passed.
class SlotShortEventFloorReward final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  // OnActivate reads these values back by the same string keys, so a key renamed in one place must
  // be renamed in the other; the compiler does not compare them.
  static Param MakeParam(int contentsId, int floor, bool isPassed) {
    return {{"contents_id", contentsId}, {"floor", floor}, {"is_passed", isPassed}};
  }

  void OnCreate() override {
    CustomSlotInterface::OnCreate();
    for (const auto& slot : _rewardSlots) slot->OnCreate();
  }

  void OnActivate(const Param& param) override {
    CustomSlotInterface::OnActivate(param);
    _contentsId = param.get<int>("contents_id");
    _floor = param.get<int>("floor");
    _isPassed = param.get<bool>("is_passed");
    // Prize numbers start at 1, so slot k asks for k + 1. A slot without a row is hidden, or it
    // could keep showing the prize of a floor that this view displayed earlier.
    for (int k = 0; k < countOf(_rewardSlots); ++k) {
      const auto row = EventDataSet::GetEventShortMiniGameRewardSpecialModelList(_contentsId, _floor, k + 1);
      _rewardSlots[k]->setActive(bool(row));
      if (row) _rewardSlots[k]->BuildInfo(row->reward_type, row->reward_id, BBNumber(row->reward_value));
    }
    // A floor counts as the top one when the lookup for the number above it finds nothing.
    const bool isTop = !EventDataSet::GetEventShortFloorModel(_contentsId, _floor + 1);
    _nameText.set(isTop ? Locale::get("EVENT.SHORT_CURRENT_STAGE_TOP_FLOOR")
                        : Locale::getValue("EVENT.SHORT_CURRENT_STAGE_REWARD", ZUtil::commaNotation(_floor)));
    _clearTypeSetting.active(_isPassed ? 1 : 0);
  }

 private:
  std::vector<ui::Nested<SlotResultRewardBtn>> _rewardSlots = children({"reward1", "reward2", "reward3"});
  ui::Text _nameText = child("nameText");
  UITypeSetting _clearTypeSetting = root();
  int _contentsId = 0;
  int _floor = 0;
  bool _isPassed = false;
};

/// Every floor of the live short event's quarry with its prizes: the floors ahead first, then those passed.
class PopupShortEventFloorReward final : public UIBase, public PopupShortEventFloorRewardScreen {
 public:
  using UIBase::UIBase;

  void onActivate(const Param& param) override {
    _currentFloor = param.get<int>("floor");
    const auto event = EventDataSet::getNowShortModel();
    // Without a live event the list stays empty, so no row is ever built with the content id 0
    // chosen below.
    const auto rows = event ? EventDataSet::GetEventShortFloorModelList(event->id) : RefList<EventShortFloorModel>();
    // The floors ahead, then those passed, each in table order.
    auto floors = filtered(rows, [this](const auto& row) { return row->floor >= _currentFloor; });
    // The floor equal to `_currentFloor` counts as ahead. With floors 1 to 5 in the table and 3 as
    // the parameter, the list reads 3, 4, 5, 1, 2.
    for (const auto& row : rows) {
      if (row->floor < _currentFloor) floors.push_back(row);
    }
    const int contentsId = event ? event->mini_game_content_id : 0;
    // The passed flag uses the same comparison as the split above, so the looks change exactly
    // where the order does.
    _scroll->build<SlotShortEventFloorReward>(mapped(floors, [this, contentsId](const auto& row) {
      return SlotShortEventFloorReward::MakeParam(contentsId, row->floor, row->floor < _currentFloor);
    }));
    _scroll->setActive(true);
  }

 private:
  ui::Nested<RecyclingScrollList> _scroll = child("scroll");
  int _currentFloor = 0;
};

const auto registered = UIMeta::popup<PopupShortEventFloorReward>(UI::Type::ShortEventFloorReward,
                                                                  "event/minigame/PopupShortEventFloorReward")
                            .sample([] { return PopupShortEventFloorRewardScreen::MakeParam(3); })
                            .add();

}  // namespace
