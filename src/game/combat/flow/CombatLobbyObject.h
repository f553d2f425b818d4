#pragma once

#include <string>
#include <vector>

#include "base/Json.h"
#include "engine/core/Object.h"
#include "game/data/party/Party.h"

class DummyUnitView;

namespace engine {
class Particles;
class Skeleton;
}  // namespace engine

/// What the party stands on in a lounge. Its unit views are the captain's, then one for each party slot.
class CombatLobbyObject : public engine::Component {
 public:
  void configure(const Json& json);

  /// Loads only the heroes that have changed.
  virtual void SetPlayerPartyView(Party::PartyType partyType);
  virtual engine::Routine PlayCombatEnterAnimation();

  // All on objects below this one.
  std::vector<DummyUnitView*> viewList;
  /// Plays while the party has room. May be null.
  engine::Particles* emptySlotAlarm = nullptr;
};

/// Also shows the player's vessel and the party's familiar.
class CombatLobbyShipObject final : public CombatLobbyObject {
 public:
  void configure(const Json& json);
  void SetPlayerPartyView(Party::PartyType partyType) override;

  engine::Skeleton* m_shipSkeleton = nullptr;
  engine::Skeleton* m_familiarSkeleton = nullptr;
  /// In place of a missing familiar.
  engine::Object* m_familiarAlarmObject = nullptr;
};

/// Opens its gate before a fight.
class ArenaLoungeObject final : public CombatLobbyObject {
 public:
  void configure(const Json& json);
  engine::Routine PlayCombatEnterAnimation() override;

 private:
  engine::Skeleton* skelAnim = nullptr;
  engine::Object* centerTransform = nullptr;
};

/// Holds the one loaded lounge field.
class CombatLobbyManager final : public engine::Component {
 public:
  /// Keeps a field that has this key already, and the old one when the new does not load.
  void LoadFieldObject(const std::string& fieldKey);
  engine::Routine PlayCombatEnter();

  std::string curFieldKey;
  Handle<CombatLobbyObject> combatLobbyObj;
};
