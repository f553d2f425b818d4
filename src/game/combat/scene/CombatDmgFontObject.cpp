/*
 * Turns a damage or heal amount into a floating text: its kind picks the look, then the text is
 * shown, styled and handed to the layout for a free place.
 */
#include "game/combat/scene/CombatDmgFontObject.h"

#include "engine/world/Renderers.h"
#include "game/combat/scene/CombatTextLayout.h"

namespace {

struct Style {
  float size;
  int sortingOrder;
  std::string_view trigger;
};

Style styleOf(CombatDmgFontObject::DmgTxtType type) {
  using enum CombatDmgFontObject::DmgTxtType;
  switch (type) {
    case Skill:
      return {4.5f, 3, "skill_normal"};
    case Crit:
      return {4.5f, 2, "critical"};
    case SkillCrit:
      return {5, 5, "skill_critical"};
    case Bomb:
      return {4, 1, "bomb"};
    case Heal:
      return {4, 1, "heal"};
    // Kinds without a case of their own get the smallest text and the plain animation.
    default:
      return {3.5f, 1, "normal"};
  }
}

}  // namespace

CombatTextBase* CombatDmgFontObject::PrintDmgFont(engine::Vec3 position, std::string data, DmgTxtType type,
                                                  double weight) {
  static const std::string prefabKey = "Combat/font/CombatDmgTextPrefab";
  const Style style = styleOf(type);
  CombatTextBase& text = CombatTextBase::Show(prefabKey, position, std::move(data), style.trigger);
  text.txtFont->style.size = style.size;
  text.txtFont->sortingOrder = style.sortingOrder;
  // Placed last, once size and order are set; a refusal by the layout becomes null, so callers
  // must test the result.
  return CombatTextLayout::Place(text, position, weight) ? &text : nullptr;
}
