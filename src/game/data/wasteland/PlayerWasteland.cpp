/*
 * Reads the wasteland's boss, the player's progress and the best run's party from JSON. A party is
 * filled slot by slot, and its total damage is summed on the way.
 */
#include "game/data/wasteland/PlayerWasteland.h"

void WastelandBossModel::setdata(const Json& json) {
  requireMembers(json, {"attribute"});
  BossModel::setdata(json);
  BEAN_FILL(json, base_atk, base_def, base_life, base_penetration, base_atkspd, base_crit_prob, base_crit_mag,
            base_crit_res);
}

std::string WastelandBossModel::getName() const { return GetName(); }

void PlayerWasteland::setdata(const Json& json) { BEAN_FILL(json, wasteland_level, refresh_at); }

void WastelandPartyHeroView::setdata(const Json& json) {
  requireMembers(json, {"damage"});
  BEAN_FILL(json, hero_id, grade, awake, level, damage);
}

void PlayerWastelandParty::setdata(const Json& json) {
  BEAN_FILL(json, wasteland_level, best_damage_hero_id);
  // The captain's damage alone may be absent: a run without it dealt none.
  requireMembers(json, {"best_damage"});
  read(json, "best_damage", bestDamage);
  read(json, "captain_damage", captainDamage);
  // Assigned, not added, so a refill starts the sum afresh. A captain with 10 and six heroes with
  // 5 each give 40.
  TotalDamage = captainDamage;
  heroViewList.clear();
  for (int slot = 1; slot <= SlotCount; ++slot) {
    // Keys run from hero_1 to hero_6 and are all required, so the list gets one entry per slot,
    // with slot 1 at index 0.
    const auto key = fmt::format("hero_{}", slot);
    requireMembers(json, {key});
    heroViewList.push_back(makeBean<WastelandPartyHeroView>(json[key]));
    TotalDamage += heroViewList.back()->damage;
  }
}
