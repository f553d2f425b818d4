#pragma once

#include <QMetaProperty>
#include <QPointer>
#include <QQmlProperty>
#include <QQuickItem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/ui/Item.h"

namespace engine::qt {

/// Tells a layout item that a property whose value it keeps has changed.
class PropertyWatch final : public QObject {
  Q_OBJECT

 public:
  explicit PropertyWatch(std::function<void()> changed) : _changed(std::move(changed)) {}

 public Q_SLOTS:
  void changed() { _changed(); }

 private:
  std::function<void()> _changed;
};

class LayoutItem final : public ui::Item {
 public:
  LayoutItem(QQuickItem& item, bool isOwner);
  ~LayoutItem() override;

  /// Null for an item without a scene object.
  static LayoutItem* of(const QQuickItem* item);
  /// Throws `Error` when the item is gone.
  QQuickItem& quick() const;

  Object& instantiate(std::string_view layout) override;
  bool has(const char* property) const override;
  ui::Value get(const char* property) const override;
  ui::Value kept(const char* property) const override;
  void set(const char* property, const ui::Value& value) override;
  void setLater(const char* property, double value) override;
  int placeOf(const char* property) const override;
  ui::Value keptAt(int place) const override;
  void setLaterAt(int place, double value) override;
  void call(const char* function, const std::vector<ui::Value>& arguments) override;
  void settle() const override;
  Rect bounds() const override;
  void centerOn(Vec2 point) override;

  void onAttached() override;
  void onRearranged() override;

  /// Writes the values that `setLater` keeps back into their layouts. Before the layouts are laid out or drawn.
  static void writeLater();

 private:
  static void mirrorChildren(QQuickItem& item, Object& parent);
  static void followLayouts();

  /// A property of the item that code reads or writes, found once by its name: finding it costs more than reading it,
  /// and the game reads and writes some every frame, a bar's value among them. One for each name used on the item.
  struct Known {
    std::string name;
    QMetaProperty read;    // of the item's type; not valid when it has none of that name
    QQmlProperty written;  // made at the first write
    /// Once `kept` is asked for it: the value as last read or written, until the item says that it changed.
    std::optional<ui::Value> value;
    std::optional<double> later;  // given to `setLater` and not yet written
    std::unique_ptr<PropertyWatch> watch;
    int changes = 0;  // that the item said of it since it was watched
  };
  Known& known(const char* property) const;

  QQuickItem& content() const;
  void followLayout();
  void restack();

  mutable std::vector<Known> _known;
  QPointer<QQuickItem> _item;
  const QQuickItem* _key;
  const Object* _parent = nullptr;
  QMetaObject::Connection _visibilityWatch;
  int _lastActive = -1;
  bool _isOwner;
  bool _isStale = false;
  bool _isWaiting = false;  // with values for `writeLater`
};

inline QQuickItem& quickItemOf(const ui::Item& item) { return static_cast<const LayoutItem&>(item).quick(); }

}  // namespace engine::qt
