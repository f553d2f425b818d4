#include "control/ui/UIBase.h"
#include "engine/ui/Display.h"
#include "support/Testing.h"
#include "util/ObjectPool.h"

namespace {

struct CountingSlot final : CustomSlotInterface {
  using CustomSlotInterface::CustomSlotInterface;

  void OnCreate() override {
    CustomSlotInterface::OnCreate();
    ++wirings;
  }

  int wirings = 0;
};

TEST(SlotPool, AReturnedSlotComesBackLastAndIsNotWiredAgain) {
  const auto column = ui::Display::canvas().instantiate("kit/VBox");
  column.setActive(true);
  SlotPool<CountingSlot> pool(column, "kit/Button");
  auto& first = pool.getObj();
  auto& second = pool.getObj();

  pool.returnObj(first);
  EXPECT_FALSE(first.isShown());
  EXPECT_EQ(&pool.getObj(), &first);
  EXPECT_EQ(first.wirings, 1);
  ui::Display::draw();
  EXPECT_GT(first.root().bounds().y, second.root().bounds().y);
}

TEST(SlotPool, MakesACopyOnlyWhenOneIsAskedForAndNoIdleOneIsLeft) {
  const auto column = ui::Display::canvas().instantiate("kit/VBox");
  const auto copies = [&] { return column.object().children().size(); };
  SlotPool<CountingSlot> pool(column, "kit/Button");
  EXPECT_EQ(copies(), 0u) << "a screen pays for the rows it shows, not for rows made ahead";
  auto& first = pool.getObj();
  pool.getObj();
  EXPECT_EQ(copies(), 2u);
  pool.returnObj(first);
  pool.getObj();
  EXPECT_EQ(copies(), 2u) << "the idle copy is used again";
  column.object().destroy();
}

TEST(SlotPool, APoolThatGoesTakesItsIdleCopiesAndLeavesTheOnesHandedOut) {
  const auto column = ui::Display::canvas().instantiate("kit/VBox");
  const auto copies = [&] { return column.object().children().size(); };
  CountingSlot* kept = nullptr;
  {
    SlotPool<CountingSlot> pool(column, "kit/Button");
    kept = &pool.getObj();
    pool.returnObj(pool.getObj());
    pool.returnObj(pool.getObj());
    SlotPool<CountingSlot> moved = std::move(pool);
    EXPECT_EQ(copies(), 2u);
  }
  stepFrames(1);
  EXPECT_EQ(copies(), 1u) << "a list that changes its kind of slot again and again would grow";
  EXPECT_TRUE(kept->root());
}

}  // namespace
