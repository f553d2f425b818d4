#include "engine/ui/Widgets.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "base/Error.h"
#include "base/Text.h"
#include "engine/ui/Markup.h"

namespace ui {
namespace {

using engine::Object;

/// Level by level, so that a view's own widget wins over one of the same name inside a nested view.
Object* nearest(const Object& root, std::string_view name) {
  std::vector<const Object*> queue{&root};
  for (size_t i = 0; i < queue.size(); ++i) {
    for (const auto& child : queue[i]->children()) {
      if (child->name == name) return child.get();
      queue.push_back(child.get());
    }
  }
  return nullptr;
}

/// "slot[2]" is the third of the shown siblings named "slot".
Object* step(const Object& root, std::string_view name) {
  const auto bracket = name.find('[');
  Object* first = nearest(root, name.substr(0, bracket));
  if (!first || bracket == name.npos) return first;
  int toSkip = text::toInt(name.substr(bracket + 1, name.size() - bracket - 2));
  for (const auto& twin : first->parent()->children()) {
    if (twin->name == first->name && twin->isActiveSelf() && toSkip-- == 0) return twin.get();
  }
  return nullptr;
}

template <class T>
T typed(const Node& node, const char* property, Value value) {
  if (auto* typed = std::get_if<T>(&value)) return std::move(*typed);
  throw Error("The property {} of {} is no {}", property, node.object().path(), typeName<T>());
}

template <class T>
T read(const Node& node, const char* property, bool isKept = false) {
  return typed<T>(node, property, isKept ? node.item().kept(property) : node.item().get(property));
}

}  // namespace

Node Node::find(std::string_view path) const {
  const auto slash = path.find('/');
  Object* found = step(object(), path.substr(0, slash));
  const Node node = found ? Node(*found) : Node();
  return node && slash != path.npos ? node.find(path.substr(slash + 1)) : node;
}

Node Node::child(std::string_view path) const {
  if (Node found = find(path)) return found;
  throw Error("The layout {} has no item '{}'", object().path(), path);
}

std::vector<Node> Node::children() const {
  std::vector<Node> nodes;
  for (const auto& child : object().children()) {
    if (const Node node(*child); node) nodes.push_back(node);
  }
  return nodes;
}

void Node::setPosition(engine::Vec2 position) const {
  setProperty("x", position.x);
  setProperty("y", position.y);
}

engine::Vec2 Node::size() const {
  item().settle();
  return {number("width"), number("height")};
}

void Node::setSize(engine::Vec2 size) const {
  setProperty("width", size.x);
  setProperty("height", size.y);
}

bool Node::flag(const char* name) const { return read<bool>(*this, name); }
float Node::number(const char* name) const { return static_cast<float>(read<double>(*this, name)); }
std::string Node::string(const char* name) const { return read<std::string>(*this, name); }

Widget::Widget(Node node, const char* requiredProperty) : Node(std::move(node)) {
  if (!*this || item().has(requiredProperty)) return;
  throw Error("{} is the wrong kind of item: it has no '{}'", object().path(), requiredProperty);
}

void Text::setLiteral(std::string_view text) const { set(Markup::escape(text)); }

namespace {

// What the layout's `setValue` does, written out: bars are set every frame, and a call into the script engine each time
// leaves garbage that it stops to collect. The bounds and the value are kept between the frames, until they change, and
// found by their places (`Item::placeOf`), since finding four properties by name cost more than the rest.
const Item::SliderPlaces& placesOf(const Slider& slider) {
  Item& item = slider.item();
  if (!item.sliderPlaces) {
    item.sliderPlaces = {item.placeOf("wholeNumbers"), item.placeOf("minValue"), item.placeOf("maxValue"),
                         item.placeOf("value"), &item.on("change")};
  }
  return *item.sliderPlaces;
}

void assign(const Slider& slider, float wanted, bool isLater) {
  const Item::SliderPlaces& places = placesOf(slider);
  Item& item = slider.item();
  const auto real = [&](const char* name, int place) { return typed<double>(slider, name, item.keptAt(place)); };
  const bool isWhole = typed<bool>(slider, "wholeNumbers", item.keptAt(places.wholeNumbers));
  double rounded = isWhole ? std::floor(double(wanted) + 0.5) : double(wanted);
  if (std::isnan(rounded)) rounded = 0;
  const double clamped =
      std::max(real("minValue", places.minValue), std::min(real("maxValue", places.maxValue), rounded));
  if (clamped == real("value", places.value)) return;
  isLater ? item.setLaterAt(places.value, clamped) : slider.setProperty("value", clamped);
  (*places.changed)();
}

}  // namespace

void Slider::set(float wanted) const { assign(*this, wanted, false); }

void Slider::setLater(float wanted) const { assign(*this, wanted, true); }

float Slider::value() const {
  return static_cast<float>(typed<double>(*this, "value", item().keptAt(placesOf(*this).value)));
}

void Slider::setRange(float min, float max) const {
  setProperty("minValue", min);
  setProperty("maxValue", max);
  set(value());
}

float ScrollView::maxOffset() const {
  item().settle();
  return number("maxOffset");
}

// What the layout's `scrollTo` does, written out, since a list sets it every frame that it scrolls.
void ScrollView::setOffset(float pixels) const {
  const float offset = std::clamp(pixels, 0.f, maxOffset());
  item().call("cancelFlick");
  setProperty(isHorizontal() ? "contentX" : "contentY", offset);
}

float ScrollView::progress() const {
  const float range = maxOffset();
  return range > 0 ? engine::clamp01(offset() / range) : 0;
}

}  // namespace ui
