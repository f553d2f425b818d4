/*
 * Fills help pages, external links and banners from JSON rows, and works out the address of a help
 * page's banner picture.
 */
#include "game/data/contents/HelpModel.h"

#include "game/services/WebBannerManager.h"

void HelpModel::setdata(const Json& json) {
  BEAN_FILL(json, id, banner_img);
  read(json, "link_list", linkList);
}

std::string HelpModel::getBannerUrl() const {
  // An empty banner_img falls back to a name built from the id: id 7 gives
  // ingame_help_banner_7.png.
  return WebBannerManager::BANNER_IMG_URL() +
         (banner_img.empty() ? fmt::format("ingame_help_banner_{}.png", id) : banner_img);
}

void ExternalSourceModel::setdata(const Json& json) { BEAN_FILL(json, id, language, link); }

void BannerBean::setdata(const Json& json) { BEAN_FILL(json, key, link, content, start_at, end_at, order, is_big); }
