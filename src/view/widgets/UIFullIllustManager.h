#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "base/Callback.h"
#include "engine/core/Routine.h"
#include "engine/ui/FigureView.h"

/// Shows one hero's full illustration at a time in a `Figure` (`fit: false`; a zoom of 1 is 130 pixels). Each picture
/// is made once, and then kept hidden under the figure until it is asked for again. They load at once, so the latest
/// request always wins; but a large one is drawn over several frames, and a request is answered once it shows whole.
class UIFullIllustManager {
 public:
  UIFullIllustManager(ui::Node parent) : _parent(std::move(parent)) {}

  /// A skin without a picture shows the hero's own, and an unknown hero a stand-in. `cb` runs once it is drawn whole,
  /// from the next frame on, and after a failure too; a later request drops it uncalled.
  void ShowFullIllust(int heroId, int skinId, Callback<> cb = {});
  void ShowFullIllust(int heroId, Callback<> cb = {}) { ShowFullIllust(heroId, 0, std::move(cb)); }
  void Preload(const std::vector<int>& heroIds);
  /// Every picture made so far, but the stand-in.
  void SetAllIllustActive(bool isActive) const;

 private:
  /// A hero and a skin, 0 for the hero's own look.
  using IllustKey = std::pair<int, int>;

  /// A hidden copy under the figure, or null for a missing picture.
  engine::Object* instantiate(const std::string& prefabKey) const;
  engine::Object* cached(IllustKey key) const;
  void show(engine::Object* illustration);

  ui::FigureView _parent;
  engine::RoutineHost _wait;
  std::map<IllustKey, Handle<engine::Object>> _objDic;
  Handle<engine::Object> _dummyObj;
  Handle<engine::Object> _currentObj;
};
