#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace drive {

/// The sandbox's clock as a data folder remembers it, so that the next driver there goes on from it. The driver ends
/// on a clock later than any that the sandbox has read: a sandbox that holds a report dated later than its clock lets
/// every earlier one go. A driver may be killed at any moment, so the file is kept ahead of each time that the sandbox
/// reads, before it uses it, and always written whole.
class ClockFile {
 public:
  /// Keeps nothing with an empty folder.
  explicit ClockFile(std::filesystem::path dataDir);

  /// Where the last driver on this folder left the clock, if one did.
  std::optional<int64_t> read() const;
  /// Writes `time`, unless a later one is written.
  void keep(int64_t time);
  /// Notes that the sandbox reads the clock at `now`.
  void pass(int64_t now) { keep(now + 1); }
  /// From now on another driver keeps it.
  void stop() { _isStopped = true; }

 private:
  std::filesystem::path _file;
  int64_t _written = 0;
  bool _isStopped = false;
};

}  // namespace drive
