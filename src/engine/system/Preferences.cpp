#include "engine/system/Preferences.h"

#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include "base/Files.h"
#include "engine/core/Console.h"

namespace engine::Preferences {
namespace {

namespace fs = std::filesystem;

/// A value longer than this stays in the file alone, and is read from it when asked for: the tables kept for the next
/// start, a megabyte in all, are read once a start, and held in memory they only took room for the rest of the game.
constexpr size_t MostBytesHeld = 4096;

struct State {
  std::map<std::string, std::string, std::less<>> values;
  std::set<std::string, std::less<>> inFileOnly;  // the keys of the values longer than `MostBytesHeld`
  std::unique_ptr<SQLite::Database> database;
} state;

/// Where the last `open` set a damaged store aside.
fs::path damage;
/// Whether the file has refused a change since the last `open`.
bool hasRefused = false;

/// Holds the value in memory, or only notes its key where it is long and the file has it.
void hold(std::string_view key, std::string value, bool isInFile) {
  if (isInFile && value.size() > MostBytesHeld) {
    state.values.erase(std::string(key));
    state.inFileOnly.emplace(key);
  } else {
    state.inFileOnly.erase(std::string(key));
    state.values.insert_or_assign(std::string(key), std::move(value));
  }
}

std::optional<std::string> readFromFile(std::string_view key) {
  std::optional<std::string> value;
  guarded("reading the preferences", [&] {
    SQLite::Statement row(*state.database, "SELECT value FROM preferences WHERE key = ?");
    row.bind(1, std::string(key));
    if (row.executeStep()) value = row.getColumn(0).getString();
  });
  return value;
}

void load(const fs::path& file) {
  constexpr int busyTimeoutMs = 2000;
  close();
  // The permissions come before the first byte, and the journal inherits them.
  std::ofstream(file, std::ios::app).close();
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
  auto database = std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE, busyTimeoutMs);
  database->exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
  database->exec("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value BLOB NOT NULL)");
  state.database = std::move(database);
  // A long value is not even read here.
  SQLite::Statement rows(*state.database, "SELECT key, CASE WHEN length(value) <= ? THEN value END FROM preferences");
  rows.bind(1, static_cast<int64_t>(MostBytesHeld));
  while (rows.executeStep()) {
    const SQLite::Column value = rows.getColumn(1);
    if (value.isNull()) {
      state.inFileOnly.emplace(rows.getColumn(0).getString());
    } else {
      hold(rows.getColumn(0).getString(), value.getString(), true);
    }
  }
}

/// What SQLite says when the file cannot take a change, as on a full disk or in a folder closed to the program.
bool isUnwritable(const SQLite::Exception& failure) {
  const int code = failure.getErrorCode(), detail = failure.getExtendedErrorCode();
  return code == SQLITE_FULL || code == SQLITE_READONLY || code == SQLITE_CANTOPEN || detail == SQLITE_IOERR_WRITE ||
         detail == SQLITE_IOERR_FSYNC;
}

/// Whether the file has taken the change. One that it cannot take is noted in `hasRefused`, which the player is told.
template <class... Texts>
bool write(const char* command, const Texts&... texts) {
  if (!state.database) return false;
  bool isTaken = false;
  guarded("saving the preferences", [&] {
    try {
      SQLite::Statement statement(*state.database, command);
      [[maybe_unused]] int index = 0;
      (statement.bind(++index, std::string(texts)), ...);
      statement.exec();
      isTaken = true;
    } catch (const SQLite::Exception& failure) {
      if (!isUnwritable(failure)) throw;
      if (!std::exchange(hasRefused, true))
        Console::warning(fmt::format("The preferences cannot be written, and are kept in memory: {}", failure.what()));
    }
  });
  return isTaken;
}

}  // namespace

void open(const fs::path& folder) {
  if (fs::create_directories(folder)) fs::permissions(folder, fs::perms::owner_all);
  const auto file = folder / "preferences.db";
  damage.clear();
  hasRefused = false;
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

bool hasRefusedAChange() { return hasRefused; }

void close() {
  state = {};
  damage.clear();
  hasRefused = false;
}

bool has(std::string_view key) { return state.values.contains(key) || state.inFileOnly.contains(key); }

std::optional<std::string> get(std::string_view key) {
  if (state.inFileOnly.contains(key)) return readFromFile(key);
  const auto found = state.values.find(key);
  return found == state.values.end() ? std::nullopt : std::optional(found->second);
}

void set(std::string_view key, std::string_view value) {
  if (has(key) && get(key) == value) return;
  // Held in memory first, so that a value that the file refuses is still there until the game ends.
  hold(key, std::string(value), false);
  if (write("INSERT OR REPLACE INTO preferences VALUES (?, ?)", key, value)) hold(key, std::string(value), true);
}

void remove(std::string_view key) {
  const bool isHeld = state.values.erase(std::string(key)) + state.inFileOnly.erase(std::string(key)) > 0;
  if (isHeld) write("DELETE FROM preferences WHERE key = ?", key);
}

void clear() {
  state.values.clear();
  state.inFileOnly.clear();
  write("DELETE FROM preferences");
}

}  // namespace engine::Preferences
