#pragma once

#include <climits>
#include <cstdint>

/// For counts and sums that come from replies and tables: they stop at the ends of `int` instead of wrapping round.
constexpr int saturated(int64_t value) {
  return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

/// `total += amount`, stopping at the ends of `int`.
constexpr void addSaturated(int& total, int64_t amount) { total = saturated(total + amount); }
