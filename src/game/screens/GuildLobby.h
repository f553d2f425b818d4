#pragma once

#include <functional>

/// What the guild lobby leads to but does not own.
namespace GuildLobbyScreens {

/// Shows the guild boss page once "guild_boss/page" has answered; set by that page where it is registered. While it is
/// unset, the lobby's guild boss button says that the page is not open yet.
inline std::function<void()> showGuildBossPage;

}  // namespace GuildLobbyScreens
