#include "base/Containers.h"
#include "engine/core/Clock.h"
#include "engine/core/Frame.h"
#include "game/combat/flow/CombatMain.h"
#include "game/data_set/EngineCoreDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/EngineCoreLogic.h"
#include "support/Session.h"

namespace {

struct ManaIncome : testing::Test {
  ManaIncome() {
    resource()->setMana(0);
    // Quarter seconds add up without rounding, so that the frames can meet the tick to the instant.
    engine::Clock::setTimeScale(0);
    income = engine::startRoutine(EngineCoreLogic::AddMana());
  }
  ~ManaIncome() override {
    income.stop();
    CombatMain::stageManaMetalBuffMode = false;
    CombatMain::stageManaBuffValue = 0;
    engine::Clock::setTimeScale(1);
  }

  static constexpr double Frame = 0.25;
  static Ref<PlayerResource> resource() { return PlayerDataSet::playerResource(); }
  /// Steps frames of real time, the game's clock stopped.
  static void after(double seconds) {
    for (double passed = 0; passed < seconds; passed += Frame) engine::Frame::step(Frame);
  }
  /// The mana paid, in ticks' worth of income.
  static double ticksPaid() { return (resource()->mana() / EngineCoreDataSet::GetManaEarnAll(true)).toDouble(); }

  Session session;
  engine::RoutineHandle income;
};

// A tick is paid on the frame that completes it, not one later; the time past it counts towards the next.
TEST_F(ManaIncome, ATickIsPaidAtExactlyItsLength) {
  const auto tick = static_cast<double>(EngineCoreDataSet::GetConstModel()->earn_mana_tick);
  ASSERT_GT(EngineCoreDataSet::GetManaEarnAll(true), 0);
  after(tick - Frame);
  EXPECT_EQ(ticksPaid(), 0);
  after(Frame);
  EXPECT_NEAR(ticksPaid(), 1, 1e-6);
  EXPECT_EQ(EngineCoreLogic::AddManaTime(), 0);
  after(tick);
  EXPECT_NEAR(ticksPaid(), 2, 1e-6);

  CombatMain::stageManaMetalBuffMode = true;
  CombatMain::stageManaBuffValue = 0.5f;
  after(tick);
  EXPECT_NEAR(ticksPaid(), 3.5, 1e-6) << "the stage's buff raises a tick by its share";
}

// The most levels that the mana pays for include a price met to the unit; a unit short, one level fewer.
TEST(EngineCoreLevels, APriceMetExactlyIsPaidFor) {
  const Session session;
  for (const int levels : {1, 2, 10, 37}) {
    const BBNumber price = EngineCoreDataSet::GetCoreLevelUpCost(1, 5, levels);
    PlayerDataSet::playerResource()->setMana(price);
    EXPECT_EQ(EngineCoreDataSet::GetMaxLevelUpByMana(1, 5), levels) << levels;
    PlayerDataSet::playerResource()->setMana(price - 1);
    EXPECT_EQ(EngineCoreDataSet::GetMaxLevelUpByMana(1, 5), levels - 1) << levels;
  }
}

// With plenty held, raising a core takes the price that it showed, and buying one takes its opening price.
TEST(EngineCoreLevels, APurchaseTakesWhatWasShown) {
  Session session(Account::Veteran);
  const auto resource = PlayerDataSet::playerResource();
  const auto isLeft = [&](const BBNumber& expected) {
    return std::abs((resource->mana() - expected).toDouble()) < 1e-6 * expected.toDouble();
  };
  const int level = EngineCoreDataSet::GetEngineCore(1)->level;
  const BBNumber price = EngineCoreDataSet::GetCoreLevelUpCost(1, level, 3);
  resource->setMana(price * 10);
  EngineCoreLogic::LevelUp(1, 3, {});
  session.settle();
  EXPECT_EQ(EngineCoreDataSet::GetEngineCore(1)->level, level + 3);
  EXPECT_TRUE(isLeft(price * 9)) << resource->mana().ToString() << " left of " << (price * 10).ToString();

  const auto unowned = firstWhere(EngineCoreDataSet::GetCoreModelList(), [](const auto& core) {
    const auto owned = EngineCoreDataSet::GetEngineCore(core->id);
    return !owned || !owned->IsUnlock();
  });
  ASSERT_TRUE(unowned);
  resource->setMana(unowned->open_cost * 10);
  EngineCoreLogic::GetCore(unowned->id, {});
  session.settle();
  EXPECT_TRUE(EngineCoreDataSet::GetEngineCore(unowned->id)->IsUnlock());
  EXPECT_TRUE(isLeft(unowned->open_cost * 9)) << resource->mana().ToString();
}

// A mana charge adds to the balance what it reports, and that is what one charge was shown to pay.
TEST(EngineCoreLevels, AChargeAddsWhatItReports) {
  Session session(Account::Veteran);
  const auto resource = PlayerDataSet::playerResource();
  resource->setMana(1000);
  BBNumber gained;
  EngineCoreLogic::ChargeMana(1, false, false, [&](BBNumber mana) { gained = mana; });
  session.settle();
  EXPECT_NEAR((gained / EngineCoreDataSet::GetChargeManaEarn()).toDouble(), 1, 1e-5);
  EXPECT_NEAR(resource->mana().toDouble(), (gained + 1000).toDouble(), 1e-6 * (gained + 1000).toDouble());
}

}  // namespace
