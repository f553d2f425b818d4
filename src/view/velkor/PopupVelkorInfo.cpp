/*
 * Lists the active vessels, shows the details of the picked one and lets the player switch to it.
 * Two ids must be kept apart: _currentVelkor is the vessel on display, while flownVessel() reads
 * the one in use from the stored data. A tap on a thumbnail comes back through OnPick, which moves
 * the highlight and redraws the details but leaves the stored vessel alone. The change button
 * hands the displayed id to VelkorLogic, whose callback redraws the details and the list.
 */
#include "control/scroll/RecyclingScrollList.h"
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UIButtonUtil.h"
#include "control/widgets/UITypeSetting.h"
#include "game/data/CommonEnumUtil.h"
#include "game/data/velkor/PlayerVelkor.h"
#include "game/data_set/ContentsDataSet.h"
#include "game/data_set/VelkorDataSet.h"
#include "game/logic/VelkorLogic.h"
#include "util/Locale.h"
#include "util/ZUtil.h"

namespace {

using PickCallback = Callback<int, int>;  // the slot's list index, the vessel

// Without player data no vessel counts as owned.
bool isOwned(int velkorId) {
  const auto vessel = VelkorDataSet::playerVelkor();
  return vessel && vessel->IsHaveVelkor(velkorId);
}

// 0 stands for missing player data.
int flownVessel() {
  const auto vessel = VelkorDataSet::playerVelkor();
  return vessel ? vessel->velkor_id : 0;
}

/// An attack-speed bonus in percent, after the stat's name.
std::string effectText(std::string_view key, float percent) {
  // The single and the total bonus both pass through here and so read alike; the text behind the
  // key supplies the words around them.
  return Locale::getValue(
      key, CommonEnumUtil::getStatTypeLocaleFull(StatType::AtkSpd) + " +" + ZUtil::commaNotation(percent, 2) + "%");
}

/// One vessel of the list. Looks: 0 owned, 1 flown, 2 not owned.
class SlotVelkorThumbnail final : public CustomSlotInterface {
 public:
  // The values serve as ids for the type setting, so a new order would change which look appears.
  NAMED_MEMBER_ENUM(TypeSetting, Base, Equipped, NonHave);

  using CustomSlotInterface::CustomSlotInterface;

  static Param MakeParam(int velkorId, PickCallback cb) { return {{"velkorId", velkorId}, {"cb", std::move(cb)}}; }

  void OnCreate() override {
    CustomSlotInterface::OnCreate();
    // Reads idx and _velkorId when the click comes, so one handler set at creation fits whichever
    // vessel the slot shows by then.
    _thisBtn.onClick(this, [this] { _onClickAction(idx, _velkorId); });
  }

  void OnActivate(const Param& param) override {
    CustomSlotInterface::OnActivate(param);
    _velkorId = param.get<int>("velkorId");
    _onClickAction = param.get<PickCallback>("cb");
    _velkorImage.set(VelkorDataSet::GetVelkorThumbnail(_velkorId));
    // Ownership is tested first, so a vessel that is not owned gets NonHave even if its id equals
    // flownVessel().
    _typeSetting.active(!isOwned(_velkorId)          ? TypeSetting::NonHave
                        : _velkorId == flownVessel() ? TypeSetting::Equipped
                                                     : TypeSetting::Base);
  }

  // Kept apart from the three looks, as the selected vessel need not be the flown one.
  void BuildIsSelect(bool isSelected) override { _selectObj.setActive(isSelected); }

 private:
  UITypeSetting _typeSetting = root();
  ui::Image _velkorImage = root();
  ui::Button _thisBtn = root();
  ui::Node _selectObj = child("selectObj");
  int _velkorId = 0;
  PickCallback _onClickAction;
};

/// The vessels: what each is and adds, and which one the crew flies.
class PopupVelkorInfo final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _changeBtn.onClick(this, &PopupVelkorInfo::OnClickChange);
  }

  void onActivate(const Param&) override {
    // Each opening starts from the flown vessel and forgets what was looked at last time. It must
    // be set before BuildVelkor, which reads it.
    _currentVelkor = flownVessel();
    BuildVelkor();
    BuildList(false);
    const auto vessel = VelkorDataSet::playerVelkor();
    // The total belongs to the player and not to the picked vessel, so it is drawn here and left
    // out of BuildVelkor.
    _totalEffectText.set(effectText("VELKOR.ALL_CARRYING_EFFECT", vessel ? vessel->TotalEffectValue : 0));
  }

 private:
  void BuildVelkor() {
    const auto model = VelkorDataSet::getVelkorModel(_currentVelkor);
    _nameText.set(VelkorDataSet::GetVelkorName(_currentVelkor));
    _descText.set(VelkorDataSet::GetVelkorDesc(_currentVelkor));
    _velkorImage.set(VelkorDataSet::GetVelkorThumbnail(_currentVelkor));
    _haveTypeSetting.active(isOwned(_currentVelkor) ? 0 : 1);
    _unlockText.set(
        Locale::getValue("VELKOR.ACQUIRE_CONDITION", ContentsDataSet::GetVelkorAcquireDesc(_currentVelkor)));
    // On only for a vessel that is owned and not yet flown. OnClickChange tests both again and
    // explains a missing vessel with a toast.
    _changeBtn.EnableSettingActive(isOwned(_currentVelkor) && _currentVelkor != flownVessel());
    // The first ship carries nothing for the crew; it says so rather than a bonus of nought.
    const float effect = model ? model->stat_value : 0;
    // A missing model counts as 0 and so gets the same text as a vessel without a bonus.
    _velkorEffectText.set(effect > 0 ? effectText("VELKOR.CARRYING_EFFECT", effect)
                                     : Locale::get("VELKOR.NO_CARRYING_EFFECT"));
  }

  void BuildList(bool isRefresh) {
    // Inactive vessels are dropped before the index is worked out, so the index matches the slots
    // on screen.
    const auto models =
        filtered(VelkorDataSet::getVelkorModelList(), [](const auto& model) { return model->isActive(); });
    // With models 10, 20 and 30, flying 20 gives index 1. If the flown vessel is not among them
    // the negative result is raised to 0, which selects the first slot.
    const int flown = std::max(0, indexOf(mapped(models, [](const auto& model) { return model->id; }), flownVessel()));
    auto items = mapped(models, [this](const auto& model) {
      return SlotVelkorThumbnail::MakeParam(model->id, {this, &PopupVelkorInfo::OnPick});
    });
    // The first fill names the slot type; a refresh only hands new items to the list already
    // built.
    isRefresh ? _scroll->refresh(std::move(items)) : _scroll->build<SlotVelkorThumbnail>(std::move(items));
    // Highlights the flown vessel, which at opening is also the one on display.
    _scroll->SetSelectedSlot(flown);
  }

  void OnPick(int index, int velkorId) {
    // The highlight is set even for the vessel already on display; only the redraw of the details
    // is skipped.
    _scroll->SetSelectedSlot(index);
    if (velkorId == _currentVelkor) return;
    _currentVelkor = velkorId;
    BuildVelkor();
  }

  void OnClickChange() {
    if (!isOwned(_currentVelkor)) return UIManager::playToast(Locale::get("SERVER_not_have_velkor"));
    if (_currentVelkor == flownVessel()) return;
    // Both parts depend on which vessel is flown: the details for the change button, the list for
    // the Equipped look and the highlight. They are therefore redrawn in the callback and not
    // straight after the call.
    VelkorLogic::Change(_currentVelkor, {this, [this] {
                                           BuildVelkor();
                                           BuildList(true);
                                         }});
  }

  ui::Text _nameText = child("nameText");
  ui::Text _descText = child("descText");
  ui::Image _velkorImage = child("velkorImage");
  ui::Text _unlockText = child("unlockText");
  UITypeSetting _haveTypeSetting = child("haveTypeSetting");
  ui::Text _velkorEffectText = child("velkorEffectText");
  ui::Text _totalEffectText = child("totalEffectText");
  ui::Nested<RecyclingScrollList> _scroll = child("scroll");
  UIButtonUtil _changeBtn = child("changeBtn");
  // Follows the player's picks; it says nothing about which vessel is in use.
  int _currentVelkor = 0;
};

const auto registered = UIMeta::popup<PopupVelkorInfo>(UI::Type::VelkorInfo, "velkor/PopupVelkorInfo").add();

}  // namespace
