#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <list>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include "sandbox/core/Server.h"
#include "sandbox/core/Store.h"
#include "support/FullDisk.h"
#include "support/SandboxPlayer.h"
#include "support/Testing.h"

using namespace sandbox;
namespace fs = std::filesystem;

namespace {

constexpr int64_t Minute = 60;

/// What a player would miss first: cash, a knight's level and the voyage's stage.
struct Holdings {
  int cash = 0;
  int knightLevel = 0;
  int stage = 0;
  bool operator==(const Holdings&) const = default;
};

void PrintTo(const Holdings& goods, std::ostream* out) {
  *out << "cash " << goods.cash << ", knight level " << goods.knightLevel << ", stage " << goods.stage;
}

/// The sequences of the backups beside the store, by their files.
std::set<int64_t> backupSequences(const fs::path& folder) {
  std::set<int64_t> sequences;
  for (int slot = 1; slot <= Store::Backups; ++slot) {
    const auto file = folder / fmt::format("sandbox-backup-{}.sqlite", slot);
    if (!fs::exists(file)) continue;
    SQLite::Database backup(file.string(), SQLite::OPEN_READONLY);
    sequences.insert(backup.execAndGet("SELECT sequence FROM backup").getInt64());
  }
  return sequences;
}

/// One device's game on a store in a folder of its own, with a clock that the test moves. A start is a server made
/// anew on the folder; a stop, its end.
struct Voyage {
  TestFolder folder{"store"};
  int64_t now = SandboxPlayer::Monday;
  std::optional<Server> server;
  /// The last login's reply whole, or its refusal.
  Json reply;
  int status = 0;
  std::vector<std::string> faults;

  fs::path store() const { return folder / "sandbox.sqlite"; }

  Server& start() {
    server.reset();
    server.emplace(Server::Options{.dataDir = folder.string(),
                                   .seed = 1,
                                   .now = [this] { return now; },
                                   .onFault = [this](const std::string& line) { faults.push_back(line); }});
    return *server;
  }
  void stop() { server.reset(); }

  /// As the game logs in: naming the player it was once it has been one.
  bool logIn(const std::string& form = "device_uid=phone&player_id=1") {
    const auto answer = server->handle("auth/login", form);
    status = answer.status;
    reply = Json::parse(answer.body);
    return status == 200;
  }

  void arrange(const Holdings& goods) {
    server->run([&](Call& call) {
      call.state("player_cash").set("cash1", goods.cash);
      call.state("hero").editElements().at(0).set("level", goods.knightLevel);
      call.state("player_sync_data").set("stage", goods.stage);
    });
  }
  Holdings goods() {
    Holdings goods;
    server->run([&](Call& call) {
      goods = {call.state("player_cash")["cash1"].asInt(), call.state("hero").at(0)["level"].asInt(),
               call.state("player_sync_data")["stage"].asInt()};
    });
    return goods;
  }
};

void dropDocuments(const fs::path& file) {
  SQLite::Database(file.string(), SQLite::OPEN_READWRITE).exec("DROP TABLE document");
}

/// Scrambles a stretch of the file from `offset` on.
void scramble(const fs::path& file, std::streamoff offset, int bytes) {
  std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
  out.seekp(offset);
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>(0xA5 ^ i * 31));
}

const std::pair<const char*, std::function<void(const fs::path&)>> Damages[] = {
    {"emptied", [](const fs::path& file) { fs::resize_file(file, 0); }},
    {"without its documents", dropDocuments},
    {"cut in the middle", [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); }},
    {"garbage", [](const fs::path& file) { std::ofstream(file, std::ios::binary | std::ios::trunc) << "not a store"; }},
    // The second page's header, so that it still opens as a store, and its check finds a table's pages wrong.
    {"failing its check", [](const fs::path& file) { scramble(file, 4096, 12); }},
    {"gone", [](const fs::path& file) { fs::remove(file); }},
};

}  // namespace

// A damaged store gives way to the newest backup that reads back whole, which holds what the player had at the last
// clean stop, and the player hears of it once, with when that backup was taken.
TEST(SandboxStore, EveryDamageRestoresTheNewestGoodBackupWithThePlayersGoods) {
  const Holdings played{4321, 42, 77};
  for (const auto& [damage, make] : Damages) {
    Voyage voyage;
    voyage.start();
    ASSERT_TRUE(voyage.logIn("device_uid=phone"));
    voyage.now += 10 * Minute;
    voyage.arrange(played);
    voyage.now += Minute;
    const int64_t stoppedAt = voyage.now;
    voyage.stop();
    make(voyage.store());

    voyage.now += 2 * Minute;
    voyage.start();
    ASSERT_TRUE(voyage.logIn()) << damage << ": " << voyage.reply.dump();
    EXPECT_EQ(voyage.reply["response"]["player_id"].asInt(), 1) << damage;
    EXPECT_EQ(voyage.goods(), played) << damage;
    const Json restored = voyage.reply["response"]["store_restored"];
    EXPECT_EQ(restored["backup_at"].asLong(0), stoppedAt) << damage;
    EXPECT_EQ(restored["found_at"].asLong(0), voyage.now) << damage;
    EXPECT_EQ(fs::exists(voyage.folder / "sandbox.damaged"), damage != std::string("gone")) << damage;

    ASSERT_TRUE(voyage.logIn());
    EXPECT_FALSE(voyage.reply["response"]["store_restored"]) << damage << ": told once";
    // What the restored store keeps from now on outlives the next start.
    voyage.arrange({5, 6, 7});
    voyage.start();
    ASSERT_TRUE(voyage.logIn());
    EXPECT_EQ(voyage.goods(), (Holdings{5, 6, 7})) << damage;
    EXPECT_FALSE(voyage.reply["response"]["store_restored"]) << damage;
  }
}

// A game that stopped before it could tell of a restored store, as one killed just after its login, is told again at
// its next login; once it has gone on past a login, the restoration is not told again.
TEST(SandboxStore, ARestorationIsToldAgainUntilTheGameHasGoneOnPastALogin) {
  Voyage voyage;
  voyage.start();
  ASSERT_TRUE(voyage.logIn("device_uid=phone"));
  voyage.stop();
  dropDocuments(voyage.store());
  for (int start = 1; start <= 2; ++start) {
    voyage.now += Minute;
    voyage.start();
    ASSERT_TRUE(voyage.logIn()) << voyage.reply.dump();
    EXPECT_TRUE(voyage.reply["response"]["store_restored"]) << start;
  }
  const auto token = voyage.reply["response"]["login_token"].text();
  EXPECT_EQ(voyage.server->handle("player/main", "login_token=" + token).status, 200);
  ASSERT_TRUE(voyage.logIn());
  EXPECT_FALSE(voyage.reply["response"]["store_restored"]);
  voyage.start();
  ASSERT_TRUE(voyage.logIn());
  EXPECT_FALSE(voyage.reply["response"]["store_restored"]);
}

// A program killed while it took a backup leaves its draft behind, which the next start clears away; the draft of a
// program that still runs is its own.
TEST(SandboxStore, TheDraftsThatKilledProgramsLeftBehindAreClearedAway) {
  constexpr int Gone = 4'194'305;  // past the most processes that the system numbers
  Voyage voyage;
  const auto draft = [&](int program, std::string_view journal = "") {
    return voyage.folder / fmt::format("sandbox-backup.{}.draft{}", program, journal);
  };
  const fs::path left[] = {draft(Gone), draft(Gone, "-journal"), draft(getppid())};
  for (const auto& file : left) std::ofstream(file) << "half a backup";
  voyage.start();
  EXPECT_FALSE(fs::exists(left[0]));
  EXPECT_FALSE(fs::exists(left[1]));
  EXPECT_TRUE(fs::exists(left[2]));
  EXPECT_TRUE(voyage.logIn("device_uid=phone"));
}

// A store on a full disk refuses in words, having changed nothing, and goes on once there is room again, with all
// that it held.
TEST(SandboxStore, AStoreOnAFullDiskRefusesInWordsAndLosesNothingItHeld) {
  const Holdings played{4321, 42, 77};
  const FullDisk disk;
  Voyage voyage;
  voyage.start();
  ASSERT_TRUE(voyage.logIn("device_uid=phone"));
  voyage.arrange(played);

  FullDisk::isFull = true;
  for (const auto* device : {"phone", "tablet"}) {
    voyage.now += Minute;
    EXPECT_FALSE(voyage.logIn(fmt::format("device_uid={}", device))) << device;
    EXPECT_EQ(voyage.status, 406) << device;
    EXPECT_EQ(voyage.reply["message"].text(""), "storage_unwritable") << device;
  }
  EXPECT_THAT(voyage.faults, testing::IsEmpty());

  FullDisk::isFull = false;
  voyage.now += Minute;
  ASSERT_TRUE(voyage.logIn()) << voyage.reply.dump();
  EXPECT_EQ(voyage.goods(), played);
  voyage.start();
  ASSERT_TRUE(voyage.logIn()) << voyage.reply.dump();
  EXPECT_EQ(voyage.goods(), played);
  EXPECT_FALSE(voyage.reply["response"]["store_restored"]);
}

// A backup that cannot be written, as on a disk that fills up while the store still has room in its own pages, is told
// in every reply until one is written again, and leaves the backups before it as they were, with no draft beside them.
TEST(SandboxStore, ABackupThatCannotBeWrittenIsToldAndLeavesTheGoodOnesAsTheyWere) {
  const FullDisk disk;
  Voyage voyage;
  voyage.start();
  ASSERT_TRUE(voyage.logIn("device_uid=phone"));
  EXPECT_FALSE(voyage.reply["backup_failed"]);
  const auto backup = voyage.folder / "sandbox-backup-1.sqlite";
  const auto before = contentOf(backup);

  FullDisk::fullFor = ".draft";
  FullDisk::isFull = true;
  voyage.arrange({4321, 42, 77});
  voyage.now += Store::BackupInterval;
  ASSERT_TRUE(voyage.logIn()) << voyage.reply.dump();
  EXPECT_EQ(voyage.reply["backup_failed"], Json(true));
  voyage.now += Minute;
  ASSERT_TRUE(voyage.logIn());
  EXPECT_EQ(voyage.reply["backup_failed"], Json(true)) << "until a backup is written";
  EXPECT_EQ(backupSequences(voyage.folder), (std::set<int64_t>{1}));
  EXPECT_EQ(contentOf(backup), before);
  for (const auto& entry : fs::directory_iterator(voyage.folder.path()))
    EXPECT_THAT(entry.path().string(), testing::Not(testing::HasSubstr(".draft")));

  FullDisk::isFull = false;
  voyage.now += Store::BackupInterval;
  ASSERT_TRUE(voyage.logIn());
  EXPECT_FALSE(voyage.reply["backup_failed"]);
  EXPECT_EQ(backupSequences(voyage.folder), (std::set<int64_t>{1, 2}));
  EXPECT_EQ(voyage.goods(), (Holdings{4321, 42, 77}));
}

// Backups are taken at a start, at a stop and every five minutes of the server's clock; a new one takes the place of
// the oldest, and only once it reads back whole, so a store that goes bad while it runs never costs a good backup.
TEST(SandboxStore, BackupsRotateAndABadOneNeverTakesAGoodOnesPlace) {
  Voyage voyage;
  voyage.start();
  voyage.logIn("device_uid=phone");
  EXPECT_EQ(backupSequences(voyage.folder), (std::set<int64_t>{1}));
  voyage.now += Store::BackupInterval - 1;
  voyage.logIn();
  EXPECT_EQ(backupSequences(voyage.folder), (std::set<int64_t>{1})) << "not yet due";
  voyage.now += 1;
  voyage.logIn();
  EXPECT_EQ(backupSequences(voyage.folder), (std::set<int64_t>{1, 2}));
  voyage.stop();
  voyage.start();
  voyage.logIn();
  EXPECT_EQ(backupSequences(voyage.folder), (std::set<int64_t>{2, 3, 4})) << "a stop and a start";
  for (const auto file : {"sandbox-backup-1.sqlite", "sandbox-backup-2.sqlite", "sandbox-backup-3.sqlite"})
    EXPECT_EQ(fs::status(voyage.folder / file).permissions(), fs::perms::owner_read | fs::perms::owner_write) << file;

  voyage.now += Minute;
  voyage.arrange({1234, 12, 34});
  voyage.now += Store::BackupInterval;
  voyage.logIn();
  EXPECT_EQ(backupSequences(voyage.folder), (std::set<int64_t>{3, 4, 5}));
  dropDocuments(voyage.store());
  voyage.now += Store::BackupInterval;
  voyage.logIn();
  EXPECT_THAT(voyage.faults, testing::ElementsAre(testing::HasSubstr("no such table: document")));
  voyage.stop();
  EXPECT_EQ(backupSequences(voyage.folder), (std::set<int64_t>{3, 4, 5})) << "the drafts of a damaged store";
  for (const auto& entry : fs::directory_iterator(voyage.folder.path()))
    EXPECT_THAT(entry.path().string(), testing::Not(testing::EndsWith(".draft")));

  voyage.start();
  ASSERT_TRUE(voyage.logIn()) << voyage.reply.dump();
  EXPECT_EQ(voyage.goods(), (Holdings{1234, 12, 34}));
}

// Where no backup is left, the device that had an account is not given a new one in silence: it is told, and opens
// one only when the player asks. A device new to the server plays as ever. Each damaged store is kept.
TEST(SandboxStore, WithNothingToRestoreADeviceThatHadAnAccountIsToldAndChooses) {
  Voyage voyage;
  voyage.start();
  voyage.logIn("device_uid=phone");
  voyage.arrange({4321, 42, 77});
  voyage.stop();
  for (const auto& entry : fs::directory_iterator(voyage.folder.path())) {
    if (entry.path().filename().string().starts_with("sandbox-backup")) fs::remove(entry.path());
  }
  fs::resize_file(voyage.store(), 0);

  for (int start = 0; start < 2; ++start) {
    voyage.start();
    EXPECT_FALSE(voyage.logIn()) << start;
    EXPECT_EQ(voyage.status, 406);
    EXPECT_EQ(voyage.reply["message"].text(), "store_lost") << "the store remembers, start " << start;
  }
  ASSERT_TRUE(voyage.logIn("device_uid=tablet"));
  EXPECT_EQ(voyage.reply["response"]["player_id"].asInt(), 1) << "a device new here";
  EXPECT_FALSE(voyage.reply["response"]["store_restored"]);

  ASSERT_TRUE(voyage.logIn("device_uid=phone&player_id=1&start_anew=True"));
  EXPECT_EQ(voyage.reply["response"]["player_id"].asInt(), 2);
  EXPECT_NE(voyage.goods().cash, 4321);
  ASSERT_TRUE(voyage.logIn()) << "the new voyage is the device's own from now on";
  EXPECT_TRUE(fs::exists(voyage.folder / "sandbox.damaged"));

  // A store damaged again keeps the first damaged one, and is restored from the backups of the second.
  voyage.stop();
  dropDocuments(voyage.store());
  voyage.start();
  ASSERT_TRUE(voyage.logIn());
  EXPECT_EQ(voyage.reply["response"]["player_id"].asInt(), 2);
  EXPECT_TRUE(fs::exists(voyage.folder / "sandbox.damaged"));
  EXPECT_TRUE(fs::exists(voyage.folder / "sandbox.damaged-2"));

  // A store that simply does not hold the device says so in other words.
  EXPECT_FALSE(voyage.logIn("device_uid=laptop&player_id=9"));
  EXPECT_EQ(voyage.reply["message"].text(), "account_not_found");
}

// A backup that does not read back whole is passed over for the next newest.
TEST(SandboxStore, ADamagedBackupGivesWayToTheOneBefore) {
  Voyage voyage;
  voyage.start();
  voyage.logIn("device_uid=phone");
  voyage.arrange({1111, 11, 11});
  voyage.now += Store::BackupInterval;
  voyage.logIn();
  voyage.arrange({2222, 22, 22});
  voyage.stop();
  ASSERT_EQ(backupSequences(voyage.folder), (std::set<int64_t>{1, 2, 3}));
  std::ofstream(voyage.folder / "sandbox-backup-3.sqlite", std::ios::trunc) << "scrambled";
  dropDocuments(voyage.store());

  voyage.start();
  ASSERT_TRUE(voyage.logIn()) << voyage.reply.dump();
  EXPECT_EQ(voyage.goods(), (Holdings{1111, 11, 11}));
}
