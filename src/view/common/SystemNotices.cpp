/*
 * Shows notices from the system: two with a button and a closing callback, and one that is plain
 * text. The first two share a base that hands the callback out of `_closeCb` before calling it, so
 * the button and an outside close can't both report. All three are registered through one helper
 * without a back action.
 */
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "util/Locale.h"

// These are opened through `UIManager`, which queues them.
namespace {

/// Reports its closing exactly once, however it comes about.
class ReportingNotice : public UIBase {
 public:
  using UIBase::UIBase;

  void onDeactivate() override {
    // The base class finishes its closing first, so the callback may already open the next notice.
    UIBase::onDeactivate();
    std::exchange(_closeCb, {})();
  }

 protected:
  // The hiding may lead to `onDeactivate`, which then takes the callback; whichever of the two
  // comes second finds it empty.
  void confirm() {
    UIManager::hide(this);
    std::exchange(_closeCb, {})();
  }

  Callback<> _closeCb;
};

class PopupSystem final : public ReportingNotice {
 public:
  using ReportingNotice::ReportingNotice;

  void onCreate() override {
    UIBase::onCreate();
    _yesBtn.onClick(this, &PopupSystem::confirm);
  }

  void onActivate(const Param& param) override {
    _messageText.set(param.get<std::string>("message"));
    // The callback is optional: without "yes_cb" an empty one replaces that of the previous
    // notice.
    _closeCb = param.get("yes_cb", Callback<>());
  }

 private:
  ui::Text _messageText = child("messageText");
  ui::Button _yesBtn = child("yesBtn");
};

class UIAlert final : public ReportingNotice {
 public:
  using ReportingNotice::ReportingNotice;

  void onCreate() override {
    UIBase::onCreate();
    _confirmBtn.onClick(this, &UIAlert::confirm);
  }

  void onActivate(const Param& param) override {
    _descText.set(param.get<std::string>("desc"));
    _closeCb = param.get("close_cb", Callback<>());
  }

 private:
  ui::Text _descText = child("descText");
  ui::Button _confirmBtn = child("confirmBtn");
};

// Has neither a button nor a callback, so whoever opens it must also close it.
class UIUrgentNotice final : public UIBase {
 public:
  using UIBase::UIBase;

  void onActivate(const Param& param) override { _noticeText.setLiteral(param.get<std::string>("text")); }

 private:
  ui::Text _noticeText = child("noticeText");
};

template <class Screen>
bool add(UI::Type type, const char* layout, UI::Layer layer, const char* textKey) {
  // `textKey` is captured by value, since the sampler can outlive this call.
  const auto sample = [textKey] { return Param{{textKey, Locale::get("SERVER_server_in_maintenance")}}; };
  return UIMeta::screen<Screen>(type, layout, layer).back(UI::BackType::None).sample(sample).add();
}

// Each last argument must be the name under which that screen's `onActivate` reads its text.
const auto registered = add<PopupSystem>(UI::Type::SystemPopup, "common/PopupSystem", UI::Layer::System, "message") &&
                        add<UIAlert>(UI::Type::alert, "common/UIAlert", UI::Layer::System, "desc") &&
                        add<UIUrgentNotice>(UI::Type::UrgentNotice, "common/UIUrgentNotice", UI::Layer::Toast, "text");

}  // namespace
