#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"
#include "engine/core/Signal.h"

/// The files of the assets folder. A key is a relative path with its extension, such as "figures/captain.json".
namespace engine::Assets {

const std::filesystem::path& root();
/// Call before anything is loaded: what is cached stays. Nothing in the game calls it: tests point it at their own.
void setRoot(std::filesystem::path folder);

/// The file of a key; none when there is no such file or the key leads out of the assets folder.
std::optional<std::filesystem::path> locate(std::string_view key);
inline bool exists(std::string_view key) { return locate(key).has_value(); }

/// The file's bytes, read anew at each call.
std::optional<std::string> read(std::string_view key);
/// The parsed file, cached; absent when there is none. Throws `Error`, naming the key, when it is not JSON.
Json json(std::string_view key);
/// The keys of the files directly in `folder` whose names end in `suffix`, sorted.
std::vector<std::string> list(std::string_view folder, std::string_view suffix = "");
/// The names of the files directly in `folder` that `locate` finds, those made with the build among them, sorted:
/// for one who asks after many names of a folder, most of which it does not hold.
std::vector<std::string> filesIn(std::string_view folder);

/// Caches drop what nothing else holds when this is raised.
Signal<>& onUnloadUnused();
/// Raises it, and then gives what the caches let go back to the system, and again at the end of the frame what was
/// destroyed meanwhile.
void unloadUnused();

}  // namespace engine::Assets
