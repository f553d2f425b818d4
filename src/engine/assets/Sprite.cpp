#include "engine/assets/Sprite.h"

#include <map>
#include <unordered_map>

#include "base/Containers.h"
#include "base/Error.h"
#include "base/Text.h"
#include "engine/assets/Assets.h"

namespace engine {

struct Sprite::Entry : Counted {
  Entry(std::string key, Drawing drawing) : key(std::move(key)), drawing(std::move(drawing)) {}

  std::string key;
  Drawing drawing;
  uint64_t identity = ++made;
  bool isAsked = true;  // since the last unloading

  static inline uint64_t made = 0;
};

namespace {

constexpr std::string_view SheetSuffix = ".sheet.svg";
constexpr std::string_view TintsKey = "art/icon/tints.json";

/// A member of the palettes whose name holds a star, with the texts before and after the first one.
struct Pattern {
  const std::pair<const std::string, Json>* member;
  std::string_view head;
  std::string_view tail;
  bool isPrefix;  // a text that serves every name starting with all but its last star
};

struct Atlas {
  std::string name;
  bool isIndexed = false;
  bool isUsed = false;                            // since the last unloading
  std::optional<std::vector<std::string>> files;  // the names of the files in its folder, sorted, once asked
  std::map<std::string, std::string> symbols;     // each as a document of its own
  std::map<std::string, Json> recolourings;
  std::vector<Pattern> patterns;  // in the order that they are tried
  std::unordered_map<std::string_view, std::vector<size_t>> patternsByHead;
  std::vector<size_t> headLengths;  // of the heads of `patternsByHead`, each once, shortest first
  std::vector<Sprite::Provider> providers;
  std::map<std::string, Sprite, std::less<>> sprites;  // none for a miss

  std::string folder() const { return "art/" + name; }
};

using Atlases = std::map<std::string, Atlas, std::less<>>;

Atlases& atlases() {
  static auto& all = *new Atlases;  // sprites outlive other statics
  return all;
}

Atlas& atlasNamed(std::string_view name) {
  auto& all = atlases();
  const auto found = all.find(name);
  return found != all.end() ? found->second : all.emplace(name, Atlas{std::string(name)}).first->second;
}

std::string_view between(std::string_view text, std::string_view open, std::string_view close) {
  const auto start = text.find(open);
  if (start == text.npos) return {};
  text.remove_prefix(start + open.size());
  return text.substr(0, text.find(close));
}

/// An element of a sheet's shared definitions, with its name when it has one.
struct Definition {
  std::string_view id;
  std::string_view text;
};

/// The elements at the top of `shared`, or none when it is not plain enough to be taken apart.
std::optional<std::vector<Definition>> definitionsIn(std::string_view shared) {
  std::vector<Definition> all;
  const auto isBlank = [](std::string_view gap) { return gap.find_first_not_of(" \t\r\n") == gap.npos; };
  size_t gapFrom = 0;
  for (size_t at = shared.find('<'); at != shared.npos; gapFrom = at, at = shared.find('<', at)) {
    if (!isBlank(shared.substr(gapFrom, at - gapFrom))) return std::nullopt;
    if (shared.substr(at).starts_with("<!--")) {
      at = shared.find("-->", at);
      if (at == shared.npos) return std::nullopt;
      at += 3;
      continue;
    }
    const size_t begin = at;
    int depth = 0;
    do {
      const size_t close = shared.find('>', at);
      if (close == shared.npos || shared.compare(at, 2, "<!") == 0) return std::nullopt;
      const auto tag = shared.substr(at, close + 1 - at);
      depth += tag.starts_with("</") ? -1 : tag.ends_with("/>") ? 0 : 1;
      at = close + 1;
      if (depth > 0) at = shared.find('<', at);
    } while (depth > 0 && at != shared.npos);
    if (depth > 0) return std::nullopt;
    const auto text = shared.substr(begin, at - begin);
    all.push_back({between(between(text, "<", ">"), " id=\"", "\""), text});
  }
  if (!isBlank(shared.substr(std::min(gapFrom, shared.size())))) return std::nullopt;
  return all;
}

/// Calls `found` with each name that `text` refers to: as a paint, a clip or a mask, or as what it uses or extends.
template <class Found>
void referencesIn(std::string_view text, const Found& found) {
  for (const auto [open, close] : {std::pair('(', ')'), std::pair('"', '"')}) {
    const std::string mark = open == '(' ? "url(#" : "href=\"#";
    for (size_t at = text.find(mark); at != text.npos; at = text.find(mark, at)) {
      at += mark.size();
      found(text.substr(at, text.find(close, at) - at));
    }
  }
}

/// The shared definitions that one symbol draws with, in their order, and those that they draw with in turn. The
/// rest would be read with each symbol for nothing: most symbols of a sheet use a few of its dozens of gradients.
std::string definitionsFor(std::string_view shared, std::string_view symbol) {
  const auto definitions = definitionsIn(shared);
  if (!definitions) return std::string(shared);
  std::vector<bool> isUsed(definitions->size());
  std::vector<std::string_view> wanted;
  const auto want = [&wanted](std::string_view id) { wanted.push_back(id); };
  referencesIn(symbol, want);
  while (!wanted.empty()) {
    const auto id = wanted.back();
    wanted.pop_back();
    for (size_t i = 0; i < definitions->size(); ++i) {
      if (isUsed[i] || (*definitions)[i].id != id) continue;
      isUsed[i] = true;
      referencesIn((*definitions)[i].text, want);
    }
  }
  std::string used;
  for (size_t i = 0; i < definitions->size(); ++i) {
    // What has no name, a style say, may hold for everything.
    if (isUsed[i] || (*definitions)[i].id.empty()) used += (*definitions)[i].text;
  }
  return used;
}

void addSymbols(Atlas& atlas, const std::string& sheet) {
  const auto shared = between(sheet, "<defs>", "</defs>");
  // The outer element's attributes (a common outline, say) hold for every symbol.
  const auto outer = between(sheet, "<svg", ">");
  for (const auto& piece : text::split(sheet, "</symbol>")) {
    const auto start = piece.find("<symbol");
    if (start == piece.npos) continue;
    const auto symbol = std::string_view(piece).substr(start);
    const auto tag = between(symbol, "<symbol", ">");
    const auto body = symbol.substr(symbol.find('>') + 1);
    atlas.symbols[std::string(between(tag, " id=\"", "\""))] =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{}"><g{}><defs>{}</defs><g{}>{}</g></g></svg>)",
                    between(tag, "viewBox=\"", "\""), outer,
                    definitionsFor(shared, fmt::format("{}{}{}", outer, tag, body)), tag, body);
  }
}

Atlas& indexed(Atlas& atlas) {
  atlas.isUsed = true;
  if (std::exchange(atlas.isIndexed, true)) return atlas;
  for (const auto& key : Assets::list(atlas.folder(), SheetSuffix)) addSymbols(atlas, Assets::read(key).value());
  for (const auto& key : Assets::list(atlas.folder(), ".palette.json")) {
    const Json palette = Assets::json(key);
    for (const auto& [name, recipe] : palette.members()) atlas.recolourings[name] = recipe;
  }
  // Backwards, so that the longer of two patterns wins.
  for (auto entry = atlas.recolourings.rbegin(); entry != atlas.recolourings.rend(); ++entry) {
    const std::string_view pattern = entry->first;
    const auto star = pattern.find('*');
    if (star == pattern.npos) continue;
    atlas.patterns.push_back(
        {&*entry, pattern.substr(0, star), pattern.substr(star + 1), entry->second.isText() && pattern.ends_with('*')});
    atlas.patternsByHead[atlas.patterns.back().head].push_back(atlas.patterns.size() - 1);
  }
  for (const auto& [head, patterns] : atlas.patternsByHead) atlas.headLengths.push_back(head.size());
  std::ranges::sort(atlas.headLengths);
  atlas.headLengths.erase(std::ranges::unique(atlas.headLengths).begin(), atlas.headLengths.end());
  return atlas;
}

/// Whether `name` may be a file of the atlas, told by the listing of its folder when the name is a plain file name:
/// every name is tried as a file first, most are none, and trying to read each cost more than the rest of a lookup.
bool mayBeFile(Atlas& atlas, std::string_view name) {
  if (name.find_first_of(std::string_view("/\0", 2)) != name.npos) return true;
  if (!atlas.files) atlas.files = Assets::filesIn(atlas.folder());
  return std::ranges::binary_search(*atlas.files, fmt::format("{}.svg", name));
}

/// The patterns that may serve `name`, in the order that they are tried: those that start as it starts and end as it
/// ends, and the texts that serve whatever follows their start. The others would be tried for nothing.
std::vector<const Pattern*> patternsFor(const Atlas& atlas, std::string_view name) {
  std::vector<size_t> found;
  for (const size_t length : atlas.headLengths) {
    if (length > name.size()) break;
    const auto group = atlas.patternsByHead.find(name.substr(0, length));
    if (group == atlas.patternsByHead.end()) continue;
    for (const size_t i : group->second) {
      if (atlas.patterns[i].isPrefix || name.ends_with(atlas.patterns[i].tail)) found.push_back(i);
    }
  }
  std::ranges::sort(found);
  return mapped(found, [&atlas](size_t i) { return &atlas.patterns[i]; });
}

Drawing fromDocument(std::string svg, std::string_view name) {
  const auto box = text::split(between(svg, "viewBox=\"", "\""), " ", text::Empty::Skip);
  if (box.size() != 4) throw Error("The sprite {} has no viewBox", name);
  return {{text::toFloat(box[2]), text::toFloat(box[3])},
          {std::move(svg)},
          {},
          {text::toFloat(box[0]), text::toFloat(box[1])}};
}

/// The first colour of `recipe` that the text at `at` names, as `recolour` replaces it, if any.
const std::pair<std::string, Json>* colourAt(std::string_view svg, size_t at, const Json& recipe) {
  constexpr size_t length = 7;
  for (const auto& member : recipe.members()) {
    if (text::equalsIgnoreCase(member.first, svg.substr(at, length))) return &member;
  }
  return nullptr;
}

// One pass, so that two colours can swap.
void recolour(std::string& svg, const Json& recipe) {
  for (auto at = svg.find('#'); at != svg.npos; at = svg.find('#', at + 1)) {
    if (const auto* member = colourAt(svg, at, recipe)) svg.replace(at, member->first.size(), member->second.text());
  }
}

/// Those colours of `palette` that `recolour` would replace in any of `layers`, in the palette's order.
Json coloursUsed(const std::vector<std::string>& layers, const Json& palette) {
  std::vector<bool> isUsed(palette.size());
  const auto& members = palette.members();
  for (const auto& svg : layers) {
    for (auto at = svg.find('#'); at != svg.npos; at = svg.find('#', at + 1)) {
      if (const auto* member = colourAt(svg, at, palette)) isUsed[member - members.data()] = true;
    }
  }
  Json used = Json::object();
  for (size_t i = 0; i < members.size(); ++i) {
    if (isUsed[i]) used.set(members[i].first, members[i].second);
  }
  return used;
}

void tint(std::string& svg, std::string_view name) {
  const Json tints = Assets::json(TintsKey);
  Json recipe;
  for (int shade = 0; const Json& drawn : tints.at("blue")) recipe.set(drawn.text(), tints.at(name).at(shade++));
  recolour(svg, recipe);
}

/// `placement` is "scale" or "scale,dx,dy", about the centre. At scale 1 the drawing just fits into `frame`.
void place(std::string& svg, const Drawing& drawing, Vec2 frame, std::string_view placement) {
  const Vec2 size = frame * std::max(drawing.size.x / frame.x, drawing.size.y / frame.y);
  const auto numbers = mapped(text::split(placement, ","), text::toFloat);
  const Vec2 shift = numbers.size() == 3 ? Vec2{numbers[1], numbers[2]} : Vec2{};
  const Vec2 corner = drawing.corner + drawing.size / 2 - (size / 2 + shift) / numbers[0];
  const auto box = between(svg, "viewBox=\"", "\"");
  svg.replace(box.data() - svg.data(), box.size(),
              fmt::format("{} {} {} {}", corner.x, corner.y, size.x / numbers[0], size.y / numbers[0]));
}

Drawing fromStack(std::string_view stack) {
  Drawing drawing;
  for (const auto& entry : text::split(stack, " ", text::Empty::Skip)) {
    const auto placed = text::split(entry, "@");
    const auto tinted = text::split(placed[0], ":");
    const auto base = text::contains(tinted[0], "/") ? Sprite::find(tinted[0]) : Sprite::find("icon", tinted[0]);
    if (!base) throw Error("The icon \"{}\" uses the missing sprite {}", stack, tinted[0]);
    if (drawing.layers.empty()) drawing.size = base.size();
    for (auto layer : base.drawing().layers) {
      if (tinted.size() > 1) tint(layer, tinted[1]);
      if (placed.size() > 1) place(layer, base.drawing(), drawing.size, placed[1]);
      drawing.layers.push_back(std::move(layer));
    }
  }
  return drawing;
}

Sprite findFrom(const Atlas& atlas, const std::string& key) {
  return text::contains(key, "/") ? Sprite::find(key) : Sprite::find(atlas.name, key);
}

Drawing fromRecipe(const Atlas& atlas, const Json& recipe) {
  if (recipe.isText()) return fromStack(recipe.text());
  Drawing drawing;
  const Json& from = recipe.at("from");
  for (const Json& source : from.isArray() ? from : Json::array({from})) {
    const auto key = source.text();
    const auto base = findFrom(atlas, key);
    if (!base) throw Error("A palette of {} starts from the missing sprite {}", atlas.name, key);
    if (drawing.layers.empty()) {
      drawing = base.drawing();
    } else {
      append(drawing.layers, base.drawing().layers);
    }
  }
  for (auto& layer : drawing.layers) recolour(layer, recipe);
  return drawing;
}

std::optional<Drawing> load(Atlas& atlas, const std::string& name) {
  if (mayBeFile(atlas, name)) {
    if (auto svg = Assets::read(atlas.folder() + "/" + name + ".svg")) return fromDocument(std::move(*svg), name);
  }
  if (const auto* symbol = findIn(indexed(atlas).symbols, name)) return fromDocument(*symbol, name);
  if (const auto* recipe = findIn(atlas.recolourings, name)) return fromRecipe(atlas, *recipe);
  for (const auto* candidate : patternsFor(atlas, name)) {
    const auto& [pattern, recipe] = *candidate->member;
    if (candidate->isPrefix && name.starts_with(pattern.substr(0, pattern.size() - 1))) {
      return fromStack(text::replaceAll(recipe.text(), "*", name));
    }
    const auto star = text::matchStar(pattern, name);
    if (!star) continue;
    const auto from = text::replaceAll(recipe["from"].text("*"), "*", *star);
    if (findFrom(atlas, from)) return fromRecipe(atlas, Json(recipe).set("from", from));
  }
  for (const auto& provider : atlas.providers) {
    if (auto drawing = provider(name)) return drawing;
  }
  return {};
}

}  // namespace

Sprite::Sprite(Entry* entry) : _entry(entry) {
  [[maybe_unused]] static const auto unloading = Assets::onUnloadUnused().add([] { letGoOfUnused(); });
  hold();
}

const Sprite::Entry* Sprite::entry() const { return static_cast<const Entry*>(_entry); }

void Sprite::destroy(Counted* entry) { delete static_cast<Entry*>(entry); }

Sprite Sprite::find(std::string_view atlasName, std::string_view name) {
  auto& atlas = atlasNamed(atlasName);
  if (const auto found = atlas.sprites.find(name); found != atlas.sprites.end()) {
    if (found->second) static_cast<Entry*>(found->second._entry)->isAsked = true;
    return found->second;
  }
  auto& kept = atlas.sprites[std::string(name)];  // a miss while it loads, so a circular palette ends
  if (auto drawing = load(atlas, std::string(name))) {
    kept = Sprite(new Entry(fmt::format("{}/{}", atlasName, name), std::move(*drawing)));
  }
  return kept;
}

Sprite Sprite::find(std::string_view key) {
  const auto slash = key.rfind('/');
  return slash == key.npos ? Sprite() : find(key.substr(0, slash), key.substr(slash + 1));
}

std::vector<std::string> Sprite::namesIn(std::string_view atlasName) {
  const auto& atlas = indexed(atlasNamed(atlasName));
  auto names = keysOf(atlas.symbols);
  append(names, keysOf(atlas.recolourings));
  for (const auto& key : Assets::list(atlas.folder(), ".svg")) {
    if (!key.ends_with(SheetSuffix)) names.push_back(std::filesystem::path(key).stem());
  }
  std::erase_if(names, [](const auto& name) { return text::contains(name, "*"); });
  std::ranges::sort(names);
  return names;
}

void Sprite::provide(std::string_view atlasName, Provider provider) {
  auto& atlas = atlasNamed(atlasName);
  atlas.providers.push_back(std::move(provider));
  std::erase_if(atlas.sprites, [](const auto& sprite) { return !sprite.second; });
}

Sprite Sprite::recoloured(const Json& palette) const {
  if (!_entry || palette.size() == 0) return *this;
  // Named by the colours that it replaces, so that figures whose palettes differ only in colours that a part does not
  // have share that part, drawn alike, and its pictures with it.
  const Json used = coloursUsed(drawing().layers, palette);
  if (used.size() == 0) return *this;
  const auto variant = fmt::format("{}{}", name(), used.dump());
  const auto atlasName = key().substr(0, key().rfind('/'));
  auto& kept = atlasNamed(atlasName).sprites[variant];
  if (kept) {
    static_cast<Entry*>(kept._entry)->isAsked = true;
  } else {
    Drawing drawing = this->drawing();
    for (auto& layer : drawing.layers) recolour(layer, used);
    kept = Sprite(new Entry(atlasName + "/" + variant, std::move(drawing)));
  }
  return kept;
}

void Sprite::letGoOfUnused() {
  for (auto& [name, atlas] : atlases()) {
    std::erase_if(atlas.sprites, [](auto& kept) {
      auto* entry = static_cast<Entry*>(kept.second._entry);
      if (!entry) return false;
      const bool isAsked = std::exchange(entry->isAsked, false);
      return entry->holders == 1 && !isAsked;
    });
    // The folder's listing, the symbols' texts and the palettes are read again by the next sprite that wants them.
    if (std::exchange(atlas.isUsed, false)) continue;
    atlas.files.reset();
    if (atlas.isIndexed) {
      atlas.isIndexed = false;
      atlas.symbols.clear();
      atlas.patterns.clear();
      atlas.patternsByHead.clear();
      atlas.headLengths.clear();
      atlas.recolourings.clear();
    }
  }
}

const std::string& Sprite::key() const {
  static const std::string none;
  return _entry ? entry()->key : none;
}

std::string_view Sprite::name() const { return std::string_view(key()).substr(key().rfind('/') + 1); }

const Drawing& Sprite::drawing() const {
  static const Drawing none;
  return _entry ? entry()->drawing : none;
}

uint64_t Sprite::identity() const { return _entry ? entry()->identity : 0; }

}  // namespace engine
