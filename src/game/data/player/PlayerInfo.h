/*
 * Declares a player's profile as a flat record of identity, guild, counts and rankings, plus views
 * of the captain and three parties.
 */
#pragma once

#include <string>

#include "game/data/Bean.h"

// Declarations are enough here because these types appear only inside Ref; code that reads through
// such a Ref needs the full header.
struct CaptainView;
struct Guild;
struct Party;
struct PartyView;
struct Player;
struct PlayerCaptain;

/// A player's profile.
struct PlayerInfo : Bean {
  static constexpr auto KEY = "player_info";

  int player_id = 0;
  std::string player_name;
  int player_level = 0;
  int tag_id = 0;
  std::string guild_name;
  int guild_level = 0;
  int guild_frame_id = 0;
  int guild_thumb_id = 0;
  int cutscene_id = 0;
  int hero_count = 0;
  int hero_awake_count = 0;
  int return_count = 0;
  int tag_count = 0;
  int best_stage = 0;
  int current_arena_league = 0;
  // CreatePlayerInfo writes -1 for a ranking it has no value for, so 0 does not mean the same.
  int current_stage_ranking = 0;
  int current_arena_ranking = 0;
  int current_hero_ranking = 0;
  int current_tower_ranking = 0;
  bool is_ban = false;
  // Empty until setdata or CreatePlayerInfo has run.
  Ref<CaptainView> captainView;
  Ref<PartyView> stagePartyView;
  Ref<PartyView> arenaPartyView;
  Ref<PartyView> wastelandPartyView;

  void setdata(const Json& json) override;

  bool isMyPlayerInfo() const;
  // Copies the id, name, level and tag; the guild, views, counts and rankings keep their values.
  void ChangePlayerInfo(const Ref<Player>& player);
  /// Fills in the player's own profile. The guild and the parties may be empty.
  void CreatePlayerInfo(const Ref<Player>& player, const Ref<Guild>& guild, const Ref<PlayerCaptain>& playerCaptain,
                        const Ref<Party>& stageParty, const Ref<Party>& arenaParty, const Ref<Party>& wastelandParty);
};
