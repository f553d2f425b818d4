#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "base/Containers.h"
#include "sandbox/core/Call.h"
#include "sandbox/core/Feature.h"
#include "sandbox/features/GuildChat.h"
#include "sandbox/features/Rivals.h"

// The world chat's numbered channels, the rooms of four languages and the guilds' boards. The rivals talk in all of
// them, the same lines at the same time for everyone: what they say follows from the clock alone. What the player says,
// whom he blocks and what he reports is kept in his account.
namespace sandbox {
namespace {

constexpr int LastChannel = 9999;
constexpr int BlockLimit = 50;
constexpr int MessageLimit = 200;  // characters
constexpr int KeptOwnLines = 100;
// A room has a rival's line in most of these periods; the list goes back this many of them.
constexpr int64_t TalkPeriod = 30;
constexpr int64_t BacklogPeriods = 20;
// A guild's members talk less.
constexpr int64_t GuildTalkPeriod = 90;
constexpr int StampCount = 6;
constexpr std::array<std::string_view, 4> LanguageRooms{"English", "Japanese", "Korean", "ChineseTraditional"};

// Said as they stand: other scripts, and text that looks like markup or a pattern.
constexpr std::array<const char*, 16> Sayings{
    "Anyone else stuck on the golem? Its second phase hits hard.",
    "Good morning, crew!",
    "<b>LOUD</b> noises from the engine room again",
    "Trading tips: upgrade the propeller before the hull.",
    "今日のガチャ、当たりが出た！",
    "오늘도 화이팅!",
    "My guild tag shows as {VLK} with the braces. Bug or feature?",
    "Looking for a guild that raids every evening [EU]",
    "Καλό ταξίδι σε όλους",
    "<color=#ff0000>red alert</color> — just kidding",
    "Finally cleared floor 30 :)",
    "مرحبا بالجميع",
    "5 < 7 > 3 & that's fine",
    "Who names their ship \"Unsinkable\"?",
    "風が強いね。",
    "brb, feeding the familiar",
};
// Each names the player whom it answers.
constexpr std::array<const char*, 6> Answers{
    "Hi {name}!",
    "Welcome aboard, {name}.",
    "Ha, same here {name}",
    "Good luck out there, {name}!",
    "<i>agreed</i>, {name}",
    "Nice one, {name} 👍",
};

uint64_t mix(uint64_t value) {
  value ^= value >> 33;
  value *= 0xff51afd7ed558ccdULL;
  value ^= value >> 33;
  value *= 0xc4ceb9fe1a85ec53ULL;
  return value ^ (value >> 33);
}

int characterCount(std::string_view text) {
  return static_cast<int>(
      std::ranges::count_if(text, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

bool isBlank(std::string_view text) {
  return std::ranges::all_of(text, [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}

std::string replaced(std::string text, std::string_view marker, std::string_view value) {
  for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + value.size())) {
    text.replace(at, marker.size(), value);
  }
  return text;
}

/// The room of a world channel, or of a language.
struct Room {
  std::string name;  // as kept with the player's lines
  uint64_t seed = 0;
};

Room worldRoom(int channel) { return {"world/" + std::to_string(channel), static_cast<uint64_t>(channel) + 1}; }

Room languageRoom(Call& call) {
  const std::string& key = call.oneOf("key", {LanguageRooms[0], LanguageRooms[1], LanguageRooms[2], LanguageRooms[3]});
  const auto index = std::ranges::find(LanguageRooms, key) - LanguageRooms.begin();
  return {"language/" + key, 100000 + static_cast<uint64_t>(index)};
}

Json& blocked(Call& call) {
  Json& list = call.state("chat_block");
  if (!list) list = Json::array();
  return list;
}

bool isBlocked(Call& call, int playerId) {
  return std::ranges::any_of(blocked(call), [&](const Json& entry) { return entry["id"].asInt() == playerId; });
}

void sendBlocked(Call& call) { call.reply("player_name_view_list", blocked(call)); }

/// A line of a chat as the client reads one. Ids grow with the time: a second has room for a thousand lines.
Json line(int64_t at, int kind, const Json& speaker, std::string_view action) {
  return Json::object({{"chat_id", at * 1000 + kind},
                       {"player_id", speaker["player_id"]},
                       {"player_name", speaker["name"]},
                       {"tag_id", 0},
                       {"create_at", at},
                       {"action_type", std::string(action)}});
}

/// Where the rivals talk: a guild's board has no line for a raid boss summoned, which only the world's rooms carry.
enum class Board { World, Guild };

/// What a rival says in one period of a room, if anything.
Json rivalLine(const Call& call, Board board, uint64_t seed, int64_t period, int64_t length,
               const std::vector<int>& speakers) {
  const uint64_t roll = mix(seed * 1000003 + static_cast<uint64_t>(period));
  if (roll % 5 == 0 || speakers.empty()) return {};  // a quiet moment
  const int rival = speakers[(roll >> 8) % speakers.size()];
  const int64_t at = period * length + static_cast<int64_t>((roll >> 16) % static_cast<uint64_t>(length));
  const Json speaker = rivalCard(call, rival);
  switch ((roll >> 24) % 8) {
    case 0: {
      Json stamp = line(at, 1, speaker, "Stamp");
      return stamp.set("target_name_1", std::to_string(1 + (roll >> 32) % StampCount));
    }
    case 1:
      if (board == Board::World) return line(at, 1, speaker, "RaidSummon").set("target_name_1", speaker["name"]);
      [[fallthrough]];
    default:
      return line(at, 1, speaker, "Message").set("message", Sayings.at((roll >> 32) % Sayings.size()));
  }
}

std::vector<int> everyRival() {
  std::vector<int> rivals;
  for (int rival = 0; rival < RivalCount; ++rival) rivals.push_back(rival);
  return rivals;
}

/// The rivals' lines of the last periods, up to now, oldest first.
std::vector<Json> rivalLines(const Call& call, Board board, uint64_t seed, int64_t length,
                             const std::vector<int>& speakers) {
  std::vector<Json> lines;
  const int64_t current = call.now() / length;
  for (int64_t period = current - BacklogPeriods + 1; period <= current; ++period) {
    Json said = rivalLine(call, board, seed, period, length, speakers);
    if (said && said["create_at"].asLong() <= call.now()) lines.push_back(std::move(said));
  }
  return lines;
}

Json& ownLines(Call& call) {
  Json& lines = call.state("chat_lines");
  if (!lines) lines = Json::array();
  return lines;
}

/// The player's lines in a room, each followed by a rival's answer a little later.
std::vector<Json> ownLinesIn(Call& call, const Room& room, const std::vector<int>& answerers) {
  std::vector<Json> lines;
  for (const Json& own : ownLines(call)) {
    if (own["room"].text() != room.name) continue;
    Json said = own;
    said.erase("room");
    lines.push_back(said);
    if (answerers.empty()) continue;
    const uint64_t roll = mix(static_cast<uint64_t>(own["chat_id"].asLong()));
    const int64_t at = own["create_at"].asLong() + 5 + static_cast<int64_t>(roll % 10);
    if (at > call.now()) continue;
    const Json speaker = rivalCard(call, answerers[(roll >> 8) % answerers.size()]);
    const std::string answer = replaced(Answers.at((roll >> 16) % Answers.size()), "{name}", own["player_name"].text());
    lines.push_back(line(at, 2, speaker, "Message").set("message", answer));
  }
  return lines;
}

/// Everything a room shows the player, oldest first, without the players he blocked.
Json roomList(Call& call, std::vector<Json> lines) {
  std::ranges::sort(lines, {}, [](const Json& said) { return said["chat_id"].asLong(); });
  Json list = Json::array();
  for (auto& said : lines) {
    if (!isBlocked(call, said["player_id"].asInt())) list.push(std::move(said));
  }
  return list;
}

/// The notice pinned over the rooms: a new one each week, with the way to the players' community.
Json weeklyNotice(const Call& call) {
  constexpr auto Text = "Captains' week: share your best crew in the community and fly with a guild!";
  constexpr auto Link = "https://community.velkor.example/captains";
  const int64_t start = call.weekStart();
  return Json::object({{"check_id", start},
                       {"start_at", start},
                       {"expire_at", start + 7 * SecondsPerDay},
                       {"message", Text},
                       {"message_English", Text},
                       {"link", Link},
                       {"link_English", Link}});
}

void sendRoom(Call& call, const Room& room) {
  const auto rivals = everyRival();
  std::vector<Json> lines = rivalLines(call, Board::World, room.seed, TalkPeriod, rivals);
  for (auto& own : ownLinesIn(call, room, rivals)) lines.push_back(std::move(own));
  call.reply("message_type", "chat_all");
  call.reply("message_all", roomList(call, std::move(lines)));
  call.reply("chat_notice_msg", weeklyNotice(call));
}

Room currentWorldRoom(Call& call) {
  const int channel = call.has("chat_channel_id") ? call.integer("chat_channel_id", 0, LastChannel)
                                                  : call.state("chat_channel").asInt(0);
  return worldRoom(channel);
}

Json speakerOf(Call& call) {
  const Json& player = call.state("player");
  return Json::object({{"player_id", player["id"]}, {"name", player["name"]}});
}

const std::string& message(Call& call) {
  const std::string& text = call.text("msg");
  require(!isBlank(text), "chat_empty");
  require(characterCount(text) <= MessageLimit, "chat_too_long");
  return text;
}

/// Every player has the stamps of the table.
Json& stamps(Call& call) {
  Json& owned = call.state("player_chat_stamp");
  if (!owned) owned = Json::object({{"chat_stamp_list", "1 2 3 4 5 6"}});
  return owned;
}

int ownedStamp(Call& call) {
  const int stampId = call.integer("stamp_id", 1, StampCount);
  const auto owned = stamps(call)["chat_stamp_list"].text();
  require((" " + owned + " ").find(" " + std::to_string(stampId) + " ") != std::string::npos, "chat_stamp_not_owned");
  return stampId;
}

void say(Call& call, const Room& room, Json said) {
  Json& lines = ownLines(call);
  // Two lines in one second keep their order.
  const int64_t sequence = increase(call.state("chat_next"), "sequence", 1);
  said.set("chat_id", call.now() * 1000 + 100 + sequence % 800).set("room", room.name);
  lines.push(std::move(said));
  const Json::Array& all = lines.elements();
  if (countOf(all) > KeptOwnLines) lines = Json::array(Json::Array(all.end() - KeptOwnLines, all.end()));
  sendRoom(call, room);
}

void sayText(Call& call, const Room& room) {
  say(call, room, line(call.now(), 0, speakerOf(call), "Message").set("message", message(call)));
}

void sayStamp(Call& call, const Room& room) {
  const int stampId = ownedStamp(call);
  say(call, room, line(call.now(), 0, speakerOf(call), "Stamp").set("target_name_1", std::to_string(stampId)));
}

// The guild's board: what its doings left there, and its rival members' talk.

int memberGuild(Call& call) {
  const Json& membership = call.state("player_guild");
  const int guildId = membership["guild_id"].asInt(0);
  require(guildId != 0, "guild_not_member");
  require(call.integer("guild_id") == guildId && call.integer("player_id") == call.state("player")["id"].asInt(),
          "guild_not_member");
  return guildId;
}

std::vector<int> guildRivals(int guildId) {
  const int guild = rivalGuildOf(guildId);
  return guild < 0 ? std::vector<int>{} : rivalGuildMembers(guild);
}

void sendGuildBoard(Call& call) {
  const int guildId = memberGuild(call);
  const auto members = guildRivals(guildId);
  std::vector<Json> lines;
  for (const Json& posted : call.state("guild_chat")) {
    if (posted["guild_id"].asInt(0) == guildId) lines.push_back(posted);
  }
  for (auto& said : rivalLines(call, Board::Guild, 200000 + static_cast<uint64_t>(guildId), GuildTalkPeriod, members)) {
    lines.push_back(std::move(said.set("guild_id", guildId)));
  }
  std::ranges::sort(lines, {},
                    [](const Json& said) { return std::pair(said["create_at"].asLong(), said["chat_id"].asLong()); });
  Json list = Json::array();
  for (auto& said : lines) list.push(std::move(said));
  call.reply("message_all", list);
}

void postOwn(Call& call, std::string_view action, Json said) {
  const Json& player = call.state("player");
  said.set("player_id", player["id"]).set("player_name", player["name"]).set("tag_id", 0);
  postGuildLine(call, action, std::move(said));
  sendGuildBoard(call);
}

// Routes.

void open(Call& call) { call.state("chat_channel") = 0; }

void sendMain(Call& call) {
  stamps(call).set("player_id", call.state("player")["id"]);
  call.send("chat_channel");
  call.send("player_chat_stamp");
  call.reply("chat_block_list", blocked(call));
}

void changeChannel(Call& call) {
  if (call.has("key")) {
    languageRoom(call);  // refuses a language without a room
    return;
  }
  // The client moves a number past the last channel to the first, and so does the server.
  const int channel = call.integer("change_channel_id");
  call.state("chat_channel") = channel > LastChannel ? 1 : channel;
}

int target(Call& call, std::string_view field) {
  const int playerId = call.integer(field);
  require(rivalOf(playerId) >= 0, "chat_player_unknown");
  return playerId;
}

void block(Call& call) {
  const int playerId = target(call, "blocked_player_id");
  if (!isBlocked(call, playerId)) {
    require(blocked(call).size() < BlockLimit, "chat_block_limit");
    const Json card = rivalCard(call, rivalOf(playerId));
    blocked(call).push(Json::object({{"id", playerId}, {"name", card["name"]}}));
  }
  sendBlocked(call);
}

void unblock(Call& call) {
  const int playerId = call.integer("unblocked_player_id");
  Json list = Json::array();
  for (const Json& entry : blocked(call)) {
    if (entry["id"].asInt() != playerId) list.push(entry);
  }
  call.state("chat_block") = list;
  sendBlocked(call);
}

void report(Call& call) {
  const int playerId = target(call, "reported_player_id");
  Json& reports = call.state("chat_report");
  if (!reports) reports = Json::array();
  reports.push(Json::object({{"player_id", playerId}, {"message", call.text("message")}, {"at", call.now()}}));
  sendBlocked(call);
}

const Feature chat({
    .open = open,
    .main = sendMain,
    .routes = {{"chat/change_chat_channel", changeChannel},
               {"chat/chat_list", [](Call& call) { sendRoom(call, currentWorldRoom(call)); }},
               {"chat/language_chat_list", [](Call& call) { sendRoom(call, languageRoom(call)); }},
               {"chat/send_chat", [](Call& call) { sayText(call, currentWorldRoom(call)); }},
               {"chat/send_chat_stamp", [](Call& call) { sayStamp(call, currentWorldRoom(call)); }},
               {"chat/language_send_chat", [](Call& call) { sayText(call, languageRoom(call)); }},
               {"chat/language_send_chat_stamp", [](Call& call) { sayStamp(call, languageRoom(call)); }},
               {"chat/guild_chat_list", sendGuildBoard},
               {"chat/send_guild_chat",
                [](Call& call) {
                  memberGuild(call);
                  postOwn(call, "Message", Json::object({{"message", message(call)}}));
                }},
               {"chat/send_guild_chat_stamp",
                [](Call& call) {
                  memberGuild(call);
                  postOwn(call, "Stamp", Json::object({{"target_name_1", std::to_string(ownedStamp(call))}}));
                }},
               {"chat/block", block},
               {"chat/unblock", unblock},
               {"chat/report", report}},
});

}  // namespace
}  // namespace sandbox
