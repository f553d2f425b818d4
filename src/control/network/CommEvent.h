#pragma once

#include <cstdint>
#include <string_view>

/// The client of the event-log server. Nothing waits for these posts, and their failures are ignored.
namespace CommEvent {

void start();
void login(int64_t playerId);
void log(std::string_view name, std::string_view details = {});

}  // namespace CommEvent
