/*
 * Holds the popups that raise a familiar or announce a gain. The level popup works out on
 * activation how many levels the balance covers, and from then on its slider drives the amount,
 * the texts and the cost. The transcendence popup hands each line its effect and level. When an
 * upgrade's callback runs, that line publishes FamiliarTranscendExp, on which the popup redraws
 * the soul balance all lines draw from. Other views learn of changes through the MM messages.
 */
#include "base/Containers.h"
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UIButtonUtil.h"
#include "control/widgets/UITypeSetting.h"
#include "engine/ui/Markup.h"
#include "game/data/CommonEnumUtil.h"
#include "game/data/familiar/Familiar.h"
#include "game/data/familiar/FamiliarModel.h"
#include "game/data/player/PlayerResource.h"
#include "game/data_set/FamiliarDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/FamiliarLogic.h"
#include "game/reward/ResultItemUtil.h"
#include "game/scene/UIMain.h"
#include "util/Locale.h"
#include "util/ZUtil.h"
#include "view/familiar/ObjFamiliarGrade.h"
#include "view/widgets/UIObjEnum.h"

namespace {

using Target = ResultItem::Target;
using Type = UI::Type;

// The row of a level holds the price of leaving it, so going from 10 to 11 is priced by row 10.
// MinusOne marks a missing row and must be tested for before adding.
BBNumber levelCost(int level) {
  const auto row = FamiliarDataSet::getLevelModel(level);
  return row ? row->level_up_cost : BBNumber::MinusOne;
}

/// Several levels at once, as many as the player picks and can pay for.
class PopupFamiliarEnchant final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _objEnum->OnCreate(Target::FamiliarMagicite);
    // The one place where player input changes _amount. The buttons only move the slider, so the
    // number, the texts and the cost stay in step.
    _slider.onChange(this, [this](float value) {
      _amount = static_cast<int>(value);
      BuildTexts();
    });
    _downBtn.onClick(this, [this] {
      if (_amount > 1) _slider.set(static_cast<float>(_amount - 1));
    });
    _upBtn.onClick(this, [this] {
      // The upper limit is read from the slider, whose range is set anew on each activation.
      if (_amount < static_cast<int>(_slider.maxValue())) _slider.set(static_cast<float>(_amount + 1));
    });
    _downMinBtn.onClick(this, [this] { _slider.set(1); });
    _upMaxBtn.onClick(this, [this] { _slider.set(_slider.maxValue()); });
    _confirmBtn.onClick(this, &PopupFamiliarEnchant::OnClickConfirm);
  }

  void onActivate(const Param& param) override {
    _familiarId = param.get<int>("familiar_id");
    const BBNumber balance = PlayerDataSet::playerResource()->familiar_magicite;
    _objEnum->BuildValue(balance);
    _maxLevel = FamiliarDataSet::getMaxLevel(_familiarId);
    // Without a record the count starts from level 0.
    _level = FamiliarDataSet::getFamiliar(_familiarId) ? FamiliarDataSet::getFamiliar(_familiarId)->level : 0;
    int count = 0;
    BBNumber sum = BBNumber::Zero;
    // Counts how many levels in a row can be paid for, stopping at the maximum level, a missing
    // price or the first level that is too dear. With a balance of 100 and prices of 30, 40 and
    // 50, the sums are 30, 70 and 120, so count ends at 2.
    while (_level + count + 1 <= _maxLevel) {
      const BBNumber cost = levelCost(_level + count);
      if (cost == BBNumber::MinusOne || sum + cost > balance) break;
      sum = sum + cost;
      ++count;
    }
    // The order matters: the maximum first, then the value, then the minimum.
    _slider.setRange(1, static_cast<float>(std::max(count, 1)));
    // The popup opens on the largest affordable amount. A count of 0 is raised to 1, so the range
    // does not end below its minimum.
    _slider.set(static_cast<float>(std::max(count, 1)));
    // Set directly, so that BuildTexts below does not depend on the slider reporting a change.
    _amount = std::max(count, 1);
    _currLevel.set(ZUtil::levelText(_level));
    BuildTexts();
  }

 private:
  void BuildTexts() {
    _nextLevel.set(ZUtil::levelText(_level + _amount));
    _cost = BBNumber::Zero;
    // Adds up the rows from the current level up to, but not including, the target: level 10 with
    // an amount of 3 takes rows 10, 11 and 12. A missing row adds nothing.
    for (int level = _level; level < _level + _amount; ++level) {
      const BBNumber cost = levelCost(level);
      if (cost != BBNumber::MinusOne) _cost = _cost + cost;
    }
    _levelValueText.set("+ " + ZUtil::commaNotation(static_cast<float>(_amount), 2));
    _confirmBtnText.set(ResultItemUtil::getAmountStr(Target::FamiliarMagicite, _cost, true));
  }

  void OnClickConfirm() {
    // The popup is hidden right after this call without waiting for the answer, so the callback
    // captures nothing of it and only publishes messages.
    FamiliarLogic::MultiEnchant(_familiarId, _amount, [] {
      MM::pub(MM::Key::FamiliarChange);
      MM::pub(MM::Key::FamiliarMultiEnchant);
    });
    UIManager::hide(this);
  }

  ui::Nested<UIObjEnum> _objEnum = child("objEnum");
  ui::Text _currLevel = child("currLevel");
  ui::Text _nextLevel = child("nextLevel");
  ui::Text _levelValueText = child("levelValueText");
  ui::Slider _slider = child("slider");
  ui::Button _downBtn = child("downBtn");
  ui::Button _downMinBtn = child("downMinBtn");
  ui::Button _upBtn = child("upBtn");
  ui::Button _upMaxBtn = child("upMaxBtn");
  ui::Button _confirmBtn = child("confirmBtn");
  ui::Text _confirmBtnText = child("confirmBtnText");
  int _familiarId = 0;
  int _maxLevel = 0;
  int _level = 0;
  int _amount = 1;
  BBNumber _cost;
};

/// A transcendence effect's value: a percentage of a stat, the fraction dropped, or a feature's text.
std::string transcendValue(const FamiliarTranscendEffectModel& effect, BBNumber value) {
  // The value is a fraction: 0.125 becomes 12.5, is floored to 12 and shown as "+12%".
  if (effect.statType != StatType::None) return "+" + ZUtil::commaNotation(BBNumber::Floor(value * 100).toInt()) + "%";
  return CommonEnumUtil::getFeatureTypeValueStr(effect.featureType, value);
}

/// One transcendence effect of the popup.
class SlotFamiliarTranscendEffect final : public ui::View {
 public:
  using View::View;

  void OnCreate() { _transcendBtn.onClick(this, &SlotFamiliarTranscendEffect::OnClickTranscend); }

  // The level comes from the caller and is then kept in this line, which raises it itself after an
  // upgrade.
  void OnActivate(int familiarId, int effectId, int level) {
    _familiarId = familiarId;
    _effId = effectId;
    _effLevel = level;
    setActive(true);
    // The maximum is not stored anywhere here, so it is counted by probing levels from 1 upwards.
    // Rows 1 to 5 give 5; a gap in the numbering would end the count early.
    _maxLevel = 0;
    while (FamiliarDataSet::GetFamiliarTranscendEffectLevelModel(effectId, _maxLevel + 1)) ++_maxLevel;
    _soulImg.set(ResultItemUtil::getResultItemSprite(Target::FamiliarSoul, familiarId));
    _titleTxt.set(Locale::get(fmt::format("FAMILIAR.TRANSCEND_EFFECT_TITLE_{}", effectId)));
    _effectTxt.set(Locale::get(fmt::format("FAMILIAR.TRANSCEND_EFFECT_DESC_{}", effectId)));
    Build();
  }

  void OnDeactivate() { setActive(false); }

 private:
  // A familiar's souls are kept in the exp field of his record; no record means none.
  int souls() const {
    const auto familiar = FamiliarDataSet::getFamiliar(_familiarId);
    return familiar ? familiar->exp : 0;
  }

  void Build() {
    const auto effect = FamiliarDataSet::GetFamiliarTranscendEffectModel(_effId);
    // The row of the current level supplies both the present value and the price of the next step.
    // Where it is missing, the value is shown as zero and the price is 0.
    const auto row = FamiliarDataSet::GetFamiliarTranscendEffectLevelModel(_effId, _effLevel);
    const auto next = FamiliarDataSet::GetFamiliarTranscendEffectLevelModel(_effId, _effLevel + 1);
    if (effect) _amountBefore.set(transcendValue(*effect, row ? row->statValue : BBNumber::Zero));
    // Having no next row is what defines the maximum. The value after the upgrade and the price
    // are then left unset.
    _maxLevelSetting.active(next ? 1 : 0);
    if (effect && next) _amountAfter.set(transcendValue(*effect, next->statValue));
    const bool isMax = !next;
    _costTxt.setActive(!isMax);
    if (isMax) {
      _transcendBtn.EnableSettingActive(false);
    } else {
      const int cost = row ? row->cost_soul : 0;
      _costTxt.set(ZUtil::commaNotation(cost));
      // Having exactly the price is enough: 20 souls against a cost of 20 enable the button.
      _transcendBtn.EnableSettingActive(souls() >= cost);
      _transcendBtn.SetLackResourceColor(souls() < cost);
    }
    _levelTxt.set(fmt::format("Lv.{}/{}", _effLevel, _maxLevel));
  }

  void OnClickTranscend() {
    const auto row = FamiliarDataSet::GetFamiliarTranscendEffectLevelModel(_effId, _effLevel);
    // Both conditions are checked again on the tap, because the other lines spend the same souls
    // and may have done so since this one was last drawn.
    if (!FamiliarDataSet::GetFamiliarTranscendEffectLevelModel(_effId, _effLevel + 1))
      return UIManager::playToast(Locale::get("SERVER_max_level"));
    if (souls() < (row ? row->cost_soul : 0)) return UIManager::playToast(Locale::get("SERVER_lack_resource"));
    // The messages go out before the level is raised, so listeners run while this line still holds
    // the old level. Build comes last, to show the new level with its next price.
    FamiliarLogic::Transcend(_familiarId, _effId, {this, [this] {
                                                     MM::pub(MM::Key::FamiliarSoulChange);
                                                     MM::pub(MM::Key::FamiliarTranscend);
                                                     MM::pub(MM::Key::FamiliarTranscendExp);
                                                     ++_effLevel;
                                                     Build();
                                                   }});
  }

  ui::Image _soulImg = child("soulImg");
  UITypeSetting _maxLevelSetting = child("maxLevelSetting");
  ui::Text _titleTxt = child("titleTxt");
  ui::Text _effectTxt = child("effectTxt");
  ui::Text _amountBefore = child("amountBefore");
  ui::Text _amountAfter = child("amountAfter");
  ui::Text _costTxt = child("costTxt");
  ui::Text _levelTxt = child("levelTxt");
  UIButtonUtil _transcendBtn = child("transcendBtn");
  int _familiarId = 0;
  int _effId = 0;
  int _effLevel = 0;
  int _maxLevel = 0;
};

/// The three transcendence effects of a familiar at its last grade, raised with its own souls.
class PopupFamiliarTranscend final : public UIBase {
 public:
  using UIBase::UIBase;

  static Param MakeParam(int familiarId, int effect1, int level1, int effect2, int level2, int effect3, int level3) {
    return {{"familiar_id", familiarId}, {"effect_1", effect1}, {"effect_level_1", level1}, {"effect_2", effect2},
            {"effect_level_2", level2},  {"effect_3", effect3}, {"effect_level_3", level3}};
  }

  void onCreate() override {
    UIBase::onCreate();
    // The lines are plain views whose OnCreate is called from here; without this their buttons
    // would have no handler.
    for (const auto& line : _lines) line->OnCreate();
  }

  void onActivate(const Param& param) override {
    _familiarId = param.get<int>("familiar_id");
    // The counter is set up on activation and not in onCreate, since it needs the familiar's id,
    // which arrives with the parameters.
    _uiObjEnum->OnCreate(Target::FamiliarSoul, _familiarId, false);
    BuildSouls();
    for (int i = 0; i < 3; ++i) {
      _lines[i]->OnActivate(_familiarId, param.get<int>(fmt::format("effect_{}", i + 1)),
                            param.get<int>(fmt::format("effect_level_{}", i + 1)));
    }
    // An upgrade in any line lowers the shared balance, which is read again from the record here.
    listen(MM::Key::FamiliarTranscendExp, &PopupFamiliarTranscend::BuildSouls);
  }

 private:
  void BuildSouls() {
    const auto familiar = FamiliarDataSet::getFamiliar(_familiarId);
    _uiObjEnum->BuildValue(familiar ? familiar->exp : 0);
  }

  ui::Nested<UIObjEnum> _uiObjEnum = child("uiObjEnum");
  std::vector<ui::Nested<SlotFamiliarTranscendEffect>> _lines = childrenOf("effects");
  int _familiarId = 0;
};

/// What an evolution brought.
class PopupFamiliarResult final : public UIBase {
 public:
  using UIBase::UIBase;

  void onActivate(const Param& param) override {
    // The index names the row of one familiar at one grade, and it must be the grade just reached,
    // since the earlier one is derived from it. An unknown index closes the popup.
    const auto model = FamiliarDataSet::getModelByIdx(param.get<int>("familiar_idx"));
    if (!model) return UIManager::hide(this);
    _familiarIcon.set(FamiliarDataSet::getFamiliarIcon(model->idx));
    // For a row of grade 5 the left side shows 4 and the right side 5.
    _grade1->BuildGrade(model->grade - 1, 0);
    _grade2->BuildGrade(model->grade, 0);
    _openList[0].set(FamiliarDataSet::getEquipEffectTitle(model->tier_effect_1));
    _openList[1].set(Locale::getValue("FAMILIAR.CARRYING_EFFECT_BONUS", ZUtil::commaNotation(model->grade)));
    const auto before = FamiliarDataSet::getGradeModel(model->grade - 1);
    _openList[2].set(Locale::get("FAMILIAR.CARRYING_EFFECT_OBTAIN"));
    // The line appears only when the evolution crosses into another tier, or when the grade below
    // has no row to compare with.
    _openList[2].setActive(!before || before->tier != model->tier);
    _openList[3].set(Locale::get("FAMILIAR.MAX_LEVEL_UP"));
    // Restarted on each activation, so the animation plays from its beginning when the popup is
    // opened again.
    _anim.restart();
  }

 private:
  ui::Image _familiarIcon = child("familiarIcon");
  ui::Nested<ObjFamiliarGrade> _grade1 = child("objFamiliarGrade1");
  ui::Nested<ObjFamiliarGrade> _grade2 = child("objFamiliarGrade2");
  std::vector<ui::Text> _openList = childrenOf("openList");
  ui::Clip _anim = child("anim");
};

/// A notice of a new familiar skin; nothing in the game opens it yet.
class PopupFamiliarNew final : public UIBase {
 public:
  using UIBase::UIBase;

  void onActivate(const Param& param) override {
    const auto model = FamiliarDataSet::getModel(param.get<int>("familiar_id"), param.get<int>("familiar_grade"));
    const std::string name = model ? model->getName() : "";
    // Only the name is escaped, so characters in it are not taken for markup while the colour tags
    // around it still work. Without a model the name is empty.
    _descText.set("Get <color=#e2b812>" + ui::Markup::escape(name) + "</color> Skin!");
  }

 private:
  ui::Text _descText = child("descText");
};

// Registration happens while this constant is initialised, and a false result cuts off the entries
// after it. The samples supply the parameters each popup reads; the transcendence one sets effects
// 1, 2 and 3 at levels 0, 1 and 4, so lines at different stages can be seen together.
const auto registered =
    UIMeta::popup<PopupFamiliarEnchant>(Type::FamiliarEnchant, "familiar/PopupFamiliarEnchant")
        .sample([] { return Param{{"familiar_id", 1}}; })
        .add() &&
    UIMeta::popup<PopupFamiliarTranscend>(Type::FamiliarTranscend, "familiar/PopupFamiliarTranscend")
        .sample([] { return PopupFamiliarTranscend::MakeParam(1, 1, 0, 2, 1, 3, 4); })
        .add() &&
    UIMeta::popup<PopupFamiliarResult>(Type::FamiliarResult, "familiar/PopupFamiliarResult")
        .sample([] { return Param{{"familiar_idx", 13}}; })
        .add() &&
    UIMeta::popup<PopupFamiliarNew>(Type::FamiliarNew, "familiar/PopupFamiliarNew")
        .sample([] { return Param{{"familiar_id", 1}, {"familiar_grade", 1}}; })
        .add();

}  // namespace
