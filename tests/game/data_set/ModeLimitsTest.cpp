#include "game/data/gvg/PlayerGVG.h"
#include "game/data/mine/PlayerMagiciteMine.h"
#include "game/data_set/ArenaDataSet.h"
#include "game/data_set/ChatDataSet.h"
#include "support/Session.h"
#include "util/TimeControl.h"

// The client refuses before asking where the server would refuse; these are the same bounds, seen from the client.
TEST(ModeLimits, TheClientOffersWhatTheServerAllowsAndNoMore) {
  Session session;
  const int64_t now = TimeControl::getCurrentServerTime();

  const auto floors = Bean::makeBean<PlayerGVG>(Json::object({{"floor", 3}}));
  for (const auto [wanted, canPlay] : {std::pair(1, true), std::pair(4, true), std::pair(5, false)})
    EXPECT_EQ(floors->CanPlayFloor(wanted), canPlay) << "floor " << wanted;

  // One ad a day buys a mine ticket.
  for (const auto [used, canBuy] : {std::pair(0, true), std::pair(1, false)}) {
    const auto mine = Bean::makeBean<PlayerMagiciteMine>(Json::object({{"ticket", 1},
                                                                       {"ticket_update_at", now + 60},
                                                                       {"buy_ticket_adv_count", used},
                                                                       {"battle_id", "none"},
                                                                       {"battle_stage", ""}}));
    EXPECT_EQ(mine->CanBuyTicketAdv(), canBuy) << used << " used";
  }

  // The top league is the sixth.
  for (const auto [league, isTop] : {std::pair(5, false), std::pair(6, true)})
    EXPECT_EQ(ArenaDataSet::isTopLeague(league), isTop) << "league " << league;

  for (const auto [asked, channel] : {std::pair(9999, 9999), std::pair(10000, 1)}) {
    ChatDataSet::setCurChatChannel(asked);
    EXPECT_EQ(ChatDataSet::curChatChannel(), channel) << asked;
  }
}
