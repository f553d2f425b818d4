#include "base/Containers.h"
#include "base/Text.h"
#include "control/ui/UIManager.h"
#include "drive/Balance.h"
#include "drive/Driver.h"
#include "game/combat/flow/CombatMain.h"
#include "game/data/player/PlayerResource.h"
#include "game/data_set/MailDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/Rewards.h"
#include "sandbox/core/Call.h"
#include "sandbox/features/Mail.h"
#include "support/Driving.h"
#include "support/Screens.h"
#include "util/LoadingManager.h"
#include "util/Locale.h"

using testing::IsEmpty;
using UI::Type;

namespace {

constexpr double Hour = 3600;

struct Mailbox : testing::Test {
  // The stage stands still: what it would earn on the way (an elite stage pays cash) is not the mailbox's.
  Mailbox() {
    UIManager::onToast().add([this](const std::string& text) { lastToast = text; });
    driver.start();
    CombatMain::combatTestMode = true;
  }
  ~Mailbox() override { EXPECT_THAT(driver.takeProblems(), IsEmpty()); }

  void open() {
    driver.tap("StageMain/moreBtn");
    driver.tap("StageMain/mailBtn");
    driver.expect(Type::Mail);
  }

  /// The mails of the server's mailbox, by title.
  std::vector<std::string> serverTitles() {
    std::vector<std::string> titles;
    driver.server().run([&](sandbox::Call& call) {
      for (const Json& mail : call.state("mailbox")["mails"].elements()) titles.push_back(mail["title"].text());
    });
    return titles;
  }

  std::vector<std::string> shownTitles() {
    std::vector<std::string> titles;
    for (int row = 0; row < 8; ++row) {
      const auto path = fmt::format("Mail/scroll/{}/titleText", row);
      if (!driver.canTap(fmt::format("Mail/scroll/{}", row))) break;
      titles.push_back(textOf(path));
    }
    return titles;
  }

  drive::Driver driver{{.veteran = true}};
  std::string lastToast;
};

int64_t cash() { return PlayerDataSet::playerCash()->totalCash(); }

}  // namespace

TEST_F(Mailbox, ANewCaptainFindsGiftsAndANoticeBelowTheAdMail) {
  open();
  const auto titles = shownTitles();
  ASSERT_GE(titles.size(), 7u);
  EXPECT_EQ(titles[0], "A gift from our sponsors");
  EXPECT_EQ(titles[1], "Welcome aboard, captain!");
  EXPECT_EQ(titles[6], "A word from the harbour master");  // a notice, after the gifts of the same second
  EXPECT_THAT(textOf("Mail/scroll/4/timeText"), testing::HasSubstr("Under two hours left"));
  EXPECT_THAT(textOf("Mail/scroll/1/timeText"), testing::HasSubstr("(no time limit)"));
  EXPECT_THAT(textOf("Mail/scroll/2/timeText"), testing::HasSubstr("6d left"));
  // A mail that will go is marked in red, and one kept for ever is not.
  const auto isRed = [](int row) {
    return text::contains(ui::Text(widget(fmt::format("Mail/scroll/{}/timeText", row))).get(), "<color=#ff3e3e>");
  };
  EXPECT_FALSE(isRed(1));
  EXPECT_TRUE(isRed(2));
  EXPECT_TRUE(isRed(4));
  shot("mailbox");
}

TEST_F(Mailbox, AMailIsReadBeforeItsLetterOpensAndItsGiftIsClaimedOnce) {
  open();
  const int64_t before = cash();
  driver.tap("Mail/scroll/1");
  driver.expect(Type::MailInfo);
  EXPECT_EQ(driver.network().sentTo("mail/read").size(), 1u);
  EXPECT_FALSE(widget("Mail/scroll/1/unreadObj").isShown());
  EXPECT_FALSE(widget("MailInfo/deleteBtn").isShown());
  // The letter, once popped in, is as wide as the mailbox under it, which shows beside it at neither edge.
  driver.wait(0.5);
  EXPECT_EQ(widget("MailInfo/closeBtn").bounds().x, widget("Mail/closeBtn").bounds().x);
  driver.tap("MailInfo/confirmBtn");
  closeRewards(driver);
  EXPECT_EQ(cash(), before + 500);
  EXPECT_FALSE(UIManager::isActive(Type::MailInfo));
  EXPECT_EQ(textOf("Mail/scroll/1/titleText"), "Recruit Tickets to start with");
  EXPECT_EQ(serverTitles().size(), 5u);

  driver.tap("Mail/deleteToggle");
  EXPECT_EQ(textOf("Mail/deleteScroll/0/titleText"), "Welcome aboard, captain!");
  driver.tap("Mail/deleteScroll/0");
  driver.expect(Type::MailInfo);
  EXPECT_FALSE(widget("MailInfo/confirmBtn").isShown());
  EXPECT_FALSE(widget("MailInfo/deleteBtn").isShown());
}

TEST_F(Mailbox, ClaimAllLeavesTheChoiceAndTheNoticeAndANoticeIsDeleted) {
  open();
  const int64_t before = cash();
  driver.tap("Mail/receiveAllBtn");
  closeRewards(driver);
  EXPECT_GE(cash(), before + 500);  // and what the crate held
  EXPECT_THAT(serverTitles(),
              testing::UnorderedElementsAre("Choose a knight to join you", "A word from the harbour master"));

  // What is left asks for a choice or for nothing: Claim all is drawn off, and a tap says why and asks nothing of the
  // server, which would only answer that there is no mail to claim beside the choice's lit Claim.
  EXPECT_FALSE(widget("Mail/receiveAllBtn").flag("available"));
  driver.tap("Mail/receiveAllBtn");
  EXPECT_EQ(lastToast, Locale::get("MAIL.RECEIVE_ALL_CHOICE_WAITS"));
  EXPECT_EQ(driver.network().sentTo("mail/receive_all").size(), 1u);

  // The notice was never read: the player is asked first, and a no keeps it.
  driver.tap("Mail/scroll/2/deleteBtn");
  driver.expect(Type::CommonPopup);
  EXPECT_EQ(textOf("CommonPopup/messageText"), Locale::get("MAIL.DELETE_UNREAD"));
  driver.tap("CommonPopup/noBtn");
  driver.wait(0.5);
  EXPECT_EQ(serverTitles().size(), 2u);
  driver.tap("Mail/scroll/2/deleteBtn");
  driver.tap("CommonPopup/yesBtn");
  driver.wait(0.5);
  EXPECT_THAT(serverTitles(), testing::ElementsAre("Choose a knight to join you"));
  EXPECT_EQ(MailDataSet::GetMailList().size(), 1u);
}

TEST_F(Mailbox, AChoiceOfOneGivesThePickedKnightAndTheMailboxComesBack) {
  open();
  driver.tap("Mail/scroll/3/receiveBtn");
  driver.expect(Type::ResultItemSelect);
  driver.tap("ResultItemSelect/scroll/0");
  driver.tap("ResultItemSelect/selectBtn");
  driver.expect(Type::RewardListHero);
  driver.wait(0.5);
  EXPECT_FALSE(widget("Mail/receiveAllBtn").isShown());
  EXPECT_EQ(textOf("RewardListHero/scroll/SlotResultItemHero/nameText"), "Marwen");
  driver.tap("RewardListHero/closeBtn");
  driver.expect(Type::Mail);
  EXPECT_EQ(serverTitles().size(), 5u);
  EXPECT_EQ(driver.network().sentTo("mail/receive_pick").size(), 1u);
}

// A crate opens into several draws: the popup over the mailbox lists every one of them, each kind once with its sum,
// and those are what the player gained.
TEST_F(Mailbox, ACrateOfSeveralDrawsListsThemAllOverTheMailbox) {
  using Target = ResultItem::Target;
  static constexpr Target Kinds[] = {Target::Cash, Target::Essence, Target::GachaTicket};  // all that a crate holds
  const auto held = [] {
    return mapped(Kinds, [](Target kind) { return PlayerDataSet::playerResource()->GetResource(kind); });
  };
  open();
  const auto titles = shownTitles();
  const auto crate = std::ranges::find(titles, "A crate from the workshop") - titles.begin();
  ASSERT_LT(crate, std::ssize(titles));
  const auto before = held();
  driver.tap(fmt::format("Mail/scroll/{}/receiveBtn", crate));
  driver.expect(Type::RewardList);
  driver.wait(2);
  ASSERT_EQ(MailDataSet::ReceiveRewardList().size(), 2u) << "the crate's two draws";
  EXPECT_TRUE(UIManager::isActive(Type::Mail));

  const auto after = held();
  std::vector<std::string> gained;
  for (size_t i = 0; i < std::size(Kinds); ++i) {
    if (after[i] > before[i]) gained.push_back(ResultItemUtil::getAmountStr(Kinds[i], after[i] - before[i]));
  }
  const auto rows = filtered(widget("RewardList/scroll").children(), &ui::Node::isShown);
  EXPECT_THAT(mapped(rows, [](const ui::Node& row) { return ui::Text(row.child("amountText")).get(); }),
              testing::UnorderedElementsAreArray(gained));
}

// A crate's row and letter name it and what kind of thing it holds, and its odds are a tap on it away; a plain gift's
// row and letter name the gift alone.
TEST_F(Mailbox, ACratesLetterSaysWhatItHoldsBeforeItIsClaimed) {
  open();
  const auto titles = shownTitles();
  for (const auto& [title, box] : {std::pair{"A crate from the workshop", true}, {"Welcome aboard, captain!", false}}) {
    SCOPED_TRACE(title);
    const auto row = std::ranges::find(titles, title) - titles.begin();
    ASSERT_LT(row, std::ssize(titles));
    const auto mails = MailDataSet::GetMailList();
    const auto mail = std::ranges::find_if(mails, [&](const auto& each) { return each->title == title; });
    ASSERT_NE(mail, mails.end());
    const auto target = (*mail)->rewardTarget;
    const auto line = textOf(fmt::format("Mail/scroll/{}/rewardText", row));
    EXPECT_TRUE(text::contains(line, ResultItemUtil::GetName(target, (*mail)->reward_id))) << line;
    EXPECT_EQ(text::contains(line, ResultItemUtil::GetDesc(target, (*mail)->reward_id)), box) << line;

    driver.tap(fmt::format("Mail/scroll/{}", row));
    driver.expect(Type::MailInfo);
    const auto shown = textOf("MailInfo/rewardNameText");
    EXPECT_TRUE(text::contains(shown, ResultItemUtil::GetName(target, (*mail)->reward_id))) << shown;
    EXPECT_EQ(text::contains(shown, ResultItemUtil::GetDesc(target, (*mail)->reward_id)), box) << shown;
    EXPECT_EQ(text::contains(shown, Locale::get("MAIL.BOX_ODDS")), box) << shown;
    if (box) {
      driver.tap("MailInfo/rewardSlot");
      EXPECT_NE(PopupResultItemRateScreen::typeFor(target), UI::Type::NONE);
      driver.expect(PopupResultItemRateScreen::typeFor(target));
      driver.back();
      driver.wait(0.3);
    }
    driver.back();
    driver.wait(0.5);
  }
}

TEST_F(Mailbox, AMailLeavesWhenItsTimeIsUp) {
  driver.suspend(2 * Hour);
  open();
  const auto titles = serverTitles();
  EXPECT_EQ(std::ranges::count(titles, "Supplies before the storm"), 0);
  EXPECT_EQ(std::ranges::count(shownTitles(), "Supplies before the storm"), 0);
}

TEST_F(Mailbox, AFailedClaimChangesNothingAndTheNextOneWorks) {
  open();
  const int64_t before = cash();
  for (const int status : {0, 406, 500}) {
    driver.network().fail("mail/receive", status);
    driver.tap("Mail/scroll/1/receiveBtn");
    driver.wait(12);  // a lost reply is given up on
    driver.network().clearRules();
    for (int i = 0; i < 3 && !UIManager::isActive(Type::Mail); ++i) driver.back();
    while (UIManager::isActive(Type::SystemPopup)) {
      driver.tap("SystemPopup/yesBtn");
      driver.wait(0.5);
    }
    EXPECT_FALSE(LoadingManager::GetNowLoading());
    EXPECT_EQ(cash(), before);
    EXPECT_EQ(textOf("Mail/scroll/1/titleText"), "Welcome aboard, captain!");
  }
  driver.tap("Mail/scroll/1/receiveBtn");
  closeRewards(driver);
  EXPECT_EQ(cash(), before + 500);
  std::ignore = driver.takeProblems();  // the refusals are reported on purpose
}

TEST_F(Mailbox, TheAdMailPaysAfterTheAdStampsTheCardAndWaitsForItsCooldown) {
  open();
  const int64_t before = cash();
  driver.tap("Mail/scroll/0/watchBtn");
  driver.tap("StandIn/confirmBtn");  // the ad, watched
  closeRewards(driver);
  driver.expect(Type::EventStamp);
  EXPECT_TRUE(widget("EventStamp/stamps/0").isShown());
  EXPECT_EQ(cash(), before + 50);
  driver.back();
  driver.wait(0.5);
  EXPECT_EQ(textOf("Mail/scroll/0/titleText"), "Welcome aboard, captain!");  // the ad mail waits an hour
}

// The ad's pay comes a moment after the ad, by itself: when the player has claimed a mail meanwhile, its rewards
// popup shows first, and the ad's pay once it has closed.
TEST_F(Mailbox, TheAdMailsPayShowsOnceTheRewardsClaimedMeanwhileHaveClosed) {
  open();
  const auto titles = shownTitles();
  const auto welcome = std::ranges::find(titles, "Welcome aboard, captain!") - titles.begin();
  ASSERT_LT(welcome, std::ssize(titles));
  driver.tap("Mail/scroll/0/watchBtn");
  driver.tap("StandIn/confirmBtn");
  ASSERT_TRUE(driver.network().sentTo("adv_contents/adv_mail").empty()) << "the pay is still to come";
  driver.tap(fmt::format("Mail/scroll/{}/receiveBtn", welcome));
  driver.expect(Type::RewardList);
  driver.waitUntil([&] { return !driver.network().sentTo("adv_contents/adv_mail").empty(); }, "the ad's pay");
  driver.wait(2);
  const auto shown = [] {
    return mapped(filtered(widget("RewardList/scroll").children(), &ui::Node::isShown),
                  [](const ui::Node& row) { return ui::Text(row.child("amountText")).get(); });
  };
  EXPECT_THAT(shown(), testing::ElementsAre("500")) << "the welcome gift";
  driver.back();
  driver.expect(Type::RewardList);
  driver.wait(2);
  EXPECT_THAT(shown(), testing::ElementsAre("50")) << "the ad's pay";
}

// A list shows its rows, or with none its placeholder in their place; an empty mailbox's claim-all is dimmed.
TEST_F(Mailbox, AnEmptyListShowsItsPlaceholderAndDimsClaimAll) {
  driver.server().run([](sandbox::Call& call) { call.state("mailbox").set("mails", Json::array()); });
  open();
  const auto expectRows = [](std::string_view list, bool hasRows) {
    EXPECT_EQ(widget(fmt::format("Mail/{}", list)).isShown(), hasRows) << list;
    EXPECT_EQ(widget("Mail/emptyText").isShown(), !hasRows) << list;
  };
  expectRows("scroll", true);  // the ad mail alone, which its own Watch claims
  EXPECT_FALSE(widget("Mail/receiveAllBtn").flag("available"));
  driver.tap("Mail/scroll/0/watchBtn");
  driver.tap("StandIn/confirmBtn");
  closeRewards(driver);
  driver.expect(Type::EventStamp);
  driver.back();
  driver.wait(0.5);
  expectRows("scroll", false);
  EXPECT_FALSE(widget("Mail/receiveAllBtn").flag("available"));
  driver.tap("Mail/deleteToggle");
  driver.wait(0.3);
  expectRows("deleteScroll", !MailDataSet::GetDeleteMailList().empty());
}

// A long title takes only the room that the row's button leaves: the buttons of the rows, whether they claim, delete
// or play the ad, keep one width and one place.
TEST_F(Mailbox, EveryRowsClaimButtonKeepsItsWidthAndPlace) {
  driver.server().run([](sandbox::Call& call) {
    sandbox::postReward(call, "A very long title for a letter that goes on and on about the weather", "", "Cash", 10);
  });
  open();
  std::vector<engine::Rect> buttons;
  for (int row = 0; row < 8 && driver.canTap(fmt::format("Mail/scroll/{}", row)); ++row) {
    for (const auto* kind : {"receiveBtn", "deleteBtn", "watchBtn"}) {
      const auto button = widget(fmt::format("Mail/scroll/{}/{}", row, kind));
      if (button.isShown()) buttons.push_back(button.bounds());
    }
  }
  ASSERT_GE(buttons.size(), 5u);
  for (const auto& button : buttons) {
    EXPECT_EQ(button.x, buttons.front().x);
    EXPECT_EQ(button.width, buttons.front().width);
  }
}

TEST_F(Mailbox, ADeletedMailShowsNoUnreadMark) {
  open();
  driver.tap("Mail/receiveAllBtn");
  closeRewards(driver);
  driver.tap("Mail/scroll/2/deleteBtn");  // the notice, never opened
  driver.tap("CommonPopup/yesBtn");
  driver.wait(0.5);
  driver.tap("Mail/deleteToggle");
  driver.wait(0.3);
  ASSERT_FALSE(MailDataSet::GetDeleteMailList().empty());
  ASSERT_FALSE(MailDataSet::GetDeleteMailList().front()->is_read);
  EXPECT_FALSE(widget("Mail/deleteScroll/0/unreadObj").isShown());
}

namespace {

// The ad's pay comes by itself a moment after its Skip. A tap on another mail's Claim made in the first moments of the
// pay's rewards popup, meant for the mail, lands on the popup's backdrop: the popup stays up and shows the 50 diamonds
// that came, where it used to close unseen. Later taps there leave it up as well: only its Confirm closes it.
TEST_F(Mailbox, ATapMadeAsTheAdsPayComesLeavesItsRewardsInSight) {
  open();
  const auto titles = shownTitles();
  const auto welcome = std::ranges::find(titles, "Welcome aboard, captain!") - titles.begin();
  ASSERT_LT(welcome, std::ssize(titles));
  const auto claim = fmt::format("Mail/scroll/{}/receiveBtn", welcome);
  const int64_t before = cash();
  driver.tap("Mail/scroll/0/watchBtn");
  driver.tap("StandIn/confirmBtn");
  driver.waitUntil([] { return UIManager::isActive(Type::RewardList); }, "the ad's pay");
  driver.wait(0.25);  // its slot revealed, which holds the popup up by itself
  driver.tapPlace(claim);
  driver.wait(0.2);
  ASSERT_TRUE(UIManager::isActive(Type::RewardList)) << "closed before it was seen";
  EXPECT_THAT(drive::figuresIn(widget("RewardList")),
              testing::ElementsAre(drive::Figure{ResultItem::Target::Cash, 50}));
  EXPECT_EQ(cash(), before + 50) << "the welcome gift is not claimed from under the popup";
  driver.wait(0.5);
  driver.tapPlace(claim);
  driver.wait(0.5);
  ASSERT_TRUE(UIManager::isActive(Type::RewardList));
  driver.tap("RewardList/closeBtn");
  driver.wait(0.5);
  EXPECT_FALSE(UIManager::isActive(Type::RewardList));
  EXPECT_TRUE(UIManager::isActive(Type::EventStamp)) << "the ad's stamp follows its pay";
}

}  // namespace
