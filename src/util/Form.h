#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "base/Enum.h"

class BBNumber;

/// The fields of a request, in the order in which they are sent.
///
///     Form form{{"preset_id", 2}, {"role", Morvek::Role::Tanker}, {"is_adv", false}};
class Form {
 public:
  /// Turns a value into its text on the wire.
  struct Value {
    Value(std::string value) : text(std::move(value)) {}
    Value(const char* value) : text(value) {}
    Value(std::string_view value) : text(value) {}
    template <class Number>
      requires std::is_arithmetic_v<Number>
    Value(Number value) {
      if constexpr (std::same_as<Number, bool>) {
        text = value ? "True" : "False";
      } else {
        text = fmt::to_string(value);
      }
    }
    template <NamedEnum E>
    Value(E value) : text(enumName(value)) {}
    Value(const BBNumber& value);
    /// Joined by ","; use `Form::joined` for another separator.
    template <std::integral Id>
    Value(const std::vector<Id>& ids) : text(joined(ids, ",")) {}

    std::string text;
  };

  struct Field {
    std::string name;
    Value value;
  };

  template <class Range>
  static std::string joined(const Range& values, std::string_view separator) {
    return fmt::to_string(fmt::join(values, separator));
  }

  Form() = default;
  Form(std::initializer_list<Field> fields);

  /// Replaces the value of an earlier field of that name.
  Form& set(std::string_view name, Value value);
  /// Sets every field of `more`.
  Form& set(const Form& more);
  /// Adds a field even when the name is taken: a list sent as repeated fields.
  Form& addRepeated(std::string_view name, Value value);

  const std::vector<Field>& fields() const { return _fields; }
  /// The first field of that name, or the empty text.
  std::string get(std::string_view name) const;
  /// As application/x-www-form-urlencoded.
  std::string encode() const;

 private:
  std::vector<Field> _fields;
};

inline Form operator+(Form first, const Form& second) { return std::move(first.set(second)); }
