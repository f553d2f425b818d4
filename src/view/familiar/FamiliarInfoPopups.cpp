/*
 * Registers the familiar page and its information popups, which read their content from
 * FamiliarDataSet and CarryingEffectDataSet when they are activated. On the page, a tapped skin
 * slot only publishes FamiliarSkinSelect; UIFamiliar holds the selection, rebuilds the slot
 * parameters and redraws the figure. Nothing is sent to FamiliarLogic until the player confirms.
 * The evolution and transcendence notices have no code of their own and use plain UIBase with a
 * layout.
 */
#include "base/Containers.h"
#include "control/scroll/RecyclingScrollList.h"
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UITypeSetting.h"
#include "game/combat/scene/SDManager.h"
#include "game/data/carrying_effect/CarryingEffect.h"
#include "game/data/familiar/Familiar.h"
#include "game/data/familiar/FamiliarEffectModel.h"
#include "game/data/familiar/FamiliarModel.h"
#include "game/data_set/CarryingEffectDataSet.h"
#include "game/data_set/FamiliarDataSet.h"
#include "game/logic/FamiliarLogic.h"
#include "game/screens/Party.h"
#include "game/screens/Screens.h"
#include "util/Locale.h"
#include "util/ZUtil.h"
#include "view/familiar/ObjFamiliarGrade.h"

namespace {

using Type = UI::Type;
using EffectType = FamiliarEffectModel::FamiliarEffectType;

// Folds a missing record and a record of grade 0 into one null, so callers need a single test for
// "not owned".
Ref<Familiar> liveFamiliar(int familiarId) {
  const auto familiar = FamiliarDataSet::getFamiliar(familiarId);
  return familiar && familiar->grade != 0 ? familiar : nullptr;
}

/// `tier_effect_<idx>` of the familiar's grade-1 row; 0 for another `idx`.
int getEffectId(int familiarId, int idx) {
  // The grade-1 row is read whatever the current grade, so an effect keeps its id as the familiar
  // evolves and can be listed before he is owned.
  const auto model = FamiliarDataSet::getModel(familiarId, 1);
  if (!model) return 0;
  switch (idx) {
    case 1:
      return model->tier_effect_1;
    case 2:
      return model->tier_effect_2;
    case 3:
      return model->tier_effect_3;
    case 4:
      return model->tier_effect_4;
    default:
      return 0;
  }
}

/// One tier effect of a familiar, locked until the grade that opens it.
class SlotFamiliarEffect final : public ui::View {
 public:
  using View::View;

  // Effects 1 and 2 are open from the start and get their numbers filled in from the familiar's
  // level or grade. Effects 3 and 4 have fixed texts and only switch between locked and open.
  void Build(int familiarId, int idx) {
    _effectId = getEffectId(familiarId, idx);
    _titleText.set(FamiliarDataSet::getEquipEffectTitle(_effectId));
    // The raw record is used here, not liveFamiliar. Without one, level 1 and grade 0 let the
    // texts still show starting values.
    const auto record = FamiliarDataSet::getFamiliar(familiarId);
    const int level = record ? record->level : 1;
    const int grade = record ? record->grade : 0;
    const auto key = fmt::format("FAMILIAR.EQUIP_EFFECT_DESC_{}", _effectId);
    if (idx >= 3) {
      // Effect 3 opens at grade 7 and effect 4 at grade 9. At grade 7, for example, 7 <= 6 is
      // false and 7 <= 8 is true, so the third is open and the fourth still locked.
      const bool isLocked = idx == 3 ? grade <= 6 : grade <= 8;
      _uiTypeSetting.active(isLocked ? 1 : 0);
      if (isLocked) _lockText.set(Locale::get(idx == 3 ? "FAMILIAR.NEED_S" : "FAMILIAR.NEED_SSS"));
      return _descText.set(Locale::get(key));
    }
    _uiTypeSetting.active(0);
    const auto effect = FamiliarDataSet::getEffectModel(_effectId);
    // A missing effect row is handled as None and leaves the description empty.
    switch (effect ? effect->effectType : EffectType::None) {
      case EffectType::None:
        return _descText.set("");
      case EffectType::GroupEffect: {
        // The row is chosen by level. If that level has none, the level-1 row stands in, and with
        // neither the text shows 0.
        auto row = FamiliarDataSet::GetGroupEffectModel(effect->effect_id, level);
        if (!row) row = FamiliarDataSet::GetGroupEffectModel(effect->effect_id, 1);
        return _descText.set(Locale::getValue(key, ZUtil::commaNotation(row ? row->locale_value1 : 0.0f, 2)));
      }
      case EffectType::Aura: {
        // The row is chosen by grade, with grade 1 as the fallback, which also serves a familiar
        // of grade 0 that has no row of its own.
        auto row = FamiliarDataSet::getAuraModel(effect->effect_id, grade);
        if (!row) row = FamiliarDataSet::getAuraModel(effect->effect_id, 1);
        // Aura values are fractions per level, so level and percent are applied together: a value
        // of 0.002 at level 30 becomes 0.002 * 3000 = 6.
        const float scale = static_cast<float>(level) * 100;
        return _descText.set(Locale::getValue(key, ZUtil::commaNotation(row ? row->value1 * scale : 0.0f, 2),
                                              ZUtil::commaNotation(row ? row->value2 * scale : 0.0f, 2)));
      }
      default:
        return _descText.set(Locale::get(key));
    }
  }

 private:
  ui::Text _titleText = child("titleText");
  ui::Text _descText = child("descText");
  UITypeSetting _uiTypeSetting = child("lock");
  ui::Text _lockText = child("lockText");
  int _effectId = 0;
};

/// The four tier effects of a familiar.
class PopupFamiliarEffectList final : public UIBase {
 public:
  using UIBase::UIBase;

  void onActivate(const Param& param) override {
    const int familiarId = param.get<int>("familiar_id");
    const auto familiar = liveFamiliar(familiarId);
    // A familiar that is not owned shows a dash for the level and an empty grade.
    _levelText.set(Locale::getValue("COMMON.LEVEL", familiar ? ZUtil::commaNotation(familiar->level) : "-"));
    _attributeImg.set(FamiliarDataSet::getAttributeIcon(familiarId));
    familiar ? _grade->BuildGrade(familiar->grade, familiar->transcend) : _grade->BuildGrade(0, 0);
    // Effect numbers start at 1 while the lines start at 0. The layout decides how many lines
    // there are, and getEffectId answers 0 for a number above 4.
    for (int i = 0; i < countOf(_lines); ++i) _lines[i]->Build(familiarId, i + 1);
  }

 private:
  ui::Text _levelText = child("levelText");
  ui::Image _attributeImg = child("attributeImg");
  ui::Nested<ObjFamiliarGrade> _grade = child("objFamiliarGrade");
  std::vector<ui::Nested<SlotFamiliarEffect>> _lines = childrenOf("effects");
};

/// The carrying effect of one familiar, or the sum over all of them for familiar 0.
class PopupToastInfoFamiliarCarryingEffect final : public UIBase {
 public:
  using UIBase::UIBase;

  // Handles two forms of the same layout. Familiar 0 shows totals that the caller has already
  // worked out and passes in; any other id looks up its own effect.
  void onActivate(const Param& param) override {
    const int familiarId = param.get<int>("familiar_id");
    _statText3.setActive(false);
    _statText4.setActive(false);
    if (familiarId == 0) {
      _titleText.set(Locale::get("FAMILIAR.CARRING_EFFECT_LIST"));
      // The totals are printed as passed, without the factor of 100 used for a single familiar, so
      // callers must hand over percentages: 35 means 35.
      _statText1.set(Locale::getValue("FAMILIAR.CARRYING_EFFECT_DESC_100001",
                                      ZUtil::commaNotation(param.get<float>("atk_value"), 2)));
      _statText2.setActive(true);
      _statText2.set(Locale::getValue("FAMILIAR.CARRYING_EFFECT_DESC_100002",
                                      ZUtil::commaNotation(param.get<float>("hp_value"), 2)));
      return;
    }
    _titleText.set(Locale::get("FAMILIAR.CARRING_EFFECT"));
    // The layout is shared with the totals, so the second line is switched off here and on again
    // there.
    _statText2.setActive(false);
    // Souls alone count as no familiar: the grade-1 row, worth nothing yet.
    const auto familiar = liveFamiliar(familiarId);
    // The carrying effect hangs on the row of the current grade, so an evolution may point to
    // another effect.
    const auto model = FamiliarDataSet::getModel(familiarId, familiar ? familiar->grade : 1);
    const auto row = model ? CarryingEffectDataSet::GetModel(model->carry_effect) : nullptr;
    if (!row) return _statText1.set("");
    // The effect grows in step with the grade: an effect_num of 0.01 at grade 5 gives 0.01 * 5 *
    // 100 = 5.
    const float value = familiar ? row->effect_num * static_cast<float>(familiar->grade) * 100 : 0;
    _statText1.set(
        Locale::getValue(fmt::format("FAMILIAR.CARRYING_EFFECT_DESC_{}", row->id), ZUtil::commaNotation(value, 2)));
  }

 private:
  ui::Text _titleText = child("titleText");
  ui::Text _statText1 = child("statText1");
  ui::Text _statText2 = child("statText2");
  ui::Node _statText3 = child("statText3");
  ui::Node _statText4 = child("statText4");
};

/// A skin of the list: its figure, and whether the player has it and wears it.
class SlotFamiliarSkinList final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  static Param makeParam(int skinId, bool isSelect) { return {{"skin_id", skinId}, {"is_selected", isSelect}}; }

  void OnCreate() override {
    CustomSlotInterface::OnCreate();
    _thisBtn.onClick(this, [this] {
      // Skins the player lacks ignore the tap. For the others the slot changes nothing itself; the
      // page answers the message and passes back new parameters.
      if (FamiliarDataSet::isHaveFamiliarSkin(_skinId)) MM::pub(MM::Key::FamiliarSkinSelect, _skinId);
    });
  }

  void OnActivate(const Param& param) override {
    CustomSlotInterface::OnActivate(param);
    _skinId = param.get<int>("skin_id");
    _isSelected = param.get<bool>("is_selected");
    const auto model = FamiliarDataSet::getSkinModel(_skinId);
    _nameText.setLiteral(model ? model->getName() : "");
    _descText.setLiteral(model ? model->getDesc() : "");
    _selectedObj.setActive(_isSelected);
    const auto skin = FamiliarDataSet::getFamiliarSkin(_skinId);
    // Worn and selected are separate: worn comes from the player's data, selected from the page's
    // unconfirmed choice.
    const bool isWorn = skin && skin->is_equip;
    // The look has three states: 2 for a skin not owned, 1 for the one worn and 0 for one owned
    // but not worn.
    _typeSetting.active(!skin ? 2 : isWorn ? 1 : 0);
    SDManager::SetFamiliarSkeletonGraphic(_familiarSD, _skinId, isWorn);
  }

 private:
  ui::Button _thisBtn = root();
  ui::FigureView _familiarSD = child("familiarSD");
  ui::Text _nameText = child("nameText");
  ui::Text _descText = child("descText");
  UITypeSetting _typeSetting = root();
  ui::Node _selectedObj = child("selectedObj");
  int _skinId = 0;
  bool _isSelected = false;
};

/// The familiar in use and every skin, of which the player picks one he owns, or the base look.
class UIFamiliar final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _familiarBtn.onClick(
        [] { UIManager::show(Type::FamiliarList, PopupFamiliarListScreen::MakeParam(Party::PartyType::None)); });
    _currentSkinBtn.onClick(this, [this] {
      // 0 stands for the base look. It is only a choice at this point and takes effect on
      // confirming.
      _selectedId = 0;
      Refresh();
    });
    _cancelBtn.onClick(this, &UIFamiliar::onBack);
    _confirmBtn.onClick(this, &UIFamiliar::OnClickConfirm);
  }

  void onActivate(const Param&) override {
    // Remembered from the moment of opening, so that confirming can tell whether there is a skin
    // to take off.
    _currentSkin = FamiliarDataSet::getCurrentSkin();
    _selectedId = _currentSkin ? _currentSkin->skin_id : 0;
    const auto familiar = FamiliarDataSet::useFamiliar();
    const auto model = familiar ? familiar->getModel() : nullptr;
    _nameText.setLiteral(model ? model->getName() : "");
    _stepText.setLiteral(familiar ? fmt::format("{} Step", familiar->familiar_id) : "");
    BuildLook();
    // The list is built once per activation; later changes of the selection go through Refresh.
    _scroll->build<SlotFamiliarSkinList>(items());
    listen(MM::Key::FamiliarSkinSelect, [this](const MM::Args& args) {
      const int skinId = args.get<int>(0);
      // A second tap on the chosen skin changes nothing, so the rebuild is skipped.
      if (skinId == _selectedId) return;
      _selectedId = skinId;
      Refresh();
    });
  }

 private:
  // The selection is baked into each slot's parameters, so any change of _selectedId must be
  // followed by Refresh, or the old slot keeps its mark.
  std::vector<Param> items() const {
    return mapped(FamiliarDataSet::getSkinModelList(), [this](const auto& skin) {
      return SlotFamiliarSkinList::makeParam(skin->id, skin->id == _selectedId);
    });
  }

  void Refresh() {
    _scroll->refresh(items());
    BuildLook();
  }

  void BuildLook() {
    // The way back to the base look is offered only while a skin is chosen.
    _currentSkinBtn.setActive(_selectedId != 0);
    const auto familiar = FamiliarDataSet::useFamiliar();
    const auto model = familiar ? familiar->getModel() : nullptr;
    // The figure shows the chosen skin, else the base skin of the familiar in use, else skin 1
    // when no familiar or model is found.
    SDManager::SetFamiliarSkeletonGraphic(_familiarSD,
                                          _selectedId != 0 ? _selectedId
                                          : model          ? model->base_skin
                                                           : 1,
                                          true);
  }

  // There are three outcomes. A chosen skin is put on; the base look takes off the skin worn at
  // opening; if there was none, the page simply closes. In the first two cases onBack is handed
  // over as the callback, so the page does not close from here.
  void OnClickConfirm() {
    if (_selectedId != 0) return FamiliarLogic::skinChange(_selectedId, {this, &UIFamiliar::onBack});
    if (_currentSkin) return FamiliarLogic::skinUnEquip({this, &UIFamiliar::onBack});
    onBack();
  }

  ui::FigureView _familiarSD = child("familiarSD");
  ui::Text _nameText = child("nameText");
  ui::Text _stepText = child("stepText");
  ui::Button _familiarBtn = child("familiarBtn");
  ui::Button _currentSkinBtn = child("currentSkinBtn");
  ui::Nested<RecyclingScrollList> _scroll = child("scroll");
  ui::Button _cancelBtn = child("cancelBtn");
  ui::Button _confirmBtn = child("confirmBtn");
  int _selectedId = 0;
  Ref<FamiliarSkin> _currentSkin;
};

// Initialising this constant performs the registrations. The && chain runs them in order and stops
// at the first that yields false, so the later types would then stay unregistered.
const auto registered =
    UIMeta::popup<PopupFamiliarEffectList>(Type::FamiliarEffectList, "familiar/PopupFamiliarEffectList")
        .sample([] { return Param{{"familiar_id", 1}}; })
        .add() &&
    UIMeta::popup<PopupToastInfoFamiliarCarryingEffect>(Type::FamiliarCarryingEffect,
                                                        "familiar/PopupFamiliarCarryingEffect")
        .sample(
            [] { return Param{{"familiar_id", 0}, {"atk_value", 35.0f}, {"hp_value", 60.0f}, {"def_value", 0.0f}}; })
        .add() &&
    UIMeta::popup<UIBase>(Type::FamiliarEvolutionInfo, "familiar/PopupFamiliarEvolutionInfo").add() &&
    UIMeta::popup<UIBase>(Type::FamiliarTranscendInfo, "familiar/PopupFamiliarTranscendInfo").add() &&
    UIMeta::popup<UIFamiliar>(Type::Familiar, "familiar/UIFamiliar").back(UI::BackType::Exit).add();

}  // namespace
