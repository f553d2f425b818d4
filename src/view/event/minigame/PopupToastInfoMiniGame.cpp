/*
 * Two small popups that spell out mini-game prizes by name and amount. The first picks a prize
 * list by game type and spreads it over the text lines of its layout; the second shows the single
 * reward of a dice board. Both look their rows up at each activation and keep no prize data
 * between openings.
 */
#include "base/Containers.h"
#include "control/ui/UIMeta.h"
#include "game/data/event/EventMiniGameModel.h"
#include "game/data_set/EventDataSet.h"
#include "game/reward/ResultItemUtil.h"
#include "view/event/minigame/MiniGamePopups.h"

namespace {

/// The prizes of an oven or a star machine, one a line.
class PopupToastInfoMiniGame final : public UIBase, public PopupToastInfoMiniGameScreen {
 public:
  using UIBase::UIBase;

  void onActivate(const Param& param) override {
    _miniGameType = param.get<MiniGameType>("mini_game_type");
    _contentId = param.get<int>("id");
    Build();
  }

 private:
  void Build() {
    RefList<EventMiniGameSlotModel> prizes;
    // For a type other than these two the list stays empty and every line is hidden.
    if (_miniGameType == MiniGameType::StarMachine) prizes = EventDataSet::getMiniGameStarMachine(_contentId);
    if (_miniGameType == MiniGameType::Oven) prizes = EventDataSet::getMiniGameOven(_contentId);
    for (int i = 0; i < countOf(_textList); ++i) {
      _textList[i].setActive(i < countOf(prizes));
      if (i < countOf(prizes))
        _textList[i].set(ResultItemUtil::getNameAmount(prizes[i]->rewardType, prizes[i]->reward_id,
                                                       BBNumber(prizes[i]->reward_value)));
    }
  }

  std::vector<ui::Text> _textList = childrenOf("prizes");
  MiniGameType _miniGameType = MiniGameType::NONE;
  int _contentId = 0;
};

/// What the dice board pays each time the piece goes round.
class PopupToastInfoBlueMarbleReward final : public UIBase, public PopupToastInfoBlueMarbleRewardScreen {
 public:
  using UIBase::UIBase;

  void onActivate(const Param& param) override {
    const auto reward = EventDataSet::getMiniGameBlueMarbleReward(param.get<int>("id"));
    // A missing row clears the text, so nothing from an earlier opening remains.
    _text.set(reward
                  ? ResultItemUtil::getNameAmount(reward->rewardType, reward->reward_id, BBNumber(reward->reward_value))
                  : "");
  }

 private:
  ui::Text _text = child("rewardText");
};

// `&&` works from left to right: the second popup is registered only after the first `add()` has
// yielded true.
const auto registered =
    UIMeta::popup<PopupToastInfoMiniGame>(UI::Type::PopupToastInfoMiniGame, "event/minigame/PopupToastInfoMiniGame")
        .sample([] { return PopupToastInfoMiniGameScreen::MakeParam(MiniGameType::Oven, 1); })
        .add() &&
    UIMeta::popup<PopupToastInfoBlueMarbleReward>(UI::Type::PopupToastInfoBlueMarbleReward,
                                                  "event/minigame/PopupToastInfoBlueMarbleReward")
        .sample([] { return PopupToastInfoBlueMarbleRewardScreen::MakeParam(1); })
        .add();

}  // namespace
