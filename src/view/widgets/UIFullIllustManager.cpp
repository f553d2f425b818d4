#include "view/widgets/UIFullIllustManager.h"

#include "engine/world/Prefab.h"
#include "game/data/soul_dungeon/PlayerSoulDungeon.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/SoulDungeonDataSet.h"

namespace {

std::string baseKey(int heroId) { return fmt::format("illust/Illust_Full_{}.prefab", heroId); }

std::string keyOf(int heroId, int skinId) {
  if (!HeroDataSet::getHeroModel(heroId)) return "illust/Illust_Full_Common_1.prefab";
  if (skinId == 0 || skinId == 1 || skinId == SoulDungeonDataSet::constModel()->ghost_skin_id) return baseKey(heroId);
  const auto skinKey = fmt::format("illust/Illust_Full_{}_{}.prefab", heroId, skinId);
  return engine::Prefab::find(skinKey) ? skinKey : baseKey(heroId);
}

}  // namespace

void UIFullIllustManager::ShowFullIllust(int heroId, int skinId, Callback<> cb) {
  _parent.setActive(true);
  engine::guarded("showing an illustration", [&] { _parent.setPrefab(keyOf(heroId, skinId)); });
  cb();
}

void UIFullIllustManager::Preload(const std::vector<int>& heroIds) const {
  for (const int heroId : heroIds) engine::Prefab::find(keyOf(heroId, 0));
}
