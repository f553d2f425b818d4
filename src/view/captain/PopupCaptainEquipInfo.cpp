/*
 * Shows one piece of captain equipment and lets the player mount or unmount it in a preset.
 * Activation turns the equipment id into a model, then fills the texts, icon and stats and decides
 * which of the two buttons is visible. A click sends the request through CaptainLogic with the
 * preset id and the piece id, and both requests end in AfterMount, which announces the change and
 * closes the popup.
 */
#include "control/ui/UIMeta.h"
#include "game/data/captain/CaptainCombatData.h"
#include "game/data/captain/CaptainEquipment.h"
#include "game/data/captain/PlayerCaptain.h"
#include "game/data/captain/PlayerCaptainPreset.h"
#include "game/data_set/CaptainDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/CaptainLogic.h"
#include "game/screens/Captain.h"
#include "view/common/ObjHeroGradeGrid.h"
#include "view/equipment/SlotStat.h"

namespace {

/// One captain piece: its stats at the captain's grade and its effects, with mount or unmount for the preset.
class PopupCaptainEquipInfo final : public UIBase, public PopupCaptainEquipInfoScreen {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _mountBtn.onClick(this, &PopupCaptainEquipInfo::OnClickMountBtn);
    _unmountBtn.onClick(this, &PopupCaptainEquipInfo::OnClickUnmountBtn);
  }

  void onActivate(const Param& param) override {
    _captainCombatData = param.get<Ref<CaptainCombatData>>("captainCombatData");
    _isEquipPage = param.get<bool>("isEquipPage");
    // The model has to be in place before the two build calls, because both of them dereference
    // it, as the click handlers do later.
    _model = CaptainDataSet::GetEquipmentModel(param.get<int>("equipId"));
    BuildEquip();
    BuildButton();
  }

 private:
  void BuildEquip() {
    const PlayerCaptain& captain = *_captainCombatData->playerCaptain;
    _equipImage.set(CaptainDataSet::GetEquipIcon(_model->id));
    _gradeObj->Build(captain);
    _nameText.set(CaptainDataSet::GetEquipName(_model->id));
    // The grade row can be null, and then the three slots are still built, each with a value of 0,
    // instead of keeping the figures of a piece shown earlier.
    const auto grade = CaptainDataSet::GetEquipGradeModel(_model->id, captain.grade);
    _mainStatSlot->buildStat(_model->statMain, grade ? grade->stat_main : 0.f);
    _subStatSlot1->buildStat(_model->statSub1, grade ? grade->stat_sub_1 : 0.f);
    _subStatSlot2->buildStat(_model->statSub2, grade ? grade->stat_sub_2 : 0.f);
    _ownEffectText.set(CaptainDataSet::GetEquipEffectText(_model->own_effect, 0));
    _wearEffectText.set(CaptainDataSet::GetEquipEffectText(_model->wear_effect, 0));
  }

  void BuildButton() {
    // Both buttons stay hidden unless the popup was opened from the equip page and the combat data
    // has this piece. With both true and the piece not worn, canChange is true and isWorn is
    // false, so just the mount button shows; once it is worn, just the unmount button does.
    const bool canChange = _isEquipPage && _captainCombatData->GetCaptainEquip(_model->id);
    const bool isWorn = _captainCombatData->IsMountCaptainEquip(_model->id);
    _mountBtn.setActive(canChange && !isWorn);
    _unmountBtn.setActive(canChange && isWorn);
  }

  // Read from the combat data at the time of the click, so the request goes to the preset that the
  // popup was opened with.
  int presetId() const { return _captainCombatData->PlayerPreset->preset_id; }

  void OnClickMountBtn() {
    CaptainLogic::EquipMount(presetId(), _model->id, {this, &PopupCaptainEquipInfo::AfterMount});
  }

  void OnClickUnmountBtn() {
    CaptainLogic::EquipUnmount(presetId(), _model->id, {this, &PopupCaptainEquipInfo::AfterMount});
  }

  // Shared by both requests: listeners are told that something changed, not whether it was a mount
  // or an unmount.
  void AfterMount() {
    MM::pub(MM::Key::CaptainEquipChangeMount);
    onBack();
  }

  ui::Image _equipImage = child("equipImage");
  ui::Nested<ObjHeroGradeGrid> _gradeObj = child("gradeObj");
  ui::Text _nameText = child("nameText");
  ui::Nested<SlotStat> _mainStatSlot = child("mainStatSlot");
  ui::Nested<SlotStat> _subStatSlot1 = child("subStatSlot1");
  ui::Nested<SlotStat> _subStatSlot2 = child("subStatSlot2");
  ui::Text _ownEffectText = child("ownEffectText");
  ui::Text _wearEffectText = child("wearEffectText");
  ui::Button _mountBtn = child("mountBtn");
  ui::Button _unmountBtn = child("unmountBtn");

  Ref<CaptainCombatData> _captainCombatData;
  Ref<CaptainEquipmentModel> _model;
  bool _isEquipPage = false;
};

Param sample() {
  const int presetId = 1;
  const auto data =
      makeRef<CaptainCombatData>(PlayerDataSet::GetPlayerCaptain(), CaptainDataSet::GetPlayerPreset(presetId),
                                 CaptainDataSet::GetPlayerTraitList(presetId));
  const auto pieces = CaptainDataSet::GetEquipmentModelList(Morvek::EquipPart::Weapon);
  // Calling front() on an empty list is undefined behaviour, so the emptiness check comes first
  // and id 0 is passed instead.
  return PopupCaptainEquipInfo::MakeParam(data, pieces.empty() ? 0 : pieces.front()->id, true);
}

const auto registered =
    UIMeta::popup<PopupCaptainEquipInfo>(UI::Type::CaptainEquipInfo, "captain/PopupCaptainEquipInfo")
        .sample(sample)
        .add();

}  // namespace
