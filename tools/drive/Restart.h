#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace drive {

/// A folder of its own under the system's temporary folder, removed with everything in it when this goes.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path& path() const { return _path; }

 private:
  std::filesystem::path _path;
};

/// Runs this program anew with `arguments` (its name not among them) and waits for it to end. Its standard input is
/// `input` when that is not empty, else this process's own. Answers its exit status, or 128 and the signal that ended
/// it; throws `Error` when it cannot be started.
int runThisProgram(const std::vector<std::string>& arguments, std::string_view input);

}  // namespace drive
