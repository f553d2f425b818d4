#include "view/hero/StatPreview.h"

void StatPreview::Build(const StatMap& figures) {
  for (const auto& [stat, slot] : _slots) slot->buildStatStr(stat, valueOr(figures, stat).toDmgString());
}

void StatPreview::BuildGain(const StatMap& before, const StatMap& after) {
  for (const auto& [stat, slot] : _slots) {
    const BBNumber value = valueOr(after, stat);
    const BBNumber gain = value - valueOr(before, stat);
    slot->buildStatStr(stat, fmt::format("{} <color=#AF6B00>(+{})</color>", value.toDmgString(), gain.toDmgString()));
  }
}
