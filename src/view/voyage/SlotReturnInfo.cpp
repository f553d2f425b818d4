#include "view/voyage/SlotReturnInfo.h"

#include "game/data_set/PlayerDataSet.h"
#include "util/Locale.h"
#include "util/ZUtil.h"

void SlotReturnInfo::BuildText() {
  using Buff = PlayerDataSet::UserInfoBuffType;
  const auto buff = [](Buff type) { return PlayerDataSet::GetUserInfoBuff(type, PlayerDataSet::player()->level); };
  const auto line = [](std::string_view key, const std::string& value) { return Locale::getValue(key, value, ""); };
  // A factor on the knights' stats, read as a percentage in full: a unit after the digits would read as thousands of
  // percent.
  _ATKHPtext.set(line("RETURN.STAT_HERO", ZUtil::commaNotation((buff(Buff::Stat) * 100).toFloat(), 2)));
  _idleRewardMetalText.set(line("RETURN.STAT_METAL", buff(Buff::IdleRewardMana).toSimpleString()));
  _idleRewardMagiciteText.set(line("RETURN.STAT_MAGICITE", buff(Buff::IdleRewardMagicite).toSimpleString()));
  _idleRewardEssenceText.set(line("RETURN.STAT_ESSENCE", buff(Buff::IdleRewardEssence).toSimpleString()));
}
