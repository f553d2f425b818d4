/*
 * Fills the guild's constants and table rows from JSON and answers lookups on them. The teamwork
 * milestones arrive as numbered columns; the getters gather each set into an array, so that
 * callers can go by an index from 0 and get a neutral value outside it. Research texts are not
 * part of the rows but come from Locale, by keys built from the row's id.
 */
#include "game/data/guild/GuildModel.h"

#include <array>

#include "base/Containers.h"
#include "util/Locale.h"

namespace {

// Gives the value at i, or the fallback when i is negative or past the end: 0 to 2 find a value,
// -1 and 3 do not. The braced lists that the callers pass deduce nothing, so T comes from the
// fallback alone and its type must suit the values.
template <class T>
T milestone(int i, const std::array<T, 3>& values, T fallback) {
  return i >= 0 && i < countOf(values) ? values[i] : fallback;
}

}  // namespace

void GuildModel::setdata(const Json& json) {
  BEAN_FILL(json, create_price, create_req_level, name_change_price, max_teamwork_total_count, max_teamwork_join_member,
            teamwork_mission_count1, teamwork_mission_count2, teamwork_mission_count3, teamwork_reward_amount_1,
            teamwork_reward_amount_2, teamwork_reward_amount_3, teamwork_reward_target_1, teamwork_reward_target_2,
            teamwork_reward_target_3);
}

int GuildModel::getMaxTeamworkJoinMember() const {
  // A limit below 1, which includes the 0 held before setdata, gives way to the number of places.
  return max_teamwork_join_member < 1 ? GuildTeamwork::PlaceCount : max_teamwork_join_member;
}

// The index is one below the column's number: 0 reads teamwork_reward_target_1 and 2 reads
// teamwork_reward_target_3.
ResultItem::Target GuildModel::getTeamworkRewardTarget(int i) const {
  return milestone(i, {teamwork_reward_target_1, teamwork_reward_target_2, teamwork_reward_target_3},
                   ResultItem::Target::None);
}

int GuildModel::getTeamworkRewardAmount(int i) const {
  return milestone(i, {teamwork_reward_amount_1, teamwork_reward_amount_2, teamwork_reward_amount_3}, 0);
}

// A 0 can mean that there is no such milestone as well as that the column holds 0.
int GuildModel::getTeamworkMissionCount(int i) const {
  return milestone(i, {teamwork_mission_count1, teamwork_mission_count2, teamwork_mission_count3}, 0);
}

void GuildMemberLobbyStateModel::setdata(const Json& json) { BEAN_FILL(json, id, icon_name, animation_key); }

void GuildColorModel::setdata(const Json& json) { BEAN_FILL(json, color_id, type, code); }

void GuildFrameModel::setdata(const Json& json) {
  BEAN_FILL(json, id, unlock_level);
  // The column and the member are spelled differently, so this one is read by its explicit name.
  read(json, "unlock_type", unlockType);
}

void GuildThumbModel::setdata(const Json& json) {
  // The override hides the frame's version, so without this call id, unlock_level and unlockType
  // would keep their defaults.
  GuildFrameModel::setdata(json);
  BEAN_FILL(json, hero_id);
}

void GuildLevelModel::setdata(const Json& json) {
  BEAN_FILL(json, level, next_exp, guildlevel_bonus, guildlevel_daily, max_member);
}

void GuildResearchModel::setdata(const Json& json) {
  BEAN_FILL(json, id, unlock_level, max_level);
  read(json, "feature_type", researchType);
  read(json, "stat_type", statType);
}

// Research 7 looks up GUILD.RESEARCH_NAME_7, so a new research row needs texts under its id.
std::string GuildResearchModel::GetName() const { return Locale::get(fmt::format("GUILD.RESEARCH_NAME_{}", id)); }

std::string GuildResearchModel::GetDesc() const { return Locale::get(fmt::format("GUILD.RESEARCH_DESC_{}", id)); }

void GuildResearchLevelModel::setdata(const Json& json) { BEAN_FILL(json, id, level, contribution, value); }
