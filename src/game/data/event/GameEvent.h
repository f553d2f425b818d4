#pragma once

#include <cstdint>
#include <string>

#include "game/data/Bean.h"
#include "game/data/RewardRow.h"
#include "game/data/event/GameEventType.h"
#include "util/DateTime.h"

struct GachaModel;

/// When a timed content runs and when it is shown, in Unix seconds of the server's clock.
struct PlayerEventContent : Bean {
  int64_t start_at = 0;
  int64_t end_at = 0;
  int64_t view_start_at = 0;
  int64_t view_end_at = 0;

  void setdata(const Json& json) override;
  bool CanView() const;
  bool IsActive() const;
};

struct GameEvent : PlayerEventContent {
  int id = 0;
  GameEventType type = GameEventType::NONE;
  EventTargetType targetType = EventTargetType::Everyone;
  EventShowType showType = EventShowType::NONE;
  int content_id = 0;  // the row of the table that `type` names
  std::string banner_img;
  DateTime converted_start_at;
  DateTime converted_end_at;  // on the device's clock

  void setdata(const Json& json) override;
  bool isActive() const;
  bool isViewActive() const;
  virtual std::string banner_link_global() const;
  std::string getBannerUrl() const;
};

/// A gacha's banner, which stands in the banner list like an event that never ends.
struct NormalGachaEvent : GameEvent {
  /// The id of the default banner; gacha n has this plus n, and the server's events stay below it.
  static constexpr int FirstId = 9999;

  NormalGachaEvent();
  explicit NormalGachaEvent(const GachaModel& gachaModel);

  std::string banner_link_global() const override;
};

struct PlayerEvent : Bean {
  int player_id = 0;
  int event_id = 0;
  int value1 = 0;
  int value2 = 0;

  void setdata(const Json& json) override;
};

/// One step of the rewards for a number of achieved event missions.
struct EventAchieveReward : RewardRow {
  int id = 0;
  int slot_id = 0;  // from 1
  int achieve_count = 0;

  void setdata(const Json& json) override;
};
