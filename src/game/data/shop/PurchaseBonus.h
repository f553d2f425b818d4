#pragma once

#include <cstdint>

#include "game/data/Bean.h"
#include "game/data/RewardRow.h"
#include "game/data/mission/MissionModel.h"

/// One reward of the days that follow the first paid purchase.
struct ShopFirstPurchaseModel : RewardRow {
  int id = 0;
  int day = 0;
  int idx = 0;

  void setdata(const Json& json) override;
};

struct PlayerShopFirstPurchase : Bean {
  static constexpr auto KEY = "player_shop_first_purchase";

  bool is_purchase = false;
  int64_t first_purchase_at = 0;
  int reward_day = 0;  // the last day claimed

  void setdata(const Json& json) override;
  /// The bonus day reached; the game day of the purchase is day 1.
  int CanGetDay() const;
  bool CanGetReward() const;
  bool IsAlreadyGet(int day) const;
  bool IsCanGetDay(int day) const;
};

/// One step of the rewards for buying on a number of days.
struct ShopRepeatPurchaseModel : RewardRow {
  int id = 0;
  int idx = 0;
  int objective_value = 0;

  void setdata(const Json& json) override;
};

struct PlayerShopRepeatPurchase : Bean {
  static constexpr auto KEY = "player_shop_repeat_purchase";

  int64_t last_purchase_at = 0;
  int reward_day = 0;  // days with a purchase

  void setdata(const Json& json) override;
};

struct PlayerShopRepeatPurchaseMission : Bean {
  static constexpr auto KEY = "player_shop_repeat_purchase_mission";

  int id = 0;
  int idx = 0;
  int objective_value = 0;
  MissionModel::MissionState state = MissionModel::MissionState::Ready;

  void setdata(const Json& json) override;
};
