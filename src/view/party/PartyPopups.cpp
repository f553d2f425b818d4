/*
 * Lists the party presets and shows the party's enhancement effect, in popups opened from the
 * party editor. A preset row takes what it saves from PartyUtil's working copy, and loading goes
 * the other way: it publishes the preset's id, and the editor copies the preset in. Renaming and
 * saving are requests whose callbacks read the preset again from the data set.
 */
#include "base/Text.h"
#include "control/scroll/RecyclingScrollList.h"
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "engine/ui/FigureView.h"
#include "game/combat/scene/SDManager.h"
#include "game/data/captain/PlayerCaptain.h"
#include "game/data_set/PartyDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/PartyLogic.h"
#include "game/screens/Common.h"
#include "game/screens/Party.h"
#include "util/Locale.h"
#include "util/ZUtil.h"
#include "view/party/PartySummary.h"
#include "view/party/PartyUtil.h"

namespace {

// One row of a recycled list. Buttons are wired once in OnCreate and OnActivate only swaps
// `_preset`, so the handlers must read the id from `_preset` when clicked and not capture it.
class SlotPartyEditPreset final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  static Param MakeParam(const Ref<PartyPreset>& preset) { return {{"party_preset", preset}}; }

  void OnCreate() override {
    CustomSlotInterface::OnCreate();
    _nameChangeBtn.onClick(this, &SlotPartyEditPreset::OnClickNameChangeBtn);
    _loadBtn.onClick(this, &SlotPartyEditPreset::OnClickLoadBtn);
    _saveBtn.onClick(this, &SlotPartyEditPreset::OnClickSaveBtn);
  }

  void OnActivate(const Param& param) override {
    CustomSlotInterface::OnActivate(param);
    _preset = param.get<Ref<PartyPreset>>("party_preset");
    Build();
    SDManager::loadCaptainAssetUI(_captainSD, PlayerDataSet::playerCaptain()->captainView, SDManager::ANIM_EMPTY);
  }

 private:
  // Measured in bytes, not characters: 18 pass and 19 are refused, so names in scripts with
  // multi-byte characters may be shorter.
  static constexpr int MaxNameBytes = 18;

  /// From the data set: the list's own record is stale after a rename or a save.
  void Build() {
    _preset = PartyDataSet::GetPreset(_preset->preset_id);
    _nameText.setLiteral(_preset->GetPresetName());
    _summary->Build(_preset->GetMemberList(Party::MemberType::Battle), _preset->captain_preset_id,
                    _preset->familiar_id);
  }

  void OnClickNameChangeBtn() {
    UIManager::show(
        UI::Type::CommonPopupChangeText,
        PopupCommonChangeTextScreen::MakeParam(Locale::get("FORMATION.PRESET_TITLE_DESC"),
                                               {this, &SlotPartyEditPreset::ChangeName}, _preset->preset_name));
  }

  void ChangeName(const std::string& name) {
    // Both refusals return before the request, and the text popup is hidden only in
    // AfterChangeName, so the player can correct the name.
    if (ZUtil::getBytesLength(name) > MaxNameBytes)
      return UIManager::playToast(Locale::get("FORMATION.PRESET_TEXT_LENGTH_LIMIT"));
    // Trimming serves this test alone; a name with spaces around it is sent as typed.
    if (text::trim(name).empty()) return UIManager::playToast(Locale::get("COMMON.ENTER_TEXT_TOAST"));
    PartyLogic::ChangePresetName(_preset->preset_id, name, {this, &SlotPartyEditPreset::AfterChangeName});
  }

  void AfterChangeName() {
    UIManager::hide(UI::Type::CommonPopupChangeText);
    Build();
  }

  void OnClickLoadBtn() {
    // Sends just the id, which the editor looks up itself. The party is not saved by this.
    MM::pub(MM::Key::PartyPresetChange, _preset->preset_id);
    UIManager::hide(UI::Type::PartyPreset);
  }

  void OnClickSaveBtn() {
    // Stores the party as it stands in the editor, unsaved changes included. It depends on the
    // editor being open, since closing that clears PartyUtil.
    PartyLogic::ChangePreset(_preset->preset_id, PartyUtil::GetMemberList(Party::MemberType::Battle),
                             PartyUtil::GetMemberList(Party::MemberType::Guardian), PartyUtil::captainPresetId,
                             PartyUtil::familiarId, {this, &SlotPartyEditPreset::Build});
  }

  ui::Text _nameText = child("nameText");
  ui::Button _nameChangeBtn = child("nameChangeBtn");
  ui::Button _loadBtn = child("loadBtn");
  ui::Button _saveBtn = child("saveBtn");
  ui::Nested<PartySummary> _summary = child("summary");
  ui::FigureView _captainSD = child("figure");
  Ref<PartyPreset> _preset;
};

class PopupPartyEditPreset final : public UIBase {
 public:
  using UIBase::UIBase;

  void onActivate(const Param&) override {
    _scroll->build<SlotPartyEditPreset>(mapped(PartyDataSet::GetPresetList(), SlotPartyEditPreset::MakeParam));
  }

 private:
  ui::Nested<RecyclingScrollList> _scroll = child("scroll");
};

class PopupPartyEnhance final : public UIBase, public PopupPartyEnhanceScreen {
 public:
  using UIBase::UIBase;

  void onActivate(const Param& param) override {
    // The parameter is the raw enhancement sum. It is shown as it is, and the percentage is worked
    // out from it here.
    const int partyEnhanceBuff = param.get<int>("party_enhance_buff");
    const BBNumber percent = PartyDataSet::GetPartyEnhanceEffectValue(partyEnhanceBuff);
    _enhanceBuffText.set(Locale::getValue("UNITY.STAT", ZUtil::commaNotation(partyEnhanceBuff)));
    _valueText.set(Locale::getValue("UNITY.EFFECT", percent.toSimpleString(0, 2)));
  }

 private:
  ui::Text _enhanceBuffText = child("enhanceBuffText");
  ui::Text _valueText = child("valueText");
};

// The && chain registers from left to right, and a false result would skip the rest. The guardian
// popup has no behaviour of its own, so plain UIBase serves.
const auto registered =
    UIMeta::popup<PopupPartyEditPreset>(UI::Type::PartyPreset, "party/PopupPartyEditPreset").add() &&
    UIMeta::popup<UIBase>(UI::Type::PartyGuardianInfo, "party/PopupPartyGuardianInfo").add() &&
    UIMeta::popup<PopupPartyEnhance>(UI::Type::PartyEnhance, "party/PopupPartyEnhance")
        .sample([] { return PopupPartyEnhanceScreen::MakeParam(10); })
        .add();

}  // namespace
