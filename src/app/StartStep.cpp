/*
 * Turns callbacks, from server replies and from the player's answers, into routines that the
 * start-up can wait on in turn. A wait for an answer takes a lock, hands out a handler that ends
 * it, and resumes once the lock is released. A failed reply becomes a thrown `Halt` that carries
 * the screen and the text to show.
 */
#include "app/StartStep.h"

#include "base/Text.h"
#include "control/network/Comm.h"
#include "control/ui/UIBase.h"
#include "control/ui/UIManager.h"
#include "engine/ui/Display.h"
#include "game/scene/StartMain.h"
#include "util/Locale.h"
#include "util/Log.h"
#include "util/TimeControl.h"

namespace StartStep {
namespace {

// The first switch holds the statuses that count whatever the body says: a 503 with an unreadable
// body still leads to the maintenance screen.
Halt haltFor(const Response& failure) {
  const auto halt = [](const std::string& message) { return Halt(UI::Type::StartFailure, message); };
  switch (failure.statusCode) {
    case 0:
      return halt(Locale::get("SERVER_comm_error"));
    case 409:
      return halt(Locale::get("SERVER_duplicate_user"));
    case 503:
      return {UI::Type::Maintenance, Locale::get("SERVER_server_in_maintenance")};
  }
  // A body that is not JSON, whatever its status, or a success that cannot be read: the status would say nothing.
  if (failure.message == Comm::ParseError) return halt(Locale::get("TITLE.FAILED_DATA"));
  switch (failure.statusCode) {
    case 401:
    case 403:
      return halt(Comm::textOfRefusal(failure.message, false));
    case 406:
      return halt(Comm::textOfRefusal(failure.message, true));
    default:
      return halt(Locale::getValue("TITLE.FAILED_STATUS", failure.statusCode));
  }
}

}  // namespace

// The handler fills a `Response` it shares with this routine, and `reply` is written only on
// success, so it keeps its old value when this throws.
engine::Routine await(Lock::Key lock, Callback<ResponseHandler> send, Response& reply) {
  const auto arrived = makeRef<Response>();
  // Taken before the send, since a handler that runs within `send` would otherwise end the lock
  // before it starts.
  Lock::start(lock);
  send([arrived, lock](const Response& res) {
    *arrived = res;
    Lock::end(lock);
  });
  co_await Lock::released(lock);
  if (!arrived->success) throw haltFor(*arrived);
  reply = *arrived;
}

engine::Routine request(Lock::Key lock, std::string path, Form params, Response& reply) {
  const auto send = [=](const ResponseHandler& done) {
    // One handler serves both outcomes, so a failure releases the lock too.
    Comm::send({.path = path, .params = params, .onSuccess = done, .onFailure = done, .ownsOverlay = false});
  };
  return await(lock, send, reply);
}

engine::Routine ask(UI::Type screen, Choice choice, bool& isConfirmed) {
  choice.title = Locale::get("TITLE." + text::upper(enumName(screen)));
  choice.canBackOut = false;
  choice.done = [&isConfirmed](bool answer) {
    isConfirmed = answer;
    Lock::end(Lock::Key::title);
  };
  // Must come before `untilTappable`, which returns at once when the lock is not held.
  Lock::start(Lock::Key::title);
  choice.ask(screen);
  co_await untilTappable(screen, "confirmBtn");
  co_await Lock::released(Lock::Key::title);
}

engine::Routine untilTappable(UI::Type screen, std::string button) {
  const auto isTappable = [&] {
    // Looked up again on each check, so no pointer to a screen is kept across frames.
    const auto* shown = UIManager::isActive(screen) ? UIManager::get(screen) : nullptr;
    return shown && ui::Display::canTap(shown->root().child(button));
  };
  while (Lock::onLock(Lock::Key::title) && !isTappable()) co_await engine::nextFrame();
  // For whoever follows the start by its log, as a program that plays the game does: from here a tap answers.
  if (Lock::onLock(Lock::Key::title)) Log::d("The start waits for", enumName(screen), button);
}

engine::Routine tell(std::string message) {
  Lock::start(Lock::Key::title);
  UIManager::showSystemPopup(std::move(message), [] { Lock::end(Lock::Key::title); });
  co_await Lock::released(Lock::Key::title);
}

std::string withEnd(const std::string& message, int64_t endAt) {
  // A negative `endAt` also gives the bare message.
  return endAt > 0 ? Locale::getValue("TITLE.UNTIL", message, TimeControl::getTimeToStrUntilEndNotice(endAt)) : message;
}

void report(int message, float progress) {
  StartMain::SetLoadingText(Locale::get(fmt::format("SYSTEM.LOADING_MESSAGE_{}", message)));
  StartMain::SetLoadingProgress(progress);
}

}  // namespace StartStep
