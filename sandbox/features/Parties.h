#pragma once

#include <array>
#include <span>
#include <string_view>

#include "base/Json.h"

namespace sandbox {

constexpr int StarterHero = 1001;
constexpr std::array VeteranParty{1048, StarterHero, 1040, 1037, 1035, 1039};

/// A party as the client reads it, with the heroes in slot order. Also for made-up opponents.
Json makeParty(std::string_view type, std::span<const int> heroIds);

}  // namespace sandbox
