/*
 * Keeps the mailbox, the deleted mails, the received rewards and the new mail flag. The flag is
 * separate: loading, merging or removing mails leaves it alone, and UpdateExistMail has to be
 * called to bring it in line with the mailbox.
 */
#include "game/data_set/MailDataSet.h"

#include "game/data/Table.h"
#include "util/Log.h"
#include "util/MM.h"

namespace MailDataSet {
namespace {

struct State {
  Table<MailView, &MailView::type, &MailView::id> mailboxes;
  RefList<MailView> deleted;
  RefList<ResultItem> receivedRewards;
  bool existNewMail = false;
} state;

}  // namespace

void clear() { state = {}; }

void SetExistNewMail(const Json& reply) {
  if (!reply.has(IS_EXIST)) return;
  // A false answer keeps the flag as it was, yet MailChangeNew is published either way.
  if (reply[IS_EXIST].asBool()) state.existNewMail = true;
  MM::pub(MM::Key::MailChangeNew);
}

// Any stored mail raises the flag, whatever its type.
void UpdateExistMail() {
  state.existNewMail = !state.mailboxes.list().empty();
  MM::pub(MM::Key::MailChangeNew);
}

bool ExistNewMail() { return state.existNewMail; }

void SetMailList(const Json& mailList) { state.mailboxes.load(mailList); }

void SetDeleteMailList(const Json& deleteMailList) { state.deleted = rowsOf<MailView>(deleteMailList); }

void SetMail(Ref<MailView> mailView) { state.mailboxes.put(mailView); }

void SetMail(const Json& json) { state.mailboxes.merge(json); }

Ref<MailView> GetMail(MailView::MailViewType type, int64_t mailId) { return state.mailboxes.find(type, mailId); }

// Rebuilds the table without the mail. `removed` holds a reference, so the record outlives the
// clear and can go to the deleted list.
void RemoveMail(MailView::MailViewType type, int64_t mailId) {
  const auto removed = state.mailboxes.find(type, mailId);
  if (!removed) return Log::w("No such mail to remove", mailId);
  const auto mails = state.mailboxes.list();
  state.mailboxes.clear();
  for (const auto& mail : mails) {
    if (mail != removed) state.mailboxes.put(mail);
  }
  state.deleted.insert(state.deleted.begin(), removed);
  Log::i("Removed mail", mailId);
}

// Only the Reward and Notice boxes are listed; a mail stored under another type would be reachable
// through GetMail alone.
RefList<MailView> GetMailList() {
  auto mails = state.mailboxes.list(MailView::MailViewType::Reward);
  append(mails, state.mailboxes.list(MailView::MailViewType::Notice));
  sortByDescending(mails, [](const auto& mail) { return mail->send_at; });
  return mails;
}

const RefList<MailView>& GetDeleteMailList() { return state.deleted; }

void SetReceiveRewardList(RefList<ResultItem> itemList) { state.receivedRewards = std::move(itemList); }

const RefList<ResultItem>& ReceiveRewardList() { return state.receivedRewards; }

}  // namespace MailDataSet
