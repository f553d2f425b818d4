#pragma once

#include <string>
#include <string_view>
#include <vector>

class Json;

/// Hands what the start-up downloads to the data sets.
namespace GameTables {

/// The keys of the static tables, in the order in which they must be loaded: rows look up rows of earlier tables.
std::vector<std::string> keys();

/// Loads one table, root member included. An unknown key is logged and skipped.
void load(std::string_view key, const Json& table);

/// Applies the "player/main" reply. Every table must be loaded.
void loadPlayer(const Json& main);

}  // namespace GameTables
