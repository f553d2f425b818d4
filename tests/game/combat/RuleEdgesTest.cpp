#include "engine/world/Camera.h"
#include "game/combat/rules/CombatManager.h"
#include "game/combat/scene/CombatCameraManager.h"
#include "game/combat/units/LevelingBossUnit.h"
#include "game/data/captain/CaptainTables.h"
#include "game/data/guild_boss/GuildBossModel.h"
#include "game/data/mine/PlayerMagiciteMine.h"
#include "game/data/raid/RaidModel.h"
#include "game/data/stage/CombatValue.h"
#include "game/data_set/CaptainDataSet.h"
#include "game/data_set/GuildBossDataSet.h"
#include "game/data_set/MagiciteMineDataSet.h"
#include "game/data_set/RaidDataSet.h"
#include "support/Battle.h"

namespace {

using enum StatType;
using Edges = BattleTest;

// A blow of exactly the HP left kills; one short leaves a single point. A shield takes its own amount first, so a
// shield of exactly the blow leaves the HP whole and one point short lets that point through.
TEST_F(Edges, ABlowOfExactlyWhatIsLeftKills) {
  const struct {
    const char* name;
    double hp;
    double shield;
    double hpAfter;
    bool isAlive;
  } cases[] = {
      {"exactly the HP", 100, 0, 0, false},          {"one more than the blow", 101, 0, 1, true},
      {"exactly the shield", 1000, 100, 1000, true}, {"a shield one short", 1000, 99, 999, true},
      {"shield and HP together", 50, 50, 0, false},  {"shield and HP one over", 51, 50, 1, true},
  };
  for (const auto& c : cases) {
    start({fighter({{Atk, 100}})}, {fighter()});
    enemy().SetBossHp(c.hp);
    if (c.shield > 0) enemy().stat->m_shieldInfo.AddShield(Morvek::CheckTurnType::StartAttack, 1, c.shield);
    EXPECT_EQ(enemy().stat->SimulateDmgAndCheckDie(100), !c.isAlive) << c.name;
    strike(ally(), enemy());
    EXPECT_THAT(hp(enemy()), about(c.hpAfter)) << c.name;
    EXPECT_EQ(enemy().IsAlive(), c.isAlive) << c.name;
    EXPECT_EQ(enemy().CheckInShield(), c.shield > 100) << c.name;
  }
}

// A shield and a buff last their turns to the last one: still there after one turn fewer, gone at the last.
TEST_F(Edges, ShieldsAndBuffsEndOnTheirLastTurn) {
  start({fighter()}, {fighter()});
  give(enemy(), "Might");
  const int turns = turnsLeft(enemy(), "Might");
  ASSERT_GT(turns, 1);
  enemy().stat->m_shieldInfo.AddShield(Morvek::CheckTurnType::StartAttack, turns, 500);
  for (int turn = 1; turn < turns; ++turn) {
    enemy().CheckBuffTurn(Morvek::CheckTurnType::StartAttack);
    EXPECT_EQ(turnsLeft(enemy(), "Might"), turns - turn) << turn;
    EXPECT_THAT(statOf(enemy(), Atk), about(125)) << turn;
    EXPECT_TRUE(enemy().CheckInShield()) << turn;
  }
  enemy().CheckBuffTurn(Morvek::CheckTurnType::StartAttack);
  EXPECT_EQ(turnsLeft(enemy(), "Might"), 0);
  EXPECT_FALSE(enemy().CheckInShield());
  EXPECT_THAT(statOf(enemy(), Atk), about(100));
}

// Each condition on the HP left holds at its own share exactly, and the point on its other side tells it apart.
TEST_F(Edges, EachHpConditionHoldsAtItsShareExactly) {
  using enum Morvek::CondType;
  const struct {
    Morvek::CondType cond;
    double hp;  // of 1000
    bool holds;
  } cases[] = {
      {HpRatio_100, 1000, true},     {HpRatio_100, 999, false},     {HpRatioUnder_100, 1000, false},
      {HpRatioUnder_100, 999, true}, {HpRatioOver_50, 500, true},   {HpRatioOver_50, 499, false},
      {HpRatioUnder_50, 500, true},  {HpRatioUnder_50, 501, false}, {HpRatioUnder_30, 300, true},
      {HpRatioUnder_30, 301, false}, {HpRatioUnder_25, 250, true},  {HpRatioUnder_25, 251, false},
      {HpRatioUnder_10, 100, true},  {HpRatioUnder_10, 101, false}, {HpRatioUnder_5, 50, true},
      {HpRatioUnder_5, 51, false},
  };
  for (const auto& c : cases) {
    start({fighter({{Atk, 1000 - c.hp}})}, {fighter()});
    if (c.hp < 1000) strike(ally(), enemy());
    ASSERT_THAT(hp(enemy()), about(c.hp));
    EXPECT_EQ(CombatManager::CheckConditionSatisfy(enemy(), c.cond), c.holds) << enumName(c.cond) << " at " << c.hp;
  }
}

// A party saved from death so many times is saved that many times and no more.
TEST_F(Edges, SalvationSavesItsCountExactly) {
  for (const int count : {1, 2}) {
    start({fighter({{Atk, 5000}})}, {fighter(), fighter()});
    equip(enemy(), fmt::format("PartyEffect|UseSalvation:true MaxCount:{} Value:0.3", count));
    for (int saved = 0; saved < count; ++saved) {
      strike(ally(), enemy());
      EXPECT_TRUE(enemy().IsAlive()) << count << " " << saved;
    }
    strike(ally(), enemy());
    EXPECT_FALSE(enemy().IsAlive()) << count;
  }
}

// The wasteland boss turns berserk on the blow that takes it to its hundredth level, and not a level earlier.
TEST_F(Edges, TheWastelandBossRagesFromItsHundredthLevel) {
  start({fighter()}, {fighter({}, UnitType::wasteland_boss)}, OnBoard);
  auto& boss = dynamic_cast<WastelandBossUnit&>(enemy());
  boss.SetBossBaseStat(100, 10);
  const auto finishLevel = [&] { boss.TakeDmgAndCheckDie(&ally(), hp(boss) * 1.001, true); };
  while (boss.curLevel < WastelandBossUnit::BerserkLevel - 1) finishLevel();
  EXPECT_THAT(statOf(boss, AtkSpd), about(1)) << boss.curLevel;
  finishLevel();
  EXPECT_EQ(boss.curLevel, WastelandBossUnit::BerserkLevel);
  EXPECT_THAT(statOf(boss, AtkSpd), about(1.5));
}

// The attack speed ratio stays within half and double, both ends included.
TEST_F(Edges, TheAttackSpeedRatioStopsAtHalfAndDouble) {
  for (const auto& [change, ratio] :
       {std::pair{-0.4, 0.6}, {-0.5, 0.5}, {-0.6, 0.5}, {0.9, 1.9}, {1.0, 2.0}, {1.1, 2.0}}) {
    start({fighter(), fighter()}, {fighter()});
    equip(ally(1), fmt::format("Aura|StatType:AtkSpdRatio Value:{} TargetKey:All", change));
    EXPECT_THAT(statOf(ally(), AtkSpdRatio), about(ratio)) << change;
  }
}

// A unit that casts on every third attack casts on the third, the sixth, and on none between.
TEST_F(Edges, EveryThirdAttackIsASkill) {
  start({knight("dorrin", 1)}, {fighter()});
  equip(ally(), "ToggleEffect|usingSkillEveryThirdAttack:true");
  std::vector<bool> casts;
  for (int made = 0; made < 6; ++made) {
    ally().stat->atkCount = made;
    casts.push_back(ally().CheckSkillUse());
  }
  EXPECT_THAT(casts, testing::ElementsAre(false, false, true, false, false, true));
}

// On board a blow of exactly the party's HP sinks it; one short leaves it a single point.
TEST_F(Edges, OnBoardABlowOfExactlyThePartysHpSinksIt) {
  for (const auto& [atk, isAfloat] : {std::pair{2000.0, false}, {1999.0, true}}) {
    start({fighter(), fighter()}, {fighter({{Atk, atk}}, UnitType::boss)}, OnBoard);
    ASSERT_THAT(battle.m_playerGroup->GetGroupMaxHp().toDouble(), about(2000));
    strike(enemy(), ally());
    EXPECT_EQ(CombatMain::isPlaying(), isAfloat) << atk;
    EXPECT_THAT(battle.m_playerGroup->GetGroupCurHp().toDouble(), about(2000 - atk)) << atk;
  }
}

// A hit shakes the camera by its share of the victim's full HP: from a fifth at full power, from a tenth at half and
// from a twentieth at a quarter. A smaller one neither shakes it nor calms a shake that is running. Whatever shots the
// battle films, the stage and the map behind it shake together.
TEST_F(Edges, AHitShakesTheCameraByItsShareOfTheVictimsFullHp) {
  using Mode = CombatCameraManager::CamMode;
  start({fighter()}, {fighter()});
  auto& cameras = *CombatMain::cameraManager();
  const auto& mapBrain = *cameras.object().find("main_camera/map_brain")->get<engine::CameraDirector>();
  const auto shaken = [&] {
    const float stage = cameras.stageCam().leadingShot()->shakeAmplitude;
    EXPECT_EQ(mapBrain.leadingShot()->shakeAmplitude, stage);
    return stage;
  };
  const auto hit = [&](double hpBefore, double dmg) {
    stepSeconds(0.3);
    ASSERT_EQ(shaken(), 0) << "the last shake is over";
    enemy().SetBossHp(hpBefore);
    enemy().TakeDmgAndCheckDie(&ally(), dmg, false);
  };
  // The last: a tenth of the full HP, though two thirds of what was left.
  const struct {
    double hpBefore;
    double dmg;
    float power;
  } cases[] = {
      {1000, 201, 1},    {1000, 200, 1},    {1000, 199, 0.5f}, {1000, 101, 0.5f}, {1000, 100, 0.5f}, {1000, 99, 0.25f},
      {1000, 51, 0.25f}, {1000, 50, 0.25f}, {1000, 49, 0},     {1000, 0, 0},      {150, 100, 0.5f},
  };
  cameras.SetCamMode(Mode::Default, 0);
  for (const auto& c : cases) {
    hit(c.hpBefore, c.dmg);
    EXPECT_EQ(shaken(), c.power) << c.dmg << " of " << c.hpBefore;
  }
  hit(1000, 200);
  enemy().TakeDmgAndCheckDie(&ally(), 49, false);
  EXPECT_EQ(shaken(), 1) << "a graze during a shake";
  for (const Mode mode : {Mode::Boss, Mode::Arena, Mode::Boss_GuildRaid, Mode::ArenaLounge}) {
    cameras.SetCamMode(mode, 0);
    hit(1000, 100);
    EXPECT_EQ(shaken(), 0.5f) << enumName(mode);
  }
}

// A critical chance of 1 always strikes critically, and one of 0 never does.
TEST_F(Edges, ACertainCriticalAlwaysLandsAndANoneNever) {
  for (const auto& [chance, crits] : {std::pair{1.0, 400}, {0.0, 0}, {1.5, 400}}) {
    start({fighter({{CritProb, chance}})}, {fighter({{MaxHp, 1e9}})});
    int count = 0;
    for (int i = 0; i < 400; ++i) count += ally().MakeNormalAttackInfo(enemy()).isCrit;
    EXPECT_EQ(count, crits) << chance;
  }
}

// Each battle's clock starts from the limit of its own kind of battle.
TEST(ModeLimits, EachBattleStartsFromItsOwnLimit) {
  const Session session;
  const auto row = [](const char* key, int seconds) {
    return Json::object({{"key", key}, {"type", "float"}, {"value", std::to_string(seconds)}});
  };
  CombatValue::InitCombatValue(
      Json::array({row("_BOSS_STAGE_EXPIRE_TIME", 31), row("_ARENA_STAGE_EXPIRE_TIME", 33),
                   row("_SOULDUNGEON_STAGE_EXPIRE_TIME", 34), row("_WASTELAND_STAGE_EXPIRE_TIME", 35),
                   row("_TOWER_STAGE_EXPIRE_TIME", 36), row("_ISLAND_STAGE_EXPIRE_TIME", 32),
                   row("_NORMAL_STAGE_EXPIRE_TIME", 37), row("_ELITE_STAGE_EXPIRE_TIME", 38)}));
  RaidDataSet::GetConst()->battle_time = 41;
  GuildBossDataSet::GetConst()->battle_time = 42;
  MagiciteMineDataSet::GetConstModel()->battle_time = 43;
  CaptainDataSet::GetConst()->battle_time = 44;
  const std::pair<BattleInfoType, int> huds[] = {
      {BattleInfoType::StoryBoss, 31},     {BattleInfoType::EventBoss, 31},    {BattleInfoType::Arena, 33},
      {BattleInfoType::PromoteBattle, 34}, {BattleInfoType::Souldungeon, 34},  {BattleInfoType::WastelandBoss, 35},
      {BattleInfoType::Tower, 36},         {BattleInfoType::RaidBoss, 41},     {BattleInfoType::FlyIsland, 32},
      {BattleInfoType::GuildBoss, 42},     {BattleInfoType::MagiciteMine, 43}, {BattleInfoType::AwakenBattle, 44},
  };
  for (const auto& [hud, limit] : huds) EXPECT_EQ(CombatMain::GetStageExpireTime(hud), limit) << enumName(hud);
  EXPECT_EQ(CombatMain::GetStageExpireTime(StageModel::StageType::EliteStage), 38);
  EXPECT_EQ(CombatMain::GetStageExpireTime(StageModel::StageType::NormalStage), 37);
  CombatValue::InitCombatValue(Json::array());
}

}  // namespace
