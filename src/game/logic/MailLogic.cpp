/*
 * Loads, reads, deletes and claims mails, and keeps the mail lists, the last received rewards and
 * the new-mail state in MailDataSet. Single claims remove their mail locally, while a page or a
 * claim of all takes both lists from the reply. LoadMailRewardPopup then shows what the last claim
 * stored, so it belongs after a claim's callback.
 */
#include "game/logic/MailLogic.h"

#include "control/ui/UIManager.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/MailDataSet.h"
#include "game/logic/LostReply.h"
#include "game/logic/Operation.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/RewardList.h"
#include "util/Locale.h"
#include "util/MM.h"

using namespace Operation;

namespace MailLogic {
namespace {

struct Slots {
  Callback<> _pageCb, _readCb, _deleteCb, _receiveCb, _receivePickCb, _receiveAllCb;
} slots;

Form language() { return {{"language", Locale::getCurLocaleLang()}}; }

// Replaces both lists, the live and the deleted mails, so it suits replies that carry the whole
// mailbox.
void storeMailbox(const Response& res) {
  MailDataSet::SetMailList(res.json["mail_view_list"]);
  MailDataSet::SetDeleteMailList(res.json["delete_mail_view_list"]);
}

// Receive and ReceivePick share this. The reading without a filter keeps every item of the reply,
// and no mission block is applied.
void storeReceived(const Response& res, MailView::MailViewType type, int64_t mailId) {
  MailDataSet::RemoveMail(type, mailId);
  MailDataSet::SetReceiveRewardList(applyResult(res, {.missions = false}));
}

// The new-mail state is recomputed before the callback, so a screen that redraws in it sees the
// state after the change.
void finishWithRedDot(const Callback<>& slot) {
  MailDataSet::UpdateExistMail();
  finish(slot);
}

// Runs after a lost claim of all, in the background: there is no overlay to lower and no slot to
// call, so listeners learn of the fresh lists through MailReceive.
void rereadMailbox() {
  LostReply::read("mail/page", language(), [](const Response& res) {
    storeMailbox(res);
    MailDataSet::UpdateExistMail();
    MM::pub(MM::Key::MailReceive);
  });
}

}  // namespace

void Page(Callback<> cb) {
  slots._pageCb = std::move(cb);
  send("mail/page", language(), [](const Response& res) {
    storeMailbox(res);
    finishWithRedDot(slots._pageCb);
  });
}

void Read(MailView::MailViewType type, int64_t mailId, Callback<> cb) {
  slots._readCb = std::move(cb);
  send("mail/read", Form{{"type", type}, {"mail_id", mailId}} + language(), [](const Response& res) {
    MailDataSet::SetMail(res.json["mail_view"]);
    finish(slots._readCb);
  });
}

void Delete(MailView::MailViewType type, int64_t mailId, Callback<> cb) {
  slots._deleteCb = std::move(cb);
  // The type is not sent; it is captured by value because the local list needs it when the reply
  // arrives, after Delete has returned.
  send("mail/delete", {{"mail_id", mailId}}, [=](const Response&) {
    MailDataSet::RemoveMail(type, mailId);
    finishWithRedDot(slots._deleteCb);
  });
}

void Receive(MailView::MailViewType type, int64_t mailId, Callback<> cb) {
  slots._receiveCb = std::move(cb);
  send("mail/receive", {{"mail_id", mailId}, {"type", type}}, [=](const Response& res) {
    storeReceived(res, type, mailId);
    finishWithRedDot(slots._receiveCb);
  });
}

void ReceivePick(MailView::MailViewType type, int64_t mailId, int pickId, Callback<> cb) {
  slots._receivePickCb = std::move(cb);
  send("mail/receive_pick", Form{{"mail_id", mailId}, {"type", type}, {"pick_id", pickId}} + language(),
       [=](const Response& res) {
         storeReceived(res, type, mailId);
         HeroDataSet::updateHeroList(res.json["hero"]);
         finishWithRedDot(slots._receivePickCb);
       });
}

void ReceiveAll(Callback<> cb) {
  slots._receiveAllCb = std::move(cb);
  send("mail/receive_all", language(),
       [](const Response& res) {
         storeMailbox(res);
         MailDataSet::SetReceiveRewardList(
             applyResult(res, ResultItemUtil::setResultItemAndGetAcquireList, {.missions = false}));
         finishWithRedDot(slots._receiveAllCb);
       },
       {.reread = rereadMailbox});
}

void LoadMailRewardPopup(ResultItem::Target rewardType) {
  const auto rewards = MailDataSet::ReceiveRewardList();
  if (rewards.empty()) return;
  // A single pick or random item gets its own popup, with the mail screen hidden and shown again
  // through the popup's callback. Two such items, or one ordinary item, go to the merged reward
  // list instead.
  if (rewards.size() == 1 && ResultItem::IsPickOrRandomItem(rewardType)) {
    UIManager::hide(UI::Type::Mail);
    ResultItemUtil::ShowGetResultItemPopup(rewards.front(), [] { UIManager::show(UI::Type::Mail); });
  } else {
    UIManager::show(UI::Type::RewardList,
                    PopupRewardListScreen::MakeParam(ResultItemUtil::MergeResultItemList(rewards)));
  }
}

}  // namespace MailLogic
