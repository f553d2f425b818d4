#pragma once

#include "base/BBNumber.h"
#include "base/Callback.h"
#include "base/Ref.h"
#include "engine/core/Routine.h"

struct CombatSkillEffectModel;
struct ResultItem;

/// The engine cores' operations, and the mana that the cores earn.
namespace EngineCoreLogic {

void LevelUp(int coreId, int addLevel, Callback<> cb);
void GetCore(int coreId, Callback<> cb);
/// True while one of the two above waits for its reply, which is when its mana is taken.
bool isManaReserved();

void UnlockParts(int partsId, Callback<> cb);
void LevelUpParts(int partsId, Callback<> cb);
void BuyPartsPiece(int partsId, int count, Callback<> cb);
/// `cb` receives the mana gained.
void ChargeMana(int count, bool isAdv, bool isUseMetal, Callback<BBNumber> cb);
void ChargeMetal(int count, bool isAdv, Callback<RefList<ResultItem>> cb);
void UseChargeMetalTicket(int count, Callback<RefList<ResultItem>> cb);

/// The endless loop that pays the cores' income. It runs on real time, and pays at most one tick a frame.
engine::Routine AddMana();
/// A `ManaEarn` skill effect: so many ticks' income at once.
void AddMana(const CombatSkillEffectModel& effect);
/// The seconds gathered towards the next tick.
float AddManaTime();

}  // namespace EngineCoreLogic
