#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"

namespace {

/// The banner at the start of a fight. Its clip plays whenever it is shown.
class PopupBattleStart final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _anim.onFinish(this, &PopupBattleStart::OnStartAnimationEnd);
  }

 private:
  void OnStartAnimationEnd() { UIManager::hide(this); }

  ui::Clip _anim = child("anim");
};

const auto registered =
    UIMeta::popup<PopupBattleStart>(UI::Type::BattleStart, "battle/PopupBattleStart").back(UI::BackType::Exit).add();

}  // namespace
