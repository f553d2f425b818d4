#pragma once

#include <vector>

#include "control/scroll/RecyclingScrollList.h"
#include "control/ui/UIBase.h"
#include "util/RemainTimer.h"
#include "view/chat/ChatStampPanel.h"
#include "view/chat/SlotChat.h"

/// The guild's board, with its input line and stamp panel. The chat page's guild tab and the guild's own page each hold
/// one: the holder calls `OnCreate` once, then `OnActivate` and `OnDeactivate` as its tab comes and goes.
///
///     ui::Nested<PageChatGuild> _chatPanel = child("chatPanel");  // PageChatGuild { objectName: "chatPanel" }
///     _chatPanel->OnCreate(SlotChatBase::PageType::Guild);
class PageChatGuild final : public UIPanel, public IScrollSlotSource {
 public:
  using UIPanel::UIPanel;

  void OnCreate(SlotChatBase::PageType pageType);
  /// Loads the board, with the overlay, and then keeps it fresh at the chat's poll period until `OnDeactivate`.
  void OnActivate() override;
  void OnDeactivate() override;

  CustomSlotInterface& GetSlot(const Param& param) override;
  void ReturnSlot(CustomSlotInterface& slot) override;

 private:
  using UIPanel::OnCreate;

  bool HasGuild() const;
  void AfterLoadChat();
  void BuildTimer();
  void OnCompleteRefreshTimer();
  void AfterGetGuildChatList();
  void BuildScroll(bool isRefresh, bool isLastPos);
  std::vector<Param> MakeScrollParamList() const;
  void OnClickChatBtn();
  void AfterSendChat();
  void OnClickStampBtn();
  void CallBackStamp(Ref<ChatStampModel> model);
  void AfterSendChatStamp();
  void OnFailStamp();
  void OnClickStampCloseBtn();

  ui::Nested<RecyclingScrollList> _scroll = child("scroll");
  ui::Node _noGuildObj = child("noGuildObj");
  ui::Input _inputField = child("inputField");
  ui::Button _chatBtn = child("chatBtn");
  ui::Button _stampBtn = child("stampBtn");
  ui::Nested<ChatStampPanel> _stampObj = child("stampObj");

  SlotChatPool _slotChatPool;
  SlotChatBase::PageType _pageType = SlotChatBase::PageType::Chat;
  RemainTimer _refreshTimer;
  bool _canChatStampSend = true;
  bool _isActive = false;
  // The ids of the lines last drawn: a refresh with as many lines may still bring new ones.
  std::vector<int64_t> _shownChatIds;
};
