#include "support/SandboxPlayer.h"
#include "support/Session.h"
#include "support/Testing.h"

namespace {

TEST(SandboxFlyIsland, AWinKeepsTheIslandsPartyAndThePageSendsItAgain) {
  Session session(Account::Veteran);
  EXPECT_EQ(session.ask("fly_island/page").json["player_fly_island_party"], Json::array());
  const Response started = session.ask("fly_island/start", {{"fly_island_id", 2}, {"floor", 2}});
  ASSERT_TRUE(started.success) << started.message;
  const Response won = session.ask("fly_island/win", {{"battle_id", started.json["battle_id"].asLong()}});
  ASSERT_TRUE(won.success) << won.message;
  const Json& kept = won.json["player_fly_island_party"];
  EXPECT_EQ(kept["party_type"].text(), "FlyIslandWater");
  EXPECT_EQ(kept["floor"].asInt(), 2);

  Json party;
  session.arrange(
      [&](sandbox::Call& call) { party = *sandbox::findRow(call.state("party"), "type", "FlyIslandWater"); });
  for (int slot = 1; slot <= 6; ++slot) {
    const auto key = fmt::format("hero_{}", slot);
    EXPECT_EQ(kept[key].asInt(), party[key].asInt(0)) << key;
  }
  const Json page = session.ask("fly_island/page").json["player_fly_island_party"];
  ASSERT_EQ(page.size(), 1);
  EXPECT_EQ(page.at(size_t{0}), kept);
}

// Each island's win raises the best floor of its own element, which its missions count, and no other island's.
TEST(SandboxFlyIsland, AWinRaisesTheBestFloorOfItsOwnIslandOnly) {
  Session session(Account::Veteran);
  session.arrange([](sandbox::Call& call) { call.state("player_fly_island").set("ticket_count", 10); });
  const auto best = [&](std::string_view element) {
    int64_t floor = 0;
    session.arrange([&](sandbox::Call& call) {
      const Json* row =
          sandbox::findRow(call.state("mission_count_list"), "objective", fmt::format("FlyIsland{}Best", element));
      if (row) floor = (*row)["total_count"].asLong();
    });
    return floor;
  };
  const char* elements[] = {"Fire", "Water", "Earth", "Wind"};
  for (int island = 1; island <= 4; ++island) {
    // The veteran has won three floors of each island.
    const Response started = session.ask("fly_island/start", {{"fly_island_id", island}, {"floor", 4}});
    ASSERT_TRUE(started.success) << started.message;
    const Response won = session.ask("fly_island/win", {{"battle_id", started.json["battle_id"].asLong()}});
    ASSERT_TRUE(won.success) << won.message;
    for (int other = 1; other <= 4; ++other)
      EXPECT_EQ(best(elements[other - 1]) == 4, other <= island) << "island " << island << ", " << elements[other - 1];
  }
}

// The last ticket held is enough to enter; the win takes it, and with none left the next entry is refused.
TEST(SandboxFlyIsland, TheLastTicketEntersAndNoneIsRefused) {
  Session session(Account::Veteran);
  session.arrange([](sandbox::Call& call) { call.state("player_fly_island").set("ticket_count", 1); });
  const Response started = session.ask("fly_island/start", {{"fly_island_id", 1}, {"floor", 1}});
  ASSERT_TRUE(started.success) << started.message;
  ASSERT_TRUE(session.ask("fly_island/win", {{"battle_id", started.json["battle_id"].asLong()}}).success);
  int left = -1;
  session.arrange([&](sandbox::Call& call) { left = call.state("player_fly_island")["ticket_count"].asInt(); });
  EXPECT_EQ(left, 0);
  const Response refused = session.ask("fly_island/start", {{"fly_island_id", 1}, {"floor", 1}});
  EXPECT_FALSE(refused.success);
  EXPECT_EQ(refused.message, "lack_ticket");
}

// The sweep's bonus counts the island's element in every place of the party kept at the last win, the last place too:
// one knight of the element alone, in any of the six places, raises the reward by one share.
TEST(SandboxFlyIsland, TheSweepsBonusCountsEveryPlaceOfTheKeptPartyTheLastToo) {
  SandboxPlayer player;
  constexpr int Island = 2;
  constexpr int Places = 6;
  constexpr int Sweeps = 20;  // enough material for a share of a few percent to show in whole units
  int matching = 0;
  int other = 0;
  double share = 0;
  std::string material;
  player.run([&](sandbox::Call& call) {
    call.state("player_fly_island").set("ticket_count", Sweeps * (Places + 1));
    const Json& island = call.row("fly_island", "fly_island_model", "id", Island);
    material = island["reward_type"].text();
    share = call.table("fly_island")["fly_island_const_model"]["attribute_bonus"].asDouble();
    for (const Json& hero : call.table("hero")["hero_model"].elements()) {
      int& pick = hero["attribute"] == island["bonus_type"] ? matching : other;
      if (pick == 0) pick = hero["id"].asInt();
    }
  });
  ASSERT_NE(matching, 0);
  ASSERT_GT(share, 0);
  const auto sweepWith = [&](int place) {
    player.run([&](sandbox::Call& call) {
      Json party = Json::object({{"party_type", "FlyIslandWater"}, {"floor", 1}});
      for (int slot = 1; slot <= Places; ++slot) party.set(fmt::format("hero_{}", slot), slot == place ? matching : 0);
      call.state("player_fly_island_party") = Json::array({party});
    });
    const Json paid = player.ask("fly_island/sweep", fmt::format("fly_island_id={}&stage=1&count={}", Island, Sweeps));
    EXPECT_EQ(player.refusal, "") << place;
    return SandboxPlayer::change(paid, material);
  };
  const int64_t plain = sweepWith(0);
  ASSERT_GT(plain, 0);
  const auto bonus = static_cast<int64_t>(static_cast<float>(share) * 100);
  for (int place = 1; place <= Places; ++place)
    EXPECT_EQ(sweepWith(place), plain * (100 + bonus) / 100) << "the knight in place " << place;
}

}  // namespace
