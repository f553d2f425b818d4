#pragma once

#include <string>

#include "util/Form.h"

namespace PluginManager {

/// Sends an analytics event to the event-log server and to the analytics adapter. An empty name sends nothing.
void LogEvent(const std::string& name, bool sendAppTime = false, const Form& params = {});

}  // namespace PluginManager
