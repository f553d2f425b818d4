#include <algorithm>

#include <gtest/gtest.h>

#include "base/Text.h"
#include "sandbox/features/Relics.h"
#include "sandbox/features/Rivals.h"
#include "support/SandboxPlayer.h"

using sandbox::Call;
using sandbox::FirstRivalId;
using sandbox::RivalCount;

namespace {

int64_t endOf(SandboxPlayer& player, int buffId) {
  const Json buffs = player.document("player_buff");
  const Json* buff = sandbox::findRow(buffs, "buff_id", buffId);
  return buff ? (*buff)["end_at"].asLong() : 0;
}

const std::string RunReport =
    "stage=300&mana=0&metal=0&guide_count=1&play_time=36&enchant_tanker=1&enchant_melee_dealer=1&"
    "enchant_range_dealer=1&enchant_supporter=1&return_type=0";

}  // namespace

// A stage buff's ad adds its fifteen minutes to what is left of it, or starts it afresh once it has run out; a buff set
// adds half an hour a set to each of the three stage buffs. The return's tailwind runs five minutes from each return,
// whatever was left of it.
TEST(PlayerRules, AStageBuffRunsOnFromWhereItWouldEndAndTheTailwindFromEachReturn) {
  SandboxPlayer player(false);
  const int64_t start = player.now;
  ASSERT_EQ(player.refused("player/player_buff", "buff_id=1"), "");
  EXPECT_EQ(endOf(player, 1), start + 900);
  player.now += 60;
  ASSERT_EQ(player.refused("player/player_buff", "buff_id=1"), "");
  EXPECT_EQ(endOf(player, 1), start + 1800) << "added to what was left";
  player.now = start + 1800 + 100;
  ASSERT_EQ(player.refused("player/player_buff", "buff_id=1"), "");
  EXPECT_EQ(endOf(player, 1), player.now + 900) << "after it ran out";

  player.run([](Call& call) { call.grant("PlayerBuffSet", 2, 1); });
  EXPECT_EQ(endOf(player, 1), player.now + 900 + 3600);
  for (const int buffId : {2, 3}) EXPECT_EQ(endOf(player, buffId), player.now + 3600) << buffId;

  SandboxPlayer veteran;
  for (int i = 0; i < 2; ++i) {
    // Each run a hundred seconds of play long, as the server checks that play could have reached it.
    const auto report = text::replaceAll(RunReport, "play_time=36", fmt::format("play_time={}", 36 + 100 * i));
    ASSERT_EQ(veteran.refused("captain/return_base", report), "") << i;
    EXPECT_EQ(endOf(veteran, 4), veteran.now + 300) << i;
    veteran.now += 120;
  }
}

// Five ads a game day for each stage buff, and five again once the day turns.
TEST(PlayerRules, EachStageBuffTakesFiveAdsEveryGameDay) {
  SandboxPlayer player;
  for (const int64_t dayStart : {player.now, SandboxPlayer::Monday + SandboxPlayer::Day + 12 * SandboxPlayer::Hour}) {
    player.now = dayStart;
    for (int ad = 1; ad <= 5; ++ad) {
      EXPECT_EQ(player.refused("player/player_buff", "buff_id=2"), "") << ad;
      player.now += 60;
    }
    EXPECT_EQ(player.refused("player/player_buff", "buff_id=2"), "lack_count");
  }
}

// Only the regulars can be named, and a player names one of them once, for 300 diamonds.
TEST(RefferalRules, APlayerNamesOneOfTheRegularsOnceForItsReward) {
  struct Case {
    int id;
    std::string_view refusal;
  };
  for (const auto [id, refusal] :
       {Case{FirstRivalId, ""}, Case{FirstRivalId + RivalCount - 1, ""}, Case{FirstRivalId - 1, "not_exist_player"},
        Case{FirstRivalId + RivalCount, "not_exist_player"}}) {
    SCOPED_TRACE(id);
    SandboxPlayer player(false);
    const Json named = player.ask("refferal/refferal_player", fmt::format("refferal_id={}", id));
    EXPECT_EQ(player.refusal, refusal);
    EXPECT_EQ(SandboxPlayer::change(named, "Cash"), refusal.empty() ? 300 : 0);
    EXPECT_EQ(player.document("player_refferal")["refferal_id"].asInt(), refusal.empty() ? id : 0);
    if (!refusal.empty()) continue;
    const Json referrer = player.ask("refferal/page")["refferal_view"];
    EXPECT_EQ(referrer["info_id"].asInt(), id);
    EXPECT_LE(referrer["login_at"].asLong(), player.now - 5 * SandboxPlayer::Hour) << "last seen hours ago";
    EXPECT_EQ(player.refused("refferal/refferal_player", fmt::format("refferal_id={}", FirstRivalId + 1)),
              "already_refferal");
    EXPECT_EQ(player.document("player_refferal")["refferal_id"].asInt(), id);
  }
}

// A tier reached pays itself and every tier before it that is still unpaid, each once; one not reached pays nothing.
TEST(RefferalRules, ATierPaysWithTheUnpaidTiersBeforeItEachOnce) {
  SandboxPlayer player(false);
  const auto claim = [&](int slot) { return player.ask("refferal/refferal_reward", fmt::format("slot={}", slot)); };
  player.run([](Call& call) { call.state("player_refferal").set("total_refferal_count", 5); });
  claim(4);
  EXPECT_EQ(player.refusal, "lack_count");
  const Json three = claim(3);
  ASSERT_EQ(player.refusal, "");
  EXPECT_EQ(SandboxPlayer::change(three, "Cash"), 300 + 1000) << "tiers 1 and 3";
  EXPECT_EQ(SandboxPlayer::change(three, "GachaTicket"), 5) << "tier 2";
  for (const int slot : {1, 2, 3}) {
    claim(slot);
    EXPECT_EQ(player.refusal, "already_received") << slot;
  }
  player.run([](Call& call) { call.state("player_refferal").set("total_refferal_count", 10); });
  const Json four = claim(4);
  ASSERT_EQ(player.refusal, "");
  EXPECT_EQ(SandboxPlayer::change(four, "Cash"), 0);
  EXPECT_EQ(SandboxPlayer::change(four, "GachaTicket"), 20) << "tier 4 alone";
  const Json state = player.document("player_refferal");
  for (int tier = 1; tier <= 4; ++tier) EXPECT_TRUE(state[fmt::format("reward_recv{}", tier)].asBool()) << tier;
  for (const int slot : {0, 5})
    EXPECT_EQ(player.refused("refferal/refferal_reward", fmt::format("slot={}", slot)), "bad_request") << slot;
}

// Each game day another regular names the player, until all twelve have.
TEST(RefferalRules, EachDayAnotherRegularNamesThePlayerUntilAllTwelveHave) {
  SandboxPlayer player(false);
  player.ask("player/main");
  player.run([](Call& call) { call.state("player_refferal").set("total_refferal_count", RivalCount - 2); });
  for (const int count : {RivalCount - 1, RivalCount, RivalCount}) {
    player.now += SandboxPlayer::Day;
    player.ask("player/main");
    EXPECT_EQ(player.document("player_refferal")["total_refferal_count"].asInt(), count);
  }
}

// A relic is restored once and only with all five of its pieces, whichever one is missing.
TEST(RelicRules, ARelicIsRestoredOnceAndOnlyWithAllFiveOfItsPieces) {
  for (int missing = 1; missing <= 5; ++missing) {
    SandboxPlayer player;
    player.run([&](Call& call) {
      Json& relic = *sandbox::editRow(call.state("player_relic"), "relic_id", 31);
      for (int piece = 1; piece <= 5; ++piece) relic.set(fmt::format("piece_{}", piece), piece != missing);
    });
    EXPECT_EQ(player.refused("relic/restore", "relic_id=31"), "not_enough_relic") << "without piece " << missing;
  }
  SandboxPlayer player;
  player.ask("player/main");  // after the day's restart
  player.run([](Call& call) { call.state("mission_count_list") = Json::array(); });
  struct Case {
    int relicId;
    std::string_view refusal;
  };
  // The veteran holds all of 11, has restored 21, and has none of 41; there is no relic 99 at all.
  for (const auto [relicId, refusal] : {Case{11, ""}, Case{11, "already_restore"}, Case{21, "already_restore"},
                                        Case{41, "not_enough_relic"}, Case{99, "bad_request"}}) {
    EXPECT_EQ(player.refused("relic/restore", fmt::format("relic_id={}", relicId)), refusal) << relicId;
  }
  const Json relics = player.document("player_relic");
  EXPECT_TRUE(sandbox::findRow(relics, "relic_id", 11)->at("is_restore").asBool());
  const Json counts = player.document("mission_count_list");
  EXPECT_EQ(sandbox::findRow(counts, "objective", "RestoreRelicCount")->at("total_count").asInt(), 1);
}

// The relic pass counts the relics restored: the veteran's own from the start, and each one he restores after.
TEST(RelicRules, TheRelicPassCountsEveryRelicRestored) {
  SandboxPlayer veteran;
  const auto restoredCount = [&] {
    const Json counts = veteran.document("mission_count_list");
    const Json* counter = sandbox::findRow(counts, "objective", "RestoreRelicCount");
    return counter ? (*counter)["total_count"].asInt() : 0;
  };
  const Json relics = veteran.document("player_relic");
  ASSERT_EQ(std::ranges::count_if(relics, [](const Json& relic) { return relic["is_restore"].asBool(); }), 1);
  EXPECT_EQ(restoredCount(), 1);
  EXPECT_EQ(veteran.refused("pass/contents_clear", "pass_id=4&level=1&is_gold=False"), "")
      << "the first level is reached";
  ASSERT_EQ(veteran.refused("relic/restore", "relic_id=11"), "");
  EXPECT_EQ(restoredCount(), 2);
  EXPECT_EQ(veteran.refused("pass/contents_clear", "pass_id=4&level=2&is_gold=False"), "");
}

// A piece found is kept, and the same piece found again is known for one the player had.
TEST(RelicRules, APieceFoundIsKeptAndKnownWhenFoundAgain) {
  SandboxPlayer player(false);
  player.run([](Call& call) {
    EXPECT_FALSE(sandbox::addRelicPiece(call, 42, 3));
    EXPECT_TRUE(sandbox::addRelicPiece(call, 42, 3));
    EXPECT_FALSE(sandbox::addRelicPiece(call, 42, 4));
  });
  const Json relics = player.document("player_relic");
  const Json& relic = *sandbox::findRow(relics, "relic_id", 42);
  for (int piece = 1; piece <= 5; ++piece)
    EXPECT_EQ(relic[fmt::format("piece_{}", piece)].asBool(), piece == 3 || piece == 4) << piece;
}

namespace {

/// Sets the counts of all time of these objectives, and of no other.
void arrangeTotals(SandboxPlayer& player, std::initializer_list<std::pair<std::string_view, int>> totals) {
  player.ask("player/main");  // after the day's restart
  player.run([=](Call& call) {
    Json list = Json::array();
    for (const auto& [objective, total] : totals) {
      list.push(
          Json::object({{"objective", objective}, {"daily_count", 0}, {"weekly_count", 0}, {"total_count", total}}));
    }
    call.state("mission_count_list") = list;
  });
}

}  // namespace

// The second mission pays three tickets for thirty pulls in all: claimed from exactly thirty, once.
TEST(DappRules, AMissionIsClaimedOnceFromExactlyItsGoal) {
  for (const int pulls : {29, 30}) {
    SCOPED_TRACE(pulls);
    SandboxPlayer player;
    arrangeTotals(player, {{"GachaCount", pulls}});
    const Json claimed = player.ask("mission/dapp_clear", "id=2&category=0");
    EXPECT_EQ(player.refusal, pulls < 30 ? "mission_not_complete" : "");
    EXPECT_EQ(SandboxPlayer::change(claimed, "GachaTicket"), pulls < 30 ? 0 : 3);
    if (pulls == 30) EXPECT_EQ(claimed["player_mission_dapp"]["state"].text(), "Clear");
    EXPECT_EQ(player.refused("mission/dapp_clear", "id=2&category=0"), "mission_not_complete") << "again";
  }
}

// The wallet's token is claimed in the wallet alone: not by itself, and not among all the others.
TEST(DappRules, TheWalletsTokenIsNeverPaidHereNotEvenAmongAllTheOthers) {
  SandboxPlayer player;
  arrangeTotals(player, {{"Attendance", 3}, {"GachaCount", 30}, {"ReturnCount", 10}});
  EXPECT_EQ(player.refused("mission/dapp_clear", "id=4&category=0"), "cannot_usdt_receive");
  const Json all = player.ask("mission/dapp_all_clear", "category=0&webGL=False");
  ASSERT_EQ(player.refusal, "");
  std::vector<int> claimed;
  for (const Json& row : all["player_mission_dapp_list"].elements()) claimed.push_back(row["mission_id"].asInt());
  EXPECT_THAT(claimed, testing::ElementsAre(1, 2));
  EXPECT_EQ(SandboxPlayer::change(all, "Cash"), 200);
  EXPECT_EQ(SandboxPlayer::change(all, "GachaTicket"), 3);
  EXPECT_EQ(player.document("player_wallet")["usdt"].asInt(), 0);
  EXPECT_EQ(player.refused("mission/dapp_all_clear", "category=0&webGL=False"), "mission_not_complete")
      << "nothing left that the game pays";
}

// A title that the player has already is not his twice, nor counted again for the missions.
TEST(PlayerRules, ATitleWonAgainIsKeptOnceAndCountedOnce) {
  SandboxPlayer player(false);
  const auto owned = [&](int tagId) {
    const Json tags = player.document("tag");
    return std::ranges::count_if(tags.elements(), [&](const Json& tag) { return tag["tag_id"].asInt() == tagId; });
  };
  const auto counted = [&] {
    const Json counts = player.document("mission_count_list");
    const Json* row = sandbox::findRow(counts, "objective", "TagOwn");
    return row ? row->at("total_count").asInt() : 0;
  };
  for (int time = 1; time <= 2; ++time) {
    player.run([](Call& call) { call.grant("Tag", 1, 2); });
    EXPECT_EQ(owned(2), 1) << time;
    EXPECT_EQ(counted(), 1) << time;
  }
}
