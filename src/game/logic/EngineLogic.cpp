/*
 * Buys the engine's steps, by hand or by a loop that picks the best one the metal can pay for. A
 * request carries the grade and reinforce it starts from along with the price read at sending; the
 * reply handler then compares the engine before and after to decide whether that price is kept or
 * given back. The loop sends one request at a time and waits for its reply, or until its patience
 * runs out, before it looks again.
 */
#include "game/logic/EngineLogic.h"

#include <string>

#include "base/BBNumber.h"
#include "control/ui/UIManager.h"
#include "control/ui/UIType.h"
#include "engine/core/Clock.h"
#include "engine/core/Routine.h"
#include "game/data/contents/ContentsModel.h"
#include "game/data/engine/PlayerEngine.h"
#include "game/data_set/EngineDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/AutoLoop.h"
#include "game/logic/Operation.h"
#include "util/Log.h"
#include "util/MM.h"

namespace EngineLogic {
namespace {

using namespace Operation;

// In seconds, as is `ReplyPatience`. The first is the pause before each look at the metal, the
// second the longest wait for a reply.
constexpr double AutoInterval = 0.5;
constexpr double ReplyPatience = 10;

// `Upgrade` and `PassUpgrade` share `_upgradeCb`, so the later call of the two replaces the
// callback of the earlier.
struct Slots {
  Callback<> _pageCb, _reinforceCb, _upgradeCb;
} slots;

/// Set while a request of the loop waits for its reply.
bool commLock = false;

// What a request set out to do, copied into its reply handlers so that later changes to the engine
// do not alter it.
struct Step {
  int grade;
  int reinforce;
  bool isGradeUp;
  BBNumber price;

  // From grade 3, reinforce 4, a grade-up is shown by grade 4 at any reinforce, and a reinforce
  // only by grade 3 with reinforce 5.
  bool isShownBy(const PlayerEngine& engine) const {
    return isGradeUp ? engine.grade == grade + 1 : engine.grade == grade && engine.reinforce == reinforce + 1;
  }
};

/// The metal is spent on the client: the price is taken, and given back (which publishes `PlusMetal`) when the reply
/// does not show the step.
void afterStep(const Response& res, const Step& step) {
  const auto resource = PlayerDataSet::playerResource();
  // Capped at the metal held, and the same capped amount is given back: a price of 500 with 300
  // held takes 300 and returns 300.
  const BBNumber taken = BBNumber::Min(step.price, resource->Metal());
  resource->AddMetal(-taken);
  // Must be read before the reply is stored, as `after` comes from the same place.
  const auto before = EngineDataSet::playerEngine();
  EngineDataSet::SetPlayerEngine(res.json[PlayerEngine::KEY]);
  const auto after = EngineDataSet::playerEngine();
  // Of two requests for the same step, only the one that moved the engine is paid for.
  const bool counts = step.isShownBy(*after) && after->TotalReinforce > before->TotalReinforce;
  // If two replies both show the step and the first moved `TotalReinforce` from 34 to 35, the
  // second finds 35 on both sides and gets its metal back.
  if (!counts) resource->AddMetal(taken);
  applyMissions(res);
  (step.isGradeUp ? slots._upgradeCb : slots._reinforceCb)();
}

void sendStep(std::string path, std::string failurePrefix, Step step) {
  // Fixed at sending, because the page may open or close before the reply: only a request sent in
  // the foreground may end the overlay.
  const bool isWatched = UIManager::isActive(UI::Type::Engine);
  const auto onSuccess = [=](const Response& res) {
    afterStep(res, step);
    if (isWatched) endOverlay();
  };
  // Neither takes metal nor runs the slot's callback, so after a failure the loop waits out
  // `ReplyPatience`.
  const auto onFailure = [=](const Response& res) {
    Log::i(failurePrefix + refusalText(res));
    if (isWatched) endOverlay();
  };
  send(std::move(path), {{"grade", step.grade}, {"reinforce", step.reinforce}}, onSuccess,
       {.background = !isWatched, .onFailure = onFailure});
}

// Frees the loop once a reply has been handled, also when the step's price was given back.
Callback<> announcing(bool isReinforce) {
  return [=] {
    MM::pub(MM::Key::AutoReinforce, isReinforce);
    commLock = false;
  };
}

/// Returns whether a request went out.
bool buyBestStep() {
  const auto engine = EngineDataSet::playerEngine();
  const BBNumber metal = PlayerDataSet::playerResource()->Metal();
  // Both comparisons leave a price that equals the metal unbought. With a next step at 10 and the
  // whole grade at 80, 100 metal passes the grade, 50 buys one step and 10 waits.
  if (metal > EngineDataSet::GetUpGradePrice(*engine)) {
    PassUpgrade(engine->grade, engine->reinforce, announcing(false));
  } else if (metal <= EngineDataSet::GetUpPrice(*engine)) {
    return false;
  } else if (engine->isGradeUpNext()) {
    Upgrade(engine->grade, engine->reinforce, announcing(false));
  } else {
    Reinforce(engine->grade, engine->reinforce, announcing(true));
  }
  return true;
}

engine::Routine AutoLevelUpEnumerator() {
  while (true) {
    co_await engine::seconds(AutoInterval);
    commLock = buyBestStep();
    const double deadline = engine::Clock::time() + ReplyPatience;
    // After the deadline the loop may send the same step again while the old request is still
    // open; `afterStep` then charges for only one of them.
    co_await engine::whilst([=] { return commLock && engine::Clock::time() < deadline; });
  }
}

AutoLoop loop{"reinforce_auto_level_up", ContentsModel::ContentsType::AutoReinforce, AutoLevelUpEnumerator};

}  // namespace

// Runs in the background and calls its slot directly, without `finish`.
void Page(Callback<> cb) {
  slots._pageCb = std::move(cb);
  send("engine/page", {},
       [](const Response& res) {
         EngineDataSet::SetPlayerEngine(res.json[PlayerEngine::KEY]);
         slots._pageCb();
       },
       {.background = true});
}

void Reinforce(int grade, int reinforce, Callback<> cb) {
  slots._reinforceCb = std::move(cb);
  sendStep("engine/reinforce", "FAIL REINFORCE - ",
           {grade, reinforce, false, EngineDataSet::GetUpPrice(*EngineDataSet::playerEngine())});
}

void Upgrade(int grade, int reinforce, Callback<> cb) {
  slots._upgradeCb = std::move(cb);
  sendStep("engine/upgrade", "FAIL UPGRADE - ",
           {grade, reinforce, true, EngineDataSet::GetUpPrice(*EngineDataSet::playerEngine())});
}

// Charges the price of the whole grade, where the single steps charge `GetUpPrice`. Both are read
// now, before the reply can change the engine.
void PassUpgrade(int grade, int reinforce, Callback<> cb) {
  slots._upgradeCb = std::move(cb);
  sendStep("engine/passupgrade", "FAIL PASS UPGRADE - ",
           {grade, reinforce, true, EngineDataSet::GetUpGradePrice(*EngineDataSet::playerEngine())});
}

bool isAutoLevelUp() { return loop.isOn(); }

void initAutoReinforce() { loop.init(); }

void autoLevelUp(bool isActive) { loop.set(isActive); }

// Stops the loop but leaves the saved switch as it is, for `autoLevelUpRestart` to go by.
void autoLevelUpPause() { loop.pause(); }

void autoLevelUpRestart() { loop.restart(); }

}  // namespace EngineLogic
