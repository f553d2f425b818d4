#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/Platform.h"

/// Keeps `Setting::account` across runs, in a file that only its owner can read. Whoever has that file has the account.
namespace AccountFile {

/// Reads the account from `folder`, or makes a new guest. With an empty `folder`, the account lives in memory only.
/// Throws `Error` for a damaged file, which is left as it is: replacing it would lose the guest's progress.
void open(const std::filesystem::path& folder);
void save();

/// The player whom this device last logged in as, or 0 before its first login: a server that holds no account for
/// the device while this names one has lost it.
int64_t knownPlayer();
void rememberPlayer(int64_t playerId);

/// The stand-in provider's proofs of this installation's players, one for each type of sign-in, kept beside the
/// account in a file of their own, which outlives a switch of account.
std::optional<platform::ProviderProof> providerProof(const std::string& networkType);
void keepProviderProof(const std::string& networkType, const platform::ProviderProof& proof);

}  // namespace AccountFile
