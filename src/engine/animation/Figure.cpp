#include "engine/animation/Figure.h"

#include <unordered_map>

#include "base/Text.h"
#include "engine/assets/Assets.h"
#include "engine/world/Catalog.h"
#include "engine/world/Renderer.h"

namespace engine {
namespace {

constexpr auto DefaultSkin = "default";

/// A dye lists the colours that the art is drawn in: the plain one, its shade and its highlight.
Json coloursOf(const Json& dyes, const Json& palette) {
  Json colours = Json::object();
  for (const auto& [dye, value] : membersOf(palette)) {
    const Color plain = colorOf(value);
    const std::array tones{plain, lerp(plain, Color::rgb(0x2b2140), 0.27f), lerp(plain, Color{}, 0.35f)};
    const Json drawn = dye.starts_with('#') ? Json::array({dye}) : dyes.at(dye);
    for (int tone = 0; tone < drawn.size(); ++tone) colours.set(drawn.at(tone).text(), tones.at(tone).hex());
  }
  return colours;
}

Figure::Parts partsOf(const Json& json) {
  Figure::Parts parts;
  for (const auto& [slot, part] : membersOf(json)) parts[slot] = part.text();
  return parts;
}

/// Figures of one build have the same animations, which are most of a figure's weight. One that no figure holds and
/// none asked for since the unloading before goes at the next.
Ref<Clip> sharedClip(const Json& json) {
  struct Shared {
    Ref<Clip> clip;
    bool isAsked = true;  // since the last unloading
  };
  static std::unordered_map<std::string, Shared> clips;
  // The text of each animation that was looked up since the unloading before, by the container that its definition
  // shares with the figures of its build, so that it is written out once rather than once for each of them.
  static std::unordered_map<const void*, std::pair<Json, std::string>> texts;
  [[maybe_unused]] static const auto unloading = Assets::onUnloadUnused().add([] {
    texts.clear();
    for (auto entry = clips.begin(); entry != clips.end();) {
      auto& [clip, isAsked] = entry->second;
      const bool isKept = std::exchange(isAsked, false) || clip.shared().use_count() > 1;
      entry = isKept ? std::next(entry) : clips.erase(entry);
    }
  });
  // Copies of an object share its members until one of them changes, which then has members of its own.
  const void* container = json.isObject() ? &json.members() : nullptr;
  const std::string written = container ? std::string() : json.dump();
  const std::string* text = &written;
  if (container) {
    auto [known, isNew] = texts.try_emplace(container);
    if (isNew) known->second = {json, json.dump()};  // held, so that its container stands for these contents
    text = &known->second.second;
  }
  auto& [clip, isAsked] = clips[*text];
  isAsked = true;
  if (!clip) clip = makeRef<Clip>(json);
  return clip;
}

auto maker(std::string_view key) {
  return [key](const Json& definition) {
    try {
      return makeRef<Figure>(std::string(key), definition);
    } catch (const std::exception& failure) {
      throw Error("The figure {} is faulty: {}", key, failure.what());
    }
  };
}

}  // namespace

Catalog& Figure::catalog() {
  static Catalog catalog("figures");
  return catalog;
}

Ref<Figure> Figure::find(std::string_view key) { return catalog().cached<Figure>(key, maker(key)); }

Ref<Figure> Figure::findAtRest(std::string_view key) {
  if (auto whole = catalog().built<Figure>(key)) return whole;
  return catalog().cachedWithout<Figure>(key, "animations", maker(key));
}

Figure::Figure(std::string key, const Json& definition)
    : key(std::move(key)),
      scale(definition["scale"].asFloat(1)),
      size(vec2Of(definition["size"], {100, 100})),
      portraitSpan(definition["portrait"].asFloat(100)),
      mixTime(definition["mix"].asFloat(0.1f)),
      _folder(definition["art"].text("")),
      _colours(coloursOf(definition["dyes"], definition["palette"])) {
  addBone("root", Json::array({""}));
  for (const auto& [name, bone] : membersOf(definition["bones"])) addBone(name, bone);
  for (const auto& [name, slot] : membersOf(definition["slots"])) addSlot(name, slot);
  _skins[DefaultSkin] = partsOf(definition["parts"]);
  for (const auto& [name, parts] : membersOf(definition["skins"]))
    _skins[name] = partsOf(merged(definition["parts"], parts));
  for (const auto& [name, animation] : membersOf(definition["animations"]))
    addAnimation(name, definition["animations"]);
}

/// `[parent, x, y, turn, scale]`; all but the parent may be left off.
void Figure::addBone(const std::string& name, const Json& json) {
  const auto field = [&](int index) { return index < json.size() ? json.at(index) : Json(); };
  const int parent = boneIndex(field(0).text());
  if (parent < 0 && !bones.empty()) throw Error("the parent of the bone {} has to come before it", name);
  _boneIndices[name] = countOf(bones);
  bones.push_back(
      {name, parent, {field(1).asFloat(0), field(2).asFloat(0)}, field(3).asFloat(0), vec2Of(field(4), {1, 1})});
}

/// The bone, or `[bone, alpha at rest]`.
void Figure::addSlot(const std::string& name, const Json& json) {
  const int bone = boneIndex((json.isArray() ? json.at(0) : json).text());
  if (bone < 0) throw Error("the slot {} hangs on no bone", name);
  _slotIndices[name] = countOf(slotList);
  slotList.push_back({name, bone, json.isArray() ? json.at(1).asFloat() : 1});
}

/// An animation that is just a name plays the one of that name.
void Figure::addAnimation(const std::string& name, const Json& all) {
  const Json& json = all.at(name);
  animations[name] = sharedClip(json.isText() ? all.at(json.text()) : json);
  for (const auto& [target, property, curve] : animations[name]->channels) {
    const bool fits = contains(std::array{"at", "x", "y", "turn", "scale"}, property)
                          ? boneIndex(target) >= 0
                          : contains(std::array{"art", "alpha", "color"}, property) && slotIndex(target) >= 0;
    if (!fits) throw Error("the animation {} moves {}.{}, which it does not have", name, target, property);
  }
}

bool Figure::hasEvent(std::string_view name) const {
  return std::ranges::any_of(animations, [&](const auto& entry) {
    return std::ranges::count(entry.second->events, name, &Clip::Event::name) > 0;
  });
}

std::string Figure::partOf(const std::string& slot, const std::string& skin) const {
  return valueOr(_skins.at(hasSkin(skin) ? skin : DefaultSkin), slot);
}

Sprite Figure::spriteOf(const std::string& part) const {
  if (part.empty()) return {};
  if (const Sprite* known = findIn(_sprites, part)) return *known;
  return _sprites[part] = artOf(text::contains(part, "/") ? part : _folder + "/" + part).recoloured(_colours);
}

}  // namespace engine
