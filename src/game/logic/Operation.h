#pragma once

#include <string>

#include "base/Ref.h"
#include "control/network/Comm.h"

struct ResultItem;

/// The frame that every server operation shares. A sender stores its callback in its slot and calls `send`; its reply
/// handler stores the members, applies rewards and missions, and calls `finish`.
///
///     void CaptainLogic::JobChange(int presetId, Morvek::Role role, Callback<> cb) {
///       slots._jobChangeCb = std::move(cb);
///       send("captain/job_change", {{"preset_id", presetId}, {"role", role}}, AfterJobChange);
///     }
namespace Operation {

/// Where an operation departs from the frame.
struct Options {
  /// Neither raises the Server overlay nor lowers it on failure.
  bool background = false;
  /// Replaces the common error handling. It must end the overlay: see `silently` and `withPopup`.
  ResponseHandler onFailure;
  /// Runs after the error handling, so that a caller, loop or lock can let go.
  Callback<> afterFailure;
  /// Reads afresh what a claim touched when its reply was lost, since the server may have granted it: a retry would
  /// be refused, and the screens would show the rows and the balance from before.
  Callback<> reread;
};

/// Raises the Server overlay and posts to the game server.
void send(std::string path, Form params, ResponseHandler onSuccess, Options options = {});

void startOverlay();
void endOverlay();

/// Calls back, then lowers the overlay.
template <class... Args, class... Values>
void finish(const Callback<Args...>& slot, Values&&... values) {
  slot(std::forward<Values>(values)...);
  endOverlay();
}

/// Lowers the overlay, then calls back, so that a request sent by the callback keeps its own overlay.
template <class... Args, class... Values>
void finishEndFirst(const Callback<Args...>& slot, Values&&... values) {
  endOverlay();
  slot(std::forward<Values>(values)...);
}

/// Applies the reply's mission block, with its toasts unless `toasts` is false.
void applyMissions(const Response& res, bool toasts = true);

/// How a handler's line departs from the frame's order, where the rewards come after the handler's own members and
/// the mission block after the rewards.
struct Blocks {
  /// Members that the line stores between the rewards and the mission block.
  Callback<> between;
  /// The mission block before the rewards.
  bool missionsFirst = false;
  /// Whether the line applies a mission block at all.
  bool missions = true;
  /// Whether the mission block plays its toasts.
  bool toasts = true;
};

/// Readings of a reply's "result" (those of `ResultItemUtil`): each applies every item, costs and gains alike, and
/// returns what its handler takes from them.
using ReadItems = RefList<ResultItem> (*)(const Response&);
using ReadItem = Ref<ResultItem> (*)(const Response&);

/// Applies the reply's rewards and costs and its mission block, in the frame's order unless `blocks` says otherwise:
/// the one way in which a handler applies a reply's "result". The rewards are applied by `read`, the reading that
/// the handler takes (`ResultItemUtil::setResultItemAndGetAcquireList` for the gains,
/// `ResultItemUtil::setResultItemAndGetAcquireOne` for the single gain), and what it read is returned. Without a
/// reading, every item comes back, costs included, in the reply's order.
RefList<ResultItem> applyResult(const Response& res, const Blocks& blocks = {});
RefList<ResultItem> applyResult(const Response& res, ReadItems read, const Blocks& blocks = {});
Ref<ResultItem> applyResult(const Response& res, ReadItem read, const Blocks& blocks = {});

/// Whether the reply put its goods in the mailbox, rather than crediting them at once: it reports new mail and
/// carries no items of its own.
bool wentToMail(const Response& res);

// The failure handlers in use. Each calls what `slot` holds when the failure arrives, so the slot must be static.

/// Tells nobody but the caller.
ResponseHandler silently(const Callback<>* slot = nullptr);
/// Shows the refusal as a system popup, whatever its status.
ResponseHandler withPopup(const Callback<>* slot = nullptr);

/// What a refusal's text falls back to when "SERVER_" + message has none.
enum class RefusalFallback { Key, Message };

/// The text of "SERVER_" + message, else that key or the bare message. A lost connection, a server error and
/// maintenance have texts of their own.
std::string refusalText(const Response& res, RefusalFallback fallback = RefusalFallback::Key);

}  // namespace Operation
