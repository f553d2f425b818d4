/*
 * Keeps the player's guild, its other members and the join requests in both directions, and
 * answers the guild routes. Each route is wrapped by settled, so settleGuilds first brings in what
 * time has changed: answers to the player's requests, rivals who apply, and hourly experience.
 * enterGuild and leaveGuildState switch membership across several state documents at once, and
 * founding, joining, leaving and dissolving go through them. The player's own row lives in
 * "player_guild" and is added to the member list when that is sent. Most handlers end in
 * sendGuild, which puts the changed state into the reply.
 */
#include "sandbox/features/Guilds.h"

#include <algorithm>
#include <chrono>

#include "base/Containers.h"
#include "base/Text.h"
#include "sandbox/core/Feature.h"
#include "sandbox/features/GuildChat.h"
#include "sandbox/features/GuildWork.h"
#include "sandbox/features/Modes.h"
#include "sandbox/features/Rivals.h"

// Founding, finding and joining guilds, their members and their settings.
namespace sandbox {

namespace {

constexpr auto Membership = "player_guild";
// Holds the other members, without the player; what counts members from it has to add one for him.
constexpr auto Members = "guild_member";
constexpr auto SentRequests = "my_request_list";
constexpr auto ReceivedRequests = "guild_request_list";

/// After leaving, a player waits this long before joining again.
constexpr int64_t RejoinWait = 60;
constexpr int64_t RenameWait = SecondsPerDay;
/// The made-up guilds that review requests: the first says yes after five minutes, the third no after ten.
constexpr int AcceptingGuild = 0;
constexpr int RefusingGuild = 2;
constexpr int64_t AcceptAfter = 300;
constexpr int64_t RefuseAfter = 600;
/// A rival without a guild asks the player's guild this long after it was founded or joined, one after another.
constexpr int64_t ApplyEvery = 240;
/// The table's level rows tell the members these in their "guildlevel_bonus".
constexpr int AttendanceCoins = 100;
constexpr int AttendanceCoinsPerLevel = 20;
/// Each other member adds this much experience an hour.
constexpr int HourlyContribution = 60;

// Counts characters of UTF-8 text, not bytes, by leaving out continuation bytes, which have the
// form 10xxxxxx. An "é" takes two bytes and counts as one.
int letterCount(std::string_view text) {
  return static_cast<int>(
      std::ranges::count_if(text, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

Json& membership(Call& call) { return call.state(Membership); }

// Turns a document that holds nothing yet into an empty array, so callers can push, count and
// search at once. The reference is to the state itself.
Json& listOf(Call& call, std::string_view name) {
  Json& list = call.state(name);
  if (!list) list = Json::array();
  return list;
}

/// A guild chat line about one captain, who is named in it.
Json lineOf(const Json& playerId, const Json& name) {
  return Json::object({{"player_id", playerId}, {"player_name", name}, {"target_name_1", name}});
}

/// A made-up player as a member of a guild.
Json rivalMember(const Call& call, int rival, int guildId, std::string_view position) {
  // Builds the row from the rival's number, so the same rival looks the same each time: rival 3
  // has tag 3, joined four days ago, was last seen 5400 seconds ago and has a month's fame of 480.
  // The two times are counted back from now; a row that is stored keeps the times of the moment it
  // was built.
  const Json card = rivalCard(call, rival);
  return Json::object({{"player_id", card["player_id"]},
                       {"guild_id", guildId},
                       {"player_name", card["name"]},
                       {"player_level", card["level"]},
                       {"tag", rival % 4},
                       {"position", position},
                       {"login_at", call.now() - 1800 * (rival % 7)},
                       {"join_at", call.now() - SecondsPerDay * (rival + 1)},
                       {"month_fame", 120 * (rival + 1)},
                       {"max_stage", 300 + 150 * rival},
                       {"contribution", 40 * (rival % 5)},
                       {"use_contribution", 25 * rival},
                       {"lobby_state_id", rivalLobbyState(rival)},
                       {"captain_view", card["captain_view"]}});
}

// Copies the player's present name, level, tag, stage and captain into his membership row. The row
// does not follow the player document by itself, so this runs before the row is shown to others.
Json& playerMembership(Call& call) {
  const Json& player = call.state("player");
  Json& own = membership(call);
  own.set("player_id", player["id"]).set("player_name", player["name"]).set("player_level", player["level"]);
  own.set("tag", player["tag"]).set("max_stage", player["max_stage"]).set("login_at", call.now());
  own.set("captain_view", call.state("player_captain")["captain_view"]);
  return own;
}

/// The experience at which each level ends, from the table.
void fillLevel(Call& call, Json& guild) {
  const Json& levels = call.table("guild")["level_model"];
  int level = std::max(guild["level"].asInt(1), 1);
  int exp = guild["exp"].asInt(0);
  // Experience is compared as a running total and is not reduced on the way up. If level 1 ends at
  // 1000 and level 2 at 3000, 3200 lifts a guild from 1 to 3 in one call, with a chat line for
  // each level.
  for (;;) {
    const Json* row = findRow(levels, "level", level);
    const Json* next = findRow(levels, "level", level + 1);
    // Without a row for the next level this is the top, and experience may go on growing there.
    if (!row || !next || exp < (*row)["next_exp"].asInt()) break;
    ++level;
    postGuildLine(call, "Levelup", Json::object({{"target_name_1", std::to_string(level)}}));
  }
  const Json* row = findRow(levels, "level", level);
  const Json* previous = findRow(levels, "level", level - 1);
  const bool isTop = !findRow(levels, "level", level + 1);
  // The bar's lower end is where the level before ended, or 0 for the first level.
  guild.set("level", level).set("prev_exp", previous ? (*previous)["next_exp"].asInt() : 0);
  // -1 marks the top level, which has no further end.
  guild.set("next_exp", isTop || !row ? -1 : (*row)["next_exp"].asInt());
  // The member limit gets into a guild founded by the player here, so founding has to call this
  // before the guild is used.
  if (row) guild.set("max_member", (*row)["max_member"]);
}

// Adds one for the player. Must run after every change to the member list, because the check for a
// full guild reads the stored "member" number.
void countMembers(Call& call) {
  Json& guild = call.state("guild");
  if (guild) guild.set("member", 1 + listOf(call, Members).size());
}

/// A made-up player joins the player's guild, with the fame that he has earned this month.
void admit(Call& call, Json member) {
  Json& guild = call.state("guild");
  // Read before the row is moved into the list below. The row is the function's own copy, so a
  // caller can go on using his.
  increase(guild, "fame", member["month_fame"].asLong(0));
  listOf(call, Members).push(std::move(member));
  countMembers(call);
}

// Makes the guild the player's and starts his membership afresh, with no contribution. Open
// requests in both directions are dropped, as they belong to the time before. The member list is
// left to the caller, who has to set it and count it right after.
void enterGuild(Call& call, const Json& guild, std::string_view position) {
  call.state("guild") = guild;
  call.state("player").set("guild_id", guild["id"]).set("guild_name", guild["name"]);
  membership(call)
      .set("guild_id", guild["id"])
      .set("position", position)
      .set("join_at", call.now())
      .set("contribution", 0)
      .set("use_contribution", 0);
  // Hourly experience counts from now on, and no rival has applied yet.
  call.state("guild_settled").set("at", call.now()).set("seen", "");
  call.state(SentRequests) = Json::array();
  call.state(ReceivedRequests) = Json::array();
}

/// The player joins a made-up guild, beside its members.
void joinRivalGuild(Call& call, int guild) {
  Json members = Json::array();
  const int guildId = FirstRivalGuildId + guild;
  bool isFirst = true;
  for (const int rival : rivalGuildMembers(guild)) {
    // The first rival of a made-up guild is its master.
    members.push(rivalMember(call, rival, guildId, isFirst ? "master" : "member"));
    isFirst = false;
  }
  enterGuild(call, rivalGuild(call, guild), "member");
  // Comes after enterGuild because countMembers writes into the guild that is set there. The count
  // then includes the player.
  call.state(Members) = members;
  countMembers(call);
  const Json& player = call.state("player");
  postGuildLine(call, "Join", lineOf(player["id"], player["name"]));
}

// Undoes what enterGuild set, and clears the members, the chat and the boss fight as well. Both
// "guild" and "guild_id" are reset, the two things that inGuild looks at. The membership document
// itself stays, with its attendance time and the time from which he may join again.
void leaveGuildState(Call& call) {
  call.state("guild") = Json();
  call.state(Members) = Json::array();
  call.state(ReceivedRequests) = Json::array();
  call.state("guild_chat") = Json::array();
  forgetGuildBossFight(call);
  call.state("player").set("guild_id", 0).set("guild_name", "");
  membership(call).set("guild_id", 0).set("position", "member").set("rejoin_at", call.now() + RejoinWait);
}

/// The made-up guilds answer the player's requests.
void answerRequests(Call& call) {
  Json& sent = listOf(call, SentRequests);
  Json::Array kept;
  int accepting = -1;
  for (const Json& request : sent) {
    const int guild = rivalGuildOf(request["guild_id"].asInt());
    const int64_t waited = call.now() - request["send_at"].asLong();
    // A request waits on until its time is up: at 299 seconds it is kept, at 300 it is accepted.
    // Accepted and refused ones both leave the list, and a request to any other guild stays until
    // it is cancelled or the player enters a guild.
    if (guild == AcceptingGuild && waited >= AcceptAfter)
      accepting = guild;
    else if (!(guild == RefusingGuild && waited >= RefuseAfter))
      kept.push_back(request);
  }
  // Stored before joining, since enterGuild empties this list; the other way round the kept
  // requests would come back.
  sent = Json::array(kept);
  if (accepting >= 0 && !inGuild(call)) joinRivalGuild(call, accepting);
}

/// A rival's request to join the player's guild.
Json requestFrom(Call& call, int rival, int guildId, int64_t at) {
  const Json card = rivalCard(call, rival);
  // The number comes from the same counter as the player's own requests, so ids do not repeat
  // across the two lists.
  return Json::object({{"id", increase(call.state("guild_request_next"), "id", 1)},
                       {"guild_id", guildId},
                       {"player_id", card["player_id"]},
                       {"player_name", card["name"]},
                       {"player_level", card["level"]},
                       {"tag", rival % 4},
                       {"send_at", at},
                       {"captain_view", card["captain_view"]}});
}

/// Rivals without a guild ask to join the player's own guild, or join it at once when it takes everyone.
void rivalsApply(Call& call) {
  Json& guild = call.state("guild");
  // A made-up guild gets no applicants; this goes on for a guild that the player founded.
  if (rivalGuildOf(guild["id"].asInt()) >= 0) return;
  Json& settled = call.state("guild_settled");
  const int64_t since = membership(call)["join_at"].asLong(call.now());
  int turn = 0;
  for (int rival = 0; rival < RivalCount; ++rival) {
    if (guildOfRival(rival) != -1) continue;
    // Counts the rivals without a guild, whether or not they have applied already, so each one's
    // time stays fixed. The third comes 720 seconds after the player entered.
    ++turn;
    const int id = FirstRivalId + rival;
    // "seen" lets each rival act once. One who was rejected or removed does not apply again to the
    // same guild.
    if (listHas(settled, "seen", id) || call.now() < since + ApplyEvery * turn) continue;
    // Noted before the setting is read, so a rival who comes while the guild rejects everyone is
    // used up too.
    listAdd(settled, "seen", id);
    const std::string accept = guild["guild_accept"].text("Instant");
    if (accept == "Reject") continue;
    if (accept == "Instant") {
      admit(call, rivalMember(call, rival, guild["id"].asInt(), "member"));
      const Json card = rivalCard(call, rival);
      postGuildLine(call, "Join", lineOf(id, card["name"]));
      continue;
    }
    // Dated at the moment when the rival's turn came, which may be well before this request.
    listOf(call, ReceivedRequests).push(requestFrom(call, rival, guild["id"].asInt(), since + ApplyEvery * turn));
  }
}

/// Every whole hour, each other member's contribution raises the guild's experience.
void contribute(Call& call) {
  Json& settled = call.state("guild_settled");
  const int64_t at = settled["at"].asLong(call.now());
  // Whole hours only; with no time stored yet the difference is 0 and nothing happens.
  const int64_t hours = (call.now() - at) / 3600;
  if (hours <= 0) return;
  // Moves on by the counted hours, not to now, so the rest is kept: after 5400 seconds one hour
  // counts and 1800 seconds wait for the next call.
  settled.set("at", at + 3600 * hours);
  Json& guild = call.state("guild");
  // Two hours with three other members bring 2 * 60 * 3 = 360. A player alone in his guild brings
  // none, and the hours still pass.
  guild.set("exp", guild["exp"].asInt(0) + static_cast<int>(hours) * HourlyContribution * listOf(call, Members).size());
  fillLevel(call, guild);
}

// The player is not in this list, so the member actions cannot be aimed at himself.
Json* memberRow(Call& call, int playerId) { return editRow(listOf(call, Members), "player_id", playerId); }

/// The target of a member action: another member of the player's guild.
Json& targetOf(Call& call) {
  // The result refers into the stored list, so changes through it last, but it must not be used
  // after the list is rebuilt.
  Json* target = memberRow(call, call.integer("target_id"));
  require(target != nullptr, "not_guild_member");
  return *target;
}

Json lineAbout(const Json& member) {
  return Json::object({{"player_id", member["player_id"]},
                       {"player_name", member["player_name"]},
                       {"target_name_1", member["player_name"]}});
}

void sendGuild(Call& call) {
  call.send("player_guild");
  // Without a guild the reply carries the membership alone.
  if (!inGuild(call)) return;
  // The hall gives the guild's place on the fame board, as the board ranks it.
  call.state("guild").set("fame_rank", guildFameRank(call));
  call.send("guild");
  call.reply("guild_member_list", guildMemberList(call));
  // The requests go to the master and the deputies only.
  if (mayManage(call)) call.send("request_list", ReceivedRequests);
}

/// The made-up guilds, the player's own among them, in the shape of a search result.
Json::Array allGuilds(Call& call) {
  Json::Array guilds;
  // A guild founded by the player is not among the made-up ones, so it is added here.
  if (inGuild(call) && rivalGuildOf(call.state("guild")["id"].asInt()) < 0) guilds.push_back(call.state("guild"));
  for (int guild = 0; guild < RivalGuildCount; ++guild) {
    // When the player is in a made-up guild, its stored state takes the place of the generated
    // card, so the guild appears once and with the progress it has made with him.
    const bool isOwn = inGuild(call) && call.state("guild")["id"].asInt() == FirstRivalGuildId + guild;
    guilds.push_back(isOwn ? call.state("guild") : rivalGuild(call, guild));
  }
  return guilds;
}

// Founding.

void checkDraft(Call& call) {
  // This changes nothing, so the client can ask for it alone through "guild/check_valid". create
  // runs it again and does not rely on that earlier answer.
  require(!inGuild(call), "already_in_guild");
  const std::string& name = call.text("name");
  const std::string& intro = call.text("intro");
  require(!text::trim(name).empty(), "no_guild_name");
  require(!text::trim(intro).empty(), "no_guild_intro");
  const int length = letterCount(name);
  require(length >= 2 && length <= 12, "invalid_guild_name_length");
  require(letterCount(intro) <= 80, "invalid_guild_intro_length");
  // Capitals make no difference here: "fair winds" is taken if "Fair Winds" exists.
  for (const Json& guild : allGuilds(call))
    require(!text::equalsIgnoreCase(guild["name"].text(), name), "duplicate_guild_name");
  const Json& frames = call.table("guild")["frame_model"];
  const Json& thumbs = call.table("guild")["thumb_model"];
  for (const auto& [rows, field] : {std::pair{&frames, "frame_id"}, std::pair{&thumbs, "thumb_id"}}) {
    const Json* part = findRow(*rows, "id", call.integer(field));
    // A new guild has no level to show yet, so parts that unlock by level are refused;
    // changeEmblem allows them later.
    require(part && (*part)["unlock_type"].text() == "NONE", "lock_emblem");
  }
  call.oneOf("is_accept", {"Instant", "Apply", "Reject"});
}

void create(Call& call) {
  checkDraft(call);
  const Json& rules = call.table("guild")["guild_model"];
  require(call.state("player")["level"].asInt() >= rules["create_req_level"].asInt(0), "lack_level");
  // Paid after the draft and the player's level have passed, so a refused founding costs nothing.
  call.pay("Cash", rules["create_price"].asInt());
  const Json& player = call.state("player");
  Json guild = Json::object({{"id", OwnGuildId},
                             {"name", call.text("name")},
                             {"leader_id", player["id"]},
                             {"leader_name", player["name"]},
                             {"intro", call.text("intro")},
                             {"notice", ""},
                             {"frame_id", call.integer("frame_id")},
                             {"thumb_id", call.integer("thumb_id")},
                             {"guild_accept", call.text("is_accept")},
                             {"level", 1},
                             {"exp", 0},
                             {"fame", 0},
                             {"fame_rank", -1},
                             {"boss_rank", -1},
                             {"create_at", call.now()},
                             {"next_name_change_at", 0}});
  // Before enterGuild, which puts the guild into the state: the level's bounds and the member
  // limit must already be in it.
  fillLevel(call, guild);
  enterGuild(call, guild, "master");
  call.state(Members) = Json::array();
  countMembers(call);
  call.send("player");
  sendGuild(call);
}

// Finding one.

void recommend(Call& call) {
  Json::Array guilds;
  for (int guild = 0; guild < RivalGuildCount; ++guild) {
    // Leaves out the guild that the player is in.
    if (call.state("guild")["id"].asInt(0) != FirstRivalGuildId + guild) guilds.push_back(rivalGuild(call, guild));
  }
  call.send("player_guild");
  call.send("my_request_list", SentRequests);
  call.reply("guild_list", Json::array(guilds));
}

void search(Call& call) {
  const std::string& name = call.text("name");
  Json::Array found;
  for (const Json& guild : allGuilds(call)) {
    // Finds a part of the name in any case: "wind" finds "Fair Winds".
    if (text::contains(text::lower(guild["name"].text()), text::lower(name))) found.push_back(guild);
  }
  call.send("player_guild");
  call.reply("guild_list", Json::array(found));
}

void info(Call& call) {
  const int guildId = call.integer("guild_id");
  const int rival = rivalGuildOf(guildId);
  // Tested before the made-up guilds, as the player's guild may be one of them. The stored state
  // and the real member list are shown then, with the player in it.
  const bool isOwn = inGuild(call) && call.state("guild")["id"].asInt() == guildId;
  require(isOwn || rival >= 0, "not_exist_guild");
  Json members = Json::array();
  if (isOwn) {
    members = guildMemberList(call);
    call.reply("target_guild", call.state("guild"));
  } else {
    bool isFirst = true;
    for (const int member : rivalGuildMembers(rival)) {
      members.push(rivalMember(call, member, guildId, isFirst ? "master" : "member"));
      isFirst = false;
    }
    call.reply("target_guild", rivalGuild(call, rival));
  }
  call.reply("target_guild_member_list", members);
  // Rival guilds research nothing that the player could see.
  const Json& research = call.state("guild_research");
  call.reply("target_guild_research_list", isOwn && research.isArray() ? research : Json::array());
  call.reply("guild_boss_season", guildBossSeason(call));
}

void mayJoin(Call& call) {
  require(!inGuild(call), "already_in_guild");
  // Someone who has not left a guild yet has no such time and may join at once.
  require(call.now() >= membership(call)["rejoin_at"].asLong(0), "guild_rejoin_wait");
}

void join(Call& call) {
  mayJoin(call);
  const int rival = rivalGuildOf(call.integer("guild_id"));
  require(rival >= 0, "not_exist_guild");
  const Json guild = rivalGuild(call, rival);
  // Guilds that review their requests are reached through sendJoin instead, which in turn refuses
  // those that do not.
  require(guild["guild_accept"].text() == "Instant", "guild_need_request");
  require(guild["member"].asInt() < guild["max_member"].asInt(), "guild_member_full");
  joinRivalGuild(call, rival);
  call.send("player");
  sendGuild(call);
  sendGuildWork(call);
}

void sendJoin(Call& call) {
  mayJoin(call);
  const int guildId = call.integer("guild_id");
  const int rival = rivalGuildOf(guildId);
  require(rival >= 0, "not_exist_guild");
  const Json guild = rivalGuild(call, rival);
  require(guild["guild_accept"].text() == "Apply", "guild_not_apply");
  Json& sent = listOf(call, SentRequests);
  // One open request for each guild; after cancelling, the player may send another.
  require(!findRow(sent, "guild_id", guildId), "already_send_request");
  const Json& player = call.state("player");
  // Carries the guild's name, level and emblem as they are at sending. The time starts the wait
  // that answerRequests measures.
  sent.push(Json::object({{"id", increase(call.state("guild_request_next"), "id", 1)},
                          {"guild_id", guildId},
                          {"player_id", player["id"]},
                          {"player_name", player["name"]},
                          {"player_level", player["level"]},
                          {"send_at", call.now()},
                          {"guild_name", guild["name"]},
                          {"guild_level", guild["level"]},
                          {"frame_id", guild["frame_id"]},
                          {"thumb_id", guild["thumb_id"]}}));
  call.send("my_request_list", SentRequests);
}

void cancelRequest(Call& call) {
  Json& sent = listOf(call, SentRequests);
  const int id = call.integer("request_id");
  // Checked first, because filtering by an unknown id would leave the list as it was and give no
  // error.
  require(findRow(sent, "id", id) != nullptr, "not_exist_request");
  sent = Json::array(filtered(sent.elements(), [id](const Json& row) { return row["id"].asInt() != id; }));
  call.send("my_request_list", SentRequests);
}

// As a member.

/// The first visit of a game day is the member's attendance, which the guild rewards by its level.
void reload(Call& call) {
  requireGuild(call);
  Json& own = membership(call);
  // Counts once a game day, even across guilds: leaving or entering one does not touch
  // "attendance_at".
  if (call.has("check_attendance") && call.flag("check_attendance") &&
      own["attendance_at"].asLong(0) < call.dayStart()) {
    own.set("attendance_at", call.now());
    const Json& player = call.state("player");
    postGuildLine(call, "Attendance", lineOf(player["id"], player["name"]));
    // A guild of level 3 gives 100 + 20 * (3 - 1) = 140.
    call.grant("GuildCoin", AttendanceCoins + AttendanceCoinsPerLevel * (call.state("guild")["level"].asInt(1) - 1));
    call.reply("get_reward", true);
  }
  sendGuild(call);
  sendGuildWork(call);
}

void leave(Call& call) {
  requireGuild(call);
  // A master with other members has to hand over or dissolve the guild first; alone he may simply
  // leave.
  require(!isMaster(call) || listOf(call, Members).size() == 0, "guild_master_cannot_leave");
  const Json& player = call.state("player");
  postGuildLine(call, "Quit", lineOf(player["id"], player["name"]));
  leaveGuildState(call);
  call.send("player");
  call.send("player_guild");
}

// As master.

/// The guild goes with its members, its requests and its chat; the master waits to join another as one who left does.
void dissolve(Call& call) {
  requireMaster(call);
  leaveGuildState(call);
  call.send("player");
  call.send("player_guild");
}

// As master or deputy.

Json takeRequest(Call& call) {
  requireManager(call);
  Json& received = listOf(call, ReceivedRequests);
  const int id = call.integer("request_id");
  const Json* request = findRow(received, "id", id);
  require(request != nullptr, "not_exist_request");
  // A copy, because rebuilding the list below ends the row that request points to.
  const Json taken = *request;
  received = Json::array(filtered(received.elements(), [id](const Json& row) { return row["id"].asInt() != id; }));
  return taken;
}

void acceptRequest(Call& call) {
  const Json request = takeRequest(call);
  Json& guild = call.state("guild");
  require(guild["member"].asInt() < guild["max_member"].asInt(), "guild_member_full");
  const int rival = rivalOf(request["player_id"].asInt());
  require(rival >= 0, "not_exist_request");
  Json member = rivalMember(call, rival, guild["id"].asInt(), "member");
  // rivalMember dates the entry back by some days; someone accepted now joins now.
  member.set("join_at", call.now());
  admit(call, member);
  // admit got a copy of the row, so it can still be read here.
  postGuildLine(call, "Join", lineAbout(member));
  sendGuild(call);
  call.send("request_list", ReceivedRequests);
}

void rejectRequest(Call& call) {
  // Checks the right to do so and removes the request; the request itself is not needed.
  takeRequest(call);
  sendGuild(call);
  call.send("request_list", ReceivedRequests);
}

void promote(Call& call) {
  requireManager(call);
  Json& target = targetOf(call);
  // Deputy is the highest rank reached this way. The mastership passes through delegate alone.
  require(target["position"].text() == "member", "guild_cannot_promote");
  target.set("position", "subMaster");
  postGuildLine(call, "Promote", lineAbout(target));
  sendGuild(call);
}

void demote(Call& call) {
  requireManager(call);
  Json& target = targetOf(call);
  require(target["position"].text() == "subMaster", "guild_cannot_demote");
  target.set("position", "member");
  postGuildLine(call, "Demote", lineAbout(target));
  sendGuild(call);
}

void delegate(Call& call) {
  requireMaster(call);
  Json& target = targetOf(call);
  target.set("position", "master");
  // The two ranks live in different documents and must change together, so that the guild has one
  // master. From here on the player is an ordinary member, and sendGuild below leaves the requests
  // out.
  membership(call).set("position", "member");
  Json& guild = call.state("guild");
  guild.set("leader_id", target["player_id"]).set("leader_name", target["player_name"]);
  postGuildLine(call, "Delegate", lineAbout(target));
  sendGuild(call);
}

void deport(Call& call) {
  requireManager(call);
  // A copy, since the list is rebuilt before the chat line needs the name.
  const Json target = targetOf(call);
  require(target["position"].text() != "master", "guild_cannot_deport_master");
  const int id = target["player_id"].asInt();
  Json& members = listOf(call, Members);
  members = Json::array(filtered(members.elements(), [id](const Json& row) { return row["player_id"].asInt() != id; }));
  // Brings the stored count down again. The fame that the member brought stays with the guild.
  countMembers(call);
  // The line names who removed the captain, then the captain.
  const Json& player = call.state("player");
  postGuildLine(call, "Deport", lineOf(player["id"], player["name"]).set("target_name_2", target["player_name"]));
  sendGuild(call);
}

void changeName(Call& call) {
  requireMaster(call);
  Json& guild = call.state("guild");
  const std::string& name = call.text("name");
  require(call.now() >= guild["next_name_change_at"].asLong(0), "guild_name_change_wait");
  require(!text::trim(name).empty(), "no_guild_name");
  const int length = letterCount(name);
  require(length >= 2 && length <= 12, "invalid_guild_name_length");
  // Compares exactly, and the loop below covers the made-up guilds alone, so a change of capitals
  // in the guild's own name is allowed.
  require(name != guild["name"].text(), "guild_name_same");
  for (int rival = 0; rival < RivalGuildCount; ++rival)
    require(!text::equalsIgnoreCase(rivalGuild(call, rival)["name"].text(), name), "duplicate_guild_name");
  call.pay("Cash", call.table("guild")["guild_model"]["name_change_price"].asInt());
  guild.set("name", name).set("next_name_change_at", call.now() + RenameWait);
  // The player document has its own copy of the name, which has to change along.
  call.state("player").set("guild_name", name);
  call.send("player");
  sendGuild(call);
}

void changeNotice(Call& call) {
  requireManager(call);
  const std::string& notice = call.text("notice");
  // Unlike the intro, the notice may be empty.
  require(letterCount(notice) <= 80, "invalid_guild_notice_length");
  call.state("guild").set("notice", notice);
  const Json& player = call.state("player");
  postGuildLine(call, "NoticeChange", lineOf(player["id"], player["name"]));
  sendGuild(call);
}

void changeInfo(Call& call) {
  requireManager(call);
  const std::string& intro = call.text("intro");
  require(!text::trim(intro).empty(), "no_guild_intro");
  require(letterCount(intro) <= 80, "invalid_guild_intro_length");
  // The new setting holds for rivals whose turn is still to come; requests already waiting stay in
  // the list.
  call.state("guild").set("intro", intro).set("guild_accept", call.oneOf("is_accept", {"Instant", "Apply", "Reject"}));
  sendGuild(call);
}

void changeEmblem(Call& call) {
  requireManager(call);
  Json& guild = call.state("guild");
  const int level = guild["level"].asInt(1);
  for (const auto& [list, field] : {std::pair{"frame_model", "frame_id"}, std::pair{"thumb_model", "thumb_id"}}) {
    const Json* part = findRow(call.table("guild")[list], "id", call.integer(field));
    require(part != nullptr, "bad_request");
    const std::string unlock = (*part)["unlock_type"].text();
    // A part that unlocks at level 5 is open from guild level 5 on; a part with another kind of
    // lock stays closed.
    const bool isOpen = unlock == "NONE" || (unlock == "Level" && level >= (*part)["unlock_level"].asInt());
    require(isOpen, "lock_emblem");
    guild.set(field, call.integer(field));
  }
  sendGuild(call);
}

/// Settles the guild before each of its handlers.
Handler settled(void (*handler)(Call&)) {
  // The handler's checks depend on this order: a request accepted while the player was away makes
  // him a member here, so that a join in the same call is refused.
  return [handler](Call& call) {
    settleGuilds(call);
    handler(call);
  };
}

void open(Call& call) {
  // Guild id 0 makes inGuild false until the player founds or joins one.
  call.state(Membership) = Json::object({{"guild_id", 0}, {"position", "member"}, {"lobby_state_id", 1}});
}

/// The guild boss needs a guild to fight for. It has one member besides the master, and two captains ask to join.
void foundGuild(Call& call) {
  Json guild = Json::object({{"id", OwnGuildId},
                             {"name", "Fair Winds"},
                             {"leader_id", call.state("player")["id"]},
                             {"leader_name", call.state("player")["name"]},
                             {"intro", "A crew for every wind."},
                             {"notice", ""},
                             {"guild_accept", "Apply"},
                             {"level", 1},
                             {"exp", 0},
                             {"frame_id", 1},
                             {"thumb_id", 1},
                             {"fame_rank", -1},
                             {"boss_rank", -1},
                             {"create_at", call.now()}});
  fillLevel(call, guild);
  // Resets the requests and the seen rivals, so it has to come before the loop that fills both.
  enterGuild(call, guild, "master");
  call.state(Members) = Json::array();
  Json& settled = call.state("guild_settled");
  Json& received = listOf(call, ReceivedRequests);
  for (int rival = 0; rival < RivalCount; ++rival) {
    if (guildOfRival(rival) != -1) continue;
    // Marks each of them as having had his turn, or rivalsApply would bring the same rivals a
    // second time.
    listAdd(settled, "seen", FirstRivalId + rival);
    // The first rival without a guild becomes the member; the later ones find the list filled and
    // send a request instead.
    if (listOf(call, Members).size() == 0) {
      admit(call, rivalMember(call, rival, OwnGuildId, "member"));
      continue;
    }
    received.push(requestFrom(call, rival, OwnGuildId, call.now()));
  }
  countMembers(call);
}

/// The calendar month (UTC) of a time, counted from 1970.
int monthOf(int64_t time) {
  using namespace std::chrono;
  const year_month_day day{floor<days>(sys_seconds{seconds{time}})};
  // January 1970 is 0, and February 1971 is 1 * 12 + 2 - 1 = 13. The year is part of the number,
  // so the same month of another year differs.
  return (static_cast<int>(day.year()) - 1970) * 12 + static_cast<int>(static_cast<unsigned>(day.month())) - 1;
}

/// Fame is the guild's, and counts towards the member who earned it for the month.
void changeFame(Call& call, const Reward& change) {
  requireGuild(call);
  Json& guild = call.state("guild");
  require(increase(guild, "fame", change.amount) >= 0, "lack_resource");
  Json& own = membership(call);
  // The first fame of a new month starts the member's count again. With no month stored, the -1
  // differs from the current month, so the count starts at 0.
  if (own["fame_month"].asInt(-1) != monthOf(call.now()))
    own.set("month_fame", 0).set("fame_month", monthOf(call.now()));
  // A loss lowers the guild's fame but not what the member has earned this month.
  increase(own, "month_fame", std::max<int64_t>(0, change.amount));
  call.report(change, guild);
}

void sendMain(Call& call) {
  settleGuilds(call);
  // sendGuild sends the membership before it builds the member list, and without a guild it does
  // not build that list, so the row is refreshed here first.
  playerMembership(call);
  sendGuild(call);
}

// Besides the routes, this ties two goods to the guild: "GuildContribution" is counted in the
// membership row, and "GuildFame" goes through changeFame, which needs a guild. The main reply is
// not a wrapped route, so sendMain settles by itself.
const Feature guilds({
    .open = open,
    .veteran = foundGuild,
    .main = sendMain,
    .routes = {{"guild/create", settled(create)},
               {"guild/check_valid", settled(checkDraft)},
               {"guild/recommend_list", settled(recommend)},
               {"guild/search", settled(search)},
               {"guild/guild_info", settled(info)},
               {"guild/join", settled(join)},
               {"guild/send_join", settled(sendJoin)},
               {"guild/cancel_request", settled(cancelRequest)},
               {"guild/reload", settled(reload)},
               {"guild/leave", settled(leave)},
               {"guild/break", settled(dissolve)},
               {"guild/accept", settled(acceptRequest)},
               {"guild/reject", settled(rejectRequest)},
               {"guild/promote", settled(promote)},
               {"guild/demote", settled(demote)},
               {"guild/delegate", settled(delegate)},
               {"guild/deport", settled(deport)},
               {"guild/change_guild_name", settled(changeName)},
               {"guild/change_notice", settled(changeNotice)},
               {"guild/change_setting_info", settled(changeInfo)},
               {"guild/change_setting_emblem", settled(changeEmblem)}},
    .goods = {countedIn("player_guild", "contribution", "GuildContribution"), {{"GuildFame"}, changeFame}},
});

}  // namespace

// Needs both the id in the membership and a guild in the state, so callers may read "guild" once
// this is true.
bool inGuild(Call& call) { return membership(call)["guild_id"].asInt(0) > 0 && bool(call.state("guild")); }

// Empty without a guild, so mayManage and isMaster are false there whatever rank is still stored.
std::string positionOf(Call& call) {
  return inGuild(call) ? membership(call)["position"].text("member") : std::string();
}

bool mayManage(Call& call) {
  const std::string position = positionOf(call);
  return position == "master" || position == "subMaster";
}

bool isMaster(Call& call) { return positionOf(call) == "master"; }

void requireGuild(Call& call) { require(inGuild(call), "not_guild_member"); }

// Tests the guild first, so that a player without one gets "not_guild_member" and not
// "no_authority".
void requireManager(Call& call) {
  requireGuild(call);
  require(mayManage(call), "no_authority");
}

void requireMaster(Call& call) {
  requireGuild(call);
  require(isMaster(call), "no_authority");
}

// The requests come first because an answer may put the player into a guild, which the next test
// then sees. Rivals are let in before the hours are counted, so those who just joined count for
// the hours still open.
void settleGuilds(Call& call) {
  answerRequests(call);
  if (!inGuild(call)) return;
  rivalsApply(call);
  contribute(call);
}

// Adds the player to a new array, not to the stored one, where his row would be counted as another
// member. He comes last.
Json guildMemberList(Call& call) {
  Json members = Json::array(listOf(call, Members).elements());
  return members.push(playerMembership(call)), members;
}

// Gives the rivals of a made-up guild first, then those from the stored list who are not in yet,
// so no one appears twice. The order matters: settle in GuildWork.cpp uses a rival's place in this
// list for the minute at which he joins an operation.
std::vector<int> memberRivals(Call& call) {
  std::vector<int> rivals;
  if (const int guild = rivalGuildOf(membership(call)["guild_id"].asInt(0)); guild >= 0)
    rivals = rivalGuildMembers(guild);
  const Json& others = call.state(Members);
  if (others.isArray()) {
    for (const Json& member : others) {
      const int rival = rivalOf(member["player_id"].asInt(0));
      if (rival >= 0 && std::find(rivals.begin(), rivals.end(), rival) == rivals.end()) rivals.push_back(rival);
    }
  }
  return rivals;
}

}  // namespace sandbox
