#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Containers.h"
#include "engine/ui/Widgets.h"
#include "game/reward/ResultItem.h"
#include "sandbox/core/Server.h"

namespace drive {

/// An amount of a counted currency, as a text or an item slot shows it.
struct Figure {
  ResultItem::Target currency = ResultItem::Target::None;
  int64_t amount = 0;

  bool operator==(const Figure&) const = default;
};

using Holdings = OrderedMap<ResultItem::Target, int64_t>;

/// The currencies of which a step has to show every change: diamonds, rubies, essence, the shops' coins, tickets,
/// souls, stones and mileage. Mana and magicite are not among them, since the voyage earns them all the time.
const std::vector<ResultItem::Target>& countedCurrencies();
/// What the player holds of each, as the client's data sets say.
Holdings holdings();
/// What the account that logged in last holds of each on the sandbox, once one has logged in.
Holdings holdingsOn(sandbox::Server& server);
/// What each of `after` holds more than in `before`, for those that changed.
Holdings changeOf(const Holdings& before, const Holdings& after);

/// The figures of counted currencies shown below `root`: the amount after a currency's inline icon in a text, an
/// item slot's amount under its currency's icon, and a currency pill's beside it.
std::vector<Figure> figuresIn(const ui::Node& root);
std::vector<Figure> figuresIn(std::string_view markup);

/// Follows the counted currencies from step to step, and tells when one moves otherwise than the step showed. A
/// step may charge the price on the control that it pressed, or one on the popup that holds it, each step of a
/// ledger its own, pay what a claim's button showed, and gain what the rewards popups and results that came into sight,
/// the toasts and the figures that rise over the field show, each only while no page, popup or veil covers it: a toast
/// or a figure counts when it was in sight as it was first drawn, and a figure only once it has faded where it rose,
/// since one taken away before gives way to a toast. A change that these do not add up to is a fault. What a rewards
/// popup says waits in the mailbox is not gained until it is claimed there. A pressed control's price stays named while
/// the popups that it opened are up, and those that they open in turn, until it is paid: a choice confirmed there is
/// charged the price that the control showed. A reply that was lost on the way back shows nothing of what the server
/// did, which the client comes to hold once a later reply brings the server's balances: what the lost replies did, the
/// oldest of them, explains such a change, each once. Since a reply and its rewards popup come a few frames after the
/// tap, a step that is not settled yet, or whose change the figures do not explain yet, goes on into the next steps,
/// and is judged once it has been settled for a few seconds of game time.
class Ledger {
 public:
  /// The screens in sight, by their SCREEN names.
  using Roots = std::vector<std::pair<std::string, ui::Node>>;

  /// Before a step. `control` is what it presses, empty for a tap on nothing or a key; `popup` the popup that
  /// holds the control, empty when it lies on a page.
  void begin(std::string_view step, const Holdings& held, const Roots& inSight, const ui::Node& control = {},
             const ui::Node& popup = {});
  /// A toast as it comes on show.
  void noteToast(const ui::Node& toast);
  /// A figure that rises over the field to show a gain, read as it starts to rise.
  void noteFloatingFigure(const ui::Node& figure);
  /// What the server did to the counted currencies for a request whose reply was lost, whether or not a step goes on.
  void noteLostReply(const Holdings& change);
  /// Looks at the rewards screens in sight while a step goes on, for those that come and go before it ends: the
  /// mining board's auto digging shows each find for a moment and hides it for the next. Looks too how the toasts and
  /// figures that are drawn have ended. False while rewards are still being revealed.
  bool observe(const Roots& inSight);
  /// After a step, at game time `now`: the fault, once the change is judged and found wrong. A step is settled once
  /// no reply and no rewards are still to come.
  std::optional<std::string> end(const Holdings& held, const Roots& inSight, bool isSettled, double now);

  /// Game seconds that figures may take to come into sight after the change that they show, such as a wheel's spin.
  static constexpr double Patience = 10;

 private:
  bool isExplained(const Holdings& held) const;
  /// How many of the lost replies' changes of the currency, the oldest, explain its change with what was shown: as
  /// many as do, since a reply brings the server's balance with all that came before, but none for a balance that has
  /// not moved; empty when no number of them does.
  std::optional<size_t> lossesExplaining(const Holdings& held, ResultItem::Target currency) const;
  bool isExplained(const Holdings& held, ResultItem::Target currency, int64_t lost) const;
  std::string describe(const Holdings& held) const;
  /// Names the prices that still stand for the popups in sight, and lets go of those whose popups have all left.
  void nameStandingPrices(const Roots& inSight);
  /// Lets the latest step's control stand for the popups that it opened.
  void standForOpenedPopups(const Roots& inSight);
  /// Closes the ledger; a price that stood is let go once its currency has been charged.
  void close(const Holdings& held);

  /// A price that a pressed control showed, which the popups that it opened stand for.
  struct Standing {
    std::string step;
    std::vector<Figure> prices;
    std::vector<ui::Node> popups;
    bool isNamed = false;  // among the prices of the open ledger
  };
  std::vector<Standing> _standing;
  /// What lost replies did, one figure for each currency that each changed, oldest first, until the client comes to
  /// hold it.
  std::vector<Figure> _lost;
  /// Of the latest step: what it pressed, the popup that held that, and the roots in sight as it began.
  std::vector<Figure> _stepPrices;
  ui::Node _stepPopup;
  std::vector<ui::Node> _stepInSight;

  bool _isOpen = false;
  std::vector<std::string> _steps;
  Holdings _start;
  /// Rewards screens that were in sight when the ledger opened, with what they showed then, which came before: until
  /// they leave, or show other figures, as a popup that is opened again while it is up.
  std::vector<std::pair<ui::Node, std::vector<Figure>>> _before;
  struct Shown {
    std::string step;
    Figure figure;
    bool isOnControl = false;  // else on the popup that held it
    int payer = 0;             // the step, or the standing price, that pays one of its prices or none
  };
  std::vector<Shown> _prices;
  int _payers = 0;
  /// Each time that a rewards screen came into sight, with its latest figures, as its rewards are revealed one by
  /// one. A popup is shown again and again in the same root.
  struct Opening {
    ui::Node root;
    std::vector<Figure> figures;  // as last seen; none until it has been in sight
    bool isUp = true;             // among the screens shown, whether or not something covers it
    bool isWhole = false;         // all its rewards revealed when last seen
  };
  std::vector<Opening> _rewards;
  /// A toast or a figure over the field, with what it showed as it came. A toast leaves once it has played; a figure
  /// stays after it has faded, so one that leaves before was cut short.
  struct Sighting {
    ui::Node node;
    std::vector<Figure> figures;
    bool isInSight = false;  // when it was first drawn, and not taken away before it faded
    bool leavesWhenDone = true;
    bool wasDrawn = false;
    bool isDone = false;
  };
  static void note(std::vector<Sighting>& sightings, const ui::Node& node, bool leavesWhenDone);
  static void look(std::vector<Sighting>& sightings);
  std::vector<Sighting> _toasts;
  std::vector<Sighting> _floating;
  /// Game seconds that an unexplained change has waited for its figures while settled, and when it was last seen so.
  double _waited = 0;
  std::optional<double> _settledAt;
};

}  // namespace drive
