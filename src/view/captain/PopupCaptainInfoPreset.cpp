/*
 * Lists the captain's presets in fixed slots, where one can be chosen, renamed or bought. Each
 * slot loads its own preset by id and reports a selection by message; the popup listens, remembers
 * the id and publishes it as the chosen preset on confirm. Renaming and buying go through a common
 * popup first and then CaptainLogic, and a purchase makes the popup rebuild all its slots. A null
 * preset in a slot means that it is not owned, and the handlers check for that before using it.
 */
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UITypeSetting.h"
#include "game/data/CommonEnumUtil.h"
#include "game/data/captain/CaptainTables.h"
#include "game/data/captain/PlayerCaptain.h"
#include "game/data/captain/PlayerCaptainPreset.h"
#include "game/data_set/CaptainDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/CaptainLogic.h"
#include "game/screens/Common.h"
#include "game/screens/Party.h"
#include "util/Locale.h"
#include "util/ZUtil.h"

namespace {

using Morvek::Attribute;

constexpr int MaxNameBytes = 18;

void toast(std::string_view key) { UIManager::playToast(Locale::get(key)); }

/// One preset of the captain: owned, next to buy, or further off.
class SlotCaptainInfoPreset final : public ui::View {
 public:
  using View::View;

  void OnCreate() {
    _editNameBtn.onClick(this, &SlotCaptainInfoPreset::OnClickEditNameBtn);
    _selectToggle.onChange(this, [this](bool isOn) {
      // Only the toggle going on is reported, and the preset check keeps a locked slot from
      // becoming the selection.
      if (isOn && _preset) MM::pub(MM::Key::CaptainInfoPresetSelect, _presetId);
    });
    _unlockBtn.onClick(this, &SlotCaptainInfoPreset::OnClickUnlockBtn);
    _nameBtn.onClick(this, [this] {
      // A tap on the name goes through the toggle, so the selection message is sent from one
      // place.
      if (_preset) _selectToggle.set(true);
    });
  }

  // Called on opening and again after each purchase, so it must handle a slot that has turned from
  // locked to owned: the owned path clears the lock look and makes the toggle usable again.
  void OnActivate(int presetId, bool isCurrent) {
    _presetId = presetId;
    _presetIdText.set(ZUtil::commaNotation(presetId));
    _preset = CaptainDataSet::GetPlayerPreset(presetId);
    if (!_preset) {
      // Look 1: the preset that can be bought next; 2: one beyond it.
      _lockType.active(presetId == nextToBuy() ? 1 : 2);
      _selectToggle.setInteractable(false);
      _nameText.set("");
      return;
    }
    _activeType.active(isCurrent);
    const Attribute attribute = _preset->attribute;
    // Normal uses look 4, and the other elements use their enum value as the look number.
    _attributeType.active(attribute == Attribute::Normal ? 4 : static_cast<int>(attribute));
    _lockType.active(0);
    _roleImage.set(CommonEnumUtil::getRoleSprite(_preset->role));
    // The player's own words.
    _nameText.setLiteral(_preset->GetName());
    _selectToggle.setInteractable(true);
    // A rebuild after a purchase thereby puts the mark back on the current preset, and the
    // toggle's message brings the popup's selection along with it.
    _selectToggle.set(isCurrent);
  }

  // Clears the mark without running the change handler, so closing the popup sends no messages.
  void Deselect() const { _selectToggle.setWithoutNotify(false); }

 private:
  // Presets are bought in order. With a preset_count of 2 this gives 3, so slot 3 offers the
  // purchase while slot 4 is shown as further off.
  static int nextToBuy() { return PlayerDataSet::GetPlayerCaptain()->preset_count + 1; }

  void OnClickEditNameBtn() {
    if (!_preset) return;
    UIManager::show(
        UI::Type::CommonPopupChangeText,
        PopupCommonChangeTextScreen::MakeParam(Locale::get("FORMATION.PRESET_TITLE_DESC"),
                                               {this, &SlotCaptainInfoPreset::PresetNameChange}, _preset->GetName()));
  }

  void PresetNameChange(std::string name) {
    // The limit counts bytes and not characters, so letters that take several bytes use it up
    // faster. Exactly 18 is accepted and 19 is refused. After a refusal no request is sent.
    if (ZUtil::getBytesLength(name) > MaxNameBytes) return toast("FORMATION.PRESET_TEXT_LENGTH_LIMIT");
    if (ZUtil::isBlank(name)) return toast("COMMON.ENTER_TEXT_TOAST");
    CaptainLogic::PresetNameChange(_presetId, name, {this, &SlotCaptainInfoPreset::AfterEditName});
  }

  void AfterEditName() {
    // Fetched again so that the slot shows the name now held by the data set, not the text that
    // was typed.
    _preset = CaptainDataSet::GetPlayerPreset(_presetId);
    _nameText.setLiteral(_preset->GetName());
    // The confirm button publishes the same key, so a listener receives the id after a rename as
    // well as after a choice.
    MM::pub(MM::Key::CaptainInfoPresetChange, _presetId);
    UIManager::hide(UI::Type::CommonPopupChangeText);
  }

  void OnClickUnlockBtn() {
    // Slots beyond the next one stop here with a toast, before any price is shown.
    if (_presetId > nextToBuy()) return toast("SOULLINK.LOCKED_CANNOT_OPEN");
    UIManager::show(UI::Type::CommonPopupPay,
                    PopupCommonPayScreen::MakeParam(Locale::get("CAPTAIN.PRESET_UNLOCK_DIA_DESC"),
                                                    ResultItem::Target::Cash, PlayerDataSet::playerCash()->totalCash(),
                                                    CaptainDataSet::GetConst()->buy_preset_cost, {},
                                                    {this, &SlotCaptainInfoPreset::AfterBuy}));
  }

  // Despite its name, this is what sends the purchase: it is the callback given to the pay popup.
  // The slots are rebuilt once the request's own callback publishes the message.
  void AfterBuy() {
    CaptainLogic::PresetBuy([] { MM::pub(MM::Key::CaptainInfoPresetBuy); });
  }

  ui::Text _presetIdText = child("presetIdText");
  UITypeSetting _activeType = child("activeType");
  UITypeSetting _attributeType = child("attributeType");
  // Sits on the root of the slot, where 0 is the owned look and 1 and 2 are the locked ones.
  UITypeSetting _lockType = root();
  ui::Image _roleImage = child("roleImage");
  ui::Text _nameText = child("nameText");
  ui::Button _nameBtn = child("nameBtn");
  ui::Button _editNameBtn = child("editNameBtn");
  ui::Toggle _selectToggle = child("selectToggle");
  ui::Button _unlockBtn = child("unlockBtn");
  int _presetId = 0;
  Ref<PlayerCaptainPreset> _preset;
};

/// The captain's presets: pick one for the opener, rename one, or buy the next.
class PopupCaptainInfoPreset final : public UIBase, public PopupCaptainInfoPresetScreen {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _confirmBtn.onClick(this, &PopupCaptainInfoPreset::OnClickConfirmBtn);
    _infoBtn.onClick([] {
      UIManager::show(UI::Type::CommonPopupTitle,
                      PopupCommonTitleScreen::makeParam(Locale::get("CAPTAIN.PRESET_TITLE"),
                                                        Locale::get("CAPTAIN.PRESET_DESC"), false));
    });
    // The slots are plain views with their own OnCreate, so the popup has to pass the call on to
    // them.
    for (const auto& slot : _slotList) slot->OnCreate();
  }

  void onActivate(const Param& param) override {
    // The selection starts at the current preset, so confirming without touching a slot returns
    // the current one.
    _currentPresetId = _selectPresetId = param.get<int>("currentPresetId");
    Build();
    // Listening starts after the first build. Selection messages sent by the toggles during that
    // build are not needed, as the id is already set above.
    listen(MM::Key::CaptainInfoPresetSelect, [this](const MM::Args& args) { _selectPresetId = args.get<int>(); });
    listen(MM::Key::CaptainInfoPresetBuy, &PopupCaptainInfoPreset::Build);
  }

  void onDeactivate() override {
    UIBase::onDeactivate();
    for (const auto& slot : _slotList) slot->Deselect();
  }

 private:
  void Build() {
    // Preset ids start at 1 and list positions at 0, so position 0 shows preset 1.
    for (int index = 0; index < countOf(_slotList); ++index)
      _slotList[index]->OnActivate(index + 1, index + 1 == _currentPresetId);
  }

  void OnClickConfirmBtn() {
    if (_selectPresetId == 0) return;
    // Copied before hiding, so the id that is published cannot be affected by what closing the
    // popup sets off.
    const int chosen = _selectPresetId;
    UIManager::hide(this);
    MM::pub(MM::Key::CaptainInfoPresetChange, chosen);
  }

  std::vector<ui::Nested<SlotCaptainInfoPreset>> _slotList = childrenOf("slotList");
  ui::Button _confirmBtn = child("confirmBtn");
  ui::Button _infoBtn = child("infoBtn");
  int _currentPresetId = 0;
  int _selectPresetId = 0;
};

const auto registered =
    UIMeta::popup<PopupCaptainInfoPreset>(UI::Type::CaptainInfoPreset, "captain/PopupCaptainInfoPreset")
        .sample([] { return PopupCaptainInfoPreset::MakeParam(1); })
        .add();

}  // namespace
