#pragma once

#include "control/ui/UIBase.h"
#include "control/widgets/UITypeSetting.h"

struct IUIHeroInfo;

/// A round portrait that opens the hero's page.
class ObjHeroCircle final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  static Param MakeParam(int heroId, const IUIHeroInfo* uiHeroInfo) {
    return {{"heroId", heroId}, {"iUiHeroInfo", uiHeroInfo}};
  }

  void OnCreate() override;
  void OnActivate(const Param& param) override;

 private:
  ui::Button _thisBtn = root();
  UITypeSetting _attributeUITypeSetting = root();
  ui::Image _thumImg = child("thumImg");
  int _heroId = 0;
  const IUIHeroInfo* _uiHeroInfo = nullptr;
};
