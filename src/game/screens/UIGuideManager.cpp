#include "game/screens/UIGuideManager.h"

#include <array>

#include "base/Containers.h"
#include "control/ui/UIManager.h"
#include "control/widgets/UIPointer.h"
#include "game/data_set/MissionDataSet.h"
#include "game/screens/Tutorial.h"
#include "util/MM.h"

namespace UIGuideManager {
namespace {

struct Target {
  ui::Node node;
  std::vector<MissionModel::Objective> objectives;
  UI::Type opens = UI::Type::NONE;  // for an entrance
};

struct State {
  std::vector<Target> targets;
  ui::Node arrow;
} state;

/// The step that the player still has to work on, or none.
Ref<GuideModel> openStep() {
  const auto manager = MissionDataSet::playerMissionManager();
  return manager && !manager->isCompleteGuide() && !manager->CanClearGuide() ? manager->getGuideModel() : nullptr;
}

void pointAt(const ui::Node& target) {
  if (state.arrow) state.arrow.object().setParent(target.object());
  if (!state.arrow) state.arrow = target.instantiate("frame/GuideArrow");
  state.arrow.setActive(true);
  state.arrow.view<UIPointer>().pointAt(target);
}

void hideArrow() {
  if (state.arrow) state.arrow.setActive(false);
}

}  // namespace

void mark(ui::Node target, std::vector<MissionModel::Objective> objectives) {
  std::erase_if(state.targets, [&](const Target& other) { return !other.node || other.node == target; });
  state.targets.push_back({std::move(target), std::move(objectives)});
}

void markIf(bool isTarget, ui::Node target, std::vector<MissionModel::Objective> objectives) {
  mark(std::move(target), isTarget ? std::move(objectives) : std::vector<MissionModel::Objective>{});
}

void markEntrance(ui::Node target, std::vector<MissionModel::Objective> objectives, UI::Type opens) {
  mark(std::move(target), std::move(objectives));
  state.targets.back().opens = opens;
  std::ranges::rotate(state.targets, state.targets.end() - 1);
}

void UpdateGuide() {
  // The tutorial's own pointer shows the tap to make: a second arrow beside it would crowd what it points at.
  [[maybe_unused]] static const std::array followingTutorials{
      MM::sub(MM::Key::TutorialUpdate, MM::Handler(UpdateGuide)),
      MM::sub(MM::Key::TutorialEnd, MM::ArgsHandler([](const MM::Args&) { UpdateGuide(); }))};
  if (UITutorialScreen::instance && UITutorialScreen::instance->isPlaying()) return hideArrow();
  if (state.targets.empty()) return;
  const auto step = openStep();
  const auto found = std::find_if(state.targets.rbegin(), state.targets.rend(), [&](const Target& target) {
    return step && target.node && target.node.isShown() && contains(target.objectives, step->objective) &&
           (target.opens == UI::Type::NONE || !UIManager::isActive(target.opens));
  });
  found == state.targets.rend() ? hideArrow() : pointAt(found->node);
}

void CheckGuideProcessing() {
  if (!openStep()) hideArrow();
}

}  // namespace UIGuideManager
