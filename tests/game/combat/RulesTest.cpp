/*
 * Plays out small battles with fixed numbers and checks what the combat rules make of them, from
 * the damage formula through shields, buffs, triggers and targets to the party's shared HP. A test
 * sets up both sides with start, hangs effects on units with equip or give, acts through strike,
 * cast or StartAttack, and reads the result from HP, stats and remaining turns. A plain fighter
 * has 1000 HP and 100 attack, so an unmodified blow costs 100, and many expected values build on
 * that. Effects have to be added after start, since setting up the sides again forgets them. The
 * last tests parse effect texts and skill tables without a battle, and check which kinds of unit
 * an executable hit spares.
 */
#include "base/Error.h"
#include "game/combat/rules/CombatAttackInfo.h"
#include "game/combat/rules/CombatLogManager.h"
#include "game/combat/rules/CombatSkillAction.h"
#include "game/combat/rules/CombatTestSwitches.h"
#include "game/data/combat/CombatEffectData.h"
#include "game/data_set/SkillDataSet.h"
#include "support/Battle.h"

namespace {

using enum StatType;
using Morvek::CheckTrigger;
using testing::ElementsAre;
using Rules = BattleTest;

/// Runs one skill effect row, given as the members of a JSON object.
void cast(CombatUnit& caster, std::string_view members) {
  // The action starts from an empty skill model; its one effect is put in by hand on the next
  // line. The tripled braces there leave one real pair around the members, which makes them a JSON
  // object.
  CombatSkillAction skill(caster, Ref<CombatSkillModel>());
  skill.m_effectModelList = {Bean::makeBean<CombatSkillEffectModel>(Json::parse(fmt::format("{{{}}}", members)))};
  skill.ProcSkillAction(true);
}

TEST_F(Rules, DamageFormula) {
  struct Case {
    const char* name;
    StatMap attacker;
    StatMap target;
    const char* effects;
    double damage;
  };
  // Defence divides: 100 x 100 / (100 + 100) = 50. Penetration cancels it point for point, and 100
  // points left over add a tenth. Ignored shares add up before they apply: 0.5 + 0.25 leaves 100
  // of 400 defence, hence 50 again, and a share of 2 stops at no defence and not below. In the
  // last case the reduction would take the blow to 0, so it is raised to 1, and a tenth of the
  // attacker's 500 HP comes on top unreduced: 51.
  const Case cases[] = {
      {"plain", {{Penetration, 50}}, {{Def, 50}}, "", 100},
      {"defence", {}, {{Def, 100}}, "", 50},
      {"penetration", {{Penetration, 100}}, {}, "", 110},
      {"ignored defence adds up",
       {},
       {{Def, 400}},
       "ToggleEffect|ignoreDefenceAttack:true Value:0.5,ToggleEffect|ignoreDefenceAttack:true Value:0.25",
       50},
      {"defence never counts below 0", {}, {{Def, 400}}, "ToggleEffect|ignoreDefenceAttack:true Value:2", 100},
      {"critical", {{CritProb, 1}}, {}, "ToggleEffect|additionalCritMag:true Value:0.5", 300},
      {"critical resistance", {{CritProb, 1}}, {{CritRes, 1}}, "", 100},
      {"amplified", {}, {}, "AtkAmp|CheckTrigger:NormalAttackHit Value:1.5 CondType:TargetIsHero", 150},
      {"amplifier for skills", {}, {}, "AtkAmp|CheckTrigger:SkillAttackHit Value:1.5", 100},
      {"reduced", {}, {{HitDmgDec, 0.25}}, "", 75},
      {"at least 1, then the attacker's HP",
       {{MaxHp, 500}},
       {{HitDmgDec, 1}},
       "ToggleEffect|AddDmg_CurHpRatio:true Value:0.1",
       51},
  };
  for (const auto& c : cases) {
    start({fighter(c.attacker)}, {fighter(c.target)});
    // An empty text means no effect, and equip is then not called at all.
    if (*c.effects) equip(ally(), c.effects);
    EXPECT_THAT(strike(ally(), enemy()), about(c.damage)) << c.name;
  }

  start({fighter()}, {fighter({{Def, 100}})});
  give(enemy(), "Wound");
  // The 20 from the wound is added after defence has halved the blow; before it, the sum would be
  // 60.
  EXPECT_THAT(strike(ally(), enemy()), about(50 + 20));
  start({fighter()}, {fighter({{Def, 100}})});
  // With both switches on, the damage of 1 wins, although ignoring the defence would give 100.
  CombatTestSwitches::current() = {.use1Dmg = true, .useIgnoreDef = true};
  EXPECT_THAT(strike(ally(), enemy()), about(1));
}

TEST_F(Rules, ElementsFollowTheResistanceCurve) {
  const auto attacker = fighter();
  attacker->m_unitAttribute = Morvek::Attribute::Fire;
  for (const auto [resist, factor] :
       {std::pair{2.0, 0.46565}, {0.5, 0.63581}, {0, 0.99997}, {-0.5, 1.36419}, {-1, 1.53435}}) {
    // Resistance to the element and to all elements add up, so 1.75 + 0.25 tests 2.0. Its factor
    // mirrors that of -1 around 1 (0.46565 + 1.53435 = 2), as a limit of 1 on the resistance would
    // give.
    start({attacker}, {fighter({{ResistFire, resist - 0.25}, {ResistAll, 0.25}})});
    // The margin is narrow enough to tell the curve's 99.997 at no resistance from a round 100.
    EXPECT_NEAR(strike(ally(), enemy()), 100 * factor, 1e-3) << resist;
  }
}

TEST_F(Rules, LiveStatsCombineBuffsAndAuras) {
  start({fighter(), fighter()}, {fighter()});
  give(ally(), "Might");
  give(ally(), "Keen Eye");
  equip(ally(1), "Aura|StatType:Atk Value:0.25 TargetKey:All,Aura|StatType:AtkSpdRatio Value:9 TargetKey:All");
  // Buff and aura shares add up before they multiply: 100 x (1 + 0.25 + 0.25) = 150, where one
  // after the other would give 156.25.
  EXPECT_THAT(statOf(ally(), Atk), about(150));
  EXPECT_THAT(statOf(ally(), CritProb), about(0.2));
  // The same aura meets two separate limits: the speed stops at 5, while the ratio read by itself
  // stops at 2.
  EXPECT_THAT(statOf(ally(), AtkSpd), about(5));
  EXPECT_THAT(statOf(ally(), AtkSpdRatio), about(2));
  EXPECT_THAT(statOf(ally(), Atk_Stage), about(1));
  // The aura's All means all of its own side, so the enemy's attack stays as it was.
  EXPECT_THAT(statOf(enemy(), Atk), about(100));

  enemy().SetBossHp(370);
  equip(enemy(),
        "Aura|StatType:Atk Value:0.01 StackType:LostHpRatio_2,Aura|StatType:Threat Value:1 StackType:LeftHpRatio_2");
  // Of 1000 HP 63% is lost, which makes 31.5 stacks of 2% and 100 x 1.315. Stacks are not rounded
  // down here, or the result would be 131.
  EXPECT_THAT(statOf(enemy(), Atk), about(131.5));
  EXPECT_THAT(statOf(enemy(), Threat), about(19));
  // The condition reads the stat that the aura raises.
  equip(enemy(), "Aura|StatType:MaxHp Value:1 CondType:HpRatioUnder_50");
  // Asking for MaxHp asks the condition, which needs MaxHp in turn, and this must still come to an
  // end. 370 HP is under half of both 1000 and 2000, so the aura does not switch itself off.
  EXPECT_THAT(statOf(enemy(), MaxHp), about(2000));
}

// The attackers ask for their speed in every frame, and it follows at once each change of what it comes from.
TEST_F(Rules, TheAttackSpeedFollowsWhatItComesFrom) {
  start({fighter(), fighter()}, {fighter()});
  EXPECT_THAT(statOf(ally(), AtkSpd), about(1));
  ally().stat->SetStatForce(AtkSpd, 400);
  EXPECT_THAT(statOf(ally(), AtkSpd), about(2)) << "the stored speed";
  equip(ally(1), "Aura|StatType:AtkSpdRatio Value:0.25 StackType:BuffCount MaxStack:5 TargetKey:All");
  EXPECT_THAT(statOf(ally(), AtkSpd), about(2)) << "no buff, no stack";
  give(ally(), "Might");
  // The stacks are the buffs of the unit that receives the aura: 2 x 1.25 with one buff, 2 x 1.5
  // with two. The bearer of the aura has no buff and stays at 1.
  EXPECT_THAT(statOf(ally(), AtkSpd), about(2.5)) << "a stack";
  give(ally(), "Keen Eye");
  EXPECT_THAT(statOf(ally(), AtkSpd), about(3)) << "two";
  EXPECT_THAT(statOf(ally(1), AtkSpd), about(1)) << "another unit under the same aura";
  // The buffs are removed on the stats directly, and the speed has to notice that as well.
  ally().stat->DoRemoveBuff(CombatBuffModel::BuffCategory::Buff, Unlimited);
  EXPECT_THAT(statOf(ally(), AtkSpd), about(2)) << "the buffs ended";
  equip(ally(), "Aura|StatType:AtkSpdRatio Value:0.5 TargetKey:CasterSelf");
  EXPECT_THAT(statOf(ally(), AtkSpd), about(3)) << "an aura more";
  EXPECT_THAT(statOf(ally(1), AtkSpd), about(1)) << "aimed at another";
  CombatGroup& side = *ally().unit_group;
  // The next wave has the same members but takes up their stats anew, so the forced speed goes
  // together with the auras and 1 remains.
  engine::startRoutine(side.UpdateCombatGroup(mapped(side.m_unitList, &CombatUnit::unit_info), false));
  stepFrames(1);
  EXPECT_THAT(statOf(ally(), AtkSpd), about(1)) << "the side's next wave, without the auras";
}

TEST_F(Rules, ShieldsAbsorbOldestFirstAndExpire) {
  start({fighter({{Atk, 200}})}, {fighter()});
  EXPECT_EQ(enemy().GetCurShieldRatio(), 0) << "no shield draws none";
  give(enemy(), "Barrier");
  // One turn passes between the two shields, so that the older one also expires first.
  enemy().CheckBuffTurn(Morvek::CheckTurnType::StartAttack);
  give(enemy(), "Bulwark");
  EXPECT_THAT(enemy().GetCurHpBarRatio(), about(1000.0 / 1300));
  EXPECT_THAT(enemy().GetCurShieldRatio(), about(1)) << "the shields lengthen the bar to fill it";
  EXPECT_EQ(strike(ally(), enemy()), 0);
  for (int turn = 0; turn < 2; ++turn) enemy().CheckBuffTurn(Morvek::CheckTurnType::StartAttack);
  // The blow of 200 used up the older 150 and 50 of the newer shield. Had it drawn on the newer
  // one first, the 100 left would belong to the older one and be gone after these turns.
  EXPECT_THAT(enemy().GetCurShield().toDouble(), about(100));
  EXPECT_THAT(strike(ally(), enemy()), about(100));
  give(enemy(), "Barrier");
  for (int turn = 0; turn < 3; ++turn) enemy().CheckBuffTurn(Morvek::CheckTurnType::StartAttack);
  EXPECT_FALSE(enemy().CheckInShield());
  EXPECT_EQ(enemy().GetCurShieldRatio(), 0) << "a wounded bar without shields draws none";
}

TEST_F(Rules, BuffsCountDownAtTheirBearersAttacks) {
  start({fighter()}, {fighter()});
  int starts = 0;
  ally().RegisterTriggerAction(CheckTrigger::AttackStart, [&] { ++starts; });
  give(ally(), "Stun");
  give(ally(), "Burn");
  ally().StartAttack(false, false);
  EXPECT_EQ(starts, 0);
  // The stunned unit does not get to attack, but its turn still counts and the burn still costs it
  // 20.
  EXPECT_THAT(hp(ally()), about(980));
  ally().StartAttack(false, false);
  EXPECT_EQ(starts, 1) << "a stun does not act on the turn that ends it";

  give(ally(), "Daze");
  give(ally(), "Burn");
  // Two attacks have used up two of the burn's 3 turns. Giving it again sets it back to 3, where
  // adding would make 4.
  EXPECT_EQ(turnsLeft(ally(), "Burn"), 3) << "refreshed, not added";
  ally().StartAttack(false, false);
  // The daze ends on this very attack and still turns the unit against itself, unlike the stun
  // above.
  EXPECT_EQ(ally().target_unit, &ally()) << "a daze does";
  EXPECT_EQ(turnsLeft(ally(), "Daze"), 0);
}

TEST_F(Rules, ProtectionsAndRefusals) {
  start({fighter()}, {fighter(), fighter({}, UnitType::boss), fighter({{ResistDebuff, 5}})});
  give(enemy(), "Sleep");
  give(enemy(), "Invincible");
  give(enemy(), "Weakness");
  EXPECT_EQ(strike(ally(), enemy()), 0);
  // The invincible unit refuses the weakness, and the hit that does no damage still ends the
  // sleep, so no debuff is left.
  EXPECT_EQ(enemy().GetDebuffCount(), 0);
  EXPECT_FALSE(enemy().IsCcState()) << "a hit wakes";
  // Replaces the unit's own check with one that agrees to execute whomever it hits.
  ally().checkExecutionAction = [](const CombatUnit&) { return true; };
  EXPECT_THAT(strike(ally(), enemy()), about(1000)) << "an execution passes";

  give(enemy(1), "Stun");
  EXPECT_FALSE(enemy(1).IsCcState());
  EXPECT_THAT(strike(ally(), enemy(1)), about(1000)) << "the hook alone decides; the heroes' own spare bosses";

  int taken = 0;
  // Counts each debuff that lands. The number of debuffs on the unit would not show it, as a
  // repeated one is refreshed.
  enemy(2).RegisterTriggerAction(CheckTrigger::TakeDebuff, [&] { ++taken; });
  for (int i = 0; i < 500; ++i) give(enemy(2), "Weakness");
  // Of 500 tries 20% get through, which is 100; the margin of 30 is a little more than three
  // standard deviations.
  EXPECT_NEAR(taken, 100, 30) << "resistance is capped at 80%";
}

TEST_F(Rules, UndyingComesBeforeSalvation) {
  start({fighter({{Atk, 5000}})}, {fighter(), fighter()});
  equip(enemy(), "PartyEffect|UseSalvation:true MaxCount:1 Value:0.3");
  give(enemy(), "Undying");
  strike(ally(), enemy());
  EXPECT_THAT(hp(enemy()), about(1));
  strike(ally(), enemy(1));
  // The party's one rescue is still there, so Undying did not use it up. The unit is held at 1 HP
  // and gets 0.3 of its 1000 on top, 301.
  EXPECT_THAT(hp(enemy(1)), about(301));
  strike(ally(), enemy(1));
  EXPECT_FALSE(enemy(1).IsAlive());
  // The first enemy lives on with 1 HP, so the battle is not decided.
  EXPECT_TRUE(outcomes.empty());
}

TEST_F(Rules, AFollowUpBlowKillsOnce) {
  start({fighter({{Atk, 5000}})}, {fighter(), fighter()});
  // The first blow already kills, so the follow-up on the same target meets a unit that is dead or
  // dying. Neither the death nor the kill may be reported a second time.
  equip(ally(), "SkillEffect|EffectType:Attack Value:1 CheckTrigger:NormalAttackHit TargetKey:Target");
  int deaths = 0;
  int kills = 0;
  enemy(1).RegisterTriggerAction(CheckTrigger::OnAllyDead, [&] { ++deaths; });
  ally().RegisterTriggerAction(CheckTrigger::OnEnemyKill, [&] { ++kills; });
  strike(ally(), enemy());
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(kills, 1);
}

TEST_F(Rules, AUnitOnTheBrinkOfDeathDiesOnce) {
  // A dazed unit may strike itself, and its last blow then lands on itself as well.
  start({fighter()}, {fighter()});
  equip(ally(), "SkillEffect|EffectType:Atk_MaxHpRatio Value:0.05 CheckTrigger:OnDead TargetKey:CasterSelf");
  int deaths = 0;
  ally().RegisterTriggerAction(CheckTrigger::OnDead, [&] { ++deaths; });
  // Leaves so little that the one blow kills, and the unit's last effect, 50 damage to itself,
  // then strikes a unit that is already dead.
  ally().SetBossHp(10);
  const LogCapture log;
  strike(enemy(), ally());
  EXPECT_EQ(deaths, 1);
  EXPECT_FALSE(ally().IsAlive());
  EXPECT_FALSE(log.saw("keep firing"));
}

TEST_F(Rules, TriggersThatFeedEachOtherStop) {
  start({fighter({{Atk, 1}})}, {fighter({{MaxHp, 1e6}})});
  // Two copies make each hit cause two more, so the number of hits doubles from step to step until
  // something stops it.
  for (int i = 0; i < 2; ++i)
    equip(ally(), "SkillEffect|EffectType:Attack Value:1 CheckTrigger:AttackHit TargetKey:Target");
  const LogCapture log;
  // At 1 damage a hit the loss counts the hits. The target's million HP makes sure that its death
  // is not what ends the chain.
  EXPECT_LT(strike(ally(), enemy()), 2000);
  EXPECT_TRUE(log.saw("keep firing each other"));
}

TEST_F(Rules, ReflectionLifeStealAndTheLog) {
  start({fighter(), fighter()}, {fighter()});
  equip(enemy(), "ToggleEffect|DmgReflect:true Value:0.5");
  equip(ally(), "ToggleEffect|DmgReflect:true Value:0.5");
  cast(ally(), R"("type": "Atk_LifeSteal", "target": "Target", "data": "2 0.25")");
  EXPECT_THAT(hp(enemy()), about(800));
  // The blow of 200 sends back 100 and heals a quarter of itself, 50. The caster reflects too, but
  // a reflection is not reflected again, so the enemy stays at 800.
  EXPECT_THAT(hp(ally()), about(1000 - 100 + 50));

  strike(ally(1), enemy());
  // The log is fetched while the battle runs and read after the stage has been cleared.
  const auto log = CombatLogManager::getCurLog(battle.m_playerGroup.get());
  EXPECT_THAT(CombatLogManager::GetCurDps(ally()).toDouble(), about(200));
  stepSeconds(3);
  battle.StageClearProc(true);
  stepSeconds(3);
  // 200 and 100 damage over 3 seconds make 100. The 3 seconds after the clear do not count, or it
  // would be 50.
  EXPECT_NEAR(log->getGroupDps().toDouble(), 100, 1);
  EXPECT_THAT(log->GetBestMaxDeal().second.toDouble(), about(200));
  EXPECT_EQ(log->GetTaken(ally()), 0) << "reflections are not logged";
}

TEST_F(Rules, SkillRowsFollowTheirConditions) {
  start({fighter()}, {fighter()});
  const auto lossTo = [&](std::string_view members) {
    // Refilling before each row keeps the condition on full HP true and lets the loss be read from
    // 1000.
    enemy().SetBossHp(1000);
    cast(ally(), members);
    return 1000 - hp(enemy());
  };
  // An effect that deals 200, twice the row's own blow, so that the sums below show which of the
  // two ran.
  const auto doubleBlow = SkillDataSet::GetSkillModel(1001, CombatSkillModel::Type::Normal)->effectList.at(0);
  const auto row = [&](const char* condition, const char* action) {
    return fmt::format(
        R"("type": "Attack", "target": "Target", "data": "1", "check_cond": "{}", "cond_action": "{}", "action_data": "{}")",
        condition, action, doubleBlow);
  };
  // The condition fails, so the row runs as it stands. Where it holds, Alter puts the other effect
  // in its place (200), Add runs both (300) and None drops the row (0).
  EXPECT_THAT(lossTo(row("TargetBurn", "Alter")), about(100));
  EXPECT_THAT(lossTo(row("HpRatio_100", "Alter")), about(200));
  EXPECT_THAT(lossTo(row("HpRatio_100", "Add")), about(300));
  EXPECT_THAT(lossTo(row("HpRatio_100", "None")), about(0));
  EXPECT_THAT(lossTo(R"("type": "Atk_MaxHpRatio", "target": "Target", "data": "0.3")"), about(300));

  const LogCapture log;
  EXPECT_EQ(lossTo(R"("type": "Attack", "target": "Nowhere", "data": "1")"), 0);
  EXPECT_EQ(lossTo(R"("type": "BDC", "target": "Target", "data": "9999 201")"), 0);
  // The unknown id is logged and skipped, and the valid one after it in the same row still lands.
  EXPECT_EQ(enemy().GetDebuffCount(), 1);
  EXPECT_TRUE(log.saw("Nowhere target model is NULL") && log.saw("9999 is invalid buff model id"));

  // Closes a circle in the loaded models: the first effect adds the second, and the second picks
  // from a list that holds nothing but the first. The blow of 200 must land once and the circle
  // then stop.
  const auto loop = SkillDataSet::GetSkillEffectModel(doubleBlow);
  const auto pickOfLoop = SkillDataSet::GetSkillModel(1002, CombatSkillModel::Type::Normal)->m_effectModelList.at(0);
  loop->check_cond = Morvek::CondType::NoCond;
  loop->cond_action = CombatSkillEffectModel::ActionType::Add;
  loop->conditionEffectId = pickOfLoop->id;
  pickOfLoop->effType = CombatUnit::EffectType::RandomEffect;
  pickOfLoop->entryList = {loop->id};
  EXPECT_THAT(lossTo(fmt::format(R"("type": "RandomEffect", "target": "Target", "data": "{}")", loop->id)), about(200));
}

TEST_F(Rules, ASkillFindsItsCompanionAnywhereInTheParty) {
  start({knight("dorrin", 1), knight("brannic", 1)}, {fighter()});
  ally().DoSkill();
  EXPECT_THAT(hp(enemy()), about(1000 - 200 - 100));
}

TEST_F(Rules, TargetRules) {
  const auto archer = fighter({{Atk, 300}});
  archer->m_unitRole = Morvek::Role::RangeDealer;
  start({fighter(), fighter()}, {fighter(), fighter({{Atk, 300}}), archer, fighter()});
  // Each enemy stands out in its own way: cells 1 and 2 by attack, 2 also by its role, and 3 by
  // its low HP.
  enemy(3).SetBossHp(1);
  const auto cellsOf = [&](const char* group, const char* base, const char* condition, int count) {
    const auto rule = Bean::makeBean<CombatTargetModel>(Json::object(
        {{"target_group", group}, {"target_base", base}, {"condition", condition}, {"target_count", count}}));
    return mapped(rule->GetTargetUnitList(ally()), [](const auto& unit) { return unit->unit_info->cellIdx; });
  };
  // Without a condition the count of 1 is not applied and the whole group comes back.
  EXPECT_THAT(cellsOf("Enemy", "All", "NoCond", 1), ElementsAre(0, 1, 2, 3));
  EXPECT_THAT(cellsOf("Enemy", "All", "BestAtk", 2), ElementsAre(1, 2));
  EXPECT_THAT(cellsOf("Enemy", "All", "MinHpRatio", 1), ElementsAre(3));
  // The one ranged unit comes first and the count is filled up with somebody else.
  EXPECT_THAT(cellsOf("Enemy", "All", "RangeFirst", 2), ElementsAre(2, testing::Ne(2)));
  // Nobody is under crowd control, and here the list is not filled up but stays empty.
  EXPECT_THAT(cellsOf("Enemy", "All", "CcStateFirst", 2), ElementsAre());
  // The current target is cell 0; the two after it count as around it and cell 3 does not.
  EXPECT_THAT(cellsOf("Enemy", "TargetAndAround", "NoCond", 0), ElementsAre(0, 1, 2));
  EXPECT_THAT(cellsOf("Ally", "CasterAndAround", "ExceptCaster", 0), ElementsAre(1));
  EXPECT_THAT(cellsOf("Ally", "Range", "NoCond", 0), ElementsAre());
  // With the one ranged enemy dead the rule has nobody left to choose from.
  enemy(2).DoDie();
  EXPECT_THAT(cellsOf("Enemy", "Range", "Random", 1), ElementsAre(0)) << "falls back on the current target";
}

TEST_F(Rules, ARebuildForgetsEffectsButARefreshKeepsThem) {
  constexpr auto Effects = "ToggleEffect|AddDmg_CurHpRatio:true immuneDebuff:true Value:0.1";
  start({fighter()}, {fighter()});
  const CombatUnit* first = &ally();
  equip(ally(), Effects);
  start({fighter()}, {fighter()});
  // The rebuilt battle uses the same unit object again. A new one would lack the effect anyway and
  // the next check would prove nothing.
  ASSERT_EQ(&ally(), first);
  EXPECT_FALSE(ally().immuneDebuff);
  equip(ally(), Effects);
  battle.m_playerGroup->RefreshGroup();
  // The plain 100 and a tenth of the attacker's 1000 HP, so the effect has outlived the refresh.
  EXPECT_THAT(strike(ally(), enemy()), about(200));
}

TEST_F(Rules, AUnitWhoseViewFailsToLoadStaysOut) {
  const auto ghost = fighter();
  ghost->m_prefabKey = "no/such.prefab";
  const LogCapture log;
  start({fighter()}, {ghost, fighter()});
  EXPECT_TRUE(log.saw("no/such.prefab"));
  // The unit that failed to load keeps its place as the first enemy, so enemy() still finds it,
  // though not alive.
  EXPECT_FALSE(enemy().IsAlive());
  start({fighter()}, {fighter()});
  EXPECT_THAT(strike(ally(), enemy()), about(100));
}

TEST_F(Rules, CycleEffectsFireAtTheirIntervalAndCountUsesPerBattle) {
  const auto effect = Bean::makeBean<CombatGroupEffectModel>(
      Json::object({{"base_group", "EnemyGroup"},
                    {"target_base", "All"},
                    {"interval", 2},
                    {"data", "SkillEffect|EffectType:Atk_MaxHpRatio Value:0.1 TargetKey:CasterSelf MaxCount:2"}}));
  // Both rounds share one effect object. The second passes if its two uses are counted from the
  // start again.
  for (int round = 0; round < 2; ++round) {
    build({fighter()}, {fighter()});
    battle.m_playerGroup->DispatchGroupEffect(*effect);
    play();
    for (int frame = 1; frame <= 20; ++frame) {
      battle.m_enemyGroup->Update(0.5f);
      // A frame is half a second. At frame 4 exactly 2 seconds have passed and nothing happens
      // yet; the effect fires at frame 5 and again at 10. Frame 15 would be the third time, which
      // MaxCount forbids.
      EXPECT_THAT(hp(enemy()), about(1000 - 100 * std::min(frame / 5, 2))) << frame;
    }
  }
}

TEST_F(Rules, OnBoardThePartySharesItsHp) {
  start({fighter(), fighter()}, {fighter({{Atk, 1500}}, UnitType::boss)}, GameMode::Stage);
  CombatGroup& party = *battle.m_playerGroup;
  strike(enemy(), ally());
  EXPECT_EQ(party.GetGroupHpRatio(), 1) << "idle stages cannot hurt";

  start({fighter(), fighter()}, {fighter({{Atk, 1500}}, UnitType::boss)}, OnBoard);
  // Takes up one blow: the first strike leaves the party whole and the second costs it 1500 of
  // 2000.
  party.groupImmuneCount = 1;
  strike(enemy(), ally());
  EXPECT_EQ(party.GetGroupHpRatio(), 1);
  // The strike is measured on the unit's own HP, which does not move on board; the loss is the
  // party's.
  EXPECT_EQ(strike(enemy(), ally()), 0);
  ally(1).TakeHeal(100);
  // Healing one member heals the party: 500 + 100 of 2000 is 0.3. The next blow of 1500 is more
  // than these 600.
  EXPECT_THAT(party.GetGroupHpRatio(), about(0.3));
  strike(enemy(), ally());
  EXPECT_FALSE(CombatMain::isPlaying());
  // Play ends at once, but the outcome is reported later, so the clock has to run on until it
  // arrives.
  ASSERT_TRUE(stepUntil([&] { return !outcomes.empty(); }));
  EXPECT_THAT(outcomes, ElementsAre(false));
}

TEST(EffectTexts, AreParsedStrictly) {
  const auto effects = CombatEffectData::MakeCombatEffectData(
      "Later|a:b,BDC|Id:1+2 Prob:0.5 Id:3,Custom|Value:7,ToggleEffect|immuneStun:1");
  // Four effects are written and three come out: the first has a type that is not known and is
  // passed over without an error.
  ASSERT_EQ(effects.size(), 3);
  // Ids add up, both those joined by a plus and those under a repeated key.
  EXPECT_THAT(effects[0].as<CombatEffectBdc>()->bdcEntry, ElementsAre(1, 2, 3));
  EXPECT_EQ(effects[0].as<CombatEffectBdc>()->prob, 0.5f);
  EXPECT_EQ(effects[1]->GetIntValue("Value"), 7);
  // A switch takes true or false; a 1 is neither, so it is left out and raises no error.
  EXPECT_TRUE(effects[2].as<CombatEffectToggleEffect>()->toggleBooleanDict.empty());
  // A key that the type does not use may come twice, and so may one that fills a member alone: the later one wins.
  const auto repeats = CombatEffectData::MakeCombatEffectData(
      "BDC|Id:1 Note:a Note:b,Aura|Note:a Note:b,SkillEffect|Value:1 Value:2,ToggleEffect|immuneStun:true "
      "immuneStun:x");
  ASSERT_EQ(repeats.size(), 4);
  EXPECT_EQ(repeats[2].as<CombatEffectSkillEffect>()->value, 2);
  // The second value is not a boolean and is ignored, so the first one stands.
  EXPECT_EQ(valueOr(repeats[3].as<CombatEffectToggleEffect>()->toggleBooleanDict, "immuneStun"), true);
  // What must be refused: a stat in the wrong case, a double space, a comma or plus at the end, a
  // value that is no number, and a second value for a key whose first one was taken in.
  for (const char* text : {"Passive|StatType:atk", "Passive|Value:1  StatType:Atk", "Passive|Value:1,", "Aura|Value:x",
                           "Aura|Value:1 Value:2", "BDC|Id:1+", "BDC|Id:1 Value:x", "BDC|Id:1 Prob:1 Prob:1",
                           "ToggleEffect|immuneStun:true immuneStun:false", "Custom|Note:a Note:b"}) {
    EXPECT_THROW(CombatEffectData::MakeCombatEffectData(text), Error) << text;
  }
}

TEST(SkillTables, DropMissingEffectsAndListEachBuffOnce) {
  SkillDataSet::initModel(Json::parse(R"({"skill_data_set": {
    "combat_skill_effect_model": [{"id": 1, "type": "attack", "data": "much", "buff_view": "5 6"}, {"id": 2, "type": "None"},
      {"id": 3, "type": "RandomBuff", "data": "4 99", "buff_view": "9"}, {"id": 4, "type": "BDC", "data": "7", "buff_view": "6 7"}],
    "combat_skill_model": [{"id": 1, "type": "Normal", "effect_list": "1 2 8 3"}]}})"));
  const auto skill = SkillDataSet::GetSkillModel(1, CombatSkillModel::Type::Normal);
  // Effect 2 has the type None and effect 8 does not exist, so both drop out of the skill; the
  // others keep their order.
  EXPECT_THAT(mapped(skill->m_effectModelList, &CombatSkillEffectModel::id), ElementsAre(1, 3));
  // The random effect contributes the buffs of its entry 4 and not its own 9. Its entry 99 does
  // not exist and is passed over, and 6, named twice, is listed once.
  EXPECT_THAT(skill->GetBuffIDList(), ElementsAre(5, 6, 7));
  EXPECT_FALSE(SkillDataSet::GetSkillModel(1, CombatSkillModel::Type::Awaken));
  EXPECT_THROW(Bean::makeBean<CombatSkillEffectModel>(Json::object({{"type", "Atk_Executable"}, {"data", "2"}})),
               Error);
}

}  // namespace

namespace {

TEST_F(Rules, AnExecutableHitSparesOnlyMonsters) {
  const struct {
    UnitType type;
    bool isExecuted;
  } cases[] = {{UnitType::monster, false},    {UnitType::boss, false},           {UnitType::wasteland_boss, false},
               {UnitType::event_boss, false}, {UnitType::guildraid_boss, false}, {UnitType::magicite_crystal, true},
               {UnitType::enemy_hero, true},  {UnitType::enemy_captain, true},   {UnitType::enemy_promote, true}};
  for (const auto& [type, isExecuted] : cases) {
    start({fighter()}, {fighter({}, type)});
    // Built by hand from the effect type, so the outcome does not depend on a hero's own execution
    // check. The probability of 1 then takes luck out of it.
    CombatAttackInfo hit(ally(), enemy(), CombatSkillEffectModel::EffectType::Atk_Executable, 1, true);
    hit.executionProb = 1;
    const BBNumber damage = hit.Calc();
    EXPECT_EQ(hit.isExecution, isExecuted) << enumName(type);
    // An execution deals exactly what the target has left, shield included.
    if (isExecuted) EXPECT_EQ(damage, enemy().GetCurHpAndShield()) << enumName(type);
  }
}

}  // namespace
