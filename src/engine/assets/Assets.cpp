/*
 * Turns keys into files below two folders, the assets and what the build generated, and reads,
 * parses or lists them. Each key passes one check that it stays inside its folder. Parsed JSON is
 * kept for the rest of the process; unloading leaves it alone and only signals other caches and
 * releases memory.
 */
#include "engine/assets/Assets.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "base/Error.h"
#include "engine/core/Frame.h"
#include "engine/system/Memory.h"

namespace engine::Assets {
namespace {

namespace fs = std::filesystem;

struct State {
  fs::path root = fs::path(VELKOR_SOURCE_DIR) / "assets";
  fs::path generated = fs::path(VELKOR_BUILD_DIR) / "assets";  // the sounds
  std::map<std::string, Json, std::less<>> parsed;
};

State& state() {
  static State instance;
  return instance;
}

std::optional<fs::path> resolve(const fs::path& folder, std::string_view key) {
  // Normalised first, so "a/../b.json" becomes "b.json" and passes, while "a/../../b.json" becomes
  // "../b.json" and is refused.
  const auto relative = fs::path(key).lexically_normal();
  // An absolute path must be refused before the join, because it would replace the folder instead
  // of extending it.
  if (key.empty() || key.find('\0') != key.npos || relative.has_root_path() || *relative.begin() == "..") return {};
  return folder / relative;
}

}  // namespace

const fs::path& root() { return state().root; }

void setRoot(fs::path folder) { state().root = std::move(folder); }

std::optional<fs::path> locate(std::string_view key) {
  std::error_code ignored;
  // The assets folder comes first, so its file hides a generated one with the same key.
  for (const auto& folder : {root(), state().generated}) {
    if (const auto file = resolve(folder, key); file && fs::is_regular_file(*file, ignored)) return file;
  }
  return {};
}

std::optional<std::string> read(std::string_view key) {
  const auto file = locate(key);
  if (!file) return {};
  std::ostringstream bytes;
  // An empty file gives an empty string, not none.
  bytes << std::ifstream(*file, std::ios::binary).rdbuf();
  return std::move(bytes).str();
}

Json json(std::string_view key) {
  auto& parsed = state().parsed;
  if (const auto found = parsed.find(key); found != parsed.end()) return found->second;
  const auto text = read(key);
  if (!text) return {};
  try {
    // The right side is evaluated first, so a failed parse leaves no empty entry behind to be
    // found by the next call.
    return parsed[std::string(key)] = Json::parse(*text);
  } catch (const Error& failure) {
    throw Error("The asset {} is damaged: {}", key, failure.what());
  }
}

std::vector<std::string> list(std::string_view folder, std::string_view suffix) {
  std::vector<std::string> keys;
  const auto path = resolve(root(), folder);
  if (!path) return keys;
  std::error_code ignored;
  // With the error code, a missing folder gives an empty list instead of throwing. Generated files
  // are not listed here.
  for (const auto& entry : fs::directory_iterator(*path, ignored)) {
    const auto name = entry.path().filename();
    if (entry.is_regular_file() && name.string().ends_with(suffix)) keys.push_back((folder / name).generic_string());
  }
  std::ranges::sort(keys);
  return keys;
}

std::vector<std::string> filesIn(std::string_view folder) {
  std::vector<std::string> names;
  std::error_code ignored;
  for (const auto& place : {root(), state().generated}) {
    const auto path = resolve(place, folder);
    if (!path) return names;
    for (const auto& entry : fs::directory_iterator(*path, ignored)) {
      if (entry.is_regular_file(ignored)) names.push_back(entry.path().filename().string());
    }
  }
  std::ranges::sort(names);
  // Only neighbours are compared, so this needs the sorting above; a name found in both folders
  // stays once.
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

Signal<>& onUnloadUnused() {
  static Signal<> signal;
  return signal;
}

void unloadUnused() {
  // What the caches let go of is given back at once; what they destroyed goes at the end of the frame, and its pages
  // are given back then.
  static bool isReleaseDue = false;
  [[maybe_unused]] static const auto releasing = Frame::on(Frame::Phase::End).add([] {
    // Runs each frame but releases only when due, so several unloads in one frame share one late
    // release.
    if (std::exchange(isReleaseDue, false)) Memory::release();
  });
  onUnloadUnused()();
  Memory::release();
  isReleaseDue = true;
}

}  // namespace engine::Assets
