#pragma once

#include <cstdint>
#include <vector>

#include "game/data/Bean.h"
#include "game/reward/ResultItem.h"

/// A board of four by four cells, numbered row by row from 0.
struct PlayerBingo : Bean {
  static constexpr auto KEY = "player_bingo";

  static constexpr int LineCount = 10;

  int difficulty = 0;
  std::vector<int> obj_opened;
  int bingo_count = 0;  // openings held
  std::vector<int> reward_claimed;
  int achieve_reward_count = 0;  // the line count up to which rewards have been taken
  int total_bingo = 0;

  void setdata(const Json& json) override;
  /// Lines 0 to 3 are the rows, 4 to 7 the columns, 8 and 9 the diagonals.
  bool isLineComplete(int line) const;
};

struct BingoRewardModel : Bean {
  int difficulty = 0;
  int id = 0;  // the line
  ResultItem::Target rewardType = ResultItem::Target::None;
  int reward_id = 0;
  int64_t reward_amount = 0;

  void setdata(const Json& json) override;
};
using BingoOpenRewardModel = BingoRewardModel;

/// The reward for a number of complete lines.
struct BingoAchieveRewardModel : BingoRewardModel {
  int achieve_count = 0;

  void setdata(const Json& json) override;
};
