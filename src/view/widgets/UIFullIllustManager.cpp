#include "view/widgets/UIFullIllustManager.h"

#include "engine/world/Prefab.h"
#include "game/data/soul_dungeon/PlayerSoulDungeon.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/SoulDungeonDataSet.h"

namespace {

std::string baseKey(int heroId) {
  if (!HeroDataSet::getHeroModel(heroId)) return "illust/Illust_Full_Common_1.prefab";
  return fmt::format("illust/Illust_Full_{}.prefab", heroId);
}

bool isBaseLook(int skinId) {
  return skinId == 0 || skinId == 1 || skinId == SoulDungeonDataSet::constModel()->ghost_skin_id;
}

bool showSkin(const ui::FigureView& view, int heroId, int skinId) {
  const auto key = fmt::format("illust/Illust_Full_{}_{}.prefab", heroId, skinId);
  try {
    return engine::Prefab::find(key) && view.setPrefab(key);
  } catch (const Error&) {
    // A definition may answer for a whole family of keys, and fail only when it finds no figure.
    return false;
  }
}

}  // namespace

void UIFullIllustManager::ShowFullIllust(int heroId, int skinId, Callback<> cb) {
  _parent.setActive(true);
  engine::guarded("showing an illustration", [&] {
    if (isBaseLook(skinId) || !showSkin(_parent, heroId, skinId)) _parent.setPrefab(baseKey(heroId));
  });
  cb();
}

void UIFullIllustManager::Preload(const std::vector<int>& heroIds) const {
  for (const int heroId : heroIds) engine::Prefab::find(baseKey(heroId));
}
