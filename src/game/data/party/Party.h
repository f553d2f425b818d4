#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "game/data/Bean.h"

/// The formation for one game mode: six battle slots with a guardian behind each.
struct Party : Bean {
  static constexpr auto KEY = "party";
  static constexpr int SlotCount = 6;

  NAMED_MEMBER_ENUM(MemberType, Battle, Guardian);
  NAMED_MEMBER_ENUM(PartyType, None, Basic, Arena, ArenaDefense, Tower, FlyIslandFire, FlyIslandWater, FlyIslandEarth,
                    FlyIslandWind, SoulDungeon, Raid, CaptainPromote, Wasteland, GVG, GuildBoss, MagiciteMine,
                    CaptainAwaken, EventDungeon, StageBoss);

  /// The hero ids of both rows, 0 for an empty slot.
  struct Members {
    std::array<int, SlotCount> battle{};
    std::array<int, SlotCount> guardian{};

    static Members read(const Json& json);
    std::vector<int> of(MemberType memberType) const;
  };

  int familiar_id = 0;
  int captain_preset_id = 0;
  PartyType partyType = PartyType::None;
  Members members;

  void setdata(const Json& json) override;

  static const std::vector<MemberType>& GetMemberTypeList() { return enumValues<MemberType>(); }
  /// Hero ids by slot number, from 1.
  std::map<int, int> GetMemberDic(MemberType memberType) const;
  std::vector<int> GetMemberList(MemberType memberType) const { return members.of(memberType); }
  /// Whether the first empty slot is one that the player may fill.
  bool IsEmptyHero(MemberType memberType) const;
};

/// A saved formation.
struct PartyPreset : Bean {
  static constexpr auto KEY = "party_preset";

  int preset_id = 0;
  std::string preset_name;
  int captain_preset_id = 0;
  int familiar_id = 0;
  Party::Members members;

  PartyPreset() = default;
  explicit PartyPreset(int presetId) : preset_id(presetId), captain_preset_id(1) {}

  void setdata(const Json& json) override;

  bool isExistName() const { return !preset_name.empty(); }
  std::string GetPresetName() const;
  std::vector<int> GetMemberList(Party::MemberType memberType) const { return members.of(memberType); }
};

struct PartyConstModel : Bean {
  int preset_count = 0;
  float guardian_bonus_stat = 0;
  float guardian_attribute_bonus_stat = 0;

  void setdata(const Json& json) override;
};
