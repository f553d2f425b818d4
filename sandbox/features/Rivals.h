#pragma once

#include <functional>
#include <vector>

#include "sandbox/core/Call.h"

// Players as others see them, and the made-up ones who fill the arena and the ranking boards.
namespace sandbox {

/// Rivals are numbered from 0, the weakest. The regulars, the first `RivalCount`, are the ones met everywhere: friends,
/// guild mates, raiders, chatters and the boards. The arena holds the whole population, enough that each of its leagues
/// is a board of its own; any of them has a card and a profile.
constexpr int RivalCount = 12;
constexpr int PopulationCount = 36;
constexpr int FirstRivalId = 9001;

/// "player_id", "name", "level" and "captain_view", which every record of a player starts with.
Json rivalCard(const Call& call, int rival);
Json playerCard(Call& call);
/// The rival with that player id, or -1 for anyone else.
int rivalOf(int playerId);

/// The league row of the table "arena" that an arena score belongs to.
const Json& arenaLeagueOf(const Call& call, int score);
/// A rival's arena score on the day. Each league holds a fixed crowd of rivals in their order, each on his own
/// stretch of its points, so that he moves a little from day to day and never past his neighbours.
int rivalArenaScore(const Call& call, int rival);

/// A profile as "player/player_info" sends it: the rival's record, his places on the boards, and his parties.
Json rivalProfile(Call& call, int rival);
/// The player's own profile, as others see it.
Json playerProfile(Call& call);

constexpr int SlotCount = 6;

/// The crews that a rival keeps, one a kind of fight.
enum class RivalCrewKind { Arena, Stage, Wasteland, GuildBoss };

/// One of a rival's crews: the higher he ranks, the more and the stronger his heroes. The arena fights this very crew,
/// and his profile shows it, with the power that counts his captain's with his heroes'.
struct RivalCrew {
  Json captain;
  Json heroes = Json::array();
  Json party;
  /// The party as others see it (`viewOf`), its "battle_power" the captain's and the heroes' together.
  Json view;
};
RivalCrew rivalCrew(const Call& call, int rival, RivalCrewKind kind);

/// The player's party of that type; absent when he has none.
Json ownParty(Call& call, std::string_view type);
/// A party as others see it: "hero_1" to "hero_6" are the heroes themselves.
Json viewOf(const Json& party, const Json& heroes);

/// Sends "rank_BOARD_all" and "rank_BOARD_player", ordered by `column`; `score` gives a rival's card its members.
/// Returns the player's rank, and puts the whole board into `rows` when it is given. The board ranks the first
/// `rivals`.
int sendRanking(Call& call, std::string_view board, std::string_view column, const Json& playerRow,
                const std::function<void(Json& card, int rival)>& score, Json* rows = nullptr, int rivals = RivalCount);
/// The board that `sendRanking` sends, ranked, without sending it.
Json rankedBoard(const Call& call, std::string_view column, const Json& playerRow,
                 const std::function<void(Json& card, int rival)>& score, int rivals = RivalCount);
/// The places of the player or of a rival on the boards of the stage reached, of the heroes gathered, of the tower's
/// floors and of the arena's leagues all together, as those boards rank them; -1 for one whom the board leaves out.
int stageRank(Call& call, int playerId);
int heroRank(Call& call, int playerId);
int towerRank(Call& call, int playerId);
int arenaRank(Call& call, int playerId);
/// The place of `playerId` on a ranked board, or -1.
int placeOn(const Json& board, int playerId);
/// The player's guild's place on the fame board, or -1 without a guild.
int guildFameRank(Call& call);

/// The guild of a rival; some have none.
std::string rivalGuildName(int rival);

/// The made-up guilds, numbered from 0, which the rivals belong to.
constexpr int RivalGuildCount = 3;
constexpr int FirstRivalGuildId = 701;

/// The guild that the rival belongs to, or -1.
int guildOfRival(int rival);
/// The guild with that id, or -1 for any other.
int rivalGuildOf(int guildId);
/// The rivals of a guild, its master first.
std::vector<int> rivalGuildMembers(int guild);
/// A guild in the shape that the client reads a guild in ("guild/guild_info", searches, ranking boards): id, name,
/// master, emblem, intro, notice, level, fame and the number of members. Its texts are its players' own.
Json rivalGuild(const Call& call, int guild);
/// The lobby state ("lobby_state_id" of a member's record) that the rival shows his guild: 0, none, for some, who sit
/// down in the guild's lobby; a row of the table "guild" "member_lobby_state_model" for the others.
int rivalLobbyState(int rival);
/// The party that the rival takes against the guild boss, as "guild_boss_party_view" sends it: "player_id" and
/// "hero_1" to "hero_6". It follows from the rival alone, so it is the same on every day and every server.
Json rivalGuildBossParty(const Call& call, int rival);

}  // namespace sandbox

namespace sandbox {

/// One guild boss battle of a rival: when it ended and how many times it purified the boss.
struct RivalBossBattle {
  int rival = 0;
  int64_t at = 0;
  int purified = 0;
};
/// The guild boss battles that the rivals fight between `from` (excluded) and `until` (included), in the order of their
/// time: two or three a day each, at fixed hours. The same times give the same battles.
std::vector<RivalBossBattle> rivalBossBattles(const std::vector<int>& rivals, int64_t from, int64_t until);

}  // namespace sandbox
