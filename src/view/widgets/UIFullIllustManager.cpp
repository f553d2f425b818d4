#include "view/widgets/UIFullIllustManager.h"

#include "engine/world/Prefab.h"
#include "game/data/soul_dungeon/PlayerSoulDungeon.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/SoulDungeonDataSet.h"

namespace {

constexpr auto DummyKey = "illust/Illust_Full_Common_1.prefab";

std::string baseKey(int heroId) { return fmt::format("illust/Illust_Full_{}.prefab", heroId); }

std::string skinKey(int heroId, int skinId) { return fmt::format("illust/Illust_Full_{}_{}.prefab", heroId, skinId); }

/// The awakened skin has a picture of its own, as it has a figure of its own; the ghost wears the hero's.
bool isBaseLook(int skinId) { return skinId == 0 || skinId == SoulDungeonDataSet::constModel()->ghost_skin_id; }

/// The frame in which the picture is asked for draws it first. A figure that has gone has nothing left to draw.
engine::Routine callOnceWhole(ui::FigureView view, Callback<> cb) {
  co_await engine::nextFrame();
  co_await engine::whilst([view] { return view && view.isRasterising(); });
  cb();
}

}  // namespace

engine::Object* UIFullIllustManager::instantiate(const std::string& prefabKey) const {
  const auto prefab = engine::Prefab::find(prefabKey);
  return prefab ? &prefab->instantiate(_parent.stage(), false) : nullptr;
}

engine::Object* UIFullIllustManager::cached(IllustKey key) const {
  const auto found = _objDic.find(key);
  return found == _objDic.end() ? nullptr : found->second.get();
}

void UIFullIllustManager::show(engine::Object* illustration) {
  _currentObj = illustration;
  if (illustration) illustration->setActive(true);
}

void UIFullIllustManager::ShowFullIllust(int heroId, int skinId, Callback<> cb) {
  if (_currentObj) _currentObj->setActive(false);
  _currentObj = nullptr;
  engine::guarded("showing an illustration", [&] {
    if (!HeroDataSet::getHeroModel(heroId)) {
      if (!_dummyObj) _dummyObj = instantiate(DummyKey);
      return show(_dummyObj.get());
    }
    const IllustKey key{heroId, isBaseLook(skinId) ? 0 : skinId};
    if (!cached(key)) {
      engine::Object* made = nullptr;
      try {
        if (key.second != 0) made = instantiate(skinKey(heroId, key.second));
      } catch (const Error&) {
        // A definition may answer for a whole family of keys, and fail only when it finds no figure.
      }
      // The hero's own picture stands for a skin that has none, under the skin's key.
      if (!made) made = instantiate(baseKey(heroId));
      if (made) _objDic[key] = made;
    }
    show(cached(key));
  });
  _wait.stopAll();
  _wait.start(callOnceWhole(_parent, std::move(cb)));
}

void UIFullIllustManager::Preload(const std::vector<int>& heroIds) {
  for (const int heroId : heroIds) {
    if (!HeroDataSet::getHeroModel(heroId) || cached({heroId, 0})) continue;
    try {
      if (engine::Object* made = instantiate(baseKey(heroId))) _objDic[{heroId, 0}] = made;
    } catch (const Error&) {
      // A picture that cannot be made is reported when it is asked for.
    }
  }
}

void UIFullIllustManager::SetAllIllustActive(bool isActive) const {
  for (const auto& [key, illustration] : _objDic) {
    if (illustration) illustration->setActive(isActive);
  }
}
