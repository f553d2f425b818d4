#pragma once

#include <deque>
#include <map>
#include <vector>

#include "base/Json.h"
#include "engine/core/Object.h"

class DummyUnitView;

namespace engine {
class Animator;
}

/// One berth at the screen's edge, for the vessel of a guild mate with that member's captain and heroes on it.
class DummyShipObject final : public engine::Component {
 public:
  void configure(const Json& json);

  /// While the last member is still leaving, the new one waits for that.
  void SetDummyPlayer(int playerId);
  /// Also calls off an entry that is under way.
  void ResetDummyPlayer(bool immediate);

  // Nothing until the entry has finished.
  void PlayCombatAnimation();
  void PlayIdleAnimation();
  void PlayWiningAnimation();
  void PlayHitAnimation();

  bool isActive = false;
  /// 0 for none.
  int dummyPlayerId = 0;
  /// The captain's, then one for each party slot.
  std::vector<DummyUnitView*> viewList;

 private:
  engine::Routine SetDummy();
  engine::Routine ResetDummy();
  void Release();
  void Announce(std::string_view textKey) const;
  void PlayOnCrew(void (DummyUnitView::*play)());

  engine::Object* adjustTransform = nullptr;
  Handle<engine::Animator> shipAnimator;
  int reservedPlayerId = 0;
};

/// The guild mates who fight the guild boss at the same time. They are only for show.
class GuildRaidFieldObject final : public engine::Component {
 public:
  void configure(const Json& json);

  /// Shows the field with the members who have joined, and follows the member list from now on.
  void StartDummy();
  /// Takes the members from the guild's boss record.
  void FollowJoinedMembers();
  /// Acts within a second.
  void UpdateEntryPlayer(std::vector<int> ids) { newPlayerList = std::move(ids); }
  void UpdateDummyPlayers();
  /// The vessels keep what they show.
  void StopDummy() { stopAllRoutines(); }
  void EndDummy(bool isImmediate);
  /// For developers: guild mates come and go at random, without a fight.
  void StartRandomShow();

  void PlayAttack() { ForEachShip(&DummyShipObject::PlayCombatAnimation); }
  void PlayIdleAnimation() { ForEachShip(&DummyShipObject::PlayIdleAnimation); }
  void PlayHitAnimation() { ForEachShip(&DummyShipObject::PlayHitAnimation); }
  void PlayWinningAnimation();

  std::vector<DummyShipObject*> dummyShipList;

 private:
  engine::Routine Follow();
  engine::Routine UpdateRandomPlayer();
  void ForEachShip(void (DummyShipObject::*play)());

  /// The free vessels.
  std::deque<DummyShipObject*> dummyShipEntry;
  /// By member.
  std::map<int, DummyShipObject*> usingDummyDict;
  std::vector<int> newPlayerList;
};
