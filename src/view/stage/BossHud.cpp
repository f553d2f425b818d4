/*
 * Drives the boss display of a fight: health bars and numbers, buffs, level and time. onActivate
 * clears the display and lets the variant fill in its own texts through BuildBoss; AfterActivate
 * then starts the bars and the intro, which counts the numbers up. Until the intro sets
 * isActivated, onUpdate leaves the display alone, so the two never write the same texts in turn.
 * The raid and wasteland variants replace single steps, and the sample functions at the end supply
 * bosses for the gallery.
 */
#include "view/stage/BossHud.h"

#include "control/ui/UIMeta.h"
#include "engine/core/Clock.h"
#include "game/combat/flow/CombatMain.h"
#include "game/combat/rules/CombatGroup.h"
#include "game/combat/rules/CombatUnitInfo.h"
#include "game/combat/units/LevelingBossUnit.h"
#include "game/data/CommonEnumUtil.h"
#include "game/data/raid/PlayerRaid.h"
#include "game/data/raid/RaidModel.h"
#include "game/data/wasteland/PlayerWasteland.h"
#include "game/data_set/RaidDataSet.h"
#include "game/data_set/WastelandDataSet.h"
#include "game/screens/Hud.h"
#include "util/Locale.h"
#include "util/ZUtil.h"
#include "view/raid/SlotRaidBossHeart.h"
#include "view/stage/UIContentsRanking.h"

namespace {

CombatGroup& playerGroup() { return *CombatMain::instance->m_playerGroup; }

// The cast to a reference throws std::bad_cast for any other kind of boss, so only the wasteland
// HUD, which needs a levelling one, may call this.
const LevelingBossUnit& asLeveling(const CombatUnit& boss) { return dynamic_cast<const LevelingBossUnit&>(boss); }

}  // namespace

void BossHud::onActivate(const Param& param) {
  isActivated = false;
  animPlayTime = param.get("anim_time", 0.f);
  animDelayTime = param.get("delay_time", 0.f);
  m_targetBoss = param.get("boss_unit", Handle<CombatUnit>());
  m_buffRow->Build(nullptr);
  m_bossHpTxt.set("0");
  m_playerHpTxt.set("0");
  m_bossTimeSlider.set(0);
  // Without a boss the cleared display stays as it is, and AfterActivate starts no intro.
  if (!m_targetBoss) return;
  m_attributeObj.set(CommonEnumUtil::getAttributeSprite(m_targetBoss->unit_info->m_unitAttribute));
  // Comes after the attribute sprite is set, so that a variant can put its own in its place, as
  // the raid does.
  BuildBoss(*m_targetBoss, param);
}

void BossHud::AfterActivate() {
  UIBase::AfterActivate();
  if (!m_targetBoss) return;
  m_hpSlider->InitHpRatio(m_targetBoss.get(), animPlayTime, animDelayTime);
  m_playerHpSlider->InitHpRatio(&playerGroup(), animPlayTime, animDelayTime);
  startRoutine(playIntro());
}

void BossHud::onDeactivate() {
  m_targetBoss = nullptr;
  isActivated = false;
  // Detaches the bar from the boss, to which AfterActivate tied it.
  m_hpSlider->InitHpRatio(nullptr, 0, 0);
  UIBase::onDeactivate();
}

// A boss that earlier fights have worn down, such as a raid's, counts up to what is left of it, where its bar stops,
// rather than to a full health that it no longer has.
BBNumber BossHud::introHp(const CombatUnit& boss, bool isFinished) const { return boss.GetCurHp(!isFinished); }

// Follows the fight's speed: a play time of 1 at speed 2 lasts half a second. The delay before it
// is not scaled.
float BossHud::introTime() const { return animPlayTime / CombatMain::GetVelkorSpd(); }

engine::Routine BossHud::playIntro() {
  if (animDelayTime > 0) co_await engine::seconds(animDelayTime);
  const float duration = introTime();
  // With a duration of 0 the loop is skipped, which also avoids dividing by it.
  for (float elapsed = 0; elapsed < duration; elapsed += static_cast<float>(engine::Clock::delta())) {
    showIntro(elapsed / duration, false);
    co_await engine::nextFrame();
  }
  // The loop rarely lands on the end exactly: a duration of 0.5 with frames of 0.2 shows 0, 0.4
  // and 0.8. This call sets the full values before live updates take over.
  showIntro(1, true);
  isActivated = true;
}

void BossHud::showIntro(float ratio, bool isFinished) {
  // Tested on every step, since the boss may be gone before the intro ends.
  if (m_targetBoss) m_bossHpTxt.set((introHp(*m_targetBoss, isFinished) * ratio).toDmgString());
  m_playerHpTxt.set((playerGroup().GetGroupMaxHp() * ratio).toDmgString());
  // The time bar fills from empty during the intro; UpdateTimer then lets it follow the time left.
  m_bossTimeSlider.set(ratio);
}

void BossHud::onUpdate() {
  if (!isActivated) return;
  // Once the boss is dead or gone, the early return also leaves the player's health and the timer
  // as last drawn.
  if (!m_targetBoss || !m_targetBoss->IsAlive()) {
    m_buffRow->Build(nullptr);
    m_bossHpTxt.set("");
    return;
  }
  UpdateBossHp(*m_targetBoss);
  UpdateBossBuff(*m_targetBoss);
  m_playerHpSlider->SetHpRatio(playerGroup());
  m_playerHpTxt.set(playerGroup().GetGroupCurHp().toDmgString());
  UpdateTimer();
}

void BossHud::UpdateBossHp(const CombatUnit& boss) {
  m_hpSlider->SetHpRatio(boss);
  m_bossHpTxt.set(boss.GetCurHp().toDmgString());
}

void BossHud::UpdateTimer() {
  const float limit = CombatMain::instance->m_expireTime;
  // A fight with no time limit shows an empty bar instead of dividing by 0.
  m_bossTimeSlider.set(limit > 0 ? CombatMain::GetRemainStageTime() / limit : 0);
}

void UIBossMain_Wasteland::BuildBoss(const CombatUnit& boss, const Param& param) {
  m_bossNameTxt.set(param.get<std::string>("boss_desc"));
  m_playerHpSlider->setActive(param.get<bool>("show_player_hp"));
  // Set here as well as in onUpdate, because the level must be visible during the intro, when
  // onUpdate doesn't refresh it.
  SetBossLevel(boss);
}

void UIBossMain_Wasteland::onUpdate() {
  BossHud::onUpdate();
  if (isActivated && m_targetBoss) SetBossLevel(*m_targetBoss);
  // Hidden during the intro and after death; it is set on every update, since the base method
  // returns early in both cases.
  bossHpBg.setActive(isActivated && m_targetBoss && m_targetBoss->IsAlive());
}

void UIBossMain_Wasteland::SetBossLevel(const CombatUnit& boss) {
  const int level = asLeveling(boss).curLevel;
  m_bossLevelTxt.set(fmt::format("Lv.{}", level));
  // The layout's root gets the bare number beside the text, such as 42 next to Lv.42.
  root().setProperty("level", level);
}

// Counts up to the full maximum whichever stage the intro is in, unlike the base method, which
// works from current health.
BBNumber UIBossMain_Wasteland::introHp(const CombatUnit& boss, bool) const { return boss.GetStat(StatType::MaxHp); }

void UIBossMain_Wasteland::UpdateBossHp(const CombatUnit& boss) {
  // Bar and number both come from the levelling unit's own figures, not from the plain current
  // health that the base method shows.
  m_hpSlider->SetHpRatio(asLeveling(boss).GetRemainHpRatio());
  m_bossHpTxt.set(asLeveling(boss).GetCurLeftHp().toDmgString());
}

void UIBossMain_Wasteland::UpdateBossBuff(const CombatUnit& boss) {
  // For this one boss the buff row stays as onActivate left it, built from null.
  if (!dynamic_cast<const MagiciteMineBossUnit*>(&boss)) BossHud::UpdateBossBuff(boss);
}

namespace {

// Neither lowers the touch guard when it opens: no start of these fights raises one, and the guard up then is
// another's, such as that of the tab fade or of the tower's entry.
class UIBossMain final : public BossHud {
 public:
  using BossHud::BossHud;

 private:
  void BuildBoss(const CombatUnit&, const Param& param) override {
    m_bossNameTxt.set(param.get<std::string>("boss_desc"));
  }
};

class UIBossMain_Raid final : public BossHud {
 public:
  using BossHud::BossHud;

 private:
  void BuildBoss(const CombatUnit&, const Param& param) override {
    // The params must carry a battle_info, as it is read without a test for null.
    const auto& info = param.get<Ref<RaidBattleInfo>>("battle_info");
    m_contentsRanking->setActive(false);
    m_bossLevelTxt.set(RaidDataSet::GetTierStr(info->tier) + " / " + ZUtil::levelText(info->level));
    m_bossNameTxt.set(param.get<std::string>("boss_name"));
    // Replaces the sprite taken from the unit with the one from the raid's boss model.
    m_attributeObj.set(CommonEnumUtil::getAttributeSprite(RaidDataSet::GetBossModel(info->boss_id)->attribute));
    SlotRaidBossHeart::BuildRow(m_heartList, info->max_heart_break, info->remain_heart_break);
  }

  ui::Nested<UIContentsRanking> m_contentsRanking = child("contentsRanking");
  std::vector<ui::Nested<SlotRaidBossHeart>> m_heartList = childrenOf("heartList");
};

/// The gallery's boss: the stage's enemy that will last longest, so that its bar has something to show.
CombatUnit* currentEnemy() {
  CombatUnit* toughest = nullptr;
  for (const auto& unit : CombatMain::instance->m_enemyGroup->m_unitList) {
    // The strict comparison keeps the first of equals: healths of 50, 80 and 80 pick the second
    // unit. If none is alive, the first in the list is returned, so the list must not be empty.
    if (unit->IsAlive() && (!toughest || toughest->GetCurHp() < unit->GetCurHp())) toughest = unit.get();
  }
  return toughest ? toughest : CombatMain::instance->m_enemyGroup->m_unitList.at(0).get();
}

Param sample() { return BossMainScreen::MakeParam(currentEnemy(), Locale::get("BOSS_LIST.TITLE"), 0, 0); }

Param sampleRaid() {
  const auto info = makeRef<RaidBattleInfo>();
  info->boss_id = info->tier = info->level = info->remain_heart_break = 1;
  // Three hearts with one remaining, so that the row shows both kinds.
  info->max_heart_break = 3;
  return BossMainRaidScreen::MakeParam(currentEnemy(), info->level, Locale::get("HUD.RAID"), info, 0, 0);
}

/// The gallery's levelling boss: the wasteland's golem partway through a run, a third into its 42nd level. It has no
/// body and takes no part in the stage behind it; the HUD only reads it.
Param sampleLeveling() {
  constexpr int golemId = 100001;
  constexpr int level = 42;
  // Static, because the params get only a plain pointer and the golem must live on after the
  // return. A later call replaces it.
  static Ref<WastelandBossUnit> golem;
  const auto model = WastelandDataSet::GetWastelandBossModel(golemId);
  golem = makeRef<WastelandBossUnit>();
  golem->SetUnitInfo(*CombatMain::instance->m_enemyGroup, CombatUnitInfo::ofWastelandBoss(*model, 0));
  golem->PreInit();
  golem->SetBossBaseStat(model->base_life, model->base_atk);
  // Adds up the health of each level already beaten, so prevTotalDmg ends as the damage it took to
  // reach level 42.
  for (; golem->curLevel < level; ++golem->curLevel)
    golem->prevTotalDmg += WastelandDataSet::GetWastelandBossHp(model->base_life, golem->curLevel);
  golem->nextLevelDmg = WastelandDataSet::GetWastelandBossHp(model->base_life, level);
  // With 1000 health in this level, the total lies 350 above prevTotalDmg.
  golem->totalDmg = golem->prevTotalDmg + golem->nextLevelDmg * 0.35;
  // Asked for only now that the damage totals are in place.
  golem->SetBossHp(golem->GetCurLeftHp());
  golem->ChangeState(CombatUnit::UnitState::idle);
  return BossMainWastelandScreen::MakeParam(golem.get(), Locale::get("WASTELAND.STEELGOLEM"), 0, 0, true);
}

// Holds what the three HUDs share: the top layer and no reaction to the back key.
template <class Hud>
UIMeta::Row row(UI::Type type, const char* layout) {
  return UIMeta::screen<Hud>(type, layout, UI::Layer::Top).back(UI::BackType::None);
}

// The chain stops at the first add that yields false, and the rows after it are then not
// registered.
const auto registered =
    row<UIBossMain>(UI::Type::BossMain, "stage/BossHud").preloaded().sample(sample).add() &&
    row<UIBossMain_Raid>(UI::Type::BossMain_Raid, "stage/UIBossMain_Raid").sample(sampleRaid).add() &&
    row<UIBossMain_Wasteland>(UI::Type::BossMain_Wasteland, "stage/UIBossMain_Wasteland").sample(sampleLeveling).add();

}  // namespace
