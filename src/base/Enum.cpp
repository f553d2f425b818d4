/*
 * Rebuilds an enumeration's names and values at run time from its declaration text, counting as
 * the compiler does. Names are views into that text, which must outlive the table.
 */
#include "base/Enum.h"

#include <algorithm>

#include "base/Text.h"

EnumTable::EnumTable(std::string_view declaration) {
  int next = 0;
  while (!declaration.empty()) {
    const auto entry = declaration.substr(0, declaration.find(','));
    declaration.remove_prefix(std::min(entry.size() + 1, declaration.size()));

    const auto equals = entry.find('=');
    // `parse` searches the members gathered so far, so a value may name an earlier one. "Fire,
    // Water, Normal = 10" gives 0, 1 and 10; a value that is neither name nor number throws.
    if (equals != entry.npos) next = parse(entry.substr(equals + 1), false).value();
    if (const auto name = text::trim(entry.substr(0, equals)); !name.empty()) _members.push_back({name, next++});
  }
}

std::string EnumTable::name(int value) const {
  // Where members share a value, the first declared gives the name.
  const auto found = std::ranges::find(_members, value, &Member::value);
  return found != _members.end() ? std::string(found->name) : std::to_string(value);
}

std::optional<int> EnumTable::parse(std::string_view text, bool ignoreCase) const {
  text = text::trim(text);
  for (const auto& member : _members) {
    if (ignoreCase ? text::equalsIgnoreCase(member.name, text) : member.name == text) return member.value;
  }
  return text::tryInt(text);
}
