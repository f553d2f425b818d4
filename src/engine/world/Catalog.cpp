/*
 * Gathers JSON definitions into two maps, one of plain keys and one of patterns, and resolves them
 * on demand. A lookup finds the definition, lays it over its bases recursively, and only then
 * fills in parameters, so parameters can be overridden along the way. Built results are cached
 * beside the definitions; a new definition empties that cache, and an unloading of unused assets
 * thins it out.
 */
#include "engine/world/Catalog.h"

#include "base/Text.h"
#include "engine/assets/Assets.h"
#include "engine/core/Console.h"

namespace engine {
namespace {

// The key asked for has depth 0, so a chain may go 16 bases deep. A circle is noticed only by
// passing this limit.
constexpr int MaxBaseDepth = 16;

/// A text that is nothing but one parameter takes that parameter's value, of whatever kind.
Json filledText(std::string source, const Json& parameters) {
  // With {"n": 3}, "$(n)" becomes the number 3; with {"hero": "knight"}, "$(hero)_run" becomes the
  // text "knight_run". Marks that no parameter names stay as they are.
  for (const auto& [name, value] : parameters.members()) {
    const auto mark = fmt::format("$({})", name);
    if (source == mark) return value;
    if (text::contains(source, mark)) source = text::replaceAll(source, mark, value.text());
  }
  return source;
}

bool holdsMark(const Json& json) {
  if (json.isText()) return text::contains(json.text(), "$(");
  if (json.isArray()) return std::ranges::any_of(json.elements(), holdsMark);
  return json.isObject() &&
         std::ranges::any_of(json.members(), [](const auto& member) { return holdsMark(member.second); });
}

/// Copies only the parts that hold a parameter's mark: the rest stays shared with the definition, which a figure's
/// animations, most of its weight, are.
Json filled(const Json& json, const Json& parameters) {
  if (!holdsMark(json)) return json;
  if (json.isText()) return filledText(json.text(), parameters);
  if (json.isArray()) {
    Json copy = json;
    for (Json& element : copy.editElements()) element = filled(element, parameters);
    return copy;
  }
  return Json::object(mapped(json.members(), [&](const Json::Member& member) {
    return Json::Member(member.first, filled(member.second, parameters));
  }));
}

Json withParameters(Json definition) {
  const Json parameters = definition["with"];
  if (!parameters) return definition;
  definition.erase("with");
  return filled(definition, parameters);
}

}  // namespace

Catalog::Catalog(std::string_view folder) {
  listenForUnloadings();
  for (const auto& file : Assets::list(folder, ".json")) {
    // `define` overwrites, so of two files with the same key the one listed later wins.
    guarded(file, [&] { define(Assets::json(file)); });
  }
}

Catalog::Catalog(const Catalog& other)
    : Tracked(other), _definitions(other._definitions), _patterns(other._patterns), _built(other._built) {
  // The listener is bound to one object, so a copy has to register itself.
  listenForUnloadings();
}

void Catalog::listenForUnloadings() { Assets::onUnloadUnused().add(this, &Catalog::letGoOfUnused); }

void Catalog::letGoOfUnused() {
  OrderedMap<std::string, Built> kept;
  for (auto entry = _built.begin(); entry != _built.end(); ++entry) {
    Built& built = entry.value();
    // Clearing the flag gives a value one more round: asked for once, it survives the next
    // unloading and goes at the one after, unless something else holds it by then.
    const bool isAsked = std::exchange(built.isAsked, false);
    // A count of 1 is the map's own hold. Entries without a value remember that the key has no
    // definition.
    if (!built.value || isAsked || built.value.use_count() > 1) kept.emplace(entry->first, std::move(built));
  }
  // What is let go is destroyed after the map stops naming it, so that whatever that sets off finds the map whole.
  std::swap(_built, kept);
}

void Catalog::define(const Json& definitions) {
  // Anything built may rest on a changed definition through its bases, and a remembered absence
  // may no longer hold. Values held elsewhere live on.
  _built.clear();
  for (const auto& [key, definition] : definitions.members()) {
    if (key != "//") (text::contains(key, "*") ? _patterns : _definitions)[key] = definition;
  }
}

Json Catalog::find(std::string_view key, std::string_view leftOut) const {
  // Bases come first, so that `leftOut` also goes when a base supplied it.
  Json definition = inherited(key, 0);
  // Before the parameters are filled in, which walks all of the definition.
  if (!leftOut.empty() && definition.isObject() && definition.has(leftOut)) definition.erase(leftOut);
  return withParameters(std::move(definition));
}

Json Catalog::expand(const Json& definition) const {
  const Json whole = inherit(definition, 0);
  if (!whole) throw Error("Nothing defines the base {}", definition["base"].dump());
  return withParameters(whole);
}

std::vector<std::string> Catalog::keys() const { return keysOf(_definitions); }

Json Catalog::inherited(std::string_view key, int depth) const {
  if (depth > MaxBaseDepth) throw Error("The bases of {} run in a circle", key);
  // An exact key beats every pattern.
  if (const Json* definition = findIn(_definitions, std::string(key))) return inherit(*definition, depth);
  const Json* closest = nullptr;
  std::string_view starred;
  for (const auto& [pattern, definition] : _patterns) {
    const auto star = text::matchStar(pattern, key);
    // The shortest match for the star is the closest pattern: for "unit_elf_red", "unit_elf_*"
    // leaves 3 characters and beats "unit_*", which leaves 7. On a tie the one met first stays.
    if (!star || (closest && star->size() >= starred.size())) continue;
    closest = &definition;
    starred = *star;
  }
  // "$(*)" is filled before the bases are read, so a pattern may name its base with it.
  return closest ? inherit(filled(*closest, Json::object({{"*", starred}})), depth) : Json();
}

Json Catalog::inherit(const Json& definition, int depth) const {
  const Json bases = definition["base"];
  if (!bases) return definition;
  Json whole = Json::object();
  for (const Json& key : bases.isArray() ? bases : Json::array({bases})) {
    const Json base = inherited(key.text(), depth + 1);
    // One missing base makes the whole definition absent, which `expand` turns into an error.
    if (!base) return {};
    whole = merged(whole, base);
  }
  // Later bases lie over earlier ones, and the definition over them all. This merges "with" too:
  // {"a": 5} over a base's {"a": 1, "b": 2} gives {"a": 5, "b": 2}.
  whole = merged(whole, definition);
  whole.erase("base");
  return whole;
}

Json merged(Json base, const Json& changes) {
  // Only objects merge; an array or a plain value is replaced whole. {"x": 1, "y": 2} changed by
  // {"y": null, "z": 3} gives {"x": 1, "z": 3}.
  if (!base.isObject() || !changes.isObject()) return changes;
  for (const auto& [key, change] : changes.members()) {
    if (change.isNull() && base.has(key)) {
      base.erase(key);
    } else {
      base.set(key, merged(base[key], change));
    }
  }
  return base;
}

Json::Object membersOf(const Json& json) { return json ? json.members() : Json::Object{}; }

Vec2 vec2Of(const Json& json, Vec2 fallback) {
  if (!json) return fallback;
  return json.isArray() ? Vec2{json.at(0).asFloat(), json.at(1).asFloat()} : Vec2{json.asFloat(), json.asFloat()};
}

Vec3 vec3Of(const Json& json) {
  const Vec2 place = vec2Of(json);
  return {place.x, place.y, json.size() > 2 ? json.at(2).asFloat() : 0};
}

Color colorOf(const Json& json, Color fallback) {
  // The fallback serves only for an absent value; a text that does not parse throws.
  if (!json) return fallback;
  if (const auto color = Color::parse(json.text())) return *color;
  throw Error("\"{}\" is no colour", json.text());
}

}  // namespace engine
