/*
 * Sets up small battles for tests and measures single hits in them. The constructor replaces the
 * battle's states with ones that record a result, build fills both groups through a routine, and
 * start adds targets and sets the battle playing. The free functions work on units that a build
 * has made: strike and skillHit run an attack's action directly and compare HP before and after,
 * while equip and give put effects and buffs on a unit.
 */
#include "support/Battle.h"

#include "engine/core/Clock.h"
#include "game/combat/rules/CombatTestSwitches.h"
#include "game/data/combat/CombatEffectData.h"
#include "game/data/hero/HeroModel.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/SkillDataSet.h"

namespace {

class BareState final : public CombatState {
 public:
  BareState(CombatMain& battle, GameMode mode, StateType stateType, CombatType combatType, Callback<bool> onEnd)
      : CombatState(battle, mode, stateType, combatType), _onEnd(std::move(onEnd)) {}

  void clear(bool) override { _onEnd(true); }
  void defeat(bool) override { _onEnd(false); }

 private:
  Callback<bool> _onEnd;
};

Side lineUp(Side side) {
  for (int i = 0; i < countOf(side); ++i) side[i]->cellIdx = i;
  return side;
}

// The sides come by value because the coroutine keeps its parameters across each co_await, where a
// reference could outlast the caller's list.
engine::Routine buildSides(CombatMain* battle, Side allies, Side enemies) {
  co_await battle->loadFieldObject(CombatMain::IsVelkorBattle() ? "velkor/velkor_1.prefab"
                                                                : "field/field_arena.prefab");
  co_await battle->m_playerGroup->UpdateCombatGroup(lineUp(allies), false);
  battle->m_playerGroup->InitFirstHp();
  co_await battle->UpdateEnemyGroup(lineUp(enemies), GroupType::enemy_monster);
}

std::string prefabOf(UnitType type) {
  if (type == UnitType::wasteland_boss) return "unit/boss/hollow_bell.prefab";
  if (type == UnitType::guildraid_boss) return "unit/boss/thunder_ram.prefab";
  return "unit/hero/hero_1003.prefab";
}

double hpLostTo(CombatAttackInfo attack) {
  const double before = hp(attack.target);
  attack.ExecAction();
  // A target that falls from 1000 to 900 gives 100; one that the action heals gives a negative
  // number.
  return before - hp(attack.target);
}

}  // namespace

Ref<CombatUnitInfo> fighter(const StatMap& changes, UnitType type) {
  using enum StatType;
  auto info = makeRef<CombatUnitInfo>();
  info->m_unitName = "fighter";
  info->m_unitType = type;
  info->m_unitRole = Morvek::Role::MeleeDealer;
  info->m_unitAttribute = Morvek::Attribute::Normal;
  info->m_prefabKey = prefabOf(type);
  info->m_atkCooltime = 1;
  info->m_baseStat = {{Atk, 100},    {Def, 0},     {MaxHp, 1000}, {Penetration, 0}, {AtkSpd, 200},
                      {CritProb, 0}, {CritMag, 2}, {CritRes, 0},  {SkillProb, 0},   {Threat, 1}};
  // Changes go in last and by key: {Def, 50} replaces the 0 above, and a stat not listed there is
  // added.
  for (const auto& [stat, value] : changes) info->m_baseStat[stat] = value;
  return info;
}

Ref<CombatUnitInfo> knight(std::string_view name, int grade, int awake) {
  const auto model = firstWhere(HeroDataSet::getHeroModelList(), [&](const auto& hero) { return hero->name == name; });
  auto info = CombatUnitInfo::ofBareHero(*model, UnitType::enemy_promote, grade, 1, awake, 0);
  // Whatever base stats ofBareHero derived are replaced by the fighter's, so grade and awake leave
  // numbers such as attack 100 unchanged.
  info->m_baseStat = fighter()->m_baseStat;
  info->m_unitAttribute = Morvek::Attribute::Normal;
  return info;
}

BattleTest::BattleTest() : battle(CombatMain::Create(engine::Object::root())) {
  using enum CombatState::StateType;
  using enum CombatState::CombatType;
  session.settle();
  // What an earlier test of the same run left: the bare states below end a battle without the game's return to
  // normal pace, and the fast-mode and developer switches are kept.
  engine::Clock::setTimeScale(1);
  CombatTestSwitches::current() = {};
  for (const GameMode mode : {OnFoot, OnBoard, GameMode::Stage}) FastMode::Set(mode, false);
  CombatMain::combatTestMode = true;
  battle._fsmSystem = {};
  const auto add = [&](GameMode mode, CombatState::StateType stateType, CombatState::CombatType combatType) {
    battle._fsmSystem.AddState(std::make_unique<BareState>(battle, mode, stateType, combatType, [this](bool isWon) {
      // The result is stored before onEnd runs, so a handler can read it as the last of outcomes.
      outcomes.push_back(isWon);
      onEnd();
    }));
  };
  add(OnFoot, Combat, GroundBattle);
  add(OnBoard, Combat, VelkorBattle);
  add(GameMode::Stage, Combat, VelkorBattle);
  add(GameMode::ArenaReady, Ready, GroundBattle);
}

BattleTest::~BattleTest() {
  // Its pooled views, texts and effects go with it, as they do when the player leaves the game scene.
  battle.object().destroy();
  stepFrames();
}

void BattleTest::build(Side allies, Side enemies, GameMode mode) {
  battle.m_playState = false;
  battle.changeFSMState(mode);
  const auto building = battle.startRoutine(buildSides(&battle, std::move(allies), std::move(enemies)));
  // ASSERT_TRUE returns from build if the routine is still running when stepUntil gives up, so the
  // loop below sees only finished groups.
  ASSERT_TRUE(stepUntil([&] { return !building.isRunning(); }));
  for (const auto& group : {battle.m_playerGroup, battle.m_enemyGroup}) {
    for (const auto& unit : group->m_unitList) {
      if (unit->unitView) unit->ChangeState(CombatUnit::UnitState::idle);
    }
  }
}

void BattleTest::start(Side allies, Side enemies, GameMode mode) {
  build(std::move(allies), std::move(enemies), mode);
  // ally() and enemy() read index 0 of their lists, so a side with units needs at least one
  // opponent here; a one-sided line-up can use build alone.
  for (const auto& unit : battle.m_playerGroup->m_unitList) unit->target_unit = &enemy();
  for (const auto& unit : battle.m_enemyGroup->m_unitList) unit->target_unit = &ally();
  play();
}

void BattleTest::play() {
  CombatMain::CombatBegin();
  battle.SetStagePlay(StageModel::StageType::Souldungeon);
}

void BattleTest::letFight() {
  // The constructor turned this flag on. It is static, so it stays off until something sets it
  // again, as the next BattleTest's constructor does.
  CombatMain::combatTestMode = false;
  battle.SetStageExpireTime(StageModel::StageType::Souldungeon);
}

double hp(const CombatUnit& unit) { return unit.GetCurHp(true).toDouble(); }

double statOf(const CombatUnit& unit, StatType type) { return unit.GetStat(type).toDouble(); }

double strike(CombatUnit& attacker, CombatUnit& target) {
  attacker.target_unit = &target;
  return hpLostTo(attacker.MakeNormalAttackInfo(target));
}

double skillHit(CombatUnit& attacker, CombatUnit& target) {
  attacker.target_unit = &target;
  return hpLostTo(attacker.MakeSkillAttackInfo(target, CombatUnit::EffectType::Attack, 1));
}

void equip(CombatUnit& unit, std::string_view effects) {
  // The text may yield several effects, applied in order; the unit must already belong to a group,
  // which each effect receives.
  for (const auto& effect : CombatEffectData::MakeCombatEffectData(effects))
    effect->ApplyCombatEffect(*unit.unit_group, unit);
}

Ref<CombatBuffModel> buffNamed(std::string_view name) {
  // give and turnsLeft dereference the result, so they need a name from the table.
  return firstWhere(SkillDataSet::GetCombatBuffModelList(), [&](const auto& buff) { return buff->name == name; });
}

void give(CombatUnit& unit, std::string_view buffName) { unit.ProcBuff(unit, *buffNamed(buffName)); }

int turnsLeft(const CombatUnit& unit, std::string_view buffName) {
  const int kind = buffNamed(buffName)->type_id;
  // Held buffs are matched by type, not name: another buff with the same type_id counts too, and
  // the first one found decides.
  const auto buff = firstWhere(unit.GetBuffInfoList(), [&](const auto& held) { return held->typeId == kind; });
  return buff ? buff->leftDuration : 0;
}
