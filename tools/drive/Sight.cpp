#include "drive/Sight.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "base/Containers.h"
#include "base/Text.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UIPointer.h"
#include "engine/ui/Display.h"
#include "util/LoadingManager.h"

namespace drive {
namespace {

using engine::Rect;

/// The screens that hold rows of missions, tasks and passes, where a count "x/y" is progress towards a goal. Elsewhere
/// such a count may well pass its second number: souls held against souls needed, tickets against a daily allowance.
constexpr std::string_view GoalScreens[] = {"Mission",           "Pass",
                                            "GVGPass",           "Event",
                                            "StageMain",         "Bingo",
                                            "EventGrowthDiary",  "PopupSeasonalEvent",
                                            "PopupDungeonEvent", "PopupShortEvent",
                                            "EventDungeon"};
constexpr std::string_view RewardScreens[] = {"RewardList", "RewardListHero"};

struct Count {
  int64_t reached = 0;
  int64_t goal = 0;
};

bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool isPartOfWord(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '/' || c == '.'; }

std::optional<int64_t> numberOf(std::string_view digits) {
  std::string plain;
  for (const char c : digits) {
    if (c != ',') plain += c;
  }
  return text::tryLong(plain);
}

/// Each "x/y" of whole numbers in the text, with or without group separators, but not a date or a rate per second.
std::vector<Count> countsIn(std::string_view text) {
  std::vector<Count> counts;
  const auto isNumberChar = [](char c) { return isDigit(c) || c == ','; };
  for (size_t slash = text.find('/'); slash != text.npos; slash = text.find('/', slash + 1)) {
    size_t begin = slash;
    while (begin > 0 && isNumberChar(text[begin - 1])) --begin;
    size_t end = slash + 1;
    while (end < text.size() && isNumberChar(text[end])) ++end;
    if (begin == slash || end == slash + 1 || !isDigit(text[begin])) continue;
    if ((begin > 0 && isPartOfWord(text[begin - 1])) || (end < text.size() && isPartOfWord(text[end]))) continue;
    const auto reached = numberOf(text.substr(begin, slash - begin));
    const auto goal = numberOf(text.substr(slash + 1, end - slash - 1));
    if (reached && goal) counts.push_back({*reached, *goal});
  }
  return counts;
}

bool overlaps(const Rect& a, const Rect& b) {
  // Letters that only touch the edge are not covered.
  constexpr float Least = 4;
  const float width = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
  const float height = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
  return width > Least && height > Least;
}

void checkRewards(const std::string& screen, const ui::Node& root, std::vector<std::string>& faults) {
  if (!contains(RewardScreens, screen)) return;
  const auto shelf = root.find("scroll");
  const auto closeBtn = root.find("closeBtn");
  // Until the close button comes back, the rewards are still being revealed.
  if (!shelf || !closeBtn || !closeBtn.isShown()) return;
  if (std::ranges::none_of(shelf.children(), &ui::Node::isActive)) {
    faults.push_back(fmt::format("{} shows no reward", screen));
  }
}

void checkCounts(const std::string& screen, const ui::Node& root, std::vector<std::string>& faults) {
  if (!contains(GoalScreens, screen)) return;
  for (const auto& shown : ui::Display::textsShown(root)) {
    for (const auto& count : countsIn(shown.text)) {
      if (count.reached > count.goal) {
        faults.push_back(fmt::format("{} counts past its goal: \"{}\"", screen, shown.text));
        break;
      }
    }
  }
}

/// The pointer's picture is an arrow that leaves a margin all round.
Rect arrowOf(const Rect& picture) {
  constexpr float Margin = 0.1f;
  return {picture.x + picture.width * Margin, picture.y + picture.height * Margin, picture.width * (1 - 2 * Margin),
          picture.height * (1 - 2 * Margin)};
}

/// The arrows in sight below `node`: a screen may hold one for each of its steps.
void collectPointers(const ui::Node& node, std::vector<ui::Node>& found) {
  for (const auto& child : node.children()) {
    if (!child.isShown()) continue;
    if (child.object().name == "pointer") found.push_back(child);
    collectPointers(child, found);
  }
}

/// The tutorial's pointer and the guide's arrow alike.
void checkPointers(const std::string& screen, const ui::Node& root, std::vector<std::string>& faults) {
  // An overlay over the screens while they change covers the arrow for as long as it lasts.
  if (LoadingManager::GetNowLoading()) return;
  std::vector<ui::Node> pointers;
  collectPointers(root, pointers);
  for (const auto& pointer : pointers) {
    if (ui::Display::drawnOpacity(pointer) == 0) continue;
    const Rect arrow = arrowOf(pointer.bounds());
    // What it points at may hold the texts that it covers, where there is no room around.
    const auto* aim = pointer.object().getInParents<UIPointer>();
    const Rect target = aim ? aim->root().bounds() : Rect{};
    // Whether it covers a text or lies under one or under a plate; what a page or a popup over it holds is not
    // counted. An icon it keeps clear of where it can, and may cover where nothing else is left.
    for (const auto& shown : ui::Display::marksAround(ui::Display::canvas(), pointer)) {
      if (!shown.isIcon && !ui::Display::holds(target, shown.area) && overlaps(arrow, shown.area))
        faults.push_back(fmt::format("the pointer of {} covers \"{}\"", screen, shown.text));
    }
  }
}

}  // namespace

std::vector<std::string> faultsInSight(const std::vector<std::pair<std::string, ui::Node>>& roots) {
  std::vector<std::string> faults;
  for (const auto& [screen, root] : roots) {
    checkRewards(screen, root, faults);
    checkCounts(screen, root, faults);
    checkPointers(screen, root, faults);
  }
  return faults;
}

bool isInSight(const ui::Node& node) {
  if (!node || !node.isShown() || ui::Display::drawnOpacity(node) <= 0) return false;
  const auto middle = node.bounds().center();
  if (!ui::Display::canvas().bounds().contains(middle)) return false;
  return !ui::Display::isHiddenAt(ui::Display::canvas(), node, middle);
}

bool isPopup(std::string_view screen) {
  const auto type = parseEnum<UI::Type>(screen);
  const auto* row = type ? UIMeta::find(*type) : nullptr;
  return row && row->layer == UI::Layer::Popup;
}

}  // namespace drive
