// The unit's life cycle, its attack cycle and its triggers. Damage, buffs and the view have a file each.
#include "game/combat/rules/CombatUnit.h"

#include "control/sound/SoundManager.h"
#include "game/combat/flow/CombatMain.h"
#include "game/combat/rules/CombatActions.h"
#include "game/combat/rules/CombatAura.h"
#include "game/combat/rules/CombatGroup.h"
#include "game/combat/rules/CombatLogManager.h"
#include "game/combat/rules/CombatManager.h"
#include "game/combat/rules/CombatSkillAction.h"
#include "game/combat/rules/CombatTestSwitches.h"
#include "game/combat/rules/FrameKeeper.h"
#include "game/combat/scene/CombatEffectManager.h"
#include "game/combat/scene/CombatUnitView.h"
#include "game/combat/scene/KnightAnimController.h"
#include "game/data/hero/HeroModel.h"
#include "game/data_set/HeroDataSet.h"
#include "game/options/GameOptionManager.h"
#include "util/Log.h"
#include "util/ZUtil.h"

using Morvek::CheckTrigger;
using Morvek::CombatEffectType;

namespace {

/// One step of a chain of triggers that fire each other. Bad data could make a chain endless, or double at every step,
/// so both its depth and its length are bounded.
class TriggerStep {
 public:
  // The outermost step starts a new chain and sets the length back. An action that fires two
  // others in turn reaches depth 2 and length 3.
  TriggerStep() {
    if (++_depth == 1) _length = 0;
    ++_length;
  }
  // A copy would lower the depth a second time for a single rise.
  TriggerStep(const TriggerStep&) = delete;
  TriggerStep& operator=(const TriggerStep&) = delete;
  // Runs on an early return too, so the depth is back at 0 when the chain ends. The length is not
  // lowered: it counts all steps taken, side by side or nested.
  ~TriggerStep() { --_depth; }

  bool isAllowed() const { return _depth <= MaxDepth && _length <= MaxLength; }

 private:
  static constexpr int MaxDepth = 32;
  // The depth alone would not do: a chain that doubles at each step could run to billions of
  // actions within 32 levels.
  static constexpr int MaxLength = 1000;

  // Shared by all units, because a chain passes from one unit to another. These are plain
  // counters, so triggers must run on one thread.
  static inline int _depth = 0;
  static inline int _length = 0;
};

// Puts the new part in place and hands the old one to the frame keeper instead of dropping it at
// once. A trigger may end the battle and reset a unit while one of that unit's own methods is
// still at work in the old part.
template <class T>
void replacePart(Ref<T>& part, Ref<T> replacement) {
  keepForThisFrame(std::exchange(part, std::move(replacement)).shared());
}

// Only heroes of base grade 3 or higher speak, and only when the voice option is on and the roll
// succeeds. A unit without a hero model stays silent.
void playAttackQuote(const CombatUnitInfo& info) {
  constexpr int FirstVoicedGrade = 3;
  const auto model = info.isHero() ? HeroDataSet::getHeroModel(info.m_unitModelId) : nullptr;
  if (!model || model->base_grade < FirstVoicedGrade) return;
  if (!GameOptionManager::CombatVoiceEnable() || !ZUtil::isHit(GameOptionManager::CombatVoicePlayProb())) return;
  SoundManager::PlayHeroLocaleQuoteSound(SoundManager::SoundType::Quote, SoundManager::QuoteType::QUOTE_ATTACK,
                                         info.m_unitName);
}

}  // namespace

// Both parts exist from the start, so stats can be asked before any description is set. The skill
// action does not, which is why CheckSkillUse tests it.
CombatUnit::CombatUnit() : unit_info(makeRef<CombatUnitInfo>()), stat(makeRef<CombatStat>(*this)) {}

// Must come before PreInit, which reads the group and the description. The stats still stem from
// the old description until InitData rebuilds them.
void CombatUnit::SetUnitInfo(CombatGroup& group, Ref<CombatUnitInfo> info) {
  unit_group = &group;
  replacePart(unit_info, std::move(info));
}

// Wipes registered triggers and special effects, so effects have to be applied after this call,
// not before.
void CombatUnit::PreInit() {
  ResetSpecialEffect();
  InitData();
}

void CombatUnit::InitData() {
  _texts = {};
  unit_dir = unit_group->groupSide == CombatGroup::GroupSide::left ? Dir::right : Dir::left;
  // Rows that ask for a companion look through the group's units here, so the whole group needs
  // its descriptions by now.
  replacePart(m_skillAction, makeRef<CombatSkillAction>(*this, unit_info->m_combatSkillModel));
  replacePart(stat, makeRef<CombatStat>(*this, *unit_info));
  // The first attack starts at once, and the view must know its pace by then.
  stat->curAtkSpdRatio = GetStat(StatType::AtkSpd).toFloat();
  InitFirstHp();
}

void CombatUnit::ResetSpecialEffect() {
  // Assigns only the SpecialEffects base, setting its fields to their defaults; the rest of the
  // unit stays as it is.
  static_cast<SpecialEffects&>(*this) = {};
  triggerActionDict.clear();
}

void CombatUnit::uninit() {
  // Comes first, since the steps below may let go of the last other owner while this method is
  // still running.
  keepForThisFrame(shared_from_this());
  ReleaseView();
  _texts = {};
  // Empty parts take the place of the old ones, not null, so a late question about the unit still
  // finds an answer.
  replacePart(unit_info, makeRef<CombatUnitInfo>());
  replacePart(stat, makeRef<CombatStat>(*this));
  ChangeState(UnitState::none);
}

bool CombatUnit::IsAlive() const { return unit_state != UnitState::none && unit_state != UnitState::die; }

// Narrower than IsAlive: a living unit in a state other than idle or attack is not attackable.
bool CombatUnit::IsAttackable() const { return unit_state == UnitState::idle || unit_state == UnitState::attack; }

// Accepts a null target and answers false. The target has to be alive, but not attackable.
bool CombatUnit::CheckAttackAvailable(const CombatUnit* target) const {
  return CombatMain::isPlaying() && IsAlive() && target && target->IsAlive();
}

BBNumber CombatUnit::GetStat(StatType type) const { return stat->GetStat(type); }

BBNumber CombatUnit::GetAuraBuffStat(StatType type, int tier) const {
  return unit_group ? unit_group->GetGroupAuraStat(*this, type, tier) : BBNumber::Zero;
}

// Keeps one entry for each pair of type and tier, and asks the group again only when the group or
// its aura version has changed. This relies on the version changing whenever the auras do. The
// reference points into the unit's own cache, so use it before asking again.
const std::vector<const CombatAura*>& CombatUnit::AurasFrom(const CombatGroup& group, StatType type, int tier) const {
  const auto kept =
      std::ranges::find_if(_aimedAuras, [&](const auto& aimed) { return aimed.type == type && aimed.tier == tier; });
  if (kept == _aimedAuras.end())
    return _aimedAuras.emplace_back(&group, group.AurasVersion(), type, tier, group.AurasAimedAt(*this, type, tier))
        .auras;
  if (kept->group != &group || kept->version != group.AurasVersion())
    *kept = {&group, group.AurasVersion(), type, tier, group.AurasAimedAt(*this, type, tier)};
  return kept->auras;
}

void CombatUnit::Update(float gameTick) {
  const bool attacks = unit_info->isCaptain() || unit_info->isHero() || unit_info->isBossMonster();
  if (attacks && unitView) UpdateAttack(gameTick);
  // Tested again because the attack may have ended the battle and released the view.
  if (unitView) _texts.PrintStatusFonts(*unitView);
}

void CombatUnit::UpdateAttack(float gameTick) {
  stat->curAtkSpdRatio = GetStat(StatType::AtkSpd).toFloat();
  if (stat->curAtkCooltime > 0) {
    // Attack speed shortens the wait: a cooldown of 2 at speed 1.25 and a tick of 0.1 loses 0.125
    // a frame and lasts about 16 frames. The attack itself starts in a later frame than the one
    // that uses up the cooldown.
    stat->curAtkCooltime -= stat->curAtkSpdRatio * gameTick;
  } else if (!CombatMain::combatTestMode && unitView->m_knightAnimController->IsAttackable()) {
    StartAttack(false, false);
  }
}

// Runs the unit's turn up to the start of the animation; the blows come from DoNormalAttack and
// DoSkill. Damage over time and the turn count apply even to a unit that then cannot act.
void CombatUnit::StartAttack(bool forceAction, bool forceUsingSkill) {
  ApplyOverTimeEffects();
  // Burning may have killed the unit.
  if (!IsAlive()) return;
  // These three act on the turn that ends them; stun, sleep and petrification do not.
  const bool isDazed = HasState(BuffType::Daze);
  const bool isInDarkness = HasState(BuffType::Darkness);
  const bool isSilenced = HasState(BuffType::Silence);
  CheckBuffTurn(Morvek::CheckTurnType::StartAttack);
  // Buffs that end may fire triggers, and these too can kill it.
  if (!IsAlive()) return;
  // Set before the disabled check, so a stunned unit waits a full cooldown again instead of trying
  // anew in the next frame.
  stat->curAtkCooltime = stat->baseAtkCooltime;
  if (RefreshDisabledState() || unit_info->isNormalMonster()) return;

  if (isDazed) CombatEffectManager::PlayFx("fx_prefab/state/fx_state_daze.prefab", GetFxPos());
  // A forced action decides by its argument alone: daze, silence and the skill roll are not asked.
  // Otherwise daze and silence allow only a normal attack.
  const bool isSkill = forceAction ? forceUsingSkill : !isDazed && !isSilenced && CheckSkillUse();
  // A dazed unit picks its target from its own side.
  const auto side = isDazed ? unit_group : unit_group->oppoGroup;
  target_unit = side->GetRandomTargetUnit(true, isInDarkness ? TargetEntryType::Melee : TargetEntryType::All).get();
  FaceTarget(target_unit.get());
  // Without an attackable target there is no animation, yet the turn still counts: stealth ends
  // and the attack is announced.
  if (target_unit && target_unit->IsAttackable()) PlayAttack(isSkill);
  stat->EndBuffs(BuffType::Stealth);
  AnnounceAttack(isSkill);
}

void CombatUnit::ApplyOverTimeEffects() {
  if (const BBNumber burn = stat->GetBurningDmg(); burn > 0) CombatActions::Burn(*this, burn);
  // Worked out after the burn, so a heal that depends on current HP starts from the lowered value.
  if (const BBNumber heal = stat->GetDothealAmount(); heal > 0) TakeHeal(heal);
}

void CombatUnit::PlayAttack(bool isSkill) {
  unitView->PlayAnim(isSkill ? "skillOn" : "attackOn");
  if (!isSkill) return;
  playAttackQuote(*unit_info);
  CombatEffectManager::PlayFx("fx_prefab/fx_skill_active.prefab", GetFxPos());
}

void CombatUnit::AnnounceAttack(bool isSkill) {
  CheckTriggerAction(isSkill ? CheckTrigger::SkillStart : CheckTrigger::AttackStart);
  if (!isSkill) return;
  unit_group->BroadcastTrigger(*this, CheckTrigger::OnUsingSkill);
  CombatLogManager::AddSkillCount(*this);
}

// The checks go by rank: no skill beats every switch, the switches beat the third-attack rule, and
// that beats the roll. Under the third-attack rule, counts of 0 and 1 give a normal attack and 2
// gives the skill.
bool CombatUnit::CheckSkillUse() {
  if (!m_skillAction || m_skillAction->m_type == CombatSkillModel::Type::None) return false;
  const auto& switches = CombatTestSwitches::current();
  if (switches.useOnlySkill || switches.useOnlyNormalAttack) return switches.useOnlySkill;
  if (usingSkillEveryThirdAttack) return GetAtkCount() % 3 == 2;
  return ZUtil::isHit(GetStat(StatType::SkillProb).toFloat());
}

void CombatUnit::DoNormalAttack() {
  // The target was chosen when the attack started and may have died since.
  if (!CheckAttackAvailable(target_unit.get())) return;
  FaceTarget(target_unit.get());
  // Counts once for the attack, even when a range attack hits several units.
  ++stat->atkCount;
  const auto targets = usingRangeAttack ? CombatManager::getSkillTargetList(*this, "TargetAndAroundAll")
                                        : RefList<CombatUnit>{target_unit->ref()};
  for (const auto& target : targets) MakeNormalAttackInfo(*target).ExecAction();
}

void CombatUnit::DoSkill() {
  FaceAttackableTarget();
  // Targets are chosen now, row by row, and not taken from the start of the attack. InitData must
  // have made the skill action.
  m_skillAction->ProcSkillAction(true);
}

void CombatUnit::DoSkillAttackEffect(CombatUnit& target, const CombatSkillEffectModel& model) {
  if (!CheckAttackAvailable(&target)) return;
  const EffectType type = model.effType;
  if (type == EffectType::Atk_MaxHpRatio || type == EffectType::Atk_CurHpRatio ||
      type == EffectType::Atk_IgnoreDefAndMaxHpRatio) {
    // Damage by share of HP leaves here early, so it neither turns the unit nor raises the attack
    // count.
    return CombatActions::TrueDamage(target, type, model.effect_num);
  }
  FaceTarget(&target);
  // Skill blows count one by one: an effect on three living targets adds 3.
  ++stat->atkCount;
  auto info = MakeSkillAttackInfo(target, type, model.effect_num);
  // The second number has its meaning from the type: a chance to execute here, a share of life
  // stolen below.
  if (type == EffectType::Atk_Executable) info.executionProb = model.effect_num2;
  if (type == EffectType::Atk_LifeSteal) info.lifeStealRatio = model.effect_num2;
  info.ExecAction();
}

CombatAttackInfo CombatUnit::MakeNormalAttackInfo(CombatUnit& target) {
  return {*this, target, EffectType::Attack, 1, false};
}

CombatAttackInfo CombatUnit::MakeSkillAttackInfo(CombatUnit& target, EffectType effType, float effNum) {
  return {*this, target, effType, effNum, true};
}

void CombatUnit::RegisterTriggerAction(CheckTrigger trigger, CombatTriggerAction action) {
  // Actions for None are dropped; the others run in the order of their registration.
  if (trigger != CheckTrigger::None)
    triggerActionDict[trigger].push_back(makeRef<CombatTriggerAction>(std::move(action)));
}

void CombatUnit::CheckTriggerAction(CheckTrigger trigger) {
  // Over a copy, since an action may end the battle and so reset the list.
  for (const auto& action : valueOr(triggerActionDict, trigger)) {
    // Made anew for each action, so each adds to the chain's length. Past a limit, the rest of
    // this list is skipped as well.
    const TriggerStep step;
    if (!step.isAllowed())
      return Log::w(fmt::format("{}: triggers on {} keep firing each other", unit_info->m_unitName, trigger));
    (*action)();
  }
}

// Auras go to the group, triggered effects wait in triggerActionDict, and toggles work at once.
// The unit must already have its group.
void CombatUnit::ApplyCombatEffect(const CombatEffectData& data) {
  // The table's own object is shared; this one counts the uses of this registration.
  const auto effect = CombatEffectData::MakeEffect(data.dataType, data.orgData);
  switch (data.dataType) {
    case CombatEffectType::Aura: {
      const auto aura = makeRef<CombatAura>(*this, *effect.as<CombatEffectAura>());
      unit_group->AddAura(aura);
      return StackOnTrigger(aura);
    }
    case CombatEffectType::BDC:
    case CombatEffectType::SkillEffect:
      // The action holds its effect alive, but the unit only by a bare pointer; it is stored in
      // that same unit.
      return RegisterTriggerAction(effect->GetCheckTrigger(),
                                   [this, triggered = effect.as<CombatEffectTriggered>()] { triggered->Proc(*this); });
    case CombatEffectType::ToggleEffect:
      return effect.as<CombatEffectToggleEffect>()->ApplyToggleEffect(*this);
    case CombatEffectType::AtkAmp:
      // There is room for one amplifier, so a later one replaces an earlier one.
      additionalAttackCalc = std::bind_front(&CombatEffectAtkAmp::DoAtkAmplify, effect.as<CombatEffectAtkAmp>());
      return;
    case CombatEffectType::Custom:
      return ApplyCombatEffect_Custom(data);
    default:
      return;
  }
}

void CombatUnit::StackOnTrigger(const Ref<CombatAura>& aura) {
  // An aura whose stack trigger is None never gains a stack this way, since RegisterTriggerAction
  // drops it.
  RegisterTriggerAction(aura->stackTrigger, [aura] { aura->AddAuraStack(); });
}

void CombatUnit::ApplyCombatEffect_Custom(const CombatEffectData& data) {
  Log::w(unit_info->m_unitName + " has No Described Custom Effect - " + data.orgData);
}

std::string CombatUnit::GetUnitLogData(const BBNumber& totalDeal, const BBNumber& totalDmg) const {
  return fmt::format("{}|{}+{}\nATK|{}/{}\nDEF|{}/{}\n", unit_info->m_unitModelId, unit_info->m_unitGrade,
                     unit_info->m_awake, totalDeal.toSimpleString(), GetAtkCount(), totalDmg.toSimpleString(),
                     GetHitCount());
}

std::string CombatUnit::GetStatString(StatType type) const { return GetStat(type).ToString(); }

std::string CombatUnit::GetBuffStatData(StatType type) const {
  const auto line = [](const char* label, const BBNumber& part) {
    // Parts of 0 or less are left out, so penalties do not show. A buff sum of 0.2 reads "bdc :
    // 0.2".
    return part > 0 ? fmt::format("{} : {}\n", label, part.toFloat()) : "";
  };
  return line("bdc", stat->GetCombatBuffStat(type)) + line("aura tier1", GetAuraBuffStat(type, CombatAura::UnitTier)) +
         line("aura tier2", GetAuraBuffStat(type, CombatAura::FamiliarTier));
}
