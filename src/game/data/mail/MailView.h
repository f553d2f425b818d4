/*
 * Declares one mail as the mailbox shows it, with its text, read flag and times. Its single reward
 * is spread over target, id and amount, which have to be read together.
 */
#pragma once

#include <string>

#include "base/BBNumber.h"
#include "game/data/Bean.h"
#include "game/reward/ResultItem.h"

struct MailView : Bean {
  NAMED_MEMBER_ENUM(MailViewType, Reward, Notice);

  MailViewType type{};
  int64_t id = 0;
  std::string title;
  std::string content;
  ResultItem::Target rewardTarget = ResultItem::Target::None;
  int reward_id = 0;
  BBNumber reward_amount;
  bool is_read = false;
  int64_t send_at = 0;
  int64_t expire_at = 0;  // 0 for never

  void setdata(const Json& json) override;
  std::string getRemainTimeStr() const;
};
