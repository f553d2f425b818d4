#include <gtest/gtest.h>

#include "base/Text.h"
#include "support/SandboxPlayer.h"

TEST(CaptainRules, ANameOfOneToSixteenCharactersWithoutControlsIsTakenForItsPrice) {
  struct Case {
    std::string name;
    std::string_view refusal;
    std::string_view kept;
  };
  SandboxPlayer player;
  for (const auto& [name, refusal, kept] :
       {Case{"A", "", "A"}, Case{repeated("b", 16), "", ""}, Case{repeated("b", 17), "invalid_name", ""},
        Case{repeated("船", 16), "", ""}, Case{repeated("船", 17), "invalid_name", ""}, Case{"  Wren  ", "", "Wren"},
        Case{"   ", "invalid_name", ""}, Case{"Two\nLines", "invalid_name", ""}}) {
    const Json changed = player.ask("captain/change_name", "name=" + text::percentEncoded(name));
    EXPECT_EQ(player.refusal, refusal) << name;
    if (!refusal.empty()) continue;
    EXPECT_EQ(SandboxPlayer::change(changed, "Cash"), -100) << name;
    EXPECT_EQ(changed["player"]["name"].text(), kept.empty() ? name : std::string(kept)) << name;
  }
}

TEST(ShopOffers, TheRouletteSpinsThirtyTimesADayAtItsPrice) {
  SandboxPlayer player;
  player.run([](sandbox::Call& call) { call.state("player_resource").set("mileage", 10000); });
  for (int round = 0; round < 3; ++round) {
    const Json spun = player.ask("shop/mileage_roulette", "use_multi=True");
    ASSERT_EQ(player.refusal, "") << "round " << round;
    EXPECT_EQ(SandboxPlayer::change(spun, "Mileage"), -1000) << "round " << round;
  }
  EXPECT_EQ(player.refused("shop/mileage_roulette", "use_multi=False"), "lack_count");
  player.now += SandboxPlayer::Day;
  EXPECT_EQ(SandboxPlayer::change(player.ask("shop/mileage_roulette", "use_multi=False"), "Mileage"), -100);
}

TEST(ShopOffers, ALookThePlayerHasIsNotSoldToHimAgain) {
  SandboxPlayer player;
  // Offers 1 and 4 both hold the same look of knight 1001.
  ASSERT_EQ(player.refused("shop/buy_skin", "shop_id=1"), "");
  EXPECT_EQ(player.refused("shop/buy_skin", "shop_id=4"), "already_have_skin");
}
