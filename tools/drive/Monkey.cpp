#include <algorithm>

#include "base/Containers.h"
#include "base/Error.h"
#include "control/network/Comm.h"
#include "control/ui/UIManager.h"
#include "drive/Driver.h"
#include "drive/Sight.h"
#include "engine/core/Clock.h"
#include "engine/system/Application.h"
#include "engine/ui/Display.h"
#include "game/screens/Screens.h"
#include "util/LoadingManager.h"

namespace drive {
namespace {

using engine::Vec2;

constexpr double BackKeyShare = 0.05;
constexpr double DragShare = 0.04;
/// Now and then the monkey dozes, so that battles end and timers run out.
constexpr double DozeShare = 0.004;
constexpr double DozeTime = 15;
/// How often the monkey looks at the screen while it waits: often enough to see a popup that is up for a second.
constexpr double Glance = 0.25;
/// No overlay stays up for that many game seconds, and no set of screens outlasts that many moves.
constexpr double LongestOverlay = 30;
constexpr int LongestStay = 1500;

const std::vector<std::string> ThingsToType{
    "Wren", "7", " ", "<size=999><br>", "{0} %s \\", "하늘 ☁", std::string(90, 'W')};

struct Target {
  ui::Node node;
  Vec2 point;
  std::string screen;
  /// The popup that holds it, empty on a page.
  ui::Node popup;
};

/// A player who wipes the account or closes the game ends the random play, which would say nothing more.
bool endsPlay(std::string_view screen, const ui::Node& control) {
  const auto& name = control.object().name;
  const bool wipesAccount = name == "resetBtn" && (screen == "Option" || screen == "QuickMenu");
  // The start-up's failure offers to try again or to quit.
  const bool quits = name == "declineBtn" && screen == "StartFailure";
  return wipesAccount || quits;
}

/// Finding out whether a tap would arrive is the dear part, so that is asked only until one would.
std::optional<Target> pickTarget(Random& random) {
  std::vector<Target> controls;
  for (const auto& [screen, root] : rootsInSight()) {
    for (const auto& node : ui::Display::controls(root)) {
      if (!endsPlay(screen, node)) controls.push_back({node, {}, screen, isPopup(screen) ? root : ui::Node()});
    }
  }
  random.shuffle(controls);
  for (auto& control : controls) {
    if (const auto point = ui::Display::tapPoint(control.node)) {
      control.point = *point;
      return std::move(control);
    }
  }
  return {};
}

Vec2 anywhere(Random& random) {
  return {random.range(0.f, engine::Application::DesignSize.x), random.range(0.f, engine::Application::DesignSize.y)};
}

/// `begin` is told what the move presses before it is made.
void makeMove(Driver& driver, Random& random,
              const std::function<void(std::string_view, const ui::Node&, const ui::Node&)>& begin) {
  const double chance = random.unit();
  if (chance < BackKeyShare) {
    begin("the back key", {}, {});
    return driver.back(true);
  }
  const auto target = pickTarget(random);
  if (!target) {
    begin("a tap on nothing", {}, {});
    return ui::Display::tap(anywhere(random));
  }
  // A drag that ends on the control that it started from presses it.
  if (chance < BackKeyShare + DragShare) {
    begin(fmt::format("a drag from {}/{}", target->screen, target->node.object().name), target->node, target->popup);
    return driver.drag(target->point, anywhere(random));
  }
  const bool takesText = target->node.item().has("placeholder");
  begin(fmt::format("a tap on {}/{}", target->screen, target->node.object().name), target->node, target->popup);
  ui::Display::tap(target->point);
  if (takesText) driver.type(random.pick(ThingsToType));
}

/// Keeps the back key from offering to quit, while it lives.
struct NoQuitting {
  ~NoQuitting() { UIManager::hooks().askToQuit = askToQuit; }

  Callback<> askToQuit = std::exchange(UIManager::hooks().askToQuit, {});
};

}  // namespace

void Driver::monkey(int taps, bool checksBalances) {
  const NoQuitting noQuitting;
  std::vector<std::string> screens;
  int64_t uncoveredAt = trueTime();
  for (int move = 1, arrivedAt = 0; move <= taps; ++move) {
    const auto begin = [&](std::string_view what, const ui::Node& control, const ui::Node& popup) {
      _ledger.begin(fmt::format("move {} ({})", move, what), holdings(), rootsInSight(), control, popup);
    };
    makeMove(*this, _monkey, begin);
    // Rewards screens that come and go meanwhile are seen as a player sees them.
    for (double left = _monkey.unit() < DozeShare ? DozeTime : _monkey.range(0.02f, 0.3f); left > 0; left -= Glance) {
      wait(std::min(left, Glance));
      _ledger.observe(rootsInSight());
    }
    lookForFaults(fmt::format("after {} moves", move));
    // Rewards that wait for the rewards popup that is up are still to be shown.
    const bool isSettled = Comm::pendingCount() == 0 && !UIManager::areRewardsWaiting();
    const auto fault = _ledger.end(holdings(), rootsInSight(), isSettled, engine::Clock::time());
    if (fault && checksBalances) _problems.push_back(*fault);

    const auto inSight = mapped(rootsInSight(), [](const auto& root) { return root.first; });
    if (std::exchange(screens, inSight) != inSight) arrivedAt = move;
    if (!LoadingManager::GetNowLoading()) uncoveredAt = trueTime();
    const auto check = [&](bool isSound, std::string_view trouble) {
      if (!isSound) throw Error("after {} moves {}: {}", move, trouble, dump().dump());
    };
    // The problem itself is told with the others.
    check(_problems.empty(), "a problem is logged");
    check(!engine::Application::isQuitting(), "the game quits");
    check(trueTime() - uncoveredAt < LongestOverlay, "an overlay is stuck");
    check(move - arrivedAt < LongestStay, "there is no way out");
  }
}

}  // namespace drive
