#include "game/combat/rules/UnitTexts.h"

#include "engine/system/Application.h"
#include "engine/world/Camera.h"
#include "game/combat/flow/CombatMain.h"
#include "game/combat/scene/CombatCameraManager.h"
#include "game/combat/scene/CombatDmgFontObject.h"
#include "game/combat/scene/CombatStatusFontObject.h"
#include "game/combat/scene/CombatUnitView.h"

namespace {

constexpr int MAX_STATUS_COUNT = 10;
constexpr double txtResetTime = 0.5;

// Damage numbers, in world units: a number is about this tall, rises this far while it shows, and stays this far from
// the sides of the view.
constexpr float DamageLineHeight = 0.65f;
constexpr float DamageRise = 0.45f;
constexpr float DamageSideMargin = 1.f;
/// The HUD above the battle reaches this far down the screen, in design pixels.
constexpr float HudBottom = 280;

/// Keeps a stack of numbers that starts at `place` within the view and below the HUD, a line apart.
engine::Vec3 withinBattleArea(engine::Vec3 place, int line, int lines) {
  const auto camera = CombatMain::cameraManager();
  if (!camera) return place;
  const engine::Camera& view = camera->mainCam();
  const engine::Vec3 topLeft = view.screenToWorld({0, HudBottom});
  const engine::Vec3 bottomRight = view.screenToWorld(engine::Application::DesignSize);
  const float ceiling = topLeft.y - DamageRise - DamageLineHeight / 2;
  const float lowest = std::min(place.y, ceiling - static_cast<float>(lines - 1) * DamageLineHeight);
  const float y = lowest + static_cast<float>(line) * DamageLineHeight;
  const float x =
      std::clamp(place.x, topLeft.x + DamageSideMargin, std::max(topLeft.x, bottomRight.x - DamageSideMargin));
  return {x, y, -y};
}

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

/// The numbers of one moment stack a line apart, so that they never cover each other or the HUD.
void UnitTexts::PrintDmgFont(const CombatUnitView& view, DamageTextType type, const std::string& text) {
  const int line = _damageStack.Next(CombatMain::MAX_DMG_FONT_COUNT);
  const engine::Vec3 place = withinBattleArea(view.GetDmgTxtPos(), line, CombatMain::MAX_DMG_FONT_COUNT);
  CombatDmgFontObject::PrintDmgFont(place, text, type);
}

int UnitTexts::Stack::Next(int height) {
  if (resetAt < CombatMain::gameTime()) count = 0;
  resetAt = CombatMain::gameTime() + txtResetTime;
  return std::exchange(count, (count + 1) % height);
}

engine::Vec3 UnitTexts::Stack::Place(engine::Vec3 bottom, int height) {
  const float y = bottom.y + static_cast<float>(Next(height)) * CombatMain::DMG_FONT_Y_FACTOR;
  return {bottom.x, y, -y};
}
