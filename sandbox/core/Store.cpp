#include "sandbox/core/Store.h"

#include <filesystem>
#include <fstream>

#include <SQLiteCpp/SQLiteCpp.h>

#include "base/Containers.h"

namespace sandbox {

Store::Store(const std::string& dataDir) {
  namespace fs = std::filesystem;
  constexpr int busyTimeoutMs = 2000;

  const std::string file = dataDir.empty() ? ":memory:" : dataDir + "/sandbox.sqlite";
  if (!dataDir.empty()) {
    // The game keeps its own files in the same folder. Both are the player's alone from the first byte on, and the
    // journal inherits the file's permissions.
    if (fs::create_directories(dataDir)) fs::permissions(dataDir, fs::perms::owner_all);
    std::ofstream(file, std::ios::app).close();
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
  }
  _database = std::make_unique<SQLite::Database>(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, busyTimeoutMs);
  _database->exec(
      "PRAGMA journal_mode = WAL;"
      "PRAGMA synchronous = NORMAL;"
      "CREATE TABLE IF NOT EXISTS account (id INTEGER PRIMARY KEY, device TEXT NOT NULL UNIQUE);"
      "CREATE TABLE IF NOT EXISTS link (identity TEXT PRIMARY KEY, account INTEGER NOT NULL);"
      "CREATE TABLE IF NOT EXISTS document (account INTEGER, name TEXT, json TEXT, PRIMARY KEY (account, name));");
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
