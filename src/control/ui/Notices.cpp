#include "control/ui/Notices.h"

#include <algorithm>
#include <array>
#include <deque>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "base/Containers.h"
#include "control/ui/UIManager.h"
#include "engine/core/Frame.h"
#include "engine/system/Application.h"
#include "engine/ui/Display.h"
#include "util/LoadingManager.h"
#include "util/Locale.h"
#include "util/ObjectPool.h"
#include "util/TimeControl.h"

using ToastType = SlotToastMessage::ToastType;

void SlotToastMessage::OnCreate() {
  CustomSlotInterface::OnCreate();
  _clip.onFinish(this, [this] {
    setActive(false);
    onFinish();
  });
  _tapBtn.onClick(this, &SlotToastMessage::OnClickTapBtn);
}

void SlotToastMessage::OnActivate(const std::string& text, ToastType type, Callback<> onTap) {
  _messageText.set(text);
  root().setProperty("look", static_cast<int>(type));
  _onTap = std::move(onTap);
  _tapBtn.setActive(bool(_onTap));
  root().setProperty("takesTaps", bool(_onTap));
  setActive(true);
  _clip.restart();
}

void SlotToastMessage::Leave() {
  _onTap = {};
  _clip.complete();
}

bool SlotToastMessage::takesTapAt(engine::Vec2 point) const {
  return _onTap && isShown() && root().bounds().contains(point);
}

Callback<> SlotToastMessage::TakeTap() {
  auto onTap = std::exchange(_onTap, {});
  _clip.complete();
  return onTap;
}

void SlotToastMessage::OnClickTapBtn() { TakeTap()(); }

namespace UIManager {
namespace {

constexpr int MostToasts = 3;

struct Toast {
  std::string text;
  ToastType type;
  Callback<> onTap;
  SlotToastMessage* slot = nullptr;  // null while it waits
  bool isShownOnce = false;
};

/// A screen of the System layer that waits its turn.
struct Notice {
  UI::Type type;
  std::string message;
  std::vector<Callback<>> onClose;
};

struct State {
  std::deque<Toast> toasts;
  std::deque<Notice> notices;  // the first is on show
  /// Where the guide's arrows stood in the frame before, all in one.
  std::optional<engine::Rect> arrows;
  /// The toast that the pointer went down on, and whether a request kept touches out then.
  SlotToastMessage* pressed = nullptr;
  bool isPressKeptOut = false;
  /// What toasts tapped while a request kept touches out do once it is answered.
  std::vector<Callback<>> owedTaps;
  /// What `showSystemPopupOnce` has shown.
  std::set<std::string, std::less<>> toldOnce;
} state;

ui::Node toastColumn() { return layerNode(UI::Layer::Toast).child("toasts"); }

SlotPool<SlotToastMessage>& toastPool() {
  static SlotPool<SlotToastMessage> pool(toastColumn());
  return pool;
}

/// A box that the player reads: from the top of its head to its foot, and where its head (its title, or its speaker's
/// face and name) ends.
struct ReadBox {
  float top = 0;
  float bottom = 0;
  float headBottom = 0;
  bool isFrame = false;  // of the popup on top, whose words are read one by one
};

/// The boxes in sight that toasts keep clear of, the topmost first: the tutorial's speech and the place that it
/// points at, which stand over every screen, the frame of the popup on top, and with no popup up the guide's arrow,
/// which would be lost under them; then the titles of the screens in sight.
std::vector<ReadBox> boxesInSight(const std::optional<engine::Rect>& arrows) {
  std::vector<ReadBox> boxes;
  const ui::Node tutorial = layerNode(UI::Layer::Toast).find("Tutorial");
  if (const ui::Node speech = tutorial ? tutorial.find("dialogue") : ui::Node(); speech && speech.isShown()) {
    const engine::Rect area = speech.bounds();
    const engine::Rect face = speech.find("heroThumb").bounds();
    const engine::Rect name = speech.find("heroNameText").bounds();
    boxes.push_back(
        {std::min(area.y, face.y), area.y + area.height, std::max(face.y + face.height, name.y + name.height)});
  }
  if (const ui::Node point = tutorial ? tutorial.find("indicator") : ui::Node(); point && point.isShown()) {
    const engine::Rect area = point.bounds();
    boxes.push_back({area.y, area.y + area.height, area.y});
  }
  const UIBase* top = get(currentType(UI::Layer::Popup));
  if (const ui::Node frame = top && top->isActive() ? top->root().find("dialogFrame") : ui::Node();
      frame && frame.isShown()) {
    const engine::Rect area = frame.bounds();
    const ui::Node title = frame.child("dialogTitle");
    const engine::Rect head = title.alpha() > 0 ? title.bounds() : engine::Rect{area.x, area.y, area.width, 0};
    boxes.push_back({std::min(area.y, head.y), area.y + area.height, std::max(area.y, head.y + head.height), true});
  } else if (arrows) {
    boxes.push_back({arrows->y, arrows->y + arrows->height, arrows->y});
  }
  // No title is hidden, whatever else must be: neither where those of the popups under the one on top stand, which
  // fold away while they are covered and come back as it closes, nor that of a sheet over a page, such as a list to
  // choose from, nor the bar of a page, whose name still shows dimmed under a popup.
  for (const UI::Type type : activeTypes()) {
    const UIBase* screen = get(type);
    if (!screen || !screen->isActive()) continue;
    for (const char* name : {"dialogTitle", "sheetTitle", "pageTitle"}) {
      const ui::Node head =
          screen == top && name == std::string_view("dialogTitle") ? ui::Node() : screen->root().find(name);
      if (!head || !head.isShown()) continue;
      const engine::Rect area = head.bounds();
      boxes.push_back({area.y, area.y + area.height, area.y + area.height});
    }
  }
  return boxes;
}

/// Where the words of the screen that the player reads stand: the popup on top, else the page on top, whose heads
/// and first rows lie where toasts usually stand. The head of a popup's frame counts as words whole, with the button
/// that closes it.
std::vector<engine::Rect> wordsInSight(const std::vector<ReadBox>& boxes, float screenWidth) {
  const UIBase* reading = get(currentType(UI::Layer::Popup));
  if (!reading || !reading->isActive()) reading = get(currentType(UI::Layer::Page));
  if (!reading || !reading->isActive()) return {};
  auto words = mapped(ui::Display::textsShown(reading->root()), &ui::Display::ShownText::area);
  for (const ReadBox& box : boxes) {
    if (box.isFrame) words.push_back({0, box.top, screenWidth, box.headBottom - box.top});
  }
  return words;
}

/// Where the toasts stand, `across` being the part of the screen that they take: where they always do if nothing is
/// read there; else above or below a box or words, the nearest such place that hides no box and no words in sight;
/// else beside words, over the frame of a popup that fills the screen, where they hide the fewest words; else above or
/// below a box, the first such place that hides no box; else just under the head of the box on top, so that a toast
/// never hides a title. -1 leaves them where they always stand.
float clearPlace(const std::vector<ReadBox>& boxes, const std::vector<engine::Rect>& words, engine::Rect across,
                 float screenHeight, float usual, float gap) {
  if (boxes.empty() && words.empty()) return -1;
  const float height = across.height;
  std::vector<float> places{usual};
  for (const ReadBox& box : boxes) {
    places.push_back(box.top - gap - height);
    places.push_back(box.bottom + gap);
  }
  std::vector<float> besideWords;
  for (const engine::Rect& word : words) {
    besideWords.push_back(word.y - gap - height);
    besideWords.push_back(word.y + word.height + gap);
  }
  sortBy(besideWords, [&](float y) { return std::abs(y - usual); });
  const auto fits = [&](float y) { return y >= gap && y + height <= screenHeight - gap; };
  const auto hidesNoBox = [&](float y, bool mayLieOnFrame) {
    return std::ranges::none_of(boxes, [&](const ReadBox& box) {
      return !(mayLieOnFrame && box.isFrame) && y < box.bottom && y + height > box.top;
    });
  };
  const auto wordsHidden = [&](float y) {
    return std::ranges::count_if(words, [&](const engine::Rect& word) {
      return y < word.y + word.height && y + height > word.y && across.x < word.x + word.width &&
             across.x + across.width > word.x;
    });
  };
  for (const auto* candidates : {&places, &besideWords}) {
    for (const float y : *candidates) {
      if (fits(y) && hidesNoBox(y, false) && wordsHidden(y) == 0) return y;
    }
  }
  std::optional<float> fewest;
  for (const float y : besideWords) {
    if (fits(y) && hidesNoBox(y, true) && (!fewest || wordsHidden(y) < wordsHidden(*fewest))) fewest = y;
  }
  if (fewest) return *fewest;
  if (boxes.empty()) return -1;
  for (const float y : places) {
    if (fits(y) && hidesNoBox(y, false)) return y;
  }
  return boxes.front().headBottom + gap;
}

void showWaitingToasts();

/// Whether a request keeps touches out: until its answer, showing nothing for its first second.
bool isRequestUp() { return LoadingManager::GetNowLoading(LoadingManager::LoadingType::Server); }

SlotToastMessage* toastTakingTapAt(engine::Vec2 point) {
  for (const Toast& toast : state.toasts) {
    if (toast.slot && toast.slot->takesTapAt(point)) return toast.slot;
  }
  return nullptr;
}

void doOwedTaps() {
  if (isRequestUp()) return;
  for (const auto& tap : std::exchange(state.owedTaps, {})) engine::guarded("a toast's tap", tap);
}

/// The toasts stay on show while a request keeps touches out, and one that asks to be tapped would stand and take none.
/// It takes the tap, pressed and released on it while the request runs, or across its start or its end, and does what
/// the tap says once the answer has come.
void followThePointer() {
  [[maybe_unused]] static const std::array following{
      engine::Application::onPointerDown().add([](engine::Vec2 point) {
        state.pressed = toastTakingTapAt(point);
        state.isPressKeptOut = isRequestUp();
      }),
      engine::Application::onPointerUp().add([](engine::Vec2 point) {
        SlotToastMessage* const pressed = std::exchange(state.pressed, nullptr);
        if (!pressed || toastTakingTapAt(point) != pressed || !(state.isPressKeptOut || isRequestUp())) return;
        state.owedTaps.push_back(pressed->TakeTap());
        doOwedTaps();
      })};
}

/// Whether toasts would be seen: the interface is in sight, and no overlay over the screens, such as a curtain or a
/// system popup, covers them.
bool areToastsInSight() {
  if (!isAllUIActive()) return false;
  const ui::Node layer = layerNode(UI::Layer::Toast);
  return !ui::Display::isHiddenAt(ui::Display::canvas(), layer, layer.bounds().center());
}

/// Whether a tutorial is on show, which takes every touch for its own steps.
bool isTutorialPlaying() {
  const ui::Node tutorial = layerNode(UI::Layer::Toast).find("Tutorial");
  return tutorial && tutorial.isShown();
}

/// While a scene keeps touches out, as the way home of a return does to the end of its white's fade, a toast that asks
/// to be tapped would take none: it waits for them. So it does while a tutorial plays, whose steps the player follows
/// without a tap elsewhere, and under which what the tap would open would be lost.
bool waitsForTouches(const Toast& toast) {
  return toast.onTap && (LoadingManager::keepsTouchesOut() || isTutorialPlaying());
}

/// Toasts on show when the interface is taken out of sight go back to wait, to play whole once it is back; with
/// `tappedOnly`, those that wait for touches.
void setToastsAside(bool tappedOnly = false) {
  for (Toast& toast : state.toasts) {
    if (toast.slot && (!tappedOnly || waitsForTouches(toast)))
      toastPool().returnObj(*std::exchange(toast.slot, nullptr));
  }
}

/// Each frame while there are toasts: they wait while the interface is out of sight, under a scene over the whole
/// screen or an overlay over the screens, and play once it is back; those on show stand clear of what the player reads
/// (see the column in frame/Layers).
void keepToastsClear() {
  doOwedTaps();
  const auto arrows = std::exchange(state.arrows, std::nullopt);
  if (state.toasts.empty()) return;
  if (!areToastsInSight()) return setToastsAside();
  setToastsAside(true);
  if (std::ranges::any_of(state.toasts | std::views::take(MostToasts), [](const Toast& toast) { return !toast.slot; }))
    showWaitingToasts();
  const ui::Node column = toastColumn();
  const engine::Rect screen = layerNode(UI::Layer::Toast).bounds();
  const auto boxes = boxesInSight(arrows);
  column.setProperty("clearY", clearPlace(boxes, wordsInSight(boxes, screen.width), column.bounds(), screen.height,
                                          column.number("usualY"), column.number("gap")));
}

void showWaitingToasts() {
  [[maybe_unused]] static const auto clearing = engine::Frame::on(engine::Frame::Phase::Animate).add(keepToastsClear);
  followThePointer();
  // They wait until the interface is back in sight.
  if (!areToastsInSight()) return;
  for (Toast& toast : state.toasts | std::views::take(MostToasts)) {
    if (toast.slot || waitsForTouches(toast)) continue;
    toast.slot = &toastPool().getObj();
    toast.slot->onFinish = [slot = toast.slot] {
      std::erase_if(state.toasts, [&](const Toast& other) { return other.slot == slot; });
      toastPool().returnObj(*slot);
      showWaitingToasts();
    };
    toast.slot->OnActivate(toast.text, toast.type, toast.onTap);
    if (!std::exchange(toast.isShownOnce, true)) onToastShown()(toast.slot->root());
  }
}

void showFirstNotice();

void finishNotice() {
  if (state.notices.empty()) return;
  const Notice closed = std::move(state.notices.front());
  state.notices.pop_front();
  if (!state.notices.empty()) showFirstNotice();
  for (const auto& onClose : closed.onClose) engine::guarded("closing a system popup", onClose);
}

void showFirstNotice() {
  const Notice& notice = state.notices.front();
  const Callback<> finish = finishNotice;
  const Param param = notice.type == UI::Type::alert ? Param{{"desc", notice.message}, {"close_cb", finish}}
                                                     : Param{{"message", notice.message}, {"yes_cb", finish}};
  if (!show(notice.type, param, true)) finishNotice();
}

// The same message is never queued twice: a connection that stays down would pile up hundreds.
void enqueue(UI::Type type, std::string message, Callback<> onClose) {
  for (Notice& notice : state.notices) {
    if (notice.type != type || notice.message != message) continue;
    if (onClose) notice.onClose.push_back(std::move(onClose));
    return;
  }
  state.notices.push_back({type, std::move(message), {std::move(onClose)}});
  if (state.notices.size() == 1) showFirstNotice();
}

}  // namespace

void setToastsLow(bool low) { toastColumn().setProperty("low", low); }

void keepToastsClearOf(const engine::Rect& arrow) {
  if (!state.arrows) {
    state.arrows = arrow;
    return;
  }
  const float top = std::min(state.arrows->y, arrow.y);
  const float bottom = std::max(state.arrows->y + state.arrows->height, arrow.y + arrow.height);
  state.arrows->y = top;
  state.arrows->height = bottom - top;
}

void playToast(const std::string& text, ToastType type, Callback<> onTap) {
  onToast()(text);
  // A refusal repeated by impatient taps shows once, but every mission or achievement that is done has its own toast.
  const bool isEvent = type == ToastType::Mission || type == ToastType::Achievement;
  const auto same = std::ranges::find_if(
      state.toasts, [&](const Toast& toast) { return !isEvent && toast.text == text && toast.type == type; });
  if (same == state.toasts.end()) {
    state.toasts.push_back({text, type, std::move(onTap)});
  } else if (same->slot) {
    same->slot->OnActivate(text, type, std::move(onTap));
  }
  showWaitingToasts();
}

void withdrawToasts(const std::string& text) {
  std::vector<SlotToastMessage*> shown;
  std::erase_if(state.toasts, [&](const Toast& toast) {
    if (toast.text != text) return false;
    if (toast.slot) shown.push_back(toast.slot);
    return !toast.slot;
  });
  // Each leaves through its own end, which hands its place to a waiting toast.
  for (SlotToastMessage* slot : shown) slot->Leave();
}

void playToast(const std::string& text) { playToast(text, ToastType::Base); }

void refuseUntilLater(std::string_view key) {
  if (TimeControl::isAccountClockAhead()) return showSystemPopup(TimeControl::getAccountClockAheadStr());
  playToast(Locale::get(key));
}

void PlayGuildBossToast(const std::string& text) { playToast(text, ToastType::GuildBoss); }

engine::Signal<const ui::Node&>& onToastShown() {
  static engine::Signal<const ui::Node&> signal;
  return signal;
}

engine::Signal<const std::string&>& onToast() {
  static engine::Signal<const std::string&> signal;
  return signal;
}

void showSystemPopup(std::string message, Callback<> onClose) {
  enqueue(UI::Type::SystemPopup, std::move(message), std::move(onClose));
}

void showSystemPopupOnce(std::string message) {
  if (state.toldOnce.insert(message).second) showSystemPopup(std::move(message));
}

void showAlert(std::string message) {
  if (!isActive(UI::Type::alert)) showAlertPopup(std::move(message));
}

void showAlertPopup(std::string message) { enqueue(UI::Type::alert, std::move(message), {}); }

void showUrgentNotice(std::string text) { show(UI::Type::UrgentNotice, {{"text", std::move(text)}}); }

void hideUrgentNotice() { hide(UI::Type::UrgentNotice); }

void clearNotices() {
  for (const Toast& toast : std::exchange(state.toasts, {})) {
    if (toast.slot) toastPool().returnObj(*toast.slot);
  }
  state.notices.clear();
  state.toldOnce.clear();
}

}  // namespace UIManager
