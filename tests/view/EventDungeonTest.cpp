/*
 * Plays the dungeon event's page, its popups, its battle result and its story through a driven
 * client, and checks what the widgets show against the records of the client and of the sandbox
 * server. Tests that need the page walk to it over the world map, then alternate taps with short
 * waits, so that replies and redraws are in before anything is read. A state that tapping would
 * not reach is written straight into the data sets or the server's documents, and a message or a
 * new opening then brings it to the screen. Toasts gather in one list for the length of a test, so
 * exact matches on that list depend on what was shown or cleared before.
 */
#include "base/Containers.h"
#include "base/Text.h"
#include "control/network/Response.h"
#include "control/ui/UIManager.h"
#include "drive/Driver.h"
#include "game/combat/flow/CombatLobbyMain.h"
#include "game/data/contents/ContentsModel.h"
#include "game/data/event/EventDungeonModel.h"
#include "game/data_set/ContentsDataSet.h"
#include "game/data_set/EventDataSet.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/BattleResult.h"
#include "sandbox/core/Call.h"
#include "support/Screens.h"
#include "util/Locale.h"
#include "util/MM.h"
#include "util/ZUtil.h"

using testing::ElementsAre;
using testing::IsEmpty;
using UI::Type;

namespace {

using Target = ResultItem::Target;

struct EventDungeon : testing::Test {
  EventDungeon() {
    // The listener is added once the client runs, so toasts shown during the start are not in the
    // list.
    driver.start();
    UIManager::onToast().add([this](const std::string& text) { toasts.push_back(text); });
  }
  // Checked in the destructor so that it also runs after a test body that a failed ASSERT has cut
  // short.
  ~EventDungeon() override { EXPECT_THAT(driver.takeProblems(), IsEmpty()); }

  // Needs the stage on screen with nothing over it, as the first tap is on the stage's own button.
  // A test that is already on the world map taps the last button itself.
  void enterFromTheWorldMap() {
    driver.tap("StageMain/worldmapBtn");
    driver.expect(Type::Worldmap);
    driver.wait(3);
    driver.tap("Worldmap/eventDungeon");
    driver.expect(Type::EventDungeon, 20);
    driver.wait(1);
  }

  // The half second lets the tap's toast, popup or redraw arrive, so that callers can check right
  // after the call.
  void tapAndWait(std::string_view button) {
    driver.tap(button);
    driver.wait(0.5);
  }

  /// Takes the cutscene off the player's seen list, on both sides.
  void forget(int cutsceneId) {
    // The server's list is rewritten first and the same document is then handed to the client, so
    // the two agree. With 7 to forget, "4 7 9" becomes "4 9"; a missing list counts as empty.
    driver.server().run([&](sandbox::Call& call) {
      Json& contents = call.state("player_contents");
      const auto seen = text::splitInts(contents["cutscene_list"].text(""));
      contents.set("cutscene_list",
                   fmt::format("{}", fmt::join(filtered(seen, [&](int id) { return id != cutsceneId; }), " ")));
      ContentsDataSet::SetPlayerContents(contents, false);
    });
  }

  bool hasSeenOnTheServer(int cutsceneId) {
    bool isSeen = false;
    // The answer leaves the lambda through a captured local, so run() has to finish the lambda
    // before it returns.
    driver.server().run([&](sandbox::Call& call) {
      isSeen = sandbox::listHas(call.state("player_contents"), "cutscene_list", cutsceneId);
    });
    return isSeen;
  }

  /// The cutscene that starts within a few seconds, skipped; -1 for none.
  int cutsceneThatPlays() {
    // Polls in steps of a quarter second, at most twelve of them, and stops as soon as a cutscene
    // plays. When none comes, the full three seconds pass, which is what makes "none" a finding.
    for (double waited = 0; waited < 3 && !ContentsDataSet::isCutscenePlaying(); waited += 0.25) driver.wait(0.25);
    // Read before the skip, because afterwards nothing plays that could be named.
    const int playing = ContentsDataSet::playCutsceneId();
    if (playing == ContentsDataSet::CUTSCENE_NONE) return playing;
    driver.tap("Cutscene/skipBtn");
    driver.tap("Cutscene/skipPopup/yesBtn");
    driver.waitUntil([] { return !ContentsDataSet::isCutscenePlaying(); }, "the cutscene's end", 30);
    // The end of the cutscene is not enough: callers tap the page next, so its battle button must
    // take taps again. This ties the helper to cutscenes that play over the event page.
    driver.waitUntil([&] { return driver.canTap("EventDungeon/battleBtn"); }, "the page back");
    return playing;
  }

  static int lookOf(std::string_view slot) { return static_cast<int>(widget(slot).number("look")); }
  static bool isAvailable(std::string_view button) { return widget(button).flag("available"); }
  // Reads the client's record, so a changed count after a sweep shows that the reply has been
  // taken in.
  static int tickets() { return EventDataSet::playerEventDungeon()->dungeon_ticket; }

  drive::Driver driver{{.veteran = true}};
  std::vector<std::string> toasts;
};

TEST_F(EventDungeon, OpensOnTheHighestFloorAndChoosesOnlyReachableOnes) {
  enterFromTheWorldMap();
  // The veteran has won floors 1 and 2: floor 3 is the next to fight, floor 4 waits for it.
  EXPECT_EQ(lookOf("EventDungeon/scroll/1"), 2);
  // Rows count from 0 and floors from 1: scroll/1 is floor 2, scroll/3 is floor 4. A look of 2
  // marks the chosen floor, 1 one that can be chosen, 0 a locked one.
  EXPECT_EQ(lookOf("EventDungeon/scroll/2"), 1);
  EXPECT_EQ(lookOf("EventDungeon/scroll/3"), 0);
  EXPECT_TRUE(isAvailable("EventDungeon/battleBtn") && isAvailable("EventDungeon/sweepBtn"));

  tapAndWait("EventDungeon/scroll/3");
  EXPECT_THAT(toasts, ElementsAre(Locale::get("FLYISLAND.MUST_CLEAR_BEFORE")));
  EXPECT_EQ(lookOf("EventDungeon/scroll/1"), 2) << "the chosen floor stays";

  tapAndWait("EventDungeon/scroll/2");
  EXPECT_EQ(lookOf("EventDungeon/scroll/2"), 2);
  EXPECT_EQ(lookOf("EventDungeon/scroll/1"), 1);
  EXPECT_TRUE(isAvailable("EventDungeon/battleBtn"));
  EXPECT_FALSE(isAvailable("EventDungeon/sweepBtn")) << "floor 3 has not been won";
  EXPECT_FALSE(widget("EventDungeon/clearObj").isShown());
  // An unavailable button still takes the tap and answers with a toast. Only the last toast is
  // compared, as the one for the locked floor is still in the list.
  tapAndWait("EventDungeon/sweepBtn");
  EXPECT_EQ(toasts.back(), Locale::get("SERVER_invalid_stage"));

  const auto row = EventDataSet::GetDungeonFloorModel(1, 3);
  // The expected text is computed from the data of floor 3, the floor chosen above. The buff is a
  // fraction: 0.15 goes into the text as 15.
  const float bonus =
      EventDataSet::GetDungeonFloorBuffValue(EventDungeonBuffModel::BuffType::DungeonEventToken, row->bonusHeroList);
  EXPECT_EQ(textOf("EventDungeon/bonusText"), "+" + ZUtil::commaNotationPercent(bonus * 100, 2));
}

TEST_F(EventDungeon, ASweepPaysTheFloorAndAnEmptyTicketStockStopsBothWays) {
  enterFromTheWorldMap();
  const int before = tickets();
  // How much a sweep pays is not fixed here, so the tokens only have to grow, while the tickets
  // must fall by exactly one.
  const int64_t tokens = EventDataSet::playerEventDungeon()->token1;
  tapAndWait("EventDungeon/sweepBtn");
  driver.expect(Type::PopupMultiPayEventDungeon);
  EXPECT_EQ(textOf("PopupMultiPayEventDungeon/countText"), fmt::format("1 / {}", before)) << "up to every ticket";
  tapAndWait("PopupMultiPayEventDungeon/confirmBtn");
  driver.expect(Type::RewardList);
  EXPECT_EQ(tickets(), before - 1);
  EXPECT_GT(EventDataSet::playerEventDungeon()->token1, tokens);
  driver.wait(2);
  driver.back();

  // The tickets are spent elsewhere, down to the last one, which still fights and sweeps, and then that one too.
  for (const int left : {1, 0}) {
    // A copy of the current record with only the tickets changed, so the other fields keep their
    // values. It goes to the client alone; the server's count is not touched.
    auto record = makeRef<PlayerEventDungeon>(*EventDataSet::playerEventDungeon());
    record->dungeon_ticket = left;
    EventDataSet::SetPlayerDungeon(record);
    // Tells the open page that the count has changed; the wait after it gives the buttons time to
    // be redrawn.
    MM::pub(MM::Key::ChangeDungeonTicket);
    driver.wait(0.5);
    EXPECT_EQ(isAvailable("EventDungeon/battleBtn"), left > 0) << left;
    EXPECT_EQ(isAvailable("EventDungeon/sweepBtn"), left > 0) << left;
  }
  // The loop has left the stock at 0. With the list emptied, the two taps must give exactly one
  // toast each.
  toasts.clear();
  tapAndWait("EventDungeon/battleBtn");
  tapAndWait("EventDungeon/sweepBtn");
  EXPECT_THAT(toasts, ElementsAre(Locale::get("SERVER_lack_ticket"), Locale::get("SERVER_lack_ticket")));
  EXPECT_FALSE(UIManager::isActive(Type::PopupMultiPayEventDungeon));
}

TEST_F(EventDungeon, TheBonusPopupShowsOneRowABonusHero) {
  enterFromTheWorldMap();
  tapAndWait("EventDungeon/bonusInfoBtn");
  driver.expect(Type::PopupEventDungeonHeroBonus);
  EXPECT_TRUE(widget("PopupEventDungeonHeroBonus/row0").isShown());
  EXPECT_TRUE(widget("PopupEventDungeonHeroBonus/row1").isShown());
  // The third row is asked about too, as two visible rows alone would not rule out one too many.
  EXPECT_FALSE(widget("PopupEventDungeonHeroBonus/row2").isShown()) << "the floor has two bonus heroes";
  EXPECT_THAT(textOf("PopupEventDungeonHeroBonus/row0/normalBuffText"), testing::StartsWith("Bell shards found +"));
}

TEST_F(EventDungeon, TheResultShowsAtMostOneTokenAndOneOtherRewardAndNoneForALoss) {
  // The n-th reward of a case pays 10 + n, so that each slot says which of its kind it drew: the last.
  struct Case {
    bool isWin;
    std::vector<Target> rewards;
    // The amount expected in the token slot; nullptr means that the slot must be hidden.
    const char* token;
    const char* other;
  };
  // In the third case the rewards pay 10, 11 and 12: both the first and the last are tokens, so
  // the token slot reads 12 and the other slot 11.
  const Case cases[] = {
      {true, {Target::DungeonEventTokenA, Target::Cash}, "10", "11"},
      {true, {Target::DungeonEventTokenB}, "10", nullptr},
      {true, {Target::DungeonEventTokenA, Target::Essence, Target::DungeonEventTokenB}, "12", "11"},
      {true, {Target::Cash, Target::Essence}, nullptr, "11"},
      {true, {}, nullptr, nullptr},
      {false, {Target::DungeonEventTokenA, Target::Cash}, nullptr, nullptr},
  };
  for (const auto& [isWin, rewards, token, other] : cases) {
    SCOPED_TRACE(fmt::format("win {}, {} rewards", isWin, rewards.size()));
    RefList<ResultItem> items;
    for (int i = 0; i < countOf(rewards); ++i) items.push_back(ResultItemUtil::MakeResultItem(rewards[i], 1, 10 + i));
    // Stored before the popup is shown, because the parameter carries only the outcome and the
    // floor, not the rewards.
    EventDataSet::SetRewardList(items);
    UIManager::show(Type::BattleResultEventDungeon, PopupBattleResultEventDungeonScreen::makeParam(isWin, 3));
    driver.expect(Type::BattleResultEventDungeon);
    EXPECT_EQ(widget("BattleResultEventDungeon/rewardSlot").isShown(), token != nullptr);
    EXPECT_EQ(widget("BattleResultEventDungeon/rewardSlot2").isShown(), other != nullptr);
    if (token) EXPECT_EQ(textOf("BattleResultEventDungeon/rewardSlot/amountText"), token);
    if (other) EXPECT_EQ(textOf("BattleResultEventDungeon/rewardSlot2/amountText"), other);
    // Hidden directly, as the confirm button would lead on to another screen and disturb the next
    // case.
    UIManager::hide(Type::BattleResultEventDungeon);
    driver.wait(0.5);
  }
}

}  // namespace

namespace {

TEST_F(EventDungeon, BackFromThePassLeadsWhereThePassWasOpened) {
  enterFromTheWorldMap();
  tapAndWait("EventDungeon/passBtn");
  driver.expect(Type::Pass);
  driver.back();
  driver.wait(1);
  EXPECT_TRUE(UIManager::isActive(Type::EventDungeon));

  // From the event's popup over the page, back comes to the popup again.
  tapAndWait("EventDungeon/eventBtn");
  driver.expect(Type::PopupDungeonEvent);
  tapAndWait("PopupDungeonEvent/passBtn");
  driver.expect(Type::Pass);
  driver.back();
  driver.wait(1);
  EXPECT_TRUE(UIManager::isActive(Type::PopupDungeonEvent));
  EXPECT_TRUE(UIManager::isActive(Type::EventDungeon));
  EXPECT_FALSE(UIManager::isActive(Type::Pass));
}

TEST_F(EventDungeon, AnEventThatIsGoneSendsThePageAndTheResultHome) {
  enterFromTheWorldMap();
  // The daily reset finds the list without the dungeon event.
  EventDataSet::EventLoaded({.json = Json::object({{"event", Json::array()}})});
  // The list is already empty when this message goes out, so the page meets the missing event
  // while it handles the reset.
  MM::pub(MM::Key::DailyTimerComplete);
  driver.waitUntil([] { return !UIManager::isActive(Type::EventDungeon) && UIManager::isActive(Type::StageMain); },
                   "the stage", 20);
  EXPECT_FALSE(CombatLobbyMain::isLobbyState());

  // A result whose event ended during the fight leads to the stage, not into a lounge without an event.
  EventDataSet::SetRewardList({});
  UIManager::show(Type::BattleResultEventDungeon, PopupBattleResultEventDungeonScreen::makeParam(true, 3));
  driver.expect(Type::BattleResultEventDungeon);
  driver.tap("BattleResultEventDungeon/confirmBtn");
  // A fixed wait, because the checks below are about screens that must not come; a lounge still
  // being made would count against them as well.
  driver.wait(3);
  EXPECT_FALSE(UIManager::isActive(Type::BattleResultEventDungeon) || UIManager::isActive(Type::EventDungeon));
  EXPECT_FALSE(CombatLobbyMain::isLobbyState() || CombatLobbyMain::isLobbyMaking());
}

}  // namespace

namespace {

TEST_F(EventDungeon, TheEventsStoryOpensAtTheFirstVisitAndAFloorsPlaysAfterAWinThere) {
  const int opening = EventDataSet::getNowDungeonModel()->cutscene_id;
  const int secondFloors = EventDataSet::GetDungeonFloorModel(1, 2)->cutscene_id;
  ASSERT_TRUE(opening > 0 && secondFloors > 0);
  // An id of 0 in the data means a floor without a story, so a win on floor 1 must play nothing.
  ASSERT_EQ(EventDataSet::GetDungeonFloorModel(1, 1)->cutscene_id, 0);
  EXPECT_FALSE(ContentsDataSet::IsHaveSeenCutscene(secondFloors)) << "the veteran's floors were never fought";

  // Done before the page is entered, since the opening story starts on arrival.
  forget(opening);
  enterFromTheWorldMap();
  EXPECT_EQ(cutsceneThatPlays(), opening);
  EXPECT_TRUE(hasSeenOnTheServer(opening));
  driver.back();
  driver.expect(Type::Worldmap, 20);
  driver.wait(3);
  driver.tap("Worldmap/eventDungeon");
  driver.expect(Type::EventDungeon, 20);
  EXPECT_EQ(cutsceneThatPlays(), ContentsDataSet::CUTSCENE_NONE) << "once seen";

  // The confirm of a result leads back to the page, and after a win to the floor's story, until it has been seen.
  struct Case {
    bool isWin;
    int floor;
    int story;
  };
  // The order matters, as the cases share one player. The loss comes while the story of floor 2 is
  // still unseen, so its silence is due to the loss; the third case plays that story, and the
  // fourth repeats the win to show that it does not play twice.
  const Case cases[] = {{false, 2, ContentsDataSet::CUTSCENE_NONE},
                        {true, 1, ContentsDataSet::CUTSCENE_NONE},
                        {true, 2, secondFloors},
                        {true, 2, ContentsDataSet::CUTSCENE_NONE}};
  for (const auto& [isWin, floor, story] : cases) {
    SCOPED_TRACE(fmt::format("win {} on floor {}", isWin, floor));
    EventDataSet::SetRewardList({});
    UIManager::show(Type::BattleResultEventDungeon, PopupBattleResultEventDungeonScreen::makeParam(isWin, floor));
    driver.expect(Type::BattleResultEventDungeon);
    driver.tap("BattleResultEventDungeon/confirmBtn");
    // Either outcome ends the wait: a story covers the page, so its battle button may not be
    // tappable yet.
    driver.waitUntil([&] { return driver.canTap("EventDungeon/battleBtn") || ContentsDataSet::isCutscenePlaying(); },
                     "the page", 30);
    EXPECT_EQ(cutsceneThatPlays(), story);
  }
  EXPECT_TRUE(hasSeenOnTheServer(secondFloors));
}

}  // namespace
