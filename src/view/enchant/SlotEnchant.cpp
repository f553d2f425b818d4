/*
 * Runs one enchantment slot: it draws a role's level, price and gain, and turns presses on its
 * button into bought levels. A press passes the mana check and the milestone pause on its way to
 * EnchantLogic, whose callback plays the sound and redraws the slot. While the button is held, a
 * routine raises the shared lvlUpAmount from 1 to 5, and letting go sets it back. OnCreate has to
 * come before Build, which looks everything up by the role stored there.
 */
#include "view/enchant/SlotEnchant.h"

#include "control/sound/SoundManager.h"
#include "control/ui/UIManager.h"
#include "game/data/player/PlayerResource.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/EnchantLogic.h"
#include "game/reward/ResultItemUtil.h"
#include "util/Locale.h"
#include "util/MM.h"
#include "util/ZUtil.h"

namespace {

constexpr float LEVEL_UP_ADD_SPEED_DELAY = 1;
constexpr float LEVEL_UP_SPEED_FIRST = 0.1f;
constexpr int MilestoneSpacing = 50;
constexpr int BigStep = 5;

BBNumber mana() { return PlayerDataSet::playerResource()->mana(); }

}  // namespace

void SlotEnchant::OnCreate(Morvek::Role role) {
  _role = role;
  _nameText.set(EnchantLogic::getEnchantTitle(role));
  _levelUpListener->init(DownListener::WAIT_DELAY, LEVEL_UP_SPEED_FIRST, {this, &SlotEnchant::OnClickLevelUpBtn},
                         {this, &SlotEnchant::OnUpLevelUpBtn});
  _tutorialLevelUpBtn.onClick(this, [this] { EnchantLogic::levelUp(_role, 1, {this, &SlotEnchant::AfterLevelUp}); });
}

void SlotEnchant::Build() {
  BuildInfo();
  // Starting as true at a milestone lets the first press buy: at level 50 the click handler works
  // out true && !true, which is false. A slot that reaches 50 while open still holds false, so its
  // next press only pauses and the one after it buys.
  isPromote = isAtMilestone();
  lvlUpAmount = 1;
}

int SlotEnchant::level() const { return EnchantLogic::getEnchantLevel(_role); }
bool SlotEnchant::isAtMilestone() const { return level() % MilestoneSpacing == 0; }

void SlotEnchant::BuildInfo() {
  const BBNumber bonus = EnchantLogic::GetEnchantStat(_role);
  _diffStat = EnchantLogic::CalcStatValue(_role, level() + 1) - bonus;
  _levelText.set(ZUtil::levelText(level()));
  _costText.set(ResultItemUtil::getAmountStr(ResultItem::Target::Mana, EnchantLogic::getLevelUpCost(_role), true));
  _rateText.set(EnchantLogic::getEnchantStatStr(bonus));
  _gainText.set("<color=#CD8527>(+" + EnchantLogic::getEnchantStatStr(_diffStat) + ")</color> ");
  _level100TypeSetting.active(isAtMilestone());
  BuildCanLevelUp();
}

void SlotEnchant::BuildCanLevelUp() const {
  const bool isAffordable = mana() >= EnchantLogic::getLevelUpCost(_role);
  _levelUpBtn.EnableSettingActive(isAffordable);
  _levelUpBtn.SetLackResourceColor(!isAffordable);
}

void SlotEnchant::OnClickLevelUpBtn() {
  // Once the routine has ended with lvlUpAmount at 5, the second test keeps a held button from
  // starting it again.
  if (!_stepRoutine.isRunning() && lvlUpAmount == 1) _stepRoutine = startRoutine(UpdateLevelAmount());
  // Short of a whole step but not of a level, the hold goes on a level at a time, as a tap would buy it.
  if (lvlUpAmount > 1 && mana() < EnchantLogic::getAnyLevelUpCost(_role, lvlUpAmount) &&
      mana() >= EnchantLogic::getLevelUpCost(_role)) {
    OnUpLevelUpBtn();
    _stepRoutine = startRoutine(UpdateLevelAmount());
  }
  if (mana() < EnchantLogic::getAnyLevelUpCost(_role, lvlUpAmount)) {
    UIManager::playToast(Locale::get("ENCHANT.NOMANA"));
    return _levelUpListener->stop();
  }
  // A milestone takes a press of its own, which a held button feels as a beat.
  isPromote = isAtMilestone() && !isPromote;
  if (isPromote) return;
  EnchantLogic::levelUp(_role, lvlUpAmount, {this, &SlotEnchant::AfterLevelUp});
  MM::pub(MM::Key::EnchantSlotClick);
}

void SlotEnchant::OnUpLevelUpBtn() {
  _stepRoutine.stop();
  lvlUpAmount = 1;
}

engine::Routine SlotEnchant::UpdateLevelAmount() {
  co_await engine::seconds(LEVEL_UP_ADD_SPEED_DELAY);
  // From a multiple of the step, so that no milestone is jumped over.
  while (level() % BigStep != 0) co_await engine::seconds(LEVEL_UP_SPEED_FIRST);
  // From level 13 the loop waits for 15, and steps of five then land on 50 exactly.
  lvlUpAmount = BigStep;
}

void SlotEnchant::AfterLevelUp() {
  SoundManager::playRealSound(SoundManager::SoundType::Effect, "effect_enchant_level_up");
  LevelUp();
}

void SlotEnchant::LevelUp() {
  if (isShown()) {
    // _diffStat still holds the gain worked out before the purchase. BuildInfo below replaces it
    // with the next one, so it has to run last.
    _floatingGainText.set("+" + EnchantLogic::getEnchantStatStr(_diffStat));
    _floatingGain.restart();
    const int pastMilestone = level() % MilestoneSpacing;
    (pastMilestone == 1 || pastMilestone == lvlUpAmount ? _milestoneEffect : _levelUpEffect).restart();
  }
  BuildInfo();
}
