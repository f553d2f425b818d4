/*
 * Tools for looking at skeletons by hand: they pose and play animations, swap the sprite in a
 * slot, label bones and create captains with random looks. The animation helpers go through check,
 * which logs an unknown name and leaves the skeleton as it was. The generator remembers its
 * captains in objList so that clearObj can remove them together.
 */
#include "game/combat/harness/RigTools.h"

#include "base/Random.h"
#include "engine/animation/Skeleton.h"
#include "engine/world/Renderers.h"
#include "game/combat/scene/SDManager.h"
#include "game/data/captain/CaptainLooks.h"
#include "game/data/captain/CaptainView.h"
#include "game/data_set/CaptainDataSet.h"
#include "util/Log.h"
#include "util/ZUtil.h"

namespace RigTools {
namespace {

bool check(const engine::Skeleton& skeleton, const std::string& animation) {
  if (!skeleton.hasAnimation(animation)) Log::w(animation + " is not valid animation. check this out");
  return skeleton.hasAnimation(animation);
}

}  // namespace

void Pose(engine::Skeleton& skeleton, const std::string& animation, float progress) {
  if (!check(skeleton, animation)) return;
  skeleton.clearTracks();
  // Progress is a share of the animation's length: 0.5 of a two-second animation holds it at one
  // second. The tracks are cleared first so that nothing else plays over the pose.
  skeleton.hold(0, animation, progress * skeleton.figure()->animation(animation)->length);
}

void SetAnim(engine::Skeleton& skeleton, const std::string& animation, bool loop) {
  if (check(skeleton, animation)) skeleton.play(0, animation, loop);
}

void AddAnim(engine::Skeleton& skeleton, const std::string& animation, bool loop) {
  if (check(skeleton, animation)) skeleton.queue(0, animation, loop);
}

void Customize(engine::Skeleton& skeleton, const std::string& slot, const std::string& spriteKey) {
  const auto sprite = engine::Sprite::find(spriteKey);
  // An empty key is let through without a warning, and the result of its search goes to the slot
  // even when it is null. Only a named sprite that is not found stops here.
  if (!sprite && !spriteKey.empty()) return Log::w("Asset is Null. - " + spriteKey);
  skeleton.setAttachment(slot, sprite);
}

void LabelBones(engine::Skeleton& skeleton, bool isShown) {
  // Old labels go first, so a repeated call does not double them, and hiding needs nothing more.
  // This takes every object below the skeleton that has a BoneFollower, whoever made it.
  for (auto* label : skeleton.object().getAllInChildren<engine::BoneFollower>()) label->object().destroy();
  if (!isShown || !skeleton.figure()) return;
  for (const auto& bone : skeleton.figure()->bones) {
    auto& label = skeleton.object().createChild(bone.name);
    label.add<engine::BoneFollower>(skeleton, bone.name);
    label.add<engine::TextRenderer>().configure(Json::object({{"text", bone.name}, {"size", 0.9}, {"sort", "text"}}));
  }
}

}  // namespace RigTools

void TestCaptainGenerator::GenerateRandomCaptain(engine::Vec2 place) {
  auto& random = Random::shared();
  const auto look = makeRef<CaptainView>();
  // The gender is drawn first because the hair and eye lists depend on it.
  look->gender = ZUtil::isHit(0.5f) ? PlayerCaptain::Gender::Female : PlayerCaptain::Gender::Male;
  look->hair_idx = random.pick(CaptainDataSet::getHairStyleModelList(look->gender))->id;
  look->eye_idx = random.pick(CaptainDataSet::getEyeStyleModelList(look->gender))->id;
  look->hair_color = random.pick(CaptainDataSet::getColorModelList(SDManager::CUSTOM_COLOR_HAIR_KEY))->color_id;
  look->eye_color = random.pick(CaptainDataSet::getColorModelList(SDManager::CUSTOM_COLOR_EYE_KEY))->color_id;
  look->set_skin = random.pick(CaptainDataSet::getCaptainSkinModelList())->id;

  auto& captain = object().createChild("captain");
  objList.emplace_back(&captain);
  // Depth follows height: a y of 100 gives a z of 0.01, so captains at different heights also
  // differ in depth.
  captain.position = {place.x, place.y, place.y * 0.0001f};
  auto& skeleton = captain.add<engine::Skeleton>();
  // Must come before the choice of a mood, which asks the skeleton for the animations it has.
  SDManager::loadTargetCaptainAsset(skeleton, look, true);
  skeleton.isFlipped = ZUtil::isHit(0.5f);
  const std::vector<std::string> moods{"idle", "attack", "dead", "clap", "cheer", "eat", "angry"};
  // Moods the figure lacks are dropped before the draw, so the one picked can be played.
  skeleton.play(0, random.pick(filtered(moods, [&](const auto& mood) { return skeleton.hasAnimation(mood); })), true);
}

void TestCaptainGenerator::clearObj() {
  // The list is emptied in the same step, so a second call finds nothing left to destroy.
  for (const auto& captain : std::exchange(objList, {})) captain->destroy();
}
