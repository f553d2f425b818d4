#include "game/data_set/GameTables.h"

#include "base/Containers.h"
#include "base/Json.h"
#include "util/Log.h"

namespace GameTables {
namespace {

struct Table {
  std::string key;
  void (*load)(const Json&);
};

const std::vector<Table> tables = {
    // Skills

    // The player and the voyage

    // Heroes and the captain

    // The vessel and the content modes

    // Events, shops and social features
};

void loadVoyage([[maybe_unused]] const Json& main) {
  // player
}

void loadHeroes([[maybe_unused]] const Json& main) {
  // hero
}

void loadVesselAndModes([[maybe_unused]] const Json& main) {
  // modes
}

void loadEventsShopsAndSocial([[maybe_unused]] const Json& main) {
  // social
}

}  // namespace

std::vector<std::string> keys() { return mapped(tables, &Table::key); }

void load(std::string_view key, const Json& table) {
  const auto found = std::ranges::find(tables, key, &Table::key);
  if (found == tables.end()) return Log::e("No data set takes the table", key);
  found->load(table);
}

void loadPlayer(const Json& main) {
  loadVoyage(main);
  loadHeroes(main);
  loadVesselAndModes(main);
  loadEventsShopsAndSocial(main);
}

}  // namespace GameTables
