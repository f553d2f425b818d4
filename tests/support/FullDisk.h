#pragma once

#include <algorithm>
#include <list>
#include <set>
#include <string>
#include <string_view>

#include <sqlite3.h>

/// A disk that SQLite finds full while `isFull`, for the files whose names hold `fullFor` when it is set: every file
/// that SQLite opens while one exists is written through it.
class FullDisk {
 public:
  FullDisk() {
    real = sqlite3_vfs_find(nullptr);
    disk = *real;
    disk.zName = "full-disk";
    disk.xOpen = open;
    sqlite3_vfs_register(&disk, 1);
  }
  ~FullDisk() {
    sqlite3_vfs_unregister(&disk);
    isFull = false;
    fullFor.clear();
    namedFull.clear();
  }

  static inline bool isFull = false;
  static inline std::string fullFor;

 private:
  /// Each kind of file's methods, and a copy of them that writes through the disk. Listed, so that copies stay put.
  struct Kind {
    const sqlite3_io_methods* own;
    sqlite3_io_methods throughDisk;
  };

  static int write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    if (isFull && (fullFor.empty() || namedFull.contains(file))) return SQLITE_FULL;
    const auto kind = std::ranges::find(kinds, file->pMethods, [](const Kind& kind) { return &kind.throughDisk; });
    return kind->own->xWrite(file, data, amount, offset);
  }
  static int open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    const int status = real->xOpen(real, name, file, flags, outFlags);
    if (status != SQLITE_OK || !file->pMethods) return status;
    if (!fullFor.empty() && name && std::string_view(name).find(fullFor) != std::string_view::npos) {
      namedFull.insert(file);
    } else {
      namedFull.erase(file);
    }
    auto kind = std::ranges::find(kinds, file->pMethods, &Kind::own);
    if (kind == kinds.end()) {
      kinds.push_back({file->pMethods, *file->pMethods});
      kind = std::prev(kinds.end());
      kind->throughDisk.xWrite = write;
    }
    file->pMethods = &kind->throughDisk;
    return status;
  }

  static inline sqlite3_vfs* real = nullptr;
  static inline sqlite3_vfs disk{};
  static inline std::list<Kind> kinds;
  static inline std::set<const sqlite3_file*> namedFull;
};
