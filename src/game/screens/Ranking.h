#pragma once

#include "util/Param.h"

/// How to open `UI::Type::NewRanking`: which board of which page.
struct PageNewRankingScreen {
  enum class PageState { None, Player, Contents, Guild };
  enum class PlayerState { None, Stage, Hero, Newbie };
  enum class ContentsState { None, Arena = 1, Stage, Tower, Raid, Wasteland };
  enum class GuildState { None, Fame, Boss };

  static Param makeParam(PageState page, PlayerState player, ContentsState contents, GuildState guild) {
    return {{"page_state", static_cast<int>(page)},
            {"player_state", static_cast<int>(player)},
            {"contents_state", static_cast<int>(contents)},
            {"guild_state", static_cast<int>(guild)}};
  }
};
