#pragma once

#include "engine/core/Routine.h"

namespace StartFlowLogin {

/// The second half of the start-up: logs in, checks for a ban, and fills the data sets with every table and with the
/// player's state. Only tables that have changed, or whose local copy is damaged, are downloaded. Throws
/// `StartStep::Halt` when a server says no.
engine::Routine run();

/// Loads every table afresh and leaves the cache alone, for a developer's battle that needs no player.
engine::Routine loadAllModelRequest_ForTest();

}  // namespace StartFlowLogin
