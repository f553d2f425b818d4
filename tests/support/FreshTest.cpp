#include <filesystem>
#include <fstream>

#include "base/Error.h"
#include "base/Json.h"
#include "control/ui/UIBase.h"
#include "control/ui/UIManager.h"
#include "game/combat/flow/CombatMain.h"
#include "game/data/feature/FeatureTypeManager.h"
#include "game/data/fly_island/PlayerFlyIsland.h"
#include "game/data_set/FlyIslandDataSet.h"
#include "support/Fresh.h"
#include "support/Testing.h"
#include "util/MM.h"

namespace {

/// A page that a test lays out itself, beside the screens that the registry makes.
class OwnPage final : public UIBase {
 public:
  using UIBase::UIBase;

  void count(int& calls) {
    listen(MM::Key::ChangeCash, [&calls] { ++calls; });
  }
};

TEST(Fresh, WhatATestLeavesGoesWithIt) {
  int calls = 0;
  UIManager::layerNode(UI::Layer::Page).instantiate("common/PopupCommon").view<OwnPage>().count(calls);
  CombatMain::playStateLock = true;  // as a cutscene left half way leaves it
  FeatureTypeManager::addFeatureData(FeatureData::FeatureListType::Laboratory,
                                     Json::parse(R"({"IncMagiciteEarn": "2"})"));
  FlyIslandDataSet::SetPlayerFlyIsland(Json::parse(R"({"stage_1": 12, "stage_2": 0, "stage_3": 0, "stage_4": 0})"));

  leaveAsFound();
  MM::pub(MM::Key::ChangeCash);
  EXPECT_EQ(calls, 0) << "the page and its subscription are gone";
  EXPECT_FALSE(CombatMain::playStateLock);
  EXPECT_EQ(FeatureTypeManager::getResultValue(FeatureType::IncMagiciteEarn, 100), 100);
  EXPECT_FALSE(FlyIslandDataSet::playerFlyIsland());
}

// The process that runs the rest of a test elsewhere finds the test's folder as it was left, and leaves it to the test;
// the folder goes with all that it holds however the test ends, here by an exception.
TEST(Fresh, ATestsFolderGoesWithItHoweverItEnds) {
  namespace fs = std::filesystem;
  const TestFolder kept("kept");
  std::ofstream(kept / "game", std::ios::app) << "saved\n";  // here, and again in the other process
  const auto saved = [&] {
    std::ifstream file(kept / "game");
    return std::string(std::istreambuf_iterator<char>(file), {});
  };
  EXPECT_TRUE(passesInAnotherProcess([&] { EXPECT_EQ(saved(), "saved\nsaved\n"); }));
  EXPECT_EQ(saved(), "saved\nsaved\n");

  fs::path made;
  const auto failing = [&made] {
    const TestFolder folder("failing");
    made = folder;
    fs::create_directories(folder / "save");
    std::ofstream(folder / "save" / "game") << "saved";
    throw Error("the test fails");
  };
  EXPECT_THROW(failing(), Error);
  EXPECT_EQ(made.parent_path(), fs::temp_directory_path());
  EXPECT_FALSE(fs::exists(made));
}

}  // namespace
