/*
 * Reads chat lines, notices and stamps from JSON and picks the text or link that suits the
 * player's language. The derived readers run their base's setdata first and then add their own
 * fields. Besides Korean and English, a notice keeps just the translation for the language set
 * while it is read, so a later change of language does not fetch another.
 */
#include "game/data/chat/ChatBoard.h"

#include "base/Containers.h"
#include "game/data_set/ChatDataSet.h"
#include "util/Locale.h"
#include "util/TimeControl.h"

namespace {

// Korean gets the Korean text even when it is empty, and Dutch gets the English one. Other
// languages get their own text, or English when that is empty.
std::string inPlayersLanguage(const std::string& korean, const std::string& english, const std::string& own) {
  const auto language = Locale::getCurLocaleLang();
  if (language == SystemLanguage::Korean) return korean;
  return language == SystemLanguage::Dutch || own.empty() ? english : own;
}

}  // namespace

void ChatLine::setdata(const Json& json) {
  BEAN_FILL(json, chat_id, player_id, player_name, tag_id, message, create_at, target_name_1, target_name_2);
}

void ChatBoard::setdata(const Json& json) {
  ChatLine::setdata(json);
  BEAN_FILL(json, channel_group, chat_channel_id);
  read(json, "action_type", actionType);
}

Ref<ChatBoard> ChatBoard::GetChannelChatBoard(int channel) {
  auto line = makeRef<ChatBoard>();
  line->chat_channel_id = channel;
  line->actionType = ActionType::Channel;
  const int64_t checkTime = ChatDataSet::checkChatTime();
  // Without a positive check time, the line is dated BacklogSeconds before the server's present
  // time.
  line->create_at = checkTime > 0 ? checkTime : TimeControl::getCurrentServerTime() - ChatDataSet::BacklogSeconds;
  return line;
}

void TimedNotice::setdata(const Json& json) {
  BEAN_FILL(json, check_id, start_at, expire_at, message);
  read(json, "message_English", messageEn);
  read(json, fmt::format("message_{}", Locale::getCurLocaleLang()), messageLang);
}

std::string TimedNotice::getMsg() const { return inPlayersLanguage(message, messageEn, messageLang); }

void ChatNotice::setdata(const Json& json) {
  TimedNotice::setdata(json);
  BEAN_FILL(json, link);
  read(json, "link_English", linkEn);
  read(json, fmt::format("link_{}", Locale::getCurLocaleLang()), linkLang);
}

std::string ChatNotice::getLink() const { return inPlayersLanguage(link, linkEn, linkLang); }

void UrgentChatBoard::setdata(const Json& json) {
  TimedNotice::setdata(json);
  BEAN_FILL(json, content, content_en, content_jp, content_cs, content_ct);
}

void ChatStampModel::setdata(const Json& json) {
  BEAN_FILL(json, id, img_key, order, start_at, end_at, is_valid, is_sale);
}

bool ChatStampModel::isValid() const {
  if (is_valid == 0) return false;
  // A 0 at either end lifts the whole time limit, so a start_at in the future with an end_at of 0
  // is valid at once.
  return start_at == 0 || end_at == 0 || (TimeControl::nowIsAfter(start_at) && !TimeControl::nowIsAfter(end_at));
}

void PlayerChatStamp::setdata(const Json& json) {
  BEAN_FILL(json, player_id);
  read(json, "chat_stamp_list", chatStampList);
}

bool PlayerChatStamp::isHaveStamp(int stampId) const { return contains(chatStampList, stampId); }
