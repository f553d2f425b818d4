#pragma once

#include "game/data/Bean.h"

struct EngineConstModel : Bean {
  int get_mana_time = 0;
  int metal_charge_max_count = 0;
  int metal_charge_tick = 0;
  int mana_twice_multiple = 0;
  int mana_twice_count = 0;
  int mana_twice_free_count = 0;
  int mana_twice_time = 0;

  void setdata(const Json& json) override;
};

struct EngineModel : Bean {
  int grade = 0;
  int reinforce_count = 0;

  void setdata(const Json& json) override;
};

/// Needs the engine table when it is filled.
struct PlayerEngine : Bean {
  static constexpr auto KEY = "player_engine";

  int grade = 0;
  int reinforce = 0;       // steps taken within the grade
  int TotalReinforce = 0;  // steps since the first grade; a grade-up counts as one
  Ref<EngineModel> Model;

  void setdata(const Json& json) override;

  bool isGradeUpNext() const;
  /// Nothing in the game calls it.
  int GetNextGrade() const;
};
