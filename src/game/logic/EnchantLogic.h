#pragma once

#include <array>
#include <string>

#include "base/BBNumber.h"
#include "base/Callback.h"
#include "game/data/CommonEnum.h"

/// Enchant raises a whole role in stages and their bosses. It runs on the client: a level costs mana at once, and
/// reaches the server with the idle progress.
namespace EnchantLogic {

using Morvek::Role;

constexpr std::array ENCHANT_TYPE_LIST{Role::Tanker, Role::MeleeDealer, Role::RangeDealer, Role::Supporter};

bool isEnchantType(Role role);
int getEnchantLevel(Role role);

/// The bonus at a level, as a fraction; level 0 stands for the role's current one.
BBNumber CalcStatValue(Role role, int level = 0);
/// Computes every role's bonus anew, after the levels have been replaced.
void InitEnchantStat();
/// 0 outside stages and their bosses.
BBNumber GetEnchantStat(Role role);

BBNumber getLevelUpCost(Role role);
BBNumber getAnyLevelUpCost(Role role, int step);
/// Buys as many of the `addValue` levels as the mana pays for, and calls back even when that is none.
void levelUp(Role role, int addValue, Callback<> cb = {});
/// Sends the levels at once when the guide's open step counts them and they meet its goal, which its count on the
/// server does not yet know: as for levels bought while the step before waited to be claimed.
void reportForGuide();

// The loop that keeps raising the cheapest role. It publishes `EnchantAuto` with the role and its bonus before.
bool isAutoLevelUp();
void initAutoEnchant();
void autoLevelUp(bool isActive);
/// Stops the loop but keeps the saved switch. Nothing in the game calls it.
void autoLevelUpPause();
/// Starts the loop again when the saved switch is on. Nothing in the game calls it.
void autoLevelUpRestart();

std::string getEnchantStatStr(Role role);
std::string getEnchantStatStr(BBNumber value);
std::string getEnchantTitle(Role role);
/// Nothing in the game calls it.
std::string getEnchantDesc(Role role);

}  // namespace EnchantLogic
