#pragma once

#include "base/Callback.h"
#include "base/Enum.h"
#include "engine/core/Geometry.h"
#include "engine/core/Routine.h"

class CombatCameraManager;

namespace ui {
class Node;
}

/// The root of the interface scene: the frame around the stage, and the logo over its first seconds.
namespace UIMain {

NAMED_ENUM(FrameAnimKey, Hide = 1, Show, Return, Show_Top, Hide_Top);

/// Adds a widget that is no screen to each interface scene. Use one at namespace scope, beside the widget's code:
/// `make` gives the widget's item, which goes when the scene does.
struct Attachment {
  explicit Attachment(ui::Node (*make)());
};

/// Whether the interface scene is loaded.
bool exists();
/// For a routine that must not depend on a screen being shown.
engine::RoutineHandle startRoutine(engine::Routine routine);

/// Fades the screens around the stage in or out, and calls back when that is done. `Return` hides the top ones.
void ShowStageMainUI(FrameAnimKey key, Callback<> cb = {});

void ActiveLogoCanvas(bool isActive);
/// Fades the logo in where it stands.
void PlayTitleLogoFade();
void PlayTitleLogoOut();

/// Releases the lock `stage_init_flow`, shows the bottom menu and the currency bar, and arms the battery saver.
void TestTouchToStart();
/// Runs the start-of-play popups, once, for a player who has a name and has returned to base before.
void firstPage();

// Heights above the bottom of the display, in design pixels.
constexpr float BattleInfoHeight = 318;
constexpr float BelowPanelHeight = 600;

/// Where the top edge of the bottom panel stands in the world that a battle camera shows.
engine::Vec3 GetBelowTransformTopPos(const CombatCameraManager& cameras);
/// The world height of the top edge of the battle info over the bottom of that camera's view.
float GetBattleInfoTransformTopPos(const CombatCameraManager& cameras);

}  // namespace UIMain
