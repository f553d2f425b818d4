#pragma once

#include "control/ui/UIBase.h"
#include "engine/ui/Widgets.h"
#include "game/data/guild/Guild.h"
#include "game/data/guild/GuildModel.h"

// Two rows of the join requests' family that no screen lists yet. Whoever lists them makes them from their layouts,
// calls `OnCreate` once and `build` for each record.

/// A request received by the player's guild, with its accept and reject buttons. Layout: guild/GuildRequestListSlot.
class GuildRequestListSlot final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  void OnCreate() override;
  void build(Ref<GuildRequestMsg> reqOne);

 private:
  void onClickOkay();
  void onClickReject();

  ui::Text levelText = child("levelText");
  ui::Text playerNameText = child("text_nickname");
  ui::Text sendAtText = child("apply/text_content");
  ui::Button btnOkay = child("btn_accept/button");
  ui::Button btnReject = child("btn_reject/button");
  Ref<GuildRequestMsg> reqMsg;
};

/// The attendance benefit of one guild level. Layout: guild/GuildRewardSlot.
class GuildRewardSlot final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  void build(const GuildLevelModel& levelModel) const;

 private:
  ui::Text titleText = child("Text_GuildBenefits");
  ui::Text rewardText = child("AttendanceReward/Text_Reward");
  ui::Text rewardValueText = child("AttendanceReward/Text_RewardValue");
};
