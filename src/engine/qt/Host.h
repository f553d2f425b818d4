#pragma once

#include <QQuickItem>

#include "engine/core/Geometry.h"
#include "engine/core/Signal.h"

namespace engine::qt {

/// All that a layout can ask of the program.
class Host final : public QObject {
  Q_OBJECT
  /// Changes when the texts do, for bindings to depend on.
  Q_PROPERTY(int textRevision MEMBER _textRevision NOTIFY textsChanged)

 public:
  static Host& instance();

  /// Raises `ui::Item::on(event)`.
  Q_INVOKABLE void notify(QQuickItem* item, const QString& event) const;
  Q_INVOKABLE QString text(const QString& key) const;
  Q_INVOKABLE void playSound(const QString& name) const;
  /// Whether a press where the pointer now is would go to `item`.
  Q_INVOKABLE bool isUnderPointer(QQuickItem* item) const;
  /// The property `name` of `item` or of the nearest item above it that has one.
  Q_INVOKABLE QVariant inherited(QQuickItem* item, const QString& name) const;

  void setTranslator(std::function<std::string(const std::string&)> translate);

  Signal<std::string_view> tapSound;
  Vec2 pointerPosition;

 Q_SIGNALS:
  void textsChanged();

 private:
  std::function<std::string(const std::string&)> _translate;
  int _textRevision = 0;
};

}  // namespace engine::qt
