#pragma once

#include "base/Enum.h"
#include "util/Param.h"

/// How to open `UI::Type::NewRanking`: which board of which page.
struct PageNewRankingScreen {
  NAMED_MEMBER_ENUM(PageState, Player, Guild, Contents);
  /// The boards of the player, contents and newcomers' panels; `None` asks for the panel's own first board.
  NAMED_MEMBER_ENUM(RankingState, None, Promote, Stage, Tower, Arena, Wasteland);
  NAMED_MEMBER_ENUM(GuildRankingState, None, Fame, GuildBoss);

  static Param makeParam(PageState pageState, RankingState playerState, RankingState contentsState,
                         GuildRankingState guildState) {
    return {{"page_state", pageState},
            {"player_state", playerState},
            {"contents_state", contentsState},
            {"guild_state", guildState}};
  }
};
