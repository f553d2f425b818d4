#pragma once

#include "engine/ui/View.h"
#include "game/data/CommonEnum.h"

class FilterManager;

/// The screen that a filter bar belongs to.
class IFilter {
 public:
  virtual FilterManager& filterManager() = 0;
  /// Applies the filter to the screen's list again.
  virtual void CompleteFilter() = 0;

 protected:
  ~IFilter() = default;
};

/// Toggles that filter heroes by element and role. Layout: widgets/UIObjFilter, or any with some of its named parts.
class UIObjFilter final : public ui::View {
 public:
  explicit UIObjFilter(ui::Node root);

  /// At each opening: shows the owner's selection. The owner must live as long as the bar.
  void initData(IFilter& owner);

 private:
  void initToggles();
  void onChangeAttributeToggle(Morvek::Attribute attribute, bool isOn);
  void onChangeRoleToggle(Morvek::Role role, bool isOn);
  void onClickResetBtn();

  OrderedMap<Morvek::Attribute, ui::Toggle> _attributeToggleDic = childrenOf("attributeToggleGroup");
  OrderedMap<Morvek::Role, ui::Toggle> _roleToggleDic = childrenOf("roleToggleGroup");
  ui::Button _resetBtn = optionalChild("resetBtn");
  IFilter* _iFilter = nullptr;
};
