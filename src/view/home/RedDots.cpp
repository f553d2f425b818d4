/*
 * Works out from the data sets, at the moment of asking, whether a red dot should be lit. No
 * answer is kept here, so a caller has to ask again after the data changes.
 */
#include "view/home/RedDots.h"

#include "control/ui/UIManager.h"
#include "game/data/refferal/Refferal.h"
#include "game/data_set/EquipmentDataSet.h"
#include "game/data_set/GuildDataSet.h"
#include "game/data_set/GuildMissionDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/MissionDataSet.h"
#include "game/data_set/PassDataSet.h"
#include "game/data_set/RefferalDataSet.h"

bool RedDots::guild() { return GuildDataSet::getGuild() && GuildMissionDataSet::IsExistCanClear(); }

bool RedDots::missions() { return UIManager::isRegistered(UI::Type::Mission) && MissionDataSet::CanClearTotal(); }

bool RedDots::pass() { return UIManager::isRegistered(UI::Type::Pass) && PassDataSet::CanGetRewardPass(); }

bool RedDots::collection() { return HeroDataSet::CanCollectionReward() || EquipmentDataSet::CanCollectionLevelUp(); }

bool RedDots::referral() {
  // A player without a referral record gets no dot, hence the null test first.
  const auto record = RefferalDataSet::getPlayerRefferal();
  return record && record->ableReceiveReward();
}
