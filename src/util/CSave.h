#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The local key-value store, which lasts across runs; every change is written at once. No credential belongs in it.
namespace CSave {

/// Nothing in the game calls it.
bool isExist(std::string_view key);

void SetInt(std::string_view key, int value);
void SetLong(std::string_view key, int64_t value);
void SetFloat(std::string_view key, float value);
void SetBool(std::string_view key, bool value);
void SetString(std::string_view key, std::string_view value);

int GetInt(std::string_view key, int defaultValue = 0);
int64_t GetLong(std::string_view key, int64_t defaultValue = 0);
float GetFloat(std::string_view key, float defaultValue = 0);
bool GetBool(std::string_view key, bool defaultValue = false);
std::string GetString(std::string_view key, std::string_view defaultValue = {});

void DelData(std::string_view key);
void DeleteAll();

// The cache of the static game tables. A table whose checksum is 0 counts as not cached.
int64_t getModelChecksum(std::string_view key);
void setModelChecksum(std::string_view key, int64_t checksum);
void deleteChecksum(std::string_view key);
std::optional<std::string> getModelData(std::string_view key);
/// Keeps a digest beside the text, by which `intactModelData` knows it again.
void setModelData(std::string_view key, std::string_view text);
/// The stored table, if it is the one that was stored: a copy changed since, or stored without its digest, is not,
/// though it may still read as a table.
std::optional<std::string> intactModelData(std::string_view key);

}  // namespace CSave
