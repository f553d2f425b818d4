#pragma once

#include "control/ui/UIBase.h"
#include "view/common/ObjHeroGradeGrid.h"
#include "view/reward/SlotResultReward.h"

struct HeroView;

/// A hero just won: new, or turned into souls. A tap tells more. Layout: reward/SlotResultItemHero.
class SlotResultItemHero final : public CustomSlotInterface {
 public:
  explicit SlotResultItemHero(ui::Node root);

  static Param MakeParam(Ref<HeroView> heroView) { return {{"heroView", heroView}}; }

  void OnActivate(const Param& param) override;
  /// With that many stars.
  void Build(const Ref<HeroView>& heroView, int grade);

 private:
  void OnClickThisBtn() const;

  UITypeSetting _type = root();
  ui::Image _thumbnail = child("thumbnail");
  ui::Image _roleImage = child("roleImage");
  ui::Image _attributeImage = child("attributeImage");
  ui::Text _nameText = child("nameText");
  ui::Nested<ObjHeroGradeGrid> _gradeObj = child("gradeObj");
  ui::Nested<SlotResultReward> _soulSlot = child("soulSlot");
  Ref<HeroView> _heroView;
};
