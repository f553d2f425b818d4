/*
 * Runs real battles on the fixture's `battle` and checks how they start, pause, end and hand over
 * to the next one. A test sets up two sides, lets them fight while the engine clock is stepped,
 * then reads health, levels, logs and `outcomes`, the list of wins and losses that grows by one at
 * each end. The first tests each pin down one rule with a few made-up fighters. The later ones
 * send the sample heroes and familiars through many fights and look for complaints in the log.
 * Time scale, locks and guild progress are static state, so a test sets what it relies on.
 */
#include "base/Random.h"
#include "engine/core/Clock.h"
#include "engine/world/Catalog.h"
#include "engine/world/Prefab.h"
#include "game/combat/rules/CombatFamiliar.h"
#include "game/combat/rules/CombatLogManager.h"
#include "game/combat/units/GuildBossUnit.h"
#include "game/combat/units/HeroUnit.h"
#include "game/data/captain/CaptainTraits.h"
#include "game/data/familiar/Familiar.h"
#include "game/data/familiar/FamiliarModel.h"
#include "game/data/hero/HeroModel.h"
#include "game/data/mine/PlayerMagiciteMine.h"
#include "game/data/stage/CombatValue.h"
#include "game/data_set/CaptainDataSet.h"
#include "game/data_set/FamiliarDataSet.h"
#include "game/data_set/GuildBossDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/SkillDataSet.h"
#include "support/Battle.h"

namespace {

using enum StatType;
using testing::ElementsAre;

class BattleFlow : public BattleTest {
 protected:
  // Wounds the enemy by a chosen amount with the ally as dealer, without waiting for an attack.
  void damage(double amount) { enemy().TakeDmgAndCheckDie(&ally(), amount, true); }

  template <class Boss>
  Boss& startAgainst(UnitType type) {
    // The cast below is to a reference, so it throws if the unit built for `type` is not a `Boss`.
    // The result belongs to the running battle and should not be kept past the next start.
    start({fighter()}, {fighter({}, type)}, OnBoard);
    return dynamic_cast<Boss&>(enemy());
  }

  /// The guild has purified its boss `need - left` times, and two of those count for the player's running battle.
  static void setGuildProgress(int left) {
    GuildBossDataSet::SetGuildBossSeason(Json::object({{"guild_boss_id", 1}}));
    GuildBossDataSet::SetGuildBossMonster(Json::object({{"grade", 1}}));
    // The grade is set first because the need is read for the current boss; the monster is then
    // set again with a count worked out from that need.
    const int need = GuildBossDataSet::GetCurrentBossNeedPurifyCount();
    GuildBossDataSet::SetGuildBossMonster(Json::object({{"grade", 1}, {"purify_count", need - left}}));
    GuildBossDataSet::SetPlayerGuildBossBattleInfo(Json::object({{"current_purify_count", 2}}));
  }
};

TEST_F(BattleFlow, BlowsLandOnTheAnimationAtAnyPace) {
  // The same five blows must win at both paces, which would fail if fast time skipped or doubled
  // the hits of an animation.
  for (const double timeScale : {1, 10}) {
    start({fighter()}, {fighter({{MaxHp, 500}}, UnitType::monster)});
    letFight();
    stepFrames(1);
    // One frame into the fight the blow has not landed yet, so health is still full.
    EXPECT_EQ(hp(enemy()), 500);
    engine::Clock::setTimeScale(timeScale);
    ASSERT_TRUE(stepUntil([] { return !CombatMain::isPlaying(); }));
    EXPECT_EQ(ally().GetAtkCount(), 5);
    EXPECT_EQ(ally().GetHitCount(), 0) << "monsters never attack";
  }
  EXPECT_THAT(outcomes, ElementsAre(true, true));
}

TEST_F(BattleFlow, TheClockEndsABattleOnceEvenAfterDays) {
  start({fighter()}, {fighter({}, UnitType::monster)});
  engine::Clock::setTimeScale(10);
  // A third of a second at scale 10 makes a step of 3.33 s, and 200,000 updates of it come to
  // about 666,667 s, past the 604,800 s of a week. At that size neighbouring floats lie 0.0625 s
  // apart, more than a frame of 1/60 s, so a clock summed in float would stop moving.
  engine::Clock::advance(1.0 / 3);
  for (int frame = 0; frame < 200'000; ++frame) battle.onUpdate();
  ASSERT_GT(CombatMain::gameTime(), 7 * 24 * 3600);

  engine::Clock::setTimeScale(1);
  letFight();
  CombatMain::combatTestMode = true;
  const float limit = CombatValue::SOULDUNGEON_EXPIRE_TIME();
  stepSeconds(5);
  EXPECT_NEAR(CombatMain::GetRemainStageTime(), limit - 5, 0.05);
  // Added time is capped at the limit: 5 s were used up and 1000 s are given, yet just the limit
  // remains.
  battle.AddStageExpireTime(1000);
  EXPECT_NEAR(CombatMain::GetRemainStageTime(), limit, 0.001);
  stepSeconds(limit + 1);
  // Time has already run out and lost the battle, so this late win must not add a second outcome.
  battle.StageClearProc(true);
  EXPECT_THAT(outcomes, ElementsAre(false));
}

TEST_F(BattleFlow, PauseFastModeAndLocks) {
  start({fighter()}, {fighter()});
  CombatMain::SetFastMode(true);
  battle.SetCombatPause(true);
  EXPECT_EQ(engine::Clock::timeScale(), 0);
  battle.SetCombatPause(false);
  // Resuming goes back to the fast pace of 2 from before the pause, not to 1.
  EXPECT_EQ(engine::Clock::timeScale(), 2);

  battle.changeFSMState(GameMode::Stage);
  CombatMain::playStateLock = true;
  play();
  EXPECT_FALSE(CombatMain::isPlaying());
  CombatMain::playStateLock = false;
  play();
  CombatMain::SetFastMode(true);
  // In the stage mode the fast setting is on while the clock stays at 1, so the time scale does
  // not tell whether fast mode is set.
  EXPECT_EQ(engine::Clock::timeScale(), 1);
  EXPECT_TRUE(FastMode::IsOn(OnFoot));

  battle.changeFSMState(GameMode::ArenaReady);
  play();
  EXPECT_FALSE(CombatMain::isPlaying());
}

// The clock of the battle's HUD starts from the limit of the stage type that the HUD stands for.
TEST(BattleLimits, TheHudStartsFromTheLimitOfItsStageType) {
  const auto row = [](const char* key, int seconds) {
    return Json::object({{"key", key}, {"type", "float"}, {"value", std::to_string(seconds)}});
  };
  // The three limits differ, so a HUD that reads the wrong row fails. Story and event bosses share
  // the boss row.
  CombatValue::InitCombatValue(Json::array(
      {row("_BOSS_STAGE_EXPIRE_TIME", 31), row("_ISLAND_STAGE_EXPIRE_TIME", 32), row("_ARENA_STAGE_EXPIRE_TIME", 33)}));
  for (const auto& [hud, limit] : {std::pair(BattleInfoType::StoryBoss, 31),
                                   {BattleInfoType::EventBoss, 31},
                                   {BattleInfoType::FlyIsland, 32},
                                   {BattleInfoType::Arena, 33}}) {
    EXPECT_EQ(CombatMain::GetStageExpireTime(hud), limit) << static_cast<int>(hud);
  }
}

TEST_F(BattleFlow, ReleasingThePlayLockResumesOnlyAStageThatIsSetUp) {
  start({fighter()}, {fighter()});
  battle.changeFSMState(GameMode::Stage);
  struct Case {
    bool isFirst;
    bool isStarting;
    bool resumes;
  };
  // The lock itself is released in all three cases, but play resumes only when the stage is
  // neither the first nor still starting.
  for (const auto [isFirst, isStarting, resumes] :
       {Case{true, false, false}, {false, true, false}, {false, false, true}}) {
    battle.isFirst = isFirst;
    CombatMain::stageCoroutineLock = isStarting;
    battle.m_playState = false;
    CombatMain::playStateLock = true;
    CombatMain::ReleasePlayLock();
    EXPECT_FALSE(CombatMain::playStateLock);
    EXPECT_EQ(battle.m_playState, resumes) << isFirst << isStarting;
  }
  CombatMain::stageCoroutineLock = false;
  // The last case left `m_playState` true, so the check below also needs it to be dropped on the
  // way through `ArenaReady`.
  battle.changeFSMState(GameMode::ArenaReady);
  CombatMain::ReleasePlayLock();
  EXPECT_FALSE(battle.m_playState);
}

TEST_F(BattleFlow, AStageBossHoldsTheBattleWhileItDies) {
  start({fighter({{Atk, 5000}})}, {fighter({}, UnitType::boss)}, OnBoard);
  stepSeconds(2);
  // The blow of 5000 fells the boss. Play stops at once, but the win is reported only some frames
  // later, so code that waits for the end must watch the outcome and not `isPlaying`.
  strike(ally(), enemy());
  EXPECT_FALSE(CombatMain::isPlaying());
  EXPECT_TRUE(outcomes.empty());
  ASSERT_TRUE(stepUntil([&] { return !outcomes.empty(); }));
  EXPECT_THAT(outcomes, ElementsAre(true));
}

TEST_F(BattleFlow, TheWastelandBossGainsLevels) {
  auto& boss = startAgainst<WastelandBossUnit>(UnitType::wasteland_boss);
  // Health comes first here and attack second. Both grow by a tenth a level: health runs 100, 110,
  // 121. The first 100 empties level 1 without leaving it; the next 120 uses up the 110 of level 2
  // and takes 10 from level 3, leaving 111. Attack is then 10 * 1.21 = 12.1.
  boss.SetBossBaseStat(100, 10);
  damage(100);
  EXPECT_EQ(boss.curLevel, 1);
  damage(120);
  EXPECT_EQ(boss.curLevel, 3);
  EXPECT_THAT(hp(boss), about(121 - 10));
  EXPECT_THAT(boss.MakeNormalAttackInfo(ally()).actionAmount.toDouble(), about(12.1));
  // The second huge blow is there so that a berserk bonus given twice would show as more than 1.5.
  for (int i = 0; i < 2; ++i) damage(2e7);
  EXPECT_THAT(statOf(boss, AtkSpd), about(1.5)) << "berserk, once";
}

TEST_F(BattleFlow, TheEventBossDiesAtItsLastLevel) {
  auto& boss = startAgainst<EventDungeonBossUnit>(UnitType::event_boss);
  // Attack comes first here, then health, then the last level: the reverse order of
  // `SetBossBaseStat`.
  boss.SetEventBossStat(10, 100, 3);
  damage(200);
  EXPECT_TRUE(boss.IsAlive());
  EXPECT_EQ(boss.GetCurHpRatio(), 0);
  EXPECT_EQ(hp(boss), 100) << "a wound keeps its full bite";
  // Far more than all levels hold, so the level must stop at 3 and the battle must end.
  damage(1e6);
  EXPECT_EQ(boss.curLevel, 3);
  ASSERT_TRUE(stepUntil([&] { return !outcomes.empty(); }));
  EXPECT_THAT(outcomes, ElementsAre(true));
}

TEST_F(BattleFlow, CrystalsPassTheirDamageToTheMine) {
  start({fighter()}, {fighter({}, UnitType::magicite_crystal), fighter({}, UnitType::magicite_crystal)});
  MagiciteMineStageModel mine;
  mine.base_hp = 120;
  mine.level = 3;
  int clears = 0;
  const auto boss = makeRef<MagiciteMineBossUnit>(mine, battle.m_enemyGroup->m_unitList, [&] { ++clears; });
  // Each number is both the crystal to strike and the clears expected afterwards. Two blows on the
  // first crystal are not enough; the third, on the second crystal, clears the mine, so both drain
  // one shared health. The fourth must not clear it again.
  for (const int expected : {0, 0, 1, 1}) {
    EXPECT_EQ(strike(ally(), enemy(expected)), 0);
    EXPECT_EQ(clears, expected);
  }
}

TEST_F(BattleFlow, TheGuildBossFallsToTheGuildsPurifications) {
  setGuildProgress(3);
  auto& boss = startAgainst<GuildBossUnit>(UnitType::guildraid_boss);
  boss.SetBossBaseStat(100, 10);
  boss.DoSkill();
  // The skill comes back after about 5 s: not yet at 4.9, ready at 5.1.
  stepSeconds(4.9);
  EXPECT_FALSE(boss.CheckSkillUse());
  stepSeconds(0.2);
  EXPECT_TRUE(boss.CheckSkillUse());

  while (boss.IsAlive()) damage(10);
  EXPECT_EQ(boss.curLevel, 6);
  // The 2 purifications already counted for this battle plus the 3 that were left make 5.
  EXPECT_EQ(GuildBossDataSet::battleLevel(), 5);
  EXPECT_THAT(outcomes, ElementsAre(true));
  boss.PlayDieAnim();
  EXPECT_TRUE(stepUntil([&] { return !boss.isDieProc; }));
}

TEST_F(BattleFlow, TheFamiliarStrikesThroughEveryProtection) {
  // `build` leaves the battle waiting for `play`, so the familiar, the cooldown and the status are
  // in place before the first frame.
  build({fighter({{Atk, 1000}})}, {fighter({{Def, 500}, {MaxHp, 1e6}}, UnitType::monster)}, OnBoard);
  const auto familiar = makeRef<Familiar>(1, 1, 0);
  battle.UpdateFamiliar(familiar);
  const double strikeDamage = 1000 * familiar->getModel()->damage_rate.toDouble();
  // The hero's own attack is put off beyond the test, so the health lost is the familiar's work
  // alone.
  ally().stat->curAtkCooltime = 1000;
  give(enemy(), "Invincible");
  play();
  letFight();
  // Two and a half cooldowns hold two strikes, with half a cooldown to spare on either side of the
  // count.
  stepSeconds(2.5 * familiar->getModel()->atk_cooltime);
  EXPECT_THAT(1e6 - hp(enemy()), about(2 * strikeDamage));
  EXPECT_THAT(CombatLogManager::getCurLog(battle.m_playerGroup.get())->totalFamiliarDealAmount.toDouble(),
              about(2 * strikeDamage));
}

TEST_F(BattleFlow, AFamiliarWhoseViewFailedToLoadGetsItNextTime) {
  build({fighter()}, {fighter({}, UnitType::monster)}, OnBoard);
  const auto familiar = makeRef<Familiar>(1, 1, 0);
  const std::string key = familiar->GetBasePrefabKey();
  const Json original = engine::Prefab::catalog().find(key);
  const auto definePrefab = [&](Json prefab) { engine::Prefab::catalog().define(Json::object().set(key, prefab)); };
  const LogCapture log;
  definePrefab(Json::object());
  battle.UpdateFamiliar(familiar);
  EXPECT_FALSE(battle.m_familiar->m_view);
  definePrefab(Json::object({{"base", Familiar(2, 1, 0).GetBasePrefabKey()}}));
  // The same familiar is passed again, so an update that skipped an unchanged familiar would leave
  // it without a view.
  battle.UpdateFamiliar(familiar);
  EXPECT_TRUE(battle.m_familiar->m_view);
  // The catalog is shared, so the entry is put back. The checks above are `EXPECT`s, which let a
  // failing test still get here.
  definePrefab(original);
}

TEST_F(BattleFlow, ABlowMayEndTheBattleAndRebuildBothSides) {
  const auto wave = [] { return Side{fighter({{MaxHp, 50}}, UnitType::monster)}; };
  // Odd rounds bring the hunter and even ones the maid, so the first twenty rounds have already
  // used both line-ups before objects are counted.
  const auto party = [](int round) {
    Side side{knight(round % 2 ? "hunter" : "maid", 5), knight("deckhand", 5)};
    for (int i = 0; i < countOf(side); ++i) side[i]->cellIdx = i;
    return side;
  };
  // The sides are taken by value because the coroutine's frame keeps its parameters across each
  // `co_await`; references to the caller's temporaries would dangle after the first.
  const auto rebuild = [](CombatMain* battle, Side allies, Side enemies) -> engine::Routine {
    enemies[0]->cellIdx = 0;
    co_await battle->m_playerGroup->UpdateCombatGroup(allies, true);
    battle->m_playerGroup->InitFirstHp();
    co_await battle->UpdateEnemyGroup(enemies, GroupType::enemy_monster);
    co_await engine::seconds(CombatMain::NORMAL_STAGE_WAIT);
    CombatMain::CombatBegin();
    battle->SetStagePlay(StageModel::StageType::Souldungeon);
  };
  // The next round is started from the callback that ends the last one, while the blow that ended
  // it may still be running.
  onEnd = [&] { battle.startRoutine(rebuild(&battle, party(countOf(outcomes)), wave())); };
  start(party(0), wave(), GameMode::Stage);
  letFight();
  ASSERT_TRUE(stepUntil([&] { return outcomes.size() == 20; }, 200));
  // A handle turns false once its unit is freed, which a plain pointer could not show.
  const Handle<CombatUnit> veteran = &ally();
  const int64_t objects = engine::Object::createdCount();
  ASSERT_TRUE(stepUntil([&] { return outcomes.size() == 40; }, 200));
  EXPECT_THAT(outcomes, testing::Each(true));
  EXPECT_FALSE(veteran) << "released units are freed";
  EXPECT_EQ(engine::Object::createdCount(), objects) << "a warm battle lives on its pools";
}

class Tournament : public BattleFlow {
 protected:
  /// Every sample hero once, in parties of six.
  static std::vector<Side> drawParties(UnitType type) {
    auto models = HeroDataSet::getHeroModelList();
    Random::shared().shuffle(models);
    // Rounds up, so the last party may be short: 13 heroes give 18 / 6 = 3 parties of 6, 6 and 1.
    std::vector<Side> parties((models.size() + 5) / 6);
    for (size_t i = 0; i < models.size(); ++i) {
      parties[i / 6].push_back(CombatUnitInfo::ofBareHero(*models[i], type, 5, 1, Random::shared().range(0, 2), 0));
    }
    return parties;
  }

  static void expectNoComplaints(const LogCapture& log) {
    EXPECT_THAT(log.errors, testing::IsEmpty());
    for (const char* complaint : {"invalid", "model is NULL", "UNDEFINED", "No Described", "keep firing"})
      EXPECT_FALSE(log.saw(complaint)) << complaint;
  }

  /// Returns the damage that the player's side dealt.
  BBNumber fightItOut() {
    // `outcomes` keeps the results of earlier fights, so the end is seen as growth and not as a
    // first entry. Either side may win.
    const size_t before = outcomes.size();
    play();
    letFight();
    engine::Clock::setTimeScale(10);
    EXPECT_TRUE(stepUntil([&] { return outcomes.size() > before; }));
    return CombatLogManager::getCurLog(battle.m_playerGroup.get())->getTotalDmg();
  }

  BBNumber fight(Side allies, Side enemies, GameMode mode) {
    build(std::move(allies), std::move(enemies), mode);
    // A pointer cast gives null for other units, so each line acts only on its own kind of boss
    // and ordinary enemies keep their stats.
    if (auto* boss = dynamic_cast<LevelingBossUnit*>(&enemy())) boss->SetBossBaseStat(2000, 100);
    if (auto* boss = dynamic_cast<EventDungeonBossUnit*>(&enemy())) boss->SetEventBossStat(100, 2000, 5);
    return fightItOut();
  }
};

TEST_F(Tournament, EveryClassFightsEveryKindOfEnemy) {
  const auto names = mapped(HeroDataSet::getHeroModelList(), &HeroModel::name);
  EXPECT_EQ(HeroUnit::SpecialisedHeroNames().size(), 44);
  // Each specialised name must belong to a hero in the data, or its class would have no hero to
  // serve.
  for (const auto name : HeroUnit::SpecialisedHeroNames()) EXPECT_TRUE(contains(names, name)) << name;

  const LogCapture log;
  for (int round = 0; round < 2; ++round) {
    const auto rivals = drawParties(UnitType::enemy_promote);
    const auto parties = drawParties(UnitType::hero);
    // Both draws split the same hero list, so they have equally many parties and `i` fits both.
    for (size_t i = 0; i < parties.size(); ++i) EXPECT_GT(fight(parties[i], rivals[i], OnFoot), 0);
  }
  setGuildProgress(5);
  for (const auto type : {UnitType::boss, UnitType::wasteland_boss, UnitType::event_boss, UnitType::guildraid_boss,
                          UnitType::magicite_crystal}) {
    for (const auto& party : drawParties(UnitType::hero)) {
      const auto boss = fighter({{MaxHp, 10000}}, type);
      boss->m_combatSkillModel = SkillDataSet::GetSkillModel(3, CombatSkillModel::Type::Normal);
      EXPECT_GT(fight(party, {boss}, type == UnitType::magicite_crystal ? OnFoot : OnBoard), 0) << enumName(type);
    }
  }
  expectNoComplaints(log);
}

TEST_F(Tournament, EveryFamiliarAndTraitTakesPart) {
  const LogCapture log;
  const auto traits = mapped(CaptainDataSet::GetCaptainTraitModelList(), [](const auto& model) {
    const auto trait = makeRef<PlayerCaptainTrait>(1, model->id);
    trait->level = CaptainDataSet::GetTraitMaxLevel(model->id);
    return trait;
  });
  const auto models = FamiliarDataSet::getModelList();
  const int topGrade = std::ranges::max(mapped(models, &FamiliarModel::grade));
  for (const auto& model : filtered(models, [&](const auto& each) { return each->grade == topGrade; })) {
    battle.m_playerGroup->ClearReservedData();
    battle.m_enemyGroup->ClearReservedData();
    build(drawParties(UnitType::hero).front(), {fighter({{MaxHp, 1e9}}, UnitType::boss)}, OnBoard);
    // Traits and familiar go in between building and playing, which is why `fight` is not used
    // here.
    battle.m_playerGroup->ApplyCaptainTraitEffect(traits);
    battle.UpdateFamiliar(makeRef<Familiar>(model->id, topGrade, 0));
    fightItOut();
    EXPECT_GT(CombatLogManager::getCurLog(battle.m_playerGroup.get())->totalFamiliarDealAmount, 0) << model->id;
  }
  expectNoComplaints(log);
}

TEST_F(Tournament, TheSameSeedGivesTheSameBattle) {
  const auto run = [&] {
    battle.m_playerGroup->ResetCombatGroup();
    battle.m_enemyGroup->ResetCombatGroup();
    stepSeconds(1);
    // Seeded only after both groups are reset and a second has passed, so that leftovers of the
    // previous run cannot use up numbers of the new sequence.
    Random::shared().seed(7);
    // Drawn in its own statement because C++ does not fix the order in which arguments are
    // evaluated, and both draws take from the same generator.
    const auto parties = drawParties(UnitType::hero);
    return fight(parties.front(), drawParties(UnitType::enemy_promote).front(), OnFoot);
  };
  run();  // fills the pools
  EXPECT_EQ(run(), run());
}

}  // namespace
