/*
 * Keeps the switches of a hero filter and decides which heroes get through. Choices within a row
 * are alternatives, while the role row and the element row must both let a hero pass.
 */
#include "game/data/hero/FilterManager.h"

#include <optional>

using Morvek::Attribute;
using Morvek::Role;

namespace {

// Goes in the map's own order and gives an empty result when nothing is on, which is what the two
// emptiness checks rely on.
template <class Key>
std::optional<Key> firstSelected(const OrderedMap<Key, bool>& switches) {
  for (const auto& [key, isOn] : switches) {
    if (isOn) return key;
  }
  return {};
}

}  // namespace

// Assigns whole maps, which also drops any key that a Select call added beyond these.
void FilterManager::Init() {
  RoleDic = {{Role::Tanker, false}, {Role::MeleeDealer, false}, {Role::RangeDealer, false}, {Role::Supporter, false}};
  AttributeDic = {
      {Attribute::Fire, false}, {Attribute::Water, false}, {Attribute::Earth, false}, {Attribute::Wind, false}};
}

bool FilterManager::IsRoleEmpty() const { return !firstSelected(RoleDic); }
bool FilterManager::IsAttributeEmpty() const { return !firstSelected(AttributeDic); }
Role FilterManager::SelectedRole() const { return firstSelected(RoleDic).value_or(Role::NONE); }
Attribute FilterManager::SelectedAttribute() const { return firstSelected(AttributeDic).value_or(Attribute::NONE); }

// With Fire and Water on and no role on, a Fire tanker passes and an Earth tanker does not.
bool FilterManager::passes(Role role, Attribute attribute) const {
  return (IsRoleEmpty() || valueOr(RoleDic, role)) && (IsAttributeEmpty() || valueOr(AttributeDic, attribute));
}
