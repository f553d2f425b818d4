#include "base/Containers.h"
#include "control/scroll/RecyclingScrollList.h"
#include "control/ui/UIManager.h"
#include "drive/Driver.h"
#include "engine/ui/Markup.h"
#include "game/data/captain/PlayerCaptain.h"
#include "game/data/collection/PlayerRelationship.h"
#include "game/data/feature/FeatureTypeManager.h"
#include "game/data/hero/Hero.h"
#include "game/data/hero/HeroModel.h"
#include "game/data/hero/HeroTables.h"
#include "game/data/hero/PlayerSoulLink.h"
#include "game/data/player/PlayerResource.h"
#include "game/data_set/CollectionDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "sandbox/core/Call.h"
#include "support/Screens.h"
#include "util/CSave.h"
#include "util/Locale.h"
#include "util/MM.h"
#include "util/TimeControl.h"
#include "view/hero/SlotHeroCard.h"
#include "view/soul/SoulLinkRows.h"

using testing::ElementsAre;
using testing::IsEmpty;
using UI::Type;

namespace {

struct SoulScreens : testing::Test {
  SoulScreens() {
    driver.start();
    UIManager::onToast().add([this](const std::string& text) { toasts.push_back(text); });
  }
  ~SoulScreens() override { EXPECT_THAT(driver.takeProblems(), IsEmpty()); }

  void tapAll(std::initializer_list<std::string_view> widgets) {
    for (const auto widget : widgets) {
      driver.tap(widget);
      driver.wait(0.2);
    }
  }

  drive::Driver driver{{.veteran = true}};
  std::vector<std::string> toasts;
};

}  // namespace

TEST_F(SoulScreens, FragmentsAreNotAskedForOnceTooFewSoulsAreLeft) {
  driver.open(Type::SoulConversion);
  tapAll({"SoulConversion/SoulFragment", "SoulConversion/resource/chooseBtn", "SoulList/scroll/0",
          "SoulList/confirmBtn", "SoulConversion/maxBtn", "SoulConversion/conversionBtn"});
  driver.expect(Type::RewardList);
  driver.wait(2);
  driver.back();

  // Fewer souls than one conversion takes are left.
  EXPECT_THAT(textOf("SoulConversion/resource/haveText"),
              testing::MatchesRegex(Locale::get("COMMON.MYENUM") + " [0-9]"));
  tapAll({"SoulConversion/plusBtn", "SoulConversion/maxBtn"});
  EXPECT_EQ(textOf("SoulConversion/countSliderValueText"), "+1");
  tapAll({"SoulConversion/conversionBtn"});
  EXPECT_THAT(toasts, ElementsAre(Locale::get("SERVER_lack_soul")));
  EXPECT_THAT(driver.network().sentTo("hero/convert_soul_fragment"), testing::SizeIs(1));
}

TEST_F(SoulScreens, TheLinkCopesWithAStrangeOrderFewOriginsAndACountdownThatEndsEarly) {
  CSave::SetString("SOUL_LINK_SORT", "Sideways");
  const auto link = HeroDataSet::GetPlayerSoulLink();
  const int firstOrigin = link->originList.at(0);
  link->originList = {firstOrigin};

  // Less than half a second before the slot's time, when its countdown has
  // already ended.
  const int64_t now = toNextServerSecond(0.55);
  HeroDataSet::SetPlayerSoulLinkMember(
      Json::array({Json::object({{"idx", 0}, {"hero_id", 0}, {"can_link_at", now + 1}}),
                   Json::object({{"idx", 1}, {"hero_id", 0}, {"can_link_at", now + 30}})}));
  driver.open(Type::SoulLink);
  EXPECT_EQ(textOf("SoulLink/sortBtn"), Locale::get("SOULLINK.SORT_1"));
  EXPECT_EQ(CSave::GetString("SOUL_LINK_SORT"), "Normal");
  EXPECT_EQ(textOf("SoulLink/origins/1/levelText"), "");
  EXPECT_NE(textOf("SoulLink/scroll/1/captionText"), "");

  tapAll({"SoulLink/scroll/0"});
  EXPECT_FALSE(UIManager::isActive(Type::CommonPopupPay));
  EXPECT_TRUE(widget("SoulLink/pickerScroll").isShown());
}

// A slot cools down to its last whole second: its countdown reads each second left, and a tap offers to pay it off.
TEST_F(SoulScreens, ASlotCoolsDownToItsLastSecondAndATapOffersToPayItOff) {
  driver.open(Type::SoulLink);
  for (const int left : {2, 1}) {
    // A thousandth of a second before `left` whole seconds are left.
    const int64_t due = toNextServerSecond(-0.001) + left;
    HeroDataSet::SetPlayerSoulLinkMember(
        Json::array({Json::object({{"idx", 0}, {"hero_id", 0}, {"can_link_at", due}})}));
    MM::pub(MM::Key::SoulLinkMemberChange);
    EXPECT_EQ(textOf("SoulLink/scroll/0/captionText"), fmt::format("00:00:{:02}", left)) << left;
    driver.tap("SoulLink/scroll/0");
    EXPECT_TRUE(UIManager::isActive(Type::CommonPopupPay)) << left;
    EXPECT_FALSE(widget("SoulLink/pickerScroll").isShown()) << left;
    driver.back();
    driver.wait(0.3);
  }
}

TEST_F(SoulScreens, TheBondsPageCountsNothingWhenTheTableHasNoBonds) {
  CollectionDataSet::initModel(Json::parse(R"({"collection_model_set": {}})"));
  driver.open(Type::Relationship);
  EXPECT_EQ(textOf("Relationship/degreeText"), Locale::getValue("RELATIONSHIP.DEGREE", "0", "0", "0"));
}

namespace {

// Research that takes two origins off leaves three: the fourth and fifth places
// are covered and take no tap.
TEST_F(SoulScreens, OriginPlacesFromTheOriginCountOnAreCoveredByResearch) {
  FeatureTypeManager::addFeatureData(FeatureData::FeatureListType::Laboratory,
                                     Json::parse(R"({"DecOriginKnight": "-2"})"));
  driver.open(Type::SoulLink);
  for (const auto [place, covered] : {std::pair{2, false}, std::pair{3, true}, std::pair{4, true}}) {
    EXPECT_EQ(widget(fmt::format("SoulLink/origins/{}/researchObj", place)).isShown(), covered) << place;
  }
  EXPECT_FALSE(widget("SoulLink/origins/3/emptyObj").isShown());
  tapAll({"SoulLink/origins/3"});
  EXPECT_FALSE(widget("SoulLink/pickerScroll").isShown());
  tapAll({"SoulLink/origins/2"});
  EXPECT_TRUE(widget("SoulLink/pickerScroll").isShown());
}

}  // namespace

namespace {

// Ten souls make one conversion to fragments: a material with exactly ten is
// not short, one with nine is.
TEST_F(SoulScreens, AMaterialIsShortOfSoulsOnlyBelowWhatAConversionTakes) {
  const auto setSouls = [this](int souls) {
    driver.server().run([souls](sandbox::Call& call) {
      for (Json& hero : call.state("hero").editElements()) hero.set("soul", souls);
      HeroDataSet::updateHeroList(call.state("hero"));
    });
  };
  const auto choose = [this] {
    tapAll({"SoulConversion/resource/chooseBtn", "SoulList/scroll/0", "SoulList/confirmBtn"});
  };
  ASSERT_EQ(HeroDataSet::GetConstModel()->convert_soul_fragment_cost, 10);
  driver.open(Type::SoulConversion);
  tapAll({"SoulConversion/SoulFragment"});
  setSouls(19);
  choose();
  EXPECT_FALSE(widget("SoulConversion/resource/rewardSlot").flag("lacking")) << 19;
  tapAll({"SoulConversion/conversionBtn"});
  driver.expect(Type::RewardList);
  driver.wait(2);
  driver.back();
  EXPECT_TRUE(widget("SoulConversion/resource/rewardSlot").flag("lacking")) << "9 left";

  setSouls(10);
  choose();
  EXPECT_FALSE(widget("SoulConversion/resource/rewardSlot").flag("lacking")) << 10;
}

}  // namespace

namespace {

// Two slots come free and ten more can be bought, one at a time: the first slot
// beyond those held is for sale, the rest are locked, and once all are bought
// none is left to sell.
TEST_F(SoulScreens, TheLinkSellsTheSlotAfterThoseHeldAndLocksTheRest) {
  using SoulLinkRows::SlotState;
  HeroDataSet::SetPlayerSoulLinkMember(Json::array());
  const auto link = HeroDataSet::GetPlayerSoulLink();
  // The row for sale, or -1 for none.
  for (const auto [bought, forSale] : {std::pair{0, 2}, {1, 3}, {9, 11}, {10, -1}}) {
    link->add_member_count = bought;
    const auto rows = SoulLinkRows::list(SoulLinkRows::SortType::Normal);
    ASSERT_EQ(rows.size(), 12u) << bought;
    for (int row = 0; row < 12; ++row) {
      const SlotState expected = row < 2 + bought ? SlotState::Empty
                                 : row == forSale ? SlotState::CanUnlock
                                                  : SlotState::Lock;
      EXPECT_EQ(rows[row].state, expected) << bought << " bought, row " << row;
    }
  }
}

}  // namespace

namespace {

// Only a knight with souls can give them.
TEST_F(SoulScreens, TheMaterialPickerOffersOnlyKnightsWithSouls) {
  int withSouls = 0;
  driver.server().run([&withSouls](sandbox::Call& call) {
    for (Json& hero : call.state("hero").editElements()) hero.set("soul", withSouls++ < 2 ? 30 : 0);
    HeroDataSet::updateHeroList(call.state("hero"));
  });
  driver.open(Type::SoulConversion);
  tapAll({"SoulConversion/resource/chooseBtn"});
  driver.expect(Type::SoulList);
  EXPECT_EQ(widget("SoulList/scroll").number("count"), 2);
}

}  // namespace

// A bond offers its claim while its level is below the level that the server
// allows, and pays the diamonds that its button showed; the filters keep it
// while a claim waits, and while it is below its tenth level.
TEST_F(SoulScreens, ABondIsClaimedUpToExactlyItsAllowedLevelAndPaysWhatItShowed) {
  const int bondId = CollectionDataSet::getPlayerRelationshipList().front()->relationship_id;
  const auto setBond = [&](int level, int available) {
    driver.server().run([&](sandbox::Call& call) {
      sandbox::editRow(call.state("player_relationship"), "relationship_id", bondId)
          ->set("level", level)
          .set("available_level", available);
      CollectionDataSet::SetPlayerRelationship(call.state("player_relationship"));
    });
  };
  const auto isListedBy = [&](const char* filter) {
    tapAll({"Relationship/filterBtn", fmt::format("RelationshipFilter/options/{}", filter),
            "RelationshipFilter/confirmBtn"});
    const auto& items = widget("Relationship/scroll").view<RecyclingScrollList>().paramList();
    return std::ranges::any_of(items, [&](const Param& item) { return item.get<int>("relationship_id") == bondId; });
  };
  struct Case {
    int level, available;
    /// After a claim, when one is offered.
    bool claimAgain, waitingAfter, belowTenthAfter;
  };
  for (const auto& c : {Case{0, 1, false, false, true}, Case{3, 5, true, true, true}, Case{4, 4, false, false, true},
                        Case{9, 10, false, false, false}, Case{10, 10, false, false, false}}) {
    SCOPED_TRACE(fmt::format("level {} of {}", c.level, c.available));
    setBond(c.level, c.available);
    driver.open(Type::Relationship);
    const std::string row = "Relationship/scroll/0";
    ASSERT_EQ(textOf(row + "/nameText"), Locale::get(fmt::format("RELATIONSHIP.COLLECTION_{}", bondId)));
    const bool isOffered = c.level < c.available;
    EXPECT_EQ(widget(row + "/rewardBtn").isShown(), isOffered);
    if (isOffered) {
      std::string price = textOf(row + "/rewardBtn");
      std::erase_if(price, [](char ch) { return !std::isdigit(static_cast<unsigned char>(ch)); });
      const int64_t before = PlayerDataSet::playerCash()->totalCash();
      tapAll({row + "/rewardBtn"});
      EXPECT_EQ(PlayerDataSet::playerCash()->totalCash(), before + std::stoll(price));
      EXPECT_EQ(CollectionDataSet::getPlayerRelationship(bondId)->level, c.level + 1);
      EXPECT_EQ(widget(row + "/rewardBtn").isShown(), c.claimAgain);
    }
    const int level = CollectionDataSet::getPlayerRelationship(bondId)->level;
    EXPECT_EQ(textOf(row + "/levelText"),
              level == 10 ? Locale::get("RELATIONSHIP.LEVEL_MAX") : Locale::getValue("RELATIONSHIP.LEVEL", level));
    EXPECT_EQ(isListedBy("CanReceive"), isOffered ? c.waitingAfter : false);
    EXPECT_EQ(isListedBy("NotMax"), isOffered ? c.belowTenthAfter : c.level < 10);
    driver.back();
    driver.wait(0.3);
  }
}

// A book card offers the diamonds of the next grade to collect while that is
// within the knight's grade, up to exactly his grade, and each claim pays what
// the card showed.
// No knight of the sample content comes from a collaboration: that tab shows its placeholder and no card.
TEST_F(SoulScreens, TheCollaborationTabShowsItsPlaceholderWithoutGuests) {
  ASSERT_THAT(CollectionDataSet::getCollaborationHeroList(), IsEmpty());
  driver.open(Type::Collection);
  driver.tap("Collection/collaborationToggle");
  driver.wait(0.3);
  EXPECT_TRUE(widget("Collection/collaborationPlace/emptyObj").isShown());
  EXPECT_THAT(widget("Collection/collaborationPlace").object().getAllInChildren<SlotHeroCard>(), IsEmpty());
}

TEST_F(SoulScreens, ABookCardPaysForEachGradeUpToTheKnightsOwnWhatItShowed) {
  const auto fire = CollectionDataSet::getHeroList(Morvek::Attribute::Fire);
  const auto owned =
      std::ranges::find_if(fire, [](const auto& model) { return bool(HeroDataSet::getHero(model->id)); });
  ASSERT_NE(owned, fire.end());
  const int heroId = (*owned)->id;
  driver.server().run([&](sandbox::Call& call) {
    sandbox::editRow(call.state("hero"), "hero_id", heroId)->set("grade", 5).set("collection_grade", 3);
    HeroDataSet::updateHeroList(call.state("hero"));
  });
  driver.open(Type::Collection);
  driver.wait(0.3);
  const auto rewardBtn = [&] {
    for (const auto* card : widget("Collection/heroPanel").object().getAllInChildren<SlotHeroCard>()) {
      if (card->heroModel && card->heroModel->id == heroId)
        return ui::Node(*card->root().object().parent()).child("rewardBtn");
    }
    throw std::runtime_error("no card of the knight");
  };
  for (const int grade : {4, 5}) {
    ASSERT_TRUE(rewardBtn().isShown()) << grade;
    std::string price = ui::Markup::plain(ui::Text(rewardBtn()).get());
    std::erase_if(price, [](char ch) { return !std::isdigit(static_cast<unsigned char>(ch)); });
    const int64_t before = PlayerDataSet::playerCash()->totalCash();
    ui::Button(rewardBtn()).invoke();
    driver.wait(0.5);
    EXPECT_EQ(PlayerDataSet::playerCash()->totalCash(), before + std::stoll(price)) << grade;
    EXPECT_EQ(HeroDataSet::getHero(heroId)->collection_grade, grade);
  }
  EXPECT_FALSE(rewardBtn().isShown()) << "every grade collected";
}

// The captain's level and an origin's stand out exactly when they are the level
// that the link hands on.
TEST_F(SoulScreens, ALevelStandsOutExactlyWhenItIsTheOneThatTheLinkHandsOn) {
  const auto link = HeroDataSet::GetPlayerSoulLink();
  const int origin = link->originList.at(0);
  ASSERT_NE(origin, 0);
  const int captainLevel = PlayerDataSet::GetPlayerCaptain()->GetCaptainLevel(Party::PartyType::None);
  const int originLevel = HeroDataSet::getHero(origin)->GetHeroLevel(Party::PartyType::None);
  // The link's style wraps the whole text.
  const std::string style = HeroDataSet::WrapLinkLevelStr("");
  const auto standsOut = [&](std::string_view path) {
    return ui::Text(widget(path)).get().starts_with(style.substr(0, style.find('>') + 1));
  };
  for (const int level : {captainLevel, originLevel, std::max(captainLevel, originLevel) + 1}) {
    link->link_level = level;
    driver.open(Type::SoulLink);
    EXPECT_EQ(standsOut("SoulLink/captainLevelText"), level == captainLevel) << level;
    EXPECT_EQ(standsOut("SoulLink/origins/0/levelText"), level == originLevel) << level;
    driver.back();
    driver.wait(0.3);
  }
}

// The hero list's link button has a dot while a place of an origin that counts
// is empty, and none once they are all filled.
TEST_F(SoulScreens, TheLinkButtonHasADotUntilEveryOriginPlaceIsFilled) {
  const auto link = HeroDataSet::GetPlayerSoulLink();
  const int places = HeroDataSet::GetSoulLinkConstModel()->default_origin_count;
  std::vector<int> heroes;
  for (const auto& hero : HeroDataSet::getHeroList()) heroes.push_back(hero->hero_id);
  ASSERT_GE(countOf(heroes), places);
  driver.open(Type::HeroList);
  for (const int filled : {places - 1, places}) {
    link->originList.assign(places, 0);
    std::copy_n(heroes.begin(), filled, link->originList.begin());
    MM::pub(MM::Key::SoulLinkOriginChange);
    EXPECT_EQ(widget("HeroList/soulLinkBtn").flag("redDot"), filled < places) << filled << " of " << places;
  }
}
