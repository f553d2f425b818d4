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
  /// With the hero's face, which is looked up only when the row is made: a table may list dozens of heroes whose rows
  /// never come into sight, and a face is drawn from the hero's whole figure.
  static Param MakeHeroParam(int heroId, std::string name, float rate, bool isPickUp = false) {
    return {{"name", name}, {"rate", rate}, {"heroFace", heroId}, {"isPickUp", isPickUp}};
  }
  static std::string percentOf(float rate);

  void OnActivate(const Param& param) override;

 private:
  ui::Image _iconImage = child("iconImage");
  ui::Text _nameText = child("nameText");
  ui::Text _rateText = child("rateText");
};

/// The outcomes of one grade, part or tier under their total chance. Layout: reward/RateSection.
///
/// A box may hold a hundred outcomes, most of them below the fold. A row is made when its place comes near sight
/// (`showRowsAbove`); until then the section keeps the room of the rows still to come, so that nothing moves and the
/// scroll reaches as far as it will once all are made.
class RateSection final : public ui::View {
 public:
  using View::View;

  void setTotal(const std::string& percent) const;
  /// A section without any chance is hidden.
  void setTotal(float rate) const;
  void add(const Param& row);
  /// Takes the rows back, and hides the section until it gets a total.
  void clear();
  /// Makes the rows whose top is above `bottom`, in display coordinates; the first row is made in any case.
  void showRowsAbove(float bottom);
  int rowCount() const { return countOf(_params); }

 private:
  void makeRow();
  void reserveRoom() const;

  ui::Text _probText = child("probText");
  ui::Node _rowsBox = child("rows");
  ui::Node _reserve = child("reserve");
  SlotPool<SlotResultItemRate> _pool{_rowsBox};
  std::vector<SlotResultItemRate*> _rows;
  std::vector<Param> _params;
  float _rowHeight = 0;
};
