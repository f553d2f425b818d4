/*
 * Keeps the guild tables and, apart from them, what replies have said about the player's guild:
 * members, teamworks, research, requests, chat and rewards. initModel fills the tables and empties
 * the rest, so it has to run before replies are applied. The setters pick their own keys out of a
 * reply, and the getters look up rows by id or hand out lists. Membership checks go through
 * getGuildMember, with isMe telling the player apart from the others. The last functions turn ids
 * and enums into texts and sprites.
 */
#include "game/data_set/GuildDataSet.h"

#include <algorithm>
#include <string_view>
#include <tuple>
#include <utility>

#include "base/Containers.h"
#include "game/data/Table.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/player/PlayerGuild.h"
#include "game/data_set/Display.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/reward/ResultItem.h"
#include "util/Locale.h"

namespace GuildDataSet {
namespace {

constexpr int MaxBoardLines = 100;

struct Tables {
  Ref<GuildModel> constants;
  Table<GuildFrameModel, &GuildFrameModel::id> frames;
  Table<GuildThumbModel, &GuildThumbModel::id> thumbs;
  Table<GuildColorModel, &GuildColorModel::color_id> colors;
  Table<GuildLevelModel, &GuildLevelModel::level> levels;
  Table<GuildResearchModel, &GuildResearchModel::id> research;
  Table<GuildResearchLevelModel, &GuildResearchLevelModel::id, &GuildResearchLevelModel::level> researchLevels;
  Table<GuildMemberLobbyStateModel, &GuildMemberLobbyStateModel::id> lobbyStates;
} tables;

struct State {
  Ref<Guild> guild;
  // The player's own record, separate from any row for the player in members. Each has its own
  // setter, and leaveGuild clears the members but not this.
  Ref<PlayerGuild> playerGuild;
  Table<PlayerGuild, &PlayerGuild::player_id> members;
  Table<GuildTeamwork, &GuildTeamwork::id> teamworks;
  Table<GuildResearch, &GuildResearch::research_id> research;
  RefList<GuildRequestMsg> myRequests;
  RefList<GuildRequestMsg> requests;
  RefList<GuildBoard> board;
  RefList<ResultItem> rewards;
  RefList<ResultItem> attendanceRewards;
  bool isReward = false;
} state;

bool isMe(int playerId) { return playerId == PlayerDataSet::getPlayer()->id; }

// Sigil and shape colours share one table, so an id alone does not tell the kind. An id of the
// wrong kind gives null, just like an unknown one.
Ref<GuildColorModel> colorOfType(int id, std::string_view type) {
  const auto color = getColorModel(id);
  return color && color->type == type ? color : nullptr;
}

}  // namespace

void initModel(const Json& json) {
  const Json set = json["guild_model_set"];
  // Leaves before the reset, so a reply without the set costs neither the loaded tables nor the
  // guild.
  if (!set) return;
  // Requests, chat and rewards go along with the guild, so guild replies have to be applied after
  // the model data.
  state = {};
  tables = {};
  replaceFrom(tables.constants, set["guild_model"]);
  tables.frames.load(set["frame_model"]);
  tables.thumbs.load(set["thumb_model"]);
  tables.colors.load(set["color_model"]);
  tables.levels.load(set["level_model"]);
  tables.research.load(set["research_model"]);
  tables.researchLevels.load(set["research_level_model"]);
  tables.lobbyStates.load(set["member_lobby_state_model"]);
}

Ref<GuildModel> getGuildModel() { return tables.constants; }

Ref<GuildLevelModel> GetLevelModel(int level) { return tables.levels.find(level); }

RefList<GuildLevelModel> getLevelModelList() { return tables.levels.list(); }

Ref<GuildFrameModel> GetFrameModel(int id) { return tables.frames.find(id); }

RefList<GuildFrameModel> GetFrameModelList() { return tables.frames.list(); }

Ref<GuildThumbModel> GetThumbModel(int id) { return tables.thumbs.find(id); }

RefList<GuildThumbModel> GetThumbModelList() { return tables.thumbs.list(); }

Ref<GuildColorModel> getColorModel(int id) { return tables.colors.find(id); }

RefList<GuildColorModel> getColorModelList() { return tables.colors.list(); }

Ref<GuildColorModel> getSigilColorModel(int id) { return colorOfType(id, "sigil"); }

Ref<GuildColorModel> getShapeColorModel(int id) { return colorOfType(id, "shape"); }

Ref<GuildResearchModel> getResearchModel(int researchId) { return tables.research.find(researchId); }

RefList<GuildResearchModel> getResearchModelList() { return tables.research.list(); }

Ref<GuildResearchLevelModel> getResearchLevelModel(int researchId, int level) {
  return tables.researchLevels.find(researchId, level);
}

Ref<GuildMemberLobbyStateModel> GetLobbyStateModel(int id) { return tables.lobbyStates.find(id); }

RefList<GuildMemberLobbyStateModel> GetLobbyStateModelList() { return tables.lobbyStates.list(); }

void initGuild(const Json& json) {
  setGuild(json);
  setPlayerGuild(json);
  setGuildMemberList(json);
  setGuildResearchList(json);
}

void setGuild(const Json& json) { replaceFrom(state.guild, json["guild"]); }

void setPlayerGuild(const Json& json) { replaceFrom(state.playerGuild, json["player_guild"]); }

// An empty list is passed over like a missing one, so this cannot clear the members. That is left
// to leaveGuild, removeMemberOne and initModel.
void setGuildMemberList(const Json& json) {
  if (const Json rows = json["guild_member_list"]; rows.size() > 0) state.members.load(rows);
}

void setGuildResearchList(const Json& json) { state.research.merge(json["guild_research"]); }

void setTeamworkList(const Json& json) {
  const auto teamworks = rowsOf<GuildTeamwork>(json["guild_teamwork_list"]);
  if (!teamworks.empty()) clearTeamworkList();
  for (const auto& teamwork : teamworks) {
    // The table was emptied just before, so this check can meet only ids from the same reply. Of
    // two rows with id 7, the first stays and the second is skipped.
    if (!getGuildTeamwork(teamwork->id)) addGuildTeamwork(teamwork);
  }
}

void updateGuildBoardList(const Json& json) {
  if (const Json rows = json["message_all"]; rows.size() > 0) state.board = rowsOf<GuildBoard>(rows);
}

void setMyRequestList(const Json& json) { state.myRequests = rowsOf<GuildRequestMsg>(json["my_request_list"]); }

void setRequestList(const Json& json) { state.requests = rowsOf<GuildRequestMsg>(json["request_list"]); }

void addGuildTeamwork(const Ref<GuildTeamwork>& teamwork) { state.teamworks.put(teamwork); }

// With the guild null, IsGuildMember says no to every id from here on. The reward lists and their
// flag stay as well.
void leaveGuild() {
  state.guild = nullptr;
  state.teamworks.clear();
  state.research.clear();
  state.members.clear();
}

void removeMemberOne(int targetId) { state.members.erase(targetId); }

void clearTeamworkList() { state.teamworks.clear(); }

void clearRequestList() { state.requests.clear(); }

void clearChat() { state.board.clear(); }

void deQueueGuildBoard() {
  // A board of 103 lines needs three calls to get back to 100, and at 100 a call does nothing.
  if (countOf(state.board) > MaxBoardLines) state.board.erase(state.board.begin());
}

Ref<Guild> getGuild() { return state.guild; }

Ref<PlayerGuild> getPlayerGuild() { return state.playerGuild; }

Ref<PlayerGuild> getGuildMember(int memberId) { return state.members.find(memberId); }

RefList<PlayerGuild> getAllGuildMembers() { return state.members.list(); }

RefList<PlayerGuild> getGuildMemberList() {
  return filtered(state.members.list(), [](const auto& member) { return !isMe(member->player_id); });
}

bool IsGuildMember(int playerId, bool containsMe) {
  // Without a guild the answer is no before any lookup. containsMe lifts the exclusion of the
  // player but grants nothing: the player's id must still be found in members.
  return state.guild && (containsMe || !isMe(playerId)) && getGuildMember(playerId);
}

Ref<PlayerGuild> GetBestMonthlyFameGuildMember() {
  // std::ranges::max has no defined result for an empty range, so an empty table has to be caught
  // first.
  if (state.members.empty()) return nullptr;
  return std::ranges::max(state.members.list(), {}, [](const auto& member) {
    // Tuples compare from left to right, so a later field matters only on a tie in those before
    // it. join_at is negated because the largest tuple wins: with equal fame, join times 100 and
    // 200 become -100 and -200, and the member who joined at 100 is picked.
    return std::tuple(member->month_fame, member->fame, -member->join_at);
  });
}

Ref<GuildResearch> getGuildResearch(int researchId) { return state.research.find(researchId); }

RefList<GuildResearch> getGuildResearch() { return state.research.list(); }

int getCurResearchLevel(int researchId) {
  const auto research = getGuildResearch(researchId);
  return research ? research->level : 0;
}

int getCurResearchExp(int researchId) {
  const auto research = getGuildResearch(researchId);
  return research ? research->exp : 0;
}

// Takes two lookups: the guild's row gives the current level, and the id with that level gives the
// model row. If either is missing, the result is a default BBNumber.
BBNumber getCurResearchValue(int researchId) {
  const auto research = getGuildResearch(researchId);
  const auto level = research ? getResearchLevelModel(researchId, research->level) : nullptr;
  return level ? level->value : BBNumber();
}

Ref<GuildTeamwork> getGuildTeamwork(int teamworkId) { return state.teamworks.find(teamworkId); }

RefList<GuildTeamwork> teamworkList() { return state.teamworks.list(); }

Ref<GuildBoard> getAbleJoinTeamworkMessage() {
  // The player's record must be set by the time a teamwork passes the first two tests, since its
  // id is read without a check. The last test drops teamworks whose creator is not in members.
  const auto teamwork = firstWhere(teamworkList(), [](const auto& open) {
    return open->isViewChatTeamwork() && !open->isAlreadyJoin() && open->create_id != state.playerGuild->player_id &&
           getGuildMember(open->create_id);
  });
  if (!teamwork) return nullptr;
  auto line = makeRef<GuildBoard>();
  // The line is built from the teamwork and not added to the board, so each call makes a new one,
  // with -1 in place of a chat id.
  line->chat_id = -1;
  line->action_type = GuildBoard::ActionType::Teamwork;
  line->player_id = teamwork->create_id;
  line->create_at = teamwork->create_at;
  line->target_name_1 = teamwork->create_name;
  line->teamwork_id = teamwork->id;
  return line;
}

RefList<GuildBoard> getGuildBoardList() { return state.board; }

RefList<GuildRequestMsg> getRequestList() { return state.requests; }

RefList<GuildRequestMsg> getMyRequestList() { return state.myRequests; }

bool isSendRequest() { return !state.myRequests.empty(); }

bool isSendRequestGuild(int guildId) {
  return std::ranges::any_of(state.myRequests, [&](const auto& request) { return request->guild_id == guildId; });
}

void setGuildRewardList(RefList<ResultItem> rewards) { state.rewards = std::move(rewards); }

RefList<ResultItem> getGuildRewardList() { return state.rewards; }

void setGuildAttendenceRewardList(RefList<ResultItem> rewards) { state.attendanceRewards = std::move(rewards); }

RefList<ResultItem> getGuildAttendenceRewardList() { return state.attendanceRewards; }

bool isGetReward() { return state.isReward; }

void setIsReward(bool flag) { state.isReward = flag; }

bool IsEmblemUnlock(Guild::EmblemUnlockType unlockType, int unlockValue, const Ref<Guild>& guild) {
  // A Level emblem needs a guild at or above unlockValue: for 5, a guild of level 5 passes, while
  // level 4 or no guild fails. With NONE neither value nor guild matters, and other types stay
  // locked.
  if (unlockType == Guild::EmblemUnlockType::Level) return guild && guild->level >= unlockValue;
  return unlockType == Guild::EmblemUnlockType::NONE;
}

std::string GetAcceptTypeStr(Guild::GuildAccept acceptType) {
  switch (acceptType) {
    case Guild::GuildAccept::Instant:
      return Locale::get("GUILD.CREATE_APPLY_TYPE_INSTANT");
    case Guild::GuildAccept::Apply:
      return Locale::get("GUILD.CREATE_APPLY_TYPE_REQUEST");
    case Guild::GuildAccept::Reject:
      return Locale::get("GUILD.CREATE_APPLY_TYPE_REJECT");
    default:
      return "";
  }
}

std::string GetGuildNameStr(const std::string& guildName) {
  return guildName.empty() ? Locale::get("USERINFO.NO_GUILD") : guildName;
}

std::string GetLobbyStateName(int id) { return textFor("GUILD.MEMBER_LOBBY_STATE_{}", id); }

/// None for a state that the table lacks.
engine::Sprite GetLobbyStateEmoji(int id) {
  if (!GetLobbyStateModel(id)) return {};
  return spriteFor(AtlasName::BASE_POINT, "icon_member_state_{}", id);
}

engine::Sprite GetFrameSprite(int id) { return spriteFor(AtlasName::GUILD_EMBLEM, "Img_GuildFrame_List_{}", id); }

// These sprites are named after the hero, not the thumb, hence the lookup: thumb 3 with hero_id 12
// gives Dialog_Thum_12_1. An unknown id gives an empty sprite.
engine::Sprite GetThumbSprite(int id) {
  const auto thumb = GetThumbModel(id);
  if (!thumb) return {};
  return spriteFor(AtlasName::DIALOG_THUMBNAIL, "Dialog_Thum_{}_1", thumb->hero_id);
}

}  // namespace GuildDataSet
