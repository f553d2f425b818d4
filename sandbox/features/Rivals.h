#pragma once

#include <functional>

#include "sandbox/core/Call.h"

// Players as others see them, and the made-up ones who fill the arena and the ranking boards.
namespace sandbox {

/// Rivals are numbered from 0, the weakest.
constexpr int RivalCount = 12;
constexpr int FirstRivalId = 9001;

/// "player_id", "name", "level" and "captain_view", which every record of a player starts with.
Json rivalCard(const Call& call, int rival);
Json playerCard(Call& call);
/// The rival with that player id, or -1 for anyone else.
int rivalOf(int playerId);

/// A profile as "player/player_info" sends it: the rival's record, rankings and parties.
Json rivalProfile(const Call& call, int rival);
/// The player's own profile, as others see it.
Json playerProfile(Call& call);

constexpr int SlotCount = 6;

/// The player's party of that type; absent when he has none.
Json ownParty(Call& call, std::string_view type);
/// A party as others see it: "hero_1" to "hero_6" are the heroes themselves.
Json viewOf(const Json& party, const Json& heroes);

/// Sends "rank_BOARD_all" and "rank_BOARD_player", ordered by `column`; `score` gives a rival's card its members.
/// Returns the player's rank, and puts the whole board into `rows` when it is given.
int sendRanking(Call& call, std::string_view board, std::string_view column, const Json& playerRow,
                const std::function<void(Json& card, int rival)>& score, Json* rows = nullptr);

/// The guild of a rival; some have none.
std::string rivalGuildName(int rival);

}  // namespace sandbox
