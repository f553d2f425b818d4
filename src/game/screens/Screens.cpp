/*
 * Ties the general screen manager to the game. `connectGame` installs the callbacks for tutorials,
 * the guide, quitting and the return to the stage, and the queries that can hold the back key. The
 * opening helpers come down to `show`, with `canEnter` in front where a screen may not be
 * registered. Rewards that arrive while the rewards popup is up are held by a coroutine and
 * counted in `waitingRewards`.
 */
#include "game/screens/Screens.h"

#include <algorithm>
#include <array>

#include "control/resource/ResourceManager.h"
#include "control/sound/SoundManager.h"
#include "control/ui/Notices.h"
#include "engine/core/Routine.h"
#include "engine/system/Application.h"
#include "game/combat/flow/CombatLobbyMain.h"
#include "game/combat/flow/CombatMain.h"
#include "game/data/hero/Hero.h"
#include "game/data_set/ContentsDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/MissionDataSet.h"
#include "game/logic/ContentsLogic.h"
#include "game/screens/Common.h"
#include "game/screens/Shop.h"
#include "game/screens/Tutorial.h"
#include "game/screens/UIGuideManager.h"
#include "util/LoadingManager.h"
#include "util/Locale.h"
#include "util/Setting.h"

namespace UIManager {
namespace {

using PopupType = PopupCommonScreen::CommonPopupType;
using ToastType = SlotToastMessage::ToastType;
using UI::Type;

void afterActivate(UIBase& screen) {
  // An id of 0 means that the screen has no tutorial; the guide is updated in both cases.
  if (const int tutorialId = TutorialManager::GetTutorialMeta(screen.type)) ContentsLogic::CheckTutorialId(tutorialId);
  UIGuideManager::UpdateGuide();
}

void showMainStageScreens() {
  for (const Type type : {Type::StageMain, Type::BottomMenu, Type::EnumInfo}) show(type);
}

/// A content's page hides the stage's screens and may stand in the lounge; a page that took its place (a knight's page
/// from a bonus knight's icon) leads back to the running stage.
void returnFromLastScreen() {
  // Without a running stage battle there is nothing to go back to, so the lobby and the screens
  // stay as they are.
  if (!CombatMain::instance || !CombatMain::IsStageMode()) return;
  CombatLobbyMain::LeaveLobby();
  showMainStageScreens();
}

void askToQuit() { showYesnoPopup(Locale::get("COMMON.GAME_QUIT"), engine::Application::quit); }

/// A drawer of the voyage's buttons that stands open folds at the back key, as at a tap beside it, rather than leave
/// the back key to the voyage, which asks to leave the game. A screen above the voyage's takes the key first.
bool foldStageDrawers() {
  using UI::Layer;
  if (!isActive(Type::StageMain) ||
      std::ranges::any_of(std::array{Layer::System, Layer::Popup, Layer::Page}, IsLayerActive))
    return false;
  // Both drawers are tried, so one press folds both when both are open. The answer is true only if
  // something folded; the next press then finds them closed and is no longer held here.
  bool hasFolded = false;
  for (const char* path : {"eventEntries/eventsDrawer", "moreDrawer"}) {
    const auto drawer = get(Type::StageMain)->root().child(path);
    if (!drawer.flag("open")) continue;
    drawer.setProperty("open", false);
    hasFolded = true;
  }
  return hasFolded;
}

int skinOf(int heroId) {
  const auto hero = HeroDataSet::getHero(heroId);
  // A hero that the data set does not hold counts as skin 0.
  return hero ? hero->set_skin : 0;
}

}  // namespace

void connectGame() {
  init();
  // These are filled in by position, so their order must match the fields of the hooks' struct.
  hooks() = {afterActivate, [](UIBase&) { UIGuideManager::UpdateGuide(); }, showMainStageScreens, askToQuit,
             returnFromLastScreen};
  blockBackWhile([] { return UITutorialScreen::instance && UITutorialScreen::instance->isPlaying(); });
  // Unlike the tutorial's query, this one has an effect: asking it folds the drawers.
  blockBackWhile(foldStageDrawers);
  ResourceManager::setHeroSkinSource(skinOf);
  SoundManager::setCutsceneQuery(ContentsDataSet::isCutscenePlaying);
}

bool canEnter(Type type) {
  if (!isRegistered(type)) playToast(Locale::get("COMMON.NOT_OPEN_YET"));
  return isRegistered(type);
}

void enter(Type type, Param param) {
  if (canEnter(type)) show(type, std::move(param));
}

void enterIfUnlocked(ContentsModel::ContentsType content, Type type, Param param) {
  ContentsDataSet::IsContentsUnlock(content) ? enter(type, std::move(param))
                                             : ContentsDataSet::PlayToastContentsUnlock(content);
}

void enterAfter(const std::function<void(Callback<>)>& request, Type type, Param param) {
  // The check comes before the request, so `show` can be called directly afterwards. `type` and
  // `param` are captured by value, since the answer may come after this function has returned.
  if (canEnter(type)) request([type, param] { show(type, param); });
}

void showYesPopup(std::string message, Callback<> cb, std::optional<std::string> yesMsg) {
  show(Type::CommonPopup, PopupCommonScreen::makeParam(PopupType::Yes, message, cb, {}, yesMsg));
}

void showYesnoPopup(std::string message, Callback<> yesCb, Callback<> noCb, std::optional<std::string> yesMsg,
                    std::optional<std::string> noMsg) {
  show(Type::CommonPopup, PopupCommonScreen::makeParam(PopupType::YesOrNo, message, yesCb, noCb, yesMsg, noMsg));
}

void showItemYesNoPopup(std::string message, ResultItem::Target target, BBNumber amount, Callback<> yesCb,
                        Callback<> noCb) {
  show(Type::CommonPopup, PopupCommonScreen::makeResultItemParam(message, target, amount, yesCb, noCb));
}

void showPurchaseInducement(Callback<> cb) {
  // Runs on yes alone, as the callback for no is left empty. `cb` is called whether or not a shop
  // was put up.
  const auto goShopping = [cb] {
    showDiaShopFromInducement();
    cb();
  };
  showYesnoPopup(Locale::get("SERVER_lack_cash"), goShopping, {}, Locale::get("COMMON.PURCHASE"));
}

void showDiaShopFromInducement() {
  // Comes before the build type is tested, so the popups close even where no shop follows.
  HideAllPopup();
  if (Setting::buildType == SettingInfo::BuildType::china) return;
  if (canEnter(Type::ShopInApp))
    show(Type::ShopInApp, PageNewShopInAppScreen::MakeParam(ShopInAppModel::ShopInAppType::Cash), true);
}

namespace {

int waitingRewards = 0;

engine::Routine showRewardsOnceFree(Param param) {
  // Ties the count to the life of the coroutine's frame: it drops when the routine ends, and also
  // if it is destroyed while still waiting.
  struct Waiting {
    Waiting() { ++waitingRewards; }
    ~Waiting() { --waitingRewards; }
  } waiting;
  // Several routines may wake on the same closing. Of two, the first shows its rewards; the second
  // is refused while that popup is active, and waits again. A refusal with no rewards popup active
  // ends the loop, since waiting for one to close would not help. `param` is copied, not moved,
  // because a later round may need it.
  do {
    co_await engine::until([] { return !isActive(Type::RewardList); });
  } while (!show(Type::RewardList, param) && isActive(Type::RewardList));
}

}  // namespace

void showRewardsInTurn(Param param) {
  if (isActive(Type::RewardList)) return void(engine::startRoutine(showRewardsOnceFree(std::move(param))));
  show(Type::RewardList, std::move(param));
}

bool areRewardsWaiting() { return waitingRewards > 0; }

void showWorldmapPage() {
  using LoadingManager::LoadingType;
  LoadingManager::startLoading(LoadingType::Common, [] {
    show(Type::Worldmap);
    LoadingManager::endLoading(LoadingType::Common);
  });
}

bool isMainPage() {
  return CombatMain::IsStageMode() && currentType(UI::Layer::Page) == Type::NONE &&
         currentType(UI::Layer::Popup) == Type::NONE;
}

void PlayMissionToast(const RefList<PlayerMissionLimit>& daily, const RefList<PlayerMissionLimit>& weekly,
                      const RefList<PlayerMissionRepeat>& repeat) {
  // Generic, because the limited and the repeated missions are rows of different types.
  const auto announce = [](const auto& rows) {
    for (const auto& row : rows) playToast(MissionDataSet::GetMissionName(row->mission_id), ToastType::Mission);
  };
  announce(daily);
  announce(weekly);
  announce(repeat);
}

void PlayAchievementToast(const RefList<PlayerAchievement>& rows) {
  for (const auto& row : rows) {
    // The name belongs to the step that the row has reached, not to the mission alone; a row whose
    // step is not found gets no toast.
    const auto step = MissionDataSet::GetAchievementModel(row->mission_id, row->current_idx);
    if (step) playToast(MissionDataSet::GetAchievementName(step), ToastType::Achievement);
  }
}

}  // namespace UIManager
