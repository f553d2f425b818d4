#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"

namespace sandbox {

class Call;
struct Reward;

using Handler = std::function<void(Call&)>;

struct Route {
  std::string path;
  Handler handler;
};

/// How the goods of one or more reward targets are kept.
struct Goods {
  std::vector<std::string> targets;
  /// Adds `change.amount`, which is negative for a cost, and reports it with `Call::report`. Refuses with
  /// "lack_resource" when the account has too few.
  std::function<void(Call&, const Reward& change)> change;
};

/// Something that the player did, named as the mission objective that counts it.
struct Deed {
  std::string objective;
  int64_t amount = 1;
  /// `amount` is a level that was reached, not an increase.
  bool isRecord = false;
  /// And it is where the level stands now, which may be below what was reached before.
  bool isCurrent = false;
};

/// One feature of the game server. Defining a static one adds it; every member is optional.
class Feature {
 public:
  struct Parts {
    /// Features take their turn in this order, lowest first, where one needs what another has set up.
    int order = 0;
    /// Gives a new account its documents. May not pay or grant: other features may not be open yet.
    Handler open;
    /// After every `open`: the new player's first belongings.
    Handler equip;
    /// After every `equip`, for an account that starts far into the game.
    Handler veteran;
    /// Before the first request of each game day, the account's first included.
    Handler newDay;
    /// Adds the feature's members to the "player/main" reply.
    Handler main;
    /// After each handler that succeeded.
    Handler afterEach;
    std::function<void(Call&, const Deed&)> onDeed;
    std::vector<Route> routes;
    std::vector<Goods> goods;
  };

  explicit Feature(Parts parts);

  static const std::vector<Parts>& all();
  /// Runs one kind of hook of every feature.
  static void runAll(Handler Parts::* hook, Call& call);
};

/// The handler of a page whose screens are still to come.
void notOpenYet(Call& call);

}  // namespace sandbox
