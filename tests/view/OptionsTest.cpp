#include "control/sound/SoundManager.h"
#include "control/ui/UIManager.h"
#include "drive/Driver.h"
#include "engine/ui/Widgets.h"
#include "game/options/GameOptionManager.h"
#include "support/Screens.h"

using SoundManager::SoundType;
using testing::IsEmpty;

namespace {

struct Options : testing::Test {
  Options() : driver({.veteran = true}) { driver.start(); }
  ~Options() override { EXPECT_THAT(driver.takeProblems(), IsEmpty()); }

  void open() {
    UIManager::show(UI::Type::Option);
    driver.wait(0.5);
  }

  drive::Driver driver;
};

}  // namespace

// Each sound row shows its own channel's switch and volume, and its slider moves that channel alone.
TEST_F(Options, EachSoundRowReadsAndSetsItsOwnChannel) {
  struct Row {
    SoundType channel;
    const char* name;
    bool isMuted;
    float volume;
  };
  const std::array rows{Row{SoundType::BGM, "BGM", false, 0.2f}, Row{SoundType::Effect, "Effect", true, 0.5f},
                        Row{SoundType::Cutscene, "Cutscene", false, 0.8f}};
  for (const auto& row : rows) {
    SoundManager::SetMute(row.channel, row.isMuted);
    SoundManager::SetVolume(row.channel, row.volume);
  }
  open();
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(ui::Toggle(widget(fmt::format("Option/{}Toggle", row.name))).isOn(), !row.isMuted);
    EXPECT_NEAR(ui::Slider(widget(fmt::format("Option/{}Slider", row.name))).value(), row.volume, 0.01);
  }
  ui::Slider(widget("Option/CutsceneSlider")).set(0.4f);
  EXPECT_NEAR(SoundManager::GetVolume(SoundType::Cutscene), 0.4f, 0.01);
  EXPECT_NEAR(SoundManager::GetVolume(SoundType::BGM), 0.2f, 0.01);
  EXPECT_NEAR(SoundManager::GetVolume(SoundType::Effect), 0.5f, 0.01);
}

// Of the frame-rate tabs, the one of the chosen rate alone is on. The controls are filled once, when the popup is
// first made, so the middle rate tells the tabs apart.
TEST_F(Options, TheFrameRateTabOfTheChosenRateAloneIsOn) {
  GameOptionManager::SetGameFrameRate(1);
  open();
  EXPECT_FALSE(ui::Toggle(widget("Option/fps30")).isOn());
  EXPECT_TRUE(ui::Toggle(widget("Option/fps45")).isOn());
  EXPECT_FALSE(ui::Toggle(widget("Option/fps60")).isOn());
}
