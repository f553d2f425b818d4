#include "view/engine/UIEngineObj.h"

#include <algorithm>
#include <cmath>

#include "base/Containers.h"

void UIEngineObj::onCreate(int index) {
  idx = index;
  _enginePartArr.clear();
  _fireToggleArr.clear();
  for (int i = 1; i <= 4; ++i) _enginePartArr.push_back(child(fmt::format("engineroom/engine_{:02}", i)));
  for (int i = 1; i <= 5; ++i) _fireToggleArr.emplace_back(child(fmt::format("engineroom/ToggleCtrl/engine_{:02}", i)));
}

void UIEngineObj::Build(int grade) const {
  buildFireToggle(grade);
  buildEngineParts(grade);
}

/// The fires go round with the grades: grade 1 lights the first, grade 6 the first again.
void UIEngineObj::buildFireToggle(int grade) const {
  if (_fireToggleArr.empty()) return;
  for (const auto& toggle : _fireToggleArr) toggle.setWithoutNotify(false);
  const int lit = std::clamp(((grade - 1) % 5 + 5) % 5, 0, countOf(_fireToggleArr) - 1);
  _fireToggleArr[lit].setWithoutNotify(true);
}

/// A part comes with every five grades, four at most, and all four at each twentieth grade.
void UIEngineObj::buildEngineParts(int grade) const {
  const int shown = grade % 20 == 0 ? 4 : static_cast<int>(std::floor(std::fmod(grade * 0.2, 4.0)));
  for (int i = 0; i < countOf(_enginePartArr); ++i) _enginePartArr[i].setActive(i < shown);
}
