/*
 * Works out the figures that a knight or the captain would show after a step of levels, grades and
 * awakenings. Both paths raise a copy of the record and let the ordinary stat code calculate on
 * it. That code also draws on shared caches, so a Projection puts the raised records there for the
 * length of a scope and puts back the ones it replaced. The figures must be read while the
 * Projection is alive. Each one then goes through shown, which rounds it the way it is displayed.
 */
#include "game/data/hero/Growth.h"

#include <cmath>
#include <functional>
#include <optional>

#include "game/data/captain/CaptainCombatData.h"
#include "game/data/captain/CaptainModel.h"
#include "game/data/captain/PlayerCaptain.h"
#include "game/data/captain/PlayerCaptainPreset.h"
#include "game/data/hero/Hero.h"
#include "game/data/hero/HeroModel.h"
#include "game/data_set/CarryingEffectDataSet.h"
#include "game/data_set/EmblemDataSet.h"
#include "game/data_set/EquipmentDataSet.h"
#include "game/data_set/HeroDataSet.h"

namespace Growth {
namespace {

/// The costume that an awakened knight owns from its first awakening on.
constexpr int AwakenedSkin = 1;

/// Puts a knight's record and raised counts of carrying effects into the caches, as a reply would, and the records
/// that were there back when it goes.
class Projection {
 public:
  Projection(const Ref<Hero>& hero, const std::vector<int>& raisedEffects) {
    // The captain's path passes null, which leaves the hero cache alone.
    if (hero) {
      // Must come before updateHero, or the earlier record could no longer be fetched.
      _heroBefore = HeroDataSet::getHero(hero->hero_id);
      HeroDataSet::updateHero(hero);
    }
    for (const int effectId : raisedEffects) {
      // An id of 0 stands for a grade or an awakening that brings no effect.
      if (effectId == 0) continue;
      const auto now = CarryingEffectDataSet::GetPlayerCarryingEffect(effectId);
      // Only the first record met is the original. An id listed twice finds its raised record the
      // second time: a count of 2 goes to 3 and then 4, and the record with 2 is the one kept. A
      // null is kept as well, as the sign that there was no record.
      if (_effectsBefore.count(effectId) == 0) _effectsBefore[effectId] = now;
      // Raises a copy, since the cached object itself is what goes back later.
      auto raised = now ? makeRef<PlayerCarryingEffect>(*now) : makeRef<PlayerCarryingEffect>();
      // A record made from nothing has no id yet.
      raised->carrying_effect_id = effectId;
      raised->count += 1;
      CarryingEffectDataSet::SetPlayerCarryingEffect(raised);
    }
    // Comes after the cache changes so that the bonus is worked out with the raised records.
    HeroDataSet::UpdateHeroRevealBonus();
  }

  // An effect that had no record before is erased, not left behind with a count of 0. The bonus is
  // updated last, once the records are back.
  ~Projection() {
    for (const auto& [effectId, before] : _effectsBefore) {
      before ? CarryingEffectDataSet::SetPlayerCarryingEffect(before)
             : CarryingEffectDataSet::ErasePlayerCarryingEffect(effectId);
    }
    if (_heroBefore) HeroDataSet::updateHero(_heroBefore);
    HeroDataSet::UpdateHeroRevealBonus();
  }

  // A copy would restore the caches a second time when it goes.
  Projection(const Projection&) = delete;
  Projection& operator=(const Projection&) = delete;

 private:
  Ref<Hero> _heroBefore;
  OrderedMap<int, Ref<PlayerCarryingEffect>> _effectsBefore;
};

// Lets ofKnight read the present figures without touching the caches.
bool isNone(Step step) { return step.levels == 0 && step.grades == 0 && step.awakenings == 0; }

/// The effects whose counts the step raises by one each: those of the grades reached, and one of the awakening's for
/// every awakening.
std::vector<int> raisedEffects(const std::function<int(int)>& gradeEffect, int grade, Step step, int awakenEffect) {
  std::vector<int> effects;
  // Starts above the present grade: from grade 3, a step of 2 takes the effects of 4 and 5.
  for (int reached = grade + 1; reached <= grade + step.grades; ++reached) effects.push_back(gradeEffect(reached));
  // The same id is repeated for each awakening, and Projection raises its count once per entry.
  for (int count = 0; count < step.awakenings; ++count) effects.push_back(awakenEffect);
  return effects;
}

}  // namespace

StatMap ofKnight(const Hero& hero, Step step) {
  auto next = makeRef<Hero>(hero);
  next->level += step.levels;
  next->grade += step.grades;
  next->awake += step.awakenings;
  // Added only if the step awakens the knight and the costume is not owned yet, so the list gets
  // no duplicate.
  if (step.awakenings > 0 && !next->IsHaveSkin(AwakenedSkin)) next->skinList.push_back(AwakenedSkin);
  // Follows the changes above so that the gear is worked out on the raised record. The equipment
  // and the emblem are the ones the knight has now.
  next->UpdateEquipStat(EquipmentDataSet::GetHeroPlayerEquipmentList(hero.hero_id),
                        EmblemDataSet::GetPlayerEmblem(hero.hero_id));

  const auto model = hero.heroModel();
  const auto gradeEffect = [&](int grade) {
    const auto effect = model->GetCarryingEffectModel(grade);
    return effect ? effect->id : 0;
  };
  // Declared outside the condition because it must last until the figures are read; inside an if
  // block it would be undone before the loop.
  std::optional<Projection> projection;
  if (!isNone(step)) projection.emplace(next, raisedEffects(gradeEffect, hero.grade, step, model->awaken_effect_1));

  StatMap figures;
  for (const StatType stat : Shown) figures[stat] = shown(next->GetStatValueSoulLink(stat));
  return figures;
}

StatMap ofCaptain(const CaptainCombatData& captain, Step step) {
  auto record = makeRef<PlayerCaptain>(*captain.playerCaptain);
  record->level += step.levels;
  record->grade += step.grades;
  record->awake += step.awakenings;
  // Built around the raised record, with the preset and the traits the captain has now.
  const auto next = makeRef<CaptainCombatData>(record, captain.PlayerPreset, captain.traitList());

  // A captain's grades bring no carrying effect.
  const auto awakenEffect = captain.PlayerPreset->GetCaptainModel()->awaken_effect_1;
  // Made even for an empty step. The grade passed in has no bearing on the result, since each
  // grade's effect is 0 here and gets skipped.
  const Projection projection(nullptr, raisedEffects([](int) { return 0; }, record->grade, step, awakenEffect));

  StatMap figures;
  // Only these four figures are returned, not the whole of Shown as for a knight.
  figures[StatType::Atk] = shown(next->CalcBaseAtk(record->level));
  figures[StatType::MaxHp] = shown(next->CalcBaseMaxHp(record->level));
  figures[StatType::Def] = shown(next->CalcBaseDef());
  figures[StatType::Penetration] = shown(next->CalcBasePen());
  return figures;
}

BBNumber shown(BBNumber value) {
  // Neither has digits to round, so they go back as they came.
  if (BBNumber::IsNaN(value) || BBNumber::IsInfinity(value)) return value;
  // The test and the split below read the exponent, so it has to be in its regular form first.
  value = BBNumber::Rebalance(value);
  // Below this exponent the figure becomes a whole number.
  if (value.exponent < BBNumber::DMG_CEIL_FACTOR) return std::round(value.toDouble());
  // As the unit texts read it: the digits before the unit, with two decimals.
  const double lead = std::fmod(value.exponent, 3);
  // A significand of 1.23456 with exponent 7 has a lead of 1: it becomes 12.3456, rounds to 12.35
  // and keeps exponent 6, a multiple of 3.
  return {std::round(value.significand * std::pow(10.0, lead) * 100) / 100, value.exponent - lead};
}

}  // namespace Growth
