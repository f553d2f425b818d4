#include "engine/qt/ThemedPlate.h"

#include "engine/qt/Theme.h"

namespace engine::qt {

ThemedPlate::ThemedPlate() {
  // Of the theme's, read once and written as a layout's plain values would be.
  struct Written {
    QMetaProperty property;
    QVariant value;
  };
  static const std::vector<Written> looks = [] {
    std::vector<Written> written;
    const QObject* theme = kitTheme();
    if (!theme) return written;
    for (const auto& [name, themed] :
         {std::pair("radius", "radius"), {"outline", "outline"}, {"outlineWidth", "line"}}) {
      const QMetaProperty property = staticMetaObject.property(staticMetaObject.indexOfProperty(name));
      written.push_back({property, theme->property(themed)});
    }
    return written;
  }();
  for (const auto& [property, value] : looks) property.write(this, value);
}

}  // namespace engine::qt
