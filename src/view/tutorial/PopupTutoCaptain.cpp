/*
 * Leads a new player through the identity card in a fixed order: look, name, confirmation, stamp.
 * The buttons open other popups, and the card moves on only when the bus reports the change made
 * there. Every move goes through buildInfo, which sets the step and redraws the card, while the
 * click handlers compare that step to ignore taps out of turn. After the stamp, a finished
 * animation starts leave, which announces the end and hides the popup.
 */
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UIDirection.h"
#include "control/widgets/UIPointer.h"
#include "control/widgets/UITypeSetting.h"
#include "game/combat/scene/SDManager.h"
#include "game/data/captain/CaptainView.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/screens/Profile.h"
#include "util/Locale.h"

namespace {

/// Seconds for which the stamped card stays on show.
constexpr double AdmireTime = 1;

/// A new player's identity card: first the look, then the name, then the stamp.
class PopupTutoCaptain final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _arrowCaptain->pointAt(_customBtn);
    _arrowName->pointAt(_changeNameBtn);
    _customBtn.onClick(this, &PopupTutoCaptain::onClickCustom);
    _changeNameBtn.onClick(this, &PopupTutoCaptain::onClickChangeName);
    _confirmBtn.onClick(this, &PopupTutoCaptain::onClickConfirmBtn);
    // The one button that works at every step.
    _optionBtn.onClick(this, [] { UIManager::show(UI::Type::OptionPlatformLoadingAccount); });
    // Added once, at creation; adding it on each activation would start leave several times after
    // one stamp.
    _finishCustom.addFinishCb({this, [this] { startRoutine(leave()); }});
  }

  // Each activation begins again at the look, whatever step was reached before.
  void onActivate(const Param&) override {
    buildInfo(Step::Look);
    listen(MM::Key::captain_custom_change, [this] { buildInfo(Step::Name); });
    listen(MM::Key::change_name, [this] { buildInfo(Step::Confirm); });
  }

 private:
  enum class Step { Look, Name, Confirm, Stamped };

  // Look and name are read again at each step, because the popups opened from here may have just
  // changed them.
  void buildInfo(Step step) {
    _step = step;
    _stepLook.active(step);
    const auto& look = PlayerDataSet::GetPlayerCaptain()->captainView;
    SDManager::loadCaptainAssetUI(_captainSD, look);
    _stepLook.setProperty("female", look->gender == PlayerCaptain::Gender::Female);
    const auto& name = PlayerDataSet::player()->name;
    // Until a name is set, a localized placeholder stands in its place.
    _nameText.setLiteral(name.empty() ? Locale::get("TUTORIAL.IDCARD_NAME") : name);
  }

  void onClickCustom() {
    if (_step == Step::Look) UIManager::show(UI::Type::Customize, PopupCustomizeScreen::makeParam(true));
  }

  void onClickChangeName() {
    if (_step == Step::Name)
      UIManager::show(UI::Type::UserInfoNameChange, PopupUserInfoNameChangeScreen::makeParam(true));
  }

  void onClickConfirmBtn() {
    if (_step != Step::Confirm) return;
    // The step moves on before the animation starts, so a second tap fails the test above and
    // cannot restart it.
    buildInfo(Step::Stamped);
    _finishCustom.restart();
  }

  // The stamped card stays for one more second. The key is published before the popup is hidden,
  // so its listeners run first.
  engine::Routine leave() {
    co_await engine::seconds(AdmireTime);
    MM::pub(MM::Key::TutorialFinishCustom);
    UIManager::hide(this);
  }

  UITypeSetting _stepLook = root();
  ui::Text _nameText = child("nameText");
  ui::FigureView _captainSD = child("captainSD");
  ui::Button _customBtn = child("customBtn");
  ui::Button _changeNameBtn = child("changeNameBtn");
  ui::Button _confirmBtn = child("confirmBtn");
  ui::Button _optionBtn = child("optionBtn");
  ui::Nested<UIPointer> _arrowCaptain = child("arrowCaptain");
  ui::Nested<UIPointer> _arrowName = child("arrowName");
  UIDirection _finishCustom = child("finishCustom");

  Step _step = Step::Look;
};

const auto registered = UIMeta::popup<PopupTutoCaptain>(UI::Type::TutorialCapatinCustom, "tutorial/PopupTutoCaptain")
                            .back(UI::BackType::None)
                            .add();

}  // namespace
