/*
 * Offers three ways to edit the own profile: look, name and title. Each button closes this menu
 * and opens the popup for its task.
 */
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "game/data_set/CaptainDataSet.h"
#include "game/screens/Profile.h"

namespace {

class PopupUserInfoEdit final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    leadTo(_customBtn, UI::Type::Customize, PopupCustomizeScreen::makeParam(false));
    leadTo(_changeNameBtn, UI::Type::UserInfoNameChange, PopupUserInfoNameChangeScreen::makeParam(false));
    leadTo(_changeTagBtn, UI::Type::UserInfoTag, {});
  }

  // Worked out at each opening, as the dot can change between them.
  void onActivate(const Param&) override { _customBtn.setRedDot(CaptainDataSet::isExistCustomizeRedDot()); }

 private:
  void leadTo(const ui::Button& button, UI::Type next, const Param& param) {
    // Closes this menu before the next popup is shown. The lambda keeps its own copy of param,
    // since the reference ends with onCreate.
    button.onClick(this, [this, next, param] {
      onBack();
      UIManager::show(next, param);
    });
  }

  ui::Button _customBtn = child("customBtn");
  ui::Button _changeNameBtn = child("changeNameBtn");
  ui::Button _changeTagBtn = child("changeTagBtn");
};

const auto registered = UIMeta::popup<PopupUserInfoEdit>(UI::Type::UserInfoEdit, "profile/PopupUserInfoEdit").add();

}  // namespace
