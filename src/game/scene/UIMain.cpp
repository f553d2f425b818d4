/*
 * Builds the root of the interface scene, which fades two groups of screen layers and holds the
 * logo and the attached widgets. Attachments register their makers in a shared list, and the root
 * runs that list when it is attached. The free functions reach the root through one handle:
 * starting a routine or a fade also works while it is empty, but the logo calls need the scene
 * loaded.
 */
#include "game/scene/UIMain.h"

#include "control/ui/SceneManager.h"
#include "engine/animation/Tween.h"
#include "engine/system/Application.h"
#include "engine/ui/Widgets.h"
#include "game/combat/scene/CombatCameraManager.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/options/GameSafeModeLogic.h"
#include "game/screens/Home.h"
#include "game/screens/Screens.h"
#include "util/Lock.h"

namespace UIMain {
namespace {

constexpr double FrameFadeTime = 0.4;

/// The point of the world seen `height` design pixels over the bottom centre of the battle camera's view.
engine::Vec3 overViewBottom(const CombatCameraManager& cameras, float height) {
  engine::Vec3 point = cameras.GetWorldPosFromViewport(0.5f, 0);
  // The world height of the whole view, from viewport y 0 to 1, so a `height` of half
  // `DesignSize.y` lands halfway up.
  const float viewHeight = cameras.GetWorldPosFromViewport(0.5f, 1).y - point.y;
  point.y += height * viewHeight / engine::Application::DesignSize.y;
  return point;
}

// A static inside the function exists by its first use, so attachments in other source files can
// register in any order of static initialisation.
std::vector<ui::Node (*)()>& attachments() {
  static std::vector<ui::Node (*)()> makers;
  return makers;
}

/// Layers that come and go together.
class FramePart : public Tracked {
 public:
  FramePart(std::initializer_list<UI::Layer> layers) : _layers(layers) {}

  void set(float alpha) {
    _alpha = alpha;
    for (const auto layer : _layers) UIManager::layerNode(layer).setAlpha(alpha);
  }

  void fade(bool isShown) {
    for (const auto layer : _layers) UIManager::layerNode(layer).setInteractable(isShown);
    // The old fade must stop first, or two tweens would write the same alpha. The new one starts
    // from `_alpha`, so a fade turned round halfway does not jump.
    _fade.pause();
    _fade = engine::Tween::value(_alpha, isShown ? 1.f : 0.f, FrameFadeTime, {this, &FramePart::set}).realTime();
  }

  /// The layers outlive the scene: they are given back as they were before it hid them.
  void giveBack() {
    // A fade still running would overwrite the full alpha set next.
    _fade.pause();
    set(1);
    for (const auto layer : _layers) UIManager::layerNode(layer).setInteractable(true);
  }

 private:
  std::vector<UI::Layer> _layers;
  engine::Tween _fade;
  float _alpha = 1;
};

class Root final : public engine::Component {
 public:
  FramePart top{UI::Layer::Top};
  FramePart bottom{UI::Layer::Below, UI::Layer::Under, UI::Layer::UserInfo, UI::Layer::Menu};
  ui::Node logo = UIManager::layerNode(UI::Layer::Frame).instantiate("start/StageLogo");

  void onAttached() override {
    for (auto* part : {&top, &bottom}) {
      part->set(0);
      part->fade(false);
    }
    logo.setActive(true);
    for (const auto make : attachments()) _widgets.push_back(make());
    UIManager::restartStartPopups();
    UIManager::isTutorialReturnChk = PlayerDataSet::player()->return_count < 1;
  }

  void onDestroyed() override {
    for (auto* part : {&top, &bottom}) part->giveBack();
    for (const auto& widget : _widgets) widget.object().destroy();
  }

 private:
  // Starts with the logo, so that it is destroyed along with the widgets. It must stay declared
  // after `logo`, which its initialiser reads.
  std::vector<ui::Node> _widgets{logo};
};

Handle<Root> root;

const SceneManager::Registration scene(SceneManager::Type::ui,
                                       [](engine::Object& object) { root = &object.add<Root>(); });

engine::Routine callAfterFade(Callback<> cb) {
  co_await engine::realSeconds(FrameFadeTime);
  cb();
}

}  // namespace

Attachment::Attachment(ui::Node (*make)()) { attachments().push_back(make); }

bool exists() { return bool(root); }

engine::RoutineHandle startRoutine(engine::Routine routine) {
  return root ? root->startRoutine(std::move(routine)) : engine::startRoutine(std::move(routine));
}

void ShowStageMainUI(FrameAnimKey key, Callback<> cb) {
  using enum FrameAnimKey;
  if (root) {
    root->top.fade(key == Show || key == Show_Top);
    // `Return`, `Show_Top` and `Hide_Top` leave the bottom layers as they are.
    if (key == Show || key == Hide) root->bottom.fade(key == Show);
  }
  UIMain::startRoutine(callAfterFade(std::move(cb)));
}

void ActiveLogoCanvas(bool isActive) { root->logo.setActive(isActive); }

void PlayTitleLogoFade() { root->logo.setProperty("phase", std::string("in")); }

void PlayTitleLogoOut() { root->logo.setProperty("phase", std::string("out")); }

void TestTouchToStart() {
  Lock::end(Lock::Key::stage_init_flow);
  UIManager::show(UI::Type::BottomMenu, BottomMenuScreen::MakeParam(false));
  UIManager::show(UI::Type::EnumInfo);
  GameSafeModeLogic::Init();
}

void firstPage() {
  const auto player = PlayerDataSet::player();
  // An early return keeps `isFirstInPageChk` set, so a later call can still run the popups.
  // `isTutorialReturnChk` is taken when the scene attaches, so a first return made since then does
  // not clear it here.
  if (player->name.empty() || player->return_count < 1 || !UIManager::isFirstInPageChk ||
      UIManager::isTutorialReturnChk)
    return;
  UIManager::isFirstInPageChk = false;
  UIManager::eventUpdateCheck();
}

engine::Vec3 GetBelowTransformTopPos(const CombatCameraManager& cameras) {
  return overViewBottom(cameras, BelowPanelHeight);
}

float GetBattleInfoTransformTopPos(const CombatCameraManager& cameras) {
  return overViewBottom(cameras, BattleInfoHeight).y;
}

}  // namespace UIMain
