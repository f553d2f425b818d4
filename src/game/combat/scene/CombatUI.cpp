/*
 * Lends pooled health bars to units and keeps each in step with its unit. Attach binds a bar to a
 * unit, onLateUpdate then follows that unit's view and copies its health, shield and buffs, and
 * ReturnToEntryQueue unbinds the bar and pools it.
 */
#include "game/combat/scene/CombatUI.h"

#include "game/combat/flow/CombatMain.h"
#include "game/combat/rules/CombatUnit.h"
#include "game/combat/scene/CombatUnitView.h"
#include "game/combat/scene/PrefabPool.h"
#include "game/data_set/SkillDataSet.h"
#include "util/Log.h"

namespace {

const engine::ComponentType<CombatUI> type("CombatUI");
const std::string PrefabKey = "Combat/etc/CombatUI.prefab";
/// In units.
constexpr float IconSize = 0.26f;

PrefabPool<CombatUI> m_entryQueue;

}  // namespace

CombatUI* CombatUI::Attach(CombatUnit& unit) {
  auto* bar = m_entryQueue.take(PrefabKey,
                                CombatMain::instance ? *CombatMain::instance->m_combatCanvas : engine::Object::root());
  if (!bar) {
    Log::e(PrefabKey + " load asset is failed. check.");
    return nullptr;
  }
  bar->m_targetUnit = &unit;
  // onLateUpdate turns it on, once the unit is alive and has a view.
  bar->m_objHpBar->setActive(false);  // until it has found its place
  bar->object().setActive(true);
  return bar;
}

void CombatUI::ReturnToEntryQueue(CombatUI& view) {
  // With no target, onLateUpdate hides the bar and reads nothing of the former unit.
  view.m_targetUnit = nullptr;
  m_entryQueue.put(PrefabKey, view);
}

void CombatUI::configure(const Json&) {
  m_objHpBar = &engine::resolve(object(), "bar");
  m_imgCurHp = engine::linked<engine::SpriteRenderer>(object(), "hp");
  m_imgCurShield = engine::linked<engine::SpriteRenderer>(object(), "shield");
  m_buffViewList = engine::linkedAll<engine::SpriteRenderer>(object(), "buffs");
}

void CombatUI::onLateUpdate() {
  const bool isShown = m_targetUnit && m_targetUnit->IsAlive() && m_targetUnit->unitView;
  m_objHpBar->setActive(isShown);
  if (!isShown) return;
  object().setWorldPosition(m_targetUnit->unitView->GetUIPos());
  m_imgCurHp->fill = m_targetUnit->GetCurHpBarRatio();
  m_imgCurShield->fill = m_targetUnit->GetCurShieldRatio();
  const auto buffs =
      filtered(m_targetUnit->stat->GetBuffInfoList(), [](const auto& buff) { return buff->IsAvailableBuff(); });
  for (size_t slot = 0; slot < m_buffViewList.size(); ++slot) {
    auto& icon = *m_buffViewList[slot];
    // Slots past the last available buff are emptied, and buffs beyond the last slot are not
    // drawn.
    icon.sprite = slot < buffs.size() ? SkillDataSet::GetBuffSprite(buffs[slot]->typeId) : nullptr;
    // Scaled by height, keeping proportions: a size 0.52 high gets scale 0.5.
    if (icon.sprite) icon.object().scale = engine::Vec2{1, 1} * (IconSize / icon.size().y);
  }
}
