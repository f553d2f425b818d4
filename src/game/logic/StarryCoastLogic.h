#pragma once

#include <vector>

#include "base/Callback.h"
#include "base/Ref.h"
#include "engine/core/Geometry.h"

struct RelicTileGetView;
struct ResultItem;
struct RewardTileGetView;

namespace StarryCoastLogic {

/// Receives the places whose sand changed, and what was uncovered.
using DigCallback = Callback<std::vector<engine::Vec2>, RefList<RelicTileGetView>, RefList<RewardTileGetView>>;

void Page(Callback<> cb);
void CreateMap(int mapId, Callback<> cb);
// The two ways to dig. `failCb` runs after the error popup has been raised, so that the board takes touches again.
void SelectTile(engine::Vec2 point, DigCallback cb, Callback<> failCb = {});
void CoastGun(engine::Vec2 point, DigCallback cb, Callback<> failCb = {});
void BuyCoastShovel(Callback<Ref<ResultItem>> cb);
void ResearchLevelUp(int researchId, Callback<> cb);
/// Leaves the open map.
void Finish(Callback<> cb);
void Sweep(Callback<RefList<RelicTileGetView>, RefList<RewardTileGetView>> cb);

}  // namespace StarryCoastLogic
