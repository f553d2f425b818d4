#pragma once

#include "control/widgets/UIButtonUtil.h"
#include "control/widgets/UITypeSetting.h"
#include "engine/ui/View.h"
#include "game/screens/Hero.h"
#include "view/common/ObjHeroGradeGrid.h"

/// One hero of a growth event: the event's bonus at his grade and at his awakening. Its shortcut opens his level-up
/// page, paging through the player's heroes. Layout: event/page/SlotEventGrowthDiary.
class SlotEventGrowthDiary final : public ui::View, public IUIHeroInfo {
 public:
  using View::View;

  void OnCreate();
  /// `isSeasonal`: the buffs of the seasonal event, else those of the event dungeon.
  void Build(bool isSeasonal, int heroId);

  RefList<HeroModel> CurrentHeroModelList() const override { return _heroModelList; }

 private:
  void BuildThumbnail();
  void BuildStars();
  void OnClickShortCutBtn();

  UITypeSetting _attributeUiTypeSetting = child("attribute");
  ui::Image _heroTumbImg = child("heroTumbImg");
  ui::Nested<ObjHeroGradeGrid> _noramlObjHeroGradeGrid = child("normalGradeGrid");
  ui::Text _normalBuffText = child("normalBuffText");
  ui::Nested<ObjHeroGradeGrid> _awakenObjHeroGradeGrid = child("awakenGradeGrid");
  ui::Text _awakenBuffText = child("awakenBuffText");
  UIButtonUtil _shortCutBtn = child("shortCutBtn");
  RefList<HeroModel> _heroModelList;
  int _heroId = 0;
  bool _isSeasonal = false;
};
