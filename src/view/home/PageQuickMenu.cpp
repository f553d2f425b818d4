/*
 * Ties a page of shortcut buttons to the screens, popups and links they open, and keeps their red
 * dots current. Creation wires each button from one table of names and actions; each activation
 * then reads the dots and the intro link afresh. Some actions enter a screen directly, while
 * others go through a logic call first.
 */
#include "control/network/SSManager.h"
#include "control/ui/UIMeta.h"
#include "game/data_set/AttendanceDataSet.h"
#include "game/data_set/CollectionDataSet.h"
#include "game/data_set/ContentsDataSet.h"
#include "game/logic/AdvContentsLogic.h"
#include "game/logic/AttendanceLogic.h"
#include "game/logic/EventLogic.h"
#include "game/logic/GachaLogic.h"
#include "game/logic/HeroLogic.h"
#include "game/logic/MissionLogic.h"
#include "game/logic/PlayerLogic.h"
#include "game/logic/RefferalLogic.h"
#include "game/screens/Event.h"
#include "game/screens/Screens.h"
#include "game/services/RewardPageManager.h"
#include "util/Locale.h"
#include "util/OpenUrlManager.h"
#include "util/TimeControl.h"
#include "util/ZUtil.h"
#include "view/home/RedDots.h"

namespace {

using UI::Type;
using UIManager::enter;
using UIManager::enterAfter;

void OnClickAttendanceBtn() {
  if (!UIManager::canEnter(Type::AttendanceNew)) return;
  const int64_t refreshAt = AttendanceDataSet::refreshAt();
  // A time below 1 counts as stale, and so does one outside the current game day.
  const bool isStale = refreshAt < 1 || !TimeControl::isTodayByGame(refreshAt);
  // Stale data goes through attendancePage, unless isFirstInPageChk is set. In that case, as with
  // fresh data, loadPage runs and is handed the popup as its follow-up.
  if (isStale && !UIManager::isFirstInPageChk) return AttendanceLogic::attendancePage();
  AttendanceLogic::loadPage(AttendanceLogic::showAttendancePopup);
}

void OnClickNoticeBtn() {
  if (UIManager::canEnter(Type::event_notice)) EventLogic::bannerListPage();
}

void OnClickMorvekRewardBtn() {
  // Only the exact value "1" leads to getToken; any other takes getTokenOpen.
  SSManager::getValue(SSManager::ssCOUPONWEBKEY) == "1" ? RewardPageManager::getToken()
                                                        : RewardPageManager::getTokenOpen();
}

/// Empty when the game language has none.
std::string introLink() { return valueOr(ContentsDataSet::GetExternalSourceDic(1), Locale::getCurLocaleLangStr()); }

class PageQuickMenu final : public UIBase {
 public:
  using UIBase::UIBase;

 private:
  void onCreate() override {
    UIBase::onCreate();
    // Each name is looked up among the layout's children, so a button and its row must be renamed
    // together.
    const std::pair<const char*, Callback<>> actions[]{
        {"collectionBtn", [] { enter(Type::Collection); }},
        {"missionBtn", [] { enterAfter(MissionLogic::Page, Type::Mission); }},
        {"gachaBtn", [] { enterAfter(GachaLogic::gachaPage, Type::Gacha); }},
        {"resetBtn",
         [] { UIManager::showYesnoPopup(Locale::get("COMMON.SIMPLE_RESET_NOTICE"), PlayerLogic::resetPlayer); }},
        {"storyBtn", [] { enter(Type::Story); }},
        {"relationshipBtn", [] { enter(Type::Relationship); }},
        {"stampBtn",
         [] { enterAfter(AdvContentsLogic::getPlayerAdv, Type::EventStamp, PopupEventStampScreen::MakeParam(true)); }},
        {"soulConvertBtn", [] { enterAfter(HeroLogic::convertPage, Type::SoulConversion); }},
        {"rewardPageBtn", OnClickMorvekRewardBtn},
        {"attendanceBtn", OnClickAttendanceBtn},
        {"introBtn",
         [] {
           // Looked up again at the tap, so the link fits the language of that moment, and an
           // empty one opens nothing.
           if (const auto link = introLink(); !link.empty()) OpenUrlManager::OpenURLInBrowser(link);
         }},
        {"noticeBtn", OnClickNoticeBtn},
        {"communityBtn", [] { OpenUrlManager::OpenURLInBrowser(ZUtil::COMM_URL); }},
        {"recommendBtn", [] { enterAfter(RefferalLogic::page, Type::Refferal); }},
        {"helpBtn", [] { enter(Type::Help); }}};
    for (const auto& [name, action] : actions) ui::Button(child(name)).onClick(action);
    // Hidden after the wiring, and onActivate does not show it again.
    child("rewardPageBtn").setActive(false);
  }

  void onActivate(const Param&) override {
    _collectionBtn.setRedDot(RedDots::collection());
    _relationshipBtn.setRedDot(CollectionDataSet::CanRewardRelationship());
    _recommendBtn.setRedDot(RedDots::referral());
    // Follows the language at each activation, so the button comes and goes with the link.
    _introBtn.setActive(!introLink().empty());
  }

  // These four are members because each activation updates them; the other buttons are needed only
  // while the table is wired.
  ui::Button _collectionBtn = child("collectionBtn");
  ui::Button _relationshipBtn = child("relationshipBtn");
  ui::Button _recommendBtn = child("recommendBtn");
  ui::Button _introBtn = child("introBtn");
};

// Initialising this constant registers the page under its type and layout.
const auto registered = UIMeta::page<PageQuickMenu>(Type::QuickMenu, "home/PageQuickMenu").add();

}  // namespace
