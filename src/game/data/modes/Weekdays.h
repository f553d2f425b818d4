#pragma once

#include <string>
#include <vector>

#include "util/DateTime.h"

/// Reads the server's blank-separated weekday numbers (Monday is 1, Sunday 7).
std::vector<DayOfWeek> parseWeekdays(const std::string& numbers);
