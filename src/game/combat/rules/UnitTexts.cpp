/*
 * Status texts are reserved first, without duplicates, and go out together at the next
 * PrintStatusFonts, while damage numbers are printed at once. Each kind has its own stack, so
 * neither pushes the other up.
 */
#include "game/combat/rules/UnitTexts.h"

#include <cmath>

#include "base/BBNumber.h"
#include "game/combat/flow/CombatMain.h"
#include "game/combat/scene/CombatDmgFontObject.h"
#include "game/combat/scene/CombatStatusFontObject.h"
#include "game/combat/scene/CombatUnitView.h"

namespace {

constexpr int MAX_STATUS_COUNT = 10;
constexpr double txtResetTime = 0.5;

/// Of two numbers in each other's way, the one of the more powers of ten stays.
double weightOf(const BBNumber& amount) {
  // Zero is handled apart because its logarithm is not finite. A significand of 2.5 with exponent
  // 3 weighs about 3.4.
  return amount.IsZero() ? 0 : amount.exponent + std::log10(std::abs(amount.significand));
}

}  // namespace

void UnitTexts::ReserveStatusFont(std::string text, StatusTextType type, bool ignoreOrder) {
  const auto isSame = [&](const StatusFontData& entry) { return entry.type == type && entry.text == text; };
  if (std::ranges::none_of(reservedList, isSame)) reservedList.push_back({std::move(text), type, ignoreOrder});
}

void UnitTexts::PrintStatusFonts(const CombatUnitView& view) {
  // The list is emptied before the first print, so each entry goes out once.
  for (const auto& entry : std::exchange(reservedList, {})) {
    const engine::Vec3 centre = view.GetCenterPos();
    const engine::Vec3 place = entry.ignoreOrder ? centre : _statusStack.Place(centre, MAX_STATUS_COUNT);
    CombatStatusFontObject::PrintStatus(place, entry.text, entry.type);
  }
}

/// The numbers of one unit stack as they come; `CombatTextLayout` keeps them clear of the others in the air.
void UnitTexts::PrintDmgFont(const CombatUnitView& view, DamageTextType type, const BBNumber& amount) {
  const engine::Vec3 place = _damageStack.Place(view.GetDmgTxtPos(), CombatMain::MAX_DMG_FONT_COUNT);
  CombatDmgFontObject::PrintDmgFont(place, amount.toDmgString(), type, weightOf(amount));
}

int UnitTexts::Stack::Next(int height) {
  // Each text puts the reset off again, so only a pause longer than txtResetTime returns to the
  // bottom line.
  if (resetAt < CombatMain::gameTime()) count = 0;
  resetAt = CombatMain::gameTime() + txtResetTime;
  // With a height of 3 the lines run 0, 1, 2, 0.
  return std::exchange(count, (count + 1) % height);
}

engine::Vec3 UnitTexts::Stack::Place(engine::Vec3 bottom, int height) {
  const float y = bottom.y + static_cast<float>(Next(height)) * CombatMain::DMG_FONT_Y_FACTOR;
  return {bottom.x, y, -y};
}
