/*
 * Parses the input into combat effects and calls their getters, so that bad data surfaces there.
 */
#include "fuzz/Fuzzing.h"
#include "game/data/combat/CombatEffectData.h"

void fuzz::attempt(std::string_view input) {
  for (const auto& effect : CombatEffectData::MakeCombatEffectData(input)) {
    effect->GetCheckTrigger();
    effect->GetCondType();
    effect->GetIntValue("Value");
    effect->GetFloatValue("Value");
  }
}
