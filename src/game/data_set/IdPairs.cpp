/*
 * Parses text into id pairs, which keep the order of the text and any duplicates.
 */
#include "game/data_set/IdPairs.h"

#include "base/Text.h"
#include "util/Log.h"

std::vector<std::pair<int, int>> readIdPairs(std::string_view text, std::string_view what) {
  std::vector<std::pair<int, int>> pairs;
  for (const auto& entry : text::split(text, " ", text::Empty::Skip)) {
    const auto fields = text::split(entry, ",");
    const auto first = text::tryInt(fields.at(0));
    // An entry with no comma, such as "7", has no second field and counts as broken.
    const auto second = fields.size() > 1 ? text::tryInt(fields[1]) : std::nullopt;
    if (first && second) {
      pairs.emplace_back(*first, *second);
    } else {
      Log::w(fmt::format("Skipped the broken {} entry", what), entry);
    }
  }
  return pairs;
}
