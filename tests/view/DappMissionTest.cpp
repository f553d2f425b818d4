/*
 * Raises two counters on the sandbox server, then follows the missions they complete through the
 * list, the single claim and the claim of all.
 */
#include "control/ui/UIManager.h"
#include "drive/Driver.h"
#include "game/data/mission/PlayerMission.h"
#include "game/data_set/DappMissionDataSet.h"
#include "sandbox/core/Call.h"
#include "support/Screens.h"

using testing::IsEmpty;
using UI::Type;

TEST(DappMissions, ClaimableOnesComeFirstAndAWalletTokenIsNeverClaimedHere) {
  drive::Driver driver({.veteran = true});
  driver.start();
  driver.server().run([](sandbox::Call& call) {
    call.count("GachaCount", 30);
    call.count("ReturnCount", 10);
  });
  driver.tap("StageMain/eventsBtn");
  driver.tap("StageMain/dappBtn");
  driver.expect(Type::Dapp);
  EXPECT_EQ(textOf("Dapp/scroll/0/titleText"), "Recruiting Drive");
  EXPECT_EQ(textOf("Dapp/scroll/1/titleText"), "Homeward Bound");  // claimable, but only in the wallet
  // This row is claimable, yet its button must send no request.
  driver.tap("Dapp/scroll/1/claimBtn");
  EXPECT_TRUE(driver.network().sentTo("mission/dapp_clear").empty());

  driver.tap("Dapp/allClearBtn");
  driver.expect(Type::RewardList);
  driver.wait(2);
  driver.back();
  driver.wait(0.5);
  // Mission 4 stays claimable after the claim of all, while the data set's CanClear is false: a
  // mission left to the wallet does not count, so the button goes dim.
  EXPECT_EQ(DappMissionDataSet::GetPlayerDappMission(2)->state, MissionModel::MissionState::Clear);
  EXPECT_EQ(DappMissionDataSet::GetPlayerDappMission(4)->state, MissionModel::MissionState::CanClear);
  EXPECT_FALSE(DappMissionDataSet::CanClear());
  EXPECT_FALSE(widget("Dapp/allClearBtn").flag("available"));
  EXPECT_THAT(driver.takeProblems(), IsEmpty());
}
