/*
 * Drives a slot pool through taking, returning, moving and unloading, and judges it by the
 * children of the column that its copies are made in, by slot addresses and by drawn positions.
 * Taking a slot uses an idle copy or makes a new one. Unloading unused assets also trims the idle
 * copies, and what it destroys is gone only once a frame has been stepped.
 */
#include "control/ui/UIBase.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Display.h"
#include "support/Testing.h"
#include "util/ObjectPool.h"

namespace {

// Counts how often a slot is wired. The base class's own OnCreate still has to run, so the
// override calls it first.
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
  // The idle copy is handed out again, so it is the same object with its wiring count still at 1.
  EXPECT_EQ(&pool.getObj(), &first);
  EXPECT_EQ(first.wirings, 1);
  ui::Display::draw();
  // The first slot now lies below the second, since a slot taken again goes to the end of the
  // column.
  EXPECT_GT(first.root().bounds().y, second.root().bounds().y);
}

// A column filled anew while its screen is out of sight, as a screen does before it shows, shows its rows in the order
// it took them, even where the column sits in another whose size it does not change.
TEST(SlotPool, RowsTakenWhileTheirScreenIsHiddenShowInTheOrderTaken) {
  const auto screen = ui::Display::canvas().instantiate("testing/Stacked");
  screen.setActive(true);
  SlotPool<CountingSlot> pool(screen.child("column"), "kit/Button");
  std::vector<CountingSlot*> rows;
  for (int i = 0; i < 3; ++i) rows.push_back(&pool.getObj());
  ui::Display::draw();
  screen.setActive(false);
  // The rows go back and are taken again while the screen is inactive, so their new order has to
  // hold without a draw in between.
  for (auto* row : rows) pool.returnObj(*row);
  rows.clear();
  for (int i = 0; i < 3; ++i) rows.push_back(&pool.getObj());
  screen.setActive(true);
  ui::Display::draw();
  for (int i = 1; i < 3; ++i) EXPECT_GT(rows[i]->root().bounds().y, rows[i - 1]->root().bounds().y) << i;
  screen.object().destroy();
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
    // Both lines use one and the same copy, as it is idle again before the second asks. With the
    // kept one that makes two.
    pool.returnObj(pool.getObj());
    pool.returnObj(pool.getObj());
    // The idle copy passes to the new pool along with the duty to destroy it. Both pools end with
    // this block, and the kept slot must outlive them.
    SlotPool<CountingSlot> moved = std::move(pool);
    EXPECT_EQ(copies(), 2u);
  }
  stepFrames(1);
  EXPECT_EQ(copies(), 1u) << "a list that changes its kind of slot again and again would grow";
  EXPECT_TRUE(kept->root());
}

TEST(SlotPool, KeepsTheCopiesUsedSinceTheLastUnloadingAndLetsGoOfTheOthersAtTheNext) {
  const auto column = ui::Display::canvas().instantiate("kit/VBox");
  column.setActive(true);
  const auto copies = [&] {
    stepFrames(1);  // what an unloading destroys goes at the end of the frame
    return column.object().children().size();
  };
  SlotPool<CountingSlot> pool(column, "kit/Button");
  std::vector<CountingSlot*> slots;
  for (int i = 0; i < 6; ++i) slots.push_back(&pool.getObj());
  // Six copies are made: this one stays handed out and the other five go back.
  CountingSlot& held = *slots.back();
  slots.pop_back();
  for (auto* slot : slots) pool.returnObj(*slot);
  engine::Assets::unloadUnused();
  EXPECT_EQ(copies(), 6u) << "copies used since the unloading before stay";

  // A steady use of two keeps cycling the same two, so the three others fall idle and go.
  for (int round = 0; round < 3; ++round) {
    // If the longest idle copy were taken first, six takes in three rounds would touch all five
    // idle ones, and none would be let go below.
    auto& first = pool.getObj();
    auto& second = pool.getObj();
    pool.returnObj(first);
    pool.returnObj(second);
  }
  engine::Assets::unloadUnused();
  // Three are left: the two in steady use and the held one.
  EXPECT_EQ(copies(), 3u);
  EXPECT_EQ(pool.queueCount(), 2);
  EXPECT_TRUE(held.root().isShown()) << "a copy handed out stays with its holder";

  // Held over two unloadings and returned just now, it was in use since the last one.
  pool.returnObj(held);
  engine::Assets::unloadUnused();
  // The two idle copies were not used after the last unloading and go, which leaves the one just
  // returned.
  EXPECT_EQ(copies(), 1u);
  EXPECT_EQ(&pool.getObj(), &held);
  pool.getObj();
  EXPECT_EQ(copies(), 2u) << "a pool that has let go makes copies again";
  column.object().destroy();
}

TEST(SlotPool, ACopyReturnedTwiceHasOneHolderAndOutlivesUnloadingsWhileInUse) {
  const auto column = ui::Display::canvas().instantiate("kit/VBox");
  column.setActive(true);
  SlotPool<CountingSlot> pool(column, "kit/Button");
  auto& twice = pool.getObj();
  pool.returnObj(twice);
  // The second return must not queue the slot again, or the next two takes would hand the same
  // slot to two holders.
  pool.returnObj(twice);
  EXPECT_EQ(pool.queueCount(), 1);
  auto& first = pool.getObj();
  auto& second = pool.getObj();
  EXPECT_NE(&first, &second);
  for (int i = 0; i < 3; ++i) engine::Assets::unloadUnused();
  stepFrames(1);
  EXPECT_TRUE(first.root().isShown() && second.root().isShown());
  EXPECT_EQ(column.object().children().size(), 2u);
  column.object().destroy();
}

}  // namespace
