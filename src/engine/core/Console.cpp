/*
 * Passes each line to one replaceable sink, which writes to standard error until `redirect` swaps
 * it; `reportFailure` sends exceptions down the same path.
 */
#include "engine/core/Console.h"

#include <cstdio>
#include <utility>

#include <fmt/format.h>

namespace engine {
namespace {

// Built on first use, so code running during static initialisation finds a sink too.
Console::Sink& currentSink() {
  static Console::Sink sink = [](Console::Level level, std::string_view line) {
    // Indexed by `Level`, so the order must match that enum.
    constexpr const char* labels[] = {"trace", "info", "warning", "defect", "error"};
    std::fputs(fmt::format("[{}] {}\n", labels[static_cast<int>(level)], line).c_str(), stderr);
  };
  return sink;
}

}  // namespace

void Console::write(Level level, std::string_view line) { currentSink()(level, line); }

Console::Sink Console::redirect(Sink sink) { return std::exchange(currentSink(), std::move(sink)); }

void reportFailure(std::string_view entry, const std::exception& failure) {
  Console::error(fmt::format("Failure in {}: {}", entry, failure.what()));
}

}  // namespace engine
