/*
 * Dresses captains and shows familiars, monsters and facilities as skeleton figures. A captain is
 * built in layers: the figure for gender and skin, then the skin, then hair and eyes as sprites
 * put into slots, and in scenes a weapon too. Style and colour ids are looked up in the data sets
 * and fall back to defaults. The UI loaders work on a `FigureView` and the scene loaders on a
 * `Skeleton`, but both use the same slot setters. The two components at the top apply the player's
 * look to objects in a scene.
 */
#include "game/combat/scene/SDManager.h"

#include "base/Text.h"
#include "engine/world/ComponentType.h"
#include "game/data/captain/CaptainLooks.h"
#include "game/data/captain/CaptainView.h"
#include "game/data/familiar/FamiliarModel.h"
#include "game/data/stage/MonsterModel.h"
#include "game/data_set/CaptainDataSet.h"
#include "game/data_set/FamiliarDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/StageDataSet.h"
#include "util/Log.h"
#include "util/MM.h"

namespace SDManager {
namespace {

// Serves both as the weapon that captains carry in scenes and as the fallback for an unknown
// weapon id.
constexpr int SceneWeaponId = 1;

/// Keeps the figure on its object looking like the player's captain.
class PlayerSkinControl final : public engine::Component {
 public:
  void onStart() override {
    // Dressed once by hand, since the subscription only brings later changes.
    Dress();
    MM::sub(MM::Key::captain_custom_change, this, &PlayerSkinControl::Dress);
  }

 private:
  void Dress() { loadCaptainAsset(*engine::linked<engine::Skeleton>(object(), "")); }
};

const engine::ComponentType<PlayerSkinControl> skinControlType("PlayerSkinControl");

/// Dresses the figure on its object as the player's captain once, when it starts.
class CaptainCustomizer final : public engine::Component {
 public:
  void onStart() override { loadCaptainAsset(*engine::linked<engine::Skeleton>(object(), "")); }
};

const engine::ComponentType<CaptainCustomizer> customizerType("CaptainCustomizer");

// Lets callers work without null checks: with no view they get a default-constructed one, as a
// copy.
CaptainView orNew(const Ref<CaptainView>& view) { return view ? *view : CaptainView(); }

CaptainView playerLook() {
  const auto captain = PlayerDataSet::GetPlayerCaptain();
  return orNew(captain ? captain->captainView : nullptr);
}

Ref<engine::Figure> captainFigure(Gender gender, int skinId) {
  const bool isMale = gender == Gender::Male;
  // The default figure is used only when the skin id is unknown. A known skin whose key finds no
  // figure gives null, which callers must check.
  if (const auto skin = CaptainDataSet::GetCaptainSkinModel(skinId)) {
    return engine::Figure::find(isMale ? skin->skeleton_male_key : skin->skeleton_female_key);
  }
  return engine::Figure::find(isMale ? DEFAULT_MALE_CAPTAIN_SPINE_NAME : DEFAULT_FEMALE_CAPTAIN_SPINE_NAME);
}

/// `find(id)`, or else the default, with a note.
template <class Find>
auto orDefault(Find find, int id, int defaultId, std::string_view note) {
  // The default can be missing as well, so the result may still be null.
  if (auto found = find(id)) return found;
  Log::i(note);
  return find(defaultId);
}

template <class Style>
Ref<Style> styleOf(Ref<Style> (*find)(Gender, int), Gender gender, int id, std::string_view kind) {
  // A captain of no gender has the female figure.
  const bool isMale = gender == Gender::Male;
  // Binding the gender leaves a search by id alone, as `orDefault` expects. The gender also picks
  // the default, so a fallback style fits the figure.
  return orDefault(std::bind_front(find, isMale ? Gender::Male : Gender::Female), id,
                   isMale ? CUSTOM_STYLE_MALE_DEFAULT : CUSTOM_STYLE_FEMALE_DEFAULT, fmt::format("no {} style", kind));
}

Ref<CaptainColorModel> colorOf(const std::string& kind, int id, int defaultId) {
  return orDefault(std::bind_front(CaptainDataSet::getColorModel, kind), id, defaultId,
                   fmt::format("no {} color", kind));
}

/// The region "front_red" of ".../hair_101_Atlas.asset" is the sprite "captain/hair_101_front_red". A region that is
/// missing empties the slot.
void ApplyAsset(engine::Skeleton& skeleton, const char* slot, const std::string& atlas, const std::string& region) {
  // For "a/hair_101_Atlas.asset" the part after the last slash is "hair_101_Atlas.asset", and
  // without its ending "hair_101". With no slash, `rfind` gives `npos`, which plus one wraps to 0
  // and keeps the whole text.
  const auto style = text::replaceAll(atlas.substr(atlas.rfind('/') + 1), "_Atlas.asset", "");
  skeleton.setAttachment(slot, engine::Sprite::find("captain", style + "_" + region));
}

// Leaves the weapon out, so captains in the UI get none from here; `loadTargetCaptainAsset` adds
// it separately.
void dress(engine::Skeleton& skeleton, const CaptainView& view, int skinId) {
  setCaptainHairCustom(skeleton, view.hair_idx, view.hair_color, view.gender, skinId);
  setCaptainEyeCustom(skeleton, view.eye_idx, view.eye_color, view.gender);
}

void showIdling(const ui::FigureView& graphic, const std::string& key, bool isAvailable, const Callback<>& cb) {
  // An unavailable figure is still shown, only without an animation name. A missing figure is
  // reported, yet the view is activated and `cb` runs all the same.
  if (!graphic.set(key, isAvailable ? "idle" : "")) engine::Console::defect("Missing figure " + key);
  graphic.setActive(true);
  cb();
}

void warnOfMissing(int id) { Log::w(fmt::format("{} is null. check this out", id)); }

}  // namespace

void loadCaptainAssetUI(const ui::FigureView& graphic, const Ref<CaptainView>& captainView, const std::string& animKey,
                        Callback<> finishCb) {
  // Uses the skin stored in the view. The overload below takes the skin separately, so a captain
  // can be shown in one that the view does not hold.
  loadCaptainAssetUI(graphic, captainView, orNew(captainView).set_skin, animKey, std::move(finishCb));
}

void loadCaptainAssetUI(const ui::FigureView& graphic, const Ref<CaptainView>& captainView, int skinId,
                        const std::string& animKey, Callback<> finishCb) {
  const CaptainView view = orNew(captainView);
  if (const auto figure = captainFigure(view.gender, skinId)) {
    // The figure comes first, because the skin, the animation and the slot sprites are all applied
    // to the figure that the skeleton holds at that moment.
    graphic.skeleton().setFigure(figure);
    setCaptainSkin(graphic.skeleton(), skinId);
    setCaptainSDAnimation(graphic, animKey, true);
    buildCaptainCustomSD(graphic, view, skinId);
    graphic.setActive(true);
  } else {
    Log::e("loadCaptainAsset SkeletonDataAsset is null");
  }
  // Runs even when no figure was found, unlike `afterAction` in `loadTargetCaptainAsset`.
  finishCb();
}

void setCaptainSDAnimation(const ui::FigureView& captainSD, const std::string& animationName, bool isLoop) {
  // An empty name means no animation: the track is cleared instead of being asked to play a
  // nameless one.
  if (animationName.empty()) return captainSD.skeleton().clearTrack(0);
  captainSD.skeleton().play(0, animationName, isLoop);
}

void buildCaptainCustomSD(const ui::FigureView& captainSD, const CaptainView& captainView, int skinId) {
  // `skinId` decides here; the `set_skin` of the view is ignored.
  dress(captainSD.skeleton(), captainView, skinId);
}

void setCaptainHairCustomUI(const ui::FigureView& captainSD, int hairStyleId, int hairColorId, Gender gender,
                            int skinId) {
  setCaptainHairCustom(captainSD.skeleton(), hairStyleId, hairColorId, gender, skinId);
}

void setCaptainEyeCustomUI(const ui::FigureView& captainSD, int eyeStyleId, int eyeColorId, Gender gender) {
  setCaptainEyeCustom(captainSD.skeleton(), eyeStyleId, eyeColorId, gender);
}

void loadTargetCaptainAsset(engine::Skeleton& skeleton, const Ref<CaptainView>& captainView, bool needInitialize,
                            Callback<> afterAction) {
  const CaptainView view = orNew(captainView);
  const auto figure = captainFigure(view.gender, view.set_skin);
  // Leaves the skeleton as it was and does not run `afterAction`, so a caller must not count on
  // the callback.
  if (!figure) return Log::i("loadCaptainAsset SkeletonDataAsset is null");
  needInitialize ? skeleton.setFigure(figure) : skeleton.swapFigure(figure);
  setCaptainSkin(skeleton, view.set_skin);
  dress(skeleton, view, view.set_skin);
  setCaptainWeaponCustom(skeleton, SceneWeaponId);
  afterAction();
}

void loadCaptainAsset(engine::Skeleton& skeleton) {
  // Without a player captain the skeleton stays untouched, whereas `loadCutsceneCaptainAsset`
  // falls back to a default look.
  if (const auto captain = PlayerDataSet::GetPlayerCaptain()) loadTargetCaptainAsset(skeleton, captain->captainView);
}

void loadCutsceneCaptainAsset(engine::Skeleton& skeleton) {
  loadTargetCaptainAsset(skeleton, makeRef<CaptainView>(playerLook()));
}

void setCutsceneCaptainFaceIdle(engine::Skeleton& skeleton) {
  const CaptainView look = playerLook();
  // Sets the eye slot alone from the player's look, so hair, skin and weapon stay as the cutscene
  // has them.
  setCaptainEyeCustom(skeleton, look.eye_idx, look.eye_color, look.gender);
}

void setCutsceneCaptainHairIdle(engine::Skeleton& skeleton) {
  const CaptainView look = playerLook();
  // Passes the worn skin along, because the hair atlas is chosen with it.
  setCaptainHairCustom(skeleton, look.hair_idx, look.hair_color, look.gender, look.set_skin);
}

void setCaptainSkin(engine::Skeleton& skeleton, int setSkin) {
  const auto skin = CaptainDataSet::GetCaptainSkinModel(setSkin);
  // An unknown id falls back to the normal skin, just as `captainFigure` falls back to the default
  // figure, so the two stay matched.
  skeleton.setSkin(skin ? skin->skin_name : CAPTAIN_SKIN_NORMAL);
}

void setCaptainHairCustom(engine::Skeleton& skeleton, int hairStyleId, int hairColorId, Gender gender, int skinId) {
  const auto style = styleOf(CaptainDataSet::getHairStyleModel, gender, hairStyleId, CUSTOM_COLOR_HAIR_KEY);
  const auto color = colorOf(CUSTOM_COLOR_HAIR_KEY, hairColorId, CUSTOM_COLOR_HAIR_DEFAULT);
  // Both slots are set or neither, so front and back hair cannot end up in different styles or
  // colours.
  if (!style || !color) return;
  // The skin model takes part in choosing the atlas, so hair should be set again after a change of
  // skin. It is null for an unknown skin id.
  const auto atlas = style->getAssetKey(CaptainDataSet::GetCaptainSkinModel(skinId));
  // A front key of "front" and a colour key of "red" ask for the region "front_red".
  ApplyAsset(skeleton, FRONT_HAIR_SLOT_KEY, atlas, style->region_front_key + "_" + color->key);
  ApplyAsset(skeleton, BACK_HAIR_SLOT_KEY, atlas, style->region_back_key + "_" + color->key);
}

void setCaptainEyeCustom(engine::Skeleton& skeleton, int eyeStyleId, int eyeColorId, Gender gender) {
  const auto color = colorOf(CUSTOM_COLOR_EYE_KEY, eyeColorId, CUSTOM_COLOR_EYE_DEFAULT);
  const auto style = styleOf(CaptainDataSet::getEyeStyleModel, gender, eyeStyleId, CUSTOM_COLOR_EYE_KEY);
  // Eyes take their atlas from the style alone, so unlike hair they need no skin id. If style or
  // colour is missing even after the fallback, the slot keeps its sprite.
  if (style && color) ApplyAsset(skeleton, EYE_SLOT_KEY, style->asset_key, style->region_key + "_" + color->key);
}

void setCaptainWeaponCustom(engine::Skeleton& skeleton, int weaponId) {
  // Weapons have neither gender nor colour, so the region keys are used as they stand. The weapon
  // and its effect come from the same atlas and are set together.
  const auto style = orDefault(CaptainDataSet::getWeaponStyleModel, weaponId, SceneWeaponId, "no weapon style");
  if (!style) return;
  ApplyAsset(skeleton, WEAPON_SLOT_KEY, style->asset_key, style->region_weapon_key);
  ApplyAsset(skeleton, WEAPON_EFF_SLOT_KEY, style->asset_key, style->region_effect_key);
}

void SetFamiliarSkeletonGraphic(const ui::FigureView& graphic, int skinId, bool isAvailable) {
  const auto skin = FamiliarDataSet::getSkinModel(skinId);
  // An unknown skin only logs a warning: the view keeps its former figure and is not activated.
  skin ? showIdling(graphic, skin->skeleton_key, isAvailable, {}) : warnOfMissing(skinId);
}

void SetMonsterSkeletonGraphic(const ui::FigureView& graphic, int monsterId, bool isAvailable, Callback<> cb) {
  const auto monster = StageDataSet::getMonsterModel(monsterId);
  const auto resource = monster ? monster->GetResourceModel() : nullptr;
  // `cb` runs only if the monster and its resource are both found; a figure missing after that
  // does not hold it back.
  resource ? SetMonsterSkeletonGraphic(graphic, *resource, isAvailable, std::move(cb)) : warnOfMissing(monsterId);
}

void SetMonsterSkeletonGraphic(const ui::FigureView& graphic, const MonsterResourceModel& resourceModel,
                               bool isAvailable, Callback<> cb) {
  showIdling(graphic, resourceModel.skeleton_key, isAvailable, cb);
}

void SetFacilitySkeletonGraphic(const ui::FigureView& graphic, Morvek::FacilityType facilityType, Callback<> cb) {
  // Engine is the exception to the naming rule: it gives "facility_engineroom_SkeletonData.asset",
  // while other types use their enum name in lower case.
  const auto name = facilityType == Morvek::FacilityType::Engine ? "engineroom" : text::lower(enumName(facilityType));
  showIdling(graphic, fmt::format("unit_skeleton/facility/facility_{}_SkeletonData.asset", name), true, cb);
}

// The setters above do not centre the figure, so this is a separate step, to be made once the
// figure is set and its bones exist.
void buildPos(const ui::FigureView& graphic) { graphic.centerOnBone("thumbnail"); }

}  // namespace SDManager
