#pragma once

#include "base/Callback.h"
#include "base/Tracked.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Widgets.h"

/// An eight-sector wheel that comes to rest on a sector chosen elsewhere, the server's draw. Its layout draws sector i
/// 45 i degrees clockwise from the pointer at the top, and the wheel turns clockwise: a few quick turns, then one that
/// slows to a stop with the middle 40 degrees of the sector under the pointer, never nearer than 2.5 degrees to its
/// edges.
class UIRouletteWheel : public Tracked {
 public:
  static constexpr int SECTORS = 8;

  /// The wheel's turn, in degrees, within which it may rest on a sector.
  struct AngleData {
    float minValue = 0;
    float maxValue = 0;
  };
  struct Timing {
    double turnSeconds;  // of each quick turn
    int turns;
    double stopSeconds;  // of the last turn, which slows
  };

  UIRouletteWheel(ui::Node wheel, Timing timing) : _wheel(std::move(wheel)), _timing(timing) {}

  /// The window of a sector from 0; a sector that the wheel lacks rests at the top.
  static AngleData angleOf(int sector);

  /// Starts the wheel again from the top; `stopped` runs once it rests.
  void Spin(int sector, Callback<> stopped);

 private:
  void Stop();
  void turn(float degrees) { _wheel.setRotation(degrees); }

  ui::Node _wheel;
  Timing _timing;
  int _sector = 0;
  Callback<> _stopped;
  engine::Tween _tween;
};
