#pragma once

#include <string>

#include "base/BBNumber.h"
#include "base/Ref.h"
#include "engine/assets/Sprite.h"
#include "game/data/CommonEnum.h"

class Json;
struct Familiar;
struct FamiliarAuraModel;
struct FamiliarCombatEffectModel;
struct FamiliarEffectModel;
struct FamiliarFeatureModel;
struct FamiliarGradeModel;
struct FamiliarGroupEffectModel;
struct FamiliarLevelModel;
struct FamiliarModel;
struct FamiliarSkin;
struct FamiliarSkinModel;
struct FamiliarTranscendEffect;
struct FamiliarTranscendEffectLevelModel;
struct FamiliarTranscendEffectModel;
struct FamiliarTranscendModel;

/// The companions that ride with the vessel: their tables, and the player's familiars, skins and transcendences.
namespace FamiliarDataSet {

void initModel(const Json& json);
Ref<FamiliarModel> getModel(int familiarId, int grade);
Ref<FamiliarModel> getModelByIdx(int familiarIdx);
RefList<FamiliarModel> getModelList();
/// Nothing in the game calls it.
int maxFamiliarId();
Ref<FamiliarGradeModel> getGradeModel(int grade);
RefList<FamiliarGradeModel> getGradeList();
Ref<FamiliarLevelModel> getLevelModel(int level);
Ref<FamiliarSkinModel> getSkinModel(int skinId);
inline Ref<FamiliarSkinModel> GetFamiliarSkinModel(int skinId) { return getSkinModel(skinId); }
RefList<FamiliarSkinModel> getSkinModelList();
Ref<FamiliarTranscendModel> GetFamiliarTranscendModel(int familiarId);
Ref<FamiliarTranscendEffectModel> GetFamiliarTranscendEffectModel(int transcendId);
Ref<FamiliarTranscendEffectLevelModel> GetFamiliarTranscendEffectLevelModel(int effId, int level);

Ref<FamiliarEffectModel> getEffectModel(int effId);
/// Falls back to grade 1.
Ref<FamiliarAuraModel> getAuraModel(int effId, int grade);
/// Falls back to level 1.
Ref<FamiliarGroupEffectModel> GetGroupEffectModel(int effId, int level);
Ref<FamiliarCombatEffectModel> GetCombatEffectModel(int effId);
/// Always empty: the server has no table of feature effects.
Ref<FamiliarFeatureModel> GetFeatureModel(int);

Ref<Familiar> getFamiliar(int familiarId);
RefList<Familiar> getFamiliarList();
/// Nothing in the game calls it.
bool isHaveFamiliar(int familiarId);
/// Also looks for the familiar in use.
void setFamiliarList(const Json& array);
void setFamiliar(const Ref<Familiar>& familiar);
void updateFamiliar(const Json& object);
/// Leaves the familiar in use as it was. Nothing in the game calls it.
void updateFamiliarList(const Json& array);
/// A drawn familiar joins the player's, raises the grade of the owned one, or else adds its souls.
void updateFamiliarByFamiliarView(const Json& json);
void UpdateUseFamiliar();
Ref<Familiar> useFamiliar();
/// Whether some familiar has the souls for its next grade. Nothing in the game calls it.
bool CanEvolution();
int getMaxLevel(int familiarId);

Ref<FamiliarSkin> getFamiliarSkin(int skinId);
bool isHaveFamiliarSkin(int skinId);
void setFamiliarSkin(const Json& object);
void setFamiliarSkinList(const Json& array);
Ref<FamiliarSkin> getCurrentSkin();
/// The worn skin, or else the basic look of the familiar in use. Nothing in the game calls it.
Ref<FamiliarSkinModel> getCombatFamiliarSkinModel();

Ref<FamiliarTranscendEffect> GetFamiliarTranscendEffect(int familiarId, int effId);
/// Takes one record or an array, and renews the stat bonuses.
void SetFamiliarTranscendEffect(const Json& json);
void updateFamiliarTranscendStatBonus();
BBNumber getTranscendStatBonus(StatType statType);

/// Keeps the familiars of a draw and of a fusion. Nothing in the game calls it.
void afterGacha(const Json& gachaResult, const Json& fusionResult);
/// The two lists that `afterGacha` keeps. Nothing in the game calls either.
RefList<FamiliarModel> gachaList();
RefList<FamiliarModel> fusionList();

std::string getFamiliarName(int familiarId);
std::string getFamiliarGrade(int grade);
std::string getEquipEffectTitle(int id);
engine::Sprite getFamiliarIcon(int familiarId, int tier);
engine::Sprite getFamiliarCutIcon(int familiarId, int tier);
engine::Sprite getFamiliarIcon(int familiarIdx);
engine::Sprite getFamiliarCutIcon(int familiarIdx);
engine::Sprite getAttributeIcon(int familiarId);
engine::Sprite getSoulIcon(int familiarId);
/// Nothing in the game calls it.
engine::Sprite getTranscendEffictIcon(int effId);

}  // namespace FamiliarDataSet
