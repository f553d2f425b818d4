#include "game/scene/StartMain.h"

#include "control/ui/UIManager.h"
#include "engine/core/Clock.h"
#include "engine/ui/Widgets.h"

namespace StartMain {
namespace {

struct State {
  double startTime = 0;
  ui::Node canvas;
} state;

}  // namespace

void init() {
  // A program that launches the game again, a test runner, would otherwise keep the last launch's canvas, which covers
  // the title whenever that launch ended before the first stage lifted it.
  if (state.canvas) {
    state.canvas.setActive(false);
    state.canvas.object().destroy();
  }
  state = {engine::Clock::unscaledTime(), UIManager::layerNode(UI::Layer::Loading).instantiate("start/LoadingCanvas")};
  state.canvas.setAlpha(0);
}

double startTime() { return state.startTime; }

void SetLoadingText(std::string_view text) { ui::Text(state.canvas.child("loadingText")).set(text); }

void SetLoadingProgress(float progress) { state.canvas.setProperty("progress", progress); }

engine::Routine FadeLoadingCanvas(bool active, float seconds) {
  const float target = active ? 1 : 0;
  const float from = state.canvas.alpha();
  if (active) state.canvas.setActive(true);
  for (double passed = 0; from != target && passed < seconds; passed += engine::Clock::unscaledDelta()) {
    state.canvas.setAlpha(engine::lerp(from, target, static_cast<float>(passed / seconds)));
    co_await engine::nextFrame();
  }
  state.canvas.setAlpha(target);
  state.canvas.setActive(active);
}

}  // namespace StartMain
