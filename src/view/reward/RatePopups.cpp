// What a random box may give, one popup for each kind of box.
#include <span>

#include "control/scroll/RecyclingScrollList.h"
#include "control/ui/UIMeta.h"
#include "game/data/equipment/EquipmentTables.h"
#include "game/data/familiar/FamiliarModel.h"
#include "game/data/hero/HeroModel.h"
#include "game/data_set/EquipmentDataSet.h"
#include "game/data_set/FamiliarDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/RandomItemDataSet.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/Rewards.h"
#include "view/reward/PopupHeroRate.h"

namespace {

using Target = ResultItem::Target;

/// The position of the largest weight; among equals, the first.
int heaviest(std::span<const int> weights) {
  // Weights of 10, 40 and 40 give 1. Both callers add 1 to turn the position into a tier or a
  // grade. An empty span gives 0, as its end is its beginning.
  return static_cast<int>(std::ranges::max_element(weights) - weights.begin());
}

// Shows a random resource box: its name and description, then a row for each entry with its share
// of the summed weights.
class PopupResultItemRateEnum final : public UIBase, public PopupResultItemRateScreen {
 public:
  using UIBase::UIBase;

  void onActivate(const Param& param) override {
    if (param.get<Target>("rewardType") != Target::RandomResource) return;
    const int rewardId = param.get<int>("rewardId");
    _titleText.set(ResultItemUtil::GetName(Target::RandomResource, rewardId));
    _descText.set(ResultItemUtil::GetDesc(Target::RandomResource, rewardId));
    _scroll->build<SlotResultItemRate>(rowsOf(RandomItemDataSet::GetResourceModel(rewardId)));
  }

 private:
  static std::vector<Param> rowsOf(const RefList<RandomResourceModel>& box) {
    // Being a float, the sum makes the division below a fractional one even where the weights are
    // whole numbers.
    float sum = 0;
    for (const auto& row : box) sum += row->weight;
    // Without a positive sum there is nothing to divide by, so the list gets no rows.
    if (sum <= 0) return {};
    return mapped(box, [&](const auto& row) {
      // Weights of 30, 50 and 120 sum to 200, so the rows get 0.15, 0.25 and 0.6.
      return SlotResultItemRate::MakeParam(
          ResultItemUtil::getNameAmount(row->rewardType, row->reward_id, row->reward_amount), row->weight / sum,
          ResultItemUtil::getResultItemSprite(row->rewardType, row->reward_id));
    });
  }

  ui::Text _titleText = child("titleText");
  ui::Text _descText = child("descText");
  ui::Nested<RecyclingScrollList> _scroll = child("scroll");
};

class PopupResultItemRateHero final : public PopupHeroRate, public PopupResultItemRateScreen {
 public:
  using PopupHeroRate::PopupHeroRate;

  void onActivate(const Param& param) override {
    PopupHeroRate::onActivate(param);
    if (param.get<Target>("rewardType") != Target::RandomHeroCondition) return;
    // BuildBoxTitle is called for its result too: what it returns is the key of the lookup.
    const auto condition = RandomItemDataSet::GetHeroConditionModel(BuildBoxTitle(param));
    if (!condition) return;
    // The totals are read from the condition by grade, not added up from the heroes set below.
    for (const auto& [grade, section] : _sections) section->setTotal(condition->GetGradeRate(grade));
    for (const auto& [heroId, rate] : condition->GetRateDic()) setSlot(HeroDataSet::getHeroModel(heroId), rate, false);
  }
};

/// Its sections are the parts.
class PopupResultItemRateEquipment final : public PopupSectionRate, public PopupResultItemRateScreen {
 public:
  using PopupSectionRate::PopupSectionRate;

  void onActivate(const Param& param) override {
    PopupSectionRate::onActivate(param);
    const auto condition = RandomItemDataSet::GetRandomEquipConditionModel(BuildBoxTitle(param));
    if (!condition) return;
    // The three weights become shares of their sum: 50, 30 and 20 give 0.5, 0.3 and 0.2.
    const float total = condition->weapon_weight + condition->armor_weight + condition->accessory_weight;
    if (total <= 0) return;
    // The rows of all three parts show pieces of this one tier. Tier weights of 5, 70 and 25 have
    // their largest at position 1, which makes tier 2.
    const int tier = heaviest(condition->tierWeights) + 1;
    BuildPart(Morvek::EquipPart::Weapon, tier, condition->weapon_weight / total);
    BuildPart(Morvek::EquipPart::Armor, tier, condition->armor_weight / total);
    BuildPart(Morvek::EquipPart::Accessory, tier, condition->accessory_weight / total);
  }

 private:
  // Splits the part's share evenly among the original heroes, with one piece for each: a share of
  // 0.5 over 20 heroes gives rows of 0.025. A part without a share returns before its section is
  // touched.
  void BuildPart(Morvek::EquipPart part, int tier, float share) const {
    if (share <= 0) return;
    const auto& section = _sections.at(static_cast<int>(part));
    const auto heroes = HeroDataSet::getOriginalHeroList();
    section->setTotal(share);
    for (const auto& hero : heroes) {
      const int modelId = EquipmentDataSet::GetModel(hero->id, part)->id;
      section->add(SlotResultItemRate::MakeParam(EquipmentDataSet::GetName(modelId, tier), share / countOf(heroes),
                                                 EquipmentDataSet::GetIcon(modelId, tier)));
    }
  }
};

/// Its one section is the box's likeliest grade.
class PopupResultItemRateFamiliar final : public PopupSectionRate, public PopupResultItemRateScreen {
 public:
  using PopupSectionRate::PopupSectionRate;

  void onActivate(const Param& param) override {
    PopupSectionRate::onActivate(param);
    const auto condition = RandomItemDataSet::GetRandomFamiliarConditionModel(BuildBoxTitle(param));
    const int gradeCount = countOf(FamiliarDataSet::getGradeList());
    // The number of grades is a divisor below, so an empty grade list ends here just as an unknown
    // box does.
    if (!condition || gradeCount == 0) return;

    const auto& section = _sections.at(1);
    // Counts on the model list holding each familiar once per grade: 60 models over 5 grades make
    // 12 familiars.
    const int familiarCount = countOf(FamiliarDataSet::getModelList()) / gradeCount;
    ui::Text(section->root()).set(FamiliarDataSet::getFamiliarGrade(heaviest(condition->gradeWeights) + 1));
    section->setTotal(1.f);
    // Ids are taken to run from 1 up to the count, and the chance is even: with 12 familiars each
    // row gets 1/12. An id without a model gives no row.
    for (int id = 1; id <= familiarCount; ++id) {
      const auto model = FamiliarDataSet::getModel(id, 0);
      if (!model) continue;
      section->add(SlotResultItemRate::MakeParam(FamiliarDataSet::getFamiliarName(id), 1.f / familiarCount,
                                                 FamiliarDataSet::getFamiliarIcon(model->idx)));
    }
  }
};

// Registers a popup under the type that typeFor gives for its kind of box, the same mapping
// SlotResultRewardBtn uses to choose what a tap opens. The sample parameters name box 1 of that
// kind.
template <class Popup>
bool addRow(Target box, const char* layout) {
  return UIMeta::popup<Popup>(Popup::typeFor(box), layout).sample([box] { return Popup::MakeParam(box, 1); }).add();
}

// The array exists for its initialisers, which run at program start-up and register the four
// popups.
const bool registered[] = {
    addRow<PopupResultItemRateEnum>(Target::RandomResource, "reward/PopupResultItemRateEnum"),
    addRow<PopupResultItemRateHero>(Target::RandomHeroCondition, "reward/PopupHeroRate"),
    addRow<PopupResultItemRateEquipment>(Target::RandomEquipmentCondition, "reward/PopupResultItemRateEquipment"),
    addRow<PopupResultItemRateFamiliar>(Target::RandomFamiliarCondition, "reward/PopupResultItemRateFamiliar"),
};

}  // namespace
