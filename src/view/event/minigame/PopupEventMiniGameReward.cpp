/*
 * Lists a mission set's goals with their rewards. The popup turns each row of the set into slot
 * params, and the slot builds its texts from the mini-game's id and the goal's value.
 */
#include <fmt/format.h>

#include "base/Containers.h"
#include "control/scroll/RecyclingScrollList.h"
#include "control/ui/UIMeta.h"
#include "game/data/event/GameEventType.h"
#include "game/data/mission/MissionModel.h"
#include "game/data_set/MissionDataSet.h"
#include "util/Locale.h"
#include "util/ZUtil.h"
#include "view/event/minigame/MiniGamePopups.h"
#include "view/reward/SlotResultReward.h"

namespace {

/// One goal of a mini-game's missions; the set's last goal is the one that repeats.
class SlotEventMiniGameReward final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  static Param MakeParam(Ref<MissionEventMiniGameModel> model, int miniGameId, bool isLast) {
    return {{"model", std::move(model)}, {"minigame_id", miniGameId}, {"isLast", isLast}};
  }

  void OnCreate() override {
    CustomSlotInterface::OnCreate();
    _slotResultRewardBtn->OnCreate();
  }

  // All fields are replaced before `Build`, which reads them, so a reused slot shows nothing of
  // its earlier goal.
  void OnActivate(const Param& param) override {
    CustomSlotInterface::OnActivate(param);
    _model = param.get<Ref<MissionEventMiniGameModel>>("model");
    _miniGameId = param.get<int>("minigame_id");
    _isLast = param.get<bool>("isLast");
    Build();
  }

 private:
  void Build() {
    _slotResultRewardBtn->BuildInfo(_model->rewardType, _model->reward_id, _model->rewardAmount);
    const std::string goal = ZUtil::commaNotation(_model->objective_value);
    // The last goal takes the repeat title: for mini-game 2 it uses
    // `EVENT.MINIGAME_MISSION_REPEAT_TITLE_2`, the others `EVENT.MINIGAME_MISSION_TITLE_2`.
    const auto title = _isLast ? "EVENT.MINIGAME_MISSION_REPEAT_TITLE_{}" : "EVENT.MINIGAME_MISSION_TITLE_{}";
    // The pattern is chosen at run time, so it needs `fmt::runtime` to get past the compile-time
    // format check.
    _titleText.set(Locale::getValue(fmt::format(fmt::runtime(title), _miniGameId), goal));
    _descText.set(Locale::getValue(fmt::format("EVENT.MINIGAME_MISSION_DESC_{}", _miniGameId), goal));
  }

  ui::Nested<SlotResultRewardBtn> _slotResultRewardBtn = child("rewardSlot");
  ui::Text _titleText = child("titleText");
  ui::Text _descText = child("descText");
  Ref<MissionEventMiniGameModel> _model;
  bool _isLast = false;
  int _miniGameId = 0;
};

/// Every goal of a mini-game's mission set, in order.
class PopupEventMiniGameReward final : public UIBase, public PopupEventMiniGameRewardScreen {
 public:
  using UIBase::UIBase;

  void onActivate(const Param& param) override {
    _miniGameId = param.get<int>("mini_game_id");
    _missionId = param.get<int>("mission_id");
    _descText.set(Locale::get(fmt::format("EVENT.MINIGAME_REWARD_DESC_{}", _miniGameId)));
    BuildScroll();
  }

 private:
  // Both ids must be set before this: the mission id selects the rows, the mini-game id their
  // texts.
  void BuildScroll() {
    const auto rows = MissionDataSet::GetMiniGameModelList(_missionId);
    std::vector<Param> items;
    // With 4 rows, index 3 is marked as last; a single row is first and last at once, and an empty
    // set gives an empty list.
    for (int i = 0; i < countOf(rows); ++i)
      items.push_back(SlotEventMiniGameReward::MakeParam(rows[i], _miniGameId, i == countOf(rows) - 1));
    _scroll->build<SlotEventMiniGameReward>(std::move(items));
  }

  ui::Text _descText = child("descText");
  ui::Nested<RecyclingScrollList> _scroll = child("scroll");
  int _miniGameId = 0;
  int _missionId = 0;
};

const auto registered =
    UIMeta::popup<PopupEventMiniGameReward>(UI::Type::EventMiniGameReward, "event/minigame/PopupEventMiniGameReward")
        .sample([] { return PopupEventMiniGameRewardScreen::MakeParam(2, 3); })
        .add();

}  // namespace
