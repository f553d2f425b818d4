/*
 * Describes a formation for display, with a small record per hero in place of the full hero data.
 * A view is filled either by setdata or by GetPlayerPartyView.
 */
#pragma once

#include "base/BBNumber.h"
#include "game/data/Bean.h"
#include "game/data/CommonEnum.h"

struct Party;
struct PlayerCaptain;

struct PartyHeroView : Bean {
  int hero_id = 0;
  int set_skin = 0;
  int grade = 0;
  int awake = 0;
  BBNumber battle_power;

  PartyHeroView() = default;
  // Leaves grade, awake and battle_power at their defaults.
  PartyHeroView(int heroId, int setSkin) : hero_id(heroId), set_skin(setSkin) {}

  void setdata(const Json& json) override;
};

/// A formation as other players see it.
struct PartyView : Bean {
  int captain_preset_id = 0;
  // Indexed from 0 for slot 1; an entry with hero_id 0 is an empty slot.
  RefList<PartyHeroView> heroViewList;
  BBNumber battle_power;
  BBNumber captain_battle_power;
  int familiar_id = 0;
  int familiar_grade = 0;
  Morvek::Role role{};
  Morvek::Attribute attribute{};

  void setdata(const Json& json) override;

  static Ref<PartyView> GetPlayerPartyView(const Ref<Party>& party, const Ref<PlayerCaptain>& playerCaptain);
};
