/*
 * Drives the ranking page the way a player does, by taps and passing time, and compares what the
 * widgets show with the client's data sets, the locale texts, the server's documents and the
 * number of requests sent. The tests share a fixture that starts a driver, records the latest
 * toast and, at the end, expects no problem left untaken. Where a test needs a special answer, it
 * arranges this before the step that sends the request, since the page asks as it opens or as a
 * board is chosen. State set by hand is put on the server, on the client or on both, because each
 * side holds its own copy.
 */
#include <cmath>
#include <filesystem>

#include <unistd.h>

#include "base/Containers.h"
#include "control/ui/UIManager.h"
#include "drive/Driver.h"
#include "game/data/player/Player.h"
#include "game/data/ranking/RankingItem.h"
#include "game/data_set/GuildDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/RankingDataSet.h"
#include "game/screens/Ranking.h"
#include "sandbox/core/Call.h"
#include "support/Driving.h"
#include "support/Screens.h"
#include "util/Locale.h"
#include "util/MM.h"
#include "util/TimeControl.h"
#include "util/ZUtil.h"

using testing::Contains;
using testing::IsEmpty;
using UI::Type;
using Screen = PageNewRankingScreen;

namespace {

// Seconds, as driver.suspend() takes them: 86400 for one day, and 7 * Day for the race's week.
constexpr double Day = 24 * 3600;

struct Rankings : testing::Test {
  // The driver member exists before this body runs. The listener joins after start(), so toasts
  // raised while starting are not recorded, and a later toast overwrites an earlier one.
  explicit Rankings(bool veteran = true) : driver({.veteran = veteran}) {
    driver.start();
    UIManager::onToast().add([this](const std::string& text) { toast = text; });
  }
  // Runs after the test's body, so a problem that the body did not take fails the test even if all
  // its own expectations held.
  ~Rankings() override { EXPECT_THAT(driver.takeProblems(), IsEmpty()); }

  // A running total for the whole test, not for the last step: a second fetch of a board is
  // expected as 2, and a board shown again without a fetch stays at 1.
  int sent(std::string_view path) { return countOf(driver.network().sentTo(path)); }
  // Taking the toast empties the record, so one toast can satisfy only one expectation; a repeated
  // check needs the message to be raised again.
  void expectToast(std::string_view key) { EXPECT_EQ(std::exchange(toast, ""), Locale::get(key)); }

  // Reads the server's side, which may differ from the client's data sets when a test has changed
  // only one of them.
  Json stored(std::string_view name) { return serverDocument(driver, name); }

  void openFromStage() {
    // The ranking button may already be within reach, as on a repeated visit; moreBtn is tapped
    // only when it is not.
    if (!driver.canTap("StageMain/rankingBtn")) driver.tap("StageMain/moreBtn");
    driver.tap("StageMain/rankingBtn");
    driver.expect(Type::NewRanking);
    // Callers read rows and request counts as soon as this returns, so the wait has to cover the
    // board's answer and its drawing.
    driver.wait(0.5);
  }

  // Opens the page without going through the stage, which lets a test start on a chosen page and
  // board.
  void show(Param param) {
    UIManager::show(Type::NewRanking, std::move(param), true);
    driver.expect(Type::NewRanking);
    driver.wait(0.5);
  }

  void close() {
    driver.tap("NewRanking/closeBtn");
    // Waits for the state rather than for a fixed time, so that a reopening right after this meets
    // a page that is no longer active.
    driver.waitUntil([] { return !UIManager::isActive(Type::NewRanking); }, "the ranking page to close");
  }

  /// The names of the rows in sight of a panel's list.
  std::vector<std::string> names(std::string_view panel) {
    std::vector<std::string> shown;
    // Only the first six rows are tried, and one that cannot be tapped is skipped without ending
    // the loop. An index in the result is therefore not a row number: with row 0 out of reach, the
    // first name is that of row 1.
    for (int i = 0; i < 6; ++i) {
      const auto path = fmt::format("NewRanking/{}/scroll/{}/{}", panel, i, "nameText");
      if (driver.canTap(fmt::format("NewRanking/{}/scroll/{}", panel, i))) shown.push_back(textOf(path));
    }
    return shown;
  }

  /// The next answer of `path` goes through `change`, which edits its "response".
  void spoilNext(std::string path, std::function<void(Json&)> change) {
    // Only the reply's text is rewritten; the server's own state stays as it was, so the following
    // answer is a regular one. The function is copied into the hook because it runs later, and
    // whatever it captures by reference must still be alive then.
    driver.network().spoil(std::move(path), [change](engine::HttpReply& reply) {
      Json body = Json::parse(reply.body);
      change(body.edit("response"));
      reply.body = body.dump();
    });
  }

  /// A panel that has not been made yet is not shown either.
  bool shown(std::string_view path) {
    // Splits at the first slash: "NewRanking/panelPlayerRanking/listObj" looks for
    // "panelPlayerRanking/listObj" inside the NewRanking page. The path must have a slash, since
    // without one npos + 1 wraps to 0 and the whole path would be sought inside itself.
    const auto slash = path.find('/');
    const auto node = widget(path.substr(0, slash)).find(path.substr(slash + 1));
    return node && node.isShown();
  }

  drive::Driver driver;
  std::string toast;
};

// The same fixture with a player who is not a veteran, for whom the page opens on the newcomers'
// race instead of the player boards.
struct Newcomers : Rankings {
  Newcomers() : Rankings(false) {}
};

}  // namespace

TEST_F(Rankings, ThePlayerAndModeBoardsListTheRivalsAndTheArrowsSwapThemWithoutAskingAgain) {
  openFromStage();
  EXPECT_EQ(textOf("NewRanking/titleText"), Locale::get("RANKING_USER_TAB"));
  EXPECT_TRUE(shown("NewRanking/panelPlayerRanking"));
  EXPECT_FALSE(shown("NewRanking/panelNewbieRanking"));
  // Uses find() because shown() answers false both for a hidden panel and for one that was never
  // made, and here the difference matters.
  EXPECT_FALSE(widget("NewRanking").find("panelContentsRanking")) << "a panel out of sight is made at the opening";
  EXPECT_FALSE(shown("NewRanking/newbieInfoBtn"));
  EXPECT_FALSE(shown("NewRanking/panelPlayerRanking/seasonRewardBtn"));
  EXPECT_EQ(sent("ranking/ranking_hero"), 1);

  // The knights board: best first, names as their players wrote them, and the player's own standing below.
  const auto heroes = RankingDataSet::getRankingHeroList();
  EXPECT_EQ(textOf("NewRanking/panelPlayerRanking/scroll/0/nameText"), heroes.at(0)->name);
  EXPECT_EQ(textOf("NewRanking/panelPlayerRanking/scroll/0/rankingText"), "1");
  // Pairs of row and medal look: rows 0 and 2 hold ranks 1 and 3 and carry looks 1 and 3, while
  // row 3, rank 4, has look 0.
  for (const auto& [row, medal] : {std::pair{0, 1}, {2, 3}, {3, 0}}) {
    EXPECT_EQ(widget(fmt::format("NewRanking/panelPlayerRanking/scroll/{}/rankingTypeSetting", row)).number("look"),
              medal)
        << "the first three have medals";
  }
  EXPECT_EQ(textOf("NewRanking/panelPlayerRanking/scroll/0/awakenText"), ZUtil::commaNotation(heroes[0]->grade8));
  EXPECT_THAT(names("panelPlayerRanking"), Contains("<color=#ff0000>Squall</color>"));
  EXPECT_EQ(textOf("NewRanking/panelPlayerRanking/mySlotRanking/nameText"), "Skylark");
  EXPECT_EQ(textOf("NewRanking/panelPlayerRanking/mySlotRanking/rankingText"),
            std::to_string(RankingDataSet::myRankingHero()->rank));

  driver.tap("NewRanking/panelPlayerRanking/stageToggle");
  driver.wait(0.5);
  EXPECT_EQ(sent("ranking/ranking_stage"), 1);
  EXPECT_EQ(textOf("NewRanking/panelPlayerRanking/boardTitleText"), Locale::get("RANKING.STAGE"));
  EXPECT_EQ(textOf("NewRanking/panelPlayerRanking/scroll/0/stageText"),
            ZUtil::commaNotation(RankingDataSet::getRankingStageList().at(0)->stage));

  // The modes: the arena first, with its season's countdown and rewards; the wasteland counts down to the week's end.
  driver.tap("NewRanking/rightBtn");
  driver.wait(0.5);
  EXPECT_EQ(textOf("NewRanking/titleText"), Locale::get("RANKING_CONTENTS_TAB"));
  EXPECT_TRUE(widget("NewRanking/panelContentsRanking/arenaToggle").flag("isOn"));
  // No toggle was tapped on this panel: its first appearance chooses the arena and sends the
  // request by itself.
  EXPECT_EQ(sent("ranking/ranking_arena"), 1);
  EXPECT_TRUE(shown("NewRanking/panelContentsRanking/seasonRewardBtn"));
  EXPECT_FALSE(textOf("NewRanking/panelContentsRanking/remainSeasonText").empty());
  driver.tap("NewRanking/panelContentsRanking/wastelandToggle");
  driver.wait(0.5);
  EXPECT_FALSE(shown("NewRanking/panelContentsRanking/seasonRewardBtn"));
  EXPECT_THAT(textOf("NewRanking/panelContentsRanking/remainSeasonText"),
              countsDownTo(TimeControl::getNextWeekStartByGame(), TimeControl::TimeStrType::d_HH_mm_ss));

  // Both arrows swap back and forth, and a board still chosen is shown from what it holds.
  driver.tap("NewRanking/leftBtn");
  driver.wait(0.5);
  EXPECT_TRUE(shown("NewRanking/panelPlayerRanking"));
  // The stage board was chosen before the swap, so this title shows that the panel keeps its
  // choice rather than falling back to the knights board.
  EXPECT_EQ(textOf("NewRanking/panelPlayerRanking/boardTitleText"), Locale::get("RANKING.STAGE"));
  // There are two panels in the cycle, so a second tap on the same arrow leads back to the modes.
  driver.tap("NewRanking/leftBtn");
  driver.wait(0.5);
  EXPECT_TRUE(shown("NewRanking/panelContentsRanking"));
  // Both panels have been left and brought back by now; totals still at 1 show that the swaps sent
  // nothing.
  EXPECT_EQ(sent("ranking/ranking_stage"), 1);
  EXPECT_EQ(sent("ranking/ranking_wasteland"), 1);

  // A row opens its player's profile.
  driver.tap("NewRanking/rightBtn");
  driver.tap("NewRanking/panelPlayerRanking/scroll/0");
  driver.expect(Type::UserInfoPopup);
  driver.tap("UserInfoPopup/closeBtn");

  // A new visit starts on the knights board again and asks for it anew.
  close();
  openFromStage();
  // The second request of the test: unlike a swap by the arrows, a closed and reopened page does
  // not rely on the rows it held.
  EXPECT_EQ(sent("ranking/ranking_hero"), 2);
  EXPECT_TRUE(widget("NewRanking/panelPlayerRanking/promoteToggle").flag("isOn"));
}

// The player and mode boards rank the players of the player's channel: one outside every channel sees the
// placeholder in place of each list, and one in the first channel sees the lists.
TEST_F(Rankings, APlayerOutsideEveryChannelSeesThePlaceholderOfThePlayerAndModeBoards) {
  // Both sides of the limit in one run: channel 0 is outside every channel, and 1 is the lowest
  // that has lists.
  for (const int channel : {0, 1}) {
    driver.server().run([&](sandbox::Call& call) {
      // The client's player is updated from the same document, so the page and the server agree on
      // the channel before the page opens.
      call.state("player").set("channel", channel);
      PlayerDataSet::updatePlayer(call.state("player"));
    });
    ASSERT_EQ(PlayerDataSet::getPlayer()->channel, channel);
    openFromStage();
    for (const auto* panel : {"panelPlayerRanking", "panelContentsRanking"}) {
      EXPECT_EQ(shown(fmt::format("NewRanking/{}/listObj", panel)), channel >= 1) << panel << ", channel " << channel;
      EXPECT_EQ(shown(fmt::format("NewRanking/{}/emptyListObj", panel)), channel < 1)
          << panel << ", channel " << channel;
      // Moves on to the panel that the next pass checks, so the order of the names above must
      // follow the arrow. The tap after the last pass only returns to the first panel before the
      // page closes.
      driver.tap("NewRanking/rightBtn");
      driver.wait(0.5);
    }
    close();
  }
}

// The first visit matters: it draws the own row for the real player. The second answer has another
// id and level under the same name, so a row that was left alone because its name had not changed
// would still show the old level.
TEST_F(Rankings, ARowDrawnForANamesakeShowsTheNewcomersOwnLevelAndTitle) {
  openFromStage();
  EXPECT_EQ(textOf("NewRanking/panelPlayerRanking/mySlotRanking/nameText"), "Skylark");
  close();
  spoilNext("ranking/ranking_hero",
            [](Json& response) { response.edit("rank_hero_player").set("player_id", 5).set("level", 77); });
  openFromStage();
  EXPECT_EQ(textOf("NewRanking/panelPlayerRanking/mySlotRanking/nameText"), "Skylark");
  EXPECT_EQ(textOf("NewRanking/panelPlayerRanking/mySlotRanking/levelText"), Locale::getValue("COMMON.LEVEL", 77));
}

TEST_F(Rankings, ModeBoardsCountDownToTheirSeasonAndFetchTheNextOneWhenItEnds) {
  // The end must lie beyond the opening and its checks, which take about half a second, and within
  // the 4 seconds waited afterwards; 3 seconds satisfies both.
  spoilNext("ranking/ranking_tower",
            [this](Json& response) { response.edit("tower_season").set("end_at", driver.trueTime() + 3); });
  // The arguments are the page, then the player board, the mode board and the guild board; the
  // boards of the other pages are None.
  show(Screen::makeParam(Screen::PageState::Contents, Screen::RankingState::None, Screen::RankingState::Tower,
                         Screen::GuildRankingState::None));
  EXPECT_TRUE(widget("NewRanking/panelContentsRanking/towerToggle").flag("isOn"));
  EXPECT_FALSE(shown("NewRanking/panelContentsRanking/seasonRewardBtn"));
  EXPECT_EQ(sent("ranking/ranking_tower"), 1);

  // The season ends with the board open: the next one is fetched and drawn.
  driver.wait(4);
  // One request from the opening and one from the season's end. Only the first answer was edited,
  // so the second brings the server's own season end and the count does not go on rising.
  EXPECT_EQ(sent("ranking/ranking_tower"), 2);
  EXPECT_EQ(textOf("NewRanking/panelContentsRanking/boardTitleText"), Locale::get("RANKING.TOWER"));
  EXPECT_TRUE(shown("NewRanking/panelContentsRanking/mySlotRanking"));

  // A board that is left stops counting: its season may end unseen.
  spoilNext("ranking/ranking_arena",
            [this](Json& response) { response.edit("arena_season").set("end_at", driver.trueTime() + 3); });
  // The arena is on view for half a second of its 3, and its end passes during the 4 seconds on
  // the wasteland board. Had its countdown gone on, the total below would be 2.
  driver.tap("NewRanking/panelContentsRanking/arenaToggle");
  driver.wait(0.5);
  driver.tap("NewRanking/panelContentsRanking/wastelandToggle");
  driver.wait(4);
  EXPECT_EQ(sent("ranking/ranking_arena"), 1);
  EXPECT_THAT(textOf("NewRanking/panelContentsRanking/remainSeasonText"),
              countsDownTo(TimeControl::getNextWeekStartByGame(), TimeControl::TimeStrType::d_HH_mm_ss));

  // A refused board keeps what the list showed, and the next choice is drawn as usual.
  driver.network().fail("ranking/ranking_tower", 500);
  driver.tap("NewRanking/panelContentsRanking/towerToggle");
  driver.wait(0.5);
  // The failed request raises this popup, which has to be answered before the page can be used
  // again.
  driver.tap("SystemPopup/yesBtn");
  // The title follows the chosen toggle even though the refused answer brought no new rows.
  EXPECT_EQ(textOf("NewRanking/panelContentsRanking/boardTitleText"), Locale::get("RANKING.TOWER"));
  driver.tap("NewRanking/panelContentsRanking/arenaToggle");
  driver.wait(0.5);
  EXPECT_EQ(textOf("NewRanking/panelContentsRanking/scroll/0/nameText"),
            RankingDataSet::getRankingArenaList().at(0)->name);
}

TEST_F(Rankings, TheGuildBoardsRankThePlayersGuildAmongTheOthers) {
  show(Screen::makeParam(Screen::PageState::Guild, Screen::RankingState::None, Screen::RankingState::None,
                         Screen::GuildRankingState::GuildBoss));
  EXPECT_EQ(textOf("NewRanking/titleText"), Locale::get("GUILD.TAB_RANKING"));
  EXPECT_TRUE(widget("NewRanking/panelGuildRanking/bossToggle").flag("isOn"));
  EXPECT_EQ(sent("ranking/ranking_guild_boss"), 1);
  EXPECT_FALSE(shown("NewRanking/panelGuildRanking/emptyListObj"));
  EXPECT_FALSE(textOf("NewRanking/panelGuildRanking/remainSeasonText").empty());
  EXPECT_EQ(textOf("NewRanking/panelGuildRanking/mySlotRanking/guildNameText"), "Fair Winds");

  driver.tap("NewRanking/panelGuildRanking/fameToggle");
  driver.wait(0.5);
  std::vector<std::string> guilds;
  // Reads the rows directly, since names() looks for nameText and guild rows have guildNameText.
  // The checks below ask only that the guilds are listed, not in which order.
  for (int i = 0; i < 4; ++i)
    guilds.push_back(textOf(fmt::format("NewRanking/panelGuildRanking/scroll/{}/guildNameText", i)));
  EXPECT_THAT(guilds, Contains("[Sky]<i>Lanterns</i>"));
  EXPECT_THAT(guilds, Contains("Fair Winds"));
  // Fame counts down to the start of the next month, unlike the wasteland board, which ends with
  // the week.
  EXPECT_THAT(textOf("NewRanking/panelGuildRanking/remainSeasonText"),
              countsDownTo(TimeControl::getNextMonthStartByGame(), TimeControl::TimeStrType::d_HH_mm_ss));

  // The arrows leave the guild boards where they are.
  driver.tap("NewRanking/rightBtn");
  driver.wait(0.5);
  EXPECT_TRUE(shown("NewRanking/panelGuildRanking"));
  // Also shows that the arrow did not make the board fetch its rows again.
  EXPECT_EQ(sent("ranking/ranking_guild_fame"), 1);

  // An empty board shows its placeholder.
  close();
  // Has to come after close() and before show(): the new visit is what sends the request that
  // receives this emptied list.
  spoilNext("ranking/ranking_guild_fame", [](Json& response) { response.set("rank_fame_all", Json::array()); });
  show(Screen::makeParam(Screen::PageState::Guild, Screen::RankingState::None, Screen::RankingState::None,
                         Screen::GuildRankingState::Fame));
  EXPECT_TRUE(shown("NewRanking/panelGuildRanking/emptyListObj"));
}

// Follows one player along the race's timeline: the start on the first day, the reward on the
// second and the end after the week. Each stage builds on the state left by the one before, so the
// steps cannot be reordered.
TEST_F(Newcomers, TheRaceRunsFromItsGuideThroughADailyRewardToItsEnd) {
  // The boards list the other newcomers from captain level 4.
  driver.server().run([](sandbox::Call& call) { call.state("player").set("level", 4); });
  // The client has its own copy of the level, and the page needs it to agree with the server's.
  PlayerDataSet::getPlayer()->level = 4;
  driver.open(Type::NewRanking);
  driver.wait(0.5);
  EXPECT_EQ(textOf("NewRanking/titleText"), Locale::get("RANKING_NEWBIE_TAB"));
  EXPECT_TRUE(shown("NewRanking/panelNewbieRanking"));
  EXPECT_TRUE(shown("NewRanking/newbieInfoBtn"));
  EXPECT_TRUE(shown("NewRanking/panelNewbieRanking/listObj"));
  EXPECT_EQ(sent("ranking/ranking_newbie_hero"), 1);

  // The guide comes first; closing it starts the race, and opening it again starts nothing more.
  driver.expect(Type::NewbieRankingInfo);
  driver.back();
  driver.wait(0.5);
  // Sent by closing the guide, not by opening the page. The same total after the second closing
  // below shows that the race is started only once.
  EXPECT_EQ(sent("player/newbie_ranking_start"), 1);
  EXPECT_EQ(stored("player_newbie")["is_start"].asInt(), 1);
  driver.tap("NewRanking/newbieInfoBtn");
  driver.expect(Type::NewbieRankingInfo);
  driver.back();
  driver.wait(0.5);
  EXPECT_EQ(sent("player/newbie_ranking_start"), 1);

  // Nothing to take on the first day; the table of the knights board lists its own rows.
  driver.tap("NewRanking/panelNewbieRanking/getRewardBtn");
  expectToast("RANKING.NEWBIE_FIRST_DAY");
  driver.tap("NewRanking/panelNewbieRanking/rewardInfoBtn");
  driver.expect(Type::NewbieRankingRewardInfo);
  EXPECT_EQ(textOf("NewbieRankingRewardInfo/scroll/0/infoText"), Locale::get("PLAYER.NEWBIE_RANKING_REWARD_Hero_110"));
  driver.back();

  // However often the arrows bring the panel back, it stops listening to the race once the page is closed.
  for (int i = 0; i < 2; ++i) {
    // Each round hides the panel and brings it back. A listener added at every return but removed
    // only once would outlive the page.
    driver.tap("NewRanking/rightBtn");
    driver.tap("NewRanking/leftBtn");
  }
  close();
  // Changes the client's copy only, working on a copy of the server's document. If the closed
  // panel still listened, the refresh published next would turn its button's flag to true.
  PlayerDataSet::SetPlayerNewbie(Json(stored("player_newbie")).set("available_receive_reward", true));
  MM::pub(MM::Key::NewbieRankingRefresh);
  EXPECT_FALSE(widget("NewRanking/panelNewbieRanking/getRewardBtn").flag("available"));
  // Puts the server's values back, so that the following stages do not run on the made-up reward.
  PlayerDataSet::SetPlayerNewbie(stored("player_newbie"));

  // The next day's reward comes by mail, once.
  const int letters = countOf(stored("mailbox")["mails"].elements());
  driver.suspend(Day);
  driver.wait(2);
  driver.open(Type::NewRanking);
  driver.wait(0.5);
  // The race has started, so the guide no longer opens by itself.
  EXPECT_FALSE(UIManager::isActive(Type::NewbieRankingInfo));
  driver.tap("NewRanking/panelNewbieRanking/getRewardBtn");
  driver.expect(Type::NewbieRankingCheck);
  const int stageRank = stored("player_newbie")["cur_stage_rank"].asInt();
  // Makes sure that the server has given a real place, so that the text compared next is not built
  // from 0.
  EXPECT_GT(stageRank, 0);
  EXPECT_EQ(textOf("NewbieRankingCheck/stageRankText"),
            Locale::getValue("RANKING.NEWBIE_GET_REWARD_CURRENT", ZUtil::commaNotation(stageRank)));
  driver.tap("NewbieRankingCheck/confirmBtn");
  driver.expect(Type::RewardList);
  driver.wait(0.5);
  EXPECT_FALSE(UIManager::isActive(Type::NewbieRankingCheck));
  // The one claim adds six letters to the mailbox; the list on the screen only tells of them.
  EXPECT_EQ(countOf(stored("mailbox")["mails"].elements()), letters + 6);
  driver.tap("RewardList/closeBtn");
  driver.tap("NewRanking/panelNewbieRanking/getRewardBtn");
  expectToast("RANKING.NEWBIE_ALREADY_RECEIVED");
  close();

  // After its week the race has to be closed: the notice comes back until its box is ticked.
  driver.suspend(7 * Day);
  driver.wait(2);
  driver.open(Type::NewRanking);
  driver.expect(Type::NewbieRankingEnd);
  EXPECT_TRUE(shown("NewRanking/panelPlayerRanking"));
  driver.tap("NewbieRankingEnd/closeBtn");
  driver.wait(0.5);
  // Closing the notice without the tick tells the server nothing, so the race stays open and
  // bringing the panel back raises the notice again.
  EXPECT_EQ(sent("player/newbie_ranking_end"), 0);
  driver.tap("NewRanking/rightBtn");
  driver.tap("NewRanking/leftBtn");
  driver.expect(Type::NewbieRankingEnd);
  driver.tap("NewbieRankingEnd/toggle");
  driver.tap("NewbieRankingEnd/closeBtn");
  driver.wait(0.5);
  // The tick followed by the closing is what ends the race on the server, and the next visit then
  // opens without the notice.
  EXPECT_EQ(stored("player_newbie")["is_end"].asInt(), 1);
  close();
  driver.open(Type::NewRanking);
  driver.wait(0.5);
  EXPECT_FALSE(UIManager::isActive(Type::NewbieRankingEnd));
  close();

  // Without a guild, the own guild row is empty, and a tap on it says so.
  show(Screen::makeParam(Screen::PageState::Guild, Screen::RankingState::None, Screen::RankingState::None,
                         Screen::GuildRankingState::Fame));
  EXPECT_TRUE(shown("NewRanking/panelGuildRanking/mySlotRanking/emptyObj"));
  driver.tap("NewRanking/panelGuildRanking/mySlotRanking");
  driver.wait(0.5);
  expectToast("GUILD.NOT_JOIN");
}

// Uses no fixture, because two drivers must run one after the other on the same data folder.
TEST(NewcomersAfterRestart, TheRaceStartedAndTheRewardTakenAreThereAtTheNextStart) {
  const TestFolder dataDir("ranking");
  // The first session runs in a process of its own, so nothing it left in memory can help the
  // second: what that one finds must come from the folder. If the first session fails, the rest is
  // not tried.
  ASSERT_TRUE(passesInAnotherProcess([&] {
    drive::Driver driver({.dataDir = dataDir});
    driver.start();
    PlayerDataSet::getPlayer()->level = 4;
    driver.open(Type::NewRanking);
    driver.wait(0.5);
    driver.expect(Type::NewbieRankingInfo);
    driver.back();
    driver.wait(0.5);
    driver.tap("NewRanking/closeBtn");
    driver.suspend(Day);
    driver.wait(2);
    driver.open(Type::NewRanking);
    driver.wait(0.5);
    driver.tap("NewRanking/panelNewbieRanking/getRewardBtn");
    driver.expect(Type::NewbieRankingCheck);
    driver.tap("NewbieRankingCheck/confirmBtn");
    driver.expect(Type::RewardList);
    // With no fixture to do it, each session has to check its own problems, here before the driver
    // quits.
    EXPECT_THAT(driver.takeProblems(), IsEmpty());
    driver.quit();
  }));
  {
    drive::Driver driver({.dataDir = dataDir});
    driver.start();
    const auto newbie = PlayerDataSet::playerNewbie();
    // Stops here if the record is absent, since the next lines dereference it.
    ASSERT_TRUE(newbie);
    EXPECT_EQ(newbie->is_start, 1);
    // False because the reward was taken before the restart, not because the day was too early.
    EXPECT_FALSE(newbie->available_receive_reward);
    driver.open(Type::NewRanking);
    driver.wait(0.5);
    EXPECT_FALSE(UIManager::isActive(Type::NewbieRankingInfo)) << "the guide opens only before the race";
    EXPECT_TRUE(widget("NewRanking/panelNewbieRanking").isShown());
    EXPECT_FALSE(widget("NewRanking/panelNewbieRanking/getRewardBtn").flag("available"));
    EXPECT_THAT(driver.takeProblems(), IsEmpty());
  }
}

TEST_F(Rankings, AGuildlessPlayersOwnGuildRowSaysSoAndAsksForNoGuild) {
  driver.server().run([](sandbox::Call& call) {
    // Takes the guild away on the server, and leaveGuild() below does the same on the client, so
    // the refreshed membership confirms what the client already holds.
    call.state("guild") = Json();
    call.state("player_guild").set("guild_id", 0).set("position", "member");
  });
  GuildDataSet::leaveGuild();
  show(Screen::makeParam(Screen::PageState::Guild, Screen::RankingState::None, Screen::RankingState::None,
                         Screen::GuildRankingState::Fame));
  driver.tap("NewRanking/panelGuildRanking/mySlotRanking");
  driver.wait(0.5);
  // The tap asks for the membership first and reports only then; the last check shows that no
  // guild's details are requested when there is no guild.
  ASSERT_EQ(sent("guild/refresh_player"), 1) << "the membership is asked for afresh";
  expectToast("GUILD.NOT_JOIN");
  EXPECT_EQ(sent("guild/guild_info"), 0);
}

TEST_F(Rankings, AnOwnRowWithoutAPlaceShowsADash) {
  // Rank 0 stands for having no place, and the row must show a dash for it rather than the number.
  spoilNext("ranking/ranking_hero", [](Json& response) { response.edit("rank_hero_player").set("rank", 0); });
  openFromStage();
  EXPECT_EQ(textOf("NewRanking/panelPlayerRanking/mySlotRanking/rankingText"), "-");
}

// A row without a stage, a floor or a week's level reached shows as empty; one of 1 shows its number.
TEST_F(Rankings, ARowWithoutAStageFloorOrWeeksLevelShowsAsEmpty) {
  // One line per board: path builds both the request and the list's key, so "tower" gives
  // ranking/ranking_tower and rank_tower_all. The column is the field edited in the answer, and
  // text is the widget that shows it.
  struct Board {
    Screen::PageState page;
    Screen::RankingState state;
    const char *path, *column, *panel, *text;
  };
  const Board boards[] = {
      {Screen::PageState::Player, Screen::RankingState::Stage, "stage", "stage", "panelPlayerRanking", "stageText"},
      {Screen::PageState::Contents, Screen::RankingState::Tower, "tower", "stage", "panelContentsRanking", "floorText"},
      {Screen::PageState::Contents, Screen::RankingState::Wasteland, "wasteland", "week_level", "panelContentsRanking",
       "weekLevelText"},
  };
  for (const Board& board : boards) {
    SCOPED_TRACE(board.path);
    // The hook captures the board by reference, which holds because the request is answered within
    // the same pass of the loop.
    spoilNext(fmt::format("ranking/ranking_{}", board.path), [&](Json& response) {
      auto& rows = response.edit(fmt::format("rank_{}_all", board.path)).editElements();
      // Row 0 gets the value that counts as nothing reached and row 1 the smallest one that
      // counts, so the limit is tested from both sides in one answer. The list needs at least two
      // rows.
      rows.at(0).set(board.column, 0);
      rows.at(1).set(board.column, 1);
    });
    const bool isPlayer = board.page == Screen::PageState::Player;
    // The board's state goes into the argument that belongs to its page, and the other one stays
    // None.
    show(Screen::makeParam(board.page, isPlayer ? board.state : Screen::RankingState::None,
                           isPlayer ? Screen::RankingState::None : board.state, Screen::GuildRankingState::None));
    driver.wait(0.5);
    const auto row = [&](int i, std::string_view part) {
      return fmt::format("NewRanking/{}/scroll/{}/{}", board.panel, i, part);
    };
    EXPECT_TRUE(shown(row(0, "emptyObj")));
    EXPECT_FALSE(shown(row(1, "emptyObj")));
    // Compares only the end, which leaves room for wording in front of the number.
    EXPECT_THAT(textOf(row(1, board.text)), testing::EndsWith("1"));
    close();
  }
}

// The race's last second still shows its panel and its countdown; at its end the player's boards come back with the
// notice to close it. The reward's refusal says "first day" until the race's start second, and "taken" from it on.
TEST_F(Newcomers, TheRaceEndsAtItsEndSecondAndItsFirstDayAtItsStartSecond) {
  driver.server().run([](sandbox::Call& call) { call.state("player").set("level", 4); });
  PlayerDataSet::getPlayer()->level = 4;
  struct Case {
    int64_t startIn, endIn;  // seconds from now
    bool isRunning;
    // Null when the race is over; it is read only for the running cases.
    const char* refusal;
  };
  // Measured from now: a start 1 second ahead is still the first day, and a start at 0 is already
  // past it. An end 1 second ahead is the race's last second, while an end at 0 means that it is
  // over.
  const Case cases[] = {
      {1, 2, true, "RANKING.NEWBIE_FIRST_DAY"},
      {0, 1, true, "RANKING.NEWBIE_ALREADY_RECEIVED"},
      {-24 * 3600, 0, false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("the race starts in {} s and ends in {} s", c.startIn, c.endIn));
    // On a whole second, so that the page is built with exactly the seconds set here to run.
    const double serverTime = TimeControl::getCurrentTime().secondsSinceEpoch;
    // At a server time of 100.3 this passes 0.7 seconds and arrives at 101; on a whole second it
    // passes none.
    driver.suspend(std::ceil(serverTime) - serverTime);
    // Read after the clock was moved, because the start and end below are counted from this
    // second.
    const int64_t now = TimeControl::getCurrentServerTime();
    driver.server().run([&](sandbox::Call& call) {
      call.state("player_newbie")
          .set("is_start", 1)
          .set("is_end", 0)
          .set("available_receive_reward", false)
          .set("start_ranking_at", now + c.startIn)
          .set("end_ranking_at", now + c.endIn);
      PlayerDataSet::SetPlayerNewbie(call.state("player_newbie"));
    });
    // Asks for the player page, yet a running race is expected to put its own panel there. The
    // fixture's show() is not used because it waits half a second, and the checks should stay
    // close to the second set above.
    UIManager::show(Type::NewRanking,
                    Screen::makeParam(Screen::PageState::Player, Screen::RankingState::None, Screen::RankingState::None,
                                      Screen::GuildRankingState::None),
                    true);
    driver.wait(0.05);
    EXPECT_EQ(shown("NewRanking/panelNewbieRanking"), c.isRunning);
    EXPECT_EQ(shown("NewRanking/panelPlayerRanking"), !c.isRunning);
    EXPECT_EQ(UIManager::isActive(Type::NewbieRankingEnd), !c.isRunning);
    if (c.isRunning) {
      EXPECT_THAT(textOf("NewRanking/panelNewbieRanking/remainSeasonText"), countsDownTo(now + c.endIn));
      ui::Button(widget("NewRanking/panelNewbieRanking/getRewardBtn")).invoke();  // in the same second
      expectToast(c.refusal);
    }
    // The end notice may be open over the page, so popups go first. The page must be gone before
    // the next case, which needs it built anew from its own times.
    UIManager::HideAllPopup();
    UIManager::hide(Type::NewRanking);
    driver.wait(0.3);
  }
}
