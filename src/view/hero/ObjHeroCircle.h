/*
 * Declares a portrait slot whose `MakeParam` packs the hero's id and list source under the keys
 * that `OnActivate` reads back, so the two must change together.
 */
#pragma once

#include "control/ui/UIBase.h"
#include "control/widgets/UITypeSetting.h"
#include "game/screens/Hero.h"

/// A round portrait that opens the hero's page.
class ObjHeroCircle final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  static Param MakeParam(int heroId, HeroListSource uiHeroInfo) {
    return {{"heroId", heroId}, {"iUiHeroInfo", uiHeroInfo}};
  }

  void OnCreate() override;
  void OnActivate(const Param& param) override;

 private:
  ui::Button _thisBtn = root();
  UITypeSetting _attributeUITypeSetting = root();
  ui::Image _thumImg = child("thumImg");
  int _heroId = 0;
  HeroListSource _uiHeroInfo;
};
