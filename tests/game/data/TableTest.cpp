/*
 * Checks how Table stores rows under one or two keys and how Bean fills a record from JSON. Step
 * is the sample record for both, and levelsOf reduces a list of steps to their levels so that the
 * order can be compared. Bad values surface as Error, while an unknown enum name is logged and
 * leaves the field as it was.
 */
#include "base/BBNumber.h"
#include "base/Containers.h"
#include "base/Error.h"
#include "game/data/Bean.h"
#include "game/data/Table.h"
#include "support/Testing.h"

namespace {

struct Step : Bean {
  NAMED_MEMBER_ENUM(Kind, Plain, Rare);

  int id = 0;
  int level = 0;
  // The default is not the first name of the enum, so a kept default can be told from a fall back
  // to the first value.
  Kind kind = Kind::Rare;
  BBNumber cost;
  std::vector<int> heroes;

  void setdata(const Json& json) override { BEAN_FILL(json, id, level, kind, cost, heroes); }
};

std::vector<int> levelsOf(const RefList<Step>& steps) {
  return mapped(steps, [](const auto& step) { return step->level; });
}

TEST(Table, KeepsTheOrderOfArrivalAndReplacesInPlace) {
  Table<Step, &Step::id, &Step::level> steps;
  steps.load(Json::parse(R"([{"id": 2, "level": 9}, {"id": 1, "level": 5}, {"id": 2, "level": 3}])"));
  steps.merge(Json::parse(R"({"id": 2, "level": 9, "kind": "plain"})"));
  steps.merge(Json());

  // Rows group by id in the order in which the ids first arrive: 2 with 9 and 3, then 1 with 5.
  // The merged row takes the old place of (2, 9), and the null merge changes nothing.
  EXPECT_THAT(levelsOf(steps.list()), testing::ElementsAre(9, 3, 5));
  EXPECT_THAT(levelsOf(steps.list(2)), testing::ElementsAre(9, 3));
  EXPECT_EQ(steps.find(2, 9)->kind, Step::Kind::Plain);
  EXPECT_FALSE(steps.find(2, 5));
  EXPECT_TRUE(steps.list(7).empty());
}

TEST(Table, ABadRowLeavesTheOldContentWhole) {
  Table<Step, &Step::id> steps;
  steps.load(Json::parse(R"([{"id": 1, "level": 4}])"));
  // The row with id 2 is good and precedes the bad one, so a load that stored rows as it read them
  // would show here.
  EXPECT_THROW(steps.load(Json::parse(R"([{"id": 2}, {"id": 3, "heroes": "12abc"}])")), Error);
  EXPECT_THAT(levelsOf(steps.list()), testing::ElementsAre(4));
}

TEST(Bean, ReadsBigNumbersAndIdListsAndKeepsTheDefaultOfAnUnknownName) {
  LogCapture log;
  const auto step = Bean::makeBean<Step>(Json::parse(R"({"kind": "Mythic", "cost": "1.5E+030", "heroes": "3  7 7"})"));
  EXPECT_EQ(step->kind, Step::Kind::Rare);
  EXPECT_TRUE(log.saw("Mythic"));
  EXPECT_TRUE(step->cost == BBNumber(1.5e30));
  EXPECT_THAT(step->heroes, testing::ElementsAre(3, 7, 7));
}

TEST(Bean, AFailedFillNamesTheRecordTheKeyAndTheValue) {
  const struct {
    const char *json, *key, *value;
  } cases[] = {
      {R"({"level": "high"})", "level", "high"},
      {R"({"level": 1e12})", "level", "1000000000000"},
      {R"({"heroes": "3 12abc"})", "heroes", "12abc"},
      {R"({"cost": "lots"})", "cost", "lots"},
      {R"({"id": [1]})", "id", "[1]"},
  };
  for (const auto& [json, key, value] : cases) {
    try {
      Bean::makeBean<Step>(Json::parse(json));
      ADD_FAILURE() << json;
    } catch (const Error& error) {
      EXPECT_THAT(error.what(),
                  testing::AllOf(testing::HasSubstr("Step"), testing::HasSubstr(fmt::format("\"{}\"", key)),
                                 testing::HasSubstr(value)));
    }
  }
  EXPECT_THROW(Bean::makeBean<Step>(Json::parse("[1, 2]")), Error);
}

}  // namespace
