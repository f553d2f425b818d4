/*
 * Checks how hero and captain stats are put together from level, rank, equipment, traits,
 * awakening and vessel. The tests open a session, change shared records in its data sets, and
 * compare the computed stat with a formula or with the product of its breakdown rows. Captain
 * stats are read from a CaptainCombatData built for the moment, so a test builds a new one after a
 * change. The last tests walk the game's tables and check that battles, heroes, pieces and traits
 * have the rows and texts they need.
 */
#include "base/Containers.h"
#include "game/combat/rules/CombatUnitInfo.h"
#include "game/data/captain/CaptainAwakening.h"
#include "game/data/captain/CaptainCombatData.h"
#include "game/data/captain/CaptainEquipment.h"
#include "game/data/captain/CaptainTables.h"
#include "game/data/captain/CaptainTraits.h"
#include "game/data/captain/PlayerCaptain.h"
#include "game/data/captain/PlayerCaptainPreset.h"
#include "game/data/equipment/EquipmentTables.h"
#include "game/data/equipment/PlayerEquipment.h"
#include "game/data/hero/Hero.h"
#include "game/data/hero/HeroModel.h"
#include "game/data/hero/HeroTables.h"
#include "game/data_set/CaptainDataSet.h"
#include "game/data_set/CarryingEffectDataSet.h"
#include "game/data_set/EquipmentDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "support/Records.h"
#include "support/Session.h"

namespace {

constexpr int Marwen = 1001;

// Uses the player's captain and first preset as they stand at the call, but only the traits given
// here, so a test decides which passives count.
Ref<CaptainCombatData> captainWith(RefList<PlayerCaptainTrait> traits = {}) {
  return makeRef<CaptainCombatData>(PlayerDataSet::GetPlayerCaptain(), CaptainDataSet::GetPlayerPreset(1), traits);
}

Ref<PlayerCaptainTrait> trait(int id, int level) {
  return Bean::makeBean<PlayerCaptainTrait>(Json::object({{"trait_id", id}, {"level", level}}));
}

}  // namespace

TEST(HeroStats, AttackCombinesItsSourcesEvenBeforeAPartyIsBuilt) {
  Session session;
  const auto hero = HeroDataSet::getHero(Marwen);
  hero->grade = 2;
  hero->level = 11;
  const auto worn = makeRef<PlayerEquipment>(10011, 1, Morvek::EquipRarity::Advanced);
  worn->is_equip = true;
  // The second weapon is held but not worn: it adds nothing to the flat attack and counts only
  // towards the bonus for what is held.
  hero->UpdateEquipStat({worn, makeRef<PlayerEquipment>(10011, 2, Morvek::EquipRarity::Advanced)}, nullptr);

  // Promotion, the worn weapon, the level, the bonus of both weapons held, and her own carrying effect.
  const double attack = (122 * 1.25 + 30) * std::pow(1.045, 10) * 1.03 * 1.02;
  EXPECT_NEAR(hero->GetStatValue(StatType::Atk).toDouble(), attack, 0.01);
  // With true the result is the gain of one more level: another factor of 1.045 adds 0.045 of the
  // present attack.
  EXPECT_NEAR(hero->GetStatValue(StatType::Atk, true).toDouble(), attack * 0.045, 0.01);
  EXPECT_EQ(hero->GetStatValueSoulLink(StatType::AtkSpdRatio), 0);
}

TEST(HeroStats, TheTermsOfTheBreakdownMultiplyToTheAttack) {
  Session session(Account::Veteran);
  // The veteran's figures take the captain into account, so his combat data is set before a stat
  // is read.
  PlayerDataSet::setCaptainCombatData(captainWith());
  const auto hero = HeroDataSet::getHero(1048);
  // The first three rows are amounts and are added; rows 3 to 17 are factors. Row 18 does not
  // exist and reads 0, so running the loop one step further would wipe out the product.
  BBNumber product = hero->GetAtkStatValue(0) + hero->GetAtkStatValue(1) + hero->GetAtkStatValue(2);
  for (int index = 3; index <= 17; ++index) product *= hero->GetAtkStatValue(index);
  // Compared as a ratio, so that the tolerance does not depend on how large the attack is.
  EXPECT_NEAR((product / hero->CalcBaseAtk(hero->level)).toDouble(), 1, 1e-5);
  EXPECT_GT(hero->GetAtkStatValue(1), 0) << "the pieces are loaded before their hero";
  EXPECT_GT(hero->GetAtkStatValue(9), 1);
  EXPECT_EQ(hero->GetAtkStatValue(18), 0);
  EXPECT_GE(hero->GetIndoorStatValue().at(StatType::Atk), hero->CalcBaseAtk(hero->level));
}

// The veteran's awakened knights have the crew bonuses that their awakenings bring, as an awakening in play gives them:
// the row of the breakdown counts each one's own.
TEST(HeroStats, AnAwakenedVeteranKnightCountsItsAwakeningsCrewBonus) {
  Session session(Account::Veteran);
  PlayerDataSet::setCaptainCombatData(captainWith());
  int awakened = 0;
  for (const auto& hero : HeroDataSet::getHeroList()) {
    if (hero->awake == 0) continue;
    ++awakened;
    const auto effect = CarryingEffectDataSet::GetModel(hero->heroModel()->awaken_effect_1);
    ASSERT_TRUE(effect);
    // The crew bonus grows with the awakenings: an effect of 0.05 on a knight awakened twice would
    // make the row 1 + 0.05 * 2 = 1.1.
    EXPECT_NEAR(hero->GetAtkStatValue(7).toDouble(), 1 + effect->effect_num * static_cast<float>(hero->awake), 1e-4)
        << hero->hero_id;
  }
  // Without an awakened knight the loop would pass having checked nothing.
  EXPECT_GT(awakened, 0);
}

// The rows of the attack aboard, own attack first, multiply out to it: each of the vessel's factors as it counts,
// the captain's level among them.
TEST(HeroStats, TheRowsOfTheAttackAboardMultiplyToIt) {
  Session session(Account::Veteran);
  PlayerDataSet::setCaptainCombatData(captainWith());
  ASSERT_GT(PlayerDataSet::player()->level, 1) << "a level whose factor is more than nothing";
  const auto hero = HeroDataSet::getHero(1048);
  BBNumber product = hero->GetStatValueSoulLink(StatType::Atk);
  // Four factors follow the hero's own attack; row 5 is past the end and reads 0, as checked
  // below.
  for (int index = 1; index <= 4; ++index) product *= hero->GetVelkorAtkStatValue(index);
  EXPECT_NEAR((product / hero->GetIndoorStatValue().at(StatType::Atk)).toDouble(), 1, 1e-5);
  EXPECT_EQ(hero->GetVelkorAtkStatValue(5), 0);
}

TEST(CaptainStats, ALaterPassiveReplacesAnEarlierOne) {
  Session session;
  // Trait 1 is given twice, and its later level 1 counts in place of level 3, so the base of 120
  // rises by 10%. Trait 2 at level 0 adds nothing.
  EXPECT_NEAR(captainWith({trait(1, 3), trait(1, 1), trait(2, 0)})->CalcBaseAtk(1).toDouble(), 120 * 1.1, 1e-3);
}

// A trait of the captain's attack raises his own attack, before his equipment's is added: with his weapon he gains
// what he gains without it, and without it his attack rises by the trait's percent.
TEST(CaptainStats, ATraitRaisesTheCaptainsOwnAttackAndNotWhatHisEquipmentAdds) {
  Session session(Account::Veteran);
  const auto attack = [](RefList<PlayerCaptainTrait> traits) { return captainWith(std::move(traits))->CalcBaseAtk(1); };
  const auto strongArm = RefList<PlayerCaptainTrait>{trait(1, 3)};
  const double percent = captainWith(strongArm)->GetPassiveStat(StatType::Atk).toDouble();
  ASSERT_GT(percent, 0);
  ASSERT_GT(captainWith()->GetEquipStat(StatType::Atk), 0) << "a captain who wears a weapon";
  // Taken before the preset is emptied. With an own attack of 100, a weapon of 50 and a trait of
  // 10%, the gain is 160 - 150 = 10, the same as 110 - 100 without the weapon.
  const BBNumber armedGain = attack(strongArm) - attack({});

  const auto preset = CaptainDataSet::GetPlayerPreset(1);
  // Piece number 0 stands for an empty slot, as the next check confirms.
  for (const auto part : keysOf(preset->equipDic)) preset->equipDic[part] = 0;
  ASSERT_EQ(captainWith()->GetEquipStat(StatType::Atk), 0);
  EXPECT_NEAR((attack(strongArm) / attack({})).toDouble(), 1 + percent, 1e-6);
  EXPECT_NEAR((armedGain / (attack(strongArm) - attack({}))).toDouble(), 1, 1e-6);
}

TEST(CaptainStats, AnUnwornPieceLendsItsWearBonusToCriticalChanceButNotToAttack) {
  Session session;
  // The attack and critical chance are read before the armor is owned, as the baseline for the
  // later results.
  const auto before = captainWith();
  const BBNumber attack = before->CalcBaseAtk(1);
  const BBNumber critical = before->CalcBaseCritProb();

  // An armor: its own effect is on defence, and its wear effect is number 4.
  PlayerDataSet::GetPlayerCaptain()->SetCaptainEquip(Json::object({{"equipment_id", 20}}));
  const auto effect = CaptainDataSet::GetEquipEffectModel(4, 0);
  // The effect row is shared by the session, so this edit and those to its stat type reach the
  // captain data built afterwards.
  effect->targetBase = CombatTargetModel::TargetBase::All;
  EXPECT_EQ(captainWith()->CalcBaseAtk(1), attack);
  effect->statType = StatType::CritProb;
  EXPECT_EQ(captainWith()->CalcBaseCritProb(), critical + effect->value);

  effect->statType = StatType::Atk;
  CaptainDataSet::GetPlayerPreset(1)->equipDic[Morvek::EquipPart::Armor] = 20;
  // Once the armor is worn, the same effect does count for attack: its own effect is on defence,
  // so the 5% comes from the wear effect.
  EXPECT_NEAR((captainWith()->CalcBaseAtk(1) / attack).toDouble(), 1.05, 1e-6);
}

TEST(CaptainStats, EveryCaptainFightsWithTheSkillOfThePlayersOwnAwakening) {
  Session session;
  const auto own = PlayerDataSet::GetPlayerCaptain();
  // A copy, so that the two awakenings can be set apart from each other.
  const auto rival = makeRef<PlayerCaptain>(*own);
  const auto skillOf = [&](int ownAwake, int rivalAwake) {
    own->awake = ownAwake;
    rival->awake = rivalAwake;
    const auto data =
        makeRef<CaptainCombatData>(rival, CaptainDataSet::GetPlayerPreset(1), RefList<PlayerCaptainTrait>{});
    const auto info = CombatUnitInfo::ofCaptain(data, 1, UnitType::enemy_captain);
    // The unit still shows the rival's own awakening; only the skill follows the player's.
    EXPECT_EQ(info->m_awake, rivalAwake);
    return info->m_combatSkillModel ? info->m_combatSkillModel->type : CombatSkillModel::Type::None;
  };
  EXPECT_EQ(skillOf(0, 1), CombatSkillModel::Type::Normal);
  EXPECT_EQ(skillOf(1, 0), CombatSkillModel::Type::Awaken);
}

TEST(CaptainStats, EveryBattleOfTheCaptainFieldsItsBossFirst) {
  Session session;
  const auto expectSide = [](const auto& battle, const RefList<CombatUnitInfo>& side) {
    // A failed assertion here leaves only the lambda, so the remaining battles are still checked.
    // It also stops front() and back() from being called on an empty side.
    ASSERT_EQ(side.size(), battle->monsterList.size() + 1);
    EXPECT_EQ(side.front()->m_unitModelId, battle->boss_id);
    // Cells are numbered from 0 with the boss in the first, so the last monster stands in cell
    // size - 1.
    EXPECT_EQ(side.back()->cellIdx, countOf(side) - 1);
    EXPECT_EQ(side.back()->m_level, battle->monster_level);
  };
  for (const auto& battle : CaptainDataSet::GetPromoteBattleModelList())
    expectSide(battle, battle->MakePromoteBattleEnemyInfo());
  for (const auto& battle : CaptainDataSet::GetAwakenBattleStageModelList())
    expectSide(battle, battle->MakeAwakenBattleEnemyInfo());
}

TEST(HeroContent, EveryHeroPieceAndTraitHasItsRowsAndTexts) {
  Session session;
  // Started after the session, so that only the lookups below are judged. Many of their results
  // are dropped: a missing row or text is expected to show as a warning or an error in this log.
  LogCapture log;
  for (const auto& hero : HeroDataSet::getHeroModelList()) {
    for (const auto text :
         {HeroDataSet::GetName, HeroDataSet::GetJob, HeroDataSet::GetHeroComment, HeroDataSet::GetHeroRevealName})
      text(hero->id);
    for (const bool isPotential : {false, true}) HeroDataSet::GetRevealLocale(hero->id, isPotential, 10);
    for (const auto& skin : HeroDataSet::getHeroSkinModelList(hero->id)) HeroDataSet::GetStory(hero->id, skin->skin_id);
    for (int grade = 1; grade <= HeroDataSet::maxGrade(); ++grade) EXPECT_TRUE(hero->GetCarryingEffectModel(grade));
    EXPECT_TRUE(hero->gradeEffectModel1() && hero->gradeEffectModel2() && hero->gradeEffectModel3() &&
                hero->getFacilityModel1() && hero->getFacilityModel2());
  }
  for (const auto& piece : EquipmentDataSet::GetModelList())
    EquipmentDataSet::GetName(piece->id, EquipmentDataSet::getMaxTier());
  for (const auto& row : CaptainDataSet::GetCaptainTraitModelList()) {
    CaptainDataSet::GetTraitEffect(row->id, 0);
    EXPECT_FALSE(trait(row->id, CaptainDataSet::GetTraitMaxLevel(row->id))->GetTraitData().empty());
  }
  EXPECT_THAT(log.warnings, testing::IsEmpty());
  EXPECT_THAT(log.errors, testing::IsEmpty());
}
