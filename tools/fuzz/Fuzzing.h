#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include <fuzzer/FuzzedDataProvider.h>

#include "base/Json.h"
#include "engine/core/Console.h"

namespace fuzz {

/// One trial. Each fuzzer defines it. A reader may refuse its input by throwing; a crash, a hang, undefined behaviour
/// or a failed `require` is a find.
void attempt(std::string_view input);

inline void require(bool condition) {
  if (!condition) std::abort();
}

inline Json oddValue(FuzzedDataProvider& choices) {
  static const Json oddities = Json::parse(R"([null, true, 0, -1, 1, 0.5, 2147483647, -2147483648, 9223372036854775807,
      -9223372036854775808, 1e308, -1e308, "", " ", "-1", "1 2 3", "1,2", "1E+999999", "NaN", [], [null], [[]], {}])");
  if (choices.ConsumeBool()) return oddities.at(choices.ConsumeIntegralInRange<size_t>(0, oddities.size() - 1));
  const auto text = choices.ConsumeRandomLengthString(48);
  return Json::tryParse(text).value_or(text);
}

/// Replaces, removes or repeats something at some depth.
inline void damageOnce(Json& json, FuzzedDataProvider& choices) {
  const int choice = choices.ConsumeIntegralInRange(0, 15);
  if (json.size() == 0 || choice == 15) {
    json = oddValue(choices);
    return;
  }
  const size_t index = choices.ConsumeIntegralInRange<size_t>(0, json.size() - 1);
  if (json.isObject()) {
    const auto key = json.members().at(index).first;
    return choice == 14 ? json.erase(key) : damageOnce(json.edit(key), choices);
  }
  auto& elements = json.editElements();
  if (choice == 14) {
    elements.erase(elements.begin() + index);
  } else if (choice == 13) {
    elements.push_back(elements.at(index));
  } else {
    damageOnce(elements.at(index), choices);
  }
}

/// Random bytes would never get past a reader's first check, so they only say how to damage a sound document.
inline Json damaged(Json json, FuzzedDataProvider& choices) {
  while (choices.remaining_bytes() > 0) damageOnce(json, choices);
  return json;
}

inline FuzzedDataProvider choicesIn(std::string_view input) {
  return {reinterpret_cast<const uint8_t*>(input.data()), input.size()};
}

}  // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Quiet while searching; FUZZ_LOG=1 shows what the game said about a find.
  static const bool isTelling = std::getenv("FUZZ_LOG") != nullptr;
  engine::Console::redirect([](engine::Console::Level, std::string_view line) {
    if (isTelling) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  });
  engine::guarded("the reader", [&] { fuzz::attempt({reinterpret_cast<const char*>(data), size}); });
  return 0;
}
