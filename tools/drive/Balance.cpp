#include "drive/Balance.h"

#include <algorithm>
#include <cctype>
#include <ranges>
#include <set>

#include "base/Text.h"
#include "drive/Sight.h"
#include "engine/ui/Display.h"
#include "engine/ui/Markup.h"
#include "game/data/player/PlayerResource.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/reward/ResultItemUtil.h"
#include "sandbox/core/Call.h"

namespace drive {
namespace {

using Target = ResultItem::Target;

/// The screens that show what a step gained: the rewards popups, the results of battles, of searches and of a return,
/// and the level-up that a stage boss brings.
bool showsGains(std::string_view screen) {
  constexpr std::string_view popups[] = {"RewardList", "RewardListHero", "ReturnResult", "RaidSearchResult",
                                         "ReturnLevelUp"};
  return contains(popups, screen) || text::contains(screen, "BattleResult") ||
         text::contains(screen, "CalculateResult") || text::contains(screen, "CalculateAllResult");
}
/// Of a screen in sight: a rewards popup whose mailbox notice shows lists what waits in the mailbox, not a gain.
bool showsGains(std::string_view screen, const ui::Node& root) {
  if (!showsGains(screen)) return false;
  const auto mailNotice = root.find("mailNoticeObj");
  return !(mailNotice && mailNotice.isShown());
}
/// The most sums that the steps' figures are taken to make: more steps widen them no further, so that a long ledger
/// stays cheap to judge.
constexpr size_t MostMovedSums = 4096;
/// The rewards popups, whose slots show what came and charge nothing.
bool listsRewards(std::string_view screen) { return screen == "RewardList" || screen == "RewardListHero"; }

constexpr std::string_view IconPrefix = "icon_resultitem_";

bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

/// The currency of an icon such as "resultreward/icon_resultitem_103" or its small inline "icon_resultitem_0_s".
std::optional<Target> currencyOfIcon(std::string_view sprite) {
  const auto at = sprite.find(IconPrefix);
  if (at == sprite.npos) return {};
  auto digits = sprite.substr(at + IconPrefix.size());
  digits = digits.substr(0, std::ranges::find_if_not(digits, isDigit) - digits.begin());
  const auto number = text::tryLong(digits);
  if (!number) return {};
  const auto target = static_cast<Target>(*number);
  return contains(countedCurrencies(), target) ? std::optional(target) : std::nullopt;
}

/// A whole amount at the start of the text, such as "300", " x1,500" or "+40"; none for "1.2K" or a word.
std::optional<int64_t> amountAtStart(std::string_view text) {
  text = text::trim(text);
  if (!text.empty() && (text.front() == 'x' || text.front() == '+')) text.remove_prefix(1);
  std::string digits;
  size_t end = 0;
  for (; end < text.size() && (isDigit(text[end]) || (text[end] == ',' && !digits.empty())); ++end) {
    if (text[end] != ',') digits += text[end];
  }
  if (digits.empty() ||
      (end < text.size() && (std::isalpha(static_cast<unsigned char>(text[end])) != 0 || text[end] == '.'))) {
    return {};
  }
  return text::tryLong(digits);
}

/// Of a picture alone: an item slot passes its icon's sprite on, but holds its amount.
std::optional<Target> currencyOfPicture(const ui::Node& node) {
  if (!node.isShown() || !node.item().has("sprite") || !node.children().empty()) return {};
  if (auto currency = currencyOfIcon(node.string("sprite"))) return currency;
  return node.item().has("name") ? currencyOfIcon(node.string("name")) : std::nullopt;
}

std::optional<int64_t> amountOf(const ui::Node& text) {
  if (!text || !text.isShown() || !text.item().has("text")) return {};
  return amountAtStart(ui::Markup::plain(ui::Text(text).get()));
}

bool isPrice(const ui::Node& node) {
  const auto name = text::lower(node.object().name);
  return text::contains(name, "cost") || text::contains(name, "price");
}

/// The first price text below the node that is not one of its markup's own figures.
std::optional<int64_t> plainPriceBelow(const ui::Node& node) {
  for (const auto& child : node.children()) {
    if (!child.isShown()) continue;
    if (isPrice(child) && figuresIn(ui::Text(child).get()).empty()) {
      if (auto amount = amountOf(child)) return amount;
    }
    if (auto amount = plainPriceBelow(child)) return amount;
  }
  return {};
}

void addFiguresBelow(const ui::Node& node, std::vector<Figure>& figures) {
  if (!node.isShown()) return;
  if (node.item().has("text")) append(figures, figuresIn(ui::Text(node).get()));
  // A button's own icon beside its caption.
  if (node.item().has("icon") && node.item().has("text")) {
    const auto currency = currencyOfIcon(node.string("icon"));
    const auto amount = amountAtStart(ui::Markup::plain(ui::Text(node).get()));
    if (currency && amount) figures.push_back({*currency, *amount});
  }
  const auto children = node.children();
  // A currency's picture beside an amount: an item slot's at its foot, a currency pill's, or a price such as a
  // button's.
  for (const auto& child : children) {
    const auto currency = currencyOfPicture(child);
    if (!currency) continue;
    auto amountText = node.find("amountText");
    if (!amountText) {
      const auto value =
          std::ranges::find(children, "valueText", [](const ui::Node& part) { return part.object().name; });
      if (value != children.end()) amountText = *value;
    }
    const auto amount = amountText ? amountOf(amountText) : plainPriceBelow(node);
    if (amount) figures.push_back({*currency, *amount});
    break;
  }
  for (const auto& child : children) {
    if (child.object().name != "amountText") addFiguresBelow(child, figures);
  }
}

int64_t sumOf(const std::vector<Figure>& figures, Target currency) {
  int64_t sum = 0;
  for (const auto& figure : figures) {
    if (figure.currency == currency) sum += figure.amount;
  }
  return sum;
}

/// The figures of the sightings that were, or were not, in sight all along.
template <class Sighting>
std::vector<Figure> figuresOf(const std::vector<Sighting>& sightings, bool isInSight) {
  std::vector<Figure> figures;
  for (const auto& sighting : sightings) {
    if (sighting.isInSight == isInSight) append(figures, sighting.figures);
  }
  return figures;
}

/// The member of the sandbox's resources document that keeps it: "AwakenStone" is kept as "awaken_stone".
std::string memberOf(Target currency) {
  std::string member;
  for (const char letter : enumName(currency)) {
    if (std::isupper(static_cast<unsigned char>(letter)) != 0 && !member.empty()) member += '_';
    member += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  }
  return member;
}

std::string nameOf(Target currency) { return ResultItemUtil::GetName(currency, 0, true); }

std::string listOf(const std::vector<Figure>& figures) {
  return fmt::format("{}", fmt::join(mapped(figures,
                                            [](const Figure& figure) {
                                              return fmt::format("{} {}", figure.amount, nameOf(figure.currency));
                                            }),
                                     ", "));
}

}  // namespace

const std::vector<Target>& countedCurrencies() {
  static const std::vector<Target> currencies{
      Target::Cash,        Target::RCash,      Target::Essence,      Target::AwakenStone,
      Target::PureSoul,    Target::PowerStar,  Target::SoulFragment, Target::GuildCoin,
      Target::HonorCoin,   Target::SoulCoin,   Target::TowerCoin,    Target::RaidPoint,
      Target::GachaTicket, Target::SkinTicket, Target::CoastCoin,    Target::Mileage};
  return currencies;
}

Holdings holdings() {
  Holdings held;
  const auto resource = PlayerDataSet::playerResource();
  const auto cash = PlayerDataSet::playerCash();
  for (const auto currency : countedCurrencies()) {
    switch (currency) {
      case Target::RCash:
        held[currency] = cash ? cash->totalRCash() : 0;
        break;
      case Target::SoulFragment:
        held[currency] = resource ? resource->soul_fragment : 0;
        break;
      default:
        held[currency] = resource ? resource->GetResource(currency).toLong() : 0;
    }
  }
  return held;
}

Holdings holdingsOn(sandbox::Server& server) {
  const Json documents = server.run([](sandbox::Call& call) {
    for (const auto* document : {"player_cash", "player_resource", "player_starry_coast"}) call.send(document);
  });
  const auto count = [&](std::string_view document, std::string_view member) {
    return documents[document][member].asLong(0);
  };
  Holdings held;
  for (const auto currency : countedCurrencies()) {
    switch (currency) {
      case Target::Cash:
        held[currency] = count("player_cash", "cash1") + count("player_cash", "cash2");
        break;
      case Target::RCash:
        held[currency] = count("player_cash", "rcash_free") + count("player_cash", "rcash_pay");
        break;
      case Target::CoastCoin:
        held[currency] = count("player_starry_coast", "coast_coin");
        break;
      default:
        held[currency] = count("player_resource", memberOf(currency));
    }
  }
  return held;
}

Holdings changeOf(const Holdings& before, const Holdings& after) {
  Holdings change;
  for (const auto& [currency, amount] : after) {
    if (amount != valueOr(before, currency)) change[currency] = amount - valueOr(before, currency);
  }
  return change;
}

std::vector<Figure> figuresIn(std::string_view markup) {
  std::vector<Figure> figures;
  const auto runs = ui::Markup::parse(markup, 1);
  for (auto run = runs.begin(); run != runs.end(); ++run) {
    if (run->sprite.empty()) continue;
    const auto currency = currencyOfIcon(run->sprite);
    // The text up to the next icon, whatever its styles.
    std::string after;
    for (auto next = std::next(run); next != runs.end() && next->sprite.empty(); ++next) after += next->text;
    if (!currency) continue;
    if (const auto amount = amountAtStart(after)) figures.push_back({*currency, *amount});
  }
  return figures;
}

std::vector<Figure> figuresIn(const ui::Node& root) {
  std::vector<Figure> figures;
  if (root) addFiguresBelow(root, figures);
  return figures;
}

void Ledger::begin(std::string_view step, const Holdings& held, const Roots& inSight, const ui::Node& control,
                   const ui::Node& popup) {
  if (!std::exchange(_isOpen, true)) {
    _start = held;
    for (const auto& [screen, root] : inSight) {
      if (showsGains(screen, root)) _before.emplace_back(root, figuresIn(root));
    }
  }
  _steps.emplace_back(step);
  const bool isInRewards = popup && std::ranges::any_of(inSight, [&](const auto& root) {
                             return root.second == popup && listsRewards(root.first);
                           });
  _stepPrices = isInRewards ? std::vector<Figure>() : figuresIn(control);
  const int payer = _payers++;
  for (const auto& figure : _stepPrices) _prices.push_back({std::string(step), figure, true, payer});
  if (!isInRewards) {
    for (const auto& figure : figuresIn(popup)) _prices.push_back({std::string(step), figure, false, payer});
  }
  _stepPopup = popup;
  _stepInSight = mapped(inSight, [](const auto& root) { return root.second; });
  nameStandingPrices(inSight);
}

void Ledger::nameStandingPrices(const Roots& inSight) {
  const auto isUp = [&](const ui::Node& popup) {
    return std::ranges::any_of(inSight, [&](const auto& root) { return root.second == popup; });
  };
  std::erase_if(_standing, [&](const Standing& standing) { return std::ranges::none_of(standing.popups, isUp); });
  for (auto& standing : _standing) {
    if (std::exchange(standing.isNamed, true)) continue;
    const int payer = _payers++;
    for (const auto& price : standing.prices) _prices.push_back({standing.step, price, false, payer});
  }
}

void Ledger::standForOpenedPopups(const Roots& inSight) {
  std::vector<ui::Node> opened;
  for (const auto& [screen, root] : inSight) {
    if (isPopup(screen) && !contains(_stepInSight, root)) opened.push_back(root);
  }
  if (opened.empty()) return;
  append(_stepInSight, opened);
  // What a popup opens in turn stands for the price that the popup does.
  for (auto& standing : _standing) {
    if (_stepPopup && contains(standing.popups, _stepPopup)) append(standing.popups, opened);
  }
  if (!_stepPrices.empty()) _standing.push_back({_steps.back(), _stepPrices, opened, true});
}

void Ledger::close(const Holdings& held) {
  // The client holds now what the lost replies that explained its change did.
  std::vector<Figure> lost;
  OrderedMap<Target, size_t> shownLosses;
  for (const auto currency : countedCurrencies()) shownLosses[currency] = lossesExplaining(held, currency).value_or(0);
  for (const auto& figure : _lost) {
    if (auto& shown = shownLosses[figure.currency]; shown > 0) {
      --shown;
    } else {
      lost.push_back(figure);
    }
  }
  auto standing = std::move(_standing);
  std::erase_if(standing, [&](const Standing& price) {
    return price.isNamed && std::ranges::any_of(price.prices, [&](const Figure& figure) {
             return valueOr(held, figure.currency) < valueOr(_start, figure.currency);
           });
  });
  for (auto& price : standing) price.isNamed = false;
  *this = Ledger();
  _standing = std::move(standing);
  _lost = std::move(lost);
}

void Ledger::note(std::vector<Sighting>& sightings, const ui::Node& node, bool leavesWhenDone) {
  auto figures = figuresIn(node);
  if (figures.empty()) return;
  // The node shows this gain in the place of the last.
  for (auto& sighting : sightings) {
    if (sighting.node == node) sighting.isDone = true;
  }
  sightings.push_back({node, std::move(figures), false, leavesWhenDone});
}

void Ledger::look(std::vector<Sighting>& sightings) {
  for (auto& sighting : sightings) {
    if (sighting.isDone) continue;
    const bool isShown = sighting.node.isShown();
    // Its own fade, whatever the screens around it do; where it stands is settled by the time it is drawn.
    if (isShown && sighting.node.alpha() > 0) {
      if (!std::exchange(sighting.wasDrawn, true)) sighting.isInSight = isInSight(sighting.node);
    } else if (isShown && sighting.wasDrawn) {
      sighting.isDone = true;  // faded where it stood
    } else if (!isShown) {
      sighting.isDone = true;
      // Taken away before it faded, it gave way to what tells of the gain in its place.
      if (!sighting.leavesWhenDone) sighting.isInSight = false;
    }
  }
}

void Ledger::noteToast(const ui::Node& toast) {
  if (_isOpen) note(_toasts, toast, true);
}

void Ledger::noteFloatingFigure(const ui::Node& figure) {
  if (_isOpen) note(_floating, figure, false);
}

void Ledger::noteLostReply(const Holdings& change) {
  for (const auto& [currency, amount] : change) {
    if (amount != 0) _lost.push_back({currency, amount});
  }
}

bool Ledger::observe(const Roots& inSight) {
  if (!_isOpen) return true;
  look(_toasts);
  look(_floating);
  std::vector<ui::Node> rewardsUp;
  for (const auto& [screen, root] : inSight) {
    if (showsGains(screen, root)) rewardsUp.push_back(root);
  }
  std::erase_if(_before, [&](const auto& before) {
    return !contains(rewardsUp, before.first) || figuresIn(before.first) != before.second;
  });
  bool isRevealed = true;
  for (const auto& root : rewardsUp) {
    if (std::ranges::find(_before, root, &std::pair<ui::Node, std::vector<Figure>>::first) != _before.end()) continue;
    // Until the close button comes back, the rewards are still being revealed.
    const auto closeBtn = root.find("closeBtn");
    const bool isWhole = !closeBtn || closeBtn.isShown();
    isRevealed = isRevealed && isWhole;
    // Under a popup, a page or a veil it shows nothing, until what covers it has gone.
    auto figures = isInSight(root) ? figuresIn(root) : std::vector<Figure>();
    // The latest time that it came to be shown.
    const auto opening = std::ranges::find_if(std::views::reverse(_rewards),
                                              [&](const Opening& shown) { return shown.root == root && shown.isUp; });
    // Revealed whole and then revealing again, the popup shows other rewards in place of the last.
    if (opening == std::views::reverse(_rewards).end() || (opening->isWhole && !isWhole)) {
      _rewards.push_back({root, std::move(figures), true, isWhole});
    } else {
      if (figures.size() >= opening->figures.size()) opening->figures = std::move(figures);
      opening->isWhole = isWhole;
    }
  }
  for (auto& opening : _rewards) opening.isUp = contains(rewardsUp, opening.root);
  return isRevealed;
}

std::optional<std::string> Ledger::end(const Holdings& held, const Roots& inSight, bool isSettled, double now) {
  if (!_isOpen) return {};
  standForOpenedPopups(inSight);
  // A figure still on its way may yet give way to a toast.
  isSettled = observe(inSight) && isSettled && std::ranges::all_of(_floating, &Sighting::isDone);
  const bool isExplainedNow = isExplained(held);
  // The figures have their time to come while the step is settled: a reply still on its way, or rewards that wait
  // their turn, stop the clock.
  if (isExplainedNow) {
    _waited = 0;
    _settledAt.reset();
  } else {
    if (_settledAt && isSettled) _waited += now - *_settledAt;
    _settledAt = isSettled ? std::optional(now) : std::nullopt;
  }
  const bool isOverdue = _waited >= Patience;
  if (!isOverdue && !(isSettled && isExplainedNow)) return {};

  std::optional<std::string> fault;
  if (!isExplainedNow) fault = describe(held);
  close(held);
  return fault;
}

bool Ledger::isExplained(const Holdings& held) const {
  return std::ranges::all_of(countedCurrencies(),
                             [&](Target currency) { return lossesExplaining(held, currency).has_value(); });
}

std::optional<size_t> Ledger::lossesExplaining(const Holdings& held, Target currency) const {
  // A balance that has not moved shows none of them, whatever the step showed.
  if (valueOr(held, currency) == valueOr(_start, currency) && isExplained(held, currency, 0)) return 0;
  // A later reply brings the server's balance, with all that the replies lost before it did.
  std::vector<int64_t> lostSums{0};
  for (const auto& lost : _lost) {
    if (lost.currency == currency) lostSums.push_back(lostSums.back() + lost.amount);
  }
  for (size_t count = lostSums.size(); count-- > 0;) {
    if (isExplained(held, currency, lostSums[count])) return count;
  }
  return {};
}

bool Ledger::isExplained(const Holdings& held, Target currency, int64_t lost) const {
  std::vector<Figure> gains = figuresOf(_toasts, true);
  append(gains, figuresOf(_floating, true));
  for (const auto& opening : _rewards) append(gains, opening.figures);
  const int64_t change = valueOr(held, currency) - valueOr(_start, currency) - lost;
  const int64_t gained = sumOf(gains, currency);
  if (change == gained) return true;
  // Every price shown over the steps was paid.
  int64_t allPrices = 0;
  OrderedMap<int, std::vector<int64_t>> movesOfPayer;
  for (const auto& [step, price, isOnControl, payer] : _prices) {
    if (price.currency != currency) continue;
    allPrices += price.amount;
    auto& moves = movesOfPayer[payer];
    moves.push_back(-price.amount);
    if (isOnControl) moves.push_back(price.amount);  // a claim paid what its button showed
  }
  if (allPrices != 0 && change == gained - allPrices) return true;
  // Or each step paid one of the prices that it showed, or a claim what its button showed, or neither: the spins or
  // claims that one ledger holds while a late reply keeps it open each move their button's figure, though the wheel's
  // popup shows the other button's as well.
  std::set<int64_t> moved{0};
  for (const auto& [payer, moves] : movesOfPayer) {
    auto sums = moved;
    for (const int64_t sum : moved) {
      for (const int64_t move : moves) {
        if (sums.size() < MostMovedSums) sums.insert(sum + move);
      }
    }
    moved = std::move(sums);
  }
  return moved.contains(change - gained);
}

std::string Ledger::describe(const Holdings& held) const {
  // Every change, and a gain shown that never came.
  std::vector<std::string> changes;
  for (const auto currency : countedCurrencies()) {
    const int64_t before = valueOr(_start, currency);
    const int64_t after = valueOr(held, currency);
    if (before != after || !lossesExplaining(held, currency))
      changes.push_back(fmt::format("{} {:+} ({} to {})", nameOf(currency), after - before, before, after));
  }
  std::vector<std::string> shown;
  for (const auto& [step, price, isOnControl, payer] : _prices) {
    shown.push_back(fmt::format("{} {} at {}", isOnControl ? "figure" : "price on its popup", listOf({price}), step));
  }
  for (const auto& opening : _rewards) {
    shown.push_back(
        fmt::format("rewards popup {}", opening.figures.empty() ? "with no currency" : listOf(opening.figures)));
  }
  const auto tell = [&](std::string_view what, const std::vector<Sighting>& sightings) {
    if (const auto inSight = figuresOf(sightings, true); !inSight.empty())
      shown.push_back(fmt::format("{} {}", what, listOf(inSight)));
    if (const auto hidden = figuresOf(sightings, false); !hidden.empty())
      shown.push_back(fmt::format("{} out of sight {}", what, listOf(hidden)));
  };
  tell("toasts", _toasts);
  tell("figures over the field", _floating);
  if (!_lost.empty()) shown.push_back(fmt::format("nothing of the lost replies' {}", listOf(_lost)));
  return fmt::format("{}: the balance moved otherwise than shown: {}; shown: {}", fmt::join(_steps, ", then "),
                     changes.empty() ? "nothing" : fmt::format("{}", fmt::join(changes, ", ")),
                     shown.empty() ? "nothing" : fmt::format("{}", fmt::join(shown, "; ")));
}

}  // namespace drive
