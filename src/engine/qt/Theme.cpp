#include "engine/qt/Theme.h"

#include <QQmlComponent>
#include <memory>

#include "engine/core/Console.h"
#include "engine/qt/Stage.h"

namespace engine::qt {

const QObject* kitTheme() {
  // The singleton, as a layout finds it; the engine keeps it for the rest of the run.
  static const QObject* const theme = [] {
    QQmlComponent probe(&Stage::instance().engine());
    probe.setData("import kit\nimport QtQml\nQtObject { readonly property QtObject theme: Theme }", QUrl());
    const std::unique_ptr<QObject> holder(probe.create());
    const QObject* found = holder ? holder->property("theme").value<QObject*>() : nullptr;
    if (!found) Console::defect("The kit's theme does not load: " + probe.errorString().toStdString());
    return found;
  }();
  return theme;
}

}  // namespace engine::qt
