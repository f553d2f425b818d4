#pragma once

#include <QImage>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Frame.h"
#include "engine/core/Signal.h"

class QQuickRenderControl;

namespace engine::qt {

class SceneAnchor;

/// Starts Qt, without a display unless `Application::run` did so first.
void ensureApplication();

/// The Qt Quick scene: in a window, or off screen where it lays out and draws only when asked. Never destroyed.
class Stage final : public QObject {
 public:
  static Stage& instance();
  /// Whether `instance` has made it yet.
  static bool isMade();
  /// Raised before each frame that is really drawn: the moment for items to look at the game.
  static Signal<>& beforeDraw();
  /// Device pixels to a design pixel.
  static qreal pixelScale();

  QQuickWindow& window() const { return *_window; }
  QQmlEngine& engine() const { return *_engine; }
  /// Of the design size, scaled to fit the window. Layouts go into it; the world goes in with a negative z.
  QQuickItem& canvas() const { return *_canvas; }
  /// A component of a layout of assets/layouts, to make one copy with. Throws `Error` when it does not load. A
  /// component keeps the state of the last copy that it made (the maker, with stacks as big as the layout, and the
  /// copy's context) until it makes the next, so each copy is made with one of its own, which costs next to nothing
  /// once the layout is loaded. A loaded layout is kept until its first copy, and then until an unloading of the unused
  /// assets finds that it made none since the unloading before.
  std::unique_ptr<QQmlComponent> layout(std::string_view name);
  /// Reads and compiles these layouts, and the kit pieces that they name, on Qt's loader thread, a few at a time, so
  /// that their first use finds them ready. One asked for meanwhile is finished at once. Those that fail to load are
  /// left for their first use to report. Each is kept as `layout` keeps it, so what this holds is bounded by the files.
  void loadAhead(const std::vector<std::string>& names);
  /// Whether `layout` has this one ready, by its own asking or ahead.
  bool isLoaded(std::string_view name) const { return _layouts.contains(name); }
  /// Waits for the loads under way, and lets go of every layout kept and of those still to load ahead.
  void forgetLayouts();

  /// Finishes the pending layout work of what is visible, and of the hidden layout that `wanted` is a part of.
  void settle(const QQuickItem* wanted = nullptr);
  /// Draws a frame. The image is good until the next.
  const QImage& render();
  /// What `render` answered last.
  const QImage& lastFrame() const { return _frame; }
  /// The item that a press at this point of the canvas would go to, or null.
  QQuickItem* pick(QPointF point);

 private:
  Stage();

  bool eventFilter(QObject* watched, QEvent* event) override;
  void fitCanvas();
  /// Keeps what has loaded ahead, and starts the next.
  void followLoadsAhead();
  /// Waits for the loads under way and starts no more.
  void finishLoadsAhead();
  /// Lets go of the loaded layouts that made no copy since the unloading before, those loaded ahead since then aside,
  /// and has the script engine drop what it compiled of those that nothing uses now, and the compiled files' pages go.
  void letGoOfUnusedLayouts();

  QQuickRenderControl* _control = nullptr;  // only without a window
  QQuickWindow* _window = nullptr;
  QQmlEngine* _engine = nullptr;
  Frame::QuietWork _collection;  // of the script engine's garbage
  bool _isUnloaded = false;      // in this frame, whose end collects what the unloading destroyed
  bool _isPointerDown = false;
  QQuickItem* _canvas = nullptr;
  SceneAnchor* _anchor = nullptr;
  QImage _frame;
  struct Loaded {
    std::unique_ptr<QQmlComponent> component;  // which never makes a copy itself
    bool isUsed = false;                       // since the unloading before
  };
  std::map<std::string, Loaded, std::less<>> _layouts;
  std::deque<std::string> _ahead;  // still to start
  std::map<std::string, std::unique_ptr<QQmlComponent>, std::less<>> _loadingAhead;
};

}  // namespace engine::qt
