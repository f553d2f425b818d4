/*
 * Covers the values that vessel, component, familiar and facility records derive from their raw
 * fields. The first tests build records straight from JSON through record<T>, and PlayerVelkor
 * also needs its model table loaded beforehand. The facility tests open a Session and work on the
 * heroes and facilities of the data sets, which one of them rewrites to stage a ranking.
 */
#include "game/data/familiar/FamiliarModel.h"
#include "game/data/hero/Hero.h"
#include "game/data/hero/HeroModel.h"
#include "game/data/hero/HeroTables.h"
#include "game/data/velkor/FacilityUtil.h"
#include "game/data/velkor/PlayerFacility.h"
#include "game/data/velkor/PlayerVelkor.h"
#include "game/data/velkor/VelkorComponent.h"
#include "game/data_set/FacilityDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/VelkorDataSet.h"
#include "support/Session.h"

namespace {

using testing::ElementsAre;

template <class T>
Ref<T> record(std::string_view json) {
  return Bean::makeBean<T>(Json::parse(json));
}

TEST(PlayerVelkor, SumsTheEffectsOfOwnedVesselsOnce) {
  VelkorDataSet::initModel(Json::parse(R"({"velkor_model_set": {"velkor_const": {}, "velkor_model": [
      {"id": 1, "stat_value": 5}, {"id": 2, "stat_value": 1}, {"id": 3, "stat_value": 10}]}})"));
  EXPECT_THAT(record<PlayerVelkor>(R"({"have_velkor_list": ""})")->have_velkor_id, ElementsAre());

  const auto velkor = record<PlayerVelkor>(R"({"have_velkor_list": "1 3 9"})");
  // Id 9 has no model row and adds nothing, so 1 and 3 give 5 + 10 = 15. Adding 2 raises the sum
  // by 1, and adding the owned 3 again changes neither the sum nor the list.
  EXPECT_EQ(velkor->TotalEffectValue, 15);
  velkor->addVelkor(2);
  velkor->addVelkor(3);
  EXPECT_EQ(velkor->TotalEffectValue, 16);
  EXPECT_THAT(velkor->have_velkor_id, ElementsAre(1, 3, 9, 2));
}

TEST(VelkorComponent, SortsItsAbilitiesAndSumsRepeats) {
  const auto component = record<VelkorComponent>(R"({"type": "Gear", "velkor_component_id": 3, "grade": 2, "level": 3,
      "ability_type_1": "Atk", "ability_value_1": "2", "ability_type_2": "IncMetalEarn", "ability_value_2": "1.5",
      "ability_type_3": "Atk", "ability_value_3": "3"})");
  // Atk appears twice and is summed, 2 + 3 = 5. IncMetalEarn is a feature and goes to the other
  // map, which leaves one entry here.
  EXPECT_EQ(component->statDic.size(), 1u);
  EXPECT_EQ(component->statDic.at(StatType::Atk), 5);
  EXPECT_EQ(component->featureTypeDic.at(FeatureType::IncMetalEarn), 1.5);
  EXPECT_EQ(component->SellMetal(), 113);
  // The price is worked out from the current fields at each call, so clearing the id of a finished
  // record is enough to make it 0.
  component->velkor_component_id = 0;
  EXPECT_EQ(component->SellMetal(), 0);
}

TEST(FamiliarModel, TheTierOpensTwoToFourEffects) {
  const auto model =
      record<FamiliarModel>(R"({"tier_effect_1": 11, "tier_effect_2": 12, "tier_effect_3": 13, "tier_effect_4": 14})");
  // The first two effects are open at tier 1, the third by tier 3 and the fourth by tier 6.
  for (const auto& [tier, effects] :
       std::vector<std::pair<int, std::vector<int>>>{{1, {11, 12}}, {3, {11, 12, 13}}, {6, {11, 12, 13, 14}}}) {
    model->tier = tier;
    EXPECT_EQ(model->GetAvailableGradeEffectList(), effects) << tier;
  }
}

TEST(FacilityUtil, KeepsTheTwoBestHeroesThatAreFree) {
  using Morvek::FacilityType;
  Session session(Account::Veteran);
  // None of the veteran's crew at work yet.
  FacilityDataSet::SetPlayerFacilityList(
      Json::parse(R"([{"facility_type": "Bridge"}, {"facility_type": "SteelMill"}, {"facility_type": "Kitchen"}])"));
  // Three heroes A, B and C, whose kitchen aptitudes rank as asked.
  const RefList<Hero> heroes{HeroDataSet::getHero(1001), HeroDataSet::getHero(1002), HeroDataSet::getHero(1003)};
  // Gives hero i the aptitude row whose id is ranks[i] and makes that row a kitchen one;
  // facility_id_1 is cleared so that the hero's other aptitude does not count. The edits go into
  // the data set's own models and outlast the call, so each call sets all three heroes again.
  const auto pick = [&](std::array<int, 3> ranks) {
    for (int i = 0; i < 3; ++i) {
      const auto model = HeroDataSet::getHeroModel(heroes[i]->hero_id);
      model->facility_id_1 = 0;
      model->facility_id_2 = ranks[i];
      HeroDataSet::getFacilityModel(ranks[i])->facilityType = FacilityType::Kitchen;
    }
    return FacilityUtil::autoSetHero(FacilityType::Kitchen, heroes);
  };
  // The pair is not sorted by rank. With 1, 3, 2 the weakest hero, 1001, loses the first place to
  // 1003 while 1002 keeps the second; with equal ranks the earlier heroes stay.
  EXPECT_EQ(pick({1, 3, 2}), std::pair(1003, 1002));
  EXPECT_EQ(pick({2, 1, 3}), std::pair(1001, 1003));
  EXPECT_EQ(pick({1, 1, 1}), std::pair(1001, 1002));

  FacilityDataSet::SetPlayerFacilityList(
      Json::parse(R"([{"facility_type": "Bridge", "hero1": 1001}, {"facility_type": "Kitchen", "hero2": 1002}])"));
  // Hero 1001 ranks highest but works on the Bridge and is passed over. Hero 1002 already works in
  // the Kitchen, the place being filled, and can still be chosen.
  EXPECT_EQ(pick({3, 2, 1}), std::pair(1002, 1003));
}

// Every stat bonus of a facility at each of its levels, and of a crew card, reads signed, as the features' bonuses and
// the training room's do: "+0%" before the first level, never a bare "0%". (A facility's cap reads as a level.)
TEST(FacilityUtil, EveryStatBonusOfAFacilityAndOfACrewCardIsSigned) {
  Session session;
  const auto expectSigned = [](const FacilityUtil::AbilityTexts& texts, const std::string& where) {
    EXPECT_THAT(texts.second, testing::MatchesRegex("[-+].+")) << where << ": " << texts.first;
  };
  // Counts the texts checked, since with empty tables the loops below would pass without testing
  // anything.
  int lines = 0;
  for (const auto& model : FacilityDataSet::GetFacilityModelList()) {
    for (const auto& level : FacilityDataSet::GetFacilityLevelModelList(model->facility_type)) {
      for (const int place : {1, 2}) {
        if ((place == 1 ? model->statType1 : model->statType2) == StatType::None) continue;
        expectSigned(FacilityUtil::getLocaleData(place, *model, *level),
                     fmt::format("{} at level {}", enumName(model->facility_type), level->level));
        ++lines;
      }
    }
  }
  for (const auto& hero : HeroDataSet::getHeroModelList()) {
    for (const auto& aptitude : {hero->getFacilityModel1(), hero->getFacilityModel2()}) {
      if (!aptitude || aptitude->statType == StatType::None) continue;
      expectSigned(FacilityUtil::getLocaleData(*aptitude), fmt::format("hero {}", hero->id));
      ++lines;
    }
  }
  EXPECT_GT(lines, 0);
}

}  // namespace
