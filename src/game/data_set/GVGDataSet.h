#pragma once

#include "base/Ref.h"

class Json;
struct GVGConstModel;
struct GVGFloorModel;
struct GVGShopModel;
struct PassGVGLevelModel;
struct PassGVGModel;
struct PlayerGVG;
struct PlayerGVGFloor;
struct PlayerGVGPass;
struct PlayerGVGShop;
struct ResultItem;

/// The floor battles: a seasonal climb that pays tokens, with a pass and a shop.
namespace GVGDataSet {

void InitModel(const Json& json);
Ref<GVGConstModel> GetConstModel();
Ref<GVGFloorModel> GetFloorModel(int floor);
RefList<GVGFloorModel> GetFloorModelList();
/// That of the table's last row.
int MaxFloor();
Ref<GVGShopModel> GetShopModel(int shopId);
RefList<GVGShopModel> GetShopModelList();
Ref<PassGVGModel> GetPassGVGModel();
Ref<PassGVGLevelModel> GetPassGVGLevelModel(int level);
RefList<PassGVGLevelModel> GetPassGVGLevelModelList();

Ref<PlayerGVG> playerGVG();
Ref<PlayerGVGPass> playerGVGPass();
// Both publish `GVGPassUpdated`.
/// The running season's "start_at", "end_at" and "view_end_at", which the server's calendar sets in place of the
/// table's; absent, the table's stay.
void SetSeason(const Json& json);
void SetPlayerGVG(const Json& json);
void SetPlayerGVGPass(const Json& json);
Ref<PlayerGVGFloor> GetPlayerFloor(int floor);
Ref<PlayerGVGShop> GetPlayerShop(int shopId);
// Both take one record or an array.
void SetPlayerFloor(const Json& json);
void SetPlayerShop(const Json& json);
RefList<ResultItem> BattleRewardList();
void SetBattleRewardList(RefList<ResultItem> items);

}  // namespace GVGDataSet
