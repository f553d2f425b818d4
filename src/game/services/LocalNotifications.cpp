/*
 * Turns the player's current data into delays in seconds and hands them to the platform as
 * notifications. Scheduling starts by cancelling what was there, then works out tickets, idle
 * reward and absence afresh, each behind its own option. Every reminder passes through one
 * function, which drops those already due and moves the rest out of the night.
 */
#include "game/services/LocalNotifications.h"

#include "game/data/arena/ArenaSeason.h"
#include "game/data/arena/PlayerArena.h"
#include "game/data/feature/FeatureTypeManager.h"
#include "game/data/fly_island/PlayerFlyIsland.h"
#include "game/data/raid/PlayerRaid.h"
#include "game/data/raid/RaidModel.h"
#include "game/data_set/ArenaDataSet.h"
#include "game/data_set/FlyIslandDataSet.h"
#include "game/data_set/IdleRewardDataSet.h"
#include "game/data_set/RaidDataSet.h"
#include "game/options/GameOptionManager.h"
#include "platform/Platform.h"
#include "util/Locale.h"
#include "util/TimeControl.h"

namespace LocalNotifications {
namespace {

using TimeControl::GetMaxTicketRemainTime;

// Hours of the device's clock.
constexpr int NightStart = 21;
constexpr int NightEnd = 8;

bool isOn(const char* option) { return GameOptionManager::GetBool(option, true); }

/// A reminder that falls in the night waits for the morning, unless the player takes them at night.
int64_t respectingNight(int64_t delay) {
  // The night spans midnight, so its morning may be on the next date. Adding the three hours from
  // 21 to 24 first carries late evenings over: 22:30 becomes 01:30 tomorrow, whose date plus eight
  // hours is 08:00 tomorrow. A reminder due at 02:00 becomes 05:00 and stays on its own date,
  // giving 08:00 that day.
  const auto due = DateTime::now().addSeconds(static_cast<double>(delay));
  if (isOn(GameOptionManager::PUSH_NIGHT_ENABLE) || (due.hour() >= NightEnd && due.hour() < NightStart)) return delay;
  const auto morning = due.addHours(24 - NightStart).date().addHours(NightEnd);
  return static_cast<int64_t>((morning - DateTime::now()).totalSeconds);
}

// A delay of zero or less means there is nothing left to wait for, so no notification is made.
// `topic` is also the ending of both text keys, so a new topic needs its title and description.
void remind(const std::string& topic, int64_t delay) {
  if (delay <= 0) return;
  platform::services().notifications->schedule(
      {Locale::get("PUSH.ALARM_TITLE_" + topic), Locale::get("PUSH.ALARM_DESC_" + topic), respectingNight(delay)});
}

void remindOfTickets() {
  if (const auto arena = ArenaDataSet::getPlayerArena()) {
    const auto rules = ArenaDataSet::GetArenaConstModel();
    remind("ARENA",
           GetMaxTicketRemainTime(arena->ticket_count, rules->max_ticket, rules->ticket_tick, arena->ticket_update_at));
  }
  if (const auto island = FlyIslandDataSet::playerFlyIsland()) {
    remind("FLY_ISLAND", GetMaxTicketRemainTime(island->ticket_count, island->getMaxTicketCount(),
                                                FlyIslandDataSet::constModel()->ticket_tick, island->refresh_at));
  }
  if (const auto raid = RaidDataSet::playerRaid()) {
    const auto rules = RaidDataSet::GetConst();
    remind("RAID", GetMaxTicketRemainTime(raid->summon_stone, rules->summon_stone_count, rules->summon_stone_tick,
                                          raid->last_summon_stone_at));
  }
}

void remindOfIdleReward() {
  const auto reward = IdleRewardDataSet::playerIdleRewardBase();
  if (!reward) return;
  // The base time passes through the player's feature bonus before it is used. With `reward_at` at
  // 1000 and a capacity of 3600, the reminder falls due at 4600.
  const int64_t capacity = FeatureTypeManager::getResultValue(FeatureType::IncIdleRewardBaseMaxTime,
                                                              IdleRewardDataSet::GetConstModel()->base_reward_time);
  remind("IDLE_REWARD", TimeControl::getRemainTime(reward->reward_at + capacity));
}

}  // namespace

void schedule() {
  cancel();
  if (isOn(GameOptionManager::PUSH_TICKET_ENABLE)) remindOfTickets();
  if (isOn(GameOptionManager::PUSH_IDLE_REWARD_ENABLE)) remindOfIdleReward();
  if (isOn(GameOptionManager::PUSH_NOT_CONNECTED_ENABLE)) {
    // Both count from this call, so scheduling again pushes them back.
    for (const int days : {3, 7}) remind("ABSENCE", days * TimeControl::DAY_SECONDS);
  }
}

void cancel() { platform::services().notifications->cancelAll(); }

}  // namespace LocalNotifications
