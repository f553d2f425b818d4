#include "game/combat/scene/AnimatorEventCallback.h"

#include "control/ui/UIManager.h"
#include "engine/world/ComponentType.h"
#include "game/combat/flow/CombatMain.h"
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

void AnimatorEventCallback::StageReturnCallback_01() {
  LoadingManager::startLoading(LoadingType::Transparent, {}, 0);
  CombatMain::instance->m_combatBg->SetBgFlow(0.25f);
}

void AnimatorEventCallback::StageReturnCallback_02() {
  CombatMain::cameraManager()->SetCamMode(CombatCameraManager::CamMode::Stage, 1);
  LoadingManager::startLoading(LoadingType::CommonWhite, {this, &Relay::AfterLoading}, 1);
}

void AnimatorEventCallback::AfterLoading() {
  CombatMain::instance->changeFSMState(GameMode::Stage);
  for (const auto key : {MM::Key::AfterReturnBase, MM::Key::ChangeMana, MM::Key::ChangeCash}) MM::pub(key);
  UIMain::ShowStageMainUI(UIMain::FrameAnimKey::Show_Top, {this, &Relay::AfterReturnBase});
}

void AnimatorEventCallback::AfterReturnBase() {
  UIManager::show(UI::Type::ReturnResult);
  CombatMain::ReturnBaseAndStart();
  LoadingManager::endLoading(LoadingType::Transparent);
  LoadingManager::endLoading(LoadingType::CommonWhite);
}
