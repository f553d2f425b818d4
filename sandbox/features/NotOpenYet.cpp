// The features whose screens are still to come: their pages, and what other screens may send for them.

#include <string_view>
#include <vector>

#include "base/Containers.h"
#include "base/Text.h"
#include "sandbox/core/Call.h"

namespace sandbox {
namespace {

// One path a line, so that a feature that arrives takes its own lines away.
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
