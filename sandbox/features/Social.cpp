#include "sandbox/core/Call.h"
#include "sandbox/core/Feature.h"

// Chat. Its guild lines come from the guild's doings (GuildChat.h); the world is quiet.
namespace sandbox {
namespace {

void open(Call& call) { call.state("chat_channel") = 0; }

void sendMain(Call& call) {
  const Json& player = call.state("player");
  call.send("chat_channel");
  call.reply("player_chat_stamp", Json::object({{"player_id", player["id"]}, {"chat_stamp_list", ""}}));
  call.reply("player_refferal", Json::object({{"refferal_id", 0}, {"total_refferal_count", 0}}));
}

void changeChannel(Call& call) {
  if (call.has("change_channel_id")) call.state("chat_channel") = call.integer("change_channel_id", 0, 9999);
}

void listChat(Call& call) {
  call.reply("message_type", "chat_all");
  call.reply("message_all", Json::array());
}

const Feature social({
    .open = open,
    .main = sendMain,
    .routes = {{"chat/change_chat_channel", changeChannel},
               {"chat/chat_list", listChat},
               {"chat/language_chat_list", listChat},
               {"chat/guild_chat_list", listChat}},
});

}  // namespace
}  // namespace sandbox
