/*
 * Decides whether a unit accepts a buff, debuff, CC or shield, stores it in the stat block and
 * shows the outcome. `ProcBuff` rolls the resistance first; it and `CheckAndAddBuff` then both go
 * through `CheckBuffExecutable`, which refuses or accepts, ends a conflicting Stealth and runs the
 * receiving triggers. Storing follows, and `ShowBuff` comes last because it reads the stored
 * states back. The immunity checks are not pure queries: when they answer true they also queue a
 * status text, so the order in which they are asked decides what the player reads.
 */
#include "game/combat/rules/CombatGroup.h"
#include "game/combat/rules/CombatUnit.h"
#include "game/combat/scene/CombatEffectManager.h"
#include "game/combat/scene/CombatUnitView.h"
#include "util/Locale.h"
#include "util/Log.h"
#include "util/ZUtil.h"

using Morvek::CheckTrigger;

namespace {

using BuffCategory = CombatBuffModel::BuffCategory;
using BuffType = CombatBuffModel::BuffType;

// Upper bound for the value that goes into the resistance roll: a stat of 1.2 is rolled as 0.8.
constexpr float MaxResistance = 0.8f;

bool isHarmful(BuffCategory category) { return category == BuffCategory::Debuff || category == BuffCategory::CC; }

// The types that have a state of their own on the view and that reset the attack cooldown when
// accepted. Keep it in step with `RefreshDisabledState`, which sets the same three.
bool disables(BuffType type) {
  return type == BuffType::Stun || type == BuffType::Sleep || type == BuffType::Petrification;
}

StatusTextType statusTypeOf(BuffCategory category) {
  if (category == BuffCategory::CC) return StatusTextType::CC;
  return category == BuffCategory::Debuff ? StatusTextType::Debuff : StatusTextType::Buff;
}

// Plays a second effect for some types, on top of the common one from `ShowBuff`. A type without a
// case gets the common one alone.
void PrintBdcFx(BuffType type, const CombatUnitView& view) {
  const auto play = [](const char* name, engine::Vec3 place) {
    CombatEffectManager::PlayFx(fmt::format("fx_prefab/state/{}.prefab", name), place);
  };
  switch (type) {
    case BuffType::Invincible:
      return play("fx_buff_invincible", view.GetCenterPos());
    case BuffType::Targeting:
      return play("fx_debuff_targeting", view.GetCenterPos());
    case BuffType::Shield_CasterBase:
    case BuffType::Shield_TargetBase:
      return play("fx_buff_shield", view.GetCenterPos());
    case BuffType::Darkness:
      return play("fx_debuff_darkness", view.GetUIPos());
    case BuffType::Silence:
      return play("fx_debuff_silence", view.GetUIPos());
    case BuffType::Wound:
      return play("fx_debuff_wound", view.GetUIPos());
    default:
      return;
  }
}

}  // namespace

// Hands its condition back unchanged, so a check can announce itself inside a boolean expression;
// short-circuiting then also decides which texts appear.
bool CombatUnit::ShowIf(bool holds, const char* textKey, StatusTextType type, bool ignoreOrder) {
  if (holds) ReserveStatusFont(Locale::get(textKey), type, ignoreOrder);
  return holds;
}

bool CombatUnit::IsInvincible() { return ShowIf(HasState(BuffType::Invincible), "SKILL.BDC_302"); }
bool CombatUnit::IsImmuneDamage() { return ShowIf(HasState(BuffType::Immune_Damage), "SKILL.STATUS_DAMAGE_IMMUNE"); }
bool CombatUnit::IsUndying() { return ShowIf(HasState(BuffType::Undying), "SKILL.BDC_303"); }
bool CombatUnit::IsHealBan() { return ShowIf(HasState(BuffType::Ban_Heal), "SKILL.BDC_404"); }
bool CombatUnit::IsBuffBan() { return ShowIf(HasState(BuffType::Ban_Buff), "SKILL.BDC_405", StatusTextType::Debuff); }
// Either source is enough: the unit's own flag or a running buff.
bool CombatUnit::IsImmuneDebuff() { return ShowIf(immuneDebuff || HasState(BuffType::Immune_Debuff), "SKILL.BDC_304"); }
bool CombatUnit::IsImmuneCC() { return ShowIf(HasState(BuffType::Immune_CC), "SKILL.BDC_305"); }

RefList<CombatBuffInfo> CombatUnit::GetAvailableBDCInfoList(BuffCategory category) const {
  return stat->GetAvailableBDCInfoList(category);
}

// The resistance is asked before the acceptance, so a resisted buff neither ends Stealth nor runs
// a receiving trigger.
void CombatUnit::ProcBuff(const CombatUnit& caster, const CombatBuffModel& model) {
  if (Resists(model.buffCategory) || !CheckBuffExecutable(model.buffCategory, model.buffType)) return;
  CombatBuffInfo info(model);
  // A negative `additionalBuffCount` is taken as 0, so it cannot reduce the count that the model
  // gives.
  if (model.IsBuff()) info.AddBuffCount(std::max(additionalBuffCount, 0));
  // A shield is stored from the caster and the model; `info` then serves only to show it.
  if (model.IsShield()) {
    stat->AddShieldInfo(caster, model);
  } else {
    stat->AddBuffInfo(info);
  }
  ShowBuff(info);
}

// The info is stored as it comes, without this unit's `additionalBuffCount`.
void CombatUnit::CheckAndAddBuff(const CombatBuffInfo& info) {
  if (!CheckBuffExecutable(info.buffCategory, info.buffType)) return;
  stat->AddBuffInfo(info);
  ShowBuff(info);
}

bool CombatUnit::Resists(BuffCategory category) {
  if (!isHarmful(category)) return false;
  const bool isCC = category == BuffCategory::CC;
  const float resistance =
      std::min(GetStat(isCC ? StatType::ResistCC : StatType::ResistDebuff).toFloat(), MaxResistance);
  // Zero or negative resistance skips the roll and shows nothing.
  return ShowIf(resistance > 0 && ZUtil::isHit(resistance),
                isCC ? "SKILL.STATUS_CC_RESIST" : "SKILL.STATUS_DEBUFF_RESIST");
}

// Ask this only when the buff will really be added, since accepting already changes the unit. The
// triggers are called before the caller stores the buff, so an action that they run at once does
// not find it in `HasState` yet.
bool CombatUnit::CheckBuffExecutable(BuffCategory category, BuffType type) {
  switch (category) {
    case BuffCategory::Buff:
      if (IsBuffBan()) return false;
      // An accepted Provoke ends a running Stealth, as Targeting does among the debuffs.
      if (type == BuffType::Provoke) stat->EndBuffs(BuffType::Stealth);
      CheckTriggerAction(CheckTrigger::TakeBuff);
      return true;
    case BuffCategory::Debuff:
      if (!AcceptsDebuff(type)) return false;
      if (type == BuffType::Targeting) stat->EndBuffs(BuffType::Stealth);
      CheckTriggerAction(CheckTrigger::TakeDebuff);
      return true;
    case BuffCategory::CC:
      if (!AcceptsCC(type)) return false;
      if (unitView) unitView->StopAction();
      // Every accepted CC stops the current action, but only Stun, Sleep and Petrification touch
      // the cooldown; Daze, for one, leaves it as it was.
      if (disables(type)) stat->curAtkCooltime = stat->baseAtkCooltime;
      CheckTriggerAction(CheckTrigger::TakeCC);
      // CC is the one category that is also announced through the group, after the unit's own
      // trigger.
      unit_group->BroadcastTrigger(*this, CheckTrigger::TakeCC);
      return true;
    case BuffCategory::Shield:
      if (type == BuffType::Shield_CasterBase || type == BuffType::Shield_TargetBase)
        CheckTriggerAction(CheckTrigger::TakeShield);
      return true;
    default:
      Log::w(fmt::format("{} category is NONE.", type));
      return false;
  }
}

bool CombatUnit::Refuses(bool isImmune, const char* textKey) {
  return ShowIf(isImmune, textKey, StatusTextType::Buff, true);
}

// The chain stops at the first refusal, so one reason is shown at most: a unit both immune to
// debuffs and invincible shows only the immunity.
bool CombatUnit::AcceptsDebuff(BuffType type) {
  return !IsImmuneDebuff() && !IsInvincible() &&
         !Refuses(type == BuffType::Silence && immuneSilence, "SKILL.STATUS_SILENCE_IMMUNE") &&
         !Refuses(type == BuffType::Wound && immuneWound, "SKILL.STATUS_WOUND_IMMUNE");
}

// A monster refuses every CC without a text, because the chain ends at its first term.
// `IsImmuneCC` queues its own text and `Refuses` adds another, while the flags for single types
// show one.
bool CombatUnit::AcceptsCC(BuffType type) {
  return !unit_info->isMonster() && !Refuses(IsImmuneCC(), "SKILL.STATUS_CC_IMMUNE") &&
         !Refuses(type == BuffType::Petrification && immunePetrification, "SKILL.STATUS_PETRIFY_IMMUNE") &&
         !Refuses(type == BuffType::Sleep && immuneSleep, "SKILL.STATUS_SLEEP_IMMUNE") &&
         !Refuses(type == BuffType::Daze && immuneDaze, "SKILL.STATUS_DAZE_IMMUNE") &&
         !Refuses(type == BuffType::Stun && immuneStun, "SKILL.STATUS_STUN_IMMUNE");
}

// Call it after the buff is stored, or `RefreshDisabledState` would miss the new state. Without a
// view not even the status text is queued.
void CombatUnit::ShowBuff(const CombatBuffInfo& info) {
  if (!unitView) return;
  if (disables(info.buffType)) RefreshDisabledState();
  if (isHarmful(info.buffCategory)) {
    CombatEffectManager::PlayFx("fx_prefab/fx_common_debuff.prefab", unitView->GetCenterPos());
  } else {
    CombatEffectManager::PlayFx("fx_prefab/fx_common_buff.prefab", unitView->GetPosition());
  }
  PrintBdcFx(info.buffType, *unitView);
  ReserveStatusFont(info.GetBuffStatusText(), statusTypeOf(info.buffCategory));
}

// Writes all three states each time, so it also clears the ones that have ended. It uses
// `unitView` unchecked; the caller has to make sure there is one.
bool CombatUnit::RefreshDisabledState() {
  const bool isPetrified = HasState(BuffType::Petrification);
  const bool isStunned = HasState(BuffType::Stun);
  const bool isAsleep = HasState(BuffType::Sleep);
  unitView->SetPetrificationState(isPetrified);
  unitView->SetStunState(isStunned);
  unitView->SetSleepState(isAsleep);
  return isPetrified || isStunned || isAsleep;
}

// The text follows from the category alone, not from the number removed. Losing buffs is shown in
// the debuff style, losing debuffs or CC in the buff style.
void CombatUnit::DoRemoveBuff(BuffCategory category, int count) {
  stat->DoRemoveBuff(category, count);
  ShowIf(category == BuffCategory::Buff, "SKILL.STATUS_BUFF_REMOVED", StatusTextType::Debuff);
  ShowIf(category == BuffCategory::Debuff, "SKILL.STATUS_DEBUFF_REMOVED");
  ShowIf(category == BuffCategory::CC, "SKILL.STATUS_CC_REMOVED");
}
