#include "engine/qt/LayoutItem.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <algorithm>

#include "base/Containers.h"
#include "base/Error.h"
#include "engine/core/Console.h"
#include "engine/core/Frame.h"
#include "engine/qt/Convert.h"
#include "engine/qt/Host.h"
#include "engine/qt/Stage.h"

namespace engine::qt {
namespace {

std::unordered_map<const QQuickItem*, LayoutItem*> boundItems;
/// Those whose item was shown or hidden since `followLayouts` last ran.
std::vector<Handle<LayoutItem>> staleItems;
/// Those with values that `setLater` keeps back, in the order in which they were first given one.
std::vector<Handle<LayoutItem>> waitingItems;

QVariant toVariant(const ui::Value& value) {
  if (const auto* flag = std::get_if<bool>(&value)) return *flag;
  if (const auto* number = std::get_if<double>(&value)) return *number;
  if (const auto* text = std::get_if<std::string>(&value)) return toQt(*text);
  if (const auto* color = std::get_if<Color>(&value)) return toQt(*color);
  if (const auto* item = std::get_if<const ui::Item*>(&value)) return QVariant::fromValue(&quickItemOf(**item));
  return {};
}

ui::Value fromVariant(const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::Bool:
      return value.toBool();
    case QMetaType::QString:
      return value.toString().toStdString();
    case QMetaType::QColor:
      return fromQt(value.value<QColor>());
    default:
      return value.toDouble();
  }
}

bool holdsNamed(const QQuickItem& item) {
  const auto children = item.childItems();
  return std::ranges::any_of(
      children, [](const QQuickItem* child) { return !child->objectName().isEmpty() || holdsNamed(*child); });
}

/// Tells the layout's animations that what they see is not in sight yet.
class Making {
 public:
  Making() { Host::instance().setMaking(true); }
  ~Making() { Host::instance().setMaking(false); }
  Making(const Making&) = delete;
  Making& operator=(const Making&) = delete;
};

}  // namespace

LayoutItem::LayoutItem(QQuickItem& item, bool isOwner) : _item(&item), _key(&item), _isOwner(isOwner) {
  [[maybe_unused]] static const auto following = Frame::on(Frame::Phase::End).add(followLayouts);
  boundItems[_key] = this;
  _visibilityWatch = QObject::connect(&item, &QQuickItem::visibleChanged, [this] {
    if (!std::exchange(_isStale, true)) staleItems.emplace_back(this);
  });
}

LayoutItem::~LayoutItem() {
  QObject::disconnect(_visibilityWatch);
  if (of(_key) == this) boundItems.erase(_key);
  // Leaving a hidden parent would make it visible, and a nested layout would then call into it, half destroyed.
  if (_isOwner && _item && !_item->isVisible()) _item->setVisible(false);
  if (_isOwner) delete _item;
}

LayoutItem* LayoutItem::of(const QQuickItem* item) { return valueOr(boundItems, item); }

QQuickItem& LayoutItem::quick() const {
  if (!_item) throw Error("The layout item of {} is gone", object().path());
  return *_item;
}

QQuickItem& LayoutItem::content() const {
  auto* inner = quick().property("content").value<QQuickItem*>();
  return inner ? *inner : quick();
}

Object& LayoutItem::instantiate(std::string_view layout) {
  const std::unique_ptr<QQmlComponent> ofLayout = layout.empty() ? nullptr : Stage::instance().layout(layout);
  auto* component = ofLayout ? ofLayout.get() : quick().property("slot").value<QQmlComponent*>();
  if (!component) throw Error("{} has no slot template", object().path());
  auto* context = component->creationContext() ? component->creationContext() : component->engine()->rootContext();
  const Making making;
  auto* item = qobject_cast<QQuickItem*>(component->beginCreate(context));
  if (item) item->setParentItem(&content());  // before the bindings run, which look at the parent
  component->completeCreate();
  if (!item) throw Error("{} makes no item: {}", layout, component->errorString().toStdString());

  const auto fileName = layout.empty() ? "slot" : layout.substr(layout.rfind('/') + 1);
  const auto name = item->objectName().isEmpty() ? std::string(fileName) : item->objectName().toStdString();
  Object& root = object().createChild(name, false);
  if (!content().isVisible()) item->setParentItem(&Stage::instance().canvas());
  mirrorChildren(*item, root);
  item->setVisible(false);
  item->setParentItem(&content());
  root.add<LayoutItem>(*item, true);
  return root;
}

// Qt only tells whether an item is visible together with all its parents, so a hidden one is shown while its children
// are read; but only if it holds named ones, since each showing runs the handlers of everything inside.
void LayoutItem::mirrorChildren(QQuickItem& item, Object& parent) {
  const auto children = item.childItems();
  if (children.isEmpty()) return;
  const bool wasVisible = item.isVisible();
  if (!wasVisible && !holdsNamed(item)) return;
  item.setVisible(true);
  for (QQuickItem* child : children) {
    const bool isNamed = !child->objectName().isEmpty();
    Object& owner = isNamed ? parent.createChild(child->objectName().toStdString(), child->isVisible()) : parent;
    mirrorChildren(*child, owner);
    if (isNamed) owner.add<LayoutItem>(*child, false);
  }
  item.setVisible(wasVisible);
}

// A layout may show and hide named items by itself (a look, an animation). Their objects follow at the end of the
// frame, when Qt is not in the middle of a change.
void LayoutItem::followLayouts() {
  while (!staleItems.empty()) {
    for (const auto& stale : std::exchange(staleItems, {})) {
      if (!stale) continue;
      stale->_isStale = false;
      stale->followLayout();
      const auto& children = stale->object().children();
      for (size_t i = 0; i < children.size(); ++i) {
        if (auto* child = children[i]->get<LayoutItem>()) child->followLayout();
      }
    }
  }
}

void LayoutItem::followLayout() {
  if (!_item || !_item->parentItem() || !_item->parentItem()->isVisible()) return;
  object().setActive(_item->isVisible());
}

void LayoutItem::onAttached() {
  _parent = object().parent();
  _lastActive = object().isActiveSelf();
}

void LayoutItem::onRearranged() {
  if (!_item) return;
  const int active = object().isActiveSelf();
  if (std::exchange(_lastActive, active) != active) return _item->setVisible(active);
  if (std::exchange(_parent, object().parent()) != object().parent()) {
    const auto* host = object().parent()->getInParents<LayoutItem>();
    _item->setParentItem(host ? &host->content() : nullptr);
  }
  restack();
}

void LayoutItem::restack() {
  QQuickItem* container = _item->parentItem();
  if (!container) return;
  const auto& siblings = object().parent()->children();
  const auto place = [&] {
    for (size_t i = object().siblingIndex() + 1; i < siblings.size(); ++i) {
      const auto* next = siblings[i]->get<LayoutItem>();
      if (next && next->quick().parentItem() == container) return _item->stackBefore(next->_item);
    }
    if (auto* last = container->childItems().constLast(); last != _item) _item->stackAfter(last);
  };
  const qsizetype before = container->childItems().indexOf(_item.data());
  place();
  // A layout inside another whose size this leaves as it is may not be asked to lay out again while out of sight, and
  // would then show its items in their old places.
  if (container->childItems().indexOf(_item.data()) != before) container->polish();
}

LayoutItem::Known& LayoutItem::known(const char* property) const {
  if (const auto found = std::ranges::find(_known, std::string_view(property), &Known::name); found != _known.end())
    return *found;
  const QMetaObject& type = *quick().metaObject();
  const int index = type.indexOfProperty(property);
  return _known.emplace_back(property, index >= 0 ? type.property(index) : QMetaProperty(), QQmlProperty());
}

bool LayoutItem::has(const char* property) const { return known(property).read.isValid(); }

ui::Value LayoutItem::get(const char* property) const {
  // What is read may follow from a value that waits.
  writeLater();
  const QMetaProperty read = known(property).read;
  // As `QObject::property` reads it, which also answers the item's properties of its own.
  const QVariant value = read.isValid() ? read.read(&quick()) : quick().property(property);
  if (!value.isValid()) throw Error("{} has no property {}", object().path(), property);
  return fromVariant(value);
}

// What a read or a write sets off may look up another property of the item, and so move the known ones: after one, an
// entry is found again by its place.

ui::Value LayoutItem::kept(const char* property) const { return keptAt(placeOf(property)); }

int LayoutItem::placeOf(const char* property) const { return static_cast<int>(&known(property) - _known.data()); }

ui::Value LayoutItem::keptAt(int place) const {
  Known& known = _known.at(place);
  // Either is only ever held for a property that the item says it changes, which the bars read in every frame.
  if (known.later) return *known.later;
  if (known.value) return *known.value;
  const std::string property = known.name;
  if (!known.read.hasNotifySignal()) return get(property.c_str());
  if (!known.watch) {
    known.watch = std::make_unique<PropertyWatch>([this, place] {
      _known[place].value.reset();
      ++_known[place].changes;
    });
    static const QMetaMethod changed =
        PropertyWatch::staticMetaObject.method(PropertyWatch::staticMetaObject.indexOfSlot("changed()"));
    QObject::connect(&quick(), known.read.notifySignal(), known.watch.get(), changed);
  }
  if (known.later) return *known.later;
  if (!known.value) {
    ui::Value value = get(property.c_str());
    _known[place].value = std::move(value);
  }
  return *_known[place].value;
}

void LayoutItem::set(const char* property, const ui::Value& value) {
  Known& entry = this->known(property);
  const auto place = &entry - _known.data();
  if (!entry.written.isValid()) entry.written = QQmlProperty(&quick(), QString::fromLatin1(property));
  entry.later.reset();
  const int changes = entry.changes;
  // A copy, as the entry may move. Unlike a plain write, this one also ends the layout's own binding.
  if (!QQmlProperty(entry.written).write(toVariant(value))) {
    throw Error("{} has no property {} that takes this value", object().path(), property);
  }
  // A number written to a property of numbers reads back as it was, unless the write set off another change of it.
  Known& written = _known[place];
  const bool isAsWritten = std::holds_alternative<double>(value) && written.read.metaType().id() == QMetaType::Double;
  if (written.watch && isAsWritten && written.changes == changes + 1) written.value = value;
}

void LayoutItem::setLater(const char* property, double value) { setLaterAt(placeOf(property), value); }

void LayoutItem::setLaterAt(int place, double value) {
  const Known& entry = _known.at(place);
  // Only a number that the item says it changes can be kept back, since `kept` answers for it meanwhile.
  if (!entry.read.hasNotifySignal() || entry.read.metaType().id() != QMetaType::Double) {
    const std::string property = entry.name;
    return set(property.c_str(), value);
  }
  keptAt(place);  // watches it
  _known[place].later = value;
  if (!std::exchange(_isWaiting, true)) waitingItems.emplace_back(this);
}

void LayoutItem::writeLater() {
  while (!waitingItems.empty()) {
    for (const auto& waiting : std::exchange(waitingItems, {})) {
      if (!waiting) continue;
      waiting->_isWaiting = false;
      if (!waiting->_item) continue;
      // By place, as a write may find other properties and move the entries.
      for (size_t i = 0; i < waiting->_known.size(); ++i) {
        const auto value = std::exchange(waiting->_known[i].later, std::nullopt);
        if (!value) continue;
        const std::string name = waiting->_known[i].name;
        guarded("a value kept back for its layout", [&] { waiting->set(name.c_str(), *value); });
      }
    }
  }
}

void LayoutItem::call(const char* function, const std::vector<ui::Value>& arguments) {
  writeLater();
  const auto values = mapped(arguments, toVariant);
  const auto argument = [&](size_t i) { return i < values.size() ? Q_ARG(QVariant, values[i]) : QGenericArgument(); };
  if (!QMetaObject::invokeMethod(&quick(), function, argument(0), argument(1), argument(2))) {
    throw Error("{} has no function {} of {} arguments", object().path(), function, values.size());
  }
}

void LayoutItem::settle() const { Stage::instance().settle(&quick()); }

Rect LayoutItem::bounds() const {
  settle();
  const QRectF rect = quick().mapRectToItem(&Stage::instance().canvas(), {QPointF(), quick().size()});
  return {float(rect.x()), float(rect.y()), float(rect.width()), float(rect.height())};
}

void LayoutItem::centerOn(Vec2 point) {
  settle();
  const QPointF centre = quick().parentItem()->mapFromItem(&Stage::instance().canvas(), toQt(point));
  quick().setPosition(centre - QPointF(quick().width(), quick().height()) / 2);
}

}  // namespace engine::qt

engine::Object& ui::Item::canvas() {
  static auto& canvas = engine::Object::root()
                            .createChild("Canvas")
                            .add<engine::qt::LayoutItem>(engine::qt::Stage::instance().canvas(), false)
                            .object();
  return canvas;
}
