/*
 * Shows a status text over a unit: the type picks the animation trigger and the colours, and the
 * layout then finds it a place or turns it down.
 */
#include "game/combat/scene/CombatStatusFontObject.h"

#include "engine/world/Renderers.h"
#include "game/combat/scene/CombatTextLayout.h"

namespace {

using engine::Color;

// Indexed by the status type's value, so the order must match the enum; at() throws for a value
// past the end.
constexpr std::array Triggers{"buff", "debuff", "cc", "status"};
constexpr engine::TextStyle GreenStyle{2, Color::rgb(0x346a42), Color::rgb(0x346a42), Color::rgb(0x4dee4d)};
constexpr engine::TextStyle DebuffStyle{2, Color::rgb(0xa10a31), Color::rgb(0xff363d), Color::rgb(0x651010)};

}  // namespace

CombatTextBase* CombatStatusFontObject::PrintStatus(engine::Vec3 position, std::string data, StatusType type,
                                                    int order_idx) {
  static const std::string prefabKey = "Combat/font/CombatStatusFont";
  CombatTextBase& shown =
      CombatTextBase::Show(prefabKey, position, std::move(data), Triggers.at(static_cast<size_t>(type)));
  // Only debuffs get the red style; every other type is green.
  shown.txtFont->style = type == StatusType::Debuff ? DebuffStyle : GreenStyle;
  shown.txtFont->sortingOrder = order_idx;
  return CombatTextLayout::Place(shown, position, CombatTextLayout::StatusWeight) ? &shown : nullptr;
}
