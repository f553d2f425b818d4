// Holds the keys written in the code and the layouts against the English texts. The keys that table rows name are in
// sandbox/ContentTest.cpp.

#include <fstream>
#include <regex>
#include <set>

#include "base/Containers.h"
#include "base/Text.h"
#include "engine/assets/Assets.h"
#include "sandbox/core/Content.h"
#include "support/Testing.h"

namespace {

namespace fs = std::filesystem;

/// The lines of the built-in tables and of the sandbox's table.
std::vector<std::string> englishLines() {
  auto tables = sandbox::Content::sample().texts();
  for (const auto& file : engine::Assets::list("locale/en", ".txt"))
    tables += engine::Assets::read(file).value() + '\n';
  return filtered(text::split(tables, "\n"), [](const std::string& line) { return text::contains(line, "||"); });
}

std::string keyOf(const std::string& line) { return std::string(text::trim(line.substr(0, line.find("||")))); }

/// The quoted words of a line that are spelt like a key or its stem, and whatever the line hands over as a key.
std::vector<std::string> keysIn(const std::string& line) {
  static const std::regex spelling(R"([A-Z][A-Z_]+\.[A-Z0-9_{}]*|SERVER_\w*)");
  static const std::regex handOver(R"((Locale::get(Value)?\(|Theme\.text\(|[kK]ey: )$)");
  std::vector<std::string> keys;
  const auto pieces = text::split(line, "\"");
  for (size_t quoted = 1; quoted < pieces.size(); quoted += 2) {
    const auto& word = pieces[quoted];
    if (word.empty()) continue;
    if (std::regex_match(word, spelling) || std::regex_search(pieces[quoted - 1], handOver)) keys.push_back(word);
  }
  return keys;
}

/// A key that is completed at run time counts as defined when some key begins with its stem.
bool isDefined(const std::string& key, const std::set<std::string>& defined) {
  const auto stem = key.substr(0, key.find('{'));
  if (!stem.ends_with('_') && !stem.ends_with('.')) return defined.contains(key);
  const auto next = defined.lower_bound(stem);
  return next != defined.end() && next->starts_with(stem);
}

TEST(LocaleCoverage, EveryKeyHasOneText) {
  std::set<std::string> seen;
  for (const auto& line : englishLines()) {
    EXPECT_TRUE(seen.insert(keyOf(line)).second) << keyOf(line) << " is defined twice";
    EXPECT_FALSE(line.ends_with("||")) << keyOf(line) << " is empty";
  }
}

// One word for one thing: the texts call a knight never a hero, a mission never a quest, the ship never a vessel.
TEST(LocaleCoverage, TextsUseTheGameWords) {
  const std::pair<const char*, const char*> words[] = {
      {"heroe?s?", "knight"}, {"quests?", "mission"}, {"vessels?", "ship"}};
  for (const auto& [word, ours] : words) {
    const std::regex stray(std::string(R"(\b)") + word + R"(\b)", std::regex::icase);
    for (const auto& line : englishLines()) {
      EXPECT_FALSE(std::regex_search(line.substr(line.find("||") + 2), stray)) << keyOf(line) << " means " << ours;
    }
  }
}

TEST(LocaleCoverage, EveryKeyInTheCodeAndTheLayoutsHasAText) {
  const auto keys = mapped(englishLines(), keyOf);
  const std::set<std::string> defined(keys.begin(), keys.end());

  for (const auto& folder : {engine::Assets::root().parent_path() / "src", engine::Assets::root() / "layouts"}) {
    bool asksForKeys = false;
    for (const auto& file : fs::recursive_directory_iterator(folder)) {
      if (!file.is_regular_file()) continue;
      std::ifstream source(file.path());
      for (std::string line; std::getline(source, line);) {
        if (text::trim(line).starts_with("//")) continue;
        for (const auto& key : keysIn(line)) {
          asksForKeys = true;
          EXPECT_TRUE(isDefined(key, defined)) << file.path().filename() << " asks for " << key;
        }
      }
    }
    EXPECT_TRUE(asksForKeys) << folder;
  }
}

}  // namespace
