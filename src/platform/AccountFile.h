#pragma once

#include <filesystem>

/// Keeps `Setting::account` across runs, in a file that only its owner can read. Whoever has that file has the account.
namespace AccountFile {

/// Reads the account from `folder`, or makes a new guest. With an empty `folder`, the account lives in memory only.
/// Throws `Error` for a damaged file, which is left as it is: replacing it would lose the guest's progress.
void open(const std::filesystem::path& folder);
void save();

}  // namespace AccountFile
