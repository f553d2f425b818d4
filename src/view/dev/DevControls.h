#pragma once

#include <string>

#include "base/Enum.h"
#include "base/Text.h"
#include "engine/ui/Widgets.h"

/// Fills a box with plain controls for developers. Each is named for its title, so the driver can reach it.
class DevControls {
 public:
  DevControls(ui::Node box) : _box(std::move(box)) {}

  void action(const std::string& title, Callback<> onClick) const;
  void flag(const std::string& title, bool isOn, Callback<bool> onChange) const;
  void field(const std::string& title, const std::string& value, Callback<std::string> onChange) const;

  /// A control that edits `value`, which must outlive it. A text that is no such value changes nothing.
  template <class T>
  void bind(const std::string& title, T& value) const {
    if constexpr (std::same_as<T, bool>) {
      flag(title, value, [&value](bool isOn) { value = isOn; });
    } else {
      field(title, fmt::format("{}", value), [&value](std::string typed) { value = parse<T>(typed).value_or(value); });
    }
  }

 private:
  template <class T>
  static std::optional<T> parse(const std::string& typed) {
    if constexpr (NamedEnum<T>) {
      return parseEnum<T>(typed, true);
    } else if constexpr (std::same_as<T, int>) {
      return text::tryInt(typed);
    } else if constexpr (std::same_as<T, float>) {
      return text::tryDouble(typed);
    } else {
      return typed;
    }
  }

  ui::Node add(std::string_view layout, const std::string& title) const;

  ui::Node _box;
};
