/*
 * Stores the bingo rewards by difficulty and id together with the player's board, and tells
 * whether a reward for completed lines can be claimed. That answer is computed from the board and
 * the table on each call, so it follows every change of either.
 */
#include "game/data_set/BingoDataSet.h"

#include <algorithm>

#include "game/data/Table.h"
#include "game/data/event/PlayerBingo.h"

namespace BingoDataSet {
namespace {

struct State {
  Table<BingoRewardModel, &BingoRewardModel::difficulty, &BingoRewardModel::id> lineRewards;
  Table<BingoAchieveRewardModel, &BingoAchieveRewardModel::difficulty, &BingoAchieveRewardModel::id> achieveRewards;
  Ref<PlayerBingo> board;
} state;

}  // namespace

void InitModel(const Json& json) {
  const Json& set = json.at("bingo");
  state = {};
  state.lineRewards.load(set["bingo_reward_model"]);
  state.achieveRewards.load(set["bingo_achieve_reward_model"]);
}

// Returns a single row in spite of its name.
Ref<BingoRewardModel> GetBingoRewardModelList(int difficulty, int id) { return state.lineRewards.find(difficulty, id); }

Ref<BingoAchieveRewardModel> GetBingoAchieveRewardModelList(int difficulty, int id) {
  return state.achieveRewards.find(difficulty, id);
}

RefList<BingoAchieveRewardModel> GetBingoAchieveRewardModelList(int difficulty) {
  return state.achieveRewards.list(difficulty);
}

Ref<PlayerBingo> GetPlayerBingo() { return state.board; }

void SetPlayerBingo(const Json& json) { replaceFrom(state.board, json); }

bool CanGetAchieveReward() {
  const auto board = state.board;
  // Without a board nothing is waiting. `achieve_reward_count` is compared with line counts, not
  // with a number of rewards taken. For steps at 3 and 6 lines and a total of 5, a value of 0
  // makes step 3 claimable; at 3 that step is done and step 6 is not reached.
  return board && std::ranges::any_of(state.achieveRewards.list(board->difficulty), [&](const auto& step) {
           return board->total_bingo >= step->achieve_count && board->achieve_reward_count < step->achieve_count;
         });
}

}  // namespace BingoDataSet
