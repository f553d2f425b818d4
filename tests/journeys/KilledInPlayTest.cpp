#include <array>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <tuple>

#include <sys/wait.h>
#include <unistd.h>

#include "base/Containers.h"
#include "base/Enum.h"
#include "base/Random.h"
#include "base/Text.h"
#include "drive/Driver.h"
#include "drive/Newcomer.h"
#include "engine/core/Clock.h"
#include "engine/core/Frame.h"
#include "engine/system/Preferences.h"
#include "game/data/equipment/EquipmentData.h"
#include "game/data/equipment/PlayerEquipment.h"
#include "game/data/hero/Hero.h"
#include "game/data/player/Player.h"
#include "game/data/player/PlayerResource.h"
#include "game/data/player/PlayerStageInfo.h"
#include "game/data/stage/StageModel.h"
#include "game/data_set/EquipmentDataSet.h"
#include "game/data_set/HeroListManager.h"
#include "game/data_set/PlayerDataSet.h"
#include "sandbox/core/Store.h"
#include "support/Testing.h"
#include "util/CSave.h"

namespace {

namespace fs = std::filesystem;

/// A data folder of its own, and what the game and the sandbox have saved in it.
class KilledInPlay : public testing::Test {
 protected:
  /// Made by the test below alone: the process of one game is given its folder, and never ends its test.
  void makeFolder() { folder = made.emplace("killed-in-play"); }

  Json localSave() const {
    engine::Preferences::open(folder);
    const Json save = Json::tryParse(CSave::GetString("1_player_data")).value_or(Json());
    engine::Preferences::close();
    return save;
  }

  sandbox::Documents serverDocuments() const { return sandbox::Store(folder).load(1); }

  std::optional<TestFolder> made;
  fs::path folder;
};

/// What a killed run began from and left behind.
struct Left {
  int stageBefore = 0;    // in the local save, when the run began
  int returnsBefore = 0;  // the server's count, when the run began
  Json localSave;         // the last that the run wrote
};

std::string fieldOf(const sandbox::Fields& fields, std::string_view name) {
  const auto found = fields.find(name);
  return found == fields.end() ? "" : found->second;
}

/// The progress that the game starts from is its first report after the login, and it is at least the last local save.
/// A return to base that the server has counted is never undone by the run before it.
void expectNothingLostSince(drive::Driver& driver, const Left& left, const sandbox::Documents& server) {
  const auto reports = driver.network().sentTo("player/sync");
  ASSERT_FALSE(reports.empty()) << "no report of progress after the login";
  for (const auto& report : reports) EXPECT_EQ(report.status, 200) << "a report of progress was refused";
  const auto& restored = reports.front().fields;
  const int stage = text::toInt(fieldOf(restored, "stage"));
  const int returns = valueOr(server, "player")["return_count"].asInt(0);
  if (returns != left.returnsBefore) {
    EXPECT_EQ(returns, left.returnsBefore + 1);
    EXPECT_LT(stage, left.stageBefore) << "the return to base was undone";
    return;
  }
  const PlayerStageInfo saved(left.localSave.dump());
  const bool isElite = StageModel::GetStageType(saved.GetStage()) == StageModel::StageType::EliteStage;
  EXPECT_GE(stage, isElite ? saved.GetStage() - 1 : saved.GetStage())
      << "a start never falls on an elite stage, and goes back no further";
  EXPECT_GE(text::toInt(fieldOf(restored, "play_time")), saved.PlayTime);
  EXPECT_GE(BBNumber(fieldOf(restored, "mana")).CompareTo(saved.getMana()), 0) << fieldOf(restored, "mana");
  for (const auto& [role, key] : {std::pair{Morvek::Role::Tanker, "enchant_tanker"},
                                  {Morvek::Role::MeleeDealer, "enchant_melee_dealer"},
                                  {Morvek::Role::RangeDealer, "enchant_range_dealer"},
                                  {Morvek::Role::Supporter, "enchant_supporter"}}) {
    EXPECT_GE(text::toInt(fieldOf(restored, key)), saved.getEnchantLevel(role)) << key;
  }
}

/// Every currency, the player's level and bosses, the heroes and the equipment, as the server holds them.
void expectSameAsServer(const sandbox::Documents& server) {
  const auto resource = Bean::makeBean<PlayerResource>(valueOr(server, PlayerResource::KEY));
  for (const auto target : enumValues<ResultItem::Target>()) {
    EXPECT_EQ(PlayerDataSet::playerResource()->GetResource(target).ToString(), resource->GetResource(target).ToString())
        << enumName(target);
  }
  const auto& own = *PlayerDataSet::playerResource();
  EXPECT_EQ(std::tuple(own.soul_fragment, own.velkor_component_metal),
            std::tuple(resource->soul_fragment, resource->velkor_component_metal));
  const auto cash = Bean::makeBean<PlayerCash>(valueOr(server, "player_cash"));
  const auto& ownCash = *PlayerDataSet::playerCash();
  EXPECT_EQ(std::tuple(ownCash.cash1, ownCash.cash2, ownCash.rcash_free, ownCash.rcash_pay),
            std::tuple(cash->cash1, cash->cash2, cash->rcash_free, cash->rcash_pay));

  const Json player = valueOr(server, Player::KEY);
  EXPECT_EQ(PlayerDataSet::player()->level, player["level"].asInt(0));
  EXPECT_EQ(PlayerDataSet::player()->last_boss_id, player["last_boss_id"].asInt(0));
  EXPECT_EQ(PlayerDataSet::player()->return_count, player["return_count"].asInt(0));

  const auto describe = [](const Hero& hero) {
    return fmt::format("{} level {} grade {} souls {}", hero.hero_id, hero.level, hero.grade, hero.soul);
  };
  std::vector<std::string> heroes;
  for (const auto& hero : Bean::makeBeanList<Hero>(valueOr(server, Hero::KEY))) {
    if (hero->grade > 0) heroes.push_back(describe(*hero));
  }
  EXPECT_THAT(mapped(HeroListManager::HaveHeroList(), [&](const Ref<Hero>& hero) { return describe(*hero); }),
              testing::UnorderedElementsAreArray(heroes));

  for (const auto& piece : Bean::makeBeanList<PlayerEquipment>(valueOr(server, PlayerEquipment::KEY))) {
    const EquipmentData key(piece->equipment_id, piece->tier, piece->rarity);
    ASSERT_TRUE(EquipmentDataSet::IsOwn(key)) << "equipment " << piece->equipment_id << " is missing";
    const auto own = EquipmentDataSet::GetPlayerEquipment(key);
    EXPECT_EQ(std::tuple(own->reinforce, own->is_equip, own->preset_id),
              std::tuple(piece->reinforce, piece->is_equip, piece->preset_id))
        << "equipment " << piece->equipment_id;
  }
}

/// A moment of play to be killed in. It goes on until the kill, or fails.
struct Moment {
  std::string_view name;
  double length;  // game seconds in which it is killed
  void (*play)(drive::Driver& driver);
};

constexpr int GoOn = 600;  // game seconds, far beyond any kill

const Moment moments[] = {
    {"in a boss fight", 60,
     [](drive::Driver& driver) {
       driver.tap("StageMain/bossBtn");
       driver.tap("StageMainBoss/battleBtn");
       driver.wait(GoOn);
     }},
    {"during a purchase", 5,
     [](drive::Driver& driver) {
       driver.tap("BottomMenu/inappBtn");
       driver.expect(UI::Type::ShopInApp);
       driver.wait(1);
       driver.tap("ShopInApp/scroll/0/buyBtn");
       driver.tap("StandIn/confirmBtn");
       driver.wait(GoOn);
     }},
    {"in an enchant loop", 20,
     [](drive::Driver& driver) {
       driver.tap("BottomMenu/enchantBtn");
       driver.hold("Enchant/RangeDealer/levelUpBtn", GoOn);
     }},
    {"during a return to base", 10,
     [](drive::Driver& driver) {
       driver.tap("BottomMenu/homeBtn");
       driver.tap("Home/returnBtn");
       // While a stage changes the return is refused with a toast, and the player taps again.
       driver.waitUntil(
           [&] {
             if (driver.canTap("CommonPopup/yesBtn")) return true;
             if (driver.canTap("ReturnConfirm/returnBtn")) driver.tap("ReturnConfirm/returnBtn");
             return false;
           },
           "the return's confirmation");
       driver.tap("CommonPopup/yesBtn");
       driver.wait(GoOn);
     }},
};

/// The game runs many times faster than real time, so it kills itself: in a frame of the moment, at the frame's start
/// or its end, or else just after the server has answered one of the moment's first requests and before the game has
/// heard the answer. Which, and when, follow from `seed` alone, and the moment is counted in frames of the stepped
/// clock, so that the same seed kills the game at the same point however busy the machine is.
void killWithin(drive::Driver& driver, const Moment& moment, uint64_t seed) {
  Random random(seed + 1);
  if (random.unit() < 0.5) {
    const int64_t frame = engine::Clock::frame() + std::llround(random.unit() * moment.length / FrameTime);
    const bool isAtStart = random.unit() < 0.5;
    fmt::print("the game is killed {} at the {} of frame {}\n", moment.name, isAtStart ? "start" : "end", frame);
    std::fflush(stdout);
    engine::Frame::on(isAtStart ? engine::Frame::Phase::Begin : engine::Frame::Phase::End).add(Callback<>([frame] {
      if (engine::Clock::frame() >= frame) raise(SIGKILL);
    }));
    return;
  }
  const int request = 1 + static_cast<int>(random.unit() * 3);
  fmt::print("the game is killed {} once the server has answered its request {} of the moment\n", moment.name, request);
  auto requests = std::make_shared<int>(request);
  driver.network().beforeSend.add(Callback<const std::string&>([&driver, requests](const std::string& path) {
    if (!path.starts_with("api/") && --*requests == 0) driver.network().spoil(path, [](auto&) { raise(SIGKILL); });
  }));
  std::fflush(stdout);
}

/// Set in the process of one game: what `playGame` needs, as JSON.
constexpr auto GameVariable = "VELKOR_KILLED_IN_PLAY_GAME";
/// Chooses the seed of the test below, which otherwise is new each run.
constexpr auto SeedVariable = "VELKOR_KILLED_IN_PLAY_SEED";

/// Starts the game on `folder`, checks what the last run left, says on `verdict` whether all was well, and then plays
/// `moment`; with none, it quits. Never returns.
[[noreturn]] void playGame(const fs::path& folder, uint64_t seed, const Left* left, const Moment* moment, int verdict) {
  char said = 'n';
  try {
    drive::Driver driver({.veteran = true, .seed = seed, .dataDir = folder});
    driver.start();
    driver.wait(2);
    const auto server = sandbox::Store(folder.string()).load(1);
    if (left) expectNothingLostSince(driver, *left, server);
    expectSameAsServer(server);
    EXPECT_THAT(driver.takeProblems(), testing::IsEmpty());
    driver.saveClock(GoOn);  // it will not end by itself
    said = testing::Test::HasFailure() ? 'n' : 'y';
    std::fflush(stdout);  // what failed, before any exit
    if (write(verdict, &said, 1) != 1 || said == 'n') _exit(EXIT_FAILURE);
    if (!moment) {
      driver.quit();
      _exit(EXIT_SUCCESS);
    }
    drive::Newcomer(driver).returnToStage();
    killWithin(driver, *moment, seed);
    moment->play(driver);
    fmt::print(stderr, "the moment was over before the kill\n");
  } catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    if (said == 'n' && write(verdict, &said, 1) != 1) _exit(EXIT_FAILURE);
  }
  std::fflush(stdout);
  _exit(EXIT_FAILURE);
}

/// Starts `playGame` in a process of its own: this program, run anew for the test below, since Qt's threads do not
/// come along into a bare fork. `verdict` is inherited.
pid_t startGame(const fs::path& folder, uint64_t seed, const Left* left, const Moment* moment, int verdict) {
  Json game = Json::parse("{}");
  game.set("folder", folder.string());
  game.set("seed", std::to_string(seed));
  game.set("moment", moment ? static_cast<int>(moment - std::begin(moments)) : -1);
  game.set("verdict", verdict);
  if (left) {
    Json last = Json::parse("{}");
    last.set("stage", left->stageBefore);
    last.set("returns", left->returnsBefore);
    last.set("save", left->localSave);
    game.set("left", last);
  }
  std::vector<std::string> variables = {fmt::format("{}={}", GameVariable, game.dump())};
  for (char** variable = environ; *variable; ++variable) {
    if (!std::string_view(*variable).starts_with(GameVariable)) variables.emplace_back(*variable);
  }
  std::vector<char*> environment;
  for (auto& variable : variables) environment.push_back(variable.data());
  environment.push_back(nullptr);
  const auto program = fs::read_symlink(RunningProgram);
  std::string also = "--gtest_also_run_disabled_tests";
  std::string filter = "--gtest_filter=KilledInPlay.DISABLED_PlaysOneGameInAProcessOfItsOwn";
  std::array<char*, 4> arguments = {const_cast<char*>(program.c_str()), also.data(), filter.data(), nullptr};
  std::fflush(stdout);
  const pid_t child = fork();
  if (child == 0) {
    execve(RunningProgram, arguments.data(), environment.data());
    _exit(EXIT_FAILURE);
  }
  return child;
}

/// One game of the test below; it has nothing to do when run by itself.
TEST_F(KilledInPlay, DISABLED_PlaysOneGameInAProcessOfItsOwn) {
  const char* written = std::getenv(GameVariable);
  if (!written) GTEST_SKIP() << "started only by the test below";
  const Json game = Json::parse(written);
  std::optional<Left> left;
  if (const Json last = game["left"]) {
    left =
        Left{.stageBefore = last["stage"].asInt(), .returnsBefore = last["returns"].asInt(), .localSave = last["save"]};
  }
  const int moment = game["moment"].asInt();
  playGame(game["folder"].text(), std::stoull(game["seed"].text()), left ? &*left : nullptr,
           moment >= 0 ? &moments[moment] : nullptr, game["verdict"].asInt());
}

/// The game plays on its stepped clock against the sandbox in the same process, and is killed at random in each
/// moment. At the next start it has what the server holds, and has lost nothing that it had saved.
TEST_F(KilledInPlay, ItStartsWithWhatTheServerHoldsAndLosesNoMoreThanItsLastSave) {
  const char* chosen = std::getenv(SeedVariable);
  const uint64_t seed = chosen ? std::stoull(chosen) : std::random_device()();
  fmt::print("seed {0}; {1}={0} plays these games again\n", seed, SeedVariable);
  SCOPED_TRACE(fmt::format("{}={}", SeedVariable, seed));
  makeFolder();
  Random random(seed);
  std::optional<Left> left;
  const auto run = [&](const Moment* moment) {
    SCOPED_TRACE(moment ? moment->name : "a start and a quit");
    int verdict[2];
    ASSERT_EQ(pipe(verdict), 0);
    Left next{.stageBefore = localSave()["player_stage"].asInt(0),
              .returnsBefore = valueOr(serverDocuments(), "player")["return_count"].asInt(0)};
    const pid_t game = startGame(folder, random.next(), left ? &*left : nullptr, moment, verdict[1]);
    close(verdict[1]);
    char said = 'n';
    const bool isWell = read(verdict[0], &said, 1) == 1 && said == 'y';
    close(verdict[0]);
    int status = 0;
    waitpid(game, &status, 0);
    ASSERT_TRUE(isWell) << "what the game had at its start differs from what it should";
    if (moment) {
      ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "it had ended by itself";
      next.localSave = localSave();
      left = next;
    } else {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
  };
  run(nullptr);  // makes the account
  for (const auto& moment : moments) {
    if (HasFailure()) return;
    run(&moment);
  }
  run(nullptr);
}

}  // namespace
