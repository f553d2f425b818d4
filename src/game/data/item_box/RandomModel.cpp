/*
 * Reads the weights of random boxes and works out the chances that follow from them. For hero
 * boxes setdata also sums the attribute and grade weights, and the rate methods divide by those
 * sums, so it has to run before them.
 */
#include "game/data/item_box/RandomModel.h"

#include "base/Saturated.h"
#include "base/Text.h"
#include "game/data/hero/HeroModel.h"
#include "game/data_set/PickRandomItemDataSet.h"

namespace {

// The casts keep the fraction that integer division would drop: 1 of 4 gives 0.25, not 0. An empty
// whole gives 0 instead of a division by zero.
float share(int part, int whole) { return whole == 0 ? 0 : static_cast<float>(part) / static_cast<float>(whole); }

}  // namespace

void RandomHeroModel::setdata(const Json& json) { BEAN_FILL(json, id, hero_id, weight); }

// The totals are added to and not reset, so this expects a freshly made object.
void RandomHeroConditionModel::setdata(const Json& json) {
  BEAN_FILL(json, id);
  for (const auto element : PickRandomItemDataSet::Elements) {
    // The inner assignment stores the weight and passes the same value on to the total.
    addSaturated(totalAttributeWeight,
                 attributeWeightDic[element] = json.at(text::lower(enumName(element)) + "_weight").asInt());
  }
  for (const int grade : PickRandomItemDataSet::Grades) {
    addSaturated(totalGradeWeight, gradeWeightDic[grade] = json.at(fmt::format("grade{}_weight", grade)).asInt());
  }
}

float RandomHeroConditionModel::GetGradeRate(int grade) const {
  return share(valueOr(gradeWeightDic, grade), totalGradeWeight);
}

OrderedMap<int, float> RandomHeroConditionModel::GetRateDic() const {
  OrderedMap<int, float> rates;
  // This order, and not the order of the weights in the row, puts the best grade first.
  for (const int grade : {3, 2, 1}) {
    for (const auto& [attribute, weight] : attributeWeightDic) {
      // Heroes that cannot be drawn are left out of the result altogether; they do not appear with
      // a rate of 0.
      if (weight < 1 || valueOr(gradeWeightDic, grade) < 1) continue;
      const auto pool = PickRandomItemDataSet::GetAttributeHeroModelList(attribute, grade);
      // Attribute, grade and hero are independent draws, so their chances multiply. Weight 1 of 4,
      // grade rate 0.1 and a pool of 5 give 0.25 * 0.1 * 0.2 = 0.005 for each hero. An empty pool
      // adds no entry.
      const float rate = share(weight, totalAttributeWeight) * GetGradeRate(grade) * share(1, countOf(pool));
      for (const auto& hero : pool) rates[hero->id] = rate;
    }
  }
  return rates;
}

void RandomResourceModel::setdata(const Json& json) {
  BEAN_FILL(json, id, reward_id, reward_amount, weight);
  read(json, "reward_type", rewardType);
}

void RandomEquipModel::setdata(const Json& json) { BEAN_FILL(json, id, equipment_id, tier, rarity, weight); }

void RandomEquipConditionModel::setdata(const Json& json) {
  BEAN_FILL(json, id, advanced_weight, rare_weight, epic_weight, legendary_weight, weapon_weight, armor_weight,
            accessory_weight);
  // The key is built with the old value of the counter, so the first element reads "tier1_weight"
  // and the fifth "tier5_weight".
  for (int tier = 1; int& weight : tierWeights) read(json, fmt::format("tier{}_weight", tier++), weight);
}

void RandomFamiliarConditionModel::setdata(const Json& json) {
  BEAN_FILL(json, id);
  // Element 0 holds grade 1, and so on up to grade 9.
  for (int grade = 1; int& weight : gradeWeights) read(json, fmt::format("grade{}_weight", grade++), weight);
}
