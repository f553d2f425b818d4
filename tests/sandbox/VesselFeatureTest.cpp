#include <optional>

#include "support/SandboxPlayer.h"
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

/// Reports the progress at a stage, as the device made it at `madeAt`, knowing of `returns` returns to base.
bool report(Session& session, int stage, int64_t madeAt, std::optional<int> returns = {}) {
  Form form{{"stage", stage},
            {"mana", "1000"},
            {"metal", "0"},
            {"guide_count", 1},
            {"play_time", 36},
            {"enchant_tanker", 1},
            {"enchant_melee_dealer", 1},
            {"enchant_range_dealer", 1},
            {"enchant_supporter", 1},
            {"change_at", madeAt},
            {"is_repeat_stage", false}};
  if (returns) form.set("return_count", *returns);
  return session.ask("player/sync", form).success;
}

/// Read without loading it into the client, which would report its own copy again.
Json heldCopy(Session& session) { return session.ask("player/main").json["player_sync_data"]; }

// The device keeps the copy of its progress that is dated later, so the server dates a report when the device made it:
// a report that reached the server a second after a newer local save must not look newer than that save.
TEST(SandboxVoyage, AReportOfProgressKeepsTheDateTheDeviceMadeItAtButNoneInTheFuture) {
  Session session(Account::Veteran);
  stepSeconds(10);  // after the copy that the account began with
  int64_t now = 0;
  session.arrange([&](sandbox::Call& call) { now = call.now(); });
  ASSERT_TRUE(report(session, 305, now - 1));
  EXPECT_EQ(heldCopy(session)["change_at"].asLong(), now - 1);
  ASSERT_TRUE(report(session, 305, now + 3600));
  EXPECT_EQ(heldCopy(session)["change_at"].asLong(), now) << "a device clock ahead dates nothing in the future";
  ASSERT_TRUE(report(session, 305, int64_t{1} << 62));
  EXPECT_EQ(heldCopy(session)["change_at"].asLong(), now);
}

// A report sent just before a return to base may reach the server after it, in the same second: it would give back the
// run that the return has just paid for.
TEST(SandboxVoyage, AReportMadeBeforeAReturnToBaseNeverUndoesIt) {
  Session session(Account::Veteran);
  int64_t now = 0;
  int returns = 0;
  session.arrange([&](sandbox::Call& call) {
    now = call.now();
    returns = call.state("player")["return_count"].asInt();
  });
  ASSERT_TRUE(session
                  .ask("captain/return_base", {{"return_type", 0},
                                               {"stage", 300},
                                               {"mana", "1000"},
                                               {"metal", "0"},
                                               {"guide_count", 1},
                                               {"play_time", 36},
                                               {"enchant_tanker", 1},
                                               {"enchant_melee_dealer", 1},
                                               {"enchant_range_dealer", 1},
                                               {"enchant_supporter", 1},
                                               {"change_at", now},
                                               {"return_count", returns}})
                  .success);
  ASSERT_EQ(heldCopy(session)["stage"].asInt(), 1);
  EXPECT_FALSE(report(session, 300, now, returns)) << "sent before the return";
  EXPECT_EQ(heldCopy(session)["stage"].asInt(), 1);
  ASSERT_TRUE(report(session, 2, now, returns + 1));
  EXPECT_EQ(heldCopy(session)["stage"].asInt(), 2) << "made after it";
}

}  // namespace

// A research or a training with a minute or less to go is finished for nothing; from 61 seconds on, each whole
// minute left costs a cash.
TEST(SandboxVessel, AStepFinishesEarlyForACashAWholeMinuteLeftAndFreeInItsLastMinute) {
  struct Case {
    int64_t left;
    int cash;
  };
  for (const std::string road : {"laboratory", "training"}) {
    for (const auto [left, cash] : {Case{60, 0}, Case{61, 1}, Case{119, 1}, Case{120, 2}, Case{299, 4}}) {
      SandboxPlayer player;
      ASSERT_EQ(player.refused(road + "/level_up", road + "_id=1"), "") << road;
      player.now = player.document("velkor")[road + "_level_up_at"].asLong() - left;
      const Json done = player.ask(road + "/complete_cash");
      ASSERT_EQ(player.refusal, "") << road << ' ' << left;
      EXPECT_EQ(SandboxPlayer::change(done, "Cash"), -cash) << road << ", " << left << " seconds left";
      EXPECT_EQ(done["player_" + road]["level"].asInt(), 1) << road << ' ' << left;
    }
  }
}

TEST(SandboxVessel, AFamiliarRisesToItsGradesCapAndFiveMoreATranscendenceAndIsResetFromTheSecondLevel) {
  SandboxPlayer player;
  // Level l costs round(100 * 1.1^l) magicite: the ninth 236, the first two 110 and 121.
  player.run([](sandbox::Call& call) {
    call.state("familiar") = Json::array({Json::object(
        {{"familiar_id", 1}, {"grade", 1}, {"level", 9}, {"exp", 0}, {"is_equip", false}, {"transcend", 0}})});
    call.state("player_resource").set("familiar_magicite", 236);
  });
  const Json raised = player.ask("familiar/enchant", "familiar_id=1&amount=1");
  ASSERT_EQ(player.refusal, "") << "at its exact price";
  EXPECT_EQ(raised["familiar"]["level"].asInt(), 10);
  player.run([](sandbox::Call& call) { call.state("player_resource").set("familiar_magicite", 1e9); });
  EXPECT_EQ(player.refused("familiar/enchant", "familiar_id=1&amount=1"), "need_evolution") << "grade 1 stops at 10";
  player.run(
      [](sandbox::Call& call) { sandbox::editRow(call.state("familiar"), "familiar_id", 1)->set("transcend", 1); });
  EXPECT_EQ(player.refused("familiar/enchant", "familiar_id=1&amount=6"), "need_evolution");
  EXPECT_EQ(player.refused("familiar/enchant", "familiar_id=1&amount=5"), "");

  player.run([](sandbox::Call& call) { sandbox::editRow(call.state("familiar"), "familiar_id", 1)->set("level", 3); });
  const Json reset = player.ask("familiar/reset", "familiar_id=1");
  ASSERT_EQ(player.refusal, "");
  EXPECT_EQ(SandboxPlayer::change(reset, "Cash"), -100);
  EXPECT_THAT(SandboxPlayer::bigChange(reset, "FamiliarMagicite"), about(231));
  EXPECT_EQ(reset["familiar"]["level"].asInt(), 1);
  EXPECT_EQ(player.refused("familiar/reset", "familiar_id=1"), "familiar_level_reset_unable");
}

TEST(SandboxVessel, AFamiliarCopyOfAHigherGradeRaisesItAndAnyOtherBecomesTenSouls) {
  SandboxPlayer player(false);
  struct Grant {
    int idx;  // ten times the familiar, and its grade
    int amount;
    int grade;
    int souls;
  };
  for (const auto [idx, amount, grade, souls] :
       {Grant{12, 1, 2, 0}, Grant{11, 3, 2, 30}, Grant{12, 2, 2, 50}, Grant{13, 1, 3, 50}}) {
    player.run([=](sandbox::Call& call) { call.grant({.target = "Familiar", .amount = amount, .id = idx}); });
    const Json familiars = player.document("familiar");
    const Json familiar = *sandbox::findRow(familiars, "familiar_id", 1);
    EXPECT_EQ(familiar["grade"].asInt(), grade) << idx << " x" << amount;
    EXPECT_EQ(familiar["exp"].asInt(), souls) << idx << " x" << amount;
  }
}

namespace {

int64_t essence(SandboxPlayer& player) { return player.document("player_resource")["essence"].asLong(); }

void setFacilityLevel(SandboxPlayer& player, std::string_view type, int level) {
  player.run([&](sandbox::Call& call) {
    sandbox::editRow(call.state("facility_list"), "facility_type", type)->set("level", level);
  });
}

}  // namespace

// A first step of research or training costs 50 essences and takes 300 seconds: done at its very second and not one
// before. The second line opens at its facility's third level.
TEST(SandboxVessel, AStepCostsAndLastsWhatItsRowSaysAndOpensAtItsFacilitysLevel) {
  for (const auto [road, facility] : {std::pair("laboratory", "Laboratory"), {"training", "TrainingRoom"}}) {
    SCOPED_TRACE(road);
    SandboxPlayer player;
    const std::string path = fmt::format("{}/level_up", road);
    const std::string second = fmt::format("{}_id=2", road);
    const int64_t held = essence(player);
    const int64_t started = player.now;
    ASSERT_EQ(player.refused(path, fmt::format("{}_id=1", road)), "");
    EXPECT_EQ(held - essence(player), 50);
    EXPECT_EQ(player.document("velkor")[fmt::format("{}_level_up_at", road)].asLong(), started + 300);
    player.now = started + 299;
    EXPECT_EQ(player.refused(fmt::format("{}/complete", road)), "research_not_finished");
    player.now = started + 300;
    EXPECT_EQ(player.refused(fmt::format("{}/complete", road)), "");

    setFacilityLevel(player, facility, 2);
    EXPECT_EQ(player.refused(path, second), "lack_level");
    setFacilityLevel(player, facility, 3);
    EXPECT_EQ(player.refused(path, second), "");
    EXPECT_EQ(player.refused("facility/set_hero", fmt::format("facility_type={}&hero_id_1=0&hero_id_2=0", facility)),
              "invalid_facility_set_hero_researching");
  }
}

// A facility's next level costs its own level's price: 40 essences from the first, 48 from the second.
TEST(SandboxVessel, AFacilityLevelCostsThePriceOfTheLevelItLeaves) {
  SandboxPlayer player;
  for (const int64_t price : {40, 48}) {
    const int64_t held = essence(player);
    ASSERT_EQ(player.refused("facility/level_up", "facility_type=Bridge"), "");
    EXPECT_EQ(held - essence(player), price);
  }
}

// The souls of a grade's evolution or of a transcendence step are enough exactly; each step raises the count of
// transcendences, and an effect's fourth level is its last.
TEST(SandboxVessel, AFamiliarEvolvesAndTranscendsOnExactlyItsSoulsUpToTheLastStep) {
  SandboxPlayer player;
  const auto arrange = [&](int grade, int souls) {
    player.run([=](sandbox::Call& call) {
      call.state("familiar") = Json::array({Json::object({{"familiar_id", 1},
                                                          {"grade", grade},
                                                          {"level", 1},
                                                          {"exp", souls},
                                                          {"is_equip", false},
                                                          {"transcend", 0}})});
    });
  };
  const auto familiar = [&] { return player.document("familiar").at(size_t{0}); };
  // The first grade evolves for twenty souls.
  arrange(1, 19);
  EXPECT_EQ(player.refused("familiar/evolution", "familiar_id=1"), "lack_familiar_soul");
  arrange(1, 20);
  ASSERT_EQ(player.refused("familiar/evolution", "familiar_id=1"), "");
  EXPECT_EQ(familiar()["grade"].asInt(), 2);
  EXPECT_EQ(familiar()["exp"].asInt(), 0);

  // At the last grade an effect's step from level l takes 20 (l + 1) souls.
  arrange(4, 19);
  EXPECT_EQ(player.refused("familiar/transcend", "familiar_id=1&effect_id=1"), "lack_resource");
  arrange(4, 20 + 40 + 60 + 80);
  for (int level = 0; level < 4; ++level) {
    ASSERT_EQ(player.refused("familiar/transcend", "familiar_id=1&effect_id=1"), "") << level;
    EXPECT_EQ(familiar()["transcend"].asInt(), level + 1);
  }
  EXPECT_EQ(familiar()["exp"].asInt(), 0);
  player.run([](sandbox::Call& call) { sandbox::editRow(call.state("familiar"), "familiar_id", 1)->set("exp", 1000); });
  EXPECT_EQ(player.refused("familiar/transcend", "familiar_id=1&effect_id=1"), "max_level");
  EXPECT_EQ(familiar()["exp"].asInt(), 1000);
}

// One skin is worn at a time: putting on another takes the first off.
TEST(SandboxVessel, PuttingOnASkinTakesOffTheOneWorn) {
  SandboxPlayer player;
  ASSERT_EQ(player.refused("familiar/skin_change", "skin_id=1"), "");
  const Json changed = player.ask("familiar/skin_change", "skin_id=2");
  ASSERT_EQ(player.refusal, "");
  EXPECT_EQ(changed["before_familiar_skin"]["skin_id"].asInt(), 1);
  for (const Json& skin : player.document("familiar_skin").elements())
    EXPECT_EQ(skin["is_equip"].asBool(), skin["skin_id"].asInt() == 2) << skin["skin_id"].asInt();
}

// A ship whose lock names a level comes with that level, in the reply of the boss that brought it, and only once.
TEST(SandboxVessel, AShipThatALevelOpensComesWithThatLevel) {
  SandboxPlayer player(false);
  const auto hasShip2 = [&] { return sandbox::listHas(player.document("velkor"), "have_velkor_list", 2); };
  const auto beatBoss = [&](int boss) {
    const Json start = player.ask("stage/boss_start", "stage_id=" + std::to_string(boss));
    return player.ask("stage/boss_end", "is_win=True&battle_id=" + start["battle_id"].text());
  };
  player.run([](sandbox::Call& call) { call.state("player").set("last_boss_id", 17).set("level", 18); });

  EXPECT_EQ(SandboxPlayer::change(beatBoss(18), "Velkor"), 0) << "level 19";
  EXPECT_FALSE(hasShip2());
  EXPECT_EQ(SandboxPlayer::change(beatBoss(19), "Velkor"), 1) << "level 20";
  ASSERT_EQ(player.refusal, "");
  EXPECT_TRUE(hasShip2());
  EXPECT_EQ(SandboxPlayer::change(beatBoss(20), "Velkor"), 0) << "a ship comes once";
  EXPECT_TRUE(hasShip2());
}
