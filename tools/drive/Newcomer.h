#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Enum.h"
#include "drive/Driver.h"
#include "game/data/CommonEnum.h"

namespace drive {

/// A sensible new player who follows the guide. It may know whatever the screens show, but acts by taps alone. An
/// errand that goes wrong is dropped and tried again later, so it also plays on a bad network; it throws `Error` only
/// when there is no way back to the stage.
class Newcomer {
 public:
  NAMED_MEMBER_ENUM(Deed, Claim, Enchant, Core, Recruit, Party, LevelUp, Promote, IdleReward, Buff, BossWon, BossLost,
                    Defeat, Wall, Return);
  /// An eager player also spends what comes in, fights each boss that waits and turns back at a wall; a guided one
  /// does only what the guide asks for, on the screen that it points at, and what the tips after a lost boss advise.
  /// Both recruit by tens. A literal one knows nothing but what is in sight: it taps what the guide's arrow points at,
  /// or the guide's own line where no arrow is shown, claims what the line offers, closes whatever else opens, and
  /// returns to base only when the guide or the tip after a lost boss says so.
  NAMED_MEMBER_ENUM(Kind, Eager, Guided, Literal);

  static constexpr auto Name = "Ada";

  struct Entry {
    double time = 0;  // seconds since `embark`
    Deed deed{};
    int stage = 0;
    std::string detail;
  };

  /// A step of the guide, and when its goal was first met.
  struct Goal {
    int id = 0;
    std::string objective;
    double time = 0;  // seconds since `embark`
  };

  explicit Newcomer(drive::Driver& driver, Kind kind = Kind::Eager) : _driver(driver), _kind(kind) {}

  /// From the launch, through whatever story is still unseen, to the running stage.
  void embark();
  void playFor(double seconds);
  /// False when `isDone` still does not hold after `limit` seconds.
  [[nodiscard]] bool playUntil(const std::function<bool()>& isDone, double limit);
  /// Reads or closes everything that covers the stage.
  void returnToStage();

  /// A wait for the next goal of the guide, and the step that ended it: one past the last goal met while it goes on.
  struct Wait {
    double seconds = 0;
    int goal = 0;
  };

  double time() const;
  const std::vector<Entry>& diary() const { return _diary; }
  const std::vector<Goal>& goals() const { return _goals; }
  /// From the embarking or a goal met to the next, or to now.
  Wait longestWait() const;
  static std::string describe(const Entry& entry);

  /// Called before each tap.
  std::function<void(std::string_view widget)> onTap;

 private:
  void takeTurn();
  void takeLiteralTurn();
  void watchStages();
  void note(Deed deed, std::string detail = {});
  void watchGuide();

  // The errands.
  void claimRewards();
  void followGuide();
  void spendMana();
  void enchant(int levels);
  void enchantRole(Morvek::Role role, int levels);
  void raiseCores(int levels);
  void recruit();
  void arrangeParty();
  void levelUpKnights();
  void raiseBestKnight(int level, int visits);
  int levelUpKnight(int heroId, int levels);
  void promoteKnight();
  void collectIdleReward();
  void orderQuickHaul();
  void fightBoss();
  void takeDefeatTips();
  void switchOnBuff();
  void returnToBase();

  // What the literal player does.
  void followArrow();
  bool tapPointedAt(const std::string& target);
  bool goWithoutArrow(bool& hasAskedTheWay);
  std::string lookAlong(std::string_view list);
  void confirmWhatOpened();
  void waitWhileBusy();
  void takeReturnTip();

  /// Answers whether the boss was beaten.
  bool fight(int boss);
  bool isAtWall() const;
  bool visitKnight(int heroId);
  std::string scrollTo(std::string_view list, int row);
  bool openTab(std::string_view button, UI::Type screen);
  /// Waits a little for the widget, and hears out a tutorial or a notice that comes first.
  bool tap(std::string_view widget);
  bool tapIfOffered(std::string_view widget);
  bool answerInterruption();
  bool readStory();
  void makeCaptain();

  drive::Driver& _driver;
  Kind _kind;
  std::vector<Entry> _diary;
  std::vector<Goal> _goals;
  double _startTime = 0;
  double _nextShopping = 0;
  double _nextBossTry = 0;
  double _nextIdleReward = 0;
  int _bestOfRun = 0;
  double _bestOfRunAt = 0;
  bool _isDefeatNoted = false;
  bool _isWallNoted = false;
  /// The knights and slots that the party was last arranged with.
  int _partyChoices = 0;
};

}  // namespace drive
