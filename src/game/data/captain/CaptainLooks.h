#pragma once

#include "engine/core/Geometry.h"
#include "game/data/StatMap.h"
#include "game/data/captain/PlayerCaptain.h"

/// A bonus for owning a costume: to a stat, or to a feature.
struct CaptainSkinEffectModel : Bean {
  int id = 0;
  std::string effect_type;
  std::string effect_target;
  std::string locale_key;
  StatType statType{};
  BBNumber effect_value;
  FeatureType featureType{};
  BBNumber featureValue;

  void setdata(const Json& json) override;
  /// Always empty: a costume's bonus is described by its locale key. Nothing in the game calls it.
  std::string getEffectStr() const { return {}; }
};

/// A costume. The skin effects must be loaded before one is filled.
struct CaptainSkinModel : Bean {
  int id = 0;
  std::string skin_name;
  std::string prefab_female_key;
  std::string prefab_male_key;
  std::string skeleton_female_key;
  std::string skeleton_male_key;
  int is_for_sale = 0;
  int order = 0;
  bool is_active = false;
  int64_t active_time = 0;
  std::string effect_list;
  std::vector<int> effectList;
  StatMap skinStatDic;
  std::string costume_hair_list;
  OrderedMap<int, int> costumeHairMap;  // hair style to the variant that fits under the costume

  void setdata(const Json& json) override;
  /// The costume's locale texts. Nothing in the game calls them.
  std::string name() const;
  std::string desc() const;
  bool isActive() const;
  BBNumber GetCostumeStatBonus(StatType type) const { return valueOr(skinStatDic, type); }
  bool isCostumeHair(int hairId) const { return costumeHairMap.contains(hairId); }
  int getCostumeHairIdx(int hairId) const { return valueOr(costumeHairMap, hairId, -1); }
};

struct CaptainStyleModel : Bean {
  int id = 0;
  std::string name;
  std::string asset_key;
  std::string region_key;
  int is_for_sale = 0;

  void setdata(const Json& json) override;
};

/// A style that the look editor offers to one gender.
struct CaptainGenderStyleModel : CaptainStyleModel {
  std::string img_key;
  int order = 0;
  PlayerCaptain::Gender gender = PlayerCaptain::Gender::Female;

  void setdata(const Json& json) override;
};

struct CaptainStyleEyeModel : CaptainGenderStyleModel {};

struct CaptainStyleHairModel : CaptainGenderStyleModel {
  std::string region_front_key;
  std::string region_back_key;

  void setdata(const Json& json) override;
  /// The asset of this hair when worn with that costume.
  std::string getAssetKey(const Ref<CaptainSkinModel>& skinModel) const;
};

struct CaptainStyleWeaponModel : CaptainStyleModel {
  std::string region_weapon_key;
  std::string region_effect_key;

  void setdata(const Json& json) override;
};

struct CaptainColorModel : Bean {
  int color_id = 0;
  std::string key;
  std::string type;  // "hair" or "eye"
  std::string code;
  int order = 0;

  void setdata(const Json& json) override;
  engine::Color GetColor() const;
  /// The same colour as `GetColor`, for a hair. Nothing in the game calls it.
  engine::Color GetHairColor() const { return GetColor(); }
};
