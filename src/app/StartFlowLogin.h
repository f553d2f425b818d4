#pragma once

#include "engine/core/Routine.h"

namespace StartFlowLogin {

/// The second half of the start-up: logs in, checks for a ban, and fills the data sets with every table and with the
/// player's state. Only tables that have changed, or whose local copy is damaged, are downloaded. Throws
/// `StartStep::Halt` when a server says no.
engine::Routine run();

/// After a start that failed on something it could not read: the tables that the last attempt took from the local
/// copies lose their checksums, so that the next attempt downloads them. A copy may read as a table and still hold what
/// the game cannot use, and nothing else would ever replace it. Only those of the last attempt, so that a failure
/// that downloaded tables do not explain fetches nothing again.
void distrustCachedTables();

/// Undoes what the player's session set up (the request layer's hooks, the daily checks, the fetched banners), so that
/// nothing of a finished session acts on the next one.
void endSession();

/// Loads every table afresh and leaves the cache alone, for a developer's battle that needs no player.
/// Nothing in the game calls it.
engine::Routine loadAllModelRequest_ForTest();

}  // namespace StartFlowLogin
