#pragma once

#include "control/widgets/UITypeSetting.h"
#include "engine/ui/View.h"
#include "util/Param.h"

/// A hero's soul. Layout: common/ObjSoul.
class ObjSoul final : public ui::View {
 public:
  using View::View;

  /// Hero 0 is an empty orb.
  static Param MakeParam(int heroId) { return {{"hero_id", heroId}}; }
  void onActive(const Param& param);

 private:
  UITypeSetting _uiTypeSetting = root();
  ui::Image _thum = child("thum");
};

/// A material of an awakening: a soul, or the place for one. Its owner writes "enumValueText". Layout:
/// common/ObjAwakenSoul.
class ObjAwakenSoul final : public ui::View {
 public:
  using View::View;

  /// Hero 0 stands for any hero.
  static Param MakeParam(bool isEmpty, int heroId, bool isLack) {
    return {{"is_empty", isEmpty}, {"hero_id", heroId}, {"is_lack", isLack}};
  }
  void BuildInfo(const Param& param);

 private:
  ui::Nested<ObjSoul> _objSoul = child("objSoul");
  UITypeSetting _uiTypeSetting = root();
  ui::Text _enumValueText = child("enumValueText");
  ui::Image _attributeImage = child("attributeImage");
};
