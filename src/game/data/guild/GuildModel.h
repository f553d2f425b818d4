/*
 * Declares the guild's table rows: the constants, lobby states, emblem parts, guild levels and
 * research. They are plain records that hold their defaults until setdata fills them from JSON.
 * Research is spread over two types, one for what is researched and up to which level, the other
 * for the contribution and the value of a single level.
 */
#pragma once

#include <string>

#include "base/BBNumber.h"
#include "game/data/Bean.h"
#include "game/data/CommonEnum.h"
#include "game/data/guild/Guild.h"
#include "game/reward/ResultItem.h"

/// The guild constants.
struct GuildModel : Bean {
  int create_price = 0;
  int create_req_level = 0;
  int name_change_price = 0;
  int max_teamwork_total_count = 0;
  // Read it through getMaxTeamworkJoinMember, which replaces a value below 1.
  int max_teamwork_join_member = 0;
  // This and the two sets below are parallel: the same number at the end of a name means the same
  // milestone, and the getters take that number less one.
  int teamwork_mission_count1 = 0;
  int teamwork_mission_count2 = 0;
  int teamwork_mission_count3 = 0;
  int teamwork_reward_amount_1 = 0;
  int teamwork_reward_amount_2 = 0;
  int teamwork_reward_amount_3 = 0;
  // Until setdata runs, the milestones already name these targets while their amounts are 0.
  ResultItem::Target teamwork_reward_target_1 = ResultItem::Target::GuildContribution;
  ResultItem::Target teamwork_reward_target_2 = ResultItem::Target::GuildCoin;
  ResultItem::Target teamwork_reward_target_3 = ResultItem::Target::Cash;

  void setdata(const Json& json) override;
  int getMaxTeamworkJoinMember() const;
  // The teamwork milestones, from 0.
  ResultItem::Target getTeamworkRewardTarget(int i) const;
  // Gives 0 for an index outside 0 to 2, as the mission count does.
  int getTeamworkRewardAmount(int i) const;
  int getTeamworkMissionCount(int i) const;
};

struct GuildMemberLobbyStateModel : Bean {
  int id = 0;
  std::string icon_name;
  std::string animation_key;

  void setdata(const Json& json) override;
};

struct GuildColorModel : Bean {
  int color_id = 0;
  std::string type;  // "sigil" or "shape"
  std::string code;

  void setdata(const Json& json) override;
};

// Also the base of GuildThumbModel, so a column added here belongs in this type's setdata, from
// where the pictures get it too.
struct GuildFrameModel : Bean {
  int id = 0;
  int unlock_level = 0;
  // Filled from the column unlock_type.
  Guild::EmblemUnlockType unlockType = Guild::EmblemUnlockType::NONE;

  void setdata(const Json& json) override;
};

/// An emblem's picture, which is unlocked like a frame.
struct GuildThumbModel : GuildFrameModel {
  int hero_id = 0;

  void setdata(const Json& json) override;
};

struct GuildLevelModel : Bean {
  int level = 0;
  int next_exp = 0;
  std::string guildlevel_bonus;
  std::string guildlevel_daily;
  int max_member = 0;

  void setdata(const Json& json) override;
};

// The name and the description are looked up by id at each call, so neither is stored here and id
// must be filled first.
struct GuildResearchModel : Bean {
  int id = 0;
  int unlock_level = 0;
  int max_level = 0;
  // Filled from the column feature_type, and statType from stat_type; renaming either member
  // leaves the data format as it is.
  FeatureType researchType = FeatureType::NONE;
  StatType statType = StatType::None;

  void setdata(const Json& json) override;
  std::string GetName() const;
  std::string GetDesc() const;
};

struct GuildResearchLevelModel : Bean {
  int id = 0;
  int level = 0;
  int contribution = 0;  // what completes the level
  BBNumber value;

  void setdata(const Json& json) override;
};
