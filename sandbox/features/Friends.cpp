// Friends: the made-up players recommend themselves, answer requests, ask the player in turn, and send a gift a day.
// The requests the player sends are kept by the profiles feature, as "send_friend_request".

#include <algorithm>
#include <cctype>

#include "base/Containers.h"
#include "sandbox/core/Call.h"
#include "sandbox/features/Raid.h"
#include "sandbox/features/Rivals.h"

namespace sandbox {
namespace {

constexpr auto Sent = "send_friend_request";
constexpr auto Received = "receive_friend_request";
/// Friend points for each gift sent or taken.
constexpr int GiftPoints = 10;
/// A rival answers a request after this long; those with an odd number accept.
constexpr int64_t AnswerAfter = 600;
/// Rivals who ask the new player to be friends.
constexpr int Askers[] = {3, 5, 9};

const Json& constants(const Call& call) { return call.table("friend").at("friend_const_model"); }

/// A rival as the friend lists show him.
Json viewOf(const Call& call, int rival) {
  const Json card = rivalCard(call, rival);
  return Json::object({{"info_id", card["player_id"]},
                       {"player_name", card["name"]},
                       {"player_level", card["level"]},
                       {"tag", rival % 4},
                       // Rivals come and go: each was last seen a different number of hours ago.
                       {"login_at", call.now() - 3600 * ((rival * 7) % 30)},
                       {"captain_view", card["captain_view"]}});
}

Json& friends(Call& call) { return call.state("friend"); }

Json& playerFriend(Call& call) { return call.state("player_friend"); }

void countFriends(Call& call) { playerFriend(call).set("friend", countOf(friends(call).elements())); }

void removeWhere(Json& rows, std::string_view column, int value) {
  auto& list = rows.editElements();
  std::erase_if(list, [&](const Json& row) { return row[column].asInt() == value; });
}

void befriend(Call& call, int rival) {
  require(countOf(friends(call).elements()) < constants(call)["max_friend"].asInt(), "max_friend");
  Json row = viewOf(call, rival);
  row.set("friend_id", row["info_id"])
      .set("send_reward_at", 0)
      .set("receive_reward_at", 0)
      .set("available_send_reward", true)
      .set("available_receive_reward", true);
  friends(call).push(row);
  countFriends(call);
}

/// Answers the requests that have waited long enough: the odd rivals accept, the even ones decline.
void answerRequests(Call& call) {
  Json& sent = call.state(Sent);
  Json::Array waiting;
  for (const Json& request : sent.elements()) {
    const int rival = rivalOf(request["player_id"].asInt());
    if (rival < 0 || call.now() - request["send_at"].asLong() < AnswerAfter) {
      waiting.push_back(request);
      continue;
    }
    if (rival % 2 == 1 && !findRow(friends(call), "friend_id", request["player_id"]) &&
        countOf(friends(call).elements()) < constants(call)["max_friend"].asInt())
      befriend(call, rival);
  }
  sent = Json::array(std::move(waiting));
}

void open(Call& call) {
  playerFriend(call) =
      Json::object({{"friend", 0}, {"today_send_gift", 0}, {"refresh_at", call.dayStart() + SecondsPerDay}});
  Json requests = Json::array();
  const int playerId = call.state("player")["id"].asInt();
  for (const int rival : Askers) {
    Json request = viewOf(call, rival);
    request.set("id", increase(call.state("friend_requests"), "count", 1))
        .set("player_id", playerId)
        .set("requester_id", request["info_id"])
        .set("send_at", call.now());
    requests.push(request);
  }
  call.state(Received) = requests;
}

/// Gifts may be sent again, and every friend has sent one.
void newDay(Call& call) {
  playerFriend(call).set("today_send_gift", 0).set("refresh_at", call.dayStart() + SecondsPerDay);
  for (Json& row : friends(call).editElements())
    row.set("available_send_reward", true).set("available_receive_reward", true);
}

void sendFriends(Call& call) {
  call.send("player_friend");
  call.send("friend");
}

/// The raids that the friends have up, with the player's share of each.
void sendFriendRaids(Call& call) {
  Json raids = Json::array();
  const Json running = rivalRaids(call);
  for (const Json& raid : running.elements())
    if (findRow(friends(call), "friend_id", raid["summon_player_id"])) raids.push(raid);
  call.reply("raid_battle_info_friend", raids);
  call.send(RaidShares);
}

void sendPage(Call& call) {
  answerRequests(call);
  sendFriends(call);
  call.send(Sent);
  call.send(Received);
  sendFriendRaids(call);
}

void sendRecommendations(Call& call) {
  Json rows = Json::array();
  for (int rival = 0; rival < RivalCount; ++rival) {
    const int id = FirstRivalId + rival;
    if (!findRow(friends(call), "friend_id", id) && !findRow(call.state(Sent), "player_id", id))
      rows.push(viewOf(call, rival));
  }
  call.reply("friend_view_list", rows);
}

std::string folded(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

/// Finds rivals and the player himself whose name holds the text, letters of any case.
void search(Call& call) {
  const std::string& name = call.text("name");
  // In characters: two kana are a name of two.
  const auto length =
      std::ranges::count_if(name, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
  require(length >= 2 && length <= 15, "bad_request");
  const std::string wanted = folded(name);
  Json rows = Json::array();
  for (int rival = 0; rival < RivalCount; ++rival) {
    Json row = viewOf(call, rival);
    if (folded(row["player_name"].text()).find(wanted) != std::string::npos) rows.push(row);
  }
  const Json& player = call.state("player");
  if (folded(player["name"].text()).find(wanted) != std::string::npos) {
    const Json card = playerCard(call);
    rows.push(Json::object({{"info_id", player["id"]},
                            {"player_name", player["name"]},
                            {"player_level", player["level"]},
                            {"tag", player["tag"]},
                            {"login_at", call.now()},
                            {"captain_view", card["captain_view"]}}));
  }
  call.reply("friend_view_list", rows);
}

void cancelRequest(Call& call) {
  const int id = call.integer("request_id", 1);
  require(findRow(call.state(Sent), "id", id), "not_exist_friend_request");
  removeWhere(call.state(Sent), "id", id);
  call.send(Sent);
}

void cancelAllRequests(Call& call) {
  call.state(Sent) = Json::array();
  call.send(Sent);
}

void rejectRequest(Call& call) {
  const int id = call.integer("request_id", 1);
  require(findRow(call.state(Received), "id", id), "not_exist_friend_request");
  removeWhere(call.state(Received), "id", id);
  call.send(Received);
}

void rejectAllRequests(Call& call) {
  call.state(Received) = Json::array();
  call.send(Received);
}

void accept(Call& call) {
  const int targetId = call.integer("target_id", 1);
  require(findRow(call.state(Received), "requester_id", targetId), "not_exist_friend_request");
  require(!findRow(friends(call), "friend_id", targetId), "already_friend");
  const int rival = rivalOf(targetId);
  require(rival >= 0, "not_exist_player");
  befriend(call, rival);
  removeWhere(call.state(Received), "requester_id", targetId);
  removeWhere(call.state(Sent), "player_id", targetId);
  sendFriends(call);
  call.send(Received);
  sendFriendRaids(call);  // the new friend's among them
}

void deleteFriend(Call& call) {
  const int friendId = call.integer("friend_id", 1);
  require(findRow(friends(call), "friend_id", friendId), "not_exist_friend");
  removeWhere(friends(call), "friend_id", friendId);
  countFriends(call);
  sendFriends(call);
}

/// Sends one gift, if the day's count allows; returns whether one went. The caller grants what it earns.
bool giftTo(Call& call, Json& row) {
  Json& counts = playerFriend(call);
  if (!row["available_send_reward"].asBool() ||
      counts["today_send_gift"].asInt() >= constants(call)["max_send_gift"].asInt())
    return false;
  row.set("available_send_reward", false).set("send_reward_at", call.now());
  increase(counts, "today_send_gift", 1);
  call.count("FriendPointSend");
  return true;
}

void sendGift(Call& call) {
  const int friendId = call.integer("friend_id", 1);
  Json* row = editRow(friends(call), "friend_id", friendId);
  require(row != nullptr, "not_exist_friend");
  require(row->at("available_send_reward").asBool(), "already_send_gift");
  require(giftTo(call, *row), "max_send_gift");
  call.grant("FriendPoint", GiftPoints);
  sendFriends(call);
}

void exchangeAll(Call& call) {
  int sent = 0;
  int received = 0;
  for (Json& row : friends(call).editElements()) {
    if (giftTo(call, row)) ++sent;
    if (row["available_receive_reward"].asBool()) {
      row.set("available_receive_reward", false).set("receive_reward_at", call.now());
      ++received;
    }
  }
  // One gain for every gift sent and taken, so that the reward list shows one line of points.
  if (sent + received > 0) call.grant("FriendPoint", GiftPoints * (sent + received));
  call.reply("send_count", sent);
  call.reply("receive_count", received);
  sendFriends(call);
}

const Feature friendsFeature({
    .order = 1,
    .open = open,
    .newDay = newDay,
    .main = [](Call& call) { call.send("player_friend"); },
    .routes = {{"friend/friend_page", sendPage},
               {"friend/recommend_list", sendRecommendations},
               {"friend/search", search},
               {"friend/cancel_send_request", cancelRequest},
               {"friend/cancel_send_request_all", cancelAllRequests},
               {"friend/reject_received_request", rejectRequest},
               {"friend/reject_received_request_all", rejectAllRequests},
               {"friend/apply_friend", accept},
               {"friend/delete_friend", deleteFriend},
               {"friend/send_gift", sendGift},
               {"friend/exchange_gift_all", exchangeAll}},
});

}  // namespace
}  // namespace sandbox
