#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

/// Declares `enum class Name : int` whose members can be printed, parsed and listed. A member's value, when given, is a
/// decimal number or an earlier member.
///
///     NAMED_ENUM(Attribute, Fire, Water, Normal = 10);
#define NAMED_ENUM(Name, ...)                                                           \
  enum class Name : int { __VA_ARGS__ };                                                \
  [[maybe_unused]] constexpr const char* enumDeclaration(Name) { return #__VA_ARGS__; } \
  static_assert(true)

/// `NAMED_ENUM` for an enumeration inside a class.
#define NAMED_MEMBER_ENUM(Name, ...)                                                           \
  enum class Name : int { __VA_ARGS__ };                                                       \
  [[maybe_unused]] friend constexpr const char* enumDeclaration(Name) { return #__VA_ARGS__; } \
  static_assert(true)

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { enumDeclaration(value); };

/// The members of one enumeration, in the order of their declaration.
class EnumTable {
 public:
  struct Member {
    std::string_view name;
    int value;
  };

  explicit EnumTable(std::string_view declaration);

  template <NamedEnum E>
  static const EnumTable& of() {
    static const EnumTable table(enumDeclaration(E{}));
    return table;
  }

  const std::vector<Member>& members() const { return _members; }
  std::string name(int value) const;
  std::optional<int> parse(std::string_view text, bool ignoreCase) const;

 private:
  std::vector<Member> _members;
};

/// The member's name, or the number when no member has that value.
template <NamedEnum E>
std::string enumName(E value) {
  return EnumTable::of<E>().name(static_cast<int>(value));
}

/// Reads a member's name or any decimal number.
template <NamedEnum E>
std::optional<E> parseEnum(std::string_view text, bool ignoreCase = false) {
  const auto value = EnumTable::of<E>().parse(text, ignoreCase);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
const std::vector<E>& enumValues() {
  static const auto values = [] {
    std::vector<E> all;
    for (const auto& member : EnumTable::of<E>().members()) all.push_back(static_cast<E>(member.value));
    return all;
  }();
  return values;
}

template <NamedEnum E>
struct fmt::formatter<E> : fmt::formatter<std::string_view> {
  auto format(E value, fmt::format_context& context) const {
    return fmt::formatter<std::string_view>::format(enumName(value), context);
  }
};
