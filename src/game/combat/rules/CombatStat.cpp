/*
 * Works out a unit's numbers during a battle from its stored stats, its buffs and the auras of its
 * group, and takes damage and healing through them. Stats are combined anew at each request, so a
 * buff counts as soon as it is listed; the attack speed alone keeps its last result. Damage meets
 * the shields first and then the HP, and TakeDmgAndCheckDie tells its caller when a blow kills.
 * Ended buffs stay in the list, so the sums and counts ask each one whether it is still available.
 * The constructor leaves the HP unset, and InitFirstHp must follow it.
 */
#include "game/combat/rules/CombatStat.h"

#include <bit>
#include <cmath>

#include "base/Random.h"
#include "game/combat/flow/CombatMain.h"
#include "game/combat/rules/CombatAura.h"
#include "game/combat/rules/CombatUnit.h"
#include "game/data_set/VelkorDataSet.h"
#include "util/Log.h"

namespace {

// Limits the ratio inside GetAttackSpeed, after the player's own bonuses, and not the finished
// speed.
constexpr float MaxAttackSpeedRatio = 5;

// The amount that the model's effect_value multiplies. With a maximum of 1000 and 300 HP left,
// LostHpRatio gives 700. A stat that is not listed gives 0, and so a shield that absorbs nothing.
BBNumber shieldBase(const CombatUnit& unit, const CombatBuffModel& model) {
  switch (model.effStat) {
    case StatType::Atk:
      return unit.GetStat(StatType::Atk);
    case StatType::MaxHpRatio:
      return unit.GetStat(StatType::MaxHp);
    case StatType::LostHpRatio:
      return unit.GetStat(StatType::MaxHp) - unit.GetCurHp();
    default:
      Log::w(fmt::format("Shield Skill data result is Zero. check this out - {}", model.id));
      return 0;
  }
}

}  // namespace

BBNumber CombatShieldInfo::GetAllShieldAmount() const {
  BBNumber sum;
  for (const auto& shield : m_shieldInfoList) sum += shield.shieldAmount;
  return sum;
}

void CombatShieldInfo::AddShield(Morvek::CheckTurnType turnType, int duration, const BBNumber& amount) {
  m_shieldInfoList.push_back({turnType, duration, amount});
}

// With shields of 30 and 50, a blow of 60 empties the first, leaves 20 on the second and returns
// 0. A blow of 100 empties both and returns 20.
BBNumber CombatShieldInfo::TakeDmg(BBNumber dmg) {
  for (auto& shield : m_shieldInfoList) {
    if (dmg <= shield.shieldAmount) {
      shield.shieldAmount -= dmg;
      return 0;
    }
    dmg -= std::exchange(shield.shieldAmount, 0);
  }
  return dmg;
}

void CombatShieldInfo::RemoveAllShield() {
  // Shields already beaten down to 0 are passed over; CheckShieldTurn clears them.
  std::erase_if(m_shieldInfoList, std::mem_fn(&ShieldInfo::IsShieldAvailable));
}

void CombatShieldInfo::CheckShieldTurn(Morvek::CheckTurnType type) {
  for (auto& shield : m_shieldInfoList) {
    if (shield.turnType == type) --shield.leftDuration;
  }
  // Runs over the whole list, so it also drops shields that damage has emptied, whichever turn
  // type they count.
  std::erase_if(m_shieldInfoList, std::not_fn(&ShieldInfo::IsShieldAvailable));
}

namespace {

/// `x` + `y` as the addition makes it, where one is most often nothing: a sum with nothing goes to the addition's rules
/// out of line, and the live stats add up bonuses that are nothing in every frame.
BBNumber plus(const BBNumber& x, const BBNumber& y) { return x.IsZero() ? y : y.IsZero() ? x : x + y; }

// Each layer is built on the one before: ground, then indoor, then stage. Units outside the
// player's party and the arena enemy's keep their ground stats even indoors, and the stage layer
// is never reached without the indoor one.
StatMap statsOf(const CombatUnit& unit, const CombatUnitInfo& info) {
  StatMap stats = info.MakeGroundStat(unit);
  if (!CombatMain::IsIndoorMode() || !(info.isPlayerParty() || info.isArenaEnemyParty())) return stats;
  stats = info.MakeIndoorStat(stats);
  if (CombatMain::IsStageMode() || CombatMain::IsBossMode()) stats = info.MakeStageStat(stats);
  return stats;
}

}  // namespace

CombatStat::CombatStat(CombatUnit& unit, const CombatUnitInfo& info)
    : baseAtkCooltime(info.m_atkCooltime),
      m_unit(unit),
      m_serverRemainHp(info.m_remainHp),
      statDict(statsOf(unit, info)) {}

void CombatStat::RefreshStat(const CombatUnitInfo& info) {
  // Must be read before statDict is replaced, or the old maximum is lost and the share of HP
  // cannot be kept.
  const BBNumber oldMax = GetStat(StatType::MaxHp);
  statDict = statsOf(m_unit, info);
  const BBNumber newMax = GetStat(StatType::MaxHp);
  // 400 HP of 1000 become 600 when the maximum rises to 1500. The tests avoid a division by zero
  // and leave a unit at 0 HP where it is.
  if (!oldMax.IsZero() && !m_curHp.IsZero()) m_curHp = m_curHp * newMax / oldMax;
}

// A remainder of 0 means that none was given, not that the unit starts dead.
void CombatStat::InitFirstHp() { m_curHp = m_serverRemainHp.IsZero() ? GetStat(StatType::MaxHp) : m_serverRemainHp; }

BBNumber CombatStat::GetStat(StatType type) const {
  const auto plain = [&] { return valueOr(statDict, type, BBNumber::One); };
  const auto multiplied = [&] {
    // Bonuses within a tier add up, while the two tiers multiply each other. A stored 100 with a
    // buff of 0.2, a unit aura of 0.3 and a familiar aura of 0.1 gives 100 * 1.5 * 1.1 = 165.
    return plain() * plus(BBNumber::One, GetTotalBuffStat_Tier1(type)) *
           plus(BBNumber::One, GetTotalBuffStat_Tier2(type));
  };
  switch (type) {
    case StatType::ResistAll:
    case StatType::ResistDebuff:
    case StatType::ResistCC:
    case StatType::HitDmgDec:
      // Bonuses are added as they are: 0.2 stored and 0.1 from a buff give 0.3. Familiar auras
      // have no part in resistances.
      return plus(GetBaseStat(type), GetTotalBuffStat_Tier1(type));
    case StatType::ResistFire:
    case StatType::ResistWater:
    case StatType::ResistEarth:
    case StatType::ResistWind:
    case StatType::ResistChaos:
      // The general resistance counts on top of the element's own, both as stored and as bonus:
      // 0.1 fire, 0.05 general, a 0.2 fire buff and a 0.1 general aura make 0.45.
      return plus(plus(plus(GetBaseStat(type), GetBaseStat(StatType::ResistAll)), GetTotalBuffStat_Tier1(type)),
                  GetTotalBuffStat_Tier1(StatType::ResistAll));
    case StatType::CritProb:
      return plus(plain(), GetTotalBuffStat_Tier1(type));
    case StatType::AtkSpd:
      return GetAttackSpeed(plain());
    case StatType::AtkSpdRatio:
      // fmax and fmin pass over a value that is no number.
      return std::fmin(std::fmax(GetTotalBuffStat_Tier1(type).toFloat() + 1, 0.5f), 2.f);
    case StatType::Atk:
      return m_unit.unit_info->isPlayerParty() ? multiplied() * (1 + CombatMain::GetStageAtkBuffStat()) : multiplied();
    default:
      return multiplied();
  }
}

// Buffs and unit auras add up in the ratio, then the player's two bonuses multiply it: 0.5 from
// buffs, 0.2 and 0.1 give 1.5 * 1.2 * 1.1 = 1.98.
BBNumber CombatStat::GetAttackSpeed(const BBNumber& stored) const {
  // Every attacker asks for its speed in every frame.
  static const BBNumber factor = CombatUnitInfo::ATK_SPD_FACTOR;
  float ratio = GetTotalBuffStat_Tier1(StatType::AtkSpdRatio).toFloat() + 1;
  if (m_unit.unit_info->isPlayerParty()) {
    ratio *= 1 + VelkorDataSet::GetVelkorAtkSpdEffect();
    ratio *= 1 + CombatMain::GetStageAtkSpdBuffStat();
  }
  // There is only an upper bound here. A ratio that is not a number comes out as the cap.
  const float capped = std::fmin(ratio, MaxAttackSpeedRatio);
  // The speed comes of the same two numbers frame after frame, and making a number of the ratio costs more than the
  // rest of the product.
  if (!_lastSpeed.isOf(stored, capped)) _lastSpeed = {stored, capped, stored * capped * factor, true};
  return _lastSpeed.speed;
}

bool CombatStat::LastSpeed::isOf(const BBNumber& stored, float capped) const {
  // Bit for bit, so that a number that compares equal in other bits, or one that is not a number, works it out anew.
  return isKnown && std::bit_cast<uint32_t>(ratio) == std::bit_cast<uint32_t>(capped) &&
         std::bit_cast<uint64_t>(base.significand) == std::bit_cast<uint64_t>(stored.significand) &&
         std::bit_cast<uint64_t>(base.exponent) == std::bit_cast<uint64_t>(stored.exponent);
}

BBNumber CombatStat::GetBaseStat(StatType type) const { return valueOr(statDict, type); }

BBNumber CombatStat::GetCombatBuffStat(StatType type) const {
  BBNumber sum;
  for (const auto& buff : _buffs) {
    if (buff->effStat == type && buff->IsAvailableBuff()) sum = plus(sum, buff->effectValue);
  }
  return sum;
}

// The first tier joins the unit's own buffs with unit auras; the second has familiar auras alone.
BBNumber CombatStat::GetTotalBuffStat_Tier1(StatType type) const {
  return plus(GetCombatBuffStat(type), m_unit.GetAuraBuffStat(type, CombatAura::UnitTier));
}

BBNumber CombatStat::GetTotalBuffStat_Tier2(StatType type) const {
  return m_unit.GetAuraBuffStat(type, CombatAura::FamiliarTier);
}

void CombatStat::SetStatForce(StatType type, const BBNumber& value) {
  if (auto* stored = findIn(statDict, type)) *stored = value;
}

bool CombatStat::TakeDmgAndCheckDie(const BBNumber& dmg) {
  const BBNumber rest = m_shieldInfo.TakeDmg(dmg);
  // A blow that the shields swallow whole leaves the HP alone and cannot kill.
  if (rest <= 0) return false;
  // Still at 0, the unit is dying of an earlier blow: a blow that its death sets off does not kill it again.
  const bool wasDying = _isDying && m_curHp.IsZero();
  m_curHp = BBNumber::Max(m_curHp - rest, 0);
  if (!m_curHp.IsZero() || wasDying) return false;
  _isDying = true;
  return true;
}

// A blow equal to shields and HP together kills: 20 of shield and 80 HP fall to 100. Nothing is
// changed.
bool CombatStat::SimulateDmgAndCheckDie(const BBNumber& dmg) const { return curShield() + m_curHp <= dmg; }

// The ceiling is the live maximum, with buffs and auras, so it can move during a battle.
void CombatStat::TakeHeal(const BBNumber& amount) {
  m_curHp = BBNumber::Min(GetStat(StatType::MaxHp), m_curHp + amount);
}

void CombatStat::ApplyUndying() { m_curHp = BBNumber::Max(m_curHp, 1); }

// For a maximum of 1000 HP, 200 damage gives 1, 100 gives 0.5, 50 gives 0.25, and less gives no
// shake.
float CombatStat::GetCameraShakePower(const BBNumber& dmg) const {
  const BBNumber maxHp = GetStat(StatType::MaxHp);
  if (dmg >= maxHp * 0.2) return 1;
  if (dmg >= maxHp * 0.1) return 0.5f;
  return dmg >= maxHp * 0.05 ? 0.25f : 0;
}

void CombatStat::AddBuffInfo(const CombatBuffInfo& buff) {
  if (const auto known = firstWhere(_buffs, [&](const auto& other) { return other->typeId == buff.typeId; })) {
    // The longer duration wins, so a short repeat never cuts a buff: 3 turns left and 1 arriving
    // stay 3. The search also covers buffs that have ended, as they remain listed.
    known->leftDuration = std::max(known->leftDuration, buff.leftDuration);
  } else {
    _buffs.push_back(makeRef<CombatBuffInfo>(buff));
  }
}

void CombatStat::AddShieldInfo(const CombatUnit& caster, const CombatBuffModel& model) {
  const bool isCasterBased = model.buffType == BuffType::Shield_CasterBase;
  if (!isCasterBased && model.buffType != BuffType::Shield_TargetBase) {
    return Log::w(fmt::format("invalid CombatBuffModel shield data. check this out - {}", model.id));
  }
  // Fixed now: an attack of 200 and an effect_value of 1.5 make a shield of 300, which later
  // changes of the attack do not touch.
  const BBNumber amount = shieldBase(isCasterBased ? caster : m_unit, model) * model.effect_value;
  m_shieldInfo.AddShield(model.check_turn, model.duration, amount);
}

// Ending a buff runs triggers that may add others, so the next three walk copies.

void CombatStat::DoRemoveBuff(BuffCategory category, int count) {
  auto candidates = filtered(GetAvailableBDCInfoList(category), [](const auto& buff) { return buff->removable; });
  if (count != Unlimited && count < countOf(candidates)) {
    Random::shared().shuffle(candidates);
    // A negative count other than Unlimited ends nothing; unguarded, it would turn into a huge
    // size.
    candidates.resize(std::max(count, 0));
  }
  for (const auto& buff : candidates) buff->CheckBuffCount(m_unit, true);
}

void CombatStat::EndBuffs(BuffType type) {
  // Unlike DoRemoveBuff, this does not ask whether a buff is removable.
  for (const auto& buff : filtered(_buffs, [&](const auto& buff) { return buff->buffType == type; })) {
    buff->CheckBuffCount(m_unit, true);
  }
}

void CombatStat::CheckBuffTurn(Morvek::CheckTurnType type) {
  const auto isCounted = [&](const auto& buff) { return buff->turnType == type && buff->IsAvailableBuff(); };
  // The list is settled before the first buff is counted, so one that a trigger adds on the way
  // does not lose a turn at once.
  for (const auto& buff : filtered(_buffs, isCounted)) buff->CheckBuffCount(m_unit, false);
  m_shieldInfo.CheckShieldTurn(type);
}

bool CombatStat::CheckBDCState(BuffType type) const {
  return std::ranges::any_of(_buffs,
                             [&](const auto& buff) { return buff->buffType == type && buff->IsAvailableBuff(); });
}

int CombatStat::CountBuffs(BuffCategory category) const { return countOf(GetAvailableBDCInfoList(category)); }

// Gives a new list, which DoRemoveBuff may shuffle and cut without touching the order of _buffs.
RefList<CombatBuffInfo> CombatStat::GetAvailableBDCInfoList(BuffCategory category) const {
  return filtered(_buffs, [&](const auto& buff) { return buff->buffCategory == category && buff->IsAvailableBuff(); });
}

BBNumber CombatStat::GetBurningDmg() const { return GetAmountPerTurn(BuffType::Burn); }

BBNumber CombatStat::GetDothealAmount() const { return GetAmountPerTurn(BuffType::DotHeal); }

// Only shares of the maximum or the current HP count; a buff on another stat adds nothing. With
// 400 of 1000 HP, 0.02 of the maximum and 0.05 of the current make 20 + 20 = 40.
BBNumber CombatStat::GetAmountPerTurn(BuffType type) const {
  BBNumber sum;
  for (const auto& buff : _buffs) {
    if (buff->buffType != type || !buff->IsAvailableBuff()) continue;
    if (buff->effStat == StatType::MaxHpRatio) sum += GetStat(StatType::MaxHp) * buff->effectValue;
    if (buff->effStat == StatType::CurHpRatio) sum += m_curHp * buff->effectValue;
  }
  return sum;
}
