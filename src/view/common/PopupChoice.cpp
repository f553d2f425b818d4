#include "control/ui/Choice.h"
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "engine/core/Clock.h"
#include "util/Locale.h"

namespace {

/// The screens that put a `Choice` to the player, each with its picture.
const OrderedMap<UI::Type, std::string> Icons{{UI::Type::Terms, "title/helm"}, {UI::Type::StartFailure, "warning"},
                                              {UI::Type::Update, "gift"},      {UI::Type::Maintenance, "clock"},
                                              {UI::Type::Ban, "lock"},         {UI::Type::Confirm, "help"},
                                              {UI::Type::StandIn, "info"}};

class PopupChoice final : public UIBase {
 public:
  using UIBase::UIBase;

 private:
  void onCreate() override {
    UIBase::onCreate();
    _confirmBtn.onClick(this, [this] { answer(true); });
    _declineBtn.onClick(this, [this] { answer(false); });
  }

  void onActivate(const Param& param) override {
    _choice = param.get<Choice>(Choice::KEY);
    _isConfirmed = false;
    root().setProperty("title", _choice.title);
    root().setProperty("iconName", Icons.at(type));
    _messageText.setLiteral(_choice.message);
    _confirmBtn.setText(_choice.confirmText);
    _declineBtn.setText(_choice.declineText);
    _countdownBar.setActive(_choice.countdown > 0);
  }

  void AfterActivate() override {
    if (_choice.countdown > 0) startRoutine(countDown());
  }

  // However the popup closes, the asker hears of it.
  void onDeactivate() override {
    UIBase::onDeactivate();
    engine::callNextFrame([done = std::exchange(_choice.done, {}), isConfirmed = _isConfirmed] { done(isConfirmed); });
  }

  void onBack() override {
    if (_choice.canBackOut) answer(false);
  }

  void answer(bool isConfirmed) {
    _isConfirmed = isConfirmed;
    UIManager::hide(this);
  }

  engine::Routine countDown() {
    for (double passed = 0; passed < _choice.countdown; passed += engine::Clock::unscaledDelta()) {
      _countdownBar.set(static_cast<float>(passed / _choice.countdown));
      co_await engine::nextFrame();
    }
    answer(true);
  }

  ui::Text _messageText = child("messageText");
  ui::Slider _countdownBar = child("countdownBar");
  ui::Button _confirmBtn = child("confirmBtn");
  ui::Button _declineBtn = child("declineBtn");
  Choice _choice;
  bool _isConfirmed = false;
};

Param sample() {
  return {{Choice::KEY, Choice{Locale::get("TITLE.TERMS"), Locale::get("TITLE.TERMS_TEXT"), Locale::get("TITLE.AGREE"),
                               Locale::get("TITLE.QUIT")}}};
}

const auto registered = std::ranges::all_of(keysOf(Icons), [](UI::Type type) {
  return UIMeta::popup<PopupChoice>(type, "common/PopupChoice").sample(sample).add();
});

}  // namespace
