// Each hero class with the grade effects of its sample hero, so that a row which fails to switch it on fails here.
#include "support/Battle.h"

namespace {

using enum StatType;
using Morvek::CheckTrigger;

// Puts one sample hero in the first player slot, so that ally() is the hero, and adds ways to
// raise its triggers and to measure effects that depend on chance.
class HeroClasses : public BattleTest {
 protected:
  /// The hero and two plain neighbours, against two tough fighters.
  CombatUnit& field(std::string_view name, int grade, int awake = 0) {
    // A test calls this for one hero after another, so the player group is reset before start
    // fills it again.
    battle.m_playerGroup->ResetCombatGroup();
    // With 100000 HP an enemy outlasts a long series of hits: 400 skill hits of about 100 cost it
    // some 40000.
    start({knight(name, grade, awake), fighter(), fighter()}, {fighter({{MaxHp, 1e5}}), fighter({{MaxHp, 1e5}})});
    return ally();
  }

  // Raises the trigger on the hero itself, so what hangs on it runs without a blow being struck.
  // Repeating it builds stacks or gathers rolls.
  void fire(CheckTrigger trigger, int times = 1) {
    for (int i = 0; i < times; ++i) ally().CheckTriggerAction(trigger);
  }

  /// Of 400 tries.
  static double shareOf(const std::function<bool()>& happens) {
    int count = 0;
    for (int i = 0; i < 400; ++i) count += happens();
    return count / 400.0;
  }

  /// How often `hit` leaves the first enemy with the debuff.
  double debuffRate(std::string_view debuff, const std::function<void()>& hit) {
    return shareOf([&] {
      // Both sides start each try afresh. A debuff left from the try before would count as a hit,
      // and a hero struck hundreds of times would run out of HP.
      for (CombatUnit* unit : {&ally(), &enemy()}) {
        unit->InitFirstHp();
        unit->DoRemoveBuff(CombatUnit::BuffCategory::Debuff, -1);
      }
      hit();
      return turnsLeft(enemy(), debuff) > 0;
    });
  }
};

// The slasher's fourth grade makes every third attack a skill: the third, the sixth, and so on.
TEST_F(HeroClasses, EveryThirdAttackIsASkill) {
  CombatUnit& slasher = field("slasher", 4);
  std::vector<bool> isSkill;
  for (int attack = 0; attack < 6; ++attack) {
    // The question comes before the attack that it is about: with two attacks made, the answer for
    // the third is true. DoNormalAttack then moves the count on, even where a skill was due.
    isSkill.push_back(slasher.CheckSkillUse());
    slasher.DoNormalAttack();
  }
  EXPECT_THAT(isSkill, testing::ElementsAre(false, false, true, false, false, true));
}

TEST_F(HeroClasses, ForceCriticalHits) {
  field("dorrin", 3);
  EXPECT_THAT(strike(ally(), enemy()), about(100));
  field("dorrin", 4);
  EXPECT_THAT(strike(ally(), enemy()), about(200));
  field("serel", 4);
  EXPECT_THAT(skillHit(ally(), enemy()), about(180));

  field("thief", 4);
  // Both strikes belong to one battle. The first doubles to 200 and the second is back at 100, so
  // a new field between them would hide the difference.
  EXPECT_THAT(strike(ally(), enemy()), about(200));
  EXPECT_THAT(strike(ally(), enemy()), about(100));

  for (const int awake : {0, 1}) {
    field("archer", 1, awake);
    EXPECT_THAT(skillHit(ally(), enemy()), about(100));
    give(enemy(), "Stun");
    // The stun alone changes nothing: the hero must be awakened as well for the skill to double.
    EXPECT_THAT(skillHit(ally(), enemy()), about(awake ? 200 : 100));
  }
}

TEST_F(HeroClasses, FeedOnDebuffs) {
  field("snaketrainer", 5);
  for (const char* debuff : {"Weakness", "Silence"}) give(enemy(), debuff);
  // With the same two debuffs on the enemy the skill stays at 100, while the strike after it rises
  // to 140.
  EXPECT_THAT(skillHit(ally(), enemy()), about(100));
  EXPECT_EQ(turnsLeft(enemy(), "Weakness"), 4);
  EXPECT_THAT(strike(ally(), enemy()), about(140));

  field("nurse", 5);
  for (const char* debuff : {"Weakness", "Silence", "Slow", "Darkness", "Burn", "Marked"}) give(enemy(), debuff);
  EXPECT_THAT(skillHit(ally(), enemy()), about(250));
}

TEST_F(HeroClasses, AimAtTheirCurrentTargetOnceTheyHaveOne) {
  for (const char* name : {"violinist", "nurse", "slasher", "weaponsdealer"}) {
    field(name, 5);
    // The hit is asked for against the second enemy, so a result of the first shows that the
    // hero's current target replaced it.
    const auto aimOf = [&] { return &ally().MakeSkillAttackInfo(enemy(1), CombatUnit::EffectType::Attack, 1).target; };
    EXPECT_EQ(aimOf(), &enemy(0)) << name;
    // After build without play nobody has a target yet, so the enemy asked for is kept.
    build({knight(name, 5), fighter(), fighter()}, {fighter(), fighter()});
    EXPECT_EQ(aimOf(), &enemy(1)) << name;
  }
}

TEST_F(HeroClasses, AmplifyTheirHits) {
  field("violinist", 5);
  // Rules out a critical by luck, so that the 200 on the fourth strike comes from the hero's
  // effect.
  ally().stat->SetStatForce(CritProb, -1);
  for (const double damage : {100, 100, 100, 200, 100}) EXPECT_THAT(strike(ally(), enemy()), about(damage));
  enemy().SetBossHp(1000);
  EXPECT_THAT(strike(ally(), enemy()), about(105));

  field("slasher", 3);
  // The raised triggers count as hits although the enemy takes no damage from them; the skill then
  // deals 60 more.
  fire(CheckTrigger::NormalAttackHit, 9);
  EXPECT_THAT(skillHit(ally(), enemy()), about(160));

  start({knight("weaponsdealer", 4), knight("archer", 1)}, {fighter()});
  fire(CheckTrigger::AttackStart, 3);
  // Written as a sum to show its parts: 100 + 30 + 30 = 160 after three attack starts.
  EXPECT_THAT(skillHit(ally(), enemy()), about(100 + 30 + 2 * 15));

  field("believer", 4);
  EXPECT_THAT(skillHit(ally(), enemy()), about(100));
  // The hero has to be struck first: the same skill deals 100 before the blow and 160 after it.
  strike(enemy(), ally());
  EXPECT_THAT(skillHit(ally(), enemy()), about(160));
}

// Monsters and bosses are spared; a knight, and a magicite crystal too, falls to the condition or the roll.
TEST_F(HeroClasses, ExecuteAllButMonstersAndBosses) {
  // Works out the attack without landing it, so a target can be asked about hundreds of times and
  // keeps its HP.
  const auto executes = [&](CombatUnit& target) { return ally().MakeNormalAttackInfo(target).isExecution; };
  // The order matters: the checks below take the first two as those that can be executed and the
  // rest as spared.
  const std::array targets{UnitType::enemy_promote, UnitType::magicite_crystal, UnitType::monster, UnitType::boss,
                           UnitType::guildraid_boss};
  const auto fieldAgainstAll = [&](std::string_view name, int grade) {
    start({knight(name, grade)}, mapped(targets, [](UnitType type) { return fighter({}, type); }));
  };
  fieldAgainstAll("rogue", 5);
  EXPECT_FALSE(executes(enemy()));
  for (int index = 0; index < countOf(targets); ++index) {
    // At full HP the rogue executes nobody; 100 of 1000 HP meets the condition.
    enemy(index).SetBossHp(100);
    EXPECT_EQ(executes(enemy(index)), index < 2) << index;
  }

  fieldAgainstAll("angelofthunder", 3);
  for (int index = 0; index < countOf(targets); ++index) {
    const double share = shareOf([&] { return executes(enemy(index)); });
    // The margin is just under the chance itself, so that no execution at all fails too: 1 to 15
    // of the 400 rolls pass, where 8 are expected. Spared types must come out at exactly 0.
    EXPECT_NEAR(share, index < 2 ? 0.02 : 0, index < 2 ? 0.019 : 0) << index;
  }
}

TEST_F(HeroClasses, RepeatTheirSkills) {
  // The numbers are the hits of one skill, plain and awakened. Awakening adds none for the maid.
  for (const auto& [name, plain, awakened] : {std::tuple{"hunter", 3, 5},
                                              {"spotter", 3, 5},
                                              {"puppeteer", 3, 5},
                                              {"preta", 3, 5},
                                              {"sorcerer", 2, 4},
                                              {"maid", 5, 5}}) {
    for (const int awake : {0, 1}) {
      field(name, 1, awake).DoSkill();
      // The repeats land over time, so the clock has to run before they are counted. They may go
      // to either enemy, hence the sum of both.
      stepSeconds(1);
      EXPECT_EQ(enemy(0).GetHitCount() + enemy(1).GetHitCount(), awake ? awakened : plain) << name;
    }
  }
  field("spotter", 1).DoSkill();
  // Play stops right after the first hit and resumes before the count. The first enemy still has a
  // single hit at the end, so repeats that fall due during the pause are dropped and not put off.
  battle.m_playState = false;
  stepSeconds(0.2);
  battle.m_playState = true;
  stepSeconds(1);
  EXPECT_EQ(enemy().GetHitCount(), 1);
}

TEST_F(HeroClasses, AttackSeveralTimes) {
  field("vigilante", 5);
  const double share = shareOf([&] {
    enemy().InitFirstHp();
    ally().DoNormalAttack();
    // Three blows of 100 cost 300 and pass the mark of 299, while two cost 200 and do not. The HP
    // is refilled before each try, or the losses would add up.
    return hp(enemy()) < 1e5 - 299;
  });
  EXPECT_NEAR(share, 0.2, 0.06);

  start({fighter({}, UnitType::player_captain), fighter()}, {fighter()});
  for (const int index : {0, 1}) {
    // The same effect is given to both, yet the captain hits twice and the plain fighter once.
    equip(ally(index), "ToggleEffect|DoubleAttack:true Value:1");
    ally(index).DoNormalAttack();
  }
  EXPECT_EQ(enemy().GetHitCount(), 2 + 1);
}

TEST_F(HeroClasses, SoftenBlows) {
  field("shielder", 3);
  EXPECT_THAT(strike(enemy(), ally()), about(100));
  EXPECT_THAT(skillHit(enemy(), ally()), about(70));

  field("godfather", 3);
  EXPECT_THAT(strike(enemy(), ally()), about(100));
  give(ally(), "Barrier");
  strike(enemy(), ally());
  // The shield takes the whole blow, so the softened damage is read from what is left of it: 150 -
  // 70 = 80.
  EXPECT_THAT(ally().GetCurShield().toDouble(), about(150 - 70));
}

TEST_F(HeroClasses, CurseOnAHit) {
  for (const auto& [name, grade, debuff, chance] : {std::tuple{"spearman", 5, "Slow", 1.0},
                                                    {"maid", 5, "Weakness", 1},
                                                    {"cop", 3, "Weakness", 0.4},
                                                    {"spitfire", 4, "Burn", 0.5},
                                                    {"marquise", 5, "Weakness", 0.6},
                                                    {"marquise", 4, "Weakness", 0}}) {
    field(name, grade);
    // For a chance of 0.5 the standard deviation over 400 tries is 0.025, so the margin of 0.08 is
    // a little more than three of them.
    EXPECT_NEAR(debuffRate(debuff, [&] { strike(enemy(), ally()); }), chance, 0.08) << name;
  }
  field("marquise", 3);
  EXPECT_NEAR(debuffRate("Weakness", [&] { skillHit(ally(), enemy()); }), 0.5, 0.08);

  field("hunter", 5).DoNormalAttack();
  // One attack curses both enemies, the target with one debuff and its neighbour with another.
  EXPECT_EQ(turnsLeft(enemy(0), "Broken Armour"), 3);
  EXPECT_EQ(turnsLeft(enemy(1), "Slow"), 3);
}

TEST_F(HeroClasses, ChangeBuffs) {
  give(field("warrior", 3), "Might");
  EXPECT_EQ(turnsLeft(ally(), "Might"), 4);

  field("fairyqueen", 3);
  give(enemy(), "Stun");
  strike(ally(), enemy());
  EXPECT_EQ(turnsLeft(enemy(), "Stun"), 3);

  field("manager", 3);
  give(enemy(), "Might");
  strike(ally(), enemy());
  skillHit(ally(), enemy());
  // Might lasts 3 turns; the strike and the skill hit together take two of them.
  EXPECT_EQ(turnsLeft(enemy(), "Might"), 1);

  field("climatemage", 3);
  give(enemy(), "Haste");
  skillHit(ally(), enemy());
  EXPECT_EQ(turnsLeft(ally(), "Haste"), 3);

  field("sorcerer", 3);
  const double stripped = shareOf([&] {
    // Giving Might again refreshes it and does not add a second one, so a count of 0 means that
    // this very hit stripped it.
    give(enemy(), "Might");
    skillHit(ally(), enemy());
    return enemy().GetBuffCount() == 0;
  });
  EXPECT_NEAR(stripped, 0.4, 0.08);

  field("bannerwoman", 5);
  give(ally(1), "Might");
  fire(CheckTrigger::AttackStart, 400);
  // Might's own 3 turns and 160 more, 0.4 for each of 400 triggers. If each success adds one turn,
  // the margin of 30 is about three standard deviations.
  EXPECT_NEAR(turnsLeft(ally(1), "Might"), 3 + 160, 30);

  field("snowlady", 3);
  fire(CheckTrigger::AttackStart);
  // Without a slowed enemy the trigger gives nothing; the same trigger gives Keen Eye once the
  // enemy has Slow.
  EXPECT_EQ(ally().GetBuffCount(), 0);
  give(enemy(), "Slow");
  fire(CheckTrigger::AttackStart);
  EXPECT_EQ(turnsLeft(ally(), "Keen Eye"), 3);
}

TEST_F(HeroClasses, LiftDebuffs) {
  for (const auto& [name, grade, trigger, takesOver, stat, value] :
       {std::tuple{"brannic", 4, CheckTrigger::SkillStart, true, Atk, 108.0},
        {"nezha_fire", 4, CheckTrigger::AttackStart, true, Atk, 100 + 2 * 6 + 8},
        {"informant", 5, CheckTrigger::SkillStart, false, AtkSpd, 1.04}}) {
    field(name, grade);
    give(ally(2), "Darkness");
    // The second trigger finds no debuff left to lift. For brannic the attack stays at 108, so an
    // empty lift earns no further bonus.
    fire(trigger, 2);
    EXPECT_EQ(ally(2).GetDebuffCount(), 0) << name;
    EXPECT_EQ(ally().GetDebuffCount(), takesOver) << name;
    EXPECT_THAT(statOf(ally(), stat), about(value)) << name;
  }
}

TEST_F(HeroClasses, HealAndHurt) {
  field("technomancer", 3);
  fire(CheckTrigger::SkillStart, 2);
  // The second loss is 2% of what the first one left: 1000, 980, 960.4.
  EXPECT_THAT(hp(ally()), about(1000 * 0.98 * 0.98));

  field("chronomancer", 3);
  ally(1).SetBossHp(100);
  fire(CheckTrigger::SkillStart);
  EXPECT_THAT(hp(ally(1)), about(150));

  field("florist", 5);
  ally(1).SetBossHp(500);
  ally(2).SetBossHp(600);
  fire(CheckTrigger::AttackStart);
  fire(CheckTrigger::SkillStart);
  // The heal of 80 goes to the ally with 500 HP; the one with 600 gets the shield and keeps its
  // HP.
  EXPECT_THAT(hp(ally(1)), about(580));
  EXPECT_THAT(hp(ally(2)), about(600));
  EXPECT_THAT(ally(2).GetCurShield().toDouble(), about(150));
}

TEST_F(HeroClasses, BuffOnlyWithEnoughStacks) {
  const auto of = [](Morvek::Attribute element) {
    auto info = fighter();
    info->m_unitAttribute = element;
    return info;
  };
  using enum Morvek::Attribute;
  for (const auto& [name, buff, companions] : {std::tuple{"scheherazade", "Haste", Side{of(Fire), of(Wind)}},
                                               {"lilu", "Ferocity", Side{of(Water)}},
                                               {"chef", "Regrowth", Side{of(Fire), of(Fire), of(Fire), of(Fire)}}}) {
    Side party{knight(name, 5)};
    append(party, companions);
    // The complete party has to come first, because pop_back at the end of the pass takes away the
    // last companion for the second one.
    for (const bool isComplete : {true, false}) {
      start(party, {fighter()});
      fire(CheckTrigger::SkillStart);
      EXPECT_EQ(turnsLeft(ally(countOf(party) - 1), buff) > 0, isComplete) << name;
      party.pop_back();
    }
  }
}

TEST_F(HeroClasses, StackOnTheSameTarget) {
  for (const auto& [name, grade, stat, value] : {std::tuple{"gardener", 4, Atk, 110.0},
                                                 {"lutist", 4, AtkSpd, 1.04},
                                                 {"painter", 4, CritMag, 2.16},
                                                 {"calligrapher", 5, CritMag, 2.24}}) {
    field(name, grade);
    fire(CheckTrigger::AttackStart, 3);
    // The target changes by hand between triggers, so the fourth attack start meets another enemy.
    // The expected values are those after the change, which stacks carried over from the first
    // three would alter.
    ally().target_unit = &enemy(1);
    fire(CheckTrigger::AttackStart);
    EXPECT_THAT(statOf(ally(), stat), about(value)) << name;
  }

  field("spitfire", 5);
  fire(CheckTrigger::TakeDamage, 2);
  // Two triggers give three shares of 0.06, that is 0.18; after eleven in all the reduction is
  // gone.
  EXPECT_THAT(statOf(ally(), HitDmgDec), about(3 * 0.06));
  fire(CheckTrigger::TakeDamage, 9);
  EXPECT_THAT(statOf(ally(), HitDmgDec), about(0));
}

}  // namespace
