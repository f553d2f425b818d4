/*
 * Carries out the steps that the game's operations share: sending with an overlay, applying a
 * reply's items and missions in a set order, and handling refusals. send hands the request to Comm
 * and hooks LostReply into its failure path. The applyResult overloads meet in applyIn, which
 * fixes the order, and the failure handlers meet in failureHandler.
 */
#include "game/logic/Operation.h"

#include "control/ui/UIManager.h"
#include "engine/core/Console.h"
#include "game/data_set/MissionDataSet.h"
#include "game/logic/LostReply.h"
#include "game/reward/ResultItemUtil.h"
#include "util/LoadingManager.h"
#include "util/Locale.h"

namespace Operation {
namespace {

// Keeps the slot's address, not its content, so the callback is looked up when the failure
// arrives. The caller is told first, then the player, and the overlay is lowered last.
ResponseHandler failureHandler(const Callback<>* slot, ResponseHandler tell) {
  return [slot, tell](const Response& res) {
    if (slot) engine::guarded("a failure callback", *slot);
    tell(res);
    endOverlay();
  };
}

}  // namespace

void send(std::string path, Form params, ResponseHandler onSuccess, Options options) {
  if (!options.background) startOverlay();
  Comm::send({.path = std::move(path),
              .params = std::move(params),
              .onSuccess = std::move(onSuccess),
              .onFailure = std::move(options.onFailure),
              .afterFailure =
                  [letGo = std::move(options.afterFailure), reread = std::move(options.reread)](const Response& res) {
                    // The caller lets go before the catch-up is considered, and the hook is set
                    // for every request, even without a reread, since a lost reply may also have
                    // changed missions.
                    letGo();
                    LostReply::catchUpAfter(res, reread);
                  },
              .ownsOverlay = !options.background});
}

void startOverlay() { LoadingManager::startLoading(LoadingManager::LoadingType::Server); }
void endOverlay() { LoadingManager::endLoading(LoadingManager::LoadingType::Server); }

void applyMissions(const Response& res, bool toasts) { MissionDataSet::SetCanClearViewList(res, toasts); }

namespace {

// A template because the readings return either a list or a single item. In both orders read runs
// once and between stands in the middle: rewards, between, missions, or with missionsFirst
// missions, between, rewards.
template <class Read>
auto applyIn(const Response& res, Read read, const Blocks& blocks) {
  const auto missions = [&] {
    if (blocks.missions) applyMissions(res, blocks.toasts);
  };
  if (blocks.missionsFirst) {
    missions();
    blocks.between();
    return read(res);
  }
  auto taken = read(res);
  blocks.between();
  missions();
  return taken;
}

}  // namespace

RefList<ResultItem> applyResult(const Response& res, const Blocks& blocks) {
  return applyIn(res, ResultItemUtil::setResultItemList, blocks);
}

RefList<ResultItem> applyResult(const Response& res, ReadItems read, const Blocks& blocks) {
  return applyIn(res, read, blocks);
}

// The return type of read selects this overload over the list one.
Ref<ResultItem> applyResult(const Response& res, ReadItem read, const Blocks& blocks) {
  return applyIn(res, read, blocks);
}

// New mail with an empty result gives true; new mail with two items gives false, as does a reply
// without the flag.
bool wentToMail(const Response& res) {
  return res.json["mail_is_exist"].asBool(false) && res.json["result"].size() == 0;
}

ResponseHandler silently(const Callback<>* slot) { return failureHandler(slot, nullptr); }

ResponseHandler withPopup(const Callback<>* slot) {
  return failureHandler(
      slot, [](const Response& res) { UIManager::showSystemPopup(refusalText(res, RefusalFallback::Message)); });
}

std::string refusalText(const Response& res, RefusalFallback fallback) {
  // The status is checked before the message, so a 500 shows the server error text whatever its
  // message says.
  if (res.statusCode == 500) return Locale::get("SERVER_internal_server_error");
  if (res.statusCode == 503) return Locale::get("SERVER_server_in_maintenance");
  if (res.statusCode == 0) return Locale::get("SERVER_comm_error");
  if (res.message == Comm::ClockAhead) return Comm::textOfRefusal(res.message, true);
  const std::string key = "SERVER_" + res.message;
  // For a message FOO without a text, Key gives SERVER_FOO and Message gives FOO.
  return Locale::get(key, fallback == RefusalFallback::Message ? res.message : key);
}

}  // namespace Operation
