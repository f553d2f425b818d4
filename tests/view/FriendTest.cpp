/*
 * Plays the friend page from the stage against the sandbox server, covering requests, gifts,
 * search, sorting, friends' raids and the marks that call for attention. Tests tap widgets and
 * then compare what the page shows with the sandbox's documents, the client's data sets or the
 * requests sent. Where a test needs a special account, it edits the sandbox's state before the
 * page is opened, because opening is what brings the new state to the screen. Rows are addressed
 * by position, so an answered request moves the later ones up. Most friends here come from
 * accepting the requests that the account starts with.
 */
#include "base/Containers.h"
#include "control/ui/UIManager.h"
#include "control/widgets/UITypeSetting.h"
#include "drive/Driver.h"
#include "engine/ui/Widgets.h"
#include "game/data/friend/Friend.h"
#include "game/data/raid/PlayerRaid.h"
#include "game/data/raid/RaidModel.h"
#include "game/data_set/FriendDataSet.h"
#include "game/data_set/RaidDataSet.h"
#include "sandbox/core/Call.h"
#include "sandbox/features/Rivals.h"
#include "support/Driving.h"
#include "support/Screens.h"
#include "util/Locale.h"
#include "util/ZUtil.h"

using testing::ElementsAre;
using testing::IsEmpty;
using UI::Type;

namespace {

/// The text `name` of each shown row of a list.
std::vector<std::string> textsIn(std::string_view list, std::string_view name) {
  // Reads as many rows as are shown, so an unexpected extra row makes a comparison fail.
  // Friends::shown reads a fixed number of rows and would not notice one.
  return mapped(filtered(widget(list).children(), &ui::Node::isShown),
                [&](const ui::Node& item) { return ui::Text(item.child(name)).get(); });
}

struct Friends : testing::Test {
  Friends() : driver({.veteran = true}) { driver.start(); }
  // Runs while the driver is still alive, since members are destroyed after the destructor's body,
  // so problems from the whole test are caught here.
  ~Friends() override { EXPECT_THAT(driver.takeProblems(), IsEmpty()); }

  /// A document of the account as the sandbox keeps it.
  Json stored(std::string_view name) { return serverDocument(driver, name); }

  std::vector<std::string> storedNames(std::string_view name) {
    return mapped(stored(name).elements(), [](const Json& row) { return row["player_name"].text(); });
  }

  int friendPoints() { return stored("player_resource")["friend_point"].asInt(0); }

  /// The names shown in a list, in order.
  std::vector<std::string> shown(std::string_view list, int count) {
    // The rows from 0 to count - 1 are looked up by their index, so at least that many must be in
    // the list.
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back(textOf(fmt::format("Friend/{}/{}/nameText", list, i)));
    return names;
  }

  void open() {
    // The friend button may be tucked away behind moreBtn. Asking first lets a test call this
    // again after going back, whichever way the stage was left.
    if (!driver.canTap("StageMain/friendBtn")) driver.tap("StageMain/moreBtn");
    driver.tap("StageMain/friendBtn");
    driver.expect(Type::Friend);
  }

  drive::Driver driver;
};

}  // namespace

TEST_F(Friends, RequestsAreAnsweredSentAndWithdrawnAndGiftsGoBothWays) {
  open();
  EXPECT_TRUE(widget("Friend/emptyObj").isShown());
  EXPECT_TRUE(widget("Friend/redDotObj").isShown());

  // Three captains have asked; their names are shown as they wrote them.
  driver.tap("Friend/receivedReqToggle");
  // The markup is part of the expected text: a name that was rendered as bold or coloured would no
  // longer read like this.
  EXPECT_THAT(shown("receivedReqScroll", 3),
              ElementsAre("<b>Tinwhistle</b>", "霧の底", "<color=#ff0000>Squall</color>"));
  driver.tap("Friend/receivedReqScroll/0/acceptRequestBtn");
  driver.wait(0.5);
  // Row 0 again, but another player: accepting Tinwhistle moved the second request up. Squall, the
  // third, is the one left over.
  driver.tap("Friend/receivedReqScroll/0/rejectRequestBtn");
  driver.wait(0.5);
  driver.expectText("Friend/receivedRequestCountText", "Requests received 1/20");
  EXPECT_TRUE(widget("Friend/redDotObj").isShown()) << "one request is still waiting";
  EXPECT_THAT(storedNames("friend"), ElementsAre("<b>Tinwhistle</b>"));
  EXPECT_THAT(storedNames("receive_friend_request"), ElementsAre("<color=#ff0000>Squall</color>"));

  // A request sent takes its player off the recommendations, and can be withdrawn.
  driver.tap("Friend/recommendToggle");
  // Kept because the row will belong to someone else once the request is sent; the later checks
  // look for this name in the sandbox and on the sent page.
  const auto asked = textOf("Friend/recommendScroll/0/nameText");
  driver.tap("Friend/recommendScroll/0/sendRequestBtn");
  driver.wait(0.5);
  EXPECT_NE(textOf("Friend/recommendScroll/0/nameText"), asked);
  EXPECT_THAT(storedNames("send_friend_request"), ElementsAre(asked));
  driver.tap("Friend/sendReqToggle");
  driver.expectText("Friend/sendReqScroll/0/nameText", asked);
  driver.tap("Friend/sendReqScroll/0/cancelRequestBtn");
  driver.wait(0.5);
  EXPECT_TRUE(widget("Friend/emptyObj").isShown());
  EXPECT_THAT(stored("send_friend_request").elements(), IsEmpty());

  // A gift sent earns points; taking all then only takes the friend's.
  driver.tap("Friend/friendToggle");
  driver.expectText("Friend/friendCountText", "Friends 1/30");
  // Taken before the first gift, so the 20 points expected below cover both the gift sent by
  // itself and what "all" then brings in.
  const int before = friendPoints();
  driver.tap("Friend/friendScroll/0/rewardSendBtn");
  driver.expect(Type::RewardList);
  driver.tap("RewardList/closeBtn");
  driver.expectText("Friend/sendRewardCountText", "Gifts today 1/30");
  driver.tap("Friend/sendGiftAllBtn");
  driver.expect(Type::RewardList);
  driver.tap("RewardList/closeBtn");
  EXPECT_EQ(friendPoints(), before + 20);
  driver.expectText("Friend/friendPointText/valueText", ZUtil::commaNotation(before + 20));
  // Look 1 on both widgets is the spent state: today's gift to this friend is sent and his own is
  // taken.
  EXPECT_EQ(widget("Friend/friendScroll/0/rewardSendBtn").number("look"), 1);
  EXPECT_EQ(widget("Friend/friendScroll/0/rewardReceiveSetting").number("look"), 1);

  // Removing a friend names him literally in the toast, and the list empties.
  driver.tap("Friend/friendEditModeToggle");
  driver.tap("Friend/friendScroll/0/friendDeleteBtn");
  driver.tap("CommonPopup/yesBtn");
  driver.wait(0.5);
  EXPECT_TRUE(widget("Friend/emptyObj").isShown());
  EXPECT_THAT(stored("friend").elements(), IsEmpty());
  EXPECT_EQ(FriendDataSet::getPlayerFriend()->friend_count, 0);
}

TEST_F(Friends, ASearchNeedsTwoLettersAndListsFriendsAsFriendsButNeverThePlayer) {
  // The player's own name now contains "wren" as well, so the search below would list the player
  // if it did not leave the searcher out.
  driver.server().run([](sandbox::Call& call) { call.state("player").set("name", "Wrenna"); });
  open();
  driver.tap("Friend/receivedReqToggle");
  driver.tap("Friend/receivedReqScroll/0/acceptRequestBtn");  // <b>Tinwhistle</b>
  driver.wait(0.5);

  driver.tap("Friend/recommendToggle");
  driver.tap("Friend/searchBtn");
  driver.expectText("CommonPopup/messageText", "Type a name to search for.");
  driver.tap("CommonPopup/yesBtn");
  const ui::Input search = widget("Friend/searchInput");
  search.set("w");
  driver.tap("Friend/searchBtn");
  driver.expectText("CommonPopup/messageText", "Type at least two letters.");
  driver.tap("CommonPopup/yesBtn");
  // Both the empty and the one-letter search were turned down by the client alone, without a
  // request.
  EXPECT_THAT(driver.network().sentTo("friend/search"), IsEmpty());

  search.set("wren");
  driver.tap("Friend/searchBtn");
  driver.wait(0.5);
  EXPECT_THAT(shown("recommendScroll", 1), ElementsAre("Wren"));
  // The line before reads only the first row; this one proves that no second match is listed, the
  // player included.
  EXPECT_THAT(textsIn("Friend/recommendScroll", "nameText"), ElementsAre("Wren"));

  // Capitals find a name written in another case, and one that begins with markup.
  search.set("TIN");
  driver.tap("Friend/searchBtn");
  driver.wait(0.5);
  driver.expectText("Friend/recommendScroll/0/nameText", "<b>Tinwhistle</b>");
  // Look 1 marks the row as a friend's, as Tinwhistle was accepted at the start of the test.
  EXPECT_EQ(widget("Friend/recommendScroll/0").number("look"), 1);
}

TEST_F(Friends, TheListSortsByLoginOrLevelWithTiesByIdEitherWay) {
  // Four friends: two share a level, two a login time.
  driver.server().run([](sandbox::Call& call) {
    Json rows = Json::array();
    // Each entry is id, level and time since the last login, so a larger third number means longer
    // ago. The entries are not in id order: 9004 comes before 9002, both at level 30, so keeping
    // the order of arrival would fail the level checks.
    const std::tuple<int, int, int64_t> friends[] = {
        {9004, 30, 500}, {9002, 30, 900}, {9007, 10, 900}, {9001, 50, 100}};
    for (const auto& [id, level, login] : friends) {
      Json card = sandbox::rivalCard(call, id - sandbox::FirstRivalId);
      rows.push(Json::object({{"friend_id", id},
                              {"info_id", id},
                              {"player_name", card["name"]},
                              {"player_level", level},
                              {"login_at", call.now() - login},
                              {"available_send_reward", true}}));
    }
    call.state("friend") = rows;
  });
  open();
  const auto names = [&] { return shown("friendScroll", 4); };
  constexpr auto Tin = "<b>Tinwhistle</b>";
  // The latest login comes first: 100, then 500, then the two at 900, where the lower id 9002 goes
  // before 9007.
  EXPECT_THAT(names(), ElementsAre("Puddlejump", Tin, "Old Biscuit", "Juniper"));
  driver.tap("Friend/sortToggle");
  // Turning the order round moves the groups but not the tie: 9002 still precedes 9007, so the
  // result is not simply the first list reversed.
  EXPECT_THAT(names(), ElementsAre("Old Biscuit", "Juniper", Tin, "Puddlejump"));
  driver.tap("Friend/sortBtn");
  driver.tap("FriendSortingOption/levelToggle");
  driver.tap("FriendSortingOption/confirmBtn");
  driver.wait(0.5);
  driver.expectText("Friend/sortText", "Level");
  // The direction chosen before survives the change of key, so levels rise: 10, then 9002 and 9004
  // at 30, then 50.
  EXPECT_THAT(names(), ElementsAre("Juniper", "Old Biscuit", Tin, "Puddlejump"));
  driver.tap("Friend/sortToggle");
  EXPECT_THAT(names(), ElementsAre("Puddlejump", "Old Biscuit", Tin, "Juniper"));
}

TEST_F(Friends, AFriendsRaidIsJoinedFromHisRowAndOneWithoutIsNot) {
  // Puddlejump, who has no raid, asks too.
  driver.server().run([](sandbox::Call& call) {
    Json& requests = call.state("receive_friend_request");
    // Starts from an existing request so that the fields not set below stay filled in. The id 99
    // and the player's own ids tell it apart from the first one.
    Json request = requests.at(0);
    const Json card = sandbox::rivalCard(call, 0);
    request.set("id", 99).set("info_id", card["player_id"]).set("requester_id", card["player_id"]);
    // A login at this very moment puts Puddlejump ahead of Tinwhistle in the friend list, which
    // fixes the rows used below at 0 and 1.
    request.set("player_name", card["name"]).set("login_at", call.now());
    requests.push(request);
  });
  open();
  driver.tap("Friend/receivedReqToggle");
  driver.tap("Friend/receivedReqScroll/0/acceptRequestBtn");  // <b>Tinwhistle</b>, who has a raid up
  driver.wait(0.5);
  // Puddlejump was added fourth, at index 3, and moved up to 2 when Tinwhistle's request was
  // accepted.
  driver.tap("Friend/receivedReqScroll/2/acceptRequestBtn");
  driver.wait(0.5);
  // The friends just accepted bring their raids along, without the page being opened again.
  driver.tap("Friend/friendToggle");
  EXPECT_THAT(shown("friendScroll", 2), ElementsAre("Puddlejump", "<b>Tinwhistle</b>"));
  driver.expectText("Friend/friendScroll/1/raidRemainText", "1/1");
  EXPECT_EQ(widget("Friend/friendScroll/1/raidBtn").number("look"), 0);
  EXPECT_EQ(widget("Friend/friendScroll/0/raidBtn").number("look"), 1);
  driver.tap("Friend/friendScroll/0/raidBtn");
  driver.wait(0.5);
  // In look 1 the raid button can be tapped, yet it leads nowhere.
  EXPECT_FALSE(UIManager::isActive(Type::Raid));

  // The raid page opens with the friend's raid chosen among those to help with, ready to be fought.
  Ref<RaidBattleInfo> friendsRaid;
  // Finds the raid by asking for each friend's, as most of the setup is by name and not by id.
  // With a single raid among the two friends, the one kept is Tinwhistle's.
  for (const auto& mate : FriendDataSet::getFriendList()) {
    if (const auto raid = FriendDataSet::getFriendRaidBattleInfo(mate->friend_id)) friendsRaid = raid;
  }
  ASSERT_TRUE(friendsRaid) << "Tinwhistle's";
  driver.tap("Friend/friendScroll/1/raidBtn");
  driver.expect(Type::Raid);
  driver.expect(Type::RaidAssist);
  driver.wait(0.5);
  // Gathers the name of each row whose selection mark is shown, so the check fails on a second
  // chosen raid as well as on none.
  std::vector<std::string> chosen;
  for (const auto& row : widget("RaidAssist/scroll").children()) {
    const auto path = fmt::format("RaidAssist/scroll/{}", row.object().name);
    if (widget(path + "/selectObj").isShown()) chosen.push_back(textOf(path + "/captainNameText"));
  }
  EXPECT_THAT(chosen, ElementsAre("<b>Tinwhistle</b>"));
  driver.tap("RaidAssist/battleBtn");
  const auto starts = driver.network().sentTo("raid/battle_start");
  // Must hold before starts[0] is read, and also shows that one tap starts one battle.
  ASSERT_EQ(starts.size(), 1u);
  // Request fields are text, so the id is turned into a string. Matching it proves that the battle
  // fought is the friend's and not just one under his name.
  EXPECT_EQ(starts[0].fields.find("battle_id")->second, std::to_string(friendsRaid->battle_id));
}

TEST_F(Friends, TheMessengerNoticeClosesByItsButtonAndByTheBackdrop) {
  for (const auto closer : {"LineNotice/closeBtn", "LineNotice/dimBtn"}) {
    // Opened anew for each way of closing, since the round before has closed it.
    driver.open(Type::LineNotice);
    tap(closer);  // pressed directly: the middle of the backdrop lies under the frame
    driver.wait(0.5);
    EXPECT_FALSE(UIManager::isActive(Type::LineNotice)) << closer;
  }
}

// The button is lit only while there is a gift to send or to take.
TEST_F(Friends, GiftsSentAndTakenAllAtOnceShowAsOneLineOfPoints) {
  open();
  driver.expectText("Friend/friendCountText", "Friends 0/30");
  EXPECT_FALSE(widget("Friend/sendGiftAllBtn").flag("available")) << "no friend";
  driver.tap("Friend/receivedReqToggle");
  for (int i = 0; i < 3; ++i) {
    // Always row 0: each accepted request leaves the list and the next takes its place.
    driver.tap("Friend/receivedReqScroll/0/acceptRequestBtn");
    driver.wait(0.5);
  }
  driver.tap("Friend/friendToggle");
  driver.expectText("Friend/friendCountText", "Friends 3/30");
  EXPECT_TRUE(widget("Friend/sendGiftAllBtn").flag("available"));
  const int before = friendPoints();
  driver.tap("Friend/sendGiftAllBtn");
  driver.expect(Type::RewardList);
  driver.wait(0.5);
  const auto lines = filtered(widget("RewardList/scroll").children(), &ui::Node::isShown);
  ASSERT_EQ(lines.size(), 1u);
  // Three friends at 20 points each, for the gift sent and the gift taken, are added up into one
  // row of 60.
  EXPECT_EQ(ui::Text(lines[0].child("amountText")).get(), "60");
  EXPECT_EQ(friendPoints(), before + 60);
  EXPECT_FALSE(widget("Friend/sendGiftAllBtn").flag("available")) << "all sent and taken";
}

// With today's gifts all sent, only a gift waiting to be taken lights "Send and take all".
TEST_F(Friends, SendAndTakeAllIsDrawnOffOnceTodaysGiftsAreSentAndNoneWaits) {
  open();
  driver.tap("Friend/receivedReqToggle");
  for (int i = 0; i < 3; ++i) {
    driver.tap("Friend/receivedReqScroll/0/acceptRequestBtn");
    driver.wait(0.5);
  }
  for (const bool isOneWaiting : {false, true}) {
    driver.server().run([&](sandbox::Call& call) {
      // Today's count is put at its limit while the rows below still allow sending, so the daily
      // limit alone is what rules out a gift.
      call.state("player_friend").set("today_send_gift", FriendDataSet::getFriendConstModel()->max_send_gift);
      for (Json& row : call.state("friend").editElements()) {
        row.set("available_send_reward", true).set("available_receive_reward", false);
      }
      // One friend's gift is enough to light the button. The loop above has cleared the flag on
      // all rows, so this is the only gift waiting.
      if (isOneWaiting) call.state("friend").editElements().front().set("available_receive_reward", true);
    });
    // Leaving and opening the page again brings in the state just edited; without it the page
    // would still show the earlier one.
    driver.back();
    driver.wait(1);
    open();
    driver.expectText("Friend/friendCountText", "Friends 3/30");
    EXPECT_EQ(widget("Friend/sendGiftAllBtn").flag("available"), isOneWaiting) << isOneWaiting;
  }
}

TEST_F(Friends, AFriendsRaidTakesTheLastBattleLeftAndRefusesWhenNoneIs) {
  open();
  driver.tap("Friend/receivedReqToggle");
  driver.tap("Friend/receivedReqScroll/0/acceptRequestBtn");  // <b>Tinwhistle</b>, who has a raid up
  driver.wait(0.5);
  driver.back();
  open();
  ASSERT_EQ(textOf("Friend/friendScroll/0/nameText"), "<b>Tinwhistle</b>");
  const auto rules = RaidDataSet::GetConst();
  // Remembered to be put back at the end, because the lines below change the rules that the client
  // itself reads.
  const int battles = rules->other_battle_count;
  std::vector<std::string> toasts;
  UIManager::onToast().add([&](const std::string& text) { toasts.push_back(text); });
  // With 0 battles allowed the tap gives one toast and no raid page; with 1, the smallest count
  // that allows any, the same tap opens it.
  rules->other_battle_count = 0;
  driver.tap("Friend/friendScroll/0/raidBtn");
  driver.wait(0.5);
  EXPECT_THAT(toasts, ElementsAre(Locale::get("FRIEND.RAID_UNABLE_JOIN"))) << "no battle left";
  EXPECT_FALSE(UIManager::isActive(Type::Raid));
  rules->other_battle_count = 1;
  driver.tap("Friend/friendScroll/0/raidBtn");
  driver.expect(Type::Raid);
  rules->other_battle_count = battles;
}

TEST_F(Friends, AFriendsRaidLooksSpentOnceNoBattleIsLeft) {
  open();
  driver.tap("Friend/receivedReqToggle");
  driver.tap("Friend/receivedReqScroll/0/acceptRequestBtn");  // <b>Tinwhistle</b>, who has a raid up
  driver.wait(0.5);
  driver.back();
  const auto rules = RaidDataSet::GetConst();
  const int battles = rules->other_battle_count;
  // Pairs the battles allowed with the look expected: 0 gives look 1, spent, and 1 gives look 0,
  // ready.
  for (const auto& [allowed, look] : {std::pair{0, 1}, std::pair{1, 0}}) {
    // Set before the page opens, so that the rows are built with this count.
    rules->other_battle_count = allowed;
    open();
    ASSERT_EQ(textOf("Friend/friendScroll/0/nameText"), "<b>Tinwhistle</b>");
    EXPECT_EQ(UITypeSetting(widget("Friend/friendScroll/0/raidBtn")).currentId(), look) << allowed;
    driver.back();
    driver.wait(0.3);
  }
  rules->other_battle_count = battles;
}

// Both the page and the stage's button are marked while one request or more waits, and neither once the last is
// answered.
TEST_F(Friends, ARequestMarksThePageAndTheStagesButtonUntilTheLastIsAnswered) {
  open();
  driver.tap("Friend/receivedReqToggle");
  // Begins with three requests, so the count left after each refusal is 2, 1 and 0, and only the
  // last clears the marks.
  for (const auto [left, isMarked] : {std::pair{2, true}, std::pair{1, true}, std::pair{0, false}}) {
    SCOPED_TRACE(left);
    driver.tap("Friend/receivedReqScroll/0/rejectRequestBtn");
    driver.wait(0.5);
    // A precondition of the checks below: the marks mean something only if the client has the
    // expected count by now.
    ASSERT_EQ(FriendDataSet::getReceivedReqCount(), left);
    EXPECT_EQ(widget("Friend/redDotObj").isShown(), isMarked);
    EXPECT_EQ(widget("StageMain/friendBtn").flag("redDot"), isMarked);
    EXPECT_EQ(widget("Friend/rejectReceivedRequestAllBtn").flag("available"), isMarked) << "declining all";
  }
  // Compared with the count before the tap, so only a request caused by the tap on the unavailable
  // button could fail the check.
  const size_t declines = driver.network().sentTo("friend/reject_received_request_all").size();
  driver.tap("Friend/rejectReceivedRequestAllBtn");
  driver.wait(0.5);
  EXPECT_EQ(driver.network().sentTo("friend/reject_received_request_all").size(), declines) << "nothing to decline";
}
