#pragma once

#include "engine/ui/View.h"

/// One position of a formation, also another player's. Layout: party/SlotFormationPos.
class SlotFormationPos final : public ui::View {
 public:
  using View::View;

  /// `slotId` counts from 0; -1 shows no number. A blind position hides who stands there.
  void Build(int slotId, int heroId, int setSkin, bool isBan, bool isBlind);
  /// The player's own hero in the skin that it wears; an empty position for one that is not owned.
  void BuildOwn(int slotId, int heroId, bool isBan = false);

 private:
  ui::Image _heroThumbnail = child("thumbnail");
  ui::Text _slotIdText = child("slotIdText");
};
