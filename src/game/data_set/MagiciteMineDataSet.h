#pragma once

#include "base/BBNumber.h"
#include "base/Ref.h"

class Json;
struct MagiciteMineBuyTicketModel;
struct MagiciteMineConstModel;
struct MagiciteMineStageModel;
struct PlayerMagiciteMine;
struct ResultItem;

/// The magicite mine: timed stages against a heap of crystals.
namespace MagiciteMineDataSet {

void InitModel(const Json& json);
Ref<MagiciteMineConstModel> GetConstModel();
Ref<MagiciteMineStageModel> GetStageModel(int stage);
RefList<MagiciteMineStageModel> GetStageModelList();
Ref<MagiciteMineBuyTicketModel> GetBuyTicketModel(int purchasesMade);
/// Nothing in the game calls it.
RefList<MagiciteMineBuyTicketModel> GetBuyTicketModelList();
/// Purchases a day.
int MaxBuyTicketCount();
BBNumber GetMaxRewardMagicite(int stage);

Ref<PlayerMagiciteMine> GetPlayerMagiciteMine();
void SetPlayerMagiciteMine(const Json& json);
RefList<ResultItem> BattleRewardList();
void SetBattleReward(RefList<ResultItem> items);

}  // namespace MagiciteMineDataSet
