#pragma once

#include <vector>

#include "control/ui/UIType.h"
#include "engine/ui/Widgets.h"
#include "game/data/mission/MissionModel.h"

/// The one arrow that points at what the current guide mission asks for.
namespace UIGuideManager {

/// How the target is shown: by an arrow beside it, or, for a tab in a row of tabs, by a ring round it, since an arrow
/// beside a tab would seem to point at the tab or the button next to it as well. A target that the arrow finds no room
/// beside, where it would cover the target's own label or price, is ringed too.
enum class Sign { Arrow, Ring };

/// Makes a widget a target while the guide is at one of these objectives. Of the targets in sight, the arrow takes
/// the one that was marked last.
void mark(ui::Node target, std::vector<MissionModel::Objective> objectives, Sign sign = Sign::Arrow);
/// As `mark` while the condition holds; otherwise the widget is a target of nothing.
void markIf(bool isTarget, ui::Node target, std::vector<MissionModel::Objective> objectives, Sign sign = Sign::Arrow);
/// For a button that only leads to where the work is done. It yields to every other target in sight, and is none while
/// the screen that it opens is open.
void markEntrance(ui::Node target, std::vector<MissionModel::Objective> objectives, UI::Type opens = UI::Type::NONE,
                  Sign sign = Sign::Arrow);

/// The goals of knights' levels across the party that the next level of a fighter on deck counts towards, such as four
/// knights at level 30: those whose level he is below, and the knights' levels of any height, which he may be trained
/// for a few levels ahead of the lowest. With `isNextOnly`, only the goals whose knight to train next he is: the lowest
/// of those that they can count.
std::vector<MissionModel::Objective> partyLevelGoals(int heroId, bool isNextOnly);

void UpdateGuide();
/// Hides the arrow when the guide is complete or its step can be claimed.
void CheckGuideProcessing();

}  // namespace UIGuideManager
