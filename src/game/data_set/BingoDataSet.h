#pragma once

#include "base/Ref.h"

struct BingoAchieveRewardModel;
struct BingoRewardModel;
class Json;
struct PlayerBingo;

namespace BingoDataSet {

void InitModel(const Json& json);
/// The reward of one line.
Ref<BingoRewardModel> GetBingoRewardModelList(int difficulty, int id);
/// Nothing in the game calls it.
Ref<BingoAchieveRewardModel> GetBingoAchieveRewardModelList(int difficulty, int id);
RefList<BingoAchieveRewardModel> GetBingoAchieveRewardModelList(int difficulty);

Ref<PlayerBingo> GetPlayerBingo();
void SetPlayerBingo(const Json& json);
/// Whether a reward for a number of lines is waiting.
bool CanGetAchieveReward();

}  // namespace BingoDataSet
