#pragma once

#include <filesystem>
#include <istream>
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

/// Runs this program anew with `arguments` (its name not among them) and waits for it to end. Without `rest`, it reads
/// this process's standard input; with it, `first` and then the lines of `rest`, each handed on as soon as it is read.
/// Answers its exit status; throws `Error` when it cannot be started or a signal ends it.
int runThisProgram(const std::vector<std::string>& arguments, std::string_view first = {},
                   std::istream* rest = nullptr);

}  // namespace drive
