#pragma once

#include "control/ui/UIBase.h"
#include "game/data_set/ChatDataSet.h"

struct ChatLine;

/// One line of chat inside another screen: the newest line that the player may read, and the way to the chat page. It
/// does nothing until its host calls `OnCreate`, then `OnActivate` and `OnDeactivate` as the host comes and goes.
class UIObjChat final : public ListeningView {
 public:
  using ListeningView::ListeningView;

  void OnCreate();
  /// NONE keeps the chat that the preview followed last.
  void OnActivate(ChatDataSet::ChatType chatType, bool isGuildBoss);
  void OnDeactivate();

  ChatDataSet::ChatType chatType() const { return _chatType; }

 private:
  void Build();
  void afterChangeChatChannel();
  void BuildChat();
  void BuildLanguageChat();
  void BuildGuildChat();
  void OnClickChatBtn() const;

  ui::Button _chatBtn = root();
  ui::Text _contentText = child("contentText");
  ChatDataSet::ChatType _chatType = ChatDataSet::ChatType::NONE;
  bool _isGuildBoss = false;
};
