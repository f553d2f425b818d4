/*
 * Builds a player's profile in one of two ways: setdata reads it from JSON, while CreatePlayerInfo
 * assembles it from the objects passed in and from the hero, player and arena data sets.
 * CreatePlayerInfo begins with ChangePlayerInfo, which can also be called alone to bring the
 * identity fields of an existing profile up to date.
 */
#include "game/data/player/PlayerInfo.h"

#include "game/data/Table.h"
#include "game/data/arena/PlayerArena.h"
#include "game/data/captain/CaptainView.h"
#include "game/data/guild/Guild.h"
#include "game/data/hero/Hero.h"
#include "game/data/party/PartyView.h"
#include "game/data_set/ArenaDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/PlayerDataSet.h"

void PlayerInfo::setdata(const Json& json) {
  BEAN_FILL(json, player_id, player_name, player_level, tag_id, guild_name, guild_level, guild_frame_id, guild_thumb_id,
            cutscene_id, hero_count, hero_awake_count, return_count, tag_count, best_stage, current_arena_league,
            current_stage_ranking, current_arena_ranking, current_hero_ranking, current_tower_ranking, is_ban);
  captainView = rowOf<CaptainView>(json["captain_view"]);
  stagePartyView = rowOf<PartyView>(json["stage_party_view"]);
  arenaPartyView = rowOf<PartyView>(json["arena_party_view"]);
  wastelandPartyView = rowOf<PartyView>(json["wasteland_party_view"]);
}

// Needs the local player to be loaded, as the result of getPlayer() is dereferenced at once.
bool PlayerInfo::isMyPlayerInfo() const { return player_id == PlayerDataSet::getPlayer()->id; }

void PlayerInfo::ChangePlayerInfo(const Ref<Player>& player) {
  player_id = player->id;
  player_name = player->name;
  player_level = player->level;
  tag_id = player->tag;
}

void PlayerInfo::CreatePlayerInfo(const Ref<Player>& player, const Ref<Guild>& guild,
                                  const Ref<PlayerCaptain>& playerCaptain, const Ref<Party>& stageParty,
                                  const Ref<Party>& arenaParty, const Ref<Party>& wastelandParty) {
  // Kept apart from 0, the value the ranking fields start with.
  constexpr int Unranked = -1;

  ChangePlayerInfo(player);
  guild_name = guild ? guild->name : "";
  guild_level = guild ? guild->level : 0;

  const auto viewOf = [&](const Ref<Party>& party) {
    // A missing party is replaced by an empty one, so GetPlayerPartyView is handed a party object
    // in every case.
    return PartyView::GetPlayerPartyView(party ? party : makeRef<Party>(), playerCaptain);
  };
  // Unlike the guild and the parties, the captain is dereferenced here and must not be null.
  captainView = makeRef<CaptainView>(*playerCaptain);
  stagePartyView = viewOf(stageParty);
  arenaPartyView = viewOf(arenaParty);
  wastelandPartyView = viewOf(wastelandParty);

  const auto heroes = HeroDataSet::getHeroList();
  hero_count = countOf(heroes);
  // Counted from the same list as hero_count: 10 heroes of which 3 are awakened give 10 and 3.
  hero_awake_count = countOf(filtered(heroes, &Hero::isAwaken));
  return_count = player->return_count;
  best_stage = player->max_stage;
  tag_count = countOf(PlayerDataSet::getTagList());

  const auto arena = ArenaDataSet::getPlayerArena();
  // Without arena data the league is 0 and the ranking is -1.
  current_arena_league = arena ? arena->league_id : 0;
  current_arena_ranking = arena ? arena->ranking : Unranked;
  // Of the four rankings, only the arena's has a local source here.
  current_stage_ranking = current_hero_ranking = current_tower_ranking = Unranked;
}
