#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>

namespace files {

/// `file` with `extension` in place of its own, such as ".damaged", or else numbered on from "-2" past every name for
/// which `isTaken` holds, by default those that exist: a place to keep a damaged file where no earlier one is.
std::filesystem::path freeNameBeside(
    const std::filesystem::path& file, std::string_view extension,
    const std::function<bool(const std::filesystem::path&)>& isTaken = [](const std::filesystem::path& name) {
      return std::filesystem::exists(name);
    });

/// A hold on a file that one holder has at a time, among programs and within one: while two games on one data folder
/// would each keep the voyage in memory and write over what the other saved. It ends with the object, or with the
/// process however it ends, a kill too.
class Hold {
 public:
  /// Takes the hold on `file`, which is made owner-only where it is not there. Nothing when another holder has it.
  /// Where the file cannot be made at all, as in a folder closed to the program, nobody can take it, and the hold
  /// given holds nothing.
  static std::optional<Hold> take(const std::filesystem::path& file);

  Hold(Hold&& other) noexcept : _descriptor(std::exchange(other._descriptor, -1)) {}
  Hold& operator=(Hold&& other) noexcept;
  Hold(const Hold&) = delete;
  Hold& operator=(const Hold&) = delete;
  ~Hold();

 private:
  explicit Hold(int descriptor) : _descriptor(descriptor) {}

  int _descriptor = -1;
};

}  // namespace files
