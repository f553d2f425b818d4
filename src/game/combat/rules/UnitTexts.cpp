#include "game/combat/rules/UnitTexts.h"

#include "game/combat/flow/CombatMain.h"
#include "game/combat/scene/CombatDmgFontObject.h"
#include "game/combat/scene/CombatStatusFontObject.h"
#include "game/combat/scene/CombatUnitView.h"

namespace {

constexpr int MAX_STATUS_COUNT = 10;
constexpr double txtResetTime = 0.5;

}  // namespace

void UnitTexts::ReserveStatusFont(std::string text, StatusTextType type, bool ignoreOrder) {
  const auto isSame = [&](const StatusFontData& entry) { return entry.type == type && entry.text == text; };
  if (std::ranges::none_of(reservedList, isSame)) reservedList.push_back({std::move(text), type, ignoreOrder});
}

void UnitTexts::PrintStatusFonts(const CombatUnitView& view) {
  for (const auto& entry : std::exchange(reservedList, {})) {
    const engine::Vec3 centre = view.GetCenterPos();
    const engine::Vec3 place = entry.ignoreOrder ? centre : _statusStack.Place(centre, MAX_STATUS_COUNT);
    CombatStatusFontObject::PrintStatus(place, entry.text, entry.type);
  }
}

void UnitTexts::PrintDmgFont(const CombatUnitView& view, DamageTextType type, const std::string& text) {
  CombatDmgFontObject::PrintDmgFont(_damageStack.Place(view.GetDmgTxtPos(), CombatMain::MAX_DMG_FONT_COUNT), text,
                                    type);
}

engine::Vec3 UnitTexts::Stack::Place(engine::Vec3 bottom, int height) {
  if (resetAt < CombatMain::gameTime()) count = 0;
  resetAt = CombatMain::gameTime() + txtResetTime;
  const float y = bottom.y + static_cast<float>(count) * CombatMain::DMG_FONT_Y_FACTOR;
  count = (count + 1) % height;
  return {bottom.x, y, -y};
}
