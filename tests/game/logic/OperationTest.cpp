#include "control/ui/UIManager.h"
#include "game/data_set/MissionDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/Operation.h"
#include "game/reward/ResultItem.h"
#include "support/Session.h"

namespace {

using Target = ResultItem::Target;

// Gains 50 cash and spends 20, leaving 777; makes the daily mission 101 claimable.
constexpr auto Reply = R"({
  "result": [{"type": "Acquire", "target": "Cash", "amount": 50, "bean": {"cash1": 797, "cash2": 0}},
             {"type": "Consume", "target": "Cash", "amount": 20, "bean": {"cash1": 777, "cash2": 0}}],
  "player_mission_list": {"can_clear_limit_list": [{"mission_id": 101, "mission_type": "Daily", "state": "CanClear"}]}
})";

int cash() { return PlayerDataSet::playerResource()->GetResource(Target::Cash).toInt(); }

TEST(Operation, AppliesTheRewardsAndTheMissionBlockInTheOrderThatTheHandlerAsks) {
  struct Case {
    const char* name;
    Operation::Blocks blocks;
    bool cashBetween, missionsBetween, missionsAfter, toasts;
  };
  const Case cases[] = {
      {"the frame", {}, true, false, true, true},
      {"missions first", {.missionsFirst = true}, false, true, true, true},
      {"no mission block", {.missions = false}, true, false, false, false},
      {"no toasts", {.toasts = false}, true, false, true, false},
  };
  for (Case c : cases) {
    Session session;
    session.settle();
    MissionDataSet::CheckExistCanClear();
    ASSERT_FALSE(MissionDataSet::CanClearTotal()) << "a new account has nothing to claim";
    ASSERT_NE(cash(), 777);
    int toasts = 0;
    const auto listener = UIManager::onToast().add([&](const std::string&) { ++toasts; });
    bool ran = false;
    c.blocks.between = [&] {
      ran = true;
      EXPECT_EQ(cash() == 777, c.cashBetween) << c.name;
      EXPECT_EQ(MissionDataSet::CanClearTotal(), c.missionsBetween) << c.name;
    };
    const auto applied = Operation::applyResult({.json = Json::parse(Reply)}, c.blocks);
    UIManager::onToast().remove(listener);
    EXPECT_TRUE(ran) << c.name;
    EXPECT_EQ(cash(), 777) << c.name;
    EXPECT_EQ(MissionDataSet::CanClearTotal(), c.missionsAfter) << c.name;
    EXPECT_EQ(toasts > 0, c.toasts) << c.name;
    ASSERT_EQ(applied.items.size(), 2u) << "costs are read with the gains";
    ASSERT_EQ(applied.gained().size(), 1u);
    EXPECT_EQ(applied.one()->amount, 50);
  }
}

TEST(Operation, AReplyWithoutRewardsGivesNoItems) {
  Session session;
  session.settle();
  const auto applied = Operation::applyResult({.json = Json::object()});
  EXPECT_TRUE(applied.items.empty());
  EXPECT_FALSE(applied.one());
}

}  // namespace
