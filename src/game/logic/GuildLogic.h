#pragma once

#include <string>

#include "base/Callback.h"
#include "game/data/guild/Guild.h"

struct PlayerGuild;

/// The server decides every rule of membership and rank.
namespace GuildLogic {

// Finding a guild.

void recommGuildList(Callback<RefList<Guild>> cb);
void search(const std::string& name, Callback<RefList<Guild>> cb);
using InfoCallback = Callback<Ref<Guild>, RefList<PlayerGuild>, RefList<GuildResearch>>;
void guildInfo(int guildId, InfoCallback cb);
/// For a guild that takes members at once.
void joinGuild(int guildId, Callback<> cb);
/// For a guild that reviews requests.
void sendJoinGuild(int guildId, Callback<> cb);
void cancelRequest(int requestId);

// Founding one.

struct Draft {
  std::string name;
  std::string intro;
  int frameId = 1;
  int thumbId = 1;
  Guild::GuildAccept isAccept = Guild::GuildAccept::Instant;
};
/// Calls back when the server has nothing against the draft.
void checkFirstValid(const Draft& draft, Callback<> cb);
/// Checks the draft, then creates the guild.
void checkValid(const Draft& draft, Callback<> cb);
/// Calls back when the player has confirmed the good news.
void createGuild(const Draft& draft, Callback<> cb);

// As a member.

/// The first of a game day is also the guild's attendance.
void reloadGuild(Callback<> cb);
void refreshPlayerGuild(Callback<> cb);
/// Spends `amount` of the player's contribution.
void research(int researchId, int amount, Callback<> cb);
void ChangeLobbyState(int lobbyState, Callback<> cb);
void leaveGuild();

// Each does nothing while its last request is under way.
void createTeamwork(Callback<> cb);
void joinTeamwork(int teamworkId, Callback<> cb);
void releaseTeamworkLock();

// As master or deputy.

void accept(int requestId);
void reject(int requestId);
/// Nothing in the game calls it.
void rejectAll();
void promoteUser(int targetId, Callback<> cb);
void demoteUser(int targetId, Callback<> cb);
void delegateMaster(int targetId, Callback<> cb);
/// Nothing in the game calls it.
void dismissMaster(Callback<> cb);
void deportUser(int targetId, Callback<> cb);
void ChangeSettingEmblem(int frameId, int thumbId, Callback<> cb);
void ChangeSettingInfo(const std::string& intro, Guild::GuildAccept isAccept, Callback<> cb);
void ChangeNotice(const std::string& notice, Callback<> cb);
void ChangeGuildName(const std::string& name, Callback<> cb);
void breakGuild(Callback<> cb);

}  // namespace GuildLogic
