#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// The local key-value store. It lives in memory until `open` gives it a file; from then on each change is written at
/// once, whole or not at all.
namespace engine::Preferences {

/// Forgets what is in memory and uses the owner-only store in `folder`. A damaged store is set aside with a warning.
void open(const std::filesystem::path& folder);
/// Where the last `open` set a damaged store aside, which the player is told; empty when it found none.
const std::filesystem::path& setAside();
/// Whether the file has refused a change since `open`, for want of room or of leave to write: what it refused is held
/// in memory until the game ends, and lost with it.
bool hasRefusedAChange();
/// Back to an empty store in memory.
void close();

bool has(std::string_view key);
std::optional<std::string> get(std::string_view key);
void set(std::string_view key, std::string_view value);
void remove(std::string_view key);
void clear();

}  // namespace engine::Preferences
