/*
 * Signs the player in with a platform provider and has the server link that sign-in to the current
 * account. Link obtains the proof, sendLink sends it, and the reply decides: either the account is
 * adopted and saved at once, or the player is asked whether to switch to it.
 */
#include "game/logic/AccountLogic.h"

#include "control/ui/Choice.h"
#include "game/logic/Operation.h"
#include "game/scene/StartMain.h"
#include "platform/AccountFile.h"
#include "util/Locale.h"
#include "util/Setting.h"

namespace AccountLogic {
namespace {

void adopt(const Setting::Account& account) {
  Setting::account = account;
  AccountFile::save();
}

void offerToSwitch(const Setting::Account& account) {
  // The lambda holds its own copy of the account, since the answer comes after this function has
  // returned. Declining changes nothing.
  const auto answer = [account](bool isWanted) {
    if (!isWanted) return;
    adopt(account);
    StartMain::returnToTitle();
  };
  Choice{.title = Locale::get("ACCOUNT.SWITCH_TITLE"),
         .message = Locale::get("ACCOUNT.SWITCH_MESSAGE"),
         .confirmText = Locale::get("ACCOUNT.SWITCH_CONFIRM"),
         .declineText = Locale::get("COMMON.CANCEL"),
         .done = answer}
      .ask(UI::Type::Confirm);
}

void sendLink(const Setting::Account& account, const Callback<>& onLinked) {
  const auto afterLink = [=](const Response& res) {
    Operation::endOverlay();
    // On this path onLinked does not run, even when the player agrees to switch.
    if (res.json["is_other_account"].asBool()) return offerToSwitch(account);
    adopt(account);
    onLinked();
  };
  Operation::send("auth/link",
                  {{"network_type", account.networkType},
                   {"network_uid", account.networkUid},
                   {"network_token", account.networkToken}},
                  afterLink);
}

}  // namespace

void Link(platform::SignIn::Provider provider, Callback<> onLinked) {
  platform::services().signIn->signIn(provider, [=](std::optional<platform::ProviderProof> proof) {
    // Without a proof nothing is sent and onLinked stays silent.
    if (proof) sendLink({Setting::account.uid, enumName(provider), proof->uid, proof->token}, onLinked);
  });
}

}  // namespace AccountLogic
