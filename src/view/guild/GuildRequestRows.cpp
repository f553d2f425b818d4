#include "view/guild/GuildRequestRows.h"

#include "game/logic/GuildLogic.h"
#include "util/Locale.h"
#include "util/TimeControl.h"

void GuildRequestListSlot::OnCreate() {
  CustomSlotInterface::OnCreate();
  // Bound to the row, so that a destroyed row answers nothing.
  btnOkay.onClick(this, &GuildRequestListSlot::onClickOkay);
  btnReject.onClick(this, &GuildRequestListSlot::onClickReject);
}

void GuildRequestListSlot::build(Ref<GuildRequestMsg> reqOne) {
  reqMsg = std::move(reqOne);
  levelText.set("Lv." + std::to_string(reqMsg->player_level));
  playerNameText.setLiteral(reqMsg->player_name);
  sendAtText.set(TimeControl::getGuildReqTimeToStr(reqMsg->send_at));
}

// The answers replace the guild's requests and publish `guild_reject_or_okay`, on which a list rebuilds its rows.
void GuildRequestListSlot::onClickOkay() { GuildLogic::accept(reqMsg->id); }

void GuildRequestListSlot::onClickReject() { GuildLogic::reject(reqMsg->id); }

void GuildRewardSlot::build(const GuildLevelModel& levelModel) const {
  titleText.set(Locale::getValue("GUILD.REWARD_TITLE", levelModel.level));
  rewardText.set(Locale::get("GUILD.REWARD_TEXT", "출석 보상 : "));
  rewardValueText.set(levelModel.guildlevel_bonus);
}
