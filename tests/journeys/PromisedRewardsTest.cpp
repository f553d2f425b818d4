#include <functional>
#include <map>
#include <memory>

#include "base/BBNumber.h"
#include "base/Text.h"
#include "control/ui/UIManager.h"
#include "drive/Driver.h"
#include "game/data/fly_island/PlayerFlyIsland.h"
#include "game/data/mine/PlayerMagiciteMine.h"
#include "game/data/tower/PlayerTower.h"
#include "game/data/tower/TowerModel.h"
#include "game/data_set/FlyIslandDataSet.h"
#include "game/data_set/MagiciteMineDataSet.h"
#include "game/data_set/TowerDataSet.h"
#include "game/reward/ResultItemUtil.h"
#include "sandbox/core/Call.h"
#include "support/Screens.h"
#include "util/Locale.h"

// What a mode's card, preview or confirmation shows is what the reply then pays: each case reads the number off the
// screen, plays the battle or the sweep as a player would, and compares it with what the reply credits.
namespace {

using Target = ResultItem::Target;
using UI::Type;

/// Adds up what the next reply to a path credits, by target. What it learns outlives it, as the rule may.
class Credit {
 public:
  Credit(drive::Driver& driver, const std::string& path) {
    driver.network().spoil(path, [seen = _seen](engine::HttpReply& reply) {
      seen->hasArrived = true;
      const Json body = Json::parse(reply.body);
      for (const Json& entry : body["response"]["result"]) {
        if (entry["type"].text() == "Acquire")
          seen->totals[entry["target"].text()] += BBNumber(entry["big_amount"].text());
      }
    });
  }

  bool hasArrived() const { return _seen->hasArrived; }

  BBNumber of(Target target) const {
    const auto found = _seen->totals.find(enumName(target));
    return found == _seen->totals.end() ? BBNumber::Zero : found->second;
  }

 private:
  struct Seen {
    std::map<std::string, BBNumber> totals;
    bool hasArrived = false;
  };
  std::shared_ptr<Seen> _seen = std::make_shared<Seen>();
};

struct Promise {
  const char* name;
  /// Changes the account before the world map is opened.
  std::function<void(sandbox::Call&)> prepare;
  /// Taps from the world map to the page.
  std::vector<const char*> way;
  Type page;
  /// Taps on the page before the promise is read, such as the choice of a floor.
  std::vector<const char*> choose;
  /// The text of the promised amount, and a popup to close after reading it.
  const char* shown;
  const char* shownIn = nullptr;
  /// What is paid; asked once the page is open.
  std::function<Target()> target;
  const char* path;
  /// Taps to the reply; returns how many times over the reply pays what is shown.
  std::function<double(drive::Driver&)> play;
  /// A mark that, when shown, says the pay is doubled today; `spelled` when the amount text then adds the bonus.
  const char* doubledBy = nullptr;
  bool spelled = false;
  /// The reply pays the shown amount with a bonus in whole units, rounded down.
  bool isRoundedDown = false;
};

void PrintTo(const Promise& promise, std::ostream* out) { *out << promise.name; }

void tapAll(drive::Driver& driver, const std::vector<const char*>& widgets) {
  for (const char* each : widgets) driver.tap(each);
}

void openMap(drive::Driver& driver) {
  driver.tap("StageMain/worldmapBtn");
  driver.expect(Type::Worldmap);
  driver.waitUntil([] { return widget("Worldmap/flyIsland").isShown(); }, "the tiles to show");
  driver.wait(1.5);  // the rest of the reveal, during which taps are ignored
}

/// Taps the start button, says yes to a party with an empty place, and waits for the battle's result.
std::function<double(drive::Driver&)> fight(const char* button, Type result) {
  return [=](drive::Driver& driver) {
    driver.tap(button);
    driver.wait(0.5);
    if (UIManager::isActive(Type::CommonPopup)) driver.tap("CommonPopup/yesBtn");
    driver.waitUntil([=] { return UIManager::isActive(result); }, "the battle's result", 300);
    return 1.0;
  };
}

/// Confirms the count popup at the count it starts on, and answers with that count.
std::function<double(drive::Driver&)> sweep(const char* button, const char* popup = "MultiPay") {
  return [=](drive::Driver& driver) {
    driver.tap(button);
    // "chosen / most"
    const int count = text::toInt(text::split(textOf(fmt::format("{}/countText", popup)), " / ").at(0));
    driver.tap(fmt::format("{}/confirmBtn", popup));
    return static_cast<double>(count);
  };
}

/// Plays on, and counts the bonus that the page shows beside the reward, as "+12.5%", into the times paid.
std::function<double(drive::Driver&)> withBonus(const char* bonusText, std::function<double(drive::Driver&)> play) {
  return [=](drive::Driver& driver) {
    std::string bonus = textOf(bonusText);
    std::erase_if(bonus, [](char c) { return c == '+' || c == '%' || c == ','; });
    return play(driver) * (1 + std::stod(bonus) / 100);
  };
}

/// The level that the client reported of the last battle on a path.
int reportedLevel(drive::Driver& driver, std::string_view path) {
  const auto sent = driver.network().sentTo(path);
  if (sent.empty()) return 0;
  const auto level = sent.back().fields.find("level");
  return level == sent.back().fields.end() ? 0 : text::toInt(level->second);
}

const Promise promises[] = {
    {.name = "MineSweep",
     .prepare = [](sandbox::Call& call) { call.state("player_magicite_mine").set("stage", 4).set("ticket", 3); },
     .way = {"Worldmap/magiciteMine"},
     .page = Type::MagiciteMine,
     .choose = {"MagiciteMine/prevStageBtn"},
     .shown = "MagiciteMine/clearRewardSlot/amountText",
     .target = [] { return Target::Magicite; },
     .path = "magicite_mine/sweep",
     .play = sweep("MagiciteMine/sweepBtn"),
     .doubledBy = "MagiciteMine/bonusDayObj"},
    {.name = "MineDig",
     .prepare = [](sandbox::Call& call) { call.state("player_magicite_mine").set("stage", 0).set("ticket", 3); },
     .way = {"Worldmap/magiciteMine"},
     .page = Type::MagiciteMine,
     .shown = "MagiciteMine/clearRewardSlot/amountText",
     .target = [] { return Target::Magicite; },
     .path = "magicite_mine/battle_end",
     // The card promises a clear: a dig that stops short pays by the level that it reached.
     .play =
         [](drive::Driver& driver) {
           fight("MagiciteMine/startBtn", Type::MagiciteMineBattleResult)(driver);
           const bool isClear =
               reportedLevel(driver, "magicite_mine/battle_end") == MagiciteMineDataSet::GetStageModel(5)->level;
           return isClear ? 1.0 : 0.0;
         },
     .doubledBy = "MagiciteMine/bonusDayObj"},
    {.name = "IslandSweep",
     // The island's party has won there before: its two heroes of earth come with the sweep's bonus.
     .prepare =
         [](sandbox::Call& call) {
           Json saved = *sandbox::findRow(call.state("party"), "type", "FlyIslandEarth");
           call.state("player_fly_island_party") = Json::array({saved.set("party_type", "FlyIslandEarth")});
         },
     .way = {"Worldmap/flyIsland", "FlyIslandChoice/island3"},
     .page = Type::FlyIsland,
     .shown = "FlyIsland/rewardSlot/amountText",
     .target = [] { return FlyIslandDataSet::GetModel(3)->rewardType; },
     .path = "fly_island/sweep",
     // The sweep pays with the bonus of the party that last won the island.
     .play = withBonus("FlyIsland/sweepBonusText", sweep("FlyIsland/sweepBtn")),
     .doubledBy = "FlyIsland/dailyBonusObj",
     .spelled = true,
     .isRoundedDown = true},
    {.name = "IslandBattle",
     .way = {"Worldmap/flyIsland", "FlyIslandChoice/island3"},
     .page = Type::FlyIsland,
     .shown = "FlyIsland/rewardSlot/amountText",
     .target = [] { return FlyIslandDataSet::GetModel(3)->rewardType; },
     .path = "fly_island/win",
     .play = withBonus("FlyIsland/bonusText", fight("FlyIsland/battleBtn", Type::BattleResultFlyIsland)),
     .doubledBy = "FlyIsland/dailyBonusObj",
     .spelled = true,
     .isRoundedDown = true},
    {.name = "SoulDungeonBattleCoins",
     .way = {"Worldmap/soulDungeon"},
     .page = Type::SoulDungeon,
     .choose = {"SoulDungeon/floor1", "SoulDungeon/floor1/detailBtn"},
     .shown = "SoulDungeonEnemyInfo/soulReward/amountText",
     .shownIn = "SoulDungeonEnemyInfo",
     .target = [] { return Target::SoulCoin; },
     .path = "soul_dungeon/win",
     .play = fight("SoulDungeon/battleBtn", Type::BattleResultSoul)},
    {.name = "SoulDungeonSweepOrbs",
     .prepare =
         [](sandbox::Call& call) { call.state("player_soul_dungeon").set("max_floor_id", 2).set("play_floor", ""); },
     .way = {"Worldmap/soulDungeon"},
     .page = Type::SoulDungeon,
     .choose = {"SoulDungeon/floor2", "SoulDungeon/floor2/detailBtn"},
     .shown = "SoulDungeonEnemyInfo/orbReward/amountText",
     .shownIn = "SoulDungeonEnemyInfo",
     .target = [] { return Target::EquipmentOrb; },
     .path = "soul_dungeon/sweep",
     .play =
         [](drive::Driver& driver) {
           driver.tap("SoulDungeon/sweepBtn");
           driver.tap("CommonPopup/yesBtn");
           return 1.0;
         }},
    {.name = "Tower",
     .way = {"Worldmap/tower"},
     .page = Type::Tower,
     .shown = "Tower/rewardSlot/amountText",
     .target = [] { return TowerDataSet::getTowerModel(TowerDataSet::getPlayerTower()->floor)->rewardType; },
     .path = "tower/tower_end",
     .play = fight("Tower/battleBtn", Type::BattleResultTower)},
    {.name = "FloorBattle",
     .way = {"Worldmap/gvg"},
     .page = Type::GVG,
     .shown = "GVG/tokenReward/amountText",
     .target = [] { return Target::GVGEventToken; },
     .path = "gvg/battle_end",
     // The floor pays its tokens for each level of its boss.
     .play =
         [](drive::Driver& driver) {
           fight("GVG/battleBtn", Type::BattleResultGVG)(driver);
           return static_cast<double>(reportedLevel(driver, "gvg/battle_end"));
         }},
    {.name = "FloorSweep",
     .prepare =
         [](sandbox::Call& call) {
           call.state("player_gvg").set("floor", 1).set("ticket", 2);
           call.state("player_gvg_floor") =
               Json::array({Json::object({{"floor", 1}, {"level", 7}, {"damage", "1000"}, {"is_first_clear", true}})});
         },
     .way = {"Worldmap/gvg"},
     .page = Type::GVG,
     .shown = "GVG/tokenReward/amountText",
     .target = [] { return Target::GVGEventToken; },
     .path = "gvg/sweep",
     // Each sweep pays the floor's best battle: seven levels.
     .play = [](drive::Driver& driver) { return 7 * sweep("GVG/sweepBtn")(driver); }},
    {.name = "EventDungeonSweep",
     .way = {"Worldmap/eventDungeon"},
     .page = Type::EventDungeon,
     .choose = {"EventDungeon/scroll/1"},
     .shown = "EventDungeon/maxRewardSlot/amountText",
     .target = [] { return Target::DungeonEventTokenA; },
     .path = "event/dungeon_sweep",
     // The tokens come with the bonus that the page shows beside them.
     .play = withBonus("EventDungeon/sweepBonusText", sweep("EventDungeon/sweepBtn", "PopupMultiPayEventDungeon")),
     .isRoundedDown = true},
};

class PromisedRewards : public testing::TestWithParam<Promise> {};

TEST_P(PromisedRewards, AreWhatTheReplyPays) {
  const Promise& promise = GetParam();
  drive::Driver driver({.veteran = true});
  driver.start();
  if (promise.prepare) driver.server().run(promise.prepare);
  openMap(driver);
  tapAll(driver, promise.way);
  driver.expect(promise.page, 30);
  driver.wait(0.5);
  tapAll(driver, promise.choose);

  const std::string shown = textOf(promise.shown);
  const bool isDoubled = promise.doubledBy && widget(promise.doubledBy).isShown();
  if (promise.shownIn) driver.back();
  const Target target = promise.target();
  Credit credit(driver, promise.path);
  const double times = promise.play(driver);
  driver.waitUntil([&] { return credit.hasArrived(); }, "the reply");
  ASSERT_GT(times, 0) << "nothing was played to its end";

  const BBNumber paid = credit.of(target);
  const BBNumber share = paid / BBNumber(times * (isDoubled ? 2 : 1));
  // What was rounded down comes back with the least whole amount that pays as much.
  const std::string each =
      ResultItemUtil::getAmountStr(target, promise.isRoundedDown ? BBNumber::Ceiling(share) : share);
  EXPECT_EQ(shown, isDoubled && promise.spelled ? each + "+" + each : each)
      << "paid " << paid.toDouble() << " for " << times << (isDoubled ? ", doubled" : "");
  EXPECT_THAT(driver.takeProblems(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Modes, PromisedRewards, testing::ValuesIn(promises),
                         [](const auto& info) { return std::string(info.param.name); });

// The wasteland's list names the kinds of its rewards without amounts: a run pays each of them, and its result shows
// each.
TEST(PromisedRewards, AWastelandRunPaysEveryKindThatItsRewardListNames) {
  drive::Driver driver({.veteran = true});
  driver.start();
  driver.server().run([](sandbox::Call& call) { call.state("player_wasteland").set("paid_level", 0); });
  openMap(driver);
  driver.tap("Worldmap/wasteland");
  driver.expect(Type::Wasteland, 30);
  Credit credit(driver, "wasteland/battle_end");
  fight("Wasteland/battleBtn", Type::BattleResultWasteland)(driver);
  driver.waitUntil([&] { return credit.hasArrived(); }, "the reply");
  for (const Target kind : {Target::Core, Target::Magicite, Target::Essence}) {
    EXPECT_GT(credit.of(kind), BBNumber::Zero) << enumName(kind);
  }
  driver.wait(1);
  for (const auto* slot : {"rewardSlot", "rewardSlot2", "rewardSlot3"}) {
    EXPECT_TRUE(widget(fmt::format("BattleResultWasteland/{}", slot)).isShown()) << slot;
  }
  EXPECT_FALSE(widget("BattleResultWasteland/noRewardText").flag("visible"));
  EXPECT_THAT(driver.takeProblems(), testing::IsEmpty());
}

// A run that beats no boss level unpaid today pays nothing: its result says so, rather than a victory over nothing.
TEST(PromisedRewards, AWastelandRunThatPaysNothingSaysSo) {
  drive::Driver driver({.veteran = true});
  driver.start();
  driver.server().run([](sandbox::Call& call) { call.state("player_wasteland").set("paid_level", 1'000'000); });
  openMap(driver);
  driver.tap("Worldmap/wasteland");
  driver.expect(Type::Wasteland, 30);
  fight("Wasteland/battleBtn", Type::BattleResultWasteland)(driver);
  driver.wait(1);
  for (const auto* slot : {"rewardSlot", "rewardSlot2", "rewardSlot3"}) {
    EXPECT_FALSE(widget(fmt::format("BattleResultWasteland/{}", slot)).isShown()) << slot;
  }
  EXPECT_TRUE(widget("BattleResultWasteland/noRewardText").flag("visible"));
  EXPECT_EQ(textOf("BattleResultWasteland/noRewardText"), Locale::get("BATTLE.WIN_NO_REWARD"));
  EXPECT_THAT(driver.takeProblems(), testing::IsEmpty());
}

}  // namespace
