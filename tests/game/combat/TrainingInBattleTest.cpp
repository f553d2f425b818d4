/*
 * Completes a training while a battle is running and checks that the knights already on the field
 * gain its stat. The game is run through a driver, which waits for the start and the finish of the
 * training through their callbacks.
 */
#include "base/Containers.h"
#include "drive/Driver.h"
#include "game/combat/flow/CombatMain.h"
#include "game/combat/rules/CombatGroup.h"
#include "game/combat/rules/CombatStat.h"
#include "game/combat/rules/CombatUnit.h"
#include "game/data/velkor/PlayerTraining.h"
#include "game/data_set/TrainingDataSet.h"
#include "game/logic/TrainingLogic.h"
#include "support/Testing.h"

using testing::IsEmpty;

namespace {

TEST(TrainingInBattle, AFinishedTrainingStrengthensTheKnightsWhoAreFighting) {
  drive::Driver driver({.veteran = true});
  driver.start();
  const auto training = TrainingDataSet::getModel(1);
  ASSERT_TRUE(training);
  const StatType type = training->stat_type;

  bool started = false;
  TrainingLogic::levelUp(1, [&] { started = true; });
  driver.waitUntil([&] { return started; }, "the training to start");
  driver.wait(0.5);

  // The Ref keeps the unit alive until the comparison. The stat pointer is only compared, never
  // followed: a changed address would mean that the unit's stats had been rebuilt.
  struct Before {
    Ref<CombatUnit> unit;
    const CombatStat* stat;
    BBNumber value;
  };
  std::vector<Before> before;
  for (const auto& unit : CombatMain::instance->m_playerGroup->GetAliveUnitList())
    before.push_back({unit, unit->stat.get(), unit->GetStat(type)});
  ASSERT_FALSE(before.empty());

  bool finished = false;
  TrainingLogic::completeCash([&] { finished = true; });
  driver.waitUntil([&] { return finished; }, "the training to finish");

  // No knight may get weaker, but one that gets stronger is enough.
  int stronger = 0;
  for (const auto& [unit, stat, value] : before) {
    ASSERT_EQ(unit->stat.get(), stat) << "the fight went on with the same knights";
    EXPECT_GE(unit->GetStat(type), value);
    if (unit->GetStat(type) > value) ++stronger;
  }
  EXPECT_GT(stronger, 0) << "the training's stat reaches the running battle";
  EXPECT_THAT(driver.takeProblems(), IsEmpty());
}

}  // namespace
