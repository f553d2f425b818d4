#pragma once

#include <string>

#include "game/combat/scene/CombatBgObject.h"

/// Holds the one loaded background. Without one, requests do nothing.
class CombatBgManager final : public engine::Component {
 public:
  /// Keeps a background that has this key already, and the old one when the new does not load. An empty key resets.
  /// Of two requests the later wins, whichever finishes last.
  engine::Routine loadBgObject(std::string key);
  void ResetBg();
  /// Puts the background's root on the named engine layer. Nothing in the game calls it.
  void SetLayerMask(std::string_view layerName);

  void SetBgFlow(float spd) { forward(&CombatBgObject::SetBgFlow, spd); }
  void PlayBgm() { forward(&CombatBgObject::PlayBgm); }
  void SetStartView(bool flag) { forward(&CombatBgObject::SetStartView, flag); }
  void PlaySkyTowerUpAnim() { forward(&CombatBgObject::PlaySkyTowerUpAnim); }
  void PlaySkyTowerIdleAnim() { forward(&CombatBgObject::PlaySkyTowerIdleAnim); }
  void PlaySkyTowerEnterAnim() { forward(&CombatBgObject::PlaySkyTowerEnterAnim); }

  std::string curResKey;
  Handle<CombatBgObject> bgObject;

 private:
  bool isShowing(const std::string& key) const;

  std::string m_wantedKey;

  template <class Request, class... Args>
  void forward(Request request, Args... args) {
    if (bgObject) std::invoke(request, *bgObject, args...);
  }
};
