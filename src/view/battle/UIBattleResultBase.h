#pragma once

#include <initializer_list>

#include "control/ui/UIMeta.h"
#include "control/widgets/UITypeSetting.h"
#include "engine/ui/FigureView.h"
#include "game/combat/flow/GameMode.h"
#include "game/data/party/Party.h"
#include "game/screens/BattleResult.h"
#include "view/reward/SlotResultReward.h"

/// What the result popups of all battles share. Their layouts start from battle/BattleResult, and every named item in
/// its "rewards" is a reward slot, hidden at each opening until it is filled.
class UIBattleResultBase : public UIBase, public BattleResultScreen {
 public:
  using UIBase::UIBase;

  /// The registry row of a result: only its confirm button leads on.
  template <class Popup>
  static UIMeta::Row row(UI::Type type, std::string layout) {
    return UIMeta::popup<Popup>(type, std::move(layout)).back(UI::BackType::None).sample([] {
      return makeParam(true);
    });
  }

  void onCreate() override;
  void onActivate(const Param& param) override;
  void onDeactivate() override;

 protected:
  using RewardSlot = ui::Nested<SlotResultRewardAnim>;

  /// At each opening, after a defeat too.
  virtual void BuildResultItem() = 0;
  virtual void OnClickConfirmBtn() = 0;

  /// Nothing for an empty item.
  static void showReward(const RewardSlot& slot, const Ref<ResultItem>& item);
  static void showReward(const RewardSlot& slot, ResultItem::Target target, int id, BBNumber amount);
  /// Shows each item in the slots for its target, if there are any.
  static void showRewards(const RefList<ResultItem>& items,
                          std::initializer_list<std::pair<ResultItem::Target, RewardSlot>> slots);
  static void enterLobby(GameMode mode, Party::PartyType partyType, UI::Type page, Param pageParam = {});

  RewardSlot _rewardSlot = child("rewardSlot");
  bool _isWin = false;

 private:
  UITypeSetting _anim = root();
  ui::Button _confirmBtn = child("confirmBtn");
  ui::FigureView _mvpSD = child("mvpSD");
};
