/*
 * Shows four buffs for the player's current level; the texts change only when BuildText is called,
 * so a new level needs another call.
 */
#pragma once

#include "engine/ui/View.h"

/// What the account level gives. Layout: voyage/SlotReturnInfo.
class SlotReturnInfo final : public ui::View {
 public:
  using View::View;

  void BuildText();

 private:
  ui::Text _ATKHPtext = child("ATKHPtext");
  ui::Text _idleRewardMetalText = child("idleRewardMetalText");
  ui::Text _idleRewardMagiciteText = child("idleRewardMagiciteText");
  ui::Text _idleRewardEssenceText = child("idleRewardEssenceText");
};
