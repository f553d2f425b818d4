/*
 * Turns a hero's record into the stats that screens and combat use. `setdata` fills the fields and
 * then sums the bonuses of equipment, crests and emblem into three maps, and the stat queries read
 * those maps, not the pieces. A stat query goes through `calc`, which settles on a combat unit,
 * lets `statInputs` collect the bonuses and hands them to `CombatUnitInfo::CalcBaseStat`. The maps
 * are a snapshot: after a change of equipment or emblem, `UpdateEquipStat` has to run again before
 * the stats follow.
 */
#include "game/data/hero/Hero.h"

#include "base/Text.h"
#include "game/data/captain/PlayerCaptain.h"
#include "game/data/emblem/PlayerEmblem.h"
#include "game/data/equipment/EquipmentTables.h"
#include "game/data/equipment/PlayerEquipment.h"
#include "game/data/hero/HeroModel.h"
#include "game/data/hero/HeroTables.h"
#include "game/data/hero/StatSources.h"
#include "game/data/stage/CombatValue.h"
#include "game/data/stage/TestUnitData.h"
#include "game/data_set/ArenaDataSet.h"
#include "game/data_set/EmblemDataSet.h"
#include "game/data_set/EquipmentDataSet.h"
#include "game/data_set/FacilityDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/TrainingDataSet.h"
#include "game/data_set/WastelandDataSet.h"
#include "util/ZUtil.h"

namespace {

constexpr int RevealLevelsPerRank = 10;
constexpr int MaxRevealLevel = 100;

}  // namespace

// The braces give `skinList` one element, the default skin 0, so `IsHaveSkin(0)` holds from the
// start. Parentheses would make an empty list.
Hero::Hero(int heroId, int grade, int soul) : hero_id(heroId), level(1), grade(grade), soul(soul), skinList{0} {}

// The four fields are read by position and `at` throws when one is missing. Fields after the
// fourth are ignored, and souls stay at 0.
Hero::Hero(std::string_view line) : skinList{0} {
  const auto pieces = text::split(line, "\t");
  hero_id = text::toInt(pieces.at(0));
  level = text::toInt(pieces.at(1));
  grade = text::toInt(pieces.at(2));
  awake = text::toInt(pieces.at(3));
}

Hero::Hero(const TestUnitData& data)
    : hero_id(data.modelId), level(data.level), grade(data.grade), awake(data.awake), skinList{0} {}

void Hero::setdata(const Json& json) {
  BEAN_FILL(json, hero_id, level, grade, soul, awake, skin_list, set_skin, collection_grade, reveal_level, is_soul_link,
            is_favorite, battle_power);
  // The same column is read twice: `BEAN_FILL` keeps it as text in `skin_list`, and this fills the
  // list that `IsHaveSkin` searches.
  read(json, "skin_list", skinList);
  // Has to follow the fill, because both lookups go by `hero_id`.
  UpdateEquipStat(EquipmentDataSet::GetHeroPlayerEquipmentList(hero_id), getEmblem());
}

Ref<HeroModel> Hero::heroModel() const {
  // Looked up on first use and then kept, so a later change of `hero_id` would still answer with
  // the old row. An empty result is not kept and is looked up again.
  if (!_heroModel) _heroModel = HeroDataSet::getHeroModel(hero_id);
  return _heroModel;
}

Ref<HeroGradeModel> Hero::getHeroGradeModel() const { return HeroDataSet::getHeroGradeModel(grade); }
Ref<HeroSkinModel> Hero::heroSkinModel() const { return HeroDataSet::getHeroSkin(hero_id, set_skin); }
std::string Hero::GetPrefabKey() const { return heroSkinModel()->prefab_key; }
std::string Hero::GetSkeletonKey() const { return heroSkinModel()->skeleton_key; }

Ref<PlayerEmblem> Hero::getEmblem() const { return EmblemDataSet::GetPlayerEmblem(hero_id); }

OrderedMap<Morvek::EquipPart, Ref<PlayerEquipment>> Hero::GetEquipmentDic() const {
  return EquipmentDataSet::GetHeroCurrentEquipment(hero_id);
}

Ref<PlayerEquipment> Hero::getEquipment(Morvek::EquipPart part) const { return valueOr(GetEquipmentDic(), part); }

void Hero::UpdateEquipStat(const RefList<PlayerEquipment>& pieces, const Ref<PlayerEmblem>& emblem) {
  equipStatDict.clear();
  crestStatDict.clear();
  equipOwnStatDict.clear();
  for (const auto& piece : pieces) {
    if (!piece) continue;
    // The own bonus counts for each piece in the list, worn or not, so it is added before the
    // `is_equip` check. Main and crest stats need the piece to be worn.
    addStats(equipOwnStatDict, piece->GetEquipOwnStat());
    if (!piece->is_equip) continue;
    addStats(equipStatDict, piece->GetEquipmentStats());
    addStats(crestStatDict, piece->GetCrestStats());
  }
  // Leaving here keeps the sums of the pieces; only the emblem's share is absent.
  if (!emblem) return;
  addStats(equipStatDict, emblem->GetEmblemMainStat());
  addStats(equipStatDict, emblem->GetEmblemSubStat());
  for (const auto& crest : emblem->GetCurrentPresetCrest()) addStat(crestStatDict, crest.statType(), crest.StatValue());
}

void Hero::MakeEquipStatByData(int weaponTier, int armorTier, int accessoryTier) {
  using enum Morvek::EquipPart;
  // Only the equipment sum is rebuilt. The crest and own sums keep what they held.
  equipStatDict.clear();
  for (const auto& [part, tier] : {std::pair{Weapon, weaponTier}, {Armor, armorTier}, {Accessory, accessoryTier}}) {
    if (tier <= 0) continue;
    const int modelId = EquipmentDataSet::GetModel(hero_id, part)->id;
    // Each part is built as a Legendary piece of the given tier, from the model that belongs to
    // this hero and part.
    addStats(equipStatDict, EquipmentData(modelId, tier, Morvek::EquipRarity::Legendary).stats());
  }
}

int Hero::levelInParty(int level, Party::PartyType partyType) {
  if (partyType != Party::PartyType::Arena && partyType != Party::PartyType::ArenaDefense) return level;
  // Rounds up, so a begun block of 20 counts as a whole arena level: 40 gives 2 and 41 gives 3.
  // The cast to float keeps the division from dropping the remainder before `ceil` sees it.
  return static_cast<int>(std::ceil(static_cast<float>(level) / LevelsPerEnhance));
}

int Hero::CalcNormalSkillLevel(int skillIndex, int heroLevel) {
  // Within each hundred levels, skills 0 to 3 go up at 20, 40, 60 and 80. At hero level 150, skill
  // 1 has passed 40 and gets 1 + 1 = 2, while skill 2 still waits for 60 and gets 1. Any other
  // index gets only the whole hundreds.
  const bool isReached = skillIndex >= 0 && skillIndex <= 3 && heroLevel % 100 >= (skillIndex + 1) * LevelsPerEnhance;
  return heroLevel / 100 + (isReached ? 1 : 0);
}

int Hero::GetApplyLevel() const { return is_soul_link ? HeroDataSet::GetPlayerSoulLinkLevel() : level; }

std::string Hero::GetDisplayLevelStr() const {
  const auto text = ZUtil::levelText(GetApplyLevel());
  return is_soul_link ? HeroDataSet::WrapLinkLevelStr(text) : text;
}

std::string Hero::GetDisplayLevelStrWithoutLocale() const {
  const auto text = ZUtil::commaNotation(GetApplyLevel());
  return is_soul_link ? HeroDataSet::WrapLinkLevelStr(text) : text;
}

int Hero::GetApplyRevealLevel() const {
  // Each grade and each awakening opens ten reveal levels. Grade 5 with 2 awakenings opens 70, so
  // a `reveal_level` of 85 counts as 70; the total stops at 100, and negative input ends at 0.
  const int64_t opened = (int64_t{grade} + awake) * RevealLevelsPerRank;  // wide, whatever a reply says
  return static_cast<int>(std::max<int64_t>(0, std::min<int64_t>({reveal_level, opened, MaxRevealLevel})));
}

BBNumber Hero::GetHeroRevealBaseStatBonus(StatType type) const {
  return heroModel()->GetHeroRevealStatBonus(type, GetApplyRevealLevel());
}

// The unit stands for this hero at `atLevel`, which need not be its current level, together with
// the grade of the player's own captain.
Ref<CombatUnitInfo> Hero::displayUnit(int atLevel) const {
  return CombatUnitInfo::ofHeroRow(*heroModel(), atLevel, grade, awake, set_skin,
                                   PlayerDataSet::GetPlayerCaptain()->grade);
}

StatInputs Hero::statInputs(StatType type, int atLevel, const CombatUnitInfo& unit) const {
  // The captain's bonuses must come from the side that the unit fights on, or an arena opponent
  // would be given the player's captain.
  const auto captain = unit.isPlayerParty() ? PlayerDataSet::captainCombatData() : ArenaDataSet::enemyCaptainData();
  StatInputs inputs = StatSources::gather(type, *heroModel(), atLevel, grade, awake, unit, captain.get());
  // `gather` knows the hero only by its row, level, grade and awakening. What depends on this
  // hero's own record, such as its equipment sums, reveal level and skins, is filled in here.
  inputs.revealBaseStat = GetHeroRevealBaseStatBonus(type);
  inputs.equipStat = GetEquipStat(type);
  inputs.crestStat = GetCrestStat(type);
  inputs.equipOwnBonus = GetEquipOwnBonus(type);
  inputs.heroSkinBonus = HeroDataSet::GetHeroSkinBonus(hero_id, skinList, type);
  return inputs;
}

BBNumber Hero::calc(StatType type, int atLevel, const CombatUnitInfo* unit) const {
  if (!StatSources::isMainStat(type) && !StatSources::isResist(type)) return 0;
  // Calls itself once with a display unit. The temporary reference lives until the full expression
  // ends, so the raw pointer stays valid throughout the inner call.
  if (!unit) return calc(type, atLevel, displayUnit(atLevel).get());
  return CombatUnitInfo::CalcBaseStat(type, statInputs(type, atLevel, *unit));
}

BBNumber Hero::CalcBaseAtk(int atLevel, const CombatUnitInfo* unit) const { return calc(StatType::Atk, atLevel, unit); }
BBNumber Hero::CalcBaseMaxHp(int atLevel, const CombatUnitInfo* unit) const {
  return calc(StatType::MaxHp, atLevel, unit);
}

BBNumber Hero::GetStatValue(StatType type, bool isIncrement) const {
  if (!StatSources::isMainStat(type)) return 0;
  const BBNumber value = calc(type, level, nullptr);
  const bool growsWithLevel = type == StatType::Atk || type == StatType::MaxHp;
  // The increment is the difference between two full calculations, so the bonuses are part of it.
  // Other stats return their plain value even when an increment is asked for.
  return isIncrement && growsWithLevel ? calc(type, level + 1, nullptr) - value : value;
}

BBNumber Hero::GetStatValue(StatType type, const CombatUnitInfo& unit) const {
  return StatSources::isMainStat(type) ? calc(type, unit.m_level, &unit) : 0;
}

StatMap Hero::GetIndoorStatValue() const {
  // One unit at the applied level serves all the stats, so a soul-linked hero is shown at the
  // link's level.
  const auto unit = displayUnit(GetApplyLevel());
  return StatSources::indoorStats(*unit, [&](StatType type) { return GetStatValue(type, *unit); });
}

BBNumber Hero::GetAtkStatValue(int index) const {
  const StatInputs in = statInputs(StatType::Atk, GetApplyLevel(), *displayUnit(GetApplyLevel()));
  const auto factor = [](BBNumber bonus) { return 1 + bonus; };
  // Adds the 1 in float precision, whereas `factor` adds it as a `BBNumber`. Swapping the two can
  // change the last digits of a term.
  const auto floatFactor = [](BBNumber bonus) { return BBNumber(1 + bonus.toFloat()); };
  const std::array terms{
      in.baseStat * factor(in.gradeBonus) * factor(in.awakeBonus),
      in.equipStat,
      in.revealBaseStat,
      in.levelBonus,
      factor(in.crestStat),
      factor(in.equipOwnBonus),
      floatFactor(in.gradeCarryBonus),
      floatFactor(in.awakeCarryBonus),
      floatFactor(in.captainGradeBonus),
      factor(in.captainEquipWearBonus) * factor(in.captainEquipOwnBonus),
      floatFactor(in.familiarCarryBonus),
      factor(in.equipCollectionBonus),
      factor(in.revealBonus),
      factor(in.relicBonus),
      floatFactor(in.relationBonus),
      factor(in.familiarTranscendBonus),
      factor(in.captainCostumeCarryBonus),
      factor(in.heroSkinBonus),
  };
  return index >= 0 && index < countOf(terms) ? terms[index] : 0;
}

BBNumber Hero::GetVelkorAtkStatValue(int index) const {
  const auto factors = displayUnit(GetApplyLevel())->IndoorAtkFactors();
  // Counts from 1, unlike `GetAtkStatValue`, which counts from 0. Index 1 reads `factors[0]`, and
  // an index out of range gives 0.
  return index >= 1 && index <= countOf(factors) ? factors[index - 1] : 0;
}
