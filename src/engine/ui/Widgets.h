#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/ui/Item.h"

/// Typed handles to the items of a layout: cheap to copy, and all made from `View::child`. One that came from
/// `View::optionalChild` may be empty; it then tests false, and throws `Error` when used.
namespace ui {

/// Any item.
class Node {
 public:
  Node() = default;
  explicit Node(engine::Object& object) : _item(object.get<Item>()) {}

  explicit operator bool() const { return bool(_item); }
  bool operator==(const Node&) const = default;
  engine::Object& object() const { return _item->object(); }
  Item& item() const { return *_item; }

  /// The nearest descendant of that name, or at a path of names such as "card/nameText"; empty when there is none.
  /// Among siblings of one name, "slot[2]" is the third that is active.
  Node find(std::string_view path) const;
  /// The same, but a missing one throws `Error`.
  Node child(std::string_view path) const;
  /// The named items directly below, in order.
  std::vector<Node> children() const;

  void setActive(bool active) const { object().setActive(active); }
  bool isActive() const { return object().isActiveSelf(); }
  /// Active, and so is everything above.
  bool isShown() const { return object().isActiveInHierarchy(); }
  /// Whether it and its children take input.
  void setInteractable(bool interactable) const { setProperty("enabled", interactable); }
  bool isInteractable() const { return flag("enabled"); }

  float alpha() const { return number("opacity"); }
  void setAlpha(float alpha) const { setProperty("opacity", alpha); }
  void setScale(float scale) const { setProperty("scale", scale); }
  /// Degrees, clockwise.
  void setRotation(float degrees) const { setProperty("rotation", degrees); }
  void setColor(engine::Color color) const { setProperty("color", color); }
  /// Of the top left corner, within the parent; y grows downwards.
  engine::Vec2 position() const { return {number("x"), number("y")}; }
  void setPosition(engine::Vec2 position) const;
  engine::Vec2 size() const;
  void setSize(engine::Vec2 size) const;
  /// On the display.
  engine::Rect bounds() const { return _item->bounds(); }
  void centerOn(engine::Vec2 displayPoint) const { _item->centerOn(displayPoint); }

  // Any property that the layout declares.
  void setProperty(const char* name, const Value& value) const { _item->set(name, value); }
  void setProperty(const char* name, std::same_as<int> auto value) const {
    _item->set(name, static_cast<double>(value));
  }
  bool flag(const char* name) const;
  float number(const char* name) const;
  std::string string(const char* name) const;

  /// Listens to an event that the layout raises with `Host.notify(item, event)`.
  void on(std::string_view event, Callback<> listener) const { _item->on(event).add(std::move(listener)); }
  template <class Owner, class Function>
  void on(std::string_view event, Owner* owner, Function function) const {
    on(event, {owner, std::move(function)});
  }

  /// Adds a hidden copy of a layout such as "common/Toast", or by default of this item's `slot` template.
  Node instantiate(std::string_view layout = {}) const { return Node(_item->instantiate(layout)); }

  /// The view `T` on this item, made on first use.
  template <class T, class... Args>
  T& view(Args&&... args) const {
    if (auto* existing = object().get<T>()) return *existing;
    return object().add<T>(*this, std::forward<Args>(args)...);
  }

  /// `instantiate`, with a view `T` on the copy.
  template <class T>
  T& spawn(std::string_view layout = {}) const {
    return instantiate(layout).view<T>();
  }

 private:
  Handle<Item> _item;
};

/// Base of the typed widgets: checks that the item is of the right kind.
class Widget : public Node {
 protected:
  Widget() = default;
  Widget(Node node, const char* requiredProperty);
};

/// A text, or anything with a `text`, such as a button's caption.
class Text : public Widget {
 public:
  Text() = default;
  Text(Node node) : Widget(std::move(node), "text") {}

  /// Reads markup (ui/Markup.h).
  void set(std::string_view markup) const { setProperty("text", std::string(markup)); }
  /// For names and messages that come from players.
  void setLiteral(std::string_view text) const;
  std::string get() const { return string("text"); }
};

class Image : public Widget {
 public:
  Image() = default;
  Image(Node node) : Widget(std::move(node), "sprite") {}

  void set(engine::Sprite sprite) const { setProperty("sprite", sprite.key()); }
  engine::Sprite get() const { return engine::Sprite::find(string("sprite")); }
  void setGrey(bool grey) const { setProperty("grey", grey); }
};

class Button : public Widget {
 public:
  Button() = default;
  Button(Node node) : Widget(std::move(node), "down") {}

  // Each takes a callback, or an owner and its method.
  template <class... Listener>
  void onClick(Listener... listener) const {
    on("click", std::move(listener)...);
  }
  template <class... Listener>
  void onPress(Listener... listener) const {
    on("press", std::move(listener)...);
  }
  /// Also when the press is taken away, by a scroll or by hiding the button.
  template <class... Listener>
  void onRelease(Listener... listener) const {
    on("release", std::move(listener)...);
  }
  void clearClickListeners() const { item().on("click").clear(); }
  /// Runs the click listeners.
  void invoke() const { item().on("click")(); }

  void setText(std::string_view markup) const { Text(*this).set(markup); }
  void setRedDot(bool shown) const { setProperty("redDot", shown); }
};

/// Base of the widgets that hold a value. Setting it from code reports at once, and only a real change.
template <class Self, class T>
class Control : public Widget {
 public:
  void onChange(Callback<T> listener) const {
    on("change", [self = static_cast<const Self&>(*this), listener] { listener(self.value()); });
  }
  template <class Owner, class Function>
  void onChange(Owner* owner, Function function) const {
    onChange({owner, std::move(function)});
  }

 protected:
  using Widget::Widget;
};

/// In a `ToggleGroup` the one going off reports first, and code may switch all off.
class Toggle : public Control<Toggle, bool> {
 public:
  Toggle() = default;
  Toggle(Node node) : Control(std::move(node), "isOn") {}

  bool value() const { return flag("isOn"); }
  bool isOn() const { return value(); }
  void set(bool on) const { item().call("setOn", {on, true}); }
  void setWithoutNotify(bool on) const { item().call("setOn", {on, false}); }
  void setRedDot(bool shown) const { setProperty("redDot", shown); }
};

/// A slider or a bar. Every assignment clamps the value; with a maximum below the minimum it is the minimum.
class Slider : public Control<Slider, float> {
 public:
  Slider() = default;
  Slider(Node node) : Control(std::move(node), "maxValue") {}

  float value() const;
  float minValue() const { return number("minValue"); }
  float maxValue() const { return number("maxValue"); }
  /// Clamps it, rounds it if the layout asks for whole numbers, and reports a change.
  void set(float value) const;
  /// As `set`, for a bar that only shows the value, set in every frame: the layout has it when it is next laid out,
  /// drawn or read (see `Item::setLater`), and `value` has it at once.
  void setLater(float value) const;
  void setRange(float min, float max) const;
  /// The caption on a bar.
  void setText(std::string_view markup) const { Text(*this).set(markup); }
};

class Input : public Control<Input, std::string> {
 public:
  Input() = default;
  Input(Node node) : Control(std::move(node), "placeholder") {}

  std::string value() const { return string("text"); }
  void set(std::string_view text) const { setProperty("text", std::string(text)); }
  void setPlaceholder(std::string_view text) const { setProperty("placeholder", std::string(text)); }
  /// In characters.
  void setLimit(int limit) const { setProperty("limit", limit); }
  void focus() const { item().call("edit"); }
  /// The Enter key.
  template <class... Listener>
  void onSubmit(Listener... listener) const {
    on("submit", std::move(listener)...);
  }
};

/// Scrolls along one axis. What is instantiated under it goes into its content.
class ScrollView : public Widget {
 public:
  ScrollView() = default;
  ScrollView(Node node) : Widget(std::move(node), "horizontal") {}

  bool isHorizontal() const { return flag("horizontal"); }
  /// Pixels scrolled away from the start.
  float offset() const { return number("offset"); }
  /// Clamped, and stops any glide.
  void setOffset(float pixels) const;
  float maxOffset() const;
  /// 0 at the start, 1 at the end.
  float progress() const;
  void setProgress(float progress) const { setOffset(progress * maxOffset()); }
  template <class... Listener>
  void onScroll(Listener... listener) const {
    on("scroll", std::move(listener)...);
  }
};

/// An animation authored in the layout. It raises its marks as events (`on`).
class Clip : public Widget {
 public:
  Clip() = default;
  Clip(Node node) : Widget(std::move(node), "autoPlay") {}

  /// Goes on from where it stands.
  void play() const { item().call("play"); }
  /// Shows it and plays it from its start, whether it was hidden, playing or done: the one way to replay an effect.
  void restart() const {
    setActive(true);
    item().call("restart");
  }
  void rewind() const { item().call("rewind"); }
  void complete() const { item().call("complete"); }
  bool isPlaying() const { return flag("playing"); }
  template <class... Listener>
  void onFinish(Listener... listener) const {
    on("finish", std::move(listener)...);
  }
};

}  // namespace ui
