#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Containers.h"
#include "base/Ref.h"
#include "engine/animation/Curve.h"
#include "engine/assets/Sprite.h"

namespace engine {

class Catalog;

/// A cut-out figure: bones, the slots that hang on them, what fills those, and its animations. Authored in
/// assets/figures, in pixels with y up, facing right. See docs/art.md.
class Figure {
 public:
  struct Bone {
    std::string name;
    /// An earlier bone, or -1.
    int parent = -1;
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
  };
  struct Slot {
    std::string name;
    int bone;
    float alpha;
  };
  /// By slot, the names of sprites in the figure's folder, or whole keys.
  using Parts = OrderedMap<std::string, std::string>;

  /// Empty for a key that nothing defines.
  static Ref<Figure> find(std::string_view key);
  /// The same without its animations, which are most of a figure's making and which a picture of it at rest has no
  /// use for: the whole figure while that is kept.
  static Ref<Figure> findAtRest(std::string_view key);
  static Catalog& catalog();

  Figure(std::string key, const Json& definition);

  /// -1 when there is none.
  int boneIndex(const std::string& name) const { return valueOr(_boneIndices, name, -1); }
  int slotIndex(const std::string& name) const { return valueOr(_slotIndices, name, -1); }
  /// Empty when there is none.
  Ref<Clip> animation(const std::string& name) const { return valueOr(animations, name); }
  bool hasSkin(const std::string& name) const { return _skins.contains(name); }
  bool hasEvent(std::string_view name) const;

  /// The name of what fills a slot at rest; empty for nothing.
  std::string partOf(const std::string& slot, const std::string& skin) const;
  /// That part in this figure's colours.
  Sprite spriteOf(const std::string& part) const;

  std::string key;
  std::vector<Bone> bones;
  /// From the back to the front.
  std::vector<Slot> slotList;
  OrderedMap<std::string, Ref<Clip>> animations;
  float scale = 1;
  /// What it takes up at rest, in pixels, before `scale`.
  Vec2 size;
  /// How much of it a portrait shows around the bone "thumbnail", in pixels.
  float portraitSpan = 0;
  /// How long one animation blends into the next, unless a skeleton says otherwise.
  float mixTime = 0;

 private:
  void addBone(const std::string& name, const Json& json);
  void addSlot(const std::string& name, const Json& json);
  void addAnimation(const std::string& name, const Json& all);

  OrderedMap<std::string, int> _boneIndices;
  OrderedMap<std::string, int> _slotIndices;
  OrderedMap<std::string, Parts> _skins;
  std::string _folder;
  Json _colours;
  mutable OrderedMap<std::string, Sprite> _sprites;
};

}  // namespace engine
