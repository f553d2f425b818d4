#pragma once

#include <string>

#include "base/Callback.h"
#include "base/Ref.h"
#include "util/Param.h"

struct ResultItem;

/// How to open `UI::Type::RewardList`.
struct PopupRewardListScreen {
  /// An empty `msg` shows none. `isMail` says that the rewards went to the mailbox.
  static Param MakeParam(RefList<ResultItem> rewardList, std::string msg = {}, Callback<> closeCb = {},
                         bool isMail = false, bool isAdv = false, bool isGuildAttendance = false) {
    return {{"reward_list", rewardList}, {"msg", msg},      {"close_cb", closeCb},
            {"is_mail", isMail},         {"is_adv", isAdv}, {"is_guild", isGuildAttendance}};
  }

  static Param MakeParam(Ref<ResultItem> rewardItem, std::string msg = {}, Callback<> closeCb = {}, bool isMail = false,
                         bool isAdv = false) {
    return MakeParam(RefList<ResultItem>{rewardItem}, msg, closeCb, isMail, isAdv);
  }
};
