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
  /// True while a layout is being made. It is hidden once made, so an animation that would start then stops at once.
  Q_PROPERTY(bool making READ isMaking NOTIFY makingChanged)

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
  /// While `item` springs into place, the pictures in it are scaled unfiltered: see `Painted::spring`.
  Q_INVOKABLE void spring(QQuickItem* item, bool isSpringing) const;

  /// Answers the one it replaces.
  std::function<std::string(const std::string&)> setTranslator(
      std::function<std::string(const std::string&)> translate);
  bool isMaking() const { return _making > 0; }
  /// Counts, since a layout's making can make others.
  void setMaking(bool isMaking);

  Signal<std::string_view> tapSound;
  Vec2 pointerPosition;

 Q_SIGNALS:
  void textsChanged();
  void makingChanged();

 private:
  std::function<std::string(const std::string&)> _translate;
  int _textRevision = 0;
  int _making = 0;
};

}  // namespace engine::qt
