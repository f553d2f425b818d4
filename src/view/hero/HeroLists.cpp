#include "base/Containers.h"
#include "control/scroll/RecyclingScrollList.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UIButtonUtil.h"
#include "game/data/hero/FilterManager.h"
#include "game/data/hero/Hero.h"
#include "game/data/hero/HeroModel.h"
#include "game/data/hero/PlayerSoulLink.h"
#include "game/data_set/ContentsDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/HeroListManager.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/HeroLogic.h"
#include "game/logic/ShopLogic.h"
#include "game/screens/Hero.h"
#include "game/screens/Screens.h"
#include "game/screens/TabFade.h"
#include "game/screens/UIGuideManager.h"
#include "platform/PluginManager.h"
#include "view/hero/PanelHeroInfoLevelup.h"
#include "view/hero/SlotHeroCard.h"
#include "view/widgets/UIObjEnum.h"
#include "view/widgets/UIObjFilter.h"

namespace {

/// Cards of the recruited heroes, which open their pages.
class HeroCardList : public UIBase, public IUIHeroInfo {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _soulConvertBtn.onClick([] { UIManager::enterAfter(HeroLogic::convertPage, UI::Type::SoulConversion); });
  }

  void onActivate(const Param&) override {
    BuildScroll();
    listen({MM::Key::HeroChange, MM::Key::HeroSoulConvert, MM::Key::HeroSkinChange, MM::Key::CaptainChange,
            MM::Key::CaptainChangeSkin},
           &HeroCardList::RefreshScroll);
  }

  RefList<HeroModel> CurrentHeroModelList() const override { return _heroModelList; }

 protected:
  virtual RefList<Hero> heroes() const = 0;
  /// The tab leads with the captain's card, and stays open under the pages. The full-screen list steps aside for them.
  virtual bool isTab() const = 0;

  void BuildScroll() {
    _scroll->build<SlotHeroCard>(makeItems(false));
    _guidedHeroId = NoHero;
    showGuidedCard();
  }
  /// A change to the knights listed redraws them where they stand, so that the place that opened a knight opens him
  /// again; the list is sorted afresh when it is built again.
  void RefreshScroll() {
    _scroll->refresh(makeItems(true));
    showGuidedCard();
  }
  /// Newly recruited knights take their places in the order.
  void ResortScroll() {
    _scroll->refresh(makeItems(false));
    showGuidedCard();
  }

  /// The card that the guide points at is brought into sight once for each knight that it comes to point at: as the
  /// list opens, and when a level-up passes the guide on to another knight while the list stays open under his page.
  /// A player who has scrolled away from that card since stays where he is, and a list that his finger moves is never
  /// pulled from under it.
  void showGuidedCard() {
    const auto& items = _scroll->paramList();
    const auto guided = std::ranges::find_if(items, [](const Param& item) {
      return UIGuideManager::asksFor(SlotHeroCard::guideGoals(item.get<int>("hero_id")));
    });
    const int heroId = guided == items.end() ? NoHero : guided->get<int>("hero_id");
    if (std::exchange(_guidedHeroId, heroId) == heroId || heroId == NoHero || _scroll->isMoving()) return;
    _scroll->bringIntoSight(static_cast<int>(guided - items.begin()));
  }

  std::vector<int> heroCardIds() const {
    const auto hasCard = [](const auto& model) { return model->role != Morvek::Role::NONE; };
    return mapped(filtered(_heroModelList, hasCard), [](const auto& model) { return model->id; });
  }

  void showCaptain(HeroListSource list) const {
    if (UIManager::canEnter(UI::Type::CaptainInfo))
      UIManager::show(UI::Type::CaptainInfo, PageCaptainInfoScreen::MakeParam(list, 1), !isTab());
  }

  void ClickHeroSlot(int heroId) {
    if (heroId == SlotHeroCard::CAPTAIN_ID) {
      showCaptain(this);
    } else {
      UIManager::show(UI::Type::HeroInfo, PageHeroInfoScreen::MakeParam(heroId, this, isTab()), !isTab());
    }
  }

 private:
  std::vector<Param> makeItems(bool keepsOrder) {
    auto models = mapped(heroes(), [](const auto& hero) { return hero->heroModel(); });
    if (keepsOrder) {
      // Those listed before keep their places; any new one follows them.
      const auto placeOf = [this](const Ref<HeroModel>& model) {
        const auto at = std::ranges::find(_heroModelList, model->id, [](const auto& listed) { return listed->id; });
        return at - _heroModelList.begin();
      };
      sortBy(models, placeOf);
    }
    _heroModelList = std::move(models);
    auto ids = heroCardIds();
    if (isTab()) ids.insert(ids.begin(), SlotHeroCard::CAPTAIN_ID);
    const Callback<int> clickCb(this, &HeroCardList::ClickHeroSlot);
    return mapped(ids, [&](int heroId) { return SlotHeroCard::MakeParam(heroId, clickCb, true); });
  }

  ui::Nested<RecyclingScrollList> _scroll = child("scroll");
  ui::Button _soulConvertBtn = child("soulConvertBtn");
  RefList<HeroModel> _heroModelList;
  static constexpr int NoHero = 0;
  int _guidedHeroId = NoHero;  // whose card the list was last brought to, or that the player has moved away from
};

/// The hero tab of the main screen.
class UIHeroList final : public HeroCardList {
 public:
  using HeroCardList::HeroCardList;

  void onCreate() override {
    HeroCardList::onCreate();
    _magiciteEnum->OnCreate(ResultItem::Target::Magicite);
    _soulLinkBtn.onClick([] { UIManager::enterIfUnlocked(SoulLink, UI::Type::SoulLink); });
    _expansionBtn.onClick([] { UIManager::show(UI::Type::HeroListPage); });
    _shopBtn.onClick([] { UIManager::enterAfter(ShopLogic::PageSkinShop, UI::Type::ShopInAppSkin); });
    _tutorialSlotBtn.onClick(this, [this] {
      if (const auto ids = heroCardIds(); !ids.empty()) ClickHeroSlot(ids.front());
    });
    PanelHeroInfoLevelup::markForGuide(_tutorialSlotBtn);
  }

  void onActivate(const Param& param) override {
    PluginManager::LogEvent("log_ui_open_herolist");
    HeroCardList::onActivate(param);
    listen(MM::Key::GachaDirectionFinish, &UIHeroList::ResortScroll);
    follow({MM::Key::ChangeMagicite}, &UIHeroList::BuildMagicite);
    follow({MM::Key::SoulLinkOriginChange}, &UIHeroList::BuildSoulLinkBtn);
    TabFade::end();
  }

 private:
  static constexpr auto SoulLink = ContentsModel::ContentsType::SoulLink;

  RefList<Hero> heroes() const override { return HeroListManager::HaveHeroList(); }
  bool isTab() const override { return true; }

  void BuildMagicite() { _magiciteEnum->BuildValue(PlayerDataSet::playerResource()->magicite); }

  void BuildSoulLinkBtn() {
    const bool isOpen = ContentsDataSet::IsContentsUnlock(SoulLink);
    _soulLinkBtn.EnableSettingActive(isOpen);
    _soulLinkBtn.setRedDot(isOpen && !HeroDataSet::GetPlayerSoulLink()->IsFull());
  }

  ui::Nested<UIObjEnum> _magiciteEnum = child("magiciteEnum");
  UIButtonUtil _soulLinkBtn = child("soulLinkBtn");
  ui::Button _expansionBtn = child("expansionBtn");
  ui::Button _tutorialSlotBtn = child("tutorialSlotBtn");
  ui::Button _shopBtn = child("shopBtn");
};

/// All heroes on one page, with a filter.
class PageHeroList final : public HeroCardList, public IFilter {
 public:
  using HeroCardList::HeroCardList;

  void onCreate() override {
    HeroCardList::onCreate();
    _captainBtn.onClick(this, [this] { showCaptain(nullptr); });
  }

  void onActivate(const Param& param) override {
    _filterManager.Init();
    _uiFilter->initData(*this);
    HeroCardList::onActivate(param);
  }

  FilterManager& filterManager() override { return _filterManager; }
  void CompleteFilter() override { BuildScroll(); }

 private:
  RefList<Hero> heroes() const override {
    return HeroListManager::filterSorting(HeroListManager::HaveHeroList(), _filterManager);
  }
  bool isTab() const override { return false; }

  ui::Nested<UIObjFilter> _uiFilter = child("uiFilter");
  ui::Button _captainBtn = child("captainBtn");
  FilterManager _filterManager;
};

const bool registered[] = {
    UIMeta::screen<UIHeroList>(UI::Type::HeroList, "hero/UIHeroList", UI::Layer::Below)
        .back(UI::BackType::Exit)
        .preloaded()
        .add(),
    UIMeta::page<PageHeroList>(UI::Type::HeroListPage, "hero/PageHeroList").add(),
};

}  // namespace
