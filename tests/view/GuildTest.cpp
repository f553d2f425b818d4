/*
 * Plays the guild screens by taps and typed text, then checks the widgets, the requests sent and
 * the state that the sandbox server holds. The fixture starts a veteran's game, remembers the
 * latest toast, and fails a test that leaves problems behind. Some helpers change the server
 * alone, so the page has to be opened again before the client shows the change, while beGuildless
 * brings both sides into step. A reply needs time to arrive, which is why taps that send something
 * are followed by a wait or an expected screen before the result is read.
 */
#include "base/Containers.h"
#include "control/ui/UIManager.h"
#include "drive/Driver.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Widgets.h"
#include "game/data/guild/Guild.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/player/PlayerGuild.h"
#include "game/data_set/GuildDataSet.h"
#include "game/data_set/GuildMissionDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/GuildLogic.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/Guild.h"
#include "sandbox/core/Call.h"
#include "sandbox/features/Rivals.h"
#include "support/Driving.h"
#include "support/Screens.h"
#include "util/Locale.h"
#include "util/MM.h"
#include "util/TimeControl.h"
#include "util/ZUtil.h"

using testing::ElementsAre;
using testing::IsEmpty;
using UI::Type;

namespace {

struct Guilds : testing::Test {
  Guilds() : driver({.veteran = true}) {
    driver.start();
    // A new toast overwrites the one before and nothing clears the string, so a test sees only the
    // latest text.
    UIManager::onToast().add([this](const std::string& text) { toast = text; });
  }
  ~Guilds() override { EXPECT_THAT(driver.takeProblems(), IsEmpty()); }

  Json stored(std::string_view name) { return serverDocument(driver, name); }

  /// The veteran leaves his guild behind, on the server and in the client.
  void beGuildless() {
    driver.server().run([](sandbox::Call& call) {
      call.state("guild") = Json();
      call.state("player_guild").set("guild_id", 0).set("position", "member");
    });
    GuildDataSet::leaveGuild();
    // Runs after the server's edit, because stored reads the document as it now stands; the client
    // then holds the same guild_id of 0 as the server.
    GuildDataSet::setPlayerGuild(Json::object({{"player_guild", stored("player_guild")}}));
  }

  // Changes the server only. A test that calls this closes the guild page and opens it again
  // before it checks the rights of the new position.
  void setPosition(std::string_view position) {
    driver.server().run([&](sandbox::Call& call) { call.state("player_guild").set("position", position); });
  }

  void openGuild() {
    driver.tap("Home/guildBtn");
    driver.expect(Type::GuildMain);
    // Gives the reward popup time to appear before the check below. Later visits on the same day
    // pay nothing, so the popup is closed only if it is there, and the helper can be called
    // several times in one test.
    driver.wait(1);
    // The first visit of the day is the attendance, which pays.
    if (UIManager::isActive(Type::RewardList)) driver.tap("RewardList/closeBtn");
  }

  int sent(std::string_view path) { return countOf(driver.network().sentTo(path)); }

  // The number tells which appearance a widget has taken. For a guild in the list of guilds, 0
  // takes captains at once, 1 asks for a request, 2 is full and 3 has a request under way; for a
  // mission, 0 means that it can be claimed.
  int look(std::string_view path) { return static_cast<int>(widget(path).number("look")); }

  drive::Driver driver;
  std::string toast;
};

}  // namespace

// The day's first visit pays, and its popup names what it paid and why, beside the icons.
TEST_F(Guilds, TheFirstVisitOfTheDayNamesItsGift) {
  driver.tap("Home/guildBtn");
  driver.expect(Type::GuildMain);
  driver.expect(Type::RewardList);
  const auto gift = GuildDataSet::getGuildAttendenceRewardList();
  // Guards the call to front below, which needs at least one reward.
  ASSERT_FALSE(gift.empty());
  EXPECT_EQ(textOf("RewardList/noticeText"),
            Locale::getValue("GUILD.ATTENDANCE_GIFT", ResultItemUtil::getNameAmount(*gift.front())));
  EXPECT_TRUE(widget("RewardList/noticeText").isShown());
}

TEST_F(Guilds, TheGuildlessPageShowsHowEachGuildTakesCaptainsAndWaitsBetweenRefreshes) {
  // Has to come before the tap: the same home button leads to GuildBefore for a captain without a
  // guild and to GuildMain for one who has a guild.
  beGuildless();
  driver.tap("Home/guildBtn");
  driver.expect(Type::GuildBefore);
  driver.wait(0.5);
  // Names are the players' own, markup and all.
  EXPECT_EQ(textOf("GuildBefore/scroll/1/guildNameText"), "[Sky]<i>Lanterns</i>");
  EXPECT_EQ(look("GuildBefore/scroll/0"), 1) << "asks for requests";
  EXPECT_EQ(look("GuildBefore/scroll/1"), 0) << "takes anyone at once";
  driver.tap("GuildBefore/scroll/0/btnApply");
  driver.wait(0.5);
  driver.tap("CommonPopup/yesBtn");
  EXPECT_EQ(look("GuildBefore/scroll/0"), 3) << "the request is under way";
  EXPECT_EQ(stored("my_request_list").size(), 1);

  const int before = sent("guild/recommend_list");
  // Two taps in a row may send only one request, since the second falls within the pause between
  // refreshes. After the waits of 0.5 and 2 seconds a further tap is let through, so the count
  // goes from before to before + 1 and then to before + 2.
  driver.tap("GuildBefore/refreshBtn");
  driver.tap("GuildBefore/refreshBtn");
  driver.wait(0.5);
  EXPECT_EQ(sent("guild/recommend_list"), before + 1);
  driver.wait(2);
  driver.tap("GuildBefore/refreshBtn");
  driver.wait(0.5);
  EXPECT_EQ(sent("guild/recommend_list"), before + 2);
}

TEST_F(Guilds, AGuildWithEveryPlaceTakenTakesNobodyAndOneWithAPlaceLeftDoes) {
  beGuildless();
  // Rewrites the reply on its way to the client and leaves the server's guilds as they are. It is
  // set up before the page opens, because opening the page is what asks for the list. The first
  // guild gets as many members as its maximum, the second one fewer.
  driver.network().spoil("guild/recommend_list", [](engine::HttpReply& reply) {
    Json body = Json::parse(reply.body);
    Json& guilds = body.edit("response").edit("guild_list");
    Json& full = guilds.editElements()[0];
    full.set("member", full["max_member"]);
    Json& roomy = guilds.editElements()[1];
    roomy.set("member", roomy["max_member"].asInt() - 1);
    reply.body = body.dump();
  });
  driver.tap("Home/guildBtn");
  driver.expect(Type::GuildBefore);
  driver.wait(0.5);
  EXPECT_EQ(look("GuildBefore/scroll/0"), 2) << "full";
  // The second guild keeps the look it has without the change, so a single free place is enough
  // for it to count as open.
  EXPECT_EQ(look("GuildBefore/scroll/1"), 0) << "one place left, taken at once";
}

TEST_F(Guilds, ASearchCountsTheBytesOfWhatWasTyped) {
  beGuildless();
  driver.tap("Home/guildBtn");
  driver.tap("GuildBefore/searchBtn");
  driver.expect(Type::GuildSearch);
  struct Case {
    std::string text;
    bool isSent;
  };
  // The cases sit on both sides of the limits, 4 and 16 bytes. "clo" has 3 and is held back,
  // "clou" has 4 and is sent. The one Chinese character takes 3 bytes in UTF-8, so alone it is too
  // short, and with an "a" it reaches 4. Sixteen letters pass and seventeen do not.
  const Case cases[] = {{"", false},
                        {"clo", false},
                        {"clou", true},
                        {"港", false},
                        {"港a", true},
                        {std::string(16, 'w'), true},
                        {std::string(17, 'w'), false}};
  for (const auto& [text, isSent] : cases) {
    // Taken anew for each case, so that the searches sent by earlier cases do not count towards
    // this one.
    const int before = sent("guild/search");
    ui::Input(widget("GuildSearch/inputField")).set(text);
    driver.tap("GuildSearch/searchBtn");
    driver.wait(0.5);
    EXPECT_EQ(sent("guild/search"), before + (isSent ? 1 : 0)) << text;
  }
  // The last case of the table sent nothing, so a fresh search is made whose first result can be
  // looked at.
  ui::Input(widget("GuildSearch/inputField")).set("cloud");
  driver.tap("GuildSearch/searchBtn");
  driver.wait(0.5);
  EXPECT_EQ(look("GuildSearch/scroll/0"), 1);
}

// Goes through the three positions in one game: master, deputy, plain member. Row 0 is the
// player's own and never offers to manage him; row 1 is another member, whose button follows the
// player's position.
TEST_F(Guilds, OnlyTheMasterAndDeputiesManageAndTheListKeepsTiesInOrder) {
  openGuild();
  driver.tap("GuildMain/toggleMember");
  EXPECT_TRUE(widget("GuildMain/requestToggle").isShown());
  EXPECT_TRUE(widget("GuildMain/newRequestObj").isShown());
  EXPECT_TRUE(widget("GuildMain/breakBtn").isShown());
  EXPECT_FALSE(widget("GuildMain/memberScroll/0/manageBtn").isShown()) << "the player's own row";
  EXPECT_TRUE(widget("GuildMain/memberScroll/1/manageBtn").isShown());

  // Accepting the first request and declining the second leaves no marker.
  driver.tap("GuildMain/requestToggle");
  driver.tap("GuildMain/requestScroll/0/approvalButton");
  driver.wait(0.5);
  // The accepted request has left the list, so the one that was second now stands in row 0 and the
  // same index reaches it.
  driver.tap("GuildMain/requestScroll/0/rejectButton");
  driver.wait(0.5);
  EXPECT_TRUE(widget("GuildMain/noneTextObj").isShown());
  EXPECT_FALSE(widget("GuildMain/newRequestObj").isShown());

  // By level, highest first: the newcomer and the player are both 30, and the player comes last of equals.
  driver.tap("GuildMain/memberToggle");
  driver.tap("GuildMain/sortBtn");
  driver.tap("GuildSortingOption/sort2");
  driver.tap("GuildSortingOption/confirmBtn");
  driver.wait(0.5);
  // The player's name is read from the server rather than written out, so the expected order does
  // not depend on what the veteran is called.
  const std::string me = stored("player")["name"].text();
  EXPECT_THAT(
      std::vector({textOf("GuildMain/memberScroll/0/memberNameText"), textOf("GuildMain/memberScroll/1/memberNameText"),
                   textOf("GuildMain/memberScroll/2/memberNameText")}),
      ElementsAre("霧の底", me, "Old Biscuit"));

  // A deputy manages the members but may not dissolve the guild.
  setPosition("subMaster");
  // The position changed on the server while the page was open; leaving and returning is what lets
  // the client learn of it.
  driver.back();
  driver.wait(1);
  openGuild();
  driver.tap("GuildMain/toggleMember");
  EXPECT_TRUE(widget("GuildMain/requestToggle").isShown());
  EXPECT_FALSE(widget("GuildMain/breakBtn").isShown());
  EXPECT_TRUE(widget("GuildMain/memberScroll/1/manageBtn").isShown());

  // A plain member is offered nothing, and the notice is not his to write.
  setPosition("member");
  driver.back();
  driver.wait(1);
  openGuild();
  driver.tap("GuildMain/toggleMember");
  EXPECT_FALSE(widget("GuildMain/requestToggle").isShown());
  EXPECT_FALSE(widget("GuildMain/breakBtn").isShown());
  EXPECT_FALSE(widget("GuildMain/memberScroll/1/manageBtn").isShown());
  // The button can still be tapped by a plain member, but it answers with a toast and the editor
  // stays closed.
  driver.tap("GuildMain/noticeBtn");
  EXPECT_EQ(toast, "Only the guild master and the deputies can change the notice.");
  EXPECT_FALSE(UIManager::isActive(Type::GuildNoticeChange));
}

// Each rank sees its own rights on the member tab, the requests or their placeholder, and the count up to the cap.
TEST_F(Guilds, EachRankSeesItsOwnRightsAndTheCountReachesTheCap) {
  struct Case {
    const char* position;
    bool manages;
    bool dissolves;
  };
  // The first flag stands for the requests tab, the application button, the new request marker and
  // the button on another member's row; the second stands for the dissolve button alone. Master
  // and deputy therefore differ in one widget only.
  for (const auto& c : {Case{"master", true, true}, Case{"subMaster", true, false}, Case{"member", false, false}}) {
    setPosition(c.position);
    // The first round starts from the home screen, while later rounds still have the page open
    // from the round before. It must be closed first, as openGuild starts from the home's button.
    if (UIManager::isActive(Type::GuildMain)) {
      driver.back();
      driver.wait(1);
    }
    openGuild();
    driver.tap("GuildMain/toggleMember");
    driver.wait(0.5);
    EXPECT_EQ(widget("GuildMain/requestToggle").isShown(), c.manages) << c.position;
    EXPECT_EQ(widget("GuildMain/applicationBtn").isShown(), c.manages) << c.position;
    EXPECT_EQ(widget("GuildMain/newRequestObj").isShown(), c.manages) << c.position;
    EXPECT_EQ(widget("GuildMain/breakBtn").isShown(), c.dissolves) << c.position;
    EXPECT_FALSE(widget("GuildMain/memberScroll/0/manageBtn").isShown()) << c.position << ", the player's own row";
    EXPECT_EQ(widget("GuildMain/memberScroll/1/manageBtn").isShown(), c.manages) << c.position;
  }

  // The requests list with the placeholder hidden while one waits, the placeholder alone once none does.
  setPosition("master");
  driver.back();
  driver.wait(1);
  openGuild();
  driver.tap("GuildMain/toggleMember");
  driver.tap("GuildMain/requestToggle");
  driver.wait(0.5);
  ASSERT_FALSE(GuildDataSet::getRequestList().empty());
  EXPECT_FALSE(widget("GuildMain/noneTextObj").isShown());
  // Counts only the children that are shown, so a row that the scroll keeps but hides is not taken
  // for a request.
  const auto requestsShown = [] {
    return countOf(filtered(widget("GuildMain/requestScroll").children(), &ui::Node::isShown));
  };
  // Without a waiting request the loop below would not run and the placeholder would go unchecked.
  ASSERT_GT(requestsShown(), 0);
  // Declining always taps row 0, as the rows below move up. With two requests, left is 2 and then
  // 1: after the first tap one row remains and the placeholder stays hidden, after the second none
  // remains and it appears.
  for (int left = requestsShown(); left > 0; --left) {
    driver.tap("GuildMain/requestScroll/0/rejectButton");
    driver.wait(0.5);
    EXPECT_EQ(requestsShown(), left - 1);
    EXPECT_EQ(widget("GuildMain/noneTextObj").isShown(), left == 1) << left - 1 << " left";
  }

  // One short of the cap and at it, member and cap each in their place.
  const int cap = GuildDataSet::getGuild()->max_member;
  for (const int members : {cap - 1, cap}) {
    // Sets the count in the client's guild only. The tab is then left and entered again so that
    // its text is written from the new value; with a cap of 20 it would read 19/20 and then 20/20.
    GuildDataSet::getGuild()->member = members;
    driver.tap("GuildMain/toggleTeamworkBoard");
    driver.wait(0.3);
    driver.tap("GuildMain/toggleMember");
    driver.wait(0.3);
    EXPECT_EQ(textOf("GuildMain/curMemberText"), fmt::format("Members {}/{}", members, cap));
  }
}

// The master's dissolve button asks first; a "no" keeps the guild, a "yes" ends it on both sides.
TEST_F(Guilds, TheMasterDissolvesTheGuildAfterSayingYes) {
  openGuild();
  driver.tap("GuildMain/toggleMember");
  driver.tap("GuildMain/breakBtn");
  driver.expect(Type::CommonPopup);
  driver.tap("CommonPopup/noBtn");
  driver.wait(0.5);
  EXPECT_EQ(sent("guild/break"), 0);
  // A guild that exists converts to true and an emptied document to false, so this and the later
  // check tell whether the server still has the guild.
  EXPECT_TRUE(stored("guild"));

  driver.tap("GuildMain/breakBtn");
  driver.tap("CommonPopup/yesBtn");
  driver.wait(1);
  EXPECT_EQ(sent("guild/break"), 1);
  EXPECT_FALSE(stored("guild"));
  // The client must have let go of the guild too, not only the server.
  EXPECT_EQ(GuildDataSet::getPlayerGuild()->guild_id, 0);
  EXPECT_EQ(textOf("CommonPopup/messageText"), "The guild has been dissolved.");
  // The message about the end of the guild is a popup of its own, and its button must leave no
  // further popup behind.
  driver.tap("CommonPopup/yesBtn");
  driver.wait(1);
  EXPECT_FALSE(UIManager::isActive(Type::CommonPopup));
}

// The information of the player's own guild lists its research; a rival's, which shows none, its placeholder.
TEST_F(Guilds, TheInfoListsTheOwnGuildsResearchAndARivalsPlaceholder) {
  openGuild();
  // Takes an id from the client's own research models, so that the name expected below can be
  // looked up by the same id.
  const int research = GuildDataSet::getResearchModelList().front()->id;
  // Written to the server while the guild page is already open, so the entry has to reach the
  // client through a later reply, before the list is read. Its level of 2 is the number expected
  // in the title below.
  driver.server().run([&](sandbox::Call& call) {
    call.state("guild_research") = Json::array(
        {Json::object({{"guild_id", call.state("guild")["id"]}, {"research_id", research}, {"level", 2}, {"exp", 0}})});
  });
  driver.tap("GuildMain/infoBtn");
  driver.expect(Type::GuildInfo);
  driver.tap("GuildInfo/researchToggle");
  driver.wait(0.3);
  EXPECT_FALSE(widget("GuildInfo/emptyObj").isShown());
  EXPECT_EQ(textOf("GuildInfo/researchScroll/0/nameText"),
            Locale::getValue("GUILD.RESEARCH_NAME_TITLE", GuildDataSet::getResearchModel(research)->GetName(), 2));
  driver.back();

  UIGuildUtil::showGuildInfo(sandbox::FirstRivalGuildId);
  driver.expect(Type::GuildInfo);
  driver.tap("GuildInfo/researchToggle");
  driver.wait(0.3);
  EXPECT_TRUE(widget("GuildInfo/emptyObj").isShown());
}

TEST_F(Guilds, TheRenameIsOfferedOnTheMastersOwnGuildAlone) {
  openGuild();
  // A rival's information is opened from the player's own guild page, which shows that the buttons
  // follow the guild on display and not merely the player's position as master.
  UIGuildUtil::showGuildInfo(sandbox::FirstRivalGuildId);
  driver.expect(Type::GuildInfo);
  EXPECT_FALSE(widget("GuildInfo/nameChangeBtn").isShown());
  EXPECT_FALSE(widget("GuildInfo/quitBtn").isShown());
  EXPECT_EQ(textOf("GuildInfo/descText"), "We sail at dawn & fight at dusk. All welcome!");
  driver.back();
  driver.tap("GuildMain/infoBtn");
  driver.expect(Type::GuildInfo);
  EXPECT_TRUE(widget("GuildInfo/nameChangeBtn").isShown());
  EXPECT_TRUE(widget("GuildInfo/emblemBtn").isShown());

  // Shown from a ranking, the own guild keeps only the rename.
  driver.back();
  // The id is the player's own guild again, so the emblem and quit buttons vanish because of the
  // second argument, which says that the information was opened from a ranking.
  UIGuildUtil::showGuildInfo(GuildDataSet::getGuild()->id, true);
  driver.expect(Type::GuildInfo);
  EXPECT_TRUE(widget("GuildInfo/nameChangeBtn").isShown());
  EXPECT_FALSE(widget("GuildInfo/emblemBtn").isShown());
  EXPECT_FALSE(widget("GuildInfo/quitBtn").isShown());
}

TEST_F(Guilds, TheEmblemEditorMakesOneFrameObjectAFrameKeptUntilItFallsOutOfUseAndSendsTheLastChoice) {
  openGuild();
  driver.tap("GuildMain/infoBtn");
  driver.tap("GuildInfo/emblemBtn");
  driver.expect(Type::GuildEmblemEdit);
  EXPECT_TRUE(widget("GuildEmblemEdit/scroll/0/selectObj").isShown()) << "the guild's own frame";
  EXPECT_FALSE(widget("GuildEmblemEdit/scroll/1/selectObj").isShown());
  // Four taps go back and forth between two frames. Two children afterwards mean that a frame
  // chosen again reuses its object; making one for each tap would leave more. The last tap is on
  // row 0, so the frame of row 1 is now the hidden one.
  for (const int frame : {1, 0, 1, 0}) driver.tap(fmt::format("GuildEmblemEdit/scroll/{}", frame));
  EXPECT_EQ(countOf(widget("GuildEmblemEdit/frameParent").children()), 2);
  // Starts a new period of use. Frames shown from here on count as used when the next unloading
  // comes.
  engine::Assets::unloadUnused();
  // Shows the frame of row 1 and hides that of row 0, which was still on display after the
  // unloading above. Both have thus been in use within this period, and the next unloading keeps
  // both.
  driver.tap("GuildEmblemEdit/scroll/1");
  engine::Assets::unloadUnused();
  driver.wait(0.1);
  EXPECT_EQ(countOf(widget("GuildEmblemEdit/frameParent").children()), 2)
      << "both were shown since the unloading before";
  // Since the unloading before this one, only the frame of row 1 has been on display. The hidden
  // frame of row 0 went through a whole period unused and is dropped; the wait gives its object
  // time to go.
  engine::Assets::unloadUnused();
  driver.wait(0.1);
  EXPECT_EQ(countOf(widget("GuildEmblemEdit/frameParent").children()), 1) << "the hidden one was not";
  EXPECT_TRUE(widget("GuildEmblemEdit/frameParent").children().front().isShown());
  // A part that the guild's level has not opened is chosen all the same, with a word of warning; the server refuses it.
  driver.tap("GuildEmblemEdit/scroll/4");
  EXPECT_EQ(toast, "Your guild needs a higher level for this.");
  // Replaces the locked choice with an open one before confirming. Rows count from 0 and the
  // stored ids from 1, so row 1 is saved as frame 2, and row 3 of the thumbnails as thumbnail 4.
  driver.tap("GuildEmblemEdit/scroll/1");
  driver.tap("GuildEmblemEdit/thumbnailToggle");
  driver.tap("GuildEmblemEdit/scroll/3");
  driver.tap("GuildEmblemEdit/confirmBtn");
  driver.wait(0.5);
  EXPECT_FALSE(UIManager::isActive(Type::GuildEmblemEdit));
  EXPECT_EQ(stored("guild")["frame_id"].asInt(), 2);
  EXPECT_EQ(stored("guild")["thumb_id"].asInt(), 4);
  // The client's guild has to carry the new emblem as well, without the page being opened again.
  EXPECT_EQ(GuildDataSet::getGuild()->thumb_id, 4);
}

TEST_F(Guilds, AFounderChoosesAmongTheOpenPartsAndHisChoiceIsSent) {
  beGuildless();
  driver.tap("Home/guildBtn");
  driver.tap("GuildBefore/createBtn");
  driver.expect(Type::GuildCreate);
  // The form is checked in order, name first and description second, and stops at the first thing
  // lacking. Filling in one field at a time brings up the two messages one after the other.
  driver.tap("GuildCreate/nextBtn");
  EXPECT_EQ(toast, "Give the guild a name.");
  ui::Input(widget("GuildCreate/guildNameInput")).set("Sky Hold");
  driver.tap("GuildCreate/nextBtn");
  EXPECT_EQ(toast, "Say a few words about the guild.");
  ui::Input(widget("GuildCreate/guildDescInput")).set("Up we go");
  driver.tap("GuildCreate/applyTypeToggle");
  driver.tap("GuildCreate/nextBtn");
  driver.wait(0.5);
  // Request fields are text, so the id is compared as a string. No frame has been tapped yet, so
  // what is sent is the frame chosen at the start.
  EXPECT_EQ(driver.network().sentTo("guild/check_valid").back().fields.find("frame_id")->second, "1");

  // Without a guild there is no level: the frames it opens keep their place unseen, and a guild's own are left out.
  EXPECT_EQ(widget("GuildCreate/scroll").number("count"), 5);
  EXPECT_TRUE(widget("GuildCreate/scroll/2/content").isShown());
  EXPECT_FALSE(widget("GuildCreate/scroll/3/content").isShown());

  // Back and on again: the name stays, the join type is the first again.
  driver.tap("GuildCreate/prevBtn");
  EXPECT_EQ(ui::Input(widget("GuildCreate/guildNameInput")).value(), "Sky Hold");
  EXPECT_TRUE(ui::Toggle(widget("GuildCreate/instantTypeToggle")).isOn());
  // Going back reset the join type, so it has to be chosen again; otherwise the founded guild
  // would not be stored with "Apply" at the end.
  driver.tap("GuildCreate/applyTypeToggle");
  driver.tap("GuildCreate/nextBtn");
  driver.wait(0.5);
  // Row 2 is the third frame, which is stored as frame_id 3.
  driver.tap("GuildCreate/scroll/2");
  driver.tap("GuildCreate/createBtn");
  driver.wait(0.5);
  driver.tap("CommonPopup/yesBtn");
  driver.expect(Type::GuildMain);
  const Json guild = stored("guild");
  EXPECT_EQ(guild["name"].text(), "Sky Hold");
  EXPECT_EQ(guild["frame_id"].asInt(), 3);
  EXPECT_EQ(guild["guild_accept"].text(), "Apply");
  EXPECT_EQ(stored("player_guild")["position"].text(), "master");
}

// For both editors an unchanged text must end in a toast and send no request. The notice is then
// changed for real, to show that the same button does send a new text and that its tags are kept
// as typed.
TEST_F(Guilds, TheNoticeAndNameEditorsSendNothingThatChangesNothing) {
  openGuild();
  driver.tap("GuildMain/noticeBtn");
  driver.expect(Type::GuildNoticeChange);
  driver.tap("GuildNoticeChange/changeBtn");
  EXPECT_EQ(toast, "That is the notice already.") << "the notice is empty, and so is the input";
  EXPECT_EQ(sent("guild/change_notice"), 0);
  ui::Input(widget("GuildNoticeChange/noticeInput")).set("<b>Boss</b> at eight");
  driver.tap("GuildNoticeChange/changeBtn");
  driver.wait(0.5);
  EXPECT_EQ(toast, "The notice has been changed.");
  EXPECT_EQ(textOf("GuildMain/noticeText"), "<b>Boss</b> at eight");
  EXPECT_EQ(stored("guild")["notice"].text(), "<b>Boss</b> at eight");

  driver.tap("GuildMain/infoBtn");
  driver.tap("GuildInfo/nameChangeBtn");
  driver.expect(Type::GuildNameChange);
  // This is the name the guild already has. The next attempt uses a different name, so that it
  // gets past this check and meets the waiting time instead.
  ui::Input(widget("GuildNameChange/guildNameInput")).set("Fair Winds");
  driver.tap("GuildNameChange/changeBtn");
  EXPECT_EQ(toast, "That is the guild's name already.");
  // Sets the time in the client's guild, 600 seconds from now, which the toast writes as 00:10:00.
  // A second may pass before the tap, so 00:09:59 is accepted too.
  GuildDataSet::getGuild()->next_name_change_at = TimeControl::getCurrentServerTime() + 600;
  ui::Input(widget("GuildNameChange/guildNameInput")).set("Far Winds");
  driver.tap("GuildNameChange/changeBtn");
  EXPECT_THAT(toast, testing::AnyOf(testing::HasSubstr("You can rename it again in 00:10:00"),
                                    testing::HasSubstr("You can rename it again in 00:09:59")));
  EXPECT_FALSE(UIManager::isActive(Type::GuildNameConfirm));
  EXPECT_EQ(sent("guild/change_guild_name"), 0);
}

TEST_F(Guilds, ThePageOpensOnTheTabAskedForAlsoWhenItWasLeftOn) {
  openGuild();
  driver.back();
  driver.wait(1);
  using State = UIGuildUtil::PageGuildMainState;
  const std::pair<State, const char*> tabs[] = {{State::Member, "memberPanel"},
                                                {State::Chat, "chatPanel"},
                                                {State::Research, "researchPanel"},
                                                {State::Lobby, "lobbyPanel"}};
  for (const auto& [state, panel] : tabs) {
    // The second visit asks for the tab on which the page was just left. A page that reacted only
    // to a change of tab could then open with its panel hidden, so both visits are checked.
    for (int visit = 0; visit < 2; ++visit) {
      // The state is captured by value, because the callback runs when the reply arrives and not
      // at this line.
      GuildLogic::reloadGuild([state] { UIGuildUtil::ShowGuildMainUI(state); });
      driver.expect(Type::GuildMain);
      driver.wait(1);
      EXPECT_TRUE(widget(fmt::format("GuildMain/{}", panel)).isShown()) << panel << " visit " << visit;
      driver.back();
      driver.wait(1);
      EXPECT_FALSE(UIManager::isActive(Type::GuildMain));
    }
  }
}

TEST_F(Guilds, TheGenericGuildPopupsShowOnlyWhatTheyAreGiven) {
  // Type 0 offers no close button, item_type 0 shows no item, and no title is given, so the three
  // parts must be hidden. The next popup sets the opposite of each and must show them.
  UIManager::show(Type::GuildCommon, {{"message", std::string("Sure?")}, {"type", 0}, {"item_type", 0}});
  driver.expect(Type::GuildCommon);
  EXPECT_FALSE(widget("GuildCommon/closeBtn").isShown());
  EXPECT_FALSE(widget("GuildCommon/titleObj").isShown());
  EXPECT_FALSE(widget("GuildCommon/itemObj").isShown());
  driver.tap("GuildCommon/yesBtn");
  driver.wait(0.5);
  UIManager::show(Type::GuildCommon, {{"message", std::string("Sure?")},
                                      {"title", std::string("Rename")},
                                      {"name", std::string("<b>Gulls</b>")},
                                      {"type", 1},
                                      {"item_type", 1},
                                      {"amount", int64_t{500}}});
  driver.expect(Type::GuildCommon);
  EXPECT_TRUE(widget("GuildCommon/closeBtn").isShown());
  // The name is shown with its tags as plain text, not drawn in bold.
  EXPECT_EQ(textOf("GuildCommon/nameObj"), "<b>Gulls</b>");
  EXPECT_EQ(textOf("GuildCommon/itemObj/valueText"), "500");
  driver.tap("GuildCommon/closeBtn");
  driver.wait(0.5);

  UIManager::show(Type::GuildCommon1, {{"message", std::string("Wait")}, {"type", 0}, {"time", std::string()}});
  driver.expect(Type::GuildCommon1);
  EXPECT_FALSE(widget("GuildCommon1/cancelBtn").isShown());
  EXPECT_FALSE(widget("GuildCommon1/timeObj").isShown());
  driver.tap("GuildCommon1/yesBtn");
  driver.wait(0.5);

  // Filled by the callback when the yes button is tapped. It lives in the test because the lambda
  // holds it by reference and runs after show has returned.
  std::string typed;
  UIManager::show(Type::GuildEditCommon,
                  {{"type", 0}, {"desc", std::string("Old")}, {"yes_cb", Callback<std::string>([&](std::string text) {
                                                                 typed = std::move(text);
                                                               })}});
  driver.expect(Type::GuildEditCommon);
  EXPECT_EQ(ui::Input(widget("GuildEditCommon/descInputText")).value(), "Old");
  ui::Input(widget("GuildEditCommon/descInputText")).set("New <i>words</i>");
  driver.tap("GuildEditCommon/yesBtn");
  driver.wait(0.5);
  // The callback receives exactly what was typed, tags included, and not a form made ready for
  // display.
  EXPECT_EQ(typed, "New <i>words</i>");
  EXPECT_FALSE(UIManager::isActive(Type::GuildEditCommon));
}

TEST_F(Guilds, AGuildIsFoundedWithExactlyItsPriceAndNotForOneLess) {
  beGuildless();
  // Read from the client's guild model, so the test follows the price if the data changes.
  const int64_t price = GuildDataSet::getGuildModel()->create_price;
  const auto setCash = [&](int64_t cash) {
    driver.server().run([&](sandbox::Call& call) {
      // Puts the whole amount in cash1 and nothing in cash2, so that the sum is exactly the one
      // asked for. The client is given the same document within the call, as the page judges the
      // price by what the client holds.
      call.state("player_cash").set("cash1", cash).set("cash2", 0);
      PlayerDataSet::setPlayerCash(call.state("player_cash"));
    });
  };
  driver.tap("Home/guildBtn");
  driver.tap("GuildBefore/createBtn");
  driver.expect(Type::GuildCreate);
  ui::Input(widget("GuildCreate/guildNameInput")).set("Sky Hold");
  ui::Input(widget("GuildCreate/guildDescInput")).set("Up we go");
  driver.tap("GuildCreate/nextBtn");
  driver.wait(0.5);
  // Counted after the next button, which sends a check of its own; from here on, a rise in the
  // count comes from the create button.
  const size_t checks = driver.network().sentTo("guild/check_valid").size();
  setCash(price - 1);
  driver.tap("GuildCreate/createBtn");
  driver.wait(0.5);
  EXPECT_EQ(driver.network().sentTo("guild/check_valid").size(), checks) << "one diamond short";
  // Closes what the refused attempt may have opened, so that the create button can be tapped again
  // on the same page.
  UIManager::HideAllPopup();
  driver.wait(0.3);
  setCash(price);
  driver.tap("GuildCreate/createBtn");
  driver.wait(0.5);
  EXPECT_EQ(driver.network().sentTo("guild/check_valid").size(), checks + 1) << "the exact price";
  driver.tap("CommonPopup/yesBtn");
  driver.expect(Type::GuildMain);
}

TEST_F(Guilds, AnEmblemPartOpensAtItsExactGuildLevel) {
  openGuild();
  driver.tap("GuildMain/infoBtn");
  // The fifth frame opens at guild level 4.
  for (const auto& [level, isLocked] : {std::pair{3, true}, std::pair{4, false}}) {
    // Changes the client's guild only. The editor is opened after this in each round, so it reads
    // the new level, and going back returns to the information popup from which the next round
    // opens it.
    GuildDataSet::getGuild()->level = level;
    driver.tap("GuildInfo/emblemBtn");
    driver.expect(Type::GuildEmblemEdit);
    EXPECT_EQ(widget("GuildEmblemEdit/scroll/4/lockObj").isShown(), isLocked) << level;
    driver.back();
    driver.wait(0.3);
  }
}

// Starting an operation takes its first place but is no join: only joining a mate's uses one of the day's joins.
TEST_F(Guilds, OnlyJoiningAMatesOperationUsesOneOfTheDaysJoins) {
  openGuild();
  driver.tap("GuildMain/toggleTeamworkBoard");
  driver.wait(0.5);
  constexpr auto count = "GuildMain/teamworkPanel/myJoinCountText";
  EXPECT_EQ(textOf(count), "Joins left: 30/30");
  // The count and the button under the list stand inside the panel's edges, as the card's contents above them do.
  const auto card = widget("GuildMain/teamworkPanel/guildTeamworkMissionCountText").bounds();
  const auto help = widget("GuildMain/teamworkPanel/teamworkDescBtn").bounds();
  EXPECT_GE(widget(count).bounds().x, card.x);
  const auto button = widget("GuildMain/teamworkPanel/teamworkBtn").bounds();
  EXPECT_LE(button.x + button.width, help.x + help.width);
  driver.tap("GuildMain/teamworkPanel/teamworkBtn");
  driver.expect(Type::RewardList, 10);
  driver.tap("RewardList/closeBtn");
  // The operation just started is in row 0, and the player already counts as having joined it.
  EXPECT_EQ(textOf("GuildMain/teamworkPanel/scroll/0/joinBtn"), "Joined");
  EXPECT_EQ(textOf(count), "Joins left: 30/30") << "starting one is no join";

  driver.server().run([](sandbox::Call& call) {
    Json& teamworks = call.state("guild_teamwork");
    // Copies the player's own operation, so that the fields not set below stay valid, and changes
    // the copy without touching the first one.
    Json mates = Json(teamworks.elements().at(0));
    const int mate = sandbox::FirstRivalId + sandbox::rivalGuildMembers(0).at(0);
    // The id is moved by 100 to keep it apart from the original. The mate is named as creator and
    // stands first in the data, with noughts after him, so there is room left for the player to
    // join.
    mates.set("id", mates["id"].asInt() + 100).set("create_id", mate).set("data", fmt::format("{},0,0", mate));
    teamworks.push(mates);
  });
  // The new operation exists on the server only; opening the page again brings it into the list,
  // where it takes row 1.
  driver.back();
  driver.wait(1);
  openGuild();
  driver.tap("GuildMain/toggleTeamworkBoard");
  driver.wait(0.5);
  driver.tap("GuildMain/teamworkPanel/scroll/1/joinBtn");
  driver.expect(Type::RewardList, 10);
  driver.tap("RewardList/closeBtn");
  // One join used out of 30 leaves 29, whereas starting an operation left the count as it was.
  EXPECT_EQ(textOf(count), "Joins left: 29/30");
}

// The contribution that a guild mission's claim pays is at once what the research tab offers to pay in.
TEST_F(Guilds, TheResearchTabOffersTheContributionThatAMissionClaimPaid) {
  recruitToday(driver, 10);  // which meets the normal mission's goal
  openGuild();
  driver.tap("GuildMain/toggleResearch");
  driver.wait(0.5);
  constexpr auto shown = "GuildMain/researchPanel/contributionEnum/valueText";
  const int before = stored("player_guild")["contribution"].asInt();
  // Checks that the tab starts from the server's amount, so that the later comparison shows a
  // change. The text has separators for thousands, hence the conversion.
  ASSERT_EQ(textOf(shown), ZUtil::commaNotation(before));
  driver.tap("GuildMain/toggleTeamworkBoard");
  driver.wait(0.5);
  driver.tap("GuildMain/teamworkPanel/missionToggle");
  driver.wait(1);
  ASSERT_EQ(look("GuildMain/teamworkPanel/mission1"), 0) << "ten pulls today meet the normal mission's goal";
  driver.tap("GuildMain/teamworkPanel/mission1/clearBtn");
  driver.expect(Type::RewardList, 5);
  driver.tap("RewardList/closeBtn");
  const int after = stored("player_guild")["contribution"].asInt();
  // Without a rise here, a tab that still showed the old amount would pass the last check.
  ASSERT_GT(after, before) << "the claim pays contribution";
  // The guild page has stayed open since the claim. Switching tabs alone must bring up the new
  // amount.
  driver.tap("GuildMain/toggleResearch");
  driver.wait(0.5);
  EXPECT_EQ(textOf(shown), ZUtil::commaNotation(after));
}

// The teamwork tab and the home's guild button are marked while a guild mission can be claimed, and not otherwise: with
// the day's other two missions claimed, once the day's pulls meet the third one's goal. Out of the guild, a mission
// still remembered as claimable marks nothing.
TEST_F(Guilds, TheTeamworkTabIsMarkedWhileAGuildMissionCanBeClaimed) {
  // Nine pulls stay one short of the mission's goal and ten meet it, so the mark must be absent in
  // the first round and present in the second.
  for (const int pulls : {9, 10}) {
    // Sets the missions anew in each round. Difficulties 1 and 3 are already claimed, which leaves
    // difficulty 2 as the only one that can cause a mark, and the day's start is stored with them
    // as the day they belong to.
    driver.server().run([](sandbox::Call& call) {
      call.state("guild_mission_day") = Json::object({{"at", call.dayStart()}});
      Json missions = Json::array();
      for (const int difficulty : {1, 2, 3}) {
        missions.push(Json::object(
            {{"difficulty", difficulty}, {"mission_id", difficulty}, {"state", difficulty == 2 ? "Ready" : "Clear"}}));
      }
      call.state("player_guild_mission") = missions;
    });
    recruitToday(driver, pulls);
    openGuild();
    EXPECT_EQ(widget("GuildMain/teamworkRedDot").isShown(), pulls == 10) << pulls << " pulls";
    driver.back();
    driver.wait(1);
    MM::pub(MM::Key::GuildMissionUpdate);  // as the next reply that brings missions does
    EXPECT_EQ(widget("Home/guildBtn").flag("redDot"), pulls == 10) << pulls << " pulls";
  }
  // Makes sure that the client still remembers a claimable mission from the second round.
  // Otherwise the missing mark below would not show that leaving the guild is the reason.
  ASSERT_TRUE(GuildMissionDataSet::IsExistCanClear());
  beGuildless();
  MM::pub(MM::Key::GuildMissionUpdate);
  EXPECT_FALSE(widget("Home/guildBtn").flag("redDot"));
}

// The guild's bar reads the experience gained within its level against what that level needs.
TEST_F(Guilds, TheGuildsBarReadsTheExperienceWithinItsLevel) {
  openGuild();
  const auto guild = GuildDataSet::getGuild();
  // Makes sure that 7 points more than the level's start still fall within the level, so the
  // changed experience cannot reach the next one.
  ASSERT_GT(guild->next_exp, guild->prev_exp + 7);
  // The numbers are copied out before the page is opened again, which loads the guild with its
  // changed experience.
  const int prev = guild->prev_exp;
  const int span = guild->next_exp - prev;
  driver.back();
  driver.wait(1);
  driver.server().run([&](sandbox::Call& call) { call.state("guild").set("exp", prev + 7); });
  openGuild();
  // The bar leaves out what earlier levels took. If the level began at 100 and ended at 1,300,
  // experience of 107 would read 7/1,200.
  EXPECT_EQ(textOf("GuildMain/expSlider"), fmt::format("7/{}", ZUtil::commaNotation(span)));
}

// A guild's experience bar within its level, empty, one short of full and at the top level; and each rank, with "-"
// only for none.
TEST_F(Guilds, TheInformationShowsTheLevelsExperienceAndEachRankAtTheirEdges) {
  struct Case {
    int prev, exp, next, rank;
    // A null pointer stands for a guild without a next step, where the text for the highest level
    // is expected instead of numbers.
    const char* bar;
    float filled;
  };
  // In the second case 199 - 100 = 99 out of 200 - 100 = 100, so the bar reads 99/100 and is
  // filled to 0.99. A next value of -1 means that no level follows, and the bar is full. Of the
  // ranks, only -1 is shown as "-"; 0 is written out like 1 and 12.
  const Case cases[] = {
      {100, 100, 200, -1, "0/100", 0.f},
      {100, 199, 200, 1, "99/100", 0.99f},
      {900, 950, -1, 0, nullptr, 1.f},
      {500, 500, 500, 12, nullptr, 1.f},  // a level that spans nothing draws as full, not as a division by nought
  };
  const std::string maxLevel = Locale::get("SERVER_current_max_level");
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("{} of {} to {}, rank {}", c.exp, c.prev, c.next, c.rank));
    // Builds the guild in the test and hands it to the popup directly, so edge values can be shown
    // without changing the server's guild. Both ranks get the same number, which lets one expected
    // text serve for the two lines.
    const auto guild = Bean::makeBean<Guild>(Json::object({{"id", 7},
                                                           {"name", "Gulls"},
                                                           {"level", 3},
                                                           {"prev_exp", c.prev},
                                                           {"exp", c.exp},
                                                           {"next_exp", c.next},
                                                           {"member", 4},
                                                           {"max_member", 20},
                                                           {"fame_rank", c.rank},
                                                           {"boss_rank", c.rank}}));
    UIManager::show(Type::GuildInfo, {{"guild", guild}});
    driver.expect(Type::GuildInfo);
    EXPECT_EQ(textOf("GuildInfo/expSlider"), c.bar ? c.bar : maxLevel);
    EXPECT_FLOAT_EQ(ui::Slider(widget("GuildInfo/expSlider")).value(), c.filled);
    const std::string rank = c.rank == -1 ? "-" : Locale::getValue("COMMON.RANK_PLACE", std::to_string(c.rank));
    EXPECT_EQ(textOf("GuildInfo/fameRankingText"), rank);
    EXPECT_EQ(textOf("GuildInfo/guildBossRow/valueText"), rank);
    // Closes the popup so that the next case opens it afresh with its own guild.
    UIManager::hide(Type::GuildInfo);
    driver.wait(0.3);
  }
}
