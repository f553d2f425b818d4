/*
 * Carries toggle changes into the owner's FilterManager and then has the owner apply the filter.
 * The constructor binds the handlers before an owner is known; initData supplies it and shows its
 * stored selection.
 */
#include "view/widgets/UIObjFilter.h"

#include "game/data/hero/FilterManager.h"

UIObjFilter::UIObjFilter(ui::Node root) : View(std::move(root)) {
  for (const auto& [attribute, toggle] : _attributeToggleDic) {
    toggle.onChange(this, [this, attribute](bool isOn) { onChangeAttributeToggle(attribute, isOn); });
  }
  for (const auto& [role, toggle] : _roleToggleDic) {
    toggle.onChange(this, [this, role](bool isOn) { onChangeRoleToggle(role, isOn); });
  }
  if (_resetBtn) _resetBtn.onClick(this, &UIObjFilter::onClickResetBtn);
}

void UIObjFilter::initData(IFilter& owner) {
  _iFilter = &owner;
  initToggles();
}

void UIObjFilter::initToggles() {
  const FilterManager& filter = _iFilter->filterManager();
  for (const auto& [attribute, toggle] : _attributeToggleDic) toggle.set(valueOr(filter.AttributeDic, attribute));
  for (const auto& [role, toggle] : _roleToggleDic) toggle.set(valueOr(filter.RoleDic, role));
}

void UIObjFilter::onChangeAttributeToggle(Morvek::Attribute attribute, bool isOn) {
  // A toggle can change before initData has set the owner, and there is then no filter to write
  // to.
  if (!_iFilter) return;
  _iFilter->filterManager().SelectAttribute(attribute, isOn);
  _iFilter->CompleteFilter();
}

void UIObjFilter::onChangeRoleToggle(Morvek::Role role, bool isOn) {
  if (!_iFilter) return;
  _iFilter->filterManager().SelectRole(role, isOn);
  _iFilter->CompleteFilter();
}

void UIObjFilter::onClickResetBtn() {
  if (!_iFilter) return;
  _iFilter->filterManager().Init();
  // Init has to come first: the toggles are read back from the manager, so they show its state
  // after the reset.
  initToggles();
  _iFilter->CompleteFilter();
}
