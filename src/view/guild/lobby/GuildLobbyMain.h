#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "view/guild/lobby/GuildLobbyCaptainUnit.h"

struct PlayerGuild;

/// What a tap in the hall can land on.
enum class GuildLobbyTag { Ground, Object, Unit };

/// Names what its object's collider is, for the lobby's taps.
class GuildLobbyHit final : public engine::Component {
 public:
  explicit GuildLobbyHit(GuildLobbyTag tag) : tag(tag) {}
  GuildLobbyTag tag;
};

/// A place that a captain can take: a seat on furniture, or a spot to stand in.
class GuildLobbyUnitSlot final : public engine::Component {
 public:
  /// Children of the slot's object: where a captain is in the slot, and where he steps out to.
  engine::Object* m_setPos = nullptr;
  engine::Object* m_outPos = nullptr;
  engine::Vec2 m_setPosition;
  engine::Vec2 m_outPosition;
  /// 1 faces right, -1 left, 0 keeps the facing.
  int m_unitDir = 0;
  SimpleAnimData animData;
  Handle<GuildLobbyCaptainUnit> usingUnit;

  /// Makes a slot under `parent` at `setPos`, stepping out to `outPos` (both in the parent's space).
  static GuildLobbyUnitSlot& create(engine::Object& parent, std::string name, engine::Vec2 setPos, engine::Vec2 outPos,
                                    int dir, SimpleAnimData pose);

  /// Reads the two positions; the slot's object must be in place.
  void ReadPositions();
  engine::Vec2 GetSetPos() const { return m_setPosition; }
  engine::Vec2 GetOutPos() const { return m_outPosition; }
};

/// The hall: its floor, its furniture with their seats, and the spots to stand in.
class GuildLobbyBG final : public engine::Component {
 public:
  std::vector<GuildLobbyUnitSlot*> m_unitSlotList;
  std::vector<GuildLobbyUnitSlot*> m_furnitureSlotList;
  GuildLobbyUnitSlot* m_startSlot = nullptr;
  engine::Object* m_groundCollider = nullptr;

  void onAttached() override;

  /// A point in the middle 80 % of the floor, around its centre.
  engine::Vec2 GetRandomGroundPos() const;
  /// The first seat that no captain holds, or null. Nothing in the game calls it.
  GuildLobbyUnitSlot* GetAvailableFurnitureSlot() const;
  /// The floor's box, in world units.
  engine::Rect groundBox() const;
};

/// The root of the guild lobby's scene, loaded behind the guild's page: the player's captain, whom the camera follows
/// and taps lead about the hall, and a captain for each member who finds a place. Nothing here talks to the server.
class GuildLobbyMain final : public engine::Component {
 public:
  static constexpr auto Layer = "GuildLobby";

  /// Empty while the scene is not loaded.
  static inline Handle<GuildLobbyMain> instance;

  GuildLobbyBG* m_lobbyBg = nullptr;
  Handle<GuildLobbyCaptainUnit> m_playerUnit;
  std::vector<GuildLobbyCaptainUnit*> m_captainUnitList;
  /// The floor's listener; what it would do with a captain and a tap.
  std::function<void(GuildLobbyCaptainUnit&)> m_groundCallback;

  void onAttached() override;
  void onStart() override;
  void onLateUpdate() override;
  void onDestroyed() override;

  /// Ends the overlay under which the hall fills.
  static void LeaveGuildLobby();

  /// The press of a pointer at a point of the display, as a tap in the hall.
  void HandleTouch(engine::Vec2 point);
  /// The point of the display where a point of the hall shows. Nothing in the game calls it: tests tap there.
  engine::Vec2 screenPointOf(engine::Vec2 world) const;
  /// Whether every member who has a place has his captain. Nothing in the game calls it: tests wait for it.
  bool isEntered() const { return _isEntered; }
  /// The member's captain, or null.
  GuildLobbyCaptainUnit* captainOf(const std::string& playerName) const;

  /// The members in the order in which they take places: those without a state first, to the seats, the latest
  /// login first; then the rest, standing, as many as there are spots.
  struct Placement {
    std::vector<Ref<PlayerGuild>> seated;
    std::vector<Ref<PlayerGuild>> standing;
  };
  static Placement Place(RefList<PlayerGuild> members, int seatCount, int spotCount);

 private:
  static engine::Routine EnterGuildLobby(Handle<GuildLobbyMain> self);
  GuildLobbyCaptainUnit& MakeCaptain(const Ref<CaptainView>& view);
  bool IsPointerOverUIObject(engine::Vec2 point) const;
  void OnPointerDown(engine::Vec2 point);

  engine::Object* _camera = nullptr;
  engine::Object* _units = nullptr;
  std::vector<engine::Sprite> _stateSprites;
  bool _isEntered = false;
};
