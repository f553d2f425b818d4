#pragma once

#include <string>
#include <vector>

#include "base/Callback.h"
#include "game/data/contents/ContentsModel.h"
#include "game/reward/ResultItem.h"
#include "util/Param.h"

/// How to open the screens that present rewards and news.
namespace screens {

/// `UI::Type::RewardList`. An empty `msg` shows none.
struct PopupRewardList {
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

/// `UI::Type::RewardListHero`.
struct PopupRewardListHero {
  static Param MakeParam(RefList<ResultItem> rewardList, Callback<> closeCb = {}) {
    return {{"rewardList", rewardList}, {"closeCb", closeCb}};
  }
  static Param MakeParam(Ref<ResultItem> resultItem, Callback<> closeCb = {}) {
    return MakeParam(RefList<ResultItem>{resultItem}, closeCb);
  }
};

/// `UI::Type::ResultItemEquipReward`.
struct PopupResultItemEquipReward {
  static Param MakeParam(Ref<EquipmentView> equipmentView, Callback<> closeCb = {}) {
    return {{"equipmentView", equipmentView}, {"closeCb", closeCb}};
  }
};

/// `UI::Type::ResultItemSelect`.
struct PopupResultItemSelect {
  static Param MakeParam(ResultItem::Target rewardType, int rewardId, Callback<int> selectCb) {
    return {{"rewardType", rewardType}, {"rewardId", rewardId}, {"selectCb", selectCb}};
  }
};

/// `UI::Type::RaidSearchResult`, which presents new familiars.
struct PageRaidSearchResult {
  static Param MakeParam(RefList<ResultItem> rewardList, bool isAdv, Callback<> cb) {
    return {{"rewardList", rewardList}, {"isAdv", isAdv}, {"cb", cb}};
  }
};

/// `UI::Type::ContentsOpen`.
struct PopupContentsOpen {
  static Param MakeParam(std::vector<ContentsModel::ContentsType> contentsTypeList) {
    return {{"contentsTypeList", contentsTypeList}};
  }
};

}  // namespace screens
