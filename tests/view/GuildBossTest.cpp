/*
 * Plays the guild boss's page, its fight and the guild's research and joint operation panels
 * through a scripted client, and checks what they show and which requests they send. The tests
 * bring about a state in one of three ways: they write the client's data sets, change the sandbox
 * server's state, or alter a reply on its way in. Written data is drawn once the screen is shown
 * again, activated again or told by a message, so a check has to follow one of these. The data
 * sets are reached through static calls and shared by all the code here, which is why some tests
 * put back the levels and bounds that they change. Requests are counted as a difference from an
 * earlier count, because opening a screen may send some of its own.
 */
#include <set>

#include "base/Containers.h"
#include "control/ui/UIManager.h"
#include "drive/Driver.h"
#include "engine/ui/Display.h"
#include "engine/ui/Markup.h"
#include "game/combat/flow/CombatMain.h"
#include "game/data/guild/Guild.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/guild_boss/GuildBoss.h"
#include "game/data/guild_boss/GuildBossModel.h"
#include "game/data/party/PartyView.h"
#include "game/data/player/Player.h"
#include "game/data/player/PlayerGuild.h"
#include "game/data_set/GuildBossDataSet.h"
#include "game/data_set/GuildDataSet.h"
#include "game/data_set/GuildMissionDataSet.h"
#include "game/data_set/PartyDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "sandbox/core/Call.h"
#include "sandbox/features/GuildChat.h"
#include "sandbox/features/Rivals.h"
#include "support/Driving.h"
#include "support/Screens.h"
#include "util/LoadingManager.h"
#include "util/Locale.h"
#include "util/MM.h"
#include "util/TimeControl.h"
#include "util/ZUtil.h"
#include "view/guild/work/PanelGuildResearch.h"
#include "view/guild/work/PanelGuildTeamwork.h"
#include "view/guild/work/PopupGuildResearchMultiPay.h"

using testing::ElementsAre;
using testing::IsEmpty;
using UI::Type;

namespace {

// The fixture starts the client for each test and collects the toasts that the test brings up. A
// test begins on the stage, from where openPage() can find its way.
struct GuildBoss : testing::Test {
  GuildBoss() : driver({.veteran = true}) {
    driver.start();
    // Toasts are kept in the order they come, so toasts.back() is the newest. The members exist
    // before this body runs, so the listener has its vector from the start.
    UIManager::onToast().add([this](const std::string& text) { toasts.push_back(text); });
  }
  // A problem that the test has not taken fails it here. A test that provokes one on purpose takes
  // it itself beforehand, as the one with the spoiled join does.
  ~GuildBoss() override { EXPECT_THAT(driver.takeProblems(), IsEmpty()); }

  // Goes the player's way, from the stage over the world map, so that back from the page has the
  // map to return to. It has to start on the stage, where the map's button is.
  void openPage() {
    driver.tap("StageMain/worldmapBtn");
    driver.expect(Type::Worldmap);
    // The map being active does not mean that its tiles are there yet, so the tap waits for the
    // tile itself and then a little longer.
    driver.waitUntil([] { return widget("Worldmap/guildBoss").isShown(); }, "the tiles to show");
    driver.wait(1.5);
    driver.tap("Worldmap/guildBoss");
    driver.expect(Type::GuildBoss);
    // This popup comes up in some states and not in others. Left open, it would lie over the
    // buttons that the tests tap next.
    if (UIManager::isActive(Type::GuildBossNextBoss)) driver.tap("GuildBossNextBoss/closeBtn");
    driver.wait(0.5);
  }

  /// Shows the page again, so that it draws what the test put into the data sets.
  void reopen() {
    UIManager::hide(Type::GuildBoss);
    // The pause lets the hidden page close before it is shown again, so that it goes through a
    // real opening and reads the data sets anew.
    driver.wait(0.2);
    UIManager::show(Type::GuildBoss);
    driver.wait(0.5);
  }

  /// Confirms a fight from the page, and sees it start after one join.
  void fight() {
    // The count is taken before the tap, so that the check at the end speaks of this fight alone:
    // exactly one join more, neither none nor a second.
    const auto joins = driver.network().sentTo("guild_boss/battle_join").size();
    driver.tap("GuildBoss/battleBtn");
    driver.tap("CommonPopup/yesBtn");
    driver.expect(Type::GuildBossHud, 30);
    EXPECT_EQ(driver.network().sentTo("guild_boss/battle_join").size(), joins + 1);
  }

  int myId() const { return PlayerDataSet::getPlayer()->id; }

  /// The player ("Me") and mates 2, named `mateName`, and 3 ("Tern") in the guild, and what each fighter has
  /// purified, in the reply's order; fighter 0 is the player.
  void setBoard(const std::string& mateName, std::initializer_list<std::pair<int, int>> purifications) {
    // Writes the client's data sets and nothing on the server, so a later refresh may replace it.
    // The page draws it after reopen(), the fight's HUD after a GuildBossPurifyUpdate message.
    Json members = Json::array();
    for (const auto& [id, name] : {std::pair<int, std::string>(myId(), "Me"), {2, mateName}, {3, "Tern"}})
      members.push(Json::object({{"player_id", id}, {"player_name", name}}));
    GuildDataSet::setGuildMemberList(Json::object({{"guild_member_list", members}}));
    Json fighters = Json::array();
    // The player's id is known at run time alone, so 0 stands for it in the list: {{2, 40}, {0,
    // 10}} gives mate 2 a count of 40 and the player 10. An id other than 0, 2 and 3 is a fighter
    // without a member entry, and so without a name.
    for (const auto& [id, count] : purifications)
      fighters.push(Json::object({{"player_id", id == 0 ? myId() : id}, {"total_purify_count", count}}));
    GuildBossDataSet::SetJoinMemberBattleInfo(fighters);
  }
  // A slot's "look" number says which of its appearances is on. What a number means depends on the
  // kind of slot, so each test compares it with the value for its own.
  static float look(std::string_view path) { return widget(path).number("look"); }

  drive::Driver driver;
  std::vector<std::string> toasts;
};

// The party is edited from its summary's button; the row of tools has no party button of its own that would do nothing.
TEST_F(GuildBoss, ThePartyIsEditedFromItsSummaryAlone) {
  openPage();
  // The button is looked up and found hidden, so it may stay in the layout as long as the player
  // does not see it.
  EXPECT_FALSE(widget("GuildBoss/formationBtn").isShown());
  driver.tap("GuildBoss/uiPartyInfo/summary/partyEditBtn");
  driver.expect(Type::PartyEdit);
}

TEST_F(GuildBoss, TheRankingNamesMembersLiterallyAndTheOwnRowFollowsTheGrade) {
  openPage();
  const int grade = GuildBossDataSet::GetGuildBossMonster()->grade;
  // The player's own count is of an earlier grade; the leader's is the list's maximum.
  setBoard("<b>Gale</b>", {{3, 5}, {2, 40}, {77, 5}, {0, 1}});
  // The player's record says 30, but for one grade below the present one. The own row must
  // therefore show 0 and the look for no result, 4, while its slider still measures against the
  // leader's 40.
  GuildBossDataSet::SetPlayerGuildBossBattleInfo(
      Json::parse(fmt::format(R"({{"player_id": {}, "grade": {}, "total_purify_count": 30}})", myId(), grade - 1)));
  reopen();
  // The name comes out with its tags, letter for letter: a player's name is text and must not be
  // read as markup.
  EXPECT_EQ(textOf("GuildBoss/rankingScroll/0/nameText"), "<b>Gale</b>");
  EXPECT_EQ(textOf("GuildBoss/rankingScroll/1/nameText"), "Tern") << "ties keep the reply's order";
  EXPECT_EQ(look("GuildBoss/rankingScroll/0"), 0);
  // Rows are made as they come into sight, so the list is scrolled to its end before the third row
  // is read. That row is fighter 77, who is not in the member list and gets the text for a
  // non-member.
  ui::ScrollView(widget("GuildBoss/rankingScroll")).setProgress(1);
  driver.wait(0.3);
  EXPECT_EQ(textOf("GuildBoss/rankingScroll/2/nameText"), Locale::get("GUILDBOSS.RANKING_NOT_MEMBER"));
  EXPECT_EQ(look("GuildBoss/rankingScroll/2"), 2);
  EXPECT_EQ(widget("GuildBoss/rankingScroll").number("count"), 3) << "the player's place is his own row alone";
  EXPECT_EQ(look("GuildBoss/myRankingSlot"), 4);
  EXPECT_EQ(textOf("GuildBoss/myRankingSlot/purifyCountText"), "0");
  EXPECT_EQ(widget("GuildBoss/myRankingSlot/purifySlider").number("maxValue"), 40);
  EXPECT_FALSE(widget("GuildBoss/rankingEmptyObj").isShown());

  // Of the current grade, the own row shows the player's rank among all.
  GuildBossDataSet::SetPlayerGuildBossBattleInfo(
      Json::parse(fmt::format(R"({{"player_id": {}, "grade": {}, "total_purify_count": 1}})", myId(), grade)));
  reopen();
  EXPECT_EQ(widget("GuildBoss/rankingScroll").number("count"), 3);
  // The counts are 40, 5, 5 and 1, so the player comes fourth: his row takes look 3 and the number
  // 4, while the list still holds the three others.
  EXPECT_EQ(look("GuildBoss/myRankingSlot"), 3);
  EXPECT_EQ(textOf("GuildBoss/myRankingSlot/rankingText"), "4");
  EXPECT_EQ(textOf("GuildBoss/myRankingSlot/purifyCountText"), "1");
}

// The battle tab names what a battle at the present grade pays, as the fight's end pays it, and a league's ranks read
// as a span.
TEST_F(GuildBoss, TheRewardsNameWhatABattlePaysAndEachLeaguesRanks) {
  openPage();
  driver.tap("GuildBoss/rewardInfoBtn");
  driver.expect(Type::GuildBossRewardInfo);
  driver.wait(0.5);
  // The label carries markup of its own, which plain() takes off, so that the words alone are
  // compared.
  EXPECT_EQ(ui::Markup::plain(textOf("GuildBossRewardInfo/scroll/1/rankingText")), "Rank 2 ~ Rank 10");
  driver.tap("GuildBossRewardInfo/battleToggle");
  driver.wait(0.5);
  // The expected amounts are read from the reward model of the boss's present grade, so the test
  // holds when the table's amounts change. The assertion that the fame is above zero keeps the
  // comparison from passing on a reward that pays nothing.
  const auto reward = GuildBossDataSet::GetRewardModel(GuildBossDataSet::GetGuildBossMonster()->grade);
  ASSERT_GT(reward->battle_fame, 0);
  EXPECT_EQ(textOf("GuildBossRewardInfo/battleFameSlot/amountText"), ZUtil::commaNotation(reward->battle_fame));
  EXPECT_EQ(textOf("GuildBossRewardInfo/battleGuildCoinSlot/amountText"),
            ZUtil::commaNotation(reward->battle_guild_coin));
  EXPECT_FALSE(widget("GuildBossRewardInfo/battleGuildContributionSlot").isShown()) << "a battle pays none";
  EXPECT_EQ(textOf("GuildBossRewardInfo/purifyGuildCoinSlot/amountText"),
            ZUtil::commaNotation(reward->purify_guild_coin));
}

TEST_F(GuildBoss, ASecondRefreshWithinFiveSecondsSaysHowLongToWait) {
  openPage();
  const auto refreshes = [this] { return driver.network().sentTo("guild_boss/refresh").size(); };
  // Opening the page may have asked for a refresh already, so the later counts are measured from
  // here.
  const size_t before = refreshes();
  driver.tap("GuildBoss/refreshBtn");
  driver.wait(1);
  EXPECT_EQ(refreshes(), before + 1);
  driver.tap("GuildBoss/refreshBtn");
  // The seconds left are read directly after the tap, before more time goes by, so that they match
  // the number in the toast. About one of the five seconds has passed, which leaves 4, or 3 after
  // rounding and a few frames.
  const int left = GuildBossDataSet::RefreshTimer().count();
  driver.wait(0.2);
  EXPECT_EQ(refreshes(), before + 1);
  ASSERT_FALSE(toasts.empty());
  EXPECT_THAT(left, testing::AllOf(testing::Ge(3), testing::Le(4)));
  EXPECT_EQ(toasts.back(), Locale::getValue("RAID.TOAST_REFRESH_DELAY_TIME", std::to_string(left)));
  // Together with the waits above this makes about 5.7 seconds since the first refresh, so the
  // third tap is past the limit and sends its request.
  driver.wait(4.5);
  driver.tap("GuildBoss/refreshBtn");
  driver.wait(0.5);
  EXPECT_EQ(refreshes(), before + 2);

  // The automatic one comes every 30 seconds regardless.
  driver.wait(30);
  EXPECT_EQ(refreshes(), before + 3);
}

TEST_F(GuildBoss, BackWaitsForTheFightsAnswerAndTheHudCountsAheadOfTheServer) {
  openPage();
  // Going back to the map would ask for its page again. An unchanged count therefore shows that
  // back did nothing, even before any screen has changed.
  const size_t mapRequests = driver.network().sentTo("contents/worldmap_page").size();
  driver.tap("GuildBoss/battleBtn");
  driver.expect(Type::CommonPopup);
  EXPECT_EQ(textOf("CommonPopup/messageText"), Locale::get("GUILDBOSS.ENTRY_NOTICE"));
  tap("CommonPopup/yesBtn");
  UIManager::onBack();  // before the join's answer, in the same frame
  driver.wait(0.1);
  EXPECT_EQ(driver.network().sentTo("contents/worldmap_page").size(), mapRequests)
      << "back is ignored while the join is out";
  EXPECT_FALSE(UIManager::isActive(Type::Worldmap));
  driver.expect(Type::GuildBossHud, 30);
  driver.expect(Type::GuildBossBattleInfo);
  // Each mate's vessel carries his own guild boss party.
  for (const auto& member : GuildDataSet::getGuildMemberList()) {
    if (member->player_id == myId()) continue;
    const auto party = GuildBossDataSet::GetGuildBossPartyView(member->player_id);
    ASSERT_TRUE(party) << member->player_id;
    EXPECT_NE(party->heroList.at(0)->hero_id, 0);
  }

  const auto monster = GuildBossDataSet::GetGuildBossMonster();
  const auto mine = GuildBossDataSet::GetPlayerGuildBossBattleInfo();
  // The HUD adds what the battle level is ahead of the player's current_purify_count to the
  // server's numbers. Three levels ahead puts 3 on top of both the boss's count and the player's
  // total, though the server has confirmed neither.
  GuildBossDataSet::SetBattleLevel(mine->current_purify_count + 3);
  // The HUD follows this message at once, so the checks come directly after it, without a wait
  // that would let the fight move the counts on.
  MM::pub(MM::Key::GuildBossPurifyUpdate);
  EXPECT_EQ(textOf("GuildBossHud/purifyCountText"), std::to_string(monster->purify_count + 3));
  EXPECT_EQ(textOf("GuildBossHud/myRankingSlot/purifyCountText"), std::to_string(mine->total_purify_count + 3));
  // With the player on the board, the fight's corner lists the others and his own row shows his rank.
  setBoard("Gale", {{2, 40}, {0, 10}, {3, 5}});
  GuildBossDataSet::SetPlayerGuildBossBattleInfo(Json::parse(
      fmt::format(R"({{"player_id": {}, "grade": {}, "current_purify_count": 0, "total_purify_count": 10}})", myId(),
                  monster->grade)));
  // The current count was just set to 0, so a level of 0 adds nothing ahead. The player stays at
  // 10, between 40 and 5, and his rank is 2.
  GuildBossDataSet::SetBattleLevel(0);
  MM::pub(MM::Key::GuildBossPurifyUpdate);
  std::vector<std::string> listed;
  // The container may also hold hidden places and children without a name. A child counts as a
  // listed row when it is shown and has a name text; find() tests for that text before child()
  // takes it.
  for (const auto& place : widget("GuildBossHud/rankingDirection").object().children()) {
    const ui::Node row(*place);
    if (row.isShown() && row.find("nameText")) listed.push_back(ui::Text(row.child("nameText")).get());
  }
  EXPECT_THAT(listed, testing::IsSupersetOf({"Gale", "Tern"}));
  EXPECT_THAT(listed, testing::Not(testing::Contains(PlayerDataSet::getPlayer()->name)));
  EXPECT_EQ(textOf("GuildBossHud/myRankingSlot/rankingText"), "2");
  EXPECT_EQ(textOf("GuildBossHud/needPurifyCountText").front(), '/');

  // The guild's chat goes on beside the fight, its players' words as they wrote them. The overlay asks for the guild's
  // lines every second; the preview shows them at the next refresh of the chats.
  driver.server().run([](sandbox::Call& call) {
    sandbox::postGuildLine(call, "Message",
                           Json::object({{"player_id", sandbox::FirstRivalId},
                                         {"player_name", "<i>Wren</i>"},
                                         {"message", "Torches <b>now</b>!"}}));
  });
  driver.waitUntil(
      [] { return textOf("GuildBossBattleInfo/chatObj/contentText") == "<i>Wren</i>: Torches <b>now</b>!"; },
      "the guild's newest line in the fight's chat preview", 35);
  // The fight must still be on when the chat line has come, or the wait for the result below would
  // not begin from a running fight.
  ASSERT_TRUE(UIManager::isActive(Type::GuildBossBattleInfo));
  driver.expect(Type::GuildBossBattleResult, 150);
  // The guild coins that the fight paid stand among its rewards, under their heading.
  driver.waitUntil([] { return widget("GuildBossBattleResult/rewards/rewardSlot2").isShown(); }, "the guild coins");
  const size_t pages = driver.network().sentTo("guild_boss/page").size();
  driver.tap("GuildBossBattleResult/confirmBtn");
  // The page counts as back when the result has closed and the common loading cover is gone as
  // well. Read any earlier, the ticket text could still be that from before the fight.
  driver.waitUntil(
      [] {
        return UIManager::isActive(Type::GuildBoss) && !UIManager::isActive(Type::GuildBossBattleResult) &&
               !LoadingManager::GetNowLoading(LoadingManager::LoadingType::Common);
      },
      "the boss's page again", 30);
  EXPECT_EQ(driver.network().sentTo("guild_boss/page").size(), pages + 1) << "the state is fresh before the page";
  EXPECT_TRUE(CombatMain::IsStageMode()) << "the voyage goes on behind the page";
  // One of the three tickets has gone into the fight.
  EXPECT_EQ(textOf("GuildBoss/ticketBtn/ticketText"), "2 / 3");
  // As before the fight, back leads to the world map that led here.
  driver.back();
  driver.expect(Type::Worldmap, 20);
  EXPECT_TRUE(UIManager::isActive(Type::BottomMenu));
}

TEST_F(GuildBoss, BackLeadsToTheHallWhenTheHallLedHereEvenAfterAReopening) {
  driver.tap("Home/guildBtn");
  driver.expect(Type::GuildMain);
  driver.wait(1);
  // The hall may greet the player with rewards; they are closed if they are there, because they
  // would cover the boss's button.
  if (UIManager::isActive(Type::RewardList)) driver.tap("RewardList/closeBtn");
  driver.tap("GuildMain/guildBossBtn");
  driver.expect(Type::GuildBoss);
  if (UIManager::isActive(Type::GuildBossNextBoss)) driver.tap("GuildBossNextBoss/closeBtn");
  reopen();  // as a screen over it may, without saying where it came from
  driver.back();
  driver.expect(Type::GuildMain, 20);
  EXPECT_FALSE(UIManager::isActive(Type::Worldmap));

  // From the world map, back leads to the world map.
  driver.back();
  // openPage() starts from the stage, so the way back from the hall must have ended there first.
  driver.waitUntil([] { return UIManager::isActive(Type::StageMain); }, "the stage", 20);
  openPage();
  driver.back();
  driver.expect(Type::Worldmap, 20);
}

// Another guild's record, asked for from the boss's board, carries no season.
TEST_F(GuildBoss, AFightFollowsALookAtAnotherGuildOnTheBoard) {
  openPage();
  driver.tap("GuildBoss/rankingBtn");
  driver.expect(Type::NewRanking);
  driver.wait(1);
  // The board lists the player's own guild too, and a tap on its row asks for the own record. The
  // loop goes down the rows until the last request names another guild, and gives up after five.
  const auto own = std::to_string(GuildDataSet::getPlayerGuild()->guild_id);
  const auto lookedAtAnother = [&] {
    const auto sent = driver.network().sentTo("guild/guild_info");
    return !sent.empty() && sent.back().fields.find("guild_id")->second != own;
  };
  for (int row = 0; !lookedAtAnother(); ++row) {
    ASSERT_LT(row, 5) << "a row of another guild";
    driver.tap(fmt::format("NewRanking/panelGuildRanking/scroll/{}", row));
    driver.wait(0.5);
  }
  driver.tap("NewRanking/closeBtn");
  // The other guild's record was answered without a season. Had it replaced the one in the data
  // set, there would be nothing left to make the fight from, which the fight below proves in
  // practice.
  EXPECT_TRUE(GuildBossDataSet::GetGuildBossSeason()) << "the season stays";
  fight();
}

// Rather than take a ticket for a fight that cannot be made, a page that has lost the season reads it again first.
TEST_F(GuildBoss, AJoinWaitsForWhatTheFightIsMadeOf) {
  openPage();
  // An empty Json clears the season, as if the page had lost it.
  GuildBossDataSet::SetGuildBossSeason(Json());
  const auto refreshes = driver.network().sentTo("guild_boss/refresh").size();
  fight();
  // fight() has already seen exactly one join, so together with this count the missing season cost
  // one more refresh and no further join.
  EXPECT_EQ(driver.network().sentTo("guild_boss/refresh").size(), refreshes + 1);
}

TEST_F(GuildBoss, AFightThatCannotStartLeavesThePlayerOnTheBosssPage) {
  openPage();
  // spoil() alters the reply as it arrives, so the server has accepted the join and the client
  // alone lacks the boss. This is the case where the fight fails after the join was answered.
  driver.network().spoil("guild_boss/battle_join", [](engine::HttpReply& reply) {
    Json body = Json::parse(reply.body);
    body.edit("response").erase("guild_boss_monster");
    reply.body = body.dump();
  });
  driver.tap("GuildBoss/battleBtn");
  driver.tap("CommonPopup/yesBtn");
  driver.wait(3);
  driver.expect(Type::GuildBoss, 30);
  EXPECT_FALSE(UIManager::isActive(Type::GuildBossHud));
  // Taking the expected problem here also keeps the fixture's destructor from failing the test.
  // Exactly one is expected, so a second problem would be noticed.
  EXPECT_THAT(driver.takeProblems(), ElementsAre(testing::HasSubstr("the battle mode GuildBoss")));
  driver.back();
  driver.expect(Type::Worldmap, 20);
}

TEST_F(GuildBoss, TheFightsChatPreviewStaysOffWhenItsAnswerComesAfterTheOverlayClosed) {
  // Showing and hiding with no wait between them puts the close ahead of the chat's answer, which
  // is the order under test.
  UIManager::show(Type::GuildBossBattleInfo);
  UIManager::hide(Type::GuildBossBattleInfo);  // before the chat's answer
  driver.wait(1);
  const ui::Text preview(widget("GuildBossBattleInfo/chatObj/contentText"));
  // The text serves as a marker: a preview that still followed the chat would write over it when
  // the update is published.
  preview.set("before");
  MM::pub(MM::Key::ChatUpdate);
  EXPECT_EQ(preview.get(), "before") << "a preview that nobody shows follows no chat";

  UIManager::show(Type::GuildBossBattleInfo);
  driver.wait(1);
  EXPECT_NE(preview.get(), "before") << "shown, it follows the guild's chat";
  UIManager::hide(Type::GuildBossBattleInfo);
}

// A guild that has said nothing yet: the preview says so, in place of an empty box, until its first line comes.
TEST_F(GuildBoss, TheChatPreviewOfAGuildThatHasSaidNothingSaysSo) {
  // The chat is emptied on the server before the page opens, so that the page's first look at it
  // finds no lines.
  driver.server().run([](sandbox::Call& call) { call.state("guild_chat") = Json::array(); });
  openPage();
  driver.wait(1);
  EXPECT_TRUE(widget("GuildBoss/chatObj/emptyText").isShown());
  EXPECT_FALSE(widget("GuildBoss/chatObj/contentText").isShown());

  driver.server().run([](sandbox::Call& call) {
    sandbox::postGuildLine(
        call, "Message",
        Json::object({{"player_id", sandbox::FirstRivalId}, {"player_name", "Wren"}, {"message", "Ahoy"}}));
  });
  driver.waitUntil([] { return widget("GuildBoss/chatObj/contentText").isShown(); }, "the guild's first line", 35);
  // The preview joins the writer's name and his words with a colon.
  EXPECT_EQ(textOf("GuildBoss/chatObj/contentText"), "Wren: Ahoy");
  EXPECT_FALSE(widget("GuildBoss/chatObj/emptyText").isShown());
}

TEST_F(GuildBoss, TheInformationPopupTellsEachGradesState) {
  openPage();
  const int current = GuildBossDataSet::GetGuildBossMonster()->grade;
  driver.tap("GuildBoss/bossInfoBtn");
  driver.expect(Type::GuildBossInfo);
  driver.wait(0.5);
  // The popup's label is made of a fixed heading and the word for the state, so the expected text
  // is put together in the same way.
  const auto state = [](std::string_view key) { return Locale::get("GUILDBOSS.INFO_STATE") + ": " + Locale::get(key); };
  EXPECT_EQ(textOf("GuildBossInfo/stateText"), state("GUILDBOSS.INFO_STATE_ONGOING"));
  // The popup opened at the present grade, so one step leads to a grade that nobody has reached:
  // its state is none, its count 0, and its list says that it is empty.
  driver.tap("GuildBossInfo/nextGradeBtn");
  driver.wait(0.5);
  EXPECT_EQ(textOf("GuildBossInfo/gradeText"), GuildBossDataSet::GetGradeStr(current + 1));
  EXPECT_EQ(textOf("GuildBossInfo/stateText"), state("GUILDBOSS.INFO_STATE_NONE"));
  EXPECT_EQ(textOf("GuildBossInfo/purifyCountText"), "0");
  EXPECT_TRUE(widget("GuildBossInfo/emptyObj").isShown()) << "nobody has fought the next grade";
}

// Each member's row of the information popup marks his tickets: both marks while he has fewer than the most, the
// first left off at exactly one, none at the most or above; a member who has left the guild shows both.
TEST_F(GuildBoss, EachMembersRowMarksHisTicketsByHowManyHeHasLeft) {
  const int max = GuildBossDataSet::GetConst()->max_ticket;
  // The cases need a maximum of at least 3. With 2, the case of two tickets would ask for both
  // marks and the case of the maximum for none, at the same number.
  ASSERT_GE(max, 3);
  struct Case {
    int ticket;
    bool first, second;
  };
  // The cases sit on both sides of each bound. With a maximum of 3, the tickets 0, 1, 2, 3 and 4
  // give both marks, the second alone, both, none and none.
  const std::vector<Case> cases = {{0, true, true},       {1, false, true},    {2, true, true},
                                   {max - 1, true, true}, {max, false, false}, {max + 1, false, false}};
  openPage();
  driver.network().spoil("guild_boss/get_member_guild_boss", [&](engine::HttpReply& reply) {
    Json body = Json::parse(reply.body);
    Json& response = body.edit("response");
    Json members = Json::array(), rows = Json::array();
    // Each case becomes one member and one row with the same player id, which is how the popup
    // joins the two lists.
    for (int i = 0; i < countOf(cases); ++i) {
      members.push(Json::object({{"player_id", 9000 + i}, {"player_name", fmt::format("Mate {}", i)}}));
      rows.push(Json::object({{"player_id", 9000 + i},
                              {"season_id", GuildBossDataSet::GetGuildBossSeason()->id},
                              {"ticket", cases[i].ticket},
                              {"battle_count", 1},
                              {"daily_refresh_at", TimeControl::getCurrentServerTime() + 3600}}));
    }
    // This fighter has a row but no entry among the members, so he has left the guild. He holds
    // the maximum of tickets, which would give a member no marks; both marks on his row can thus
    // come from his leaving alone.
    rows.push(Json::object({{"player_id", 9999},
                            {"season_id", GuildBossDataSet::GetGuildBossSeason()->id},
                            {"ticket", max},
                            {"battle_count", 0},
                            {"daily_refresh_at", TimeControl::getCurrentServerTime() + 3600}}));
    response.set("guild_member_list", members).set("player_guild_boss", rows);
    reply.body = body.dump();
  });
  driver.tap("GuildBoss/bossInfoBtn");
  driver.expect(Type::GuildBossInfo);
  driver.tap("GuildBossInfo/guildMemberToggle");
  driver.wait(0.5);
  // The loop runs one past the cases, to the row of the member who has left.
  for (int i = 0; i <= countOf(cases); ++i) {
    const std::string row = fmt::format("GuildBossInfo/memberPanel/scroll/{}", i);
    // A row further down is made when it comes into sight, so it is brought there before its parts
    // are looked up.
    ui::Display::reveal(widget(row));
    driver.wait(0.2);
    const bool left = i == countOf(cases);
    EXPECT_EQ(textOf(row + "/nameText"), left ? Locale::get("GUILD.TEAMWORK_QUIT_NAME") : fmt::format("Mate {}", i));
    // For the last row, left is true and the condition stops there, so that cases[i] is not read
    // past its end.
    EXPECT_EQ(widget(row + "/ticketEffect1").isActive(), left || cases[i].first) << "row " << i;
    EXPECT_EQ(widget(row + "/ticketEffect2").isActive(), left || cases[i].second) << "row " << i;
  }
}

TEST_F(GuildBoss, OnlyAManagerMayLightTheTorch) {
  openPage();
  // The button looks at the player's position when it is tapped, so changing it in the data set is
  // enough and the page need not be drawn again. The same holds for the change to master below.
  GuildDataSet::getPlayerGuild()->position = PlayerGuild::MemberPosition::member;
  driver.tap("GuildBoss/torchBtn");
  EXPECT_EQ(toasts.back(), Locale::get("SERVER_guild_boss_torch_dont_have_right"));
  GuildDataSet::getPlayerGuild()->position = PlayerGuild::MemberPosition::master;
  driver.tap("GuildBoss/torchBtn");
  driver.expect(Type::GuildBossTorch);
  driver.tap("GuildBossTorch/torchBtn");
  driver.wait(1);
  EXPECT_FALSE(UIManager::isActive(Type::GuildBossTorch));
  EXPECT_TRUE(GuildBossDataSet::IsTorchActive());
  EXPECT_FALSE(textOf("GuildBoss/torchTimeText").empty());
  // With the torch burning, the same tap gives a toast where it opened the popup before.
  driver.tap("GuildBoss/torchBtn");
  EXPECT_EQ(toasts.back(), Locale::get("SERVER_guild_boss_torch_already_active"));
}

TEST_F(GuildBoss, TheChampionsOfASeasonShowNoGuildOfAnEarlierOne) {
  const auto champions = [this](std::string_view history) {
    // The popup draws from this list, so it must be set before the popup is shown. Closing empties
    // it, which is why the second call sets it again.
    GuildBossDataSet::SetGuildBossSeasonHistory(Json::parse(history));
    UIManager::show(Type::GuildBossSeasonChampion);
    driver.wait(0.3);
  };
  champions(R"([{"guild_id": 5, "rank": 1, "name": "First", "frame_id": 1, "thumb_id": 1},
                {"guild_id": 6, "rank": 2, "name": "<i>Second</i>", "frame_id": 1, "thumb_id": 2}])");
  EXPECT_EQ(textOf("GuildBossSeasonChampion/guild2/guildName"), "<i>Second</i>");
  driver.tap("GuildBossSeasonChampion/closeBtn");
  driver.wait(0.3);
  EXPECT_TRUE(GuildBossDataSet::GetGuildBossSeasonHistoryList().empty()) << "closing consumes the history";
  // This season has a first place alone, while the popup's second place last held a guild. It must
  // be written over with the text for no champion and lose its emblem, or the earlier season's
  // guild would stay in sight.
  champions(R"([{"guild_id": 7, "rank": 1, "name": "Next", "frame_id": 1, "thumb_id": 1}])");
  EXPECT_EQ(textOf("GuildBossSeasonChampion/guild1/guildName"), "Next");
  EXPECT_EQ(textOf("GuildBossSeasonChampion/guild2/guildName"), Locale::get("GUILDBOSS.CHAMPION_NONE"));
  EXPECT_FALSE(widget("GuildBossSeasonChampion/guild2/emblemFrame").isShown());
}

/// The research tab and the joint operation tab, in a box of their own until the guild's page hosts them.
struct GuildPanels : GuildBoss {
  // This destructor runs before that of GuildBoss and before the driver goes, so the boxes are
  // taken down while the client still stands.
  ~GuildPanels() override {
    // Above every screen, a box left behind would take the next test's taps.
    for (const ui::Node& box : _boxes) box.object().destroy();
  }

  // Does for a panel what the guild's page would do: makes it from its layout, creates it, then
  // activates it, in that order. Data that the first drawing should show must be in the data sets
  // before the call. The panel belongs to the overlay's node and lasts until the fixture destroys
  // its box, so the reference holds for the whole test.
  template <class Panel>
  Panel& host(std::string_view layout) {
    Panel& panel = UIManager::overlayNode().spawn<Panel>(layout);
    // The box is noted before the panel's own code runs, so that it is cleared away even when that
    // code throws.
    _boxes.push_back(panel.root());
    panel.OnCreate();
    panel.OnActivate();
    driver.wait(0.3);
    return panel;
  }

 private:
  std::vector<ui::Node> _boxes;
};

TEST_F(GuildPanels, TheResearchPopupOpensOnlyForALineThatCanTakeAPayment) {
  auto& panel = host<PanelGuildResearch>("guild/work/PanelGuildResearch");
  const ui::Node row = panel.root().child("scroll/0");
  const auto guild = GuildDataSet::getGuild();
  const int level = guild->level;
  // The level is read at the tap, so no new drawing is needed to lock the line. It is put back
  // directly after the check, because the payment below needs the line open.
  guild->level = 0;  // below every line's opening level
  tap(row.child("researchBtn"));
  EXPECT_FALSE(UIManager::isActive(Type::GuildResearchMultiPay)) << "a locked line takes no payment";
  guild->level = level;

  // The popup starts at the most that can be paid, here all 300, so one more step up must leave it
  // there.
  GuildDataSet::getPlayerGuild()->contribution = 300;
  tap(row.child("researchBtn"));
  driver.expect(Type::GuildResearchMultiPay);
  EXPECT_EQ(textOf("GuildResearchMultiPay/sliderValueText"), "300 / 300") << "all of the player's contribution";
  driver.tap("GuildResearchMultiPay/upBtn");
  EXPECT_EQ(textOf("GuildResearchMultiPay/sliderValueText"), "300 / 300");
  // From 300 down to 1 takes 299 steps. The six taps beyond that show that the amount stops at 1
  // and does not reach a payment of nothing.
  for (int i = 0; i < 305; ++i) tap("GuildResearchMultiPay/downBtn");
  EXPECT_EQ(textOf("GuildResearchMultiPay/sliderValueText"), "1 / 300");
  driver.tap("GuildResearchMultiPay/confirmBtn");
  driver.wait(1);
  EXPECT_FALSE(UIManager::isActive(Type::GuildResearchMultiPay));
  EXPECT_EQ(toasts.back(), Locale::get("GUILD.RESEARCH_COMPLETE_MSG"));
  // The amount chosen was 1, so the line gains exactly one point, in the data set as well as in
  // the row's text.
  EXPECT_EQ(GuildDataSet::getCurResearchExp(GuildDataSet::getResearchModelList().front()->id), 1);
  EXPECT_EQ(ui::Text(row.child("expText")).get(), "1 / 500");

  // The player now has far more than the line can take. The level costs 500 and holds 1 already,
  // so the slider ends at 499 and not at 3000.
  GuildDataSet::getPlayerGuild()->contribution = 3000;
  tap(row.child("researchBtn"));
  driver.expect(Type::GuildResearchMultiPay);
  EXPECT_EQ(textOf("GuildResearchMultiPay/sliderValueText"), "499 / 499") << "no more than the level still needs";
}

TEST_F(GuildPanels, TheJointOperationsListOpenOnesFirstAndTheCreateButtonWakesUp) {
  const int64_t now = TimeControl::getCurrentServerTime();
  const int me = myId();
  // The data field lists three places by player id, with 0 for a free one. Operation 1 is full, 2
  // ran out a second ago, 3 is the player's own and 4 is open, made by someone outside the guild.
  // The list must become 3, 4, 1: the open ones keep their order, the full one goes last and the
  // expired one is left out.
  GuildDataSet::setTeamworkList(Json::parse(fmt::format(
      R"({{"guild_teamwork_list": [
          {{"id": 1, "create_id": 2, "create_name": "Full", "expire_at": {0}, "data": "2,3,4"}},
          {{"id": 2, "create_id": 2, "create_name": "Gone", "expire_at": {1}, "data": "2,0,0"}},
          {{"id": 3, "create_id": {2}, "create_name": "Mine", "expire_at": {0}, "data": "{2},0,0"}},
          {{"id": 4, "create_id": 88, "create_name": "<b>Open</b>", "expire_at": {0}, "data": "88,0,0"}}]}})",
      now + 3600, now - 1, me)));
  // The cooldown ends two seconds from now: long enough for the panel to draw the button as
  // unavailable, and short enough for the three-second wait below to pass its end.
  GuildDataSet::getPlayerGuild()->teamwork_create_at = now + 2;
  auto& panel = host<PanelGuildTeamwork>("guild/work/PanelGuildTeamwork");
  const auto row = [&](int i) { return panel.root().child(fmt::format("scroll/{}", i)); };
  // plain() takes off the label's own markup alone. The creator's name was put in as literal text,
  // so its tags come through and are expected in the result.
  const auto creator = [&](int i) { return ui::Markup::plain(ui::Text(row(i).child("creatorNameText")).get()); };
  EXPECT_EQ(creator(0), "Mine");
  EXPECT_EQ(creator(1), "<b>Open</b>");
  EXPECT_EQ(creator(2), "Full") << "the full one after the open ones; the expired one not at all";
  EXPECT_THAT(ui::Text(row(0).child("timeText")).get(), testing::AnyOf("01:00:00", "00:59:59")) << "an hour left";
  EXPECT_EQ(row(0).number("look"), static_cast<float>(SlotGuildTeamwork::TeamworkState::AlreadyJoin))
      << "a creator in his own places counts as joined";
  // Player 88 is not in the guild's member list, so his place shows the text for someone who has
  // left.
  EXPECT_EQ(ui::Markup::plain(ui::Text(row(1).child("place0/nameText")).get()),
            Locale::get("GUILD.TEAMWORK_QUIT_NAME"));
  tap(row(0).child("joinBtn"));
  EXPECT_EQ(toasts.back(), Locale::get("SERVER_already_join_teamwork"));

  const ui::Node create = panel.root().child("teamworkBtn");
  EXPECT_FALSE(create.flag("available"));
  tap(create);
  EXPECT_EQ(toasts.back(), Locale::get("SERVER_before_teamwork_create_time"));
  // Nothing is activated or published here: the panel itself has to notice the end of the
  // cooldown, free the button and clear the time text.
  driver.wait(3);
  EXPECT_TRUE(create.flag("available")) << "the cooldown's end wakes the button";
  EXPECT_EQ(ui::Text(panel.root().child("teamworkTimeText")).get(), "");
}

}  // namespace

namespace {

/// Ten pulls today, which meet the normal mission's goal.
void meetTheNormalMission(drive::Driver& driver) { recruitToday(driver, 10); }

TEST_F(GuildPanels, AClaimedGuildMissionPlaysItsEffectThenShowsItsRewardsAndFreesTheScreen) {
  meetTheNormalMission(driver);
  auto& panel = host<PanelGuildTeamwork>("guild/work/PanelGuildTeamwork");
  tap(panel.root().child("missionToggle"));
  driver.wait(1);
  const ui::Node normal = panel.root().child("mission1");
  // The normal mission's card is mission1 and the easy one's is mission0. A look of 0 means that
  // the reward can be claimed, and 2 that it has been. The assertion stops the test here, since
  // nothing below makes sense without a claim.
  ASSERT_EQ(normal.number("look"), 0) << "ten pulls today meet the normal mission's goal";
  const ui::Node redDot = panel.root().child("guildMissionRedDot");
  EXPECT_TRUE(redDot.isShown());
  // The card shows all that the claim pays.
  const auto amounts = [](const std::vector<ui::Node>& slots) {
    // A multiset keeps equal amounts apart and ignores their order, so the card's slots and the
    // reward list can be compared although they are laid out differently.
    std::multiset<std::string> shown;
    for (const auto& slot : slots)
      if (slot.isShown()) shown.insert(ui::Text(slot.child("amountText")).get());
    return shown;
  };
  // The amounts are read before the claim, because the card changes its look once it is claimed.
  const auto promised =
      amounts({normal.child("rewardSlot"), normal.child("contributionSlot"), normal.child("coinSlot")});
  tap(normal.child("clearBtn"));
  driver.expect(Type::RewardList, 5);
  driver.wait(2);
  EXPECT_EQ(amounts(widget("RewardList/scroll").children()), promised);
  EXPECT_FALSE(LoadingManager::GetNowLoading(LoadingManager::LoadingType::Transparent));
  EXPECT_EQ(normal.number("look"), 2);
  // The dot speaks for all the missions together, so it is compared with whether any can still be
  // claimed and not simply expected to be gone.
  EXPECT_EQ(redDot.isShown(), GuildMissionDataSet::IsExistCanClear()) << "the easy mission may be claimable still";
  EXPECT_EQ(GuildBossDataSet::GetGuildBoss()->recent_member_id, myId());
  EXPECT_TRUE(panel.root().child("memberName").isShown()) << "the card of the member who earned the last torch";

  // Once every claimable mission is claimed, the dot goes.
  const ui::Node easy = panel.root().child("mission0");
  // The easy mission may be claimable or not at this point. If it is, the open reward list is
  // closed first, since it lies over the card's button.
  if (easy.number("look") == 0) {
    driver.back();
    driver.wait(0.5);
    tap(easy.child("clearBtn"));
    driver.expect(Type::RewardList, 5);
  }
  ASSERT_FALSE(GuildMissionDataSet::IsExistCanClear());
  EXPECT_FALSE(redDot.isShown());
}

// A claim's reply that comes once the panel has closed, as it may when another reply has lowered the Server overlay,
// finds no effect to play: it leaves no touch guard behind for the effect's end to lower.
TEST_F(GuildPanels, AClaimAnsweredAfterThePanelHasClosedLeavesTheScreenFree) {
  meetTheNormalMission(driver);
  auto& panel = host<PanelGuildTeamwork>("guild/work/PanelGuildTeamwork");
  tap(panel.root().child("missionToggle"));
  driver.wait(1);
  // The reply is held back for a second, so that the deactivation below comes after the request
  // and before its answer. The three seconds of waiting then cover the reply and whatever it sets
  // off.
  driver.network().delay("guild_mission/clear", 1);
  tap(panel.root().child("mission1/clearBtn"));
  panel.OnDeactivate();
  driver.wait(3);
  // A good status shows that the claim itself went through, so the free screen is not owed to an
  // error on the way.
  EXPECT_EQ(driver.network().sentTo("guild_mission/clear").back().status, 200);
  EXPECT_FALSE(LoadingManager::GetNowLoading());
}

TEST_F(GuildPanels, AJointOperationStartedShowsItsRewardAndItsCooldown) {
  auto& panel = host<PanelGuildTeamwork>("guild/work/PanelGuildTeamwork");
  tap(panel.root().child("teamworkBtn"));
  driver.expect(Type::RewardList, 5);
  EXPECT_EQ(toasts.back(), Locale::get("GUILD.TEAMWORK_CREATE_MSG"));
  EXPECT_EQ(ui::Markup::plain(ui::Text(panel.root().child("scroll/0/creatorNameText")).get()),
            PlayerDataSet::getPlayer()->name);
  EXPECT_FALSE(panel.root().child("teamworkBtn").flag("available"));
  // A second may tick over between the start and the reading, so one second less than the full
  // hour is accepted too.
  EXPECT_THAT(ui::Text(panel.root().child("teamworkTimeText")).get(), testing::AnyOf("01:00:00", "00:59:59"));
}

}  // namespace

namespace {

TEST_F(GuildBoss, TheTorchTakesExactlyItsCostAndAFightTakesATicket) {
  const int cost = GuildBossDataSet::GetConst()->torch_cost;
  // The count is set on both sides: the client compares its own count with the cost, and the
  // server takes the cost from its own. Were they to differ, the payment that should pass could be
  // turned down.
  const auto torches = [&](int count) {
    driver.server().run([&](sandbox::Call& call) { call.state("guild_boss").set("torch_count", count); });
    GuildBossDataSet::GetGuildBoss()->torch_count = count;
  };
  openPage();
  GuildDataSet::getPlayerGuild()->position = PlayerGuild::MemberPosition::master;
  torches(cost - 1);
  driver.tap("GuildBoss/torchBtn");
  driver.expect(Type::GuildBossTorch);
  driver.tap("GuildBossTorch/torchBtn");
  driver.wait(0.5);
  EXPECT_EQ(toasts.back(), Locale::get("SERVER_lack_resource")) << "one torch short";
  // No request at all has gone out, so the client itself refused with one torch too few.
  EXPECT_THAT(driver.network().sentTo("guild_boss/torch"), IsEmpty());
  // The popup is still open from the refused try, and its button works with the new count without
  // a reopening.
  torches(cost);
  driver.tap("GuildBossTorch/torchBtn");
  driver.wait(1);
  EXPECT_EQ(driver.network().sentTo("guild_boss/torch").size(), 1u);
  EXPECT_TRUE(GuildBossDataSet::IsTorchActive());

  // The tickets are changed in the client alone. That is enough, since these steps end at the
  // confirmation and no join is sent.
  GuildBossDataSet::GetPlayerGuildBoss()->ticket = 0;
  driver.tap("GuildBoss/battleBtn");
  EXPECT_EQ(toasts.back(), Locale::get("SERVER_lack_ticket"));
  EXPECT_FALSE(UIManager::isActive(Type::CommonPopup)) << "no entry is offered";
  GuildBossDataSet::GetPlayerGuildBoss()->ticket = 1;
  driver.tap("GuildBoss/battleBtn");
  EXPECT_TRUE(UIManager::isActive(Type::CommonPopup)) << "the last ticket still enters";
}

TEST_F(GuildPanels, AResearchLineTakesPaymentsFromItsOpeningLevelAndBelowItsLastLevel) {
  const auto model = GuildDataSet::getResearchModelList().front();
  // Within the levels that the table still prices, so that only the line's own bounds refuse.
  const auto [unlock, max] = std::pair{model->unlock_level, model->max_level};
  model->unlock_level = 3;
  model->max_level = 4;
  struct Case {
    int guildLevel, researchLevel, contribution;
    bool opens;
  };
  for (const auto& c : {Case{2, 0, 300, false}, Case{3, 0, 300, true}, Case{3, 3, 300, true}, Case{3, 4, 300, false},
                        Case{3, 0, 0, false}}) {
    // The whole research list is replaced by this one line, so each case starts from its own level
    // with no points left from the one before.
    GuildDataSet::setGuildResearchList(Json::object(
        {{"guild_research",
          Json::array({Json::object({{"research_id", model->id}, {"level", c.researchLevel}, {"exp", 0}})})}}));
    EXPECT_EQ(SlotGuildResearch::CanOpenPayPopup(*model, c.guildLevel, c.contribution), c.opens)
        << "guild " << c.guildLevel << ", line " << c.researchLevel << ", contribution " << c.contribution;
  }
  // The model belongs to the shared table, so its bounds are put back. The checks above do not end
  // the test when they fail, so this is reached all the same.
  model->unlock_level = unlock;
  model->max_level = max;
}

TEST_F(GuildPanels, AJointOperationRewardIsReachedAtExactlyItsCount) {
  auto& panel = host<PanelGuildTeamwork>("guild/work/PanelGuildTeamwork");
  const auto guildModel = GuildDataSet::getGuildModel();
  const int first = guildModel->getTeamworkMissionCount(0), second = guildModel->getTeamworkMissionCount(1);
  // One operation below the first count reaches no reward, the first count reaches one and the
  // second count two. The third reward stays unreached in all three cases.
  for (const auto& [total, reached] : {std::pair{first - 1, 0}, std::pair{first, 1}, std::pair{second, 2}}) {
    GuildDataSet::getGuild()->total_teamwork = total;
    // The panel reads the total when it is activated, so this draws the new value without making
    // the panel again.
    panel.OnActivate();
    driver.wait(0.1);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(panel.root().child(fmt::format("teamworkReward{}", i)).number("look"), i < reached ? 1 : 0)
          << total << " operations, reward " << i;
    }
  }
}

}  // namespace

namespace {

// The page lays itself out after the ranking is built, which makes the list taller: the rows that the new room brings
// into sight are made in the same frame, and no empty band stays between the list's rows and the player's own row.
TEST_F(GuildBoss, TheRankingFillsTheRoomThatThePageGivesIt) {
  driver.open(Type::GuildBoss);
  driver.wait(0.5);
  const auto list = widget("GuildBoss/rankingScroll");
  const auto room = list.bounds();
  ASSERT_EQ(list.number("count"), 4);
  float bottom = room.y;
  for (int row = 0; row < 4; ++row) {
    // A row that has not been made is not found and is skipped, so bottom ends at the lowest row
    // that exists. If the rows had been made for the list's earlier, smaller height, it would lie
    // above the list's lower edge.
    if (const auto slot = list.find(std::to_string(row)))
      bottom = std::max(bottom, slot.bounds().y + slot.bounds().height);
  }
  EXPECT_GE(bottom, room.y + room.height) << "the rows end above the list's own bottom";
  EXPECT_LE(room.y + room.height, widget("GuildBoss/myRankingSlot").bounds().y);
}

// The board's rows scroll above the player's own, which never covers them; knights who have fought say why they rest.
TEST_F(GuildBoss, TheBoardShowsWholeRowsAboveTheOwnOneAndRestingKnightsSayWhy) {
  openPage();
  // The player is last of the three, so the board's first two rows are the mates and his own place
  // is the separate row below.
  setBoard("Gale", {{2, 40}, {3, 20}, {0, 10}});
  const auto guildBoss = GuildBossDataSet::GetPlayerGuildBoss();
  // With nobody recorded as having fought, the page gives the picture without a veil, which the
  // later brightness is measured against.
  guildBoss->battleHeroList.clear();
  reopen();
  const auto list = widget("GuildBoss/rankingScroll").bounds();
  const auto own = widget("GuildBoss/myRankingSlot").bounds();
  EXPECT_LE(list.y + list.height, own.y) << "the own row lies below the board";
  for (int row = 0; row < 2; ++row) {
    const auto place = widget(fmt::format("GuildBoss/rankingScroll/{}", row)).bounds();
    EXPECT_LE(place.y + place.height, list.y + list.height) << "row " << row << " is whole in sight";
  }
  EXPECT_FALSE(widget("GuildBoss/uiPartyInfo").flag("resting"));
  // Low in the first knight's place, below the mark that a veil stands in its middle.
  const auto place = widget("GuildBoss/uiPartyInfo/summary/positions/0").bounds();
  const engine::Vec2 point{place.x + place.width / 2, place.y + place.height * 0.85f};
  // The sum of the colour channels stands for brightness. Both readings use the same point of the
  // same portrait, so the difference between them comes from the veil.
  const auto brightness = [&] {
    const auto pixel = ui::Display::pixelAt(point);
    return pixel.r + pixel.g + pixel.b;
  };
  const float unveiled = brightness();

  // Every knight who stands in the battle places of the guild boss party is recorded as having
  // fought, so the first place is surely one of the resting.
  guildBoss->battleHeroList =
      PartyDataSet::GetParty(Party::PartyType::GuildBoss)->GetMemberList(Party::MemberType::Battle);
  reopen();
  EXPECT_TRUE(widget("GuildBoss/uiPartyInfo").flag("resting"));
  EXPECT_LT(brightness(), unveiled * 0.6f) << "a knight who has fought is veiled in his place";
  shot("guild_boss_resting");
}

}  // namespace

namespace {

// Each research line looks locked below its own opening level and open from it, finished at its last level and not one
// below; a single point of contribution is a payment.
TEST_F(GuildPanels, EachResearchLineOpensAtItsOwnLevelAndIsFinishedAtItsLast) {
  const auto lines = GuildDataSet::getResearchModelList();
  ASSERT_GE(lines.size(), 2u);
  std::vector<int> opening;
  for (size_t i = 0; i < lines.size(); ++i) {
    opening.push_back(lines[i]->unlock_level);
    // The lines get the opening levels 2, 3, 4 and so on, so that no two open together and a line
    // that looked at another's level would be caught. The true levels are kept in opening for the
    // end.
    lines[i]->unlock_level = 2 + static_cast<int>(i);
  }
  const auto guild = GuildDataSet::getGuild();
  const int level = guild->level;
  auto& panel = host<PanelGuildResearch>("guild/work/PanelGuildResearch");
  const auto lookOf = [&](size_t i) {
    return static_cast<int>(panel.root().child(fmt::format("scroll/{}", i)).number("look"));
  };
  // The guild's level goes from 1, where each line is locked, to the last line's opening level.
  // With three lines it ends at 4; at 3 the first two are open and the third is still locked.
  for (int guildLevel = 1; guildLevel <= 1 + countOf(lines); ++guildLevel) {
    guild->level = guildLevel;
    panel.OnActivate();
    driver.wait(0.1);
    for (size_t i = 0; i < lines.size(); ++i)
      EXPECT_EQ(lookOf(i), guildLevel < lines[i]->unlock_level ? 1 : 0) << "guild " << guildLevel << ", line " << i;
  }

  const auto& first = *lines.front();
  const auto researched = [&](int researchLevel) {
    GuildDataSet::setGuildResearchList(Json::object(
        {{"guild_research",
          Json::array({Json::object({{"research_id", first.id}, {"level", researchLevel}, {"exp", 0}})})}}));
    panel.OnActivate();
    driver.wait(0.1);
  };
  // One level below the last, the line still has the open look, 0; at the last level it has the
  // finished look, 2.
  for (const auto& [researchLevel, look] : {std::pair{first.max_level - 1, 0}, std::pair{first.max_level, 2}}) {
    researched(researchLevel);
    EXPECT_EQ(lookOf(0), look) << "line at level " << researchLevel;
  }
  // The finished line is taken back to level 0 before the tap, since a finished line would open no
  // payment popup. The guild's level is still the highest of the loop, so the line is open.
  researched(0);
  GuildDataSet::getPlayerGuild()->contribution = 1;
  tap(panel.root().child("scroll/0/researchBtn"));
  driver.expect(Type::GuildResearchMultiPay);
  EXPECT_EQ(textOf("GuildResearchMultiPay/sliderValueText"), "1 / 1");
  driver.back();
  driver.wait(0.3);
  // The guild and the research models are shared, so both get their earlier levels back.
  guild->level = level;
  for (size_t i = 0; i < lines.size(); ++i) lines[i]->unlock_level = opening[i];
}

// The fight's seats are marked for exactly the members who sit in them.
TEST_F(GuildBoss, TheFightsSeatsAreMarkedForExactlyTheMembersInThem) {
  const int seats = GuildBossDataSet::GetConst()->join_member_count;
  // With more than one seat, the counts of none, one and all are three different cases.
  ASSERT_GT(seats, 1);
  openPage();
  for (const int seated : {0, 1, seats}) {
    // The sandbox seats whoever fights at the moment; the refresh's answer seats these instead.
    driver.network().spoil("guild_boss/refresh", [&](engine::HttpReply& reply) {
      Json body = Json::parse(reply.body);
      Json& fight = body.edit("response").edit("guild_boss");
      // Each seat is written, the empty ones with player id 0, so that nobody whom the sandbox had
      // seated is left in the reply. With one seated, seat 0 holds player 100 and the others hold
      // 0.
      for (int seat = 0; seat < seats; ++seat)
        fight.set(fmt::format("join_member_{}", seat), Json::object({{"player_id", seat < seated ? 100 + seat : 0}}));
      reply.body = body.dump();
    });
    driver.wait(6);  // past the wait between refreshes
    driver.tap("GuildBoss/refreshBtn");
    driver.wait(0.5);
    for (int seat = 0; seat < seats; ++seat) {
      EXPECT_EQ(widget(fmt::format("GuildBoss/joinMemberList/seat{}/joinMemberObj", seat)).isShown(), seat < seated)
          << seated << " seated, seat " << seat;
    }
  }
}

// The guild's boards open at exactly their captain's level, and one below they say so.
TEST_F(GuildBoss, TheBoardsOpenAtExactlyTheirCaptainLevel) {
  openPage();
  const auto player = PlayerDataSet::getPlayer();
  const int level = player->level;
  // The refused level comes first, because the ranking that opens at level 4 would then lie over
  // the button.
  for (const auto& [captain, opens] : {std::pair{3, false}, std::pair{4, true}}) {
    player->level = captain;
    // The toasts are cleared so that the check can ask for exactly one, the lock's, and not merely
    // find it as the last.
    toasts.clear();
    driver.tap("GuildBoss/rankingBtn");
    driver.wait(0.5);
    EXPECT_EQ(UIManager::isActive(Type::NewRanking), opens) << "captain level " << captain;
    if (!opens) EXPECT_THAT(toasts, ElementsAre(Locale::getValue("CONTENTS.CAPTAIN_LEVEL_LOCKED", "4")));
  }
  player->level = level;
}

}  // namespace

namespace {

// While a ticket is spent the page counts down to the day's new ones, and while the torch burns to its end; with all
// the tickets, no torch and nobody on the board, it shows neither countdown and says that the board is empty.
TEST_F(GuildBoss, TheTicketsAndTheTorchCountDownToTheirOwnEnds) {
  const int most = GuildBossDataSet::GetConst()->max_ticket;
  openPage();
  struct Case {
    int tickets;
    int64_t refillIn, torchIn;
    bool anyFighter;
    const char* ticketTime;
    const char* torchTime;
  };
  // 2 * 3600 + 4 * 60 + 5 seconds read 02:04:05, and 4 * 60 + 5 read 04:05. The last digit is left
  // out, since a second or so passes before the text is read. The second case has a refill time
  // ahead but all its tickets, and a torch that ended a second ago, so both texts must be empty.
  for (const auto& [tickets, refillIn, torchIn, anyFighter, ticketTime, torchTime] :
       {Case{most - 1, 2 * 3600 + 4 * 60 + 5, 4 * 60 + 5, true, "02:04:0", "04:0"},
        Case{most, 3600, -1, false, "", ""}}) {
    SCOPED_TRACE(tickets);
    driver.network().spoil("guild_boss/refresh", [&](engine::HttpReply& reply) {
      // The time is taken when the reply arrives and not when the case is set up, so the wait of
      // six seconds below does not eat into the countdowns.
      const int64_t now = TimeControl::getCurrentServerTime();
      Json body = Json::parse(reply.body);
      Json& response = body.edit("response");
      response.edit("player_guild_boss").set("ticket", tickets).set("daily_refresh_at", now + refillIn);
      response.edit("guild_boss").set("torch_end_at", now + torchIn);
      if (!anyFighter) response.set("player_guild_boss_battle_info_join", Json::array());
      reply.body = body.dump();
    });
    driver.wait(6);  // past the wait between refreshes
    driver.tap("GuildBoss/refreshBtn");
    driver.wait(0.5);
    EXPECT_EQ(textOf("GuildBoss/ticketText"), fmt::format("{} / {}", tickets, most));
    // Every text starts with an empty string, so StartsWith would accept anything in the case
    // without a countdown. That case is compared with the empty text in full.
    if (*ticketTime != 0)
      EXPECT_THAT(textOf("GuildBoss/ticketTimeText"), testing::StartsWith(ticketTime));
    else
      EXPECT_EQ(textOf("GuildBoss/ticketTimeText"), "");
    if (*torchTime != 0)
      EXPECT_THAT(textOf("GuildBoss/torchTimeText"), testing::StartsWith(torchTime));
    else
      EXPECT_EQ(textOf("GuildBoss/torchTimeText"), "");
    EXPECT_EQ(widget("GuildBoss/rankingEmptyObj").isShown(), !anyFighter);
  }
}

}  // namespace

namespace {

// Between seasons the page counts down to the next season's first battle.
TEST_F(GuildBoss, BetweenSeasonsThePageCountsDownToTheNextBattles) {
  openPage();
  EXPECT_FALSE(widget("GuildBoss/seasonEndObj").isShown()) << "the season runs";
  // The reply keeps the season but puts it in its preparing state, with its start an hour ago and
  // its battles still ahead. The countdown must thus run to battle_start_at, since the start has
  // passed and the close is seven days off.
  driver.network().spoil("guild_boss/refresh", [](engine::HttpReply& reply) {
    const int64_t now = TimeControl::getCurrentServerTime();
    Json body = Json::parse(reply.body);
    body.edit("response")
        .edit("guild_boss_season")
        .set("state", "prepare")
        .set("start_at", now - 3600)
        .set("battle_start_at", now + 86400 + 2 * 3600 + 4 * 60 + 5)
        .set("close_at", now + 7 * 86400);
    reply.body = body.dump();
  });
  driver.wait(6);  // past the wait between refreshes
  driver.tap("GuildBoss/refreshBtn");
  driver.wait(0.5);
  EXPECT_TRUE(widget("GuildBoss/seasonEndObj").isShown());
  EXPECT_EQ(textOf("GuildBoss/seasonEndText"), Locale::get("GUILDBOSS.SEASON_END_RESET"));
  // One day, two hours, four minutes and five seconds remain when the reply arrives. The last
  // digit is again left open for the time that passes before the reading.
  EXPECT_THAT(textOf("GuildBoss/seasonEndTimeText"), testing::StartsWith("1d 02:04:0"));
}

}  // namespace
