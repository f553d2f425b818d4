/*
 * Asks a common question and runs one of two callbacks, "yes" or "no". `onActivate` stores both
 * callbacks and fits the buttons and the resource row to the popup type. Each way of answering
 * first empties the stored callbacks, then closes, then calls the chosen one, while `onDeactivate`
 * treats a "no" that is still stored as unanswered.
 */
#include "view/common/PopupCommon.h"

#include "control/ui/UIMeta.h"
#include "game/reward/ResultItemUtil.h"
#include "util/Locale.h"

void PopupCommon::onCreate() {
  UIBase::onCreate();
  _yesBtn.onClick(this, &PopupCommon::onClickYesBtn);
  _noBtn.onClick(this, &PopupCommon::onBack);
  _dimBtn.onClick(this, &PopupCommon::onClickDimBtn);
}

void PopupCommon::onActivate(const Param& param) {
  _popupType = param.get<CommonPopupType>("popup_type");
  _yesCb = param.get<Callback<>>("yes_cb");
  _noCb = param.get<Callback<>>("no_cb");
  _messageText.set(param.get<std::string>("message"));

  _yesBtn.setText(param.get<std::optional<std::string>>("yes_msg").value_or(Locale::get("COMMON.CONFIRM")));
  _noBtn.setText(param.get<std::optional<std::string>>("no_msg").value_or(Locale::get("COMMON.CANCEL")));
  // A type other than `Yes` and `No`, such as `ResultItem`, shows both buttons.
  _yesBtn.setActive(_popupType != CommonPopupType::No);
  _noBtn.setActive(_popupType != CommonPopupType::Yes);

  const bool hasResource = _popupType == CommonPopupType::ResultItem;
  _resourceObj.setActive(hasResource);
  if (hasResource) BuildResource(param.get<ResultItem::Target>("target"), param.get<BBNumber>("bb_amount"));
}

void PopupCommon::BuildResource(ResultItem::Target target, BBNumber amount) {
  _resourceImage.set(ResultItemUtil::getResultItemSmallSprite(target));
  // An amount of 0 leaves the icon without a number.
  _resourceText.set(amount == 0 ? "" : ResultItemUtil::getAmountStr(target, amount));
}

void PopupCommon::onClickYesBtn() {
  const auto yes = std::exchange(_yesCb, {});
  // Must be emptied before closing, or `onDeactivate` would run "no" as well as "yes".
  _noCb = {};
  UIBase::onBack();
  yes();
}

void PopupCommon::onBack() {
  // Taken out before closing, so that `onDeactivate` can't run it a second time.
  const auto no = std::exchange(_noCb, {});
  _yesCb = {};
  UIBase::onBack();
  no();
}

void PopupCommon::onDeactivate() {
  // A question that closes unanswered, because other code closed the popups, counts as declined, so that whatever
  // its asker holds until the answer (a paused battle, a lock) is given back.
  _yesCb = {};
  std::exchange(_noCb, {})();
  UIBase::onDeactivate();
}

// With a single "yes" button, a press on the dimmed area has nothing to decline and counts as
// "yes".
void PopupCommon::onClickDimBtn() { _popupType == CommonPopupType::Yes ? onClickYesBtn() : onBack(); }

namespace {

Param sample() {
  return PopupCommon::makeResultItemParam(Locale::get("SERVER_lack_cash"), ResultItem::Target::Cash, 300);
}

const auto registered = UIMeta::popup<PopupCommon>(UI::Type::CommonPopup, "common/PopupCommon").sample(sample).add();

}  // namespace
