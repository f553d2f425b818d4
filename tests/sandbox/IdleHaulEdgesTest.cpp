#include "sandbox/core/Call.h"
#include "support/SandboxPlayer.h"

namespace {

struct Rules {
  int64_t least, longest, fullLog;
};

Rules rulesOf(SandboxPlayer& player) {
  Rules rules{};
  player.run([&](sandbox::Call& call) {
    const Json& row = call.table("idle_reward")["const"];
    rules = {row["offline_min_limit_time"].asLong(), row["offline_max_time"].asLong(),
             row["base_reward_time"].asLong()};
  });
  return rules;
}

// An absence is paid from its least length on, and no longer than its longest.
TEST(IdleHaul, AnAbsenceIsPaidFromItsLeastToItsLongest) {
  SandboxPlayer player;
  const Rules rules = rulesOf(player);
  const struct {
    int64_t away;
    Json paid;  // seconds, or null for no offline reward
  } cases[] = {{rules.least - 1, Json()},
               {rules.least, rules.least},
               {rules.longest, rules.longest},
               {rules.longest + 1, rules.longest}};
  for (const auto& [away, paid] : cases) {
    player.ask("player/main");
    player.now += away;
    const Json reply = player.ask("player/main");
    EXPECT_EQ(reply["offline_reward"]["offline_time"], paid) << away;
  }
}

// The voyage log holds no more than its full time: a claim a second past it pays what one at it pays.
TEST(IdleHaul, TheLogPaysNoMoreThanItsFullTime) {
  std::vector<double> magicite;
  for (const int64_t extra : {-1, 0, 1}) {
    SandboxPlayer player;
    const Rules rules = rulesOf(player);
    player.run([&](sandbox::Call& call) {
      call.state("player_idle_reward_base").set("reward_at", player.now - rules.fullLog - extra);
    });
    const Json reply = player.ask("idle_reward/base_reward",
                                  "stage=300&mana=0&metal=0&guide_count=1&play_time=36&enchant_tanker=1&"
                                  "enchant_melee_dealer=1&enchant_range_dealer=1&enchant_supporter=1");
    ASSERT_TRUE(reply) << player.refusal;
    magicite.push_back(SandboxPlayer::bigChange(reply, "Magicite"));
  }
  EXPECT_LT(magicite[0], magicite[1]);
  EXPECT_EQ(magicite[1], magicite[2]);
}

// Each two-hour item pays what two hours of the log pay, and is used up.
TEST(IdleHaul, EachTwoHourItemPaysTwoHoursOfTheLog) {
  const std::string report =
      "stage=300&mana=0&metal=0&guide_count=1&play_time=36&enchant_tanker=1&enchant_melee_dealer=1&"
      "enchant_range_dealer=1&enchant_supporter=1";
  SandboxPlayer items;
  const int64_t held = items.document("player_idle_reward_base")["two_hours_item_count"].asLong();
  const Json used = items.ask("idle_reward/base_reward_item", "count=2&" + report);
  ASSERT_TRUE(used) << items.refusal;
  EXPECT_EQ(items.document("player_idle_reward_base")["two_hours_item_count"].asLong(), held - 2);

  SandboxPlayer log;
  log.run([&](sandbox::Call& call) {
    call.state("player_idle_reward_base").set("reward_at", log.now - 4 * SandboxPlayer::Hour);
  });
  const Json claimed = log.ask("idle_reward/base_reward", report);
  ASSERT_TRUE(claimed) << log.refusal;
  EXPECT_GT(SandboxPlayer::bigChange(used, "Magicite"), 0);
  EXPECT_EQ(SandboxPlayer::bigChange(used, "Magicite"), SandboxPlayer::bigChange(claimed, "Magicite"));
  EXPECT_EQ(SandboxPlayer::change(used, "Essence"), SandboxPlayer::change(claimed, "Essence"));
  EXPECT_EQ(used["reward_mana"], claimed["reward_mana"]);
}

}  // namespace
