/*
 * Carries one side of a battle from the rebuild for a wave to its defeat. A rebuild clears the
 * last wave's effects, places the units and leaves the side in `init`; group effects, traits and
 * auras go on next, `InitFirstHp` fills the HP and sets `alive`, and `SetCombatBegin` starts the
 * cycle effects. `Update`, targeting and the defeat check all do nothing unless the side is
 * `alive`. Defeat comes either from the last unit's death or from the shared HP reaching 0, and
 * both report to `CombatMain`. Events reach the other side through `oppoGroup`.
 */
#include "game/combat/rules/CombatGroup.h"

#include <algorithm>
#include <iterator>
#include <numeric>

#include "base/Random.h"
#include "engine/core/Console.h"
#include "game/combat/flow/CombatMain.h"
#include "game/combat/rules/CombatAura.h"
#include "game/combat/rules/CombatUnit.h"
#include "game/combat/scene/CombatCameraManager.h"
#include "game/combat/scene/CombatEffectManager.h"
#include "game/combat/scene/CombatFieldManager.h"
#include "game/combat/scene/CombatFieldObject.h"
#include "game/combat/scene/CombatUnitView.h"
#include "game/combat/scene/StageCell.h"
#include "game/data/captain/CaptainTraits.h"
#include "game/data/hero/Hero.h"
#include "game/data/stage/CombatValue.h"
#include "game/data_set/CaptainDataSet.h"
#include "game/data_set/PartyDataSet.h"
#include "util/Log.h"

using Trigger = Morvek::CheckTrigger;

namespace {

constexpr float ArenaZoomTime = 1;

// One event under three names: as the unit that caused it sees it, as its companions do, and as
// the other side does.
struct Broadcast {
  Trigger own;
  Trigger toAllies;
  Trigger toEnemies;
};

// A trigger without a row here is not passed on to anyone by `BroadcastTrigger`.
constexpr Broadcast Broadcasts[] = {
    {Trigger::OnCriticalAttack, Trigger::OnAllyCriticalAttack, Trigger::OnEnemyCriticalAttack},
    {Trigger::OnUsingSkill, Trigger::OnAllyUsingSkill, Trigger::OnEnemyUsingSkill},
    {Trigger::OnDead, Trigger::OnAllyDead, Trigger::OnEnemyDead},
    {Trigger::TakeCC, Trigger::OnAllyTakeCC, Trigger::OnEnemyTakeCC},
};

// Null when the field object is of another type, which callers use as the test for a fight on
// board.
CombatShipObject* vessel() {
  return dynamic_cast<CombatShipObject*>(CombatMain::instance->m_combatField->combatFieldObj.get());
}

// In these stages `TakeGroupDmg` leaves the shared HP as it is.
bool isIdleStage() {
  const auto type = CombatMain::instance->m_curStageType;
  return CombatMain::IsStageMode() &&
         (type == StageModel::StageType::NormalStage || type == StageModel::StageType::EliteStage);
}

bool isOccupied(const Handle<StageCell>& cell) { return cell && cell->isValidCell(); }

}  // namespace

CombatGroupCycleEffect::CombatGroupCycleEffect(const CombatGroupEffectModel& model)
    : targetBase(model.targetBase), interval(model.interval), curInterval(model.interval) {
  for (const auto& data : model.effectDataList) {
    // Copies, so that a limit of uses holds for one battle and not for the life of the table.
    const auto effect = CombatEffectData::MakeEffect(data->dataType, data->orgData).as<CombatEffectTriggered>();
    // An effect that is not of the triggered kind comes back empty from the cast and is left out.
    if (effect) effectDataList.push_back(effect);
  }
}

// The update that fires does not count down, and what the countdown overshot is dropped. With an
// interval of 1 and ticks of 0.4 the rest goes 0.6, 0.2, -0.2; the fourth update fires and sets it
// back to 1.
void CombatGroupCycleEffect::UpdateCycleEffect(CombatGroup& targetGroup, float gameTick) {
  if (curInterval > 0) {
    curInterval -= gameTick;
    return;
  }
  curInterval = interval;
  // Chosen once per firing, so a unit that falls to an earlier effect is still handed to the later
  // ones.
  const auto units =
      filtered(CombatTargetModel::GetCombatGroupEffectTargetList(targetGroup, targetBase), &CombatUnit::IsAlive);
  for (const auto& effect : effectDataList) {
    for (const auto& unit : units) effect->Proc(*unit);
  }
}

// The order of `cells` matters: `cellIdx` of a unit's info is an index into it, and cell 0 is
// taken as the captain's and as the centre of the side.
void CombatGroup::SetGroupUnitLayer(engine::Object& layer, std::vector<Handle<StageCell>> cells) {
  unitLayer = &layer;
  groupCellList = std::move(cells);
}

// The list comes by value because the routine outlives the call: a reference could dangle after
// the first wait.
engine::Routine CombatGroup::UpdateCombatGroup(RefList<CombatUnitInfo> newInfoList, bool isReset) {
  co_await engine::whilst([this] { return groupState == GroupState::init; });
  // Claimed before the loading below can suspend the routine, so that a rebuild started meanwhile
  // waits at the line above.
  groupState = GroupState::init;
  // Must come before the units are set up, or it would wipe auras added during their setup.
  ResetWaveEffects(newInfoList);

  const auto nameOf = [](const Ref<CombatUnit>& unit) { return unit->unit_info->m_unitName; };
  // Names are compared in order, so the same units in swapped places count as a new line-up. Equal
  // lists also have equal length, which lets the loop below pair units and infos by index.
  if (isReset || mapped(m_unitList, nameOf) != mapped(newInfoList, &CombatUnitInfo::m_unitName)) {
    ReleaseUnits();
    m_unitList.clear();
    co_await CombatUnitView::CheckAndPrepare(mapped(newInfoList, &CombatUnitInfo::m_prefabKey));
    m_unitList = mapped(newInfoList, [](const auto& info) { return CombatUnit::MakeCombatUnit(*info); });
  }

  // Everyone is described before anyone is set up, so that a skill finds a companion who stands behind its caster.
  for (int i = 0; i < countOf(m_unitList); ++i) m_unitList[i]->SetUnitInfo(*this, newInfoList[i]);
  // Each under the net: one faulty unit must not leave the side half built, with every later rebuild waiting for it.
  for (const auto& unit : m_unitList) engine::guarded("placing a unit", [&] { PlaceUnit(*unit); });
  // A loop of its own, so that the whole side has been through placing before the first grade
  // effect looks for companions.
  for (const auto& unit : m_unitList) engine::guarded("a unit's grade effects", [&] { unit->PostInit(); });
  // Immunity left from the wave before ends here, and so does any given during the setup; to
  // count, it must be granted after the rebuild.
  groupImmuneCount = 0;
}

// Leaves `m_reservedCycleEffectList` alone: what is reserved there waits for `SetCombatBegin` or
// `ClearReservedData`.
void CombatGroup::ResetWaveEffects(const RefList<CombatUnitInfo>& infoList) {
  m_auraStatDict.clear();
  // Lists from `AurasAimedAt` point into the table just cleared; the new number tells whoever kept
  // one that it is out of date.
  _aurasVersion = NewAurasVersion();
  m_cycleEffectList.clear();
  SetPartySalvation(0, 0);
  partyEnhanceLevel = 0;
  if (!CombatMain::IsVelkorBattle() || groupType == GroupType::enemy_monster) return;
  // Rounded down for each unit, not for the sum: if a step took 100 levels, units of level 150 and
  // 190 would add 1 + 1 = 2, although 340 holds three steps.
  for (const auto& info : infoList) partyEnhanceLevel += info->m_level / Hero::LevelsPerEnhance;
}

void CombatGroup::PlaceUnit(CombatUnit& unit) {
  unit.PreInit();
  // `at` throws on an index outside the cells. The guard in `UpdateCombatGroup` then goes on with
  // the next unit, and this one is not deployed.
  const auto& cell = groupCellList.at(unit.unit_info->cellIdx);
  unit.InitUnitView();
  cell->DeployUnit(&unit);
}

void CombatGroup::ReleaseUnits() {
  for (const auto& unit : m_unitList) {
    if (unit->unit_cell) unit->unit_cell->ResetCell();
    unit->uninit();
  }
}

// Leaving `init` also lets a waiting rebuild go on. The unit objects stay in the list, so a
// rebuild with the same line-up can use them again.
void CombatGroup::ResetCombatGroup() {
  groupState = GroupState::none;
  ReleaseUnits();
}

// The targets are settled before the first effect, and each effect reaches all of them before the
// next begins. Unlike the cycle effects, it does not filter out the dead.
void CombatGroup::ApplyEffects(const RefList<CombatEffectData>& effects, CombatTargetModel::TargetBase targetBase) {
  const auto units = CombatTargetModel::GetCombatGroupEffectTargetList(*this, targetBase);
  for (const auto& effect : effects) {
    for (const auto& unit : units) effect->ApplyCombatEffect(*this, *unit);
  }
}

void CombatGroup::ApplyCaptainTraitEffect(const RefList<PlayerCaptainTrait>& traitList) {
  for (const auto& trait : traitList) {
    // A guard for each trait, so that one faulty entry does not cost the captain the rest. A trait
    // without a model is passed over.
    engine::guarded("a captain's trait", [&] {
      if (const auto model = CaptainDataSet::GetTraitModel(trait->trait_id))
        ApplyEffects(trait->GetTraitData(), model->targetBase);
    });
  }
}

void CombatGroup::ApplyCombatGroupEffect(const CombatGroupEffectModel& model) {
  ApplyEffects(model.effectDataList, model.targetBase);
}

void CombatGroup::ReserveCycleEffect(const CombatGroupEffectModel& model) {
  // Without an interval the countdown would never hold the effect back, and it would fire in every
  // update.
  if (model.interval <= 0) return Log::w("invalid cycle effect. check this out");
  m_reservedCycleEffectList.push_back(makeRef<CombatGroupCycleEffect>(model));
}

void CombatGroup::DispatchGroupEffect(const CombatGroupEffectModel& model) {
  if (model.baseGroup == Morvek::BaseGroup::None) return;
  // Read from the player's point of view: `PlayerGroup` means this side and every other value the
  // opposite one, so on the enemy's side the two would be swapped. `oppoGroup` must be set by
  // then.
  CombatGroup& side = model.baseGroup == Morvek::BaseGroup::PlayerGroup ? *this : *oppoGroup;
  if (model.interval > 0) {
    side.ReserveCycleEffect(model);
  } else {
    side.ApplyCombatGroupEffect(model);
  }
}

void CombatGroup::RefreshGroup() {
  for (const auto& unit : m_unitList) unit->InitData();
}

void CombatGroup::RefreshStats() {
  for (const auto& unit : GetAliveUnitList()) unit->stat->RefreshStat(*unit->unit_info);
}

// The shared HP is the sum of `MaxHp` at this moment, so effects that change stats must be in, and
// `RefreshGroup` done, before this call.
void CombatGroup::InitFirstHp() {
  for (const auto& unit : m_unitList) unit->InitFirstHp();
  InitGroupHp();
  groupState = GroupState::alive;
}

// From here on a unit's action may end the battle and rebuild the side, so the loops walk copies.

void CombatGroup::SetCombatBegin() {
  // Moves the effects and leaves the reserve empty, so the next wave has only what is reserved for
  // it anew.
  m_cycleEffectList = std::exchange(m_reservedCycleEffectList, {});
  for (const auto& unit : RefList<CombatUnit>(m_unitList)) unit->CheckTriggerAction(Trigger::CombatBegin);
}

void CombatGroup::Update(float gameTick) {
  // Asked again before each unit and each effect, since the one before may have killed that unit
  // or decided the battle.
  const auto isFighting = [this] { return isAlive() && oppoGroup && oppoGroup->isAlive(); };
  for (const auto& unit : GetAliveUnitList()) {
    if (isFighting() && unit->IsAlive()) unit->Update(gameTick);
  }
  for (const auto& effect : RefList<CombatGroupCycleEffect>(m_cycleEffectList)) {
    if (isFighting()) effect->UpdateCycleEffect(*this, gameTick);
  }
}

void CombatGroup::PlayWinningPose() {
  for (const auto& unit : GetAliveUnitList()) unit->unitView->PlayAnim("winning_pose");
}

RefList<CombatUnit> CombatGroup::GetAliveUnitList() const {
  // Room for all at once: each side walks a copy of this list in every frame, and growing it a unit at a time cost more
  // than the walk.
  RefList<CombatUnit> alive;
  alive.reserve(m_unitList.size());
  std::ranges::copy_if(m_unitList, std::back_inserter(alive), &CombatUnit::IsAlive);
  return alive;
}

engine::Vec3 CombatGroup::GetGroupCenterPos() const { return groupCellList.at(0)->object().worldPosition(); }

// Picks among the occupied cells, by their targeting weight or with equal chances. Empty when the
// side is not `alive`, has no occupied cell or has only weights of 0.
Ref<CombatUnit> CombatGroup::GetRandomTargetUnit(bool useThreat, TargetEntryType entryType) const {
  if (!isAlive()) return nullptr;
  auto candidates = filtered(groupCellList, isOccupied);
  if (entryType != TargetEntryType::All) {
    const auto isOfEntry =
        entryType == TargetEntryType::Melee ? &CombatUnitInfo::isMeleeUnit : &CombatUnitInfo::isRangeUnit;
    auto preferred =
        filtered(candidates, [&](const auto& cell) { return std::invoke(isOfEntry, cell->unit->unit_info); });
    // The entry type is a wish, not a demand: when no unit of that kind stands, all candidates
    // stay in.
    if (!preferred.empty()) candidates = std::move(preferred);
  }

  const auto weights = mapped(candidates, [&](const auto& cell) { return useThreat ? cell->GetTargetingProb() : 1.0; });
  // Walks the weights until the drawn share is used up. With weights 1, 2, 1 and a draw of 0.5,
  // `rest` is 2: the first does not cover it and leaves 1, which is less than 2, so the second is
  // chosen.
  double rest = std::accumulate(weights.begin(), weights.end(), 0.0) * Random::shared().unit();
  for (int i = 0; i < countOf(candidates); ++i) {
    if (rest < weights[i]) return candidates[i]->unit->ref();
    rest -= weights[i];
  }
  return nullptr;
}

Ref<CombatUnit> CombatGroup::GetOppoTargetUnit(bool useThreat) const {
  return oppoGroup ? oppoGroup->GetRandomTargetUnit(useThreat, TargetEntryType::All) : nullptr;
}

BBNumber CombatGroup::GetPartyEnhanceEffect() const {
  return partyEnhanceLevel == 0 ? 1 : BBNumber::Pow(CombatValue::PARTY_ENHANCE_LEVEL_FACTOR(), partyEnhanceLevel);
}

// One counter for both sides, so equal numbers mean the same side with the same auras. It starts
// at 1, which leaves 0 free for "nothing seen yet".
uint64_t CombatGroup::NewAurasVersion() {
  static uint64_t versions = 0;
  return ++versions;
}

void CombatGroup::AddAura(Ref<CombatAura> aura) {
  m_auraStatDict[aura->statType].push_back(aura);
  _aurasVersion = NewAurasVersion();
}

BBNumber CombatGroup::GetGroupAuraStat(const CombatUnit& unit, StatType type, int tier) const {
  BBNumber sum;
  // Those aimed at others give it nothing, and a sum with nothing added is the sum as it was; nothing with a stat
  // added is the stat, which the addition would find out of line.
  for (const CombatAura* aura : unit.AurasFrom(*this, type, tier)) {
    if (const BBNumber stat = aura->GetAuraStat(unit); !stat.IsZero()) sum = sum.IsZero() ? stat : sum + stat;
  }
  return sum;
}

// The pointers are borrowed from the side's table and hold only while the wave's auras stand;
// compare `AurasVersion` before using a kept list.
std::vector<const CombatAura*> CombatGroup::AurasAimedAt(const CombatUnit& unit, StatType type, int tier) const {
  std::vector<const CombatAura*> aimed;
  if (const auto* auras = findIn(m_auraStatDict, type)) {
    for (const auto& aura : *auras) {
      if (aura->auraTier == tier && aura->IsAimedAt(unit)) aimed.push_back(aura.get());
    }
  }
  return aimed;
}

void CombatGroup::ApplyPartyEffect_forSalvation(const CombatEffectData& data) {
  // A later effect with this key replaces the count and the share of an earlier one; they do not
  // add up. Data without the key changes nothing.
  if (data.dataDict.contains("UseSalvation"))
    SetPartySalvation(data.GetIntValue("MaxCount"), data.GetFloatValue("Value"));
}

void CombatGroup::SetPartySalvation(int count, float ratio) {
  salvationCount = count;
  salvationHpRatio = ratio;
}

std::optional<float> CombatGroup::CheckSalvationAvailable() {
  // An empty answer means that no revival is left, which a share of 0 could not express.
  if (salvationCount < 1) return std::nullopt;
  --salvationCount;
  return salvationHpRatio;
}

BBNumber CombatGroup::GetUnitTotalMaxHp() const {
  BBNumber sum;
  for (const auto& unit : m_unitList) sum += unit->GetStat(StatType::MaxHp);
  return sum;
}

void CombatGroup::InitGroupHp() { m_groupCurHp = m_groupMaxHp = GetUnitTotalMaxHp(); }

float CombatGroup::GetGroupHpRatio() const { return (m_groupCurHp / m_groupMaxHp).toFloat(); }

// The fallen keep their `MaxHp` in the divisor: of two units with 100 each, one full and one at 0
// answer 0.5.
float CombatGroup::GetUnitTotalHpRatio() const {
  BBNumber hp;
  for (const auto& unit : m_unitList) hp += unit->GetCurHp(true);
  return (hp / GetUnitTotalMaxHp()).toFloat();
}

void CombatGroup::TakeGroupDmg(const CombatUnit* attacker, const BBNumber& dmg) {
  // Comes before the stage check, so the hit is shown, and an immunity spent, even where the HP
  // does not fall. Damage without an attacker or from the own side skips this and cannot be
  // absorbed.
  if (attacker && attacker->unit_group != this && AbsorbEnemyHit()) return;
  if (isIdleStage()) return;
  m_groupCurHp = BBNumber::Max(m_groupCurHp - dmg, 0);
  if (m_groupCurHp > 0) return;
  if (auto* ship = vessel()) {
    CombatMain::instance->m_playState = false;
    ship->PlayDeadEffect(*this);
  } else {
    // The argument is true when the player's side won, that is when the side that fell is not the
    // player's.
    CombatMain::instance->StageClearProc(groupType != GroupType::player);
  }
}

bool CombatGroup::AbsorbEnemyHit() {
  // The hit is shown whether or not it is absorbed; only the answer decides if the HP falls.
  if (auto* ship = vessel()) ship->PlayHitEffect();
  for (const auto& unit : GetAliveUnitList()) unit->unitView->PlayHitAnimation(false);
  if (groupImmuneCount <= 0) return false;
  --groupImmuneCount;
  CombatEffectManager::PlayFx("fx_prefab/fx_kitchen_buff_global.prefab",
                              groupCellList.at(0)->stage_pos + engine::Vec3{0, 0.5f});
  return true;
}

void CombatGroup::TakeGroupHeal(const BBNumber& amount) {
  m_groupCurHp = BBNumber::Min(m_groupCurHp + amount, m_groupMaxHp);
}

void CombatGroup::CheckTrigger(const CombatUnit& sender, Trigger trigger) {
  for (const auto& unit : GetAliveUnitList()) {
    // The life check is repeated because the action of an earlier unit in this list may have
    // killed this one.
    if (unit.get() != &sender && unit->IsAlive()) unit->CheckTriggerAction(trigger);
  }
}

// Allies are told first, then enemies. The sender is skipped, so its own trigger is up to the
// caller.
void CombatGroup::BroadcastTrigger(const CombatUnit& sender, Trigger trigger) {
  const auto* broadcast = std::ranges::find(Broadcasts, trigger, &Broadcast::own);
  if (broadcast == std::end(Broadcasts)) return;
  CheckTrigger(sender, broadcast->toAllies);
  if (oppoGroup) oppoGroup->CheckTrigger(sender, broadcast->toEnemies);
}

void CombatGroup::ProcUnitDie(const CombatUnit& unit) {
  // Taken first, since the check below may end the battle, after which the unit's place may no
  // longer be the one where it fell.
  const engine::Vec3 centre = unit.GetFxPos(Morvek::EffectPos::center);
  if (!CheckGroupAllDie() || CombatMain::gameMode() != GameMode::Arena) return;
  CombatMain::cameraManager()->SetStageZoomInCamera(true, centre.x, centre.y, ArenaZoomTime);
}

bool CombatGroup::CheckGroupAllDie() {
  if (!isAlive() || !GetAliveUnitList().empty()) return false;
  // Set before the report, so that a further death or a nested call finds the side no longer
  // `alive` and the end is reported once.
  groupState = GroupState::die;
  CombatMain::instance->StageClearProc(groupType != GroupType::player);
  return true;
}

// Has to be called again when the mode or the line-up changes: the marks stay as the last call
// left them.
void CombatGroup::UpdatePartyAlarm() {
  const int unlockCount = PartyDataSet::GetUnlockSlotCount();
  if ((CombatMain::IsStageMode() || CombatMain::IsReadyState()) && unlockCount > 2) {
    PlayEmptyCellAlarm(unlockCount);
  } else {
    StopEmptyCellAlarm();
  }
}

void CombatGroup::PlayEmptyCellAlarm(int unlockCount) {
  // With 4 slots unlocked and cells 0, 1 and 3 taken, 3 < 4 marks cell 0, and cell 2 is marked as
  // the empty one. Cells from index 4 on stay unmarked.
  const bool hasEmptySlot = std::ranges::count_if(groupCellList, isOccupied) < unlockCount;
  for (int i = 0; i < countOf(groupCellList); ++i) {
    // The captain's cell stands for the whole party.
    const auto& cell = groupCellList[i];
    cell->PlayEmptyCellEffect(i == 0 ? hasEmptySlot : i < unlockCount && !isOccupied(cell));
  }
}

void CombatGroup::StopEmptyCellAlarm() {
  for (const auto& cell : groupCellList) cell->PlayEmptyCellEffect(false);
  if (familiarCell) familiarCell->PlayEmptyCellEffect(false);
}
