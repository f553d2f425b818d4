#pragma once

#include <string>

#include "game/combat/scene/CombatFieldObject.h"

/// Holds the one loaded field.
class CombatFieldManager final : public engine::Component {
 public:
  /// Keeps a field that has this key already, and the old one when the new does not load. An empty key only resets.
  /// Of two requests the later wins, whichever finishes last.
  engine::Routine LoadFieldObject(std::string shipKey, Handle<engine::Object> playerUnitLayer,
                                  Handle<engine::Object> enemyUnitLayer);
  /// Destroys the field. The battle's unit layers outlive it.
  void ResetField();
  /// Puts the field's root on the named engine layer; its children keep theirs. Nothing in the game calls it.
  void SetLayerMask(std::string_view layerName);

  std::string curShipKey;
  Handle<CombatFieldObject> combatFieldObj;

 private:
  bool isShowing(const std::string& shipKey) const;

  std::string m_wantedKey;
  std::vector<Handle<engine::Object>> _unitLayers;
};
