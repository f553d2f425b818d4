#include "engine/qt/Stage.h"

#include <QAbstractAnimation>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickRenderControl>
#include <QQuickRenderTarget>
#include <QStandardPaths>
#include <filesystem>
#include <utility>

#include "base/Containers.h"
#include "base/Error.h"
#include "engine/assets/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/Frame.h"
#include "engine/qt/Backdrop.h"
#include "engine/qt/Convert.h"
#include "engine/qt/Film.h"
#include "engine/qt/Host.h"
#include "engine/qt/Icon.h"
#include "engine/qt/Keys.h"
#include "engine/qt/Label.h"
#include "engine/qt/LayoutItem.h"
#include "engine/qt/OutlineFile.h"
#include "engine/qt/Painted.h"
#include "engine/qt/Raster.h"
#include "engine/qt/Redrawn.h"
#include "engine/qt/ThemedPlate.h"
#include "engine/qt/WorldItems.h"
#include "engine/system/Application.h"
#include "engine/system/Memory.h"
#include "engine/ui/Display.h"

namespace engine::qt {
namespace {

using Application::DesignSize;

qreal currentPixelScale = 1;

/// Moves layout animations on the engine's unscaled clock.
class ClockDriver final : public QAnimationDriver {
 public:
  qint64 elapsed() const override { return qRound64((Clock::unscaledTime() - _startedAt) * 1000); }

 private:
  void start() override {
    _startedAt = Clock::unscaledTime();
    QAnimationDriver::start();
  }

  double _startedAt = 0;
};

/// Qt falls back on a real timer when nothing but pauses run. This animation never lets that happen.
class Heartbeat final : public QAbstractAnimation {
  int duration() const override { return -1; }
  void updateCurrentTime(int) override {}
};

void driveAnimations() {
  static auto& driver = *new ClockDriver;
  static auto& heartbeat = *new Heartbeat;
  driver.install();
  heartbeat.start();
  Frame::on(Frame::Phase::Animate).add([] {
    QCoreApplication::sendPostedEvents();  // animations start through the event queue
    driver.advance();
  });
  // Without an event loop, Qt runs the deletions that items ask for only when told to, and they would pile up with
  // whatever they hold. A window's loop runs them itself.
  Frame::on(Frame::Phase::End).add([] {
    if (!Application::hasWindow()) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  });
}

void registerTypes() {
  constexpr auto module = "Velkor";
  qmlRegisterSingletonInstance(module, 1, 0, "Host", &Host::instance());
  qmlRegisterType<Label>(module, 1, 0, "Lettering");
  qmlRegisterType<Diorama>(module, 1, 0, "Diorama");
  qmlRegisterType<Film>(module, 1, 0, "Film");
  qmlRegisterType<Picture>(module, 1, 0, "Picture");
  qmlRegisterType<Icon>(module, 1, 0, "Icon");
  qmlRegisterType<ThemedPlate>(module, 1, 0, "ThemedPlate");
  qmlRegisterType<Plate>(module, 1, 0, "Plate");
  qmlRegisterType<WorldCover>(module, 1, 0, "WorldCover");
  qmlRegisterType<Backdrop>(module, 1, 0, "Backdrop");
  qmlRegisterType<Redrawn>(module, 1, 0, "Redrawn");
}

void forwardMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
  const bool isChatter = type == QtDebugMsg || type == QtInfoMsg;
  using enum Console::Level;
  Console::write(isChatter ? Trace : message.contains(".qml") ? Defect : Warning, message.toStdString());
}

void chooseLayoutCache() {
  if (qEnvironmentVariableIsSet("QML_DISK_CACHE_PATH")) return;
  const std::filesystem::path caches = QStandardPaths::writableLocation(QStandardPaths::CacheLocation).toStdString();
  static const ui::Display::LayoutCache cache(Assets::root() / "layouts", caches / "layouts");
  qputenv("QML_DISK_CACHE_PATH", QByteArray::fromStdString(cache.folder().string()));
}

void keepOutlines() {
  const std::filesystem::path caches = QStandardPaths::writableLocation(QStandardPaths::CacheLocation).toStdString();
  // Packed as runs since the outlines' second format, and kept apart from the first's: builds that keep theirs
  // compressed in "outlines" would begin a shared file anew at each of their starts, and this one theirs.
  if (!OutlineFile::isChosen()) OutlineFile::keepIn(caches / "strokes");
  // Every screen's pictures and plates at the size of the design come to about 115 MB: in a file of 32 MB, a game that
  // had shown them all began the file anew at each save, and drew most of them again in every run.
  if (!OutlineFile::isChosen(OutlineFile::Kind::Pictures))
    OutlineFile::keepIn(caches / "pictures", 16 * OutlineFile::MostBytes, OutlineFile::Kind::Pictures);
}

QQuickItem* pickBelow(QQuickItem& item, QPointF scenePoint) {
  if (!item.isVisible() || !item.isEnabled()) return nullptr;
  const bool isInside = item.contains(item.mapFromScene(scenePoint));
  if (item.clip() && !isInside) return nullptr;
  QQuickItem* topHit = nullptr;
  qreal topZ = 0;
  for (QQuickItem* child : item.childItems()) {
    if (topHit && child->z() < topZ) continue;
    if (auto* hit = pickBelow(*child, scenePoint)) std::tie(topHit, topZ) = std::pair(hit, child->z());
  }
  if (topHit) return topHit;
  return isInside && item.acceptedMouseButtons().testFlag(Qt::LeftButton) ? &item : nullptr;
}

bool isStageMade = false;

}  // namespace

void ensureApplication() {
  if (QCoreApplication::instance()) return;
  static int argumentCount = 1;
  static char name[] = "velkor";
  static char* arguments[] = {name, nullptr};
  if (!Application::hasWindow()) qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QSG_RENDER_LOOP", "basic");  // items read the game while they draw
  new QGuiApplication(argumentCount, arguments);
  qInstallMessageHandler(forwardMessage);
  std::setlocale(LC_NUMERIC, "C");
  if (!Application::hasWindow() || qEnvironmentVariableIsEmpty("QSG_RHI_BACKEND")) {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  }
}

Stage& Stage::instance() {
  static auto& stage = *(ensureApplication(), new Stage);
  return stage;
}

bool Stage::isMade() { return isStageMade; }

Signal<>& Stage::beforeDraw() {
  static Signal<> signal;
  // First, since what the others look at may follow from these values.
  [[maybe_unused]] static const auto writing = signal.add(LayoutItem::writeLater);
  return signal;
}

qreal Stage::pixelScale() { return currentPixelScale; }

Stage::Stage() {
  isStageMade = true;
  registerTypes();
  driveAnimations();
  chooseLayoutCache();
  keepOutlines();
  _engine = new QQmlEngine;
  _engine->addImportPath(toQt((Assets::root() / "layouts").string()));
  if (!Application::hasWindow()) _control = new QQuickRenderControl;
  _window = _control ? new QQuickWindow(_control) : new QQuickWindow;
  _window->setColor(Qt::black);
  _window->resize(DesignSize.x, DesignSize.y);
  _window->contentItem()->setSize(_window->size());
  _canvas = new QQuickItem(_window->contentItem());
  _canvas->setSize({DesignSize.x, DesignSize.y});
  _canvas->setTransformOrigin(QQuickItem::TopLeft);
  _canvas->setClip(true);
  new WorldItem(*_canvas);
  _anchor = new SceneAnchor(*_canvas);
  _window->installEventFilter(this);
  // On the thread that draws, which the game waits for.
  QObject::connect(_window, &QQuickWindow::afterRendering, _window, &Frame::noteDrawn, Qt::DirectConnection);
  // As the synchronising of every frame begins, and between it and the drawing, a window's own or one drawn into our
  // picture.
  QObject::connect(
      _window, &QQuickWindow::beforeSynchronizing, _window, [this] { Backdrop::noteSynchronising(*_anchor); },
      Qt::DirectConnection);
  QObject::connect(
      _window, &QQuickWindow::afterSynchronizing, _window, [this] { Backdrop::noteSynchronised(*_anchor); },
      Qt::DirectConnection);
  Assets::onUnloadUnused().add([this] {
    letGoOfUnusedLayouts();
    _isUnloaded = true;
    // Fonts are read from files mapped whole, and what shaping and drawing read of them stays resident, two megabytes
    // of the CJK font once a text of its scripts has shown; what is drawn of a letter is kept, so their pages go at
    // each unloading, and are read from the file again where a letter not kept needs them.
    Memory::releaseMappedFiles({".ttf", ".ttc", ".otf"});
  });
  Frame::on(Frame::Phase::End).add([this] {
    // The screens and layouts that an unloading let go of leave their objects to the script engine's garbage, which the
    // quiet second after the next screen is built would collect: a megabyte of its heap held until then, in a voyage
    // that opens nothing for minutes. Collected once they are destroyed, before the allocator gives its pages back.
    if (std::exchange(_isUnloaded, false)) _engine->collectGarbage();
    if (_collection.isDue(Clock::unscaledTime(), _isPointerDown)) {
      _engine->collectGarbage();
      // What the screen's first opening stroked and drew is kept as soon as it can be done unnoticed, rather than at
      // the next unloading or the end of the run, which a game ended from outside does not reach.
      for (const auto kind : {OutlineFile::Kind::Outlines, OutlineFile::Kind::Pictures}) {
        if (OutlineFile* kept = OutlineFile::current(kind)) kept->save();
      }
    }
    followLoadsAhead();
  });
}

std::unique_ptr<QQmlComponent> Stage::layout(std::string_view name) {
  auto found = _layouts.find(name);
  if (found == _layouts.end()) {
    // A synchronous component of a file that is loading ahead waits for that load, rather than starting its own.
    if (const auto loading = _loadingAhead.find(name); loading != _loadingAhead.end()) _loadingAhead.erase(loading);
    const auto file = Assets::locate(fmt::format("layouts/{}.qml", name));
    if (!file) throw Error("There is no layout {}", name);
    auto component = std::make_unique<QQmlComponent>(_engine, QUrl::fromLocalFile(toQt(file->string())));
    if (!component->isReady()) throw Error("The layout {} is faulty: {}", name, component->errorString().toStdString());
    found = _layouts.emplace(name, Loaded{std::move(component)}).first;
  }
  found->second.isUsed = true;
  // Of a layout that the engine holds compiled, so ready at once.
  auto component = std::make_unique<QQmlComponent>(_engine, found->second.component->url());
  if (!component->isReady()) throw Error("The layout {} is faulty: {}", name, component->errorString().toStdString());
  return component;
}

void Stage::letGoOfUnusedLayouts() {
  bool isAnyGone = false;
  for (auto loaded = _layouts.begin(); loaded != _layouts.end();) {
    const bool isGone = !std::exchange(loaded->second.isUsed, false);
    loaded = isGone ? _layouts.erase(loaded) : std::next(loaded);
    isAnyGone = isAnyGone || isGone;
  }
  if (!isAnyGone) return;
  _engine->trimComponentCache();
  // Qt keeps the file of every compiled layout that it read mapped to the end of the run, however long nothing uses the
  // layout, since texts may still point into it; so what was read of each stayed resident, four megabytes once every
  // layout had loaded ahead. Those still in use read their pages again from the file as they next make a copy.
  Memory::releaseMappedFiles({".qmlc"});
}

void Stage::loadAhead(const std::vector<std::string>& names) {
  for (const auto& name : names) {
    if (!isLoaded(name) && !_loadingAhead.contains(name) && !contains(_ahead, name)) _ahead.push_back(name);
  }
  followLoadsAhead();
  // The loader thread reads Qt's statics, which the end of the program destroys: it must be idle by then. Registered
  // after the first loads began, so that it runs before what they set up is gone.
  [[maybe_unused]] static const bool isAwaitedAtExit = std::atexit([] { instance().finishLoadsAhead(); }) == 0;
}

void Stage::followLoadsAhead() {
  // The loader thread takes its work in order, and a layout that is wanted at once waits behind whatever is queued
  // there: so only a few are queued at a time. Loads that end are followed only here, once a frame, so as many are
  // queued as keep the loader busy through a frame (a compiled layout takes it a few tenths of a millisecond): with
  // fewer, loading ahead idled between frames and went on through the first hundreds of frames of the voyage, each of
  // them sharing the processor with it, rather than through its first few dozen.
  constexpr size_t AtATime = 8;
  for (auto loading = _loadingAhead.begin(); loading != _loadingAhead.end();) {
    auto& [name, component] = *loading;
    if (component->isLoading()) {
      ++loading;
      continue;
    }
    // Its load counts as a copy: it waits for one until the unloading after next.
    if (component->isReady() && !isLoaded(name)) _layouts.emplace(name, Loaded{std::move(component), true});
    loading = _loadingAhead.erase(loading);
  }
  while (_loadingAhead.size() < AtATime && !_ahead.empty()) {
    const std::string name = std::move(_ahead.front());
    _ahead.pop_front();
    const auto file = Assets::locate(fmt::format("layouts/{}.qml", name));
    if (isLoaded(name) || !file) continue;
    _loadingAhead[name] = std::make_unique<QQmlComponent>(_engine, QUrl::fromLocalFile(toQt(file->string())),
                                                          QQmlComponent::Asynchronous);
  }
}

void Stage::finishLoadsAhead() {
  _ahead.clear();
  // A synchronous component of the same file waits for its load.
  for (const auto& [name, component] : std::exchange(_loadingAhead, {})) QQmlComponent(_engine, component->url());
}

void Stage::forgetLayouts() {
  finishLoadsAhead();
  _layouts.clear();
}

void Stage::settle(const QQuickItem* wanted) {
  LayoutItem::writeLater();
  if (_control) return _control->polishItems();
  // A window has no such call. Leaves first, since containers take their size from them; the second round carries
  // the widths that came down into the heights of wrapped texts.
  const auto polish = [wanted](auto& self, QQuickItem& item, bool isInHiddenLayout) -> void {
    const bool holdsWanted = &item == wanted || (wanted && item.isAncestorOf(wanted));
    if (!item.isVisible() && !isInHiddenLayout && !holdsWanted) return;
    for (auto* child : item.childItems()) self(self, *child, !item.isVisible());
    item.ensurePolished();
  };
  for (int round = 0; round < 2; ++round) polish(polish, *_canvas, false);
}

const QImage& Stage::render() {
  settle();
  beforeDraw()();
  if (!_control) return _frame = _window->grabWindow();
  if (_frame.isNull()) {
    _frame = QImage(_window->size(), QImage::Format_RGB32);
    _window->setRenderTarget(QQuickRenderTarget::fromPaintDevice(&_frame));
  }
  _control->polishItems();
  _control->sync();
  // Drawn on the painting thread, as on a render thread of Qt's own, while the items wait: there Qt lays each tall
  // picture whole, rather than sharing it among its pool's threads and waiting for them, which costs more than the
  // picture. The items paint their own pictures where they are, since a text's letters come out a shade different
  // from the fonts of another thread.
  onPaintingThread([this] { _control->render(); });
  return _frame;
}

QQuickItem* Stage::pick(QPointF point) {
  LayoutItem::writeLater();
  return pickBelow(*_canvas, _canvas->mapToScene(point));
}

void Stage::fitCanvas() {
  const qreal scale = std::min(_window->width() / DesignSize.x, _window->height() / DesignSize.y);
  _canvas->setScale(scale);
  _canvas->setPosition({std::floor((_window->width() - DesignSize.x * scale) / 2),
                        std::floor((_window->height() - DesignSize.y * scale) / 2)});
  currentPixelScale = scale * _window->devicePixelRatio();
  const auto redraw = [](auto& self, QQuickItem& item) -> void {
    if (item.flags().testFlag(QQuickItem::ItemHasContents)) item.update();
    for (auto* child : item.childItems()) self(self, *child);
  };
  redraw(redraw, *_canvas);
}

bool Stage::eventFilter(QObject*, QEvent* event) {
  if (event->isPointerEvent() && event->type() != QEvent::MouseButtonDblClick) {
    auto& pointer = static_cast<QPointerEvent&>(*event);
    if (pointer.pointCount() == 0 || event->type() == QEvent::Wheel) return false;
    const Vec2 point = fromQt(_canvas->mapFromScene(pointer.point(0).position()));
    Host::instance().pointerPosition = point;
    if (pointer.isBeginEvent()) Application::onPointerDown()(point);
    if (pointer.isEndEvent()) Application::onPointerUp()(point);
    if (pointer.isBeginEvent() || pointer.isEndEvent()) _isPointerDown = pointer.isBeginEvent();
  } else if (event->type() == QEvent::KeyPress) {
    const auto& key = static_cast<QKeyEvent&>(*event);
    if (const auto pressed = fromQtKey(key.key()); pressed && !key.isAutoRepeat()) Keyboard::press(*pressed);
    if (key.key() == Qt::Key_Insert && !key.isAutoRepeat()) Application::onScreenshotKey()();
    if (key.key() != Qt::Key_Escape && key.key() != Qt::Key_Back) return false;
    if (!key.isAutoRepeat()) Application::onBackKey()();
    return true;
  } else if (event->type() == QEvent::Resize) {
    Backdrop::forgetFrameBefore();
    fitCanvas();
  } else if (event->type() == QEvent::Expose) {
    // A window drawn anew as it is shown or uncovered may find its picture lost.
    Backdrop::forgetFrameBefore();
  } else if (event->type() == QEvent::Close) {
    Application::quit();
    event->ignore();
    return true;
  }
  return false;
}

}  // namespace engine::qt
