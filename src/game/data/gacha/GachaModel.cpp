/*
 * Fills the gacha banners and works out the rates shown for them. The rate text is split into
 * named numbers when a banner is read; the chances of single heroes are computed at the first
 * request, because they need the hero pools and hero rows of other data sets. They are then kept
 * in the model.
 */
#include "game/data/gacha/GachaModel.h"

#include "base/Text.h"
#include "game/data/event/BannerName.h"
#include "game/data/hero/HeroModel.h"
#include "game/data_set/GachaDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "util/Locale.h"

void GachaConstModel::setdata(const Json& json) {
  BEAN_FILL(json, mileage_use_price, one_gacha_price, multi_gacha_price, default_banner_image);
}

void GachaModel::setdata(const Json& json) {
  BEAN_FILL(json, id, mileage_max, pick_prob, order, banner_img, base_pool_id, pick_pool_id, is_event, is_collabo,
            prob_data, is_view);
  // Pieces are separated by blanks, name and rate by a comma: "prob3_one,0.02" stores 0.02 under
  // `prob3_one`. A piece without a readable rate is skipped.
  for (const auto& piece : text::split(prob_data, " ")) {
    const auto pair = text::split(piece, ",");
    const auto rate = pair.size() > 1 ? text::tryDouble(pair[1]) : std::nullopt;
    if (rate) probData.emplace(pair[0], static_cast<float>(*rate));
  }
}

const OrderedMap<int, float>& GachaModel::getHeroProbData() {
  // The optional tells "not computed yet" from "computed but empty", so a banner without heroes is
  // not worked out again at each call.
  if (!_heroProbData) initHeroProbData();
  return *_heroProbData;
}

void GachaModel::initHeroProbData() {
  auto& chances = _heroProbData.emplace();
  const auto addPool = [&](int poolId, float (GachaModel::*chanceOf)(int) const) {
    const auto* pool = GachaDataSet::getHeroPoolList(poolId);
    if (!pool) return std::vector<int>{};
    for (const int heroId : *pool) {
      // Adding matters for a hero in both pools: 0.01 from the base pool and 0.005 from the pick
      // pool show as 0.015. A hero without a model row gets no chance but stays in the returned
      // pool list.
      if (const auto hero = HeroDataSet::getHeroModel(heroId)) chances[heroId] += (this->*chanceOf)(hero->base_grade);
    }
    return *pool;
  };
  basePoolList = addPool(base_pool_id, &GachaModel::baseProbOne);
  pickPoolList = addPool(pick_pool_id, &GachaModel::eventProbOne);
}

float GachaModel::baseProbOne(int grade) const { return valueOr(probData, fmt::format("prob{}_one", grade)); }
float GachaModel::eventProbOne(int grade) const { return valueOr(probData, fmt::format("event_prob{}_one", grade)); }

float GachaModel::gradeProb(int grade) const {
  // These keys lack the `_one` ending of the rates used for single heroes. A name that the banner
  // does not list counts as 0.
  return valueOr(probData, fmt::format("prob{}", grade)) + valueOr(probData, fmt::format("event_prob{}", grade));
}

std::string GachaModel::getRatePopupTitleStr() const { return Locale::getValue("GACHA.GACHA_RATE_TITLE_1"); }
std::string GachaModel::getRatePopupInfoStr() const { return Locale::getValue("GACHA.GACHA_RATE_INFO_1"); }
std::string GachaModel::getBannerUrl() const { return BannerName::url(banner_img); }
std::string GachaModel::getEventBannerUrl() const { return BannerName::withEnding(banner_img, "_s.png"); }

void GachaAdjust::setdata(const Json& json) { BEAN_FILL(json, player_id, gacha_id, mileage); }
