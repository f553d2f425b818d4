#pragma once

#include "base/Containers.h"
#include "game/data/CommonEnum.h"

/// The role and element switches of one screen's hero filter.
class FilterManager {
 public:
  FilterManager() { Init(); }

  OrderedMap<Morvek::Role, bool> RoleDic;
  OrderedMap<Morvek::Attribute, bool> AttributeDic;

  /// Switches everything off.
  void Init();
  void SelectRole(Morvek::Role role, bool isSelect) { RoleDic[role] = isSelect; }
  void SelectAttribute(Morvek::Attribute attribute, bool isSelect) { AttributeDic[attribute] = isSelect; }

  bool IsRoleEmpty() const;
  bool IsAttributeEmpty() const;
  /// The first that is switched on, or `NONE`. Nothing in the game calls it.
  Morvek::Attribute SelectedAttribute() const;
  /// The same for the roles. Nothing in the game calls it.
  Morvek::Role SelectedRole() const;

  /// A row of switches that are all off lets everything through.
  bool passes(Morvek::Role role, Morvek::Attribute attribute) const;
};
