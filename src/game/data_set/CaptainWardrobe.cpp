/*
 * Serves the captain's look tables and tells which look options still carry a red dot. initLooks
 * fills one shared state, and the getters look rows up in it, with lists of colours, hair and eyes
 * sorted by their order field. The stat and text functions build on those getters. For the red
 * dots, a colour, hair or eye becomes an Option, whose local flag is read by
 * GetCaptainCustomizeRedDotView and isExistCustomizeRedDot and written by
 * SetCaptainCustomizeRedDotView.
 */
#include "game/data/Table.h"
#include "game/data/captain/CaptainLooks.h"
#include "game/data_set/CaptainDataSet.h"
#include "game/data_set/Display.h"
#include "game/data_set/PlayerDataSet.h"
#include "util/CSave.h"

using Gender = PlayerCaptain::Gender;

namespace CaptainDataSet {
namespace {

// Keyed by gender and then id, so a male and a female style may use the same id, and list(gender)
// gives one gender's rows.
template <class Style>
using StyleTable = Table<Style, &Style::gender, &Style::id>;

struct State {
  Table<CaptainSkinEffectModel, &CaptainSkinEffectModel::id> skinEffects;
  Table<CaptainSkinModel, &CaptainSkinModel::id> skins;
  Table<CaptainColorModel, &CaptainColorModel::type, &CaptainColorModel::color_id> colors;
  Table<CaptainStyleWeaponModel, &CaptainStyleWeaponModel::id> weapons;
  StyleTable<CaptainStyleHairModel> hair;
  StyleTable<CaptainStyleEyeModel> eyes;
} state;

/// One option of the look editor, and the local flag that says the player has looked at it.
struct Option {
  // A default Option counts as base and so is never new; firstOption relies on this when it is
  // given nothing.
  bool isBase = true;
  // The prefix plus the id, as in CAPTAIN_COLOR_BROWSE_301. It carries neither colour type nor
  // gender, so options of one kind with the same id share a flag.
  std::string browseKey;

  Option() = default;
  Option(std::span<const int> baseIds, std::string_view keyPrefix, int id)
      : isBase(contains(baseIds, id)), browseKey(fmt::format("{}{}", keyPrefix, id)) {}

  bool isNew() const { return !isBase && !CSave::GetBool(browseKey); }
};

Option colorOption(int id) { return {CAPTAIN_BASE_COLOR_LIST, "CAPTAIN_COLOR_BROWSE_", id}; }
Option hairOption(int id) { return {CAPTAIN_BASE_HAIR_STYLE_LIST, "CAPTAIN_HAIR_BROWSE_", id}; }
Option eyeOption(int id) { return {CAPTAIN_BASE_EYE_STYLE_LIST, "CAPTAIN_EYE_BROWSE_", id}; }

// The first argument that is set wins, in the order colour, hair, eye, so a caller passes the one
// it means and leaves the others null.
Option firstOption(const Ref<CaptainColorModel>& color, const Ref<CaptainStyleHairModel>& hair,
                   const Ref<CaptainStyleEyeModel>& eye) {
  if (color) return colorOption(color->color_id);
  if (hair) return hairOption(hair->id);
  return eye ? eyeOption(eye->id) : Option();
}

template <class Row>
RefList<Row> inDisplayOrder(RefList<Row> rows) {
  sortBy(rows, [](const auto& row) { return row->order; });
  return rows;
}

// The male row is tried first, so an id that both genders use gives the male style.
template <class Styles>
auto ofEitherGender(const Styles& styles, int id) {
  const auto male = styles.find(Gender::Male, id);
  return male ? male : styles.find(Gender::Female, id);
}

}  // namespace

void initLooks(const Json& set) {
  // Drops the old rows first, including those that initTestCutscene may have put in.
  state = {};
  state.skinEffects.load(set["captain_skin_effect_model"]);
  state.skins.load(set["captain_skin_model"]);
  state.colors.load(set["color_model"]);
  state.weapons.load(set["style_weapon_model"]);
  state.hair.load(set["style_hair_model"]);
  state.eyes.load(set["style_eye_model"]);
}

// Puts in one hair colour, one eye colour, one eye style and one hair style, so that these ids can
// be found without initLooks. It does nothing if any of the three tables already has rows, so it
// never mixes its own with loaded ones.
void initTestCutscene() {
  if (!state.colors.empty() || !state.hair.empty() || !state.eyes.empty()) return;
  state.colors.load(Json::parse(R"([{"type": "hair", "color_id": 301, "key": "brown", "code": "E0B16F"},
                                    {"type": "eye", "color_id": 401, "key": "brown", "code": "E0B16F"}])"));
  state.eyes.load(Json::parse(R"({"gender": "Male", "id": 101, "name": "eye_01_brightness", "region_key": "eye",
                                  "asset_key": "captain/skeleton/eye_female_02_Atlas.asset"})"));
  state.hair.load(Json::parse(R"({"gender": "Male", "id": 101, "name": "hair_01",
                                  "region_back_key": "back", "region_front_key": "front",
                                  "asset_key": "captain/skeleton/hair_female_02_Atlas.asset"})"));
}

Ref<CaptainSkinModel> GetCaptainSkinModel(int id) { return state.skins.find(id); }
RefList<CaptainSkinModel> getCaptainSkinModelList() { return state.skins.list(); }
Ref<CaptainSkinEffectModel> GetSkinEffectModel(int id) { return state.skinEffects.find(id); }
RefList<CaptainSkinEffectModel> getSkinEffectModelList() { return state.skinEffects.list(); }
std::string GetCaptainSkinName(int skinId) { return textFor("CAPTAIN.SKIN_NAME_{}", skinId); }
std::string GetCaptainSkinDesc(int skinId) { return textFor("CAPTAIN.SKIN_DESC_{}", skinId); }
engine::Sprite GetCaptainSkinIcon(int skinId) { return spriteFor(AtlasName::CAPTAIN_SKIN, "captain_thum_{}", skinId); }

// Adds up the bonus of each skin in the player's skinList, not of one chosen skin. An id without a
// row in the skin table adds nothing.
BBNumber GetCaptainCostumeStatBonus(StatType type) {
  BBNumber bonus;
  for (const int skinId : PlayerDataSet::GetPlayerCaptain()->skinList) {
    if (const auto skin = GetCaptainSkinModel(skinId)) bonus += skin->GetCostumeStatBonus(type);
  }
  return bonus;
}

// Gives 0 both for an unknown effect and for one that raises another stat, so results can be
// summed without checking the effect first.
BBNumber GetSkinStatBonus(int effectId, StatType type) {
  const auto effect = GetSkinEffectModel(effectId);
  return effect && effect->statType == type ? effect->effect_value : 0;
}

std::string GetCaptainSkinEffectStr(int effectId) {
  const auto effect = GetSkinEffectModel(effectId);
  if (!effect) return {};
  // A feature value is a multiplier, of which only the part above 1 is shown, while effect_value
  // is the gain itself. A featureValue of 1.25 and an effect_value of 0.25 both come to 25 before
  // formatting.
  const BBNumber gain = effect->featureType != FeatureType::NONE ? effect->featureValue - 1 : effect->effect_value;
  return Locale::getValue(effect->locale_key, (gain * 100).toSimpleString(0, 2));
}

Ref<CaptainColorModel> getColorModel(const std::string& type, int id) { return state.colors.find(type, id); }
RefList<CaptainColorModel> getColorModelList(const std::string& type) {
  return inDisplayOrder(state.colors.list(type));
}
Ref<CaptainStyleHairModel> getHairStyleModel(Gender gender, int id) { return state.hair.find(gender, id); }
Ref<CaptainStyleHairModel> getHairStyleModel(int id) { return ofEitherGender(state.hair, id); }
RefList<CaptainStyleHairModel> getHairStyleModelList(Gender gender) { return inDisplayOrder(state.hair.list(gender)); }
Ref<CaptainStyleEyeModel> getEyeStyleModel(Gender gender, int id) { return state.eyes.find(gender, id); }
Ref<CaptainStyleEyeModel> getEyeStyleModel(int id) { return ofEitherGender(state.eyes, id); }
RefList<CaptainStyleEyeModel> getEyeStyleModelList(Gender gender) { return inDisplayOrder(state.eyes.list(gender)); }
Ref<CaptainStyleWeaponModel> getWeaponStyleModel(int id) { return state.weapons.find(id); }
RefList<CaptainStyleWeaponModel> getWeaponStyleModelList() { return state.weapons.list(); }

bool GetCaptainCustomizeRedDotView(const Ref<CaptainColorModel>& color, const Ref<CaptainStyleHairModel>& hair,
                                   const Ref<CaptainStyleEyeModel>& eye) {
  return firstOption(color, hair, eye).isNew();
}

void SetCaptainCustomizeRedDotView(const Ref<CaptainColorModel>& color, const Ref<CaptainStyleHairModel>& hair,
                                   const Ref<CaptainStyleEyeModel>& eye) {
  // Without this check, a call with three nulls would write a flag under the empty key of a
  // default Option.
  if (color || hair || eye) CSave::SetBool(firstOption(color, hair, eye).browseKey, true);
}

// Gender::NONE asks about both genders. Colours have no gender, so an unseen one counts whichever
// gender is asked for.
bool isExistCustomizeRedDot(Gender gender) {
  using std::ranges::any_of;
  const auto captain = PlayerDataSet::GetPlayerCaptain();
  const auto suits = [&](const Ref<CaptainGenderStyleModel>& style) {
    // An id in the player's list that has no style row shows no dot.
    return style && (gender == Gender::NONE || style->gender == gender);
  };
  // isNew is tested before suits, so a style is looked up only for options that have not been
  // browsed, and the search ends at the first hit.
  return any_of(captain->colorList, [](int id) { return colorOption(id).isNew(); }) ||
         any_of(captain->hairList, [&](int id) { return hairOption(id).isNew() && suits(getHairStyleModel(id)); }) ||
         any_of(captain->eyeList, [&](int id) { return eyeOption(id).isNew() && suits(getEyeStyleModel(id)); });
}

}  // namespace CaptainDataSet
