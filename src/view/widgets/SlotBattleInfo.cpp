/*
 * Follows one combat unit during battle, showing its portrait, health and either damage or buffs
 * according to the mode. SetTargetUnit clears what the slot showed and draws the fixed parts;
 * onUpdate then refreshes the rest from the unit on each frame of play. The unit is held by plain
 * pointer, so it must outlive its time as the target.
 */
#include "view/widgets/SlotBattleInfo.h"

#include <utility>

#include "control/resource/ResourceManager.h"
#include "game/combat/flow/CombatMain.h"
#include "game/combat/rules/CombatLogManager.h"
#include "game/combat/rules/CombatUnit.h"
#include "game/combat/scene/SDManager.h"
#include "game/data/CommonEnumUtil.h"
#include "game/data/captain/CaptainView.h"
#include "game/data_set/ArenaDataSet.h"
#include "game/data_set/PlayerDataSet.h"

void SlotBattleInfo::Init() {
  m_buffRow->Build(nullptr);
  ChangeInfoMode(InfoMode::level);
}

void SlotBattleInfo::ChangeInfoMode(InfoMode mode) {
  m_infoMode = mode;
  m_sections.active(mode);
}

void SlotBattleInfo::SetTargetUnit(CombatUnit* target, float playTime, float delayTime) {
  m_targetUnit = target;
  // The reset comes before the null test, so a reused slot keeps no texts or buffs of the unit
  // before.
  m_buffRow->Build(nullptr);
  m_uiTypeSetting.active(false);
  m_levelText.set("");
  m_dpsText.set("0");
  setActive(target != nullptr);
  if (!target) return;

  const CombatUnitInfo& info = *target->unit_info;
  if (info.m_unitType == UnitType::player_captain) m_type = SlotType::Captain;
  if (info.m_unitType == UnitType::enemy_captain) m_type = SlotType::EnemyCaptain;
  if (info.isHero()) m_type = SlotType::Hero;
  if (m_type != SlotType::None) BuildPortrait(info);
  m_hpSlider->InitHpRatio(target, playTime, delayTime);
}

void SlotBattleInfo::BuildPortrait(const CombatUnitInfo& info) {
  root().setProperty("element", static_cast<int>(info.m_unitAttribute));
  m_attributeIcon.set(CommonEnumUtil::getAttributeSprite(info.m_unitAttribute));
  m_levelText.set(fmt::format("Lv.{}", info.m_level));
  m_heroGradeObj->BuildGrade(info.m_unitGrade, info.m_awake);

  m_unitImg.setActive(m_type == SlotType::Hero);
  m_captainGraphic.setActive(m_type != SlotType::Hero);
  if (m_type == SlotType::Hero)
    return m_unitImg.set(ResourceManager::getHeroThumbnail(info.m_unitModelId, info.m_skinId));

  // Only an enemy captain looks for the arena opponent; without one, the player's own captain is
  // drawn.
  const auto opponent = m_type == SlotType::EnemyCaptain ? ArenaDataSet::battleEnemyInfo().playerCaptain : nullptr;
  const auto captain = opponent ? opponent : PlayerDataSet::playerCaptain();
  SDManager::loadCaptainAssetUI(m_captainGraphic, makeRef<CaptainView>(*captain), SDManager::ANIM_EMPTY);
  SDManager::buildPos(m_captainGraphic);
}

void SlotBattleInfo::onUpdate() {
  const bool isPlaying = CombatMain::isPlaying();
  // The frame after the battle ends still shows how it ended: a first blow that wins has no playing frame after it.
  const bool hasJustEnded = std::exchange(m_wasPlaying, isPlaying) && !isPlaying;
  // When play stops, the first update still passes and the next returns, as m_wasPlaying is false
  // by then.
  if (!m_targetUnit || !(isPlaying || hasJustEnded)) return;
  const CombatUnit& unit = *m_targetUnit;
  if (!unit.IsAlive()) m_uiTypeSetting.active(true);
  // Must run before SetHpRatio, while the slider still holds the older ratio: a fall from 0.8 to
  // 0.6 restarts the hit effect, and healing does not.
  if (m_hpSlider->curRatio() > unit.GetCurHpRatio()) m_hitTween.restart();
  if (m_infoMode == InfoMode::dps || m_infoMode == InfoMode::bossDps)
    m_dpsText.set(CombatLogManager::GetCurDps(unit).toDmgString());
  if (m_infoMode == InfoMode::buff) m_buffRow->Build(&unit);
  m_hpSlider->SetHpRatio(unit);
}
