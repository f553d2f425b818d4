// The small popups that explain whatever was tapped.

#include "control/ui/UIBase.h"
#include "control/ui/UIMeta.h"
#include "game/data/equipment/EquipmentTables.h"
#include "game/data/hero/HeroModel.h"
#include "game/data_set/CarryingEffectDataSet.h"
#include "game/data_set/EquipmentDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "util/ZUtil.h"
#include "view/common/ObjHeroGradeGrid.h"
#include "view/equipment/SlotEquipInfo.h"
#include "view/equipment/SlotStat.h"
#include "view/hero/AbilityCard.h"
#include "view/hero/HeroSamples.h"
#include "view/hero/SlotReveal.h"

namespace {

// Explains one effect on an ability card. The effect type decides which table "grade_effect_id"
// points into and what "grade" counts.
class PopupToastInfoAbility final : public UIBase, public PopupToastInfoAbilityScreen {
 public:
  using UIBase::UIBase;

  static Param sample() {
    return MakeParam(EffectType::HeroGradeEffect, HeroSamples::hero()->heroModel()->grade_effect_1, 3);
  }

  void onActivate(const Param& param) override {
    const auto effectType = param.get<EffectType>("effect_type");
    const int id = param.get<int>("grade_effect_id");
    const int grade = param.get<int>("grade");
    // For an awakening effect, "grade" counts awakenings instead of grades.
    const bool isAwakening = effectType == EffectType::HeroAwakenCarryingEffect;
    // A plain carrying effect belongs to no grade, so its grid is hidden, though the next line
    // still fills it.
    _gradeObj->setActive(effectType != EffectType::CarryingEffect);
    // With "grade" at 2, an awakening effect draws the highest grade with 2 awakenings, and a
    // hero's grade effect draws grade 2 with none.
    _gradeObj->BuildGrade(isAwakening ? HeroDataSet::maxGrade() : grade, isAwakening ? grade : 0);
    // Each case returns and there is no default, so a new effect type needs a case here, or the
    // card keeps what it showed before.
    switch (effectType) {
      case EffectType::HeroGradeEffect:
        return _ability->BuildGradeEffect(HeroDataSet::GetGradeEffectModel(id), grade);
      case EffectType::CaptainGradeEffect:
        // The captain's effect follows from the grade alone; the id goes unused.
        return _ability->BuildCaptainGradeEffect(grade);
      case EffectType::CarryingEffect:
      case EffectType::HeroAwakenCarryingEffect:
        // A plain carrying effect is built at 1, whatever grade the parameters hold.
        return _ability->BuildCarryingEffect(CarryingEffectDataSet::GetModel(id), isAwakening ? grade : 1);
    }
  }

 private:
  ui::Nested<ObjHeroGradeGrid> _gradeObj = child("gradeObj");
  ui::Nested<AbilityCard> _ability = child("ability");
};

class PopupToastInfoSkill final : public UIBase, public PopupToastInfoSkillScreen {
 public:
  using UIBase::UIBase;

  static Param sample() { return MakeParam(HeroSamples::hero()->heroModel()->combat_skill_id, 1); }

  void onActivate(const Param& param) override {
    // Sent as a number, but only above 0 or not matters: 1 and 3 show the same awakened skill.
    const bool isAwaken = param.get<int>("awaken") > 0;
    _awakenObj.setActive(isAwaken);
    _skill->BuildSkill(param.get<int>("combat_skill_id"), isAwaken);
  }

 private:
  ui::Node _awakenObj = child("awakenObj");
  ui::Nested<AbilityCard> _skill = child("skill");
};

// Shows the level and stats of the player's own hero, or the model's base stats at level 1.
class PopupToastInfoLevel final : public UIBase, public PopupToastInfoLevelScreen {
 public:
  using UIBase::UIBase;

  static Param sample() { return MakeParam(HeroSamples::heroId(), true); }

  void onActivate(const Param& param) override {
    const int heroId = param.get<int>("hero_id");
    // Own figures need both an opening from outside the collection and an active hero. Below, the
    // hero is dereferenced only behind this flag, so a new use of him must stand behind it too.
    const bool showsOwn = !param.get<bool>("is_collection") && HeroDataSet::IsActiveHero(heroId);
    const auto hero = HeroDataSet::getHero(heroId);
    const auto model = HeroDataSet::getHeroModel(heroId);
    _levelText.set(ZUtil::commaNotation(showsOwn ? hero->GetApplyLevel() : 1));
    for (const auto& [stat, slot] : _slotDic) {
      slot->buildStat(stat, showsOwn ? hero->GetStatValue(stat) : BBNumber(model->getBaseStat(stat)));
    }
  }

 private:
  ui::Text _levelText = child("levelText");
  OrderedMap<StatType, ui::Nested<SlotStat>> _slotDic = childrenOf("stats");
};

class PopupToastInfoReveal final : public UIBase, public PopupToastInfoRevealScreen {
 public:
  using UIBase::UIBase;

  static Param sample() { return MakeParam(HeroSamples::heroId(), false, false); }

  void onActivate(const Param& param) override {
    const int heroId = param.get<int>("hero_id");
    // A hero the player lacks must take this way even outside the collection, since
    // SlotReveal::Build returns early for him and would leave the gauge unfilled. "is_awaken"
    // matters only here: it picks level 100 over level 0.
    if (param.get<bool>("is_collection") || !HeroDataSet::getHero(heroId)) {
      _slotReveal->BuildCollection(heroId, param.get<bool>("is_awaken"));
    } else {
      // The flag asks for the page form, which switches the slot's type setting to 0 before the
      // gauge is filled.
      _slotReveal->Build(heroId, true);
    }
  }

 private:
  ui::Nested<SlotReveal> _slotReveal = child("slotReveal");
};

// Passes the equipment data whole to the shared info slot, which does all the drawing.
class PopupToastInfoEquip final : public UIBase, public PopupToastInfoEquipScreen {
 public:
  using UIBase::UIBase;

  static Param sample() {
    const auto weapon = EquipmentDataSet::GetModel(HeroSamples::heroId(), Morvek::EquipPart::Weapon);
    return MakeParam({weapon->id, 3, Morvek::EquipRarity::Epic});
  }

  void onActivate(const Param& param) override {
    _slotEquipInfo->OnActivate(param.get<EquipmentData>("equipmentData"), true);
  }

 private:
  ui::Nested<SlotEquipInfo> _slotEquipInfo = child("slotEquipInfo");
};

class PopupHeroInfoCarryingEffect final : public UIBase, public PopupHeroInfoCarryingEffectScreen {
 public:
  using UIBase::UIBase;

  static Param sample() { return MakeParam(HeroSamples::heroId(), 3); }

  void onActivate(const Param& param) override {
    const auto model = HeroDataSet::getHeroModel(param.get<int>("heroId"));
    // The grade only picks the layout's active setting. The loop fills every line regardless, each
    // with the effect of the grade that keys it.
    _gradeTypeSetting.active(param.get<int>("grade"));
    for (const auto& [grade, text] : _effectTextList) {
      text.set(CarryingEffectDataSet::GetCarryingEffectDesc(model->GetCarryingEffectModel(grade)));
    }
  }

 private:
  UITypeSetting _gradeTypeSetting = root();
  OrderedMap<int, ui::Text> _effectTextList = childrenOf("effects");
};

// Popup must have a static sample() that returns its parameters. It is passed on as a function,
// not called here.
template <class Popup>
bool add(UI::Type type, std::string layout) {
  return UIMeta::popup<Popup>(type, std::move(layout)).sample(Popup::sample).add();
}

/// One whose layout holds all that it says.
bool addFixed(UI::Type type, std::string layout) { return UIMeta::popup<UIBase>(type, std::move(layout)).add(); }

// Initialising the array runs the registrations. The two attack toasts are those that the info
// buttons of the attack breakdowns open, and the last two entries are opened by the buttons of the
// status popup, so these types must stay registered for those buttons to work.
const bool registered[] = {
    add<PopupToastInfoAbility>(UI::Type::HeroInfoToastAbility, "hero/PopupToastInfoAbility"),
    add<PopupToastInfoSkill>(UI::Type::ToastInfoSkill, "hero/PopupToastInfoSkill"),
    add<PopupToastInfoLevel>(UI::Type::HeroInfoToastLevel, "hero/PopupToastInfoLevel"),
    add<PopupToastInfoReveal>(UI::Type::ToastInfoReveal, "hero/PopupToastInfoReveal"),
    add<PopupToastInfoEquip>(UI::Type::HeroInfoToastEquip, "hero/PopupToastInfoEquip"),
    add<PopupHeroInfoCarryingEffect>(UI::Type::HeroInfoCarryingEffect, "hero/PopupHeroInfoCarryingEffect"),
    addFixed(UI::Type::HeroInfoToastETC, "hero/PopupToastInfoEtc"),
    addFixed(UI::Type::HeroInfoToastRole, "hero/PopupToastInfoHeroRole"),
    addFixed(UI::Type::ToastInfoATK, "hero/PopupToastInfoAtk"),
    addFixed(UI::Type::ToastInfoVelkorATK, "hero/PopupToastInfoVelkorAtk"),
    addFixed(UI::Type::HeroInfoBasicStatus, "hero/PopupHeroInfoBasicStatus"),
    addFixed(UI::Type::HeroInfoVelkorStatus, "hero/PopupHeroInfoVelkorStatus"),
};

}  // namespace
