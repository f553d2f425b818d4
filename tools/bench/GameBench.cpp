#include <cctype>
#include <fstream>
#include <map>
#include <numeric>

#include <unistd.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "base/Containers.h"
#include "base/Error.h"
#include "bench/Bench.h"
#include "control/scroll/RecyclingScrollList.h"
#include "control/ui/UIBase.h"
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "drive/Driver.h"
#include "engine/assets/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/Frame.h"
#include "engine/ui/Display.h"
#include "engine/world/Camera.h"
#include "engine/world/Layers.h"
#include "game/combat/flow/CombatMain.h"
#include "game/data/hero/Hero.h"
#include "game/data_set/HeroListManager.h"
#include "game/options/GameSafeModeLogic.h"
#include "view/hero/SlotHeroCard.h"

namespace bench {
namespace {

constexpr double Minute = 60;
constexpr double Hour = 60 * Minute;
constexpr double SettleTime = 2;

/// The veteran's idle battle under its HUD.
class Session : public drive::Driver {
 public:
  Session() : Driver({.veteran = true, .seed = playSeed()}) {
    start();
    wait(SettleTime);
    UIManager::HideAllPopup();
    play(SettleTime);
  }

  struct FrameCost {
    double logic = 0;
    double whole = 0;
  };

  /// Steps and draws as the window does, at the frame rate that the game asks for.
  std::vector<FrameCost> play(double seconds) {
    std::vector<FrameCost> costs;
    for (const double end = engine::Clock::unscaledTime() + seconds; engine::Clock::unscaledTime() < end;) {
      const double logic = secondsOf([] { engine::Frame::step(1.0 / engine::Clock::targetFrameRate()); });
      costs.push_back({logic, logic + secondsOf(ui::Display::draw)});
    }
    check();
    return costs;
  }

  /// The figures of a game that has gone wrong mean nothing.
  void check() {
    if (const auto problems = takeProblems(); !problems.empty()) throw Error("{}", fmt::join(problems, "\n"));
    network().exchanges.clear();  // the driver's record is not the game's memory
  }
};

double sum(const std::vector<double>& values) { return std::reduce(values.begin(), values.end()); }

/// The bench's own empty stage, while it lives: a camera of the bench's own paints all of the display in the colour of
/// the sky, and looks at a layer where nothing is, while the layouts and the game's world are hidden, so that a step
/// has nothing left to run. It is the baseline of the game's frames and steps; on a busy machine it is slowed as they
/// are.
class EmptyStage {
 public:
  EmptyStage() {
    engine::Object& canvas = ui::Display::canvas().object();
    hide(engine::Object::root(), &canvas);
    hide(canvas, nullptr);
    _stage = &engine::Object::root().createChild("empty stage");
    _stage->add<engine::Camera>().layers = {engine::Layers::id("nothing")};
  }
  ~EmptyStage() {
    _stage->destroy();
    for (engine::Object* object : _hidden) object->setActive(true);
  }
  EmptyStage(const EmptyStage&) = delete;
  EmptyStage& operator=(const EmptyStage&) = delete;

 private:
  void hide(const engine::Object& parent, const engine::Object* kept) {
    for (const auto& child : parent.children()) {
      if (child.get() == kept || !child->isActiveSelf()) continue;
      child->setActive(false);
      _hidden.push_back(child.get());
    }
  }

  std::vector<engine::Object*> _hidden;
  engine::Object* _stage = nullptr;
};

/// The empty stage's frames, the baseline of those that the game draws, each with its step.
std::vector<double> emptyFrames(Session& session, int count) {
  std::vector<double> costs;
  {
    const EmptyStage empty;
    for (int frame = 0; frame < count; ++frame) {
      costs.push_back(secondsOf([] {
        engine::Frame::step(1.0 / engine::Clock::targetFrameRate());
        ui::Display::draw();
      }));
    }
  }
  session.check();
  return costs;
}

double percentile(std::vector<double> values, double share) {
  std::ranges::sort(values);
  return values.at(std::lround(share * (values.size() - 1)));
}

double residentMegabytes() {
  double allPages = 0;
  double residentPages = 0;
  std::ifstream("/proc/self/statm") >> allPages >> residentPages;
  return residentPages * getpagesize() / (1 << 20);
}

/// What the allocator has handed out and not had back, in megabytes: beside the resident figure, it tells memory that
/// is used from pages that the allocator keeps but cannot give back.
double heapMegabytes() {
#if defined(__GLIBC__)
  const struct mallinfo2 info = mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd) / (1 << 20);
#else
  return 0;
#endif
}

int objectsBelow(const engine::Object& object) {
  int count = 0;
  for (const auto& child : object.children()) count += 1 + objectsBelow(*child);
  return count;
}

/// Every object by the names of its ancestors and its own, with digits left out so that numbered copies count as one
/// kind, and whether it is hidden.
void countKinds(const engine::Object& object, std::map<std::string, int>& counts, const std::string& parent = "") {
  for (const auto& child : object.children()) {
    std::string name = child->name;
    std::erase_if(name, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    const std::string kind = fmt::format("{}/{}{}", parent, name, child->isActiveSelf() ? "" : " (hidden)");
    ++counts[kind];
    countKinds(*child, counts, parent.empty() ? name : parent + "/" + name);
  }
}

/// The kinds whose count changed most since `before`.
void printKindGrowth(const std::map<std::string, int>& before, const std::map<std::string, int>& after) {
  std::vector<std::pair<int, std::string>> changes;
  for (const auto& [kind, count] : after) changes.emplace_back(count - valueOr(before, kind), kind);
  for (const auto& [kind, count] : before) {
    if (!after.contains(kind)) changes.emplace_back(-count, kind);
  }
  std::ranges::sort(changes, [](const auto& a, const auto& b) { return std::abs(a.first) > std::abs(b.first); });
  for (size_t i = 0; i < std::min<size_t>(changes.size(), 15) && changes[i].first != 0; ++i) {
    fmt::print(stderr, "  {:+d} {}\n", changes[i].first, changes[i].second);
  }
}

/// How much the straight line fitted to `values`, one an hour, rises from the first hour to the last, as a share of
/// where it starts.
double trendGrowth(const std::vector<double>& values) {
  if (values.size() < 2) return 0;
  const auto count = static_cast<double>(values.size());
  const double meanX = (count - 1) / 2;
  const double meanY = sum(values) / count;
  double covariance = 0;
  double variance = 0;
  for (size_t i = 0; i < values.size(); ++i) {
    covariance += (static_cast<double>(i) - meanX) * (values[i] - meanY);
    variance += (static_cast<double>(i) - meanX) * (static_cast<double>(i) - meanX);
  }
  const double slope = covariance / variance;
  return slope * (count - 1) / (meanY - slope * meanX);
}

/// Closes a screen that `Session::open` opened over the voyage as the session began, and shows again what the opening
/// took away, as a content page takes away the stage's own screens: closed here by a bare hide, the page cannot lead
/// back to them as it does in play.
void closeOver(Session& session, UI::Type screen, const std::vector<UI::Type>& voyage) {
  session.wait(SettleTime);
  UIManager::hide(screen);
  UIManager::HideAllPopup();
  session.waitUntil([screen] { return !UIManager::isActive(screen); }, "the screen to close");
  for (const auto shown : voyage) {
    if (!UIManager::isActive(shown)) UIManager::show(shown);
  }
  session.wait(SettleTime);
  ui::Display::draw();
  session.check();
}

/// What a player does before leaving the game for a while: backs out of the pages and popups that the taps left open,
/// and wakes the interface with the battery saver's option as it was, since the taps may have turned it on in the
/// options. A battle's result stays: only its own button leads on, and the next round's taps find it.
void leaveForAWhile(Session& session, bool isSaverEnabled) {
  constexpr int MostScreens = 12;
  const auto isOver = [] {
    return UIManager::currentType(UI::Layer::Page) != UI::Type::NONE ||
           UIManager::currentType(UI::Layer::Popup) != UI::Type::NONE;
  };
  for (int i = 0; i < MostScreens && isOver(); ++i) {
    session.back();
    session.wait(1);
  }
  GameSafeModeLogic::SetEnableSafeMode(isSaverEnabled);
  GameSafeModeLogic::SetActiveSafeMode(false);
}

}  // namespace

void simulation() {
  constexpr double Length = 10 * Minute;
  Session session;
  const double time = secondsOf([&] { session.wait(Length); });
  session.check();
  // The baseline: the same stretch of game time stepped on the empty stage.
  const double emptyTime = [&] {
    const EmptyStage empty;
    return secondsOf([&] { session.wait(Length); });
  }();
  session.check();
  report("sim_speed", Length / time, "empty_sim_speed", Length / emptyTime);
}

/// Beside the frames' times, where they go: the share of the steps, of painting the world, and of the rest, which is
/// the interface's synchronising and the renderer's drawing of it all; and how many pixels the world's pictures and
/// fills lay in a frame, in windows: the renderer then lays the window's once more, the world's picture first.
void frames() {
  Session session;
  const ui::Display::WorldPainting before = ui::Display::worldPainting();
  const auto costs = session.play(Minute);
  const ui::Display::WorldPainting after = ui::Display::worldPainting();
  const auto whole = mapped(costs, &Session::FrameCost::whole);
  const auto empty = emptyFrames(session, static_cast<int>(costs.size()));
  report("frame_median_ms", percentile(whole, 0.5) * 1000, "empty_frame_median_ms", percentile(empty, 0.5) * 1000);
  report("frame_p99_ms", percentile(whole, 0.99) * 1000, "empty_frame_p99_ms", percentile(empty, 0.99) * 1000);
  const double logic = sum(mapped(costs, &Session::FrameCost::logic)) / sum(whole);
  const double world = (after.seconds - before.seconds) / sum(whole);
  report("logic_share", logic);
  report("world_share", world);
  report("interface_share", 1 - logic - world);
  report("world_pixels_laid_in_windows", static_cast<double>(after.pixelsLaid - before.pixelsLaid) /
                                             static_cast<double>(costs.size()) /
                                             static_cast<double>(after.windowPixels));
}

void batterySaver() {
  Session session;
  const auto processorTime = [&] {
    const std::clock_t before = std::clock();
    session.play(Minute / 2);
    return static_cast<double>(std::clock() - before);
  };
  const double without = processorTime();
  GameSafeModeLogic::SetActiveSafeMode(true);
  const double with = processorTime();
  if (!GameSafeModeLogic::isActive()) throw Error("the battery saver did not stay up");
  report("saver_cpu_ratio", with / without);
}

/// A first opening, from the making of its sample parameters to the end of its first drawn frame, and of that what the
/// making and the drawing took. A function of its own, so that a profiler can count it alone, as with callgrind's
/// `--toggle-collect='bench::openFirstTime*'`.
[[gnu::noinline]] void openFirstTime(Session& session, UI::Type screen, double& making, double& drawing) {
  making = 1000 * secondsOf([&] { session.open(screen); });
  drawing = 1000 * secondsOf(ui::Display::draw);
}

/// From the making of a screen's sample parameters to the end of its first drawn frame, beside the median first opening
/// of a few screens that are each a page of the kit with nothing in it, opened in the same way before the others.
void screenOpenings() {
  constexpr double SlowOpening = 50;  // ms; a first tap that takes longer feels like a stall
  constexpr int EmptyScreens = 5;
  const auto& choice = screenChoice();
  // Registered before the game starts, so that their layout loads ahead with those of the others.
  std::vector<UI::Type> emptyScreens;
  for (int i = 0; i < EmptyScreens; ++i) {
    emptyScreens.push_back(static_cast<UI::Type>(900 + i));
    UIMeta::page<UIBase>(emptyScreens.back(), "testing/EmptyPage").add();
  }
  Session session;
  // As the tests give them.
  if (fixedPictureCost()) ui::Display::setRasterisingCost(0.3e-3, 20e-9);
  // What each opening took in all, in milliseconds, and of that what the screen's making and the frame's drawing took,
  // and of the drawing what painting the world took.
  struct Opening {
    double time = 0;
    UI::Type screen{};
    double making = 0;
    double drawing = 0;
    double world = 0;
  };
  std::vector<Opening> openings;
  // Every screen opens over the voyage as the session began, as a player opens it.
  const auto voyage = UIManager::activeTypes();
  const auto openingOf = [&](UI::Type screen) {
    Opening opening{.screen = screen};
    const double worldBefore = ui::Display::worldPainting().seconds;
    opening.time = 1000 * secondsOf([&] { openFirstTime(session, screen, opening.making, opening.drawing); });
    opening.world = 1000 * (ui::Display::worldPainting().seconds - worldBefore);
    closeOver(session, screen, voyage);
    return opening;
  };
  std::vector<Opening> empties = mapped(emptyScreens, openingOf);
  std::ranges::sort(empties, {}, &Opening::time);
  const Opening empty = empties.at(empties.size() / 2);
  for (const auto screen : UIMeta::types()) {
    if (contains(emptyScreens, screen) || UIManager::isActive(screen)) continue;
    if (!choice.only.empty() && !contains(choice.only, fmt::format("{}", screen))) continue;
    openings.push_back(openingOf(screen));
  }
  if (openings.empty()) throw Error("no screen of that name can be opened");
  std::ranges::sort(openings, std::greater(),
                    [](const Opening& opening) { return std::pair(opening.time, opening.screen); });
  for (const auto& [time, screen, making, drawing, world] : openings) {
    if (choice.listsAll || time > SlowOpening) {
      fmt::print(stderr, "  {:.0f} ms: {} (made in {:.0f}, drawn in {:.0f}, the world in {:.1f} of it)\n", time, screen,
                 making, drawing, world);
    }
  }
  fmt::print(stderr, "  an empty page, the median: {:.0f} ms (made in {:.0f}, drawn in {:.0f}, the world in {:.1f})\n",
             empty.time, empty.making, empty.drawing, empty.world);
  report("screen_open_median_ms", openings.at(openings.size() / 2).time, "empty_screen_ms", empty.time);
  report("screen_open_max_ms", openings.front().time, "empty_screen_ms", empty.time);
  report("screens_over_50_ms", static_cast<double>(countOf(filtered(
                                   openings, [](const Opening& opening) { return opening.time > SlowOpening; }))));
}

/// The page of all heroes holding a thousand cards, each with its figure, scrolled from end to end and back with a
/// picture every frame.
void longList(const std::filesystem::path& caches) {
  constexpr int Cards = 1000;
  constexpr int Frames = 600;
  const std::string run = std::filesystem::exists(caches) ? "" : "first_run_";
  setenv("XDG_CACHE_HOME", caches.c_str(), 1);
  Session session;
  session.open(UI::Type::HeroListPage);
  session.wait(SettleTime);
  const auto heroes = HeroListManager::HaveHeroList();
  std::vector<Param> items;
  while (items.size() < Cards) items.push_back(SlotHeroCard::MakeParam(heroes[items.size() % heroes.size()]->hero_id));
  auto& list = UIManager::get(UI::Type::HeroListPage)->root().child("scroll").view<RecyclingScrollList>();
  list.build<SlotHeroCard>(std::move(items));

  std::vector<double> costs;
  for (int frame = 0; frame < Frames; ++frame) {
    const float position = 1 - std::abs(1 - 2.0f * static_cast<float>(frame) / (Frames - 1));
    costs.push_back(secondsOf([&] {
      list.setVerticalNormalizedPosition(1 - position);
      engine::Frame::step(1.0 / engine::Clock::targetFrameRate());
      ui::Display::draw();
    }));
  }
  session.check();
  const auto empty = emptyFrames(session, Frames);
  report(fmt::format("list_1000_{}frame_median_ms", run), percentile(costs, 0.5) * 1000, "empty_frame_median_ms",
         percentile(empty, 0.5) * 1000);
  report(fmt::format("list_1000_{}frame_p99_ms", run), percentile(costs, 0.99) * 1000, "empty_frame_p99_ms",
         percentile(empty, 0.99) * 1000);
  report(fmt::format("list_1000_{}cards_made", run), countOf(list.object().getAllInChildren<SlotHeroCard>()));
}

/// Resident memory after ten minutes of play, beside that of the bare engine: the display made, and a frame with
/// nothing in it drawn, before the game starts in the same process.
void drawnMemory() {
  ui::Display::draw();
  const double bare = residentMegabytes();
  Session session;
  session.play(10 * Minute);
  report("rss_mb", residentMegabytes(), "bare_rss_mb", bare);
}

/// Resident memory at like moments of the unloading cycle over one hour: `floor` is the mean of the readings just after
/// each unloading, when the caches have let go of what nothing shows; `peak` is the highest reading of the hour, at any
/// moment, which is bounded by the caches' caps filling between two unloadings.
struct HourMemory {
  double floor = 0;
  double heap = 0;  // what the allocator has handed out, at the same moments as `floor`
  double peak = 0;
};

/// A day of play: every ten minutes of game time, a hundred random taps and then a wait, with a frame drawn now and
/// then so that the picture caches take part. What the first hour sets up is the baseline of both growths, and it meets
/// every screen once, as a player does sooner or later: what a first meeting sets up for good (the script engine's
/// types, the pages of a font file, the allocator's layout around them) would otherwise read as growth over the hours
/// in which a hundred random taps come upon the rarer screens. The assets are let go every five minutes or so, and the
/// caches fill again in between, so a reading at a random moment of that cycle says more about the moment than about
/// the hour: memory is compared at like moments, just after unloadings and at the hour's highest, and after each
/// round the player backs out to the voyage before leaving the game, since a reading with the battery saver up is ten
/// megabytes lower (the hidden interface lets go of its pictures) and one over a page reads what the page holds. Even
/// so one hour's mean moves by a megabyte or two with where the taps left the game, so each growth is read off the
/// straight line that fits every hour; the last hour against the second is printed beside it. The kinds of object that
/// grew most are listed at the end; VELKOR_GROWTH_HOURS shortens the day for a quicker look.
void memoryGrowth() {
  constexpr double DrawInterval = 30;
  constexpr int Hours = 24;
  constexpr int TapsPerRound = 100;
  constexpr double Round = 10 * Minute;
  int unloadings = 0;
  const auto counting = engine::Assets::onUnloadUnused().add([&] { ++unloadings; });
  Session session;
  const bool isSaverEnabled = GameSafeModeLogic::EnableSafeMode();
  std::string lastSight;
  int64_t lastCreated = -1;
  HourMemory memory;
  std::vector<double> floors;
  std::vector<double> heaps;
  // Waits `seconds` a frame at a time, reading the memory in the frame that follows each unloading.
  const auto waitReading = [&](double seconds) {
    int seen = unloadings;  // one during the monkey's taps is read late, so it is left out
    const auto end = engine::Clock::unscaledTime() + seconds;
    session.waitUntil(
        [&] {
          if (unloadings != seen) {
            floors.push_back(residentMegabytes());
            heaps.push_back(heapMegabytes());
          }
          seen = unloadings;
          return engine::Clock::unscaledTime() >= end;
        },
        "the wait", seconds + 1);
    memory.peak = std::max(memory.peak, residentMegabytes());
  };
  const auto playAnHour = [&] {
    const std::clock_t before = std::clock();
    memory = {};
    floors.clear();
    heaps.clear();
    for (double round = 0; round < Hour; round += Round) {
      session.monkey(TapsPerRound);
      memory.peak = std::max(memory.peak, residentMegabytes());
      leaveForAWhile(session, isSaverEnabled);
      for (double time = 0; time < Round - 30; time += DrawInterval) {  // the monkey's own time, about half a minute
        waitReading(DrawInterval);
        ui::Display::draw();
        memory.peak = std::max(memory.peak, residentMegabytes());
      }
      session.takeProblems();  // random taps may well be refused; the figures are about what they leave behind
      session.network().exchanges.clear();
      // A game left with nothing to tap idles, and its figures would look flat for the wrong reason.
      if (drive::rootsInSight().empty()) throw Error("the game has no screen in sight: {}", session.dump().dump());
      // Nor do the figures of a game that stands still: a round of taps and play always makes some object anew or
      // changes something in sight, a timer or a bar at least.
      const std::string sight = session.dump().dump();
      if (engine::Object::createdCount() == lastCreated && sight == lastSight) {
        throw Error("the game stood still for a round: {}", sight);
      }
      lastSight = sight;
      lastCreated = engine::Object::createdCount();
    }
    // Unloadings come about every five minutes, so an hour without one has gone wrong.
    if (floors.empty()) throw Error("no unloading was seen in an hour of play");
    memory.floor = sum(floors) / static_cast<double>(floors.size());
    memory.heap = sum(heaps) / static_cast<double>(heaps.size());
    return static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC;
  };
  const auto voyage = UIManager::activeTypes();
  for (const auto screen : UIMeta::types()) {
    if (UIManager::isActive(screen)) continue;
    session.open(screen);
    ui::Display::draw();
    closeOver(session, screen, voyage);
  }
  playAnHour();
  const double firstCpu = playAnHour();
  std::vector<HourMemory> hourly{memory};
  const int objects = objectsBelow(engine::Object::root());
  const int64_t created = engine::Object::createdCount();
  std::map<std::string, int> kinds;
  countKinds(engine::Object::root(), kinds);
  const int hours = std::getenv("VELKOR_GROWTH_HOURS") ? std::atoi(std::getenv("VELKOR_GROWTH_HOURS")) : Hours;
  std::vector<double> cpuPerHour{firstCpu};
  const auto printHour = [&](int hour, double cpu, int objectCount) {
    fmt::print(
        stderr,
        "  hour {}: {:.1f} MB after unloadings ({:.1f} MB of it handed out), {:.1f} MB at most, {:.1f} s, {} objects\n",
        hour, memory.floor, memory.heap, memory.peak, cpu, objectCount);
  };
  printHour(2, firstCpu, objects);
  for (int hour = 3; hour <= hours; ++hour) {
    cpuPerHour.push_back(playAnHour());
    hourly.push_back(memory);
    printHour(hour, cpuPerHour.back(), objectsBelow(engine::Object::root()));
  }
  engine::Assets::onUnloadUnused().remove(counting);
  std::map<std::string, int> kindsAfter;
  countKinds(engine::Object::root(), kindsAfter);
  printKindGrowth(kinds, kindsAfter);
  report("rss_growth_day", trendGrowth(mapped(hourly, &HourMemory::floor)));
  report("rss_last_hour_growth_day", hourly.back().floor / hourly.front().floor - 1);
  report("rss_peak_growth_day", trendGrowth(mapped(hourly, &HourMemory::peak)));
  report("heap_growth_day", trendGrowth(mapped(hourly, &HourMemory::heap)));
  // One hour's processor time swings by a third with the screens that the monkey happens to open.
  report("cpu_per_hour_growth_day", trendGrowth(cpuPerHour));
  report("cpu_last_hour_growth_day", cpuPerHour.back() / firstCpu - 1);
  report("objects_created_day", static_cast<double>(engine::Object::createdCount() - created));
  report("objects_growth_day", static_cast<double>(objectsBelow(engine::Object::root())) / objects - 1);
}

void startGame(const std::filesystem::path& dataDir) {
  drive::Driver driver({.veteran = true, .dataDir = dataDir});
  driver.launch();
  driver.expect(UI::Type::Title);
  ui::Display::draw();
  driver.sail();
  ui::Display::draw();
  fmt::print("{}\n", now());
}

void startBare() {
  ui::Display::draw();
  fmt::print("{}\n", now());
}

}  // namespace bench
