#include "sandbox/core/Call.h"
#include "sandbox/core/Feature.h"

// What "player/main" carries for the social screens that have no feature of their own yet.
namespace sandbox {
namespace {

void sendMain(Call& call) {
  call.reply("player_refferal", Json::object({{"refferal_id", 0}, {"total_refferal_count", 0}}));
}

const Feature social({.main = sendMain});

}  // namespace
}  // namespace sandbox
