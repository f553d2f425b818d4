#pragma once

#include "control/ui/UIBase.h"
#include "control/widgets/UIButtonUtil.h"
#include "control/widgets/UITypeSetting.h"

struct EngineCoreParts;
struct EngineCorePartsModel;

/// One part of a core, where it is activated, given pieces and raised.
class SlotEngineCorePartsList final : public CustomSlotInterface {
 public:
  explicit SlotEngineCorePartsList(ui::Node root);

  /// In the list of every core's parts, a row also names its core, since the cores' parts share their names.
  static Param MakeParam(int partsId, bool namesCore = false) {
    return {{"partsId", partsId}, {"namesCore", namesCore}};
  }

  void OnActivate(const Param& param) override;

 private:
  Ref<EngineCorePartsModel> model() const;
  /// Level 0 without pieces for a part that the player lacks.
  Ref<EngineCoreParts> parts() const;
  bool isLocked() const;
  bool lacksPieces() const;
  void BuildUserInfo() const;
  void OnClickLevelUp() const;

  UITypeSetting _lockType = root();
  ui::Image _iconImage = child("iconImage");
  ui::Text _levelText = child("levelText");
  ui::Text _nameText = child("nameText");
  ui::Text _effectText = child("effectText");
  ui::Text _unlockDescText = child("unlockDescText");
  ui::Slider _pieceBar = child("pieceBar");
  ui::Button _buyPieceBtn = child("buyPieceBtn");
  ui::Text _costText = child("costText");
  UIButtonUtil _levelUpBtn = child("levelUpBtn");
  int _partsId = 0;
};
