/*
 * Turns subtitle text into a queue of timed blocks in file order, which blockAt uses up from the
 * front, so callers must ask for times that do not go back.
 */
#include "game/cutscene/SubRip.h"

#include <cstdio>
#include <sstream>

namespace {

/// Reads "00:00:01,500 --> 00:00:04,000".
bool readTimes(const std::string& line, SubRip::Block& block) {
  int t[8];
  if (std::sscanf(line.c_str(), "%d:%d:%d,%d --> %d:%d:%d,%d", t, t + 1, t + 2, t + 3, t + 4, t + 5, t + 6, t + 7) != 8)
    return false;
  // Times become seconds: 00:01:02,500 gives 0 + 60 + 2 + 0.5 = 62.5.
  const auto seconds = [](const int* part) { return part[0] * 3600.0 + part[1] * 60.0 + part[2] + part[3] / 1000.0; };
  block.from = seconds(t);
  block.to = seconds(t + 4);
  return true;
}

}  // namespace

SubRip::SubRip(std::string_view file) {
  std::istringstream lines{std::string(file)};
  bool isInText = false;
  for (std::string line; std::getline(lines, line);) {
    // With Windows line ends a blank line would otherwise not look empty, and the blocks would run
    // together.
    if (line.ends_with('\r')) line.pop_back();
    if (line.empty()) {
      // Outside a text, a line that is not a time range, such as a block's number, is skipped.
      isInText = false;
    } else if (isInText) {
      auto& text = _blocks.back().text;
      text += text.empty() ? line : '\n' + line;
    } else if (Block block{static_cast<int>(_blocks.size()) + 1}; readTimes(line, block)) {
      _blocks.push_back(block);
      isInText = true;
    }
  }
}

std::optional<SubRip::Block> SubRip::blockAt(double seconds) {
  if (!_blocks.empty() && _blocks.front().to <= seconds) _blocks.pop_front();
  if (_blocks.empty()) return std::nullopt;
  return _blocks.front().from <= seconds ? _blocks.front() : Block{};
}
