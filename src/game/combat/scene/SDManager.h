#pragma once

#include <string>

#include "engine/ui/FigureView.h"
#include "game/data/CommonEnum.h"
#include "game/data/captain/PlayerCaptain.h"

struct CaptainView;
struct MonsterResourceModel;

/// Puts captains, familiars, monsters and facilities into figures. A captain's hair, eyes and weapon are sprites of
/// their own atlases, attached to the figure's slots. Figures load at once, so the latest request always wins.
namespace SDManager {

constexpr auto DEFAULT_FEMALE_CAPTAIN_SPINE_NAME = "captain/skeleton/playable_captain_female_SkeletonData.asset";
constexpr auto DEFAULT_MALE_CAPTAIN_SPINE_NAME = "captain/skeleton/playable_captain_male_SkeletonData.asset";
constexpr auto ANIM_IDLE = "idle_general";
constexpr auto ANIM_EMPTY = "";
constexpr auto CAPTAIN_SKIN_NORMAL = "default";
constexpr auto FRONT_HAIR_SLOT_KEY = "front_hair_pos";
constexpr auto BACK_HAIR_SLOT_KEY = "back_hair_pos";
constexpr auto EYE_SLOT_KEY = "eye_pos";
constexpr auto WEAPON_SLOT_KEY = "weapon_pos";
constexpr auto WEAPON_EFF_SLOT_KEY = "weapon_eff_pos";
constexpr auto CAPTAIN_OBJ_NAME = "player";
constexpr auto CUSTOM_COLOR_HAIR_KEY = "hair";
constexpr auto CUSTOM_COLOR_EYE_KEY = "eye";
constexpr int CUSTOM_COLOR_HAIR_DEFAULT = 301;
constexpr int CUSTOM_COLOR_EYE_DEFAULT = 401;
constexpr int CUSTOM_STYLE_MALE_DEFAULT = 101;
constexpr int CUSTOM_STYLE_FEMALE_DEFAULT = 201;

using Gender = PlayerCaptain::Gender;

// The captain in a layout. An empty view stands for a new captain; `finishCb` runs after a failure too.
void loadCaptainAssetUI(const ui::FigureView& graphic, const Ref<CaptainView>& captainView,
                        const std::string& animKey = ANIM_IDLE, Callback<> finishCb = {});
void loadCaptainAssetUI(const ui::FigureView& graphic, const Ref<CaptainView>& captainView, int skinId,
                        const std::string& animKey = ANIM_IDLE, Callback<> finishCb = {});
/// An empty name shows the rest pose.
void setCaptainSDAnimation(const ui::FigureView& captainSD, const std::string& animationName, bool isLoop);
void buildCaptainCustomSD(const ui::FigureView& captainSD, const CaptainView& captainView, int skinId);
/// The hair alone, with the skin's costume hair. Nothing in the game calls it.
void setCaptainHairCustomUI(const ui::FigureView& captainSD, int hairStyleId, int hairColorId, Gender gender,
                            int skinId);
/// The eyes alone. Nothing in the game calls it.
void setCaptainEyeCustomUI(const ui::FigureView& captainSD, int eyeStyleId, int eyeColorId, Gender gender);

// The captain in the world, with a weapon. What the skeleton plays goes on, unless `needInitialize`.
void loadTargetCaptainAsset(engine::Skeleton& skeleton, const Ref<CaptainView>& captainView,
                            bool needInitialize = false, Callback<> afterAction = {});
/// The player's captain; nothing when there is none yet.
void loadCaptainAsset(engine::Skeleton& skeleton);
/// The player's captain, or a new one.
void loadCutsceneCaptainAsset(engine::Skeleton& skeleton);
void setCutsceneCaptainFaceIdle(engine::Skeleton& skeleton);
void setCutsceneCaptainHairIdle(engine::Skeleton& skeleton);
void setCaptainSkin(engine::Skeleton& skeleton, int setSkin);
void setCaptainHairCustom(engine::Skeleton& skeleton, int hairStyleId, int hairColorId, Gender gender, int skinId);
void setCaptainEyeCustom(engine::Skeleton& skeleton, int eyeStyleId, int eyeColorId, Gender gender);
void setCaptainWeaponCustom(engine::Skeleton& skeleton, int weaponId);

// Each idles when it is available, and else stands still.
void SetFamiliarSkeletonGraphic(const ui::FigureView& graphic, int skinId, bool isAvailable);
void SetMonsterSkeletonGraphic(const ui::FigureView& graphic, int monsterId, bool isAvailable, Callback<> cb = {});
void SetMonsterSkeletonGraphic(const ui::FigureView& graphic, const MonsterResourceModel& resourceModel,
                               bool isAvailable, Callback<> cb = {});
void SetFacilitySkeletonGraphic(const ui::FigureView& graphic, Morvek::FacilityType facilityType, Callback<> cb = {});

/// Centres the figure on its "thumbnail" bone.
void buildPos(const ui::FigureView& graphic);

}  // namespace SDManager
