/*
 * Shows the outcome of a return to base or of a level gained, then hands control back to the
 * popups that wait their turn. The views compare the player's level with beforeReturnLevel, so
 * that value must be recorded before the return. The result and level-up popups go to followUp
 * when they close. The reward page leads to PopupReturnInfo instead, which closes both and calls
 * followUp only if no new contents were announced. The landing views read the magicite from
 * CaptainDataSet, while the level-up popup takes its rewards from its parameter.
 */
#include "control/ui/UIMeta.h"
#include "game/combat/flow/CombatMain.h"
#include "game/data_set/CaptainDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/ContentsLogic.h"
#include "game/logic/InAppLogic.h"
#include "game/reward/ResultItemUtil.h"
#include "game/scene/UIMain.h"
#include "game/screens/Home.h"
#include "game/screens/Screens.h"
#include "util/Locale.h"
#include "util/ZUtil.h"
#include "view/reward/SlotResultReward.h"
#include "view/voyage/SlotReturnInfo.h"

namespace {

using Target = ResultItem::Target;
using UI::Type;

/// The first return lets the start-of-play popups begin.
void followUp() {
  // Only a return_count of exactly 1 goes on to clear the flag and open the first page; any other
  // count just checks for a waiting popup.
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
    // The popup closes and followUp runs before the shortcut, so the jump to the hero list is the
    // last step.
    _magiciteBtn.onClick(this, [this] {
      onBack();
      UIManager::ShortCut(Type::HeroListPage);
    });
  }

  void onActivate(const Param&) override {
    _slotResultRewardBtn->BuildInfo(Target::Magicite, 0, CaptainDataSet::returnMagicite());
    // Shown only when the return changed the level. The button itself does no more than close the
    // popup.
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
    // Kept for onBack, which runs it once the popup has closed.
    _closeCb = param.get<Callback<>>("closeCb");
    _beforeLevelText.set(ZUtil::commaNotation(PlayerDataSet::beforeReturnLevel()));
    _afterLevelText.set(ZUtil::commaNotation(PlayerDataSet::player()->level));
    _returnInfo->BuildText();
    const auto& rewards = param.get<RefList<ResultItem>>("rewardList");
    BuildSlot(*_magiciteSlot, Target::Magicite, rewards);
    BuildSlot(*_essenceSlot, Target::Essence, rewards);
  }

  // Finds the first reward of the given kind and hides the slot when there is none. If the list
  // held two Magicite entries, only the first would be shown, as the amounts are not added up.
  static void BuildSlot(SlotResultRewardBtn& slot, Target target, const RefList<ResultItem>& rewards) {
    const auto item = firstWhere(rewards, [&](const auto& reward) { return reward->target == target; });
    slot.setActive(bool(item));
    if (item) slot.BuildInfo(*item);
  }

  void onBack() override {
    UIBase::onBack();
    // The member is emptied before the callback runs, so a callback that leads back here cannot
    // start itself again. It runs before followUp, ahead of any popup that followUp may open.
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

// Fills both reward slots, with 12,500 magicite and 40 essence, and passes an empty callback for
// the close.
Param sampleLevelUp() {
  using ResultItemUtil::MakeResultItem;
  return PopupReturnLevelUpScreen::MakeParam(
      {}, {MakeResultItem(Target::Magicite, 0, BBNumber(12'500)), MakeResultItem(Target::Essence, 0, 40)});
}

/// The landing on a page of its own. Nothing in the voyage opens it at present; the result popup serves instead.
class PageReturnReward final : public UIBase {
 public:
  using UIBase::UIBase;

 private:
  void onCreate() override {
    UIBase::onCreate();
    _dimBtn.onClick(this, &PageReturnReward::onBack);
  }

  // Reads the same stored magicite as PopupReturnResult, so that value must be set before the page
  // is opened.
  void onActivate(const Param&) override {
    _magiciteSlot->BuildInfo(Target::Magicite, 0, CaptainDataSet::returnMagicite());
  }

  /// The way on is through what the return brought, which closes this page too.
  void onBack() override { UIManager::show(Type::ReturnInfo); }

  ui::Nested<SlotResultRewardAnim> _magiciteSlot = child("magiciteSlot");
  ui::Button _dimBtn = child("dimBtn");
};

/// What the return brought to the captain's level, after the return reward page.
class PopupReturnInfo final : public UIBase {
 public:
  using UIBase::UIBase;

 private:
  void onCreate() override {
    UIBase::onCreate();
    _confirmBtn.onClick(this, &PopupReturnInfo::onBack);
  }

  void onActivate(const Param&) override {
    const int level = PlayerDataSet::player()->level;
    // Decides both texts. From level 12 to 13 the heading announces a level-up; if the level is
    // still 12, the heading gives the number and the description says that it was kept.
    const bool isLevelUp = level != PlayerDataSet::beforeReturnLevel();
    _levelText.set(isLevelUp ? Locale::get("COMMON.LEVELUP")
                             : Locale::getValue("COMMON.LEVEL_TEXT", ZUtil::commaNotation(level)));
    _descText.set(Locale::get(isLevelUp ? "RETURN.DESC_LEVELUP" : "RETURN.DESC_LEVELKEEP"));
    _returnInfo->BuildText();
  }

  /// Closes the reward page as well, then announces what has opened, or else goes on as after the result popup.
  void onBack() override {
    UIBase::onBack();
    UIManager::hide(Type::ReturnReward);
    // When contents are announced, followUp is not called from here.
    if (!ContentsLogic::announceNewContents()) followUp();
  }

  ui::Text _levelText = child("levelText");
  ui::Text _descText = child("descText");
  ui::Nested<SlotReturnInfo> _returnInfo = child("returnInfo");
  ui::Button _confirmBtn = child("confirmBtn");
};

/// The gallery's landing brings what the return popup offers at the stage reached.
Param sampleLanding() {
  // The landing views take no amount from their parameter, so the sample writes it to
  // CaptainDataSet, where it stays after the preview, and returns an empty Param.
  CaptainDataSet::setReturnMagicite(ResultItemUtil::MakeResultItem(
      Target::Magicite, 0, PlayerDataSet::GetReturnMagicite(CombatMain::m_curStageIdx())));
  return {};
}

// PopupReturnInfo has no sample of its own: it needs no parameter and reads the player's data
// directly.
const auto registered =
    UIMeta::popup<PopupReturnResult>(Type::ReturnResult, "voyage/PopupReturnResult").sample(sampleLanding).add() &&
    UIMeta::page<PageReturnReward>(Type::ReturnReward, "voyage/PageReturnReward").sample(sampleLanding).add() &&
    UIMeta::popup<PopupReturnInfo>(Type::ReturnInfo, "voyage/PopupReturnInfo").add() &&
    UIMeta::popup<PopupReturnLevelUp>(Type::ReturnLevelUp, "voyage/PopupReturnLevelUp").sample(sampleLevelUp).add();

}  // namespace
