#pragma once

#include "base/Callback.h"
#include "base/Ref.h"
#include "game/data_set/GachaDataSet.h"
#include "util/Param.h"

struct HeroView;

/// `UI::Type::Gacha`, opened after `GachaLogic::gachaPage`. The optional parameter "eventId" chooses its first banner.
struct PageGachaScreen {
  /// Sends a pull, and presents its heroes.
  virtual void AfterGachaConfirm(int gachaId, int count, GachaDataSet::GachaCostType costType) = 0;

 protected:
  ~PageGachaScreen() = default;
};

/// How to open `UI::Type::GachaResult`.
struct PageGachaResultScreen {
  /// `isSkip` goes straight to the cards.
  static Param MakeParam(RefList<HeroView> gachaResultList, int gachaId, Callback<> closeCb, bool isAdv, bool isSkip) {
    return {{"gachaResultList", gachaResultList},
            {"gachaId", gachaId},
            {"closeCb", closeCb},
            {"is_adv", isAdv},
            {"is_skip", isSkip}};
  }
};

/// How to open `UI::Type::GachaRate`.
struct PopupGachaRateScreen {
  static Param MakeParam(int gachaId) { return {{"gacha_id", gachaId}}; }
};

/// How to open `UI::Type::GachaMileageHeroSelect`.
struct PopupGachaMileageHeroSelectScreen {
  /// `selectCb` receives the chosen hero.
  static Param MakeParam(int gachaId, Callback<int> selectCb) { return {{"gachaId", gachaId}, {"selectCb", selectCb}}; }
};
