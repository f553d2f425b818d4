#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Ref.h"
#include "engine/core/Routine.h"
#include "game/data/stage/TestUnitData.h"

class CombatUnitInfo;
struct PlayerCaptain;

/// A made-up player, from one `TestUnitData` a line. A line that is malformed adds nothing.
class TestPlayerData {
 public:
  /// For `enemy_player`, it becomes the arena's opponent at once.
  TestPlayerData(std::string_view description, GroupType groupType);

  /// The heroes; the captain only lends them his grade.
  RefList<CombatUnitInfo> MakeInfoList() const;

  /// Of the last captain line.
  Ref<PlayerCaptain> m_playerCaptain;
  std::vector<TestUnitData> m_heroDataList;
};

/// Trials of the battle that need no server. The switches that bend the rules are `CombatTestSwitches`.
namespace CombatTest {

void StartStageTest(int stageIdx);
/// `stageIdx` 0 is the current stage.
void StartMonsterTest(std::string monsterPrefab, int stageIdx);
/// Reads both players afresh from assets/dev/pvp_player_data_01.txt and _02.txt.
void StartPvpTest();
/// The player's first unit lands one normal attack on every enemy, `testCount` times over.
engine::Routine TestHit(int testCount);

}  // namespace CombatTest

/// Trait levels in place of the player's own, from the next party that is built.
namespace CaptainTraitTest {

struct TraitData {
  int id = 0;
  int level = 0;
};

bool testState();
/// Starts from the levels of the captain's current preset.
void TestEnable(bool flag);
std::vector<TraitData>& traitDataList();

}  // namespace CaptainTraitTest
