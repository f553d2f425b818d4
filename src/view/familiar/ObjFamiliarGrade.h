#pragma once

#include "engine/ui/View.h"

/// The badge of a familiar's grade or, from 1 on, of its transcendence. Layout: familiar/ObjFamiliarGrade.
class ObjFamiliarGrade final : public ui::View {
 public:
  using View::View;

  void BuildGrade(int grade, int transcend) const;
};
