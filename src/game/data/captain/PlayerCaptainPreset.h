#pragma once

#include "base/BBNumber.h"
#include "base/Containers.h"
#include "game/data/Bean.h"
#include "game/data/CommonEnum.h"

struct CaptainModel;
struct CombatSkillModel;

/// One set-up of the captain: role, element, equipment and the pure stars spent on traits.
struct PlayerCaptainPreset : Bean {
  static constexpr auto KEY = "player_captain_preset";
  /// The local flag that marks the choice of an element as new.
  static constexpr auto ATTRIBUTE_NOTICE_KEY = "CAPTAIN_ATTRIBUTE_NOTICE";

  int player_id = 0;
  int preset_id = 0;
  std::string name;
  Morvek::Attribute attribute = Morvek::Attribute::Normal;
  Morvek::Role role = Morvek::Role::MeleeDealer;
  OrderedMap<Morvek::EquipPart, int> equipDic;  // 0 for an empty part
  OrderedMap<int, int> traitPureStarDic;        // by tier
  BBNumber battlePowerForCaptain;
  BBNumber battlePowerForHero;

  void setdata(const Json& json) override;
  /// The first preset of a new captain: a melee dealer of no element. Nothing in the game calls it.
  void SetDefault();

  std::string GetName() const;
  Ref<CaptainModel> GetCaptainModel() const;
  Ref<CombatSkillModel> GetCombatSkillModel(bool isAwaken) const;
  /// Awakened when the player's own captain is, whoever this preset belongs to.
  Ref<CombatSkillModel> GetCombatSkillModel() const;

  /// Nothing in the game calls it.
  int GetTraitPureStar(int tier) const { return valueOr(traitPureStarDic, tier); }
  int GetTotalTraitPureStar() const;
  bool IsRemainPureStar() const;
  bool IsRedDot() const;
};
