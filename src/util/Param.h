#pragma once

#include <any>
#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/TypeName.h"

/// Named values of any type, as screens and battle states hand them to each other. A value is read back as exactly
/// the type that it was stored as; any text is stored as a `std::string`.
///
///     Param param{{"hero_id", 3}, {"close_cb", Callback<>(this, &Page::Refresh)}};
class Param {
 public:
  struct Entry {
    template <class T>
    Entry(std::string_view key, T stored) : key(key) {
      if constexpr (std::convertible_to<T, std::string_view>) {
        value = std::string(std::move(stored));
      } else {
        // A screen may be let go while one that it opened is still up: it is handed on as a `Handle`.
        static_assert(!std::is_pointer_v<T>, "a pointer in a parameter may outlive what it points at");
        value = std::move(stored);
      }
    }

    std::string key;
    std::any value;
  };

  Param() = default;
  Param(std::initializer_list<Entry> entries) : _entries(entries) {}

  bool empty() const { return _entries.empty(); }
  bool has(std::string_view key) const { return find(key) != nullptr; }

  /// Throws `Error` when the key is absent or holds another type.
  template <class T>
  const T& get(std::string_view key) const {
    const std::any* stored = find(key);
    if (const T* value = std::any_cast<T>(stored)) return *value;
    throwUnreadable(key, typeName<T>());
  }

  /// `fallback` when the key is absent; throws `Error` when it holds another type.
  template <class T>
  T get(std::string_view key, T fallback) const {
    return has(key) ? get<T>(key) : std::move(fallback);
  }

  template <class T>
  Param& set(std::string_view key, T value) {
    erase(key);
    _entries.emplace_back(key, std::move(value));
    return *this;
  }

  void erase(std::string_view key);

 private:
  const std::any* find(std::string_view key) const;
  [[noreturn]] void throwUnreadable(std::string_view key, std::string_view type) const;

  std::vector<Entry> _entries;
};
