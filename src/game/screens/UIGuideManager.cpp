#include "game/screens/UIGuideManager.h"

#include <array>
#include <limits>
#include <utility>

#include "base/Containers.h"
#include "control/ui/UIBase.h"
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UIPointer.h"
#include "engine/core/Frame.h"
#include "game/data/hero/Hero.h"
#include "game/data/party/Party.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/MissionDataSet.h"
#include "game/data_set/PartyDataSet.h"
#include "game/screens/Tutorial.h"
#include "util/MM.h"

namespace UIGuideManager {
namespace {

struct Target {
  ui::Node node;
  std::vector<MissionModel::Objective> objectives;
  Sign sign = Sign::Arrow;
  UI::Type opens = UI::Type::NONE;  // for an entrance
};

struct State {
  std::vector<Target> targets;
  ui::Node arrow;  // the arrow or the ring, whichever the target last pointed at takes
  Sign sign = Sign::Arrow;
  /// The targets that an arrow would crowd, which a ring marks instead.
  std::vector<ui::Node> crowded;
  /// Whether the guide looks again at the end of this frame.
  bool isLookOwed = false;
} state;

/// The step that the player still has to work on, or none.
Ref<GuideModel> openStep() {
  const auto manager = MissionDataSet::playerMissionManager();
  return manager && !manager->isCompleteGuide() && !manager->CanClearGuide() ? manager->getGuideModel() : nullptr;
}

/// A look that a layout switches, such as a list row's as the row is made, shows its items only at the end of the
/// frame, when their objects follow the layout: a target that it brings into sight is found then.
void lookAgainAtTheEnd() {
  [[maybe_unused]] static const auto lookingAgain = engine::Frame::on(engine::Frame::Phase::End).add([] {
    if (!std::exchange(state.isLookOwed, false)) return;
    UpdateGuide();
    state.isLookOwed = false;  // the objects have followed their layouts by now
  });
  state.isLookOwed = true;
}

/// From now on the target is marked with a ring: the arrow found no place beside it that leaves its own label and
/// price in sight.
void ringInstead(const ui::Node& target) {
  std::erase_if(state.crowded, [](const ui::Node& node) { return !node; });
  if (!contains(state.crowded, target)) state.crowded.push_back(target);
  lookAgainAtTheEnd();
}

void pointAt(const ui::Node& target, Sign marked) {
  const Sign sign = marked == Sign::Arrow && contains(state.crowded, target) ? Sign::Ring : marked;
  // One sign at a time, so that whoever looks for the guide's mark finds the one in sight.
  if (state.arrow && state.sign != sign) {
    state.arrow.setActive(false);
    state.arrow.object().destroy();
  }
  if (state.arrow && state.sign == sign) state.arrow.object().setParent(target.object());
  if (!state.arrow || state.sign != sign)
    state.arrow = target.instantiate(sign == Sign::Ring ? "frame/GuideRing" : "frame/GuideArrow");
  state.sign = sign;
  state.arrow.setActive(true);
  auto& pointer = state.arrow.view<UIPointer>();
  if (sign == Sign::Arrow) pointer.whenCrowded([target] { ringInstead(target); });
  pointer.pointAt(target);
}

/// Whether a page or a popup lies over the screen that holds the target, which the player then cannot see: a list's
/// card that was built again under the page that it opened is no target while that page is up.
bool isCovered(const ui::Node& target) {
  const auto screens = UIManager::activeTypes();  // from the bottom up
  const auto isCover = [](UI::Type type) {
    const auto* row = UIMeta::find(type);
    return row && (row->layer == UI::Layer::Page || row->layer == UI::Layer::Popup);
  };
  for (auto at = screens.begin(); at != screens.end(); ++at) {
    const auto* screen = UIManager::get(*at);
    const engine::Object* held = &target.object();
    while (held && screen && held != &screen->root().object()) held = held->parent();
    if (held) return std::any_of(at + 1, screens.end(), isCover);
  }
  return false;
}

void hideArrow() {
  if (state.arrow) state.arrow.setActive(false);
}

}  // namespace

void mark(ui::Node target, std::vector<MissionModel::Objective> objectives, Sign sign) {
  std::erase_if(state.targets, [&](const Target& other) { return !other.node || other.node == target; });
  state.targets.push_back({std::move(target), std::move(objectives), sign});
}

void markIf(bool isTarget, ui::Node target, std::vector<MissionModel::Objective> objectives, Sign sign) {
  mark(std::move(target), isTarget ? std::move(objectives) : std::vector<MissionModel::Objective>{}, sign);
}

void markEntrance(ui::Node target, std::vector<MissionModel::Objective> objectives, UI::Type opens, Sign sign) {
  mark(std::move(target), std::move(objectives), sign);
  state.targets.back().opens = opens;
  std::ranges::rotate(state.targets, state.targets.end() - 1);
}

std::vector<MissionModel::Objective> partyLevelGoals(int heroId, bool isNextOnly) {
  using enum MissionModel::Objective;
  constexpr int NoMark = std::numeric_limits<int>::max();
  // Levels that count, however high, are spread: a knight is trained this far ahead of the lowest on deck.
  constexpr int Lead = 10;
  static constexpr std::pair<MissionModel::Objective, int> Marks[] = {
      {Knights20LvCount, 20}, {Knight20LvOwn, 20}, {Knights30LvCount, 30},
      {Knight30LvOwn, 30},    {Knight40LvOwn, 40}, {KnightLevelUpCount, NoMark}};
  const auto canTrain = [](const Ref<Hero>& hero, int mark) {
    return hero && !hero->is_soul_link && hero->level < mark;
  };
  const auto hero = HeroDataSet::getHero(heroId);
  const auto party = PartyDataSet::GetParty(Party::PartyType::Basic);
  const auto deck =
      mapped(party ? party->GetMemberList(Party::MemberType::Battle) : std::vector<int>{}, HeroDataSet::getHero);
  std::vector<MissionModel::Objective> goals;
  for (const auto& [objective, mark] : Marks) {
    const auto below = filtered(deck, [&](const Ref<Hero>& other) { return canTrain(other, mark); });
    if (!contains(below, hero)) continue;
    const auto others = filtered(below, [&](const Ref<Hero>& other) { return other != hero; });
    const auto isLowest = [&] { return std::ranges::min(below, {}, &Hero::level) == hero; };  // the first on ties
    const auto isNearLowest = [&] {
      return mark != NoMark || others.empty() || hero->level < std::ranges::min(others, {}, &Hero::level)->level + Lead;
    };
    if (isNextOnly ? isLowest() : isNearLowest()) goals.push_back(objective);
  }
  return goals;
}

void UpdateGuide() {
  // The tutorial's own pointer shows the tap to make: a second arrow beside it would crowd what it points at.
  [[maybe_unused]] static const std::array followingTutorials{
      MM::sub(MM::Key::TutorialUpdate, MM::Handler(UpdateGuide)),
      MM::sub(MM::Key::TutorialEnd, MM::ArgsHandler([](const MM::Args&) { UpdateGuide(); }))};
  if (UITutorialScreen::instance && UITutorialScreen::instance->isPlaying()) return hideArrow();
  if (state.targets.empty()) return;
  lookAgainAtTheEnd();
  const auto step = openStep();
  const auto found = std::find_if(state.targets.rbegin(), state.targets.rend(), [&](const Target& target) {
    return step && target.node && target.node.isShown() && contains(target.objectives, step->objective) &&
           (target.opens == UI::Type::NONE || !UIManager::isActive(target.opens)) && !isCovered(target.node);
  });
  found == state.targets.rend() ? hideArrow() : pointAt(found->node, found->sign);
}

void CheckGuideProcessing() {
  if (!openStep()) hideArrow();
}

}  // namespace UIGuideManager
