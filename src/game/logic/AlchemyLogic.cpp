/*
 * Sends the alchemy requests and spreads each reply over the data sets before the caller is told.
 * The replies all refresh the offers first; creations then record their result, take in the items
 * and have the equipment hints recomputed. The two batch requests share afterCreationMulti, which
 * also updates heroes and resources.
 */
#include "game/logic/AlchemyLogic.h"

#include "game/data/alchemy/PlayerAlchemy.h"
#include "game/data_set/AlchemyDataSet.h"
#include "game/data_set/EquipmentDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/Operation.h"

using namespace Operation;

namespace AlchemyLogic {
namespace {

struct Slots {
  Callback<> _pageCb, _refreshHeroCb, _creationCb, _creationSpecialCb;
} slots;

void storeOffers(const Response& res) { AlchemyDataSet::SetPlayerAlchemy(res.json[PlayerAlchemy::KEY]); }

// Takes the slot by reference because both batch requests end here, each with its own callback.
// The hints are recomputed only after the items and heroes are stored, since they would otherwise
// be worked out from the old stock.
void afterCreationMulti(const Response& res, const Callback<>& slot) {
  storeOffers(res);
  AlchemyDataSet::SetAlchemyResultList(res.json["alchemy_result"]);
  applyResult(res);
  HeroDataSet::updateHeroList(res.json["hero"]);
  EquipmentDataSet::UpdateCanEquip();
  PlayerDataSet::SetPlayerResource(res.json["player_resource"]);
  finish(slot);
}

}  // namespace

void Page(Callback<> cb) {
  slots._pageCb = std::move(cb);
  send("alchemy/page", {}, [](const Response& res) {
    storeOffers(res);
    finish(slots._pageCb);
  });
}

void RefreshHero(int tier, Callback<> cb) {
  slots._refreshHeroCb = std::move(cb);
  send("alchemy/refresh_hero", {{"tier", tier}}, [](const Response& res) {
    storeOffers(res);
    applyResult(res);
    finish(slots._refreshHeroCb);
  });
}

void Creation(int heroId, Morvek::EquipPart part, int tier, Callback<> cb) {
  // This slot is shared with CreationMulti, so the two must not be under way together: the later
  // call replaces the callback of the earlier.
  slots._creationCb = std::move(cb);
  send("alchemy/creation", {{"hero_id", heroId}, {"part", part}, {"tier", tier}}, [](const Response& res) {
    storeOffers(res);
    AlchemyDataSet::SetAlchemyResult(res.json["alchemy_result"]);
    applyResult(res);
    EquipmentDataSet::UpdateCanEquip();
    finish(slots._creationCb);
  });
}

void CreationMulti(const std::vector<int>& creationSlotList, int tier, Callback<> cb, bool isTutorial) {
  slots._creationCb = std::move(cb);
  std::string numbers;  // the server counts from 1, and expects a blank after each
  // Positions 0 and 2 become "1 3 ", with the closing blank kept. An empty list sends an empty
  // text.
  for (const int index : creationSlotList) numbers += fmt::format("{} ", index + 1);
  send("alchemy/creation_multi", {{"creation_list", numbers}, {"tier", tier}, {"is_tutorial", isTutorial}},
       [](const Response& res) { afterCreationMulti(res, slots._creationCb); });
}

void CreationSpecialMulti(int specialId, int tier, int count, Callback<> cb) {
  slots._creationSpecialCb = std::move(cb);
  send("alchemy/creation_special_multi", {{"special_id", specialId}, {"tier", tier}, {"count", count}},
       [](const Response& res) { afterCreationMulti(res, slots._creationSpecialCb); });
}

}  // namespace AlchemyLogic
