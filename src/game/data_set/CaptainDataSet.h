#pragma once

#include <array>

#include "engine/assets/Sprite.h"
#include "game/data/CommonEnum.h"
#include "game/data/captain/PlayerCaptain.h"

class CombatUnitInfo;
struct CaptainAwakenBattleGradeModel;
struct CaptainAwakenBattleStageModel;
struct CaptainAwakenModel;
struct CaptainColorModel;
struct CaptainConstModel;
struct CaptainEquipmentEffectModel;
struct CaptainEquipmentGradeModel;
struct CaptainEquipmentModel;
struct CaptainModel;
struct CaptainPromoteBattleModel;
struct CaptainPromoteModel;
struct CaptainSkinEffectModel;
struct CaptainStyleEyeModel;
struct CaptainStyleHairModel;
struct CaptainStyleWeaponModel;
struct CaptainTraitLevelModel;
struct CaptainTraitModel;
struct CaptainTraitTierModel;
struct PlayerCaptainAwakenBattle;
struct PlayerCaptainAwakenBattleStage;
struct PlayerCaptainPreset;
struct PlayerCaptainTrait;
struct ResultItem;
struct ReturnBonusModel;

/// The captain tables, and the player's presets, traits and awakening battles. A lookup of something missing gives an
/// empty result.
namespace CaptainDataSet {

constexpr int MAX_GRADE = 5;
constexpr int AWAKEN_BATTLE_START_CUTSCENE = 10004;
constexpr int AWAKEN_BATTLE_END_CUTSCENE = 10005;
constexpr int AWAKEN_BATTLE_STAGE_TOTAL_GRADE = 3;
constexpr auto RETURN_BONUS_TOGGLE_KEY = "return_bonus_toggle";

/// Loads the tables and forgets the player's state.
void initModel(const Json& json);

Ref<CaptainConstModel> GetConst();
Ref<CaptainModel> GetCaptainModel(int id);
/// Model 1 when the role has none.
Ref<CaptainModel> GetCaptainModelByRole(Morvek::Role role);

// Presets
void SetPlayerPreset(const Ref<PlayerCaptainPreset>& preset);
/// One preset, an array of them, or nothing.
void SetPlayerPreset(const Json& json);
Ref<PlayerCaptainPreset> GetPlayerPreset(int presetId);

// Equipment
Ref<CaptainEquipmentModel> GetEquipmentModel(int equipId);
RefList<CaptainEquipmentModel> GetEquipmentModelList(Morvek::EquipPart part);
Ref<CaptainEquipmentGradeModel> GetEquipGradeModel(int equipId, int grade);
Ref<CaptainEquipmentEffectModel> GetEquipEffectModel(int id, int level);
std::string GetEquipName(int equipId);
std::string GetEquipEffectText(int effectId, int level);
engine::Sprite GetEquipIcon(int equipId);

// Promotion
Ref<CaptainPromoteModel> GetPromoteModel(int grade);
Ref<CaptainPromoteBattleModel> GetPromoteBattleModel(int grade);
RefList<CaptainPromoteBattleModel> GetPromoteBattleModelList();
/// What the effects of all grades up to `grade` add to one stat of a unit.
float GetCaptainGradeEffect(const CombatUnitInfo& unit, int grade, StatType type);
std::string PromoteBattleTitle(int grade);
std::string GradeEffectTitle(int grade);
std::string GradeEffectDesc(int grade);
engine::Sprite GradeEffectIcon(int grade);

// Awakening
int MaxAwaken();
int AwakenBattleLastStage();
int GetTotalPureStar();
Ref<CaptainAwakenModel> GetAwakenModel(int awaken);
Ref<CaptainAwakenBattleStageModel> GetAwakenBattleStageModel(int stage);
RefList<CaptainAwakenBattleStageModel> GetAwakenBattleStageModelList();
/// By the row's id, not its grade. Nothing in the game calls it.
Ref<CaptainAwakenBattleGradeModel> GetAwakenBattleGradeModel(int id);
std::string GetCaptainAwakenBattleGradeDesc(int id);
void SetPlayerAwakenBattle(const Json& object);
Ref<PlayerCaptainAwakenBattle> GetPlayerAwakenBattle();
void SetPlayerAwakenBattleStage(const Ref<PlayerCaptainAwakenBattleStage>& stage);
/// Replaces all stage records; without an array there are none.
void SetPlayerAwakenBattleStageList(const Json& array);
Ref<PlayerCaptainAwakenBattleStage> GetPlayerAwakenBattleStage(int stage);

// The outcome of the last awakening battle, for its result screen
void AfterAwakenBattle(int battleStage, RefList<ResultItem> rewardList, std::string_view newGrades);
int AwakenBattleStage();
RefList<ResultItem> AwakenBattleRewardList();
std::vector<int> AwakenBattleNewGrade();

// Traits
int TraitMaxTier();
Ref<CaptainTraitModel> GetTraitModel(int traitId);
RefList<CaptainTraitModel> GetCaptainTraitModelList();
RefList<CaptainTraitModel> GetTraitModelListByTier(int tier);
Ref<CaptainTraitLevelModel> GetTraitLevelModel(int traitId, int level);
Ref<CaptainTraitTierModel> GetTraitTierModel(int tier);
int GetTraitMaxLevel(int traitId);
void SetPlayerTrait(const Ref<PlayerCaptainTrait>& trait);
/// Replaces one preset's traits; without an array nothing changes.
void SetPlayerTrait(int presetId, const Json& array);
/// Replaces the traits of every preset; without an array there are none.
void SetPlayerTraitList(const Json& array);
void ResetPlayerTrait(int presetId);
RefList<PlayerCaptainTrait> GetPlayerTraitList(int presetId);
/// A trait that the preset lacks is added to it at level 0.
Ref<PlayerCaptainTrait> GetPlayerTrait(int presetId, int traitId);
std::string GetTraitName(int traitId);
std::string GetTraitEffect(int traitId, int level);
std::string GetTraitTierStr(int tier);
int GetTraitTierUIType(int tier);
engine::Sprite GetTraitIcon(int traitId);

// Return to base
Ref<ReturnBonusModel> GetReturnBonusModel(int id);
void setReturnMagicite(const Ref<ResultItem>& item);
BBNumber returnMagicite();

// Costumes and looks (CaptainWardrobe.cpp)
/// Their share of `initModel`.
void initLooks(const Json& modelSet);
Ref<CaptainSkinModel> GetCaptainSkinModel(int id);
RefList<CaptainSkinModel> getCaptainSkinModelList();
Ref<CaptainSkinEffectModel> GetSkinEffectModel(int id);
/// Nothing in the game calls it.
RefList<CaptainSkinEffectModel> getSkinEffectModelList();
/// The sum over all costumes that the player owns, worn or not.
BBNumber GetCaptainCostumeStatBonus(StatType type);
/// One skin effect's value for that stat, zero for any other. Nothing in the game calls it.
BBNumber GetSkinStatBonus(int effectId, StatType type);
/// Wearing a costume adds nothing to owning it. Nothing in the game calls it.
inline float GetCaptainCostumeBonus(const CombatUnitInfo&, StatType) { return 0; }
std::string GetCaptainSkinName(int skinId);
std::string GetCaptainSkinDesc(int skinId);
std::string GetCaptainSkinEffectStr(int effectId);
engine::Sprite GetCaptainSkinIcon(int skinId);

// The look editor's options. The lists are in display order.
constexpr std::array CAPTAIN_BASE_COLOR_LIST{301, 302, 303, 309, 401, 402, 403, 409};
constexpr std::array CAPTAIN_BASE_HAIR_STYLE_LIST{101, 102, 103, 105, 107, 201, 203, 205, 207, 209};
constexpr std::array CAPTAIN_BASE_EYE_STYLE_LIST{101, 102, 103, 104, 105, 106, 201, 202, 203, 204, 205, 206};
Ref<CaptainColorModel> getColorModel(const std::string& type, int id);
RefList<CaptainColorModel> getColorModelList(const std::string& type);
Ref<CaptainStyleHairModel> getHairStyleModel(PlayerCaptain::Gender gender, int id);
Ref<CaptainStyleHairModel> getHairStyleModel(int id);
RefList<CaptainStyleHairModel> getHairStyleModelList(PlayerCaptain::Gender gender);
Ref<CaptainStyleEyeModel> getEyeStyleModel(PlayerCaptain::Gender gender, int id);
Ref<CaptainStyleEyeModel> getEyeStyleModel(int id);
RefList<CaptainStyleEyeModel> getEyeStyleModelList(PlayerCaptain::Gender gender);
Ref<CaptainStyleWeaponModel> getWeaponStyleModel(int id);
/// Nothing in the game calls it.
RefList<CaptainStyleWeaponModel> getWeaponStyleModelList();
/// Gives a cutscene one look to dress its captain in while no tables are loaded: only for watching a cutscene
/// without a player, since the game always has one. Nothing in the game calls it.
void initTestCutscene();

// An option that is not a base one has a red dot until it is looked at. Of the three, the first one given counts.
bool GetCaptainCustomizeRedDotView(const Ref<CaptainColorModel>& color, const Ref<CaptainStyleHairModel>& hair,
                                   const Ref<CaptainStyleEyeModel>& eye);
void SetCaptainCustomizeRedDotView(const Ref<CaptainColorModel>& color, const Ref<CaptainStyleHairModel>& hair,
                                   const Ref<CaptainStyleEyeModel>& eye);
/// Whether an owned option has a red dot; `NONE` asks for either gender.
bool isExistCustomizeRedDot(PlayerCaptain::Gender gender = PlayerCaptain::Gender::NONE);

}  // namespace CaptainDataSet
