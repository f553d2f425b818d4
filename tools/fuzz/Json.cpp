/*
 * Requires that whatever parses also parses after dump(); guarded readings may throw without
 * ending the trial.
 */
#include "fuzz/Fuzzing.h"

void fuzz::attempt(std::string_view input) {
  const Json json = Json::parse(input);
  require(Json::tryParse(json.dump()).has_value());
  engine::guarded("as a text", [&] { json.text(); });
  engine::guarded("as a flag", [&] { json.asBool(); });
  json.asFloat();
  json.asLong();
  json.asInt();
}
