#pragma once

#include <cstdint>

#include "base/Callback.h"
#include "game/data/mail/MailView.h"
#include "game/reward/ResultItem.h"

namespace MailLogic {

void Page(Callback<> cb);
void Read(MailView::MailViewType type, int64_t mailId, Callback<> cb);
void Delete(MailView::MailViewType type, int64_t mailId, Callback<> cb);

void Receive(MailView::MailViewType type, int64_t mailId, Callback<> cb);
/// Receives a pick box as the item `pickId`.
void ReceivePick(MailView::MailViewType type, int64_t mailId, int pickId, Callback<> cb);
void ReceiveAll(Callback<> cb);
/// Shows what was received last. `rewardType` is the reward that the mail announced.
void LoadMailRewardPopup(ResultItem::Target rewardType);

}  // namespace MailLogic
