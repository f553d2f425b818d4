#pragma once

#include <exception>
#include <functional>
#include <string_view>

namespace engine {

/// The plain, ungated log channel. Lines go to standard error unless a sink is set.
namespace Console {

enum class Level { Trace, Info, Warning, Defect, Error };
using Sink = std::function<void(Level, std::string_view)>;

void write(Level level, std::string_view line);
inline void info(std::string_view line) { write(Level::Info, line); }
inline void warning(std::string_view line) { write(Level::Warning, line); }
/// A flaw in what the game ships: a missing asset or text, or a layout that does not fit. The driver fails on one.
inline void defect(std::string_view line) { write(Level::Defect, line); }
inline void error(std::string_view line) { write(Level::Error, line); }

/// Sends the lines to `sink` from now on, and returns the sink that had them.
Sink redirect(Sink sink);

}  // namespace Console

void reportFailure(std::string_view entry, const std::exception& failure);

/// The net under every entry into game code: a failure is logged once and the game plays on. Returns whether `action`
/// ran to its end.
template <class Action>
bool guarded(std::string_view entry, Action&& action) {
  try {
    action();
    return true;
  } catch (const std::exception& failure) {
    reportFailure(entry, failure);
    return false;
  }
}

}  // namespace engine
