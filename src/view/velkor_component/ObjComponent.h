#pragma once

#include "control/widgets/UITypeSetting.h"
#include "engine/ui/View.h"
#include "game/data/velkor/VelkorComponent.h"

/// The picture of a component: its icon, a frame of its grade and its level. Layout: velkor_component/ObjComponent.
class ObjComponent final : public ui::View {
 public:
  using View::View;

  /// An empty component leaves the picture as it was.
  void BuildBase(const VelkorComponent& component) const;

 private:
  ui::Image _icon = root();
  UITypeSetting _gradeType = root();
  ui::Text _levelText = child("levelText");
};
