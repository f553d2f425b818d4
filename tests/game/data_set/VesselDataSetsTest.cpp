/*
 * Checks the bonuses that the vessel's facilities, laboratory, familiars, relics, parts and
 * captain hand to costs, timers and combat units. Most tests load a small table into a data set,
 * add the player's rows and compare the answer with a total worked out by hand. Those that need
 * the sample tables or a moving clock open a Session first, and loading its tables again is
 * expected to drop the player's state. The data sets and the feature bonuses are static, so values
 * set in one test stay until something replaces them.
 */
#include "game/data/combat/CombatEffectData.h"
#include "game/data/familiar/Familiar.h"
#include "game/data/familiar/FamiliarEffectModel.h"
#include "game/data/feature/FeatureTypeManager.h"
#include "game/data_set/CaptainDataSet.h"
#include "game/data_set/CarryingEffectDataSet.h"
#include "game/data_set/FacilityDataSet.h"
#include "game/data_set/FamiliarDataSet.h"
#include "game/data_set/LaboratoryDataSet.h"
#include "game/data_set/RelicDataSet.h"
#include "game/data_set/VelkorComponentDataSet.h"
#include "game/data_set/VelkorDataSet.h"
#include "game/data_set/WastelandDataSet.h"
#include "support/Battle.h"
#include "support/Session.h"
#include "util/MM.h"
#include "util/TimeControl.h"

namespace {

using Morvek::FacilityType;

// Puts laboratory 1 under research that ends the given number of seconds from now. Nothing is
// announced here; that happens as the clock is stepped past the end.
void startResearch(int seconds) {
  VelkorDataSet::SetPlayerVelkor(
      Json::object({{"have_velkor_list", "1"},
                    {"laboratory_id", 1},
                    {"laboratory_level_up_at", TimeControl::getCurrentServerTime() + seconds}}));
}

TEST(FacilityDataSet, AFinishedResearchIsAnnouncedOnceAndNeverAfterAReload) {
  Session session;
  int announcements = 0;
  // Declared after the counter that its handler captures by reference, so it is destroyed before
  // the counter is.
  MM::Subscriptions heard;
  heard.add(MM::Key::VelkorReddot, MM::Handler([&] { ++announcements; }));
  startResearch(3);
  // Six seconds run three past the end of the research, which would show a second announcement if
  // the finish were reported on each tick.
  stepSeconds(6);
  EXPECT_EQ(announcements, 1);

  startResearch(3);
  // The reload comes while the research is still running and must drop the pending announcement,
  // so the count stays at 1.
  session.loadTables();
  stepSeconds(6);
  EXPECT_EQ(announcements, 1);
}

TEST(FacilityDataSet, BonusesAreNeutralUntilAFacilityOpens) {
  Session session;
  // The neutral value depends on how a bonus is applied: 1 for a factor, 0 for an amount that is
  // added.
  EXPECT_EQ(FacilityDataSet::GetKitchenMaxHpBonus(), 1);
  EXPECT_EQ(FacilityDataSet::GetFamiliarAtkBonus(), 0);
  EXPECT_EQ(FacilityDataSet::GetFamiliarAtkSpdBonus(), 1);

  FacilityDataSet::SetNewPlayerFacilityList(Json::parse(R"([{"facility_type": "Kitchen", "level": 11}])"));
  EXPECT_EQ(FacilityDataSet::GetKitchenMaxHpBonus(), 2);
  EXPECT_EQ(FacilityDataSet::GetKitchenStageImmune(), 1);
  // The mark of a new facility is separate from its bonus and lasts until RemoveNewFacility takes
  // it away.
  EXPECT_TRUE(FacilityDataSet::IsNewFacility(FacilityType::Kitchen));
  FacilityDataSet::RemoveNewFacility(FacilityType::Kitchen);
  EXPECT_FALSE(FacilityDataSet::IsNewFacility(FacilityType::Kitchen));
}

TEST(FacilityDataSet, FacilitiesAndComponentsFindTheirContents) {
  EXPECT_EQ(static_cast<int>(FacilityDataSet::GetContentsType(FacilityType::Laboratory)), 7);
  EXPECT_EQ(static_cast<int>(FacilityDataSet::GetContentsType(FacilityType::SteelMill)), 8);
  // 12 matches no facility with contents of its own, and the lookup answers NONE instead of
  // failing.
  EXPECT_EQ(FacilityDataSet::GetContentsType(FacilityType{12}), ContentsModel::ContentsType::NONE);
  EXPECT_EQ(static_cast<int>(VelkorComponentDataSet::GetContentsType(VelkorComponentType::Dessert)), 50);
  EXPECT_EQ(VelkorComponentDataSet::GetContentsType(VelkorComponentType::NONE), ContentsModel::ContentsType::NONE);
}

TEST(FacilityDataSet, ALevelUpCostsItsRowsEssenceAfterEveryBonusAndNothingPastTheLastLevel) {
  FacilityDataSet::InitModel(Json::parse(R"({"facility_model_set": {"facility_model": [{"facility_type": "Kitchen"}],
      "facility_level_model": [{"facility_type": "Kitchen", "level": 1, "level_up_cost": 1001}]}})"));
  using Source = FeatureData::FeatureListType;
  FeatureTypeManager::addFeatureData(Source::Facility,
                                     Json::parse(R"({"type": "Facility", "DecFacilityCost": "0.9"})"));
  // The same feature comes from two sources, and their factors multiply: 0.9 x 0.9 = 0.81, so 1001
  // becomes 810.81 and the fraction is dropped.
  FeatureTypeManager::addFeatureData(Source::Laboratory,
                                     Json::parse(R"({"type": "Laboratory", "DecFacilityCost": "0.9"})"));
  EXPECT_EQ(FacilityDataSet::GetFacilityLevelUpCost(FacilityType::Kitchen, 1), 810) << "1001 x 0.81, floored";
  LogCapture log;
  // The table has a row for level 1 only, so level 2 costs 0 and leaves a line in the log.
  EXPECT_EQ(FacilityDataSet::GetFacilityLevelUpCost(FacilityType::Kitchen, 2), 0);
  EXPECT_TRUE(log.saw("Get Facility level up cost error!! Level model is null."));
}

TEST(LaboratoryDataSet, BonusesCutCostAndTime) {
  LaboratoryDataSet::initModel(Json::parse(R"({"laboratory_model_set": {"laboratory_model": [{"id": 1, "max_level": 2}],
      "laboratory_level_model": [{"id": 1, "level": 1, "time": 3600, "cost": 1000}, {"id": 1, "level": 2, "time": -1, "cost": 5}]}})"));
  using Source = FeatureData::FeatureListType;
  // DecLaboratoryCost comes from both sources, 1000 x 0.81 = 810. IncLaboratorySpeed is multiplied
  // into the time rather than dividing it, so 3600 seconds become 2700.
  FeatureTypeManager::addFeatureData(
      Source::Facility,
      Json::parse(R"({"type": "Facility", "DecLaboratoryCost": "0.9", "IncLaboratorySpeed": "0.75"})"));
  FeatureTypeManager::addFeatureData(Source::Laboratory,
                                     Json::parse(R"({"type": "Laboratory", "DecLaboratoryCost": "0.9"})"));
  EXPECT_EQ(LaboratoryDataSet::getLevelUpCost(1, 1), 810);
  EXPECT_EQ(LaboratoryDataSet::getLevelUpTime(1, 1), 2700);
  // Level 2 has a row with a cost of 5, but it is also the laboratory's max_level, so there is
  // nothing left to pay for. Level 3 has no row and takes no time.
  EXPECT_EQ(LaboratoryDataSet::getLevelUpCost(1, 2), 0);
  EXPECT_EQ(LaboratoryDataSet::getLevelUpTime(1, 3), 0);
}

TEST(FamiliarDataSet, ADrawnFamiliarJoinsRisesOrGivesSouls) {
  Session session;
  const auto draw = [](int grade) {
    // The index joins the familiar's id and the grade drawn: 11 is familiar 1 at grade 1, and 14
    // is the same familiar at grade 4.
    FamiliarDataSet::updateFamiliarByFamiliarView(Json::object({{"familiar_idx", 10 + grade}, {"familiar_soul", 10}}));
  };
  draw(1);
  const auto familiar = FamiliarDataSet::getFamiliar(1);
  EXPECT_EQ(familiar->level, 1);
  EXPECT_FALSE(FamiliarDataSet::CanEvolution());
  // The first draw brings the familiar itself, and a repeated one adds its 10 souls, which is
  // enough to evolve.
  draw(1);
  EXPECT_TRUE(FamiliarDataSet::CanEvolution());

  draw(4);
  // The record fetched after the first draw is updated in place. It rises straight to the drawn
  // grade 4, and its 20 exp are the souls of the second and third draws.
  EXPECT_EQ(std::pair(familiar->grade, familiar->exp), std::pair(4, 20));
  EXPECT_FALSE(FamiliarDataSet::CanEvolution()) << "the last grade";
  familiar->level = 7;  // has no group effect row of its own
  // These lookups must still find what the familiar has gained by level 7 although one of the
  // tables has no row for that level.
  EXPECT_EQ(familiar->GetAvailableAuraList().size(), 2u);
  EXPECT_EQ(familiar->GetAvailableGroupEffect().size(), 1u);
  EXPECT_EQ(familiar->GetAvailableCombatEffectData().size(), 1u);
}

TEST(FamiliarDataSet, BrokenEffectsAreSkippedWithAWarning) {
  LogCapture log;
  FamiliarDataSet::initModel(Json::parse(R"({"familiar_model_set": {
      "familiar_effect_model": [{"id": 1, "effect_type": "CombatEffect", "effect_id": 5}],
      "familiar_combat_effect_model": [{"id": 5, "data": ""}]}})"));
  // Effect 1 exists but points at combat effect 5, whose data is empty, and effect 0 does not
  // exist. Each is left out with its own warning, so one broken row does not stop the list.
  EXPECT_TRUE(Familiar::GetCombatEffectDataList({1, 0}).empty());
  EXPECT_TRUE(log.saw("5 is empty data"));
  EXPECT_TRUE(log.saw("0 is invalid FamiliarEffect id"));
}

TEST(FamiliarDataSet, TranscendenceCompoundsExceptForCriticalDamage) {
  Session session;
  Json effects;
  for (const int effectId : {1, 3}) {  // attack, critical damage
    // Levels 1 and 2 are worth 2% and 4%. Level 99 of the third familiar adds nothing to either
    // total.
    for (const auto& [familiarId, level] : {std::pair(1, 1), {2, 2}, {3, 99}}) {
      effects.push(Json::object({{"familiar_id", familiarId}, {"effect_id", effectId}, {"level", level}}));
    }
  }
  effects.push(Json::object({{"familiar_id", 4}, {"effect_id", 999}, {"level", 1}}));  // unknown to the tables
  LogCapture log;
  FamiliarDataSet::SetFamiliarTranscendEffect(effects);
  // Attack compounds to 1.02 x 1.04 - 1 = 0.0608, while critical damage is the plain sum 0.02 +
  // 0.04. The tolerance is tight enough to tell the two apart.
  EXPECT_NEAR(FamiliarDataSet::getTranscendStatBonus(StatType::Atk).toDouble(), 1.02 * 1.04 - 1, 1e-9);
  EXPECT_NEAR(FamiliarDataSet::getTranscendStatBonus(StatType::CritMag).toDouble(), 0.06, 1e-9);
  EXPECT_TRUE(log.saw("999 is invalid transcend effect id"));
  // An unknown effect is a warning and not an error, and the known effects in the same list still
  // count.
  EXPECT_TRUE(log.errors.empty());

  FamiliarDataSet::setFamiliarList(Json::parse(R"([{"familiar_id": 1, "grade": 1, "is_equip": true}])"));
  EXPECT_TRUE(FamiliarDataSet::useFamiliar());
  // The reload clears the equipped familiar and the transcendence together.
  session.loadTables();
  EXPECT_FALSE(FamiliarDataSet::useFamiliar());
  EXPECT_EQ(FamiliarDataSet::getTranscendStatBonus(StatType::Atk), 0);
}

TEST(RelicDataSet, OnlyACompleteUnrestoredRelicLightsTheDot) {
  Json relic = Json::parse(R"({"relic_id": 11, "piece_1": true, "piece_2": true, "piece_3": true, "piece_4": true})");
  RelicDataSet::SetPlayerRelic(relic);
  EXPECT_FALSE(RelicDataSet::CanLevelUpRelic());
  // The fifth piece makes the relic ready to restore, which lights the dot, but it counts as owned
  // only once is_restore is set.
  RelicDataSet::SetPlayerRelic(relic.set("piece_5", true));
  EXPECT_TRUE(RelicDataSet::CanLevelUpRelic());
  EXPECT_FALSE(RelicDataSet::IsHaveRelic(11));
  RelicDataSet::SetPlayerRelic(relic.set("is_restore", true));
  EXPECT_FALSE(RelicDataSet::CanLevelUpRelic());
  EXPECT_TRUE(RelicDataSet::IsHaveRelic(11));
}

}  // namespace

TEST(VesselBonuses, EachReachesOnlyTheUnitsThatItNames) {
  Session session;
  VelkorDataSet::initModel(Json::parse(R"({"velkor_model_set": {"velkor_const": {},
      "velkor_model": [{"id": 1, "stat_value": 5}, {"id": 2, "stat_value": 10}]}})"));
  // Vessel 9 has no model and is passed over. The other two give 5 + 10 = 15 percent, read as
  // 0.15.
  VelkorDataSet::SetPlayerVelkor(Json::object({{"velkor_id", 1}, {"have_velkor_list", "1 2 9"}}));
  EXPECT_FLOAT_EQ(VelkorDataSet::GetVelkorAtkSpdEffect(), 0.15f) << "every owned vessel, without a battle";

  // A melee unit gets its own part and the one for everybody, 0.1 + 0.05, and a ranged unit only
  // the 0.05. The part with AtkSpdRatio answers for AtkSpd. The last part names no stat, so its 9
  // must not show up when StatType::None is asked for.
  WastelandDataSet::InitModel(Json::parse(R"({"wasteland_model_set": {
      "parts_model": [{"id": 1, "stat_type": "Atk", "feature_type": "NONE", "target": "Melee"},
                      {"id": 2, "stat_type": "Atk", "feature_type": "NONE", "target": "All"},
                      {"id": 3, "stat_type": "AtkSpdRatio", "feature_type": "NONE", "target": "All"},
                      {"id": 4, "stat_type": "None", "feature_type": "NONE", "target": "All"}],
      "parts_level_model": [{"velkor_parts_id": 1, "level": 1, "stat_value": 0.1}, {"velkor_parts_id": 2, "level": 1, "stat_value": 0.05},
                            {"velkor_parts_id": 3, "level": 1, "stat_value": 0.3}, {"velkor_parts_id": 4, "level": 1, "stat_value": 9}]}})"));
  WastelandDataSet::SetVelkorParts(
      Json::parse(R"([{"velkor_parts_id": 1, "level": 1}, {"velkor_parts_id": 2, "level": 1},
      {"velkor_parts_id": 3, "level": 1}, {"velkor_parts_id": 4, "level": 1}])"));

  // The effect is multiplied by the count carried, 0.02 x 3 = 0.06. Grade and awaken effects are
  // asked for separately and never mix, and the carried id 9 has no model and is skipped.
  CarryingEffectDataSet::initModel(Json::parse(R"({"carrying_effect_model_set": {"carrying_effect_model_list": [
      {"id": 1, "carry_type": "grade", "feature_type": "NONE", "effect_stat": "Atk", "effect_num": 0.02, "target": "Melee"},
      {"id": 2, "carry_type": "awaken", "feature_type": "NONE", "effect_stat": "Atk", "effect_num": 0.5, "target": "All"}]}})"));
  CarryingEffectDataSet::SetPlayerCarryingEffect(Json::parse(R"([{"carrying_effect_id": 1, "count": 3},
      {"carrying_effect_id": 2, "count": 1}, {"carrying_effect_id": 9, "count": 4}])"));

  // Each row whose grade has been reached counts: at grade 3 a melee unit has 0.1, and at grade 4
  // it has 0.1 + 0.2. A ranged unit gets nothing before the row for everybody at grade 4.
  CaptainDataSet::initModel(Json::parse(R"({"captain_model_set": {"captain_grade_effect_model": [
      {"id": 1, "grade": 2, "effect_stat": "Atk", "effect_num": 0.1, "target": "Melee"},
      {"id": 2, "grade": 4, "effect_stat": "Atk", "effect_num": 0.2, "target": "All"}]}})"));

  const auto melee = fighter();
  // A second unit rather than a copy of the reference, because its role is changed. The other one
  // keeps the role that fighter() gives it, which has to be a melee one for the totals below.
  auto ranged = fighter();
  ranged->m_unitRole = Morvek::Role::RangeDealer;
  using Carry = CarryingEffectModel::CarryType;
  struct Case {
    Ref<CombatUnitInfo> unit;
    double parts, partsSpeed, carried, captainAt1, captainAt3, captainAt4;
  };
  for (const auto& [unit, parts, partsSpeed, carried, captainAt1, captainAt3, captainAt4] :
       {Case{melee, 0.15, 0.3, 0.06, 0, 0.1, 0.3}, Case{ranged, 0.05, 0.3, 0, 0, 0, 0.2}}) {
    SCOPED_TRACE(enumName(unit->m_unitRole));
    EXPECT_NEAR(WastelandDataSet::GetPartsBuffStat(StatType::Atk, *unit).toDouble(), parts, 1e-6);
    EXPECT_NEAR(WastelandDataSet::GetPartsBuffStat(StatType::AtkSpd, *unit).toDouble(), partsSpeed, 1e-6);
    EXPECT_NEAR(WastelandDataSet::GetPartsBuffStat(StatType::None, *unit).toDouble(), 0, 1e-6);
    EXPECT_NEAR(CarryingEffectDataSet::GetCarryingEffectStat(*unit, Carry::grade, StatType::Atk), carried, 1e-6);
    EXPECT_NEAR(CaptainDataSet::GetCaptainGradeEffect(*unit, 1, StatType::Atk), captainAt1, 1e-6);
    EXPECT_NEAR(CaptainDataSet::GetCaptainGradeEffect(*unit, 3, StatType::Atk), captainAt3, 1e-6);
    EXPECT_NEAR(CaptainDataSet::GetCaptainGradeEffect(*unit, 4, StatType::Atk), captainAt4, 1e-6);
  }
  EXPECT_NEAR(CarryingEffectDataSet::GetCarryingEffectStat(*ranged, Carry::awaken, StatType::Atk), 0.5, 1e-6);
}
