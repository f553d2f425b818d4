#pragma once

#include <string_view>

#include "base/Json.h"

namespace sandbox {

class Call;
struct Reward;

/// A hero as the client reads it, with its battle power. Also for made-up opponents.
Json makeHero(const Call& call, int heroId, int level, int grade, int awake = 0);
/// The magicite that the levels from `from` up to `to` cost a hero or the captain.
Reward magiciteBetween(int from, int to);
/// The battle power of a hero or captain without equipment.
double barePower(const Call& call, int level, int grade, int awake);

const Json& heroModel(const Call& call, int heroId);
/// The hero that the player has won; refuses otherwise. The reference lasts until the next hero or soul is granted.
Json& ownedHero(Call& call, int heroId);
/// Grants the hero, or souls of it when the player has it already. Returns the view that announces it.
Json winHero(Call& call, int heroId);

/// Replies with one hero, its battle power brought up to date.
void sendHero(Call& call, int heroId, std::string_view member = "hero");
/// The same for all heroes.
void sendHeroes(Call& call, std::string_view member = "hero");
/// All heroes and the captain.
void sendRoster(Call& call);

/// Raises a hero's awakening by one, with the crew bonus that it brings. Returns the player's record of that bonus.
Json raiseAwakening(Call& call, Json& hero);
/// Raises the count of a carrying effect, by one unless told otherwise. Returns the player's record of it.
Json addCarryingEffect(Call& call, int effectId, int count = 1);

}  // namespace sandbox
