#pragma once

#include "control/ui/UIType.h"
#include "engine/ui/View.h"
#include "util/MM.h"
#include "util/Param.h"

/// A view that can listen to the bus for a while.
class ListeningView : public ui::View {
 public:
  using View::View;

  void stopListening() { _subscriptions.clear(); }

 protected:
  /// A method of this view, plain or taking `const MM::Args&`.
  template <class Self, class... Args>
  void listen(MM::Key key, void (Self::*method)(Args...)) {
    _subscriptions.add(key, static_cast<Self*>(this), method);
  }
  template <class Lambda>
  void listen(MM::Key key, Lambda lambda) {
    _subscriptions.add(key, this, std::move(lambda));
  }
  template <class Handler>
  void listen(std::initializer_list<MM::Key> keys, Handler handler) {
    for (const MM::Key key : keys) listen(key, handler);
  }
  /// Runs `build` now, and again on each of the keys.
  template <class Lambda>
  void follow(std::initializer_list<MM::Key> keys, Lambda build) {
    listen(keys, build);
    build();
  }
  template <class Self>
  void follow(std::initializer_list<MM::Key> keys, void (Self::*build)()) {
    follow(keys, [self = static_cast<Self*>(this), build] { (self->*build)(); });
  }

 private:
  MM::Subscriptions _subscriptions;
};

/// A screen. It is made once, on its first show, and then kept. What it `listen`s to ends when it closes.
class UIBase : public ListeningView {
 public:
  using ListeningView::ListeningView;

  UI::Type type = UI::Type::NONE;
  bool isActive() const { return root().isActive(); }

  /// Once. Afterwards a "closeBtn" that nobody listens to is bound to `onBack`, and so is a "dimBtn" when the back key
  /// closes the screen.
  virtual void onCreate() { initLocale(); }
  virtual void initLocale() {}
  /// At each opening, while the screen is still hidden: its own routines can start in `AfterActivate`.
  virtual void onActivate(const Param&) {}
  /// Starts the screen's tutorial and places the guide arrow.
  virtual void AfterActivate();
  virtual void onDeactivate();
  /// Closes the screen.
  virtual void onBack();
  /// For a screen that waits for its tutorial to end. Nothing in the game calls it: such a screen listens for
  /// `TutorialEnd` itself.
  virtual void AfterTutorialPlaying() {}
};

/// A part of a screen that comes and goes, such as a tab's page. What it `listen`s to ends with `OnDeactivate`.
class UIPanel : public ListeningView {
 public:
  using ListeningView::ListeningView;

  virtual void OnCreate() {}
  virtual void OnActivate() { setActive(true); }
  virtual void OnDeactivate();
  virtual bool CanOnBack() { return true; }
};

/// An entry of a list, or a small widget with parameters of its own. What it `listen`s to ends when a list takes it
/// back or fills it anew.
class CustomSlotInterface : public ListeningView {
 public:
  using ListeningView::ListeningView;

  /// Its position in its list.
  int idx = 0;
  bool isInit = false;

  virtual void OnCreate() { isInit = true; }
  virtual void OnActivate(const Param& param);
  virtual void Refresh() {}
  virtual void Clear() {}
  virtual void BuildIsSelect(bool) {}
};
