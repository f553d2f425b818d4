#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

namespace files {

/// `file` with `extension` in place of its own, such as ".damaged", or else numbered on from "-2" past every name for
/// which `isTaken` holds, by default those that exist: a place to keep a damaged file where no earlier one is.
std::filesystem::path freeNameBeside(
    const std::filesystem::path& file, std::string_view extension,
    const std::function<bool(const std::filesystem::path&)>& isTaken = [](const std::filesystem::path& name) {
      return std::filesystem::exists(name);
    });

}  // namespace files
