/*
 * Runs the page of a single hero: its names, stars, figure, favourite mark and the tabs whose
 * panels do the growing. `_hero` is the player's record and is null for a hero without one, while
 * `_heroModel` is needed throughout. `Build` refreshes the page and settles which tab may be open;
 * only then does `BuildPanelByType` open the panel, which reads the hero back through the page.
 * Changes reported through `AfterChangeHeroInfo` or `AfterAwaken` are noted and published as one
 * `HeroChange` when the page closes. The favourite switch is likewise held back until the hero is
 * left.
 */
#include "base/Random.h"
#include "control/sound/SoundManager.h"
#include "control/ui/Deferred.h"
#include "control/ui/UIMeta.h"
#include "game/combat/flow/CombatLobbyMain.h"
#include "game/data/hero/HeroModel.h"
#include "game/data/hero/HeroRedDotData.h"
#include "game/data_set/ContentsDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "game/logic/HeroLogic.h"
#include "game/screens/Screens.h"
#include "game/screens/UIGuideManager.h"
#include "platform/PluginManager.h"
#include "util/ObjectPool.h"
#include "view/equipment/PanelHeroInfoEquip.h"
#include "view/hero/HeroPage.h"
#include "view/hero/HeroSamples.h"
#include "view/hero/ObjHeroLevelUpEffect.h"
#include "view/hero/PanelHeroInfoAwaken.h"
#include "view/hero/PanelHeroInfoLevelup.h"
#include "view/hero/PanelHeroInfoPromote.h"
#include "view/hero/PanelHeroinfoReveal.h"

namespace {

using SoundManager::QuoteType;

constexpr auto RevealContents = ContentsModel::ContentsType::StarryCoast;

const std::vector<std::pair<std::string, QuoteType>> animSoundList{{"attack", QuoteType::QUOTE_ATTACK},
                                                                   {"skill", QuoteType::QUOTE_ATTACK},
                                                                   {"laugh", QuoteType::QUOTE_TOUCH_POS},
                                                                   {"promote", QuoteType::QUOTE_MVP},
                                                                   {"stun", QuoteType::QUOTE_TOUCH_NEG}};

// Changes the sound state only outside the lobby. `onActivate` passes true and `onDeactivate`
// false, so the two calls have to stay paired.
void silenceBattle(bool isSilent) {
  if (!CombatLobbyMain::isLobbyState()) SoundManager::SetUIState(isSilent);
}

/// The page of one hero, with a tab for each way in which it grows.
class PageHeroInfo final : public HeroPage, public PageHeroInfoScreen {
 public:
  using HeroPage::HeroPage;

  void onCreate() override {
    HeroPage::onCreate();
    // The two maps are looked up with the same key, so a panel added to `_panels` also needs a
    // toggle under `toggleParent`.
    for (const auto& [panelType, panel] : _panels) {
      _toggles.at(panelType).onChange(this, [this, panelType](bool isOn) { OnChangeToggle(panelType, isOn); });
    }
    _favoriteBtn.onClick(this, &PageHeroInfo::OnClickFavoriteBtn);
    _revealBtn.onClick([] { ContentsDataSet::PlayToastContentsUnlock(RevealContents); });
    _soulConvertBtn.onClick([] { UIManager::enterAfter(HeroLogic::convertPage, UI::Type::SoulConversion); });
  }

  void onActivate(const Param& param) override {
    PluginManager::LogEvent("log_ui_open_heroinfo");
    HeroPage::onActivate(param);
    _isHeroChange = false;
    _isCaptainView = param.get<bool>("is_captain_view");
    _captainPresetId = param.get<int>("captain_preset_id");
    // Has to be read before `Build`, where `BuildTabs` may replace a tab that is closed for this
    // hero.
    _panelType = param.get<PanelType>("panel_type");
    _levelUp20Eff.setActive(false);
    Build();
    listen(MM::Key::HeroLevelUpEff, &PageHeroInfo::BuildLevelUpEff);
    listen(MM::Key::HeroSkinChange, &PageHeroInfo::AfterSetSkin);
    listen(MM::Key::HeroSoulConvert, &PageHeroInfo::AfterChangeHeroInfo);  // before the open panel hears of it
    silenceBattle(true);
  }

  void AfterActivate() override {
    HeroPage::AfterActivate();
    // The panel opens only now, after `onActivate` has filled `_hero` and registered the page's
    // listeners.
    BuildPanelByType();
  }

  void onDeactivate() override {
    HeroPage::onDeactivate();
    for (const auto& [panelType, panel] : _panels) closeIfMade(panel);
    SendFavorite();
    if (_isHeroChange) MM::pub(MM::Key::HeroChange);
    silenceBattle(false);
  }

  Ref<HeroModel> heroModel() const override { return _heroModel; }
  Ref<Hero> hero() const override { return _hero; }
  void UpdateHero() override { _hero = HeroDataSet::getHero(_heroModel->id); }

  void AfterChangeHeroInfo() override {
    _isHeroChange = true;
    UpdateHero();
    BuildCheckHero();
    BuildRedDot();
  }

  void AfterAwaken() override {
    AfterChangeHeroInfo();
    BuildSD();
  }

 private:
  bool isCollection() const override { return false; }

  void Build() {
    // Comes first, because the steps below read `_hero`. `BuildTabs` in turn comes before
    // `BuildRedDot`, whose guide mark depends on `_panelType`.
    UpdateHero();
    BuildNames();
    // Both flags start equal, and false for a hero without a record, so `SendFavorite` finds no
    // difference until a tap.
    _isFavoriteBefore = _isFavoriteAfter = _hero && _hero->is_favorite;
    _favoriteSetting.active(_isFavoriteAfter);
    _favoriteBtn.setActive(bool(_hero));
    BuildTabs();
    BuildCheckHero();
    BuildSD();
    BuildRedDot();
  }

  void BuildTabs() {
    const bool isRevealOpen = ContentsDataSet::IsContentsUnlock(RevealContents);
    _revealBtn.setActive(!isRevealOpen);
    for (const auto& [panelType, toggle] : _toggles) {
      // Levels and equipment can be looked at without a record. Promotion and awakening need one,
      // and reveal needs both the record and its contents unlocked.
      const bool isOpen = panelType == PanelType::LevelUp || panelType == PanelType::Equip ||
                          (_hero && (panelType != PanelType::Reveal || isRevealOpen));
      toggle.setInteractable(isOpen);
      // Moving from a recruited hero on the awakening tab to one without a record falls back to
      // `LevelUp`, which is always open. `PanelHeroInfoAwaken` relies on this, as it can't be
      // built without a record.
      if (!isOpen && panelType == _panelType) _panelType = PanelType::LevelUp;
    }
  }

  void BuildCheckHero() {
    HeroDataSet::IsActiveHero(_heroModel->id) ? _gradeGrid->Build(*_hero)
                                              : _gradeGrid->BuildGrade(_heroModel->base_grade, 0);
  }

  void BuildSD() {
    _hero ? HeroManager::setHeroSkeletonGraphic(_mainSD, _heroModel->id, idleShowing())
          : HeroManager::setHeroModelSkeletonGraphic(_mainSD, _heroModel->id, idleShowing());
  }

  /// The hero greets the player once it stands on the page.
  void AfterFigureShown() override { playQuote(QuoteType::QUOTE_RECRUIT); }

  void BuildRedDot() {
    const auto dots = HeroDataSet::GetRedDotData(_heroModel->id);
    _toggles.at(PanelType::Equip).setRedDot(dots->GetCanEquip());
    _toggles.at(PanelType::Promote).setRedDot(dots->canPromote);
    markPromoteTab();
  }

  /// The guide leads to the promotion tab of a hero who can be promoted, until it is open.
  void markPromoteTab() const {
    UIGuideManager::markIf(HeroDataSet::CanPromote(_heroModel->id) && _panelType != PanelType::Promote,
                           _toggles.at(PanelType::Promote), {MissionModel::Objective::KnightPromoteCount},
                           UIGuideManager::Sign::Ring);
  }

  void BuildPanelByType() {
    const ui::Toggle& toggle = _toggles.at(_panelType);
    // Turning the toggle on reaches the panel through `OnChangeToggle`. If it is already on, as
    // when another hero is chosen on the same tab, the panel is closed and activated again here so
    // that it builds from the new hero.
    if (!toggle.isOn()) return toggle.set(true);
    closeIfMade(_panels.at(_panelType));
    _panels.at(_panelType)->OnActivate();
    UIGuideManager::UpdateGuide();  // the panel's targets, for this hero
  }

  void OnChangeToggle(PanelType panelType, bool isOn) {
    if (!isOn) return closeIfMade(_panels.at(panelType));
    _panelType = panelType;
    _panels.at(panelType)->OnActivate();
    markPromoteTab();
    UIGuideManager::UpdateGuide();  // the panel's own targets have just come into sight
  }

  void ShowHero(Ref<HeroModel> model) override {
    // Comes before the assignment because it sends the id in `_heroModel`, and before `Build`,
    // which resets both favourite flags.
    SendFavorite();
    _heroModel = std::move(model);
    Build();
    BuildPanelByType();
  }

  void AfterChangeHero(Ref<HeroModel> next, bool isRight) override {
    // In the captain view, going past either end of the list leads to the captain page. When that
    // page isn't registered or `show` returns false, the next hero is shown as usual.
    if (_isCaptainView && wrapsAround(next, isRight) && showCaptain()) return;
    ShowHero(std::move(next));
  }

  bool wrapsAround(const Ref<HeroModel>& next, bool isRight) const {
    const auto list = _iUIHeroInfo.CurrentHeroModelList();
    if (list.empty()) return false;
    // With a list of A, B and C, moving right from C to A wraps, and so does moving left from A to
    // C. The direction matters for a list of two, where stepping left from B to A reaches the
    // front without wrapping.
    return isRight ? _heroModel == list.back() && next == list.front()
                   : _heroModel == list.front() && next == list.back();
  }

  bool showCaptain() const {
    return UIManager::isRegistered(UI::Type::CaptainInfo) &&
           UIManager::show(UI::Type::CaptainInfo, PageCaptainInfoScreen::MakeParam(_iUIHeroInfo, _captainPresetId));
  }

  void OnClickFavoriteBtn() {
    _isFavoriteAfter = !_isFavoriteAfter;
    _favoriteSetting.active(_isFavoriteAfter);
  }

  /// The switch is sent only when the page leaves the hero.
  void SendFavorite() {
    // Compares the state last known with the current one and stores the current one in the same
    // step. Two taps take false to true and back, so nothing is sent, and a second call without a
    // tap sends nothing either.
    if (std::exchange(_isFavoriteBefore, _isFavoriteAfter) != _isFavoriteAfter)
      HeroLogic::SetFavorite(_heroModel->id, _isFavoriteAfter);
  }

  void OnClickMainSDBtn() override {
    const auto& [animation, quote] = Random::shared().pick(animSoundList);
    if (react(animation)) playQuote(quote);
  }

  void playQuote(QuoteType quote) const {
    SoundManager::PlayHeroLocaleQuoteSound(SoundManager::SoundType::GachaEffect, quote, _heroModel->name);
  }

  void AfterSetSkin() {
    UpdateHero();
    BuildSD();
  }

  void BuildLevelUpEff() {
    // One of two effects plays: the page's single clip for a level that `isBeforeEnhance` picks,
    // otherwise a pooled one, which its callback hands back when done. Pooled effects of quick
    // level-ups can thus overlap.
    if (LevelUpControls::isBeforeEnhance(_hero->GetApplyLevel())) {
      _levelUp20Eff.setActive(true);
      _levelUp20Eff.restart();
    } else {
      _levelUpEffPool.getObj().Build({this, [this](ObjHeroLevelUpEffect& done) { _levelUpEffPool.returnObj(done); }});
    }
  }

  /// Each tab's panel is loaded and made when the tab is first opened.
  template <class Panel>
  Deferred<PanelHeroInfo> panel(std::string_view place, std::string layout) {
    return Deferred<PanelHeroInfo>::ofLayout<Panel>(child(place), std::move(layout),
                                                    [this](PanelHeroInfo& made) { made.attachTo(*this); });
  }

  OrderedMap<PanelType, Deferred<PanelHeroInfo>> _panels{
      {PanelType::LevelUp, panel<PanelHeroInfoLevelup>("levelUpPlace", "hero/PanelHeroInfoLevelup")},
      {PanelType::Equip, panel<PanelHeroInfoEquip>("equipmentPlace", "equipment/PanelHeroInfoEquip")},
      {PanelType::Promote, panel<PanelHeroInfoPromote>("promotePlace", "hero/PanelHeroInfoPromote")},
      {PanelType::Awaken, panel<PanelHeroInfoAwaken>("awakenPlace", "hero/PanelHeroInfoAwaken")},
      {PanelType::Reveal, panel<PanelHeroinfoReveal>("revealPlace", "hero/PanelHeroinfoReveal")}};
  OrderedMap<PanelType, ui::Toggle> _toggles = childrenOf("toggleParent");
  ui::Button _revealBtn = child("revealLockBtn");
  ui::Button _favoriteBtn = child("favoriteBtn");
  UITypeSetting _favoriteSetting = child("favoriteBtn");
  ui::Button _soulConvertBtn = child("soulConvertBtn");
  ui::Clip _levelUp20Eff = child("levelUp20Eff");
  SlotPool<ObjHeroLevelUpEffect> _levelUpEffPool{child("levelUpEff")};

  Ref<Hero> _hero;
  PanelType _panelType{};
  int _captainPresetId = 0;
  bool _isCaptainView = false;
  bool _isHeroChange = false;
  bool _isFavoriteBefore = false;
  bool _isFavoriteAfter = false;
};

const auto registered =
    UIMeta::page<PageHeroInfo>(UI::Type::HeroInfo, "hero/PageHeroInfo")
        .preloadedWith({UI::Type::HeroList, UI::Type::HeroListPage, UI::Type::CaptainInfo, UI::Type::PartyEdit,
                        UI::Type::SoulLink, UI::Type::EventDungeon, UI::Type::EventGrowthDiary})
        .sample([] { return PageHeroInfo::MakeParam(HeroSamples::heroId(), HeroSamples::everyone()); })
        .add();

}  // namespace
