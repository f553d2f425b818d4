#pragma once

#include "game/data/mail/MailView.h"

namespace MailDataSet {

constexpr auto IS_EXIST = "mail_is_exist";

/// Forgets the mailbox, before another player is loaded.
void clear();

/// Takes a whole reply. It can raise the red dot, but never lowers it.
void SetExistNewMail(const Json& reply);
/// Sets the red dot from the mailbox.
void UpdateExistMail();
bool ExistNewMail();

// Both replace their list; an absent array leaves it empty.
void SetMailList(const Json& mailList);
void SetDeleteMailList(const Json& deleteMailList);
/// Nothing in the game calls it.
void SetMail(Ref<MailView> mailView);
void SetMail(const Json& json);
/// The stored record, which a read replaces; empty for a mail that is gone.
Ref<MailView> GetMail(MailView::MailViewType type, int64_t mailId);
/// Moves the mail to the head of the deleted list.
void RemoveMail(MailView::MailViewType type, int64_t mailId);
/// Newest first.
RefList<MailView> GetMailList();
const RefList<MailView>& GetDeleteMailList();

void SetReceiveRewardList(RefList<ResultItem> itemList);
const RefList<ResultItem>& ReceiveRewardList();

}  // namespace MailDataSet
