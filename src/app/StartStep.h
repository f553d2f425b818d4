#pragma once

#include <stdexcept>
#include <string>

#include "control/network/Response.h"
#include "control/ui/Choice.h"
#include "control/ui/UIType.h"
#include "engine/core/Routine.h"
#include "util/Form.h"
#include "util/Lock.h"

/// What the steps of the start-up share.
namespace StartStep {

/// Ends an attempt to start, with what to tell the player.
struct Halt : std::runtime_error {
  Halt(UI::Type screen, const std::string& message, std::string link = {})
      : std::runtime_error(message), screen(screen), link(std::move(link)) {}

  UI::Type screen;
  /// A page that tells more, if there is one.
  std::string link;
};

/// Holds `lock` from the call of `send` until the handler that `send` is given has the reply. Throws `Halt` for a
/// failure. `reply` must outlive the wait.
engine::Routine await(Lock::Key lock, Callback<ResponseHandler> send, Response& reply);
/// The same for one request to the game server.
engine::Routine request(Lock::Key lock, std::string path, Form params, Response& reply);

/// Asks with the title TITLE.<SCREEN>, which the player cannot back out of, and waits for the answer.
engine::Routine ask(UI::Type screen, Choice choice, bool& isConfirmed);

/// While the start waits for the player on `screen` (`Lock::Key::title` held), waits until its button can be tapped,
/// and logs that it can.
engine::Routine untilTappable(UI::Type screen, std::string button);

/// Shows the message in a notice and waits until the player has read it.
engine::Routine tell(std::string message);

/// The message, and a line that tells when the trouble ends unless `endAt` is 0.
std::string withEnd(const std::string& message, int64_t endAt);

/// Puts SYSTEM.LOADING_MESSAGE_`message` and the progress, from 0 to 1, on the loading canvas.
void report(int message, float progress);

}  // namespace StartStep
