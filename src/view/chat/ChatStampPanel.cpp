/*
 * Fills the panel with pooled slots, which go back to the pool before each new fill; OnCreate
 * makes that pool and so must come first.
 */
#include "view/chat/ChatStampPanel.h"

#include "game/data/chat/ChatBoard.h"
#include "game/data_set/ChatDataSet.h"

void ChatStampPanel::OnCreate(Callback<Ref<ChatStampModel>> onStamp, Callback<> onClose) {
  _onStamp = std::move(onStamp);
  _stampCloseBtn.onClick(std::move(onClose));
  _stampSlotPool = std::make_unique<SlotPool<SlotChatStampSelect>>(_stampTr);
}

void ChatStampPanel::BuildStamp() {
  ClearStampList();
  const auto owned = ChatDataSet::playerChatStamp();
  for (const auto& model : ChatDataSet::getChatStampModelList()) {
    // Without the player's stamp data no slot is made, but the panel still opens, empty.
    if (!model->isValid() || !owned || !owned->isHaveStamp(model->id)) continue;
    auto& slot = _stampSlotPool->getObj();
    slot.OnActivate(SlotChatStampSelect::MakeParam(model, _onStamp));
    _stampList.push_back(&slot);
  }
  setActive(true);
}

void ChatStampPanel::ClearStampList() {
  for (auto* slot : _stampList) _stampSlotPool->returnObj(*slot);
  _stampList.clear();
}
