/*
 * Shows the captain in one preset and hosts the tabs that change the captain. Opening the page
 * builds a `CaptainCombatData` snapshot for the given preset, and most of what the page and its
 * tabs draw is read from it. Tabs report a change through `PageCaptainInfoHost`, while job, trait
 * and preset changes arrive as messages; both ways replace the snapshot first and redraw
 * afterwards. They also set `_isChange`, which makes closing the page publish a single
 * `CaptainChange`.
 */
#include "view/captain/PageCaptainInfo.h"

#include "control/sound/SoundManager.h"
#include "control/ui/Deferred.h"
#include "control/ui/UIMeta.h"
#include "engine/ui/FigureView.h"
#include "game/combat/scene/SDManager.h"
#include "game/data/CommonEnumUtil.h"
#include "game/data/captain/CaptainCombatData.h"
#include "game/data/captain/PlayerCaptain.h"
#include "game/data/captain/PlayerCaptainPreset.h"
#include "game/data/hero/HeroModel.h"
#include "game/data/player/Player.h"
#include "game/data_set/CaptainDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/screens/Captain.h"
#include "game/screens/Party.h"
#include "game/screens/Screens.h"
#include "util/CSave.h"
#include "util/ObjectPool.h"
#include "util/ZUtil.h"
#include "view/captain/PanelCaptainInfoAwaken.h"
#include "view/captain/PanelCaptainInfoEquip.h"
#include "view/captain/PanelCaptainInfoLevelup.h"
#include "view/captain/PanelCaptainInfoPromote.h"
#include "view/captain/PanelCaptainSkin.h"
#include "view/common/ObjHeroGradeGrid.h"
#include "view/hero/HeroSamples.h"
#include "view/hero/LevelUp.h"
#include "view/hero/ObjHeroLevelUpEffect.h"

namespace {

using Morvek::Attribute;

// Keys both `_toggles` and `_panels`. The page walks one map and looks the value up in the other,
// so a new value needs a child under `tabs` as well as an entry in `_panels`.
NAMED_ENUM(PanelType, LevelUp, Equip, Promote, Awaken, Skin);

/// The badge look of an element: 4 also stands for none.
int attributeLook(Attribute attribute) {
  // `Normal` is tested first, so its own number does not matter. Other values are held between 0
  // and 4: 2 stays 2, 7 becomes 4 and -1 becomes 0.
  return attribute == Attribute::Normal ? 4 : std::clamp(static_cast<int>(attribute), 0, 4);
}

/// The captain's own page, the hub of the captain's growth. Between the ends of the opener's hero list.
class PageCaptainInfo final : public UIBase, public PageCaptainInfoScreen, public PageCaptainInfoHost {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _jobInfoBtn.onClick(this, &PageCaptainInfo::OnClickJobInfoBtn);
    _jobChangeBtn.onClick(this, &PageCaptainInfo::OnClickJobChangeBtn);
    _traitBtn.onClick(this, &PageCaptainInfo::OnClickTraitBtn);
    for (const auto& [panelType, panel] : _panels) {
      // The handler outlives this loop, so it keeps its own copy of `panelType`.
      _toggles.at(panelType).onChange(this, [this, panelType](bool isOn) { OnChangeToggle(panelType, isOn); });
    }
    _heroLeftBtn.onClick(this, [this] { OpenHero(false); });
    _heroRightBtn.onClick(this, [this] { OpenHero(true); });
    _presetBtn.onClick(this, &PageCaptainInfo::OnClickPresetBtn);
  }

  void onActivate(const Param& param) override {
    UIBase::onActivate(param);
    _isChange = false;
    _iUIHeroInfo = param.get<HeroListSource>("iUIHeroInfo");
    // Has to come before the Build calls below, because `preset()` and `presetId()` dereference
    // the snapshot this line creates.
    UpdateCaptainCombatData(param.get<int>("presetId"));
    _levelUp20Eff.setActive(false);
    BuildJobBtn();
    BuildCaptainInfo();
    BuildMoveHeroBtn();
    BuildRedDot();
    BuildPreset();
    // Before the panels, which rebuild from what these handlers leave.
    listen(MM::Key::captain_custom_change, &PageCaptainInfo::AfterChangeCaptainInfo);
    listen(MM::Key::CaptainLevelUpEff, &PageCaptainInfo::BuildLevelUpEff);
    listen(MM::Key::change_name, &PageCaptainInfo::BuildName);
    listen(MM::Key::CaptainAwakenResult, &PageCaptainInfo::BuildJobBtn);
    listen(MM::Key::CaptainChangeJob, &PageCaptainInfo::AfterChangeCaptainInfo);
    listen(MM::Key::CaptainInfoPresetChange, &PageCaptainInfo::AfterPresetChange);
    listen(MM::Key::CaptainInfoTraitChange, &PageCaptainInfo::AfterTraitChange);
    SoundManager::SetUIState(true);
  }

  // Opens the page on the level-up tab. Turning on a toggle that is off leads through
  // `OnChangeToggle` to the panel's `OnActivate`; a toggle already on from the last opening brings
  // no change, so its panel is activated directly.
  void AfterActivate() override {
    UIBase::AfterActivate();
    const ui::Toggle& toggle = _toggles.at(PanelType::LevelUp);
    if (toggle.isOn()) {
      _panels.at(PanelType::LevelUp)->OnActivate();
    } else {
      toggle.set(true);
    }
  }

  void onDeactivate() override {
    UIBase::onDeactivate();
    _levelUp20Eff.setActive(false);
    // Every panel ends its subscriptions, so that none runs on a hidden page or piles up at the next opening.
    for (const auto& [panelType, panel] : _panels) closeIfMade(panel);
    // Listeners hear of the changes once, at closing, however many were made.
    // `PageCaptainPromoteBattle` redraws its grade and red dot on this message.
    if (_isChange) MM::pub(MM::Key::CaptainChange);
    SoundManager::SetUIState(false);
  }

  Ref<CaptainCombatData> captainCombatData() const override { return _captainCombatData; }

  void UpdateCaptainCombatData(int presetId) override {
    // Puts a new object in place instead of editing the old one, so whoever still holds the
    // earlier `Ref` keeps consistent figures and has to ask `captainCombatData()` again for the
    // new ones.
    _captainCombatData =
        makeRef<CaptainCombatData>(PlayerDataSet::GetPlayerCaptain(), CaptainDataSet::GetPlayerPreset(presetId),
                                   CaptainDataSet::GetPlayerTraitList(presetId));
  }

  // Reads the same preset again. The id comes from the snapshot about to be replaced, so one must
  // already exist.
  void RefreshCaptainCombatData() override { UpdateCaptainCombatData(presetId()); }

  void AfterChangeCaptain() override {
    _isChange = true;
    // The grade and the trait dot below are drawn from the snapshot, so it is renewed before them.
    UpdateCaptainCombatData(presetId());
    BuildName();
    BuildCaptainGrade();
    BuildRedDot();
  }

  // Differs from `AfterChangeCaptain` in redrawing the job and trait buttons, which the first
  // awakening brings into view, and in leaving the name alone.
  void AfterAwaken() override {
    _isChange = true;
    UpdateCaptainCombatData(presetId());
    BuildCaptainGrade();
    BuildRedDot();
    BuildJobBtn();
  }

  // For a change that needs no redraw here but must still be announced when the page closes.
  void SetIsChangeTrue() override { _isChange = true; }

  void BuildCaptainSD() override {
    SDManager::loadCaptainAssetUI(_captainSD, _captainCombatData->playerCaptain->captainView, "idle_general");
  }

  // Changes the figure alone and leaves the snapshot as it is, which is why `BuildCaptainSD` can
  // bring back the costume really worn.
  void PreviewSkin(int skinId) override {
    SDManager::loadCaptainAssetUI(_captainSD, _captainCombatData->playerCaptain->captainView, skinId, "idle_general");
  }

 private:
  // Usable once `UpdateCaptainCombatData` has run, as is `preset()` below.
  int presetId() const { return _captainCombatData->PlayerPreset->preset_id; }
  const PlayerCaptainPreset& preset() const { return *_captainCombatData->PlayerPreset; }

  void OnChangeToggle(PanelType panelType, bool isOn) {
    // Closing goes through `closeIfMade`, so that turning off a tab whose panel was never made
    // does not make it.
    isOn ? _panels.at(panelType)->OnActivate() : closeIfMade(_panels.at(panelType));
  }

  void BuildCaptainInfo() {
    _roleText.set(CommonEnumUtil::getRoleName(preset().role));
    _attributeText.set(CommonEnumUtil::getAttributeName(preset().attribute));
    BuildCaptainSD();
    BuildName();
    BuildCaptainGrade();
  }

  void BuildName() { _nameText.setLiteral(PlayerDataSet::getPlayer()->name); }

  void BuildCaptainGrade() { _captainGradeGrid->Build(*_captainCombatData->playerCaptain); }

  void BuildJobBtn() {
    const bool isAwaken = PlayerDataSet::GetPlayerCaptain()->IsAwaken();
    _jobChangeBtn.setActive(isAwaken);
    _traitBtn.setActive(isAwaken);
  }

  void BuildMoveHeroBtn() {
    // The source is tested before its list is asked for, since the page can be opened without one.
    // Both arrows then stay hidden.
    const bool hasHeroes = _iUIHeroInfo && !_iUIHeroInfo.CurrentHeroModelList().empty();
    _heroLeftBtn.setActive(hasHeroes);
    _heroRightBtn.setActive(hasHeroes);
  }

  // The promote and job dots belong to the captain as a whole, while the trait dot belongs to the
  // preset in view. A switch of preset therefore has to call this too.
  void BuildRedDot() {
    _toggles.at(PanelType::Promote).setRedDot(PlayerDataSet::GetPlayerCaptain()->CanPromote());
    // The first awakening sets it, so it shows only beside the job button, which the awakening brings.
    _jobChangeBtn.setRedDot(CSave::GetBool(PlayerCaptainPreset::ATTRIBUTE_NOTICE_KEY, false));
    _traitBtn.setRedDot(preset().IsRemainPureStar());
  }

  void BuildPreset() {
    // A preset's name is the player's own words.
    _presetNameText.setLiteral(preset().GetName());
    _presetIdText.set(ZUtil::commaNotation(presetId()));
    _presetAttributeType.active(attributeLook(preset().attribute));
  }

  void OnClickJobInfoBtn() {
    // Before the first awakening there is no job to change, so the button explains the role
    // instead. The cast to `void` drops the result of `show`, which lets the call stand in a
    // `return`.
    if (!PlayerDataSet::GetPlayerCaptain()->IsAwaken()) return void(UIManager::show(UI::Type::CaptainInfoToastRole));
    OnClickJobChangeBtn();
  }

  void OnClickJobChangeBtn() {
    // The popup is given the preset in view, as are the trait and preset popups below, so it works
    // on the one the player is looking at.
    UIManager::show(UI::Type::CaptainInfoJob, PopupCaptainInfoJobScreen::MakeParam(presetId()));
  }

  void OnClickTraitBtn() {
    UIManager::show(UI::Type::CaptainInfoTrait, PopupCaptainInfoTraitScreen::MakeParam(presetId()));
  }

  void OnClickPresetBtn() {
    UIManager::show(UI::Type::CaptainInfoPreset, PopupCaptainInfoPresetScreen::MakeParam(presetId()));
  }

  /// Left opens the last hero of the list, right the first.
  void OpenHero(bool isRight) {
    // Source and list are checked again at the click, since the list is fetched anew and `front()`
    // and `back()` need at least one hero.
    if (!_iUIHeroInfo) return;
    const auto list = _iUIHeroInfo.CurrentHeroModelList();
    if (list.empty()) return;
    // With the heroes 11, 22, 33, right opens 11 and left opens 33, as if the captain stood
    // between 33 and 11 in a ring.
    const auto& hero = isRight ? list.front() : list.back();
    UIManager::show(UI::Type::HeroInfo, PageHeroInfoScreen::MakeParam(hero->id, _iUIHeroInfo, true, presetId()));
  }

  // Takes the new id from the message, because the snapshot still names the old preset. The open
  // tab is not rebuilt here; a panel can listen to the same key itself, as
  // `PanelCaptainInfoAwaken` does.
  void AfterPresetChange(const MM::Args& args) {
    UpdateCaptainCombatData(args.get<int>());
    _isChange = true;
    BuildPreset();
    BuildCaptainInfo();
    BuildRedDot();
  }

  // Serves a change of job or looks within the same preset. The snapshot is renewed first and the
  // open panel rebuilt last, so that the panel reads the new one.
  void AfterChangeCaptainInfo() {
    RefreshCaptainCombatData();
    _isChange = true;
    BuildPreset();
    BuildCaptainInfo();
    BuildRedDot();
    RebuildOpenPanel();
  }

  // Leaves out the name, role, attribute and figure, which are not drawn from the traits.
  void AfterTraitChange() {
    RefreshCaptainCombatData();
    _isChange = true;
    BuildRedDot();
    RebuildOpenPanel();
  }

  /// A new job or new traits change the figures of every tab, and the tab in sight shows them at once.
  void RebuildOpenPanel() {
    for (const auto& [panelType, panel] : _panels) {
      // The other tabs need nothing now, since each builds itself from the current snapshot in
      // `OnActivate` when it is next turned on.
      if (!_toggles.at(panelType).isOn()) continue;
      // Closing first ends the panel's subscriptions. Without it `OnActivate` would add a second
      // set, and each message would be handled twice.
      closeIfMade(panel);
      panel->OnActivate();
    }
  }

  /// The level in the combat description is still the one before the purchase.
  void BuildLevelUpEff() {
    // Chooses between one shared clip, restarted from its beginning, and a pooled effect.
    if (LevelUpControls::isBeforeEnhance(_captainCombatData->playerCaptain->level)) {
      _levelUp20Eff.restart();
    } else {
      // Each effect takes its own object and hands it back when done, so quick purchases in a row
      // can overlap without cutting each other short.
      _levelUpEffPool.getObj().Build({this, [this](ObjHeroLevelUpEffect& done) { _levelUpEffPool.returnObj(done); }});
    }
  }

  template <class Panel>
  Deferred<PanelCaptainInfo> panel(std::string_view place, std::string layout) {
    // `attachTo` runs as part of making the panel, so the page pointer is set before `OnActivate`
    // reads from it. The result is typed by the base class, which lets one map hold the different
    // panels.
    return Deferred<PanelCaptainInfo>::ofLayout<Panel>(child(place), std::move(layout),
                                                       [this](PanelCaptainInfo& made) { made.attachTo(*this); });
  }

  ui::FigureView _captainSD = child("captainSD");
  ui::Text _nameText = child("nameText");
  ui::Nested<ObjHeroGradeGrid> _captainGradeGrid = child("captainGradeGrid");
  ui::Text _roleText = child("roleText");
  ui::Text _attributeText = child("attributeText");
  ui::Button _jobInfoBtn = child("jobInfoBtn");
  ui::Button _jobChangeBtn = child("jobChangeBtn");
  ui::Button _traitBtn = child("traitBtn");
  ui::Text _presetNameText = child("presetNameText");
  ui::Text _presetIdText = child("presetIdText");
  UITypeSetting _presetAttributeType = child("presetAttributeType");
  ui::Button _presetBtn = child("presetBtn");
  ui::Button _heroLeftBtn = child("heroLeftBtn");
  ui::Button _heroRightBtn = child("heroRightBtn");
  OrderedMap<PanelType, ui::Toggle> _toggles = childrenOf("tabs");
  OrderedMap<PanelType, Deferred<PanelCaptainInfo>> _panels{
      {PanelType::LevelUp, panel<PanelCaptainInfoLevelup>("levelUpPlace", "captain/PanelCaptainInfoLevelup")},
      {PanelType::Equip, panel<PanelCaptainInfoEquip>("equipPlace", "captain/PanelCaptainInfoEquip")},
      {PanelType::Promote, panel<PanelCaptainInfoPromote>("promotePlace", "captain/PanelCaptainInfoPromote")},
      {PanelType::Awaken, panel<PanelCaptainInfoAwaken>("awakenPlace", "captain/PanelCaptainInfoAwaken")},
      {PanelType::Skin, panel<PanelCaptainSkin>("skinPlace", "captain/PanelCaptainSkin")}};
  ui::Clip _levelUp20Eff = child("levelUp20Eff");
  SlotPool<ObjHeroLevelUpEffect> _levelUpEffPool{child("levelUpEff")};

  // Replaced by `UpdateCaptainCombatData` and by nothing else.
  Ref<CaptainCombatData> _captainCombatData;
  HeroListSource _iUIHeroInfo;
  // Cleared at each opening, and set by the handlers that alter the captain or the preset.
  bool _isChange = false;
};

// Being a namespace constant, this registers the page during static initialisation, with no call
// from elsewhere.
const auto registered = UIMeta::page<PageCaptainInfo>(UI::Type::CaptainInfo, "captain/PageCaptainInfo")
                            .sample([] { return PageCaptainInfo::MakeParam(HeroSamples::everyone(), 1); })
                            .add();

}  // namespace
