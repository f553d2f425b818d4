#include "base/Containers.h"
#include "control/ui/UIManager.h"
#include "drive/Driver.h"
#include "engine/ui/Widgets.h"
#include "game/data/player/PlayerResource.h"
#include "game/data/refferal/Refferal.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/RefferalDataSet.h"
#include "sandbox/core/Call.h"
#include "support/Driving.h"
#include "support/Screens.h"
#include "util/Locale.h"
#include "util/MM.h"

using testing::IsEmpty;
using UI::Type;

namespace {

constexpr int Squall = 9010;  // a made-up player whose name looks like markup

struct Refferals : testing::Test {
  Refferals() {
    driver.start();
    driver.tap("StageMain/menuBtn");
    driver.tap("QuickMenu/recommendBtn");
    driver.expect(Type::Refferal);
  }
  ~Refferals() override { EXPECT_THAT(driver.takeProblems(), IsEmpty()); }

  void search(std::string_view name) {
    driver.tap("Refferal/input");
    driver.type(name);
    driver.tap("Refferal/searchBtn");
    driver.wait(0.5);
  }

  drive::Driver driver{{.veteran = true}};
};

}  // namespace

TEST_F(Refferals, APlayerFoundByNameIsNamedOnceAndShownLiterally) {
  search("s");
  EXPECT_TRUE(driver.network().sentTo("refferal/search").empty());  // one letter is too few
  driver.tap("CommonPopup/yesBtn");
  search("q");  // now "sq"
  EXPECT_EQ(textOf("Refferal/scroll/0/nameText"), "<color=#ff0000>Squall</color>");
  driver.tap("Refferal/scroll/0");
  driver.expect(Type::RefferalConfirm);
  driver.tap("RefferalConfirm/confirmBtn");
  closeRewards(driver);
  EXPECT_EQ(RefferalDataSet::getPlayerRefferal()->refferal_id, Squall);
  EXPECT_TRUE(widget("Refferal/completeObj").isShown());
  EXPECT_FALSE(widget("Refferal/searchObj").isShown());
  // The referrer's own row offers no second registration.
  driver.tap("Refferal/referrerSlot");
  driver.wait(0.5);
  EXPECT_FALSE(UIManager::isActive(Type::RefferalConfirm));
  driver.server().run(
      [](sandbox::Call& call) { EXPECT_EQ(call.state("player_refferal")["refferal_id"].asInt(), Squall); });
}

// Every tier reached shows its Claim, whatever is taken before it, and a claim pays that tier with the unpaid ones
// before it, all in one popup.
TEST_F(Refferals, EveryReachedTierHasItsClaimWhichPaysTheUnpaidOnesBeforeIt) {
  const auto states = [] {
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i)
      seen.push_back(static_cast<int>(widget(fmt::format("Refferal/tiers/{}", i)).number("state")));
    return seen;
  };
  // Six players named the veteran: the first three tiers are reached, and the last waits for its count.
  EXPECT_THAT(states(), testing::ElementsAre(2, 2, 2, 3));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(driver.canTap(fmt::format("Refferal/tiers/{}/claimBtn", i)), i < 3) << i;
  // The padlock marks the tiers whose count is not reached, and no other.
  const auto padlocks = [] {
    std::vector<bool> locked;
    for (int i = 0; i < 4; ++i) locked.push_back(widget(fmt::format("Refferal/tiers/{}/rewardSlot", i)).flag("locked"));
    return locked;
  };
  EXPECT_THAT(padlocks(), testing::ElementsAre(false, false, false, true));
  const auto cash = PlayerDataSet::playerCash()->totalCash();
  const int tickets = PlayerDataSet::playerResource()->gacha_ticket;
  driver.tap("Refferal/tiers/2/claimBtn");
  driver.expect(Type::RewardList);
  EXPECT_EQ(driver.network().sentTo("refferal/refferal_reward").size(), 1u) << "one claim pays the three";
  closeRewards(driver);
  EXPECT_EQ(PlayerDataSet::playerCash()->totalCash(), cash + 300 + 1000);
  EXPECT_EQ(PlayerDataSet::playerResource()->gacha_ticket, tickets + 5);
  EXPECT_THAT(states(), testing::ElementsAre(0, 0, 0, 1));
  EXPECT_THAT(padlocks(), testing::ElementsAre(false, false, false, true));
  const auto& taken = RefferalDataSet::getPlayerRefferal()->reward_recv;
  EXPECT_TRUE(taken[0] && taken[1] && taken[2] && !taken[3]);
}

// The last tier is offered from exactly its count of players, and waits one short of it.
TEST_F(Refferals, TheLastTierIsOfferedAtExactlyItsCount) {
  const int count = RefferalDataSet::getRefferalConstModel()->tiers.back().reward_refferal_count;
  for (const auto& [referred, state] : {std::pair{count - 1, 1}, std::pair{count, 2}}) {
    driver.server().run([&](sandbox::Call& call) {
      Json& mine = call.state("player_refferal");
      mine.set("total_refferal_count", referred);
      for (int tier = 1; tier <= 3; ++tier) mine.set(fmt::format("reward_recv{}", tier), true);
    });
    driver.back();
    driver.wait(0.5);
    if (!UIManager::isActive(Type::QuickMenu)) driver.tap("StageMain/menuBtn");
    driver.tap("QuickMenu/recommendBtn");
    driver.expect(Type::Refferal);
    driver.wait(0.5);
    EXPECT_EQ(widget("Refferal/tiers/3").number("state"), state) << referred;
  }
}

// A search that finds only the player himself says that he cannot be his own referrer, not that nobody has his name.
TEST_F(Refferals, ASearchForOnesOwnNameSaysSoRatherThanThatNobodyIsCalledThat) {
  for (const auto& [name, key] :
       {std::pair{"Skylark", "RECOMMEND.NOT_YOURSELF"}, {"Nobody here", "RECOMMEND.NO_RESULT"}}) {
    ui::Input(widget("Refferal/input")).set("");
    search(name);
    EXPECT_TRUE(widget("Refferal/noResultText").isShown()) << name;
    EXPECT_EQ(textOf("Refferal/noResultText"), Locale::get(key)) << name;
  }
}

// A tier's padlock goes at exactly the count of players that it asks for, and not one player earlier.
TEST_F(Refferals, ATiersPadlockGoesAtExactlyItsCountOfPlayers) {
  auto& mine = *RefferalDataSet::getPlayerRefferal();
  const auto& tiers = RefferalDataSet::getRefferalConstModel()->tiers;
  mine.reward_recv = {};
  for (int k = 0; k < countOf(tiers); ++k) {
    for (const int shortBy : {1, 0}) {
      mine.total_refferal_count = tiers[k].reward_refferal_count - shortBy;
      MM::pub(MM::Key::RefferalChange);
      for (int i = 0; i < countOf(tiers); ++i) {
        EXPECT_EQ(widget(fmt::format("Refferal/tiers/{}/rewardSlot", i)).flag("locked"),
                  mine.total_refferal_count < tiers[i].reward_refferal_count)
            << "tier " << k << ", " << shortBy << " short, slot " << i;
      }
    }
  }
}
