/*
 * Shows a figure and a prefab on one stage object, made on first use and found by name afterwards,
 * so the methods need no setup call. The skeleton sits on the stage itself and the prefab in a
 * child holder, so replacing one leaves the other.
 */
#include "engine/ui/FigureView.h"

#include "engine/world/Prefab.h"

namespace ui {
namespace {

constexpr auto StageName = "#stage";
constexpr auto PrefabHolderName = "#prefab";

}  // namespace

engine::Object& FigureView::stage() const {
  if (engine::Object* existing = object().find(StageName)) return *existing;
  engine::Object& made = object().createChild(StageName);
  made.layer = engine::Layers::id("UI");
  made.add<engine::Skeleton>().isRealTime = true;
  // Made together with the stage, so `setPrefab` can dereference its lookup unchecked.
  made.createChild(PrefabHolderName);
  return made;
}

engine::Skeleton& FigureView::skeleton() const { return *stage().get<engine::Skeleton>(); }

bool FigureView::set(std::string_view figureKey, const std::string& animation, std::string skin) const {
  skeleton().setFigure(engine::Figure::find(figureKey), std::move(skin));
  if (!skeleton().figure()) return false;
  if (!animation.empty()) skeleton().play(0, animation, true);
  return true;
}

engine::Object* FigureView::setPrefab(std::string_view prefabKey) const {
  engine::Object& holder = *stage().find(PrefabHolderName);
  for (const auto& old : holder.children()) old->destroy();
  const auto prefab = engine::Prefab::find(prefabKey);
  return prefab ? &prefab->instantiate(holder) : nullptr;
}

}  // namespace ui
