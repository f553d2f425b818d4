/*
 * Tests how mana and metal are spent on enchantments, engine cores and engine steps, against a
 * sandbox session that answers the requests. A test sets a balance, calls the logic, lets the
 * session settle so that replies arrive, and compares balances, levels and recorded requests.
 * Purchases draw on one balance while a reply is still pending, so several tests settle who may
 * spend it meanwhile. Where requests are counted after some set-up, the set-up's own traffic is
 * settled and cleared first.
 */
#include "base/Containers.h"
#include "engine/core/Clock.h"
#include "game/data/engine/PlayerEngine.h"
#include "game/data/mission/MissionModel.h"
#include "game/data/mission/PlayerMission.h"
#include "game/data_set/EngineCoreDataSet.h"
#include "game/data_set/EngineDataSet.h"
#include "game/data_set/MissionDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/EnchantLogic.h"
#include "game/logic/EngineCoreLogic.h"
#include "game/logic/EngineLogic.h"
#include "sandbox/core/Call.h"
#include "support/EnginePrices.h"
#include "support/Session.h"
#include "util/MM.h"

namespace {

using enum Morvek::Role;

// GoogleTest builds the fixture afresh for each test. The helpers read the data sets when called
// and keep no reference, so a value read after settle() is the one that the replies left.
class Growth : public testing::Test {
 protected:
  static Ref<PlayerResource> resource() { return PlayerDataSet::playerResource(); }
  static std::pair<int, int> engineState() {
    return {EngineDataSet::playerEngine()->grade, EngineDataSet::playerEngine()->reinforce};
  }
  int sent(std::string_view path) { return countOf(session.network().sentTo(path)); }
  /// So that the mana given here is what play could have earned since the last report: the server refuses a report
  /// of more as a lie, and counts no more play than its clock has.
  static void playedAnHour() {
    // Both move by the same 3600 seconds: play time alone would run ahead of the server's clock,
    // and the wall clock alone would add no play to account for the mana.
    PlayerDataSet::playerStageInfo()->PlayTime += 3600;
    engine::Clock::setWallTime(engine::Clock::wallTime() + 3600);
  }

  Session session;
};

TEST_F(Growth, EnchantFollowsItsCurves) {
  // By these figures the bonus grows by 0.05 a level up to 50 (49 gives 2.45) and faster beyond,
  // as level 100 gives 8.92 and not 5.
  const struct {
    int level;
    double bonus, cost;
  } cases[] = {{1, 0.05, 101}, {10, 0.5, 103}, {49, 2.45, 453}, {50, 2.5, 499}, {100, 8.92, 179'888}};
  for (const auto& [level, bonus, cost] : cases) {
    PlayerDataSet::playerStageInfo()->setEnchantLevel(Tanker, level);
    EXPECT_NEAR(EnchantLogic::CalcStatValue(Tanker).toDouble(), bonus, 1e-4) << level;
    EXPECT_NEAR(EnchantLogic::getLevelUpCost(Tanker).toDouble(), cost, cost * 1e-4) << level;
  }
}

// An enchantment's bonus in thousands of percent is written out, so that each level shows what it adds; only from a
// million does it take a unit.
TEST_F(Growth, AnEnchantsBonusReadsInWholePercentsInTheThousands) {
  // The bonus is a fraction, so 1 reads as 100%: 12'345 is 1,234,500% and becomes 1.23M%, while
  // 9999.99 is still just below the million.
  const std::pair<double, const char*> cases[] = {{0.0505, "5.05%"}, {8.92, "892%"},        {10.1, "1,010%"},
                                                  {10.2, "1,020%"},  {9999.99, "999,999%"}, {12'345, "1.23M%"}};
  for (const auto& [bonus, text] : cases) EXPECT_EQ(EnchantLogic::getEnchantStatStr(BBNumber(bonus)), text) << bonus;
}

TEST_F(Growth, EnchantBuysWhatTheManaPaysForAndSyncsAtMilestones) {
  session.settle();
  session.network().exchanges.clear();
  int calls = 0;
  // Five levels are asked for, but 303 mana pays for three at 101 each, so level 1 becomes 4 and
  // nothing is left. Level 4 is no milestone, so no sync follows.
  resource()->setMana(303);
  EnchantLogic::levelUp(Supporter, 5, [&] { ++calls; });
  EXPECT_EQ(EnchantLogic::getEnchantLevel(Supporter), 4);
  EXPECT_EQ(resource()->mana(), 0);
  EnchantLogic::levelUp(Supporter, 1, [&] { ++calls; });
  EnchantLogic::levelUp(NONE, 1, [&] { ++calls; });
  EXPECT_EQ(calls, 2);
  session.settle();
  EXPECT_EQ(sent("player/sync"), 0);

  // From level 4 the purchase reaches 5, a milestone, and syncs once. The call for 0 levels comes
  // while the level still stands on that milestone and must not sync again.
  resource()->setMana(1000);
  EnchantLogic::levelUp(Supporter, 1);
  EnchantLogic::levelUp(Supporter, 0);
  session.settle();
  EXPECT_EQ(sent("player/sync"), 1);
}

// A young account syncs every fifth enchant level, from level 3 every thirtieth, and from level 6 every fiftieth.
TEST_F(Growth, AnEnchantSyncsAtTheMilestonesOfTheAccountsLevel) {
  // The level in from is held before one more is bought, so 29 tests the arrival at 30. That same
  // step syncs at account level 5 and not at 6.
  const struct {
    int account;
    int from;
    bool syncs;
  } cases[] = {{2, 4, true}, {3, 4, false}, {3, 29, true}, {5, 29, true}, {6, 29, false}, {6, 49, true}};
  for (const auto& c : cases) {
    PlayerDataSet::player()->level = c.account;
    PlayerDataSet::playerStageInfo()->setEnchantLevel(Supporter, c.from);
    resource()->setMana(1'000'000);
    playedAnHour();
    // Settles and wipes what the set-up and the round before have sent, so that the count below
    // belongs to the one purchase.
    session.settle();
    session.network().exchanges.clear();
    EnchantLogic::levelUp(Supporter, 1);
    session.settle();
    EXPECT_EQ(sent("player/sync"), c.syncs ? 1 : 0) << "account level " << c.account << ", from " << c.from;
  }
}

// Between its milestones, a seasoned account syncs the level that meets the guide's goal at once, so that the guide's
// count follows the page rather than the next sync.
TEST_F(Growth, AnEnchantThatMeetsTheGuidesGoalSyncsAtOnce) {
  // The step that asks for the highest enchantment at level 90.
  const auto isTheStep = [](const Ref<GuideModel>& step) {
    return step->objective == MissionModel::Objective::EnchantMaxLevel && step->objective_value == 90;
  };
  int enchantStep = 1;
  // Ends at the step sought or at the first id without a model; the assertion below tells the two
  // apart.
  while (MissionDataSet::GetGuideModel(enchantStep) && !isTheStep(MissionDataSet::GetGuideModel(enchantStep)))
    ++enchantStep;
  ASSERT_TRUE(MissionDataSet::GetGuideModel(enchantStep));
  MissionDataSet::SetPlayerMissionManager(Json::object({{"guide_id", enchantStep}}));
  // The goal looks at the highest role. Supporter going from 89 to 90 meets it; from 88 it falls
  // short, from 90 it was met before, and with the others at 95 the Tanker's 90 changes nothing.
  // None of the levels reached is a multiple of fifty, so a milestone cannot be what causes the
  // sync.
  const struct {
    Morvek::Role role;
    int from, others;
    bool syncs;
  } cases[] = {{Supporter, 88, 1, false}, {Supporter, 89, 1, true}, {Supporter, 90, 1, false}, {Tanker, 89, 95, false}};
  for (const auto& c : cases) {
    PlayerDataSet::player()->level = 6;  // a sync's reply brings the account's own
    for (const auto role : EnchantLogic::ENCHANT_TYPE_LIST)
      PlayerDataSet::playerStageInfo()->setEnchantLevel(role, role == c.role ? c.from : c.others);
    resource()->setMana(1e12);
    playedAnHour();
    session.settle();
    session.network().exchanges.clear();
    EnchantLogic::levelUp(c.role, 1);
    session.settle();
    EXPECT_EQ(sent("player/sync"), c.syncs ? 1 : 0) << enumName(c.role) << " from " << c.from;
  }
  EXPECT_GE(MissionDataSet::getMissionTotalCount(MissionModel::Objective::EnchantMaxLevel), 90)
      << "as the server counts";
}

TEST_F(Growth, AutoEnchantRaisesTheCheapestRoleFirst) {
  std::vector<Morvek::Role> raised;
  MM::Subscriptions listening;
  listening.add(MM::Key::EnchantAuto,
                MM::ArgsHandler([&](const MM::Args& args) { raised.push_back(args.get<Morvek::Role>()); }));
  // With these two roles made dearer, 202 mana pays for two steps at 101. Both go to RangeDealer,
  // whose second step still costs no more than another role's first.
  PlayerDataSet::playerStageInfo()->setEnchantLevel(Tanker, 30);
  PlayerDataSet::playerStageInfo()->setEnchantLevel(MeleeDealer, 20);
  resource()->setMana(202);
  EnchantLogic::autoLevelUp(true);
  stepSeconds(1);
  EXPECT_THAT(raised, testing::ElementsAre(RangeDealer, RangeDealer));

  // The flag is still on from the call above, so false here shows that initAutoEnchant() itself
  // switches it off.
  EnchantLogic::initAutoEnchant();
  EXPECT_FALSE(EnchantLogic::isAutoLevelUp()) << "a new player has not unlocked it";
}

TEST_F(Growth, AutoEnchantLeavesTheManaOfAPendingCoreAlone) {
  // The two core levels cost 52 and 54.704, which leaves about 3.3 of the 110 mana. Until the
  // reply comes, the balance could seem to cover an enchantment at 101; the reservation keeps the
  // loop from taking it, so Tanker stays at level 1.
  resource()->setMana(110);
  EngineCoreLogic::LevelUp(1, 2, {});
  EXPECT_TRUE(EngineCoreLogic::isManaReserved());
  EnchantLogic::autoLevelUp(true);
  session.settle();
  stepSeconds(1);
  EXPECT_EQ(EngineCoreDataSet::GetEngineCore(1)->level, 3);
  EXPECT_EQ(EnchantLogic::getEnchantLevel(Tanker), 1);
  EXPECT_NEAR(resource()->mana().toDouble(), 110 - 52 - 54.704, 1e-2);

  session.network().fail("engine_core/level_up", 406);
  EngineCoreLogic::LevelUp(1, 1, {});
  session.settle();
  EXPECT_FALSE(EngineCoreLogic::isManaReserved());
}

TEST_F(Growth, ManaComesInRealTime) {
  resource()->setMana(0);
  // The game's clock stands still at scale 0, so income that arrives can only have been counted in
  // real time.
  engine::Clock::setTimeScale(0);
  engine::startRoutine(EngineCoreLogic::AddMana());
  stepSeconds(10);
  // Ten seconds hold three ticks of 3 seconds, and the 1 second over counts towards the next. The
  // tolerance allows for the length of a frame.
  EXPECT_EQ(resource()->mana(), EngineCoreDataSet::GetManaEarnAll(true) * 3);
  EXPECT_NEAR(EngineCoreLogic::AddManaTime(), 1, 0.05);
}

// The price is taken with each reply and given back, publishing the refund, unless the reply shows the step.
TEST_F(Growth, TwoRequestsForOneEngineStepPayOnceAndTheOtherIsRefunded) {
  std::vector<BBNumber> refunds;
  MM::Subscriptions heard;
  heard.add(MM::Key::PlusMetal,
            MM::ArgsHandler([&](const MM::Args& args) { refunds.push_back(args.get<BBNumber>()); }));
  resource()->SetMetal(5000);
  // Both calls name the step from (1, 0) before either reply is in. One step is made, so 5000
  // metal ends at 4000 and the other price of 1000 comes back.
  EngineLogic::Reinforce(1, 0, {});
  EngineLogic::Reinforce(1, 0, {});
  session.settle();
  EXPECT_EQ(engineState(), std::pair(1, 1));
  EXPECT_EQ(resource()->Metal(), 4000);
  EXPECT_THAT(refunds, testing::ElementsAre(BBNumber(1000)));

  // A reply counts when it shows exactly the step asked for. From (1, 1) the reply (1, 2) keeps
  // the price; after that, (1, 4) is not the (1, 3) expected, so the price goes back, as it does
  // for a reply without an engine.
  const struct {
    const char* reply;
    bool counts;
  } cases[] = {{R"({"player_engine": {"grade": 1, "reinforce": 2}})", true},
               {R"({"player_engine": {"grade": 1, "reinforce": 4}})", false},
               {R"({"player_engine": {"grade": 2, "reinforce": 0}})", false},
               {"{}", false}};
  for (const auto& [reply, counts] : cases) {
    // Read anew in each round, as replies move the engine, and before the request, as the price
    // belongs to the state that the step starts from.
    const auto [grade, reinforce] = engineState();
    const BBNumber metal = resource()->Metal(), price = EngineDataSet::GetUpPrice(*EngineDataSet::playerEngine());
    refunds.clear();
    int called = 0;
    session.script("engine/reinforce", reply);
    EngineLogic::Reinforce(grade, reinforce, [&] { ++called; });
    session.settle();
    EXPECT_EQ(called, 1) << reply;
    EXPECT_NEAR(resource()->Metal().toDouble(), (counts ? metal - price : metal).toDouble(), 0.01) << reply;
    EXPECT_EQ(refunds.size(), counts ? 0u : 1u) << reply;
  }
}

TEST_F(Growth, AutoReinforceBuysTheLargestStepAndWaitsAfterAFailure) {
  resource()->SetMetal(1000);
  EngineLogic::autoLevelUp(true);
  stepSeconds(2);
  EXPECT_EQ(sent("engine/reinforce"), 0) << "the metal must exceed the price";

  session.network().fail("engine/reinforce", 500);
  // One metal above the price starts a purchase, which fails and leaves 1001. A loop without a
  // pause would ask again within these 10 seconds; the 2 seconds after them bring the retry that
  // reaches (1, 1).
  resource()->SetMetal(1001);
  stepSeconds(10);
  EXPECT_EQ(sent("engine/reinforce"), 1);
  EXPECT_EQ(resource()->Metal(), 1001);
  stepSeconds(2);
  EXPECT_EQ(engineState(), std::pair(1, 1));

  resource()->SetMetal(EngineDataSet::GetUpGradePrice(*EngineDataSet::playerEngine()) + 10);
  stepSeconds(2);
  EXPECT_EQ(engineState(), std::pair(2, 0));
  EXPECT_EQ(sent("engine/passupgrade"), 1);
}

// The loop passes the whole grade only with more metal than it costs. With exactly its price it buys the next step, but
// not at the upgrade step, whose price is then the grade's: a single step too needs more metal than it costs.
TEST_F(Growth, AutoReinforcePassesTheGradeOnlyWithMoreMetalThanItsPrice) {
  const auto plain = findExactGradePrice(false), upgradeStep = findExactGradePrice(true);
  ASSERT_TRUE(plain && upgradeStep);
  // The share puts the metal a millionth to either side of the grade's price. An empty path means
  // that no engine request may go out.
  const struct {
    const char* name;
    EngineState state;
    double share;  // of the grade's price
    std::string_view path;
  } cases[] = {{"just under", *plain, 0.999999, "engine/reinforce"},
               {"exactly", *plain, 1, "engine/reinforce"},
               {"just over", *plain, 1.000001, "engine/passupgrade"},
               {"exactly at the upgrade step", *upgradeStep, 1, ""},
               {"just over at the upgrade step", *upgradeStep, 1.000001, "engine/passupgrade"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    session.arrange([&](sandbox::Call& call) { call.state("player_engine") = c.state.json(); });
    const BBNumber price = EngineDataSet::GetUpGradePrice(*EngineDataSet::playerEngine());
    const BBNumber metal = price * BBNumber(c.share);
    resource()->SetMetal(metal);
    // Rounding in the product could push the metal across the price, and the case would then test
    // something other than its name says.
    ASSERT_EQ(resource()->Metal().CompareTo(price), metal.CompareTo(price))
        << "the metal kept is on the same side of the price";
    const size_t before = session.network().exchanges.size();
    const auto firstStep = [&]() -> std::string {
      for (size_t i = before; i < session.network().exchanges.size(); ++i)
        if (const auto& path = session.network().exchanges[i].path; path.starts_with("engine/")) return path;
      return {};
    };
    EngineLogic::autoLevelUp(true);
    // Stops at the first request; the case that expects none waits the full 2 seconds. The loop is
    // switched off before settling, so that it is not still buying when the next case arranges its
    // engine.
    for (int tick = 0; tick < 20 && firstStep().empty(); ++tick) stepSeconds(0.1);
    EngineLogic::autoLevelUp(false);
    session.settle();
    EXPECT_EQ(firstStep(), c.path);
  }
}

TEST(EngineOperations, SurviveFailuresAndApplyReplies) {
  Session session(Account::Veteran);
  checkOperations(session,
                  {
                      {"engine/page", [] { EngineLogic::Page({}); }},
                      {"engine/reinforce", [] { EngineLogic::Reinforce(5, 2, {}); }},
                      {"engine/passupgrade", [] { EngineLogic::PassUpgrade(5, 3, {}); }},
                      {"engine/upgrade", [] { EngineLogic::Upgrade(6, 10, {}); },
                       R"({"player_engine": {"grade": 7, "reinforce": 0}})"},
                      {"engine_core/level_up", [] { EngineCoreLogic::LevelUp(1, 10, {}); }},
                      {"engine_core/get_core", [] { EngineCoreLogic::GetCore(15, {}); }},
                      {"engine_core/unlock_parts", [] { EngineCoreLogic::UnlockParts(11, {}); }},
                      {"engine_core/buy_parts_piece", [] { EngineCoreLogic::BuyPartsPiece(11, 5, {}); }},
                      {"engine_core/level_up_parts", [] { EngineCoreLogic::LevelUpParts(11, {}); }},
                      {"engine_core/charge_mana", [] { EngineCoreLogic::ChargeMana(2, false, true, {}); }},
                      {"engine_core/charge_metal", [] { EngineCoreLogic::ChargeMetal(1, true, {}); }},
                      {"engine_core/use_charge_metal_ticket", [] { EngineCoreLogic::UseChargeMetalTicket(3, {}); }},
                  });
  // The part stands at level 2 only if the replies in the table were applied to the data set and
  // not merely received.
  EXPECT_EQ(EngineCoreDataSet::GetEngineCoreParts(11)->level, 2);

  BBNumber charged;
  EngineCoreLogic::ChargeMana(1, false, false, [&](BBNumber mana) { charged = mana; });
  session.settle();
  EXPECT_NEAR((charged / EngineCoreDataSet::GetChargeManaEarn()).toDouble(), 1, 1e-5)
      << "the sandbox agrees with the client";
}

TEST_F(Growth, ManaSpentWhileACoreIsPendingLeavesNoDebt) {
  resource()->setMana(110);
  EngineCoreLogic::LevelUp(1, 2, {});
  // The enchantment takes 101 of the 110 mana while the core's 106.704 is still to be paid.
  // Together they exceed the balance by about 98, and the result must stop at 0 rather than fall
  // below it.
  EnchantLogic::levelUp(Tanker, 1);
  session.settle();
  EXPECT_EQ(resource()->mana(), 0);
}

}  // namespace

namespace {

// A goal of cores opened is met by the opening's own reply, so that the guide's arrow does not move on to the next core
// while the goal still reads as unmet.
TEST_F(Growth, OpeningACoreCountsItAtOnce) {
  session.settle();
  session.network().exchanges.clear();
  ASSERT_FALSE(EngineCoreDataSet::GetEngineCore(2)) << "a new account has only the first core";
  resource()->setMana(1e12);
  EngineCoreLogic::GetCore(2, {});
  session.settle();
  // The count is 1 although the account now holds two cores: the one it began with is not counted.
  EXPECT_EQ(MissionDataSet::getMissionTotalCount(MissionModel::Objective::CoreCount), 1);
  EXPECT_EQ(sent("player/sync"), 0) << "without waiting for a report";
}

}  // namespace
