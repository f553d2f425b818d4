#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Geometry.h"

class Json;

namespace engine {

struct Surface;  // engine/qt/Raster.h

/// What a sprite looks like: SVG documents laid over each other, then whatever `paint` draws.
struct Drawing {
  Vec2 size;  // in design pixels
  std::vector<std::string> layers;
  std::function<void(Surface&)> paint;
  Vec2 corner;  // the top left of the `viewBox`, in the document's own coordinates
  /// What `paint` draws on a picture of `pixels`, told as a text that is the same only where the pixels are: a picture
  /// so told may be kept from one run of the game to the next. None where that cannot be told.
  std::function<std::optional<std::string>(Vec2 pixels)> recipe;
};

/// A picture of an atlas, or none. It shares what it shows with its copies: copying one costs a count, comparing two
/// costs a pointer's comparison. The atlas "a" is the folder art/a, and its sprite "n" is the first of these:
///  - the file n.svg;
///  - `<symbol id="n" viewBox="0 0 w h">` in a file *.sheet.svg, which may use that file's `<defs>`;
///  - the member "n" of a file *.palette.json: `{"from": "gem", "#ff0000": "#00c060"}` is the sprite "gem" (or
///    "atlas/gem", or a list of sprites laid over each other) with colours replaced; a member "*_red" does
///    that for every sprite, and in `"icon_*": {"from": "big/*"}` the star carries over;
///  - the same with a text, which stacks drawings of the atlas "icon", each perhaps tinted, scaled and shifted:
///    `"coin:red swords:gold@0.5,15,15"`. A member "n_*" serves every name that starts with "n_", and a "*" in its
///    text stands for that name;
///  - what a provider of the atlas answers.
/// The atlases keep what they made until an unloading of the unused assets finds it held by no sprite outside them and
/// not asked for since the unloading before; asked for again, it is made anew, alike. A miss is kept for good.
///
/// Sprites are counted without locks: like the atlases, they are handled by one thread at a time (the painting thread
/// works while the game waits for it).
class Sprite {
 public:
  using Provider = std::function<std::optional<Drawing>(const std::string& name)>;

  Sprite() = default;
  Sprite(std::nullptr_t) {}
  Sprite(const Sprite& other) : _entry(other._entry) { hold(); }
  Sprite(Sprite&& other) noexcept : _entry(std::exchange(other._entry, nullptr)) {}
  Sprite& operator=(const Sprite& other) {
    other.hold();
    release();
    _entry = other._entry;
    return *this;
  }
  Sprite& operator=(Sprite&& other) noexcept {
    if (this != &other) {
      release();
      _entry = std::exchange(other._entry, nullptr);
    }
    return *this;
  }
  ~Sprite() { release(); }

  /// None, silently, when there is no such sprite.
  static Sprite find(std::string_view atlas, std::string_view name);
  /// By "atlas/name". The atlas may itself hold slashes.
  static Sprite find(std::string_view key);
  /// Every sprite that the atlas's files define, sorted.
  static std::vector<std::string> namesIn(std::string_view atlas);
  static void provide(std::string_view atlas, Provider provider);

  explicit operator bool() const { return _entry != nullptr; }
  bool operator==(const Sprite& other) const { return _entry == other._entry; }

  // Empty for none.
  const std::string& key() const;
  std::string_view name() const;
  const Drawing& drawing() const;
  Vec2 size() const { return drawing().size; }
  /// The same for copies, and never the same for two things that atlases made, even once one is gone: what is cached
  /// by picture is keyed by it, not by an address that a later picture may take. 0 for none.
  uint64_t identity() const;

  /// This sprite with colours replaced, as by `{"#ff0000": "#00c060"}`. Palettes that replace the colours it has alike
  /// give the same sprite, whatever else they replace; one that replaces none of them gives this sprite.
  Sprite recoloured(const Json& palette) const;

  struct Entry;

 private:
  /// The part of an entry that copies touch.
  struct Counted {
    int holders = 0;  // the sprites that share it, an atlas's own among them
  };

  explicit Sprite(Entry* entry);
  const Entry* entry() const;
  void hold() const {
    if (_entry) ++_entry->holders;
  }
  void release() {
    if (_entry && --_entry->holders == 0) destroy(_entry);
  }
  static void destroy(Counted* entry);
  /// Lets go of what nothing outside the atlases holds and nobody asked for since the last call.
  static void letGoOfUnused();

  Counted* _entry = nullptr;
};

}  // namespace engine
