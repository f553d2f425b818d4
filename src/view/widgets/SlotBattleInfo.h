#pragma once

#include "control/widgets/UITypeSetting.h"
#include "engine/ui/FigureView.h"
#include "game/combat/scene/HpSlider.h"
#include "view/common/ObjHeroGradeGrid.h"
#include "view/widgets/BuffRow.h"

class CombatUnit;
class CombatUnitInfo;

/// One fighter on a battle HUD: portrait, health, and the figure that the HUD's mode asks for. It follows its unit by
/// itself. Layout: widgets/SlotBattleInfo.
class SlotBattleInfo final : public ui::View {
 public:
  NAMED_MEMBER_ENUM(InfoMode, level, grade, dps, buff, bossDps);
  NAMED_MEMBER_ENUM(SlotType, None, Captain, EnemyCaptain, Hero);

  using View::View;

  void Init();
  void ChangeInfoMode(InfoMode mode);
  /// Null hides the slot. The health bar fills up over `playTime` seconds, after `delayTime`.
  void SetTargetUnit(CombatUnit* target, float playTime, float delayTime);

  void onUpdate() override;

 private:
  void BuildPortrait(const CombatUnitInfo& info);

  UITypeSetting m_sections = child("sections");
  UITypeSetting m_uiTypeSetting = child("portrait");  // alive or dead
  ui::Image m_unitImg = child("unitImg");
  ui::FigureView m_captainGraphic = child("captainGraphic");
  ui::Image m_attributeIcon = child("attributeIcon");
  ui::Text m_levelText = child("levelText");
  ui::Text m_dpsText = child("dpsText");
  ui::Clip m_hitTween = child("hitTween");
  ui::Nested<HpSlider> m_hpSlider = child("hpSlider");
  ui::Nested<BuffRow> m_buffRow = child("buffRow");
  ui::Nested<ObjHeroGradeGrid> m_heroGradeObj = child("heroGradeObj");

  Handle<CombatUnit> m_targetUnit;
  InfoMode m_infoMode = InfoMode::level;
  SlotType m_type = SlotType::None;
  bool m_wasPlaying = false;
};
