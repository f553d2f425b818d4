#pragma once

#include <string_view>

#include "base/BBNumber.h"
#include "base/Callback.h"
#include "base/Ref.h"
#include "control/widgets/UIButtonUtil.h"
#include "control/widgets/UITypeSetting.h"
#include "engine/core/Routine.h"
#include "game/data/StatMap.h"
#include "view/widgets/UIObjEnum.h"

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
  /// The question that the payment confirmation of a reset asks, with a place for the magicite that comes back.
  virtual std::string_view resetNotice() const = 0;
  /// The magicite that every level bought so far cost, which a reset gives back.
  BBNumber refundOfReset() const;
  /// Gives every level back for cash; `done` gets what came back.
  virtual void resetLevel(Callback<RefList<ResultItem>> done) const = 0;
  /// Opens the popup that buys many levels, which tells `afterLevelUp` how its request went.
  virtual void showLevelUpPopup(Callback<bool> afterLevelUp) const = 0;
};

/// What the level-up panels of a knight and of the captain share: the level with its attack and health and the gain of
/// the next level, the magicite that the next level costs, and the level-up and reset buttons. A tap buys one level. A
/// hold of `minClickTime` opens the popup of many levels instead; short of one level's magicite it opens nothing, and
/// the release is then a tap that says what is lacking. The reset gives every level back for cash, once the player
/// has confirmed the payment.
class LevelUpControls : public Tracked {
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

  /// Whether the next level earns a party enhancement.
  static bool isBeforeEnhance(int level);

  /// The widgets are those of the panel's layout at `root`.
  explicit LevelUpControls(const ui::Node& root);

  /// Once. `host`, which runs the hold, and `owner` are the panel; both outlive the controls.
  void OnCreate(engine::Component& host, Owner& owner);

  /// The level text, and attack and health as `figures` hold them, each with the gain up to `next` unless that is
  /// empty; both are rounded as their texts show them. A linked knight's figures are marked as the link's.
  void BuildFigures(std::string_view levelText, StatMap figures, StatMap next, bool isLinked = false);
  /// What the next level costs, and whether the button offers it.
  void BuildCost();
  void BuildMagicite() const;
  /// The button's look before a level that earns a party enhancement.
  void BuildButtonLook(int level) const;
  /// What the next level adds to a figure, as the page will show it.
  std::string gainText(StatType stat) const;

  const UIButtonUtil& levelUpBtn() const { return _levelUpBtn; }
  const ui::Button& resetBtn() const { return _resetBtn; }

 private:
  engine::Routine waitForHold();
  void OnClickLevelUpBtn();
  void OnClickResetBtn();
  void AfterResetConfirm();

  ui::Text _levelText;
  ui::Text _atkStatText, _hpStatText;
  ui::Text _atkStatPlusText, _hpStatPlusText;
  ui::Text _needMagiciteText;
  ui::Nested<UIObjEnum> _magiciteEnum;
  UIButtonUtil _levelUpBtn;
  UITypeSetting _levelUpBtnType;
  ui::Button _resetBtn;
  StatMap _figures, _nextFigures;
  engine::Component* _host = nullptr;  // the panel that owns these controls
  Owner* _owner = nullptr;             // the same panel
  bool _wasHeld = false;
};
