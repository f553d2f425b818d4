/*
 * Turns ids into the names, descriptions, bonus texts and icons of heroes, skins and hidden
 * abilities. Plain texts are found by a key built from the ids. Bonus texts run from
 * GetRevealLocale through bonusText, which picks the hero's own bonus or the shared one, to a
 * formatter that gives the bare value or wraps it in a sentence. GetRevealExtraDecimals compares
 * results of that same path, so its answer fits what GetRevealLocale will show.
 */
#include "game/data/hero/HeroGradeEffectModel.h"
#include "game/data/hero/HeroModel.h"
#include "game/data/hero/HeroRevealModel.h"
#include "game/data/hero/HeroTables.h"
#include "game/data/soul_dungeon/PlayerSoulDungeon.h"
#include "game/data_set/Display.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/SoulDungeonDataSet.h"
#include "util/ZUtil.h"

namespace HeroDataSet {
namespace {

/// The default look and the awakened one, which every hero has.
bool isCommonSkin(int skinId) { return skinId == 0 || skinId == HeroSkinModel::AWAKENED_SKIN_ID; }

constexpr int PercentDecimals = 2;

/// `extraDecimals` beyond those that the bonus usually shows: two for a percentage, none for a whole figure.
std::string ownBonusValue(const HeroRevealModel& reveal, int level, bool withSign, int extraDecimals) {
  // Rates are held as fractions, so 0.125 is passed on as 12.5; the default case takes the bonus
  // as it stands.
  const float bonus = reveal.GetBaseStatBonus(level);
  switch (reveal.statType) {
    case StatType::CritProb:
    case StatType::CritMag:
    case StatType::SkillProb:
      return ZUtil::commaNotationPercent(bonus * 100, PercentDecimals + extraDecimals);
    case StatType::ResistAll:
      return ZUtil::commaNotation(bonus * 100, PercentDecimals + extraDecimals);
    default:
      // The plus follows the figure shown: a bonus whose whole part is 0 gets none, while 0.4 with
      // an extra decimal does.
      const int whole = BBNumber(bonus).toInt();
      if (extraDecimals > 0) return (withSign && bonus > 0 ? "+" : "") + ZUtil::commaNotation(bonus, extraDecimals);
      return (withSign && whole > 0 ? "+" : "") + ZUtil::commaNotation(whole);
  }
}

std::string ownBonusText(const HeroRevealModel& reveal, int level, bool isAfter, int extraDecimals) {
  // isAfter also serves as withSign: the bare value of a whole-figure stat carries a plus, the one
  // inside a sentence does not.
  const auto value = ownBonusValue(reveal, level, isAfter, extraDecimals);
  if (isAfter) return value;
  const auto statKey = fmt::format("KNIGHT.HIDDEN_ABILITY_STAT_{}", static_cast<int>(reveal.statType));
  // Two texts are nested: the value goes into the stat's own text, and that into the general
  // ability sentence.
  return Locale::getValue("KNIGHT.HIDDEN_ABILITY_STAT", Locale::getValue(statKey, value));
}

std::string sharedBonusText(const HeroRevealModel& reveal, int level, bool isAfter, int extraDecimals) {
  // The level's bonuses are looked up by the type that this ability raises, then scaled from a
  // fraction to percent.
  const float percent = valueOr(reveal.GetRevealStatBonus(level), reveal.revealType) * 100;
  const int decimals = PercentDecimals + extraDecimals;
  if (isAfter) return ZUtil::commaNotationPercent(percent, decimals);
  const auto statKey = fmt::format("KNIGHT.HIDDEN_REVEAL_STAT_{}", static_cast<int>(reveal.revealType));
  return Locale::getValue("KNIGHT.REVEAL_ABILITY_STAT",
                          Locale::getValue(statKey, ZUtil::commaNotation(percent, decimals)));
}

std::string bonusText(const HeroRevealModel& reveal, bool isPotential, int level, bool isAfter, int extraDecimals) {
  return isPotential ? ownBonusText(reveal, level, isAfter, extraDecimals)
                     : sharedBonusText(reveal, level, isAfter, extraDecimals);
}

}  // namespace

std::string GetName(int heroId) { return textFor("KNIGHT.NAME_{}", heroId); }
std::string GetJob(int heroId) { return textFor("KNIGHT.JOB_{}", heroId); }
std::string GetHeroComment(int heroId) { return textFor("KNIGHT.QUOTE_{}", heroId); }
std::string GetGradeEffectName(int effectId) { return textFor("KNIGHT.GRADE_EFFECT_TITLE_{}", effectId); }
std::string GetGradeEffectDesc(int effectId) { return textFor("KNIGHT.GRADE_EFFECT_DESC_{}", effectId); }
// The name hangs on the reveal id, so heroes with the same ability share it. The hero must be in
// the table.
std::string GetHeroRevealName(int heroId) {
  return textFor("KNIGHT.HIDDEN_ABILITY_{}", getHeroModel(heroId)->reveal_id);
}
std::string GetSkinDesc(int heroId, int skinId) { return textFor("KNIGHT.SKIN_DESC_{}_{}", heroId, skinId); }

std::string GetStory(int heroId, int skinId) {
  // These looks have no story of their own and use the hero's. Another skin has its own key: hero
  // 12 with skin 3 reads KNIGHT.STORY_12_3. The soul dungeon constants are read only when the skin
  // is not a common one.
  if (isCommonSkin(skinId) || skinId == SoulDungeonDataSet::constModel()->ghost_skin_id)
    return textFor("KNIGHT.STORY_{}", heroId);
  return textFor("KNIGHT.STORY_{}_{}", heroId, skinId);
}

std::string GetSkinName(int heroId, int skinId) {
  // A common skin's name is keyed by the skin alone and so is the same for every hero.
  return isCommonSkin(skinId) ? textFor("KNIGHT.SKIN_NAME_{}", skinId)
                              : textFor("KNIGHT.SKIN_NAME_{}_{}", heroId, skinId);
}

std::string GetSkinName(int skinIdx) {
  const auto skin = GetHeroSkin(skinIdx);
  return skin ? GetSkinName(skin->hero_id, skin->skin_id) : "";
}

std::string GetSkinDesc(int skinIdx) {
  const auto skin = GetHeroSkin(skinIdx);
  return skin ? GetSkinDesc(skin->hero_id, skin->skin_id) : "";
}

std::string GetRevealLocale(int heroId, bool isPotential, int level, bool isAfter, int extraDecimals) {
  const auto reveal = getHeroRevealModel(getHeroModel(heroId)->reveal_id);
  return reveal ? bonusText(*reveal, isPotential, level, isAfter, extraDecimals) : "";
}

int GetRevealExtraDecimals(int heroId, bool isPotential, int before, int after) {
  constexpr int Most = 4;
  const auto reveal = getHeroRevealModel(getHeroModel(heroId)->reveal_id);
  // Equal levels would never read differently and would run through to the maximum, so they return
  // early.
  if (!reveal || before == after) return 0;
  for (int extra = 0; extra < Most; ++extra) {
    // Compares the bare values as displayed. Percentages of 12.3412 and 12.3446 both read 12.34
    // with the usual two decimals but differ at three, which gives 1. If 0 to 3 extra decimals all
    // read alike, the result is 4, itself not compared.
    if (bonusText(*reveal, isPotential, before, true, extra) != bonusText(*reveal, isPotential, after, true, extra))
      return extra;
  }
  return Most;
}

engine::Sprite GetGradeEffectIcon(int effectId) { return skillIconOf(GetGradeEffectModel(effectId)); }
engine::Sprite GetRevealEffectIcon(int revealId) { return skillIconOf(getHeroRevealModel(revealId)); }

}  // namespace HeroDataSet
