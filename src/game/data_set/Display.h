#pragma once

#include <string>

#include "control/resource/ResourceManager.h"
#include "util/Locale.h"

/// The text under a key with numbers in it: `textFor("KNIGHT.NAME_{}", heroId)`.
template <class... Ids>
std::string textFor(fmt::format_string<Ids...> key, Ids&&... ids) {
  return Locale::get(fmt::format(key, std::forward<Ids>(ids)...));
}

/// The sprite under a name with numbers in it.
template <class... Ids>
engine::Sprite spriteFor(std::string_view atlas, fmt::format_string<Ids...> name, Ids&&... ids) {
  return ResourceManager::getSpriteFromAtlas(atlas, fmt::format(name, std::forward<Ids>(ids)...));
}

/// The icon that a row names among those of the skills; none without a row.
template <class Row>
engine::Sprite skillIconOf(const Row& row) {
  return row ? ResourceManager::getSpriteFromAtlas(AtlasName::SKILL_ICON, row->icon) : engine::Sprite();
}
