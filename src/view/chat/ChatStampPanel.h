#pragma once

#include <vector>

#include "base/Callback.h"
#include "control/ui/UIBase.h"
#include "util/ObjectPool.h"
#include "view/chat/SlotChat.h"

/// The stamps the player owns, to send one. Its holder decides what a tap sends.
class ChatStampPanel final : public ui::View {
 public:
  using View::View;

  void OnCreate(Callback<Ref<ChatStampModel>> onStamp, Callback<> onClose);
  /// Fills the panel with the valid stamps that the player owns, in the table's order, and shows it.
  void BuildStamp();
  void ClearStampList();
  void Hide() const { setActive(false); }

 private:
  ui::Node _stampTr = child("stampTr");
  ui::Button _stampCloseBtn = child("stampCloseBtn");
  std::unique_ptr<SlotPool<SlotChatStampSelect>> _stampSlotPool;
  std::vector<SlotChatStampSelect*> _stampList;
  Callback<Ref<ChatStampModel>> _onStamp;
};
