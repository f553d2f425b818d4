/*
 * Holds two small popups and registers them with their samples, along with a third that needs no
 * code beyond `UIBase`. The first offers something for an advertisement or for a payment and
 * leaves all rules to an `IPopupPayAdv`, which it reads again after each deal. The second is a
 * text bubble placed at a given position, which calls its opener back when it closes itself.
 */
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UIButtonUtil.h"
#include "engine/system/Application.h"
#include "game/data/player/PlayerResource.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/Home.h"
#include "game/screens/PayAdv.h"
#include "util/Locale.h"
#include "util/ZUtil.h"
#include "view/widgets/UIObjEnum.h"

namespace {

// Draws an offer it doesn't own the rules of: prices, counts and the deals themselves come from
// `_popupPayAdv`, which `onActivate` must set before `Build` or a button uses it.
class PopupPayAdv final : public UIBase {
 public:
  using UIBase::UIBase;

 private:
  void onCreate() override {
    UIBase::onCreate();
    // `Build` goes along as the refresh callback, so the offer can have the balance and the
    // remaining counts redrawn once the deal is done.
    _advBtn.onClick(this, [this] { _popupPayAdv->AdvCb({this, &PopupPayAdv::Build}); });
    _payBtn.onClick(this, [this] { _popupPayAdv->PayCb({this, &PopupPayAdv::Build}); });
  }

  void onActivate(const Param& param) override {
    _popupPayAdv = param.get<Ref<IPopupPayAdv>>("popupPayAdv");
    // The kind of currency is set up once for each opening; `Build` then changes just its value.
    _cashEnum->OnCreate(_popupPayAdv->PayCostType());
    _descText.set(_popupPayAdv->DescText());
    Build();
  }

  void Build() {
    const IPopupPayAdv& offer = *_popupPayAdv;
    _cashEnum->BuildValue(offer.PayCurrentValue());
    _costText.set(ResultItemUtil::getAmountStr(offer.PayCostType(), offer.PayCost(), true));
    BuildWay(_advBtn, _advCountText, offer.AdvRemainCount(), offer.AdvTotalCount());
    BuildWay(_payBtn, _buyCountText, offer.PayRemainCount(), offer.PayTotalCount());
  }

  // Serves both ways of getting the item. With 0 of 2 left the button is set inactive and the text
  // reads "0/2"; with 3 of 5 left it is active and reads "3/5".
  static void BuildWay(const UIButtonUtil& button, const ui::Text& countText, int remaining, int total) {
    button.EnableSettingActive(remaining > 0);
    countText.set(ZUtil::commaNotation(remaining) + "/" + ZUtil::commaNotation(total));
  }

  ui::Nested<UIObjEnum> _cashEnum = child("cashEnum");
  ui::Text _descText = child("descText");
  UIButtonUtil _advBtn = child("advBtn");
  UIButtonUtil _payBtn = child("payBtn");
  ui::Text _advCountText = child("advCountText");
  ui::Text _buyCountText = child("buyCountText");
  ui::Text _costText = child("costText");
  Ref<IPopupPayAdv> _popupPayAdv;
};

// A fixed offer for the sample, with one way used up and the other still open, so that both states
// of a button can be seen. Its callbacks refresh at once, without a deal.
struct SampleOffer final : IPopupPayAdv {
  int AdvRemainCount() const override { return 0; }
  int AdvTotalCount() const override { return 2; }
  int PayRemainCount() const override { return 3; }
  int PayTotalCount() const override { return 5; }
  ResultItem::Target PayCostType() const override { return ResultItem::Target::Cash; }
  int64_t PayCurrentValue() const override { return PlayerDataSet::playerCash()->totalCash(); }
  int PayCost() const override { return 150; }
  std::string DescText() const override { return Locale::get("MAGICITEMINE.TICKET_BUY"); }
  void AdvCb(Callback<> refresh) override { refresh(); }
  void PayCb(Callback<> refresh) override { refresh(); }
};

class UIBubblePopup final : public UIBase {
 public:
  using UIBase::UIBase;

 private:
  void onCreate() override {
    UIBase::onCreate();
    _thisBtn.onClick(this, &UIBubblePopup::onClickThisBtn);
  }

  void onActivate(const Param& param) override {
    const auto& option = param.get<std::string>("option");
    _titleText.set(param.get<std::string>("title"));
    _descText.set(param.get<std::string>("desc"));
    _optionText.set(option);
    // An empty option hides its text altogether.
    _optionText.setActive(!option.empty());
    _anchor.setPosition(param.get<engine::Vec2>("pos"));
    _closeCb = param.get<Callback<>>("close_cb");
    // The same handler as for a press, so the bubble also closes and reports when the tutorial
    // state changes.
    listen(MM::Key::TutorialUpdate, &UIBubblePopup::onClickThisBtn);
  }

  void onClickThisBtn() {
    UIManager::hide(this);
    // The callback is taken out before it runs, so a second call of this handler finds nothing
    // left to repeat. It runs after the hiding, which lets it open another screen.
    std::exchange(_closeCb, {})();
  }

  ui::Button _thisBtn = child("thisBtn");
  ui::Node _anchor = child("anchor");
  ui::Text _titleText = child("titleText");
  ui::Text _descText = child("descText");
  ui::Text _optionText = child("optionText");
  Callback<> _closeCb;
};

Param sampleOffer() { return PopupPayAdvScreen::MakeParam(makeRef<SampleOffer>()); }

Param sampleBubble() {
  return UIBubblePopupScreen::makeParam(Locale::get("HOME.RETURN"), Locale::get("RETURN.DESC"),
                                        Locale::get("HOME.RETURN_HINT"), engine::Application::DesignSize * 0.5f);
}

// The chain stops at the first `add` that returns false, leaving the later screens unregistered.
const auto registered = UIMeta::popup<PopupPayAdv>(UI::Type::PayAdv, "common/PopupPayAdv").sample(sampleOffer).add() &&
                        UIMeta::screen<UIBubblePopup>(UI::Type::BubbleCommon, "common/UIBubblePopup", UI::Layer::Bubble)
                            .sample(sampleBubble)
                            .add() &&
                        UIMeta::popup<UIBase>(UI::Type::PopupDappInfo, "common/UIMsgInfoPopup").add();

}  // namespace
