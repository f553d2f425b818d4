/*
 * Sends the requests that change the soul link and stores the replies in HeroDataSet. Origin
 * changes share one helper and member changes another, because the first kind returns the link
 * with a list of heroes and the second a member with a single hero. Resetting a member's time and
 * buying member places apply a result instead of updating heroes.
 */
#include "game/logic/SoulLinkLogic.h"

#include "game/data/hero/PlayerSoulLink.h"
#include "game/data_set/HeroDataSet.h"
#include "game/logic/Operation.h"
#include "util/MM.h"

using namespace Operation;

namespace SoulLinkLogic {
namespace {

struct Slots {
  Callback<> _addOriginCb, _autoOriginCb, _removeOriginCb, _addMemberCb, _removeMemberCb, _resetMemberTimeCb,
      _buyMemberCountCb;
} slots;

// Returns the member only if it is an object. Absent, null or of another kind, such as an array,
// it becomes an empty Json, so the setters below meet just these two cases.
Json objectIn(const Response& res, std::string_view member) {
  return res.json[member].isObject() ? res.json[member] : Json();
}

// The reply's handler keeps a reference to slot, so slot must be a member of slots, which outlives
// the request; a local callback would be gone by then.
void changeOrigins(std::string path, Form params, Callback<>& slot, Callback<> cb) {
  slot = std::move(cb);
  send(std::move(path), std::move(params), [&slot](const Response& res) {
    HeroDataSet::SetPlayerSoulLink(objectIn(res, PlayerSoulLink::KEY));
    HeroDataSet::updateHeroList(res.json["hero"]);
    finishEndFirst(slot);
  });
}

// Takes a member of slots for the same reason as changeOrigins. Here HeroChange is published
// between the end of the overlay and the callback, after both the member and the hero are stored,
// so listeners do not read the old hero.
void changeMember(std::string path, Form params, Callback<>& slot, Callback<> cb) {
  slot = std::move(cb);
  send(std::move(path), std::move(params), [&slot](const Response& res) {
    HeroDataSet::SetPlayerSoulLinkMember(objectIn(res, PlayerSoulLinkMember::KEY));
    HeroDataSet::updateHero(objectIn(res, "hero"));
    endOverlay();
    MM::pub(MM::Key::HeroChange);
    slot();
  });
}

}  // namespace

void AddOrigin(int heroId, int idx, Callback<> cb) {
  changeOrigins("soul_link/origin_add", {{"hero_id", heroId}, {"idx", idx}}, slots._addOriginCb, std::move(cb));
}

void AutoOrigin(Callback<> cb) { changeOrigins("soul_link/origin_auto", {}, slots._autoOriginCb, std::move(cb)); }

void RemoveOrigin(int idx, Callback<> cb) {
  changeOrigins("soul_link/origin_remove", {{"idx", idx}}, slots._removeOriginCb, std::move(cb));
}

void AddMember(int heroId, int idx, Callback<> cb) {
  changeMember("soul_link/link_add", {{"hero_id", heroId}, {"idx", idx}}, slots._addMemberCb, std::move(cb));
}

void RemoveMember(int idx, Callback<> cb) {
  changeMember("soul_link/link_remove", {{"idx", idx}}, slots._removeMemberCb, std::move(cb));
}

void ResetMemberTime(int idx, Callback<> cb) {
  slots._resetMemberTimeCb = std::move(cb);
  send("soul_link/link_reset_time", {{"idx", idx}}, [](const Response& res) {
    HeroDataSet::SetPlayerSoulLinkMember(objectIn(res, PlayerSoulLinkMember::KEY));
    applyResult(res, {.missions = false});
    finishEndFirst(slots._resetMemberTimeCb);
  });
}

void BuyMemberCount(Callback<> cb) {
  slots._buyMemberCountCb = std::move(cb);
  send("soul_link/link_buy_count", {}, [](const Response& res) {
    HeroDataSet::SetPlayerSoulLink(objectIn(res, PlayerSoulLink::KEY));
    applyResult(res, {.missions = false});
    finishEndFirst(slots._buyMemberCountCb);
  });
}

}  // namespace SoulLinkLogic
