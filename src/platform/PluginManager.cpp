/*
 * Sends one named event two ways, first to the event log and then to the analytics adapter.
 */
#include "platform/PluginManager.h"

#include "control/network/CommEvent.h"
#include "engine/core/Clock.h"
#include "platform/Platform.h"

void PluginManager::LogEvent(const std::string& name, bool sendAppTime, const Form& params) {
  if (name.empty()) return;
  // The parameters go to the adapter alone. The time is cut to whole seconds: 83.7 becomes
  // "app_time:83".
  CommEvent::log(name,
                 sendAppTime ? fmt::format("app_time:{}", static_cast<int64_t>(engine::Clock::unscaledTime())) : "");
  platform::services().analytics->logEvent(name, params);
}
