/*
 * Checks how hero, captain and alchemy records read their raw fields and what they work out from
 * them. Most tests build a record from a short JSON text with recordOf, or load whole tables into
 * a data set first when the record looks up other rows. The inputs lean towards the edges: levels
 * on either side of a threshold, broken list entries, missing weights and unknown names.
 */
#include "base/Error.h"
#include "game/data/alchemy/AlchemyTables.h"
#include "game/data/alchemy/PlayerAlchemy.h"
#include "game/data/captain/CaptainLooks.h"
#include "game/data/captain/CaptainModel.h"
#include "game/data/captain/CaptainTraits.h"
#include "game/data/captain/CaptainView.h"
#include "game/data/combat/CombatEffectData.h"
#include "game/data/gacha/GachaModel.h"
#include "game/data/hero/Hero.h"
#include "game/data/hero/HeroRevealModel.h"
#include "game/data_set/AlchemyDataSet.h"
#include "game/data_set/CaptainDataSet.h"
#include "support/Records.h"
#include "support/Testing.h"

using testing::ElementsAre;

TEST(HeroRecords, LevelsRoundAsTheirUseAsks) {
  for (const auto& [level, inArena] : {std::pair{0, 0}, {1, 1}, {20, 1}, {21, 2}, {137, 7}}) {
    // An arena defence takes a twentieth of the level, rounded up: 20 gives 1, 21 gives 2, and 137
    // / 20 = 6.85 gives 7. Level 0 stays 0.
    EXPECT_EQ(Hero::levelInParty(level, Party::PartyType::ArenaDefense), inArena);
    EXPECT_EQ(Hero::levelInParty(level, Party::PartyType::Basic), level);
  }
  // The thresholds depend on the skill: skill 0 rises to 2 at level 120, while skill 3 is still at
  // 2 at level 279 and reaches 3 at 280.
  for (const auto& [skill, level, expected] :
       {std::tuple{0, 119, 1}, {0, 120, 2}, {1, 245, 3}, {3, 279, 2}, {3, 280, 3}, {4, 299, 2}}) {
    EXPECT_EQ(Hero::CalcNormalSkillLevel(skill, level), expected) << skill << " at " << level;
  }
}

TEST(HeroRecords, RankLimitsTheRevealLevelWhoseBonusesGrowWithItsSquare) {
  // The stored level is cut to what the rank allows, 45 to 30 and 150 to 100, and never falls
  // below 0. The two extreme grades guard the arithmetic of the limit, since adding an awakening
  // to 2147483647 would leave the range of an int.
  for (const auto& [grade, awake, stored, applied] :
       {std::tuple{3, 0, 45, 30}, {6, 5, 150, 100}, {3, 0, -3, 0}, {-2147483646, 0, 50, 0}, {2147483647, 1, 50, 50}}) {
    Hero hero(1, grade, 0);
    hero.awake = awake;
    hero.reveal_level = stored;
    EXPECT_EQ(hero.GetApplyRevealLevel(), applied);
  }
  const auto reveal = recordOf<HeroRevealModel>(
      R"({"stat_type": "Def", "stat_value": 50, "reveal_type": "Atk", "reveal_value": 20, "relic_type": "Leo"})");
  EXPECT_FLOAT_EQ(reveal->GetBaseStatBonus(50), 75);
  EXPECT_FLOAT_EQ(reveal->GetRevealStatBonus(10).at(StatType::Atk), 0.2f);
  // Names of stats are matched with their case, so "def" is refused.
  EXPECT_THROW(recordOf<HeroRevealModel>(R"({"stat_type": "def", "reveal_type": "Atk", "relic_type": "Leo"})"), Error);
}

TEST(CaptainRecords, ATraitLosesOnlyTheEntryWhoseValueItsLevelLacks) {
  // The entry that uses {v2} comes first and the level gives "-" for it; the one that uses {v1}
  // must survive it.
  const auto trait = recordOf<CaptainTraitModel>(R"({"id": 7, "base_group": "PlayerGroup", "target_base": "All",
      "data": "Passive|StatType:Def Value:{v2},Passive|StatType:Atk Value:{v1}"})");
  const auto level =
      recordOf<CaptainTraitLevelModel>(R"({"trait_id": 7, "level": 1, "value1": "0.25", "value2": "-"})");
  LogCapture log;
  const auto effects = CombatEffectData::MakeCaptainTraitEffectData(*trait, *level);
  ASSERT_EQ(effects.size(), 1u);
  EXPECT_EQ(effects[0].as<CombatEffectPassiveStat>()->statValue, 0.25f);
  EXPECT_TRUE(log.saw("7 :: captain trait effect - empty value2"));
}

TEST(CaptainRecords, ACostumeSumsItsKnownEffectsAndSwapsTheHairItCovers) {
  CaptainDataSet::initLooks(Json::parse(R"({
      "captain_skin_effect_model": [{"id": 5, "effect_type": "Atk", "effect_value": "0.1"}, {"id": 7, "effect_type": "Atk", "effect_value": "0.2"}],
      "captain_skin_model": [{"id": 1, "effect_list": "5 x 6 7", "costume_hair_list": "101,2"}]})"));
  const auto skin = CaptainDataSet::GetCaptainSkinModel(1);
  // Of "5 x 6 7", x is no number and 6 has no effect row, so both are dropped.
  EXPECT_THAT(skin->effectList, ElementsAre(5, 7));
  // In plain doubles 0.1 + 0.2 does not equal 0.3, so this exact comparison also pins how the
  // bonus is summed.
  EXPECT_EQ(skin->GetCostumeStatBonus(StatType::Atk), 0.3);

  const auto hair = recordOf<CaptainStyleHairModel>(R"({"id": 101, "asset_key": "a/bob.asset", "img_key": "bob"})");
  // The pair "101,2" gives hair 101 its variant 2: the path gains a costume_hair folder and the
  // name a _2.
  EXPECT_EQ(hair->getAssetKey(skin), "a/costume_hair/bob_2.asset");
  hair->id = 102;
  // Hair 102 is not in the costume's list and keeps its own asset.
  EXPECT_EQ(hair->getAssetKey(skin), "a/bob.asset");
}

TEST(CaptainRecords, ARowGivesEachOfItsSevenResistancesAndRefusesAnyOtherStat) {
  const auto row = recordOf<CaptainModel>(R"({"base_resist_all": 1, "base_resist_fire": 2, "base_resist_water": 3,
      "base_resist_earth": 4, "base_resist_wind": 5, "base_resist_debuff": 6, "base_resist_cc": 7, "base_atk": 8})");
  using enum StatType;
  // The values all differ, so a stat read from a neighbour's column would show.
  const std::pair<StatType, float> cases[] = {{ResistAll, 1},  {ResistFire, 2},   {ResistWater, 3}, {ResistEarth, 4},
                                              {ResistWind, 5}, {ResistDebuff, 6}, {ResistCC, 7}};
  for (const auto& [type, value] : cases) EXPECT_EQ(row->getResistStat(type), value) << enumName(type);
  // Attack is in the row, yet it is refused because it is no resistance.
  for (const auto type : {ResistChaos, Atk}) EXPECT_THROW(row->getResistStat(type), Error) << enumName(type);
}

TEST(CaptainRecords, AViewOfACaptainTakesTheRankFromTheCaptain) {
  const auto captain = recordOf<PlayerCaptain>(
      R"({"grade": 4, "awake": 2, "captain_view": {"gender": "Male", "hair_idx": 105, "grade": 1, "velkor_id": 3}})");
  const CaptainView view(*captain);
  // The hair comes from the nested view, but grade 4 and awakening 2 replace what the view says,
  // and its velkor_id 3 is not carried over.
  EXPECT_EQ(std::tuple(view.hair_idx, view.grade, view.awake, view.velkor_id), std::tuple(105, 4, 2, 0));
  LogCapture log;
  EXPECT_EQ(recordOf<CaptainView>(R"({"gender": "?"})")->gender, PlayerCaptain::Gender::Female);
}

TEST(AlchemyRecords, ShortOffersZeroWeightsAndEmptyResultsAreHarmless) {
  LogCapture log;
  AlchemyDataSet::InitModel(
      Json::parse(R"({"alchemy_data_set": {"alchemy_const_model": {"max_tier": 1, "hero_count": 2, "tier_1_open": 3},
      "alchemy_level_model": [{"level": 1, "advanced": 3, "epic": 1}, {"level": 2}], "alchemy_special_pool_str": "1,101 1,102  2,201 7 x,5 2,202"}})"));
  const auto offers = recordOf<PlayerAlchemy>(
      R"({"tier1_hero_data": "1_Weapon_2 2_Armor_1 3_Armor_1", "tier2_hero_data": "4_Armor_9"})");
  // Three heroes are offered, but hero_count is 2.
  EXPECT_EQ(offers->HeroDataList(1)->size(), 2u);
  EXPECT_EQ(offers->HeroDataList(2)->at(0).count, 9);
  EXPECT_TRUE(offers->HeroDataList(3)->empty());
  // Tier 3 without data gives an empty list, while tier 6 gives null, so a caller has to tell the
  // two apart.
  EXPECT_EQ(offers->HeroDataList(6), nullptr);

  // Weights are shares of their sum: 1 / (3 + 1) = 25%. Level 2 has no weights, and its zero sum
  // gives 0.
  EXPECT_EQ(AlchemyDataSet::GetLevelModel(1)->getProb(Morvek::EquipRarity::Epic), 25);
  EXPECT_EQ(AlchemyDataSet::GetLevelModel(2)->getProb(Morvek::EquipRarity::Epic), 0);
  EXPECT_THAT(AlchemyDataSet::getSpecialHeroPoolList(1), ElementsAre(101, 102));
  EXPECT_THAT(AlchemyDataSet::getSpecialHeroPoolList(2), ElementsAre(201, 202)) << "broken entries are skipped";
  EXPECT_TRUE(log.saw("broken alchemy hero pool entry"));
  EXPECT_FALSE(AlchemyDataSet::IsAlchemyOpen());

  AlchemyDataSet::SetAlchemyResult(Json::parse(R"({"equipment_id": 5})"));
  const auto before = AlchemyDataSet::AlchemyResult();
  AlchemyDataSet::SetAlchemyResultList(Json::array());
  // An empty list leaves the earlier result in place.
  EXPECT_EQ(AlchemyDataSet::AlchemyResult(), before);
}
