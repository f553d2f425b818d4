/*
 * Plays the alchemy page through a driver that taps widgets by path, then compares what the screen
 * shows with the server's documents and the requests sent. A usual test opens the page through its
 * page request, picks offers or a festival count, creates, and confirms the reveal, which holds
 * the page until then. Other tests bend the input instead: they rewrite a reply's body, or write
 * to the client's data sets and make the page redraw. The driver's list of problems must be empty
 * when a test ends, so an expected problem has to be taken out on the way.
 */
#include "base/Containers.h"
#include "control/ui/UIBase.h"
#include "control/ui/UIManager.h"
#include "control/widgets/UITypeSetting.h"
#include "drive/Driver.h"
#include "game/data/alchemy/PlayerAlchemy.h"
#include "game/data/equipment/EquipmentView.h"
#include "game/data/player/PlayerResource.h"
#include "game/data_set/AlchemyDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/AlchemyLogic.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/Alchemy.h"
#include "sandbox/core/Call.h"
#include "support/Driving.h"
#include "support/Screens.h"
#include "util/Locale.h"
#include "util/MM.h"
#include "util/ZUtil.h"

using testing::IsEmpty;
using UI::Type;

namespace {

struct Alchemy : testing::Test {
  Alchemy() {
    driver.start();
    // Each toast replaces the one before and nothing clears it, so a check proves a new toast only
    // where its text differs from the last.
    UIManager::onToast().add([this](const std::string& text) { toast = text; });
  }
  ~Alchemy() override { EXPECT_THAT(driver.takeProblems(), IsEmpty()); }

  // The callback keeps its own copy of the parameters, so it does not depend on this call's
  // argument when the page request runs it.
  void open(Param param = {}) {
    AlchemyLogic::Page([param] { UIManager::show(Type::Alchemy, param); });
    driver.expect(Type::Alchemy);
    driver.wait(0.5);
  }

  // Waits until the widget can be tapped, so a press may follow directly on a step that still
  // covers it. The short wait afterwards lets the tap take effect before the caller checks
  // anything.
  void press(std::string_view path) {
    driver.waitUntil([&] { return driver.canTap(path); }, path);
    tap(path);
    driver.wait(0.3);
  }

  // Reads the server's copy, not the client's data sets. The result is a value, so call it again
  // after an action to see the change.
  Json state(std::string_view name) { return serverDocument(driver, name); }

  int pieces() { return state("player_equipment").size(); }
  int64_t fire() { return state("player_resource")["fire_material"].asLong(); }
  int look(std::string_view path) { return UITypeSetting(widget(path)).currentId(); }

  /// Waits out the reveal and leaves the direction.
  void confirmResults(int count) {
    driver.waitUntil([] { return widget("Alchemy/alchemyResult/directionConfirmBtn").isShown(); }, "the reveal");
    // All six places are checked, so leftovers of an earlier reveal would show: with a count of 2,
    // places 0 and 1 are shown and 2 to 5 hidden.
    for (int i = 0; i < 6; ++i)
      EXPECT_EQ(widget(fmt::format("Alchemy/alchemyResult/creationSlots/{}", i)).isShown(), i < count);
    press("Alchemy/alchemyResult/directionConfirmBtn");
  }

  drive::Driver driver{{.veteran = true}};
  std::string toast;
};

}  // namespace

// The gallery and the driver's "open" ask for the page as the home button does, so that its offers are there.
TEST_F(Alchemy, OpenedByTheDriverItIsAskedForFirst) {
  driver.open(Type::Alchemy);
  EXPECT_EQ(driver.network().sentTo("alchemy/page").size(), 1U);
  EXPECT_TRUE(driver.canTap("Alchemy/heroSlots/0"));
}

// Makes two of the six offers, then the other four through the select-all button, and tries once
// more when none is left.
TEST_F(Alchemy, OffersAreMadeOnceAndOnceMoreAllTogether) {
  open();
  const int before = pieces();
  const int64_t material = fire();
  press("Alchemy/heroSlots/0");
  press("Alchemy/heroSlots/1");
  press("Alchemy/createBtn");
  EXPECT_TRUE(widget("Alchemy/alchemyResult").isShown());
  driver.back();
  EXPECT_TRUE(UIManager::isActive(Type::Alchemy)) << "the direction holds the page";
  confirmResults(2);
  const auto results = AlchemyDataSet::AlchemyResultList();
  ASSERT_EQ(results.size(), 2u);
  const auto isNew = [](const auto& view) { return view->is_new; };
  // Only new results add a piece: if one of the two is a duplicate, the list grows by one.
  EXPECT_EQ(pieces() - before, std::ranges::count_if(results, isNew)) << "a duplicate turns into orbs";
  EXPECT_LT(fire(), material);
  EXPECT_EQ(textOf("Alchemy/fire/enumObj/valueText"), ZUtil::commaNotation(fire()));
  EXPECT_EQ(look("Alchemy/heroSlots/0/dimLook"), 1);

  // An offer already made cannot be picked again; the tap only brings the toast.
  press("Alchemy/heroSlots/0");
  EXPECT_EQ(toast, Locale::get("SERVER_lack_count"));
  press("Alchemy/selectAllBtn");
  press("Alchemy/createBtn");
  confirmResults(4);
  // Selecting all must leave out the two offers already made. The list is sent as ids counted from
  // 1, with a space after each, the last one included.
  EXPECT_EQ(driver.network().sentTo("alchemy/creation_multi").back().fields.find("creation_list")->second, "3 4 5 6 ");
  press("Alchemy/createBtn");
  EXPECT_EQ(toast, Locale::get("ALCHEMY.NOT_SELECTED"));
  driver.back();
  EXPECT_FALSE(UIManager::isActive(Type::Alchemy));
}

TEST_F(Alchemy, ACreationWithNoResultLeavesThePageFree) {
  open();
  // Empties the result list but leaves the rest of the reply as it was, so the page gets an answer
  // with nothing to reveal.
  driver.network().spoil("alchemy/creation_multi", [](engine::HttpReply& reply) {
    Json body = Json::parse(reply.body);
    body.edit("response").set("alchemy_result", Json::array());
    reply.body = body.dump();
  });
  press("Alchemy/heroSlots/0");
  press("Alchemy/createBtn");
  driver.takeProblems();  // the page says that it has nothing to show
  EXPECT_FALSE(widget("Alchemy/alchemyResult").isShown());
  press("Alchemy/heroSlots/1");
  press("Alchemy/createBtn");
  // The second request must go out, and its reveal of one result needs a reply that was not
  // emptied.
  EXPECT_EQ(driver.network().sentTo("alchemy/creation_multi").size(), 2u) << "creating is still possible";
  confirmResults(1);
  driver.back();
  EXPECT_FALSE(UIManager::isActive(Type::Alchemy));
}

TEST_F(Alchemy, ARefreshSpendsAFreeOneAndRenewsTheOffers) {
  open();
  // Kept as text from before the refresh, to be compared with the server's offers after it.
  const std::string offers = state("player_alchemy")["tier1_hero_data"].text();
  EXPECT_EQ(textOf("Alchemy/refreshCountText"), "3/3");
  EXPECT_EQ(textOf("Alchemy/refreshTimeText"), "");  // no countdown while every free refresh is there
  press("Alchemy/refreshBtn");
  EXPECT_EQ(textOf("AlchemyRefresh/freeCountText"), "3/3");
  EXPECT_EQ(look("AlchemyRefresh/freeTimeObj"), 1) << "no countdown to a refresh while all of them are there";
  press("AlchemyRefresh/refreshBtn");
  EXPECT_FALSE(UIManager::isActive(Type::AlchemyRefresh));
  EXPECT_EQ(state("player_alchemy")["free_refresh_count"].asInt(), 2);
  EXPECT_NE(state("player_alchemy")["tier1_hero_data"].text(), offers);
  EXPECT_EQ(textOf("Alchemy/refreshCountText"), "2/3");
  EXPECT_THAT(textOf("Alchemy/refreshTimeText"), testing::MatchesRegex("Next in [0-9]+:[0-9][0-9]:[0-9][0-9]"));

  press("Alchemy/refreshBtn");
  EXPECT_EQ(look("AlchemyRefresh/freeTimeObj"), 0);
  EXPECT_THAT(textOf("AlchemyRefresh/timeText"), testing::MatchesRegex("[0-9]+:[0-9][0-9]:[0-9][0-9]"));
  // The pattern above would accept a countdown of zero as well, so that is ruled out here.
  EXPECT_NE(textOf("AlchemyRefresh/timeText"), "00:00:00");
}

TEST_F(Alchemy, TheRatesFollowTheLevelsWeights) {
  open();
  press("Alchemy/rateBtn");
  EXPECT_EQ(textOf("AlchemyRate/rates/0"), "Advanced : 66%");
  EXPECT_EQ(textOf("AlchemyRate/rates/3"), "Legendary : 1%");
}

// Most visits make pieces from the offers, so the festival's card is made only when a festival first shows, and kept.
TEST_F(Alchemy, TheFestivalsCardIsMadeWhenAFestivalFirstShows) {
  // Asks whether the card exists at all, shown or hidden; a check of visibility alone could not
  // tell a hidden card from one never made.
  const auto hasCard = [] { return bool(UIManager::get(Type::Alchemy)->root().find("specialPanel")); };
  open();
  EXPECT_FALSE(hasCard());
  driver.back();
  open(PageAlchemyScreen::makeParam(true));
  ASSERT_TRUE(hasCard());
  EXPECT_TRUE(driver.isShown("Alchemy/specialSlots/0"));
  driver.back();
  open();
  EXPECT_TRUE(hasCard());
  EXPECT_FALSE(driver.isShown("Alchemy/specialPanel"));
  EXPECT_TRUE(driver.isShown("Alchemy/heroSlots/0"));
}

TEST_F(Alchemy, AFestivalMakesAsManyAsChosenOfItsHeroes) {
  open(PageAlchemyScreen::makeParam(true));
  EXPECT_EQ(look("Alchemy/alchemyTypeSetting"), 1);
  EXPECT_TRUE(widget("Alchemy/specialSlots/7").isShown());
  press("Alchemy/createBtn");
  EXPECT_EQ(toast, Locale::get("ALCHEMY.NOT_SELECTED"));
  const int64_t material = fire();
  // The count starts at zero, which is why creating was refused above. Three steps up make 3 of at
  // most 6, and at 60 material each they need 180.
  for (int i = 0; i < 3; ++i) press("Alchemy/upBtn");
  EXPECT_EQ(textOf("Alchemy/countText"), "3 / 6");
  EXPECT_EQ(textOf("Alchemy/fire/needText"), "180");
  press("Alchemy/createBtn");
  confirmResults(3);
  EXPECT_EQ(material - fire(), 180);
  EXPECT_EQ(driver.network().sentTo("alchemy/creation_special_multi").size(), 1u);
}

TEST_F(Alchemy, TheRevealShowsTheEffectOfTheLastResultsTier) {
  open();
  driver.network().spoil("alchemy/creation_multi", [](engine::HttpReply& reply) {
    Json body = Json::parse(reply.body);
    Json& results = body.edit("response").edit("alchemy_result");
    // The first result gets tier 3 and the later one tier 2, so the expected 2 can come neither
    // from the first result nor from the highest tier.
    for (int i = 0; i < results.size(); ++i) results.editElements()[i].set("tier", i == 0 ? 3 : 2);
    reply.body = body.dump();
  });
  press("Alchemy/heroSlots/0");
  press("Alchemy/heroSlots/1");
  press("Alchemy/createBtn");
  // With a single result the first would also be the last, and the tier check would mean nothing.
  ASSERT_EQ(AlchemyDataSet::AlchemyResultList().size(), 2u);
  EXPECT_EQ(widget("Alchemy/alchemyResult").number("tier"), 2);
  confirmResults(2);
}

// The last free refresh is still counted as one; with none left the page and its refresh popup offer a cube instead,
// in red on the page and in its own look in the popup when there is no cube either.
TEST_F(Alchemy, TheLastFreeRefreshIsCountedAndNoneLeftCostsACube) {
  open();
  auto& alchemy = *AlchemyDataSet::playerAlchemy();
  const std::string max = std::to_string(alchemy.MaxFreeRefreshCount());
  const std::string cube = ResultItemUtil::getAmountStr(ResultItem::Target::Cube, 1, true);
  // One free refresh left reads "1/" and the maximum, in popup look 0. None left but one cube
  // shows the price, not red, in look 1. Neither left shows the same price in red, in look 2.
  const struct {
    int left;
    int cubes;
    std::string count;
    bool isRed;
    int popupLook;
  } cases[] = {{1, 0, "1/" + max, false, 0}, {0, 1, cube, false, 1}, {0, 0, cube, true, 2}};
  for (const auto& c : cases) {
    // These writes change the client's records only and redraw nothing by themselves; the message
    // published below makes the page read them again.
    alchemy.free_refresh_count = c.left;
    PlayerDataSet::playerResource()->cube = c.cubes;
    MM::pub(MM::Key::AlchemyRefreshHero);
    EXPECT_EQ(ui::Text(widget("Alchemy/refreshCountText")).get(), c.count) << c.left << " " << c.cubes;
    const auto color = std::get<engine::Color>(widget("Alchemy/refreshCountText").item().get("color"));
    EXPECT_EQ(color == engine::Color::rgb(0xff0000), c.isRed) << c.left << " " << c.cubes;
    UIManager::show(Type::AlchemyRefresh, {{"tier", 1}});
    driver.wait(0.3);
    EXPECT_EQ(look("AlchemyRefresh/refreshBtn"), c.popupLook) << c.left << " " << c.cubes;
    if (c.left > 0) EXPECT_EQ(textOf("AlchemyRefresh/freeCountText"), c.count);
    UIManager::hide(Type::AlchemyRefresh);
  }
}

// A festival's material is enough at exactly what the chosen count needs, and short one below it.
TEST_F(Alchemy, AFestivalsMaterialIsEnoughAtExactlyWhatTheCountNeeds) {
  open(PageAlchemyScreen::makeParam(true));
  press("Alchemy/upBtn");
  const int need = std::stoi(textOf("Alchemy/fire/needText"));
  ASSERT_GT(need, 0);
  // One short comes first, then the exact amount: if one hero needs 60, the rounds hold 59 and 60.
  // The same number serves as the expected look, 1 when short and 0 when enough.
  for (const int shortBy : {1, 0}) {
    PlayerDataSet::playerResource()->fire_material = need - shortBy;
    // Up and then down returns to the same count but makes the page weigh the changed material
    // again; the assertion below confirms that the need is unchanged.
    press("Alchemy/upBtn");
    press("Alchemy/downBtn");
    ASSERT_EQ(textOf("Alchemy/fire/needText"), std::to_string(need));
    EXPECT_EQ(look("Alchemy/fire/availableLook"), shortBy) << shortBy;
    EXPECT_EQ(widget("Alchemy/createBtn").flag("available"), shortBy == 0) << shortBy;
  }
}
