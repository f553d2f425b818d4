#include <set>

#include "base/Containers.h"
#include "base/Decimal.h"
#include "control/network/Response.h"
#include "control/ui/UIBase.h"
#include "control/ui/UIManager.h"
#include "control/widgets/UITypeSetting.h"
#include "drive/Driver.h"
#include "engine/animation/Skeleton.h"
#include "engine/ui/FigureView.h"
#include "game/combat/scene/HeroManager.h"
#include "game/data/gacha/GachaModel.h"
#include "game/data/hero/Hero.h"
#include "game/data/hero/HeroView.h"
#include "game/data_set/EventDataSet.h"
#include "game/data_set/GachaDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/GachaLogic.h"
#include "game/screens/Gacha.h"
#include "game/screens/Hero.h"
#include "sandbox/core/Call.h"
#include "support/Screens.h"
#include "util/CSave.h"
#include "util/LoadingManager.h"
#include "util/TimeControl.h"

using testing::ElementsAre;
using testing::IsEmpty;
using UI::Type;

namespace {

struct Gacha : testing::Test {
  explicit Gacha(bool veteran = true) : driver({.veteran = veteran}) { driver.start(); }
  ~Gacha() override { EXPECT_THAT(driver.takeProblems(), IsEmpty()); }

  /// Gives the account exactly this much, on both sides.
  void hold(int tickets, int cash) {
    driver.server().run([=](sandbox::Call& call) {
      call.state("player_resource").set("gacha_ticket", tickets);
      call.state("player_cash").set("cash1", cash).set("cash2", 0);
      PlayerDataSet::SetPlayerResource(call.state("player_resource"));
      PlayerDataSet::setPlayerCash(call.state("player_cash"));
    });
  }

  void open() {
    GachaLogic::gachaPage([] { UIManager::show(Type::Gacha); });
    driver.expect(Type::Gacha);
  }

  void confirm(std::string_view button) {
    driver.tap(button);
    driver.tap("CommonPopup/yesBtn");
    driver.wait(0.5);
  }

  /// One pull paid by an ad, watched to its end, up to the result.
  void pullByAd() {
    driver.tap("Gacha/skipToggle");
    confirm("Gacha/advBtn");
    driver.tap("StandIn/confirmBtn");
    driver.expect(Type::GachaResult);
  }

  /// Each as "gacha count cost".
  std::vector<std::string> pulls() {
    return mapped(driver.network().sentTo("gacha/pick"), [](const auto& request) {
      const auto field = [&](const char* name) { return request.fields.find(name)->second; };
      return fmt::format("{} {} {}", field("type"), field("count"), field("cost_type"));
    });
  }

  drive::Driver driver;
};

struct FirstGacha : Gacha {
  FirstGacha() : Gacha(false) {}
};

std::vector<std::string> recruitedNames() {
  const auto recruited = filtered(HeroDataSet::getHeroList(), [](const auto& hero) { return hero->grade > 0; });
  return mapped(recruited, [](const auto& hero) { return HeroDataSet::GetName(hero->hero_id); });
}

}  // namespace

TEST_F(FirstGacha, APullAddsItsHeroesAfterTheWholeShow) {
  CSave::SetBool(GachaDataSet::GACHA_SKIP_LOCAL_KEY, true);
  hold(10, 0);
  const auto before = recruitedNames();
  open();
  EXPECT_FALSE(widget("Gacha/rightBtn").isShown());
  EXPECT_FALSE(widget("Gacha/skipToggle").isShown());

  confirm("Gacha/multiGachaBtn");
  driver.tap("GachaDirection/startBtn");
  driver.expect(Type::GachaResult);
  std::set<std::string> expected(before.begin(), before.end());
  for (int i = 0; i < 11; ++i) {
    driver.wait(2);
    const auto name = textOf("GachaResult/reveal/nameText");
    EXPECT_EQ(widget("GachaResult/reveal/newObj").isShown(), expected.insert(name).second) << name;
    driver.tap("GachaResult/nextBtn");
  }

  EXPECT_TRUE(widget("GachaResult/cards/10").isShown());
  EXPECT_GT(expected.size(), before.size());
  EXPECT_THAT(recruitedNames(), testing::UnorderedElementsAreArray(expected));
  driver.tap("GachaResult/closeBtn");
  driver.expectText("Gacha/mileageSlider", "11/100");
  EXPECT_EQ(textOf("Gacha/ticketEnumObj/valueText"), "0");
  EXPECT_TRUE(LoadingManager::GetCanLoading(LoadingManager::LoadingType::Stage));
}

// The exchange spends the goal and leaves what was drawn past it.
TEST_F(FirstGacha, AHeroBoughtWithMileageJoinsTheListUnderThePage) {
  driver.server().run(
      [](sandbox::Call& call) { call.state("gacha_adjust").push(Json::object({{"gacha_id", 1}, {"mileage", 111}})); });
  driver.open(Type::HeroList);
  const auto listed = [] { return UIManager::get<IUIHeroInfo>(Type::HeroList)->CurrentHeroModelList().size(); };
  const size_t before = listed();
  open();
  confirm("Gacha/mileageBtn");
  driver.expect(Type::RewardListHero);
  EXPECT_EQ(listed(), before + 1);
  EXPECT_EQ(textOf("Gacha/mileageSlider"), "11/100");
}

TEST_F(Gacha, TicketsPayWhenTheySufficeThenCashAndThenTheShopIsOffered) {
  hold(9, 1000);
  open();
  driver.tap("Gacha/skipToggle");
  confirm("Gacha/oneGachaBtn");
  driver.tap("GachaResult/multiGachaBtn");
  // The confirmation names the price that its button shows, here in diamonds.
  EXPECT_THAT(textOf("CommonPopup/messageText"), testing::HasSubstr(textOf("GachaResult/multiGachaBtn/costText")));
  driver.tap("CommonPopup/yesBtn");
  driver.wait(0.5);
  driver.tap("GachaResult/multiGachaBtn");
  driver.tap("CommonPopup/noBtn");

  EXPECT_THAT(pulls(), ElementsAre("1 1 GachaTicket", "1 11 Cash"));
  EXPECT_EQ(textOf("GachaResult/cashEnumObj/valueText"), "0");
  EXPECT_EQ(textOf("GachaResult/ticketEnumObj/valueText"), "8");
}

// Diamonds that come while the recruit pages are open, as those of a stage won meanwhile do, show on both pages at
// once, the page under the result too.
TEST_F(Gacha, TheWalletFollowsDiamondsThatComeWhileThePagesAreOpen) {
  hold(0, 1000);
  open();
  driver.tap("Gacha/skipToggle");
  confirm("Gacha/oneGachaBtn");
  driver.expect(Type::GachaResult);
  const auto pays = [&](int cash) {
    driver.server().run([=](sandbox::Call& call) {
      call.state("player_cash").set("cash1", cash);
      PlayerDataSet::setPlayerCash(call.state("player_cash"));
    });
    driver.wait(0.3);
  };
  pays(1234);
  EXPECT_EQ(textOf("GachaResult/cashEnumObj/valueText"), "1,234");
  driver.tap("GachaResult/closeBtn");
  driver.expect(Type::Gacha);
  EXPECT_EQ(textOf("Gacha/cashEnumObj/valueText"), "1,234");
  pays(50);
  EXPECT_EQ(textOf("Gacha/cashEnumObj/valueText"), "50");
  EXPECT_TRUE(widget("Gacha/multiGachaBtn").flag("lacking"));
}

TEST_F(Gacha, ABannerShowsItsPictureOnceThatHasArrived) {
  driver.network().fail("banners/gacha_four_winds.svg", 404);
  open();
  driver.wait(1);
  EXPECT_TRUE(widget("Gacha/scrollL/0/bannerImage").isActive());
  EXPECT_FALSE(widget("Gacha/scrollL/1/bannerImage").isActive());
}

// The page's own arrows turn the banners, and the list adds no second pair at its edges. (The list's own marks of
// what lies beyond are no rows, so they are not named.)
TEST_F(Gacha, EachWayToTurnTheBannersHasOneArrow) {
  open();
  EXPECT_FALSE(widget("Gacha/scrollL").flag("showsBeyond"));
  for (const bool atEnd : {true, false}) {  // from the first banner to the second
    EXPECT_TRUE(widget(atEnd ? "Gacha/rightBtn" : "Gacha/leftBtn").isShown()) << atEnd;
    if (atEnd) driver.tap("Gacha/rightBtn");
  }
}

TEST_F(Gacha, ThePullGoesToTheBannerInSightAndARefusalLeavesThePageUsable) {
  const int64_t now = TimeControl::getCurrentServerTime();
  const auto pickUp = [&](int id, int64_t start, int64_t end) {
    return Json::object({{"id", id},
                         {"type", "PickUp"},
                         {"content_id", 2},
                         {"event_target_type", "Everyone"},
                         {"event_show_type", "NONE"},
                         {"start_at", now + start},
                         {"end_at", now + end}});
  };
  EventDataSet::EventLoaded({.json = Json::object({{"event", Json::array({pickUp(7, -100, 9005), pickUp(8, 100, 9000),
                                                                          pickUp(9, -900, -100)})}})});
  open();
  EXPECT_EQ(textOf("Gacha/bannerText"), "Featured knights");
  EXPECT_TRUE(widget("Gacha/remainTimeText").isShown());
  EXPECT_THAT(textOf("Gacha/remainTimeText"), testing::StartsWith("0d 02:30:0"));

  driver.tap("Gacha/rightBtn");
  EXPECT_FALSE(widget("Gacha/remainTimeText").isShown());
  driver.network().fail("gacha/pick", 406);
  confirm("Gacha/oneGachaBtn");
  driver.tap("SystemPopup/yesBtn");

  for (int i = 0; i < 3; ++i) ui::Button(widget("Gacha/rightBtn")).invoke();
  confirm("Gacha/oneGachaBtn");
  driver.tap("GachaDirection/skipBtn");
  driver.tap("GachaResult/nextBtn");
  EXPECT_THAT(pulls(), ElementsAre("1 1 GachaTicket", "2 1 GachaTicket"));
}

TEST_F(Gacha, AnAdPullCannotBeRepeatedFromItsResult) {
  open();
  pullByAd();

  EXPECT_THAT(pulls(), ElementsAre("1 1 Adv"));
  EXPECT_FALSE(widget("GachaResult/oneGachaBtn").isShown());
}

// The ad's button is lit from exactly one free pull left, and that last one is pulled.
TEST_F(Gacha, TheAdsButtonIsLitWhileOneFreePullIsLeft) {
  for (const auto [left, isLit] : {std::pair{0, false}, std::pair{1, true}}) {
    SCOPED_TRACE(left);
    driver.server().run([left](sandbox::Call& call) { call.state("player_gacha").set("free_count", left); });
    open();
    EXPECT_EQ(widget("Gacha/advBtn").flag("available"), isLit);
    UIManager::hide(Type::Gacha);
    driver.wait(0.3);
  }
  open();
  pullByAd();
  EXPECT_THAT(pulls(), ElementsAre("1 1 Adv"));
}

// The back key goes the way of the buttons, a step at a time: it skips the show as its Skip does, then the heroes still
// to be revealed, and then leaves the cards as their close does.
TEST_F(FirstGacha, TheBackKeySkipsTheShowAndTheRevealAndThenLeavesTheResults) {
  hold(10, 0);
  open();
  confirm("Gacha/multiGachaBtn");
  driver.waitUntil([&] { return driver.isShown("GachaDirection/startBtn"); }, "the show");
  driver.back();
  driver.expect(Type::GachaResult);
  EXPECT_FALSE(driver.isShown("GachaDirection/startBtn"));
  driver.wait(2);
  ASSERT_TRUE(widget("GachaResult/reveal").isShown());
  driver.back();
  driver.wait(0.5);
  EXPECT_TRUE(widget("GachaResult/cards/10").isShown()) << "all eleven at once";
  EXPECT_TRUE(UIManager::isActive(Type::GachaResult));
  driver.back();
  driver.wait(0.5);
  EXPECT_FALSE(UIManager::isActive(Type::GachaResult));
  driver.expect(Type::Gacha);
  EXPECT_EQ(textOf("Gacha/ticketEnumObj/valueText"), "0") << "the pull was paid once";
}

TEST_F(Gacha, TheResultCopesWithNoHeroesAndWithTooMany) {
  const auto view = makeRef<HeroView>();
  view->hero_id = 1001;
  for (const int count : {12, 0}) {
    UIManager::show(Type::GachaResult,
                    PageGachaResultScreen::MakeParam(RefList<HeroView>(count, view), 1, {}, false, count > 0));
    EXPECT_EQ(widget("GachaResult/cards/10").isShown(), count > 0);
    driver.tap("GachaResult/closeBtn");
  }
}

// Each pull is paid in tickets from exactly its count of them, else in diamonds from exactly its price, and below both
// its button looks short and nothing is pulled; what it took is what the pull costs, once.
TEST_F(Gacha, EachPullIsPaidFromExactlyItsPriceAndTakesItOnce) {
  CSave::SetBool(GachaDataSet::GACHA_SKIP_LOCAL_KEY, true);
  const int one = GachaDataSet::getGachaConstModel()->one_gacha_price;
  const int multi = GachaDataSet::getGachaConstModel()->multi_gacha_price;
  struct Case {
    const char* button;
    int tickets;
    int cash;
    const char* pull;  // empty when the button is short
    int ticketsAfter;
    int cashAfter;
  };
  for (const auto& [button, tickets, cash, pull, ticketsAfter, cashAfter] :
       {Case{"oneGachaBtn", 1, one + 5, "1 1 GachaTicket", 0, one + 5}, Case{"oneGachaBtn", 0, one, "1 1 Cash", 0, 0},
        Case{"oneGachaBtn", 0, one + 5, "1 1 Cash", 0, 5}, Case{"oneGachaBtn", 0, one - 1, "", 0, one - 1},
        Case{"multiGachaBtn", 10, multi, "1 11 GachaTicket", 0, multi},
        Case{"multiGachaBtn", 9, multi, "1 11 Cash", 9, 0}, Case{"multiGachaBtn", 12, 5, "1 11 GachaTicket", 2, 5},
        Case{"multiGachaBtn", 9, multi - 1, "", 9, multi - 1}}) {
    SCOPED_TRACE(fmt::format("{} with {} tickets and {} diamonds", button, tickets, cash));
    hold(tickets, cash);
    const size_t before = pulls().size();
    open();
    const auto path = fmt::format("Gacha/{}", button);
    EXPECT_EQ(widget(path).flag("lacking"), *pull == 0);
    if (*pull != 0) {
      confirm(path);
      driver.expect(Type::GachaResult);
      driver.tap("GachaResult/closeBtn");
      ASSERT_EQ(pulls().size(), before + 1);
      EXPECT_EQ(pulls().back(), pull);
    } else {
      driver.tap(path);
      EXPECT_EQ(pulls().size(), before);
    }
    int64_t heldTickets = -1, heldCash = -1;
    driver.server().run([&](sandbox::Call& call) {
      heldTickets = call.state("player_resource")["gacha_ticket"].asLong();
      heldCash = call.state("player_cash")["cash1"].asLong() + call.state("player_cash")["cash2"].asLong();
    });
    EXPECT_EQ(heldTickets, ticketsAfter);
    EXPECT_EQ(heldCash, cashAfter);
    EXPECT_EQ(textOf("Gacha/ticketEnumObj/valueText"), std::to_string(ticketsAfter));
    UIManager::HideAllPopup();
    UIManager::hide(Type::Gacha);
    driver.wait(0.3);
  }
}

// The mileage bar is full, and its hero is offered, from exactly its goal on. What is drawn past the goal is kept,
// and both the page and the result count it against the goal as it stands.
TEST_F(Gacha, TheMileageIsFullFromItsGoalOnAndCountsPastIt) {
  const auto view = makeRef<HeroView>();
  view->hero_id = 1001;
  for (const int mileage : {99, 100, 101, 111}) {
    SCOPED_TRACE(mileage);
    driver.server().run([mileage](sandbox::Call& call) {
      call.state("gacha_adjust") = Json::array({Json::object({{"gacha_id", 1}, {"mileage", mileage}})});
    });
    open();
    const std::string count = fmt::format("{}/100", mileage);
    EXPECT_EQ(textOf("Gacha/mileageSlider"), count);
    EXPECT_EQ(UITypeSetting(widget("Gacha/mileage")).currentId(), mileage >= 100 ? 1 : 0);
    driver.tap("Gacha/mileageBtn");
    EXPECT_EQ(UIManager::isActive(Type::CommonPopup), mileage >= 100);
    UIManager::HideAllPopup();
    UIManager::show(Type::GachaResult, PageGachaResultScreen::MakeParam({view}, 1, {}, false, true));
    driver.wait(0.5);
    EXPECT_EQ(textOf("GachaResult/mileageText"), count);
    UIManager::hide(Type::GachaResult);
    UIManager::hide(Type::Gacha);
    driver.wait(0.3);
  }
}

// A single pull's hero is revealed as it comes; from two heroes on, their reveal may be skipped as a whole.
TEST_F(Gacha, OnlyAResultOfSeveralHeroesOffersToSkipTheirReveal) {
  const auto view = makeRef<HeroView>();
  view->hero_id = 1001;
  for (const int count : {1, 2}) {
    UIManager::show(Type::GachaResult,
                    PageGachaResultScreen::MakeParam(RefList<HeroView>(count, view), 1, {}, false, false));
    driver.wait(0.5);
    EXPECT_EQ(widget("GachaResult/totalSkipBtn").isShown(), count > 1) << count;
    UIManager::hide(Type::GachaResult);
    driver.wait(0.5);
  }
}

// The rates popup gives each grade's section that grade's own total chance.
TEST_F(Gacha, TheRatesGiveEachGradeItsOwnTotal) {
  for (const auto& gacha : GachaDataSet::getModelList()) {
    UIManager::show(Type::GachaRate, PopupGachaRateScreen::MakeParam(gacha->id));
    driver.wait(0.3);
    const float totals[] = {gacha->grade1Prob(), gacha->grade2Prob(), gacha->grade3Prob()};
    ASSERT_NE(totals[0], totals[2]) << gacha->id;
    for (int grade = 1; grade <= 3; ++grade) {
      EXPECT_EQ(textOf(fmt::format("GachaRate/sections/{}/probText", grade)),
                text::fixed(totals[grade - 1] * 100, 2) + "%")
          << gacha->id << ", grade " << grade;
    }
    UIManager::hide(Type::GachaRate);
    driver.wait(0.3);
  }
}

// The stage stands one figure for each featured hero, up to its three places, and the standard gacha fills them all.
// A figure stands when it is up and moves as its hero.
TEST_F(Gacha, TheStageStandsAFigureForEachFeaturedHero) {
  const auto standing = [](int banner) {
    int count = 0;
    for (const char* name : {"leadFigure", "leftFigure", "rightFigure"}) {
      const ui::FigureView figure = widget(fmt::format("Gacha/scrollL/{}/{}", banner, name));
      count += figure.isActive() && figure.skeleton().hasAnimation(HeroManager::IDLE_ANIM) ? 1 : 0;
    }
    return count;
  };
  for (const auto& [featured, figures] :
       {std::pair{" 2,1030", 1}, std::pair{" 2,1030 2,1035", 2}, std::pair{" 2,1030 2,1035 2,1039", 3},
        std::pair{" 2,1030 2,1035 2,1039 2,1048", 3}}) {
    SCOPED_TRACE(featured);
    driver.network().spoil("gacha/data", [featured](engine::HttpReply& reply) {
      Json body = Json::parse(reply.body);
      Json& tables = body.edit("response").edit("gacha_model_set");
      const std::string pools = tables["gacha_hero_pool_str"].text();
      tables.set("gacha_hero_pool_str", pools.substr(0, pools.find(" 2,")) + featured);
      reply.body = body.dump();
    });
    open();
    EXPECT_EQ(standing(0), 3);
    EXPECT_EQ(standing(1), figures);
    UIManager::hide(Type::Gacha);
    driver.wait(0.3);
  }
}
