/*
 * Turns a targeting rule and a caster into a list of units. GetTargetUnitList picks the side,
 * passes its living units through FilterByTargetBase and then FilterByTargetCondition, and falls
 * back to the main target when a rule aimed at an enemy row finds nobody. CheckTargetBaseSatisfy
 * is the one test behind the bases that depend on the unit alone; the base filter, the fixed
 * attribute and role conditions and the group effects share it. Random orders come from a shared
 * generator, so the same rule can give another order on each call.
 */
#include "game/data/combat/CombatTargetModel.h"

#include "base/Random.h"
#include "game/combat/rules/CombatGroup.h"
#include "game/combat/rules/CombatUnit.h"
#include "game/combat/scene/StageCell.h"
#include "util/Log.h"
#include "util/ZUtil.h"

namespace {

using Units = RefList<CombatUnit>;
using TargetBase = CombatTargetModel::TargetBase;
using TargetCondition = CombatTargetModel::TargetCondition;

// Captures `base` by value, so the predicate stays valid after this call returns. It dereferences
// both the unit and its `unit_info`, so neither may be null.
auto satisfies(TargetBase base) {
  return
      [base](const Ref<CombatUnit>& unit) { return CombatTargetModel::CheckTargetBaseSatisfy(*unit->unit_info, base); };
}

Units withNeighbours(Units units, const CombatUnit& centre) {
  // A centre without a cell has no neighbours, and `units` comes back as it was: for
  // `CasterAndAround` that is the caster alone.
  if (!centre.unit_cell) return units;
  for (const auto& cell : centre.unit_cell->m_nearCellList) {
    // The deployed unit is dereferenced at once, so `isValidCell` must hold only for cells that
    // have one. Neighbours are taken from the cells whatever side the rule names.
    if (cell && cell->isValidCell()) units.push_back(cell->GetDeployedUnit()->ref());
  }
  return units;
}

Units shuffled(Units units) {
  Random::shared().shuffle(units);
  return units;
}

Units shuffledWithFirst(const Units& units, TargetBase preferred) {
  // Both parts are shuffled separately and then joined, so the preferred units lead but stay
  // random among themselves. With one ranged and three melee units, `RangeFirst` and a count of 2
  // give the ranged unit and one random melee unit.
  Units ordered = shuffled(filtered(units, satisfies(preferred)));
  append(ordered, shuffled(filtered(units, std::not_fn(satisfies(preferred)))));
  return ordered;
}

Units bestFirst(Units units, StatType stat) {
  sortByDescending(units, [stat](const auto& unit) { return unit->GetStat(stat); });
  return units;
}

/// The conditions whose result is cut to the rule's count.
Units ranked(Units units, TargetCondition condition, const CombatUnit& caster) {
  // Puts the units that matter first, because the caller keeps only the front of the list.
  switch (condition) {
    case TargetCondition::Random:
      return shuffled(std::move(units));
    case TargetCondition::MinHpRatio:
      sortBy(units, [](const auto& unit) { return unit->GetCurHpRatio(); });
      return units;
    case TargetCondition::RangeFirst:
      return shuffledWithFirst(units, TargetBase::Range);
    case TargetCondition::MeleeFirst:
      return shuffledWithFirst(units, TargetBase::Melee);
    case TargetCondition::CcStateFirst:
      // Units for which `IsCcState` is false are left out altogether, so the result may hold fewer
      // units than the count asks for, or none.
      return shuffled(filtered(units, [](const auto& unit) { return unit->IsCcState(); }));
    case TargetCondition::AttributeFire:
      return shuffled(filtered(units, satisfies(TargetBase::FireAttribute)));
    case TargetCondition::AttributeWind:
      return shuffled(filtered(units, satisfies(TargetBase::WindAttribute)));
    case TargetCondition::AttributeWater:
      return shuffled(filtered(units, satisfies(TargetBase::WaterAttribute)));
    case TargetCondition::AttributeEarth:
      return shuffled(filtered(units, satisfies(TargetBase::EarthAttribute)));
    case TargetCondition::CasterSameAttribute:
      return shuffled(filtered(units, [&](const auto& unit) {
        return unit->unit_info->m_unitAttribute == caster.unit_info->m_unitAttribute;
      }));
    case TargetCondition::BestAtk:
      return bestFirst(std::move(units), StatType::Atk);
    case TargetCondition::BestDef:
      return bestFirst(std::move(units), StatType::Def);
    case TargetCondition::BestAtkSpd:
      return bestFirst(std::move(units), StatType::AtkSpd);
    case TargetCondition::BestMaxHp:
      return bestFirst(std::move(units), StatType::MaxHp);
    default:
      // A condition handled neither here nor in FilterByTargetCondition selects nobody, so a new
      // one needs a case in one of the two.
      return {};
  }
}

}  // namespace

void CombatTargetModel::setdata(const Json& json) {
  BEAN_FILL(json, key, target_count);
  target_group = ZUtil::stringToEnum<TargetGroup>(json["target_group"].text());
  target_base = ZUtil::stringToEnum<TargetBase>(json["target_base"].text());
  condition = ZUtil::stringToEnum<TargetCondition>(json["condition"].text());
}

Units CombatTargetModel::GetTargetUnitList(CombatUnit& caster) const {
  // Tested before the base, so even a rule whose base is `Caster` needs a side to return anything.
  if (target_group == TargetGroup::None) {
    Log::i("INVALID TARGET GROUP DATA. RETURN EMPTY TARGET");
    return {};
  }
  const bool isEnemy = target_group == TargetGroup::Enemy;
  // The side is relative to the caster: `Enemy` means the group opposing the caster's own,
  // whichever that is.
  const auto side = isEnemy ? caster.unit_group->oppoGroup : caster.unit_group;
  if (!side) return {};

  CombatUnit* mainTarget = caster.target_unit.get();
  // The base has to narrow the list before the condition does, because the condition may cut it to
  // a count. The other way round, the cut could throw away the units that the base would have
  // kept.
  auto units =
      FilterByTargetCondition(caster, FilterByTargetBase(caster, mainTarget, target_base, side->GetAliveUnitList()));
  const bool aimsAtRow = isEnemy && (target_base == TargetBase::Melee || target_base == TargetBase::Range);
  // The fallback skips the condition and the count, and is empty when the main target is missing
  // or dead. It also applies when units of the row were alive but the condition removed them all.
  if (units.empty() && aimsAtRow) return FilterByTargetBase(caster, mainTarget, TargetBase::Target, {});
  return units;
}

Units CombatTargetModel::FilterByTargetBase(CombatUnit& caster, CombatUnit* mainTarget, TargetBase targetBase,
                                            const Units& candidates) {
  // Evaluated only when a case asks for it, and gives one unit or none.
  const auto livingTarget = [&] { return mainTarget && mainTarget->IsAlive() ? Units{mainTarget->ref()} : Units{}; };
  const bool isTargetPlaced = mainTarget && mainTarget->unit_cell;
  switch (targetBase) {
    case TargetBase::Caster:
      // Returned without a check that the caster is alive.
      return {caster.ref()};
    case TargetBase::CasterAround:
      return withNeighbours({}, caster);
    case TargetBase::CasterAndAround:
      return withNeighbours({caster.ref()}, caster);
    case TargetBase::Target:
      return livingTarget();
    case TargetBase::TargetAround:
      // Only the target's cell matters here, so a dead target that still has one keeps its
      // neighbours in reach.
      return isTargetPlaced ? withNeighbours({}, *mainTarget) : Units{};
    case TargetBase::TargetAndAround:
      // If the target is dead but still placed, the result is its neighbours without the target
      // itself.
      return isTargetPlaced ? withNeighbours(livingTarget(), *mainTarget) : Units{};
    default:
      // Covers `All`, rows, attributes, roles, captain and relic types. `None` also ends up here
      // and matches no unit.
      return filtered(candidates, satisfies(targetBase));
  }
}

Units CombatTargetModel::FilterByTargetCondition(const CombatUnit& caster, Units candidates) const {
  // The cases that return from this switch ignore `target_count`; they keep every unit that
  // passes, in the order given.
  switch (condition) {
    case TargetCondition::None:
    case TargetCondition::NoCond:
      return candidates;
    case TargetCondition::ExceptCaster:
      return filtered(candidates, [&](const auto& unit) { return unit.get() != &caster; });
    case TargetCondition::RoleMDOnly:
      return filtered(candidates, satisfies(TargetBase::RoleMD));
    case TargetCondition::RoleRDOnly:
      return filtered(candidates, satisfies(TargetBase::RoleRD));
    case TargetCondition::RoleTKOnly:
      return filtered(candidates, satisfies(TargetBase::RoleTK));
    case TargetCondition::RoleSPTOnly:
      return filtered(candidates, satisfies(TargetBase::RoleSPT));
    default:
      break;
  }
  auto units = ranked(std::move(candidates), condition, caster);
  // Out of five units a count of 2 keeps the first two, while -1 keeps all five. A count of 0
  // empties the list, and a count above the size changes nothing, so `resize` never adds null
  // entries.
  if (target_count >= 0 && target_count < countOf(units)) units.resize(target_count);
  return units;
}

Units CombatTargetModel::GetCombatGroupEffectTargetList(const CombatGroup& group, TargetBase targetBase) {
  // There is no caster here, so the bases from `Caster` to `TargetAndAround` give an empty list.
  return filtered(group.m_unitList, satisfies(targetBase));
}

// Judges by `unitInfo` alone, without battle state such as health or cell. A new base that depends
// only on the unit needs a case here, or it will match nobody.
bool CombatTargetModel::CheckTargetBaseSatisfy(const CombatUnitInfo& unitInfo, TargetBase targetBase) {
  switch (targetBase) {
    case TargetBase::All:
      return true;
    case TargetBase::Melee:
      return unitInfo.isMeleeUnit();
    case TargetBase::Range:
      return unitInfo.isRangeUnit();
    case TargetBase::Captain:
      return unitInfo.isCaptain();
    case TargetBase::FireAttribute:
      return unitInfo.m_unitAttribute == Morvek::Attribute::Fire;
    case TargetBase::WindAttribute:
      return unitInfo.m_unitAttribute == Morvek::Attribute::Wind;
    case TargetBase::WaterAttribute:
      return unitInfo.m_unitAttribute == Morvek::Attribute::Water;
    case TargetBase::EarthAttribute:
      return unitInfo.m_unitAttribute == Morvek::Attribute::Earth;
    case TargetBase::RoleMD:
      return unitInfo.m_unitRole == Morvek::Role::MeleeDealer;
    case TargetBase::RoleRD:
      return unitInfo.m_unitRole == Morvek::Role::RangeDealer;
    case TargetBase::RoleTK:
      return unitInfo.m_unitRole == Morvek::Role::Tanker;
    case TargetBase::RoleSPT:
      return unitInfo.m_unitRole == Morvek::Role::Supporter;
    case TargetBase::RevealRelicType_Aquarius:
      return unitInfo.m_relicType == RelicDataSet::RelicType::Aquarius;
    case TargetBase::RevealRelicType_Aries:
      return unitInfo.m_relicType == RelicDataSet::RelicType::Aries;
    case TargetBase::RevealRelicType_Cancer:
      return unitInfo.m_relicType == RelicDataSet::RelicType::Cancer;
    case TargetBase::RevealRelicType_Libra:
      return unitInfo.m_relicType == RelicDataSet::RelicType::Libra;
    case TargetBase::RevealRelicType_Leo:
      return unitInfo.m_relicType == RelicDataSet::RelicType::Leo;
    case TargetBase::RevealRelicType_Gemini:
      return unitInfo.m_relicType == RelicDataSet::RelicType::Gemini;
    default:
      return false;
  }
}
