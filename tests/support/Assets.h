/*
 * Moves the asset root to a test folder of links to the real assets, without csv and video, and
 * moves it back on destruction.
 */
#pragma once

#include <filesystem>
#include <fstream>

#include "engine/assets/Assets.h"
#include "support/Testing.h"

/// While it lives, the folders csv and video of the assets hold what a test puts there.
class ExtraAssets {
 public:
  ExtraAssets() {
    for (const auto& entry : std::filesystem::directory_iterator(_original)) {
      // Linked folders lead back to the original assets, so a write below one would change them;
      // these two are made as real folders instead.
      if (entry.path().filename() == "csv" || entry.path().filename() == "video") continue;
      std::filesystem::create_symlink(entry, _folder / entry.path().filename());
    }
    engine::Assets::setRoot(_folder);
  }
  ExtraAssets(const ExtraAssets&) = delete;
  ExtraAssets& operator=(const ExtraAssets&) = delete;
  // This body runs before _folder is destroyed, so the root has left that folder by then.
  ~ExtraAssets() { engine::Assets::setRoot(_original); }

  void write(std::string_view key, std::string_view bytes) const { std::ofstream(place(key)) << bytes; }
  void copyFixture(std::string_view name, std::string_view key) const {
    std::filesystem::copy_file(_original.parent_path() / "tests/fixtures" / name, place(key));
  }

 private:
  std::filesystem::path place(std::string_view key) const {
    std::filesystem::create_directories((_folder / key).parent_path());
    return _folder / key;
  }

  std::filesystem::path _original = engine::Assets::root();
  TestFolder _folder{"assets"};
};
