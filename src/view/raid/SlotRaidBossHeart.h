#pragma once

#include <vector>

#include "control/widgets/UIDirection.h"
#include "control/widgets/UITypeSetting.h"
#include "engine/ui/View.h"

/// One heart of a raid boss.
class SlotRaidBossHeart final : public ui::View {
 public:
  using View::View;
  enum class HeartType { Empty, Break, Active, NotEnable };

  /// The intact hearts come first, then the broken ones; the rest of the row is hidden.
  static void BuildRow(const std::vector<ui::Nested<SlotRaidBossHeart>>& hearts, int maxHearts, int remainHearts);

  void Build(HeartType type);
  void Break();

 private:
  UITypeSetting _heartType = root();
  UIParticleCallback _breakEffect = child("breakEffect");
};
