/*
 * Fills a mail from JSON and words the time it has left.
 */
#include "game/data/mail/MailView.h"

#include "util/Locale.h"
#include "util/TimeControl.h"
#include "util/ZUtil.h"

void MailView::setdata(const Json& json) {
  BEAN_FILL(json, type, id, title, content, reward_id, reward_amount, is_read, send_at, expire_at);
  read(json, "reward_target", rewardTarget);
}

std::string MailView::getRemainTimeStr() const {
  // Has to come before the time is computed, as 0 marks a mail without expiry and not a moment in
  // the past.
  if (expire_at == 0) return "";
  const auto [days, hours, minutes, seconds] = TimeControl::getRemainTimeValue(expire_at);
  // Just the largest unit is shown: 3 days and 5 hours read as 3 days.
  if (days >= 1) return Locale::getValue("MAIL.TIME_DAY", ZUtil::commaNotation(days));
  if (hours >= 2) return Locale::getValue("MAIL.TIME_HOUR", ZUtil::commaNotation(hours));
  return Locale::get("MAIL.TIME_LESS_THAN_HOUR");
}
