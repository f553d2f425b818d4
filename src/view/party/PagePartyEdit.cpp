/*
 * Shows the slots, captain and familiar of one party and lets the player rearrange them before
 * anything is sent. The working copy lives in PartyUtil's shared state, while a
 * PagePartyEditState, made anew on each activation, fills it and decides who may be placed and how
 * saving is done. A change goes into PartyUtil first; the affected slots are then redrawn from it,
 * followed by battle power and guide marks. Choices made in other popups come back as messages,
 * which onActivate subscribes to. Deactivation closes the picker, clears the working copy and
 * publishes PartyEditClose, in that order.
 */
#include "control/ui/Deferred.h"
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UITypeSetting.h"
#include "engine/ui/FigureView.h"
#include "game/combat/scene/HeroManager.h"
#include "game/combat/scene/SDManager.h"
#include "game/data/CommonEnumUtil.h"
#include "game/data/captain/PlayerCaptain.h"
#include "game/data/captain/PlayerCaptainPreset.h"
#include "game/data/hero/Hero.h"
#include "game/data/hero/HeroModel.h"
#include "game/data_set/CaptainDataSet.h"
#include "game/data_set/ContentsDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/PartyDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/screens/Party.h"
#include "game/screens/Screens.h"
#include "game/screens/UIGuideManager.h"
#include "platform/PluginManager.h"
#include "view/common/ObjHeroGradeGrid.h"
#include "view/party/ObjPartyEditList.h"
#include "view/party/PagePartyEditState.h"
#include "view/party/PartySummary.h"
#include "view/party/PartyUtil.h"

namespace {

using ContentsType = ContentsModel::ContentsType;
using MemberType = Party::MemberType;

/// Tells the player how to open a content that is still locked.
bool requireContent(ContentsType content) {
  // The toast has already been asked for when this returns false, so a caller only has to stop.
  const bool isOpen = ContentsDataSet::IsContentsUnlock(content);
  if (!isOpen) ContentsDataSet::PlayToastContentsUnlock(content);
  return isOpen;
}

// One position of the formation. `_hero` is null both for an empty and for a locked slot, and the
// later redraws test it instead of the look.
class SlotPartyEdit final : public ui::View {
 public:
  using View::View;

  // Wired once, but the lock is tested at each click, so a slot that unlocks later starts to work
  // without being wired again.
  void OnCreate(int slotId, Callback<int> onChange) {
    _slotId = slotId;
    ui::Button(root()).onClick(this, [this, onChange] {
      if (PartyDataSet::IsSlotUnlock(_slotId)) return onChange(_slotId);
      ContentsDataSet::PlayToastContentsUnlock(PartyDataSet::GetSlotContentsType(_slotId));
    });
  }

  // Picks one of three looks. An unlocked slot with id 0 is Empty; a locked slot is Locked even if
  // an id is passed, since `_hero` is then left null. If getHero finds nothing for the id, the
  // slot also shows as Empty.
  void OnActivate(int heroId, bool isBanned) {
    const bool isUnlocked = PartyDataSet::IsSlotUnlock(_slotId);
    _hero = isUnlocked && heroId != 0 ? HeroDataSet::getHero(heroId) : nullptr;
    _typeSetting.active(_hero ? Look::Hero : isUnlocked ? Look::Empty : Look::Locked);
    // An empty slot never carries the mark, so the caller may pass whatever CanSet says about id
    // 0.
    root().setProperty("banned", _hero && isBanned);
    if (!isUnlocked) _lockText.set(ContentsDataSet::GetLockMessage(PartyDataSet::GetSlotContentsType(_slotId)));
    // BuildLevel below dereferences `_hero`, so a slot without one has to stop here.
    if (!_hero) return;

    const auto model = HeroDataSet::getHeroModel(heroId);
    _roleImage.set(CommonEnumUtil::getRoleSprite(model->role));
    _attributeImage.set(CommonEnumUtil::getAttributeSprite(model->attribute));
    BuildLevel();
    BuildSD();
    // Restarted here and not in Refresh: the entrance plays when a slot is filled, not when its
    // hero merely levels up.
    _heroSDTween.restart();
  }

  // Fetches the hero again by id and redraws what growth can alter. Role, attribute and the banned
  // mark stay as OnActivate set them.
  void Refresh() {
    if (!_hero) return;
    _hero = HeroDataSet::getHero(_hero->hero_id);
    // Must run before BuildLevel, because the grid still holds the awakening it was last built
    // with. A hero going from 0 to 1 gets a new figure; one going from 1 to 2 keeps it. After
    // BuildLevel the two values would agree and the first awakening would go unnoticed.
    if (_hero->awake > 0 && _heroGradeGrid->awaken() == 0) BuildSD();
    BuildLevel();
  }

  // Called on every slot when a skin changes, empty ones included, hence the test.
  void BuildSD() {
    if (_hero) HeroManager::setHeroSkeletonGraphic(_heroSD, _hero->hero_id, {{"revive", HeroManager::IDLE_ANIM}});
  }

  /// While the guardians are edited, the hero whom this slot's guardian stands behind; else 0.
  void BuildBattleMember(int heroId) {
    _battleMember->setActive(heroId != 0);
    _battleMember->BuildOwn(-1, heroId);
  }

 private:
  enum class Look { Hero, Empty, Locked };

  void BuildLevel() {
    _levelText.set(_hero->GetDisplayLevelStr());
    _heroGradeGrid->Build(*_hero);
  }

  UITypeSetting _typeSetting = root();
  ui::FigureView _heroSD = child("figure");
  ui::Clip _heroSDTween = child("entrance");
  ui::Nested<ObjHeroGradeGrid> _heroGradeGrid = child("gradeGrid");
  ui::Nested<SlotFormationPos> _battleMember = child("battleMember");
  ui::Image _roleImage = child("roleImage");
  ui::Image _attributeImage = child("attributeImage");
  ui::Text _levelText = child("levelText");
  ui::Text _lockText = child("lockText");
  Ref<Hero> _hero;
  int _slotId = 0;
};

// Shows the captain beside the slots. It keeps no copy of the chosen preset: clicks and redraws
// read PartyUtil::captainPresetId at that moment, so a preset chosen later needs no new wiring.
class PagePartyEditCaptain final : public ui::View, public IUIHeroInfo {
 public:
  using View::View;

  void OnCreate() {
    _infoBtn.onClick(this, [this] {
      if (!UIManager::canEnter(UI::Type::CaptainInfo)) return;
      UIManager::show(UI::Type::CaptainInfo, PageCaptainInfoScreen::MakeParam(this, PartyUtil::captainPresetId), true);
    });
    _presetBtn.onClick([] {
      UIManager::enter(UI::Type::CaptainInfoPreset,
                       PopupCaptainInfoPresetScreen::MakeParam(PartyUtil::captainPresetId));
    });
  }

  void BuildCaptainSD() { SDManager::loadCaptainAssetUI(_captainSD, PlayerDataSet::playerCaptain()->captainView); }

  // The red dot belongs to the chosen preset and not to the captain, so it is set again together
  // with the tag.
  void BuildPresetInfo() {
    _preset->Build(PartyUtil::captainPresetId);
    _infoBtn.setRedDot(CaptainDataSet::GetPlayerPreset(PartyUtil::captainPresetId)->IsRedDot());
  }

  /// The captain's page has no heroes to turn to from here.
  RefList<HeroModel> CurrentHeroModelList() const override { return {}; }

 private:
  ui::FigureView _captainSD = child("figure");
  ui::Nested<CaptainPresetTag> _preset = child("captainPreset");
  ui::Button _infoBtn = child("captainInfoBtn");
  ui::Button _presetBtn = child("captainPresetBtn");
};

/// Edits the working copy of one party. Saving sends it; every other way out throws it away.
class PagePartyEdit final : public UIBase, public PagePartyEditScreen {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    // Slot ids count from 1 while the vector counts from 0. The handler reads `_state` at the
    // click, as there is none yet when this runs.
    for (int slotId = 1; const auto& slot : _slotPartyList) {
      slot->OnCreate(slotId++, {this, [this](int chosen) { _partyEditList->Open(*_state, chosen); }});
    }
    _captainInfo->OnCreate();

    _battleMemberToggle.onChange(this, [this](bool isOn) { OnChangeMemberToggle(MemberType::Battle, isOn); });
    _guardianMemberToggle.onChange(this, [this](bool isOn) { OnChangeMemberToggle(MemberType::Guardian, isOn); });
    _saveBtn.onClick(this, &PagePartyEdit::OnClickSaveBtn);
    _cancelBtn.onClick(this, &PagePartyEdit::OnClickCancelBtn);
    // Auto-set and reset both go through Edit, so slots that end up with the same hero are left
    // alone.
    _autoSetBtn.onClick(this, [this] { Edit([this] { _state->AutoSet(); }); });
    _resetBtn.onClick(this, [this] { Edit([this] { PartyUtil::ClearMember(_state->memberType()); }); });
    _enhanceBtn.onClick(this, &PagePartyEdit::OnClickEnhanceBtn);
    _familiarBtn.onClick(this, &PagePartyEdit::OnClickFamiliarBtn);
    _presetBtn.onClick([] { UIManager::show(UI::Type::PartyPreset); });
    _infoBtn.onClick([] { UIManager::show(UI::Type::HeroInfoToastETC); });
    _guardianInfoBtn.onClick([] { UIManager::show(UI::Type::PartyGuardianInfo); });

    // No party lets the player choose guardians or a familiar here, though both are saved with it.
    child("memberTypeToggleObj").setActive(false);
    _familiarBtn.setActive(false);
  }

  void onActivate(const Param& param) override {
    using enum MM::Key;
    PluginManager::LogEvent("log_ui_open_partyedit");
    // Has to come first: it fills the working copy and creates the state that the texts and slots
    // below are read from.
    _state = PagePartyEditState::begin(param.get<Party::PartyType>("partyType"));
    // The new state already starts on the battle members. A notification would run
    // OnChangeMemberToggle and build the hero list and the slots twice.
    _battleMemberToggle.setWithoutNotify(true);
    _titleText.set(_state->title());
    _descText.set(_state->description());
    _enhanceBtn.setActive(_state->showsEnhance());
    BuildPartyInfo();
    BuildCompanions();

    listen(PartyPresetChange, &PagePartyEdit::OnPresetLoaded);
    listen(CaptainInfoPresetChange, &PagePartyEdit::OnCaptainPresetChosen);
    listen(HeroChange, &PagePartyEdit::OnHeroChange);
    listen(HeroSkinChange, [this] { std::ranges::for_each(_slotPartyList, [](auto& slot) { slot->BuildSD(); }); });
    listen({CaptainChange, CaptainChangeSkin, PartyFamiliarChange}, &PagePartyEdit::BuildCompanions);
    // These alter a hero's strength but not what a slot shows, so the power text is enough.
    listen({EquipmentCrestChange, EmblemCraft, EmblemReinforce, EmblemCrest, EmblemChangePreset, FamiliarGradeChange,
            FamiliarTranscend},
           &PagePartyEdit::BuildBattlePower);
  }

  void onDeactivate() override {
    UIBase::onDeactivate();
    // The picker holds a pointer to the state and works on the same copy, so it is closed before
    // the copy is cleared. It may never have been made if no slot was tapped.
    closeIfMade(_partyEditList);
    PartyUtil::Clear();
    MM::pub(MM::Key::PartyEditClose);
  }

 private:
  // Indexed by slot id minus 1, with 0 for an empty slot; Edit relies on this.
  std::vector<int> members() const { return PartyUtil::GetMemberList(_state->memberType()); }

  // Redraws one slot from the working copy; `slotId` runs from 1 to Party::SlotCount. A hero whom
  // CanSet refuses can still be in the party, and is then shown as banned instead of being taken
  // out.
  void BuildSlot(int slotId) {
    const auto memberType = _state->memberType();
    const int heroId = PartyUtil::GetPartyMember(memberType, slotId);
    const auto& slot = _slotPartyList.at(slotId - 1);
    slot->OnActivate(heroId, !_state->CanSet(heroId));
    slot->BuildBattleMember(memberType == MemberType::Guardian ? PartyUtil::GetPartyMember(MemberType::Battle, slotId)
                                                               : 0);
  }

  void BuildPartyInfo() {
    for (int slotId = 1; slotId <= Party::SlotCount; ++slotId) BuildSlot(slotId);
    BuildBattlePower();
    markGuideTargets();
  }

  /// For a goal of knights to place, the guide has the player fill the open slots and then save: on the voyage's deck,
  /// the one party that the goal counts.
  void markGuideTargets() const {
    using MissionModel::Objective::PositionKnights;
    // At most one button is marked. While auto-set could still fill a slot, it is that one; once
    // it can't, the save button is marked if the copy differs from the saved party. If nothing can
    // be added and nothing has changed, neither is. The guide is updated last so that it sees both
    // results.
    const bool isDeck = _state->savedParty().partyType == Party::PartyType::Basic;
    const bool canPlaceMore = isDeck && _state->CanPlaceMore();
    UIGuideManager::markIf(canPlaceMore, _autoSetBtn, {PositionKnights});
    UIGuideManager::markIf(isDeck && !canPlaceMore && !PartyUtil::IsEqual(_state->savedParty()), _saveBtn,
                           {PositionKnights});
    UIGuideManager::UpdateGuide();
  }

  // Counts the battle members even while guardians are shown. The captain preset counts too, so a
  // change of either has to end up here.
  void BuildBattlePower() {
    const auto heroIds = PartyUtil::GetMemberList(MemberType::Battle);
    _battlePowerText.set(PartyDataSet::GetBattlePower(heroIds, PartyUtil::captainPresetId).toBattlePowerString());
  }

  void BuildCompanions() {
    _captainInfo->BuildCaptainSD();
    _captainInfo->BuildPresetInfo();
    const auto familiar = PartySummary::familiarIcon(PartyUtil::familiarId);
    _familiarImage.set(familiar ? familiar : engine::Sprite::find("knightthumb", "Img_FamiliarNone"));
    BuildBattlePower();
  }

  /// Runs a change of the working copy, and redraws the slots that got another hero.
  void Edit(const std::function<void()>& change) {
    // Taken before the change, as the working copy is altered in place. If slots 1 to 3 go from 5,
    // 0, 7 to 5, 9, 7, only slot 2 is rebuilt and only its entrance plays.
    const auto before = members();
    change();
    for (int slotId = 1; const int heroId : members()) {
      if (heroId != before[slotId - 1]) BuildSlot(slotId);
      ++slotId;
    }
    BuildBattlePower();
    markGuideTargets();
  }

  // Receives the picker's choice. Placing a hero can touch more than the chosen slot, so
  // SetPartyMember returns the slots to redraw; removal has no such list and goes through Edit,
  // which compares.
  void PartySetMember(int slotId, int heroId) {
    if (heroId == 0) return Edit([&] { PartyUtil::RemovePartyMember(_state->memberType(), slotId); });
    for (const int changed : PartyUtil::SetPartyMember(_state->memberType(), slotId, heroId)) BuildSlot(changed);
    BuildBattlePower();
    markGuideTargets();
  }

  void OnChangeMemberToggle(MemberType memberType, bool isOn) {
    // A switch makes one toggle report off and the other on; acting on the first as well would do
    // the work twice.
    if (!isOn) return;
    // Checked before the state is touched, so after a refusal memberType and the slots are still
    // those of before.
    if (memberType == MemberType::Guardian && !requireContent(ContentsType::Guardian))
      return _battleMemberToggle.set(true);
    // The slots ask the state which member type to show, so it has to turn first.
    _state->InitHeroList(memberType);
    BuildPartyInfo();
  }

  void OnPresetLoaded(const MM::Args& args) {
    // The message carries a preset id. The preset goes into the working copy and reaches the saved
    // party only through the save button. Edit redraws slots alone, so the captain preset and
    // familiar are drawn after it.
    Edit([&] { PartyUtil::SetPartyPresetData(*PartyDataSet::GetPreset(args.get<int>())); });
    BuildCompanions();
  }

  void OnCaptainPresetChosen(const MM::Args& args) {
    PartyUtil::captainPresetId = args.get<int>();
    BuildCompanions();
  }

  // Refresh keeps the slots as they are, whereas OnActivate would replay six entrances each time a
  // hero grows.
  void OnHeroChange() {
    BuildBattlePower();
    for (const auto& slot : _slotPartyList) slot->Refresh();
  }

  void OnClickEnhanceBtn() {
    UIManager::show(UI::Type::PartyEnhance,
                    PopupPartyEnhanceScreen::MakeParam(PartyDataSet::GetPartyEnhanceValue(members())));
  }

  void OnClickFamiliarBtn() {
    if (!requireContent(ContentsType::Raid)) return;
    UIManager::enter(UI::Type::FamiliarList, PopupFamiliarListScreen::MakeParam(_state->savedParty().partyType));
  }

  void OnClickSaveBtn() {
    // An unchanged party is not sent. Otherwise the page stays until Save calls back, and
    // AfterChange then leaves it.
    PartyUtil::IsEqual(_state->savedParty()) ? LeaveUnchanged() : _state->Save({this, &PagePartyEdit::AfterChange});
  }

  void OnClickCancelBtn() {
    // Compares only the members of the type being shown. If they differ, the page is left without
    // AfterChange, so no party change is published.
    members() == _state->savedParty().GetMemberList(_state->memberType()) ? LeaveUnchanged() : onBack();
  }

  /// The battle still has to hear of a member who has grown meanwhile.
  void LeaveUnchanged() { PartyUtil::CheckPartyChanged() ? AfterChange() : onBack(); }

  void AfterChange() {
    // Published before going back, while the working copy is still filled.
    _state->AfterPartyChange();
    onBack();
  }

  ui::Text _titleText = child("titleText");
  ui::Text _descText = child("descText");
  ui::Text _battlePowerText = child("battlePowerText");
  ui::Toggle _battleMemberToggle = child("battleMemberToggle");
  ui::Toggle _guardianMemberToggle = child("guardianMemberToggle");
  ui::Button _guardianInfoBtn = child("guardianInfoBtn");
  ui::Button _enhanceBtn = child("enhanceBtn");
  ui::Button _autoSetBtn = child("autoSetBtn");
  ui::Button _presetBtn = child("presetBtn");
  ui::Button _saveBtn = child("saveBtn");
  ui::Button _cancelBtn = child("cancelBtn");
  ui::Button _resetBtn = child("resetBtn");
  ui::Button _infoBtn = child("helpBtn");
  ui::Button _familiarBtn = child("familiarBtn");
  // The same child as the button, so the picture is hidden along with it.
  ui::Image _familiarImage = child("familiarBtn");
  // The order gives the slot ids: "slot1" is id 1, at index 0. BuildSlot reads up to
  // Party::SlotCount with at(), which throws if a name is missing here.
  std::vector<ui::Nested<SlotPartyEdit>> _slotPartyList =
      children({"slot1", "slot2", "slot3", "slot4", "slot5", "slot6"});
  ui::Nested<PagePartyEditCaptain> _captainInfo = child("captainInfo");
  // Made on first use, so its callback is wired once. The choice brings its own slot id, which
  // lets one picker serve all slots.
  Deferred<ObjPartyEditList> _partyEditList{child("pickerPlace"), [this](ObjPartyEditList& picker) {
                                              picker.OnCreate();
                                              picker.onChoice = {this, &PagePartyEdit::PartySetMember};
                                            }};
  // Null until the first activation and replaced on each later one. The picker points into it, so
  // it must not be replaced while the picker is open.
  std::unique_ptr<PagePartyEditState> _state;
};

// The page can't open without a party type, so the sample supplies one.
const auto registered = UIMeta::page<PagePartyEdit>(UI::Type::PartyEdit, "party/PagePartyEdit")
                            .sample([] { return PagePartyEditScreen::MakeParam(Party::PartyType::Basic); })
                            .add();

}  // namespace
