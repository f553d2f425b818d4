/*
 * Fills the widgets of a raid boss from a RaidBattleInfo and counts down to the raid's end.
 * OnActivate stops the old countdown, draws boss, health and hearts, and leaves the time to last,
 * because that step may call the owner back.
 */
#include "view/raid/UIRaidBattleInfo.h"

#include "control/resource/ResourceManager.h"
#include "game/data/CommonEnumUtil.h"
#include "game/data/raid/PlayerRaid.h"
#include "game/data/raid/RaidModel.h"
#include "game/data/stage/MonsterModel.h"
#include "game/data_set/RaidDataSet.h"
#include "util/TimeControl.h"
#include "util/ZUtil.h"
#include "view/battle/BossGauge.h"

namespace {

// Layouts differ in which widgets they have; an absent one is skipped.
void setIfThere(const auto& widget, const auto& value) {
  if (widget) widget.set(value);
}

}  // namespace

UIRaidBattleInfo::UIRaidBattleInfo(ui::Node root) : View(std::move(root)) {
  if (optionalChild("heartList")) _heartList = childrenOf("heartList");
  _remainTimer.setTickCallback({this, &UIRaidBattleInfo::OnTickRemainTimer});
  _remainTimer.setCompleteCallback({this, &UIRaidBattleInfo::OnCompleteRemainTimer});
}

void UIRaidBattleInfo::OnActivate(const RaidBattleInfo& raid) {
  // A cleared raid never reaches setTime below, so a countdown left from the previous raid would
  // go on writing over its "-".
  _remainTimer.tickOff();
  BuildBossInfo(raid);
  BuildHp(raid);
  BuildBattleInfo(raid);
}

void UIRaidBattleInfo::BuildBossInfo(const RaidBattleInfo& raid) {
  const auto tier = RaidDataSet::GetTierStr(raid.tier);
  const auto level = ZUtil::levelText(raid.level);
  setIfThere(_tierText, tier);
  setIfThere(_levelText, level);
  setIfThere(_tierLevelText, tier + " / " + level);
  setIfThere(_bossNameText, RaidDataSet::GetBossName(raid.boss_id));

  const auto boss = RaidDataSet::GetBossModel(raid.boss_id);
  const auto resource = boss ? boss->GetResourceModel() : nullptr;
  // The texts are already drawn by now, so a boss without a model or resource still shows its
  // name, tier and level.
  if (!resource) return;
  setIfThere(_bossThumb, ResourceManager::getSpriteFromAtlas(AtlasName::MONSTER_THUMBNAIL, resource->thumb_key));
  setIfThere(_bossAttributeImage, CommonEnumUtil::getAttributeSprite(boss->attribute));
}

void UIRaidBattleInfo::BuildHp(const RaidBattleInfo& raid) {
  const float ratio = bossHpRatio(raid.remainHp, raid.maxHp);
  setIfThere(_hpSlider, ratio);
  setIfThere(_hpText, bossHpText(raid.remainHp, ratio));
  SlotRaidBossHeart::BuildRow(_heartList, raid.max_heart_break, raid.remain_heart_break);
}

void UIRaidBattleInfo::BuildBattleInfo(const RaidBattleInfo& raid) {
  if (_battleObj) _battleObj.setActive(raid.is_battle);
  if (!_timeText) return;
  if (raid.is_clear) return _timeText.set("-");
  _remainTimer.setTime(raid.end_at);
  // Draws the time at once instead of waiting for a tick. If the raid is already over, the owner's
  // callback runs from here, inside OnActivate.
  _remainTimer.is_tick() ? OnTickRemainTimer() : OnCompleteRemainTimer();
}

void UIRaidBattleInfo::OnTickRemainTimer() {
  _timeText.set(TimeControl::GetTotalSecondsTimeStr(TimeControl::TimeStrType::HH_mm_ss, _remainTimer.count()));
}

void UIRaidBattleInfo::OnCompleteRemainTimer() {
  _timeText.set("-");
  _completeCb();  // last, since the owner may show another raid here
}
