#pragma once

#include <QPointer>
#include <QQuickItem>

#include "engine/ui/Item.h"

namespace engine::qt {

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
  void set(const char* property, const ui::Value& value) override;
  void call(const char* function, const std::vector<ui::Value>& arguments) override;
  void settle() const override;
  Rect bounds() const override;
  void centerOn(Vec2 point) override;

  void onAttached() override;
  void onRearranged() override;

 private:
  static void mirrorChildren(QQuickItem& item, Object& parent);
  static void followLayouts();

  QQuickItem& content() const;
  void followLayout();
  void restack();

  QPointer<QQuickItem> _item;
  const QQuickItem* _key;
  const Object* _parent = nullptr;
  QMetaObject::Connection _visibilityWatch;
  int _lastActive = -1;
  bool _isOwner;
  bool _isStale = false;
};

inline QQuickItem& quickItemOf(const ui::Item& item) { return static_cast<const LayoutItem&>(item).quick(); }

}  // namespace engine::qt
