#include "control/ui/UIMeta.h"
#include "game/combat/flow/CombatMain.h"
#include "game/data_set/CaptainDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/InAppLogic.h"
#include "game/reward/ResultItemUtil.h"
#include "game/scene/UIMain.h"
#include "game/screens/Home.h"
#include "game/screens/Screens.h"
#include "util/ZUtil.h"
#include "view/reward/SlotResultReward.h"
#include "view/voyage/SlotReturnInfo.h"

namespace {

using Target = ResultItem::Target;
using UI::Type;

/// The first return lets the start-of-play popups begin.
void followUp() {
  if (PlayerDataSet::player()->return_count != 1) return InAppLogic::checkViewPopup();
  UIManager::isTutorialReturnChk = false;
  UIMain::firstPage();
}

/// After the landing.
class PopupReturnResult final : public UIBase {
 public:
  using UIBase::UIBase;

 private:
  void onCreate() override {
    UIBase::onCreate();
    _advLevelBtn.onClick(this, &PopupReturnResult::onBack);
    _magiciteBtn.onClick(this, [this] {
      onBack();
      UIManager::ShortCut(Type::HeroListPage);
    });
  }

  void onActivate(const Param&) override {
    _slotResultRewardBtn->BuildInfo(Target::Magicite, 0, CaptainDataSet::returnMagicite());
    _advLevelBtn.setActive(PlayerDataSet::player()->level != PlayerDataSet::beforeReturnLevel());
  }

  void onBack() override {
    UIBase::onBack();
    followUp();
  }

  ui::Nested<SlotResultRewardBtn> _slotResultRewardBtn = child("slotResultRewardBtn");
  ui::Button _magiciteBtn = child("magiciteBtn");
  ui::Button _advLevelBtn = child("advLevelBtn");
};

/// After a stage boss has fallen.
class PopupReturnLevelUp final : public UIBase {
 public:
  using UIBase::UIBase;

 private:
  void onCreate() override {
    UIBase::onCreate();
    _btn.onClick(this, &PopupReturnLevelUp::onBack);
    _buffBtn.onClick([] { UIManager::enter(Type::UserInfoBuff); });
  }

  void onActivate(const Param& param) override {
    _closeCb = param.get<Callback<>>("closeCb");
    _beforeLevelText.set(ZUtil::commaNotation(PlayerDataSet::beforeReturnLevel()));
    _afterLevelText.set(ZUtil::commaNotation(PlayerDataSet::player()->level));
    _returnInfo->BuildText();
    const auto& rewards = param.get<RefList<ResultItem>>("rewardList");
    BuildSlot(*_magiciteSlot, Target::Magicite, rewards);
    BuildSlot(*_essenceSlot, Target::Essence, rewards);
  }

  static void BuildSlot(SlotResultRewardBtn& slot, Target target, const RefList<ResultItem>& rewards) {
    const auto item = firstWhere(rewards, [&](const auto& reward) { return reward->target == target; });
    slot.setActive(bool(item));
    if (item) slot.BuildInfo(*item);
  }

  void onBack() override {
    UIBase::onBack();
    std::exchange(_closeCb, {})();
    followUp();
  }

  ui::Text _beforeLevelText = child("beforeLevelText");
  ui::Text _afterLevelText = child("afterLevelText");
  ui::Nested<SlotResultRewardBtn> _magiciteSlot = child("magiciteSlot");
  ui::Nested<SlotResultRewardBtn> _essenceSlot = child("essenceSlot");
  ui::Nested<SlotReturnInfo> _returnInfo = child("returnInfo");
  ui::Button _buffBtn = child("buffBtn");
  ui::Button _btn = child("confirmBtn");
  Callback<> _closeCb;
};

Param sampleLevelUp() {
  using ResultItemUtil::MakeResultItem;
  return PopupReturnLevelUpScreen::MakeParam(
      {}, {MakeResultItem(Target::Magicite, 0, BBNumber(12'500)), MakeResultItem(Target::Essence, 0, 40)});
}

/// The gallery's landing brings what the return popup offers at the stage reached.
Param sampleResult() {
  CaptainDataSet::setReturnMagicite(ResultItemUtil::MakeResultItem(
      Target::Magicite, 0, PlayerDataSet::GetReturnMagicite(CombatMain::m_curStageIdx())));
  return {};
}

const auto registered =
    UIMeta::popup<PopupReturnResult>(Type::ReturnResult, "voyage/PopupReturnResult").sample(sampleResult).add() &&
    UIMeta::popup<PopupReturnLevelUp>(Type::ReturnLevelUp, "voyage/PopupReturnLevelUp").sample(sampleLevelUp).add();

}  // namespace
