#pragma once

#include <vector>

#include "engine/ui/Widgets.h"
#include "game/data/mission/MissionModel.h"

/// The one arrow that points at what the current guide mission asks for.
namespace UIGuideManager {

/// Makes a widget a target while the guide is at one of these objectives. Of the targets in sight, the arrow takes
/// the one that was marked last: the screen where the work is done is made after the menu that leads to it.
void mark(ui::Node target, std::vector<MissionModel::Objective> objectives);

void UpdateGuide();
/// Hides the arrow when the guide is complete or its step can be claimed.
void CheckGuideProcessing();

}  // namespace UIGuideManager
