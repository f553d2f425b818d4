/*
 * Reads and changes account documents through requests on the driver's server, and walks the
 * driver through the rewards popup.
 */
#include "support/Driving.h"

#include "sandbox/core/Call.h"

Json serverDocument(drive::Driver& driver, std::string_view name) {
  Json copy;
  driver.server().run([&](sandbox::Call& call) { copy = call.state(name); });
  return copy;
}

void recruitToday(drive::Driver& driver, int pulls) {
  driver.server().run([pulls](sandbox::Call& call) {
    Json& counters = call.state("mission_count_list");
    if (!counters.isArray()) counters = Json::array();
    // The counters are set, not added to: a call with 3 and then one with 5 leaves all three at 5.
    sandbox::rowFor(counters, "objective", "GachaCount")
        .set("daily_count", pulls)
        .set("weekly_count", pulls)
        .set("total_count", pulls);
  });
}

void closeRewards(drive::Driver& driver) {
  driver.expect(UI::Type::RewardList);
  driver.wait(2);
  driver.back();
  driver.wait(0.5);
}
