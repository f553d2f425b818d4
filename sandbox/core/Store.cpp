#include "sandbox/core/Store.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <SQLiteCpp/SQLiteCpp.h>
#include <unistd.h>

#include "base/Containers.h"
#include "base/Error.h"

namespace sandbox {

namespace fs = std::filesystem;

namespace {

constexpr int BusyTimeoutMs = 2000;
constexpr std::string_view Tables[] = {"account", "link", "document"};

void createTables(SQLite::Database& database) {
  database.exec(
      "CREATE TABLE IF NOT EXISTS account (id INTEGER PRIMARY KEY, device TEXT NOT NULL UNIQUE);"
      "CREATE TABLE IF NOT EXISTS link (identity TEXT PRIMARY KEY, account INTEGER NOT NULL);"
      "CREATE TABLE IF NOT EXISTS document (account INTEGER, name TEXT, json TEXT, PRIMARY KEY (account, name));");
}

/// Made whole under another name first, so that a store of the right name without its tables is one that lost them.
/// It is the player's alone from the first byte on, and the journal inherits the file's permissions. Of two programs
/// that make it at once, the first to name it wins, and the other opens that one.
void createStore(const fs::path& file) {
  const auto draft = fs::path(file).concat(fmt::format(".{}.new", ::getpid()));
  fs::remove(draft);
  std::ofstream(draft).close();
  fs::permissions(draft, fs::perms::owner_read | fs::perms::owner_write);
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

/// Moves a store out of the way with its journal, where nothing writes to it again.
fs::path setAside(const fs::path& file) {
  const auto aside = fs::path(file).replace_extension(".damaged");
  for (const char* journal : {"", "-wal", "-shm"}) {
    const auto from = fs::path(file).concat(journal);
    if (fs::exists(from)) fs::rename(from, fs::path(aside).concat(journal));
  }
  return aside;
}

}  // namespace

Store::Store(const std::string& dataDir) {
  if (dataDir.empty()) {
    _database = std::make_unique<SQLite::Database>(":memory:", SQLite::OPEN_READWRITE, BusyTimeoutMs);
    createTables(*_database);
    return;
  }
  // The game keeps its own files in the same folder.
  if (fs::create_directories(dataDir)) fs::permissions(dataDir, fs::perms::owner_all);
  const auto file = fs::path(dataDir) / "sandbox.sqlite";
  if (!fs::exists(file)) createStore(file);
  _database = std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE, BusyTimeoutMs);
  // An account that went on from such a store would be a new one under the old device's and player's numbers, which
  // the game would then take for the player's own.
  if (!hasEveryTable(*_database)) {
    _database.reset();
    throw Error("the accounts' store {} is empty or has lost a table, and has been set aside as {}", file.string(),
                setAside(file).string());
  }
  _database->exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;");
}

Store::~Store() = default;

int Store::accountOf(const std::string& device) {
  SQLite::Statement upsert(*_database,
                           "INSERT INTO account (device) VALUES (?) "
                           "ON CONFLICT (device) DO UPDATE SET device = device RETURNING id");
  upsert.bind(1, device);
  int account = 0;
  while (upsert.executeStep()) account = upsert.getColumn(0).getInt();
  return account;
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
