/*
 * Starts a test battle in a given mode and steps the game until that mode's battle is being
 * played.
 */
#include "drive/Driver.h"
#include "game/combat/flow/CombatMain.h"
#include "game/combat/harness/TestBattles.h"

namespace drive {

void Driver::battle(GameMode mode) {
  constexpr double setUpLimit = 30;
  TestBattles::Start(mode);
  waitUntil([mode] { return CombatMain::gameMode() == mode && CombatMain::isPlaying(); }, "the battle to begin",
            setUpLimit);
}

}  // namespace drive
