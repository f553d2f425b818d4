#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/Bean.h"

/// What the lines of the world, language and guild chats have in common.
struct ChatLine : Bean {
  int64_t chat_id = 0;
  int player_id = 0;
  std::string player_name;
  int tag_id = 0;
  std::string message;
  int64_t create_at = 0;
  std::string target_name_1;  // a system line's first argument; a stamp's id
  std::string target_name_2;  // its second; a hero's id

  void setdata(const Json& json) override;
};

struct ChatBoard : ChatLine {
  NAMED_MEMBER_ENUM(ActionType, Message, RaidSummon, RaidWin, HeroGacha, HeroPromote, HeroAwake, Channel, Stamp);

  int channel_group = 0;
  int chat_channel_id = 0;  // 0 is the newcomers' channel
  ActionType actionType = ActionType::Message;

  void setdata(const Json& json) override;
  /// The local line that announces a channel. Its id is 0, so it comes before every line of the server.
  static Ref<ChatBoard> GetChannelChatBoard(int channel);
};

/// A notice in Korean, in English and in the language that was set when it arrived.
struct TimedNotice : Bean {
  int64_t check_id = 0;  // a new id is a new notice
  int64_t start_at = 0;
  int64_t expire_at = 0;
  std::string message;
  std::string messageEn;
  std::string messageLang;

  void setdata(const Json& json) override;
  std::string getMsg() const;
};

/// Pinned to the chat page.
struct ChatNotice : TimedNotice {
  std::string link;
  std::string linkEn;
  std::string linkLang;

  void setdata(const Json& json) override;
  std::string getLink() const;
};

/// Shown over every screen.
struct UrgentChatBoard : TimedNotice {
  std::string content;
  std::string content_en;
  std::string content_jp;
  std::string content_cs;
  std::string content_ct;

  void setdata(const Json& json) override;
};

struct ChatStampModel : Bean {
  int id = 0;
  std::string img_key;
  int order = 0;
  int64_t start_at = 0;
  int64_t end_at = 0;
  int is_valid = 0;
  int is_sale = 0;

  void setdata(const Json& json) override;
  bool isValid() const;
};

struct PlayerChatStamp : Bean {
  static constexpr auto KEY = "player_chat_stamp";

  int player_id = 0;
  std::vector<int> chatStampList;

  void setdata(const Json& json) override;
  bool isHaveStamp(int stampId) const;
};
