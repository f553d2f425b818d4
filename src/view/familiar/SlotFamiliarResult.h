#pragma once

#include "control/ui/UIBase.h"
#include "control/widgets/UITypeSetting.h"
#include "game/reward/ResultItem.h"
#include "view/familiar/ObjFamiliarGrade.h"

/// A familiar just won, new or turned into souls; or familiar magicite, or another item drawn with it. Layout:
/// familiar/SlotFamiliarResult.
class SlotFamiliarResult final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  /// Magicite needs no view.
  static Param MakeParam(Ref<ResultItem> resultItem, Ref<FamiliarView> familiarView) {
    return {{"result_item", resultItem}, {"familiar_view", familiarView}};
  }

  void OnActivate(const Param& param) override;

 private:
  void BuildFamiliar(const FamiliarView& view) const;
  void BuildMagicite(const ResultItem& item) const;

  UITypeSetting _viewUiTypeSetting = root();
  ui::Node _details = child("details");
  ui::Image _iconImg = child("iconImage");
  ui::Text _amountText = child("amountText");
  ui::Nested<ObjFamiliarGrade> _objFamiliarGrade = child("objFamiliarGrade");
  ui::Image _attributeImg = child("attributeImg");
  ui::Node _newObj = child("newObj");
  ui::Node _soulObj = child("soulObj");
  ui::Image _soulImg = child("soulImg");
  ui::Text _soulAmountText = child("soulAmountText");
};
