#pragma once

#include <string_view>

#include "sandbox/core/Call.h"

/// The requests of the start-up, which belong to no feature. Each `answer...` that returns a bool tells whether it
/// knew the path.
namespace sandbox {

/// The service server ("ss/") and the event-log server ("api/").
bool answerService(Call& call, const Content& content);
void answerLogin(Call& call, std::string_view token);
bool answerTables(Call& call, const Content& content);

}  // namespace sandbox
