#include "control/ui/UIBase.h"

#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"

void UIBase::AfterActivate() { UIManager::hooks().afterActivate(*this); }

void UIBase::onDeactivate() { UIManager::hooks().deactivate(*this); }

void UIBase::onBack() {
  if (const auto* row = UIMeta::find(type); row && row->isCameraOff) UIManager::hooks().returnToStage();
  // A page that took the place of one that had hidden the stage, a content's page, would leave nothing in sight.
  if (UIManager::isAloneInSight(type)) UIManager::hooks().lastInSight();
  UIManager::hide(this);
}

void UIPanel::OnDeactivate() {
  stopListening();
  setActive(false);
}

void CustomSlotInterface::OnActivate(const Param& param) {
  idx = param.get("idx", idx);
  setActive(true);
}
