#pragma once

#include "base/BBNumber.h"
#include "engine/core/Routine.h"
#include "engine/core/Signal.h"
#include "engine/ui/View.h"

/// Announces a gain where the last enemy fell. Before it exists the static operations do nothing.
class StageResourceToast final : public ui::View {
 public:
  using View::View;

  static void SetPosition(engine::Vec3 worldPosition);
  // Nothing for zero.
  static void PlayEventPointToast(const BBNumber& amount) { Play("eventPoint", amount); }
  /// The diamonds that a cleared stage pays; in a toast while a page, a popup or an overlay hides the field, or once
  /// one comes over it before they could be read, since they are paid all the same.
  static void PlayCashToast(const BBNumber& amount);
  /// Nothing in the game calls it.
  static void PlayMetalToast(const BBNumber& amount) { Play("metal", amount); }
  /// Nothing in the game calls it.
  static void PlayMagiciteToast(const BBNumber& amount) { Play("magicite", amount); }
  /// Raised with each gain as it starts to rise in sight, its icon and amount set.
  static engine::Signal<const ui::Node&>& onPlay();

  void onAttached() override;
  void onStart() override;

 private:
  /// Whether it could be seen: it waits for no one, so a gain made while the field is hidden does not show.
  static bool Play(std::string_view popupName, const BBNumber& amount);
  /// Whether the player sees the gain where it rises: the stage's interface is shown and drawn, and no page, overlay or
  /// bar is drawn over it there.
  static bool IsInSight(const ui::Node& gain);
  static void ToastCash(const BBNumber& amount);
  /// Follows the rise of these diamonds, the `rise`th, for the moment that they take to read; when the field is
  /// hidden meanwhile, a toast tells of them in their place. A later rise takes its place.
  static engine::Routine FollowCash(BBNumber amount, int rise);

  ui::Image m_tokenImage = child("eventPoint/icon");
};
