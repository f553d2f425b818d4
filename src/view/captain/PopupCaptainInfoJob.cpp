/*
 * Lets the player try out a role and an element for one captain preset and compare attack and
 * health before confirming. Toggles write the choice into two fields and rebuild their own part of
 * the view, and both parts end in BuildFigures, which compares the stored job with the chosen one
 * on edited copies of the preset. The stored preset is left untouched until the confirm button
 * sends the choice through CaptainLogic. The helpers above the popup build those copies and work
 * out which bonuses depend on the element.
 */
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "game/combat/rules/CombatUnitInfo.h"
#include "game/data/CommonEnumUtil.h"
#include "game/data/captain/CaptainCombatData.h"
#include "game/data/captain/CaptainModel.h"
#include "game/data/captain/PlayerCaptain.h"
#include "game/data/captain/PlayerCaptainPreset.h"
#include "game/data/hero/StatSources.h"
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

/// The captain of the preset, at his level, in another job.
Ref<CaptainCombatData> inJob(const PlayerCaptainPreset& preset, Role role, Attribute attribute) {
  // A copy is edited, so previewing a job never changes the preset that the data set handed out.
  auto edited = makeRef<PlayerCaptainPreset>(preset);
  edited->role = role;
  edited->attribute = attribute;
  return makeRef<CaptainCombatData>(PlayerDataSet::GetPlayerCaptain(), edited,
                                    CaptainDataSet::GetPlayerTraitList(preset.preset_id));
}

/// The bonuses of attack and health that reach the captain for his element alone, named as the popup names them:
/// those that the crew, the relics and the equipment give to units of that element.
std::vector<std::string> elementSources(const Ref<CaptainCombatData>& withElement,
                                        const Ref<CaptainCombatData>& without) {
  // Both units are built at the same level, so a difference found below comes from the two combat
  // data and not from the level.
  const int level = withElement->playerCaptain->level;
  const auto unit = CombatUnitInfo::ofCaptain(withElement, level, UnitType::player_captain);
  const auto plainUnit = CombatUnitInfo::ofCaptain(without, level, UnitType::player_captain);
  const auto row = withElement->PlayerPreset->GetCaptainModel();
  // Each row pairs a field of StatInputs with the key of its display name. The two equipment
  // fields share one key, which is why the names are checked for duplicates below.
  const std::pair<BBNumber StatInputs::*, std::string_view> sources[] = {
      {&StatInputs::gradeCarryBonus, "CAPTAIN.JOB_SOURCE_PROMOTIONS"},
      {&StatInputs::awakeCarryBonus, "CAPTAIN.JOB_SOURCE_AWAKENINGS"},
      {&StatInputs::familiarCarryBonus, "CAPTAIN.JOB_SOURCE_FAMILIAR"},
      {&StatInputs::relicBonus, "CAPTAIN.JOB_SOURCE_RELICS"},
      {&StatInputs::captainEquipOwnBonus, "CAPTAIN.JOB_SOURCE_EQUIPMENT"},
      {&StatInputs::captainEquipWearBonus, "CAPTAIN.JOB_SOURCE_EQUIPMENT"},
  };
  std::vector<std::string> names;
  // A source is listed if it changes either stat. Names found for attack come first in table
  // order, followed by those that health alone adds.
  for (const StatType type : {StatType::Atk, StatType::MaxHp}) {
    const auto inputs =
        StatSources::gather(type, *row, level, unit->m_unitGrade, unit->m_awake, *unit, withElement.get());
    const auto plain =
        StatSources::gather(type, *row, level, plainUnit->m_unitGrade, plainUnit->m_awake, *plainUnit, without.get());
    for (const auto& [source, key] : sources) {
      auto name = Locale::get(key);
      // The sizes of the bonuses do not matter, just whether the element changes them. If the own
      // and the wear bonus of the equipment both differ, the second finds its name already in the
      // list and is skipped, so the name appears once.
      if (inputs.*source != plain.*source && !contains(names, name)) names.push_back(std::move(name));
    }
  }
  return names;
}

/// A figure now and in the job being chosen.
std::string change(std::string_view icon, const BBNumber& now, const BBNumber& then) {
  return fmt::format("<sprite name=\"{}\" tint=1> {} → {}", icon, now.toDmgString(), then.toDmgString());
}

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
    // The fields start from the stored job here, and the toggles are brought in line with them in
    // AfterActivate.
    _currentRole = _playerPreset->role;
    _currentAttribute = _playerPreset->attribute;
  }

  void AfterActivate() override {
    UIBase::AfterActivate();
    // The handler of a toggle that is already on would not run, so its part is built directly.
    const auto select = [](const ui::Toggle& toggle, const auto& build) { toggle.isOn() ? build() : toggle.set(true); };
    select(_roleToggleDic.at(_currentRole), [this] { BuildRole(); });
    // By now both fields hold the stored job, so the figures built by the role step above already
    // use the right element.
    select(_attributeToggleDic.at(_currentAttribute), [this] { BuildAttribute(); });
  }

  void onDeactivate() override {
    UIBase::onDeactivate();
    // Puts the toggles back to a fixed starting state for the next opening. The change handlers
    // can run here and overwrite the current role and element, which does no harm because
    // onActivate assigns both again from the preset.
    _roleToggleDic.at(Role::Tanker).set(true);
    _attributeToggleDic.at(Attribute::Normal).set(true);
  }

 private:
  void OnChangeRoleToggle(Role role, bool isOn) {
    // Switching from one toggle to another can report the old one going off as well; only the one
    // going on carries a choice.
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
    // A role without a model of its own falls back to captain model 1, since the skill id is read
    // from the model right after.
    if (!model) model = CaptainDataSet::GetCaptainModel(1);
    _roleText.set(CommonEnumUtil::GetRoleStr(_currentRole));
    _roleDescText.set(CommonEnumUtil::GetRoleDesc(_currentRole));
    const int skillId = model->combat_skill_id;
    _skillIconImage.set(SkillDataSet::GetCombatSkillIcon(skillId));
    _skillNameText.set(SkillDataSet::GetCombatSkillName(skillId));
    // The description depends on whether the captain has awakened at all: an awake of 0 asks for
    // the plain text, and 1 or more for the other.
    _skillDescText.set(SkillDataSet::GetCombatSkillDesc(skillId, PlayerDataSet::GetPlayerCaptain()->awake != 0));
    BuildFigures();
  }

  void BuildAttribute() {
    _attributeText.set(CommonEnumUtil::GetAttributeStr(_currentAttribute));
    _attributeDescText.set(CommonEnumUtil::GetAttributeDesc(_currentAttribute));
    BuildFigures();
  }

  /// What the chosen job makes of the captain's attack and health, and what of it his element brings, before the
  /// player confirms: bonuses given to the units of an element reach a captain of that element too.
  void BuildFigures() {
    const int level = PlayerDataSet::GetPlayerCaptain()->level;
    // The left figure keeps using the stored job while the toggles move, so the arrow always
    // compares with what the preset has now. With the stored job chosen, both sides show the same
    // number.
    const auto now = inJob(*_playerPreset, _playerPreset->role, _playerPreset->attribute);
    const auto then = inJob(*_playerPreset, _currentRole, _currentAttribute);
    _atkText.set(change("icon_status_1", now->CalcBaseAtk(level), then->CalcBaseAtk(level)));
    _hpText.set(change("icon_status_2", now->CalcBaseMaxHp(level), then->CalcBaseMaxHp(level)));
    // The baseline has the chosen role with the Normal element, so that the element is the one
    // thing that differs and a role change is not taken for an element bonus. For Normal itself
    // the two sides would be equal, so the comparison is skipped.
    const auto sources = _currentAttribute == Attribute::Normal
                             ? std::vector<std::string>()
                             : elementSources(then, inJob(*_playerPreset, _currentRole, Attribute::Normal));
    // Hidden when nothing applies, so the text of an element chosen earlier does not linger.
    _elementBonusText.setActive(!sources.empty());
    if (sources.empty()) return;
    _elementBonusText.set(Locale::getValue("CAPTAIN.JOB_ELEMENT_BONUS",
                                           CommonEnumUtil::GetAttributeStr(_currentAttribute),
                                           fmt::format("{}", fmt::join(sources, ", "))));
  }

  void OnClickConfirmBtn() {
    // A captain who has not awakened gets a toast and nothing else: the notice flag stays as it is
    // and no request is sent.
    if (PlayerDataSet::GetPlayerCaptain()->awake < 1) return UIManager::playToast(Locale::get("SERVER_not_awaken"));
    // Choosing an element is seeing its notice, whatever the server answers.
    if (_currentAttribute != Attribute::Normal) CSave::SetBool(PlayerCaptainPreset::ATTRIBUTE_NOTICE_KEY, false);
    CaptainLogic::JobChange(_playerPreset->preset_id, _currentRole, _currentAttribute,
                            {this, &PopupCaptainInfoJob::AfterJobChange});
  }

  // Runs as the callback of the job request. The popup closes before the message goes out.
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
  ui::Text _atkText = child("atkText");
  ui::Text _hpText = child("hpText");
  ui::Text _elementBonusText = child("elementBonusText");
  ui::Button _confirmBtn = child("confirmBtn");

  // The preset as stored, used for the left-hand figures and for the id in the request. The choice
  // lives in the two fields below, so closing without confirming discards it.
  Ref<PlayerCaptainPreset> _playerPreset;
  Role _currentRole = Role::Tanker;
  Attribute _currentAttribute = Attribute::Normal;
};

/// What the roles are, for a captain who cannot choose one yet.
class PopupToastInfoCaptainRole final : public UIBase {
 public:
  using UIBase::UIBase;
};

// Initialising this array is what registers both popups. The second one takes no parameters, so it
// has no sample.
const bool registered[] = {
    UIMeta::popup<PopupCaptainInfoJob>(UI::Type::CaptainInfoJob, "captain/PopupCaptainInfoJob")
        .sample([] { return PopupCaptainInfoJob::MakeParam(1); })
        .add(),
    UIMeta::popup<PopupToastInfoCaptainRole>(UI::Type::CaptainInfoToastRole, "captain/PopupToastInfoCaptainRole").add(),
};

}  // namespace
