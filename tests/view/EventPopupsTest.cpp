/*
 * Plays the three event popups, seasonal, dungeon and short, from the stage's drawer through their
 * missions, shops, rankings, packages and games. Most checks come in pairs: the sandbox server's
 * document tells what was really paid or spent, and the widgets tell what the player is shown.
 * Changes made on the server do not redraw an open popup, so a test makes its change and then
 * opens the popup, closing it first if it was open. Where only the client's event records matter,
 * as for countdowns, a test edits those and puts them back afterwards. Limits are tried at the
 * exact value and one beside it.
 */
#include <filesystem>

#include <unistd.h>

#include "base/Containers.h"
#include "control/ui/UIManager.h"
#include "control/widgets/UITypeSetting.h"
#include "drive/Driver.h"
#include "game/data/event/EventDungeonModel.h"
#include "game/data/event/EventModel.h"
#include "game/data/event/EventSeasonalModel.h"
#include "game/data/event/EventShortModel.h"
#include "game/data/event/GameEvent.h"
#include "game/data/ranking/RankingItem.h"
#include "game/data_set/EventDataSet.h"
#include "game/data_set/PassDataSet.h"
#include "game/data_set/RankingDataSet.h"
#include "game/logic/MissionLogic.h"
#include "sandbox/core/Call.h"
#include "sandbox/features/EventCalendar.h"
#include "sandbox/features/Rivals.h"
#include "support/Driving.h"
#include "support/Screens.h"
#include "support/Testing.h"
#include "util/Locale.h"
#include "util/MM.h"
#include "util/TimeControl.h"
#include "util/ZUtil.h"

using testing::IsEmpty;
using UI::Type;

namespace {

// A floating value in seconds, since the tests also skip parts of a day, such as 3.5 of them.
constexpr double Day = 86400;

struct EventPopups : testing::Test {
  // The default gives the plain fixture a new player; the veteran's fixture below passes true.
  explicit EventPopups(bool veteran = false) : driver({.veteran = veteran}) {
    driver.start();
    // Keeps the latest toast only. A test that expects silence has to clear it first, or an older
    // text would still stand there.
    UIManager::onToast().add([this](const std::string& text) { toast = text; });
  }
  ~EventPopups() override { EXPECT_THAT(driver.takeProblems(), IsEmpty()); }

  // Needs the stage in front, with its drawer closed, so an earlier popup must have been closed
  // before the next call.
  void open(std::string_view button, Type popup) {
    driver.tap("StageMain/eventsBtn");
    driver.tap(fmt::format("StageMain/{}", button));
    driver.expect(popup);
    driver.wait(0.5);
  }
  void openSeasonal() { open("seasonalEventBtn", Type::PopupSeasonalEvent); }

  // Waits until the widget takes taps, which it may not do while a popup is still opening. Tests
  // call tap() themselves where the button may refuse taps or where a wait would miss the moment.
  void press(std::string_view path) {
    driver.waitUntil([&] { return driver.canTap(path); }, path);
    tap(path);
    driver.wait(0.5);
  }

  // Reads the server's document, not the client's copy, so it shows what has been stored.
  Json state(std::string_view name) { return serverDocument(driver, name); }

  // Alters the server alone. A popup that is already open goes on showing the old values until the
  // event is read again.
  void change(const std::function<void(sandbox::Call&)>& edit) { driver.server().run(edit); }

  // What a number means depends on the widget. A mission that can be claimed reads 1; a shop item
  // reads 0 when it is for sale, 1 when it is sold out and 2 when it is locked.
  int look(std::string_view path) { return UITypeSetting(widget(path)).currentId(); }

  /// The titles of the package groups that the popup's package tab shows.
  static std::vector<std::string> packageTitles(std::string_view popup) {
    std::vector<std::string> shown;
    // Groups that are not in use may stay in the tree hidden, so only the visible ones count, in
    // the order in which they stand.
    for (const auto& group : widget(fmt::format("{}/packagePanel/eventTr", popup)).children()) {
      if (group.isShown()) shown.push_back(ui::Text(group.child("titleText")).get());
    }
    return shown;
  }

  drive::Driver driver;
  std::string toast;
};

}  // namespace

TEST_F(EventPopups, TheSeasonalMissionsPayTokensAndPointsAndTheShopSpendsThem) {
  openSeasonal();
  EXPECT_TRUE(widget("PopupSeasonalEvent/missionPanel").isShown());
  // Uses find, whose result can be tested for a panel that does not exist yet, whereas the other
  // checks ask about panels that do.
  EXPECT_FALSE(widget("PopupSeasonalEvent").find("tokenPanel")) << "a tab is made when it is first opened";
  EXPECT_EQ(textOf("PopupSeasonalEvent/titleText"), "The Lantern Festival");
  // The day's visit is done already, so it leads the list.
  EXPECT_EQ(textOf("PopupSeasonalEvent/missionPanel/scroll/0/titleText"), "Light the first lantern");
  EXPECT_EQ(look("PopupSeasonalEvent/missionPanel/scroll/0"), 1);
  EXPECT_EQ(look("PopupSeasonalEvent/missionPanel/scroll/1"), 2);

  // Kept so that the gain is measured, not assumed; a new player's document may lack the field,
  // which then counts as 0.
  const int score = state("player_event_seasonal")["score"].asInt(0);
  press("PopupSeasonalEvent/missionPanel/scroll/0/claimBtn");
  // The points are paid with the tokens, and named under them, as no item of the rewards.
  const int scored = state("player_event_seasonal")["score"].asInt() - score;
  ASSERT_GT(scored, 0);
  EXPECT_EQ(textOf("RewardList/noticeText"), fmt::format("Achievement points +1\nPoints +{}", scored));
  closeRewards(driver);
  EXPECT_EQ(state("player_event_seasonal")["token"].asInt(), 50);
  EXPECT_EQ(state("player_event_seasonal")["mission_achieve_count"].asInt(), 1);
  EXPECT_EQ(textOf("PopupSeasonalEvent/tokenEnum/valueText"), "50");
  EXPECT_EQ(textOf("PopupSeasonalEvent/missionPanel/achieveTrack/achieveText"), "1/15");
  EXPECT_NE(look("PopupSeasonalEvent/missionPanel/scroll/0"), 1) << "the claimed mission leaves the head of the list";

  press("PopupSeasonalEvent/tabs/ShopToken");
  EXPECT_FALSE(widget("PopupSeasonalEvent/missionPanel").isShown());
  EXPECT_TRUE(widget("PopupSeasonalEvent/tokenPanel").isShown());
  EXPECT_FALSE(widget("PopupSeasonalEvent/tokenPanel/currencyTabs").isShown());
  // Only the 50 tokens from the mission are held, and the item costs 200, as the sums further down
  // show.
  press("PopupSeasonalEvent/tokenPanel/scroll/0/buyBtn");
  EXPECT_EQ(toast, Locale::get("SERVER_lack_resource"));

  // 50 earned and 450 granted make 500. One purchase of the first item takes 200, which leaves the
  // 300 expected below and 9 of its 10 purchases.
  change([](sandbox::Call& call) { call.grant("SeasonalEventToken", 450); });
  // Closed and opened again because the grant went to the server, and the open popup does not know
  // of it.
  driver.back();
  openSeasonal();
  EXPECT_TRUE(widget("PopupSeasonalEvent/missionPanel").isShown()) << "every opening starts on the missions";
  press("PopupSeasonalEvent/tabs/ShopToken");
  press("PopupSeasonalEvent/tokenPanel/scroll/0/buyBtn");
  driver.expect(Type::MultiPayItem);
  press("MultiPayItem/buyBtn");
  closeRewards(driver);
  EXPECT_EQ(state("player_event_seasonal")["token"].asInt(), 300);
  EXPECT_EQ(textOf("PopupSeasonalEvent/tokenPanel/scroll/0/buyCountText"), "9/10");
  EXPECT_EQ(textOf("PopupSeasonalEvent/tokenEnum/valueText"), "300");
}

// The track pays into the mailbox, and its rewards popup says so.
TEST_F(EventPopups, AClaimOnTheTrackPaysEverySlotReachedUpToItIntoTheMailbox) {
  // The points stand at every third mission: six reach the second exactly.
  change([](sandbox::Call& call) { call.state("player_event_seasonal").set("mission_achieve_count", 6); });
  openSeasonal();
  // Counts from 0, so point(0) stands at three missions, point(1) at six and point(2) at nine. The
  // last slot, at fifteen, is a widget of its own.
  const auto point = [](int i) { return fmt::format("PopupSeasonalEvent/missionPanel/achieveTrack/points/{}", i); };
  EXPECT_TRUE(widget(point(0) + "/getRewardBtn").isShown());
  EXPECT_TRUE(widget(point(1) + "/getRewardBtn").isShown());
  // Six missions are not nine, so the third slot offers nothing yet.
  EXPECT_FALSE(widget(point(2) + "/getRewardBtn").isShown());
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(widget(point(i)).isShown()) << i;
  EXPECT_FALSE(widget(point(4)).isShown()) << "five slots: four points and the last one apart";
  EXPECT_EQ(textOf("PopupSeasonalEvent/missionPanel/achieveTrack/lastReward/achieveText"), "15");

  // The second slot is tapped and the first left alone, to see that the claim sweeps up the
  // earlier one too.
  press(point(1) + "/getRewardBtn");
  driver.expect(Type::RewardList);
  driver.wait(2);
  // Only visible children are counted, as the list may hold spare ones.
  EXPECT_EQ(filtered(widget("RewardList/scroll").children(), &ui::Node::isShown).size(), 2u) << "slots 1 and 2";
  EXPECT_TRUE(widget("RewardList/mailNoticeObj").isShown());
  closeRewards(driver);
  // This field counts the slots that have been paid, not the missions, so it goes from 0 to 2 in
  // one claim.
  EXPECT_EQ(state("player_event_seasonal")["achieve_reward_count"].asInt(), 2);
  EXPECT_TRUE(widget(point(0) + "/claimedMark").isShown());
  EXPECT_TRUE(widget(point(1) + "/claimedMark").isShown());
  EXPECT_FALSE(widget(point(1) + "/getRewardBtn").isShown());
}

// Claim all takes the missions and then every slot of the track that the points reach, and is lit for either alone.
TEST_F(EventPopups, ClaimAllTakesTheTracksReachedSlotsAsWellAsTheMissions) {
  const auto claimAll = "PopupSeasonalEvent/missionPanel/allClearBtn";
  // One short of the second slot: the slot is reached only by the mission that the same press
  // claims, so the missions must be paid before the track is looked at.
  change([](sandbox::Call& call) { call.state("player_event_seasonal").set("mission_achieve_count", 5); });
  openSeasonal();
  ASSERT_EQ(look("PopupSeasonalEvent/missionPanel/scroll/0"), 1) << "the day's visit";
  press(claimAll);
  closeRewards(driver);  // the missions'
  closeRewards(driver);  // the track's, into the mailbox
  EXPECT_EQ(state("player_event_seasonal")["mission_achieve_count"].asInt(), 6) << "the visit's point reaches slot 2";
  EXPECT_EQ(state("player_event_seasonal")["achieve_reward_count"].asInt(), 2);
  // With the missions and the reached slots both taken, nothing keeps the button lit.
  EXPECT_FALSE(widget(claimAll).flag("available"));

  // No mission to claim, but the track's third slot is reached exactly.
  change([](sandbox::Call& call) { call.state("player_event_seasonal").set("mission_achieve_count", 9); });
  // The count of 9 is on the server only, so the popup is opened afresh to read it.
  driver.back();
  openSeasonal();
  EXPECT_TRUE(widget(claimAll).flag("available"));
  press(claimAll);
  closeRewards(driver);
  EXPECT_EQ(state("player_event_seasonal")["achieve_reward_count"].asInt(), 3);
  EXPECT_FALSE(widget(claimAll).flag("available"));
}

TEST_F(EventPopups, AnEndedEventOpensOnItsShopAndRefusesItsMissions) {
  // Far enough to pass the festival's end, yet within the time for which it is still shown, so the
  // popup opens at all.
  driver.suspend(3.5 * Day);
  driver.wait(3);
  openSeasonal();
  EXPECT_TRUE(widget("PopupSeasonalEvent/tokenPanel").isShown());
  EXPECT_EQ(textOf("PopupSeasonalEvent/remainTimeText"), Locale::get("EVENT.ALERT_END_2"));
  press("PopupSeasonalEvent/tabs/Mission");
  EXPECT_EQ(toast, Locale::get("EVENT.ALERT_END_1"));
  EXPECT_TRUE(widget("PopupSeasonalEvent/tokenPanel").isShown());
  // On this opening the mission tab may never have been made. A missing panel is as good as a
  // hidden one here, so find is used and both pass.
  const auto missions = widget("PopupSeasonalEvent").find("missionPanel");
  EXPECT_FALSE(missions && missions.isShown());
  // The refused tab must not keep the mark: the toggle goes back to the shop, whose panel stayed
  // on screen.
  EXPECT_TRUE(widget("PopupSeasonalEvent/tabs/ShopToken").flag("isOn"));
  // The boards stay readable while the event is in view.
  press("PopupSeasonalEvent/rankingBtn");
  driver.expect(Type::PopupSesonalEventRanking);
}

TEST_F(EventPopups, TheRankingShowsTheBoardsWithNamesAsWrittenAndTheirRewards) {
  // The name looks like markup. A text widget that interpreted it would lose the brackets, which
  // the check of the player's own row would catch.
  change([](sandbox::Call& call) { call.state("player").set("name", "<b>Skipper</b>"); });
  openSeasonal();
  press("PopupSeasonalEvent/rankingBtn");
  driver.expect(Type::PopupSesonalEventRanking);
  driver.wait(0.5);
  EXPECT_TRUE(widget("PopupSesonalEventRanking/mySlotRanking/emptyObj").isShown()) << "no points yet";
  EXPECT_EQ(textOf("PopupSesonalEventRanking/scroll/0/rankingText"), "1");
  const int medals[] = {1, 2, 3, 0};  // the first three places only
  for (int row = 0; row < 4; ++row)
    EXPECT_EQ(look(fmt::format("PopupSesonalEventRanking/scroll/{}/rankLooks", row)), medals[row]) << row;
  const auto board = RankingDataSet::getRankingEventSeasonalDailyList();
  // One row more than there are rivals. Asserted, because the loop below reads the first three
  // entries by index.
  ASSERT_EQ(board.size(), size_t{sandbox::RivalCount + 1});
  // Compared with the client's list and not with fixed names, so the rivals may be called
  // anything.
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(textOf(fmt::format("PopupSesonalEventRanking/scroll/{}/nameText", i)), board[i]->name);
  // The board was opened without points, so it is closed, the points are earned on the missions,
  // and it is opened again to show them.
  driver.back();

  // With points the player's own row shows, and his name as he wrote it.
  press("PopupSeasonalEvent/missionPanel/scroll/0/claimBtn");
  closeRewards(driver);
  press("PopupSeasonalEvent/rankingBtn");
  driver.expect(Type::PopupSesonalEventRanking);
  driver.wait(0.5);
  EXPECT_TRUE(widget("PopupSesonalEventRanking/mySlotRanking/rankContentObj").isShown());
  EXPECT_EQ(textOf("PopupSesonalEventRanking/mySlotRanking/nameText"), "<b>Skipper</b>");
  EXPECT_EQ(textOf("PopupSesonalEventRanking/mySlotRanking/scoreText"), "100")
      << "50 for the mission and 1 for each of its tokens";

  press("PopupSesonalEventRanking/rewardInfoBtn");
  driver.expect(Type::PopupSeasonalEventReward);
  EXPECT_EQ(textOf("PopupSeasonalEventReward/scroll/0/infoText"), "First place");
  EXPECT_TRUE(widget("PopupSeasonalEventReward/scroll/0/slotReward3").isShown());
  // The popup has one tab for the day and one for the whole event. The same rows are filled again
  // on the switch, so a slot that the day's first place used must be hidden when the other tier
  // has nothing for it.
  press("PopupSeasonalEventReward/tabs/allToggle");
  EXPECT_EQ(textOf("PopupSeasonalEventReward/rewardTitleText"), Locale::get("EVENT.SEASONAL_RANKING_REWARD_TITLE_ALL"));
  EXPECT_FALSE(widget("PopupSeasonalEventReward/scroll/0/slotReward1").isShown()) << "no costume in the tier";
  EXPECT_TRUE(widget("PopupSeasonalEventReward/scroll/0/slotReward3").isShown());
  // The last tier pays a single diamond, the least that is still shown.
  EXPECT_EQ(textOf("PopupSeasonalEventReward/scroll/3/infoText"), "The top thousand");
  EXPECT_TRUE(widget("PopupSeasonalEventReward/scroll/3/slotReward3").isShown());
  EXPECT_EQ(textOf("PopupSeasonalEventReward/scroll/3/slotReward3/amountText"), "1");
}

TEST_F(EventPopups, YesterdaysDailyPlaceIsPaidIntoTheMailboxAndShownOnce) {
  openSeasonal();
  // The mark is checked before anything is scored, so that it is known to be new when it shows up
  // the next day.
  EXPECT_FALSE(widget("PopupSeasonalEvent/rankingBtn").flag("redDot")) << "no day has been placed yet";
  press("PopupSeasonalEvent/missionPanel/scroll/0/claimBtn");
  closeRewards(driver);
  // Without points on this day there would be no place to pay out tomorrow, so the test stops here
  // if they are missing.
  ASSERT_EQ(state("player_event_seasonal")["daily_score"].asInt(), 100);
  driver.back();
  // One whole day on, the day that was scored has closed and its place is settled.
  driver.suspend(Day);
  driver.wait(3);
  openSeasonal();
  EXPECT_TRUE(widget("PopupSeasonalEvent/rankingBtn").flag("redDot")) << "yesterday's place waits";
  press("PopupSeasonalEvent/rankingBtn");
  // The reward list comes up over the ranking by itself, without a tap on any claim button.
  driver.expect(Type::RewardList);
  // The value -1 means that no place waits any more: showing it once has used it up.
  EXPECT_EQ(EventDataSet::rewardSeasonalRank(), -1);
  closeRewards(driver);
  // A missing field would read as true and fail the check, so the server must have stored false.
  EXPECT_FALSE(state("player_event_seasonal")["available_receive_reward"].asBool(true));
  driver.back();
  press("PopupSeasonalEvent/rankingBtn");
  driver.expect(Type::PopupSesonalEventRanking);
  // A full second, to give a second reward list the time to come up if there were one.
  driver.wait(1);
  EXPECT_FALSE(UIManager::isActive(Type::RewardList)) << "shown once";
}

// A single player goes through the whole chain here: each change of the score is made on the
// server and followed by a new opening.
TEST_F(EventPopups, TheShortEventsMissionsGoByDayAndItsPointsClaimSteps) {
  open("shortEventBtn", Type::PopupShortEvent);
  EXPECT_TRUE(widget("PopupShortEvent/miniGamePanel").isShown()) << "the short event opens on its game";
  EXPECT_TRUE(widget("PopupShortEvent/ticketEnum").isShown()) << "digging takes tickets";
  press("PopupShortEvent/tabs/Mission");
  EXPECT_TRUE(widget("PopupShortEvent/missionPanel").isShown());
  EXPECT_FALSE(widget("PopupShortEvent/miniGamePanel").isShown());
  EXPECT_EQ(textOf("PopupShortEvent/missionPanel/days/day1"), "Day 1");
  // The look of the step's reward is 0 while its goal is not reached and 1 when it can be claimed.
  EXPECT_EQ(look("PopupShortEvent/missionPanel/scoreReward"), 0);
  EXPECT_TRUE(widget("PopupShortEvent/missionPanel/allClearBtn").flag("available"));
  press("PopupShortEvent/missionPanel/scroll/0/claimBtn");
  EXPECT_EQ(textOf("RewardList/noticeText"), "Points +20");
  closeRewards(driver);
  EXPECT_FALSE(widget("PopupShortEvent/missionPanel/allClearBtn").flag("available")) << "nothing else to claim";
  EXPECT_EQ(state("player_event_short")["score"].asInt(), 20);
  EXPECT_EQ(textOf("PopupShortEvent/missionPanel/scoreText"), "20");

  press("PopupShortEvent/missionPanel/days/day5");
  // Another day's tab lists that day's own missions, which the different goal shows.
  EXPECT_EQ(textOf("PopupShortEvent/missionPanel/scroll/0/descText"), "Goal: 5");
  // A bare tap, because press would wait for a button that may not take taps yet.
  tap("PopupShortEvent/missionPanel/getScoreRewardBtn");
  driver.wait(0.5);
  EXPECT_TRUE(driver.network().sentTo("event/short_score_reward").empty()) << "20 of the step's 100";

  // The step's exact score takes it.
  change([](sandbox::Call& call) { call.state("player_event_short").set("score", 100); });
  driver.back();
  open("shortEventBtn", Type::PopupShortEvent);
  press("PopupShortEvent/tabs/Mission");
  EXPECT_EQ(look("PopupShortEvent/missionPanel/scoreReward"), 1);
  EXPECT_EQ(textOf("PopupShortEvent/missionPanel/goalScoreCountText"), "(100/100)");
  // The number of mails before the claim. The start may already have brought some, so only the
  // three added by the step are counted.
  const int mails = state("mailbox")["mails"].size();
  press("PopupShortEvent/missionPanel/getScoreRewardBtn");
  closeRewards(driver);
  EXPECT_EQ(state("player_event_short")["score_reward"].asInt(), 1);
  EXPECT_EQ(state("mailbox")["mails"].size(), mails + 3);
  EXPECT_EQ(look("PopupShortEvent/missionPanel/scoreReward"), 0) << "the next step wants 200";
  // Past the step's goal its count stops there, as the score above it does not.
  change([](sandbox::Call& call) { call.state("player_event_short").set("score", 250); });
  driver.back();
  open("shortEventBtn", Type::PopupShortEvent);
  press("PopupShortEvent/tabs/Mission");
  // The second step wants 200. With 250 points its own count stops at 200 of 200, while the total
  // above still reads 250.
  EXPECT_EQ(textOf("PopupShortEvent/missionPanel/goalScoreCountText"), "(200/200)");
  EXPECT_EQ(textOf("PopupShortEvent/missionPanel/scoreText"), "250");
  // The short popup closes with the back key whatever its tab.
  driver.back();
  driver.wait(0.5);
  EXPECT_FALSE(UIManager::isActive(Type::PopupShortEvent));
}

TEST_F(EventPopups, ThePackageTabListsTheEventsEntriesAndABoughtStepGivesWayToTheNext) {
  openSeasonal();
  press("PopupSeasonalEvent/tabs/ShopPackage");
  const auto titles = [] { return packageTitles("PopupSeasonalEvent"); };
  // The whole list is compared, so an entry too many, one too few or a changed order fails.
  EXPECT_EQ(titles(), (std::vector<std::string>{"Festival basket", "Festival bundle"}));
  EXPECT_FALSE(widget("PopupSeasonalEvent/packagePanel/emptyObj").isShown());

  // Its contents are shown before anything is paid.
  driver.tap("PopupSeasonalEvent/packagePanel/group[1]/package2[0]/buyBtn");
  driver.expect(Type::ShopInAppPurchasePackage);
  driver.wait(0.5);
  EXPECT_EQ(textOf("ShopInAppPurchasePackage/titleText"), "Festival bundle");
  EXPECT_EQ(widget("ShopInAppPurchasePackage/scroll").number("count"), 1);
  EXPECT_EQ(textOf("ShopInAppPurchasePackage/scroll/0/infoText"), "Recruit Ticket x5");
  // First the purchase itself and then its confirmation. Each is given a second to appear and is
  // tapped only if it can be.
  for (const auto step : {"ShopInAppPurchasePackage/buyBtn", "StandIn/confirmBtn"}) {
    driver.wait(1);
    if (driver.canTap(step)) driver.tap(step);
  }
  closeRewards(driver);
  // The basket was not bought and keeps its place; only the bundle moves on to its next step.
  EXPECT_EQ(titles(), (std::vector<std::string>{"Festival basket", "Grand festival bundle"}))
      << "the second step takes the place of the first";
}

TEST_F(EventPopups, TheMarketsFloorListShowsItsFloorsAndWhatTheirTradesBring) {
  driver.suspend(7 * Day);  // to the sprint that trades in a market
  driver.wait(3);
  open("shortEventBtn", Type::PopupShortEvent);
  // Everything below is about the trading game, so the test stops if the clock has not led to it.
  ASSERT_EQ(EventDataSet::getNowShortModel()->shortMiniGameType, ShortMiniGameType::Trading);
  EXPECT_EQ(textOf("PopupShortEvent/miniGameRewardRateBtn"), "How to trade") << "trades have no chances";
  press("PopupShortEvent/floorRewardBtn");
  // The button reports by toast once all floors are done. On the first floor it must open the list
  // and not say so.
  EXPECT_NE(toast, Locale::get("EVENT.MINIGAME_ALL_CLEAR")) << "on the first floor";
  driver.expect(Type::ShortEventFloorReward);
  EXPECT_EQ(widget("ShortEventFloorReward/scroll").number("count"), 6);
  EXPECT_EQ(textOf("ShortEventFloorReward/scroll/0/nameText"), "Floor 1");
  EXPECT_TRUE(widget("ShortEventFloorReward/scroll/0/reward3").isShown());
}

TEST_F(EventPopups, AMarketTradeHasTheHeaderReadTheEventAgain) {
  driver.suspend(7 * Day);  // to the sprint that trades in a market
  driver.wait(3);
  open("shortEventBtn", Type::PopupShortEvent);
  ASSERT_EQ(EventDataSet::getNowShortModel()->shortMiniGameType, ShortMiniGameType::Trading);
  // The tokens are set in the server's document and passed to the client's data, but nobody is
  // told, so the header still has its old text. That separates the effect of the message below
  // from that of the data.
  change([](sandbox::Call& call) {
    Json& progress = *sandbox::eventProgress(call, "ShortEvent");
    progress.set("token", 77);
    EventDataSet::SetPlayerShort(progress);
  });
  ASSERT_NE(textOf("PopupShortEvent/tokenEnum/valueText"), "77");
  // The header is read straight after this line without a wait, so it has to be updated while the
  // message is being handled.
  MM::pub(MM::Key::EventShortMiniGame, true);  // what a trade says when it is done
  EXPECT_EQ(textOf("PopupShortEvent/tokenEnum/valueText"), "77");
}

TEST_F(EventPopups, AGameThatPlaysHoldsItsTabAndThePopup) {
  driver.suspend(4.5 * Day);  // to the next festival, which plays on the dice board
  driver.wait(3);
  // The jump has led into another festival, so the client has to fetch the list of events again
  // before its current one is asked for.
  EventDataSet::loadEvent();
  driver.wait(1);
  ASSERT_EQ(EventDataSet::getNowSeasonalModel()->miniGameType, MiniGameType::BlueMarble);
  // Rolls cost tickets, so the player is given some before the popup opens.
  change([](sandbox::Call& call) { call.grant("SeasonalEventMiniGameTicket", 3); });
  openSeasonal();
  press("PopupSeasonalEvent/tabs/MiniGame");
  ASSERT_TRUE(widget("PopupSeasonalEvent/miniGamePanel").isShown());
  // Waits for the button here and taps it on the next line instead of using press, whose half
  // second at the end would eat into the short time for which the die rolls.
  driver.waitUntil([&] { return driver.canTap("PopupSeasonalEvent/BlueMarble/onceBtn"); }, "the roll button");
  tap("PopupSeasonalEvent/BlueMarble/onceBtn");
  driver.wait(0.3);  // the reply, and the die starts to roll
  toast.clear();
  // Tapped at once for the same reason: the game must still be playing when the other tab is
  // tried.
  tap("PopupSeasonalEvent/tabs/ShopToken");
  EXPECT_TRUE(widget("PopupSeasonalEvent/tabs/MiniGame").flag("isOn")) << "the tab stays";
  EXPECT_TRUE(widget("PopupSeasonalEvent/miniGamePanel").isShown());
  EXPECT_EQ(toast, "") << "silently";
  // The tab refuses without a word, but the back key gives the reason, and the popup stays open.
  driver.back();
  driver.wait(0.1);
  EXPECT_EQ(toast, Locale::get("SERVER_minigame_playing"));
  EXPECT_TRUE(UIManager::isActive(Type::PopupSeasonalEvent));

  // Once the piece has moved, the popup closes.
  for (int i = 0; i < 20 && UIManager::isActive(Type::PopupSeasonalEvent); ++i) {
    // The length of the move is not fixed, so back is tried once a second, twenty times at most.
    // Tries that come too early are refused like the one above.
    driver.wait(1);
    driver.back();
  }
  EXPECT_FALSE(UIManager::isActive(Type::PopupSeasonalEvent));
}

namespace {

// A fixture of its own, since TEST_F builds its fixture without arguments and could not ask for
// the veteran.
struct VeteranEventPopups : EventPopups {
  VeteranEventPopups() : EventPopups(true) {}
};

}  // namespace

TEST_F(VeteranEventPopups, TheDungeonEventsMissionsPayItsFirstTokenAndItsPassButtonOpensItsPass) {
  open("dungeonEventBtn", Type::PopupDungeonEvent);
  EXPECT_TRUE(widget("PopupDungeonEvent/missionPanel").isShown());
  EXPECT_EQ(textOf("PopupDungeonEvent/missionPanel/scroll/0/titleText"), "Ring the belfry bell");
  // The veteran may hold tokens already, so the payment is measured from here.
  const int before = state("player_event_dungeon")["token1"].asInt();
  press("PopupDungeonEvent/missionPanel/allClearBtn");
  closeRewards(driver);
  EXPECT_EQ(state("player_event_dungeon")["token1"].asInt(), before + 50);
  EXPECT_EQ(textOf("PopupDungeonEvent/tokenEnum/valueText"), ZUtil::commaNotation(before + 50));
  // One mission was ready, and Claim all counts just that one.
  EXPECT_EQ(state("player_event_dungeon")["mission_achieve_count"].asInt(), 1);

  press("PopupDungeonEvent/passBtn");
  driver.expect(Type::Pass);
  // The popup is really closed here, so the way back has to open it again and not merely uncover
  // it.
  EXPECT_FALSE(UIManager::isActive(Type::PopupDungeonEvent)) << "the popups make way for the pass";
  EXPECT_TRUE(widget("Pass/seasonTabs/DungeonEventPass").flag("isOn"));
  driver.back();
  driver.wait(1);
  EXPECT_TRUE(UIManager::isActive(Type::PopupDungeonEvent)) << "back leads to where the pass was opened";
  EXPECT_FALSE(UIManager::isActive(Type::Pass));
}

// An event that sells nothing says so in place of its list.
TEST_F(VeteranEventPopups, EveryEventsPackageTabSellsTheEventsPackagesOrSaysThatItHasNone) {
  for (const auto& [button, popup, name, model] :
       {std::tuple{"seasonalEventBtn", Type::PopupSeasonalEvent, "PopupSeasonalEvent",
                   Ref<EventModel>(EventDataSet::getNowSeasonalModel())},
        std::tuple{"dungeonEventBtn", Type::PopupDungeonEvent, "PopupDungeonEvent",
                   Ref<EventModel>(EventDataSet::getNowDungeonModel())},
        std::tuple{"shortEventBtn", Type::PopupShortEvent, "PopupShortEvent",
                   Ref<EventModel>(EventDataSet::getNowShortModel())}}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(model);
    // A copy of the list. The rounds below empty the list in the client's own event record, and
    // this puts it back.
    const auto sold = model->shopProductId;
    for (const bool sells : {true, false}) {
      // Emptied before the popup opens, because the tab is filled from the record in that opening.
      if (!sells) model->shopProductId.clear();
      open(button, popup);
      press(fmt::format("{}/tabs/ShopPackage", name));
      EXPECT_EQ(widget(fmt::format("{}/packagePanel/emptyObj", name)).isShown(), !sells);
      EXPECT_EQ(packageTitles(name).empty(), !sells);
      // Put back once the checks are done, so the record is whole for the next round and the next
      // event.
      model->shopProductId = sold;
      driver.back();
      driver.wait(0.5);
    }
  }
}

// A plain TEST without the fixture, because it needs two drivers, one after the other, on the same
// data folder.
TEST(EventPopupsAfterRestart, AClaimedMissionAndAPurchaseAreThereAtTheNextStart) {
  const TestFolder dataDir("events");
  // The first session runs in a process of its own. Nothing in memory can pass from it to the
  // second, so whatever the second finds must come from the folder.
  ASSERT_TRUE(passesInAnotherProcess([&] {
    drive::Driver driver({.dataDir = dataDir});
    driver.start();
    driver.tap("StageMain/eventsBtn");
    driver.tap("StageMain/seasonalEventBtn");
    driver.expect(Type::PopupSeasonalEvent);
    driver.tap("PopupSeasonalEvent/missionPanel/scroll/0/claimBtn");
    driver.expect(Type::RewardList);
    driver.tap("RewardList/closeBtn");
    driver.tap("PopupSeasonalEvent/tabs/ShopToken");
    // The mission has paid 50 tokens and this item takes all of them, which is why the next start
    // must show 0 tokens and 19 of 20 purchases left.
    driver.tap("PopupSeasonalEvent/tokenPanel/scroll/1/buyBtn");
    driver.expect(Type::MultiPayItem);
    driver.tap("MultiPayItem/buyBtn");
    driver.expect(Type::RewardList);
    driver.tap("RewardList/closeBtn");
    driver.wait(0.5);
    // Checked inside the child process, whose problems the parent's driver would not see.
    EXPECT_THAT(driver.takeProblems(), IsEmpty());
    driver.quit();
  }));
  {
    // The same folder and a new driver; the popup is then read without claiming or buying
    // anything.
    drive::Driver driver({.dataDir = dataDir});
    driver.start();
    driver.tap("StageMain/eventsBtn");
    driver.tap("StageMain/seasonalEventBtn");
    driver.expect(Type::PopupSeasonalEvent);
    driver.expectText("PopupSeasonalEvent/missionPanel/achieveTrack/achieveText", "1/15");
    driver.expectText("PopupSeasonalEvent/tokenEnum/valueText", "0");
    driver.tap("PopupSeasonalEvent/tabs/ShopToken");
    driver.expectText("PopupSeasonalEvent/tokenPanel/scroll/1/buyCountText", "19/20");
    EXPECT_THAT(driver.takeProblems(), IsEmpty());
  }
}

TEST_F(EventPopups, TheDailyResetRenewsAnOpenMissionTab) {
  openSeasonal();
  press("PopupSeasonalEvent/missionPanel/scroll/0/claimBtn");
  closeRewards(driver);
  // The visit is claimed and no longer leads the list, so finding it there after the reset means
  // that it was renewed.
  EXPECT_NE(look("PopupSeasonalEvent/missionPanel/scroll/0"), 1);
  const auto left = textOf("PopupSeasonalEvent/missionPanel/dailyRefreshTimeText");
  // Twenty-one hours and a minute carry the clock over the reset, but by less than an hour, as the
  // "23:" below requires.
  driver.suspend(21 * 3600 + 60);
  driver.wait(5);
  // The popup was never closed, so the second request must come from the reset itself; a third
  // would mean that it was handled twice.
  EXPECT_EQ(driver.network().sentTo("mission/event_page").size(), 2u) << "one at the opening, one at the reset";
  EXPECT_EQ(look("PopupSeasonalEvent/missionPanel/scroll/0"), 1) << "the new day's visit is claimable";
  EXPECT_TRUE(textOf("PopupSeasonalEvent/missionPanel/dailyRefreshTimeText").starts_with("23:"))
      << "counting to the next reset, after " << left;
}

TEST_F(EventPopups, AMissionPastItsGoalCountsNoFurtherThanItsGoal) {
  // Seven recruits for a mission that wants five: the row must read (5/5), not (7/5).
  change([](sandbox::Call& call) { call.count("GachaCount", 7); });
  openSeasonal();
  // The day's visit, then the day's five recruits.
  EXPECT_EQ(textOf("PopupSeasonalEvent/missionPanel/scroll/1/countText"), "(5/5)");
  EXPECT_EQ(look("PopupSeasonalEvent/missionPanel/scroll/1"), 1) << "claimable";
}

TEST_F(EventPopups, ALockedItemSaysWhyAndOnceUnlockedALetterOffersAChoice) {
  // Enough for the item from the start, so that the refusal can only come from its lock. It costs
  // 500, which leaves the 100 checked at the end.
  change([](sandbox::Call& call) { call.grant("SeasonalEventToken", 600); });
  openSeasonal();
  press("PopupSeasonalEvent/tabs/ShopToken");
  EXPECT_EQ(look("PopupSeasonalEvent/tokenPanel/scroll/3"), 2);
  EXPECT_EQ(textOf("PopupSeasonalEvent/tokenPanel/scroll/3/objectiveText"), "Recruit knights: 10 to unlock");
  press("PopupSeasonalEvent/tokenPanel/scroll/3/buyBtn");
  EXPECT_EQ(toast, Locale::get("SERVER_event_shop_lack_objective_count"));

  // Exactly the ten recruits that the lock asks for.
  change([](sandbox::Call& call) { call.count("GachaCount", 10); });
  driver.back();
  // Has the client read its missions again, so that it knows the new count before the shop decides
  // about the lock.
  MissionLogic::Page({});
  driver.wait(0.5);
  openSeasonal();
  press("PopupSeasonalEvent/tabs/ShopToken");
  EXPECT_EQ(look("PopupSeasonalEvent/tokenPanel/scroll/3"), 0);
  press("PopupSeasonalEvent/tokenPanel/scroll/3/buyBtn");
  driver.expect(Type::ResultItemSelect);
  // The second hero of the letter is picked, and only after that choice is the purchase offered.
  press("ResultItemSelect/scroll/1");
  press("ResultItemSelect/selectBtn");
  driver.expect(Type::ShopPurchase);
  press("ShopPurchase/buyBtn");
  driver.expect(Type::RewardListHero);
  driver.back();
  driver.wait(0.5);
  EXPECT_EQ(state("player_event_seasonal")["token"].asInt(), 100);
  EXPECT_EQ(textOf("PopupSeasonalEvent/tokenPanel/scroll/3/buyCountText"), "0/1");
  // The item allows one purchase, so 0 of 1 are left and its look goes straight from for sale to
  // sold out.
  EXPECT_EQ(look("PopupSeasonalEvent/tokenPanel/scroll/3"), 1);
}

namespace {

TEST_F(EventPopups, AShopItemBoughtAsOftenAsItMayBeIsSoldOutAndOneLessIsStillSold) {
  const auto event = EventDataSet::GetEventByType(GameEventType::SeasonalEvent);
  ASSERT_TRUE(event);
  const auto rows = EventDataSet::GetSeasonalShopModelList(event->content_id);
  ASSERT_FALSE(rows.empty());
  // First every row bought up and then every row with one purchase to go, both sides of the limit.
  for (const int left : {0, 1}) {
    change([&](sandbox::Call& call) {
      // Built anew and put in place of the whole record, so nothing from the round before remains.
      Json bought = Json::array();
      for (const auto& row : rows) {
        bought.push(Json::object({{"contents_id", row->seasonal_event_id},
                                  {"shop_id", row->shop_id},
                                  {"buy_count", row->max_buy_count - left}}));
      }
      call.state("player_event_seasonal_shop") = bought;
      // Far more than the item costs, so that only the number of purchases can stand in the way.
      call.grant("SeasonalEventToken", 99999);
    });
    openSeasonal();
    press("PopupSeasonalEvent/tabs/ShopToken");
    EXPECT_EQ(look("PopupSeasonalEvent/tokenPanel/scroll/0"), left == 0 ? 1 : 0) << left << " left";
    if (left == 0) {
      // The veil says so over the picture, and leaves the name and the count readable.
      for (const auto* text : {"nameText", "buyCountText"}) {
        // Compares the areas on screen: the veil may cover the picture but must not touch either
        // text.
        EXPECT_FALSE(overlap(widget("PopupSeasonalEvent/tokenPanel/scroll/0/soldOutObj").bounds(),
                             widget(fmt::format("PopupSeasonalEvent/tokenPanel/scroll/0/{}", text)).bounds()))
            << text;
      }
    }
    toast.clear();
    press("PopupSeasonalEvent/tokenPanel/scroll/0/buyBtn");
    if (left == 0) {
      EXPECT_EQ(toast, Locale::get("SERVER_lack_count"));
      EXPECT_FALSE(UIManager::isActive(Type::MultiPayItem));
    } else {
      // Which of the two popups opens depends on the item, and either proves that it can still be
      // bought.
      EXPECT_TRUE(UIManager::isActive(Type::MultiPayItem) || UIManager::isActive(Type::ShopPurchase)) << "one left";
      UIManager::HideAllPopup();
      driver.wait(0.5);
    }
    // Closing all popups may have taken the event's popup along. Going back without it would act
    // on the stage instead.
    if (UIManager::isActive(Type::PopupSeasonalEvent)) driver.back();
    driver.wait(0.5);
  }
}

}  // namespace

namespace {

TEST_F(EventPopups, AShopItemIsBoughtWithExactlyItsPriceInTokensAndRefusedForOneLess) {
  const auto event = EventDataSet::GetEventByType(GameEventType::SeasonalEvent);
  ASSERT_TRUE(event);
  // The first entry of the data is taken for the first row on screen. The popup lists bought-up
  // rows differently, but here nothing has been bought.
  const auto first = EventDataSet::GetSeasonalShopModelList(event->content_id).front();
  // The tokens are set, not added, so with a price of 200 the two rounds hold exactly 199 and 200.
  for (const int64_t tokens : {first->cost - 1, first->cost}) {
    change([&](sandbox::Call& call) { call.state("player_event_seasonal").set("token", tokens); });
    openSeasonal();
    press("PopupSeasonalEvent/tabs/ShopToken");
    toast.clear();
    press("PopupSeasonalEvent/tokenPanel/scroll/0/buyBtn");
    // The amount popup is the sign that the shop accepts the price. The purchase itself is not
    // completed, so the item stays the same for the second round.
    EXPECT_EQ(UIManager::isActive(Type::MultiPayItem), tokens == first->cost) << tokens << " tokens";
    if (tokens < first->cost) EXPECT_EQ(toast, Locale::get("SERVER_lack_resource"));
    UIManager::HideAllPopup();
    driver.wait(0.5);
    if (UIManager::isActive(Type::PopupSeasonalEvent)) driver.back();
    driver.wait(0.5);
  }
}

}  // namespace

// Each popup counts down to its own event's end; past that end it says so, opens on its token shop, and that shop
// counts down to the end of the event's showing.
TEST_F(VeteranEventPopups, EachPopupCountsDownToItsEventsEndAndThenOpensOnItsShop) {
  // The countdown starts at 02:04:05, and the checks leave out its last digit, which gives the
  // opening five seconds.
  constexpr int64_t Left = 2 * 3600 + 4 * 60 + 5;
  struct Case {
    const char* button;
    Type popup;
    const char* name;
    GameEventType family;
    // The tab on which the popup opens while its event runs: the short event starts on its game,
    // the others on their missions.
    const char* firstTab;
  };
  for (const auto& [button, popup, name, family, firstTab] :
       {Case{"seasonalEventBtn", Type::PopupSeasonalEvent, "PopupSeasonalEvent", GameEventType::SeasonalEvent,
             "Mission"},
        Case{"dungeonEventBtn", Type::PopupDungeonEvent, "PopupDungeonEvent", GameEventType::DungeonEvent, "Mission"},
        Case{"shortEventBtn", Type::PopupShortEvent, "PopupShortEvent", GameEventType::ShortEvent, "MiniGame"}}) {
    SCOPED_TRACE(name);
    const auto event = EventDataSet::GetEventByType(family);
    ASSERT_TRUE(event);
    // Copies of both dates, as the record in the client is changed twice below and must be as
    // before for the next event.
    const auto [end, viewEnd] = std::pair{event->end_at, event->view_end_at};
    const auto at = [&](std::string_view path) { return fmt::format("{}/{}", name, path); };
    const int64_t now = TimeControl::getCurrentServerTime();
    event->end_at = now + Left;
    open(button, popup);
    EXPECT_THAT(textOf(at("remainTimeText")), testing::StartsWith("Ends in 0d 02:04:0"));
    EXPECT_TRUE(widget(at(fmt::format("tabs/{}", firstTab))).flag("isOn"));
    driver.back();
    driver.wait(0.5);

    event->end_at = now - 60;
    // A day and the same two hours beyond now. The shop counts to this date and not to the end
    // that has passed, so its text starts with "1d 02:04:0".
    event->view_end_at = now + 86400 + Left;
    open(button, popup);
    EXPECT_EQ(textOf(at("remainTimeText")), Locale::get("EVENT.ALERT_END_2"));
    EXPECT_TRUE(widget(at("tabs/ShopToken")).flag("isOn"));
    EXPECT_THAT(textOf(at("tokenPanel/refreshTimeText")), testing::StartsWith("1d 02:04:0"));
    driver.back();
    driver.wait(0.5);
    event->end_at = end;
    event->view_end_at = viewEnd;
  }
}

// Every event's shop sells a row for exactly its price and refuses it, looking short, one token below; a purchase with
// more than enough takes the price once, as the popup then shows. The dungeon's two tokens pay for their own rows only.
TEST_F(VeteranEventPopups, EveryEventsShopSellsForExactlyItsPriceAndTakesItOnce) {
  struct Case {
    const char* button;
    Type popup;
    const char* name;
    const char* document;
    const char* member;
    const char* other;  // a token that pays for other rows, held at none
    // The widget of the header that shows the token in question; the dungeon has two of them.
    const char* shown;
    int row;
    int cost;
  };
  const auto seasonal = EventDataSet::GetEventByType(GameEventType::SeasonalEvent);
  const auto dungeon = EventDataSet::GetEventByType(GameEventType::DungeonEvent);
  const auto sprint = EventDataSet::GetEventByType(GameEventType::ShortEvent);
  ASSERT_TRUE(seasonal && dungeon && sprint);
  const auto dungeonRows = EventDataSet::GetDungeonShopModelList(dungeon->content_id);
  // The first row that is paid in the dungeon's second token. It must lie behind row 0, which
  // serves as the row for the first token.
  const int secondToken = indexOf(mapped(dungeonRows, [](const auto& row) { return row->costType; }),
                                  ResultItem::Target::DungeonEventTokenB);
  ASSERT_GT(secondToken, 0) << "a row paid in the second token";
  // This shop has a tab for each currency, so only the rows paid in tokens are kept; their first
  // is row 0 once that tab is chosen.
  const auto sprintRows = filtered(EventDataSet::GetShortShopModelList(sprint->content_id), [](const auto& row) {
    return row->cost_type == ResultItem::Target::ShortEventToken;
  });
  for (const auto& [button, popup, name, document, member, other, shown, row, cost] :
       {Case{"seasonalEventBtn", Type::PopupSeasonalEvent, "PopupSeasonalEvent", "player_event_seasonal", "token", "",
             "tokenEnum", 0, EventDataSet::GetSeasonalShopModelList(seasonal->content_id).front()->cost},
        Case{"dungeonEventBtn", Type::PopupDungeonEvent, "PopupDungeonEvent", "player_event_dungeon", "token1",
             "token2", "tokenEnum", 0, dungeonRows.front()->cost},
        Case{"dungeonEventBtn", Type::PopupDungeonEvent, "PopupDungeonEvent", "player_event_dungeon", "token2",
             "token1", "tokenBEnum", secondToken, dungeonRows.at(secondToken)->cost},
        Case{"shortEventBtn", Type::PopupShortEvent, "PopupShortEvent", "player_event_short", "token", "", "tokenEnum",
             0, sprintRows.front()->cost}}) {
    SCOPED_TRACE(fmt::format("{} in {}", member, name));
    const auto at = [&](std::string_view path) { return fmt::format("{}/{}", name, path); };
    const auto buyBtn = at(fmt::format("tokenPanel/scroll/{}/buyBtn", row));
    // With a price of 200 these are 199, 200 and 407. The first is refused, the second leaves 0,
    // and the third leaves 207, enough for another purchase.
    for (const int held : {cost - 1, cost, 2 * cost + 7}) {
      SCOPED_TRACE(held);
      change([&](sandbox::Call& call) {
        call.state(document).set(member, held);
        // The other token is emptied, so a purchase that goes through cannot have been paid with
        // it.
        if (*other != 0) call.state(document).set(other, 0);
      });
      open(button, popup);
      press(at("tabs/ShopToken"));
      // The short event's shop may open on its other currency, so the tab of the tokens is chosen
      // before row 0 is read.
      if (popup == Type::PopupShortEvent) press(at("tokenPanel/currencyTabs/tokenToggle"));
      EXPECT_EQ(widget(buyBtn).flag("lacking"), held < cost);
      toast.clear();
      press(buyBtn);
      EXPECT_EQ(UIManager::isActive(Type::MultiPayItem), held >= cost);
      if (held < cost) EXPECT_EQ(toast, Locale::get("SERVER_lack_resource"));
      if (held >= cost) {
        press("MultiPayItem/buyBtn");
        closeRewards(driver);
        // The server must have taken the price exactly once, and the header on the next line must
        // say the same.
        EXPECT_EQ(state(document)[member].asInt(), held - cost);
        EXPECT_EQ(textOf(at(fmt::format("{}/valueText", shown))), ZUtil::commaNotation(held - cost));
        // The row just bought looks short once what is left no longer pays for it again.
        EXPECT_EQ(widget(buyBtn).flag("lacking"), held - cost < cost);
      }
      // A refused round leaves the event's popup open and a paid one may too. All are closed,
      // since the next round starts from the stage.
      UIManager::HideAllPopup();
      driver.wait(0.5);
    }
  }
}

// In the market the popup shows no game tickets; its floor button lists the floors up to the last one, does nothing
// there, and past it says that every floor is done, as the button of the chances does.
TEST_F(EventPopups, TheMarketHidesItsTicketsAndItsFloorButtonsStopAtTheLastFloor) {
  driver.suspend(7 * Day);  // to the sprint that trades in a market
  driver.wait(3);
  const auto model = EventDataSet::getNowShortModel();
  ASSERT_EQ(model->shortMiniGameType, ShortMiniGameType::Trading);
  // Finds the last floor by asking for the next one until the data has none, so the test holds for
  // any number of floors.
  int last = 1;
  while (EventDataSet::GetEventShortFloorModel(model->mini_game_content_id, last + 1)) ++last;
  // With a single floor there would be none before the last, and the first round would have
  // nothing to show.
  ASSERT_GT(last, 1);
  // With six floors these are 5, 6 and 7: on 5 the list opens, on 6 nothing happens, and 7 stands
  // for a player who has finished them all.
  for (const int floor : {last - 1, last, last + 1}) {
    SCOPED_TRACE(floor);
    change([floor](sandbox::Call& call) { call.state("player_event_short").set("floor", floor); });
    open("shortEventBtn", Type::PopupShortEvent);
    EXPECT_FALSE(widget("PopupShortEvent/ticketEnum").isShown());
    // The silence expected on the last floor can only be seen if the toast of an earlier round is
    // gone.
    toast.clear();
    press("PopupShortEvent/floorRewardBtn");
    EXPECT_EQ(UIManager::isActive(Type::ShortEventFloorReward), floor < last);
    EXPECT_EQ(toast, floor > last ? Locale::get("EVENT.MINIGAME_ALL_CLEAR") : "");
    UIManager::HideAllPopup();
    driver.wait(0.5);
  }
}

// The pass button of each event that has one is marked while a pass has a level to claim: the veteran has some, a new
// player none.
TEST_F(VeteranEventPopups, EachPassButtonIsMarkedWhileAPassLevelWaits) {
  // The marks below mean something only if a level really waits, so that is made sure of first.
  ASSERT_TRUE(PassDataSet::CanGetRewardPass());
  for (const auto& [button, popup, name] :
       {std::tuple{"seasonalEventBtn", Type::PopupSeasonalEvent, "PopupSeasonalEvent"},
        std::tuple{"dungeonEventBtn", Type::PopupDungeonEvent, "PopupDungeonEvent"}}) {
    open(button, popup);
    EXPECT_TRUE(widget(fmt::format("{}/passBtn", name)).flag("redDot")) << name;
    driver.back();
    driver.wait(0.5);
  }
}

TEST_F(EventPopups, ThePassButtonIsUnmarkedWhileNoPassLevelWaits) {
  // The counterpart of the test above: a new player has nothing to claim, so a button that is
  // always marked would fail here.
  ASSERT_FALSE(PassDataSet::CanGetRewardPass());
  openSeasonal();
  EXPECT_FALSE(widget("PopupSeasonalEvent/passBtn").flag("redDot"));
}
