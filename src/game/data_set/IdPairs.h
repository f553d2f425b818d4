#pragma once

#include <string_view>
#include <utility>
#include <vector>

/// Reads "1,101 1,102  2,205": pairs of ids joined by a comma, apart by spaces, such as a pool and one of its heroes.
/// Empty entries and fields after the second are ignored. A broken entry is skipped with a warning that names `what`,
/// rather than costing the whole table.
std::vector<std::pair<int, int>> readIdPairs(std::string_view text, std::string_view what);
