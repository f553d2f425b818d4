/*
 * Keeps the soul link: a fixed number of origin heroes set the link's level, and other heroes join
 * as members in numbered slots. The origins are a space-separated list of ids in the link's
 * record, with 0 for an empty place, and requests that change them go through replaceOrigins,
 * which works out the level again. A member stands both in its slot's hero_id and in its own
 * is_soul_link flag, so the two must change together.
 */
#include "sandbox/features/SoulLink.h"

#include "base/Containers.h"
#include "base/Text.h"
#include "sandbox/core/Call.h"
#include "sandbox/features/Heroes.h"

namespace sandbox {
namespace {

constexpr auto BadRequest = "bad_request";
constexpr auto Link = "player_soul_link";
constexpr auto Members = "player_soul_link_member";

int constant(const Call& call, std::string_view name) { return call.table("hero")["soul_link_const"][name].asInt(); }

std::vector<int> origins(Call& call) { return text::splitInts(call.state(Link)["origin_list"].text()); }

void setOrigins(Call& call, std::vector<int> heroIds) {
  // Pads with 0 or cuts the tail, so the stored list has a fixed length: with a count of 5, "7 3"
  // becomes "7 3 0 0 0".
  heroIds.resize(constant(call, "default_origin_count"));
  call.state(Link).set("origin_list", fmt::to_string(fmt::join(heroIds, " ")));
}

void replaceOrigins(Call& call, std::vector<int> heroIds) {
  setOrigins(call, std::move(heroIds));
  updateSoulLink(call);
  sendHeroes(call);
}

/// The hero that the request names, who must be neither an origin nor a member.
Json& freeHero(Call& call) {
  Json& hero = ownedHero(call, call.integer("hero_id"));
  require(!hero["is_soul_link"].asBool() && !contains(origins(call), hero["hero_id"].asInt()), BadRequest);
  return hero;
}

// A heroId of 0 empties the place.
void placeOrigin(Call& call, int heroId) {
  auto heroIds = origins(call);
  heroIds[call.integer("idx", 0, countOf(heroIds) - 1)] = heroId;
  replaceOrigins(call, heroIds);
}

void fillOrigins(Call& call) {
  auto heroes = filtered(call.state("hero"),
                         [](const Json& hero) { return hero["grade"] != 0 && !hero["is_soul_link"].asBool(); });
  // The order matters because setOrigins keeps the front of the list, here the highest levels.
  sortByDescending(heroes, [](const Json& hero) { return hero["level"].asInt(); });
  replaceOrigins(call, mapped(heroes, [](const Json& hero) { return hero["hero_id"].asInt(); }));
}

Json& memberSlot(Call& call) {
  // With a default of 5 and 2 bought slots, idx runs from 0 to 6.
  const int capacity = constant(call, "default_count") + call.state(Link)["add_member_count"].asInt();
  Json& slot = rowFor(call.state(Members), "idx", call.integer("idx", 0, capacity - 1));
  if (!slot.has("hero_id")) slot.set("hero_id", 0).set("can_link_at", 0);
  return slot;
}

// Ends one second early: with can_link_at at 100, the slot is free from 99.
bool isCoolingDown(const Call& call, const Json& slot) { return call.now() + 1 < slot["can_link_at"].asLong(); }

void addMember(Call& call) {
  Json& slot = memberSlot(call);
  // The slot is checked before the hero is flagged, so a refusal here leaves the hero free.
  require(slot["hero_id"] == 0 && !isCoolingDown(call, slot), BadRequest);
  const int heroId = freeHero(call).set("is_soul_link", true)["hero_id"].asInt();
  call.reply(Members, slot.set("hero_id", heroId));
  sendHero(call, heroId);
}

void removeMember(Call& call) {
  Json& slot = memberSlot(call);
  const int heroId = slot["hero_id"].asInt();
  ownedHero(call, heroId).set("is_soul_link", false);
  // The wait lies on the slot and not on the hero, who may join another slot at once.
  call.reply(Members, slot.set("hero_id", 0).set("can_link_at", call.now() + constant(call, "wait_member_tick")));
  sendHero(call, heroId);
}

void endCooldown(Call& call) {
  Json& slot = memberSlot(call);
  if (isCoolingDown(call, slot)) call.pay("Cash", constant(call, "wait_member_reset_cost"));
  call.reply(Members, slot.set("can_link_at", 0));
}

void buySlot(Call& call) {
  require(increase(call.state(Link), "add_member_count", 1) <= constant(call, "add_member_count"), "lack_count");
  call.pay("Cash", constant(call, "add_member_cost"));
  call.send(Link);
}

const Feature soulLink({
    .open =
        [](Call& call) {
          call.state(Link) = Json::object({{"add_member_count", 0}, {"link_level", 1}});
          call.state(Members) = Json::array();
          setOrigins(call, {});
        },
    .veteran = fillOrigins,
    .main =
        [](Call& call) {
          call.send(Link);
          call.send(Members);
        },
    .routes = {{"soul_link/origin_add", [](Call& call) { placeOrigin(call, freeHero(call)["hero_id"].asInt()); }},
               {"soul_link/origin_remove", [](Call& call) { placeOrigin(call, 0); }},
               {"soul_link/origin_auto", fillOrigins},
               {"soul_link/link_add", addMember},
               {"soul_link/link_remove", removeMember},
               {"soul_link/link_reset_time", endCooldown},
               {"soul_link/link_buy_count", buySlot}},
});

}  // namespace

bool updateSoulLink(Call& call) {
  // An empty place counts as level 1, so it holds the whole link down: levels 50, 40 and an empty
  // place give 1, while 50, 40 and 30 give 30.
  const auto levelOf = [&](int heroId) { return heroId == 0 ? 1 : ownedHero(call, heroId)["level"].asInt(); };
  const int level = std::ranges::min(mapped(origins(call), levelOf));
  // Compared before the new level is written, or the answer would be false each time.
  const bool moved = call.state(Link)["link_level"] != level;
  call.state(Link).set("link_level", level);
  call.send(Link);
  return moved;
}

}  // namespace sandbox
