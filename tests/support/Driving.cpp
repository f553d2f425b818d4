#include "support/Driving.h"

#include "sandbox/core/Call.h"

Json serverDocument(drive::Driver& driver, std::string_view name) {
  Json copy;
  driver.server().run([&](sandbox::Call& call) { copy = call.state(name); });
  return copy;
}

void closeRewards(drive::Driver& driver) {
  driver.expect(UI::Type::RewardList);
  driver.wait(2);
  driver.back();
  driver.wait(0.5);
}
