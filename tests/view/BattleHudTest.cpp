#include "control/ui/UIManager.h"
#include "engine/core/Clock.h"
#include "engine/ui/Display.h"
#include "engine/ui/Widgets.h"
#include "game/combat/rules/CombatLogManager.h"
#include "game/combat/scene/HpSlider.h"
#include "game/combat/units/LevelingBossUnit.h"
#include "game/data_set/SkillDataSet.h"
#include "game/screens/Hud.h"
#include "support/Battle.h"
#include "support/Screens.h"
#include "support/Testing.h"
#include "view/widgets/BuffRow.h"
#include "view/widgets/SlotBattleInfo.h"

namespace {

using BattleHud = BattleTest;

ui::Node shown(std::string_view layout) {
  const ui::Node node = ui::Display::canvas().instantiate(layout);
  node.setActive(true);
  return node;
}

// A row of four slots gives each running buff a slot, in the order they came, with that buff's own icon. A fifth buff
// finds no slot, and the row says that there are more than it shows. A buff whose turns are over takes none.
TEST_F(BattleHud, TheBuffRowShowsTheRunningBuffsThatFitAndSaysWhenThereAreMore) {
  start({fighter()}, {fighter()});
  const ui::Node row = shown("widgets/BuffRow");
  auto& buffRow = row.view<BuffRow>();
  const auto slots = row.child("buffs").children();
  ASSERT_EQ(slots.size(), 4u);
  give(enemy(), "Daze");
  enemy().CheckBuffTurn(Morvek::CheckTurnType::StartAttack);
  ASSERT_EQ(turnsLeft(enemy(), "Daze"), 0);

  const std::vector<std::string_view> buffs{"Might", "Weakness", "Stun", "Keen Eye", "Burn"};
  for (size_t count = 0; count <= buffs.size(); ++count) {
    if (count > 0) give(enemy(), buffs[count - 1]);
    buffRow.Build(&enemy());
    for (size_t slot = 0; slot < slots.size(); ++slot) {
      const bool isFilled = slot < count;
      EXPECT_EQ(slots[slot].isShown(), isFilled) << count << " buffs, slot " << slot;
      const ui::Image icon = slots[slot].child("icon");
      EXPECT_EQ(icon.isShown(), isFilled) << count << " buffs, slot " << slot;
      const int typeId = buffNamed(buffs[slot])->type_id;
      if (isFilled) EXPECT_EQ(icon.get(), SkillDataSet::GetBuffSprite(typeId)) << count << " buffs, slot " << slot;
    }
    EXPECT_EQ(row.child("ellipsisObj").isShown(), count > slots.size()) << count << " buffs";
  }
  buffRow.Build(nullptr);
  EXPECT_FALSE(slots[0].isShown() || row.child("ellipsisObj").isShown()) << "nobody's buffs";
}

// The shield lies on from the end of the health. While both fit in the full HP the bar keeps its length; a shield
// that would run past the end lengthens the bar instead, so that the health shrinks and the shield stops at the end.
TEST_F(BattleHud, TheShieldFillsOnFromTheHealthAndLengthensABarItWouldOverrun) {
  const struct {
    const char* name;
    double hp;
    double shield;
    double health;
    double shieldFill;
  } cases[] = {
      {"a part of what is lost", 500, 300, 0.5, 0.8},
      {"exactly what is lost", 700, 300, 0.7, 1},
      {"one short of it", 700, 299, 0.7, 0.999},
      {"one over it", 700, 301, 700.0 / 1001, 1},
      {"more than is lost", 900, 300, 0.75, 1},
      {"on full health", 1000, 500, 1000.0 / 1500, 1},
      {"none", 600, 0, 0.6, 0},
  };
  const ui::Node node = shown("kit/HpBar");
  auto& bar = node.view<HpSlider>();
  const ui::Slider health = node.child("mainSlider"), shield = node.child("shieldSlider");
  for (const auto& c : cases) {
    start({fighter()}, {fighter()});
    enemy().SetBossHp(c.hp);
    if (c.shield > 0) enemy().stat->m_shieldInfo.AddShield(Morvek::CheckTurnType::StartAttack, 1, c.shield);
    EXPECT_THAT(enemy().GetCurHpBarRatio(), about(c.health)) << c.name;
    EXPECT_THAT(enemy().GetCurShieldRatio(), about(c.shieldFill)) << c.name;
    bar.InitHpRatio(&enemy(), 0, 0);
    bar.SetHpRatio(enemy());
    stepFrames();
    EXPECT_THAT(health.value(), about(c.health)) << c.name;
    EXPECT_THAT(shield.value(), about(c.shieldFill)) << c.name;
  }
}

// A unit's bar empties at once when the unit falls, its trail too; a side's bar shows the summed health of its units,
// the fallen ones' included.
TEST_F(BattleHud, AFallenUnitsBarEmptiesAtOnceAndASidesBarSumsItsUnits) {
  start({fighter({{StatType::Atk, 5000}})}, {fighter(), fighter()});
  const ui::Node unitNode = shown("kit/HpBar"), sideNode = shown("kit/HpBar");
  auto& unitBar = unitNode.view<HpSlider>();
  auto& sideBar = sideNode.view<GroupHpSlider>();
  unitBar.InitHpRatio(&enemy(1), 0, 0);
  sideBar.InitHpRatio(battle.m_enemyGroup.get(), 0, 0);
  stepFrames();
  const auto value = [](const ui::Node& bar, const char* name) { return ui::Slider(bar.child(name)).value(); };

  enemy().SetBossHp(500);
  stepFrames();
  EXPECT_THAT(value(sideNode, "mainSlider"), about(0.75));
  strike(ally(), enemy(1));
  ASSERT_FALSE(enemy(1).IsAlive());
  unitBar.SetHpRatio(enemy(1));
  stepFrames();
  EXPECT_EQ(value(unitNode, "mainSlider"), 0);
  EXPECT_EQ(value(unitNode, "subSlider"), 0) << "no trail behind a fallen unit";
  EXPECT_THAT(value(sideNode, "mainSlider"), about(0.25));
  EXPECT_GT(value(sideNode, "subSlider"), 0.7) << "a side's trail follows its loss";
}

// A unit's damage per second shows all through the battle and as it ended, also when its first blow wins it: the
// frame after the end writes the figure that no playing frame came to write.
TEST_F(BattleHud, AUnitsDamagePerSecondShowsAsTheBattleEndedWhenTheFirstBlowWins) {
  start({fighter({{StatType::Atk, 5000}})}, {fighter()});
  const ui::Node node = shown("widgets/SlotBattleInfo");
  auto& slot = node.view<SlotBattleInfo>();
  slot.Init();
  slot.ChangeInfoMode(SlotBattleInfo::InfoMode::dps);
  slot.SetTargetUnit(&ally(), 0, 0);
  stepFrames();
  const ui::Text dps(node.child("dpsText"));
  EXPECT_EQ(dps.get(), "0") << "before any blow";

  strike(ally(), enemy());
  ASSERT_FALSE(enemy().IsAlive());
  battle.StageClearProc(true);
  ASSERT_FALSE(CombatMain::isPlaying());
  stepFrames();
  const BBNumber shown = CombatLogManager::GetCurDps(ally());
  ASSERT_GT(shown, 0);
  EXPECT_EQ(dps.get(), shown.toDmgString());
}

// On board the crew's bar follows the health that the crew shares. Even a small loss leaves a trail that closes
// slowly, and when the crew is gone the bar and its trail empty at once.
TEST_F(BattleHud, TheCrewsBarTrailsEvenASmallLossAndEmptiesWhenTheCrewIsGone) {
  start({fighter(), fighter()}, {fighter()}, OnBoard);
  auto& crew = *battle.m_playerGroup;
  const ui::Node node = shown("kit/HpBar");
  auto& bar = node.view<PlayerGroupHpSlider>();
  const ui::Slider main = node.child("mainSlider"), trail = node.child("subSlider");
  bar.InitHpRatio(&crew, 0, 0);
  stepFrames();
  crew.TakeGroupDmg(nullptr, 100);
  bar.SetHpRatio(crew);
  stepFrames();
  EXPECT_THAT(main.value(), about(0.95));
  EXPECT_GT(trail.value(), 0.99);
  crew.groupState = CombatGroup::GroupState::die;
  stepFrames();
  EXPECT_EQ(main.value(), 0);
  EXPECT_EQ(trail.value(), 0);
}

// With the vessel sped up by half, the bars of a unit and of the crew fill up in two thirds of their time; a side's
// bar keeps its own time.
TEST_F(BattleHud, TheUnitAndCrewBarsFillUpAtTheVesselsSpeed) {
  start({fighter()}, {fighter()}, GameMode::Stage);
  CombatGroup* group = battle.m_playerGroup.get();
  for (const float boost : {0.f, 0.5f}) {
    CombatMain::velkorSpdBuffValue = boost;
    ASSERT_EQ(CombatMain::GetVelkorSpd(), 1 + boost);
    const ui::Node unitNode = shown("kit/HpBar"), crewNode = shown("kit/HpBar"), sideNode = shown("kit/HpBar");
    unitNode.view<HpSlider>().InitHpRatio(&enemy(), 1, 0);
    crewNode.view<PlayerGroupHpSlider>().InitHpRatio(group, 1, 0);
    sideNode.view<GroupHpSlider>().InitHpRatio(group, 1, 0);
    stepSeconds(0.5);
    const auto fill = [](const ui::Node& node) { return ui::Slider(node.child("mainSlider")).value(); };
    EXPECT_NEAR(fill(unitNode), 0.5 * (1 + boost), 0.03) << boost;
    EXPECT_NEAR(fill(crewNode), 0.5 * (1 + boost), 0.03) << boost;
    EXPECT_NEAR(fill(sideNode), 0.5, 0.03) << boost;
  }
  CombatMain::velkorSpdBuffValue = 0;
}

// For its first second the boss HUD shows nothing; over the next two its numbers count up to the boss's and the
// side's health and its time bar fills. From then on it follows the boss, its buffs, the side and the time left, which
// stays at nothing in a fight without a time limit. When the boss falls, its icons go and its number empties.
TEST_F(BattleHud, TheBossHudCountsUpAfterItsDelayAndThenFollowsTheBossUntilItFalls) {
  start({fighter({{StatType::Atk, 5000}})}, {fighter()});
  auto& side = *battle.m_playerGroup;
  enemy().SetBossHp(600);
  UIManager::show(UI::Type::BossMain, BossMainScreen::MakeParam(&enemy(), "boss", 2, 1), true);
  const ui::Slider time = widget("BossMain/bossTimeSlider");
  const ui::Node firstIcon = widget("BossMain/buffRow/buffs").children().at(0);
  const auto bossHp = [] { return textOf("BossMain/bossHpTxt"); };
  const auto sideHp = [] { return textOf("BossMain/playerHpTxt"); };

  stepSeconds(0.9);
  EXPECT_EQ(bossHp(), "0");
  EXPECT_EQ(sideHp(), "0");
  EXPECT_EQ(time.value(), 0);
  stepSeconds(1.1);
  EXPECT_NEAR(time.value(), 0.5, 0.05) << "halfway through the count";
  EXPECT_NE(bossHp(), "0");
  EXPECT_NE(bossHp(), enemy().GetCurHp().toDmgString());
  stepSeconds(1.2);
  EXPECT_EQ(bossHp(), enemy().GetCurHp().toDmgString());
  EXPECT_EQ(sideHp(), side.GetGroupCurHp().toDmgString());

  give(enemy(), "Might");
  enemy().SetBossHp(400);
  side.TakeGroupDmg(nullptr, 100);
  ASSERT_FALSE(side.GetGroupCurHp() == side.GetGroupMaxHp());
  stepFrames();
  EXPECT_EQ(bossHp(), BBNumber(400).toDmgString());
  EXPECT_EQ(sideHp(), side.GetGroupCurHp().toDmgString());
  EXPECT_TRUE(firstIcon.isShown()) << "the boss's buff";

  // The battle's clock holds still; the time left is set, and then the full time.
  engine::Clock::setTimeScale(0);
  const struct {
    float limit;
    float left;
    float bar;
  } timers[] = {{0, 5, 0}, {10, 5, 0.5}, {10, 0.5f, 0.05f}, {10, 10, 1}};
  for (const auto& t : timers) {
    battle.m_expireTime = t.left;
    battle.AddStageExpireTime(1e7);
    battle.m_expireTime = t.limit;
    stepFrames();
    EXPECT_NEAR(time.value(), t.bar, 1e-3) << t.left << " s of " << t.limit;
  }
  engine::Clock::setTimeScale(1);

  strike(ally(), enemy());
  ASSERT_FALSE(enemy().IsAlive());
  stepFrames();
  EXPECT_EQ(bossHp(), "");
  EXPECT_FALSE(firstIcon.isShown()) << "a fallen boss's buffs";

  // Opened again, it starts from nothing.
  UIManager::hide(UI::Type::BossMain);
  UIManager::show(UI::Type::BossMain, BossMainScreen::MakeParam(&enemy(), "boss", 2, 1), true);
  stepFrames();
  EXPECT_EQ(bossHp(), "0");
  EXPECT_EQ(sideHp(), "0");
  EXPECT_EQ(time.value(), 0);
  UIManager::hide(UI::Type::BossMain);
}

// The levelling boss's HUD follows the boss's level: its number, and a pair of colours a level with the next level's
// behind the health that is gone. When the boss falls at its last level, the number empties and the bar behind goes.
TEST_F(BattleHud, TheLevellingBossHudShowsEachLevelsColoursWithTheNextOnesBehind) {
  start({fighter()}, {fighter({}, UnitType::event_boss)}, OnBoard);
  auto& boss = dynamic_cast<EventDungeonBossUnit&>(enemy());
  constexpr int lastLevel = 7;
  boss.SetEventBossStat(10, 100, lastLevel);
  UIManager::show(UI::Type::BossMain_Wasteland, BossMainWastelandScreen::MakeParam(&boss, "boss", 0, 0, true), true);
  stepFrames(2);
  constexpr uint32_t colors[] = {0xfc3825, 0x734dff, 0x25fcbd, 0xb4ff00, 0xffc71d};
  const auto colorOf = [](std::string_view path) {
    return std::get<engine::Color>(widget(path).item().get("color")).hex();
  };
  for (int level = 1; level < lastLevel; ++level) {
    ASSERT_EQ(boss.curLevel, level);
    stepFrames();
    EXPECT_EQ(textOf("BossMain_Wasteland/bossLevelTxt"), fmt::format("Lv.{}", level));
    EXPECT_EQ(colorOf("BossMain_Wasteland/hpSlider"), engine::Color::rgb(colors[(level + 4) % 5]).hex()) << level;
    EXPECT_EQ(colorOf("BossMain_Wasteland/bossHpBg"), engine::Color::rgb(colors[level % 5]).hex()) << level;
    EXPECT_TRUE(widget("BossMain_Wasteland/bossHpBg").isShown()) << level;
    EXPECT_EQ(textOf("BossMain_Wasteland/bossHpTxt"), boss.GetCurLeftHp().toDmgString()) << level;
    boss.TakeDmgAndCheckDie(&ally(), boss.GetCurLeftHp() + 1, true);
  }
  ASSERT_FALSE(boss.IsAlive());
  stepFrames();
  EXPECT_EQ(textOf("BossMain_Wasteland/bossHpTxt"), "");
  EXPECT_FALSE(widget("BossMain_Wasteland/bossHpBg").isShown());
  UIManager::hide(UI::Type::BossMain_Wasteland);
}

}  // namespace
