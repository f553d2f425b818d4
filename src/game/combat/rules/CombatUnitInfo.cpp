// The description's own questions, and the layers of bonuses that a battle lays over its stats.
#include "game/combat/rules/CombatUnitInfo.h"

#include "game/combat/rules/CombatGroup.h"
#include "game/combat/rules/CombatUnit.h"
#include "game/data/arena/ArenaOpponent.h"
#include "game/data/player/Player.h"
#include "game/data_set/ArenaDataSet.h"
#include "game/data_set/FacilityDataSet.h"
#include "game/data_set/GuildDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/TrainingDataSet.h"
#include "game/data_set/WastelandDataSet.h"
#include "game/logic/EnchantLogic.h"

namespace {

// The guild's researches.
constexpr int PenetrationResearch = 5;
constexpr int AttackSpeedResearch = 6;
constexpr int SkillChanceResearch = 7;
constexpr int CriticalDamageResearch = 8;

bool isOneOf(UnitType type, std::initializer_list<UnitType> kinds) { return contains(kinds, type); }

// Builds a new map and leaves the given one alone. Only stats that already have an entry are
// passed to `newValue`, so a bonus cannot bring in a stat that the unit lacks: a critical chance
// bonus does nothing without a `CritProb` entry.
template <class Function>
StatMap layered(const StatMap& stats, Function newValue) {
  StatMap layer;
  for (const auto& [type, value] : stats) layer[type] = newValue(type, value);
  return layer;
}

}  // namespace

using enum UnitType;

bool CombatUnitInfo::isPlayerParty() const { return isOneOf(m_unitType, {player_captain, hero}); }
bool CombatUnitInfo::isArenaEnemyParty() const { return isOneOf(m_unitType, {enemy_captain, enemy_hero}); }
// Wider than the two parties: `enemy_souldungeon` and `enemy_promote` count as heroes but belong
// to neither party, so `MakeGroundStat` leaves their stats alone.
bool CombatUnitInfo::isHero() const {
  return isOneOf(m_unitType, {hero, enemy_souldungeon, enemy_hero, enemy_promote});
}
bool CombatUnitInfo::isCaptain() const { return isOneOf(m_unitType, {player_captain, enemy_captain}); }
bool CombatUnitInfo::isNormalMonster() const { return m_unitType == monster; }
bool CombatUnitInfo::isBossMonster() const {
  return isOneOf(m_unitType, {boss, wasteland_boss, event_boss, guildraid_boss});
}

// Together with `isMeleeUnit` this covers four roles; for a role outside them both answer false.
bool CombatUnitInfo::isRangeUnit() const {
  return m_unitRole == Morvek::Role::RangeDealer || m_unitRole == Morvek::Role::Supporter;
}

bool CombatUnitInfo::isMeleeUnit() const {
  return m_unitRole == Morvek::Role::Tanker || m_unitRole == Morvek::Role::MeleeDealer;
}

// Compares the model and the look only. Two descriptions with different stats, kinds or roles can
// still be equal.
bool CombatUnitInfo::Equals(const CombatUnitInfo& other) const {
  return m_unitModelId == other.m_unitModelId && viewIdentifier == other.viewIdentifier;
}

BBNumber CombatUnitInfo::GetBaseStat(StatType statType) const { return valueOr(m_baseStat, statType); }

void CombatUnitInfo::AddStat(StatType statType, const BBNumber& statValue) { addStat(m_baseStat, statType, statValue); }

// The unit must have its group by now if it belongs to a party; other kinds return before the
// group is read. The enhancement is a whole factor, not a bonus: 1.2 turns an attack of 100 into
// 120.
StatMap CombatUnitInfo::MakeGroundStat(const CombatUnit& unit) const {
  if (!isPlayerParty() && !isArenaEnemyParty()) return m_baseStat;
  const BBNumber enhancement = unit.unit_group->GetPartyEnhanceEffect();
  return layered(m_baseStat, [&](StatType type, const BBNumber& value) {
    return type == StatType::Atk || type == StatType::MaxHp ? value * enhancement : value;
  });
}

namespace {

BBNumber accountFactor() {
  return PlayerDataSet::GetUserInfoBuff(PlayerDataSet::UserInfoBuffType::Stat, PlayerDataSet::player()->level);
}

// Every kind outside the player's party gets the training list of the current arena opponent.
RefList<PlayerTraining> trainingsOf(const CombatUnitInfo& info) {
  return info.isPlayerParty() ? TrainingDataSet::getPlayerTrainingList() : ArenaDataSet::battleEnemyInfo().trainList;
}

}  // namespace

// Training and parts are bonuses and need the `1 +`; the account and facility values are factors
// already. With bonuses of 0.5 and 0.1 and factors of 1.2 and 1.1 the product is 1.5 * 1.2 * 1.1 *
// 1.1 = 2.178, so 100 becomes 217.8.
std::array<BBNumber, 4> CombatUnitInfo::IndoorAtkFactors() const {
  return {1 + GetTrainingBonus(*this, trainingsOf(*this), StatType::Atk), accountFactor(),
          1 + WastelandDataSet::GetPartsBuffStat(StatType::Atk, *this), FacilityDataSet::GetStrategyAtkBonus()};
}

StatMap CombatUnitInfo::MakeIndoorStat(const StatMap& stat) const {
  // The account factor and the trainings are the same for all stats, so they are fetched once,
  // outside the function that runs for each entry.
  const BBNumber account = accountFactor();
  const auto trainings = trainingsOf(*this);
  return layered(stat, [&](StatType type, const BBNumber& value) {
    const float training = GetTrainingBonus(*this, trainings, type);
    const BBNumber parts = WastelandDataSet::GetPartsBuffStat(type, *this);
    switch (type) {
      case StatType::Atk: {
        BBNumber raised = value;
        // Attack takes its factors from `IndoorAtkFactors`, so a change there changes this stat
        // too.
        for (const BBNumber& factor : IndoorAtkFactors()) raised *= factor;
        return raised;
      }
      case StatType::MaxHp:
        return value * (1 + training) * account * (1 + parts) * FacilityDataSet::GetKitchenMaxHpBonus();
      case StatType::Def:
      case StatType::Penetration:
      case StatType::AtkSpd:
      case StatType::Threat:
        return value * (1 + training) * (1 + parts);
      // These three are raised by adding, not by scaling: a `CritProb` of 0.2 with 0.05 from
      // training and 0.03 from parts becomes 0.28, where multiplying would give only about 0.216.
      case StatType::CritProb:
      case StatType::CritMag:
      case StatType::SkillProb:
        return value + training + parts;
      default:
        return value;
    }
  });
}

// Works on the map it is given, not on `m_baseStat`, so bonuses already in that map are multiplied
// along.
StatMap CombatUnitInfo::MakeStageStat(const StatMap& stat) const {
  const BBNumber enchant = EnchantLogic::GetEnchantStat(m_unitRole);
  return layered(stat, [&](StatType type, const BBNumber& value) {
    switch (type) {
      case StatType::Atk:
        // The parts bonus is looked up under `Atk_Stage`, apart from the `Atk` bonus used indoors.
        // An attack of 200 with 0.1 from parts and 0.2 from the enchant becomes 200 * 1.1 * 1.2 =
        // 264.
        return value * (1 + WastelandDataSet::GetPartsBuffForStage(StatType::Atk_Stage)) * (1 + enchant);
      case StatType::MaxHp:
        return value * (1 + enchant);
      case StatType::Penetration:
        return value * (1 + GuildDataSet::getCurResearchValue(PenetrationResearch));
      case StatType::AtkSpd:
        return value * (1 + GuildDataSet::getCurResearchValue(AttackSpeedResearch));
      // As indoors, `CritMag` and `SkillProb` add their bonus while the others scale.
      case StatType::CritMag:
        return value + GuildDataSet::getCurResearchValue(CriticalDamageResearch);
      case StatType::SkillProb:
        return value + GuildDataSet::getCurResearchValue(SkillChanceResearch);
      // Stats without a case, such as `Def`, `Threat` and `CritProb`, are copied unchanged, so the
      // result has the same entries as the input.
      default:
        return value;
    }
  });
}
