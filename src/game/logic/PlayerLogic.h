#pragma once

#include "base/Callback.h"
#include "base/Ref.h"

struct PlayerInfo;

/// The account's operations, the periodic save and the periodic check of the clock.
namespace PlayerLogic {

constexpr float AUTO_SAVE_DELAY = 60;

/// Saves every `delay` real seconds from now, in place of any earlier schedule.
void startAutoSave(float delay = AUTO_SAVE_DELAY);
void StopAutoSave();

/// For the one-second tick: about every five minutes it calls `checkServerTime`.
void tickCheckServerTime();
/// Counts the ticks to the next check from nought again, as a session starts with the server's clock just learned.
void restartCheckServerTime();
void checkServerTime();

void resetPlayer();
void GetPlayerInfo(int playerId, Callback<Ref<PlayerInfo>> cb);
void GetPlayerBuff(int buffId, Callback<> cb);

void startNewbieRanking();
void endNewbieRanking();
void refreshNewbieRanking(Callback<> cb = {});
void checkNewbieRanking(Callback<> cb);
void rewardNewbieRanking(Callback<> cb);

/// Signs the player in to the web shop, in the browser.
void getVantoryToken();
/// Fetches what was bought there.
void VantoryUpdate(Callback<> cb = {});

}  // namespace PlayerLogic
