/*
 * Checks how a unit's base stats are computed and what a running battle adds to them. The formula
 * tests call the static functions of CombatUnitInfo and compare the results with products written
 * out in the expectations. Other tests put such infos on the field with build and read the stats
 * back from the units with statOf. Which bonuses count depends on the battle's current game mode,
 * so the mode is entered before a stat is read. The last test lets a party built by the battle
 * itself fight a monster to the end.
 */
#include <set>

#include "game/data/captain/CaptainTraits.h"
#include "game/data/hero/Hero.h"
#include "game/data/hero/HeroModel.h"
#include "game/data/hero/HeroTables.h"
#include "game/data/player/Player.h"
#include "game/data/raid/PlayerRaid.h"
#include "game/data/raid/RaidModel.h"
#include "game/data/stage/CombatValue.h"
#include "game/data/stage/MonsterModel.h"
#include "game/data/stage/TestUnitData.h"
#include "game/data/tower/TowerModel.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/TrainingDataSet.h"
#include "game/logic/EnchantLogic.h"
#include "support/Battle.h"
#include "util/TimeControl.h"

namespace {

using enum StatType;
using testing::ElementsAre;

/// With the client's default tunables.
class StatModel : public BattleTest {
 protected:
  StatModel() { CombatValue::InitCombatValue(Json::array()); }

  // Reads the stat from the info, before any battle has touched it, and turns the big number into
  // a double for the matchers. statOf is the counterpart for a unit on the field.
  static double base(const Ref<CombatUnitInfo>& info, StatType type) { return info->GetBaseStat(type).toDouble(); }
};

TEST_F(StatModel, FormulasAndTheArenaRule) {
  const StatInputs inputs{.baseStat = 100,
                          .revealBaseStat = 20,
                          .levelBonus = 2,
                          .gradeBonus = 0.5,
                          .equipStat = 30,
                          .crestStat = 0.25,
                          .gradeCarryBonus = 1,
                          .captainEquipWearBonus = 0.5,
                          .revealBonus = 3};
  struct Case {
    StatType type;
    double usual;
    double inArena;
  };
  // The arena drops some bonuses. Atk is 200 * 1.25 * 2 * 2 * 1.5 * 4 = 6000 elsewhere and 750
  // there: a 2 and the 4 are gone, which equal 1 + gradeCarryBonus and 1 + revealBonus. CritProb
  // is a sum, 100 + 20 + 30 + 0.25 + 0.5 + 1 + 3 = 154.75, and loses just the 1. MaxHp starts from
  // 500 in the arena instead of 200, and ResistFire is the same in both.
  const Case cases[] = {
      {Atk, 200 * 1.25 * 2 * 2 * 1.5 * 4, 200 * 1.25 * 2 * 1.5},
      {MaxHp, 200 * 1.25 * 2 * 2 * 1.5 * 4, 500 * 1.25 * 2 * 1.5},
      {Def, 200 * 1.25 * 2 * 4, 200 * 1.25},
      {AtkSpd, 150.25 * 2 * 1.5, 150.25 * 1.5},
      {CritProb, 154.75, 153.75},
      {CritRes, 134.75, 133.75},
      {CritMag, 151.25, 150.25},
      {ResistFire, 150.75, 150.75},
  };
  for (const bool isArena : {false, true}) {
    // CalcBaseStat is static and gets no mode as an argument, so the battle's state has to be
    // switched before the call.
    battle.changeFSMState(isArena ? GameMode::ArenaReady : OnFoot);
    for (const auto& c : cases) {
      EXPECT_THAT(CombatUnitInfo::CalcBaseStat(c.type, inputs).toDouble(), about(isArena ? c.inArena : c.usual))
          << enumName(c.type);
    }
  }
  // With all inputs at their defaults the threat is still 1, not 0.
  EXPECT_EQ(CombatUnitInfo::CalcBaseThreat({}), 1);
}

TEST_F(StatModel, MonstersGrowWithTheStage) {
  MonsterModel model;
  model.monster_id = 1;
  model.base_atk = 1;
  model.base_def = 10;
  // The rows fit (1 + 0.05 * level) * 1.07^(level / 10) * 1.2^((level - 1) / 100), with both
  // quotients rounded down. Level 101 gives 6.05 * 1.07^10 * 1.2, while level 100 still lacks the
  // 1.2. At level 0 the last quotient is -1 rather than 0, hence 1 / 1.2.
  for (const auto [level, growth] : {std::pair{0, 1 / 1.2},
                                     {1, 1.05},
                                     {10, 1.5 * 1.07},
                                     {100, 6 * std::pow(1.07, 10)},
                                     {101, 6.05 * std::pow(1.07, 10) * 1.2}}) {
    const auto info = CombatUnitInfo::ofStageMonster(model, level, 0, false, 0);
    EXPECT_THAT(base(info, Atk), about(growth)) << level;
    // Integer division: defence gains one point per four full levels, so level 101 gives 10 + 25 =
    // 35.
    EXPECT_EQ(base(info, Def), 10 + level / 4);
  }
  // A scaled boss grows by another rule than a stage monster: 1.21 is 1.1 squared, for the
  // argument 2.
  EXPECT_THAT(base(CombatUnitInfo::ofScaledBoss(model, 2, 0), Atk), about(1.21));
}

TEST_F(StatModel, RaidAndTowerBosses) {
  RaidBossModel raidBoss;
  raidBoss.monster_id = 101;
  raidBoss.atk = 1;
  RaidBattleInfo raid;
  raid.tier = 2;
  raid.level = 3;
  raid.maxHp = 1000;
  raid.remainHp = 350;
  const auto info = CombatUnitInfo::ofRaidBoss(raidBoss, raid);
  // The value is near 375, so an absolute tolerance of 0.01 is still a tight check.
  EXPECT_NEAR(base(info, Atk), std::pow(1.08, 77), 0.01);
  EXPECT_THAT(base(info, Def), about(226));
  EXPECT_THAT(base(info, Penetration), about(102));
  build({fighter()}, {info});
  EXPECT_THAT(hp(enemy()), about(350)) << "the boss keeps what earlier attempts left it";
  EXPECT_THAT(statOf(enemy(), MaxHp), about(1000));

  TowerBossModel towerBoss;
  towerBoss.monster_id = 101;
  towerBoss.maxHp = 800;
  // A ratio of 0 means full health, not a dead boss: 0.5 leaves 400 of 800, and 0 leaves all 800.
  for (const auto [ratio, expected] : {std::pair{0.5f, 400}, {0, 800}}) {
    build({fighter()}, {CombatUnitInfo::ofTowerBoss(towerBoss, ratio, 0)});
    EXPECT_THAT(hp(enemy()), about(expected));
  }
}

// A hero whose row the tables lack is reported and adds nothing, and the others still count.
TEST_F(StatModel, TheRevealBonusPassesOverAHeroWithoutARow) {
  const auto known = HeroDataSet::getHeroList();
  const auto bonus = CombatUnitInfo::CalcHeroRevealStatBonus(known);
  auto stranger = makeRef<Hero>();
  stranger->hero_id = 999999;
  LogCapture log;
  RefList<Hero> heroes = known;
  // The stranger goes first, so a loop that stopped at it would lose the bonus of every known hero
  // and the sums would differ.
  heroes.insert(heroes.begin(), stranger);
  EXPECT_EQ(CombatUnitInfo::CalcHeroRevealStatBonus(heroes), bonus);
  EXPECT_TRUE(log.saw("hero 999999"));
}

TEST_F(StatModel, ThePartyGainsItsLayersOnBoard) {
  // A function rather than a value, so that the second battle gets infos which the first one never
  // held.
  const auto party = [] {
    return mapped(std::vector{19, 20, 45}, [](int level) {
      auto info = fighter({}, UnitType::hero);
      info->m_level = level;
      return info;
    });
  };
  PlayerDataSet::player()->level = 3;
  build(party(), {fighter()}, OnFoot);
  EXPECT_THAT(statOf(ally(), Atk), about(100));
  build(party(), {fighter()}, OnBoard);
  // The factors are 1.157625 and 3.06, so an attack of 100 on foot becomes about 354 on board. The
  // enemy stays at 100 in the same battle.
  EXPECT_THAT(statOf(ally(), Atk), about(100 * std::pow(1.05, 3) * (1.03 * 2 + 1)));
  EXPECT_THAT(statOf(ally(), CritMag), about(2));
  EXPECT_THAT(statOf(enemy(), Atk), about(100));
}

TEST_F(StatModel, TrainingsTraitsAndStageBuffsReachOnlyWhomTheyShould) {
  const auto party = [] {
    Side side{fighter({}, UnitType::hero), fighter({}, UnitType::hero)};
    side[1]->m_unitRole = Morvek::Role::RangeDealer;
    return side;
  };
  // Divides out the enchant bonus of the unit's role, which would otherwise blur the round numbers
  // expected below.
  const auto unenchanted = [](const CombatUnit& unit) {
    return statOf(unit, Atk) / (1 + EnchantLogic::GetEnchantStat(unit.unit_info->m_unitRole).toDouble());
  };
  const auto attacks = [&] { return std::vector{unenchanted(ally(0)), unenchanted(ally(1)), statOf(enemy(), Atk)}; };
  PlayerDataSet::player()->level = 1;
  // 10 % for all and 20 % for melee; then half as much again on the stages.
  TrainingDataSet::setPlayerTraining(Json::parse(R"([{"id": 1, "level": 5}, {"id": 3, "level": 5}])"));
  PlayerDataSet::SetPlayerBuff(Json::object(
      {{"buff_id", PlayerBuffModel::STAGE_ATK_BUFF_ID}, {"end_at", TimeControl::getCurrentServerTime() + 60}}));
  CombatMain::UpdateStageBuff();

  build(party(), {fighter()}, OnFoot);
  EXPECT_THAT(attacks(), ElementsAre(about(100), about(100), about(100)));
  build(party(), {fighter()}, OnBoard);
  // The two trainings add up before they multiply: 1 + 0.1 + 0.2 gives 130, where 1.1 * 1.2 would
  // give 132. The ranged hero gets only the 10 %.
  EXPECT_THAT(attacks(), ElementsAre(about(130), about(110), about(100)));
  build(party(), {fighter()}, GameMode::Stage);
  EXPECT_THAT(attacks(), ElementsAre(about(195), about(165), about(100)));

  const auto rangedAttack = makeRef<PlayerCaptainTrait>(1, 6);
  rangedAttack->level = 2;
  // The trait is applied to the group already on the field, without a new build. It reaches the
  // ranged hero alone and multiplies: 165 * 1.2 = 198.
  battle.m_playerGroup->ApplyCaptainTraitEffect({rangedAttack});
  EXPECT_THAT(attacks(), ElementsAre(about(195), about(198), about(100)));

  // Two seconds past the buff's end. Only its factor of 1.5 goes: 195 falls to 130 and 198 to 132,
  // so the trait remains.
  stepSeconds(62);
  CombatMain::UpdateStageBuff();
  EXPECT_THAT(attacks(), ElementsAre(about(130), about(132), about(100)));
}

TEST_F(StatModel, AnAwakenedTrialHeroWearsItsSkinButShowsThePlainPortrait) {
  const TestUnitData data(1021, 30, 3, 1, 1, 1, 1, UnitType::hero);
  const auto info = CombatUnitInfo::ofTestHero(data, 1, 2);
  const auto model = HeroDataSet::getHeroModel(1021);
  EXPECT_EQ(info->m_prefabKey, model->GetSkinPrefabKey(1));
  // Without this the check above would prove nothing if both skins shared one key.
  EXPECT_NE(info->m_prefabKey, model->GetSkinPrefabKey(0));
  EXPECT_EQ(info->m_skinId, 0);
  EXPECT_EQ(info->cellIdx, 2);
}

TEST_F(StatModel, APartyHeroWearsTheSkinThatItsRecordHasSet) {
  std::set<std::string> prefabs;
  for (const int skin : {0, 1}) {
    Hero hero(TestUnitData(1021, 30, 3, 1, 1, 1, 1, UnitType::hero));
    hero.set_skin = skin;
    const auto info = CombatUnitInfo::ofPartyHero(hero, 30, 1, {}, nullptr, UnitType::hero, 1);
    const auto row = HeroDataSet::getHeroSkin(1021, skin);
    EXPECT_EQ(info->m_prefabKey, row->prefab_key) << skin;
    EXPECT_EQ(info->m_skeletonKey, row->skeleton_key) << skin;
    EXPECT_EQ(info->m_skinId, skin);
    prefabs.insert(info->m_prefabKey);
  }
  // The comparisons with the rows would also pass if both rows held the same keys.
  EXPECT_EQ(prefabs.size(), 2u) << "each skin has keys of its own";
}

TEST_F(StatModel, ThePlayersOwnPartyTakesTheField) {
  build({fighter()}, {fighter({}, UnitType::monster)}, GameMode::Stage);
  // The routine takes several steps to set up the party, so it has to end before ally() is read.
  const auto building = battle.startRoutine(battle.UpdateHeroGroup(Party::PartyType::Basic, true));
  ASSERT_TRUE(stepUntil([&] { return !building.isRunning(); }));
  EXPECT_TRUE(ally().unit_info->isCaptain());
  play();
  letFight();
  ASSERT_TRUE(stepUntil([&] { return !outcomes.empty(); }));
  EXPECT_THAT(outcomes, ElementsAre(true));
}

}  // namespace
