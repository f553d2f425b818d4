/*
 * Reads the bingo board and its rewards from JSON, and tells whether a line is full. Completeness
 * is worked out from the opened cells on each call, not stored.
 */
#include "game/data/event/PlayerBingo.h"

#include <algorithm>
#include <array>

#include "base/Containers.h"

namespace {

// The cell in row r and column c is 4 * r + c, so the falling diagonal steps by 5 and the rising
// one by 3. The order is that of the line numbers and must not change without them.
constexpr std::array<std::array<int, 4>, PlayerBingo::LineCount> Lines{{{0, 1, 2, 3},
                                                                        {4, 5, 6, 7},
                                                                        {8, 9, 10, 11},
                                                                        {12, 13, 14, 15},
                                                                        {0, 4, 8, 12},
                                                                        {1, 5, 9, 13},
                                                                        {2, 6, 10, 14},
                                                                        {3, 7, 11, 15},
                                                                        {0, 5, 10, 15},
                                                                        {3, 6, 9, 12}}};

}  // namespace

void PlayerBingo::setdata(const Json& json) {
  BEAN_FILL(json, difficulty, obj_opened, bingo_count, reward_claimed, achieve_reward_count, total_bingo);
}

bool PlayerBingo::isLineComplete(int line) const {
  return std::ranges::all_of(Lines.at(line), [&](int cell) { return contains(obj_opened, cell); });
}

void BingoRewardModel::setdata(const Json& json) {
  BEAN_FILL(json, difficulty, id, reward_id, reward_amount);
  read(json, "reward_type", rewardType);
}

void BingoAchieveRewardModel::setdata(const Json& json) {
  BingoRewardModel::setdata(json);
  BEAN_FILL(json, achieve_count);
}
