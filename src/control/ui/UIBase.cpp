#include "control/ui/UIBase.h"

#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"

void UIBase::AfterActivate() { UIManager::hooks().afterActivate(*this); }

void UIBase::onDeactivate() { UIManager::hooks().deactivate(*this); }

void UIBase::onBack() {
  // A page set aside under it, such as a content's page under its token shop, comes back instead, and with it the
  // stage's screens as that page keeps them: hidden under a content's page.
  const auto* row = UIMeta::find(type);
  if (row && row->isCameraOff && !UIManager::isOverSetAside(type)) UIManager::hooks().returnToStage();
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
