#include "view/worldmap/PageWorldmapContents.h"

#include "game/combat/flow/CombatLobbyMain.h"
#include "game/combat/flow/CombatMain.h"
#include "game/scene/UIMain.h"
#include "game/screens/Home.h"
#include "game/screens/Screens.h"
#include "util/LoadingManager.h"

using LoadingManager::LoadingType;
using UI::Type;

namespace {

/// The menu reopens its last tab, which in turn shows the stage HUD.
void showMainScreen() {
  UIManager::show(Type::BottomMenu, BottomMenuScreen::MakeParam(true));
  UIManager::show(Type::EnumInfo);
}

engine::Routine WaitUIShow(Type page, std::shared_ptr<const void> veil) {
  // A tab that has to ask the server first may never open.
  co_await engine::whilst([] { return LoadingManager::GetNowLoading(LoadingType::Server); });
  if (!UIManager::isActive(Type::StageMain)) UIManager::ShortCut(Type::Home);

  co_await engine::until([] { return UIManager::isActive(Type::StageMain) && CombatMain::isPlaying(); });
  UIManager::hide(page);
  co_await engine::whilst([page] { return UIManager::isActive(page); });
  LoadingManager::endLoading(LoadingType::Common);
  veil.reset();
}

}  // namespace

void PageWorldmapContents::onCreate() {
  UIBase::onCreate();
  if (const ui::Button button = optionalChild("inventoryBtn"))
    button.onClick([] { UIManager::enter(Type::PopupInventory); });
  if (const ui::Button button = optionalChild("eventBoostBtn"))
    button.onClick([] { UIManager::enter(Type::EventBoost); });
}

void PageWorldmapContents::onActivate(const Param&) {
  isBlockBack = false;
  UIManager::saveBelowLayer();
  for (const Type screen : {Type::StageMain, Type::BottomMenu, Type::EnumInfo, UIManager::saveBelowType})
    UIManager::hide(screen);
}

void PageWorldmapContents::onBack() {
  if (isBlockBack) return;
  if (!UIManager::show(Type::Worldmap)) UIBase::onBack();
  showMainScreen();
  CombatMain::IsStageMode() ? CombatLobbyMain::LeaveLobby() : CombatMain::instance->changeFSMState(GameMode::Stage);
}

// No touch gets through until the stage is back. Another start of the fade, such as a fight's that was asked for
// before, takes it over and drops this callback; then the way home is given up, and with it the veil.
void UIWorldmapHome::OnClickHomeBtn() const {
  LoadingManager::startLoading(LoadingType::Common,
                               [link = *this, veil = LoadingManager::holdTransparent()] { link.AfterLoading(veil); });
}

void UIWorldmapHome::OnClickHomeBtn(Callback<> afterLoadingCb) {
  _afterLoadingCb = std::move(afterLoadingCb);
  OnClickHomeBtn();
}

void UIWorldmapHome::AfterLoading(std::shared_ptr<const void> veil) const {
  if (_isChangeStageState) CombatLobbyMain::LeaveLobby();
  showMainScreen();
  _afterLoadingCb();
  UIMain::startRoutine(WaitUIShow(_page, std::move(veil)));
}
