/*
 * Loses the reply to a claim that the server has already granted and checks that the client ends
 * up showing what the server holds. One parameterized test covers three claims: each branch loads
 * its page, sends its claim through claimAndLoseTheReply and checks its own data set, and the
 * balances are compared at the end for all three.
 */
#include <functional>
#include <string>

#include "base/Containers.h"
#include "drive/Driver.h"
#include "game/data/mail/MailView.h"
#include "game/data/mission/PeriodMissionModel.h"
#include "game/data/player/PlayerResource.h"
#include "game/data/shop/ShopModel.h"
#include "game/data_set/MailDataSet.h"
#include "game/data_set/PeriodMissionDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/ShopDataSet.h"
#include "game/logic/MailLogic.h"
#include "game/logic/PeriodMissionLogic.h"
#include "game/logic/ShopLogic.h"
#include "sandbox/core/Call.h"
#include "sandbox/features/Mail.h"
#include "support/Testing.h"

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

namespace {

using TokenType = ShopTokenModel::ShopTokenType;
using MissionState = MissionModel::MissionState;

constexpr int PeriodMission = 1;

/// A claim whose reply is lost after the server granted it: what the client shows once it has caught up.
struct LostClaim : testing::TestWithParam<std::string> {
  // The driver is a member, so it is already built when this body starts it.
  LostClaim() { driver.start(); }
  ~LostClaim() override { EXPECT_THAT(driver.takeProblems(), IsEmpty()); }

  // Has the server send the named document into a reply of its own and takes it from there,
  // without going through the client's data sets.
  Json held(const std::string& document) {
    return driver.server().run([&](sandbox::Call& call) { call.send(document); })[document];
  }

  /// Sends the claim, whose reply the network loses, and waits out the catch-up that follows.
  void claimAndLoseTheReply(const std::string& path, const std::function<void()>& claim) {
    // The reply is emptied on its way back, after the server has done its work.
    driver.network().spoil(path, [](engine::HttpReply& reply) { reply = {}; });
    claim();
    driver.wait(8);
    // The claim may go out once: catching up must not mean sending it again. A failure here leaves
    // this helper but not the test that called it.
    ASSERT_EQ(driver.network().sentTo(path).size(), 1u);
  }

  drive::Driver driver{{.veteran = true}};
};

TEST_P(LostClaim, TheScreensShowWhatTheServerHoldsOnceItHasCaughtUp) {
  const std::string path = GetParam();
  if (path == "mail/receive_all") {
    driver.server().run([](sandbox::Call& call) { sandbox::postReward(call, "A gift", "For you.", "Cash", 300); });
    MailLogic::Page({});
    driver.wait(1);
    ASSERT_FALSE(MailDataSet::GetMailList().empty());
    claimAndLoseTheReply(path, [] { MailLogic::ReceiveAll({}); });
    EXPECT_THAT(mapped(MailDataSet::GetMailList(), &MailView::title), Not(Contains("A gift"))) << "it was received";
  } else if (path == "shop/buy_token") {
    ShopLogic::Page({});
    driver.wait(1);
    claimAndLoseTheReply(path, [] { ShopLogic::BuyToken(TokenType::Diamond, 1, 0, 1, {}); });
    // Stays at -1 if the server has no such row, and the check against 4 then fails.
    int remaining = -1;
    for (const Json& row : held("player_shop_token")) {
      if (row["shop_type"].text() == "Diamond" && row["id"].asInt() == 1) remaining = row["remain_count"].asInt();
    }
    EXPECT_EQ(ShopDataSet::GetPlayerShopToken(TokenType::Diamond, 1)->remain_count, remaining);
    EXPECT_EQ(remaining, 4);
  } else {
    PeriodMissionLogic::Page({});
    driver.wait(1);
    const auto claimable = [] {
      for (const auto& row : PeriodMissionDataSet::GetPlayerDetailList(PeriodMission, 1)) {
        if (row->state == MissionState::CanClear) return row;
      }
      // A null reference says that no task can be claimed, which the caller asserts against before
      // it uses the result.
      return Ref<PlayerPeriodMissionDetail>();
    };
    const auto detail = claimable();
    ASSERT_TRUE(detail) << "a task of the first day is done";
    claimAndLoseTheReply(path, [&] { PeriodMissionLogic::ClearDetail(PeriodMission, 1, detail->detail_id, {}); });
    // Looked up again by id, since the catch-up may have replaced the row that detail refers to.
    EXPECT_EQ(PeriodMissionDataSet::GetPlayerDetail(PeriodMission, 1, detail->detail_id)->state, MissionState::Clear);
  }
  EXPECT_EQ(PlayerDataSet::playerCash()->cash1, held("player_cash")["cash1"].asInt()) << "the balance";
  EXPECT_EQ(PlayerDataSet::playerResource()->gacha_ticket, held("player_resource")["gacha_ticket"].asInt());
}

INSTANTIATE_TEST_SUITE_P(, LostClaim,
                         testing::Values("mail/receive_all", "shop/buy_token", "period_mission/clear_detail"),
                         [](const auto& test) {
                           // Test names may hold letters and digits but no slash, so
                           // "mail/receive_all" becomes "mailreceiveall".
                           std::string name = test.param;
                           std::erase_if(name, [](char letter) { return !std::isalnum(letter); });
                           return name;
                         });

}  // namespace
