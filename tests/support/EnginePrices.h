#pragma once

#include <functional>
#include <optional>

#include "base/BBNumber.h"
#include "base/Json.h"
#include "game/data/engine/PlayerEngine.h"
#include "game/data/player/PlayerResource.h"
#include "game/data_set/EngineDataSet.h"
#include "game/data_set/PlayerDataSet.h"

/// An engine's grade and the reinforce within it.
struct EngineState {
  int grade = 0;
  int reinforce = 0;

  Json json() const { return Json::object({{"grade", grade}, {"reinforce", reinforce}}); }
};

/// The first engine state, from the first grade up, that `fits` and whose `price` the metal can hold to the last digit
/// that prices are compared by. Metal is kept to seven digits, and most prices need more: about one state in a hundred
/// has such a price. Leaves the player's engine at that state and the metal at that price.
inline std::optional<EngineState> findExactPrice(const std::function<BBNumber(const PlayerEngine&)>& price,
                                                 const std::function<bool(const PlayerEngine&)>& fits) {
  const auto resource = PlayerDataSet::playerResource();
  for (const auto& row : EngineDataSet::GetModelList()) {
    for (int reinforce = 0; reinforce <= row->reinforce_count; ++reinforce) {
      const EngineState state{row->grade, reinforce};
      EngineDataSet::SetPlayerEngine(state.json());
      const auto& engine = *EngineDataSet::playerEngine();
      if (!fits(engine)) continue;
      resource->SetMetal(price(engine));
      if (resource->Metal() == price(engine)) return state;
    }
  }
  return std::nullopt;
}

/// The first state below the last grade, at its upgrade step or before it, whose whole-grade price the metal can hold
/// to the last digit.
inline std::optional<EngineState> findExactGradePrice(bool isUpgradeStep) {
  return findExactPrice(EngineDataSet::GetUpGradePrice, [=](const PlayerEngine& engine) {
    return !EngineDataSet::IsMaxGrade(engine.grade) && engine.isGradeUpNext() == isUpgradeStep;
  });
}
