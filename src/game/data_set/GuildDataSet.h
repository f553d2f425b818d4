#pragma once

#include <string>

#include "base/BBNumber.h"
#include "engine/assets/Sprite.h"
#include "game/data/guild/Guild.h"

struct GuildColorModel;
struct GuildFrameModel;
struct GuildLevelModel;
struct GuildMemberLobbyStateModel;
struct GuildModel;
struct GuildResearchLevelModel;
struct GuildResearchModel;
struct GuildThumbModel;
struct PlayerGuild;
struct ResultItem;

namespace GuildDataSet {

/// Loads the tables, and forgets the player's guild.
void initModel(const Json& json);
Ref<GuildModel> getGuildModel();
Ref<GuildLevelModel> GetLevelModel(int level);
/// Nothing in the game calls it.
RefList<GuildLevelModel> getLevelModelList();
Ref<GuildFrameModel> GetFrameModel(int id);
RefList<GuildFrameModel> GetFrameModelList();
Ref<GuildThumbModel> GetThumbModel(int id);
RefList<GuildThumbModel> GetThumbModelList();
// Other names of the same two lists. Nothing in the game calls them:
inline RefList<GuildFrameModel> getSigilModelList() { return GetFrameModelList(); }
inline RefList<GuildThumbModel> getShapeModelList() { return GetThumbModelList(); }
Ref<GuildColorModel> getColorModel(int id);
RefList<GuildColorModel> getColorModelList();
// A colour of the one kind, or null for a colour of the other. Nothing in the game calls them.
Ref<GuildColorModel> getSigilColorModel(int id);
Ref<GuildColorModel> getShapeColorModel(int id);
Ref<GuildResearchModel> getResearchModel(int researchId);
RefList<GuildResearchModel> getResearchModelList();
Ref<GuildResearchLevelModel> getResearchLevelModel(int researchId, int level);
Ref<GuildMemberLobbyStateModel> GetLobbyStateModel(int id);
RefList<GuildMemberLobbyStateModel> GetLobbyStateModelList();

// Each takes a whole reply and keeps what that lacks. An empty list of members, teamworks or lines counts as lacking.
void initGuild(const Json& json);
void setGuild(const Json& json);
void setPlayerGuild(const Json& json);
void setGuildMemberList(const Json& json);
void setGuildResearchList(const Json& json);
void setTeamworkList(const Json& json);
void updateGuildBoardList(const Json& json);
// These two empty their list when the reply lacks it.
void setMyRequestList(const Json& json);
void setRequestList(const Json& json);
void addGuildTeamwork(const Ref<GuildTeamwork>& teamwork);

/// The membership record, the requests and the chat stay.
void leaveGuild();
void removeMemberOne(int targetId);
void clearTeamworkList();
void clearRequestList();
void clearChat();
/// Drops the oldest line of a board that holds more than 100, one a call. Nothing in the game calls it.
void deQueueGuildBoard();

/// Empty while the player is in none.
Ref<Guild> getGuild();
/// Outlives the membership.
Ref<PlayerGuild> getPlayerGuild();
Ref<PlayerGuild> getGuildMember(int memberId);
/// Nothing in the game calls it: the screens list members without the player; tests count all that loaded.
RefList<PlayerGuild> getAllGuildMembers();
/// Without the player.
RefList<PlayerGuild> getGuildMemberList();
bool IsGuildMember(int playerId, bool containsMe);
/// By the month's fame, then all fame, then seniority.
Ref<PlayerGuild> GetBestMonthlyFameGuildMember();

Ref<GuildResearch> getGuildResearch(int researchId);
/// Nothing in the game calls it.
RefList<GuildResearch> getGuildResearch();
int getCurResearchLevel(int researchId);
int getCurResearchExp(int researchId);
BBNumber getCurResearchValue(int researchId);

Ref<GuildTeamwork> getGuildTeamwork(int teamworkId);
RefList<GuildTeamwork> teamworkList();
/// A chat line for the first running teamwork of another member that the player has not joined, full or not.
/// Nothing in the game calls it.
Ref<GuildBoard> getAbleJoinTeamworkMessage();
/// Oldest first.
RefList<GuildBoard> getGuildBoardList();
/// What the guild has received.
RefList<GuildRequestMsg> getRequestList();
/// What the player has sent.
RefList<GuildRequestMsg> getMyRequestList();
bool isSendRequest();
bool isSendRequestGuild(int guildId);

// The rewards of a reply, kept for a popup once the handler has applied them.
void setGuildRewardList(RefList<ResultItem> rewards);
RefList<ResultItem> getGuildRewardList();
void setGuildAttendenceRewardList(RefList<ResultItem> rewards);
RefList<ResultItem> getGuildAttendenceRewardList();
/// Whether the day's attendance reward has yet to be shown.
bool isGetReward();
void setIsReward(bool flag);

/// Nothing in the game calls it.
bool IsEmblemUnlock(Guild::EmblemUnlockType unlockType, int unlockValue, const Ref<Guild>& guild);
std::string GetAcceptTypeStr(Guild::GuildAccept acceptType);
std::string GetGuildNameStr(const std::string& guildName);
std::string GetLobbyStateName(int id);
engine::Sprite GetLobbyStateEmoji(int id);
engine::Sprite GetFrameSprite(int id);
engine::Sprite GetThumbSprite(int id);

}  // namespace GuildDataSet
