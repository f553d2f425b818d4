#pragma once

#include <string_view>

#include "base/BBNumber.h"
#include "base/Callback.h"
#include "base/Ref.h"
#include "control/widgets/UIButtonUtil.h"
#include "engine/core/Routine.h"

struct ResultItem;

namespace engine {
class Component;
}

/// A knight or the captain, as the screens that sell levels for magicite see it.
class Climber {
 public:
  static Ref<const Climber> knight(int heroId);
  static Ref<const Climber> captain();

  virtual ~Climber() = default;

  /// The level that the next one is bought from.
  virtual int level() const = 0;
  /// The magicite for `levels` more.
  BBNumber costOf(int levels) const;
  /// The most levels in a row that `magicite` pays for.
  int affordableLevels(BBNumber magicite) const;
  bool canAffordLevel() const;
  /// The key of the toast that says why no level can be bought at all, or empty.
  virtual std::string_view refusal() const { return {}; }

  /// Sends the request; `done` hears whether it went through.
  virtual void levelUp(int levels, Callback<bool> done) const = 0;
  /// The question that the payment confirmation of a reset asks.
  virtual std::string_view resetNotice() const = 0;
  /// Gives every level back for cash; `done` gets what came back.
  virtual void resetLevel(Callback<RefList<ResultItem>> done) const = 0;
  /// Opens the popup that buys many levels, which tells `afterLevelUp` how its request went.
  virtual void showLevelUpPopup(Callback<bool> afterLevelUp) const = 0;
};

/// The level-up and reset buttons of a knight's or the captain's panel. A tap buys one level. A hold of `minClickTime`
/// opens the popup of many levels instead; short of one level's magicite it opens nothing, and the release is then a
/// tap that says what is lacking. The reset gives every level back for cash, once the player has confirmed the payment.
class LevelUpButtons : public Tracked {
 public:
  /// What each panel does its own way.
  class Owner {
   public:
    virtual Ref<const Climber> climber() const = 0;
    /// One level is on its way, bought from `level`: the panel shows what it gives before the reply comes.
    virtual void PlayLevelUp(int level) = 0;
    /// After the reply to one level.
    virtual void AfterLevelUpOne(bool isSuccess) = 0;
    /// After the reply to the popup's request.
    virtual void AfterLevelUp(bool isSuccess) = 0;
    virtual void AfterResetLevel(RefList<ResultItem> refund) = 0;

   protected:
    ~Owner() = default;
  };

  /// In seconds of game time.
  static constexpr float minClickTime = 1.5f;

  LevelUpButtons(UIButtonUtil levelUpBtn, ui::Button resetBtn)
      : _levelUpBtn(std::move(levelUpBtn)), _resetBtn(std::move(resetBtn)) {}

  /// Once. `host`, which runs the hold, and `owner` are the panel; both outlive the buttons.
  void OnCreate(engine::Component& host, Owner& owner);

 private:
  engine::Routine waitForHold();
  void OnClickLevelUpBtn();
  void OnClickResetBtn();
  void AfterResetConfirm();

  UIButtonUtil _levelUpBtn;
  ui::Button _resetBtn;
  engine::Component* _host = nullptr;  // the panel that owns these buttons
  Owner* _owner = nullptr;             // the same panel
  bool _wasHeld = false;
};
