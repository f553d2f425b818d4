/*
 * Moves and animates the figures in the guild lobby, the player's own and the other members'. A
 * unit keeps its position, destination, seat and action lock, and passes animation requests to its
 * animator, which settles on a held pose, walking, a reaction or idle. A walk starts in
 * SetDestPos, advances in DoMove with the updates and, if it was headed for a slot, ends in
 * SetSlotIn; SetSlotOut frees the seat again. Units other than the player's also choose their own
 * goals in UpdateNPC. create builds the parts that the InitCaptain overloads then fill, so it has
 * to come first.
 */
#include "view/guild/lobby/GuildLobbyCaptainUnit.h"

#include <algorithm>

#include "base/Random.h"
#include "engine/animation/Skeleton.h"
#include "engine/core/Clock.h"
#include "engine/world/Picking.h"
#include "engine/world/Renderers.h"
#include "game/data/player/PlayerGuild.h"
#include "util/Log.h"
#include "view/guild/lobby/GuildLobbyMain.h"

namespace {

float distance2D(engine::Vec2 a, engine::Vec2 b) { return (a - b).length(); }

// Distances are measured on the ground only. SetPosition derives z from y, so counting z would
// distort them.
engine::Vec2 flat(engine::Vec3 point) { return {point.x, point.y}; }

}  // namespace

// ---- the state machine ----

void SimpleSkeletonStateAnimator::onStart() {
  for (const auto& data : animDataList) animDataDict[data.dataKey] = data;
  // Flags set before the start were only stored, since setBool does not settle until _isReady is
  // true; settle now applies them.
  _isReady = true;
  settle();
}

void SimpleSkeletonStateAnimator::onAnimate() {
  if (!_onceAnimation.empty() && m_stateSkeleton) {
    // A reaction is over when the track is empty, plays something else or has finished; then the
    // flags decide the state again.
    const auto entry = m_stateSkeleton->current(0);
    if (!entry || entry->name != _onceAnimation || entry->isComplete()) {
      _onceAnimation.clear();
      settle();
    }
  }
}

void SimpleSkeletonStateAnimator::SetFlip(int dir) {
  if (m_stateSkeleton) m_stateSkeleton->isFlipped = dir < 0;
}

// The key is looked up in animDataDict and an unknown one is ignored. A Once animation plays
// whatever the flag says, unlike in the overload below, where a false flag leaves it alone.
void SimpleSkeletonStateAnimator::PlayAnim(const std::string& key, bool flag, float) {
  const auto found = animDataDict.find(key);
  if (found == animDataDict.end()) return;
  const SimpleAnimData& data = found->second;
  if (data.playType == SimpleAnimData::PlayType::Once) setTrigger(data.animKey);
  if (data.playType == SimpleAnimData::PlayType::Loop) setBool(data.animKey, flag);
}

void SimpleSkeletonStateAnimator::PlayAnim(const SimpleAnimData& animData, bool flag, float) {
  if (animData.playType == SimpleAnimData::PlayType::Loop) setBool(animData.animKey, flag);
  if (animData.playType == SimpleAnimData::PlayType::Once && flag) setTrigger(animData.animKey);
}

/// A reaction plays from any state but a held pose, and ends in idle.
void SimpleSkeletonStateAnimator::setTrigger(const std::string& name) {
  if (!m_stateSkeleton || !m_stateSkeleton->hasAnimation(name)) return;
  if (!IsMovable() && _onceAnimation.empty()) return;
  // Walking is switched off here, so the reaction ends in idle and not in the walk that it broke
  // off.
  _flags["move"] = false;
  _onceAnimation = name;
  enter(name, name, false);
}

void SimpleSkeletonStateAnimator::setBool(const std::string& name, bool value) {
  // An unchanged flag stops here, so DoMove can send the move flag on every update without ending
  // a reaction or restarting the walk.
  if (_flags[name] == value) return;
  _flags[name] = value;
  _onceAnimation.clear();
  if (_isReady) settle();
}

void SimpleSkeletonStateAnimator::settle() {
  // A held pose wins over walking: the first flag on other than "move".
  for (const auto& [name, on] : _flags) {
    if (on && name != "move" && m_stateSkeleton && m_stateSkeleton->hasAnimation(name)) return enter(name, name, true);
  }
  if (_flags["move"]) return enter(MoveState, "move", true);
  enter(IdleState, "idle", true);
}

void SimpleSkeletonStateAnimator::enter(const std::string& state, const std::string& animation, bool loop) {
  _state = state;
  if (!m_stateSkeleton || !m_stateSkeleton->figure()) return;
  const auto entry = m_stateSkeleton->current(0);
  // A loop that is already playing goes on; playing it again would jump back to its beginning.
  if (loop && entry && entry->name == animation && entry->loops) return;
  if (m_stateSkeleton->hasAnimation(animation)) m_stateSkeleton->play(0, animation, loop);
}

// ---- the direct animator ----

void SimpleSkeletonAnimator::onStart() {
  skelAnim = object().get<engine::Skeleton>();
  for (const auto& data : animDataList) animDataDict[data.dataKey] = data;
}

// The value is the width as well as the direction: -1 mirrors the object, while 0 would flatten
// it.
void SimpleSkeletonAnimator::SetFlip(int dir) { object().scale.x = static_cast<float>(dir); }

void SimpleSkeletonAnimator::PlayAnim(const std::string& key, bool, float playSpd) {
  const auto found = animDataDict.find(key);
  // curAnimData points into animDataDict, so a repeated key is recognised by its address and the
  // animation is not started over.
  if (found == animDataDict.end() || &found->second == curAnimData || !skelAnim) return;
  const SimpleAnimData& data = found->second;
  curAnimData = &data;
  if (!skelAnim->hasAnimation(key)) return;
  skelAnim->clearTrack(data.layerIdx);
  const auto entry = skelAnim->play(data.layerIdx, key, data.playType == SimpleAnimData::PlayType::Loop);
  entry->timeScale = playSpd;
  if (data.playType == SimpleAnimData::PlayType::Once && skelAnim->hasAnimation("idle"))
    skelAnim->queue(data.layerIdx, "idle", true);
  if (data.playType == SimpleAnimData::PlayType::End && data.layerIdx > 0) skelAnim->clearTrack(data.layerIdx);
}

void SimpleSkeletonAnimator::PlayAnim(const SimpleAnimData& animData, bool flag, float playSpd) {
  PlayAnim(animData.dataKey, flag, playSpd);
}

void SimpleSkeletonAnimator::InitSkeleton() {
  if (!skelAnim) return;
  skelAnim->onStarted.add(this, &SimpleSkeletonAnimator::OnSkeletonStart);
  skelAnim->onCompleted.add(this, &SimpleSkeletonAnimator::OnSkeletonComplete);
  skelAnim->onInterrupted.add(this, &SimpleSkeletonAnimator::OnSkeletonInterrupt);
  skelAnim->onEnded.add(this, &SimpleSkeletonAnimator::OnSkeletonEnd);
}

std::string SimpleSkeletonAnimator::GetCurAnimName(int track) const {
  const auto entry = skelAnim ? skelAnim->current(track) : nullptr;
  return entry ? entry->name : std::string();
}

bool SimpleSkeletonAnimator::hasAnimation(const std::string& key) const {
  return skelAnim && skelAnim->hasAnimation(key);
}

// ---- the badge ----

void GuildPlayerStateObject::SetPlayerState(int state) {
  // States count from 1 and the sprites from 0. With five sprites, state 5 shows the last one,
  // while 0 and 6 hide the badge.
  const bool shown = state >= 1 && state <= static_cast<int>(m_stateSprites.size());
  if (m_stateObject) m_stateObject->setActive(shown);
  if (shown && m_stateSpr) m_stateSpr->sprite = m_stateSprites[state - 1];
}

// ---- the captain ----

const std::vector<std::string> GuildLobbyCaptainUnit::reactionAnimList{
    "greet",    "promote",         "clap",          "lookaround",    "sit_ground", "sit_drink", "eat",    "scratch",
    "chesthit", "tremble_despair", "tremble_kneel", "tremble_point", "angry",      "cheer",     "depress"};

namespace {

/// The captain's own animations by the names that the lobby asks for.
std::vector<SimpleAnimData> captainAnimations() {
  std::vector<SimpleAnimData> list{{"move", "move", 0, SimpleAnimData::PlayType::Loop}};
  for (const auto& reaction : GuildLobbyCaptainUnit::reactionAnimList)
    list.push_back({reaction, reaction, 0, SimpleAnimData::PlayType::Once});
  return list;
}

}  // namespace

GuildLobbyCaptainUnit& GuildLobbyCaptainUnit::create(engine::Object& parent,
                                                     const std::vector<engine::Sprite>& stateSprites) {
  // The figure is a child of its own, apart from name and badge, and the state animator flips only
  // its skeleton, so a turn does not mirror the name.
  auto& object = parent.createChild("LobbyCaptain");
  auto& figure = object.createChild("figure");
  auto& skeleton = figure.add<engine::Skeleton>();
  skeleton.sortingLayer = engine::SortingLayer::field_unit;
  auto& animator = figure.add<SimpleSkeletonStateAnimator>();
  animator.animDataList = captainAnimations();
  animator.m_stateSkeleton = &skeleton;

  auto& name = object.createChild("name");
  name.position = {0, 1.55f, 0};
  auto& text = name.add<engine::TextRenderer>();
  text.sortingLayer = engine::SortingLayer::text;
  text.style.size = 2.0f;
  text.style.topColor = text.style.bottomColor = engine::Color::rgb(0xfff6df);

  auto& badge = object.createChild("badge");
  badge.position = {0, 1.95f, 0};
  auto& state = object.add<GuildPlayerStateObject>();
  state.m_stateObject = &badge;
  state.m_stateSpr = &badge.add<engine::SpriteRenderer>();
  state.m_stateSpr->sortingLayer = engine::SortingLayer::text;
  state.m_stateSprites = stateSprites;

  auto& collider = object.add<engine::Collider>();
  collider.box = {-0.35f, 0, 0.7f, 1.35f};
  object.add<GuildLobbyHit>(GuildLobbyTag::Unit);

  auto& unit = object.add<GuildLobbyCaptainUnit>();
  unit._skeleton = &skeleton;
  unit.m_skeletonAnimator = &animator;
  unit.m_playerNameTxt = &text;
  unit.m_playerStateObj = &state;
  return unit;
}

void GuildLobbyCaptainUnit::onAttached() {
  actionLockTime = 0;
  // The first wait is random, so members who arrive together do not all set off at the same
  // moment.
  nextMoveTime += Random::shared().range(15.0f, 30.0f);
  destPos = object().position;
}

void GuildLobbyCaptainUnit::onUpdate() {
  const auto delta = static_cast<float>(engine::Clock::delta());
  if (actionLockTime > 0) actionLockTime = std::max(0.0f, actionLockTime - delta);
  if (movingState) DoMove(delta);
  if (!isPlayer) UpdateNPC(delta);
}

void GuildLobbyCaptainUnit::InitCaptain(const Ref<CaptainView>&, const std::string& name, int lobbyState,
                                        bool isPlayerUnit) {
  isPlayer = isPlayerUnit;
  // The player's unit shows neither name nor badge here and returns before playerState is set.
  if (isPlayer) {
    object().name = "LobbyCaptain_player";
    m_playerNameTxt->object().setActive(false);
    m_playerStateObj->SetPlayerState(0);
    return;
  }
  object().name = "LobbyCaptain_" + name;
  playerState = lobbyState;
  m_playerNameTxt->text = name;
  m_playerNameTxt->object().setActive(true);
  m_playerStateObj->SetPlayerState(lobbyState);
}

void GuildLobbyCaptainUnit::InitCaptain(const Ref<PlayerGuild>& player, bool isPlayerUnit) {
  isPlayer = isPlayerUnit;
  if (!player) {
    m_playerNameTxt->object().setActive(false);
    m_playerStateObj->SetPlayerState(0);
    return;
  }
  m_playerNameTxt->text = player->player_name;
  // In this overload the player's unit keeps its badge and hides only the name.
  m_playerNameTxt->object().setActive(!isPlayer);
  m_playerStateObj->SetPlayerState(player->lobby_state_id);
  playerState = player->lobby_state_id;
}

void GuildLobbyCaptainUnit::setMoving(bool moving) {
  movingState = moving;
  PlayAnim("move", moving, 1);
}

void GuildLobbyCaptainUnit::DoMove(float delta) {
  const float speed = isPlayer ? PLAYER_MOVE_SPD : NPC_MOVE_SPD;
  const float step = speed * delta;
  const engine::Vec2 here = flat(object().position);
  const engine::Vec2 there = flat(destPos);
  const float left = distance2D(here, there);
  // Moves by the share of the distance that the step covers: with 0.2 left and a step of 0.05 it
  // goes a quarter of the way. Taking the target itself once the step reaches it prevents
  // overshooting and a division by zero.
  const engine::Vec2 next = left <= step ? there : here + (there - here) * (step / left);
  SetPosition(next.x, next.y, 0);
  // Within 0.1 counts as arrived. From 0.12 away a step of 0.05 leaves 0.07, and the walk ends
  // there without closing the gap; a slot then moves the unit onto its seat.
  setMoving(distance2D(next, there) > 0.1f);
  if (!movingState && targetSlot) SetSlotIn(targetSlot.get());
}

void GuildLobbyCaptainUnit::faceTowards(float x) { SetDir(object().position.x > x ? -1 : 1); }

void GuildLobbyCaptainUnit::SetDestPos(float x, float y, float z) {
  // A seated unit only stands up; the walk itself takes another call. This comes before
  // CheckActionAvailable, so getting up is not held back by it.
  if (curUnitSlot) return SetSlotOut();
  if (!CheckActionAvailable()) return;
  targetSlot = {};
  if (!m_skeletonAnimator->IsMovable()) return;
  destPos = {x, y, z};
  faceTowards(x);
  if (distance2D(flat(object().position), {x, y}) > 0.1f) setMoving(true);
}

void GuildLobbyCaptainUnit::SetDestPos(GuildLobbyUnitSlot& slot) {
  if (curUnitSlot) return SetSlotOut();
  if (!CheckActionAvailable()) return;
  // The slot is not reserved for the walk. usingUnit is set on sitting down, so of two units
  // heading here the first to arrive gets it.
  targetSlot = &slot;
  const engine::Vec2 out = slot.GetOutPos();
  if (distance2D(flat(object().position), out) > 0.2f) {
    destPos = {out.x, out.y, 0};
    faceTowards(out.x);
    setMoving(true);
  } else {
    SetSlotIn(targetSlot.get());
  }
}

void GuildLobbyCaptainUnit::SetSlotIn(GuildLobbyUnitSlot* newSlot) {
  if (!newSlot || newSlot == curUnitSlot.get() || !CheckActionAvailable()) return;
  if (newSlot->usingUnit && newSlot->usingUnit.get() != this) {
    // Taken: the walk ends where it is.
    targetSlot = {};
    return;
  }
  SetActionCooltime(1);
  // The two references are a pair, unit to slot and slot to unit. SetSlotOut clears both, or else
  // the slot would stay taken.
  curUnitSlot = newSlot;
  newSlot->usingUnit = this;
  // Walking ends before the pose is set; a move flag left on beneath it would show again once the
  // pose is released.
  setMoving(false);
  const engine::Vec2 seat = newSlot->GetSetPos();
  SetPosition(seat.x, seat.y, 0);
  destPos = object().position;
  if (newSlot->m_unitDir != 0) SetDir(newSlot->m_unitDir);
  PlayAnim(newSlot->animData, true, 1);
  targetSlot = {};
}

void GuildLobbyCaptainUnit::SetSlotOut() {
  GuildLobbyUnitSlot* slot = curUnitSlot.get();
  if (!slot) return;
  PlayAnim(slot->animData, false, 1);
  const engine::Vec2 out = slot->GetOutPos();
  SetPosition(out.x, out.y, 0);
  destPos = object().position;
  slot->usingUnit = {};
  curUnitSlot = {};
  SetActionCooltime(0.5f);
}

void GuildLobbyCaptainUnit::PlayEmotion(const std::string& key) {
  if (!CheckActionAvailable()) return;
  if (!isPlayer && GuildLobbyMain::instance && GuildLobbyMain::instance->m_playerUnit)
    SetDir(*GuildLobbyMain::instance->m_playerUnit);
  // The walk is given up where it stands. movingState is cleared directly, as a reaction that
  // plays switches the move flag off itself.
  destPos = object().position;
  movingState = false;
  PlayAnim(SimpleAnimData{key, key, 0, SimpleAnimData::PlayType::Once}, true, 1);
  SetActionCooltime(2);
}

/// A member in a state plays its reaction; a state that has none plays any, as a member without a state does.
void GuildLobbyCaptainUnit::PlayRandomEmotion() {
  const int count = static_cast<int>(reactionAnimList.size());
  if (playerState > 0 && playerState < count) return PlayEmotion(reactionAnimList[playerState]);
  PlayEmotion(Random::shared().pick(reactionAnimList));
}

void GuildLobbyCaptainUnit::SetDir(int dir) {
  if (dir == 0) return;
  _dir = dir;
  m_skeletonAnimator->SetFlip(dir);
}

void GuildLobbyCaptainUnit::SetDir(const GuildLobbyCaptainUnit& unit) {
  SetDir(unit.object().position.x > object().position.x ? 1 : -1);
}

// Depth follows the place on the ground: y 3 gives z 0.03. The third argument is not used.
void GuildLobbyCaptainUnit::SetPosition(float x, float y, float) { object().position = {x, y, y * 0.01f}; }

void GuildLobbyCaptainUnit::PlayAnim(const std::string& key, bool flag, float spd) {
  if (key.empty()) return Log::w("PlayAnim key is null or empty");
  m_skeletonAnimator->PlayAnim(key, flag, spd);
}

void GuildLobbyCaptainUnit::PlayAnim(const SimpleAnimData& animData, bool flag, float spd) {
  if (animData.animKey.empty()) return;
  m_skeletonAnimator->PlayAnim(animData, flag, spd);
}

void GuildLobbyCaptainUnit::UpdateNPC(float delta) {
  if (!homeSlot || !GuildLobbyMain::instance || !GuildLobbyMain::instance->m_lobbyBg) return;
  nextMoveTime -= delta;
  if (nextMoveTime > 0 || movingState || !CheckActionAvailable()) return;
  // A seated member gets up now and chooses a goal at a later turn. One more than 0.2 from home
  // returns there about half the time; one already close goes to a random point.
  if (curUnitSlot) {
    SetSlotOut();
  } else if (distance2D(flat(object().position), homeSlot->GetOutPos()) > 0.2f && Random::shared().unit() < 0.5) {
    SetDestPos(*homeSlot);
  } else {
    const engine::Vec2 point = GuildLobbyMain::instance->m_lobbyBg->GetRandomGroundPos();
    SetDestPos(point.x, point.y, 0);
  }
  // Added to what is left, not set: a timer that has run on to -3 during a walk and draws 8 waits
  // 5 seconds more.
  nextMoveTime += Random::shared().range(4.0f, 10.0f);
}
