// The small popups that stand beside PopupCommon.
#include "control/ui/UIBase.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UITypeSetting.h"
#include "game/data/player/PlayerResource.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/InAppLogic.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/Common.h"
#include "game/services/InAppReviewManager.h"
#include "util/Locale.h"
#include "view/widgets/UIObjEnum.h"

namespace {

/// Asks before a payment, with the balance beside the price.
class PopupCommonPay final : public UIBase, public PopupCommonPayScreen {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _closeBtn.onClick(this, &PopupCommonPay::OnClickCloseBtn);
    // A tap on the dimmed background counts as closing, so it runs the close callback as well.
    _dimBtn.onClick(this, &PopupCommonPay::OnClickCloseBtn);
    _confirmBtn.onClick(this, &PopupCommonPay::OnClickConfirmBtn);
  }

  // Everything shown is replaced on each activation, including both callbacks, so nothing from an
  // earlier payment carries over.
  void onActivate(const Param& param) override {
    const auto costType = param.get<ResultItem::Target>("costType");
    const auto& chance = param.get<std::string>("chanceText");
    _closeCb = param.get<Callback<>>("closeCb");
    _confirmCb = param.get<Callback<>>("confirmCb");

    _messageText.set(param.get<std::string>("message"));
    _objEnum->OnCreate(costType);
    _objEnum->BuildValue(param.get<BBNumber>("currentValue"));
    _costText.set(ResultItemUtil::getAmountStr(costType, param.get<BBNumber>("costValue"), true));
    _chanceText.set(chance);
    // The chance line is optional: an empty text hides it.
    _chanceText.setActive(!chance.empty());
  }

 private:
  void OnClickCloseBtn() {
    _closeCb();
    onBack();
  }

  // Goes back before the callback runs, the reverse of OnClickCloseBtn, so a screen that the
  // callback opens comes after this popup's onBack. The popup has to outlive onBack, because
  // _confirmCb is read afterwards.
  void OnClickConfirmBtn() {
    onBack();
    _confirmCb();
  }

  ui::Text _messageText = child("messageText");
  ui::Nested<UIObjEnum> _objEnum = child("objEnum");
  ui::Button _closeBtn = child("closeBtn");
  ui::Button _dimBtn = child("dimBtn");
  ui::Button _confirmBtn = child("confirmBtn");
  ui::Text _costText = child("costText");
  ui::Text _chanceText = child("chanceText");
  Callback<> _closeCb;
  Callback<> _confirmCb;
};

// A plain notice: its button only goes back, and no result is reported to the caller.
class PopupCommonTitle final : public UIBase, public PopupCommonTitleScreen {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _yesBtn.onClick(this, &PopupCommonTitle::onBack);
  }

  void onActivate(const Param& param) override {
    _titleText.set(param.get<std::string>("title"));
    _messageText.set(param.get<std::string>("message"));
    // The flag is inverted: the look switched by true is the one without use_button.
    _uiTypeSetting.active(!param.get<bool>("use_button"));
  }

 private:
  UITypeSetting _uiTypeSetting = root();
  ui::Text _titleText = child("titleText");
  ui::Text _messageText = child("messageText");
  ui::Button _yesBtn = child("yesBtn");
};

// Asks for a line of text. The button and submitting the field share one handler, so both ways of
// confirming behave alike.
class PopupCommonChangeText final : public UIBase, public PopupCommonChangeTextScreen {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _confirmBtn.onClick(this, &PopupCommonChangeText::OnClickConfirmBtn);
    _inputField.onSubmit(this, &PopupCommonChangeText::OnClickConfirmBtn);
  }

  void onActivate(const Param& param) override {
    const auto& initial = param.get<std::string>("input_msg");
    // True for an empty text and for one made up of spaces, tabs or line breaks, since the search
    // then finds no other character. Such a text opens as an empty field, while " Storm " keeps
    // its spaces.
    const bool isBlank = initial.find_first_not_of(" \t\r\n") == std::string::npos;
    _inputField.set(isBlank ? "" : initial);
    _descMsg.set(param.get<std::string>("msg"));
    _confirmCb = param.get<Callback<std::string>>("confirm_action");
  }

 private:
  // The text is passed on as typed, without the blank check of onActivate. This handler does not
  // go back itself, so closing is up to the callback.
  void OnClickConfirmBtn() const { _confirmCb(_inputField.value()); }

  ui::Input _inputField = child("inputField");
  ui::Text _descMsg = child("descMsg");
  ui::Button _confirmBtn = child("confirmBtn");
  Callback<std::string> _confirmCb;
};

/// Invites a review in the store.
class PopupGameReview final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    // The handler uses no member, so unlike the ones that capture this it is bound without an
    // owner.
    _reviewBtn.onClick([] {
      InAppLogic::Review();
      InAppReviewManager::ShowReview();
    });
  }

 private:
  ui::Button _reviewBtn = child("reviewBtn");
};

// One constant feeds both the message and the price, so the two amounts in the sample agree. The
// balance is the player's real one, which means the player data must be there when the sample is
// made.
Param paySample() {
  constexpr int Price = 100;
  return PopupCommonPay::MakeParam(
      Locale::getValue("GACHA.RECRUIT_NOTICE_1", ResultItemUtil::getAmountStr(ResultItem::Target::Cash, Price, true)),
      ResultItem::Target::Cash, PlayerDataSet::playerCash()->totalCash(), Price, {}, {});
}

Param titleSample() {
  return PopupCommonTitle::makeParam(Locale::get("GACHA.GACHA_RATE_TITLE_1"), Locale::get("GACHA.GACHA_RATE_INFO_1"));
}

Param changeTextSample() { return PopupCommonChangeText::MakeParam("Name this party.", {}, "Storm Chasers"); }

using UI::Type;
// Filling the array does the registering. Its elements are evaluated in order and independently,
// so one add() that gives false does not keep the others from running, as a chain of && would.
const bool registered[] = {
    UIMeta::popup<PopupCommonPay>(Type::CommonPopupPay, "common/PopupCommonPay").sample(paySample).add(),
    UIMeta::popup<PopupCommonTitle>(Type::CommonPopupTitle, "common/PopupCommonTitle").sample(titleSample).add(),
    UIMeta::popup<PopupCommonChangeText>(Type::CommonPopupChangeText, "common/PopupCommonChangeText")
        .sample(changeTextSample)
        .add(),
    UIMeta::popup<PopupGameReview>(Type::PopupReview, "common/PopupGameReview").back(UI::BackType::None).add(),
};

}  // namespace
