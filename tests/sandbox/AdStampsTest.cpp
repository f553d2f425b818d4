#include <gtest/gtest.h>

#include "support/SandboxPlayer.h"

namespace {

/// What the device reports of its run with a claim of the idle haul.
constexpr auto RunReport =
    "stage=300&mana=0&metal=0&guide_count=1&play_time=36&enchant_tanker=1&enchant_melee_dealer=1&"
    "enchant_range_dealer=1&enchant_supporter=1";

/// A request that a player makes, and the stamps that it earns.
struct Road {
  std::string_view name;
  std::string_view path;
  std::string form;
  int stamps;
  /// Whether the reply hands the client the new count; a recruit's result fetches it before the card opens.
  bool isInReply = true;
};

}  // namespace

// The card says that every ad watched for a reward earns a stamp: each road of one earns exactly one, in the account
// and in the record that the reply hands the client, and the same requests paid otherwise earn none.
TEST(AdStamps, EveryRewardedAdEarnsOneStampAndNothingElseDoes) {
  const std::vector<Road> roads = {
      {"a raid summoned by ad", "raid/summon", "tier=1&level=1&use_adv=True", 1},
      {"a raid search by ad", "raid/search_adv", "", 1},
      {"an ad's pull", "gacha/pick", "type=1&count=1&cost_type=Adv", 1, false},
      {"an ad spin", "adv_contents/fortune_wheel", "type=Adv", 1},
      {"the sponsor's mail", "adv_contents/adv_mail", "", 1},
      {"an ad's idle haul", "idle_reward/base_reward_adv", RunReport, 1},
      {"an ad's buff", "player/player_buff", "buff_id=1", 1},
      {"an ad's mine ticket", "magicite_mine/buy_ticket_adv", "", 1},
      {"an ad's engine charges", "engine_core/charge_mana", "count=5&is_adv=True&is_use_metal=False", 1},
      {"an ad product of the shop", "in_app/buy_free_inapp", "id=106&is_adv=True", 1},
      {"a raid summoned with a stone", "raid/summon", "tier=1&level=1&use_adv=False", 0},
      {"a pull for diamonds", "gacha/pick", "type=1&count=1&cost_type=Cash", 0},
      {"the free spin", "adv_contents/fortune_wheel", "type=Free", 0},
      {"engine charges without an ad", "engine_core/charge_mana", "count=5&is_adv=False&is_use_metal=False", 0},
      {"the shop's free gift", "in_app/buy_free_inapp", "id=105&is_adv=False", 0},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    SandboxPlayer player;
    player.run([](sandbox::Call& call) { call.state("player_adv").set("stamp_count", 3); });
    const Json reply = player.ask(road.path, road.form);
    ASSERT_EQ(player.refusal, "");
    EXPECT_EQ(player.document("player_adv")["stamp_count"].asInt(), 3 + road.stamps);
    if (road.stamps > 0 && road.isInReply) EXPECT_EQ(reply["player_adv"]["stamp_count"].asInt(-1), 3 + road.stamps);
  }
}
