/*
 * Appends lines to the guild's chat document, creating it at the first line.
 */
#include "sandbox/features/GuildChat.h"

#include "base/Containers.h"

namespace sandbox {

namespace {
constexpr int KeptLines = 100;
}

void postGuildLine(Call& call, std::string_view action, Json line) {
  Json& chat = call.state("guild_chat");
  if (!chat) chat = Json::array();
  // The counter lives outside the chat, so trimming old lines never causes an id to be reused.
  const int64_t id = increase(call.state("guild_chat_next"), "id", 1);
  line.set("chat_id", id).set("action_type", std::string(action)).set("create_at", call.now());
  line.set("guild_id", call.state("player_guild")["guild_id"].asInt(0));
  chat.push(std::move(line));
  const Json::Array& lines = chat.elements();
  // A 101st line drops the oldest.
  if (countOf(lines) > KeptLines) chat = Json::array(Json::Array(lines.end() - KeptLines, lines.end()));
}

}  // namespace sandbox
