#include <filesystem>
#include <fstream>

#include <sys/wait.h>
#include <unistd.h>

#include "base/Containers.h"
#include "drive/Newcomer.h"
#include "game/data/hero/Hero.h"
#include "game/data/mission/PlayerMission.h"
#include "game/data/player/Player.h"
#include "game/data/player/PlayerResource.h"
#include "game/data/player/PlayerStageInfo.h"
#include "game/data_set/ContentsDataSet.h"
#include "game/data_set/EngineCoreDataSet.h"
#include "game/data_set/HeroListManager.h"
#include "game/data_set/MissionDataSet.h"
#include "game/data_set/PartyDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/EnchantLogic.h"
#include "support/Testing.h"

using namespace testing;
using drive::Newcomer;
using Deed = Newcomer::Deed;
using PlayerDataSet::player;

namespace {

constexpr double Minute = 60;

/// All that the player has achieved, a line for each thing.
std::string achievements() {
  std::string lines;
  const auto add = [&](std::string_view what, const auto& value) { lines += fmt::format("{}: {}\n", what, value); };
  add("name", player()->name);
  add("level", player()->level);
  add("returns", player()->return_count);
  add("guide step", MissionDataSet::playerMissionManager()->guide_id);
  const int stage = PlayerDataSet::playerStageInfo()->GetStage();
  add("stage", stage % 10 == 0 ? stage - 1 : stage);  // a start never falls on an elite stage
  add("mana", PlayerDataSet::playerResource()->mana().toSimpleString());
  add("magicite", PlayerDataSet::playerResource()->magicite.toSimpleString());
  add("cash", PlayerDataSet::playerCash()->totalCash());
  for (const auto role : EnchantLogic::ENCHANT_TYPE_LIST) add(enumName(role), EnchantLogic::getEnchantLevel(role));
  for (const auto& core : EngineCoreDataSet::GetEngineCoreList()) add("core", core->level);
  for (const auto& hero : HeroListManager::HaveHeroList()) {
    add("knight", fmt::format("{}, level {}, grade {}, {} souls", hero->hero_id, hero->level, hero->grade, hero->soul));
  }
  for (const int heroId : PartyDataSet::GetParty(Party::PartyType::Basic)->members.battle) add("on deck", heroId);
  return lines;
}

bool isSetback(const Newcomer::Entry& entry) {
  return contains(std::array{Deed::Defeat, Deed::Wall, Deed::BossLost}, entry.deed);
}

void expectAGoodHour(const std::vector<Newcomer::Entry>& diary) {
  // The guide has the player return before a wall stops them for long, so a lost boss or a wall may never come; and
  // only the tips after a lost boss switch on a buff.
  const auto deeds = mapped(diary, [](const auto& entry) { return entry.deed; });
  EXPECT_THAT(deeds, IsSupersetOf(filtered(enumValues<Deed>(), [](Deed deed) {
                return !contains(std::array{Deed::BossLost, Deed::Wall, Deed::Buff}, deed);
              })));
  EXPECT_TRUE(std::ranges::any_of(diary, isSetback));

  double lastGain = 0;
  for (const auto& entry : diary) {
    if (isSetback(entry)) continue;
    EXPECT_LT(entry.time - std::exchange(lastGain, entry.time), 2 * Minute) << "before " << Newcomer::describe(entry);
  }

  // The first return comes when the guide opens it, near stage 50 and before the wall need stop the player for long,
  // and gets the player well past where it began.
  const auto homecoming = std::ranges::find(diary, Deed::Return, &Newcomer::Entry::deed);
  ASSERT_NE(homecoming, diary.end());
  EXPECT_THAT(homecoming->time, AllOf(Gt(8 * Minute), Lt(30 * Minute)));
  const int wall = std::ranges::max_element(diary.begin(), homecoming, {}, &Newcomer::Entry::stage)->stage;
  EXPECT_GE(wall, 45) << "the return opens near stage 50";
  const auto beyond = std::find_if(homecoming, diary.end(), [&](const auto& entry) { return entry.stage >= wall + 5; });
  ASSERT_NE(beyond, diary.end());
  EXPECT_LT(beyond->time - homecoming->time, 15 * Minute);
}

/// Each goal of the guide is met within three minutes of the one before, to the end of the hour.
void expectAGuideThatNeverStalls(const Newcomer& newcomer) {
  double last = 0;
  for (const auto& goal : newcomer.goals()) {
    EXPECT_LE(goal.time - std::exchange(last, goal.time), 3 * Minute) << "guide step " << goal.id;
  }
  EXPECT_LE(newcomer.time() - last, 3 * Minute) << "after the last goal met";
}

void playTheHour(const std::filesystem::path& dataDir) {
  drive::Driver driver({.dataDir = dataDir});
  Newcomer newcomer(driver);
  newcomer.embark();
  newcomer.playFor(60 * Minute);
  for (const auto& entry : newcomer.diary()) fmt::print("{}\n", Newcomer::describe(entry));

  expectAGoodHour(newcomer.diary());
  expectAGuideThatNeverStalls(newcomer);
  EXPECT_EQ(player()->name, Newcomer::Name);
  EXPECT_GE(player()->last_boss_id, 6);
  EXPECT_THAT(MissionDataSet::playerMissionManager()->guide_id, Gt(30));
  EXPECT_FALSE(MissionDataSet::playerMissionManager()->isCompleteGuide());
  EXPECT_FALSE(ContentsDataSet::IsContentsUnlock(ContentsModel::ContentsType::VelkorTab)) << "it has no screen";

  std::ofstream(dataDir / "achievements") << achievements();
  driver.quit();
  EXPECT_THAT(driver.takeProblems(), IsEmpty());
}

constexpr auto HourFolderVariable = "VELKOR_FIRST_HOUR_DIR";

/// The client's state is static, so the first run of the game takes a process of its own: this program again, with
/// only the test below. A fork would not do once Qt has started its threads.
bool playsTheHourInAnotherProcess(const std::filesystem::path& dataDir) {
  std::fflush(stdout);
  const auto program = std::filesystem::read_symlink(RunningProgram);
  // Before the fork: a child of a process with threads may only exec.
  setenv(HourFolderVariable, dataDir.c_str(), true);
  const pid_t child = fork();
  if (child != 0) unsetenv(HourFolderVariable);
  if (child == 0) {
    execl(RunningProgram, program.c_str(), "--gtest_also_run_disabled_tests",
          "--gtest_filter=FirstHour.DISABLED_IsPlayedInAProcessOfItsOwn", nullptr);
    _exit(EXIT_FAILURE);
  }
  int status = 0;
  return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

TEST(FirstHour, DISABLED_IsPlayedInAProcessOfItsOwn) {
  const char* dataDir = std::getenv(HourFolderVariable);
  if (!dataDir) GTEST_SKIP() << "the test below runs this one";
  playTheHour(dataDir);
}

TEST(FirstHour, IsPlayedByTapsAndIsAllThereAtTheNextStart) {
  const TestFolder dataDir("first-hour");
  ASSERT_TRUE(playsTheHourInAnotherProcess(dataDir));
  {
    drive::Driver driver({.dataDir = dataDir});
    driver.logIn();
    std::ifstream before(dataDir / "achievements");
    EXPECT_EQ(achievements(), std::string(std::istreambuf_iterator(before), {}));

    // No story and no tutorial is told twice, and the voyage goes on.
    Newcomer newcomer(driver);
    newcomer.onTap = [](std::string_view widget) {
      EXPECT_THAT(widget, Not(AnyOf(StartsWith("Cutscene"), StartsWith("Tutorial"))));
    };
    newcomer.embark();
    EXPECT_TRUE(newcomer.playUntil([&] { return !newcomer.diary().empty(); }, 2 * Minute));
    EXPECT_THAT(driver.takeProblems(), IsEmpty());
  }
}
