/*
 * Checks the prices and step counts of an engine, then the earnings, level-up costs and charges of
 * engine cores. The engine tests load a small grade table before they build an engine, because its
 * step total is counted from those grades. The EngineCores tests share a fixture with three cores
 * and three parts: they set what the player owns, ask for a recount and read the figures. Setting
 * a part does not change the earnings by itself, so the recount has to come in between.
 */
#include "game/data/engine/PlayerEngine.h"
#include "game/data_set/EngineCoreDataSet.h"
#include "game/data_set/EngineDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "support/Session.h"
#include "util/TimeControl.h"

namespace {

using namespace EngineCoreDataSet;

TEST(EngineDataSet, PricesFollowTheStepsTaken) {
  EngineDataSet::InitModel(Json::parse(R"({"engine_model_set": {"engine_const": {}, "engine_model": [
      {"grade": 1, "reinforce_count": 2}, {"grade": 2, "reinforce_count": 2}]}})"));
  // A grade takes its reinforce_count steps plus one that leads to the next grade, so grade 2 with
  // 2 steps stands at 2 + 1 + 2 = 5. The price of the whole grade runs from the current step
  // through that last one: at grade 1 with 1 step it is 1560 + 6084.
  const struct {
    int grade, reinforce, total, nextGrade;
    double step, wholeGrade;
  } cases[] = {{1, 0, 0, 1, 1000, 1000 + 1560 + 6084},
               {1, 1, 1, 1, 1560, 1560 + 6084},
               {1, 2, 2, 2, 6084, 6084},
               {2, 2, 5, 3, 44555.16, 44555.16}};
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.total);
    const auto engine =
        Bean::makeBean<PlayerEngine>(Json::object({{"grade", expected.grade}, {"reinforce", expected.reinforce}}));
    EXPECT_EQ(engine->TotalReinforce, expected.total);
    EXPECT_EQ(engine->GetNextGrade(), expected.nextGrade);
    EXPECT_NEAR(EngineDataSet::GetUpPrice(*engine).toDouble(), expected.step, 0.05);
    EXPECT_NEAR(EngineDataSet::GetUpGradePrice(*engine).toDouble(), expected.wholeGrade, 0.05);
  }
  EXPECT_EQ(EngineDataSet::CreateManaAmount(2, 3), 8000);
  EXPECT_EQ(EngineDataSet::CreateManaAmount(3, 3), 0);
}

TEST(EngineDataSet, StepsFromATableOfHugeGradesStopAtTheTop) {
  EngineDataSet::InitModel(Json::parse(R"({"engine_model_set": {"engine_const": {}, "engine_model": [
      {"grade": 1, "reinforce_count": 2147483647}, {"grade": 2, "reinforce_count": 5}, {"grade": 3}]}})"));
  const auto engine = Bean::makeBean<PlayerEngine>(Json::object({{"grade", 3}, {"reinforce", 0}}));
  // The plain sum would be 2147483647 + 1 + 5 + 1, which no longer fits an int, so the count stays
  // at the largest int instead of turning negative.
  EXPECT_EQ(engine->TotalReinforce, std::numeric_limits<int>::max());
}

class EngineCores : public testing::Test {
 protected:
  EngineCores() {
    initModel(Json::parse(R"({"engine_core_set": {
        "const": {"earn_mana_tick": 4, "charge_mana_reward_time": 42, "charge_mana_multiply": 2, "charge_mana_tick": 600, "charge_mana_count": 3},
        "core": [{"id": 1, "group": 3, "base_mana_earn": "10", "base_level_up_cost": "100"},
                 {"id": 2, "group": 1, "base_mana_earn": "100", "base_level_up_cost": "0"}, {"id": 3, "base_mana_earn": "7"}],
        "parts": [{"id": 1, "core_id": 1, "effect_type": "IncCoreManaEarnGroup3", "base_effect_value": 0.25},
                  {"id": 2, "core_id": 2, "effect_type": "IncAllManaEarn", "base_effect_value": 0.25},
                  {"id": 3, "core_id": 1, "effect_type": "DecCoreLevelUpCost", "base_effect_value": 0.01}]}})"));
  }

  // Parts add up over several calls, and a second call for the same id replaces its level.
  static void own(int partsId, int level) {
    SetEngineCoreParts(Json::object({{"engine_core_parts_id", partsId}, {"level", level}}));
  }

  // A member is constructed before the constructor's body runs, so the session is already open
  // when the tables load. Each test gets a fixture, and thus a session, of its own.
  Session session;
};

TEST_F(EngineCores, PartsRaiseTheirGroupOrAllCores) {
  SetEngineCore(
      Json::parse(R"([{"engine_core_id": 1, "level": 4}, {"engine_core_id": 2, "level": 1}, {"engine_core_id": 3}])"));
  own(1, 2);
  own(2, 1);
  UpdateManaEarn();
  // Core 1 makes 10 * 4 = 40. Part 1 adds 2 * 0.25 for group 3, part 2 adds 0.25 for all cores,
  // and the two kinds multiply to give 75. Core 2 is in group 1 and gets 125; core 3 has no level
  // and adds nothing to the 200.
  EXPECT_EQ(GetManaEarn(1), 40 * 1.5 * 1.25);
  EXPECT_EQ(GetManaEarn(2), 100 * 1.25);
  EXPECT_EQ(GetManaEarnAll(true), 200);
  // A reward time of 42 holds 10 whole ticks of 4, and the multiplier doubles the result.
  EXPECT_EQ(GetChargeManaEarn(), 200 * 10 * 2);
  EXPECT_EQ(GetChargeMetalEarn(), 102) << "two open cores at account level 1";
}

TEST_F(EngineCores, ARaisedPartRecountsItsKindAndOnlyTheCoresThatItRaises) {
  SetEngineCore(Json::parse(R"([{"engine_core_id": 1, "level": 4}, {"engine_core_id": 2, "level": 1}])"));
  UpdateManaEarn();
  own(1, 2);
  own(2, 1);
  // The argument is a part id, but what gets recounted is the effect type of that part; part 2 has
  // another type and is not yet felt.
  UpdatePartsEffectValue(1);
  EXPECT_EQ(GetManaEarn(1), 40 * 1.5) << "its group";
  EXPECT_EQ(GetManaEarn(2), 100) << "the other kind waits for its own update";
  UpdatePartsEffectValue(2);
  EXPECT_EQ(GetManaEarn(1), 40 * 1.5 * 1.25);
  EXPECT_EQ(GetManaEarn(2), 100 * 1.25);
  own(1, 0);
  UpdatePartsEffectValue(1);
  EXPECT_EQ(GetManaEarn(1), 40 * 1.25) << "a locked part adds nothing";
}

TEST_F(EngineCores, APartThatTheTablesDoNotKnowEarnsNothingAndStopsNoOther) {
  SetEngineCore(Json::parse(R"([{"engine_core_id": 1, "level": 4}, {"engine_core_id": 9, "level": 2}])"));
  own(1, 2);
  own(77, 5);
  const LogCapture log;
  UpdateManaEarn();
  EXPECT_EQ(GetManaEarn(1), 40 * 1.5);
  EXPECT_EQ(GetManaEarn(9), 0) << "a core without a row";
  EXPECT_TRUE(log.saw("77"));
}

TEST_F(EngineCores, TheLargestLevelUpIsWhatTheManaPaysFor) {
  EXPECT_NEAR(GetCoreLevelUpCost(1, 1, 1).toDouble(), 52, 1e-3);
  own(3, 10);
  // Ten levels of 0.01 make 0.1, which cuts the cost by the factor e^-0.1 = 0.904837 and not by
  // 0.9. Costs take the part into account without an update call.
  EXPECT_NEAR(GetCoreLevelUpCost(1, 1, 1).toDouble(), 52 * 0.904837, 1e-3);

  for (const int levels : {0, 1, 10, 37, 100, 1234}) {
    // The small surplus keeps rounding from losing the last level and is too little to pay for
    // another one.
    PlayerDataSet::playerResource()->setMana(GetCoreLevelUpCost(1, 5, levels) * 1.00001);
    EXPECT_EQ(GetMaxLevelUpByMana(1, 5), levels);
  }
  EXPECT_GT(GetMaxLevelUpByMana(2, 5), 1'000'000) << "the search ends although the levels are free";
}

TEST_F(EngineCores, ChargesPileUpBetweenNoneAndTheCap) {
  const int64_t now = TimeControl::getCurrentServerTime();
  // A charge is ready every 600 seconds, up to 3. An age of -1300 means a start in the future, so
  // none is ready and the first comes after 1300 + 600 = 1900 seconds. At the cap no further
  // charge is due, and the time is 0.
  const struct {
    int age, count;
    int64_t nextAt;
  } cases[] = {{-1300, 0, now + 1900}, {599, 0, now + 1}, {1200, 2, now + 600}, {9000, 3, 0}};
  for (const auto& [age, count, nextAt] : cases) {
    SetPlayerEngineCore(Json::object({{"charge_mana_at", now - age}}));
    EXPECT_EQ(GetPlayerEngineCore()->GetCanChargeManaCount(), count) << age;
    EXPECT_EQ(GetPlayerEngineCore()->NextChargeManaAt(), nextAt) << age;
  }
  EXPECT_EQ(GetPlayerEngineCore()->GetCanChargeMetalCount(), 0) << "a tick of 0";
}

TEST_F(EngineCores, ACutOfTheCostIsRoundedDown) {
  // The cut of 12.3456% drops its extra digits, while the gain below is rounded to the nearest
  // hundredth.
  EXPECT_THAT(GetPartsEffectValueText(EffectType::DecCoreLevelUpCost, 0.123456f), testing::EndsWith("\u00A0-12.34%"));
  EXPECT_THAT(GetPartsEffectValueText(EffectType::IncAllManaEarn, 0.123456f), testing::EndsWith("\u00A0+12.35%"));
}

}  // namespace
