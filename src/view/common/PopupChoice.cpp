/*
 * Puts a yes-or-no question to the player under several screen types, which share one popup class
 * and differ here in icon and sample texts. The asker passes a `Choice` with the texts, an
 * optional countdown and the callback `done`. A button, the back key or the end of the countdown
 * records the answer and hides the popup, and `onDeactivate` then reports it.
 */
#include "control/ui/Choice.h"
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "engine/core/Clock.h"
#include "util/Locale.h"

namespace {

struct Look {
  std::string icon;
  std::string sampleTitle;
  std::string sampleMessage;
  std::string sampleDetail;
};

/// The screens that put a `Choice` to the player.
const OrderedMap<UI::Type, Look> Looks{
    {UI::Type::Terms, {"title/helm", "TITLE.TERMS", "TITLE.TERMS_TEXT"}},
    {UI::Type::StartFailure, {"warning", "TITLE.STARTFAILURE", "TITLE.FAILED_DATA"}},
    {UI::Type::Update, {"gift", "TITLE.UPDATE", "TITLE.UPDATE_TEXT", "2.0"}},
    {UI::Type::Maintenance, {"clock", "TITLE.MAINTENANCE", "SERVER_server_in_maintenance"}},
    {UI::Type::Ban, {"lock", "TITLE.BAN", "TITLE.BAN_TEXT", "Unfair play"}},
    {UI::Type::Confirm, {"help", "ACCOUNT.SWITCH_TITLE", "ACCOUNT.SWITCH_MESSAGE"}},
    {UI::Type::StandIn, {"info", "REVIEW.TITLE", "REVIEW.INVITATION"}}};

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
    // An earlier answer must not linger: if other code closes the popup, this value is reported as
    // a refusal.
    _isConfirmed = false;
    root().setProperty("title", _choice.title);
    root().setProperty("iconName", Looks.at(type).icon);
    _messageText.setLiteral(_choice.message);
    _confirmBtn.setText(_choice.confirmText);
    _declineBtn.setText(_choice.declineText);
    _countdownBar.setActive(_choice.countdown > 0);
  }

  void AfterActivate() override {
    // Without this test a countdown of 0 would end its loop at once and confirm the question
    // unasked.
    if (_choice.countdown > 0) startRoutine(countDown());
  }

  // However the popup closes, the asker hears of it.
  void onDeactivate() override {
    UIBase::onDeactivate();
    // The answer and the callback are taken out now, so opening this popup again before the next
    // frame can't change what is reported.
    engine::callNextFrame([done = std::exchange(_choice.done, {}), isConfirmed = _isConfirmed] { done(isConfirmed); });
  }

  void onBack() override {
    if (_choice.canBackOut) answer(false);
  }

  void answer(bool isConfirmed) {
    _isConfirmed = isConfirmed;
    UIManager::hide(this);
  }

  // Running out counts as consent. With a countdown of 10 seconds, 2.5 seconds passed set the bar
  // to 0.25. Unscaled time keeps it running while the game's time is slowed or stopped.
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

Param sample(const Look& look) {
  return {
      {Choice::KEY, Choice{Locale::get(look.sampleTitle), Locale::getValue(look.sampleMessage, look.sampleDetail, 1234),
                           Locale::get("COMMON.CONFIRM"), Locale::get("COMMON.CANCEL")}}};
}

// `all_of` stops at the first type whose `add` returns false. `Looks` must stay above this line,
// since globals of one source file are initialised in order.
const auto registered = std::ranges::all_of(keysOf(Looks), [](UI::Type type) {
  return UIMeta::popup<PopupChoice>(type, "common/PopupChoice").sample([type] { return sample(Looks.at(type)); }).add();
});

}  // namespace
