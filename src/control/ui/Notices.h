#pragma once

#include <string>

#include "control/ui/UIBase.h"
#include "engine/core/Geometry.h"

/// One toast. It leaves by itself when its clip has played.
class SlotToastMessage final : public CustomSlotInterface {
 public:
  NAMED_MEMBER_ENUM(ToastType, Base, Mission, Achievement, GuildBoss);

  using CustomSlotInterface::CustomSlotInterface;
  using CustomSlotInterface::OnActivate;

  void OnCreate() override;
  /// A toast with `onTap` takes taps, stays on show longer than the others for them, and leaves once tapped.
  void OnActivate(const std::string& text, ToastType type, Callback<> onTap = {});
  /// Leaves at once, doing nothing.
  void Leave();
  /// Whether it is on show and asks for a tap, at the point.
  bool takesTapAt(engine::Vec2 point) const;
  /// Takes a tap that did not reach its button: leaves at once, as a tapped toast does, and hands back what the tap
  /// does, for the caller to do when it may.
  Callback<> TakeTap();

  Callback<> onFinish;

 private:
  void OnClickTapBtn();

  ui::Text _messageText = child("messageText");
  ui::Clip _clip = child("clip");
  ui::Button _tapBtn = child("tapBtn");
  Callback<> _onTap;
};

namespace UIManager {

/// A few toasts show at once, and the rest wait their turn. A toast with `onTap` does that when it is tapped.
void playToast(const std::string& text, SlotToastMessage::ToastType type, Callback<> onTap = {});
/// Raised with a toast's slot the first time that it comes on show, whether or not it waited: one that is set aside
/// while the interface is out of sight, and shown again once it is back, is raised once.
engine::Signal<const ui::Node&>& onToastShown();
/// Takes back the toasts of this text, on show or waiting, such as one that offers what has been done otherwise.
void withdrawToasts(const std::string& text);
/// Drops the toasts, those on show too, and the alerts and system popups that wait.
void clearNotices();
/// Toasts show near the top of the screen, where most pages hold their heads. A page whose first rows are what it
/// opens on, as the chat's lines are, has them show low, over the foot of the screen, while it is open.
void setToastsLow(bool low);
/// Where the guide's arrow stands in this frame, from the top of the screen down, which the toasts keep clear of.
void keepToastsClearOf(const engine::Rect& arrow);

}  // namespace UIManager
