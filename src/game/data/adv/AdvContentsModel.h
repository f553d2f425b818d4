/*
 * Declares the table rows and the player records for the fortune wheel, the stamps and the `adv`
 * mail. Rows carry limits and rewards, while player records carry what has been used, and their
 * methods set one against the other.
 */
#pragma once

#include <cstdint>

#include "game/data/Bean.h"
#include "game/data/RewardRow.h"

struct AdvContentsConstModel : Bean {
  int id = 0;
  int fortune_wheel_id = 0;
  int fortune_wheel_free_count = 0;
  int fortune_wheel_adv_count = 0;
  int fortune_wheel_adv_tick = 0;
  int adv_mail_reward_cash = 0;
  int adv_mail_tick = 0;

  void setdata(const Json& json) override;
};

struct FortuneWheelRewardModel : BigRewardRow {
  int id = 0;
  int idx = 0;
  int weight = 0;

  void setdata(const Json& json) override;
};

struct AdvStampConstModel : BigRewardRow {
  int id = 0;
  int max_reward_count = 0;  // stamps on one card

  void setdata(const Json& json) override;
};

struct AdvRemovePeriodModel : Bean {
  int id = 0;
  int64_t duration = 0;  // in seconds

  void setdata(const Json& json) override;
};

struct PlayerAdv : Bean {
  static constexpr auto KEY = "player_adv";

  int adv_removed = 0;  // 1: for good
  // Runs on across cards; `GetShowStampCount` reduces it to the current card.
  int stamp_count = 0;
  int64_t adv_mail_refresh_at = 0;
  // Compared with the current time, and without effect while `adv_removed` is 1.
  int64_t adv_remove_finish_at = 0;

  void setdata(const Json& json) override;
  bool isAdvRemoved() const;
  /// The stamps on the current card.
  int GetShowStampCount() const;
};

struct PlayerFortuneWheel : Bean {
  static constexpr auto KEY = "player_fortune_wheel";

  int free_count = 0;  // spins used today
  // Counts up like `free_count`, against its own limit, `fortune_wheel_adv_count`.
  int adv_count = 0;
  // When the counts are next due for a reset; `Refresh` moves it one day on.
  int64_t refresh_at = 0;
  int64_t adv_refresh_at = 0;

  void setdata(const Json& json) override;
  int GetRemainFreeCount() const;
  int GetRemainAdvCount() const;
  int GetRemainTotalCount() const;
  /// The daily reset.
  void Refresh();
};
