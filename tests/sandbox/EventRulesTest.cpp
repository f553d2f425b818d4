#include <map>
#include <set>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "sandbox/core/Call.h"
#include "sandbox/core/Content.h"
#include "sandbox/features/EventCalendar.h"
#include "sandbox/features/Events.h"
#include "support/SandboxPlayer.h"

using sandbox::Call;

namespace {

constexpr int64_t Hour = SandboxPlayer::Hour;
constexpr int64_t Day = SandboxPlayer::Day;

/// A Tuesday afternoon in the first days of a month, when the festival, the sprint and the holiday event all run.
constexpr int64_t MidJanuary = SandboxPlayer::Monday + 8 * Day + 13 * Hour;

int dungeonTickets(SandboxPlayer& player) { return player.document("player_event_dungeon")["dungeon_ticket"].asInt(); }

void setDungeonTickets(SandboxPlayer& player, int tickets) {
  player.run([=](Call& call) { call.state("player_event_dungeon").set("dungeon_ticket", tickets); });
}

/// The diamonds of the hot-time gifts in the mailbox.
int64_t gifts(SandboxPlayer& player) {
  int64_t cash = 0;
  const Json mails = player.document("mailbox")["mails"];
  for (const Json& mail : mails.elements()) {
    if (mail["title"].text() == "Hot time" && mail["reward_target"].text() == "Cash")
      cash += mail["reward_amount"].asLong();
  }
  return cash;
}

}  // namespace

// Only a win spends the ticket that the fight needed to begin, and only the first win of a floor pays its diamonds.
TEST(EventRules, AnEventDungeonFightNeedsATicketAndOnlyAWinSpendsIt) {
  SandboxPlayer player;  // the veteran has cleared the first two floors
  const auto start = [&] {
    return player.ask("event/dungeon_battle_start", "floor=3")["player_event_dungeon"]["battle_id"].asInt();
  };
  const auto end = [&](int battle, int level) {
    return player.ask("event/dungeon_battle_end", fmt::format("battle_id={}&level={}", battle, level));
  };
  setDungeonTickets(player, 0);
  EXPECT_EQ(player.refused("event/dungeon_battle_start", "floor=3"), "lack_resource");

  setDungeonTickets(player, 2);
  end(start(), 4);
  ASSERT_EQ(player.refusal, "");
  EXPECT_EQ(dungeonTickets(player), 2) << "the floor's boss is level 5: a level 4 ends in defeat";
  const Json first = end(start(), 5);
  ASSERT_EQ(player.refusal, "");
  EXPECT_EQ(SandboxPlayer::change(first, "DungeonEventTicket"), -1);
  EXPECT_EQ(SandboxPlayer::change(first, "Cash"), 150) << "the third floor's first win";
  EXPECT_GT(SandboxPlayer::change(first, "DungeonEventTokenA"), 0);
  const Json again = end(start(), 5);
  ASSERT_EQ(player.refusal, "");
  EXPECT_EQ(SandboxPlayer::change(again, "DungeonEventTicket"), -1);
  EXPECT_EQ(SandboxPlayer::change(again, "Cash"), 0);
  EXPECT_EQ(dungeonTickets(player), 0);
  EXPECT_EQ(player.refused("event/dungeon_battle_start", "floor=3"), "lack_resource");
}

TEST(EventRules, ASweepOfAClearedFloorSpendsATicketARunAndNeedsThemAll) {
  SandboxPlayer player;
  setDungeonTickets(player, 2);
  EXPECT_EQ(player.refused("event/dungeon_sweep", "floor=3&count=1"), "event_floor_locked") << "not cleared yet";
  EXPECT_EQ(player.refused("event/dungeon_sweep", "floor=1&count=3"), "lack_resource");
  EXPECT_EQ(dungeonTickets(player), 2);
  const Json swept = player.ask("event/dungeon_sweep", "floor=1&count=2");
  ASSERT_EQ(player.refusal, "");
  EXPECT_EQ(SandboxPlayer::change(swept, "DungeonEventTicket"), -2);
  EXPECT_EQ(dungeonTickets(player), 0);
}

// Every event shop sells an item of its own event up to the item's cap, counting what this purchase adds, at its
// price for each one.
TEST(EventRules, AnEventShopSellsUpToTheItemsCapAndNoMore) {
  struct Case {
    const char* shop;
    const char* path;
    const char* form;  // of the shop's event and item, and then the count
    const char* purchases;
    const char* progress;    // the event whose purchases they are, or "" for the one event of that kind
    const char* otherEvent;  // the refusal of another event's id
    int cap;
    const char* cost;
    int price;
  };
  const Case cases[] = {
      {"the event dungeon's", "event/dungeon_buy", "dungeon_event_id={}&shop_id=1", "player_event_dungeon_shop", "",
       "event_closed", 10, "DungeonEventTokenA", 200},
      {"the holiday event's", "holiday_event/buy", "holiday_event_id={}&shop_id=1", "player_holiday_event_shop", "",
       "event_closed", 5, "HolidayEventToken", 100},
      {"the festival's", "event/seasonal_buy", "seasonal_event_id={}&shop_id=1", "player_event_seasonal_shop",
       "SeasonalEvent", "event_end", 10, "SeasonalEventToken", 200},
      {"the sprint's", "event/short_buy", "short_event_id={}&shop_id=1", "player_event_short_shop", "ShortEvent",
       "event_end", 5, "ShortEventToken", 100},
  };
  for (const Case& shop : cases) {
    SCOPED_TRACE(shop.shop);
    SandboxPlayer player;
    player.now = MidJanuary;
    int event = 1;
    player.run([&](Call& call) {
      if (*shop.progress) {
        Json& progress = *sandbox::eventProgress(call, shop.progress);
        progress.set("token", 5000);
        event = progress["contents_id"].asInt();
      }
      sandbox::rowFor(call.state(shop.purchases), "shop_id", 1).set("buy_count", shop.cap - 3);
    });
    const auto buy = [&](int count) {
      return player.ask(shop.path, fmt::format(fmt::runtime(shop.form), event) + fmt::format("&count={}", count));
    };
    const auto bought = [&] {
      const Json purchases = player.document(shop.purchases);
      const Json* row = sandbox::findRow(purchases, "shop_id", 1);
      return row ? (*row)["buy_count"].asInt() : -1;
    };
    EXPECT_EQ(player.refused(shop.path, fmt::format(fmt::runtime(shop.form), event + 1) + "&count=1"), shop.otherEvent);
    EXPECT_EQ(SandboxPlayer::change(buy(2), shop.cost), -2 * shop.price);
    ASSERT_EQ(player.refusal, "");
    EXPECT_EQ(bought(), shop.cap - 1);
    buy(2);
    EXPECT_EQ(player.refusal, "lack_count") << "one over the cap";
    EXPECT_EQ(SandboxPlayer::change(buy(1), shop.cost), -shop.price);
    ASSERT_EQ(player.refusal, "");
    EXPECT_EQ(bought(), shop.cap);
    buy(1);
    EXPECT_EQ(player.refusal, "lack_count") << "at the cap";
    EXPECT_EQ(bought(), shop.cap);
  }
}

// Hot time opens on the game week's second day at noon and lasts three days; its gift comes once, by mail.
TEST(EventRules, TheHotTimeGiftIsClaimedOnceAndOnlyWhileHotTimeLasts) {
  const int64_t opens = SandboxPlayer::Monday + 36 * Hour;
  const int64_t closes = opens + 3 * Day;
  struct Case {
    int64_t at;
    const char* refusal;
  };
  for (const auto [at, refusal] :
       {Case{opens - 1, "event_closed"}, Case{opens, ""}, Case{closes - 1, ""}, Case{closes, "event_closed"}}) {
    SCOPED_TRACE(at - opens);
    SandboxPlayer player(false);
    player.now = at;
    const Json events = player.ask("event/event_list")["event"];
    const Json* hotTime = sandbox::findRow(events, "type", "HotTime");
    ASSERT_TRUE(hotTime);
    EXPECT_EQ((*hotTime)["start_at"].asLong(), opens);
    EXPECT_EQ((*hotTime)["end_at"].asLong(), closes);
    const std::string claim = fmt::format("event_id={}", (*hotTime)["id"].asInt());
    EXPECT_EQ(player.refused("event/hot_time_get", claim), refusal);
    EXPECT_EQ(gifts(player), *refusal ? 0 : 300);
    if (*refusal) continue;
    EXPECT_EQ(player.refused("event/hot_time_get", claim), "already_get_reward");
    EXPECT_EQ(gifts(player), 300);
  }
}

// While the holiday event runs, an elite stage beaten for the first time earns twenty tokens, up to a hundred a day.
TEST(EventRules, AnEliteFirstBeatenEarnsHolidayTokensUpToTheDaysMost) {
  SandboxPlayer player;  // who has beaten the elites up to stage 300
  const auto beat = [&](int stage, bool isWin = true) {
    const Json reply =
        player.ask("stage/elite_progression", fmt::format("stage={}&is_win={}", stage, isWin ? "True" : "False"));
    EXPECT_EQ(player.refusal, "");
    return SandboxPlayer::change(reply, "HolidayEventToken");
  };
  EXPECT_EQ(beat(301), 0) << "no holiday event at the end of December";
  player.now = MidJanuary;
  EXPECT_EQ(beat(302, false), 0) << "a defeat";
  EXPECT_EQ(beat(302), 20);
  EXPECT_EQ(beat(302), 0) << "beaten before";
  player.run([](Call& call) { call.state("player_holiday_event").set("daily_point", 90); });
  EXPECT_EQ(beat(303), 10) << "the rest of the day's hundred";
  EXPECT_EQ(beat(304), 0);
  player.now = SandboxPlayer::Monday + 9 * Day + 12 * Hour;  // the next day's turn
  EXPECT_EQ(beat(305), 20);
  EXPECT_EQ(player.document("player_holiday_event")["daily_point"].asInt(), 20);
  // It runs the month's first fortnight, its shop with it, as the event's end that its banner and its shop's countdown
  // give: the day after only shows that it has ended.
  const Json events = player.ask("event/event_list")["event"];
  const int64_t end = sandbox::findRow(events, "type", "HolidayEvent")->at("end_at").asLong();
  EXPECT_EQ(end, SandboxPlayer::Monday + 18 * Day) << "15 January, 00:00";
  player.now = end - 1;
  EXPECT_EQ(player.refused("holiday_event/buy", "holiday_event_id=1&shop_id=1&count=1"), "");
  player.now = end;
  EXPECT_EQ(beat(306), 0);
  EXPECT_EQ(player.refused("holiday_event/buy", "holiday_event_id=1&shop_id=1&count=1"), "event_closed");
  EXPECT_EQ(player.document("player_holiday_event")["view_end_at"].asLong(), end + Day) << "shown ended a day";
}

// The holiday event comes back at every month's start under the same id; each run's shop has its whole stock again.
TEST(EventRules, EachMonthsHolidayShopStartsWithItsWholeStock) {
  SandboxPlayer player;  // with a thousand tokens
  const auto buy = [&](int count) {
    return player.refused("holiday_event/buy", fmt::format("holiday_event_id=1&shop_id=1&count={}", count));
  };
  const auto bought = [&] { return player.document("player_holiday_event_shop").at(0)["buy_count"].asInt(); };
  player.now = MidJanuary;
  EXPECT_EQ(buy(5), "");
  EXPECT_EQ(buy(1), "lack_count") << "five a run";
  player.now += 7 * Day;
  EXPECT_EQ(buy(1), "lack_count") << "later in the same run";
  EXPECT_EQ(bought(), 5);

  player.now = MidJanuary + 31 * Day;  // early February
  EXPECT_EQ(buy(1), "");
  EXPECT_EQ(bought(), 1) << "February's first";
  EXPECT_EQ(buy(5), "lack_count");
}

// The return's boost runs from the game week's third day for three days, listed with that window, for a captain who
// has reached the fly islands.
TEST(EventRules, TheReturnsBoostCountsFromItsFirstSecondToItsLast) {
  SandboxPlayer player;
  const int64_t start = SandboxPlayer::Monday + 2 * Day + 12 * Hour;  // the week turns on Mondays at noon
  const int64_t end = start + 3 * Day;
  const auto boost = [&](int64_t at, std::string_view type = "ReturnMagiciteBonus") {
    player.now = at;
    double factor = 0;
    player.run([&](Call& call) { factor = sandbox::eventBoost(call, type); });
    return factor;
  };
  EXPECT_EQ(boost(start - 1), 1);
  EXPECT_EQ(boost(start), 1.5);
  EXPECT_EQ(boost(start, "SoulDungeonBonus"), 1) << "only the return's is paid for";
  EXPECT_EQ(boost(end - 1), 1.5);
  EXPECT_EQ(boost(end), 1);

  player.now = start;
  const Json events = player.ask("event/event_list")["event"];
  const Json* listed = sandbox::findRow(events, "type", Json("EventBoost"));
  ASSERT_TRUE(listed);
  EXPECT_EQ((*listed)["start_at"].asLong(), start);
  EXPECT_EQ((*listed)["end_at"].asLong(), end);

  SandboxPlayer newcomer(false);
  newcomer.now = start;
  double factor = 0;
  newcomer.run([&](Call& call) { factor = sandbox::eventBoost(call, "ReturnMagiciteBonus"); });
  EXPECT_EQ(factor, 1) << "before the fly islands";
}

// The notices of the start of play tell of what runs now, each event's for as long as the event runs, with a picture
// that names it: not of a hot time that has ended, nor of a festival that has not begun.
TEST(EventRules, TheNoticesTellOfTheRunningEventsAloneEachWithItsNameInItsPicture) {
  const std::map<std::string, std::pair<std::string, std::string>> noticeOf = {
      {"SeasonalEvent", {"notice_star_festival.svg", "The Star Festival"}},
      {"ShortEvent", {"notice_market.svg", "The Cloud Market"}},
      {"DungeonEvent", {"notice_belfry.svg", "The Hollow Belfry"}},
      {"HotTime", {"notice_hot_time.svg", "Hot Time"}},
      {"HolidayEvent", {"notice_kite_day.svg", "Kite Day"}}};
  struct Moment {
    const char* name;
    int64_t at;
    std::set<std::string> running;
  };
  const int64_t turn = SandboxPlayer::Monday + 12 * Hour;  // the game week's
  const Moment moments[] = {
      {"hot time", turn + Day + Hour, {"SeasonalEvent", "ShortEvent", "DungeonEvent", "HotTime"}},
      {"the last second of hot time, on New Year's Day",
       turn + 4 * Day - 1,
       {"SeasonalEvent", "ShortEvent", "DungeonEvent", "HotTime", "HolidayEvent"}},
      {"hot time over", turn + 4 * Day, {"SeasonalEvent", "ShortEvent", "DungeonEvent", "HolidayEvent"}},
      {"the festivals' day of rest, and Kite Day", turn + 6 * Day, {"DungeonEvent", "HolidayEvent"}},
  };
  SandboxPlayer player({.now = turn});
  for (const Moment& moment : moments) {
    SCOPED_TRACE(moment.name);
    player.now = moment.at;
    const Json events = player.ask("event/event_list")["event"];
    const Json notices = player.ask("event/banner_list")["banner_list"];
    std::set<std::string> told;
    for (const Json& notice : notices.elements()) {
      told.insert(notice["key"].text());
      EXPECT_LE(notice["start_at"].asLong(), moment.at) << notice["key"].text();
      EXPECT_GT(notice["end_at"].asLong(), moment.at) << notice["key"].text();
      const auto picture = sandbox::Content::sample().banner(notice["key"].text());
      ASSERT_TRUE(picture) << notice["key"].text();
      EXPECT_NE(picture->find("<text"), std::string::npos) << notice["key"].text() << " has words";
    }
    for (const auto& [type, notice] : noticeOf) {
      const auto& [key, name] = notice;
      const Json* event = sandbox::findRow(events, "type", type);
      const bool isRunning =
          event && (*event)["start_at"].asLong() <= moment.at && moment.at < (*event)["end_at"].asLong();
      EXPECT_EQ(isRunning, moment.running.contains(type)) << type;
      EXPECT_EQ(told.contains(key), isRunning) << key;
      if (!isRunning) continue;
      const Json* listed = sandbox::findRow(notices, "key", key);
      EXPECT_EQ((*listed)["start_at"].asLong(), (*event)["start_at"].asLong()) << key;
      EXPECT_EQ((*listed)["end_at"].asLong(), (*event)["end_at"].asLong()) << key;
      EXPECT_NE(sandbox::Content::sample().banner(key)->find(">" + name + "<"), std::string::npos) << key;
    }
  }
}

// The festivals take turns week by week, and so do the short events: the notice of each names the one that runs, and
// none names one that does not.
TEST(EventRules, EachWeeksFestivalAndShortEventHaveANoticeThatNamesThemAlone) {
  const std::map<std::pair<std::string, int>, std::string> titleOf = {
      {{"SeasonalEvent", 1}, "The Lantern Festival"}, {{"SeasonalEvent", 2}, "The Dice Fair"},
      {{"SeasonalEvent", 3}, "The Bakers' Festival"}, {{"SeasonalEvent", 4}, "The Star Festival"},
      {{"ShortEvent", 1}, "The Cloud Quarry"},        {{"ShortEvent", 2}, "The Cloud Market"}};
  const auto names = [](const std::string& picture, const std::string& title) {
    return picture.find(">" + title + "<") != std::string::npos;
  };
  std::set<std::string> seen;
  SandboxPlayer player({.now = SandboxPlayer::Monday + 13 * Hour});
  for (int week = 0; week < 4; ++week, player.now += 7 * Day) {
    SCOPED_TRACE(week);
    std::set<std::string> running;
    for (const Json& event : player.ask("event/event_list")["event"].elements()) {
      const auto title = titleOf.find({event["type"].text(), event["content_id"].asInt()});
      if (title != titleOf.end() && event["start_at"].asLong() <= player.now && player.now < event["end_at"].asLong())
        running.insert(title->second);
    }
    EXPECT_EQ(running.size(), 2U) << "a festival and a short event";
    std::set<std::string> told;
    for (const Json& notice : player.ask("event/banner_list")["banner_list"].elements()) {
      const std::string picture = sandbox::Content::sample().banner(notice["key"].text()).value_or("");
      for (const auto& [event, title] : titleOf) {
        if (!names(picture, title)) continue;
        EXPECT_TRUE(running.contains(title)) << notice["key"].text() << " names " << title;
        told.insert(title);
      }
    }
    EXPECT_EQ(told, running);
    seen.insert(running.begin(), running.end());
  }
  EXPECT_EQ(seen.size(), titleOf.size()) << "every festival and short event in four weeks";
}
