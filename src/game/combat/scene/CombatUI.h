#pragma once

#include <vector>

#include "engine/world/Renderers.h"

class CombatUnit;

/// The pooled bar that floats over one unit, with its health, its shield and its first few buffs.
class CombatUI final : public engine::Component {
 public:
  /// Null, with an error, when the prefab does not load.
  static CombatUI* Attach(CombatUnit& unit);
  static void ReturnToEntryQueue(CombatUI& view);

  void configure(const Json& json);

  void onLateUpdate() override;

 private:
  Handle<CombatUnit> m_targetUnit;
  engine::Object* m_objHpBar = nullptr;
  engine::SpriteRenderer* m_imgCurHp = nullptr;
  engine::SpriteRenderer* m_imgCurShield = nullptr;
  std::vector<engine::SpriteRenderer*> m_buffViewList;
};
