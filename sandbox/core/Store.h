#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "sandbox/core/Call.h"

namespace SQLite {
class Database;
}

namespace sandbox {

/// The accounts, in SQLite.
class Store {
 public:
  /// With an empty `dataDir`, nothing outlives the object.
  explicit Store(const std::string& dataDir);
  ~Store();

  /// The number of the account of that device, which is made when there is none.
  int accountOf(const std::string& device);
  /// The account that a sign-in is linked to, or 0.
  int accountLinkedTo(const std::string& identity);
  /// Does nothing for a sign-in that is linked already.
  void link(const std::string& identity, int account);
  Documents load(int account);
  /// Writes what differs between the two, in one transaction.
  void save(int account, const Documents& before, const Documents& after);

 private:
  std::unique_ptr<SQLite::Database> _database;
};

}  // namespace sandbox
