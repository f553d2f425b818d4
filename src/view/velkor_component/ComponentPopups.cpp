/*
 * Shows the popups for rolled and fitted components, for the automatic pick and for the workshop's
 * level. A popup receives an id or a type through its Param and reads the component from
 * VelkorComponentDataSet when it opens, so it depends on what is stored at that moment. Choices go
 * to VelkorComponentLogic, whose replies refresh or close the popup and then publish a message
 * through MM for the workshop screen and the inventory. The gallery samples near the end write
 * made-up parts into the same data set, and the last statement registers the popups with UIMeta.
 */
#include "base/Containers.h"
#include "control/scroll/RecyclingScrollList.h"
#include "control/sound/SoundManager.h"
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UIButtonUtil.h"
#include "control/widgets/UITypeSetting.h"
#include "game/data/player/PlayerResource.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/VelkorComponentDataSet.h"
#include "game/logic/VelkorComponentLogic.h"
#include "game/reward/ResultItem.h"
#include "game/reward/ResultItemUtil.h"
#include "game/scene/GameMain.h"
#include "game/screens/RewardList.h"
#include "game/screens/Vessel.h"
#include "util/CSave.h"
#include "util/Locale.h"
#include "util/ZUtil.h"
#include "view/equipment/SlotStat.h"
#include "view/velkor_component/ObjComponent.h"
#include "view/widgets/UIObjEnum.h"

namespace {

using Target = ResultItem::Target;
using Type = UI::Type;

// Keys of the saved choices of the automatic pick. A renamed key is no longer found, so the player
// falls back to grade 2 and to not stopping on battle power.
constexpr auto AUTO_GRADE = "velkor_component_auto_grade";
constexpr auto AUTO_BATTLE_POWER = "velkor_component_auto_battle_power";

/// The details of one component.
class SlotComponentInfo final : public ui::View {
 public:
  using View::View;

  // Stats take the first slots, features go on where the stats end, and the sub stat has a slot of
  // its own. Lines beyond the number of slots are not shown.
  void OnActivate(const VelkorComponent& component) {
    _levelText.set(Locale::getValue("VELKOR_COMPONENT.LEVEL", ZUtil::commaNotation(component.level)));
    _gradeText.set(VelkorComponentDataSet::GetGradeStr(component.grade));
    // The grade is passed one lower, so grade 4 selects look 3.
    _gradeType.active(component.grade - 1);
    _nameText.set(VelkorComponentDataSet::GetName(component.velkor_component_id));
    _icon.set(VelkorComponentDataSet::GetIcon(component.velkor_component_id));
    _battlePowerText.set(ZUtil::commaNotation(component.battle_power));
    _sellPriceText.set(ResultItemUtil::getAmountStr(Target::VelkorComponentMetal, component.SellMetal(), false));
    // The view is filled again for other components, so slots left over from one with more lines
    // have to be switched off first.
    for (const auto& line : _statSlotList) line->setActive(false);
    size_t next = 0;
    for (const auto& [stat, value] : component.statDic) {
      if (next >= _statSlotList.size()) break;
      // Stat values are fractions: 0.04 is handed over as 4 percent.
      _statSlotList[next]->buildStatPercent(stat, value * 100);
      _statSlotList[next++]->setActive(true);
    }
    // The counter is not reset, so after two stats the first feature lands in the slot at index 2.
    // Feature values go in unscaled, unlike the stats.
    for (const auto& [feature, value] : component.featureTypeDic) {
      if (next >= _statSlotList.size()) break;
      _statSlotList[next]->BuildFeatureType(feature, value);
      _statSlotList[next++]->setActive(true);
    }
    const bool hasSub = component.subStatType != StatType::None;
    // Set on both paths, so the slot comes back after a component that had no sub stat.
    _subStatSlot->setActive(hasSub);
    if (hasSub) _subStatSlot->buildStatPercent(component.subStatType, component.subStatValue * 100);
  }

 private:
  ui::Text _levelText = child("levelText");
  ui::Text _gradeText = child("gradeText");
  UITypeSetting _gradeType = child("gradeType");
  ui::Text _nameText = child("nameText");
  ui::Image _icon = child("icon");
  ui::Text _battlePowerText = child("battlePowerText");
  ui::Text _sellPriceText = child("sellPriceText");
  // Shared by stats and features, in that order.
  std::vector<ui::Nested<SlotStat>> _statSlotList = childrenOf("stats");
  ui::Nested<SlotStat> _subStatSlot = child("subStatSlot");
};

/// A new roll: fit it, or sell it for metal.
class PopupComponentGet : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _sellBtn.onClick(this, [this] { Choose(false); });
    _selectBtn.onClick(this, [this] { Choose(true); });
  }

  void onActivate(const Param& param) override {
    // Kept because the buttons need the id long after the param has been handled.
    _tempId = param.get<int64_t>("tempId");
    const auto roll = VelkorComponentDataSet::GetComponentTemp(_tempId);
    // The roll may already be sold or fitted by the time the popup opens. The slot and _changeType
    // then keep their former contents.
    if (!roll) return UIManager::hide(this);
    _changeType = roll->type;
    _slotInfo->OnActivate(*roll);
  }

 protected:
  // Set from the roll in onActivate. The change popup uses it to find the fitted part, and Choose
  // publishes it so that the workshop knows which place to rebuild.
  VelkorComponentType _changeType = VelkorComponentType::NONE;

 private:
  // True fits the roll and false sells it. The popup stays open until the reply arrives, and the
  // message goes out after that, when listeners can read the new state.
  void Choose(bool isSelect) {
    VelkorComponentLogic::Select(_tempId, isSelect, {this, [this](const RefList<ResultItem>&) {
                                                       onBack();
                                                       MM::pub(MM::Key::VelkorComponentSelect, _changeType);
                                                     }});
  }

  ui::Nested<SlotComponentInfo> _slotInfo = child("slotInfo");
  ui::Button _sellBtn = child("sellBtn");
  ui::Button _selectBtn = child("selectBtn");
  int64_t _tempId = 0;
};

/// The same for a kind already fitted, beside what it would replace.
class PopupComponentChange final : public PopupComponentGet {
 public:
  using PopupComponentGet::PopupComponentGet;

  void onActivate(const Param& param) override {
    // Has to run first, as it sets the _changeType by which the fitted part is looked up.
    PopupComponentGet::onActivate(param);
    const auto fitted = VelkorComponentDataSet::GetComponent(_changeType);
    const auto roll = VelkorComponentDataSet::GetComponentTemp(param.get<int64_t>("tempId"));
    // The base may have hidden the popup for a missing roll and returns the same way in either
    // case, so the roll is looked up and tested again here.
    if (!fitted || !roll) return;
    _beforeInfo->OnActivate(*fitted);
    // Only the total battle power decides, not the single stats: a roll of 16200 against a fitted
    // 5400 is Stronger, and equal totals are Same.
    _compareIcon.active(roll->battle_power > fitted->battle_power   ? Trend::Stronger
                        : roll->battle_power < fitted->battle_power ? Trend::Weaker
                                                                    : Trend::Same);
  }

 private:
  // The value goes straight to _compareIcon, so a change here has to be matched by the looks of
  // that icon.
  enum class Trend { Same, Stronger, Weaker };

  ui::Nested<SlotComponentInfo> _beforeInfo = child("beforeInfo");
  UITypeSetting _compareIcon = child("compareIcon");
};

/// The details of a fitted component.
class PopupComponentInfo final : public UIBase {
 public:
  using UIBase::UIBase;

  void onActivate(const Param& param) override {
    // Takes a type instead of a roll's id, so it shows whatever is fitted in that place when the
    // popup opens.
    const auto component = VelkorComponentDataSet::GetComponent(param.get<VelkorComponentType>("componentType"));
    if (!component) return UIManager::hide(this);
    _componentInfo->OnActivate(*component);
  }

 private:
  ui::Nested<SlotComponentInfo> _componentInfo = child("componentInfo");
};

/// A waiting roll of the inventory.
class SlotComponentInventory final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  // The key is read back in OnActivate below. The popups read "tempId" instead, so this param
  // cannot be passed to them.
  static Param MakeParam(int64_t tempId) { return {{"temp_id", tempId}}; }

  void OnCreate() override {
    CustomSlotInterface::OnCreate();
    // The handler is set once and reads _componentTemp at the click, so a slot activated again for
    // another roll opens the roll it shows now.
    _thisBtn.onClick(this, [this] {
      if (!_componentTemp) return;
      // Decided at the click, not when the list is built: a Gear roll opens the comparison once
      // some Gear is fitted, and the plain choice before that.
      const bool isChange = VelkorComponentDataSet::IsExist(_componentTemp->type);
      UIManager::show(isChange ? Type::VelkorComponentChange : Type::VelkorComponentGet,
                      ComponentScreen::RollParam(_componentTemp->id));
    });
  }

  void OnActivate(const Param& param) override {
    CustomSlotInterface::OnActivate(param);
    // A roll that is gone leaves null here, which makes the click handler do nothing.
    _componentTemp = VelkorComponentDataSet::GetComponentTemp(param.get<int64_t>("temp_id"));
    if (_componentTemp) _component->BuildBase(*_componentTemp);
  }

 private:
  ui::Nested<ObjComponent> _component = child("component");
  ui::Button _thisBtn = root();
  Ref<VelkorComponent> _componentTemp;
};

/// Every roll that waits, with a button that sells them all.
class PopupComponentInventory final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _sellBtn.onClick(this, &PopupComponentInventory::OnClickSellBtn);
  }

  void onActivate(const Param&) override {
    BuildScroll();
    // The choice is published with the kind of component: only a handler that takes the message's values hears it.
    listen(MM::Key::VelkorComponentSelect, [this](const MM::Args&) {
      // A choice takes one roll away. While others wait the list is built anew without it, and
      // after the last one the popup closes.
      if (VelkorComponentDataSet::IsExistTemp()) return BuildScroll();
      UIManager::hide(this);
    });
  }

 private:
  // Passes on ids instead of the rolls themselves, and the slots look them up when they are
  // activated.
  void BuildScroll() {
    _scroll->build<SlotComponentInventory>(mapped(VelkorComponentDataSet::GetComponentTempList(), [](const auto& roll) {
      return SlotComponentInventory::MakeParam(roll->id);
    }));
  }

  void OnClickSellBtn() {
    // Stops before the request, since there would be nothing to sell.
    if (!VelkorComponentDataSet::IsExistTemp()) return UIManager::playToast(Locale::get("SERVER_no_temp_component"));
    VelkorComponentLogic::SellComponentTemp({this, [this](const RefList<ResultItem>& rewards) {
                                               // Closed once: a second hide would close what opens next.
                                               UIManager::hide(this);
                                               UIManager::show(Type::RewardList,
                                                               PopupRewardListScreen::MakeParam(rewards));
                                               // Tells the workshop that no roll waits any more, so
                                               // it can choose the look of the box again.
                                               MM::pub(MM::Key::VelkorComponentSellTemp);
                                             }});
  }

  ui::Nested<RecyclingScrollList> _scroll = child("scroll");
  ui::Button _sellBtn = child("sellBtn");
};

/// The settings of the automatic pick, and its start.
class PopupComponentAutoPick final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    for (const auto& [grade, toggle] : _gradeToggles) {
      toggle.onChange(this, [this, grade](bool isOn) { OnChangeGradeToggle(grade, isOn); });
      // Named as the workshop's level popup names them; a grade that no level of the workshop rolls is not offered.
      const bool isRolled = VelkorComponentDataSet::GetGradeModel(VelkorComponentDataSet::MaxLevel(), grade) != nullptr;
      toggle.setActive(isRolled);
      if (isRolled) ui::Text(toggle).set(VelkorComponentDataSet::GetGradeStr(grade));
    }
    _battlePowerToggle.onChange(this, [](bool isOn) {
      // The settings steer the running game, while the saved copy brings the choice back in
      // AfterActivate.
      VelkorComponentDataSet::autoPick().IsStopWhenBattlePower = isOn;
      CSave::SetBool(AUTO_BATTLE_POWER, isOn);
    });
    _startBtn.onClick(this, &PopupComponentAutoPick::OnClickAutoBtn);
  }

  void AfterActivate() override {
    UIBase::AfterActivate();
    auto& settings = VelkorComponentDataSet::autoPick();
    // Grade 2 is the choice until the player has made one.
    const int grade = CSave::GetInt(AUTO_GRADE, 2);
    // A saved grade without a toggle is passed over, and the settings keep the grade they had.
    if (_gradeToggles.contains(grade)) {
      if (!_gradeToggles.at(grade).isOn()) _gradeToggles.at(grade).set(true);
      // The stored choice reaches the settings on every show, not only when a toggle changes.
      settings.StopAutoGrade = grade;
    }
    const bool stopWhenStronger = CSave::GetBool(AUTO_BATTLE_POWER, false);
    // The toggle is touched only when it differs from the saved value, which is why the setting is
    // written separately below.
    if (_battlePowerToggle.isOn() != stopWhenStronger) _battlePowerToggle.set(stopWhenStronger);
    settings.IsStopWhenBattlePower = stopWhenStronger;
  }

 private:
  void OnChangeGradeToggle(int grade, bool isOn) {
    // In a switch from grade 2 to grade 4, one toggle reports off and the other on. Were the first
    // report handled too, it could store grade 2 over the new choice.
    if (!isOn) return;
    VelkorComponentDataSet::autoPick().StopAutoGrade = grade;
    CSave::SetInt(AUTO_GRADE, grade);
  }

  void OnClickAutoBtn() {
    // The flag is set before the message below, because the workshop reads it then to swap its
    // start and cancel buttons.
    VelkorComponentDataSet::autoPick().IsAutoPick = true;
    VelkorComponentLogic::AutoPick();
    onBack();
    MM::pub(MM::Key::VelkorComponentChangeAutoState);
  }

  // Keyed by grade. The key is what gets stored as StopAutoGrade, so it has to be the grade number
  // itself.
  OrderedMap<int, ui::Toggle> _gradeToggles = childrenOf("grades");
  ui::Toggle _battlePowerToggle = child("battlePowerToggle");
  ui::Button _startBtn = child("startBtn");
};

/// The chance of one grade at the workshop's level and at the next.
class SlotComponentGradeRate final : public ui::View {
 public:
  using View::View;

  // Fixes the grade for the life of the slot. It has to run before OnActivate, which looks up the
  // chances by this grade.
  void OnCreate(int grade) {
    _grade = grade;
    _gradeText.set(VelkorComponentDataSet::GetGradeStr(grade));
    _gradeType.active(grade - 1);
  }

  void OnActivate(int level) {
    const auto text = getProbText(VelkorComponentDataSet::GetGradeModel(level, _grade));
    const bool isMax = VelkorComponentDataSet::IsMaxLevel(level);
    root().setProperty("isMax", isMax);
    // The highest level has no next one to compare with, so its chance goes into a text of its own
    // and the other two are left alone.
    if (isMax) return _maxText.set(text);
    _currentText.set(text);
    // The level is below the highest here, so there is a next one. A grade without a row at either
    // level shows as 0 percent.
    _nextText.set(getProbText(VelkorComponentDataSet::GetGradeModel(level + 1, _grade)));
  }

  /// 0 for no row, or for a level whose weights add up to nothing.
  static std::string getProbText(const Ref<VelkorComponentGradeProbModel>& row) {
    // Weights are relative to the sum of their own level, so the total is taken from the row's
    // level.
    const int total = row ? VelkorComponentDataSet::GetGradeTotalProb(row->level) : 0;
    // A weight of 25 in a total of 200 gives 12.5. Without the casts, the integer division would
    // make it 0. The test for a positive total also keeps the division from meeting zero.
    const float value = total > 0 ? static_cast<float>(row->prob) / static_cast<float>(total) * 100 : 0;
    return ZUtil::commaNotationPercent(value, 2);
  }

 private:
  ui::Text _gradeText = child("gradeText");
  UITypeSetting _gradeType = child("gradeType");
  ui::Text _currentText = child("currentText");
  ui::Text _nextText = child("nextText");
  ui::Text _maxText = child("maxText");
  int _grade = 0;
};

/// The workshop's level: the metal for the next one, and the chances of each grade.
class PopupComponentLevel final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _metalObj->OnCreate(Target::VelkorComponentMetal);
    _levelUpBtn.onClick(this, &PopupComponentLevel::OnClickLevelUpBtn);
    // The key of the map is the grade, handed over once because only the level changes later.
    for (const auto& [grade, slot] : _gradeRateSlotDic) slot->OnCreate(grade);
  }

  void onActivate(const Param&) override {
    BuildMetal();
    BuildInfo();
    BuildProb();
    // The colour of the button depends on the metal, so the info is rebuilt with the amount. The
    // chances depend on the level alone and are left as they are.
    listen(MM::Key::VelkorComponentMetalChange, [this] {
      BuildMetal();
      BuildInfo();
    });
  }

 private:
  // Level and metal are read afresh at each call, so a rebuild after a level up sees the new
  // values.
  static int level() { return VelkorComponentDataSet::GetPlayerComponent()->level; }
  static int metal() { return PlayerDataSet::playerResource()->velkor_component_metal; }

  void BuildMetal() { _metalObj->BuildValue(metal()); }

  // Besides the texts, this stores the price that OnClickLevelUpBtn checks, so it has to run
  // before the button can be used. Without a row for the level, the price is 0 and the player's
  // own level is shown.
  void BuildInfo() {
    const auto row = VelkorComponentDataSet::GetLevelModel(level());
    const int rowLevel = row ? row->level : level();
    _levelUpPrice = row ? row->level_up_metal : 0;
    _priceText.set(ResultItemUtil::getAmountStr(Target::VelkorComponentMetal, _levelUpPrice, true));
    _currentLevelText.set(Locale::getValue("VELKOR_COMPONENT.LEVEL", ZUtil::commaNotation(rowLevel)));
    const bool isMax = VelkorComponentDataSet::IsMaxLevel(rowLevel);
    _maxLevelType.active(isMax ? 1 : 0);
    _levelUpBtn.EnableSettingActive(!isMax);
    // Level 3 shows 4 here, and the highest level shows nothing.
    _nextLevelText.set(isMax ? "" : Locale::getValue("VELKOR_COMPONENT.LEVEL", ZUtil::commaNotation(rowLevel + 1)));
    // At the highest level there is nothing to pay for, so the price is not marked as lacking.
    _levelUpBtn.SetLackResourceColor(!isMax && metal() < _levelUpPrice);
  }

  void BuildProb() {
    for (const auto& [grade, slot] : _gradeRateSlotDic) slot->OnActivate(level());
  }

  void OnClickLevelUpBtn() {
    // Compares with the price of the last BuildInfo. Metal equal to the price is enough.
    if (metal() < _levelUpPrice) return UIManager::playToast(Locale::get("SERVER_lack_velkor_component_metal"));
    if (VelkorComponentDataSet::IsMaxLevel(level())) return UIManager::playToast(Locale::get("SERVER_max_level"));
    SoundManager::playRealSound(SoundManager::SoundType::Effect, "effect_use_magicite");
    // The new level changes both the price and the chances, so both are rebuilt. The amount of
    // metal is left to the listener set up in onActivate.
    VelkorComponentLogic::LevelUp({this, [this] {
                                     BuildInfo();
                                     BuildProb();
                                     MM::pub(MM::Key::VelkorComponentChangeLevel);
                                   }});
  }

  ui::Nested<UIObjEnum> _metalObj = child("metalObj");
  ui::Text _currentLevelText = child("currentLevelText");
  ui::Text _nextLevelText = child("nextLevelText");
  OrderedMap<int, ui::Nested<SlotComponentGradeRate>> _gradeRateSlotDic = childrenOf("grades");
  UITypeSetting _maxLevelType = child("maxLevelType");
  UIButtonUtil _levelUpBtn = child("levelUpBtn");
  ui::Text _priceText = child("priceText");
  int _levelUpPrice = 0;
};

// Serves both as a waiting roll and as a fitted part.
constexpr auto SampleComponent =
    R"({"id": 99, "type": "Gear", "velkor_component_id": 3, "grade": 4, "level": 2, "battle_power": 16200,
        "ability_type_1": "Atk", "ability_value_1": "0.04", "ability_type_2": "MaxHp", "ability_value_2": "0.04",
        "ability_type_3": "IncEngineManaEarn", "ability_value_3": "1.04", "sub_stat_type": "CritMag", "sub_stat_value": "0.04"})";

/// A roll made up for the gallery, which leaves it waiting.
Param sampleRoll() {
  return ComponentScreen::RollParam(VelkorComponentDataSet::SetComponentTemp(Json::parse(SampleComponent))->id);
}

/// The roll beside a weaker part of its type that is fitted already, as a change is only offered then.
Param sampleChange() {
  // The type must be the roll's type, Gear, or the comparison finds nothing fitted. Its 5400
  // battle power against 16200 shows the Stronger look.
  VelkorComponentDataSet::SetComponent(Json::parse(
      R"({"id": 98, "type": "Gear", "velkor_component_id": 3, "grade": 2, "level": 1, "battle_power": 5400,
          "ability_type_1": "Atk", "ability_value_1": "0.02", "ability_type_2": "MaxHp", "ability_value_2": "0.02",
          "ability_type_3": "IncEngineManaEarn", "ability_value_3": "1.02", "sub_stat_type": "CritMag",
          "sub_stat_value": "0.02"})"));
  return sampleRoll();
}

/// The same, fitted.
Param sampleFitted() {
  VelkorComponentDataSet::SetComponent(Json::parse(SampleComponent));
  // Has to name the type given in the sample above, as the popup looks the part up by it.
  return ComponentScreen::InfoParam(VelkorComponentType::Gear);
}

// Initialising this constant is what runs the registrations. They are joined by &&, so an add that
// yields false would keep those after it from running.
const auto registered =
    UIMeta::popup<PopupComponentGet>(Type::VelkorComponentGet, "velkor_component/PopupComponentGet")
        .sample(sampleRoll)
        .add() &&
    UIMeta::popup<PopupComponentChange>(Type::VelkorComponentChange, "velkor_component/PopupComponentChange")
        .sample(sampleChange)
        .add() &&
    UIMeta::popup<PopupComponentInfo>(Type::VelkorComponentInfo, "velkor_component/PopupComponentInfo")
        .sample(sampleFitted)
        .add() &&
    UIMeta::popup<PopupComponentInventory>(Type::VelkorComponentInventory, "velkor_component/PopupComponentInventory")
        .sample([] {
          // The inventory takes no param and reads the waiting rolls itself, so the sample only
          // has to leave one there.
          sampleRoll();
          return Param{};
        })
        .add() &&
    UIMeta::popup<PopupComponentAutoPick>(Type::VelkorComponentAutoPick, "velkor_component/PopupComponentAutoPick")
        .add() &&
    UIMeta::popup<PopupComponentLevel>(Type::VelkorComponentLevel, "velkor_component/PopupComponentLevel").add();

}  // namespace
