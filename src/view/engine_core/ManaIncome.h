#pragma once

#include "engine/ui/View.h"

/// What the cores earn, on a bar that fills towards the next tick. Layout: engine_core/ManaIncome.
class ManaIncome final : public ui::View {
 public:
  using View::View;

  void BuildManaEarn() const;
  void onEnabled() override { startRoutine(ManaTimeEnumerator()); }

  /// Seconds between two moves of the bar; 0 is every frame.
  double refreshInterval = 0;

 private:
  engine::Routine ManaTimeEnumerator();

  ui::Slider _bar = root();
};
