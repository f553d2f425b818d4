#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "base/Enum.h"

/// A JSON value. Copies are cheap and independent (containers are shared until one side changes), and objects keep the
/// order of their members.
///
/// Looking up a member that is not there gives an *absent* value, which is not the same as a JSON null. Reading a value
/// as something that it is not, or reading an absent one, throws `Error`.
class Json {
 public:
  using Member = std::pair<std::string, Json>;
  using Array = std::vector<Json>;
  using Object = std::vector<Member>;

  Json() = default;
  Json(std::nullptr_t) : _value(nullptr) {}
  template <std::same_as<bool> Bool>
  Json(Bool value) : _value(value) {}
  template <std::integral Integer>
    requires(!std::same_as<Integer, bool>)
  Json(Integer value) : _value(static_cast<int64_t>(value)) {}
  Json(double value) : _value(value) {}
  Json(std::string value) : _value(std::move(value)) {}
  Json(std::string_view value) : _value(std::string(value)) {}
  Json(const char* value) : _value(std::string(value)) {}
  template <NamedEnum E>
  Json(E value) : _value(enumName(value)) {}

  static Json object(Object members = {});
  static Json array(Array elements = {});

  /// Throws `Error` for a text that is not JSON.
  static Json parse(std::string_view text);
  static std::optional<Json> tryParse(std::string_view text);
  /// The compact text form. Absent members are left out.
  std::string dump() const;

  /// True unless absent or null.
  explicit operator bool() const { return !isAbsent() && !isNull(); }
  bool isAbsent() const { return std::holds_alternative<Absent>(_value); }
  bool isNull() const { return std::holds_alternative<std::nullptr_t>(_value); }
  bool isBool() const { return std::holds_alternative<bool>(_value); }
  bool isNumber() const { return std::holds_alternative<int64_t>(_value) || std::holds_alternative<double>(_value); }
  bool isText() const { return std::holds_alternative<std::string>(_value); }
  bool isArray() const { return std::holds_alternative<std::shared_ptr<Array>>(_value); }
  bool isObject() const { return std::holds_alternative<std::shared_ptr<Object>>(_value); }

  // Scalars convert into each other: "42" and true are numbers, a fraction rounds to the even neighbour, 1 is true.
  int asInt() const;
  int64_t asLong() const;
  float asFloat() const;
  double asDouble() const;
  bool asBool() const;
  /// Any scalar as text; null gives the empty text, booleans "True" and "False".
  std::string text() const;

  // The same, with a value for absent and null.
  int asInt(int fallback) const { return *this ? asInt() : fallback; }
  int64_t asLong(int64_t fallback) const { return *this ? asLong() : fallback; }
  float asFloat(float fallback) const { return *this ? asFloat() : fallback; }
  double asDouble(double fallback) const { return *this ? asDouble() : fallback; }
  bool asBool(bool fallback) const { return *this ? asBool() : fallback; }
  std::string text(std::string_view fallback) const { return *this ? text() : std::string(fallback); }

  bool has(std::string_view key) const { return find(key) != nullptr; }
  /// The member, or an absent value when there is none or this is no object. The result is const so that assigning to
  /// it, which would change nothing, does not compile.
  const Json operator[](std::string_view key) const;
  /// The member; throws when there is none.
  const Json& at(std::string_view key) const;
  const Json& at(size_t index) const;
  /// The number of elements or members; 0 for anything else.
  int size() const;

  /// Throws unless this is an array.
  const Array& elements() const;
  /// Throws unless this is an object.
  const Object& members() const;
  /// Walks an array. Absent and null count as empty.
  Array::const_iterator begin() const;
  Array::const_iterator end() const;

  // Changing an absent or null value first makes it an object or an array. A reference from `edit` or `editElements`
  // is good until its container grows or is copied.
  Json& set(std::string_view key, Json value);
  Json& edit(std::string_view key);
  void erase(std::string_view key);
  Json& push(Json element);
  Array& editElements();

  bool operator==(const Json& other) const;

 private:
  struct Absent {
    std::string key;  // what was looked for, for the message

    bool operator==(const Absent&) const { return true; }
  };

  const Json* find(std::string_view key) const;
  Object& editMembers();
  void dumpTo(std::string& out) const;
  [[noreturn]] void throwNot(std::string_view kind) const;

  std::variant<Absent, std::nullptr_t, bool, int64_t, double, std::string, std::shared_ptr<Array>,
               std::shared_ptr<Object>>
      _value;
};
