/*
 * Fills the guild records from JSON and answers what the guild screens ask: owned emblem parts,
 * titles of board lines and the state of teamwork calls. A board line stores just a `teamwork_id`;
 * the teamwork itself is fetched from `GuildDataSet` at each question, so the answer follows its
 * current state. A teamwork has a fixed row of places in which 0 means free, and the tests for
 * joining and completeness rest on that. Questions about the player's own part read the player
 * data sets, which must be filled by then.
 */
#include "game/data/guild/Guild.h"

#include <algorithm>
#include <map>

#include "base/Containers.h"
#include "base/Text.h"
#include "game/data/Table.h"
#include "game/data/captain/CaptainView.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/player/PlayerGuild.h"
#include "game/data_set/GuildDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "util/Locale.h"
#include "util/TimeControl.h"

void Guild::setdata(const Json& json) {
  BEAN_FILL(json, id, name, leader_id, leader_name, frame_id, thumb_id, intro, notice, level, exp, prev_exp, next_exp,
            fame, member, max_member, create_at, attendance_reward, fame_rank, boss_rank, total_teamwork,
            teamwork_refresh_at, next_name_change_at);
  read(json, "frame_list", frameList);
  read(json, "thumb_list", thumbList);
  read(json, "guild_accept", guildAccept);
}

bool Guild::isHaveFrame(int frameId) const { return contains(frameList, frameId); }

bool Guild::isHaveThumb(int thumbId) const { return contains(thumbList, thumbId); }

bool Guild::isEqual(const Guild& guild) const {
  const auto shown = [](const Guild& g) {
    // `std::tie` makes a tuple of references, so the fields are compared without being copied. A
    // field left out here, such as `fame` or the emblem lists, does not make two guilds differ.
    return std::tie(g.id, g.name, g.leader_id, g.leader_name, g.frame_id, g.thumb_id, g.intro, g.guildAccept, g.level,
                    g.exp, g.notice, g.member, g.total_teamwork);
  };
  return shown(*this) == shown(guild);
}

Ref<Guild> Guild::Clone() const {
  // The copy constructor takes over all fields, the emblem lists included, and the lines after it
  // reset a few. A new field is therefore copied unless it is reset here too.
  auto copy = makeRef<Guild>(*this);
  copy->fame = copy->fame_rank = copy->boss_rank = 0;
  copy->next_name_change_at = 0;
  return copy;
}

void GuildBoard::setdata(const Json& json) {
  ChatLine::setdata(json);
  BEAN_FILL(json, teamwork_id, action_type);
}

std::string GuildBoard::returnActionString() const {
  using enum ActionType;
  // Built once, at the first call, and it holds keys rather than texts, so the text is looked up
  // anew each time. Kinds missing from the map, such as `Message` or `Stamp`, end in an empty
  // string.
  static const std::map<ActionType, std::string> titles{{Join, "GUILD.BOARD_JOIN_TITLE"},
                                                        {Attendance, "GUILD.BOARD_ATTENDANCE_TITLE"},
                                                        {Dismiss, "GUILD.BOARD_DISMISS_TITLE"},
                                                        {Deport, "GUILD.BOARD_DEPORT_TITLE"},
                                                        {Quit, "GUILD.BOARD_QUIT_TITLE"},
                                                        {Delegate, "GUILD.BOARD_DELEGATE_TITLE"},
                                                        {Promote, "GUILD.BOARD_PROMOTE_TITLE"},
                                                        {Demote, "GUILD.BOARD_DEMOTE_TITLE"},
                                                        {TeamworkJoin, "GUILD.BOARD_TEAMWORK_JOIN_TITLE"},
                                                        {Levelup, "GUILD.BOARD_LEVELUP_TITLE"},
                                                        {HeroGacha, "GUILD.BOARD_HERO_GACHA_TITLE"},
                                                        {HeroAwake, "GUILD.BOARD_HERO_AWAKE_TITLE"}};
  const auto* key = findIn(titles, action_type);
  return key ? Locale::get(*key) : "";
}

bool GuildBoard::isViewTeamwork() const {
  const auto teamwork = GuildDataSet::getGuildTeamwork(teamwork_id);
  if (!teamwork || !teamwork->isViewChatTeamwork()) return false;
  const auto taken = std::ranges::count_if(teamwork->dataList, [](int memberId) { return memberId != 0; });
  // The limit comes from the guild model and not from `PlaceCount`. With places 5, 0 and 9, two
  // are taken, so the line still offers a place if the limit is 3 but not if it is 2.
  return taken < GuildDataSet::getGuildModel()->getMaxTeamworkJoinMember();
}

void GuildRequestMsg::setdata(const Json& json) {
  BEAN_FILL(json, id, guild_id, player_id, player_name, player_level, tag, send_at, guild_name, guild_level, frame_id,
            thumb_id);
  captainView = rowOf<CaptainView>(json["captain_view"]);
}

void GuildResearch::setdata(const Json& json) { BEAN_FILL(json, guild_id, research_id, level, exp); }

void GuildTeamwork::setdata(const Json& json) {
  BEAN_FILL(json, id, guild_id, create_id, create_name, create_at, expire_at, expire);
  const auto pieces = text::split(json["data"].text(""), ",");
  // The smaller count bounds the loop, so surplus pieces are ignored and a short text does not
  // read past its end. Places without a piece keep their value, which is 0 in a new object. An
  // empty piece also means a free place: "12,,7" becomes 12, 0 and 7.
  for (int i = 0; i < std::min(countOf(pieces), PlaceCount); ++i) {
    dataList[i] = pieces[i].empty() ? 0 : text::toInt(pieces[i]);
  }
}

bool GuildTeamwork::isAlreadyJoin() const { return contains(dataList, PlayerDataSet::getPlayer()->id); }

bool GuildTeamwork::isAbleJoin() const {
  // Three things must hold: the player has no place yet, the call is still open, and the player's
  // own `teamwork_join_at` time has passed.
  return !isAlreadyJoin() && isViewChatTeamwork() &&
         TimeControl::nowIsAfter(GuildDataSet::getPlayerGuild()->teamwork_join_at);
}

int GuildTeamwork::getMember() const { return PlaceCount; }

bool GuildTeamwork::isComplete() const { return !contains(dataList, 0); }

// Both the flag and the clock can close a call, so it stops being shown once `expire_at` has
// passed, even if `expire` is still false in the data held here.
bool GuildTeamwork::isViewChatTeamwork() const { return !expire && !TimeControl::nowIsAfter(expire_at); }
