#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "control/ui/UIBase.h"

/// The screen registry. A screen registers itself at namespace scope, beside its code:
///
///     const auto registered = UIMeta::popup<PopupMail>(UI::Type::Mail, "mail/PopupMail").add();
namespace UIMeta {

struct Row {
  UI::Type type;
  std::string layout;
  UI::Layer layer;
  UIBase& (*make)(const ui::Node& root);
  UI::BackType backType = UI::BackType::Back;
  bool isPreloaded = false;
  /// Of a preloaded screen that only a few others lead to: it is made once one of them opens, rather than as play
  /// starts.
  std::vector<UI::Type> openers;
  bool isCameraOff = false;
  std::function<Param()> makeSample;
  std::function<void(Callback<>)> loader;

  Row& back(UI::BackType chosen) { return backType = chosen, *this; }
  Row& preloaded() { return isPreloaded = true, *this; }
  /// Made ahead once one of `openers`, the screens that lead to it, first opens, as what a pull or an upgrade shows is
  /// made while the page of the pulls or of the facilities is in sight: a player who never opens those never pays for
  /// it. It is kept as the preloaded ones are.
  Row& preloadedWith(std::vector<UI::Type> leading) { return isPreloaded = true, openers = std::move(leading), *this; }
  /// The screen hides the main-stage screens, so its `onBack` has to bring them back.
  Row& cameraOff() { return isCameraOff = true, *this; }
  /// Fitting parameters for the gallery, which calls this in a running game.
  Row& sample(std::function<Param()> make) { return makeSample = std::move(make), *this; }
  /// The request that the game sends before it opens the screen, for the gallery to send too.
  Row& loadedBy(std::function<void(Callback<>)> request) { return loader = std::move(request), *this; }
  bool add() const;
};

template <class Screen>
Row screen(UI::Type type, std::string layout, UI::Layer layer) {
  return {type, std::move(layout), layer, [](const ui::Node& root) -> UIBase& { return root.view<Screen>(); }};
}

template <class Screen>
Row page(UI::Type type, std::string layout) {
  return screen<Screen>(type, std::move(layout), UI::Layer::Page);
}

template <class Screen>
Row popup(UI::Type type, std::string layout) {
  return screen<Screen>(type, std::move(layout), UI::Layer::Popup);
}

/// Takes a row away again, as a test does with the screens that it made up.
void remove(UI::Type type);
/// Null for a type without a row.
const Row* find(UI::Type type);
/// Every type with a row, by number.
std::vector<UI::Type> types();

}  // namespace UIMeta
