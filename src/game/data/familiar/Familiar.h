/*
 * Declares the player-side records of familiars: the owned familiar, its skins and transcend
 * effects, and the notices of rewards and changes. They start from zeroed fields and are filled
 * from a JSON object through their `setdata` overrides. `Familiar` itself holds ids and progress,
 * while its model, asset keys and effects are fetched through getters.
 */
#pragma once

#include <vector>

#include "base/BBNumber.h"
#include "game/data/Bean.h"

// Forward declarations are enough here because these types appear just as template arguments of
// return types; code that reads their members needs their own headers.
struct CombatEffectData;
struct CombatGroupEffectModel;
struct FamiliarAuraModel;
struct FamiliarModel;
struct FamiliarSkinModel;

/// An owned familiar. Needs the familiar tables when it is made.
struct Familiar : Bean {
  static constexpr auto KEY = "familiar";

  int familiar_id = 0;
  int grade = 0;
  int level = 0;
  int exp = 0;  // souls
  bool is_equip = false;
  int transcend = 0;
  std::vector<int> availableEffectList;

  Familiar() = default;

  void setdata(const Json& json) override;

  Familiar(int familiarId, int grade, int exp);
  Ref<FamiliarModel> getModel() const;
  /// Zero without a model row. Nothing in the game calls it.
  BBNumber GetDamageRate() const;
  std::string GetBasePrefabKey() const;
  std::string GetBaseSkeletonKey() const;

  RefList<CombatGroupEffectModel> GetAvailableGroupEffect() const;
  RefList<CombatEffectData> GetAvailableCombatEffectData() const;
  RefList<FamiliarAuraModel> GetAvailableAuraList() const;

  // These three are static, so a list of ids can be resolved without an owned familiar, for a
  // level or grade that the caller picks.
  static RefList<CombatGroupEffectModel> GetGroupEffectList(const std::vector<int>& idList, int familiarLevel);
  static RefList<CombatEffectData> GetCombatEffectDataList(const std::vector<int>& idList);
  static RefList<FamiliarAuraModel> GetFamiliarAuraList(const std::vector<int>& idList, int familiarGrade);
};

struct FamiliarSkin : Bean {
  int skin_id = 0;
  bool is_equip = false;

  void setdata(const Json& json) override;

  Ref<FamiliarSkinModel> getModel() const;
};

struct FamiliarTranscendEffect : Bean {
  static constexpr auto KEY = "familiar_transcend_effect";

  int familiar_id = 0;
  int effect_id = 0;
  int level = 0;

  void setdata(const Json& json) override;
};

/// A familiar as a reward announces it.
struct FamiliarView : Bean {
  int familiar_idx = 0;
  bool is_new = false;
  int familiar_soul = 0;

  void setdata(const Json& json) override;
};

struct FamiliarChangeInfo : Bean {
  int familiar_id = 0;
  int count = 0;

  void setdata(const Json& json) override;
};
