#pragma once

#include "engine/ui/View.h"
#include "game/data/StatMap.h"
#include "view/equipment/SlotStat.h"

/// The figures of a knight or the captain around a promotion or an awakening. Its layout names each line for its
/// `StatType`.
class StatPreview final : public ui::View {
 public:
  using View::View;

  void Build(const StatMap& figures);
  /// The figures of `after`, each with its gain over `before`.
  void BuildGain(const StatMap& before, const StatMap& after);

 private:
  OrderedMap<StatType, ui::Nested<SlotStat>> _slots = ui::Nodes(root().children());
};
