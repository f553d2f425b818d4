#pragma once

#include <array>
#include <string_view>

#include "base/Json.h"

namespace sandbox {

class Call;

constexpr std::array<std::string_view, 4> Rarities{"Advanced", "Rare", "Epic", "Legendary"};

/// The id under which the goods "Equipment" know one piece. `part` counts from 1 (weapon), `rarity` from 0 (Advanced).
constexpr int equipmentRewardId(int heroId, int part, int tier, int rarity) {
  return heroId * 1000 + part * 100 + tier * 10 + rarity;
}

/// Grants one piece as the goods "Equipment" do, and returns the view that announces it: new, or turned into orbs.
Json grantEquipment(Call& call, int rewardId);

/// What the hero's worn pieces and emblem multiply its battle power by.
double equipmentFactor(Call& call, int heroId);

}  // namespace sandbox
