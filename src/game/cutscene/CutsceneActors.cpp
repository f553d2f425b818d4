// Components for the characters and props of a cutscene.

#include <cmath>

#include "engine/animation/Skeleton.h"
#include "engine/world/ComponentType.h"
#include "util/Log.h"

namespace {

/// Lets markers direct the figure on its object.
class CutsceneSkeletonObject final : public engine::Component {
 public:
  void PlayMove() { skeleton().play(0, "move", true); }
  // The track is cleared first, so that the idle is not queued behind a move that loops without
  // end.
  void PlayIdle() {
    skeleton().clearTrack(0);
    skeleton().queue(0, "idle", true);
  }
  // The attack plays once and the queued idle follows, so no second marker is needed to end it.
  void PlayAttack() {
    skeleton().play(0, "attack", false);
    skeleton().queue(0, "idle", true);
  }
  void SetLeftDir() { skeleton().isFlipped = true; }
  void SetRightDir() { skeleton().isFlipped = false; }

 private:
  // Looked up at each call, and needs a skeleton on the same object.
  engine::Skeleton& skeleton() const { return *engine::linked<engine::Skeleton>(object(), ""); }
};

/// Colours a character from curves. Hue (in turns), saturation and value change the tint that it is multiplied by.
class CharacterColorChanger final : public engine::Component {
 public:
  engine::Color _tintColor;
  float _hue = 0;
  float _sat = 1;
  float _val = 1;

  void configure(const Json& json) {
    _renderer = engine::linked<engine::Renderer>(object(), json["renderer"].text(""));
  }

  void onLateUpdate() override {
    const float channels[] = {_tintColor.r, _tintColor.g, _tintColor.b};
    // The plain mean of the channels, without weights for brightness. Saturation 0 gives this
    // grey, 1 keeps the colour, and more than 1 pushes it further away from grey until the clamp.
    const float grey = (channels[0] + channels[1] + channels[2]) / 3;
    // A third of a turn hands each channel's value to the next.
    const float thirds = 3 * (_hue - std::floor(_hue));
    // The floor above wraps the hue, so -0.25 acts as 0.75. The whole part counts full channel
    // steps, and the rest blends towards the next step.
    const int whole = static_cast<int>(thirds);
    const auto shifted = [&](int i) {
      // The added 6 and 5 keep the indices from going negative. Pure red at hue 0.5 has 1.5
      // thirds: red blends blue with green and gets 0, green and blue each get half of the old
      // red, which gives (0, 0.5, 0.5).
      const float turned = std::lerp(channels[(i + 6 - whole) % 3], channels[(i + 5 - whole) % 3], thirds - whole);
      return engine::clamp01(std::lerp(grey, turned, _sat) * _val);
    };
    _renderer->color = {shifted(0), shifted(1), shifted(2), _tintColor.a};
  }

 private:
  Handle<engine::Renderer> _renderer;
};

/// Keeps "objects" upright to the "camera", however their parents turn.
class CutsceneBillboard final : public engine::Component {
 public:
  void configure(const Json& json) {
    for (const Json& path : json["objects"]) objArr.emplace_back(engine::linkedObject(object(), path));
    camPos = engine::linkedObject(object(), json.at("camera"));
  }

  void onLateUpdate() override {
    // Adds only the difference between the world rotations, because `rotation` is relative to the
    // parent. Under a parent at 30 degrees, with the camera at 0, an object at 0 goes to -30. If
    // one listed object contains another, the outer one must come first, since turning it turns
    // the inner one too.
    for (const auto& turned : objArr) turned->rotation += worldRotation(*camPos) - worldRotation(*turned);
  }

 private:
  static float worldRotation(const engine::Object& object) {
    return object.rotation + (object.parent() ? worldRotation(*object.parent()) : 0);
  }

  std::vector<Handle<engine::Object>> objArr;
  Handle<engine::Object> camPos;
};

/// An illustration whose expressions are its children "face_2" to "face_19". Face 1 is the picture without any.
class UIDialogueIllust final : public engine::Component {
 public:
  // A float, so that a timeline curve can drive it as a property.
  float face = BaseFace;

  // Hides every expression but the wanted one. An id out of range therefore leaves the bare
  // picture, as face 1 does, but is logged.
  void setFace(int faceId) {
    for (int id = BaseFace + 1; id <= LastFace; ++id) {
      if (auto* expression = faceObject(id)) expression->setActive(id == faceId);
    }
    if (faceId < BaseFace || faceId > LastFace) {
      Log::e(fmt::format("Cutscene Illust error. Face is null. Face ID is {}", faceId));
    } else if (faceId != BaseFace && !faceObject(faceId)) {
      Log::e(fmt::format("Cutscene Illust error. Face Object is null. Face ID is {}", faceId));
    }
  }

  void onLateUpdate() override {
    // Cuts off the fraction, so a curve on its way from 3 to 4 shows face 3 until it arrives.
    const int wanted = static_cast<int>(face);
    // Acts on changes only, which also keeps a wrong id from being logged every frame.
    if (std::exchange(_shownFace, wanted) != wanted) setFace(wanted);
  }

 private:
  static constexpr int BaseFace = 1;
  static constexpr int LastFace = 19;

  engine::Object* faceObject(int id) const { return object().find(fmt::format("face_{}", id)); }

  // Differs from the default face, so the first update calls setFace and hides expressions that
  // were left active.
  int _shownFace = 0;
};

const auto actor = engine::ComponentType<CutsceneSkeletonObject>("CutsceneSkeletonObject")
                       .operation("PlayMove", &CutsceneSkeletonObject::PlayMove)
                       .operation("PlayIdle", &CutsceneSkeletonObject::PlayIdle)
                       .operation("PlayAttack", &CutsceneSkeletonObject::PlayAttack)
                       .operation("SetLeftDir", &CutsceneSkeletonObject::SetLeftDir)
                       .operation("SetRightDir", &CutsceneSkeletonObject::SetRightDir);

const auto colorChanger = engine::ComponentType<CharacterColorChanger>("CharacterColorChanger")
                              .property("tintColor", &CharacterColorChanger::_tintColor)
                              .property("hue", &CharacterColorChanger::_hue)
                              .property("sat", &CharacterColorChanger::_sat)
                              .property("val", &CharacterColorChanger::_val);

const auto billboard = engine::ComponentType<CutsceneBillboard>("CutsceneBillboard");

const auto illustration =
    engine::ComponentType<UIDialogueIllust>("UIDialogueIllust").property("face", &UIDialogueIllust::face);

}  // namespace
