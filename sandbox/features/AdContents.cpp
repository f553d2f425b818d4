// What rewarded ads lead to: the stamp card and the fortune wheel.

#include "base/Containers.h"
#include "sandbox/core/Call.h"

namespace sandbox {
namespace {

constexpr auto Adv = "player_adv";

void stampReward(Call& call) {
  const Json& model = call.table("adv_contents").at("stamp_model");
  const Json& card = model.isArray() ? model.at(size_t{0}) : model;
  const int64_t size = card["max_reward_count"].asLong();
  Json& adv = call.state(Adv);
  require(size > 0 && adv["stamp_count"].asLong() >= size, "raid_cannot_get_reward");
  increase(adv, "stamp_count", -size);
  call.grant(card["reward_type"].text(), card["reward_amount"].asLong(), card["reward_id"].asInt());
  call.send(Adv);
}

const Feature adContents({
    .routes = {{"adv_contents/get_reward", stampReward}},
});

}  // namespace
}  // namespace sandbox
