#include "platform/AccountFile.h"

#include <fstream>
#include <random>

#include "base/Error.h"
#include "base/Files.h"
#include "base/Json.h"
#include "util/Log.h"
#include "util/Setting.h"

namespace AccountFile {
namespace {

namespace fs = std::filesystem;

fs::path file;
/// A copy of `file`, written after it, which takes its place when it is lost or damaged.
fs::path backupFile;
bool wasRestored = false;
std::string damage;
std::string unwrittenFile;
/// The player that the device of `playerDevice` last logged in as.
int64_t playerId = 0;
std::string playerDevice;
/// The proofs, by type of sign-in, when there is no folder.
Json proofsInMemory = Json::object();

/// Not from the game's seedable source: it must be beyond guessing.
std::string newUid() {
  std::random_device entropy;
  return fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
}

/// The account kept in `from`, or nothing when it is not there or cannot be read.
std::optional<Json> readAccount(const fs::path& from) {
  std::ifstream in(from);
  if (!in) return std::nullopt;
  auto stored = Json::tryParse(std::string(std::istreambuf_iterator<char>(in), {}));
  if (!stored || !(*stored)["uid"].isText()) return std::nullopt;
  return stored;
}

Setting::Account accountIn(const Json& stored) {
  playerId = stored["player_id"].asLong(0);
  playerDevice = stored["uid"].text();
  // A sign-in kept without its proof cannot be proved, so the device's own account is used until the next one.
  if (stored["network_token"].text("").empty()) return {stored["uid"].text()};
  return {stored["uid"].text(), stored["network_type"].text("guest"), stored["network_uid"].text(""),
          stored["network_token"].text("")};
}

fs::path proofFile() { return file.empty() ? fs::path() : file.parent_path() / "provider.json"; }

Json readProofs() {
  if (proofFile().empty()) return proofsInMemory;
  std::ifstream in(proofFile());
  const auto stored = Json::tryParse(std::string(std::istreambuf_iterator<char>(in), {}));
  return stored && stored->isObject() ? *stored : Json::object();
}

/// Written whole to a new file that only the owner can read, then put in place: a file that cannot be written, as on
/// a full disk, leaves the one in place as it was, and no draft beside it.
void writeOwnerOnly(const fs::path& target, const std::string& text) {
  const auto draft = fs::path(target).concat(".new");
  try {
    if (fs::create_directories(target.parent_path())) fs::permissions(target.parent_path(), fs::perms::owner_all);
    std::ofstream out(draft);
    fs::permissions(draft, fs::perms::owner_read | fs::perms::owner_write);
    out << text;
    out.close();
    if (!out) throw Error("{} cannot be written", draft.string());
    fs::rename(draft, target);
  } catch (const std::exception&) {
    std::error_code ignored;
    fs::remove(draft, ignored);
    throw;
  }
}

/// Whether it was written; the player is told of one that was not.
bool tryWriting(const fs::path& target, const std::string& text) {
  try {
    writeOwnerOnly(target, text);
    return true;
  } catch (const std::exception& failure) {
    Log::w("The account's file cannot be written", failure.what());
    unwrittenFile = target.string();
    return false;
  }
}

}  // namespace

void open(const fs::path& folder) {
  file = folder.empty() ? fs::path() : folder / "account.json";
  backupFile = folder.empty() ? fs::path() : folder / "account-backup.json";
  playerId = 0;
  wasRestored = false;
  damage.clear();
  unwrittenFile.clear();
  if (const auto kept = readAccount(file)) {
    Setting::account = accountIn(*kept);
    // A backup that a crash left behind the file, or that a version before backups never wrote. One that cannot be
    // written is tried again at the next save.
    if (readAccount(backupFile) != kept) tryWriting(backupFile, kept->dump());
    return;
  }
  const auto backup = readAccount(backupFile);
  if (!backup && fs::exists(file)) {
    damage = fmt::format("{} cannot be read, nor can {}.", file.string(), backupFile.string());
    // Nothing is written over it.
    file.clear();
    backupFile.clear();
    Setting::account = {};
    return;
  }
  if (!backup) {
    Setting::account = {.uid = newUid()};
    return save();
  }
  // A new guest in its place would be a new account, and the player's voyage would be out of reach.
  if (fs::exists(file)) fs::rename(file, files::freeNameBeside(file, ".damaged"));
  Setting::account = accountIn(*backup);
  save();
  wasRestored = true;
}

bool restored() { return wasRestored; }

const std::string& unwritten() { return unwrittenFile; }

const std::string& damaged() { return damage; }

void save() {
  if (file.empty()) return;
  const auto& account = Setting::account;
  const auto text = Json::object({{"uid", account.uid},
                                  {"network_type", account.networkType},
                                  {"network_uid", account.networkUid},
                                  {"network_token", account.networkToken},
                                  {"player_id", knownPlayer()}})
                        .dump();
  // The backup is never the newer of the two, or the next start would put the file's older account over it.
  if (tryWriting(file, text)) tryWriting(backupFile, text);
}

int64_t knownPlayer() { return playerDevice == Setting::account.uid ? playerId : 0; }

void rememberPlayer(int64_t id) {
  if (knownPlayer() == id) return;
  playerId = id;
  playerDevice = Setting::account.uid;
  save();
}

std::optional<platform::ProviderProof> providerProof(const std::string& networkType) {
  const Json proof = readProofs()[networkType];
  if (!proof["uid"].isText() || !proof["token"].isText()) return std::nullopt;
  return platform::ProviderProof{proof["uid"].text(), proof["token"].text()};
}

void keepProviderProof(const std::string& networkType, const platform::ProviderProof& proof) {
  Json proofs = readProofs();
  proofs.set(networkType, Json::object({{"uid", proof.uid}, {"token", proof.token}}));
  if (proofFile().empty()) {
    proofsInMemory = proofs;
  } else {
    writeOwnerOnly(proofFile(), proofs.dump());
  }
}

}  // namespace AccountFile
