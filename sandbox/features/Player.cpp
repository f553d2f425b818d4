/*
 * Keeps the player's own record, tags, push setting and timed buffs. Opening an account writes
 * these documents afresh, and the routes and the granted goods then change them. Buffs gained from
 * an ad and from a buff set both go through extendBuff, which alone sets when a buff ends.
 */
#include "sandbox/features/Player.h"

#include "sandbox/core/Call.h"

namespace sandbox {
namespace {

// The friend code pads the id to five digits and does not cut a longer one: 42 gives SKY00042,
// 123456 gives SKY123456.
void openAccount(Call& call) {
  const int id = call.state("account")["id"].asInt();
  call.state("player") = Json::object({{"id", id},
                                       {"channel", 1},
                                       {"name", ""},
                                       {"level", 1},
                                       {"return_count", 0},
                                       {"guild_id", 0},
                                       {"guild_name", ""},
                                       {"max_stage", 1},
                                       {"tag", 0},
                                       {"create_at", call.now()},
                                       {"last_boss_id", 0},
                                       {"friend_code", fmt::format("SKY{:05}", id)},
                                       {"friend_count", 0}});
  call.state("player_push") = Json::object({{"is_guild_torch", true}});
  call.state("player_buff") = Json::array();
  call.state("tag") = Json::array();
}

void grantTag(Call& call, const Reward& reward) {
  // A tag is held once. A repeated grant adds no row and does not count as a new tag, but is still
  // reported.
  if (!findRow(call.state("tag"), "tag_id", reward.id)) {
    call.state("tag").push(Json::object({{"tag_id", reward.id}}));
    call.count("TagOwn");
  }
  call.report(reward, call.row("player", "tag_model", "id", reward.id));
}

void grantBuffSet(Call& call, const Reward& reward) {
  // The amount multiplies the time: two sets of 3600 seconds extend each of the three buffs by
  // 7200.
  const int64_t seconds =
      call.row("player", "player_buff_set_model", "id", reward.id)["add_seconds"].asLong() * reward.amount;
  Json view = Json::object({{"buff_set_id", reward.id}});
  for (const int buffId : {1, 2, 3}) view.set(fmt::format("player_buff_{}", buffId), extendBuff(call, buffId, seconds));
  call.report(reward, view);
}

void buffForAd(Call& call) {
  const Json& rules = call.row("player", "player_buff_base_model", "id", call.integer("buff_id"));
  Json& buff = extendBuff(call, rules["id"].asInt(), rules["duration"].asLong());
  // The count is raised before it is compared, so a limit of 3 lets the third ad pass and stops
  // the fourth. The new day sets it back to 0.
  call.requireTimePassed(increase(buff, "adv_count", 1) <= rules["adv_count"].asInt(), "lack_count");
  // A buff with no ad yet counts from 0, so its first ad need not wait. "adv_at" must be set after
  // this check, or the wait would be measured from now.
  call.requireTimePassed(call.now() >= buff["adv_at"].asLong(0) + rules["adv_tick"].asInt(), "ad_cooldown");
  buff.set("adv_at", call.now());
  call.reply("player_buff", buff);
  call.count("WatchAds");
  call.send("player_adv");
}

void switchPush(Call& call) {
  const bool isPush = call.flag("is_push");
  // Only the guild torch's switch is stored; "Normal" is accepted and changes nothing here.
  if (call.oneOf("contents", {"Normal", "GuildTorch"}) == "GuildTorch")
    call.state("player_push").set("is_guild_torch", isPush);
  call.send("player_push");
}

void sendTime(Call& call) {
  call.reply("time", call.now());
  call.reply("timezone", 0);
}

const Feature player({
    .order = -110,
    .open = openAccount,
    .veteran =
        [](Call& call) {
          call.state("player").set("name", "Skylark");
          call.grant("Tag", 1, 1);
        },
    .newDay =
        [](Call& call) {
          // "adv_at" is left alone, so the wait between two ads runs on across the change of day.
          for (Json& buff : call.state("player_buff").editElements()) buff.set("adv_count", 0);
        },
    .main =
        [](Call& call) {
          for (const auto name : {"player", "tag", "player_buff"}) call.send(name);
        },
    .routes = {{"player/player_buff", buffForAd},
               {"push/update", [](Call& call) { call.send("player_push"); }},
               {"push/set_is_push", switchPush},
               {"auth/check/server_time", sendTime},
               // An account without this document is opened afresh.
               {"auth/reset", [](Call& call) { call.state("account") = nullptr; }}},
    .goods = {{{"Tag"}, grantTag}, {{"PlayerBuffSet"}, grantBuffSet}},
});

}  // namespace

Json& extendBuff(Call& call, int buffId, int64_t seconds) {
  Json& buffs = call.state("player_buff");
  if (!findRow(buffs, "buff_id", buffId)) buffs.push(Json::object({{"buff_id", buffId}, {"end_at", 0}}));
  Json& buff = *editRow(buffs, "buff_id", buffId);
  const bool isAdded = call.row("player", "player_buff_base_model", "id", buffId)["calculate_type"] == "Add";
  // An "Add" buff runs on from its end, others start again from now. At 1000, with the end at
  // 1600, 300 more seconds give 1900 for "Add" and 1300 otherwise. A buff that has already ended
  // counts from now in both cases.
  return buff.set("end_at", std::max(call.now(), isAdded ? buff["end_at"].asLong() : 0) + seconds);
}

}  // namespace sandbox
