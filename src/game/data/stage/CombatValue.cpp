/*
 * Keeps the tuning table in one map that the whole program shares, and reads values out of it by
 * key. Each row is parsed once, when InitCombatValue loads the table; the getters then only look
 * up the stored result. Before that load the map is empty, so a getter warns and returns its
 * default.
 */
#include "game/data/stage/CombatValue.h"

#include <optional>
#include <unordered_map>

#include "base/Containers.h"
#include "base/Text.h"
#include "base/TypeName.h"
#include "engine/core/Console.h"

namespace CombatValue {
namespace {

/// The numbers are empty unless the value can be read as its declared type.
struct Row {
  std::string value;
  std::optional<float> floatValue;
  std::optional<int> intValue;
};

std::unordered_map<std::string, Row> valueDict;

Row readRow(const Json& json) {
  Row row{json.at("value").text()};
  const auto type = json.at("type").text();
  const auto number = text::tryDouble(row.value);
  const auto whole = text::tryInt(row.value);
  // A float row with "20" fills both numbers, so GetIntValue can read it too; with "1.5" it fills
  // only the float. An int row with "1.5" leaves both empty, although the text parses as a double.
  if (type == "float" ? number.has_value() : type == "int" && whole) {
    row.floatValue = static_cast<float>(*number);
    row.intValue = whole;
  }
  return row;
}

const Row* findRow(const std::string& key, const auto& defaultValue) {
  const Row* row = findIn(valueDict, key);
  if (!row)
    engine::Console::warning(fmt::format("{} is invalid data key. return default value - {}", key, defaultValue));
  return row;
}

void warnInvalid(std::string_view key, std::string_view type) {
  engine::Console::warning(fmt::format("{} is Invalid {} Value. Check CombatValue Sheet", key, type));
}

// `field` picks one of the row's two numbers, so both number getters share the same fallback.
// findRow has already reported a missing row; an empty number is reported here.
template <class Number>
Number numberOf(const std::string& key, Number defaultValue, std::optional<Number> Row::* field) {
  const Row* row = findRow(key, defaultValue);
  if (!row) return defaultValue;
  if (!(row->*field)) warnInvalid(key, typeName<Number>());
  return (row->*field).value_or(defaultValue);
}

}  // namespace

void InitCombatValue(const Json& data) {
  // Drops the keys that a new table no longer has. A key listed twice keeps its last row.
  valueDict.clear();
  for (const Json& row : data) valueDict[row.at("key").text()] = readRow(row);
}

float GetFloatValue(const std::string& key, float defaultValue) {
  return numberOf(key, defaultValue, &Row::floatValue);
}

int GetIntValue(const std::string& key, int defaultValue) { return numberOf(key, defaultValue, &Row::intValue); }

std::string GetStringValue(const std::string& key, std::string defaultValue) {
  const Row* row = findRow(key, defaultValue);
  return row ? row->value : defaultValue;
}

int BOSS_STAGE_CYCLE() {
  constexpr auto Key = "_BOSS_STAGE_CYCLE";
  constexpr int Default = 10;
  const int cycle = GetIntValue(Key, Default);
  // StageModel::GetStageType takes a remainder by this number, so 0 must not get through.
  if (cycle >= 1) return cycle;
  warnInvalid(Key, "int");
  return Default;
}

}  // namespace CombatValue
