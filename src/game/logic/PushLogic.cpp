/*
 * Sends the device's push token with the current language, and switches push on or off for one
 * kind of contents. Both replies carry the player's push settings, which AfterUpdate stores.
 */
#include "game/logic/PushLogic.h"

#include "game/data_set/PushDataSet.h"
#include "game/logic/Operation.h"
#include "platform/Platform.h"
#include "util/Locale.h"

namespace PushLogic {
namespace {

using namespace Operation;

Callback<> _setIsPushCb;

void AfterUpdate(const Response& res) { PushDataSet::SetPlayerPush(res.json[PlayerPush::KEY]); }

}  // namespace

void Update() {
  const auto token = platform::services().notifications->pushToken();
  // Without a token there is nothing to register, so no request is sent.
  if (token.empty()) return;
  send("push/update", {{"token", token}, {"locale", Locale::getCurLocaleLang()}}, AfterUpdate, {.background = true});
}

void SetIsPush(PushDataSet::Contents contents, bool isPush, Callback<> cb) {
  _setIsPushCb = std::move(cb);
  send("push/set_is_push", {{"contents", contents}, {"is_push", isPush}}, [](const Response& res) {
    // Stored first, so the callback sees the new settings.
    AfterUpdate(res);
    finishEndFirst(_setIsPushCb);
  });
}

}  // namespace PushLogic
