/*
 * Times a frame of a crowded battle, once for the step alone and once for the step with its
 * drawing. Both benchmarks run on one shared `Brawl`, so the later one takes up the scene where
 * the earlier left it. Each iteration asks every unit to attack and steps the engine; the attack's
 * callback adds the damage number and the effect.
 */
#include <benchmark/benchmark.h>

#include "base/Random.h"
#include "engine/core/Frame.h"
#include "engine/ui/Display.h"
#include "game/combat/flow/CombatMain.h"
#include "game/combat/scene/CombatCameraManager.h"
#include "game/combat/scene/CombatDmgFontObject.h"
#include "game/combat/scene/CombatEffectManager.h"
#include "game/combat/scene/CombatFieldManager.h"
#include "game/combat/scene/CombatUnitView.h"
#include "game/options/GameOptionManager.h"

namespace {

constexpr double FrameTime = 1.0 / 60;

/// The scene of a full battle without its rules: fourteen units that never stop attacking, each blow with a number
/// and an effect.
class Brawl {
 public:
  Brawl() {
    GameOptionManager::SetCombatFxOn(true);
    CombatMain::Create(engine::Object::root());
    CombatMain& battle = *CombatMain::instance;
    battle.startRoutine(battle.loadBgObject("bg/bg_meadow.prefab"));
    battle.startRoutine(battle.loadFieldObject("velkor/velkor_1.prefab"));
    // The two loads are routines, so the engine steps once before the field and its positions are
    // read below.
    engine::Frame::step(FrameTime);
    CombatMain::cameraManager()->SetCamMode(CombatCameraManager::CamMode::Boss, 0);
    const CombatFieldObject& field = *battle.m_combatField->combatFieldObj;
    for (const auto& side : {field.playerPosList, field.enemyPosList}) {
      for (const auto& cell : side) enlist(*cell);
    }
  }

  void step() {
    for (CombatUnitView* view : _views) view->PlayAnim("attackOn");
    engine::Frame::step(FrameTime);
  }

 private:
  void enlist(const StageCell& cell) {
    CombatUnitView* view = _views.emplace_back(CombatUnitView::Obtain("unit/hero/deckhand.prefab"));
    view->SetPosition(cell.cellPos());
    view->m_knightAnimController->UpdateAtkSpd(Random::shared().range(0.4f, 1.f));
    // The callback holds a plain pointer, so the view has to live as long as its attacks can fire.
    view->m_knightAnimController->atkEffAction = [view] {
      CombatDmgFontObject::PrintDmgFont(view->GetDmgTxtPos(), std::to_string(Random::shared().range(1, 9999)),
                                        DamageTextType::Crit);
      CombatEffectManager::PlayFx(CombatEffectManager::DEFAULT_MONSTER_DIE_FX_02, view->GetHitPos());
    };
  }

  std::vector<CombatUnitView*> _views;
};

void battleScene(benchmark::State& state, bool isDrawn) {
  // Built on the first call, before the timed loop, so the loading is in no figure.
  static Brawl brawl;
  for (auto _ : state) {
    brawl.step();
    if (isDrawn) ui::Display::draw();
  }
  // The library divides this by the elapsed time: 600 iterations are 10 game seconds, and done in
  // half a second they give 20.
  state.counters["game seconds"] = {static_cast<double>(state.iterations()) * FrameTime, benchmark::Counter::kIsRate};
}

BENCHMARK_CAPTURE(battleScene, undrawn, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(battleScene, drawn, true)->Unit(benchmark::kMillisecond);

}  // namespace
