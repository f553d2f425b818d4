// Components through which a cutscene's timeline drives the animator on their object.

#include "base/Random.h"
#include "engine/animation/Animator.h"
#include "engine/world/ComponentType.h"

namespace {

class AnimatorControl : public engine::Component {
 protected:
  engine::Animator& animator() const { return *engine::linked<engine::Animator>(object(), ""); }
};

/// The bubble over a character's head.
class EmojiControl final : public AnimatorControl {
 public:
  float emojiNum = 0;
  float speed = 1;

  void EmojiStart() {
    animator().resetTrigger("Exit");
    animator().setTrigger("Change");
  }
  void EmojiEnd() { animator().setTrigger("Exit"); }

  void onUpdate() override {
    animator().setInteger("icon", static_cast<int>(emojiNum));
    animator().speed = speed;
  }
};

/// Sets the parameters that it was given: "trigger", and "float", "bool" and "int" with their "...set" values.
class TimelineAnimatorControl final : public AnimatorControl {
 public:
  void configure(const Json& json) { _fields = json; }

  void setAnimator() {
    if (const auto name = _fields["trigger"]) animator().setTrigger(name.text());
    if (const auto name = _fields["float"]) animator().setFloat(name.text(), _fields["floatset"].asFloat(0));
    if (const auto name = _fields["bool"]) animator().setBool(name.text(), _fields["boolset"].asBool(false));
    if (const auto name = _fields["int"]) animator().setInteger(name.text(), _fields["intset"].asInt(0));
  }

 private:
  Json _fields;
};

/// Shakes its object: once, without a pause, or again and again.
class VibrationScript final : public AnimatorControl {
 public:
  bool sideX = false;
  bool vibeLoop = false;
  /// The animator loops by itself, instead of repeating single shakes.
  bool normalLoop = false;
  /// Shortens each pause by up to a second.
  bool randomBool = false;
  float vibeweight = 1;
  float waitTime = 0;

  void configure(const Json& json) {
    sideX = json["side_x"].asBool(sideX);
    vibeLoop = json["loop"].asBool(vibeLoop);
    normalLoop = json["normal_loop"].asBool(normalLoop);
    randomBool = json["random"].asBool(randomBool);
    vibeweight = json["weight"].asFloat(vibeweight);
    waitTime = json["wait"].asFloat(waitTime);
  }

  void VibeOne() { animator().setTrigger("vibeOne"); }

  void onUpdate() override {
    animator().setFloat("Blend", vibeweight);
    animator().setBool("X", sideX);
    animator().setBool("vibeLoop", vibeLoop && normalLoop);
    if (!vibeLoop) {
      cur_cor.stop();
    } else if (!normalLoop && !cur_cor.isRunning()) {
      cur_cor = startRoutine(repeat());
    }
  }

 private:
  engine::Routine repeat() {
    for (;;) {
      VibeOne();
      co_await engine::seconds(waitTime - (randomBool ? Random::shared().unit() : 0));
    }
  }

  engine::RoutineHandle cur_cor;
};

const auto emoji = engine::ComponentType<EmojiControl>("EmojiControl")
                       .operation("EmojiStart", &EmojiControl::EmojiStart)
                       .operation("EmojiEnd", &EmojiControl::EmojiEnd)
                       .property("emojiNum", &EmojiControl::emojiNum)
                       .property("emojiSpeed", &EmojiControl::speed);

const auto setter = engine::ComponentType<TimelineAnimatorControl>("TimelineAnimatorControl")
                        .operation("setAnimator", &TimelineAnimatorControl::setAnimator);

const auto vibration = engine::ComponentType<VibrationScript>("VibrationScript")
                           .operation("VibeOne", &VibrationScript::VibeOne)
                           .property("vibeLoop", &VibrationScript::vibeLoop)
                           .property("vibeweight", &VibrationScript::vibeweight);

}  // namespace
