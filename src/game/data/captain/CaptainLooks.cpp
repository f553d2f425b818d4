/*
 * Reads the costume, style and colour tables. A costume also unpacks two strings: a list of effect
 * ids, which become stat bonuses, and a list of hair pairs, which become a map from hair style to
 * variant. The hair row later uses that map to choose its asset for a costume. Derived style rows
 * call their parent's setdata first and then read just the fields they add.
 */
#include "game/data/captain/CaptainLooks.h"

#include "base/Error.h"
#include "base/Text.h"
#include "game/data_set/CaptainDataSet.h"
#include "util/Locale.h"
#include "util/Log.h"
#include "util/TimeControl.h"
#include "util/ZUtil.h"

void CaptainSkinEffectModel::setdata(const Json& json) {
  BEAN_FILL(json, id, effect_type, effect_target, locale_key, effect_value);
  // The key effect_type is read twice: as text above, and here as a stat type.
  read(json, "effect_type", statType);
  read(json, "feature_type", featureType);
  read(json, "feature_value", featureValue);
}

// Meant to run once per object, because the stat map, the effect list and the hair map are added
// to without being emptied; a second run would meet its own hair styles as duplicates and throw.
void CaptainSkinModel::setdata(const Json& json) {
  BEAN_FILL(json, id, skin_name, prefab_female_key, prefab_male_key, skeleton_female_key, skeleton_male_key,
            is_for_sale, order, effect_list, is_active, active_time, costume_hair_list);

  for (const auto& piece : text::split(effect_list, " ")) {
    const auto effectId = text::tryInt(piece);
    const auto effect = effectId ? CaptainDataSet::GetSkinEffectModel(*effectId) : nullptr;
    // Pieces that are not numbers and ids without a row are passed over, so "3 x 5" keeps 3 and 5
    // if both have rows.
    if (!effect) continue;
    addStat(skinStatDic, effect->statType, effect->effect_value);
    effectList.push_back(effect->id);
  }

  // Each piece is a hair style and its variant: "12,3 15,0" maps 12 to 3 and 15 to 0. This list is
  // stricter than the effects, as a pair with a number missing throws at `at`.
  for (const auto& piece : text::split(costume_hair_list, " ", text::Empty::Skip)) {
    const auto pair = text::splitInts(piece, ",");
    if (!costumeHairMap.emplace(pair.at(0), pair.at(1)).second)
      throw Error("The hair style {} is listed twice", pair[0]);
  }
}

std::string CaptainSkinModel::name() const { return Locale::get(fmt::format("DB_CAPTAIN_SKIN_NAME_{}", id)); }
std::string CaptainSkinModel::desc() const { return Locale::get(fmt::format("DB_CAPTAIN_SKIN_DESC_{}", id)); }
// The flag alone is not enough; the start time must have passed as well.
bool CaptainSkinModel::isActive() const { return is_active && TimeControl::nowIsAfter(active_time); }

void CaptainStyleModel::setdata(const Json& json) { BEAN_FILL(json, id, name, asset_key, region_key, is_for_sale); }

void CaptainGenderStyleModel::setdata(const Json& json) {
  CaptainStyleModel::setdata(json);
  BEAN_FILL(json, img_key, order, gender);
}

void CaptainStyleHairModel::setdata(const Json& json) {
  CaptainGenderStyleModel::setdata(json);
  BEAN_FILL(json, region_front_key, region_back_key);
}

std::string CaptainStyleHairModel::getAssetKey(const Ref<CaptainSkinModel>& skinModel) const {
  if (!skinModel) {
    Log::i("스킨 없음");
    return asset_key;
  }
  const int variant = skinModel->getCostumeHairIdx(id);
  // A hair that the costume does not list, or lists with a negative variant, keeps its ordinary
  // asset.
  if (!skinModel->isCostumeHair(id) || variant < 0) return asset_key;
  // With asset_key "hair/h01", img_key "h01" and variant 2, the result is
  // "hair/costume_hair/h01_2". Every occurrence of img_key in the path is replaced.
  return text::replaceAll(asset_key, img_key, fmt::format("costume_hair/{}_{}", img_key, variant));
}

void CaptainStyleWeaponModel::setdata(const Json& json) {
  CaptainStyleModel::setdata(json);
  BEAN_FILL(json, region_weapon_key, region_effect_key);
}

void CaptainColorModel::setdata(const Json& json) { BEAN_FILL(json, color_id, key, type, code, order); }

engine::Color CaptainColorModel::GetColor() const { return ZUtil::hexToColor(code); }
