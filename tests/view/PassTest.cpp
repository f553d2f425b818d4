/*
 * Checks how passes gain levels, show them, pay them and are sold, for the season passes and for
 * the progress passes on the contents tab. A test usually seeds scores, counts or claims in the
 * sandbox server, the client's data sets or both, then opens the page and reads its widgets, and
 * after a claim compares the data sets again. Levels start at 1 and list rows at 0, so row n shows
 * level n + 1. A track's "look" is 1 for a level that can be claimed, 2 for one already claimed
 * and 0 for one not reached. Lists make only the rows in sight, so a missing row tells where a
 * list has opened.
 */
#include <filesystem>
#include <tuple>

#include "control/ui/UIManager.h"
#include "drive/Driver.h"
#include "game/data/pass/PassModel.h"
#include "game/data/raid/PlayerRaid.h"
#include "game/data/shop/ShopInAppModel.h"
#include "game/data_set/InAppDataSet.h"
#include "game/data_set/MissionDataSet.h"
#include "game/data_set/PassDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/RaidDataSet.h"
#include "game/logic/GachaLogic.h"
#include "game/logic/MissionLogic.h"
#include "game/logic/PassLogic.h"
#include "sandbox/core/Call.h"
#include "support/Driving.h"
#include "support/Screens.h"
#include "util/Locale.h"
#include "util/Setting.h"
#include "util/TimeControl.h"
#include "util/ZUtil.h"
#include "view/pass/PanelPassBase.h"

using testing::IsEmpty;
using UI::Type;

namespace {

// Season and progress passes are looked up by separate calls, each with its own ids, so the season
// pass and the story pass can both be 1.
constexpr int SeasonPass = 1;
constexpr int StoryPass = 1;
constexpr int RaidPass = 3;

// The flag is passed to the driver before the game starts. The destructor's check runs while the
// driver still exists, and a test that expects a problem has to take it out beforehand.
struct Passes : testing::Test {
  explicit Passes(bool veteran = false) : driver({.veteran = veteran}) { driver.start(); }
  ~Passes() override { EXPECT_THAT(driver.takeProblems(), IsEmpty()); }

  // Starts from the stage's main screen, so a test that opens the page twice has to go back first.
  void open() {
    driver.tap("StageMain/eventsBtn");
    driver.tap("StageMain/passContentsBtn");
    driver.expect(Type::Pass);
  }

  /// Claims every daily mission.
  void earnALevel() {
    // The deeds are counted on the server first, then the mission page is requested so that the
    // client learns of them, and only then are the daily missions claimed. The waits let each
    // answer arrive before the next step.
    driver.server().run([](sandbox::Call& call) {
      for (const auto deed : {"IdleRewardClaim", "ReturnCount"}) call.count(deed);
      call.count("KnightLevelUpCount", 10);
      call.count("GachaCount", 10);
      call.count("StageClearCount", 50);
    });
    MissionLogic::Page({});
    driver.wait(0.5);
    MissionLogic::LimitAllClear(MissionModel::MissionType::Daily, {});
    driver.wait(0.5);
  }

  // Looked up anew at each call, so a check made after a claim reads what the data set holds by
  // then.
  static Ref<PlayerPassSeason> season() { return PassDataSet::GetPlayerPassSeason(SeasonPass); }

  drive::Driver driver;
};

// Gives gtest a fixture it can build without arguments on top of the veteran's account.
struct VeteranPasses : Passes {
  VeteranPasses() : Passes(true) {}
};

}  // namespace

TEST_F(Passes, ClaimedMissionsRaiseTheSeasonPassAndItsFreeLevelIsClaimedOnce) {
  earnALevel();
  // At 100 points a level, 140 is one level and 40 towards the next, which the "Level 1" and "40 /
  // 100" below show.
  ASSERT_EQ(season()->score, 140);  // the five missions, and the one for finishing five
  open();
  EXPECT_TRUE(widget("Pass/panelTabs/Season").flag("redDot"));
  EXPECT_FALSE(widget("Pass/panelTabs/Contents").flag("redDot")) << "no progress pass has a level to claim yet";
  EXPECT_EQ(textOf("Pass/seasonPanel/levelText"), "Level 1");
  EXPECT_EQ(textOf("Pass/seasonPanel/scoreText"), "40 / 100");
  EXPECT_EQ(widget("Pass/seasonPanel/scroll/0/freeTrack").number("look"), 1);
  // The level is reached but the premium track is not bought, which is a look of its own, neither
  // claimable nor claimed.
  EXPECT_EQ(widget("Pass/seasonPanel/scroll/0/goldTrack").number("look"), 3);
  EXPECT_EQ(widget("Pass/seasonPanel/scroll/1/freeTrack").number("look"), 0);

  driver.tap("Pass/seasonPanel/scroll/0/freeTrack/claimBtn");
  closeRewards(driver);
  EXPECT_EQ(season()->base_level, 1);
  EXPECT_EQ(widget("Pass/seasonPanel/scroll/0/freeTrack").number("look"), 2);
  EXPECT_FALSE(widget("Pass/panelTabs/Season").flag("redDot"));

  // Nothing is left to claim, so this tap must send no request. The server's own row is then read
  // to show that the level was paid there once.
  driver.tap("Pass/seasonPanel/allClearBtn");
  EXPECT_EQ(driver.network().sentTo("pass/season_all_clear").size(), 0u);
  driver.server().run(
      [](sandbox::Call& call) { EXPECT_EQ(call.state("player_pass_season").at(size_t{0})["base_level"].asInt(), 1); });
}

TEST_F(VeteranPasses, TheProgressPassesPayWhatTheVoyageHasReached) {
  open();
  EXPECT_TRUE(widget("Pass/panelTabs/Contents").flag("redDot")) << "the voyage pass has levels to claim";
  driver.tap("Pass/panelTabs/Contents");
  EXPECT_FALSE(widget("Pass/seasonPanel").isShown());
  EXPECT_EQ(textOf("Pass/contentsPanel/titleText"), "Voyage Pass");
  const auto story = PassDataSet::GetPlayerPassContents(StoryPass);
  // Makes sure there is something to claim; otherwise the checks after the tap would say nothing
  // about paying.
  ASSERT_TRUE(story->CanGetReward());
  driver.tap("Pass/contentsPanel/allClearBtn");
  closeRewards(driver);
  EXPECT_GT(PassDataSet::GetPlayerPassContents(StoryPass)->base_level, 0);
  // Claim all has to leave no reached level unpaid.
  EXPECT_FALSE(PassDataSet::GetPlayerPassContents(StoryPass)->CanGetReward());

  // Closing and opening again subscribes the panel once: one update, one rebuild.
  driver.back();
  open();
  driver.tap("Pass/panelTabs/Contents");
  driver.tap("Pass/contentsTabs/TowerPass");
  EXPECT_EQ(textOf("Pass/contentsPanel/titleText"), "Tower Pass");
}

TEST_F(VeteranPasses, TheRaidPassPanelListsTheRaidPointLevelsByNumber) {
  open();
  // The panel is created under the season panel and its steps are called by hand: create, activate
  // and, at the end, deactivate, which hides it. Its texts are read from its own root, since the
  // page has a title of its own that must stay as it was.
  auto& panel = widget("Pass/seasonPanel").spawn<PanelPassRaid>("pass/PanelPassRaid");
  panel.OnCreate();
  panel.OnActivate();
  driver.wait(0.5);
  EXPECT_EQ(textOf("Pass/titleText"), "Passes");
  EXPECT_EQ(ui::Text(panel.root().child("titleText")).get(), "Raid Pass");
  EXPECT_EQ(ui::Text(panel.root().child("scroll/0/levelText")).get(), "1");  // its levels go by number
  panel.OnDeactivate();
  EXPECT_FALSE(panel.root().isShown());
}

TEST_F(VeteranPasses, TheRaidPassPaysForTheRaidPointsEarned) {
  // The points go into the server's row, and the same row is handed to the client's data set, so
  // both sides agree before the page opens.
  driver.server().run([](sandbox::Call& call) {
    Json& raid = call.state("player_raid");
    raid.set("accumulate_raid_point", 250);
    RaidDataSet::SetPlayerRaid(raid);
  });
  open();
  driver.tap("Pass/panelTabs/Contents");
  driver.tap("Pass/contentsTabs/RaidPass");
  EXPECT_EQ(textOf("Pass/contentsPanel/titleText"), "Raid Pass");
  // A level takes 200 points, so 250 reach the first and leave 50 towards the second: row 0 can be
  // claimed and row 1 is not reached.
  EXPECT_EQ(widget("Pass/contentsPanel/scroll/0/freeTrack").number("look"), 1);
  EXPECT_EQ(widget("Pass/contentsPanel/scroll/1/freeTrack").number("look"), 0);
  driver.tap("Pass/contentsPanel/allClearBtn");
  closeRewards(driver);
  // Claim all pays up to the level reached and no further, here level 1.
  EXPECT_EQ(PassDataSet::GetPlayerPassContents(RaidPass)->base_level, 1);
  EXPECT_FALSE(PassDataSet::GetPlayerPassContents(RaidPass)->CanGetReward());
}

TEST_F(VeteranPasses, TheEventsPassesShowTheirOwnLevelsAndPayThem) {
  // What the festival's wheel and the dungeon's keys have raised each pass to: a level and a half.
  driver.server().run([](sandbox::Call& call) {
    for (Json& row : call.state("player_pass_season").editElements()) {
      const int passId = row["pass_id"].asInt();
      // 75 at 50 a level is one level with 25 over, and 45 at 30 is one with 15 over, so both
      // passes show level 1 although their level sizes differ.
      if (passId == 3) row.set("score", 75);  // of 50 a level
      if (passId == 4) row.set("score", 45);  // of 30 a level
    }
  });
  open();
  const std::pair<const char*, const char*> passes[] = {{"SeasonalEventPass", "Lantern Festival Pass"},
                                                        {"DungeonEventPass", "Hollow Belfry Pass"}};
  for (const auto& [tab, title] : passes) {
    SCOPED_TRACE(tab);
    driver.tap(fmt::format("Pass/seasonTabs/{}", tab));
    driver.wait(0.5);
    EXPECT_EQ(textOf("Pass/seasonPanel/titleText"), title);
    EXPECT_NE(textOf("Pass/seasonPanel/descText"), Locale::get("EVENT.ALERT_END_1"));
    EXPECT_EQ(textOf("Pass/seasonPanel/levelText"), "Level 1");
    EXPECT_EQ(widget("Pass/seasonPanel/scroll/0/freeTrack").number("look"), 1);
    shot(fmt::format("pass_{}", tab));
    driver.tap("Pass/seasonPanel/scroll/0/freeTrack/claimBtn");
    closeRewards(driver);
    EXPECT_EQ(widget("Pass/seasonPanel/scroll/0/freeTrack").number("look"), 2);
    // The claim has paid the first level only; the half level left over must not open the second.
    EXPECT_EQ(widget("Pass/seasonPanel/scroll/1/freeTrack").number("look"), 0);
  }
}

// The premium track is sold under its pass's name, and its popup says what the purchase opens: the track's rewards
// come level by level, not at once, each named by its level.
TEST_F(VeteranPasses, AnEventsPremiumTrackIsSoldByNameAndSaysWhatItOpens) {
  open();
  const std::pair<const char*, const char*> passes[] = {{"SeasonalEventPass", "Festival Pass: premium track"},
                                                        {"DungeonEventPass", "Hollow Belfry Pass: premium track"}};
  for (const auto& [tab, title] : passes) {
    SCOPED_TRACE(tab);
    driver.tap(fmt::format("Pass/seasonTabs/{}", tab));
    driver.wait(0.5);
    driver.tap("Pass/seasonPanel/purchaseBtn");
    driver.expect(Type::ShopInAppPurchasePackage);
    driver.wait(0.5);
    EXPECT_EQ(textOf("ShopInAppPurchasePackage/titleText"), title);
    EXPECT_THAT(textOf("ShopInAppPurchasePackage/descText"), testing::HasSubstr("premium track"));
    // Each of its rows names the level whose reward it is, from the first up.
    for (const int row : {0, 1}) {
      EXPECT_EQ(textOf(fmt::format("ShopInAppPurchasePackage/scroll/{}/bonusText", row)),
                Locale::getValue("PASS.RANK", std::to_string(row + 1)));
    }
    // The popup is closed before the next pass's tab is tapped.
    driver.back();
    driver.wait(0.5);
  }
}

TEST_F(Passes, APassThatTheCatalogueDoesNotSellIsOnlyLogged) {
  open();
  // The catalogue is emptied after the page has opened, so the pass is drawn as usual and only the
  // purchase fails to find its entry.
  InAppDataSet::InitModel(Json::parse(R"({"in_app_data_set": {}})"));
  driver.tap("Pass/seasonPanel/purchaseBtn");
  driver.wait(1);
  EXPECT_FALSE(UIManager::isActive(Type::ShopInAppPurchasePackage));
  // Taking the problems here also empties the list, which the fixture's destructor expects to be
  // empty. Exactly one problem is allowed.
  EXPECT_THAT(driver.takeProblems(), testing::ElementsAre(testing::HasSubstr("NOT INAPP")));
}

TEST_F(Passes, TheChinaBuildSellsNoPass) {
  // Set before the page opens, so that the panel is filled under this build type.
  Setting::buildType = SettingInfo::BuildType::china;
  open();
  EXPECT_FALSE(widget("Pass/seasonPanel/purchaseBtn").isShown());
  EXPECT_FALSE(widget("Pass/seasonPanel/purchaseCompleteObj").isShown());
  // The build type is static and outlives the test, so it is set back for the tests that run after
  // this one in the same process. The checks above are EXPECTs, which do not return early and skip
  // this.
  Setting::buildType = SettingInfo::BuildType::global;
}

TEST(PremiumPass, IsBoughtThroughTheShopsPopupAndItsRewardsStayClaimableAfterARestart) {
  // Both runs of the game use this folder. It is declared before the second driver and so outlives
  // it.
  const TestFolder dataDir("premium-pass");
  // The purchase is made in a process of its own, so no static data set can carry it over: what
  // the second driver knows of it has to come from the folder.
  ASSERT_TRUE(passesInAnotherProcess([&] {
    drive::Driver driver({.veteran = true, .dataDir = dataDir});
    driver.start();
    driver.tap("StageMain/eventsBtn");
    driver.tap("StageMain/passContentsBtn");
    driver.expect(Type::Pass);
    ASSERT_FALSE(PassDataSet::GetPlayerPassSeason(SeasonPass)->is_gold);
    driver.tap("Pass/seasonPanel/purchaseBtn");
    driver.expect(Type::ShopInAppPurchasePackage);
    driver.tap("ShopInAppPurchasePackage/buyBtn");
    driver.tap("StandIn/confirmBtn");  // the store's own question
    driver.expect(Type::RewardList);
    EXPECT_TRUE(PassDataSet::GetPlayerPassSeason(SeasonPass)->is_gold);
    EXPECT_THAT(driver.takeProblems(), IsEmpty());
    // Ends the first game before its process does and before the second one starts on the same
    // folder.
    driver.quit();
  }));
  drive::Driver driver({.veteran = true, .dataDir = dataDir});
  driver.start();
  const auto season = PassDataSet::GetPlayerPassSeason(SeasonPass);
  ASSERT_TRUE(season->is_gold);
  // The track is bought but none of its levels is paid, so the rewards must still be there to
  // claim after the restart.
  EXPECT_EQ(season->gold_level, 0);
  ASSERT_TRUE(season->CanGetReward());
  // A player who has bought something is offered another purchase at the start.
  driver.wait(1);
  // The offer may or may not be open at this moment; if it is, it is closed so that the taps below
  // reach the main screen.
  if (UIManager::isActive(Type::ShopInAppInducePurchase)) driver.back();
  driver.tap("StageMain/eventsBtn");
  driver.tap("StageMain/passContentsBtn");
  driver.expect(Type::Pass);
  EXPECT_FALSE(widget("Pass/seasonPanel/purchaseBtn").isShown());
  driver.tap("Pass/seasonPanel/allClearBtn");
  driver.expect(Type::RewardList);
  // Claim all also pays the premium track, not just the free one.
  EXPECT_GT(PassDataSet::GetPlayerPassSeason(SeasonPass)->gold_level, 0);
  EXPECT_THAT(driver.takeProblems(), IsEmpty());
}

TEST_F(VeteranPasses, TheSeasonTrackReachesALevelAtItsExactScoreAndShowsTheGoldLevelsClaimed) {
  // Taken from the pass's model, so that twice this score lies exactly on the second level
  // whatever the level size is.
  const int levelScore = season()->SeasonModel()->level_score;
  driver.server().run([&](sandbox::Call& call) {
    call.state("player_pass_season")
        .editElements()
        .front()
        .set("score", 2 * levelScore)
        .set("is_gold", true)
        .set("base_level", 0)
        .set("gold_level", 2);
  });
  // The score was changed on the server alone, so the client has to ask for the season page before
  // its own copy is checked.
  PassLogic::SeasonPage({});
  driver.wait(0.5);
  ASSERT_EQ(season()->score, 2 * levelScore);
  open();
  EXPECT_FALSE(widget("Pass/seasonPanel/scroll").find("0"))
      << "the list opens on the highest level reached, the second";
  // Each entry is the row, then the looks of its free and gold tracks. Row 1 is level 2: reached,
  // unpaid on the free track and paid on the gold one. Row 2 is level 3, which 2 * levelScore does
  // not reach, so both are 0.
  for (const auto& [row, free, gold] : {std::tuple{1, 1, 2}, std::tuple{2, 0, 0}}) {
    EXPECT_EQ(widget(fmt::format("Pass/seasonPanel/scroll/{}/freeTrack", row)).number("look"), free)
        << "level " << row + 1;
    EXPECT_EQ(widget(fmt::format("Pass/seasonPanel/scroll/{}/goldTrack", row)).number("look"), gold)
        << "level " << row + 1;
  }
  EXPECT_FALSE(driver.canTap("Pass/seasonPanel/scroll/1/goldTrack/claimBtn")) << "claimed already";
}

TEST_F(Passes, APassBoughtAsOftenAsItsEntryAllowsIsNotOfferedAgain) {
  const auto entry = InAppDataSet::GetPassInAppModel(SeasonPass, true);
  ASSERT_TRUE(entry);
  // The limit has to be at least 1, since the second half of the test sets the purchases made to
  // one below it.
  ASSERT_GT(entry->buy_count, 0);
  std::vector<std::string> toasts;
  UIManager::onToast().add([&](const std::string& text) { toasts.push_back(text); });
  // Records as many purchases as the entry allows. With a limit of 1 that is 1 of 1 and the tap
  // only brings a toast; with 0 of 1, set further down, the same tap opens the popup.
  InAppDataSet::updateInappUserList(Json::object({{"shop_inapp_id", entry->id}, {"buy_count", entry->buy_count}}));
  open();
  driver.tap("Pass/seasonPanel/purchaseBtn");
  EXPECT_THAT(toasts, testing::ElementsAre(Locale::get("SERVER_lack_count")));
  EXPECT_FALSE(UIManager::isActive(Type::ShopInAppPurchasePackage));

  InAppDataSet::updateInappUserList(Json::object({{"shop_inapp_id", entry->id}, {"buy_count", entry->buy_count - 1}}));
  driver.tap("Pass/seasonPanel/purchaseBtn");
  EXPECT_TRUE(UIManager::isActive(Type::ShopInAppPurchasePackage)) << "one purchase left";
}

namespace {

/// Only the rows in sight are made.
int firstRowInSight(const ui::Node& list) {
  // Looks at the first ten rows only and gives -1 if none of them has been made, a value that no
  // expected row equals.
  for (int row = 0; row < 10; ++row) {
    if (list.find(std::to_string(row))) return row;
  }
  return -1;
}

// 200 raid points a level: a count of exactly a level's points has reached it, and both raid pass lists open at the
// row of the highest level reached, with the levels before it unpaid.
TEST_F(VeteranPasses, TheRaidPassListsOpenAtTheHighestLevelReached) {
  // 600 / 200 is 3 levels, so the list opens on row 2; 599 / 200 is only 2 whole levels, so it
  // opens on row 1.
  for (const auto [points, row] : {std::pair{600, 2}, std::pair{599, 1}}) {
    driver.server().run([points](sandbox::Call& call) {
      Json& raid = call.state("player_raid");
      raid.set("accumulate_raid_point", points);
      RaidDataSet::SetPlayerRaid(raid);
    });
    open();
    driver.tap("Pass/panelTabs/Contents");
    driver.tap("Pass/contentsTabs/RaidPass");
    driver.wait(0.5);
    EXPECT_EQ(firstRowInSight(widget("Pass/contentsPanel/scroll")), row) << points << " points";
    EXPECT_EQ(widget(fmt::format("Pass/contentsPanel/scroll/{}/freeTrack", row)).number("look"), 1) << points;

    // The raid's own panel is a second list over the same points, and has to open at the same row
    // as the page's.
    auto& panel = widget("Pass/seasonPanel").spawn<PanelPassRaid>("pass/PanelPassRaid");
    panel.OnCreate();
    panel.OnActivate();
    driver.wait(0.5);
    EXPECT_EQ(firstRowInSight(panel.root().child("scroll")), row) << points << " points, the raid's own panel";
    panel.OnDeactivate();
    // Leaves the page, since the next round opens it again from the main screen.
    driver.back();
    driver.wait(0.5);
  }
}

// The daily and weekly counts are 0, so the level can come from the total alone: 30 / 10 is level
// 3, which is row 2.
TEST_F(VeteranPasses, AProgressPassOpensOnTheLevelReachedAtItsExactCount) {
  // The tower pass counts the best floor, ten to a level; none of its levels is paid.
  MissionDataSet::SetPlayerMissionCount(Json::array(
      {Json::object({{"objective", "TowerBest"}, {"daily_count", 0}, {"weekly_count", 0}, {"total_count", 30}})}));
  open();
  driver.tap("Pass/panelTabs/Contents");
  driver.tap("Pass/contentsTabs/TowerPass");
  driver.wait(0.3);
  EXPECT_EQ(firstRowInSight(widget("Pass/contentsPanel/scroll")), 2) << "level 3 is reached at 30 exactly";
}

// The veteran has reached two levels of the season pass and claimed neither: the list opens at the second, the
// highest reached, with its Claim. That claim pays both, since a track keeps only its highest level paid, and its popup
// shows all that it paid.
TEST_F(VeteranPasses, AReachedLevelsClaimPaysItAndTheLevelsBeforeIt) {
  // The sum below covers levels 1 and 2, which is what the claim pays only while neither has been
  // paid.
  ASSERT_EQ(season()->base_level, 0);
  int64_t promised = 0;
  for (const int level : {1, 2})
    promised += PassDataSet::GetSeasonLevelModel(SeasonPass, season()->content_id, level)->base_reward_value;
  open();
  driver.wait(0.5);
  EXPECT_FALSE(widget("Pass/seasonPanel/scroll").find("0")) << "the list opens at the highest level reached";
  EXPECT_EQ(widget("Pass/seasonPanel/scroll/1/freeTrack").number("look"), 1);
  // Read before the claim, so that the difference afterwards is what the claim has paid, whatever
  // the player owned already.
  const int essence = PlayerDataSet::playerResource()->essence;
  driver.tap("Pass/seasonPanel/scroll/1/freeTrack/claimBtn");
  driver.expect(Type::RewardList);
  driver.wait(2);
  EXPECT_EQ(season()->base_level, 2);
  EXPECT_EQ(PlayerDataSet::playerResource()->essence - essence, promised);
  // Hidden children are left out, so only the rewards that the popup really shows are counted.
  const std::vector<ui::Node> shown = filtered(widget("RewardList/scroll").children(), &ui::Node::isShown);
  ASSERT_EQ(shown.size(), 1u) << "one kind of reward";
  // Both levels pay the same kind of reward, so they share one row with their sum: 100 and 150,
  // say, would read 250.
  EXPECT_EQ(ui::Text(shown.front().child("amountText")).get(), ZUtil::commaNotation(promised));
  closeRewards(driver);
  driver.wait(0.5);
  EXPECT_EQ(widget("Pass/seasonPanel/scroll/1/freeTrack").number("look"), 2);
}

}  // namespace

namespace {

// The raid pass counts down to an hour before the season's start while it has not started, and to an hour before its
// end once it has: a second before that hour it still counts, and at it the text reads "-".
TEST_F(VeteranPasses, TheRaidPassCountsDownToAnHourBeforeTheSeasonsStartOrEnd) {
  // Times are seconds from the start of the case. "shown" is the text at once and "later" the text
  // after 2.5 seconds. The state is given outright, not worked out from the times.
  struct Case {
    Season::SeasonState state;
    int64_t startIn, endIn;
    std::string shown, later;
  };
  constexpr int64_t Hour = 3600, Day = 24 * Hour;
  // The text counts to one hour before the end or the start. An end in Hour + 2 leaves 2 seconds,
  // which have run out by the second reading; an end in exactly Hour leaves none. With a day more,
  // 2 of the 2.5 seconds have visibly passed and "1d 00:00:00" remains.
  const Case cases[] = {
      {Season::SeasonState::running, -Day, Hour + 2, "0d 00:00:02", "-"},
      {Season::SeasonState::running, -Day, Hour, "-", "-"},
      {Season::SeasonState::running, -Day, Day + Hour + 2, "1d 00:00:02", "1d 00:00:00"},
      {Season::SeasonState::notStarted, Hour + 2, 7 * Day, "0d 00:00:02", "-"},
      {Season::SeasonState::notStarted, Hour, Day, "-", "-"},
  };
  open();
  for (const auto& [state, startIn, endIn, shown, later] : cases) {
    // Starting on a fresh server second keeps the first reading from being a second short, and
    // puts the second one, 2.5 seconds on, in the middle of a second.
    const int64_t now = toNextServerSecond();
    RaidDataSet::SetRaidSeason(Json::object({{"id", 1},
                                             {"raid_id", 1},
                                             {"start_at", now + startIn},
                                             {"close_at", now + endIn - Hour},
                                             {"end_at", now + endIn},
                                             {"state", static_cast<int>(state)}}));
    // Made anew for each case, after the season is set, so that it starts from that case's times.
    auto& panel = widget("Pass/seasonPanel").spawn<PanelPassRaid>("pass/PanelPassRaid");
    panel.OnCreate();
    panel.OnActivate();
    const ui::Text time = panel.root().child("timeText");
    EXPECT_EQ(time.get(), shown) << static_cast<int>(state) << ", " << startIn << ", " << endIn;
    driver.wait(2.5);
    EXPECT_EQ(time.get(), later) << static_cast<int>(state) << ", " << startIn << ", " << endIn;
    panel.OnDeactivate();
    // Removed before the next case puts its own panel under the same parent.
    panel.object().destroy();
    driver.wait(0.1);
  }
}

}  // namespace

namespace {

// A progress pass has a level to claim once its count holds exactly that level's condition: the tower pass, with two
// levels claimed, offers the third (30 floors) at 30 and not at 29, on its tab's mark and on its Claim all.
TEST_F(VeteranPasses, AProgressPassLevelIsClaimableAtExactlyItsCount) {
  const int tower = static_cast<int>(PassContentsModel::ContentsPassType::TowerPass);
  // At ten floors a level, 29 floors reach two levels, both claimed already, while 30 reach the
  // third.
  for (const auto [floors, claimable] : {std::pair{29, false}, std::pair{30, true}}) {
    MissionDataSet::SetPlayerMissionCount(Json::array({Json::object(
        {{"objective", "TowerBest"}, {"daily_count", 0}, {"weekly_count", 0}, {"total_count", floors}})}));
    // The gold track counts as bought and paid up to level 2 as well. Were it behind, it would
    // have a level to claim at 29 floors too.
    const Json claimedTwo = Json::object({{"pass_id", tower}, {"base_level", 2}, {"gold_level", 2}, {"is_gold", true}});
    // The count and the claims are set on the server as well as in the client's data sets, so the
    // page sees the same state whichever side it is filled from.
    driver.server().run([&](sandbox::Call& call) {
      call.reach("TowerBest", floors);
      for (Json& row : call.state("player_pass_contents").editElements()) {
        if (row["pass_id"].asInt() == tower) row = claimedTwo;
      }
    });
    PassDataSet::SetPlayerPassContents(claimedTwo);
    // The model's answer is checked first; the tab's mark and the Claim all button must then agree
    // with it.
    EXPECT_EQ(PassDataSet::GetPlayerPassContents(tower)->CanGetReward(), claimable) << floors;
    open();
    driver.tap("Pass/panelTabs/Contents");
    driver.tap("Pass/contentsTabs/TowerPass");
    driver.wait(0.3);
    EXPECT_EQ(widget("Pass/contentsTabs/TowerPass").flag("redDot"), claimable) << floors;
    EXPECT_EQ(widget("Pass/contentsPanel/allClearBtn").flag("available"), claimable) << floors;
    driver.back();
    driver.wait(0.5);
  }
}

}  // namespace

namespace {

// A premium track earns the mileage of a diamond pack of its price, as every other purchase does, and its popup says
// so.
TEST_F(VeteranPasses, APremiumTrackEarnsTheMileageOfAnyPurchaseAtItsPrice) {
  // The price belongs to the provider entry found by the model's key; a model without one counts
  // as costing 0.
  const auto priceOf = [](const ShopInAppModel& model) {
    const auto provider = InAppDataSet::GetInAppProviderModel(model.key);
    return provider ? provider->price : 0.0f;
  };
  int tracks = 0;
  for (const auto& track : InAppDataSet::GetAllInAppModelList()) {
    // Premium tracks are told from the other entries by the ending of their key.
    if (!track->key.ends_with("_pass")) continue;
    ++tracks;
    const auto packs = InAppDataSet::GetInAppModelList(ShopInAppModel::ShopInAppType::Cash);
    // The pack must earn some mileage, or a track earning none could match one that earns none
    // either. The prices are compared exactly, as both come from the provider entries.
    const auto pack = std::ranges::find_if(
        packs, [&](const auto& pack) { return pack->mileage > 0 && priceOf(*pack) == priceOf(*track); });
    ASSERT_NE(pack, packs.end()) << "a diamond pack at the price of " << track->key;
    EXPECT_EQ(track->mileage, (*pack)->mileage) << track->key;
  }
  // Without a lower bound the loop would also pass if no key had the ending and nothing had been
  // compared.
  EXPECT_GE(tracks, 5);

  open();
  driver.tap("Pass/seasonPanel/purchaseBtn");
  driver.expect(Type::ShopInAppPurchasePackage);
  EXPECT_EQ(textOf("ShopInAppPurchasePackage/mileageText"),
            ZUtil::commaNotation(InAppDataSet::GetPassInAppModel(SeasonPass, true)->mileage));
  // Rules out a popup and a model that agree on no mileage at all.
  EXPECT_NE(textOf("ShopInAppPurchasePackage/mileageText"), "0");
}

}  // namespace
