/*
 * Stores every value as text in `engine::Preferences`; the typed setters all end in `SetString`,
 * and the typed getters parse what `GetString` returns. A cached table uses three entries under
 * its name: text, digest and checksum. The text and digest are written together, while the
 * checksum is set and deleted on its own.
 */
#include "util/CSave.h"

#include <fmt/format.h>

#include "base/Digest.h"
#include "base/Text.h"
#include "engine/system/Preferences.h"

namespace CSave {
namespace {

// For a table "items" the three keys are "model_checksumitems", "modelitems" and
// "model_digestitems". Changing a prefix would orphan what earlier runs stored.
std::string checksumKey(std::string_view table) { return fmt::format("model_checksum{}", table); }
std::string dataKey(std::string_view table) { return fmt::format("model{}", table); }
std::string digestKey(std::string_view table) { return fmt::format("model_digest{}", table); }

}  // namespace

bool isExist(std::string_view key) { return engine::Preferences::has(key); }

void SetInt(std::string_view key, int value) { SetLong(key, value); }

void SetLong(std::string_view key, int64_t value) { SetString(key, fmt::to_string(value)); }

void SetFloat(std::string_view key, float value) { SetString(key, fmt::to_string(value)); }

void SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }

void SetString(std::string_view key, std::string_view value) { engine::Preferences::set(key, value); }

// Text that does not parse as an integer gives the default, just as a missing key does.
int GetInt(std::string_view key, int defaultValue) { return text::tryInt(GetString(key)).value_or(defaultValue); }

int64_t GetLong(std::string_view key, int64_t defaultValue) {
  return text::tryLong(GetString(key)).value_or(defaultValue);
}

float GetFloat(std::string_view key, float defaultValue) {
  return static_cast<float>(text::tryDouble(GetString(key)).value_or(defaultValue));
}

// Stored as 1 or 0, but any other nonzero integer also reads as true.
bool GetBool(std::string_view key, bool defaultValue) { return GetInt(key, defaultValue) != 0; }

std::string GetString(std::string_view key, std::string_view defaultValue) {
  return engine::Preferences::get(key).value_or(std::string(defaultValue));
}

void DelData(std::string_view key) { engine::Preferences::remove(key); }

void DeleteAll() { engine::Preferences::clear(); }

int64_t getModelChecksum(std::string_view key) { return GetLong(checksumKey(key)); }

void setModelChecksum(std::string_view key, int64_t checksum) { SetLong(checksumKey(key), checksum); }

// Leaves the text and its digest in place. `getModelChecksum` then returns 0, which marks the
// table as not cached.
void deleteChecksum(std::string_view key) { DelData(checksumKey(key)); }

// Returns the text unchecked; `intactModelData` is the one that compares it with its digest.
std::optional<std::string> getModelData(std::string_view key) { return engine::Preferences::get(dataKey(key)); }

void setModelData(std::string_view key, std::string_view text) {
  // If the run ends between these two writes, the new text stands beside the old digest, and
  // `intactModelData` rejects it.
  SetString(dataKey(key), text);
  SetString(digestKey(key), digest::sha256(text));
}

std::optional<std::string> intactModelData(std::string_view key) {
  auto text = getModelData(key);
  // The digest is computed afresh from the stored text on each call, so the cost grows with the
  // table.
  if (!text || GetString(digestKey(key)) != digest::sha256(*text)) return std::nullopt;
  return text;
}

}  // namespace CSave
