#include "support/Session.h"
#include "support/Testing.h"

namespace {

/// The facility's record on the server.
Json facility(Session& session, std::string_view type) {
  Json copy;
  session.arrange(
      [&](sandbox::Call& call) { copy = *sandbox::findRow(call.state("facility_list"), "facility_type", type); });
  return copy;
}

TEST(SandboxVessel, AResearchWaitsForTheClockOrForCash) {
  Session session(Account::Veteran);
  ASSERT_TRUE(session.ask("laboratory/level_up", {{"laboratory_id", 1}}).success);
  EXPECT_EQ(session.ask("laboratory/level_up", {{"laboratory_id", 1}}).message, "already_researching");
  EXPECT_EQ(session.ask("laboratory/complete").message, "research_not_finished");
  EXPECT_EQ(session.ask("facility/set_hero", {{"facility_type", "Laboratory"}, {"hero_id_1", 1001}, {"hero_id_2", 0}})
                .message,
            "invalid_facility_set_hero_researching");
  EXPECT_EQ(session.ask("laboratory/level_up", {{"laboratory_id", 2}}).message, "already_researching")
      << "one research at a time, whichever it is";
  stepSeconds(301);
  const Response done = session.ask("laboratory/complete");
  ASSERT_TRUE(done.success);
  EXPECT_EQ(done.json["player_laboratory"]["level"].asInt(), 1);
  EXPECT_EQ(done.json["player_velkor"]["laboratory_id"].asInt(), 0);
  EXPECT_EQ(done.json["laboratory_feature_data"]["IncEngineManaEarn"].asDouble(), 1.05);

  ASSERT_TRUE(session.ask("training/level_up", {{"training_id", 1}}).success);
  const Response early = session.ask("training/complete_cash");
  ASSERT_TRUE(early.success);
  EXPECT_EQ(early.json["player_training"]["level"].asInt(), 1);
  EXPECT_EQ(early.json["result"].at(0)["amount"].asInt(), 5) << "a cash a whole minute left, of 300 seconds";
}

TEST(SandboxVessel, NoFacilityOutgrowsTheBridge) {
  Session session(Account::Veteran);
  EXPECT_EQ(session.ask("facility/level_up", {{"facility_type", "Kitchen"}}).message,
            "facility_level_higher_than_control_room");
  ASSERT_TRUE(session.ask("facility/level_up", {{"facility_type", "Bridge"}}).success);
  ASSERT_TRUE(session.ask("facility/level_up", {{"facility_type", "Kitchen"}}).success);
  EXPECT_EQ(facility(session, "Kitchen")["level"].asInt(), 2);
}

TEST(SandboxVessel, AKnightWorksInOneFacilityAtATime) {
  Session session(Account::Veteran);
  const int hero = facility(session, "Bridge")["hero1"].asInt();
  ASSERT_NE(hero, 0);
  ASSERT_TRUE(
      session.ask("facility/set_hero", {{"facility_type", "Kitchen"}, {"hero_id_1", hero}, {"hero_id_2", 0}}).success);
  EXPECT_EQ(facility(session, "Kitchen")["hero1"].asInt(), hero);
  EXPECT_EQ(facility(session, "Bridge")["hero1"].asInt(), 0);
  EXPECT_EQ(session.ask("facility/set_hero", {{"facility_type", "Kitchen"}, {"hero_id_1", hero}, {"hero_id_2", hero}})
                .message,
            "bad_request");
}

}  // namespace

namespace {

// The device keeps the copy of its progress that is dated later, so the server dates a report when the device made it:
// a report that reached the server a second after a newer local save must not look newer than that save.
TEST(SandboxVoyage, AReportOfProgressKeepsTheDateTheDeviceMadeItAtButNoneInTheFuture) {
  Session session(Account::Veteran);
  int64_t now = 0;
  session.arrange([&](sandbox::Call& call) { now = call.now(); });
  const auto reportMadeAt = [&](int64_t madeAt) {
    EXPECT_TRUE(session
                    .ask("player/sync", {{"stage", 305},
                                         {"mana", "1000"},
                                         {"metal", "0"},
                                         {"guide_count", 1},
                                         {"play_time", 36},
                                         {"enchant_tanker", 1},
                                         {"enchant_melee_dealer", 1},
                                         {"enchant_range_dealer", 1},
                                         {"enchant_supporter", 1},
                                         {"change_at", madeAt},
                                         {"is_repeat_stage", false}})
                    .success);
    Json copy;
    session.arrange([&](sandbox::Call& call) { copy = call.state("player_sync_data"); });
    return copy["change_at"].asLong();
  };
  EXPECT_EQ(reportMadeAt(now - 1), now - 1);
  EXPECT_EQ(reportMadeAt(now + 3600), now) << "a device clock ahead dates nothing in the future";
}

}  // namespace
