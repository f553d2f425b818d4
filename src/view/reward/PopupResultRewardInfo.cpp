/*
 * Explains a single reward by its picture, name and description. The target and id from the param
 * choose all three; most rewards take their texts from ResultItemUtil, and the helpers below pick
 * out the exceptions first.
 */
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/Rewards.h"
#include "util/Locale.h"
#include "view/reward/SlotResultReward.h"

namespace {

using Target = ResultItem::Target;

/// What one reward is.
class PopupResultRewardInfo final : public UIBase, public PopupResultRewardInfoScreen {
 public:
  using UIBase::UIBase;

  void onActivate(const Param& param) override {
    const auto target = param.get<Target>("target");
    const int id = param.get<int>("id");
    // The slot is built with a count of 0, and its amount text is then hidden, as no amount is
    // being described.
    _rewardSlot->BuildInfo(target, id, 0);
    _countObj.setActive(false);
    _nameText.set(nameOf(target, id));
    _descText.set(descriptionOf(target, id));
  }

 private:
  static std::string nameOf(Target target, int id) {
    // Souls with an id of 0 use another form of the name, which is returned as it comes, before
    // the line breaks are replaced.
    if (target == Target::HeroSoul && id == 0) return ResultItemUtil::GetName(target, 0, true);
    std::string name = target == Target::Tag ? PlayerDataSet::GetTagName(id) : ResultItemUtil::GetName(target, id);
    // Keeps the name on one line: "Old\nSword" becomes "Old Sword".
    std::ranges::replace(name, '\n', ' ');
    return name;
  }

  static std::string descriptionOf(Target target, int id) {
    constexpr int FirstPurchaseHeroId = 38;
    if (target == Target::CaptainEquipment) return Locale::get("REWARD.DESC_1100");
    // This hero's souls have a special text only while the first purchase popup is active;
    // elsewhere they fall through to the usual description.
    if (target == Target::HeroSoul && id == FirstPurchaseHeroId && UIManager::isActive(UI::Type::PopupFirstPurchase))
      return Locale::get("REWARD.DESC_100_38");
    // The amounts that grow past a trillion are where a player meets the letter units, which say how they go on.
    if (target == Target::Mana || target == Target::Magicite)
      return ResultItemUtil::GetDesc(target, id) + "\n" + Locale::get("COMMON.NUMBER_UNITS");
    return ResultItemUtil::GetDesc(target, id);
  }

  ui::Nested<SlotResultReward> _rewardSlot = child("rewardSlot");
  ui::Node _countObj = child("rewardSlot/amountText");
  ui::Text _nameText = child("nameText");
  ui::Text _descText = child("descText");
};

Param sample() { return PopupResultRewardInfo::MakeParam(Target::GachaTicket, 0); }

const auto registered =
    UIMeta::popup<PopupResultRewardInfo>(UI::Type::RewardInfo, "reward/PopupResultRewardInfo").sample(sample).add();

}  // namespace
