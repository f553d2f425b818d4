/*
 * Packs the arguments of reward screens into a `Param` under string keys. Each builder serves the
 * screen type named above it, except for the random box popups, where `typeFor` picks the screen
 * and `MakeParam` fills it. Nothing here opens a screen: the caller hands the result to the screen
 * manager together with the type. The keys are plain text that the compiler does not check, so a
 * key has to change here and in the screen that reads it at the same time.
 */
#pragma once

#include <vector>

#include "base/Callback.h"
#include "control/ui/UIType.h"
#include "game/data/contents/ContentsModel.h"
#include "game/reward/ResultItem.h"
#include "util/Param.h"

// How to open the screens that present particular rewards and news.

/// `UI::Type::RewardListHero`.
struct PopupRewardListHeroScreen {
  static Param MakeParam(RefList<ResultItem> rewardList, Callback<> closeCb = {}) {
    return {{"rewardList", rewardList}, {"closeCb", closeCb}};
  }
  // Wraps the single reward in a list of one, so that the screen reads the same `rewardList` key
  // either way.
  static Param MakeParam(Ref<ResultItem> resultItem, Callback<> closeCb = {}) {
    return MakeParam(RefList<ResultItem>{resultItem}, closeCb);
  }
};

/// `UI::Type::ResultItemEquipReward`.
struct PopupResultItemEquipRewardScreen {
  static Param MakeParam(Ref<EquipmentView> equipmentView, Callback<> closeCb = {}) {
    return {{"equipmentView", equipmentView}, {"closeCb", closeCb}};
  }
};

/// `UI::Type::ResultItemSelect`.
struct PopupResultItemSelectScreen {
  static Param MakeParam(ResultItem::Target rewardType, int rewardId, Callback<int> selectCb) {
    return {{"rewardType", rewardType}, {"rewardId", rewardId}, {"selectCb", selectCb}};
  }
};

/// `UI::Type::RaidSearchResult`, which presents new familiars.
struct PageRaidSearchResultScreen {
  static Param MakeParam(RefList<ResultItem> rewardList, bool isAdv, Callback<> cb) {
    return {{"rewardList", rewardList}, {"isAdv", isAdv}, {"cb", cb}};
  }
};

/// `UI::Type::ContentsOpen`.
struct PopupContentsOpenScreen {
  static Param MakeParam(std::vector<ContentsModel::ContentsType> contentsTypeList) {
    return {{"contentsTypeList", contentsTypeList}};
  }
};

/// `UI::Type::RewardInfo`.
struct PopupResultRewardInfoScreen {
  static Param MakeParam(ResultItem::Target target, int id) { return {{"target", target}, {"id", id}}; }
};

/// The four popups that list what a random box may give.
struct PopupResultItemRateScreen {
  static Param MakeParam(ResultItem::Target rewardType, int rewardId) {
    return {{"rewardType", rewardType}, {"rewardId", rewardId}};
  }

  /// `NONE` for a reward that has no such popup.
  static UI::Type typeFor(ResultItem::Target rewardType) {
    // A caller must compare the result with `NONE` before opening a popup: `RandomResource` leads
    // to `ResultItemRateEnum`, while a target outside these four cases falls to the default.
    switch (rewardType) {
      case ResultItem::Target::RandomHeroCondition:
        return UI::Type::ResultItemRateHero;
      case ResultItem::Target::RandomResource:
        return UI::Type::ResultItemRateEnum;
      case ResultItem::Target::RandomEquipmentCondition:
        return UI::Type::ResultItemRateEquip;
      case ResultItem::Target::RandomFamiliarCondition:
        return UI::Type::ResultItemRateFamiliar;
      default:
        return UI::Type::NONE;
    }
  }
};
