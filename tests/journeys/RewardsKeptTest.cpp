/*
 * Claims rewards of several kinds in a child process, then starts a second driver here on the same
 * data folder and checks that the claims still stand. As the two games share no memory, what the
 * second one shows of the claims has come through the folder.
 */
#include <filesystem>

#include <unistd.h>

#include "drive/Driver.h"
#include "game/data/mission/PlayerMission.h"
#include "game/data/pass/PassModel.h"
#include "game/data/refferal/Refferal.h"
#include "game/data_set/MailDataSet.h"
#include "game/data_set/MissionDataSet.h"
#include "game/data_set/PassDataSet.h"
#include "game/data_set/RefferalDataSet.h"
#include "game/logic/MailLogic.h"
#include "game/logic/MissionLogic.h"
#include "game/logic/PassLogic.h"
#include "game/logic/RefferalLogic.h"
#include "sandbox/core/Call.h"
#include "support/Testing.h"

using testing::IsEmpty;

namespace {

constexpr int Marigold = 9005;

void claimEverything(const std::filesystem::path& dataDir) {
  drive::Driver driver({.veteran = true, .dataDir = dataDir});
  driver.start();
  driver.server().run([](sandbox::Call& call) { call.count("ReturnCount", 1); });
  MissionLogic::Page({});
  MailLogic::Page({});
  // Gives the two lists time to arrive before anything is claimed from them.
  driver.wait(0.5);
  MailLogic::ReceiveAll({});
  MissionLogic::MissionClear(MissionModel::MissionType::Daily, 105, {});
  RefferalLogic::refferalPlayer(Marigold, {});
  PassLogic::ContentsAllClear(1, {});
  // The claims go out without callbacks, so the replies get this time before the game quits.
  driver.wait(2);
  // A failure here returns at once, without the quit and the check for problems below.
  ASSERT_EQ(RefferalDataSet::getPlayerRefferal()->refferal_id, Marigold);
  driver.quit();
  EXPECT_THAT(driver.takeProblems(), IsEmpty());
}

}  // namespace

TEST(RewardsKept, MailMissionsReferralsAndPassesAreAsTheyWereAtTheNextStart) {
  const TestFolder dataDir("rewards-kept");
  // Without the claims, the checks below would mean nothing, so a failed child ends the test.
  ASSERT_TRUE(passesInAnotherProcess([&] { claimEverything(dataDir); }));

  drive::Driver driver({.veteran = true, .dataDir = dataDir});
  driver.start();
  MailLogic::Page({});
  MissionLogic::Page({});
  RefferalLogic::page({});
  driver.wait(1);
  const auto mails = MailDataSet::GetMailList();
  EXPECT_EQ(mails.size(), 2u) << "the choice of a knight and the notice wait";
  EXPECT_GE(MailDataSet::GetDeleteMailList().size(), 4u);
  EXPECT_EQ(MissionDataSet::GetLimit(105)->state, MissionModel::MissionState::Clear);
  EXPECT_EQ(RefferalDataSet::getPlayerRefferal()->refferal_id, Marigold);
  EXPECT_GT(PassDataSet::GetPlayerPassContents(1)->base_level, 0);
  EXPECT_THAT(driver.takeProblems(), IsEmpty());
}
