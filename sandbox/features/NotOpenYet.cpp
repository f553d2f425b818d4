// What the sandbox does not serve. Each of these answers "not_open_yet", where a path it does not know answers 404:
// - the sign-in tokens of the coupon page and the web shop, web sites of their own;
// - requests that the client knows how to make but that no screen sends, so that nothing would read their replies:
//   the data of chosen events, a familiar's skin bought, the skin shop's popup view, the start of a web purchase, the
//   store's diamonds, a guild's refusing of every request at once and the removal of its master, and the guild boss's
//   list of members. A screen that comes to send one moves it to its feature's file, with a handler.

#include <string_view>
#include <vector>

#include "base/Containers.h"
#include "base/Text.h"
#include "sandbox/core/Call.h"

namespace sandbox {
namespace {

// One path a line.
// clang-format off
const std::vector<std::string_view> Paths = {
    "auth/vantory/get_token",
    "coupon/get_token",
    "player/vantory_update",

    "event/event_data",
    "familiar/skin_buy",
    "guild/dismiss",
    "guild/reject_all",
    "guild_boss/member_info",
    "in_app/buy_start",
    "shop/view_skin_shop_popup",
    "store/buy_cash",
};
// clang-format on

const Feature comingSoon({
    .routes = mapped(Paths, [](std::string_view path) { return Route{std::string(path), notOpenYet}; }),
});

}  // namespace
}  // namespace sandbox
