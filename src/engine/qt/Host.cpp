/*
 * Passes the requests of layouts on to items, the stage, the tap signal and the translator. One
 * shared object holds the translator and a count of layouts being made, and signals their changes.
 */
#include "engine/qt/Host.h"

#include "engine/qt/Convert.h"
#include "engine/qt/LayoutItem.h"
#include "engine/qt/Painted.h"
#include "engine/qt/Stage.h"

namespace engine::qt {

Host& Host::instance() {
  static auto& host = *new Host;
  return host;
}

void Host::notify(QQuickItem* item, const QString& event) const {
  if (auto* bound = LayoutItem::of(item)) bound->on(event.toStdString())();
}

QString Host::text(const QString& key) const {
  QString text = key;
  if (_translate) guarded("a layout's text", [&] { text = toQt(_translate(key.toStdString())); });
  return text;
}

void Host::playSound(const QString& name) const { tapSound(name.toStdString()); }

bool Host::isUnderPointer(QQuickItem* item) const { return Stage::instance().pick(toQt(pointerPosition)) == item; }

QVariant Host::inherited(QQuickItem* item, const QString& name) const {
  const QByteArray property = name.toUtf8();
  for (; item; item = item->parentItem()) {
    // An unknown name reads as an invalid value, which sends the search to the parent.
    if (QVariant value = item->property(property.constData()); value.isValid()) return value;
  }
  return {};
}

void Host::spring(QQuickItem* item, bool isSpringing) const {
  if (item) Painted::spring(*item, isSpringing);
}

std::function<std::string(const std::string&)> Host::setTranslator(
    std::function<std::string(const std::string&)> translate) {
  auto previous = std::exchange(_translate, std::move(translate));
  // The translator and the count change before the signal, as listeners may ask for their texts at
  // once.
  ++_textRevision;
  Q_EMIT textsChanged();
  return previous;
}

void Host::setMaking(bool isMaking) {
  const bool was = this->isMaking();
  // A nested making counts 0, 1, 2, 1, 0 and signals only at the first and last step, so each true
  // needs its false.
  _making += isMaking ? 1 : -1;
  if (this->isMaking() != was) Q_EMIT makingChanged();
}

}  // namespace engine::qt
