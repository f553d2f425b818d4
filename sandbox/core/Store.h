#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "sandbox/core/Call.h"

namespace SQLite {
class Database;
}

namespace sandbox {

/// The accounts, in SQLite, with a few backups beside them. A store found damaged at open is set aside and the newest
/// sound backup takes its place.
class Store {
 public:
  /// What was done about a store found damaged.
  struct Restoration {
    /// Counts the damages that this store has been found with.
    int64_t number = 0;
    /// Unix time at which the damage was found.
    int64_t at = 0;
    /// Unix time of the backup that took the store's place; 0 when none was sound, and the store began empty.
    int64_t backupAt = 0;
    /// The name under which the damaged store is kept, in the data folder.
    std::string damaged;
  };

  /// How many backups are kept; a new one takes the place of the oldest.
  static constexpr int Backups = 3;

  /// With an empty `dataDir`, nothing outlives the object. `now` is the Unix time that backups are dated with; the
  /// system's clock when empty. `onNote`, when set, hears as each backup begins and how it ends, for a log.
  explicit Store(const std::string& dataDir, std::function<int64_t()> now = {},
                 std::function<void(const std::string&)> onNote = {});
  ~Store();

  /// The number of the account of that device, which is made when there is none.
  int accountOf(const std::string& device);
  bool hasAccountOf(const std::string& device);
  /// The account that a sign-in is linked to, or 0.
  int accountLinkedTo(const std::string& identity);
  /// Does nothing for a sign-in that is linked already.
  void link(const std::string& identity, int account);
  Documents load(int account);
  /// Writes what differs between the two, in one transaction. Refuses with "storage_unwritable", having changed
  /// nothing, when the store cannot be written.
  void save(int account, const Documents& before, const Documents& after);

  /// Takes a backup of the store as it stands, which replaces the oldest only once it has been read back whole.
  /// Returns whether it did. One that cannot be written, as in a folder closed to the program or on a full disk, leaves
  /// every backup before it as it was.
  bool backUp();
  /// Why the last backup tried could not be written, or empty when it was, or none has been tried.
  const std::string& backupFailure() const { return _backupFailure; }
  /// Takes one when the last is at least `BackupInterval` seconds old by `now`.
  void backUpIfDue();
  static constexpr int64_t BackupInterval = 5 * 60;

  /// The latest damage that this store was found with, as far back as its backups remember.
  const std::optional<Restoration>& lastRestoration() const;

 private:
  void open(const std::string& file);
  void restore(const std::string& file);
  std::optional<Restoration> readLastRestoration();
  void write(int account, const Documents& before, const Documents& after);

  std::string _folder;
  std::function<int64_t()> _now;
  std::function<void(const std::string&)> _onNote;
  std::unique_ptr<SQLite::Database> _database;
  int64_t _lastBackupAt = 0;
  std::string _backupFailure;
  /// Damages are found, and restorations written, only as the store opens.
  std::optional<Restoration> _lastRestoration;
};

}  // namespace sandbox
