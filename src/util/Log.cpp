/*
 * Maps log levels to console channels. `write` itself does not filter; `log` asks `passes` first.
 */
#include "util/Log.h"

#include "engine/core/Console.h"
#include "util/Setting.h"

// Compares the levels by number: at WARN, only WARN and ERROR pass.
bool Log::passes(Level level) { return level >= Setting::logLevel; }

void Log::write(Level level, const std::string& line) {
  using Channel = engine::Console::Level;
  switch (level) {
    case Level::TRACE:
      return engine::Console::write(Channel::Trace, line);
    case Level::INFO:
      return engine::Console::write(Channel::Info, line);
    case Level::WARN:
      return engine::Console::write(Channel::Warning, line);
    case Level::ERROR:
      return engine::Console::write(Channel::Error, line);
  }
}
