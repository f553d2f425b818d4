/*
 * Sends the starry coast requests and spreads each reply over StarryCoastDataSet and RelicDataSet
 * before the caller's callback runs. The board, the map progress and the finds have a helper each,
 * and a handler uses those that its reply calls for. Both ways to dig end in afterDig, which
 * stores the board, applies the finds and passes on what changed. Callbacks wait in slots, one per
 * request.
 */
#include "game/logic/StarryCoastLogic.h"

#include "base/Json.h"
#include "control/ui/UIManager.h"
#include "game/data/Table.h"
#include "game/data/relic/Relic.h"
#include "game/data/starry_coast/PlayerStarryCoast.h"
#include "game/data_set/RelicDataSet.h"
#include "game/data_set/StarryCoastDataSet.h"
#include "game/logic/Operation.h"
#include "game/reward/ResultItem.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/Screens.h"

namespace StarryCoastLogic {
namespace {

using namespace Operation;

struct Slots {
  Callback<> _pageCb, _createMapCb, _researchLevelUpCb, _finishCb;
  DigCallback _selectTileCb, _coastGunCb;
  Callback<Ref<ResultItem>> _buyCoastShovelCb;
  Callback<RefList<RelicTileGetView>, RefList<RewardTileGetView>> _sweepCb;
} slots;

// Reads the rows under the type's own KEY, so the type alone picks the part of the reply.
template <class T>
RefList<T> listed(const Response& res) {
  return rowsOf<T>(res.json[T::KEY]);
}

// Stores the four layers of the board together, so that sand, relics, obstacles and rewards come
// from the same reply.
void storeBoard(const Json& reply) {
  StarryCoastDataSet::SetPlayerTile(reply[PlayerStarryCoastTile::KEY]);
  StarryCoastDataSet::SetPlayerRelicTile(reply[PlayerStarryCoastRelicTile::KEY]);
  StarryCoastDataSet::SetPlayerObstacleTile(reply[PlayerStarryCoastObstacleTile::KEY]);
  StarryCoastDataSet::SetPlayerRewardTile(reply[PlayerStarryCoastRewardTile::KEY]);
}

// The map and the list of unlocked maps change together when a dig or a finish moves the player
// on.
void storeProgress(const Json& reply) {
  StarryCoastDataSet::SetPlayerMap(reply[PlayerStarryCoastMap::KEY]);
  StarryCoastDataSet::SetUnlockMapList(reply["unlock_map"].text(""));
}

// The relics are stored before the result is applied, whose rewards and missions may lead to code
// that reads them.
void applyFinds(const Response& res) {
  RelicDataSet::SetPlayerRelicList(res.json[PlayerRelic::KEY]);
  applyResult(res);
}

// Takes the slot of whichever request dug. The board is stored first, so a callback that redraws
// the listed points reads their new state. The points are taken from the tile rows of the reply:
// three rows give three points.
void afterDig(const Response& res, const DigCallback& slot) {
  storeBoard(res.json);
  applyFinds(res);
  finishEndFirst(slot, mapped(listed<PlayerStarryCoastTile>(res), &StarryCoastCell::point),
                 listed<RelicTileGetView>(res), listed<RewardTileGetView>(res));
}

// Status 500 gets the system popup. Any other failure is first offered to the session handling,
// and only if that declines it does the ordinary popup show the refusal. The overlay ends on each
// of these paths.
void AfterSelectTileFailed(const Response& res) {
  if (res.statusCode == 500) {
    UIManager::showSystemPopup(refusalText(res));
  } else if (!Comm::handleSessionEnd(res)) {
    UIManager::showYesPopup(refusalText(res));
  }
  endOverlay();
}

}  // namespace

void Page(Callback<> cb) {
  slots._pageCb = std::move(cb);
  send("starry_coast/page", {}, [](const Response& res) {
    StarryCoastDataSet::SetPlayer(res.json[PlayerStarryCoast::KEY]);
    StarryCoastDataSet::SetPlayerMap(res.json[PlayerStarryCoastMap::KEY]);
    storeBoard(res.json);
    StarryCoastDataSet::SetPlayerResearch(res.json[PlayerStarryCoastResearch::KEY]);
    applyMissions(res);
    finishEndFirst(slots._pageCb);
  });
}

void CreateMap(int mapId, Callback<> cb) {
  slots._createMapCb = std::move(cb);
  send("starry_coast/create_map", {{"map_id", mapId}}, [](const Response& res) {
    // Must come before the new rows are stored; afterwards it would wipe them.
    StarryCoastDataSet::ClearBoard();
    StarryCoastDataSet::SetPlayerMap(res.json[PlayerStarryCoastMap::KEY]);
    storeBoard(res.json);
    finishEndFirst(slots._createMapCb);
  });
}

void SelectTile(engine::Vec2 point, DigCallback cb, Callback<> failCb) {
  slots._selectTileCb = std::move(cb);
  send("starry_coast/select_tile", {{"pos_x", point.x}, {"pos_y", point.y}},
       [](const Response& res) {
         // Only this way of digging stores the map and the unlocked maps from its reply; CoastGun
         // goes straight to afterDig.
         storeProgress(res.json);
         afterDig(res, slots._selectTileCb);
       },
       {.onFailure = AfterSelectTileFailed, .afterFailure = std::move(failCb)});
}

void CoastGun(engine::Vec2 point, DigCallback cb, Callback<> failCb) {
  slots._coastGunCb = std::move(cb);
  send("starry_coast/coast_gun", {{"pos_x", point.x}, {"pos_y", point.y}},
       [](const Response& res) { afterDig(res, slots._coastGunCb); }, {.afterFailure = std::move(failCb)});
}

void BuyCoastShovel(Callback<Ref<ResultItem>> cb) {
  slots._buyCoastShovelCb = std::move(cb);
  send("starry_coast/buy_coast_shovel", {}, [](const Response& res) {
    finishEndFirst(slots._buyCoastShovelCb,
                   applyResult(res, ResultItemUtil::setResultItemAndGetAcquireOne, {.missions = false}));
  });
}

void ResearchLevelUp(int researchId, Callback<> cb) {
  slots._researchLevelUpCb = std::move(cb);
  send("starry_coast/research_level_up", {{"research_id", researchId}}, [](const Response& res) {
    StarryCoastDataSet::SetPlayerResearch(res.json[PlayerStarryCoastResearch::KEY]);
    applyResult(res, {.missions = false});
    finishEndFirst(slots._researchLevelUpCb);
  });
}

void Finish(Callback<> cb) {
  slots._finishCb = std::move(cb);
  send("starry_coast/finish", {}, [](const Response& res) {
    StarryCoastDataSet::SetPlayer(res.json[PlayerStarryCoast::KEY]);
    // Stores the map and the unlocked maps; the tiles of the board are left as they are, and
    // CreateMap clears them.
    storeProgress(res.json);
    finishEndFirst(slots._finishCb);
  });
}

void Sweep(Callback<RefList<RelicTileGetView>, RefList<RewardTileGetView>> cb) {
  slots._sweepCb = std::move(cb);
  send("starry_coast/sweep", {}, [](const Response& res) {
    // A sweep stores the map but no board, so its finds reach the caller only as the two lists
    // below.
    StarryCoastDataSet::SetPlayerMap(res.json[PlayerStarryCoastMap::KEY]);
    applyFinds(res);
    finishEndFirst(slots._sweepCb, listed<RelicTileGetView>(res), listed<RewardTileGetView>(res));
  });
}

}  // namespace StarryCoastLogic
