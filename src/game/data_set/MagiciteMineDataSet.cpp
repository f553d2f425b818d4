/*
 * Keeps the mine's tables, the player's mine record and a list of battle rewards in one state.
 * InitModel empties all of it before loading, so player data has to be set afterwards. Ticket
 * prices are keyed by the purchases already made, and the purchase limit is derived from those
 * keys.
 */
#include "game/data_set/MagiciteMineDataSet.h"

#include <algorithm>

#include "game/data/Table.h"
#include "game/data/mine/PlayerMagiciteMine.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/reward/ResultItem.h"

namespace MagiciteMineDataSet {
namespace {

struct State {
  Ref<MagiciteMineConstModel> constModel;
  Table<MagiciteMineStageModel, &MagiciteMineStageModel::stage> stages;
  Table<MagiciteMineBuyTicketModel, &MagiciteMineBuyTicketModel::buy_count> ticketPrices;
  // Stays 0 when the price table is empty.
  int maxBuyTicketCount = 0;

  Ref<PlayerMagiciteMine> player;
  RefList<ResultItem> battleRewards;
} state;

}  // namespace

void InitModel(const Json& json) {
  const Json& set = json.at("magicite_mine_model_set");
  state = {};
  state.constModel = Bean::makeBean<MagiciteMineConstModel>(set["const"]);
  state.stages.load(set["stage"]);
  state.ticketPrices.load(set["buy_ticket"]);
  // The row for n purchases made prices one more, hence the + 1: rows 0, 1 and 2 give a limit of
  // 3, and a lookup with 3 finds no price.
  for (const auto& price : state.ticketPrices.list())
    state.maxBuyTicketCount = std::max(state.maxBuyTicketCount, price->buy_count + 1);
}

Ref<MagiciteMineConstModel> GetConstModel() { return state.constModel; }

Ref<MagiciteMineStageModel> GetStageModel(int stage) { return state.stages.find(stage); }

RefList<MagiciteMineStageModel> GetStageModelList() { return state.stages.list(); }

Ref<MagiciteMineBuyTicketModel> GetBuyTicketModel(int purchasesMade) { return state.ticketPrices.find(purchasesMade); }

RefList<MagiciteMineBuyTicketModel> GetBuyTicketModelList() { return state.ticketPrices.list(); }

int MaxBuyTicketCount() { return state.maxBuyTicketCount; }

BBNumber GetMaxRewardMagicite(int stage) {
  // The two fields are added before the conversion, so 50 and 3 ask PlayerDataSet for 53. An
  // unknown stage gives zero.
  const auto row = GetStageModel(stage);
  return row ? PlayerDataSet::GetReturnMagicite(row->reward_standard + row->level) : BBNumber::Zero;
}

Ref<PlayerMagiciteMine> GetPlayerMagiciteMine() { return state.player; }

void SetPlayerMagiciteMine(const Json& json) { replaceFrom(state.player, json); }

RefList<ResultItem> BattleRewardList() { return state.battleRewards; }

void SetBattleReward(RefList<ResultItem> items) { state.battleRewards = std::move(items); }

}  // namespace MagiciteMineDataSet
