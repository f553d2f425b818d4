/*
 * Runs the bottom menu: its tabs, the recruit and shop buttons, their locked looks and their red
 * dots. The Tabs table drives the tabs, and a tap, a call from outside and a return to base all go
 * through OnClickTab, which checks the lock, and then showTab, which changes the screen.
 * _currentType remembers the last tab opened that way, so that a later activation can restore it.
 */
#include "control/ui/UIMeta.h"
#include "control/widgets/UIButtonUtil.h"
#include "control/widgets/UITypeSetting.h"
#include "game/data/captain/PlayerCaptain.h"
#include "game/data/captain/PlayerCaptainPreset.h"
#include "game/data/velkor/PlayerVelkor.h"
#include "game/data_set/CaptainDataSet.h"
#include "game/data_set/ContentsDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/VelkorDataSet.h"
#include "game/logic/GachaLogic.h"
#include "game/logic/InAppLogic.h"
#include "game/logic/VelkorLogic.h"
#include "game/screens/Home.h"
#include "game/screens/Screens.h"
#include "game/screens/Shop.h"
#include "game/screens/TabFade.h"
#include "game/screens/UIGuideManager.h"
#include "util/Setting.h"
#include "view/home/RedDots.h"

namespace {

using Content = ContentsModel::ContentsType;
using MenuType = BottomMenuScreen::BottomMenuType;
using MM::Key;
using UI::Type;

/// A tab whose screen stands below the stage.
struct Tab {
  // The key by which onClickBtn finds the tab; recruiting has no entry in the table and is handled
  // apart.
  MenuType type;
  const char* button;
  Type screen;
  Content content;  // `NONE` is never locked
};

/// In the order of the bar's looks.
constexpr std::array Tabs{Tab{MenuType::Home, "homeBtn", Type::Home, Content::NONE},
                          Tab{MenuType::Enchant, "enchantBtn", Type::Enchant, Content::EnchantTab},
                          Tab{MenuType::Engine, "engineBtn", Type::EngineCore, Content::EngineTab},
                          Tab{MenuType::Knight, "knightBtn", Type::HeroList, Content::KnightsTab},
                          Tab{MenuType::Velkor, "velkorBtn", Type::Velkor, Content::VelkorTab}};
// Being the front entry, it has index 0, the number that WorldmapHomeCb passes to _selectedTab by
// hand. Moving Home in the table means changing that call too.
constexpr const Tab& HomeTab = Tabs.front();

bool isUnlocked(Content content) { return content == Content::NONE || ContentsDataSet::IsContentsUnlock(content); }

/// Says why not.
bool canOpen(Content content, Type screen) {
  // A locked content gives its own toast, and canEnter is then not asked at all because the return
  // below stops at the lock.
  if (!isUnlocked(content)) ContentsDataSet::PlayToastContentsUnlock(content);
  return isUnlocked(content) && UIManager::canEnter(screen);
}

void showStageMain() {
  if (!UIManager::isActive(Type::StageMain)) UIManager::show(Type::StageMain);
}

void OnClickRecruitBtn() {
  if (!canOpen(Content::Gacha, Type::Gacha)) return;
  // The screen is shown in the callback, so it opens after the gacha page has answered. The stage
  // is brought up as well, in case it was not active.
  GachaLogic::gachaPage([] {
    UIManager::show(Type::Gacha);
    showStageMain();
  });
}

void OnClickShopInAppBtn() {
  UIManager::enterAfter([](Callback<> cb) { InAppLogic::Page(cb); }, Type::ShopInApp,
                        PageNewShopInAppScreen::MakeParam(ShopInAppModel::ShopInAppType::Limit));
}

class UIBottomMenu final : public UIBase, public BottomMenuScreen {
 public:
  using UIBase::UIBase;

  void onClickBtn(MenuType type) override {
    if (type == MenuType::Recruit) return OnClickRecruitBtn();
    // NONE stands for no remembered tab and falls back to Home; AfterActivate relies on this when
    // nothing is to be restored.
    if (type == MenuType::NONE) type = MenuType::Home;
    if (type == MenuType::VelkorComponent) type = MenuType::Engine;
    // A type that is still not in the table is ignored. The change made here has no fade, unlike a
    // tap on the bar.
    if (const auto tab = std::ranges::find(Tabs, type, &Tab::type); tab != Tabs.end()) OnClickTab(*tab, false);
  }

 private:
  void onCreate() override {
    UIBase::onCreate();
    for (const Tab& tab : Tabs) {
      const ui::Button button = child(tab.button);
      // Capturing the tab by reference is sound because Tabs has static storage. It must also be
      // the entry itself, not a copy, since showTab works out an index from its address.
      button.onClick(this, [this, &tab] { OnClickTab(tab, true); });
      UIGuideManager::markEntrance(button, UIManager::objectivesDoneAt(tab.screen), tab.screen,
                                   UIGuideManager::Sign::Ring);
    }
    _recruitBtn.onClick(OnClickRecruitBtn);
    _inappBtn.onClick(OnClickShopInAppBtn);
    UIGuideManager::markEntrance(_recruitBtn, UIManager::objectivesDoneAt(Type::Gacha), Type::NONE,
                                 UIGuideManager::Sign::Ring);
  }

  void onActivate(const Param& param) override {
    // The remembered tab is taken here but opened in AfterActivate. For example, after a visit to
    // Knight, a param with loadBeforeMenu true reopens Knight, while one without it gives NONE and
    // so Home.
    _loadBeforeMenuType = param.get("loadBeforeMenu", false) ? _currentType : MenuType::NONE;
    follow({Key::TutorialUpdate, Key::StageClear}, &UIBottomMenu::BuildTypeSetting);
    follow({Key::HeroChange, Key::AlchemyFinish, Key::CaptainPromoteResult, Key::CaptainInfoTraitChange,
            Key::CaptainChangeJob},
           &UIBottomMenu::BuildKnightRedDot);
    follow({Key::MissionUpdateRedDot, Key::GuildMissionUpdate}, &UIBottomMenu::BuildHomeRedDot);
    follow({Key::VelkorReddot, Key::FacilityResearchChange}, &UIBottomMenu::BuildVelkorRedDot);
    listen(Key::AfterReturnBase, &UIBottomMenu::afterReturnBase);
    listen(Key::WorldmapHome, &UIBottomMenu::WorldmapHomeCb);
  }

  void AfterActivate() override {
    UIBase::AfterActivate();
    onClickBtn(_loadBeforeMenuType);
  }

  void BuildTypeSetting() {
    for (const Tab& tab : Tabs) UIButtonUtil(child(tab.button)).EnableSettingActive(isUnlocked(tab.content));
    _recruitBtn.EnableSettingActive(isUnlocked(Content::Gacha));
    // A closed shop only looks closed: its page still opens.
    _inappBtn.EnableSettingActive(Setting::GetInteger("is_inapp_shop_open") > 0);
  }

  void BuildKnightRedDot() {
    // The captain and the preset may each be null; a missing one simply adds nothing to the dot.
    const auto captain = PlayerDataSet::playerCaptain();
    const auto preset = CaptainDataSet::GetPlayerPreset(1);
    _knightBtn.setRedDot(HeroDataSet::CanEquipAll() || HeroDataSet::CanPromoteAll() ||
                         (captain && captain->CanPromote()) || (preset && preset->IsRedDot()));
  }

  void BuildHomeRedDot() {
    _homeBtn.setRedDot(RedDots::missions() || RedDots::guild() || CaptainDataSet::isExistCustomizeRedDot());
  }

  void BuildVelkorRedDot() {
    const auto vessel = VelkorDataSet::playerVelkor();
    _velkorBtn.setRedDot(vessel && (vessel->IsLaboratoryLevelingFinish() || vessel->IsTrainingLevelingFinish()));
  }

  /// `isLoading` changes the screen behind a fade.
  void OnClickTab(const Tab& tab, bool isLoading) {
    // A tap on the tab whose screen is already up ends here, before any toast, request or fade.
    if (UIManager::isActive(tab.screen) || !canOpen(tab.content, tab.screen)) return;
    _currentType = tab.type;
    const Callback<> open(this, [this, &tab, isLoading] { showTab(tab, isLoading); });
    // Velkor needs its page loaded first, so showTab runs from that reply; for the other tabs it
    // runs at once.
    tab.type == MenuType::Velkor ? VelkorLogic::Page(open) : open();
  }

  void showTab(const Tab& tab, bool isLoading) {
    // The look's number is the tab's place in the table: Home gives 0, Knight 3 and Velkor 4.
    _selectedTab.active(static_cast<int>(&tab - Tabs.data()));
    showStageMain();
    const auto show = [screen = tab.screen] { UIManager::show(screen); };
    // After a fade has started, the new screen must call TabFade::end when it opens, or touches
    // stay blocked. The lambda copies the screen type, so it does not depend on this call's
    // locals.
    isLoading ? TabFade::start(show) : show();
  }

  void afterReturnBase() {
    OnClickTab(HomeTab, false);
    BuildTypeSetting();
  }

  void WorldmapHomeCb() {
    // This way home skips the lock check and the fade, and it leaves _currentType as it was.
    if (UIManager::isActive(Type::Home)) return;
    _selectedTab.active(0);
    UIManager::show(Type::Home);
  }

  UITypeSetting _selectedTab = root();
  ui::Button _homeBtn = child("homeBtn");
  ui::Button _knightBtn = child("knightBtn");
  ui::Button _velkorBtn = child("velkorBtn");
  UIButtonUtil _recruitBtn = child("recruitBtn");
  UIButtonUtil _inappBtn = child("inappBtn");
  MenuType _currentType = MenuType::NONE;
  MenuType _loadBeforeMenuType = MenuType::NONE;
};

const auto registered =
    UIMeta::screen<UIBottomMenu>(Type::BottomMenu, "home/UIBottomMenu", UI::Layer::Menu).back(UI::BackType::None).add();

}  // namespace
