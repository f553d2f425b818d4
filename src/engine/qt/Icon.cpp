#include "engine/qt/Icon.h"

#include <QQmlEngine>
#include <cstring>

namespace engine::qt {
namespace {

constexpr int DefaultSize = 48;

/// Of the boxes' own kind, which their attached properties belong to; null for an item that is no box.
const QMetaObject* boxTypeOf(const QQuickItem& item) {
  const QMetaObject* type = item.metaObject();
  while (type && std::strcmp(type->className(), "QQuickLayout") != 0) type = type->superClass();
  return type;
}

}  // namespace

Icon::Icon() {
  static const QMetaProperty size = staticMetaObject.property(staticMetaObject.indexOfProperty("size"));
  size.write(this, DefaultSize);
}

// Rather than `Layout.alignment` in the layout of every icon, which made the attached object of boxes for each, as
// much again as the rest of an icon cost to make, where most icons stand in no box.
void Icon::itemChange(ItemChange change, const ItemChangeData& data) {
  Picture::itemChange(change, data);
  if (change != ItemParentHasChanged || !data.item) return;
  const QMetaObject* box = boxTypeOf(*data.item);
  if (!box) return;
  QObject* placing = qmlAttachedPropertiesObject(this, qmlAttachedPropertiesFunction(this, box));
  if (placing && !placing->property("alignment").value<Qt::Alignment>())
    placing->setProperty("alignment", QVariant::fromValue(Qt::Alignment(Qt::AlignCenter)));
}

}  // namespace engine::qt
