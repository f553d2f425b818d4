/*
 * Steps a real battle scene through time and checks how its units, field, backgrounds, cameras,
 * floating texts and effects behave. The fixture creates a battle and loads a vessel before the
 * test body; tests then spawn units whose blows are counted, start animations or loads, and
 * advance frames until the outcome can be read. Nothing moves between steps, so a check placed
 * right after a call sees the state before any frame has run. The clock's time scale, the combat
 * effects option, the object pools and the prefab catalog are shared by everything the tests
 * touch.
 */
#include "control/ui/SceneManager.h"
#include "engine/assets/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/Frame.h"
#include "engine/ui/Display.h"
#include "engine/world/Camera.h"
#include "engine/world/Catalog.h"
#include "engine/world/Particles.h"
#include "engine/world/Prefab.h"
#include "game/combat/flow/CombatMain.h"
#include "game/combat/rules/CombatGroup.h"
#include "game/combat/rules/CombatUnit.h"
#include "game/combat/scene/BossControllers.h"
#include "game/combat/scene/CombatBgManager.h"
#include "game/combat/scene/CombatCameraManager.h"
#include "game/combat/scene/CombatDmgFontObject.h"
#include "game/combat/scene/CombatEffectManager.h"
#include "game/combat/scene/CombatFieldManager.h"
#include "game/combat/scene/CombatFlowLayer.h"
#include "game/combat/scene/CombatFxObject.h"
#include "game/combat/scene/CombatStatusFontObject.h"
#include "game/combat/scene/CombatUnitRagdoll.h"
#include "game/combat/scene/CombatUnitView.h"
#include "game/combat/scene/HpSlider.h"
#include "game/combat/scene/SpineEffectObject.h"
#include "game/options/GameOptionManager.h"
#include "support/Testing.h"

namespace {

constexpr auto HeroKey = "unit/hero/deckhand.prefab";
// The fixture loads this vessel first, so a later load under the same key is a repeat unless the
// field has been reset in between.
constexpr auto VesselKey = "velkor/velkor_1.prefab";

/// Counts its blows instead of landing them.
struct Sparrer final : CombatUnit {
  void DoNormalAttack() override { ++blows; }
  void DoSkill() override { ++skills; }

  int blows = 0;
  int skills = 0;
};

// Google Test builds a new fixture for each test, so each starts with its own battle and a loaded
// vessel. Errors logged at any point, setup included, fail the test in the destructor, so a test
// that provokes an error on purpose has to capture it in a scope of its own.
class BattleScene : public testing::Test {
 protected:
  BattleScene() {
    // The option is global and WarmPoolsMakeNoMoreObjects leaves it off, so it is switched on here
    // for whichever test runs next in the same program.
    GameOptionManager::SetCombatFxOn(true);
    CombatMain::Create(engine::Object::root());
    // The wait sits in a helper because an ASSERT cannot return from a constructor. If the load
    // does not finish, the failure counts as fatal and Google Test skips the test body.
    run(battle().loadFieldObject(VesselKey));
  }
  ~BattleScene() override { EXPECT_THAT(log.errors, testing::IsEmpty()); }

  static CombatMain& battle() { return *CombatMain::instance; }
  // Looks the field up anew on every call, so the reference lasts until the next reset or load.
  // Between ResetField and a finished load there is no field object to refer to.
  static CombatFieldObject& field() { return *battle().m_combatField->combatFieldObj; }

  // Steps frames until the routine has ended, and fails if stepUntil gives up first. The ASSERT
  // leaves this helper alone, so a caller's later lines still run after a failure.
  static void run(engine::Routine routine) {
    const auto running = engine::startRoutine(std::move(routine));
    ASSERT_TRUE(stepUntil([&] { return !running.isRunning(); }));
  }

  // Builds a unit in the order its parts depend on: the info carries the prefab key that the view
  // is made from and the MaxHp of 100 that the first health is set from. The player group is
  // passed whatever the type, so an enemy made here still refers to that group. The caller's Ref
  // has to be kept for as long as the unit is used.
  static Ref<Sparrer> spawn(UnitType type, const std::string& key = HeroKey) {
    const auto info = makeRef<CombatUnitInfo>();
    info->m_unitType = type;
    info->m_prefabKey = key;
    info->m_baseStat[StatType::MaxHp] = 100;
    const auto unit = makeRef<Sparrer>();
    unit->SetUnitInfo(*battle().m_playerGroup, info);
    unit->InitUnitView();
    unit->InitFirstHp();
    // Set last, so that attacks run at a known pace whatever the steps before left there; a test
    // of other paces overwrites it after spawning.
    unit->stat->curAtkSpdRatio = 1;
    return unit;
  }

  /// Plays the trigger's animation to its end.
  static void act(const CombatUnit& unit, std::string_view trigger) {
    const auto& controller = *unit.unitView->m_knightAnimController;
    unit.unitView->PlayAnim(trigger);
    // The trigger needs a frame to take effect. The check after it proves that the animation
    // began; without it, a trigger that did nothing would leave the unit attackable, and the wait
    // would succeed at once with nothing played.
    stepFrames();
    ASSERT_FALSE(controller.IsAttackable());
    ASSERT_TRUE(stepUntil([&] { return controller.IsAttackable(); }));
  }

  // As a member it exists before the constructor's body and until after the destructor's, so it
  // hears the setup and can still be read in the final check.
  LogCapture log;
};

TEST(BattleObject, BringsUpTheStartSceneOnlyIfNothingHasYet) {
  using SceneManager::Type;
  // Once the scenes are under way they stay so for the program; ctest gives each test a program of its own.
  if (SceneManager::isInit()) GTEST_SKIP() << "the scenes are already under way in this program";
  int starts = 0;
  // Registers a start scene that merely counts how often it is brought up. The first battle makes
  // the count 1; the second has to leave it there.
  SceneManager::Registration(Type::start, [&](engine::Object&) { ++starts; });
  for (int battle = 0; battle < 2; ++battle) {
    CombatMain::Create(engine::Object::root());
    // A scene change spreads over frames, so the count is read only when none is under way; read
    // earlier, it could miss a second start.
    ASSERT_TRUE(stepUntil([] { return !SceneManager::onAction(); }));
  }
  EXPECT_EQ(starts, 1) << "the second battle finds the scenes under way";
  EXPECT_TRUE(SceneManager::find(Type::start));
  EXPECT_TRUE(SceneManager::isInit());
}

// Type, time scale and attack speed vary together. The second case joins a time scale of 10 to an
// attack ratio of 5, which leaves an attack few frames to play in: its hit must neither be stepped
// over nor land twice.
TEST_F(BattleScene, EachAttackLandsOneBlowAtAnyPaceAndOnAnyLayer) {
  for (const auto& [type, timeScale, attackSpeed] :
       {std::tuple{UnitType::hero, 1, 1}, {UnitType::enemy_hero, 10, 5}, {UnitType::enemy_promote, 2, 1}}) {
    engine::Clock::setTimeScale(timeScale);
    const auto unit = spawn(type);
    unit->stat->curAtkSpdRatio = static_cast<float>(attackSpeed);
    // The repeated attackOn shows that a trigger works again straight after itself, and the skill
    // in between that the two kinds are counted apart: three blows and one skill. Each case spawns
    // a new unit, so the counters start from 0.
    for (const char* trigger : {"attackOn", "attackOn", "skillOn", "attackOn"}) act(*unit, trigger);
    EXPECT_EQ(unit->blows, 3);
    EXPECT_EQ(unit->skills, 1);
  }
}

TEST_F(BattleScene, AnInterruptedAttackLandsNothingAndSpoilsNoLaterOne) {
  const auto unit = spawn(UnitType::hero);
  CombatUnitView& view = *unit->unitView;
  // The three interruptions share a signature, so member pointers run them through the same steps:
  // true sets the state, false lifts it. One unit serves all three, which is why its count is
  // reset each round and why a leftover from one round would show in the next.
  for (const auto interrupt :
       {&CombatUnitView::SetStunState, &CombatUnitView::SetSleepState, &CombatUnitView::SetDieState}) {
    unit->blows = 0;
    view.PlayAnim("attackOn");
    // Three frames bring the unit into its attack but not yet to the hit; had the blow landed by
    // then, the check for 0 would fail.
    stepFrames(3);
    (view.*interrupt)(true);
    view.StopAction();
    // Long enough for the hit to have come if the attack were still playing on unseen.
    stepSeconds(1);
    EXPECT_EQ(unit->blows, 0);
    (view.*interrupt)(false);
    stepFrames();
    // A count of exactly 1 rules out both faults at once: a hit left over from the interrupted
    // attack would make it 2, and a controller stuck in its old state would leave it at 0.
    act(*unit, "attackOn");
    EXPECT_EQ(unit->blows, 1);
  }
}

TEST_F(BattleScene, AMonsterWakesAtTheEndOfItsEntranceAlsoInAReusedView) {
  const auto first = spawn(UnitType::monster);
  const auto view = first->unitView;
  // Switches death on and off again before the view goes back, so that the next user gets a view
  // with a past rather than a fresh one.
  view->PlayDie(true);
  stepFrames(5);
  view->PlayDie(false);
  first->uninit();

  const auto second = spawn(UnitType::monster);
  // The rest is about reuse, so the test stops here if the pool handed out another view.
  ASSERT_EQ(second->unitView, view);
  stepFrames(5);
  // Five frames into its entrance the monster does not count as alive yet; 0.7 seconds later it
  // does, and it has settled in idle.
  EXPECT_FALSE(second->IsAlive());
  stepSeconds(0.7);
  EXPECT_TRUE(second->IsAlive());
  EXPECT_EQ(view->m_knightAnimController->GetCurAnimName(), "idle");
}

TEST_F(BattleScene, ABatchPoolsOneViewUnderEachKeyThatLoads) {
  // One key has no prefab and another is listed twice. The unknown key must neither stop the batch
  // nor log an error, since the destructor accepts none, and the repeated one must yield a single
  // view.
  run(CombatUnitView::CheckAndPrepare({"nothing.prefab", HeroKey, HeroKey, "unit/captain.prefab"}));
  EXPECT_EQ(CombatUnitView::GetEntryFromQueue("nothing.prefab"), nullptr);
  // Taking an entry removes it from the queue, so the next request for the same key comes back
  // empty. The captain's view is never taken and is therefore still ready, with no load needed.
  EXPECT_EQ(CombatUnitView::GetEntryFromQueue(HeroKey)->m_skelAnim->figure()->key, "deckhand");
  EXPECT_EQ(CombatUnitView::GetEntryFromQueue(HeroKey), nullptr);
  EXPECT_FALSE(CombatUnitView::CheckNeedToLoad("unit/captain.prefab"));
}

TEST_F(BattleScene, APurifiedGuildBossFightsAgainInItsFirstForm) {
  const auto first = spawn(UnitType::guildraid_boss, "unit/guild_boss.prefab");
  const auto view = first->unitView;
  const auto figure = view->m_skelAnim->figure();
  // A cast to a reference throws if the prefab brought another kind of controller, so the test
  // cannot go on with the wrong one.
  auto& controller = dynamic_cast<GuildBossController&>(*view->m_knightAnimController);
  controller.PlayPurify();
  stepSeconds(3);
  // Purification has swapped the figure by now. This has to hold, or finding the first figure
  // again later would prove nothing.
  EXPECT_NE(view->m_skelAnim->figure(), figure);
  first->uninit();

  const auto second = spawn(UnitType::guildraid_boss, "unit/guild_boss.prefab");
  // Reads the view kept from the first boss: setting up the second one has to have put the
  // original figure back. The attack then shows that its hit event works after the swap.
  EXPECT_EQ(view->m_skelAnim->figure(), figure);
  act(*second, "attackOn");
  EXPECT_EQ(second->blows, 1);
}

TEST_F(BattleScene, AWastelandBossKeepsAttackingAfterGoingBerserk) {
  const auto boss = spawn(UnitType::wasteland_boss, "unit/wasteland_boss.prefab");
  auto& controller = dynamic_cast<WastelandBossController&>(*boss->unitView->m_knightAnimController);
  controller.PlayReadyState();
  stepFrames(3);
  EXPECT_EQ(controller.GetCurAnimName(), "off_idle");
  controller.SetBerserkMode();
  stepSeconds(5);
  EXPECT_EQ(controller.GetCurAnimName(), "bsk_idle");
  // The change of form may already have landed blows, so the check is on the increase over this
  // count and not on a total.
  const int before = boss->blows;
  act(*boss, "attackOn");
  EXPECT_EQ(boss->blows, before + 1);
}

TEST_F(BattleScene, CosmeticEventsPlayOnALivingTargetOnly) {
  // Extends the hero's prefab with a spark that does not start by itself, so if it plays, the
  // attack's event started it. The unknown event name has to be reported by name, yet not as an
  // error, or the destructor would fail the test.
  engine::Prefab::catalog().define(Json::parse(R"({"showy": {"base": "unit/hero/deckhand.prefab",
    "/spark": {"Particles": {"art": "fx/spark", "autoplay": false, "life": 1}},
    "SpineEventHandler": {"atk_eff": [{"effect": "spark", "on": "Target", "at": "center"}], "typo": []}}})"));
  const auto unit = spawn(UnitType::hero, "showy"), target = spawn(UnitType::enemy_hero);
  const auto& spark = *unit->unitView->object().getInChildren<engine::Particles>();
  EXPECT_TRUE(log.saw("typo is Invalid Event Name!!"));
  // With no target set, the attack runs to its end and the spark stays off. With one at x = 3 the
  // same attack starts it, at the target's x.
  act(*unit, "attackOn");
  EXPECT_FALSE(spark.isPlaying());
  unit->target_unit = target.get();
  target->unitView->SetPosition({3, 1});
  act(*unit, "attackOn");
  EXPECT_TRUE(spark.isPlaying());
  EXPECT_NEAR(spark.object().worldPosition().x, 3, 1e-4);
}

TEST_F(BattleScene, DeployingKeepsCellsAndUnitsInStep) {
  const auto mover = spawn(UnitType::hero), ousted = spawn(UnitType::hero);
  StageCell &from = *field().playerPosList.at(0), &to = *field().playerPosList.at(1);
  from.DeployUnit(mover.get());
  to.DeployUnit(ousted.get());
  // Moving onto a taken cell changes three things together: the cell left behind empties, the unit
  // that stood there loses its cell, and the mover's view goes to the new cell's position.
  to.DeployUnit(mover.get());
  EXPECT_FALSE(from.isValidCell());
  EXPECT_FALSE(ousted->unit_cell);
  EXPECT_NEAR((mover->unitView->GetPosition() - to.cellPos()).length(), 0, 1e-5);

  // A unit that never had InitUnitView called has no view to move, and deploying it must still
  // record its cell.
  Sparrer viewless;
  viewless.unit_info = mover->unit_info;
  from.DeployUnit(&viewless);
  EXPECT_EQ(viewless.unit_cell, &from);
}

TEST_F(BattleScene, UnitsOutliveTheirFieldAndAResetFieldLoadsAgain) {
  const auto unit = spawn(UnitType::hero);
  // A load that fails leaves the current vessel's key as it was.
  run(battle().loadFieldObject("nothing.prefab"));
  EXPECT_EQ(battle().m_combatField->curShipKey, VesselKey);
  // After a reset, the same key has to load again instead of passing for the vessel already there.
  // The unit spawned before ends up inside the new field, so its view was not destroyed with the
  // old one.
  battle().m_combatField->ResetField();
  stepFrames();
  run(battle().loadFieldObject(VesselKey));
  EXPECT_EQ(unit->unitView->object().getInParents<CombatFieldObject>(), &field());

  battle().m_combatField->ResetField();
  // Starts a load without waiting for it, then runs a second one to its end. The later request
  // wins: the first routine has to stop, and must not put its vessel into the field afterwards.
  const auto overtaken = engine::startRoutine(battle().loadFieldObject(VesselKey));
  run(battle().m_combatField->LoadFieldObject("", {}, {}));
  stepFrames(2);
  EXPECT_FALSE(overtaken.isRunning());
  EXPECT_FALSE(battle().m_combatField->combatFieldObj);
}

TEST_F(BattleScene, TheWreckEndsTheBattleOnceAndVesselAndCrewComeBack) {
  // Takes the place of the battle's state and counts defeats instead of acting on them.
  struct Fight final : CombatState {
    using CombatState::CombatState;
    void defeat(bool) override { ++defeats; }
    int defeats = 0;
  };
  // The same mode number is used to add the state and to change to it; that match is what makes
  // this state current.
  battle()._fsmSystem.AddState(std::make_unique<Fight>(battle(), static_cast<GameMode>(99), Fight::StateType::Combat,
                                                       Fight::CombatType::VelkorBattle));
  battle().changeFSMState(static_cast<GameMode>(99));
  const auto crew = spawn(UnitType::hero);
  // The dead effect is given the group, so the crew has to be in its unit list to go down with the
  // vessel.
  battle().m_playerGroup->m_unitList = {crew};
  const auto deck = field().playerUnitLayer->worldPosition();
  // At a time scale of 10 the one second stepped below covers ten seconds of battle, enough for
  // the wreck to play out and the vessel to return.
  engine::Clock::setTimeScale(10);
  dynamic_cast<CombatShipObject&>(field()).PlayDeadEffect(*battle().m_playerGroup);
  stepSeconds(1);
  EXPECT_EQ(dynamic_cast<Fight&>(*battle().currentState()).defeats, 1);
  EXPECT_LT((field().playerUnitLayer->worldPosition() - deck).length(), 0.1f);  // it bobs

  EXPECT_TRUE(crew->unitView->m_knightAnimController->IsDead());
  // Setting the view up again brings the dead crew back, and the attack proves that the controller
  // works and not merely that the flag is cleared.
  crew->InitUnitView();
  stepFrames();
  act(*crew, "attackOn");
  EXPECT_EQ(crew->blows, 1);
}

TEST_F(BattleScene, WarmPoolsMakeNoMoreObjects) {
  const auto volley = [] {
    for (int type = 0; type <= static_cast<int>(DamageTextType::Heal); ++type) {
      // Sets the texts one unit apart, beginning at x = -3 for type 0, with the statuses two units
      // below the numbers.
      const float x = static_cast<float>(type) - 3;
      CombatDmgFontObject::PrintDmgFont({x, 1}, "12", static_cast<DamageTextType>(type));
      CombatStatusFontObject::PrintStatus({x, -1}, "Stun", static_cast<StatusTextType>(type % 4));
      CombatEffectManager::PlayFx(CombatEffectManager::DEFAULT_MONSTER_DIE_FX_02, {});
    }
  };
  const auto cold = engine::Object::createdCount();
  volley();
  const auto warm = engine::Object::createdCount();
  EXPECT_GT(warm, cold);
  // By now the first volley has ended and gone back to its pools, so the second can be served
  // without making anything. Before the third, ResetCombatEffect has to return the effects that
  // have not ended yet.
  stepSeconds(2.1);
  volley();
  stepSeconds(1.1);
  CombatEffectManager::ResetCombatEffect();
  volley();
  GameOptionManager::SetCombatFxOn(false);
  // This effect has not been played in the test before, so an unchanged count shows that nothing
  // is made for it while effects are switched off.
  CombatEffectManager::PlayFx(CombatEffectManager::DEFAULT_BOSS_BOOM_FX, {});
  EXPECT_EQ(engine::Object::createdCount(), warm);
}

TEST_F(BattleScene, EachKindOfDamageNumberHasItsOwnLook) {
  // What tells the kinds apart: font size, sorting order and animation trigger. Skill and Crit
  // share the size 4.5 and differ in order, 3 against 2, while Miss looks just like NormalAtk.
  struct Look {
    DamageTextType type;
    float size;
    int order;
    std::string_view trigger;
  };
  using enum DamageTextType;
  for (const Look& look : {Look{NormalAtk, 3.5f, 1, "normal"}, Look{Skill, 4.5f, 3, "skill_normal"},
                           Look{Crit, 4.5f, 2, "critical"}, Look{SkillCrit, 5, 5, "skill_critical"},
                           Look{Bomb, 4, 1, "bomb"}, Look{Miss, 3.5f, 1, "normal"}, Look{Heal, 4, 1, "heal"}}) {
    SCOPED_TRACE(look.trigger);
    // Far apart, so that none gives way to another.
    const float x = static_cast<float>(static_cast<int>(look.type)) * 10;
    const CombatTextBase* text = CombatDmgFontObject::PrintDmgFont({x, 1}, "12", look.type);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->txtFont->style.size, look.size);
    EXPECT_EQ(text->txtFont->sortingOrder, look.order);
    EXPECT_EQ(text->trigger(), look.trigger);
  }
}

TEST_F(BattleScene, NumbersAndEffectsPlayThroughUnloadingsWhichLetGoOfTheirUnusedCopies) {
  const auto volley = [] {
    for (int type = 0; type <= static_cast<int>(DamageTextType::Heal); ++type) {
      const float x = static_cast<float>(type) - 3;
      CombatDmgFontObject::PrintDmgFont({x, 1}, "12", static_cast<DamageTextType>(type));
      CombatStatusFontObject::PrintStatus({x, -1}, "Stun", static_cast<StatusTextType>(type % 4));
      CombatEffectManager::PlayFx(CombatEffectManager::DEFAULT_MONSTER_DIE_FX_02, {});
    }
  };
  // Counts the texts and effects below the battle, the idle ones in the pools included.
  const auto copies = [] {
    stepFrames(1);  // what an unloading destroys goes at the end of the frame
    const auto& scene = battle().object();
    return countOf(scene.getAllInChildren<CombatTextBase>()) + countOf(scene.getAllInChildren<CombatFxObject>());
  };
  volley();
  stepSeconds(2.1);
  const auto busiest = copies();
  // An unloading drops the copies that have not been used since the one before. The volley used
  // them all, so this one drops none; the next finds just two used and leaves 2.
  engine::Assets::unloadUnused();
  EXPECT_EQ(copies(), busiest) << "the copies used since the unloading before stay";

  auto& number = *CombatDmgFontObject::PrintDmgFont({}, "34", DamageTextType::NormalAtk);
  CombatEffectManager::PlayFx(CombatEffectManager::DEFAULT_MONSTER_DIE_FX_02, {});
  engine::Assets::unloadUnused();
  EXPECT_EQ(copies(), 2) << "only the number and the effect in flight were used since";
  EXPECT_TRUE(number.object().isActiveInHierarchy());
  EXPECT_EQ(number.txtFont->text, "34");
  stepSeconds(2.1);
  EXPECT_FALSE(number.object().isActiveSelf()) << "it ended its flight and went back to its pool";

  const auto made = engine::Object::createdCount();
  // The pool hands back the very copy that survived in flight, and makes nothing new.
  EXPECT_EQ(CombatDmgFontObject::PrintDmgFont({}, "56", DamageTextType::NormalAtk), &number);
  EXPECT_EQ(engine::Object::createdCount(), made);
  volley();
  EXPECT_GT(engine::Object::createdCount(), made) << "the pools make again what they let go of";
  stepFrames(1);
  const auto texts = battle().object().getAllInChildren<CombatTextBase>();
  // Right after a volley no text lies idle, so the pools hold nothing beyond what is in use.
  EXPECT_EQ(countOf(filtered(texts, [](const auto* text) { return text->object().isActiveInHierarchy(); })),
            countOf(texts));
}

TEST_F(BattleScene, RagdollsAndFigureEffectsEndOnTheBattlesClock) {
  // The unit is a temporary that dies with this statement, so the ragdoll has to get by without
  // it. It is looked up from the root afterwards.
  CombatUnitRagdoll::DropRagdoll(*spawn(UnitType::hero));
  const auto& ragdoll = engine::Object::root().getInChildren<CombatUnitRagdoll>()->object();
  auto* effect = SpineEffectObject::GetSpineEffectFromPool();
  effect->PlayEffect("deckhand", "attack", {}, 1);
  // The play state is not set yet, so three seconds pass without ending either object; once it is
  // set, the same three seconds end both.
  stepSeconds(3);
  EXPECT_TRUE(effect->object().isActiveSelf() && ragdoll.isActiveSelf());
  battle().m_playState = true;
  stepSeconds(3);
  EXPECT_FALSE(effect->object().isActiveSelf() || ragdoll.isActiveSelf());
}

TEST_F(BattleScene, AdjustersFollowTheirTargetAndTheScreensShape) {
  engine::Prefab::catalog().define(Json::parse(R"({"trial": {
      "/lead": {"at": [1, 1]},
      "/shadow": {"at": [5, 5], "RelativeAdjuster": {"target": "../lead", "ratio": 0.5, "from_start": true, "y_range": [0, 6]}},
      "/lens": {"CameraScaler": [[1.5, -1], [2, -2], [2.5, -3]]}}})"));
  const engine::Object& trial = engine::Prefab::find("trial")->instantiate(engine::Object::root());
  // Lets the adjusters see the starting positions before the lead moves, since the shadow follows
  // the distance moved from the start.
  stepFrames();
  trial.find("lead")->position = {5, 5};
  stepFrames();
  // The lead moved by (4, 4); half of that takes the shadow from (5, 5) to (7, 7), and the y range
  // cuts 7 down to 6. The lens gets -2 because the screen's shape is not under 1.5 but is under 2.
  EXPECT_EQ(trial.find("shadow")->position.xy(), engine::Vec2(7, 6));
  EXPECT_EQ(trial.find("lens")->position.z, -2);
}

// A lens takes the first range whose top the screen's shape stays under: a top equal to the shape does not hold it, and
// a shape at or over every top leaves the lens where it was.
TEST_F(BattleScene, ALensTakesTheFirstRangeThatTheScreensShapeStaysUnder) {
  const float shape = 1 / engine::Camera::Aspect;
  // The first top equals the shape, so the lens goes on to 2.5 and takes -2. Raised by 0.01 the
  // top holds, giving -1. In the last case no top is high enough and the lens keeps the -7 it was
  // placed at. The number is printed so that it reads back as the same float, which keeps the ties
  // exact.
  const struct {
    std::string ranges;
    float z;
  } cases[] = {
      {fmt::format("[[{}, -1], [2.5, -2]]", shape), -2},
      {fmt::format("[[{}, -1], [2.5, -2]]", shape + 0.01f), -1},
      {fmt::format("[[1.5, -1], [{}, -2]]", shape), -7},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const std::string name = fmt::format("trial_lens_{}", i);
    engine::Prefab::catalog().define(
        Json::parse(fmt::format(R"({{"{}": {{"at": [0, 0, -7], "CameraScaler": {}}}}})", name, cases[i].ranges)));
    const engine::Object& lens = engine::Prefab::find(name)->instantiate(engine::Object::root());
    stepFrames();
    EXPECT_EQ(lens.position.z, cases[i].z) << cases[i].ranges;
  }
}

// Asking for the mode that is on leaves its blend alone, and a close-up always zooms out in a second, back to where the
// normal shot looks, however long it took to zoom in.
TEST_F(BattleScene, TheModeThatIsOnStaysAsItIsAndAZoomOutTakesASecond) {
  using Mode = CombatCameraManager::CamMode;
  auto& cameras = *CombatMain::cameraManager();
  const auto& director = cameras.stageCam();
  const auto at = [&](const char* point) { return cameras.object().find(point)->worldPosition(); };
  cameras.SetCamMode(Mode::Default, 0);
  cameras.SetCamMode(Mode::Boss, 0.5f);
  // Asks for the mode already on, with another time: the blend has to stay at 0.5 instead of
  // becoming 3.
  cameras.SetCamMode(Mode::Boss, 3);
  EXPECT_EQ(director.blendTime, 0.5f);
  cameras.SetStageZoomInCamera(true, 1.5f, 2, 0.25f);
  EXPECT_EQ(director.blendTime, 0.25f);
  EXPECT_EQ(at("close_point"), (engine::Vec3{1.5f, 2}));
  // The time of 3 passed for zooming out is not used; the blend is 1, and the close point returns
  // to the normal one.
  cameras.SetStageZoomInCamera(false, 0, 0, 3);
  EXPECT_EQ(director.blendTime, 1);
  EXPECT_EQ(at("close_point"), at("normal_point"));
}

TEST_F(BattleScene, TheCloseUpBlendsInRealTimeWhileAShakeWaitsOutThePause) {
  auto& cameras = *CombatMain::cameraManager();
  cameras.SetCamMode(CombatCameraManager::CamMode::ChangeVelkor, 0);
  stepFrames();
  // Keeps hold of the normal shot, because the close-up takes the lead below while the shake is
  // still read from this one.
  const auto* normal = cameras.stageCam().leadingShot();
  EXPECT_EQ(normal->object().name, "stage_normal");

  engine::Clock::setTimeScale(0);
  cameras.ShakeCamera(0.25f, 1);
  cameras.SetStageZoomInCamera(true, 1.5f, 2, 0.5f);
  // Steps a real second with the game's clock at a standstill. The half-second blend completes,
  // bringing the chosen point to the middle of the screen, while the quarter-second shake has not
  // lost any time and keeps its amplitude of 1.
  stepSeconds(1);
  EXPECT_NEAR((cameras.GetUIPosFromWorld({1.5f, 2}) - engine::Vec2{360, 640}).length(), 0, 0.1);
  EXPECT_EQ(normal->shakeAmplitude, 1);
  engine::Clock::setTimeScale(1);
  stepSeconds(0.3);
  EXPECT_EQ(normal->shakeAmplitude, 0);
}

// A shake ends on the frame that its time runs out and not a frame earlier, and the shot comes back to rest. The
// weakest shake that a hit asks for still moves it.
TEST_F(BattleScene, AShakeEndsTheInstantItsTimeIsUp) {
  auto& cameras = *CombatMain::cameraManager();
  cameras.SetCamMode(CombatCameraManager::CamMode::Default, 0);
  stepFrames();
  const auto& shot = *cameras.stageCam().leadingShot();
  const engine::Vec2 rest = shot.center();
  for (const auto& [time, isShaking] : {std::pair{0.25 - 1e-6, true}, {0.25, false}}) {
    cameras.ShakeCamera(0.25f, 0.25f);
    // Takes a single frame of exactly this length: a millionth of a second short, the shake is
    // still on; at 0.25 it is over. The second round's call comes with the first shake still
    // running and has to start the time afresh.
    engine::Frame::step(time);
    EXPECT_EQ(shot.shakeAmplitude, isShaking ? 0.25f : 0) << time;
    EXPECT_EQ(shot.center() != rest, isShaking) << time;
  }
}

TEST_F(BattleScene, ADriftingObjectComesBackUnseenAndFadesIn) {
  engine::Object& cloud = engine::Object::root().createChild("cloud");
  auto& drifting = cloud.add<CombatMapFloatingObject>();
  drifting.configure({});
  drifting.Init(CombatBgObject::BgType::Night, 2, -15, true);
  cloud.position.z = -15;
  const float unitAFrame = 60;
  // The object starts at the far limit of -15, so it comes back at once with alpha 0. The value 1
  // / 1.5 is one unit of travel in a fade 1.5 units long; another unit would give 2 / 1.5, which
  // is capped at 1.
  for (const float alpha : {0.f, 0.f, 1 / 1.5f, 1.f}) {
    drifting.UpdatePos(unitAFrame);
    EXPECT_NEAR(cloud.get<engine::Tint>()->color.a, alpha, 1e-4);
  }
  // Fading may change nothing but alpha: the half-dark red of the night tint has to remain.
  EXPECT_EQ(cloud.get<engine::Tint>()->color.r, 0.5f);
}

// The background moves its flow layers only. A drifting object comes back at its own height, below 0 too.
TEST_F(BattleScene, TheBackgroundDriftsItsObjectsFromTheirOwnHeightAndLeavesItsScrollersStill) {
  engine::Prefab::catalog().define(Json::parse(R"({"trial_land": {"CombatBgObject": {},
      "/bg_layer": {"/strip": {"Sprite": {"art": "bg/bank"}, "SpriteScroller": {"speed": [1, 0]}}},
      "/ground": {"CombatFlowLayer": {}, "/isle": {"at": [0, -2, -14.9], "CombatMapFloatingObject": {}}}}})"));
  auto& land = engine::Prefab::find("trial_land")->instantiate<CombatBgObject>(engine::Object::root());
  land.SetBgFlow(1);
  stepSeconds(0.5);
  // At one unit a second the isle needs 0.1 s from -14.9 to the limit of -15, comes back at its
  // own height of -2, and drifts for the remaining 0.4 s to -2.4.
  EXPECT_NEAR(land.object().find("ground/isle")->position.z, -2.4, 0.05);
  const auto* strip = land.object().find("bg_layer/strip");
  EXPECT_EQ(strip->get<engine::SpriteRenderer>()->offset, engine::Vec2());

  // Asked to, a scroller moves at its own ratio of the flow, unless it is still.
  for (const auto& [definition, moved] : {std::pair(R"({"speed": [0.1, 0], "ratio": 2})", 0.2f),
                                          {R"({"speed": [0.1, 0], "ratio": 2, "still": true})", 0.f}}) {
    engine::Object& tile = engine::Object::root().createChild("tile");
    tile.add<engine::SpriteRenderer>();
    auto& scroller = tile.add<SpriteScroller>();
    scroller.configure(Json::parse(definition));
    scroller.UpdateScroll(1);
    // A speed of 0.1 at ratio 2 and flow 1 makes 0.2 a second, times the length of the current
    // frame, as UpdateScroll is called once by hand. The still scroller stays at 0.
    EXPECT_NEAR(tile.get<engine::SpriteRenderer>()->offset.x, moved * engine::Clock::delta(), 1e-6) << definition;
    tile.destroy();
  }
}

TEST_F(BattleScene, ABackgroundLoadsOnceByKeyAndAgainAfterItHasGone) {
  constexpr auto Meadow = "bg/bg_meadow.prefab";
  CombatBgManager& backgrounds = *battle().m_combatBg;
  run(backgrounds.loadBgObject(Meadow));
  const Handle<CombatBgObject> shown = backgrounds.bgObject.get();
  ASSERT_TRUE(shown);
  run(backgrounds.loadBgObject(Meadow));
  EXPECT_EQ(backgrounds.bgObject.get(), shown.get());
  {
    // Takes in what the failing load logs, so that it does not count against the fixture's own
    // capture.
    const LogCapture failed;
    run(backgrounds.loadBgObject("bg/nowhere.prefab"));
    // A failed load leaves both the background and its key as they were.
    EXPECT_EQ(backgrounds.bgObject.get(), shown.get());
    EXPECT_EQ(backgrounds.curResKey, Meadow);
  }

  for (const bool isReset : {true, false}) {
    // The second way destroys the object without telling the manager. The same key must load again
    // even so, which means that a matching key alone is not proof that the background is there.
    isReset ? backgrounds.ResetBg() : backgrounds.bgObject->object().destroy();
    stepFrames();
    run(backgrounds.loadBgObject(Meadow));
    EXPECT_TRUE(backgrounds.bgObject) << isReset;
    EXPECT_EQ(backgrounds.curResKey, Meadow);
  }
  // As with the vessel, a load overtaken by a later request has to end without showing its
  // background.
  const auto overtaken = engine::startRoutine(backgrounds.loadBgObject("bg/bg_ocean.prefab"));
  run(backgrounds.loadBgObject(""));
  stepFrames(2);
  EXPECT_FALSE(overtaken.isRunning());
  EXPECT_FALSE(backgrounds.bgObject);
  EXPECT_EQ(backgrounds.curResKey, "");
}

TEST_F(BattleScene, RaysShowAboveFullSpeedAndEveryChangeRestartsTheFlow) {
  engine::Prefab::catalog().define(Json::parse(R"({"trial_sky": {"CombatBgObject": {},
      "/rays": {"Particles": {"art": "fx/streak", "loop": true, "autoplay": false, "life": 0.2}},
      "/flow": {"Particles": {"art": "fx/streak", "autoplay": false}}}})"));
  auto& sky = engine::Prefab::find("trial_sky")->instantiate<CombatBgObject>(engine::Object::root());
  const auto& rays = *sky.object().find("rays")->get<engine::Particles>();
  auto& flow = *sky.object().find("flow")->get<engine::Particles>();
  struct Step {
    float speed;
    bool rays;
    bool flowRestarts;
  };
  // Covers the first setting, the same speed again, a rise above 1 and a fall below it. A repeated
  // speed leaves the flow alone, and going from 1.5 to 0.1 has to stop the rays.
  for (const Step step : {Step{1, false, true}, {1, false, false}, {1.5f, true, true}, {0.1f, false, true}}) {
    // Stops the flow first, so that finding it playing afterwards means that SetBgFlow started it.
    flow.clear();
    sky.SetBgFlow(step.speed);
    EXPECT_EQ(flow.isPlaying(), step.flowRestarts) << step.speed;
    // The rays' particles live 0.2 seconds, so a second is ample for the last ones to vanish after
    // a stop.
    stepSeconds(1);
    EXPECT_EQ(rays.isPlaying(), step.rays) << step.speed;
  }
}

TEST_F(BattleScene, AHealthBarFillsUpTrailsALossAndJumpsAtAHeal) {
  const ui::Node node = ui::Display::canvas().instantiate("kit/HpBar");
  node.setActive(true);
  auto& bar = node.view<HpSlider>();
  const ui::Slider main = node.child("mainSlider"), trail = node.child("subSlider");
  const auto unit = spawn(UnitType::hero);
  bar.InitHpRatio(unit.get(), 1, 0);
  stepSeconds(0.5);
  // The bar fills from 0 to 1 in about a second, so half a second in it stands near 0.5. The 0.6
  // seconds that follow take it past the end of the filling before the loss.
  EXPECT_NEAR(main.value(), 0.5, 0.03);
  stepSeconds(0.6);
  bar.SetHpRatio(0.2f);
  stepSeconds(1);
  EXPECT_NEAR(main.value(), 0.2, 1e-4);
  // The trail starts 0.8 above the new value and the gap shrinks by a factor of e in a second: 0.2
  // + 0.8 / e is about 0.49.
  EXPECT_NEAR(trail.value(), 0.2 + 0.8 / std::exp(1), 0.01);
  bar.SetHpRatio(0.9f);
  stepFrames();
  // The heal goes above the trail, which has to jump to 0.9 with it instead of lagging below the
  // bar.
  EXPECT_NEAR(trail.value(), 0.9, 1e-4);
}

}  // namespace
