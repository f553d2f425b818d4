/*
 * Joins the hero tables with the player's heroes, soul link and conversions in one state.
 * initModel resets it and loads the tables; after that, replies go through setHeroList or the
 * update functions. Two things are derived from the heroes and stored: red dots per hero, by
 * UpdateRedDot, and the reveal bonus over the whole list, by UpdateHeroRevealBonus. Code that
 * changes a hero has to refresh them, since their getters return stored values. Level-up costs do
 * not touch the state: LevelUpTotals works them out in blocks of levels.
 */
#include "game/data_set/HeroDataSet.h"

#include "base/Saturated.h"
#include "base/Text.h"
#include "control/resource/ResourceManager.h"
#include "engine/core/Console.h"
#include "game/combat/rules/CombatUnitInfo.h"
#include "game/data/Table.h"
#include "game/data/hero/Hero.h"
#include "game/data/hero/HeroGradeEffectModel.h"
#include "game/data/hero/HeroModel.h"
#include "game/data/hero/HeroRedDotData.h"
#include "game/data/hero/HeroRevealModel.h"
#include "game/data/hero/HeroTables.h"
#include "game/data/hero/HeroView.h"
#include "game/data/hero/PlayerHeroConvert.h"
#include "game/data/hero/PlayerSoulLink.h"
#include "game/data_set/CollectionDataSet.h"
#include "util/Locale.h"

namespace HeroDataSet {
namespace {

struct State {
  Ref<HeroConstModel> constants;
  Table<HeroModel, &HeroModel::id> models;
  Table<HeroManageModel, &HeroManageModel::hero_id> availability;
  Table<HeroGradeModel, &HeroGradeModel::grade> grades;
  Table<HeroGradeEffectModel, &HeroGradeEffectModel::id> gradeEffects;
  Table<HeroPromoteModel, &HeroPromoteModel::id> promotions;
  Table<HeroPromoteBonusStatModel, &HeroPromoteBonusStatModel::grade> promoteBonuses;
  Table<HeroAwakeModel, &HeroAwakeModel::awake> awakenings;
  Table<HeroAwakeBonusStatModel, &HeroAwakeBonusStatModel::awake> awakeBonuses;
  Table<HeroRevealModel, &HeroRevealModel::id> reveals;
  Table<HeroFacilityModel, &HeroFacilityModel::id> aptitudes;
  Table<HeroSkinModel, &HeroSkinModel::hero_id, &HeroSkinModel::skin_id> skins;
  // Holds the same skin objects as skins, under the idx that finds a skin without its hero.
  Table<HeroSkinModel, &HeroSkinModel::idx> skinsByIdx;
  Table<HeroConvertModel, &HeroConvertModel::convert_count> soulConversions;
  Table<HeroConvertAwakenStoneModel, &HeroConvertAwakenStoneModel::convert_count> stoneConversions;
  std::vector<BBNumber> revealChances;  // in percent, by reveal level
  Ref<SoulLinkConstModel> soulLinkConstants;
  RefList<HeroModel> originalHeroes;
  int maxGrade = 0;

  Table<Hero, &Hero::hero_id> heroes;
  OrderedMap<int, Ref<HeroRedDotData>> redDots;
  FloatStatMap revealBonus;
  Ref<PlayerHeroConvert> conversions;
  RefList<ResultItem> conversionRewards;
  Ref<PlayerSoulLink> soulLink;
  Table<PlayerSoulLinkMember, &PlayerSoulLinkMember::idx> soulLinkMembers;
  std::vector<int> soulLinkMemberIds;  // a full list names only its own heroes, though older slots stay
} state;

/// The row of a hero that is in the game, or empty.
Ref<HeroManageModel> activeRow(int heroId) {
  const auto row = getManageModel(heroId);
  return row && row->is_active ? row : nullptr;
}

// A count with no row of its own gets the last row: if the rows run from 1 to 10, count 15 gets
// row 10. Testing for an empty table keeps back() from being called on an empty list; the result
// is then null.
template <class Rows>
auto rowOrLast(const Rows& rows, int convertCount) {
  const auto row = rows.find(convertCount);
  return row || rows.empty() ? row : rows.list().back();
}

bool anyCollectionReward(const RefList<HeroModel>& heroes) {
  return std::ranges::any_of(heroes, [](const auto& hero) { return CanCollectionReward(hero->id); });
}

/// A level-up to level j costs ((j - 2)^2 + 100) x 1.3^(j / 20). This is the closed form of that sum over the levels 2
/// to 20 x `blocks` - 1.
BBNumber costOfWholeBlocks(int blocks) {
  // The closed form counts from level 0 and takes off 205 for levels 0 and 1, which cost 104 and
  // 101. With 0 blocks there is nothing to take that from, and the formula would give -205.
  if (blocks == 0) return 0;
  const double i = blocks;
  const BBNumber growth = BBNumber::Pow(1.3f, i);
  const BBNumber constantPart = (growth - 1) * 160000 / 3 - 19737;
  const BBNumber linearPart = growth * (16000 * i - 18000);
  const BBNumber squarePart = growth * 0.3f * (10 * (800 * i * i - 1000 * i + 579));
  // For one block the three parts are -3737, -2600 and 1478.1, which gives 341.1 x 100 / 9 = 3790.
  // Less 205 that is 3585, the cost of levels 2 to 19.
  return (constantPart - linearPart + squarePart) * 100 / 9 - 205;
}

}  // namespace

void initModel(const Json& json) {
  const Json& set = json.at("hero_model_set");
  // Drops the player's heroes along with the tables, so hero replies have to follow. The constants
  // are carried over so that they outlast a set without hero_const.
  state = {.constants = state.constants};
  replaceFrom(state.constants, set["hero_const"]);
  state.gradeEffects.load(set["grade_effect_model"]);
  state.reveals.load(set["hero_reveal_model"]);
  state.models.load(set["hero_model"]);
  state.grades.load(set["hero_grade_model"]);
  state.maxGrade = state.grades.largestKey();
  state.promotions.load(set["hero_promote_model"]);
  state.promoteBonuses.load(set["hero_promote_bonus_stat_model"]);
  state.awakeBonuses.load(set["hero_awake_bonus_stat_model"]);
  state.awakenings.load(set["hero_awake_model"]);
  state.soulConversions.load(set["hero_convert_model"]);
  state.stoneConversions.load(set["hero_convert_awaken_stone_model"]);
  state.skins.load(set["hero_skin_model"]);
  for (const auto& skin : state.skins.list()) state.skinsByIdx.put(skin);
  state.availability.load(set["hero_manage_model"]);
  state.aptitudes.load(set["hero_facility_model"]);
  // A chance's position is its reveal level: 5@10@20 gives level 1 a chance of 10. Values are
  // appended, which relies on the reset above having emptied the list.
  for (const auto& chance : text::split(set["hero_reveal_prob"].text(""), "@", text::Empty::Skip)) {
    state.revealChances.emplace_back(chance);
  }
  state.soulLinkConstants = rowOf<SoulLinkConstModel>(set["soul_link_const"]);

  CollectionDataSet::InitHeroListDic();
  // Captures nothing and looks the hero up on each call, so it follows later changes to the
  // heroes. A hero the player lacks gets skin 0.
  ResourceManager::setHeroSkinSource([](int heroId) { return checkHero(heroId) ? getHero(heroId)->set_skin : 0; });
}

Ref<HeroConstModel> GetConstModel() { return state.constants; }
Ref<HeroModel> getHeroModel(int heroId) { return state.models.find(heroId); }
RefList<HeroModel> getHeroModelList() { return state.models.list(); }
Ref<HeroManageModel> getManageModel(int heroId) { return state.availability.find(heroId); }
Ref<HeroGradeModel> getHeroGradeModel(int grade) { return state.grades.find(grade); }
Ref<HeroPromoteModel> getPromoteModel(int id) { return state.promotions.find(id); }
Ref<HeroAwakeModel> GetAwakeModel(int awake) { return state.awakenings.find(awake); }
Ref<HeroRevealModel> getHeroRevealModel(int revealId) { return state.reveals.find(revealId); }
Ref<HeroFacilityModel> getFacilityModel(int id) { return state.aptitudes.find(id); }
Ref<HeroSkinModel> getHeroSkin(int heroId, int skinId) { return state.skins.find(heroId, skinId); }
Ref<HeroSkinModel> GetHeroSkin(int skinIdx) { return state.skinsByIdx.find(skinIdx); }
RefList<HeroSkinModel> getHeroSkinModelList(int heroId) { return state.skins.list(heroId); }
int maxGrade() { return state.maxGrade; }
int MaxAwake() { return state.awakenings.largestKey() + 1; }
int getHeroMaxGrade() { return countOf(state.grades.list()); }
int getHeroMaxAwake() { return countOf(state.awakenings.list()); }
RefList<HeroModel> getOriginalHeroList() { return state.originalHeroes; }

void setOriginalHeroList(RefList<HeroModel> heroes) {
  if (state.originalHeroes.empty()) state.originalHeroes = std::move(heroes);
}

Ref<HeroGradeEffectModel> GetGradeEffectModel(int effectId) {
  const auto effect = state.gradeEffects.find(effectId);
  if (!effect) engine::Console::warning(fmt::format("{} is invalid id. CHECK THIS OUT", effectId));
  return effect;
}

Ref<HeroGradeEffectModel> GetGradeEffectModel(int heroId, int grade) {
  return GetGradeEffectModel(getHeroModel(heroId)->gradeEffectId(grade));
}

bool CanPickRandomHero(int heroId) {
  // The order matters: CanPickRandomEquip has already found the row, so is_gacha can be read
  // without another test. Put first, that read would go through a null row for an unknown hero.
  return CanPickRandomEquip(heroId) && CanSoulConvert(heroId) && getManageModel(heroId)->is_gacha;
}

bool CanPickRandomEquip(int heroId) {
  const auto row = activeRow(heroId);
  return row && row->is_collaboration == 0;
}

void setHeroList(const Json& payload) {
  if (const Json heroes = payload[Hero::KEY]) {
    state.heroes.load(heroes);
    for (const auto& hero : getHeroList()) UpdateRedDot(hero->hero_id);
  }
  UpdateHeroRevealBonus();
}

void updateHeroList(const Json& array) {
  if (!array) return;
  for (const auto& hero : Bean::makeBeanList<Hero>(array)) updateHero(hero);
  UpdateHeroRevealBonus();
}

void updateHero(const Json& object) {
  if (!object) return;
  updateHero(Bean::makeBean<Hero>(object));
  UpdateHeroRevealBonus();
}

// Leaves the reveal bonus alone, so that a list needs one recalculation at its end instead of one
// per hero. Whoever calls this directly has to run UpdateHeroRevealBonus afterwards.
void updateHero(const Ref<Hero>& hero) {
  state.heroes.put(hero);
  UpdateRedDot(hero->hero_id);
}

void updateHeroByHeroView(const Ref<HeroView>& view, bool isTargetHero, int amount) {
  if (!view) return;
  if (!checkHero(view->hero_id)) state.heroes.put(makeRef<Hero>(view->hero_id, 0, 0));
  const auto hero = getHero(view->hero_id);
  // The target hero takes its souls from the view, any other the passed amount. The sum stops at
  // the limit of its type instead of overflowing.
  addSaturated(hero->soul, isTargetHero ? view->stone : amount);
  if (isTargetHero) {
    hero->grade = std::max(hero->grade, view->grade);
    if (!view->player_relationship_list.empty())
      CollectionDataSet::SetPlayerRelationship(view->player_relationship_list);
  }
  UpdateRedDot(view->hero_id);
}

Ref<HeroView> setHeroView(const Json& payload) { return rowOf<HeroView>(payload["hero_view"]); }
RefList<HeroView> setHeroViewList(const Json& payload) { return rowsOf<HeroView>(payload["hero_view"]); }
bool checkHero(int heroId) { return static_cast<bool>(getHero(heroId)); }
Ref<Hero> getHero(int heroId) { return state.heroes.find(heroId); }
RefList<Hero> getHeroList() { return state.heroes.list(); }

// Stricter than checkHero: a hero held at grade 0, or one whose manage row is missing or inactive,
// does not count.
bool IsActiveHero(int heroId) {
  const auto hero = getHero(heroId);
  return hero && hero->grade != 0 && activeRow(heroId);
}

BBNumber GetHeroPromoteBonus(int grade, StatType type) {
  const auto row = state.promoteBonuses.find(grade);
  return row ? row->GetGradeStatBonus(type) : 0;
}

BBNumber GetHeroAwakeBonus(int awake, StatType type) {
  const auto row = state.awakeBonuses.find(awake);
  return row ? row->GetAwakeStatBonus(type) : 0;
}

// Stats other than Atk and MaxHp return at once with no bonus. Skins without a row are passed
// over, and an id listed twice counts twice.
BBNumber GetHeroSkinBonus(int heroId, const std::vector<int>& skinIds, StatType type) {
  BBNumber bonus;
  if (type != StatType::Atk && type != StatType::MaxHp) return bonus;
  for (const int skinId : skinIds) {
    if (const auto skin = getHeroSkin(heroId, skinId))
      bonus += type == StatType::Atk ? skin->atk_value : skin->max_hp_value;
  }
  return bonus;
}

void UpdateHeroRevealBonus() { state.revealBonus = CombatUnitInfo::CalcHeroRevealStatBonus(getHeroList()); }
float getHeroRevealStatBonus(StatType type) { return valueOr(state.revealBonus, type); }

BBNumber GetEnchantUIValue(StatType type, BBNumber value) {
  return type == StatType::CritProb || type == StatType::CritMag ? value * 100 : value;
}

// Below level 19 the total includes the terms of the levels 0 and 1, so the step to 19 is cheap. The server charges the
// same.
BBNumber GetTotalLevelUpCost(int destinationLevel) { return LevelUpTotals(destinationLevel).total(); }

// Being a difference of totals, the step from 18 to 19 costs 3585 - 3401 = 184, not the 389 of its
// own term. From 20 to 21 it is 1.3 x 461, about 599.
BBNumber GetDiffLevelUpCost(int currentLevel, int amount) {
  return GetTotalLevelUpCost(currentLevel + amount) - GetTotalLevelUpCost(currentLevel);
}

// Compares the whole difference with the budget at each level, so it agrees with
// GetDiffLevelUpCost. From level 18 the next two steps cost 184 and about 551, so a budget of 700
// gives 1. A budget equal to the cost still buys the level.
int AffordableLevelUps(int currentLevel, BBNumber budget) {
  const BBNumber paid = GetTotalLevelUpCost(currentLevel);
  int count = 0;
  for (LevelUpTotals totals(currentLevel + 1); totals.total() - paid <= budget; totals.next()) ++count;
  return count;
}

LevelUpTotals::LevelUpTotals(int destinationLevel) {
  // Blocks end one level short of a multiple of 20, hence the + 1: level 39 is exactly two blocks
  // and needs no loop, while 38 starts from one block at 19 and adds 19 levels.
  startBlock((destinationLevel + 1) / Hero::LevelsPerEnhance);
  while (_level < destinationLevel) addLevel();
}

void LevelUpTotals::next() {
  // Applies the constructor's formula to the level about to be reached, so stepping and starting
  // afresh agree. From 18, (18 + 2) / 20 is 1, so the closed form takes over and _rest starts
  // again from nothing.
  if ((_level + 2) / Hero::LevelsPerEnhance != _blocks) return startBlock(_blocks + 1);
  addLevel();
}

void LevelUpTotals::startBlock(int blocks) {
  _blocks = blocks;
  // With 0 blocks this is -1, so addLevel begins at level 0 and the sum takes in the 205 of levels
  // 0 and 1.
  _level = blocks * Hero::LevelsPerEnhance - 1;
  _growth = BBNumber::Pow(1.3f, blocks);
  _wholeBlocks = costOfWholeBlocks(blocks);
  _rest = BBNumber();
}

void LevelUpTotals::addLevel() {
  // _level moves up first, so the cost is that of the level reached: for 21 it is (19 x 19 + 100)
  // x 1.3 = 599.3. The sum is rounded after each level, so rounding once at the end could give
  // another total.
  const double step = ++_level - 2;
  _rest += _growth * (step * step + 100);
  _rest.gameRounding();
}

void setPlayerHeroConvert(const Json& object) { replaceFrom(state.conversions, object); }
Ref<PlayerHeroConvert> playerHeroConvert() { return state.conversions; }
void setConvertResultList(RefList<ResultItem> rewards) { state.conversionRewards = std::move(rewards); }
RefList<ResultItem> convertResultList() { return state.conversionRewards; }
Ref<HeroConvertModel> getConvertModel(int convertCount) { return rowOrLast(state.soulConversions, convertCount); }
Ref<HeroConvertAwakenStoneModel> getConvertAwakenStoneModel(int convertCount) {
  return rowOrLast(state.stoneConversions, convertCount);
}
int maxSoulConvert() { return countOf(state.soulConversions.list()); }
int maxSoulConvertAwakenStone() { return countOf(state.stoneConversions.list()); }

bool CanSoulConvert(int heroId) {
  const auto row = activeRow(heroId);
  return row && !row->is_guild && !row->is_arena;
}

void SetPlayerSoulLink(const Json& object) { replaceFrom(state.soulLink, object); }
// A single object updates its slot, and the ids are read off the whole table again. An array
// stands for the complete membership, so the ids are rebuilt from its rows alone.
void SetPlayerSoulLinkMember(const Json& json) {
  if (json.isObject()) {
    state.soulLinkMembers.put(Bean::makeBean<PlayerSoulLinkMember>(json));
    state.soulLinkMemberIds = mapped(GetPlayerSoulLinkMemberList(), &PlayerSoulLinkMember::hero_id);
  } else if (json) {
    state.soulLinkMemberIds.clear();
    for (const auto& member : rowsOf<PlayerSoulLinkMember>(json)) {
      state.soulLinkMembers.put(member);
      state.soulLinkMemberIds.push_back(member->hero_id);
    }
  }
}
Ref<SoulLinkConstModel> GetSoulLinkConstModel() { return state.soulLinkConstants; }
Ref<PlayerSoulLink> GetPlayerSoulLink() { return state.soulLink; }
// SetPlayerSoulLink must have run before this and GetMaxMemberCount, as both read the link without
// a check.
int GetPlayerSoulLinkLevel() { return state.soulLink->link_level; }
Ref<PlayerSoulLinkMember> GetPlayerSoulLinkMember(int idx) { return state.soulLinkMembers.find(idx); }
RefList<PlayerSoulLinkMember> GetPlayerSoulLinkMemberList() { return state.soulLinkMembers.list(); }
int GetMaxMemberCount() { return state.soulLink->add_member_count + state.soulLinkConstants->default_count; }
std::string WrapLinkLevelStr(std::string_view text) { return fmt::format("<style=LinkLevel>{}</style>", text); }

bool isSoulLinkMember(int heroId) { return contains(state.soulLinkMemberIds, heroId); }

Ref<HeroRedDotData> GetRedDotData(int heroId) {
  // operator[] adds an empty entry for a new id and the next line fills it, so callers get an
  // object for any hero and need no null check.
  auto& dots = state.redDots[heroId];
  if (!dots) dots = makeRef<HeroRedDotData>();
  return dots;
}

void UpdateRedDot(int heroId) {
  if (!IsActiveHero(heroId)) return;
  const auto hero = getHero(heroId);
  const auto grade = getHeroGradeModel(hero->grade);
  const auto dots = GetRedDotData(heroId);
  // A hero at the top grade has nothing to promote to, and a grade without a row has no price.
  // Exactly enough souls will do: with soul_next 50, 50 souls light the dot and 49 do not.
  dots->canPromote = hero->grade != maxGrade() && grade && hero->soul >= grade->soul_next;
  dots->canCollectionReward = hero->collection_grade < hero->grade;
}

bool CanEquip(int heroId, Morvek::EquipPart part) { return GetRedDotData(heroId)->GetCanEquip(part); }
bool CanEquip(int heroId) { return GetRedDotData(heroId)->GetCanEquip(); }
bool CanPromote(int heroId) { return GetRedDotData(heroId)->canPromote; }
bool CanCollectionReward(int heroId) { return GetRedDotData(heroId)->canCollectionReward; }

bool CanEquipAll() {
  return std::ranges::any_of(getHeroList(), [](const auto& hero) { return CanEquip(hero->hero_id); });
}

bool CanPromoteAll() {
  return std::ranges::any_of(getHeroList(), [](const auto& hero) { return CanPromote(hero->hero_id); });
}

bool CanCollectionReward() {
  return std::ranges::any_of(valuesOf(state.redDots), [](const auto& dots) { return dots->canCollectionReward; });
}

bool CanCollectionRewardAttribute(Morvek::Attribute attribute) {
  return anyCollectionReward(CollectionDataSet::getHeroList(attribute));
}

bool CanCollectionRewardCollaboration(bool isCollaboration) {
  return anyCollectionReward(isCollaboration ? CollectionDataSet::getCollaborationHeroList()
                                             : CollectionDataSet::getNoneCollaborationHeroList());
}

std::string GetRevealProb(int revealLevel) {
  // With three chances listed, levels 0 to 2 have one; -1 and 3 show as 0 percent instead of
  // reading outside the list.
  const bool isListed = revealLevel >= 0 && revealLevel < countOf(state.revealChances);
  return Locale::getValue("COMMON.PERCENT", (isListed ? state.revealChances[revealLevel] : 0).toSimpleString(0, 2));
}

}  // namespace HeroDataSet
