/*
 * Reads a folder of table and text files when built, and works a table out only when it is needed:
 * comment lines are blanked, the text is parsed, `expand` turns series and formulas into plain
 * JSON, and `merge` joins the files of one table. `download` holds the result in memory until
 * `letGoOfUnused` drops it, and `workedOutText` can also keep it on disk between runs.
 * `letGoOfUnused` has to run as a request begins, as it also sets the time that `download` stamps.
 * Const methods change these caches without a lock, so calls must not overlap across threads.
 */
#include "sandbox/core/Content.h"

#include <bit>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <unistd.h>

#include "base/Build.h"
#include "base/Containers.h"
#include "base/Digest.h"
#include "base/Error.h"
#include "base/Text.h"
#include "sandbox/core/Formula.h"

namespace fs = std::filesystem;

namespace sandbox {
namespace {

std::string readFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw Error("cannot read {}", path.string());
  return (std::ostringstream() << file.rdbuf()).str();
}

std::set<fs::path> filesBelow(const fs::path& folder, std::string_view extension) {
  // Sorted, so that the joined texts and their checksum do not hang on the order in which the file
  // system lists a folder.
  std::set<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.path().extension() == extension) files.insert(entry.path());
  }
  return files;
}

// FNV-1a, cut to a positive number.
int64_t hashOf(std::string_view bytes) {
  uint64_t hash = 0xCBF29CE484222325;
  for (const unsigned char byte : bytes) hash = (hash ^ byte) * 0x100000001B3;
  // The shift leaves 52 bits, so the result lies from 1 to 2^52: never 0, and exact in a double.
  return static_cast<int64_t>(hash >> 12) + 1;
}

/// Blanks comment lines, keeping every position for the parser's messages.
std::string withoutComments(std::string_view source) {
  auto lines = text::split(source, "\n");
  for (auto& line : lines) {
    if (text::trim(line).starts_with("//")) line.assign(line.size(), ' ');
  }
  return fmt::to_string(fmt::join(lines, "\n"));
}

// Lists grow and other values are replaced: {"a": [1], "b": 2} merged with {"a": [3], "b": 4}
// gives {"a": [1, 3], "b": 4}.
void merge(Json& into, const Json& more) {
  if (into.isObject() && more.isObject()) {
    for (const auto& [key, value] : more.members()) merge(into.edit(key), value);
  } else if (into.isArray() && more.isArray()) {
    append(into.editElements(), more.elements());
  } else {
    into = more;
  }
}

Json expandWith(const Json& json, const Json& scope);

bool isSeries(const Json& json) { return json.has("$rows") || json.has("$for"); }

Json::Array valuesOfVariable(const Json& values) {
  // Exactly two elements with a number first are the ends of a range, both included: [2, 5] stands
  // for 2, 3, 4 and 5, and [5, 2] for nothing. Lists of any other length are taken as they are.
  if (values.size() != 2 || !values.at(0).isNumber()) return values.elements();
  Json::Array range;
  for (int64_t value = values.at(0).asLong(); value <= values.at(1).asLong(); ++value) range.emplace_back(value);
  return range;
}

/// For each row of a series, the members that come from its grid line and its variables.
std::vector<Json::Object> seedsOf(const Json& series, const Json& scope) {
  // Without a grid there is one empty seed, so that the variables below have something to
  // multiply; an empty grid gives no rows at all.
  std::vector<Json::Object> seeds(series.has("$rows") ? 0 : 1);
  for (const Json& line : series["$rows"]) {
    const Json& columns = series.at("$columns");
    if (line.size() != columns.size()) throw Error("{} does not fit the columns {}", line.dump(), columns.dump());
    auto& seed = seeds.emplace_back();
    for (int i = 0; i < line.size(); ++i) seed.emplace_back(columns.at(i).text(), line.at(i));
  }
  if (!series.has("$for")) return seeds;
  for (const auto& [name, values] : series.at("$for").members()) {
    // Each variable multiplies the seeds, the last one varying fastest: 2 grid lines with
    // variables of 3 and 2 values give 12 rows. The values see only the scope around the series,
    // not its columns or its other variables.
    const auto choices = valuesOfVariable(expandWith(values, scope));
    std::vector<Json::Object> combined;
    for (const auto& seed : seeds) {
      for (const Json& choice : choices) combined.emplace_back(seed).emplace_back(name, choice);
    }
    seeds = std::move(combined);
  }
  return seeds;
}

/// Each member sees the ones before it. A member named again keeps its first place, with the value that came last.
Json expandMembers(const Json::Object& members, Json scope) {
  Json::Object result;
  result.reserve(members.size());
  for (const auto& [key, source] : members) {
    if (key.starts_with('$')) continue;
    Json value = expandWith(source, scope);
    const bool isSeen = !value.isObject() && !value.isArray();
    if (isSeen) scope.set(key, value);
    // Dropped only after it has entered the scope, so that it can serve the members after it:
    // {"_base": 10, "cost": "= _base * 3"} gives {"cost": 30}.
    if (key.starts_with('_')) continue;
    const auto named = std::ranges::find(result, key, &Json::Member::first);
    if (named != result.end()) {
      named->second = std::move(value);
    } else {
      result.emplace_back(key, std::move(value));
    }
  }
  return Json::object(std::move(result));
}

Json expandSeries(const Json& series, const Json& scope) {
  auto seeds = seedsOf(series, scope);
  Json::Array rows;
  rows.reserve(seeds.size());
  for (auto& members : seeds) {
    // The seed goes first, so that the series' own members can use and replace its values: a
    // column `cost` of 5 and a member "cost": "= cost * 2" give 10.
    append(members, series.members());
    rows.push_back(expandMembers(members, scope));
  }
  return Json::array(std::move(rows));
}

Json expandWith(const Json& json, const Json& scope) {
  if (json.isText()) return resolve(json.text(), scope);
  // Tested before `isObject`, since a series is an object too.
  if (isSeries(json)) return expandSeries(json, scope);
  if (json.isObject()) return expandMembers(json.members(), scope);
  if (!json.isArray()) return json;

  Json::Array elements;
  for (const Json& element : json) {
    Json expanded = expandWith(element, scope);
    // The rows of a series join the list around it, while an array written as an element stays one
    // element.
    if (isSeries(element)) {
      append(elements, expanded.elements());
    } else {
      elements.push_back(std::move(expanded));
    }
  }
  return Json::array(std::move(elements));
}

// A line such as "[1..3] K{=n}||Level {=n}" becomes three, from "K1||Level 1" to "K3||Level 3".
// Formulas are worked out only in lines that open with a range.
std::string expandTexts(std::string_view source) {
  std::string lines;
  for (const auto& line : text::split(source, "\n", text::Empty::Skip)) {
    if (!line.starts_with('[')) {
      lines += line + '\n';
      continue;
    }
    const auto close = line.find(']');
    const auto range = text::splitInts(line.substr(1, close - 1), "..");
    for (int n = range.at(0); n <= range.at(1); ++n) {
      lines += resolve(text::trim(line.substr(close + 1)), Json::object({{"n", n}})).text() + '\n';
    }
  }
  return lines;
}

/// Whether `read`, which `worked` was written as and read back from, is what it was in every way that a rule can tell:
/// a whole number read back from a fraction that was whole is alike, but nought with its sign is not, nor what the
/// text form has no word for.
bool isAlike(const Json& worked, const Json& read) {
  if (worked.isObject() != read.isObject() || worked.isArray() != read.isArray()) return false;
  if (worked.isObject()) {
    return worked.size() == read.size() &&
           std::ranges::equal(worked.members(), read.members(), [](const auto& a, const auto& b) {
             return a.first == b.first && isAlike(a.second, b.second);
           });
  }
  if (worked.isArray()) return std::ranges::equal(worked.elements(), read.elements(), isAlike);
  if (worked.isNumber() != read.isNumber()) return false;
  if (worked.isNumber()) return std::bit_cast<uint64_t>(worked.asDouble()) == std::bit_cast<uint64_t>(read.asDouble());
  return worked == read;
}

std::string findSampleFolder() {
  // The link, not its target: a program whose file has since been built anew runs on, and its folder is still there.
  for (auto above = fs::read_symlink("/proc/self/exe").parent_path(); above != above.root_path();
       above = above.parent_path()) {
    if (const auto folder = above / "sandbox/content"; fs::is_directory(folder)) return folder;
  }
  throw Error("sandbox/content is in none of the folders above the program");
}

}  // namespace

Json expand(const Json& json) { return expandWith(json, Json::object()); }

Content::Content(std::string folder) : _folder(std::move(folder)) {
  const auto tables = fs::path(_folder) / "tables";
  for (const auto& file : filesBelow(tables, ".json")) {
    const auto name = file.lexically_relative(tables);
    // The first part of the path names the table, so hero.json and hero/levels.json both go to
    // "hero", where they are merged in the order of their names.
    _tables[name.begin()->stem()].files[name] = readFile(file);
  }
  for (const auto& file : filesBelow(fs::path(_folder) / "texts", ".txt")) _texts += expandTexts(readFile(file));
}

const Content& Content::sample() {
  static const Content content(findSampleFolder());
  return content;
}

const Content::Source& Content::source(std::string_view key) const {
  const auto found = _tables.find(key);
  if (found == _tables.end()) throw Error("there is no table \"{}\"", key);
  return found->second;
}

std::vector<std::string> Content::tableKeys() const { return keysOf(_tables); }

int64_t Content::checksum(std::string_view key) const {
  return hashOf(fmt::to_string(fmt::join(valuesOf(source(key).files), "")));
}

Json Content::workedOut(const Source& table) {
  // Null at first, so the first file is taken whole. Each file is expanded by itself, and its
  // formulas cannot see another file's members.
  Json merged;
  for (const auto& [name, text] : table.files) {
    try {
      merge(merged, expand(Json::parse(withoutComments(text))));
    } catch (const Error& error) {
      throw Error("tables/{}: {}", name, error.what());
    }
  }
  return merged;
}

void Content::keepWorkedOutIn(std::string folder) const { _keptIn = std::move(folder); }

std::pair<std::string, Json> Content::workedOutText(std::string_view key, const Source& table) const {
  // A kept file is good only for the build that wrote it, so without a build identity nothing is
  // kept or read back.
  if (_keptIn.empty() || build::identity().empty()) {
    Json json = workedOut(table);
    return {json.dump(), std::move(json)};
  }
  // The first line tells what the table was worked out from and the digest of what follows it.
  std::string sources = build::identity();
  // The size marks where a text ends, so that different sets of files do not run together into the
  // same string.
  for (const auto& [name, text] : table.files) sources += fmt::format("\n{}\n{}\n{}", name, text.size(), text);
  const std::string from = digest::sha256(sources);
  const auto file = fs::path(_keptIn) / fmt::format("{}.json", key);
  std::error_code failure;
  if (const auto kept = fs::is_regular_file(file, failure) ? readFile(file) : std::string(); !kept.empty()) {
    const auto newline = kept.find('\n');
    const auto head = text::split(kept.substr(0, newline), " ");
    std::string body = newline == std::string::npos ? std::string() : kept.substr(newline + 1);
    if (head.size() == 2 && head[0] == from && head[1] == digest::sha256(body)) {
      if (auto json = Json::tryParse(body)) return {std::move(body), std::move(*json)};
    }
  }
  Json json = workedOut(table);
  std::string body = json.dump();
  // A table that its text form would change is used but not kept, or a later run would read other
  // values than this one.
  if (!isAlike(json, Json::parse(body))) return {std::move(body), std::move(json)};
  // Written beside and moved into place, so that a run killed in the middle leaves no half of a file; a folder that
  // cannot be written only means working it out again next time.
  fs::create_directories(_keptIn, failure);
  const auto draft = fs::path(file).concat(fmt::format(".{}.draft", getpid()));
  if (std::ofstream out(draft, std::ios::binary | std::ios::trunc); out) {
    out << from << ' ' << digest::sha256(body) << '\n' << body;
    // Closed before the check, as a failure to write buffered bytes may show only then.
    out.close();
    if (out) fs::rename(draft, file, failure);
  }
  fs::remove(draft, failure);
  return {std::move(body), std::move(json)};
}

const Json& Content::download(std::string_view key) const {
  const Source& table = source(key);
  if (!table.loaded) table.loaded = workedOutText(key, table).second;
  table.askedAt = _now;
  return table.loaded;
}

void Content::letGoOfUnused(int64_t now) const {
  _now = now;
  for (const auto& [key, table] : _tables) {
    // A table asked for at 1000 is kept at 1299 and goes at 1300. References into it end here.
    if (table.loaded && now - table.askedAt >= UnusedSeconds) table.loaded = Json();
  }
}

std::string Content::downloadText(std::string_view key) const {
  const Source& table = source(key);
  // Leaves `loaded` and `askedAt` alone, so a download does not lengthen a table's stay in memory.
  return table.loaded ? table.loaded.dump() : workedOutText(key, table).first;
}

const Json& Content::table(std::string_view key) const {
  const Json& whole = download(key);
  // A table of several members, or one whose only member is a list, has no such root and is
  // returned whole.
  const bool hasRoot = whole.size() == 1 && whole.members().front().second.isObject();
  return hasRoot ? whole.members().front().second : whole;
}

int64_t Content::textsChecksum() const { return hashOf(_texts); }

std::optional<std::string> Content::banner(std::string_view name) const {
  const auto file = fs::path(_folder) / "banners" / name;
  // A name with a folder in it, such as "../a.png", differs from its own last part and gives none;
  // ".." passes that test but is no regular file.
  if (file.filename() != name || !fs::is_regular_file(file)) return std::nullopt;
  return readFile(file);
}

}  // namespace sandbox
