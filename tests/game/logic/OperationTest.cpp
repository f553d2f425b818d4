/*
 * Checks how `Operation::applyResult` turns a reply into changes of the player's data, and what
 * the handlers built on such replies pass on. The first test fixes the order of rewards, the
 * handler's own step and the mission block. The second compares the ways of reading the items, and
 * the third sends the same item lists through several real handlers. The item lists carry a
 * balance in their `bean`, so the cash that is left shows which item was applied last.
 */
#include <optional>

#include "control/ui/UIManager.h"
#include "game/data_set/ArenaDataSet.h"
#include "game/data_set/MissionDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/ArenaLogic.h"
#include "game/logic/FamiliarLogic.h"
#include "game/logic/GVGLogic.h"
#include "game/logic/GachaLogic.h"
#include "game/logic/MissionLogic.h"
#include "game/logic/Operation.h"
#include "game/reward/ResultItem.h"
#include "game/reward/ResultItemUtil.h"
#include "support/Session.h"

namespace {

using Target = ResultItem::Target;

// Gains 50 cash and spends 20, leaving 777; makes the daily mission 101 claimable.
constexpr auto Reply = R"({
  "result": [{"type": "Acquire", "target": "Cash", "amount": 50, "bean": {"cash1": 797, "cash2": 0}},
             {"type": "Consume", "target": "Cash", "amount": 20, "bean": {"cash1": 777, "cash2": 0}}],
  "player_mission_list": {"can_clear_limit_list": [{"mission_id": 101, "mission_type": "Daily", "state": "CanClear"}]}
})";

// The balance as a plain number, read anew at each call, so it can be compared before, during and
// after a reply is applied.
int cash() { return PlayerDataSet::playerResource()->GetResource(Target::Cash).toInt(); }

// The `between` step is the probe: it looks at cash and missions in the middle of applyResult, and
// the same values are checked again at the end.
TEST(Operation, AppliesTheRewardsAndTheMissionBlockInTheOrderThatTheHandlerAsks) {
  struct Case {
    const char* name;
    Operation::Blocks blocks;
    // What is expected during the `between` step, after it, and whether a toast was shown at all.
    bool cashBetween, missionsBetween, missionsAfter, toasts;
  };
  // By default rewards come before the step and missions after it; `missionsFirst` turns that
  // around. The third row expects no toast although toasts are on, so the toast seen in the other
  // rows comes with the mission block.
  const Case cases[] = {
      {"the frame", {}, true, false, true, true},
      {"missions first", {.missionsFirst = true}, false, true, true, true},
      {"no mission block", {.missions = false}, true, false, false, false},
      {"no toasts", {.toasts = false}, true, false, true, false},
  };
  // Copied, because the `between` step is put into the case below and the table is const.
  for (Case c : cases) {
    Session session;
    session.settle();
    // Brings the claimable state up to date before the start values are checked. If a mission were
    // claimable already, or cash were 777, the later checks would prove nothing.
    MissionDataSet::CheckExistCanClear();
    ASSERT_FALSE(MissionDataSet::CanClearTotal()) << "a new account has nothing to claim";
    ASSERT_NE(cash(), 777);
    int toasts = 0;
    // Refers to a counter that lives for one round, so the listener is removed before the round
    // ends.
    const auto listener = UIManager::onToast().add([&](const std::string&) { ++toasts; });
    bool ran = false;
    c.blocks.between = [&] {
      ran = true;
      EXPECT_EQ(cash() == 777, c.cashBetween) << c.name;
      EXPECT_EQ(MissionDataSet::CanClearTotal(), c.missionsBetween) << c.name;
    };
    const auto applied = Operation::applyResult({.json = Json::parse(Reply)}, c.blocks);
    UIManager::onToast().remove(listener);
    // Without this, a step that was never called would leave its expectations unchecked and the
    // case would pass.
    EXPECT_TRUE(ran) << c.name;
    EXPECT_EQ(cash(), 777) << c.name;
    EXPECT_EQ(MissionDataSet::CanClearTotal(), c.missionsAfter) << c.name;
    EXPECT_EQ(toasts > 0, c.toasts) << c.name;
    EXPECT_EQ(applied.size(), 2u) << "costs are read with the gains";
  }
}

// Applies one reply in three ways, once with rewards and once with an empty object. Without
// rewards the lists are empty, the single item is null and cash stays as it was.
TEST(Operation, EachReadingAppliesTheRewardsAndReturnsWhatItTakes) {
  using ResultItemUtil::setResultItemAndGetAcquireList, ResultItemUtil::setResultItemAndGetAcquireOne;
  const auto amounts = [](const RefList<ResultItem>& items) { return mapped(items, &ResultItem::amount); };
  for (const bool rewards : {true, false}) {
    Session session;
    session.settle();
    const Response res{.json = rewards ? Json::parse(Reply) : Json::object()};
    const int before = cash();
    // The same reply is applied three times over. Cash still ends at 777, since the `bean` holds
    // the balance after an item and not a difference to add.
    const auto all = Operation::applyResult(res, {.missions = false});
    const auto gained = Operation::applyResult(res, setResultItemAndGetAcquireList, {.missions = false});
    const auto one = Operation::applyResult(res, setResultItemAndGetAcquireOne, {.missions = false});
    if (rewards) {
      EXPECT_THAT(amounts(all), testing::ElementsAre(50, 20));
      EXPECT_THAT(amounts(gained), testing::ElementsAre(50));
      ASSERT_TRUE(one);
      EXPECT_EQ(one->amount, 50);
      EXPECT_EQ(cash(), 777) << "every reading applies the costs as well";
    } else {
      EXPECT_TRUE(all.empty());
      EXPECT_TRUE(gained.empty());
      EXPECT_FALSE(one);
      EXPECT_EQ(cash(), before);
    }
  }
}

// The handlers of operations that grant one thing hand on the first gain of their reply.
TEST(Operation, AHandlerThatGrantsOneThingTakesTheFirstGain) {
  using Taken = Ref<ResultItem>;
  struct Handler {
    const char* path;
    // Sends the operation and stores the item that the handler hands on, which may be null.
    std::function<void(Taken&)> send;
    /// The reply beside its "result", which the case gives.
    std::function<Json(Session&)> reply = [](Session&) { return Json::object(); };
  };
  const Handler handlers[] = {
      {"familiar/reset", [](Taken& taken) { FamiliarLogic::Reset(1, [&](Taken item) { taken = item; }); }},
      {"arena/arena_end",
       [](Taken& taken) { ArenaLogic::End(true, [&](auto) { taken = ArenaDataSet::battleReward(); }); },
       [](Session& session) {
         // The end of a battle needs one that was started, and its reply has blocks besides the
         // items. So a battle is set up and the sandbox's own reply is taken as the base.
         ArenaLogic::ArenaPage({});
         session.settle();
         ArenaLogic::Start(ArenaDataSet::TargetInfoDic().at(2).playerId, {}, {});
         session.settle();
         return session.ask("arena/arena_end", {{"is_win", true}}).json;
       }},
      {"mission/short_event_mission_clear",
       [](Taken& taken) { MissionLogic::ShortEventMissionClear(1, 1, 1, [&](Taken item) { taken = item; }); }},
      {"gacha/use_mileage_event",
       [](Taken& taken) { GachaLogic::useMileageEvent(2, 1, [&](Taken item) { taken = item; }); }},
      {"gvg/buy_ticket", [](Taken& taken) { GVGLogic::BuyTicket(1, [&](Taken item) { taken = item; }); }},
  };
  // The three balances follow from each other: 777 after the cost, 777 + 50 = 827 after the gain,
  // 827 + 7 = 834 after another.
  constexpr auto Cost = R"({"type": "Consume", "target": "Cash", "amount": 20, "bean": {"cash1": 777, "cash2": 0}})";
  constexpr auto Gain = R"({"type": "Acquire", "target": "Cash", "amount": 50, "bean": {"cash1": 827, "cash2": 0}})";
  constexpr auto Another = R"({"type": "Acquire", "target": "Cash", "amount": 7, "bean": {"cash1": 834, "cash2": 0}})";
  struct Case {
    std::string result;
    std::optional<int> taken;  // the amount of the item handed on, if any
    bool warns;
  };
  const Case cases[] = {
      {fmt::format("[{}]", Cost), std::nullopt, false},
      {fmt::format("[{}, {}]", Cost, Gain), 50, false},
      {fmt::format("[{}, {}]", Gain, Another), 50, true},
  };
  for (const auto& handler : handlers) {
    for (const auto& c : cases) {
      // A new session for each pair of handler and case, so neither balances nor scripted replies
      // reach the next pair.
      Session session(Account::Veteran);
      session.settle();
      Json reply = handler.reply(session);
      // Replaces the item list and leaves the other blocks of the reply as they are.
      reply.set("result", Json::parse(c.result));
      session.script(handler.path, reply.dump());
      LogCapture log;
      auto taken = makeRef<ResultItem>();
      // Tells a missing callback from one that brings null. Null becomes an empty optional, while
      // a -1 left in place matches none of the cases.
      taken->amount = -1;  // until the handler calls back
      handler.send(taken);
      session.settle();
      const auto label = fmt::format("{} with {}", handler.path, c.result);
      EXPECT_EQ(taken ? std::optional(taken->amount) : std::nullopt, c.taken) << label;
      // The warning belongs to the case with two gains. The first gain is still the one handed on,
      // so the second is logged rather than lost in silence.
      EXPECT_EQ(log.saw("setResultItemAndGetAcquireOne Warning!! Multi reward."), c.warns) << label;
      EXPECT_THAT(log.errors, testing::IsEmpty()) << label;
      // The last balance depends on the case: 834 with two gains, 827 with one, and 777 when there
      // was just the cost.
      EXPECT_EQ(cash(), c.warns ? 834 : c.taken ? 827 : 777) << label << ": every item is applied";
    }
  }
}

}  // namespace
