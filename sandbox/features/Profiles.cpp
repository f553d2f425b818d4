// Players' profiles, and the friend requests sent from them. The rest of friends builds on the requests kept here.

#include "base/Containers.h"
#include "sandbox/core/Call.h"
#include "sandbox/features/Rivals.h"

namespace sandbox {
namespace {

// Answers lookups of a profile by id and records friend requests to rivals. Both routes resolve
// the id through the same lookup, so an unknown id is refused alike. A request passes all its
// checks before anything is stored, then joins the state list that is sent back.
constexpr auto Sent = "send_friend_request";

/// Whoever the id names: the player or a rival. Refuses anyone else.
Json profileFor(Call& call, int playerId) {
  if (playerId == call.state("player")["id"].asInt()) return playerProfile(call);
  const int rival = rivalOf(playerId);
  require(rival >= 0, "not_exist_player");
  return rivalProfile(call, rival);
}

void sendProfile(Call& call) { call.reply("player_info", profileFor(call, call.integer("player_id", 1))); }

void sendRequest(Call& call) {
  const int targetId = call.integer("target_id", 1);
  const Json& player = call.state("player");
  // The profile lookup accepts the player's own id, so a request to oneself has to be stopped
  // here.
  require(targetId != player["id"].asInt(), "bad_request");
  const Json profile = profileFor(call, targetId);
  require(!findRow(call.state("friend"), "info_id", targetId), "already_friend");
  Json& sent = call.state(Sent);
  require(!findRow(sent, "player_id", targetId), "already_send_friend_request");
  const auto limit = call.table("friend").at("friend_const_model")["max_friend_request_send"].asInt();
  // Tested before the new row is added: with a limit of 20, 19 waiting requests let one more in
  // and 20 refuse it.
  require(countOf(sent.elements()) < limit, "max_friend_request_send");
  // The number comes from a counter kept apart from the list, so it does not depend on how many
  // rows the list holds.
  sent.push(Json::object({{"id", increase(call.state("friend_requests"), "count", 1)},
                          {"player_id", targetId},
                          {"requester_id", player["id"]},
                          {"send_at", call.now()},
                          {"info_id", targetId},
                          {"player_name", profile["player_name"]},
                          {"player_level", profile["player_level"]},
                          {"tag", profile["tag_id"]},
                          {"login_at", call.now()},
                          {"captain_view", profile["captain_view"]}}));
  call.count("FriendRequestSend");
  call.send(Sent);
}

const Feature profiles({
    .open =
        [](Call& call) {
          call.state(Sent) = Json::array();
          call.state("friend") = Json::array();
        },
    .routes = {{"player/player_info", sendProfile}, {"friend/send_request", sendRequest}},
});

}  // namespace
}  // namespace sandbox
