/*
 * Turns names into sprites and sounds. Sprite lookups all end in `findSprite`, which is silent;
 * `getSpriteFromAtlas` adds the report, and the hero pictures add a fallback. The skin source set
 * at run time decides which picture an owned hero gets.
 */
#include "control/resource/ResourceManager.h"

#include <fmt/format.h>

#include "base/Text.h"
#include "engine/core/Console.h"

using engine::Sprite;

namespace ResourceManager {
namespace {

std::function<int(int)> heroSkinOf;

// The first lookup is silent, so a defect is reported only when the fallback is missing too.
Sprite spriteOr(std::string_view atlas, std::string_view name, std::string_view fallback) {
  const auto sprite = findSprite(atlas, name);
  return sprite ? sprite : getSpriteFromAtlas(atlas, fallback);
}

}  // namespace

Sprite findSprite(std::string_view atlas, std::string_view name) {
  constexpr std::string_view prefix = "UIAtlas_Dynamic_";
  // "UIAtlas_Dynamic_Base_Point" becomes "Base_Point" here and "base_point" below.
  if (atlas.starts_with(prefix)) atlas.remove_prefix(prefix.size());
  // The icons that a text can hold come from several atlases, so they also serve whoever names none.
  return Sprite::find(atlas.empty() ? "inline" : text::lower(atlas), name);
}

Sprite getSpriteFromAtlas(std::string_view atlas, std::string_view name) {
  const auto sprite = findSprite(atlas, name);
  if (!sprite) {
    engine::Console::defect(fmt::format("==================Sprite is NULL. CHECK THIS OUT :: {} - {}", atlas, name));
  }
  return sprite;
}

Sprite GetRedDiamondSprite() { return getSpriteFromAtlas(AtlasName::RESULT_REWARD, "icon_resultitem_60000"); }

Sprite getHeroThumbnail(int heroId, int skin) {
  // Hero 12 gives "thum_12" in skin 0 and "thum_12_3" in skin 3.
  const auto name = skin == 0 ? fmt::format("thum_{}", heroId) : fmt::format("thum_{}_{}", heroId, skin);
  return spriteOr(AtlasName::HERO_THUMBNAIL, name, "thum_1");
}

Sprite getHeroThumbnail(int heroId, bool isUseBasic) {
  // Without a skin source the basic skin is used, as calling an empty `std::function` throws. The
  // second argument is an `int`, which picks the other overload.
  return getHeroThumbnail(heroId, isUseBasic || !heroSkinOf ? 0 : heroSkinOf(heroId));
}

Sprite getHeroDialogueThumbnail(int heroId, int faceId) {
  return spriteOr(AtlasName::DIALOG_THUMBNAIL, fmt::format("Dialog_Thum_{}_{}", heroId, faceId), "Dialog_Thum_1_1");
}

void setHeroSkinSource(std::function<int(int)> skinOf) { heroSkinOf = std::move(skinOf); }

engine::AudioClip loadSound(std::string_view key) { return engine::AudioClip::find(text::lower(key)); }

}  // namespace ResourceManager
