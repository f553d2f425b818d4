#include "drive/ClockFile.h"

#include <fstream>
#include <system_error>

namespace drive {

ClockFile::ClockFile(std::filesystem::path dataDir) {
  if (dataDir.empty()) return;
  _file = dataDir / "driver-clock";
  _written = read().value_or(0);
}

std::optional<int64_t> ClockFile::read() const {
  int64_t time = 0;
  if (_file.empty() || !(std::ifstream(_file) >> time)) return {};
  return time;
}

void ClockFile::keep(int64_t time) {
  if (_file.empty() || _isStopped || time <= _written) return;
  // A kill in the middle of a write leaves the last whole one.
  auto next = _file;
  next += ".next";
  if (!(std::ofstream(next) << time << '\n')) return;
  std::error_code failure;
  std::filesystem::rename(next, _file, failure);
  if (!failure) _written = time;
}

}  // namespace drive
