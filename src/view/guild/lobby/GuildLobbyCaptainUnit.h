#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Object.h"

namespace engine {
class Skeleton;
class SpriteRenderer;
class TextRenderer;
struct TrackEntry;
}  // namespace engine

struct CaptainView;
struct PlayerGuild;
class GuildLobbyUnitSlot;

/// One animation that a figure in the lobby can be asked for by name.
struct SimpleAnimData {
  enum class PlayType { Once = 0, Loop = 1, End = 2 };

  std::string dataKey;
  std::string animKey;
  int layerIdx = 0;
  PlayType playType = PlayType::Once;
};

/// Base of the lobby's animators: each does nothing until a kind of animator says how.
class SkeletonBaseAnimator : public engine::Component {
 public:
  virtual void SetFlip(int) {}
  virtual void PlayAnim(const std::string&, bool, float) {}
  virtual void PlayAnim(const SimpleAnimData&, bool, float) {}
};

/// Plays a captain's animations through a small state machine of its own: "idle_general" and "move_general" (while
/// the flag "move" is on) are the states in which he can be ordered about; a trigger plays a reaction once and returns;
/// a flag of a slot's pose holds that pose while it is on.
class SimpleSkeletonStateAnimator final : public SkeletonBaseAnimator {
 public:
  static constexpr auto IdleState = "idle_general";
  static constexpr auto MoveState = "move_general";

  std::vector<SimpleAnimData> animDataList;
  engine::Skeleton* m_stateSkeleton = nullptr;

  void onStart() override;
  void onAnimate() override;

  void SetFlip(int dir) override;
  void PlayAnim(const std::string& key, bool flag, float spd) override;
  void PlayAnim(const SimpleAnimData& animData, bool flag, float spd) override;

  bool IsMovable() const { return _state == IdleState || _state == MoveState; }
  const std::string& stateName() const { return _state; }

  // The machine's own parameters.
  void setTrigger(const std::string& name);
  void setBool(const std::string& name, bool value);

 private:
  void enter(const std::string& state, const std::string& animation, bool loop);
  /// Where the machine rests when nothing holds it.
  void settle();

  std::map<std::string, SimpleAnimData> animDataDict;
  std::map<std::string, bool> _flags;
  std::string _state = IdleState;
  /// The reaction that plays once; the machine settles when it has played.
  std::string _onceAnimation;
  bool _isReady = false;
};

/// Plays a figure's animations on its tracks directly, for a figure with no state machine.
class SimpleSkeletonAnimator final : public SkeletonBaseAnimator {
 public:
  std::vector<SimpleAnimData> animDataList;

  void onStart() override;

  void SetFlip(int dir) override;
  void PlayAnim(const std::string& key, bool flag, float playSpd) override;
  void PlayAnim(const SimpleAnimData& animData, bool flag, float playSpd) override;

  /// Hooks the notices of the figure's tracks to the handlers below. Nothing in the game calls it.
  void InitSkeleton();
  std::string GetCurAnimName(int track) const;
  bool hasAnimation(const std::string& key) const;

  virtual void OnSkeletonStart(const engine::TrackEntry&) {}
  virtual void OnSkeletonComplete(const engine::TrackEntry&) {}
  virtual void OnSkeletonInterrupt(const engine::TrackEntry&) {}
  virtual void OnSkeletonEnd(const engine::TrackEntry&) {}
  virtual void OnSkeletonEvent(const engine::TrackEntry&, const std::string&) {}

 private:
  std::map<std::string, SimpleAnimData> animDataDict;
  const SimpleAnimData* curAnimData = nullptr;
  engine::Skeleton* skelAnim = nullptr;
};

/// The badge over a member's captain that shows his lobby state.
class GuildPlayerStateObject final : public engine::Component {
 public:
  engine::Object* m_stateObject = nullptr;
  engine::SpriteRenderer* m_stateSpr = nullptr;
  /// State n shows entry n - 1.
  std::vector<engine::Sprite> m_stateSprites;

  /// 0 hides the badge, and so does a state that has no sprite.
  void SetPlayerState(int state);
};

/// A captain in the lobby: the player's own, whom taps lead about, or a member's, who keeps to his place.
class GuildLobbyCaptainUnit final : public engine::Component {
 public:
  static constexpr float PLAYER_MOVE_SPD = 1.0f;
  static constexpr float NPC_MOVE_SPD = 0.75f;
  /// What a captain plays when he is tapped; a member in lobby state n plays entry n.
  static const std::vector<std::string> reactionAnimList;

  engine::Vec3 destPos;
  SimpleSkeletonStateAnimator* m_skeletonAnimator = nullptr;
  engine::TextRenderer* m_playerNameTxt = nullptr;
  GuildPlayerStateObject* m_playerStateObj = nullptr;
  Handle<GuildLobbyUnitSlot> targetSlot;
  Handle<GuildLobbyUnitSlot> curUnitSlot;
  /// A member wanders from and back to this slot.
  Handle<GuildLobbyUnitSlot> homeSlot;
  float nextMoveTime = 0;
  float actionLockTime = 0;
  int playerState = 0;
  bool isPlayer = false;

  /// Builds a captain under `parent`: figure, name, badge and a collider to tap.
  static GuildLobbyCaptainUnit& create(engine::Object& parent, const std::vector<engine::Sprite>& stateSprites);

  void onAttached() override;
  void onUpdate() override;

  void InitCaptain(const Ref<CaptainView>& view, const std::string& name, int lobbyState, bool isPlayer);
  void InitCaptain(const Ref<PlayerGuild>& player, bool isPlayer);

  void SetDestPos(float x, float y, float z);
  void SetDestPos(GuildLobbyUnitSlot& slot);
  void SetSlotIn(GuildLobbyUnitSlot* newSlot);
  void SetSlotOut();

  void PlayEmotion(const std::string& key);
  void PlayRandomEmotion();

  void SetDir(int dir);
  void SetDir(const GuildLobbyCaptainUnit& unit);
  void SetPosition(float x, float y, float z);

  void PlayAnim(const std::string& key, bool flag, float spd);
  void PlayAnim(const SimpleAnimData& animData, bool flag, float spd);

  bool CheckActionAvailable() const { return actionLockTime <= 0; }
  void SetActionCooltime(float seconds) { actionLockTime = seconds; }
  /// Nothing in the game calls it.
  bool isMoving() const { return movingState; }
  void setMoving(bool moving);
  /// A member's step about the hall: out of his place, to a point of the floor, and home again.
  void UpdateNPC(float delta);

  engine::Skeleton& skeleton() const { return *_skeleton; }
  /// Which way he faces: 1 right, -1 left.
  int dir() const { return _dir; }

 private:
  void DoMove(float delta);
  void faceTowards(float x);

  engine::Skeleton* _skeleton = nullptr;
  bool movingState = false;
  int _dir = 1;
};
