/*
 * Builds one line from the given parts and hands it to `write` when its level passes; the short
 * functions at the end only fix the level.
 */
#pragma once

#include <string>
#include <type_traits>

#include <fmt/format.h>

#include "base/Enum.h"

/// Diagnostic lines, gated by `Setting::logLevel`. A line is its parts, joined by tabs.
namespace Log {

NAMED_ENUM(Level, TRACE = 1, INFO, WARN, ERROR);

bool passes(Level level);
void write(Level level, const std::string& line);

template <class Part>
void appendPart(std::string& line, const Part& part) {
  // The tab depends on the text so far, so empty leading parts leave none: "" and "a" give "a".
  if (!line.empty()) line += '\t';
  if constexpr (std::is_null_pointer_v<Part>) {
    line += "NULL";
  } else {
    line += fmt::format("{}", part);
  }
}

template <class... Parts>
void log(Level level, const Parts&... parts) {
  // Checked before any formatting, so a line held back costs little more than evaluating its
  // arguments.
  if (!passes(level)) return;
  std::string line;
  (appendPart(line, parts), ...);
  write(level, line);
}

void d(const auto&... parts) { log(Level::TRACE, parts...); }
void i(const auto&... parts) { log(Level::INFO, parts...); }
void w(const auto&... parts) { log(Level::WARN, parts...); }
void e(const auto&... parts) { log(Level::ERROR, parts...); }

}  // namespace Log
