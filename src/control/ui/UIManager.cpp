#include "control/ui/UIManager.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>

#include "control/sound/SoundManager.h"
#include "control/ui/Notices.h"
#include "control/ui/UIMeta.h"
#include "engine/assets/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/Frame.h"
#include "engine/system/Application.h"
#include "engine/ui/Display.h"
#include "util/LoadingManager.h"

using engine::guarded;
using UI::Layer;
using UI::Type;

namespace UIManager {

bool isTouchEffect = false;
bool isFirstInPageChk = false;
bool isTutorialReturnChk = false;
Type saveBelowType = Type::NONE;

namespace {

struct PendingHide {
  Type type;
  int64_t frame;
};

struct State {
  std::map<Type, Handle<UIBase>> screens;
  /// The open screens of each layer, the current one last. Below it are popups in sight, or screens set aside.
  std::map<Layer, std::vector<Type>> stacks;
  std::vector<PendingHide> pendingHides;
  /// Pages and popups made, not preloaded and not open, the most recently used last.
  std::vector<Type> closed;
  /// For each of them, how many unloadings of the unused assets had been when it closed.
  std::map<Type, int> closedAt;
  int unloadings = 0;
  /// The popups shown too recently for a tap or a key to have been aimed at them: the frame that showed each, and the
  /// start of the first frame after it, once that has come.
  struct Settling {
    int64_t shownIn = 0;
    std::optional<double> seenAt;
  };
  std::map<Type, Settling> settling;
  bool isLoadingAhead = false;
  /// Whether play has started, from which on the screens preloaded with another are made as it opens.
  bool isPreloading = false;
  /// The screens that have been opened since the game began.
  std::set<Type> opened;
  /// The preloaded screens still to make, the next first.
  std::vector<Type> preloading;
} state;

/// A popup that comes by itself, in a frame, such as what a reply shows, or as another screen closes, such as the next
/// of the start of play, may come under a tap or a key of the player's that was meant for what stood there before. Its
/// backdrop and the back key leave it up until it has been in sight this long, in unscaled seconds, rather than close
/// it unseen; a slow build counts from the frame after it. One that his tap or key opens over what stays is what he
/// aimed at.
constexpr double SettlingTime = 0.4;

std::vector<std::function<bool()>> backBlockers;

/// Made by the first use, which also makes the display.
bool isFrameMade = false;

const ui::Node& frameNode() {
  static const ui::Node node = [] {
    const auto layers = ui::Display::canvas().instantiate("frame/Layers");
    layers.setActive(true);
    isFrameMade = true;
    return layers;
  }();
  return node;
}

ui::Node screensNode() { return frameNode().child("Screens"); }

/// Out of sight and reach, while its routines and animations go on. The battery saver keeps the interface so for
/// hours, so its pictures are let go meanwhile.
void setConcealed(const ui::Node& node, bool isConcealed) {
  node.setAlpha(isConcealed ? 0 : 1);
  node.setInteractable(!isConcealed);
  ui::Display::letGoOfPictures(node, isConcealed);
}

std::vector<Type>& stackOf(Type type) { return state.stacks[UIMeta::find(type)->layer]; }

bool isOpen(Type type) { return isRegistered(type) && contains(stackOf(type), type); }

bool isHiding(Type type) { return std::ranges::count(state.pendingHides, type, &PendingHide::type) > 0; }
/// In sight, closing or not: what the list of screens in sight goes by.
bool isShown(Type type) { return get(type) && get(type)->isActive(); }

void bindToBack(UIBase& screen, std::string_view name) {
  const ui::Button button = screen.root().find(name);
  if (!button || button.object().parent()->getInParents<ui::View>() != &screen) return;
  if (button.item().on("click").empty()) button.onClick(&screen, &UIBase::onBack);
}

/// Destroys a closed screen, unless it has been opened again meanwhile.
void letGo(Type type) {
  std::erase(state.closed, type);
  state.closedAt.erase(type);
  if (isOpen(type)) return;
  if (UIBase* screen = get(type)) screen->object().destroy();
  state.screens.erase(type);
}

/// Notes a screen that has just closed, and destroys those closed beyond the ones kept, the longest unused first. One
/// that its own closing opened again stays. The frame's own screens (the menu, the player's bar, the preloaded ones
/// such as the stage's HUD) keep what they were showing, such as the menu's tab, for their next opening, so they stay;
/// a page, a popup or a screen of the stage's layers that a battle or a tab showed goes like any other, or each one met
/// once in a long game would stay for the rest of it.
void keepClosed(Type type) {
  std::erase(state.closed, type);
  const auto* row = UIMeta::find(type);
  constexpr std::array LetGoLayers{Layer::Top, Layer::Below, Layer::Under, Layer::Page, Layer::Popup};
  const bool isLetGo = !row->isPreloaded && contains(LetGoLayers, row->layer);
  if (!isOpen(type) && isLetGo) {
    state.closed.push_back(type);
    state.closedAt[type] = state.unloadings;
  }
  while (countOf(state.closed) > KeptClosedScreens) letGo(state.closed.front());
}

/// A screen closed before the last unloading and not opened since is let go at the next, as the assets that nothing
/// shows are: ten big screens, kept for hours, cost more than making one again.
void letGoOfUnused() {
  for (const Type type : std::vector(state.closed)) {
    if (state.closedAt[type] < state.unloadings) letGo(type);
  }
  ++state.unloadings;
}

/// Null, after an error line, when the screen cannot be made. One made ahead of its opening is made out of sight.
UIBase* obtain(const UIMeta::Row& row, bool isInSight = true) {
  if (auto* existing = get(row.type)) return existing;
  isInSight ? engine::Frame::noteScreenBuilt() : engine::Frame::noteScreenBuiltUnseen();
  ui::Node root;
  const bool isMade = guarded("creating " + enumName(row.type), [&] {
    root = layerNode(row.layer).instantiate(row.layout);
    root.object().name = enumName(row.type);
    root.object().layer = UI_LAYER;
    UIBase& screen = row.make(root);
    screen.type = row.type;
    state.screens[row.type] = &screen;
    screen.onCreate();
    bindToBack(screen, "closeBtn");
    if (row.backType == UI::BackType::Back) bindToBack(screen, "dimBtn");
  });
  if (isMade) return get(row.type);
  state.screens.erase(row.type);
  if (root) root.object().destroy();
  return nullptr;
}

void setSettling(Type type, bool isSettling) {
  const ui::Node root = get(type)->root();
  if (root.item().has("settling")) root.setProperty("settling", isSettling);
  if (!isSettling) state.settling.erase(type);
}

void settlePopups() {
  const double now = engine::Clock::unscaledTime();
  for (auto& [type, settling] : state.settling) {
    if (!settling.seenAt && engine::Clock::frame() > settling.shownIn) settling.seenAt = now;
  }
  for (const auto& [type, settling] : std::map(state.settling)) {
    if (settling.seenAt && now - *settling.seenAt >= SettlingTime) setSettling(type, false);
  }
}

/// Only the popup on top shows its title: those under it lie behind it and its dim, and a stack of titles would read
/// as one muddle.
void coverLowerPopups() {
  const auto& popups = state.stacks[Layer::Popup];
  for (const Type type : popups) {
    const ui::Node root = get(type)->root();
    if (root.item().has("covered")) root.setProperty("covered", type != popups.back());
  }
}

void close(Type type) {
  std::erase_if(state.pendingHides, [&](const PendingHide& pending) { return pending.type == type; });
  if (!isOpen(type)) return;
  std::erase(stackOf(type), type);
  state.settling.erase(type);
  coverLowerPopups();
  UIBase& screen = *get(type);
  screen.stopListening();
  screen.setActive(false);
  guarded("closing " + enumName(type), [&] { screen.onDeactivate(); });
  keepClosed(type);
}

void closeAndRestore(Type type) {
  close(type);
  if (const auto& stack = stackOf(type); !stack.empty()) get(stack.back())->setActive(true);
}

void runPendingHides() {
  while (!state.pendingHides.empty() && state.pendingHides.front().frame < engine::Clock::frame()) {
    closeAndRestore(state.pendingHides.front().type);
  }
}

void makeRoom(Layer layer, bool isSavePrev) {
  const Type current = currentType(layer);
  if (layer == Layer::Popup || current == Type::NONE) return;
  isSavePrev ? get(current)->setActive(false) : close(current);
}

/// Makes the next preloaded screen that is not made yet, if any: one a frame, so that none of those frames of the
/// voyage takes much longer than the others.
void preloadNext() {
  while (!state.preloading.empty()) {
    const Type type = state.preloading.front();
    state.preloading.erase(state.preloading.begin());
    const auto* row = UIMeta::find(type);
    if (row && !get(type)) {
      obtain(*row, false);
      return;
    }
  }
}

/// Queues the preloaded screens not made yet whose row `isDue` says are to be made now, to be made one a frame.
void queuePreloads(const std::function<bool(const UIMeta::Row&)>& isDue) {
  [[maybe_unused]] static const auto making = engine::Frame::on(engine::Frame::Phase::Begin).add(preloadNext);
  for (const Type type : UIMeta::types()) {
    const auto* row = UIMeta::find(type);
    if (row->isPreloaded && isDue(*row) && !get(type) && !contains(state.preloading, type))
      state.preloading.push_back(type);
  }
}

}  // namespace

void init() {
  [[maybe_unused]] static const auto unloading = engine::Assets::onUnloadUnused().add(letGoOfUnused);
  [[maybe_unused]] static const auto backKey = engine::Application::onBackKey().add(onBack);
  [[maybe_unused]] static const auto settle = engine::Frame::on(engine::Frame::Phase::Begin).add(settlePopups);
  [[maybe_unused]] static const auto tapSound = ui::Display::onTapSound().add([](std::string_view name) {
    SoundManager::playClickSound(parseEnum<SoundClickType>(name).value_or(SoundClickType::None));
  });
}

void reset() {
  clearNotices();
  for (const auto& [type, screen] : std::map(state.screens)) close(type);
  for (const auto& [type, screen] : state.screens) screen->object().destroy();
  // Whatever hid the interface may have done so with no screen open.
  if (isFrameMade) setAllUIActive(true);
  state = {};
  isTutorialReturnChk = false;
  saveBelowType = Type::NONE;
}

void preload() {
  state.preloading.clear();
  state.isPreloading = true;
  // Those that a screen leads to which opened before are due too.
  queuePreloads([](const UIMeta::Row& row) {
    return row.openers.empty() || std::ranges::any_of(row.openers, [](Type one) { return state.opened.contains(one); });
  });
}

void loadAhead() {
  if (std::exchange(state.isLoadingAhead, true)) return;
  std::vector<std::string> layouts;
  for (const Type type : UIMeta::types()) {
    if (!get(type)) layouts.push_back(UIMeta::find(type)->layout);
  }
  ui::Display::loadAhead(layouts);
}

bool show(Type type, Param param, bool isSavePrev) {
  const auto* row = UIMeta::find(type);
  if (!row) {
    engine::Console::warning(fmt::format("The screen {} is not registered", type));
    return false;
  }
  const bool isSetAside = row->layer != Layer::Popup && currentType(row->layer) != type;
  if (isHiding(type) || isSetAside) close(type);
  UIBase* screen = obtain(*row);
  if (!screen) return false;
  std::erase(state.closed, type);  // so that the closing of the current screen cannot let it go
  if (isOpen(type)) {
    engine::Console::info(fmt::format("The screen {} is already shown", type));
    return false;
  }

  makeRoom(row->layer, isSavePrev);
  stackOf(type).push_back(type);
  const bool isUnasked = engine::Frame::isStepping() || !state.pendingHides.empty();
  if ((row->layer == Layer::Popup || row->layer == Layer::System) && isUnasked) {
    state.settling[type] = {engine::Clock::frame()};
    setSettling(type, true);
  }
  coverLowerPopups();
  screen->object().setSiblingIndex(countOf(screen->object().parent()->children()));
  setConcealed(screen->root(), false);
  if (!guarded("opening " + enumName(type), [&] { screen->onActivate(param); })) closeAndRestore(type);
  // Its own activation may have replaced it or set it aside.
  if (!isOpen(type) || (row->layer != Layer::Popup && currentType(row->layer) != type)) return isOpen(type);
  screen->setActive(true);
  guarded("opening " + enumName(type), [&] { screen->AfterActivate(); });
  if (state.opened.insert(type).second && state.isPreloading)
    queuePreloads([type](const UIMeta::Row& row) { return contains(row.openers, type); });
  return true;
}

void hide(Type type) {
  [[maybe_unused]] static const auto hiding = engine::Frame::on(engine::Frame::Phase::Begin).add(runPendingHides);
  if (!isOpen(type) || isHiding(type)) return;
  get(type)->root().setInteractable(false);
  state.pendingHides.push_back({type, engine::Clock::frame()});
}

void hide(const UIBase* screen) {
  if (screen) hide(screen->type);
}

void HideAllPopup() {
  const auto popups = state.stacks[Layer::Popup];
  std::for_each(popups.rbegin(), popups.rend(), [](Type type) { hide(type); });
}

void closeSetAside(Layer layer) {
  const auto stack = state.stacks[layer];
  if (layer == Layer::Popup || stack.empty()) return;
  std::for_each(std::next(stack.rbegin()), stack.rend(), [](Type type) { close(type); });
}

UIBase* get(Type type) { return valueOr(state.screens, type).get(); }

bool isActive(Type type) { return isShown(type) && !isHiding(type); }

bool isRegistered(Type type) { return UIMeta::find(type) != nullptr; }

std::vector<Type> activeTypes() {
  std::vector<Type> types;
  for (const auto& [layer, stack] : state.stacks) append(types, filtered(stack, isShown));
  return types;
}

Type currentType(Layer layer) {
  const auto& stack = state.stacks[layer];
  return stack.empty() ? Type::NONE : stack.back();
}

bool isOverSetAside(Type type) {
  if (!isOpen(type) || UIMeta::find(type)->layer == Layer::Popup) return false;
  const auto& stack = stackOf(type);
  return stack.size() > 1 && stack.back() == type;
}

bool isAloneInSight(Type type) {
  if (!isOpen(type)) return false;
  return std::ranges::all_of(
      std::array{Layer::Top, Layer::Below, Layer::Under, Layer::UserInfo, Layer::Menu, Layer::Page},
      [type](Layer layer) {
        const auto& stack = state.stacks[layer];
        return stack.empty() || (stack.size() == 1 && stack.front() == type);
      });
}

bool IsLayerActive(Layer layer) {
  const UIBase* screen = get(currentType(layer));
  return screen && screen->root().alpha() > 0;
}

void setLayerObjectActive(Layer layer, bool isActive) {
  if (const UIBase* screen = get(currentType(layer))) return setConcealed(screen->root(), !isActive);
  engine::Console::warning(fmt::format("The layer {} has no screen", layer));
}

void saveBelowLayer() { saveBelowType = currentType(Layer::Below); }

void setAllUIActive(bool isActive) {
  // Overlays and system popups stay: whatever hides the interface may still have to wait for the server, or fail.
  for (const auto& node : {screensNode(), layerNode(Layer::Bubble)}) setConcealed(node, !isActive);
}

bool isAllUIActive() { return screensNode().alpha() > 0; }

ui::Node layerNode(Layer layer) { return frameNode().child(enumName(layer)); }

ui::Node overlayNode() { return frameNode().child("Overlay"); }

namespace {

/// A screen that has no back of its own still answers the key as the close button that it shows would: a player who
/// sees a way out expects the key to take it.
void pressCloseInSight(const UIBase& screen) {
  const ui::Button close = screen.root().find("closeBtn");
  if (!close || close.object().parent()->getInParents<ui::View>() != &screen) return;
  // Qt's "visible" is false also while anything above it is hidden, as a page in a look that does not show it.
  if (close.isShown() && close.flag("visible") && close.isInteractable()) close.invoke();
}

/// Gives the back key to one layer, and answers whether it took it; `isClosingAbove` when a screen of a layer above
/// it is closing.
bool giveBack(Layer layer, bool isClosingAbove) {
  if (std::ranges::any_of(backBlockers, [](const auto& isBlocking) { return isBlocking(); })) return true;
  // One that is closing has had its back already: a second press at once goes on to what lies under it.
  const auto& stack = state.stacks[layer];
  const auto shown = filtered(stack, isActive);
  const auto top = std::find_if(shown.rbegin(), shown.rend(),
                                [](Type type) { return UIMeta::find(type)->backType != UI::BackType::Ignore; });
  if (top == shown.rend()) return false;
  const auto backType = UIMeta::find(*top)->backType;
  // Qt counts an item as disabled when anything above it is: so a screen that is closing, faded out or concealed.
  if (!get(*top)->root().isInteractable() || state.settling.contains(*top)) return true;
  if (backType == UI::BackType::Back) get(*top)->onBack();
  if (backType == UI::BackType::None) pressCloseInSight(*get(*top));
  // Two quick presses that close a screen are the player backing out of it, not asking to leave the game: the
  // question waits for a press on the screen that asks it, in sight.
  const bool isClosingOver =
      isClosingAbove || std::any_of(std::find(stack.begin(), stack.end(), *top), stack.end(), isHiding);
  if (backType == UI::BackType::Exit && !isClosingOver) hooks().askToQuit();
  return true;
}

}  // namespace

void onBack() {
  // The stage's own cover lies under the screens and leaves them usable, so it keeps the back key from none of them.
  using LoadingManager::LoadingType;
  if (std::ranges::any_of(enumValues<LoadingType>(), [](LoadingType type) {
        return type != LoadingType::Stage && LoadingManager::GetNowLoading(type);
      }))
    return;
  bool isClosingAbove = false;
  for (const Layer layer : {Layer::System, Layer::Popup, Layer::Page, Layer::Below}) {
    if (giveBack(layer, isClosingAbove)) return;
    isClosingAbove = isClosingAbove || std::ranges::any_of(state.stacks[layer], isHiding);
  }
}

bool onBackCall(Layer layer) { return giveBack(layer, false); }

bool isSettling() { return !state.settling.empty(); }

void blockBackWhile(std::function<bool()> isBlocking) { backBlockers.push_back(std::move(isBlocking)); }

size_t backBlockerCount() { return backBlockers.size(); }

void dropBackBlockers(size_t kept) {
  if (kept < backBlockers.size()) backBlockers.resize(kept);
}

Hooks& hooks() {
  static Hooks instance;
  return instance;
}

}  // namespace UIManager
