/*
 * Plays the game through its own screens: widgets are named SCREEN/WIDGET, looked up below the
 * roots in sight and pressed at a point on the display, while the game advances in fixed frames.
 * Waiting for something goes through waitUntil(), which steps frames until a condition holds and
 * throws once its limit of game time is spent. The constructor puts a sandbox behind the network
 * when no server is named, and connects the ledger and the list of problems. After that start()
 * runs through launch, login, intro and first notices in turn. The device's clock and the
 * sandbox's share one wall time, and differ by a stored error.
 */
#include "drive/Driver.h"

#include <chrono>
#include <memory>
#include <thread>

#include "app/Game.h"
#include "base/Containers.h"
#include "base/Error.h"
#include "base/Text.h"
#include "control/network/Comm.h"
#include "control/ui/Notices.h"
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "drive/Sight.h"
#include "engine/core/Clock.h"
#include "engine/core/Frame.h"
#include "engine/system/Application.h"
#include "engine/ui/Display.h"
#include "engine/ui/Markup.h"
#include "game/combat/flow/CombatMain.h"
#include "game/combat/scene/StageResourceToast.h"
#include "util/LoadingManager.h"

namespace drive {
namespace {

// Game seconds that one step() advances. Waits are counted in these frames, so 0.2 s is 12 of
// them, however long they really take.
constexpr double FrameTime = 1.0 / 60;
constexpr auto DefaultCaptainName = "Wren";
constexpr double StartLimit = 120;
/// Wednesday 2027-01-06, 15:00 UTC.
constexpr int64_t FirstStartTime = 1799247600;

/// What is played like a screen but is none, by the name of its layout's root.
const OrderedMap<std::string, UI::Layer> Overlays{
    {"Tutorial", UI::Layer::Toast}, {"GachaDirection", UI::Layer::Loading}, {"Cutscene", UI::Layer::Loading}};

/// Empty while it is out of sight.
ui::Node rootOf(std::string_view screenName) {
  // Overlays have to be looked up first, since screenNamed() throws for a name that is not a
  // UI::Type.
  if (const auto* layer = findIn(Overlays, std::string(screenName))) {
    const auto overlay = UIManager::layerNode(*layer).find(screenName);
    return overlay && overlay.isShown() ? overlay : ui::Node();
  }
  const auto screen = screenNamed(screenName);
  return UIManager::isActive(screen) ? UIManager::get(screen)->root() : ui::Node();
}

// Puts the screen's name before each path, which gives the SCREEN/WIDGET form that find() splits.
std::vector<ui::Display::WidgetInfo> widgetsInSight() {
  std::vector<ui::Display::WidgetInfo> all;
  for (const auto& [screenName, root] : rootsInSight()) {
    for (auto& widget : ui::Display::visibleWidgets(root)) {
      widget.path = fmt::format("{}/{}", screenName, widget.path);
      all.push_back(std::move(widget));
    }
  }
  return all;
}

// The wall time without the device's error: with the wall at 1000 and an error of 300, the true
// time is 700. Fractions of a second are cut off.
int64_t trueTimeWith(double deviceClockError) {
  return static_cast<int64_t>(engine::Clock::wallTime() - deviceClockError);
}

}  // namespace

// Active screens come first, in UIManager's order, then the overlays that are shown. A root that
// is out of sight is left out, so no node in the list is empty.
std::vector<std::pair<std::string, ui::Node>> rootsInSight() {
  std::vector<std::pair<std::string, ui::Node>> roots;
  const auto add = [&](const std::string& screenName) {
    if (const auto root = rootOf(screenName)) roots.emplace_back(screenName, root);
  };
  for (const auto screen : UIManager::activeTypes()) add(enumName(screen));
  for (const auto& [name, layer] : Overlays) add(name);
  return roots;
}

UI::Type screenNamed(std::string_view name) {
  const auto type = parseEnum<UI::Type>(name);
  if (!type) throw Error("there is no screen \"{}\"", name);
  return *type;
}

Driver::Driver(Options options) : _options(std::move(options)), _monkey(_options.seed) {
  // Defects and worse are collected as problems, warnings go on to the sink that was there before,
  // and lesser lines are dropped.
  _previousSink = engine::Console::redirect([this](engine::Console::Level level, std::string_view line) {
    if (level >= engine::Console::Level::Defect) {
      _problems.emplace_back(line);
    } else if (level == engine::Console::Level::Warning) {
      _previousSink(level, line);
    }
  });
  Random::shared().seed(_options.seed);

  if (_options.server.empty()) {
    // The clock has to stand before the sandbox is made, as the sandbox is given a function that
    // reads it. A data folder with a kept time goes on from there, any other starts at
    // FirstStartTime.
    engine::Clock::setWallTime(static_cast<double>(_clockFile->read().value_or(FirstStartTime)));
    engine::Clock::setUtcOffset(0);
    // Holds the error and the file themselves instead of the driver, so a later shiftDeviceClock()
    // is seen here too. The file is moved ahead before the time is handed out: for a reading of
    // 1000 it holds at least 1001.
    const auto now = [clockError = _deviceClockError, clockFile = _clockFile] {
      const int64_t time = trueTimeWith(*clockError);
      clockFile->pass(time);
      return time;
    };
    _sandbox = makeRef<SandboxLink>(sandbox::Server::Options{.dataDir = _options.dataDir,
                                                             .veteran = _options.veteran,
                                                             .seed = _options.seed,
                                                             .now = now,
                                                             .letsGoOfTables = true});
  }
  // These listeners capture the driver, so the destructor has to remove each of them.
  _toastListener = UIManager::onToastShown().add([this](const ui::Node& toast) { _ledger.noteToast(toast); });
  _floatingFigureListener =
      StageResourceToast::onPlay().add([this](const ui::Node& figure) { _ledger.noteFloatingFigure(figure); });
  _network = std::make_shared<Tap>(_sandbox ? _sandbox.shared() : engine::Http::network());
  // Balances can be read directly from the sandbox alone. With a real server this stays unset.
  if (_sandbox) _network->readServer = [sandbox = _sandbox.shared()] { return holdingsOn(sandbox->server); };
  _lostReplyListener = _network->replyLost.add([this](const Holdings& change) { _ledger.noteLostReply(change); });
  Comm::setTransport(_network);
}

// The previous sink goes back last, since the redirected one writes into this driver's problems
// and must not outlive it.
Driver::~Driver() {
  UIManager::onToastShown().remove(_toastListener);
  StageResourceToast::onPlay().remove(_floatingFigureListener);
  _network->replyLost.remove(_lostReplyListener);
  saveClock();
  engine::Console::redirect(std::move(_previousSink));
}

void Driver::launch() {
  if (hasQuit()) throw Error("the game has been closed, and cannot start again in this process");
  // The flag is set before the game launches, so later calls, such as the one in logIn(), do
  // nothing.
  if (std::exchange(_isLaunched, true)) return;
  Game::Options game{.dataDir = _options.dataDir};
  game.profile.serviceUrl = _sandbox ? SandboxLink::Address : _options.server;
  Game::launch(game);
}

void Driver::logIn() {
  launch();
  // Runs before each frame and taps at most one of the two buttons, the terms before the title,
  // until the game scene is entered.
  const auto hasEntered = [this] {
    tapIfOffered("Terms/confirmBtn") || tapIfOffered("Title/startBtn");
    return Game::isInGameScene();
  };
  waitUntil(hasEntered, "the game scene", StartLimit);
}

void Driver::start() {
  sail();
  closeStartNotices();
}

void Driver::sail() {
  logIn();
  // An intro step that was just taken counts as not sailing yet, so the battle is looked at only
  // once no intro button is offered.
  const auto isSailing = [this] {
    return !skipIntroStep() && CombatMain::isPlaying() && !LoadingManager::GetNowLoading();
  };
  waitUntil(isSailing, "the first stage", StartLimit);
}

// A reply still on its way may bring a notice, so it returns early only when none is up and no
// request is pending. After 15 looks, 3 s of waiting in all, it gives up without an error.
void Driver::closeStartNotices() {
  constexpr double Settle = 0.2;
  constexpr int Looks = 15;
  for (int look = 0; look < Looks; ++look) {
    wait(Settle);
    const bool isShowing = UIManager::isActive(UI::Type::event_notice) || UIManager::isActive(UI::Type::HotTime);
    if (isShowing) back();
    if (!isShowing && Comm::pendingCount() == 0) return;
  }
}

void Driver::quit() {
  engine::Application::quit();
  waitUntil([] { return Comm::pendingCount() == 0; }, "the last save");
}

bool Driver::hasQuit() const { return engine::Application::isQuitting(); }

// The order matters: the last save may still make the sandbox read the clock, and once the file is
// stopped it ignores further times, including the one that the destructor would save.
void Driver::handOver() {
  if (_options.dataDir.empty()) throw Error("the game cannot start again from nothing: give the driver a --data-dir");
  waitUntil([] { return Comm::pendingCount() == 0; }, "the last save");
  saveClock();
  _clockFile->stop();
}

void Driver::step() {
  // A real server takes real time, which patience counted in frames has to allow for.
  if (!_sandbox && Comm::pendingCount() > 0) std::this_thread::sleep_for(std::chrono::duration<double>(FrameTime));
  engine::Frame::step(FrameTime);
}

// Rounds to whole frames: 0.02 s is 1.2 frames and so steps one, and less than half a frame steps
// none.
void Driver::wait(double seconds) {
  for (auto frames = std::llround(seconds / FrameTime); frames > 0; --frames) step();
}

int64_t Driver::trueTime() const { return trueTimeWith(*_deviceClockError); }

void Driver::saveClock(int64_t ahead) const {
  if (_sandbox) _clockFile->keep(trueTime() + ahead);
}

// Moves the wall time without stepping a frame, so the game finds the time gone at its next step.
void Driver::suspend(double seconds) { engine::Clock::setWallTime(engine::Clock::wallTime() + seconds); }

void Driver::passTime(double seconds) {
  if (!_sandbox) throw Error("only the sandbox's clock can be moved, and this game plays on {}", _options.server);
  // Written as a negation so that NaN is refused as well.
  if (!(seconds >= 0)) throw Error("time passes forwards only, and not by {} s", seconds);
  suspend(seconds);
}

// Wall time and error move by the same amount, so the true time stays: from 1000 with no error, a
// shift of 300 gives a wall time of 1300 and still a true time of 1000.
void Driver::shiftDeviceClock(double seconds) {
  suspend(seconds);
  *_deviceClockError += seconds;
}

// The condition is tested before the first step, so one that already holds costs no frame, and it
// is tested again at the limit before this throws. It may act too, as logIn()'s taps do; frames
// stepped inside it are not counted in the limit.
void Driver::waitUntil(const std::function<bool()>& condition, std::string_view what, double limit) {
  for (double waited = 0; !condition(); waited += FrameTime) {
    if (waited >= limit) {
      throw Error("waited {} s for {}; in sight: {}", limit, what, fmt::join(UIManager::activeTypes(), ", "));
    }
    step();
  }
}

// Splits at the first slash only: "Cutscene/skipPopup/yesBtn" looks for "skipPopup/yesBtn" below
// Cutscene. The node is empty while the screen is out of sight, but an unknown screen throws.
ui::Node Driver::find(std::string_view widget) const {
  const auto slash = widget.find('/');
  if (slash == widget.npos) throw Error("\"{}\" is not of the form SCREEN/WIDGET", widget);
  const auto root = rootOf(widget.substr(0, slash));
  return root ? root.find(widget.substr(slash + 1)) : ui::Node();
}

// Reveals the widget before testing it, so the answer holds for where it lies afterwards, and
// merely asking can change the display.
bool Driver::canTap(std::string_view widget) const {
  if (!isShown(widget)) return false;
  const auto node = find(widget);
  ui::Display::reveal(node);
  // A control held back for now, such as a popup's Confirm while the popup settles, is not yet within reach.
  return node.isInteractable() && ui::Display::canTap(node);
}

bool Driver::isShown(std::string_view widget) const {
  const auto node = find(widget);
  return node && node.isShown();
}

std::string Driver::textOf(std::string_view widget) const {
  return isShown(widget) ? ui::Markup::plain(ui::Text(find(widget)).get()) : std::string();
}

// Tutorial steps in the way are tapped off while waiting. Widgets of the tutorial itself are
// exempt, because skipping taps them through this same method and would otherwise call itself
// without end. The centre is read after the wait, when the widget may have moved.
engine::Vec2 Driver::reach(std::string_view widget) {
  const auto isWithinReach = [&] {
    if (!widget.starts_with("Tutorial/")) skipTutorialStep();
    return canTap(widget);
  };
  waitUntil(isWithinReach, fmt::format("{} to be within reach", widget));
  return find(widget).bounds().center();
}

void Driver::tap(std::string_view widget) {
  ui::Display::tap(reach(widget));
  step();
}

// Unlike tap(), neither waits nor asks whether the widget takes a tap, so it can press a disabled
// control or whatever covers it.
void Driver::tapPlace(std::string_view widget) {
  const auto node = find(widget);
  if (!node || !node.isShown()) throw Error("{} is out of sight", widget);
  ui::Display::reveal(node);
  ui::Display::tap(node.bounds().center());
  step();
}

bool Driver::tapIfOffered(std::string_view widget) {
  if (!canTap(widget)) return false;
  tap(widget);
  return true;
}

bool Driver::skipTutorialStep() { return tapIfOffered("Tutorial/nextBtn") || tapIfOffered("Tutorial/indicatorBtn"); }

// Takes at most one button a call and tells whether it did, so sail() can call it before every
// frame.
bool Driver::skipIntroStep() {
  // The name has to be typed before the list below presses this same button.
  if (canTap("UserInfoNameChange/changeTutorialBtn")) {
    tap("UserInfoNameChange/nicknameInput");
    type(DefaultCaptainName);
  }
  // The identity card offers its later steps only once the earlier ones are done.
  constexpr const char* steps[] = {"Cutscene/skipPopup/yesBtn",
                                   "Cutscene/skipBtn",
                                   "Customize/confirmBtn",
                                   "UserInfoNameChange/changeTutorialBtn",
                                   "TutorialCapatinCustom/confirmBtn",
                                   "TutorialCapatinCustom/changeNameBtn",
                                   "TutorialCapatinCustom/customBtn"};
  // The common popup is confirmed only while this screen is up, so that popups met elsewhere are
  // not agreed to.
  if (UIManager::isActive(UI::Type::TutorialCapatinCustom) && tapIfOffered("CommonPopup/yesBtn")) return true;
  return std::ranges::any_of(steps, [this](const char* button) {
    return canTap(button) && find(button).isInteractable() && tapIfOffered(button);
  });
}

void Driver::hold(std::string_view widget, double seconds) {
  const auto point = reach(widget);
  ui::Display::press(point);
  wait(seconds);
  ui::Display::release(point);
  step();
}

// Six moves of one frame each: from 0 to 60 the pointer passes 10, 20 and so on up to 60. No frame
// follows the release, so the caller has to step.
void Driver::drag(engine::Vec2 from, engine::Vec2 to, double stillness) {
  constexpr int Steps = 6;
  ui::Display::press(from);
  for (int at = 1; at <= Steps; ++at) {
    ui::Display::move(from + (to - from) * (static_cast<float>(at) / Steps));
    wait(0.02);
  }
  if (stillness > 0) wait(stillness);
  ui::Display::release(to);
}

// Drags across the view's centre: at a height of 1000 and direction 1 it goes from 350 past the
// centre to 350 before it, and direction -1 goes the other way. False means that the list is out
// of sight or moved by less than 1, as at its end.
bool Driver::swipe(std::string_view list, int direction) {
  constexpr float Share = 0.7f;  // of the view, so that what stood at its edge is still in sight
  constexpr double Stillness = 0.2;
  constexpr int SettleFrames = 180;
  if (!isShown(list)) return false;
  const ui::ScrollView view(find(list));
  const float before = view.offset();
  const auto area = view.bounds();
  const float length = Share * (view.isHorizontal() ? area.width : area.height) * static_cast<float>(direction);
  const engine::Vec2 half = view.isHorizontal() ? engine::Vec2{length / 2, 0} : engine::Vec2{0, length / 2};
  drag(area.center() + half, area.center() - half, Stillness);
  step();
  for (int frames = 0; view.flag("moving") && frames < SettleFrames; ++frames) step();
  return std::abs(view.offset() - before) >= 1;
}

void Driver::back(bool isAtOnce) {
  if (!isAtOnce) waitUntil([] { return !UIManager::isSettling(); }, "the popup that has just come to be in sight");
  ui::Display::pressBackKey();
  step();
}

void Driver::type(std::string_view text) {
  ui::Display::type(text);
  step();
}

void Driver::key(engine::Keyboard::Key key) {
  ui::Display::pressKey(key);
  step();
}

void Driver::expect(UI::Type screen, double limit) {
  waitUntil([screen] { return contains(UIManager::activeTypes(), screen); }, enumName(screen), limit);
}

void Driver::expectText(std::string_view widget, std::string_view text) {
  std::string shown;
  const auto matches = [&] {
    // Leaves the last text that was seen in place, so the error can quote it even if the widget
    // has gone since.
    if (!isShown(widget)) return false;
    shown = textOf(widget);
    return text::contains(shown, text);
  };
  try {
    waitUntil(matches, widget);
  } catch (const Error& timeout) {
    throw Error("expected \"{}\" but saw \"{}\": {}", text, shown, timeout.what());
  }
}

void Driver::shot(const std::filesystem::path& file) {
  // A bare file name has no parent, and there is then no folder to create.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  ui::Display::screenshot(file);
}

void Driver::lookForFaults(std::string_view when) {
  if (!_isLaunched || hasQuit()) return;
  for (auto& fault : faultsInSight(rootsInSight())) {
    // Faults are remembered without `when`, so one that stays in sight over many steps is reported
    // once, with the step that first showed it.
    if (!_faultsSeen.insert(fault).second) continue;
    _problems.push_back(when.empty() ? fault : fmt::format("{} {}", when, fault));
  }
}

Json Driver::dump() const {
  const auto toJson = [](auto value) { return Json(value); };
  const auto isUp = [](LoadingManager::LoadingType type) { return LoadingManager::GetNowLoading(type); };
  const auto describe = [](const ui::Display::WidgetInfo& widget) {
    return Json::object({{"path", widget.path}, {"text", widget.text}, {"tappable", widget.canTap}});
  };
  return Json::object(
      {{"mode", CombatMain::gameMode()},
       {"stage", CombatMain::isInit() ? CombatMain::m_curStageIdx() : 0},
       {"screens", Json::array(mapped(UIManager::activeTypes(), toJson))},
       {"overlays", Json::array(mapped(filtered(enumValues<LoadingManager::LoadingType>(), isUp), toJson))},
       {"widgets", Json::array(mapped(widgetsInSight(), describe))}});
}

void Driver::open(UI::Type screen) {
  const auto* row = UIMeta::find(screen);
  if (!row) throw Error("{} is not registered", screen);
  if (row->loader && !UIManager::isActive(screen)) {
    // Shared with the callback, which may still come after the wait has thrown and this call has
    // ended.
    auto isLoaded = std::make_shared<bool>(false);
    row->loader([isLoaded] { *isLoaded = true; });
    waitUntil([isLoaded] { return *isLoaded; }, fmt::format("the request that loads {}", screen));
  }
  // Asked again because the loader may have brought the screen up itself.
  if (!UIManager::isActive(screen)) UIManager::show(screen, row->makeSample ? row->makeSample() : Param());
  expect(screen);
}

}  // namespace drive
