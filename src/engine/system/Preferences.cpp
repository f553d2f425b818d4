#include "engine/system/Preferences.h"

#include <fstream>
#include <map>
#include <memory>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include "base/Files.h"
#include "engine/core/Console.h"

namespace engine::Preferences {
namespace {

namespace fs = std::filesystem;

struct State {
  std::map<std::string, std::string, std::less<>> values;
  std::unique_ptr<SQLite::Database> database;
} state;

/// Where the last `open` set a damaged store aside.
fs::path damage;

void load(const fs::path& file) {
  constexpr int busyTimeoutMs = 2000;
  close();
  // The permissions come before the first byte, and the journal inherits them.
  std::ofstream(file, std::ios::app).close();
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
  auto database = std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE, busyTimeoutMs);
  database->exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
  database->exec("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value BLOB NOT NULL)");
  SQLite::Statement rows(*database, "SELECT key, value FROM preferences");
  while (rows.executeStep()) state.values[rows.getColumn(0).getString()] = rows.getColumn(1).getString();
  state.database = std::move(database);
}

template <class... Texts>
void write(const char* command, const Texts&... texts) {
  if (!state.database) return;
  guarded("saving the preferences", [&] {
    SQLite::Statement statement(*state.database, command);
    [[maybe_unused]] int index = 0;
    (statement.bind(++index, std::string(texts)), ...);
    statement.exec();
  });
}

}  // namespace

void open(const fs::path& folder) {
  if (fs::create_directories(folder)) fs::permissions(folder, fs::perms::owner_all);
  const auto file = folder / "preferences.db";
  damage.clear();
  try {
    load(file);
  } catch (const SQLite::Exception& failure) {
    if (failure.getErrorCode() != SQLITE_CORRUPT && failure.getErrorCode() != SQLITE_NOTADB) throw;
    Console::warning(fmt::format("The preferences are damaged ({}) and have been set aside", failure.what()));
    // Beside any store set aside before.
    const fs::path aside = files::freeNameBeside(file, ".damaged");
    fs::rename(file, aside);
    for (const char* journal : {"preferences.db-wal", "preferences.db-shm"}) fs::remove(folder / journal);
    load(file);
    damage = aside;
  }
}

const fs::path& setAside() { return damage; }

void close() {
  state = {};
  damage.clear();
}

bool has(std::string_view key) { return state.values.contains(key); }

std::optional<std::string> get(std::string_view key) {
  const auto found = state.values.find(key);
  return found == state.values.end() ? std::nullopt : std::optional(found->second);
}

void set(std::string_view key, std::string_view value) {
  const auto [entry, isNew] = state.values.try_emplace(std::string(key));
  if (!isNew && entry->second == value) return;
  entry->second = value;
  write("INSERT OR REPLACE INTO preferences VALUES (?, ?)", key, value);
}

void remove(std::string_view key) {
  if (state.values.erase(std::string(key))) write("DELETE FROM preferences WHERE key = ?", key);
}

void clear() {
  state.values.clear();
  write("DELETE FROM preferences");
}

}  // namespace engine::Preferences
