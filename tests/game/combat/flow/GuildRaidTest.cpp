/*
 * Plays a guild boss fight and checks its progress reports and the berths where the other members'
 * ships appear. The fixture enters the mode, fills the member list and collects toasts, which the
 * tests read back later. Server replies are altered or scripted before the next report goes out,
 * while show() bypasses the server and hands the field its list of players directly.
 */
#include "base/Containers.h"
#include "control/ui/UIManager.h"
#include "engine/ui/Markup.h"
#include "game/combat/flow/DummyUnitView.h"
#include "game/combat/flow/GuildRaidFieldObject.h"
#include "game/data_set/GuildBossDataSet.h"
#include "game/data_set/GuildDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "support/Playing.h"
#include "util/Locale.h"
#include "util/TimeControl.h"

namespace {

using testing::ElementsAre;

constexpr auto Update = "guild_boss/battle_update";

/// A guild boss fight in which nobody attacks, in a guild with the mates 11 to 16.
class GuildRaid : public PlayingTest {
 protected:
  GuildRaid() {
    driver.battle(GameMode::GuildBoss);
    CombatMain::combatTestMode = true;
    Json::Array members;
    for (int id = 11; id <= 16; ++id) {
      // The name carries markup, so a toast that shows it unescaped differs from the text expected
      // below.
      members.push_back(Json::object({{"player_id", id},
                                      {"player_name", fmt::format("<b>{}", id)},
                                      {"position", "member"},
                                      {"lobby_state_id", 1},
                                      {"captain_view", Json::object()}}));
    }
    GuildDataSet::setGuildMemberList(Json::object({{"guild_member_list", Json::array(members)}}));
    UIManager::onToast().add([this](const std::string& toast) { toasts.push_back(toast); });
  }

  static GuildRaidFieldObject& field() { return *battle().object().getInChildren<GuildRaidFieldObject>(); }
  static std::vector<int> shown() { return mapped(field().dummyShipList, &DummyShipObject::dummyPlayerId); }

  // The list of entrants only takes effect on the berths through the second call, so the order
  // matters.
  static void show(std::vector<int> ids) {
    field().UpdateEntryPlayer(std::move(ids));
    field().UpdateDummyPlayers();
  }

  /// Lets the next progress report pass, with a change to the guild's record in its answer.
  void answer(const std::function<void(Json& fight)>& change) {
    // The change has to be in place before the wait below, as it applies to the next report's
    // reply. The short wait at the end leaves time for the answer to be handled.
    driver.network().spoil(Update, [change](engine::HttpReply& reply) {
      Json response = Json::parse(reply.body)["response"];
      Json fight = response["guild_boss"];
      change(fight);
      reply.body = response.set("guild_boss", fight).dump();
    });
    const int before = sentCount(Update);
    driver.waitUntil([&] { return sentCount(Update) > before; }, "a progress report");
    driver.wait(0.1);
  }

  std::vector<std::string> toasts;
};

TEST_F(GuildRaid, ProgressIsReportedAfterASecondAndThenEveryOtherEvenAcrossAPause) {
  driver.wait(0.9);
  EXPECT_EQ(sentCount(Update), 0);
  // At 5.2 seconds the reports of seconds 1, 3 and 5 are out.
  driver.wait(4.3);
  EXPECT_EQ(sentCount(Update), 3);
  EXPECT_EQ(lastFields(Update), "purify_count=0");
  battle().SetCombatPause(true);
  driver.wait(5);
  battle().SetCombatPause(false);
  // Paused time does not count: the fight stands at 7.2 seconds, so only the report of second 7 is
  // added. Counting the pause would give six.
  driver.wait(2);
  EXPECT_EQ(sentCount(Update), 4);
}

TEST_F(GuildRaid, AnswersAnnounceALitTorchOnceAndBringMates) {
  const auto light = [](Json& fight) { fight.set("torch_end_at", TimeControl::getCurrentServerTime() + 60); };
  answer(light);
  answer(light);
  // An answer without the change ends the lit state, so the next lit torch is announced anew.
  answer([](Json&) {});
  EXPECT_EQ(toasts.size(), 1u);
  answer(light);
  EXPECT_EQ(toasts.size(), 2u);

  answer([](Json& fight) { fight.set("join_member_2", Json::object({{"player_id", 12}})); });
  driver.wait(1.5);
  // A berth holds the id of its mate, and 0 while it is free.
  EXPECT_THAT(shown(), ElementsAre(12, 0, 0, 0));
  EXPECT_EQ(toasts.back(), Locale::getValue("GUILDBOSS.BOARD_MSG_ENTER", ui::Markup::escape("<b>12")));
}

TEST_F(GuildRaid, BeingThrownOutEndsTheFightAndClearsTheField) {
  field().StopDummy();
  show({11});
  // The refusal meets the next progress report. The fight then ends on the client alone, without a
  // battle_end request.
  driver.network().script(Update, {406, R"({"message": "guild_boss_not_join_battle"})"});
  driver.tap("SystemPopup/yesBtn");
  waitForStage();
  EXPECT_THAT(shown(), testing::Each(0));
  EXPECT_EQ(sentCount("guild_boss/battle_end"), 0);
}

TEST_F(GuildRaid, MatesTakeTurnsAtTheBerths) {
  field().StopDummy();
  GuildBossDataSet::SetGuildBossPartyView(Json::parse(R"({"player_id": 11, "hero_1": {"hero_id": 1005}, "hero_2": {},
      "hero_3": {}, "hero_4": {}, "hero_5": {}, "hero_6": {"hero_id": 1006}})"));
  // The player's own id is passed over and the four berths fill in list order, which leaves 15 and
  // 16 without one.
  show({PlayerDataSet::player()->id, 11, 12, 13, 14, 15, 16});
  driver.wait(1);
  EXPECT_THAT(shown(), ElementsAre(11, 12, 13, 14));
  // Index 0 is not one of the six heroes: hero_1 is at index 1 and hero_6 at index 6, with 0 for
  // the empty places.
  EXPECT_THAT(mapped(field().dummyShipList[0]->viewList, &DummyUnitView::currentHeroId),
              ElementsAre(0, 1005, 0, 0, 0, 0, 1006));

  // The player and 16 never had a vessel to give back; 15 gets 12's once that has left.
  show({11, 13, 14, 15});
  EXPECT_THAT(shown(), ElementsAre(11, 12, 13, 14));
  driver.wait(0.6);
  EXPECT_THAT(shown(), ElementsAre(11, 15, 13, 14));

  // 15 leaves in the middle of coming in.
  toasts.clear();
  show({11, 13, 14});
  // Long enough for a full change of ships, so a late arrival or its toast would show up here.
  driver.wait(2);
  EXPECT_THAT(shown(), ElementsAre(11, 0, 13, 14));
  EXPECT_THAT(toasts, testing::IsEmpty());
}

}  // namespace
