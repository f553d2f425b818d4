#pragma once

#include "base/Callback.h"
#include "platform/Platform.h"

namespace AccountLogic {

/// Signs in with the provider and ties this account to that sign-in; `onLinked` runs once it is tied. When the sign-in
/// belongs to another account, the player is offered to go on with that one instead.
void Link(platform::SignIn::Provider provider, Callback<> onLinked);

}  // namespace AccountLogic
