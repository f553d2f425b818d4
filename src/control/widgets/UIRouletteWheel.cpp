/*
 * Spins the wheel with two tweens in turn, both writing the rotation through turn. Spin keeps the
 * sector and the callback and runs the even turns; when these finish, Stop picks an angle in the
 * sector's window and runs the slowing turn, whose end calls the callback.
 */
#include "control/widgets/UIRouletteWheel.h"

#include <array>
#include <cmath>

#include "base/Random.h"

namespace {

using AngleData = UIRouletteWheel::AngleData;

/// Sector i is centred on 360 - 45 i degrees.
constexpr std::array<AngleData, UIRouletteWheel::SECTORS> angleDataDic{{
    {340, 380},
    {295, 335},
    {250, 290},
    {205, 245},
    {160, 200},
    {115, 155},
    {70, 110},
    {25, 65},
}};

}  // namespace

AngleData UIRouletteWheel::angleOf(int sector) {
  if (sector < 0 || sector >= SECTORS) return {};
  return angleDataDic[sector];
}

void UIRouletteWheel::Spin(int sector, Callback<> stopped) {
  _sector = sector;
  _stopped = std::move(stopped);
  _tween = engine::Tween::value(0.f, 360.f, _timing.turnSeconds, {this, &UIRouletteWheel::turn})
               .ease(engine::Ease::Linear)
               .loops(_timing.turns)
               .onFinish({this, &UIRouletteWheel::Stop});
}

/// Both ends of the window may come up.
void UIRouletteWheel::Stop() {
  const AngleData window = angleOf(_sector);
  const float angle = Random::shared().range(window.minValue, std::nextafter(window.maxValue, window.maxValue + 1));
  // Starting at 0 shows no jump, since the quick turns end at 360. The extra 360 gives at least
  // one whole turn: sector 7, with its window of 25 to 65, ends between 385 and 425.
  _tween = engine::Tween::value(0.f, angle + 360.f, _timing.stopSeconds, {this, &UIRouletteWheel::turn})
               .ease(engine::Ease::OutSine)
               .onFinish(_stopped);
}
