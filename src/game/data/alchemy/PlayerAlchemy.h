#pragma once

#include <array>

#include "game/data/Bean.h"
#include "game/data/CommonEnum.h"

/// What alchemy offers the player now.
struct PlayerAlchemy : Bean {
  static constexpr auto KEY = "player_alchemy";

  struct HeroData {
    int heroId = 0;
    Morvek::EquipPart equipPart{};
    int count = 0;
  };

  int free_refresh_count = 0;
  int64_t free_refresh_at = 0;

  void setdata(const Json& json) override;
  int MaxFreeRefreshCount() const;
  /// The free refreshes left. Nothing in the game calls it.
  int RemainFreeRefreshCount() const { return free_refresh_count; }
  /// The number of creations allowed, with the player's feature bonuses. Nothing in the game calls it.
  int MaxCreationCount() const;
  /// The offers of tier 1 to 5; null for any other tier.
  const std::vector<HeroData>* HeroDataList(int tier) const;

 private:
  void setHeroData(const Json& json);

  std::array<std::vector<HeroData>, 5> _offers;
};
