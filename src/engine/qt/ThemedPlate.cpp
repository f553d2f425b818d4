/*
 * Gives plates the theme's looks as plain values written once. The constructor and setRimmed each
 * keep a static list, which themed fills on first use and later plates share.
 */
#include "engine/qt/ThemedPlate.h"

#include <QColor>
#include <utility>
#include <vector>

#include "engine/qt/Theme.h"

namespace engine::qt {

namespace {

/// Of the theme's, read once and written as a layout's plain values would be.
struct Written {
  QMetaProperty property;
  QVariant value;
};

// In each pair the plate's property comes first, then the theme's. Without a theme the list is
// empty and stays so, and plates keep the values they were made with.
std::vector<Written> themed(std::initializer_list<std::pair<const char*, const char*>> names) {
  std::vector<Written> written;
  const QObject* theme = kitTheme();
  if (!theme) return written;
  const QMetaObject& type = ThemedPlate::staticMetaObject;
  for (const auto& [name, themed] : names)
    written.push_back({type.property(type.indexOfProperty(name)), theme->property(themed)});
  return written;
}

}  // namespace

ThemedPlate::ThemedPlate() {
  static const std::vector<Written> looks =
      themed({{"radius", "radius"}, {"outline", "outline"}, {"outlineWidth", "line"}});
  for (const auto& [property, value] : looks) property.write(this, value);
}

void ThemedPlate::setRimmed(bool isRimmed) {
  // Setting the same value again writes nothing, so a rim given by other means is kept.
  if (std::exchange(_isRimmed, isRimmed) == isRimmed) return;
  static const std::vector<Written> rim = themed({{"rim", "brass"}, {"rimWidth", "line"}});
  if (isRimmed) {
    for (const auto& [property, value] : rim) property.write(this, value);
    return;
  }
  // As a plate is made.
  setProperty("rim", QColor(Qt::white));
  setProperty("rimWidth", 0.0);
}

}  // namespace engine::qt
