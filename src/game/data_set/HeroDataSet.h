#pragma once

#include "base/Json.h"
#include "base/Ref.h"
#include "engine/assets/Sprite.h"
#include "game/data/StatMap.h"

class HeroRedDotData;
struct Hero;
struct HeroAwakeModel;
struct HeroConstModel;
struct HeroConvertAwakenStoneModel;
struct HeroConvertModel;
struct HeroFacilityModel;
struct HeroGradeEffectModel;
struct HeroGradeModel;
struct HeroManageModel;
struct HeroModel;
struct HeroPromoteModel;
struct HeroRevealModel;
struct HeroSkinModel;
struct HeroView;
struct PlayerHeroConvert;
struct PlayerSoulLink;
struct PlayerSoulLinkMember;
struct ResultItem;
struct SoulLinkConstModel;

/// The hero tables and the player's heroes. A lookup of something missing gives an empty result, and a setter ignores
/// an absent member.
namespace HeroDataSet {

/// Loads the tables and forgets the player's heroes.
void initModel(const Json& json);

// Tables
Ref<HeroConstModel> GetConstModel();
Ref<HeroModel> getHeroModel(int heroId);
RefList<HeroModel> getHeroModelList();
Ref<HeroManageModel> getManageModel(int heroId);
Ref<HeroGradeModel> getHeroGradeModel(int grade);
/// Nothing in the game calls it.
Ref<HeroPromoteModel> getPromoteModel(int id);
Ref<HeroAwakeModel> GetAwakeModel(int awake);
Ref<HeroRevealModel> getHeroRevealModel(int revealId);
Ref<HeroFacilityModel> getFacilityModel(int id);
Ref<HeroSkinModel> getHeroSkin(int heroId, int skinId);
Ref<HeroSkinModel> GetHeroSkin(int skinIdx);
RefList<HeroSkinModel> getHeroSkinModelList(int heroId);
/// Warns of an unknown effect.
Ref<HeroGradeEffectModel> GetGradeEffectModel(int effectId);
/// Nothing in the game calls it.
Ref<HeroGradeEffectModel> GetGradeEffectModel(int heroId, int grade);
int maxGrade();
/// The level of a fully awakened hero.
int MaxAwake();
/// The numbers of grade and awakening rows.
int getHeroMaxGrade();
int getHeroMaxAwake();
/// The active heroes that belong to no collaboration.
RefList<HeroModel> getOriginalHeroList();
/// Has no effect while the list holds heroes.
void setOriginalHeroList(RefList<HeroModel> heroes);
bool CanPickRandomHero(int heroId);
bool CanPickRandomEquip(int heroId);

// The player's heroes. One of whom the player holds only souls is among them, at grade 0.
/// Replaces all heroes with the member "hero" of `payload`.
void setHeroList(const Json& payload);
void updateHeroList(const Json& array);
void updateHero(const Json& object);
/// Leaves the reveal bonus as it is.
void updateHero(const Ref<Hero>& hero);
/// Applies the reward of a whole hero or, without `isTargetHero`, a change of its souls by `amount`.
void updateHeroByHeroView(const Ref<HeroView>& view, bool isTargetHero, int amount);
/// These two only read the member "hero_view" of a reply. Nothing in the game calls the first.
Ref<HeroView> setHeroView(const Json& payload);
RefList<HeroView> setHeroViewList(const Json& payload);
bool checkHero(int heroId);
Ref<Hero> getHero(int heroId);
RefList<Hero> getHeroList();
/// Whether the hero is in the game and the player has won it.
bool IsActiveHero(int heroId);

// Stat bonuses
BBNumber GetHeroPromoteBonus(int grade, StatType type);
BBNumber GetHeroAwakeBonus(int awake, StatType type);
BBNumber GetHeroSkinBonus(int heroId, const std::vector<int>& skinIds, StatType type);
void UpdateHeroRevealBonus();
float getHeroRevealStatBonus(StatType type);
/// A value as the enchant screen would write it: in percent for the critical chance and damage.
/// Nothing in the game calls it.
BBNumber GetEnchantUIValue(StatType type, BBNumber value);

// Level-up costs in magicite, for heroes and the captain alike
BBNumber GetTotalLevelUpCost(int destinationLevel);
BBNumber GetDiffLevelUpCost(int currentLevel, int amount);
/// The most levels in a row from `currentLevel` that `budget` pays for.
int AffordableLevelUps(int currentLevel, BBNumber budget);

/// The total cost of reaching each level in turn, each summed as `GetTotalLevelUpCost` sums it, but from the one
/// before: a veteran's magicite pays for many levels, and summing each of their totals anew cost the level-up popup
/// more than the rest of its making.
class LevelUpTotals {
 public:
  explicit LevelUpTotals(int destinationLevel);

  BBNumber total() const { return _wholeBlocks + _rest; }
  /// On to the total of the level after.
  void next();

 private:
  void startBlock(int blocks);
  void addLevel();

  int _blocks = 0;
  int _level = 0;  // the last level in `_rest`
  BBNumber _growth;
  BBNumber _wholeBlocks;
  BBNumber _rest;  // the levels of the block up to `_level`, which the closed form leaves out
};

// Soul conversion
void setPlayerHeroConvert(const Json& object);
Ref<PlayerHeroConvert> playerHeroConvert();
void setConvertResultList(RefList<ResultItem> rewards);
RefList<ResultItem> convertResultList();
/// A count beyond the table gives its last row.
Ref<HeroConvertModel> getConvertModel(int convertCount);
Ref<HeroConvertAwakenStoneModel> getConvertAwakenStoneModel(int convertCount);
int maxSoulConvert();
int maxSoulConvertAwakenStone();
bool CanSoulConvert(int heroId);

// Soul link
void SetPlayerSoulLink(const Json& object);
/// One slot, an array of them, or nothing.
void SetPlayerSoulLinkMember(const Json& json);
Ref<SoulLinkConstModel> GetSoulLinkConstModel();
Ref<PlayerSoulLink> GetPlayerSoulLink();
int GetPlayerSoulLinkLevel();
Ref<PlayerSoulLinkMember> GetPlayerSoulLinkMember(int idx);
RefList<PlayerSoulLinkMember> GetPlayerSoulLinkMemberList();
bool isSoulLinkMember(int heroId);
int GetMaxMemberCount();
std::string WrapLinkLevelStr(std::string_view text);

// Red dots. They are stored, and change only when `UpdateRedDot` or `EquipmentDataSet::UpdateCanEquip` runs.
/// Makes the record on first use.
Ref<HeroRedDotData> GetRedDotData(int heroId);
void UpdateRedDot(int heroId);
bool CanEquip(int heroId, Morvek::EquipPart part);
bool CanEquip(int heroId);
bool CanEquipAll();
bool CanPromote(int heroId);
bool CanPromoteAll();
bool CanCollectionReward();
bool CanCollectionReward(int heroId);
bool CanCollectionReward(bool) = delete;  // see CanCollectionRewardCollaboration
bool CanCollectionRewardAttribute(Morvek::Attribute attribute);
/// Asks the collaboration heroes, or all the others.
bool CanCollectionRewardCollaboration(bool isCollaboration);

// Texts and icons (HeroTexts.cpp)
std::string GetName(int heroId);
std::string GetJob(int heroId);
std::string GetHeroComment(int heroId);
std::string GetStory(int heroId, int skinId = 0);
std::string GetGradeEffectName(int effectId);
std::string GetGradeEffectDesc(int effectId);
std::string GetSkinName(int heroId, int skinId);
std::string GetSkinName(int skinIdx);
std::string GetSkinDesc(int heroId, int skinId);
std::string GetSkinDesc(int skinIdx);
std::string GetHeroRevealName(int heroId);
std::string GetRevealProb(int revealLevel);
/// The hero's own bonus (`isPotential`) or everyone's, as a sentence or (`isAfter`) as the bare value.
/// A hidden ability's bonus at a level: the knight's own (`isPotential`) or the crew's; `isAfter` gives the value
/// alone, with `extraDecimals` beyond those that it usually shows.
std::string GetRevealLocale(int heroId, bool isPotential, int level, bool isAfter = false, int extraDecimals = 0);
/// The fewest extra decimals at which the bonus reads differently at the two levels, so that a level's gain shows.
int GetRevealExtraDecimals(int heroId, bool isPotential, int before, int after);
engine::Sprite GetGradeEffectIcon(int effectId);
engine::Sprite GetRevealEffectIcon(int revealId);

}  // namespace HeroDataSet
