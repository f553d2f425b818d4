/*
 * Fills a player's floor battle records from JSON and checks them against the rules in GVGDataSet.
 * The pass check joins two records: the claimed levels of the pass and the tokens counted by
 * PlayerGVG.
 */
#include "game/data/gvg/PlayerGVG.h"

#include <algorithm>

#include "game/data/gvg/GVGModel.h"
#include "game/data_set/GVGDataSet.h"

void PlayerGVG::setdata(const Json& json) {
  BEAN_FILL(json, floor, token, accumulate_token, ticket, ticket_buy, last_ticket_at, refresh_at, battle_id,
            battle_floor);
}

// With floor at 4, floor 5 is open and 6 is not; cleared floors stay open. Tickets are not looked
// at.
bool PlayerGVG::CanPlayFloor(int wanted) const { return wanted <= floor + 1; }

void PlayerGVG::UpdateTicket() {
  const auto rules = GVGDataSet::GetConstModel();
  if (ticket >= rules->max_ticket) return;
  ++ticket;
  // Moves on by one tick and not to the present, so time left over counts towards the next ticket.
  // With a tick of 600, a start of 1000 and a present of 2300, two steps lead to 2200 and keep
  // 100.
  last_ticket_at += rules->ticket_tick;
}

void PlayerGVGFloor::setdata(const Json& json) { BEAN_FILL(json, floor, level, is_first_clear, damage); }

void PlayerGVGPass::setdata(const Json& json) { BEAN_FILL(json, player_id, base_level, gold_level, is_gold); }

bool PlayerGVGPass::CanGetReward() const {
  // Held in 64 bits so that the product with a level below is too.
  const int64_t tokensPerLevel = GVGDataSet::GetPassGVGModel()->level_score;
  const int earned = GVGDataSet::playerGVG()->accumulate_token;
  return std::ranges::any_of(GVGDataSet::GetPassGVGLevelModelList(), [&](const auto& row) {
    const bool isUnclaimed = base_level < row->level || (is_gold && gold_level < row->level);
    return isUnclaimed && earned >= row->level * tokensPerLevel;
  });
}

void PlayerGVGShop::setdata(const Json& json) { BEAN_FILL(json, shop_id, buy_count); }
