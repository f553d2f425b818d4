#pragma once

#include <vector>

#include "engine/ui/View.h"
#include "engine/ui/Widgets.h"

/// The engine room's engine as its grade draws it: up to four parts bolted on, and one of five fires lit. Layout:
/// engine/UIEngineObj.
class UIEngineObj final : public ui::View {
 public:
  using View::View;

  void onCreate(int index);
  void Build(int grade) const;
  void buildFireToggle(int grade) const;
  void buildEngineParts(int grade) const;

  int idx = 0;

 private:
  std::vector<ui::Node> _enginePartArr;
  std::vector<ui::Toggle> _fireToggleArr;
};
