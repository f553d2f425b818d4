#include "control/ui/LoadingOverlays.h"

#include <memory>
#include <utility>
#include <vector>

#include "control/ui/UIManager.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Widgets.h"
#include "util/LoadingManager.h"

namespace LoadingOverlays {
namespace {

using LoadingManager::LoadingType;

/// An overlay with its layout, which takes all input below it while it is shown.
class Overlay : public LoadingManager::ILoading {
 public:
  explicit Overlay(std::string_view layout, UI::Layer layer = UI::Layer::Loading)
      : canvas(UIManager::layerNode(layer).instantiate(fmt::format("loading/{}", layout))) {}

  bool takesTouches() const override { return canvas.isActive(); }

  const ui::Node canvas;
};

/// Moves its layout's `cover` from 0 to 1 and back. The layout decides what that looks like: a fade, or a curtain; and
/// only that, since it has each step of the cover when it is next drawn.
class UICommonLoading : public Overlay {
 public:
  using Overlay::Overlay;

  void startLoading(float time, Callback<> cb) override {
    // An end that this start overtakes still owes its answer.
    for (auto& owed : std::exchange(_endCbs, {})) engine::callNextFrame(std::move(owed));
    _time = time;
    _startCb = std::move(cb);
    _isFinish = false;
    _nowLoading = true;
    canvas.setActive(true);
    moveCover(1, &UICommonLoading::FinishFadeInCb);
  }

  void endLoading(Callback<> cb) override {
    _endCbs.push_back(std::move(cb));
    _nowLoading = false;
    if (_isFinish) End();
  }

 private:
  void FinishFadeInCb() {
    _isFinish = true;
    if (!_nowLoading) End();
    std::exchange(_startCb, {})();
  }

  void End() { moveCover(0, &UICommonLoading::FinishFadeOutCb); }

  void FinishFadeOutCb() {
    canvas.setActive(false);
    for (const auto& cb : std::exchange(_endCbs, {})) engine::guarded("the end of an overlay", cb);
  }

  void moveCover(float to, void (UICommonLoading::*finished)()) {
    _tween.pause();
    const auto setCover = [this](float cover) { canvas.item().setLater("cover", cover); };
    _tween = engine::Tween::value(canvas.number("cover"), to, _time, {this, setCover}).onFinish({this, finished});
  }

  engine::Tween _tween;
  Callback<> _startCb;
  std::vector<Callback<>> _endCbs;
  float _time = 0;
  bool _isFinish = false;
};

/// The curtain sets its own pace.
class UIGuildBossLoading final : public UICommonLoading {
 public:
  UIGuildBossLoading() : UICommonLoading("Curtain") {}

  void startLoading(float, Callback<> cb) override {
    UICommonLoading::startLoading(canvas.number("duration"), std::move(cb));
  }
};

/// Blocks input at once, and shows its spinner only when the wait grows long.
class UIServerLoading final : public Overlay {
 public:
  static constexpr float BASE_DELAY_TIME = 1;

  UIServerLoading() : Overlay("Server") {}

  void startLoading(float time, Callback<>) override {
    setUp(true);
    _wait.start(showSpinnerAfter(time < 0 ? BASE_DELAY_TIME : time));
  }

  void endLoading(Callback<>) override { setUp(false); }

 private:
  void setUp(bool isUp) {
    _wait.stopAll();
    _nowLoading = isUp;
    _spinner.setActive(false);
    canvas.setActive(isUp);
  }

  engine::Routine showSpinnerAfter(float delay) {
    co_await engine::seconds(delay);
    _spinner.setActive(true);
  }

  ui::Node _spinner = canvas.child("spinner");
  engine::RoutineHost _wait;
};

class UITransparentLoading final : public Overlay {
 public:
  UITransparentLoading() : Overlay("Transparent") {}

  void startLoading(float, Callback<>) override { setCount(_count + 1); }

  void endLoading(Callback<> cb) override {
    setCount(std::max(_count - 1, 0));
    cb();
  }

 private:
  void setCount(int count) {
    _count = count;
    _nowLoading = count > 0;
    canvas.setActive(_nowLoading);
  }

  int _count = 0;
};

std::vector<std::unique_ptr<Overlay>> overlays;

template <class Kind, class... Args>
void add(LoadingType type, Args... args) {
  LoadingManager::setOverlay(type, *overlays.emplace_back(std::make_unique<Kind>(args...)));
}

}  // namespace

void create() {
  destroy();

  // The stage changes by itself, so its cover lies under the screens and leaves them usable.
  add<UICommonLoading>(LoadingType::Stage, "Stage", UI::Layer::Frame);
  add<UICommonLoading>(LoadingType::Below, "Below");
  add<UICommonLoading>(LoadingType::Common, "Fade");
  add<UICommonLoading>(LoadingType::CommonWhite, "White");
  add<UICommonLoading>(LoadingType::GameStart, "Fade");
  add<UIGuildBossLoading>(LoadingType::GuildBoss);
  add<UIServerLoading>(LoadingType::Server);
  add<UITransparentLoading>(LoadingType::Transparent);
}

void destroy() {
  for (const auto& old : std::exchange(overlays, {})) old->canvas.object().destroy();
}

}  // namespace LoadingOverlays
