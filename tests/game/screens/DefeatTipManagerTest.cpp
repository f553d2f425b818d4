/*
 * Checks which tips are offered after a defeat, when their popup may appear, and that it leaves
 * the shared loading overlay alone. The list and price tests need just a veteran's Session, while
 * the popup tests drive a running game. There the popup is raised by setting the defeat flag and
 * then calling ShowDefeatTip. The date that puts it off for a day sits in CSave, where a test can
 * rewrite it.
 */
#include "base/Containers.h"
#include "control/ui/UIManager.h"
#include "drive/Driver.h"
#include "game/combat/flow/CombatMain.h"
#include "game/data/player/PlayerResource.h"
#include "game/data_set/EngineDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/screens/DefeatTipManager.h"
#include "support/EnginePrices.h"
#include "support/Session.h"
#include "util/CSave.h"
#include "util/DateTime.h"
#include "util/LoadingManager.h"

using namespace DefeatTipManager;

TEST(DefeatTip, ListsTheFirstFourThatApplyAndEachHasItsLooks) {
  Session session(Account::Veteran);
  // Created before the tip calls so that the warnings they log are caught; the loop below calls
  // GetDesc for that alone.
  const LogCapture log;

  const auto tips = GetTipList();
  ASSERT_EQ(countOf(tips), TIP_COUNT);
  EXPECT_EQ(tips.front(), TipType::Return);
  EXPECT_THAT(tips, testing::Not(testing::Contains(TipType::PartyEdit)));
  for (const TipType tip : enumValues<TipType>()) {
    EXPECT_NO_THROW(IsShowShortcut(tip));
    if (tip != TipType::CaptainEquip) EXPECT_TRUE(GetIcon(tip)) << enumName(tip);
    GetDesc(tip);
  }
  EXPECT_THAT(log.warnings, testing::IsEmpty());
}

TEST(DefeatTip, NotTodayLastsADayAndAnUnreadableDateIsOver) {
  drive::Driver driver({.veteran = true});
  driver.start();
  // The flag is set anew for each try, and the popup is hidden again so that the next try starts
  // from a closed one.
  const auto showsAfterDefeat = [&] {
    SetDefeatFlag();
    ShowDefeatTip();
    const bool isShown = UIManager::isActive(UI::Type::DefeatTip);
    UIManager::hide(UI::Type::DefeatTip);
    stepFrames(2);
    return isShown;
  };
  // Moves the stored date back instead of moving the clock forward: at 23 hours the popup is still
  // held back, at 24 it shows.
  const auto closedHoursAgo = [](double hours) {
    CSave::SetString(CSAVE_DATE, DateTime::now().addHours(-hours).toString());
  };

  HideDefeatTip(false);
  EXPECT_TRUE(showsAfterDefeat());
  HideDefeatTip(true);
  closedHoursAgo(23);
  EXPECT_FALSE(showsAfterDefeat());
  closedHoursAgo(24);
  EXPECT_TRUE(showsAfterDefeat());
  CSave::SetString(CSAVE_DATE, "6. Januar");
  EXPECT_TRUE(showsAfterDefeat());
}

// Every stage's start asks for the popup. Shown, put off for the day, or with no defeat to answer, it lowered the
// transparent overlay, which it never raised: a guard that another screen held was taken from under it.
TEST(DefeatTip, LeavesTheTransparentOverlayToWhoeverRaisedIt) {
  using LoadingManager::LoadingType;
  drive::Driver driver({.veteran = true});
  driver.start();
  HideDefeatTip(false);
  // Kept in a local so that the hold lasts through both checks, the stage's start and the popup.
  const auto veil = LoadingManager::holdTransparent();
  driver.waitUntil(CombatMain::isStageChangeProc, "the next stage", 60);
  driver.waitUntil(CombatMain::isPlaying, "the stage to begin");
  EXPECT_TRUE(LoadingManager::GetNowLoading(LoadingType::Transparent)) << "a stage's start";
  SetDefeatFlag();
  ShowDefeatTip();
  ASSERT_TRUE(UIManager::isActive(UI::Type::DefeatTip));
  driver.wait(2);
  UIManager::hide(UI::Type::DefeatTip);
  stepFrames(2);
  EXPECT_TRUE(LoadingManager::GetNowLoading(LoadingType::Transparent)) << "the popup";
}

// The engine's tip is given once the metal reaches its next upgrade's price: not just under it, from exactly it.
TEST(DefeatTip, TheEnginesTipIsGivenFromItsPrice) {
  Session session(Account::Veteran);
  ASSERT_TRUE(findExactPrice(EngineDataSet::GetUpGradePrice, [](const PlayerEngine&) { return true; }));
  const BBNumber price = EngineDataSet::GetUpGradePrice(*EngineDataSet::playerEngine());
  for (const auto& [metal, isGiven] : {std::pair{price * BBNumber(0.999999), false}, std::pair{price, true},
                                       std::pair{price * BBNumber(1.000001), true}}) {
    PlayerDataSet::playerResource()->SetMetal(metal);
    // Rounding on the way into storage could turn 0.999999 of the price into the price itself, and
    // the case would then test the wrong side.
    ASSERT_EQ(PlayerDataSet::playerResource()->Metal().CompareTo(price), metal.CompareTo(price))
        << "the metal kept is on the same side of the price as " << metal.ToString();
    EXPECT_EQ(IsShowShortcut(TipType::Enchant), isGiven) << metal.ToString();
  }
}
