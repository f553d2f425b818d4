// What the sandbox does not serve: the sign-in tokens of the coupon page and the web shop, web sites of their own.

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
};
// clang-format on

const Feature comingSoon({
    .routes = mapped(Paths, [](std::string_view path) { return Route{std::string(path), notOpenYet}; }),
});

}  // namespace
}  // namespace sandbox
