#pragma once

#include "control/ui/UIBase.h"
#include "util/ObjectPool.h"

/// One possible outcome and its chance. Layout: reward/SlotResultItemRate.
class SlotResultItemRate final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  /// `rate` is a fraction of 1.
  static Param MakeParam(std::string name, float rate, engine::Sprite icon, bool isPickUp = false) {
    return {{"name", name}, {"rate", rate}, {"icon", icon}, {"isPickUp", isPickUp}};
  }
  static std::string percentOf(float rate);

  void OnActivate(const Param& param) override;

 private:
  ui::Image _iconImage = child("iconImage");
  ui::Text _nameText = child("nameText");
  ui::Text _rateText = child("rateText");
};

/// The outcomes of one grade, part or tier under their total chance. Layout: reward/RateSection.
class RateSection final : public ui::View {
 public:
  using View::View;

  void setTotal(const std::string& percent) const;
  /// A section without any chance is hidden.
  void setTotal(float rate) const;
  void add(const Param& row);
  /// Takes the rows back, and hides the section until it gets a total.
  void clear();

 private:
  ui::Text _probText = child("probText");
  SlotPool<SlotResultItemRate> _pool{child("rows")};
  std::vector<SlotResultItemRate*> _rows;
};
