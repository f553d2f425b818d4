#pragma once

#include <QImage>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <map>
#include <memory>

#include "engine/core/Frame.h"
#include "engine/core/Signal.h"

class QQuickRenderControl;

namespace engine::qt {

/// Starts Qt, without a display unless `Application::run` did so first.
void ensureApplication();

/// The Qt Quick scene: in a window, or off screen where it lays out and draws only when asked. Never destroyed.
class Stage final : public QObject {
 public:
  static Stage& instance();
  /// Raised before each frame that is really drawn: the moment for items to look at the game.
  static Signal<>& beforeDraw();
  /// Device pixels to a design pixel.
  static qreal pixelScale();

  QQuickWindow& window() const { return *_window; }
  /// Of the design size, scaled to fit the window. Layouts go into it; the world goes in with a negative z.
  QQuickItem& canvas() const { return *_canvas; }
  /// A cached layout of assets/layouts, good until the unused assets are let go. Throws `Error` when it does not load.
  QQmlComponent& layout(std::string_view name);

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

  QQuickRenderControl* _control = nullptr;  // only without a window
  QQuickWindow* _window = nullptr;
  QQmlEngine* _engine = nullptr;
  Frame::QuietWork _collection;  // of the script engine's garbage
  bool _isPointerDown = false;
  QQuickItem* _canvas = nullptr;
  QImage _frame;
  std::map<std::string, std::unique_ptr<QQmlComponent>, std::less<>> _layouts;
};

}  // namespace engine::qt
