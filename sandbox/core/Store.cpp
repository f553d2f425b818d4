#include "sandbox/core/Store.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <regex>

#include <SQLiteCpp/Backup.h>
#include <SQLiteCpp/SQLiteCpp.h>
#include <signal.h>
#include <sqlite3.h>
#include <unistd.h>

#include "base/Containers.h"
#include "base/Error.h"
#include "base/Files.h"

namespace sandbox {

namespace fs = std::filesystem;

namespace {

constexpr int BusyTimeoutMs = 2000;
constexpr std::string_view Tables[] = {"account", "link", "document"};
constexpr auto StoreName = "sandbox.sqlite";
constexpr std::string_view Journals[] = {"", "-wal", "-shm"};

void createTables(SQLite::Database& database) {
  database.exec(
      "CREATE TABLE IF NOT EXISTS account (id INTEGER PRIMARY KEY, device TEXT NOT NULL UNIQUE);"
      "CREATE TABLE IF NOT EXISTS link (identity TEXT PRIMARY KEY, account INTEGER NOT NULL);"
      "CREATE TABLE IF NOT EXISTS document (account INTEGER, name TEXT, json TEXT, PRIMARY KEY (account, name));");
}

/// What the store remembers of its damages. A store made before it was kept lacks it, and is no less sound.
void createRestorationTable(SQLite::Database& database) {
  database.exec("CREATE TABLE IF NOT EXISTS restoration (at INTEGER, backup_at INTEGER, damaged TEXT)");
}

/// An empty file that is the player's alone from the first byte on; SQLite's journals inherit its permissions.
void createOwnerOnly(const fs::path& file) {
  fs::remove(file);
  std::ofstream(file).close();
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
}

/// Made whole under another name first, so that a store of the right name without its tables is one that lost them.
/// Of two programs that make it at once, the first to name it wins, and the other opens that one.
void createStore(const fs::path& file) {
  const auto draft = fs::path(file).concat(fmt::format(".{}.new", ::getpid()));
  createOwnerOnly(draft);
  {
    SQLite::Database database(draft.string(), SQLite::OPEN_READWRITE, BusyTimeoutMs);
    createTables(database);
  }
  std::error_code taken;
  fs::create_hard_link(draft, file, taken);
  if (taken && !fs::exists(file)) return fs::rename(draft, file);  // where files have one name only
  fs::remove(draft);
}

bool hasEveryTable(const SQLite::Database& database) {
  return std::ranges::all_of(Tables, [&](std::string_view table) { return database.tableExists(std::string(table)); });
}

/// Every table there, and every page read back as SQLite wrote it.
bool isSound(SQLite::Database& database) {
  return hasEveryTable(database) && database.execAndGet("PRAGMA integrity_check").getString() == "ok";
}

/// What SQLite says of a file that is not a store, or one that is cut short or scrambled. Anything else, such as a
/// store that another program holds, says nothing of the file, which is left as it is.
bool isDamage(const SQLite::Exception& failure) {
  return failure.getErrorCode() == SQLITE_NOTADB || failure.getErrorCode() == SQLITE_CORRUPT ||
         failure.getExtendedErrorCode() == SQLITE_IOERR_SHORT_READ;
}

/// What SQLite says when the store cannot be written, such as on a full disk or after its file was taken away from
/// under it: a refusal, since nothing was changed, which tells the player why.
template <class Write>
auto written(Write write) {
  try {
    return write();
  } catch (const SQLite::Exception& failure) {
    const int code = failure.getErrorCode(), detail = failure.getExtendedErrorCode();
    if (code == SQLITE_FULL || code == SQLITE_READONLY || code == SQLITE_CANTOPEN || detail == SQLITE_IOERR_WRITE ||
        detail == SQLITE_IOERR_FSYNC)
      throw Refusal{"storage_unwritable"};
    throw;
  }
}

/// Moves a store out of the way with its journals, where nothing writes to it again, under a name that no earlier
/// damaged store holds. Returns the name, or an empty path when there was nothing to move.
fs::path setAside(const fs::path& file) {
  const auto isThere = [&](const fs::path& name) {
    return std::ranges::any_of(Journals,
                               [&](std::string_view journal) { return fs::exists(fs::path(name).concat(journal)); });
  };
  if (!isThere(file)) return {};
  const auto aside = files::freeNameBeside(file, ".damaged", isThere);
  for (const auto journal : Journals) {
    const auto from = fs::path(file).concat(journal);
    if (fs::exists(from)) fs::rename(from, fs::path(aside).concat(journal));
  }
  return aside;
}

/// A backup's place in the order of backups, and when it was taken.
struct Taken {
  int64_t sequence = 0;
  int64_t at = 0;
};

/// Each program takes its backups under a draft of its own, named with its process.
fs::path backupDraft(const fs::path& folder, pid_t program) {
  return folder / fmt::format("sandbox-backup.{}.draft", program);
}

/// The drafts, and their journals, that programs which are gone left behind, as one killed while it took a backup.
void removeDraftsLeftBehind(const fs::path& folder) {
  static const std::regex draft(R"(sandbox-backup\.(\d{1,9})\.draft(-journal)?)");
  for (const auto& entry : fs::directory_iterator(folder)) {
    const auto name = entry.path().filename().string();
    std::smatch match;
    if (!std::regex_match(name, match, draft)) continue;
    if (::kill(std::stoi(match[1]), 0) != 0 && errno == ESRCH) fs::remove(entry.path());
  }
}

fs::path backupFile(const fs::path& folder, int slot) { return folder / fmt::format("sandbox-backup-{}.sqlite", slot); }

/// What a backup says of itself: all of it when `isChecked`, and only once it has read back whole. A damaged one is
/// worth nothing.
std::optional<Taken> backupIn(const fs::path& file, bool isChecked = true) {
  if (!fs::exists(file)) return std::nullopt;
  try {
    SQLite::Database database(file.string(), SQLite::OPEN_READONLY, BusyTimeoutMs);
    if ((isChecked && !isSound(database)) || !database.tableExists("backup")) return std::nullopt;
    SQLite::Statement select(database, "SELECT sequence, at FROM backup");
    if (!select.executeStep()) return std::nullopt;
    return Taken{select.getColumn(0).getInt64(), select.getColumn(1).getInt64()};
  } catch (const SQLite::Exception&) {
    return std::nullopt;
  }
}

/// By slot. Unless `isChecked`, only what they say of themselves, which is enough to choose the slot of the next.
std::array<std::optional<Taken>, Store::Backups> backupsIn(const fs::path& folder, bool isChecked = true) {
  std::array<std::optional<Taken>, Store::Backups> backups;
  for (int slot = 0; slot < Store::Backups; ++slot) backups[slot] = backupIn(backupFile(folder, slot + 1), isChecked);
  return backups;
}

/// The slot that a new backup takes: an empty or damaged one first, or else the oldest.
int slotForNext(const std::array<std::optional<Taken>, Store::Backups>& backups) {
  const auto oldest = std::ranges::min_element(backups, {}, [](const std::optional<Taken>& taken) {
    return taken ? taken->sequence : std::numeric_limits<int64_t>::min();
  });
  return static_cast<int>(oldest - backups.begin());
}

}  // namespace

Store::Store(const std::string& dataDir, std::function<int64_t()> now, std::function<void(const std::string&)> onNote)
    : _folder(dataDir), _now(std::move(now)), _onNote(std::move(onNote)) {
  if (!_now) _now = [] { return int64_t{std::time(nullptr)}; };
  if (!_onNote) _onNote = [](const std::string&) {};
  if (dataDir.empty()) {
    _database = std::make_unique<SQLite::Database>(":memory:", SQLite::OPEN_READWRITE, BusyTimeoutMs);
    createTables(*_database);
    createRestorationTable(*_database);
    return;
  }
  // The game keeps its own files in the same folder.
  if (fs::create_directories(dataDir)) fs::permissions(dataDir, fs::perms::owner_all);
  const auto file = fs::path(dataDir) / StoreName;
  // A store that is not there where backups are has been lost: they take its place.
  if (!fs::exists(file) &&
      std::ranges::none_of(backupsIn(dataDir), [](const auto& taken) { return taken.has_value(); }))
    createStore(file);
  if (fs::exists(file)) open(file.string());
  if (!_database) restore(file.string());
  _database->exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;");
  createRestorationTable(*_database);
  _lastRestoration = readLastRestoration();
  removeDraftsLeftBehind(dataDir);
  backUp();
}

Store::~Store() {
  // A clean stop.
  backUp();
}

/// Leaves `_database` empty when the store is damaged.
void Store::open(const std::string& file) {
  try {
    _database = std::make_unique<SQLite::Database>(file, SQLite::OPEN_READWRITE, BusyTimeoutMs);
    if (isSound(*_database)) return;
  } catch (const SQLite::Exception& failure) {
    if (!isDamage(failure)) throw Error("the accounts' store {} cannot be opened: {}", file, failure.what());
  }
  _database.reset();
}

/// An account that went on from a damaged store would be a new one under the old device's and player's numbers,
/// which the game would then take for the player's own. So the damaged store is kept aside, and the newest backup
/// that reads back whole takes its place; with none, the store begins empty, and remembers that it lost its accounts.
void Store::restore(const std::string& file) {
  const auto damaged = setAside(file);
  auto backups = backupsIn(_folder);
  int64_t backupAt = 0;
  while (!_database) {
    const auto newest = std::ranges::max_element(backups, {}, [](const std::optional<Taken>& taken) {
      return taken ? taken->sequence : std::numeric_limits<int64_t>::min();
    });
    if (!*newest) {
      createStore(file);
      open(file);
      if (!_database) throw Error("the accounts' store {} cannot be made", file);
      break;
    }
    const auto draft = fs::path(file).concat(".restored");
    createOwnerOnly(draft);
    fs::copy_file(backupFile(_folder, static_cast<int>(newest - backups.begin()) + 1), draft,
                  fs::copy_options::overwrite_existing);
    fs::rename(draft, file);
    open(file);
    if (_database) {
      backupAt = (*newest)->at;
      _database->exec("DROP TABLE IF EXISTS backup");
    } else {
      fs::remove(file);  // a copy of a backup that is still there
    }
    newest->reset();
  }
  createRestorationTable(*_database);
  SQLite::Statement insert(*_database, "INSERT INTO restoration VALUES (?, ?, ?)");
  insert.bind(1, _now());
  insert.bind(2, backupAt);
  insert.bind(3, damaged.filename().string());
  insert.exec();
}

bool Store::backUp() {
  if (_folder.empty() || !_database) return false;
  // Of its own, as another program on the folder, such as the other half of a test, may be taking one too.
  const auto draft = backupDraft(_folder, ::getpid());
  _onNote("backs up its store");
  try {
    const auto backups = backupsIn(_folder, false);
    int64_t sequence = 1;
    for (const auto& taken : backups) sequence = std::max(sequence, taken ? taken->sequence + 1 : 1);
    const Taken next{sequence, _now()};
    _lastBackupAt = next.at;
    createOwnerOnly(draft);
    {
      SQLite::Database copy(draft.string(), SQLite::OPEN_READWRITE, BusyTimeoutMs);
      SQLite::Backup(copy, *_database).executeStep();
      copy.exec(
          "PRAGMA journal_mode = DELETE; CREATE TABLE IF NOT EXISTS backup (sequence INTEGER, at INTEGER);"
          "DELETE FROM backup");
      SQLite::Statement insert(copy, "INSERT INTO backup VALUES (?, ?)");
      insert.bind(1, next.sequence);
      insert.bind(2, next.at);
      insert.exec();
    }
    // Only a backup that reads back whole may take the place of one that does.
    const auto written = backupIn(draft);
    if (!written || written->sequence != next.sequence) throw Error("{} does not read back whole", draft.string());
    fs::rename(draft, backupFile(_folder, slotForNext(backups) + 1));
    _backupFailure.clear();
    _onNote(fmt::format("has backed up its store, as backup {}", next.sequence));
    return true;
  } catch (const std::exception& failure) {
    std::error_code ignored;
    fs::remove(draft, ignored);
    _backupFailure = failure.what();
    _onNote("cannot back up its store: " + _backupFailure);
    return false;
  }
}

void Store::backUpIfDue() {
  if (_now() - _lastBackupAt >= BackupInterval) backUp();
}

const std::optional<Store::Restoration>& Store::lastRestoration() const { return _lastRestoration; }

std::optional<Store::Restoration> Store::readLastRestoration() {
  SQLite::Statement select(*_database,
                           "SELECT rowid, at, backup_at, damaged FROM restoration ORDER BY rowid DESC LIMIT 1");
  if (!select.executeStep()) return std::nullopt;
  return Restoration{select.getColumn(0).getInt64(), select.getColumn(1).getInt64(), select.getColumn(2).getInt64(),
                     select.getColumn(3).getString()};
}

int Store::accountOf(const std::string& device) {
  return written([&] {
    SQLite::Statement upsert(*_database,
                             "INSERT INTO account (device) VALUES (?) "
                             "ON CONFLICT (device) DO UPDATE SET device = device RETURNING id");
    upsert.bind(1, device);
    int account = 0;
    while (upsert.executeStep()) account = upsert.getColumn(0).getInt();
    return account;
  });
}

bool Store::hasAccountOf(const std::string& device) {
  SQLite::Statement select(*_database, "SELECT 1 FROM account WHERE device = ?");
  select.bind(1, device);
  return select.executeStep();
}
int Store::accountLinkedTo(const std::string& identity) {
  SQLite::Statement select(*_database, "SELECT account FROM link WHERE identity = ?");
  select.bind(1, identity);
  return select.executeStep() ? select.getColumn(0).getInt() : 0;
}

void Store::link(const std::string& identity, int account) {
  SQLite::Statement insert(*_database, "INSERT OR IGNORE INTO link VALUES (?, ?)");
  insert.bind(1, identity);
  insert.bind(2, account);
  insert.exec();
}

Documents Store::load(int account) {
  SQLite::Statement select(*_database, "SELECT name, json FROM document WHERE account = ?");
  select.bind(1, account);
  Documents documents;
  while (select.executeStep())
    documents[select.getColumn(0).getString()] = Json::parse(select.getColumn(1).getString());
  return documents;
}

void Store::save(int account, const Documents& before, const Documents& after) {
  written([&] { write(account, before, after); });
}

void Store::write(int account, const Documents& before, const Documents& after) {
  SQLite::Transaction transaction(*_database);
  SQLite::Statement write(*_database, "REPLACE INTO document VALUES (?, ?, ?)");
  SQLite::Statement remove(*_database, "DELETE FROM document WHERE account = ? AND name = ?");
  for (const auto& [name, document] : after) {
    if (!document || document == valueOr(before, name)) continue;
    write.reset();
    write.bind(1, account);
    write.bind(2, name);
    write.bind(3, document.dump());
    write.exec();
  }
  for (const auto& [name, document] : before) {
    if (!document || valueOr(after, name)) continue;
    remove.reset();
    remove.bind(1, account);
    remove.bind(2, name);
    remove.exec();
  }
  transaction.commit();
}

}  // namespace sandbox
