#include "base/Containers.h"
#include "drive/Driver.h"
#include "game/data/mail/MailView.h"
#include "game/data/player/PlayerResource.h"
#include "game/data_set/MailDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/MailLogic.h"
#include "sandbox/core/Call.h"
#include "sandbox/features/Mail.h"
#include "support/Testing.h"

namespace {

using Type = MailView::MailViewType;

struct Balances {
  int64_t cash = 0;
  int essence = 0;
  int tickets = 0;

  static Balances held() {
    return {PlayerDataSet::playerCash()->cash1, PlayerDataSet::playerResource()->essence,
            PlayerDataSet::playerResource()->gacha_ticket};
  }
  bool operator==(const Balances&) const = default;
};

void PrintTo(const Balances& balances, std::ostream* out) {
  *out << fmt::format("{} diamonds, {} essence, {} tickets", balances.cash, balances.essence, balances.tickets);
}

int64_t idOf(const std::string& title) {
  const auto mail =
      firstWhere(MailDataSet::GetMailList(), [&](const Ref<MailView>& mail) { return mail->title == title; });
  return mail ? mail->id : 0;
}

}  // namespace

// The reply to a claim that comes late carries the balances as they stood when the server granted it, which the reply
// to a claim made after it has already passed: the client keeps the later balances, in which both claims are counted. A
// later reply that brings no balances leaves the late one's to be taken.
TEST(LateReply, LeavesTheBalancesThatALaterReplyBrought) {
  drive::Driver driver{{.veteran = true}};
  driver.start();
  driver.server().run([](sandbox::Call& call) {
    sandbox::postReward(call, "Diamonds first", "", "Cash", 300);
    sandbox::postReward(call, "Tickets first", "", "GachaTicket", 5);
    sandbox::postReward(call, "Diamonds next", "", "Cash", 40);
    sandbox::postReward(call, "Essence next", "", "Essence", 200);
    sandbox::postReward(call, "Essence alone", "", "Essence", 70);
  });
  MailLogic::Page({});
  driver.wait(1);
  const Balances before = Balances::held();
  const Balances after{before.cash + 340, before.essence + 270, before.tickets + 5};

  for (const auto& [first, next] :
       {std::pair{"Diamonds first", "Diamonds next"}, {"Tickets first", "Essence next"}, {"Essence alone", ""}}) {
    SCOPED_TRACE(first);
    const int64_t firstId = idOf(first), nextId = idOf(next);
    ASSERT_NE(firstId, 0);
    driver.network().delay("mail/receive", 5);
    MailLogic::Receive(Type::Reward, firstId, {});
    if (nextId != 0) MailLogic::Receive(Type::Reward, nextId, {});
    if (nextId == 0) MailLogic::Page({});
    driver.wait(7);
  }
  EXPECT_EQ(Balances::held(), after);
  EXPECT_THAT(driver.takeProblems(), testing::IsEmpty());
}
