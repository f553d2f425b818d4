/*
 * Lets the player choose a stat and a threshold, then hands them to the crest popup that opened
 * it. The ranges of the data set become a list of choices, one toggle each, and the chosen one
 * sets the limits of a slider that counts in whole numbers. Confirming turns the slider position
 * back into a table value and passes it to SetAutoCrest, after which the opener runs the rolls by
 * itself. Two thin subclasses supply the ranges of equipment and of emblems.
 */
#include <cmath>

#include "control/ui/UIMeta.h"
#include "control/widgets/UICountSliderUtil.h"
#include "game/data/CommonEnumUtil.h"
#include "game/data_set/EmblemDataSet.h"
#include "game/data_set/EquipmentDataSet.h"
#include "util/Locale.h"
#include "util/ZUtil.h"
#include "view/equipment/PopupCrestBase.h"

namespace {

/// A stat to aim for, and the values that it can roll.
struct CrestChoice {
  StatType stat;
  float minValue;
  float maxValue;

  /// Lowering threat is the one aim for which less is better.
  bool isDown() const { return stat == StatType::Threat && maxValue < 0; }
  /// Whether the slider counts hundredths of the table's values.
  bool isFraction() const { return stat != StatType::AtkSpd && stat != StatType::Threat; }
  // Relies on the enum keeping the resistances in one unbroken run from ResistFire to ResistWind.
  bool isResistance() const { return stat >= StatType::ResistFire && stat <= StatType::ResistWind; }

  // Fractions become whole hundredths, rounded to the nearest: 0.375 gives 37.5 and then 38. Other
  // values are only cut to an integer.
  int toSlider(float value) const { return static_cast<int>(isFraction() ? std::nearbyint(value * 100) : value); }

  CrestTarget targetAt(int position) const {
    // Reverses toSlider. With a best roll of 0.375 the slider ends at 38, which gives 0.38 here
    // and is cut back to 0.375, a value that a roll can reach.
    const float value = static_cast<float>(position) / (isFraction() ? 100.f : 1.f);
    // The slider's end may be rounded beyond the best roll, and such a target would burn every orb.
    return {stat, std::min(value, maxValue), !isDown()};
  }

  std::string name() const { return stat != StatType::Threat ? enumName(stat) : isDown() ? "ThreatDown" : "ThreatUp"; }

  std::string caption() const {
    if (stat != StatType::Threat) return CommonEnumUtil::getStatTypeLocaleShort(stat);
    return Locale::get(isDown() ? "EQUIP.AUTOCREST_THREAT_DOWN" : "EQUIP.AUTOCREST_THREAT_UP");
  }
};

std::vector<CrestChoice> choicesOf(const OrderedMap<StatType, CrestRangeData>& ranges) {
  std::vector<CrestChoice> choices;
  for (const auto& [stat, range] : ranges) {
    // A threat range across zero is split, so that each choice has one sign and isDown can judge
    // by maxValue alone. A range of -10 to 10 with inner limits -1 and 1 gives -10 to -1 (down)
    // and 1 to 10 (up).
    if (stat != StatType::Threat || range.minValue >= 0 || range.maxValue <= 0) {
      choices.push_back({stat, range.minValue, range.maxValue});
    } else {
      choices.push_back({stat, range.minValue, range.maxUnderZero});
      choices.push_back({stat, range.minOverZero, range.maxValue});
    }
  }
  sortBy(choices, &CrestChoice::stat);
  return choices;
}

/// Picks the target of an automatic run of rolls for its "opener". It opens on the stat that was picked last.
class PopupAutoCrest : public UIBase {
 public:
  void onCreate() override {
    UIBase::onCreate();
    // Each toggle keeps its index into _choices, so the list must not be reordered after this.
    for (int i = 0; i < countOf(_choices); ++i) addToggle(i);
    _slider->Init({this, &PopupAutoCrest::BuildText});
    _confirmBtn.onClick(this, &PopupAutoCrest::OnClickConfirmBtn);
  }

  void onActivate(const Param& param) override {
    _opener = param.get("opener", Handle<PopupCrestBase>{});
    // Brings back the last stat, but puts the slider at the start of its range again.
    choose(_chosen);
  }

 protected:
  PopupAutoCrest(ui::Node root, const OrderedMap<StatType, CrestRangeData>& ranges, bool isResistancePercent)
      : UIBase(std::move(root)), _choices(choicesOf(ranges)), _isResistancePercent(isResistancePercent) {}

 private:
  const CrestChoice& choice() const { return _choices.at(_chosen); }

  void addToggle(int index) {
    const ui::Toggle toggle = _stats.instantiate();
    toggle.object().name = _choices[index].name();
    ui::Text(toggle).set(_choices[index].caption());
    toggle.setActive(true);
    toggle.setWithoutNotify(index == _chosen);
    toggle.onChange(this, [this, index](bool isOn) {
      if (isOn) choose(index);
    });
  }

  void choose(int index) {
    // Set first, because choice() reads it below; the text comes last, because it reads the
    // slider's new value.
    _chosen = index;
    const int min = choice().toSlider(choice().minValue);
    _slider->SetValue(min, choice().toSlider(choice().maxValue), min);
    BuildText();
  }

  void BuildText() {
    // Emblem resistances are counted in hundredths too but shown as plain numbers: 0.05 reads 5,
    // without the percent text.
    const bool isPercent = choice().isFraction() && (_isResistancePercent || !choice().isResistance());
    const auto key = choice().isDown() ? "EQUIP.AUTOCREST_OPTION_UNDER"
                     : isPercent       ? "EQUIP.AUTOCREST_OPTION_OVER_PERCENT"
                                       : "EQUIP.AUTOCREST_OPTION_OVER";
    _currentValueText.set(Locale::getValue(key, ZUtil::commaNotation(_slider->CurrentValue())));
  }

  void OnClickConfirmBtn() {
    // If the opener is gone, confirming just closes the popup.
    if (_opener) _opener->SetAutoCrest(choice().targetAt(_slider->CurrentValue()));
    onBack();
  }

  ui::Node _stats = child("stats");
  ui::Text _currentValueText = child("currentValueText");
  ui::Nested<UICountSliderUtil> _slider = child("valueSlider");
  ui::Button _confirmBtn = child("confirmBtn");

  std::vector<CrestChoice> _choices;
  bool _isResistancePercent;
  // An index into _choices, which must therefore hold at least one entry when the popup is built.
  int _chosen = 0;
  Handle<PopupCrestBase> _opener;
};

struct PopupEquipAutoCrest final : PopupAutoCrest {
  explicit PopupEquipAutoCrest(ui::Node root) : PopupAutoCrest(root, EquipmentDataSet::GetCrestRangeDataDic(), true) {}
};

struct PopupEmblemAutoCrest final : PopupAutoCrest {
  explicit PopupEmblemAutoCrest(ui::Node root) : PopupAutoCrest(root, EmblemDataSet::GetCrestRangeDataDic(), false) {}
};

const auto registered =
    UIMeta::popup<PopupEquipAutoCrest>(UI::Type::EquipAutoCrest, "equipment/PopupAutoCrest").add() &&
    UIMeta::popup<PopupEmblemAutoCrest>(UI::Type::EmblemAutoCrest, "equipment/PopupAutoCrest").add();

}  // namespace
