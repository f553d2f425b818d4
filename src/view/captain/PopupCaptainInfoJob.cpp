#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "game/data/CommonEnumUtil.h"
#include "game/data/captain/CaptainModel.h"
#include "game/data/captain/PlayerCaptain.h"
#include "game/data/captain/PlayerCaptainPreset.h"
#include "game/data_set/CaptainDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/SkillDataSet.h"
#include "game/logic/CaptainLogic.h"
#include "game/screens/Captain.h"
#include "util/CSave.h"
#include "util/Locale.h"

namespace {

using Morvek::Attribute;
using Morvek::Role;

/// The job of one preset: a role, which brings its stats and skill, and an element.
class PopupCaptainInfoJob final : public UIBase, public PopupCaptainInfoJobScreen {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    for (const auto& [role, toggle] : _roleToggleDic) {
      toggle.onChange(this, [this, role](bool isOn) { OnChangeRoleToggle(role, isOn); });
    }
    for (const auto& [attribute, toggle] : _attributeToggleDic) {
      toggle.onChange(this, [this, attribute](bool isOn) { OnChangeAttributeToggle(attribute, isOn); });
    }
    _confirmBtn.onClick(this, &PopupCaptainInfoJob::OnClickConfirmBtn);
  }

  void onActivate(const Param& param) override {
    _playerPreset = CaptainDataSet::GetPlayerPreset(param.get<int>("presetId"));
    _currentRole = _playerPreset->role;
    _currentAttribute = _playerPreset->attribute;
  }

  void AfterActivate() override {
    UIBase::AfterActivate();
    // The handler of a toggle that is already on would not run, so its part is built directly.
    const auto select = [](const ui::Toggle& toggle, const auto& build) { toggle.isOn() ? build() : toggle.set(true); };
    select(_roleToggleDic.at(_currentRole), [this] { BuildRole(); });
    select(_attributeToggleDic.at(_currentAttribute), [this] { BuildAttribute(); });
  }

  void onDeactivate() override {
    UIBase::onDeactivate();
    _roleToggleDic.at(Role::Tanker).set(true);
    _attributeToggleDic.at(Attribute::Normal).set(true);
  }

 private:
  void OnChangeRoleToggle(Role role, bool isOn) {
    if (!isOn) return;
    _currentRole = role;
    BuildRole();
  }

  void OnChangeAttributeToggle(Attribute attribute, bool isOn) {
    if (!isOn) return;
    _currentAttribute = attribute;
    BuildAttribute();
  }

  void BuildRole() {
    auto model = CaptainDataSet::GetCaptainModelByRole(_currentRole);
    if (!model) model = CaptainDataSet::GetCaptainModel(1);
    _roleText.set(CommonEnumUtil::GetRoleStr(_currentRole));
    _roleDescText.set(CommonEnumUtil::GetRoleDesc(_currentRole));
    const int skillId = model->combat_skill_id;
    _skillIconImage.set(SkillDataSet::GetCombatSkillIcon(skillId));
    _skillNameText.set(SkillDataSet::GetCombatSkillName(skillId));
    _skillDescText.set(SkillDataSet::GetCombatSkillDesc(skillId, PlayerDataSet::GetPlayerCaptain()->awake != 0));
  }

  void BuildAttribute() {
    _attributeText.set(CommonEnumUtil::GetAttributeStr(_currentAttribute));
    _attributeDescText.set(CommonEnumUtil::GetAttributeDesc(_currentAttribute));
  }

  void OnClickConfirmBtn() {
    if (PlayerDataSet::GetPlayerCaptain()->awake < 1) return UIManager::playToast(Locale::get("SERVER_not_awaken"));
    // Choosing an element is seeing its notice, whatever the server answers.
    if (_currentAttribute != Attribute::Normal) CSave::SetBool(PlayerCaptainPreset::ATTRIBUTE_NOTICE_KEY, false);
    CaptainLogic::JobChange(_playerPreset->preset_id, _currentRole, _currentAttribute,
                            {this, &PopupCaptainInfoJob::AfterJobChange});
  }

  void AfterJobChange() {
    UIManager::playToast(Locale::get("CAPTAIN.ROLE_CHANGE_COMPLETE"));
    onBack();
    MM::pub(MM::Key::CaptainChangeJob);
  }

  OrderedMap<Role, ui::Toggle> _roleToggleDic = childrenOf("roleToggles");
  OrderedMap<Attribute, ui::Toggle> _attributeToggleDic = childrenOf("attributeToggles");
  ui::Text _roleText = child("roleText");
  ui::Text _roleDescText = child("roleDescText");
  ui::Image _skillIconImage = child("skillIconImage");
  ui::Text _skillNameText = child("skillNameText");
  ui::Text _skillDescText = child("skillDescText");
  ui::Text _attributeText = child("attributeText");
  ui::Text _attributeDescText = child("attributeDescText");
  ui::Button _confirmBtn = child("confirmBtn");

  Ref<PlayerCaptainPreset> _playerPreset;
  Role _currentRole = Role::Tanker;
  Attribute _currentAttribute = Attribute::Normal;
};

/// What the roles are, for a captain who cannot choose one yet.
class PopupToastInfoCaptainRole final : public UIBase {
 public:
  using UIBase::UIBase;
};

const bool registered[] = {
    UIMeta::popup<PopupCaptainInfoJob>(UI::Type::CaptainInfoJob, "captain/PopupCaptainInfoJob")
        .sample([] { return PopupCaptainInfoJob::MakeParam(1); })
        .add(),
    UIMeta::popup<PopupToastInfoCaptainRole>(UI::Type::CaptainInfoToastRole, "captain/PopupToastInfoCaptainRole").add(),
};

}  // namespace
