#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/Platform.h"

/// Keeps `Setting::account` across runs, in a file that only its owner can read. Whoever has that file has the account.
namespace AccountFile {

/// Reads the account from `folder`, or makes a new guest. With an empty `folder`, the account lives in memory only.
/// A file that is lost or damaged is restored from its backup, and a damaged one is kept aside.
void open(const std::filesystem::path& folder);
/// Whether the last `open` restored the file from its backup, which the player is told.
bool restored();
/// Why the last `open` found no account to play, or empty when it found one: a damaged file without a sound backup.
/// It is left as it is, since a new guest in its place would lose the player's voyage, and nothing is written.
const std::string& damaged();
/// Writes the file, and then its backup once the file is written. Either that cannot be written, as on a full disk or
/// in a folder closed to the game, is left as it was, and noted in `unwritten`.
void save();
/// The file that the last `open` or a save since could not write, or empty: the player, who believes the account
/// backed up, is told.
const std::string& unwritten();

/// The player whom this device last logged in as, or 0 before its first login: a server that holds no account for
/// the device while this names one has lost it.
int64_t knownPlayer();
void rememberPlayer(int64_t playerId);

/// The stand-in provider's proofs of this installation's players, one for each type of sign-in, kept beside the
/// account in a file of their own, which outlives a switch of account.
std::optional<platform::ProviderProof> providerProof(const std::string& networkType);
void keepProviderProof(const std::string& networkType, const platform::ProviderProof& proof);

}  // namespace AccountFile
