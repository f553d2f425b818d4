/*
 * Carries one request: reads and checks its fields, passes changes of goods and news of deeds on
 * to the registered features, and gathers the reply. Bad input leaves through `refuse`, which
 * throws a Refusal, while Error is kept for a target that no feature keeps and for rows without
 * weight. `grant` and `pay` both end in `change`, which hands over to the first feature that lists
 * the target. `reply` copies its value at once, but `send` only notes a name, so `response` has to
 * be called last.
 */
#include "sandbox/core/Call.h"

#include <cmath>

#include "base/Containers.h"
#include "base/Error.h"
#include "base/Text.h"
#include "sandbox/core/Formula.h"

namespace sandbox {
namespace {

constexpr auto BadRequest = "bad_request";

template <class T>
T valueOrRefuse(std::optional<T> value) {
  require(value.has_value(), BadRequest);
  return *value;
}

/// A copy that shares nothing, so that references into the original stay good.
Json detached(const Json& value) { return value.isObject() || value.isArray() ? Json::parse(value.dump()) : value; }

// `now` must not lie before `firstStart`, or the remainder turns negative and the result lands
// after `now`. With days that start at 43200, a `now` of 130000 is 86800 past the first start and
// so 400 into its day, which began at 129600.
int64_t periodStart(int64_t now, int64_t firstStart, int64_t length) { return now - (now - firstStart) % length; }

thread_local FieldWatch* watch = nullptr;

void noteField(std::string_view name) {
  if (watch) watch->note(name);
}

}  // namespace

// Watches nest: each remembers the one it displaced and puts it back, so they have to end in the
// reverse order of their making. Only the innermost takes notes.
FieldWatch::FieldWatch() : _outer(std::exchange(watch, this)) {}
FieldWatch::~FieldWatch() { watch = _outer; }

void FieldWatch::note(std::string_view name) {
  if (!contains(_names, name)) _names.emplace_back(name);
}

bool Call::has(std::string_view name) const {
  noteField(name);
  return _fields.contains(name);
}

void refuse(std::string message) { throw Refusal{std::move(message)}; }

Call::Call(std::string path, Fields fields, Documents& account, const Content& content, Random& random, int64_t now)
    : _path(std::move(path)),
      _fields(std::move(fields)),
      _account(account),
      _content(content),
      _random(random),
      _now(now) {}

int64_t Call::dayStart() const { return periodStart(_now, SecondsPerDay / 2, SecondsPerDay); }

void Call::requireTimePassed(bool hasPassed, std::string_view message) const {
  require(hasPassed, _clockAhead > 0 ? "clock_ahead" : message);
}

int64_t Call::weekStart() const {
  // Day 0 of the Unix clock was a Thursday, so the first Monday is day 4.
  constexpr int64_t firstMonday = 4 * SecondsPerDay;
  return periodStart(_now, firstMonday + SecondsPerDay / 2, 7 * SecondsPerDay);
}

const std::string& Call::text(std::string_view name) const {
  noteField(name);
  const auto found = _fields.find(name);
  require(found != _fields.end(), BadRequest);
  return found->second;
}

int Call::integer(std::string_view name, int min, int max) const {
  const int value = valueOrRefuse(text::tryInt(text(name)));
  require(value >= min && value <= max, BadRequest);
  return value;
}

double Call::number(std::string_view name) const { return valueOrRefuse(text::tryDouble(text(name))); }

bool Call::flag(std::string_view name) const { return oneOf(name, {"True", "False"}) == "True"; }

// Empty pieces are dropped, so "3,,5" gives 3 and 5, and an empty text gives an empty list; one
// piece that is no number refuses the request.
std::vector<int> Call::ids(std::string_view name, std::string_view separator) const {
  return mapped(text::split(text(name), separator, text::Empty::Skip),
                [](const std::string& piece) { return valueOrRefuse(text::tryInt(piece)); });
}

const std::string& Call::oneOf(std::string_view name, std::initializer_list<std::string_view> choices) const {
  require(contains(choices, text(name)), BadRequest);
  return text(name);
}

const Json& Call::row(std::string_view key, std::string_view list, std::string_view column, const Json& value) const {
  const Json* found = findRow(table(key).at(list), column, value);
  require(found, BadRequest);
  return *found;
}

// Asking for an unknown name adds an empty document. A std::map does not move its entries, which
// keeps earlier references good.
Json& Call::state(std::string_view name) { return _account[std::string(name)]; }

void Call::reply(std::string_view member, const Json& value) { _response.set(member, detached(value)); }

void Call::send(std::string_view member, std::string_view name) { _sent.emplace_back(member, name); }

void Call::grant(const Reward& reward) { change(reward); }

void Call::pay(const Reward& cost) {
  // A negative cost would become a gain once its sign is turned below. The comparison also fails
  // for NaN.
  require(cost.amount >= 0 && cost.bigAmount >= 0, BadRequest);
  change({cost.target, -cost.amount, cost.id, -cost.bigAmount});
}

void Call::change(const Reward& change) {
  // A request's numbers may take an amount past what a double holds; such a change is refused, not kept.
  require(std::isfinite(change.bigAmount), BadRequest);
  if (change.amount == 0 && change.bigAmount == 0) return;
  for (const auto& feature : Feature::all()) {
    for (const Goods& goods : feature.goods) {
      if (contains(goods.targets, change.target)) return goods.change(*this, change);
    }
  }
  throw Error("no feature keeps the goods \"{}\"", change.target);
}

void Call::report(const Reward& change, const Json& bean) {
  // Where `bigAmount` is 0, `amount` stands in for it: -30 is reported as "Consume" with 30 and
  // "3.000000E+001".
  const double bigAmount = change.bigAmount != 0 ? change.bigAmount : static_cast<double>(change.amount);
  _response.edit("result").push(Json::object({{"type", bigAmount < 0 ? "Consume" : "Acquire"},
                                              {"target", change.target},
                                              {"amount", std::abs(change.amount)},
                                              {"big_amount", bigText(std::abs(bigAmount))},
                                              {"bean", detached(bean)}}));
}

void Call::count(std::string objective, int64_t amount) { announce({std::move(objective), amount, false}); }
void Call::reach(std::string objective, int64_t level) { announce({std::move(objective), level, true}); }
void Call::stand(std::string objective, int64_t level) { announce({std::move(objective), level, true, true}); }

void Call::announce(const Deed& deed) {
  for (const auto& feature : Feature::all()) {
    if (feature.onDeed) feature.onDeed(*this, deed);
  }
}

Json Call::response() {
  for (const auto& [member, name] : _sent) _response.set(member, state(name));
  return _response;
}

const Json* findRow(const Json& rows, std::string_view column, const Json& value) {
  const auto found = std::ranges::find_if(rows, [&](const Json& row) { return row[column] == value; });
  return found == rows.end() ? nullptr : &*found;
}

Json* editRow(Json& rows, std::string_view column, const Json& value) {
  for (Json& row : rows.editElements()) {
    if (row[column] == value) return &row;
  }
  return nullptr;
}

Json& rowFor(Json& rows, std::string_view column, const Json& value) {
  // The row is looked up again after the push, which may move the others. That lookup cannot give
  // null, since a row with the value is there by then.
  if (!findRow(rows, column, value)) rows.push(Json::object({{std::string(column), value}}));
  return *editRow(rows, column, value);
}

Json::Array rowsWhere(const Json& rows, std::string_view column, const Json& value) {
  return filtered(rows, [&](const Json& row) { return row[column] == value; });
}

// `roll` goes down by each weight until it falls below 0: with weights 1 and 3 and a roll of 2, it
// reaches 1, then -2, and the second row is drawn. With no rows, or no weight in them, the Error
// is thrown. The result points into `rows`, which must outlive it.
const Json& drawRow(const Json::Array& rows, std::string_view column, Random& random) {
  double total = 0;
  for (const Json& row : rows) total += row[column].asDouble();
  double roll = random.unit() * total;
  for (const Json& row : rows) {
    roll -= row[column].asDouble();
    if (roll < 0) return row;
  }
  throw Error("no row has any \"{}\"", column);
}

int64_t increase(Json& object, std::string_view member, int64_t amount) {
  const int64_t sum = object[member].asLong(0) + amount;
  object.set(member, sum);
  return sum;
}

bool listHas(const Json& object, std::string_view member, int id) {
  // Compares whole ids, so 1 is not found in "12 31".
  return contains(text::splitInts(object[member].text("")), id);
}

void listAdd(Json& object, std::string_view member, int id) {
  if (listHas(object, member, id)) return;
  // The trim takes off the blank that would stand before the first id.
  object.set(member, text::trim(fmt::format("{} {}", object[member].text(""), id)));
}

}  // namespace sandbox
