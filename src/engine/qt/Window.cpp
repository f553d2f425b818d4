/*
 * Runs the game in a window and offers the desktop's clipboard, browser and pointer. Each tick of
 * one timer in run takes up a signal, steps the frame, raises beforeDraw if the window is exposed,
 * and then decides whether a quitting program may exit.
 */
#include <QClipboard>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <cmath>
#include <csignal>

#include "engine/core/Clock.h"
#include "engine/core/Frame.h"
#include "engine/qt/Convert.h"
#include "engine/qt/Host.h"
#include "engine/qt/Stage.h"
#include "engine/system/Application.h"

namespace engine::Application {
namespace {

/// Seconds that a closing program waits for what it still has to do, such as the answer to its last report. A busy
/// machine's server may take a few; one that never answers holds the closing no longer than this.
constexpr double LongestQuitDelay = 10;
constexpr qreal ShareOfScreen = 0.92;

bool isWindowed = false;
// The signal handler only sets this flag; the next tick does the quitting, outside the handler.
volatile std::sig_atomic_t wasSignalled = 0;
std::vector<std::function<bool()>> quitDelays;

void openWindow(QQuickWindow& window, const std::string& title) {
  const QSize design(DesignSize.x, DesignSize.y);
  window.setTitle(qt::toQt(title));
  window.setMinimumSize(design / 4);
  // A design of 1000 x 2000 on a free area of 1920 x 1080 is bounded to 1000 x 994, then scaled to
  // 497 x 994.
  window.resize(design.scaled(design.boundedTo(window.screen()->availableSize() * ShareOfScreen), Qt::KeepAspectRatio));
  window.show();
}

void connectDevice() {
  for (const int number : {SIGINT, SIGTERM}) std::signal(number, [](int) { wasSignalled = 1; });
  browser = [](std::string_view url) { return QDesktopServices::openUrl(QUrl(qt::toQt(url))); };
  // Only phones suspend; a desktop window that loses the focus is merely inactive.
  QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, [wasPaused = false](auto state) mutable {
    const bool isPaused = state == Qt::ApplicationSuspended;
    if (std::exchange(wasPaused, isPaused) != isPaused) onPause()(isPaused);
  });
}

}  // namespace

int run(const std::string& title, Callback<> start) {
  // Set before the stage is asked for, so that hasWindow already answers true while it is made.
  isWindowed = true;
  auto& window = qt::Stage::instance().window();
  openWindow(window, title);
  connectDevice();
  if (!guarded("the start", start)) return EXIT_FAILURE;

  QTimer timer;
  QElapsedTimer sinceLastFrame;
  double quittingFor = 0;
  timer.setTimerType(Qt::PreciseTimer);
  timer.callOnTimeout([&] {
    if (wasSignalled) quit();
    const double elapsed = sinceLastFrame.nsecsElapsed() * 1e-9;
    sinceLastFrame.start();
    Frame::step(elapsed);
    if (window.isExposed()) qt::Stage::beforeDraw()();
    // Whole milliseconds: a target of 60 gives 16. Set only on a change, since setting it restarts
    // the timer.
    if (const int interval = 1000 / Clock::targetFrameRate(); interval != timer.interval()) timer.setInterval(interval);
    if (!isQuitting()) return;
    // Stops at the first busy one, so those after it are not asked in this tick.
    const bool isBusy = std::ranges::any_of(quitDelays, [](const auto& delays) { return delays(); });
    // Time counts towards the limit only in ticks that find something busy.
    if (!isBusy || (quittingFor += elapsed) > LongestQuitDelay) QCoreApplication::exit();
  });
  // Started before the timer, so that the first tick has a moment to measure from.
  sinceLastFrame.start();
  timer.start();
  return QCoreApplication::exec();
}

bool hasWindow() { return isWindowed; }

bool awaitEvents(double limitSeconds) {
  qt::ensureApplication();
  QTimer bound;
  bound.setSingleShot(true);
  bool isBound = false;
  QObject::connect(&bound, &QTimer::timeout, [&] { isBound = true; });
  // Rounded up, so that 0.4 ms waits 1 ms rather than none. This timeout is also what ends the
  // wait below when nothing else happens.
  bound.start(static_cast<int>(std::ceil(limitSeconds * 1000)));
  QEventLoop(nullptr).processEvents(QEventLoop::WaitForMoreEvents);
  return !isBound;
}

void delayQuitWhile(std::function<bool()> isBusy) { quitDelays.push_back(std::move(isBusy)); }

Vec2 pointerPosition() { return qt::Host::instance().pointerPosition; }

void copyToClipboard(std::string_view text) {
  qt::ensureApplication();
  QGuiApplication::clipboard()->setText(qt::toQt(text));
}

}  // namespace engine::Application
