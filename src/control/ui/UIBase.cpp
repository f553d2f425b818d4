#include "control/ui/UIBase.h"

#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"

void UIBase::AfterActivate() { UIManager::hooks().afterActivate(*this); }

void UIBase::onDeactivate() { UIManager::hooks().deactivate(*this); }

void UIBase::onBack() {
  if (const auto* row = UIMeta::find(type); row && row->isCameraOff) UIManager::hooks().returnToStage();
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
