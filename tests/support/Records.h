#pragma once

#include <string_view>

#include "base/Json.h"
#include "base/Text.h"
#include "game/data/Bean.h"
#include "util/TimeControl.h"

/// Parses JSON in which `@60` or `@-60` stands for the server's time that many seconds from now.
inline Json timedJson(std::string_view source) {
  const auto pieces = text::split(source, "@");
  std::string result = pieces.front();
  for (size_t i = 1; i < pieces.size(); ++i) {
    const size_t length = pieces[i].find_first_not_of("-0123456789");
    result += fmt::to_string(TimeControl::getCurrentServerTime() + text::toLong(pieces[i].substr(0, length)));
    result += pieces[i].substr(length);
  }
  return Json::parse(result);
}

template <class T>
Ref<T> recordOf(std::string_view source) {
  return Bean::makeBean<T>(timedJson(source));
}
