#pragma once

#include "base/BBNumber.h"
#include "control/ui/UIBase.h"
#include "game/combat/scene/HpSlider.h"
#include "view/widgets/BuffRow.h"

/// What the HUDs of all boss fights share. After an intro in which the numbers count up, it follows the battle, which
/// it only reads. Layout: stage/BossHud.
class BossHud : public UIBase {
 public:
  using UIBase::UIBase;

  void onActivate(const Param& param) override;
  void AfterActivate() override;
  void onDeactivate() override;
  void onUpdate() override;

 protected:
  /// Name, level and the like, at each opening with a boss.
  virtual void BuildBoss(const CombatUnit& boss, const Param& param) = 0;
  /// What the intro counts up to.
  virtual BBNumber introHp(const CombatUnit& boss, bool isFinished) const;
  virtual float introTime() const;
  virtual void UpdateBossHp(const CombatUnit& boss);
  virtual void UpdateBossBuff(const CombatUnit& boss) { m_buffRow->Build(&boss); }

  Handle<CombatUnit> m_targetBoss;
  float animPlayTime = 0;
  /// Once the intro is over.
  bool isActivated = false;

  ui::Text m_bossLevelTxt = child("bossLevelTxt");
  ui::Text m_bossNameTxt = child("bossNameTxt");
  ui::Text m_bossHpTxt = child("bossHpTxt");
  ui::Image m_attributeObj = child("attributeObj");
  ui::Nested<HpSlider> m_hpSlider = child("hpSlider");
  ui::Nested<PlayerGroupHpSlider> m_playerHpSlider = child("playerHpSlider");

 private:
  engine::Routine playIntro();
  void showIntro(float ratio, bool isFinished);
  void UpdateTimer();

  float animDelayTime = 0;
  ui::Text m_playerHpTxt = child("playerHpTxt");
  ui::Slider m_bossTimeSlider = child("bossTimeSlider");
  ui::Nested<BuffRow> m_buffRow = child("buffRow");
};

/// For a `LevelingBossUnit`, whose bar is the damage that its next level still takes.
class UIBossMain_Wasteland : public BossHud {
 public:
  using BossHud::BossHud;

  void onUpdate() override;

 protected:
  void BuildBoss(const CombatUnit& boss, const Param& param) override;
  /// A levelling boss counts up to the health of a level.
  BBNumber introHp(const CombatUnit& boss, bool isFinished) const override;
  float introTime() const override { return animPlayTime; }
  void UpdateBossHp(const CombatUnit& boss) override;
  void UpdateBossBuff(const CombatUnit& boss) override;

 private:
  void SetBossLevel(const CombatUnit& boss);

  ui::Node bossHpBg = child("bossHpBg");
};
