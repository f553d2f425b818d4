/*
 * Fills a popup with one row per crest stat, giving the lowest and highest value that it can roll.
 * The template takes the function that returns the ranges, so equipment and emblems share one
 * class and one layout.
 */
#include "control/ui/UIBase.h"
#include "control/ui/UIMeta.h"
#include "game/data/CommonEnumUtil.h"
#include "game/data_set/EmblemDataSet.h"
#include "game/data_set/EquipmentDataSet.h"
#include "view/equipment/SlotStat.h"

namespace {

/// Lists the values that each stat of a crest can roll.
template <auto& ranges>
class PopupCrestRate final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    // Only the outer limits are shown, so a range across zero appears as a single row.
    for (const auto& [stat, range] : ranges()) {
      const auto text = [stat](float value) {
        return CommonEnumUtil::GetCrestStatStr(stat, BBNumber::fromFloat(value));
      };
      _slotParent.spawn<SlotStat>().buildStatStr(stat, text(range.minValue) + " ~ " + text(range.maxValue));
    }
  }

 private:
  ui::Node _slotParent = child("slotParent");
};

using PopupEquipCrestRate = PopupCrestRate<EquipmentDataSet::GetCrestRangeDataDic>;
using PopupEmblemCrestInfo = PopupCrestRate<EmblemDataSet::GetCrestRangeDataDic>;

const auto registered =
    UIMeta::popup<PopupEquipCrestRate>(UI::Type::EquipCrestRate, "equipment/PopupCrestRate").add() &&
    UIMeta::popup<PopupEmblemCrestInfo>(UI::Type::EmblemCrestInfo, "equipment/PopupCrestRate").add();

}  // namespace
