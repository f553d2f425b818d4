#pragma once

#include "platform/Platform.h"

namespace platform {

/// Stand-ins that always answer, tell the player plainly what they are, and contact nobody but the stand-in provider.
Services desktopServices();

/// The stand-in provider's proof of this installation's player of `networkType`: asked of the sandbox once, then kept
/// with the account. Nothing when it cannot be had.
void askStandInProvider(std::string networkType, Callback<std::optional<ProviderProof>> done);

}  // namespace platform
