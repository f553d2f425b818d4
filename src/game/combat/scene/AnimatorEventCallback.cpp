#include "game/combat/scene/AnimatorEventCallback.h"

#include <utility>

#include "control/ui/UIManager.h"
#include "engine/world/ComponentType.h"
#include "game/combat/flow/CombatMain.h"
#include "game/combat/flow/Overlays.h"
#include "game/combat/scene/CombatBgManager.h"
#include "game/combat/scene/CombatCameraManager.h"
#include "game/scene/UIMain.h"
#include "util/LoadingManager.h"
#include "util/MM.h"

namespace {

using LoadingManager::LoadingType;
using Relay = AnimatorEventCallback;

const auto type = engine::ComponentType<Relay>("AnimatorEventCallback")
                      .operation("AnimEventAction_01", &Relay::AnimEventAction_01)
                      .operation("AnimEventAction_02", &Relay::AnimEventAction_02)
                      .operation("AnimEventAction_03", &Relay::AnimEventAction_03)
                      .operation("StageReturnCallback_01", &Relay::StageReturnCallback_01)
                      .operation("StageReturnCallback_02", &Relay::StageReturnCallback_02);

}  // namespace

void AnimatorEventCallback::BeginReturn() { _veil = LoadingManager::holdTransparent(); }

void AnimatorEventCallback::StageReturnCallback_01() {
  if (!_veil) BeginReturn();
  CombatMain::instance->m_combatBg->SetBgFlow(0.25f);
}

void AnimatorEventCallback::StageReturnCallback_02() {
  CombatMain::cameraManager()->SetCamMode(CombatCameraManager::CamMode::Stage, 1);
  startRoutine(ComeHome(std::exchange(_veil, {})));
}

// The way home goes on once the white covers the screen, and also when another start of the fade takes it over, which
// drops the fade's own callback. The veil goes once the stage is back, or with the callback that an ended routine
// drops.
engine::Routine AnimatorEventCallback::ComeHome(std::shared_ptr<const void> veil) {
  co_await Overlays::cover(Overlays::Type::CommonWhite, 1);
  CombatMain::instance->changeFSMState(GameMode::Stage);
  for (const auto key : {MM::Key::AfterReturnBase, MM::Key::ChangeMana, MM::Key::ChangeCash}) MM::pub(key);
  UIMain::ShowStageMainUI(UIMain::FrameAnimKey::Show_Top,
                          {this, [this, veil = std::move(veil)] { AfterReturnBase(); }});
}

void AnimatorEventCallback::AfterReturnBase() {
  UIManager::show(UI::Type::ReturnResult);
  CombatMain::ReturnBaseAndStart();
  LoadingManager::endLoading(LoadingType::CommonWhite);
}
