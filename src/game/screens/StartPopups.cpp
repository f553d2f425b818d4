#include <utility>

#include "game/data/event/EventHotTimeModel.h"
#include "game/data/gvg/GVGModel.h"
#include "game/data_set/AttendanceDataSet.h"
#include "game/data_set/EventDataSet.h"
#include "game/data_set/GVGDataSet.h"
#include "game/data_set/IdleRewardDataSet.h"
#include "game/logic/AttendanceLogic.h"
#include "game/logic/EventLogic.h"
#include "game/logic/InAppLogic.h"
#include "game/screens/Screens.h"
#include "util/CSave.h"
#include "util/MM.h"
#include "util/TimeControl.h"

namespace UIManager {
namespace {

using UI::Type;

size_t nextStep = 0;
bool hasFinished = false;

bool showAndContinue(Type type) { return show(type, {{"close_cb", Callback<>(eventUpdateCheck)}}); }

bool countAttendance() {
  const int64_t refreshAt = AttendanceDataSet::refreshAt();
  if (refreshAt > 0 && TimeControl::isTodayByGame(refreshAt)) return false;
  // A refusal is shown by the common handling; the rest of the start of play goes on past it.
  AttendanceLogic::attendancePage(eventUpdateCheck, eventUpdateCheck);
  return true;
}

bool showBanners() {
  if (!isRegistered(Type::event_notice)) return false;
  EventLogic::bannerListPage(eventUpdateCheck, eventUpdateCheck);
  return true;
}

bool showOfflineReward() {
  return isRegistered(Type::PopupIdleRewardOffline) && IdleRewardDataSet::offlineRewardData() &&
         show(Type::PopupIdleRewardOffline);
}

/// After a device's clock that ran ahead was put right, time earns nothing for a while: the player hears why, and till
/// when, before anything else, and in place of a report of the absence.
bool tellOfTheClockAhead() {
  if (!TimeControl::isAccountClockAhead()) return false;
  showSystemPopup(TimeControl::getAccountClockAheadStr(), eventUpdateCheck);
  return true;
}

bool collectLaboratory() { return collectFinishedLaboratory && collectFinishedLaboratory(); }

bool collectTraining() { return collectFinishedTraining && collectFinishedTraining(); }

bool showHotTime() {
  if (!isRegistered(Type::HotTime) || !EventDataSet::IsEventActive(GameEventType::HotTime)) return false;
  const auto claim = EventDataSet::playerEventHotTime();
  return claim && !claim->is_reward && showAndContinue(Type::HotTime);
}

bool showFloorBattleSeason() {
  constexpr auto checkedKey = "PLAYER_GVG_CHECK";
  if (!isRegistered(Type::GVGPackage) || CSave::GetBool(checkedKey)) return false;
  CSave::SetBool(checkedKey, true);
  const auto season = GVGDataSet::GetConstModel();
  return season && TimeControl::nowIsBefore(season->end_at) && showAndContinue(Type::GVGPackage);
}

bool showOffers() {
  InAppLogic::checkViewPopup(eventUpdateCheck);
  return true;
}

/// Each answers whether it has put up something that will call `eventUpdateCheck` again. The report of the absence
/// comes before the notices: it names the stage that the voyage goes on from, which the voyage leaves behind in the
/// time that the player spends reading what comes before it.
constexpr bool (*Steps[])() = {tellOfTheClockAhead, countAttendance,       showOfflineReward,
                               showBanners,         collectLaboratory,     collectTraining,
                               showHotTime,         showFloorBattleSeason, showOffers};

}  // namespace

void restartStartPopups() {
  nextStep = 0;
  hasFinished = false;
  isFirstInPageChk = true;
}

void eventUpdateCheck() {
  while (nextStep < std::size(Steps)) {
    if (Steps[nextStep++]()) return;
  }
  // The offers that come unasked wait for the start of play, whether or not the shop's walk ran.
  if (!std::exchange(hasFinished, true)) InAppLogic::changeIsAbleInduce(true);
}

void onResearchResultAfter() {
  MM::pub(MM::Key::FacilityResearchChange);
  eventUpdateCheck();
}

}  // namespace UIManager
