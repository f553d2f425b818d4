#include "view/voyage/SlotReturnInfo.h"

#include "game/data_set/PlayerDataSet.h"
#include "util/Locale.h"

void SlotReturnInfo::BuildText() {
  using Buff = PlayerDataSet::UserInfoBuffType;
  const auto line = [](std::string_view key, Buff buff, int factor = 1) {
    const BBNumber value = PlayerDataSet::GetUserInfoBuff(buff, PlayerDataSet::player()->level) * factor;
    return Locale::getValue(key, value.toSimpleString(), "");
  };
  _ATKHPtext.set(line("RETURN.STAT_HERO", Buff::Stat, 100));
  _idleRewardMetalText.set(line("RETURN.STAT_METAL", Buff::IdleRewardMana));
  _idleRewardMagiciteText.set(line("RETURN.STAT_MAGICITE", Buff::IdleRewardMagicite));
  _idleRewardEssenceText.set(line("RETURN.STAT_ESSENCE", Buff::IdleRewardEssence));
}
