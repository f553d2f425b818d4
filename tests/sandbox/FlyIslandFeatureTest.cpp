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

}  // namespace
