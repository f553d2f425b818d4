#pragma once

#include "base/Callback.h"
#include "base/Enum.h"
#include "base/Ref.h"
#include "game/data/guild/Guild.h"
#include "util/Param.h"

struct PlayerGuild;

/// How other features open the guild's screens.
namespace UIGuildUtil {

/// The tabs of `UI::Type::GuildMain`.
NAMED_ENUM(PageGuildMainState, Lobby, Chat, Teamwork, Research, Member);

/// Covers the change with the loading overlay, then opens the guild's page on that tab. Reload the guild first.
void ShowGuildMainUI(PageGuildMainState state = PageGuildMainState::Lobby);
/// Covers the closing: `cb` runs once the overlay is up, and the overlay ends half a second later.
void HideGuildMainUI(Callback<> cb);
/// The home screen's way in: a member reloads his guild and sees its page, anyone else the guild-less page.
void enterGuild();
/// Asks for a guild's details, then shows them in `UI::Type::GuildInfo`. `isRanking` when asked from a ranking.
void showGuildInfo(int guildId, bool isRanking = false);

}  // namespace UIGuildUtil

/// How to open `UI::Type::GuildInfo`: one guild, as "guild/guild_info" gave it.
struct PopupGuildInfoScreen {
  static Param MakeParam(Ref<Guild> guild, RefList<PlayerGuild> memberList, RefList<GuildResearch> researchList,
                         bool isRanking) {
    return {{"guild", std::move(guild)},
            {"member_list", std::move(memberList)},
            {"research_list", std::move(researchList)},
            {"is_ranking", isRanking}};
  }
};

/// How to open `UI::Type::GuildMain`.
struct PageGuildMainScreen {
  static Param MakeParam(UIGuildUtil::PageGuildMainState state) { return {{"state", state}}; }
};

/// How to open `UI::Type::GuildBoss`: `isFromGuildHall` when the guild's hall leads there, so that back returns to
/// the hall rather than to the world map. Opened without it, as after a fight, the page keeps the way back it had.
struct PageGuildBossScreen {
  static Param MakeParam(bool isFromGuildHall) { return {{"from_guild_hall", isFromGuildHall}}; }
};
