#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"
#include "base/Random.h"
#include "sandbox/core/Content.h"
#include "sandbox/core/Feature.h"

namespace sandbox {

/// Ends a request without changing anything. The client shows the text of "SERVER_" + message.
struct Refusal {
  std::string message;
  int status = 406;
};

[[noreturn]] void refuse(std::string message);
inline void require(bool condition, std::string_view message) {
  if (!condition) refuse(std::string(message));
}

/// An amount of one reward target; `id` tells which hero, piece or box where the target has several.
struct Reward {
  std::string target;
  int64_t amount = 0;
  int id = 0;
  /// For the targets that are counted in big numbers. Has the sign of the change, like `amount`.
  double bigAmount = 0;
};

using Fields = std::multimap<std::string, std::string, std::less<>>;
using Documents = std::map<std::string, Json, std::less<>>;

constexpr int64_t SecondsPerDay = 86400;

/// One request of a signed-in player: its fields, the account, and the reply being built.
class Call {
 public:
  Call(std::string path, Fields fields, Documents& account, const Content& content, Random& random, int64_t now);

  const std::string& path() const { return _path; }
  Random& random() const { return _random; }

  // The server's clock is on UTC. A game day turns at 12:00, a game week with Monday's.
  int64_t now() const { return _now; }
  int64_t dayStart() const;
  int64_t weekStart() const;

  /// How far the account's clock stands ahead of the server's: 0 but after a device's clock that ran ahead was put
  /// right, when the account waits at the time already played until the clock passes it.
  int64_t clockAhead() const { return _clockAhead; }
  void setClockAhead(int64_t seconds) { _clockAhead = seconds; }
  /// Refuses with `message` unless enough time has passed. While the account's clock stands ahead, the refusal is
  /// "clock_ahead": it is the time already played that has to pass first.
  void requireTimePassed(bool hasPassed, std::string_view message) const;

  // The request's fields. A missing or bad one refuses with "bad_request".
  bool has(std::string_view name) const;
  const std::string& text(std::string_view name) const;
  int integer(std::string_view name, int min = 0, int max = std::numeric_limits<int>::max()) const;
  /// Also reads a big number's text; one beyond a double is refused.
  double number(std::string_view name) const;
  bool flag(std::string_view name) const;
  std::vector<int> ids(std::string_view name, std::string_view separator = ",") const;
  const std::string& oneOf(std::string_view name, std::initializer_list<std::string_view> choices) const;

  /// What the root member of a table holds.
  const Json& table(std::string_view key) const { return _content.table(key); }
  /// The row of `table(key)[list]` whose `column` is `value`. Refuses with "bad_request" when there is none.
  const Json& row(std::string_view key, std::string_view list, std::string_view column, const Json& value) const;

  /// A document of the account; absent until something is put into it. The reference lasts for the whole request.
  Json& state(std::string_view name);

  /// Sets a member of the reply to `value` as it is now.
  void reply(std::string_view member, const Json& value);
  /// Sends the document of that name as it is when the request ends.
  void send(std::string_view name) { send(name, name); }
  void send(std::string_view member, std::string_view name);

  void grant(const Reward& reward);
  void grant(std::string target, int64_t amount, int id = 0) { grant({std::move(target), amount, id}); }
  /// Refuses with "lack_resource" when the account has too few.
  void pay(const Reward& cost);
  void pay(std::string target, int64_t amount, int id = 0) { pay({std::move(target), amount, id}); }
  /// Adds the "result" entry of a change; `bean` is the new state of what changed.
  void report(const Reward& change, const Json& bean);

  /// Tells the missions that the player did something `amount` times.
  void count(std::string objective, int64_t amount = 1);
  /// Tells the missions that the player has reached a level.
  void reach(std::string objective, int64_t level);
  /// Tells the missions where a condition stands now, such as a level that a return to base takes back.
  void stand(std::string objective, int64_t level);

  /// The "response" member of the reply.
  Json response();

 private:
  void change(const Reward& change);
  void announce(const Deed& deed);

  std::string _path;
  Fields _fields;
  Documents& _account;
  const Content& _content;
  Random& _random;
  int64_t _now;
  int64_t _clockAhead = 0;
  Json _response = Json::object();
  std::vector<std::pair<std::string, std::string>> _sent;  // reply member, document
};

/// Collects the names of the fields that requests look for, on this thread and for as long as it lives, so that a test
/// can vary each one.
class FieldWatch {
 public:
  FieldWatch();
  ~FieldWatch();
  FieldWatch(const FieldWatch&) = delete;
  FieldWatch& operator=(const FieldWatch&) = delete;

  const std::vector<std::string>& names() const { return _names; }
  void note(std::string_view name);

 private:
  std::vector<std::string> _names;
  FieldWatch* _outer;
};

// For documents and table rows.

/// The first element whose `column` is `value`, or null.
const Json* findRow(const Json& rows, std::string_view column, const Json& value);
/// The row would outlive its rows: keep them in a variable first.
const Json* findRow(Json&& rows, std::string_view column, const Json& value) = delete;
/// The same, to be changed.
Json* editRow(Json& rows, std::string_view column, const Json& value);
/// The same, added with only that member when there is none.
Json& rowFor(Json& rows, std::string_view column, const Json& value);
Json::Array rowsWhere(const Json& rows, std::string_view column, const Json& value);
/// One of the rows, by the weights in `column`.
const Json& drawRow(const Json::Array& rows, std::string_view column, Random& random);
/// Adds to a whole-number member, which counts as 0 when absent. Returns the sum.
int64_t increase(Json& object, std::string_view member, int64_t amount);
/// For a member that is a list of ids in one text, separated by blanks.
bool listHas(const Json& object, std::string_view member, int id);
void listAdd(Json& object, std::string_view member, int id);

}  // namespace sandbox
