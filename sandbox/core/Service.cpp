/*
 * Answers requests that belong to no account's records, and fills in the reply to a login.
 * `Server::route` tries `answerService` first, before it looks at a token, and `answerTables`
 * last, once `authenticate` has passed; both work on a call with no account behind it and return
 * false for a path they don't know. `answerLogin` instead runs inside `Server::transact`, on the
 * account's own records.
 */
#include "sandbox/core/Service.h"

#include "base/Containers.h"
#include "base/Text.h"

namespace sandbox {
namespace {

// {"name_change_cost", "100"} becomes {"key": "name_change_cost", "value": "100"}.
Json keyValues(const Json::Object& pairs) {
  return Json::array(
      mapped(pairs, [](const auto& pair) { return Json::object({{"key", pair.first}, {"value", pair.second}}); }));
}

void answerData(Call& call, const Content& content) {
  call.reply("server_list", Json::array({Json::object({{"name", "Sandbox"}, {"game_url", ""}, {"log_url", ""}})}));
  call.reply("channel_list",
             Json::array({Json::object(
                 {{"channel_id", 1}, {"channel_group_id", 1}, {"is_valid", true}, {"status", "Smooth"}})}));
  call.reply("version", Json::object({{"minimum", "0.1.0"}, {"store_url", ""}}));
  call.reply("locale_list",
             Json::array({Json::object({{"language", "English"}, {"checksum", content.textsChecksum()}})}));
  call.reply("setting_list", Json::array());
}

void answerDetails(Call& call, const Content& content, const std::vector<std::string>& keys) {
  Json list = Json::array();
  for (const auto& key : keys) {
    // One unknown key refuses the whole request: the list is replied only after the loop, so no
    // part of it goes out.
    require(contains(content.tableKeys(), key), "bad_request");
    list.push(Json::object({{"key", key}, {"checksum", content.checksum(key)}, {"data", content.downloadText(key)}}));
  }
  call.reply("model_list", list);
}

}  // namespace

bool answerService(Call& call, const Content& content) {
  const auto& path = call.path();
  // Comes before the path is matched, so even an unknown "ss/" path gets 403 without the key.
  if (path.starts_with("ss/") && !call.has("client_key")) throw Refusal{"SERVER_bad_request", 403};

  if (path == "ss/data") {
    answerData(call, content);
  } else if (path == "ss/locale") {
    call.oneOf("language", {"English"});
    call.reply("text", content.texts());
  } else {
    constexpr std::string_view acknowledged[] = {"ss/user/check", "ss/inapp/purchase", "api/start", "api/login",
                                                 "api/log"};
    // An acknowledged path succeeds with nothing added to the response; for others, false sends
    // `Server::route` on to the logins and handlers.
    return contains(acknowledged, path);
  }
  return true;
}

void answerLogin(Call& call, std::string_view token) {
  const int id = call.state("account")["id"].asInt();
  call.reply("login_token", token);
  call.reply("player_id", id);
  call.reply("cs_id", fmt::format("SANDBOX-{}", id));
  // The account's time as `accountTime` worked it out, which can be ahead of the server's clock.
  call.reply("server_time", call.now());
  call.reply("timezone", 0);
  // "is_inapp_new" turns on the new shop's look: its product pictures, and the passes on sale.
  call.reply("setting_list",
             keyValues({{"is_inapp_shop_open", "1"}, {"name_change_cost", "100"}, {"is_inapp_new", "1"}}));
}

bool answerTables(Call& call, const Content& content) {
  if (call.path() == "model/list") {
    call.reply("model_list", Json::array(mapped(content.tableKeys(), [&](const std::string& key) {
                 return Json::object({{"key", key}, {"checksum", content.checksum(key)}});
               })));
  } else if (call.path() == "model/detail_multi") {
    // "a,,b" asks for two tables, and "a,a" lists the same one twice.
    answerDetails(call, content, text::split(call.text("keys"), ",", text::Empty::Skip));
  } else if (call.path() == "model/detail_all") {
    answerDetails(call, content, content.tableKeys());
  } else {
    return false;
  }
  return true;
}

}  // namespace sandbox
