#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

/// The subtitles of a SubRip (.srt) file, used up as time passes.
class SubRip {
 public:
  struct Block {
    int index = 0;
    double from = 0;
    double to = 0;
    std::string text;

    bool operator==(const Block&) const = default;
  };

  explicit SubRip(std::string_view file);

  /// A blank block between two subtitles, and none after the last. Each call drops at most one that has ended.
  std::optional<Block> blockAt(double seconds);

 private:
  std::deque<Block> _blocks;
};
