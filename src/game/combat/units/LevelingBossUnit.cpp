/*
 * Counts damage as progress through levels instead of taking it from a fixed pool of health.
 * `SetBossBaseStat` resets the counters; each hit then adds to a running total, raises the level
 * as often as the total allows, refreshes the health and calls `OnHit`. There the subclasses
 * decide on berserk mode, death or the end of the mine. They also supply the cost and attack of a
 * level.
 */
#include "game/combat/units/LevelingBossUnit.h"

#include "game/combat/flow/CombatMain.h"
#include "game/combat/scene/BossControllers.h"
#include "game/combat/scene/CombatUnitView.h"
#include "game/combat/units/StageUnits.h"
#include "game/data/mine/PlayerMagiciteMine.h"
#include "game/data/stage/CombatValue.h"
#include "game/data_set/WastelandDataSet.h"

void LevelingBossUnit::SetBossBaseStat(const BBNumber& hp, const BBNumber& atk) {
  bossBaseHp = hp;
  bossBaseAtk = atk;
  curLevel = 1;
  totalDmg = maximumDmg = prevTotalDmg = 0;
  // The level has to be set before this, since a subclass may work out the cost from `curLevel`.
  nextLevelDmg = LevelCost();
  SetBossHp(nextLevelDmg);
}

BBNumber LevelingBossUnit::GetStat(StatType type) const {
  return type == StatType::MaxHp ? nextLevelDmg : CombatUnit::GetStat(type);
}

bool LevelingBossUnit::TakeDmgAndCheckDie(CombatUnit* /*attacker*/, const BBNumber& dmg, bool addHitCount) {
  if (!CombatMain::isPlaying() || !IsAlive()) return false;
  if (addHitCount) ++stat->hitCount;
  maximumDmg = BBNumber::Max(maximumDmg, dmg);
  totalDmg += dmg;
  UpdateLevel();
  SetBossHp(LevelHp());
  OnHit();
  // The caller is never told of a death; a subclass that can die sees to it in `OnHit`.
  return false;
}

void LevelingBossUnit::UpdateLevel() {
  // One hit may finish several levels. At a flat cost of 100, a total of 100 stays on level 1, 101
  // reaches level 2, and 350 reaches level 4 with `prevTotalDmg` at 300.
  while (totalDmg > prevTotalDmg + nextLevelDmg) {
    // The last bar stays empty.
    if (++curLevel >= clearLevel) return;
    // The finished level's cost must be added before the next one overwrites it.
    prevTotalDmg += nextLevelDmg;
    OnLevelUp();
    nextLevelDmg = LevelCost();
    // With a cost of zero the loop condition would stay true for ever.
    if (nextLevelDmg <= 0) return;
  }
}

CombatAttackInfo LevelingBossUnit::MakeNormalAttackInfo(CombatUnit& target) {
  auto info = CombatUnit::MakeNormalAttackInfo(target);
  info.actionAmount = LevelAttack();
  return info;
}

void LevelingBossUnit::GrantBonusTime() {
  CombatMain::instance->AddStageExpireTime(CombatValue::WASTELAND_BONUS_TIME());
}

BBNumber WastelandBossUnit::LevelCost() const { return WastelandDataSet::GetWastelandBossHp(bossBaseHp, curLevel); }

BBNumber WastelandBossUnit::LevelAttack() const { return WastelandDataSet::GetWastelandBossAtk(bossBaseAtk, curLevel); }

void WastelandBossUnit::OnHit() {
  // The exchange sets the flag and returns its old value, so the speed is raised only on the first
  // hit that finds the boss at the berserk level.
  if (curLevel < BerserkLevel || std::exchange(isBerserkMode, true)) return;
  if (auto* controller = dynamic_cast<WastelandBossController*>(unitView->m_knightAnimController.get()))
    controller->SetBerserkMode();
  stat->SetStatForce(StatType::AtkSpd, GetBaseStat(StatType::AtkSpd) * 1.5);
}

void WastelandBossUnit::DoDie() {
  CombatUnit::DoDie();
  EnemyDeath::Vanish(*this);
}

void EventDungeonBossUnit::SetEventBossStat(const BBNumber& atk, const BBNumber& hp, int level) {
  // The two stats arrive here in the opposite order to the one that the base method takes.
  SetBossBaseStat(hp, atk);
  clearLevel = level;
}

BBNumber EventDungeonBossUnit::GetStat(StatType type) const {
  return type == StatType::Atk ? bossBaseAtk : LevelingBossUnit::GetStat(type);
}

void EventDungeonBossUnit::OnHit() {
  // With `clearLevel` 5 this holds once the fourth bar is finished.
  if (IsCleared()) DoDie();
}

void EventDungeonBossUnit::DoDie() {
  CombatUnit::DoDie();
  EnemyDeath::PlayBossDeath(*this);
}

MagiciteMineBossUnit::MagiciteMineBossUnit(const MagiciteMineStageModel& model, const RefList<CombatUnit>& crystals,
                                           Callback<> onClear)
    : _onClear(std::move(onClear)) {
  unit_info->m_unitAttribute = Morvek::Attribute::Normal;  // for its HUD
  SetBossBaseStat(model.base_hp, 0);
  clearLevel = model.level;
  for (const auto& unit : crystals) {
    const auto crystal = unit.as<MagiciteCrystal>();
    crystal->mineBoss = this;
    crystal->isBoss = unit == crystals.front();
  }
}

void MagiciteMineBossUnit::OnHit() {
  // From here on `IsAlive` is false and further hits are turned away, so the callback is not
  // repeated.
  if (IsCleared()) _onClear();
}
