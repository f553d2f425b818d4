/*
 * Dresses the lounge's field with the player's current party and plays the move into combat. The
 * manager holds one field at a time and swaps it when the key changes. The base field places
 * captain and heroes, the ship adds hull and familiar, and the arena replaces the entry animation
 * with one of its own.
 */
#include "game/combat/flow/CombatLobbyObject.h"

#include "engine/animation/Skeleton.h"
#include "engine/world/ComponentType.h"
#include "engine/world/Particles.h"
#include "game/combat/flow/CombatLobbyMain.h"
#include "game/combat/flow/DummyUnitView.h"
#include "game/combat/scene/CombatCameraManager.h"
#include "game/combat/scene/ScenePart.h"
#include "game/data/captain/PlayerCaptain.h"
#include "game/data/familiar/Familiar.h"
#include "game/data/familiar/FamiliarModel.h"
#include "game/data/hero/Hero.h"
#include "game/data_set/FamiliarDataSet.h"
#include "game/data_set/PartyDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/VelkorDataSet.h"

namespace {

const engine::ComponentType<CombatLobbyObject> type("CombatLobbyObject");
const engine::ComponentType<CombatLobbyShipObject> shipType("CombatLobbyShipObject");
const engine::ComponentType<ArenaLoungeObject> arenaType("ArenaLoungeObject");

std::string figureOf(const Familiar& familiar) {
  const auto skin = FamiliarDataSet::getCurrentSkin();
  // The current skin wins over the familiar's own figure.
  return skin ? skin->getModel()->skeleton_key : familiar.GetBaseSkeletonKey();
}

}  // namespace

void CombatLobbyObject::configure(const Json& json) {
  viewList = object().getAllInChildren<DummyUnitView>();
  emptySlotAlarm = engine::linked<engine::Particles>(object(), json["alarm"]);
}

void CombatLobbyObject::SetPlayerPartyView(Party::PartyType partyType) {
  // The order of the views matters: the first is the captain's, and the heroes follow in party
  // order.
  viewList.at(0)->SetDummyCaptain(PlayerDataSet::GetPlayerCaptain()->captainView);
  // Starts at 1 for the captain, who is not in the hero list.
  int standing = 1;
  int slot = 0;
  for (const auto& hero : PartyDataSet::GetPartyHeroList(partyType, Party::MemberType::Battle)) {
    // An empty place still uses up its view, so the heroes behind it keep their positions.
    viewList.at(++slot)->SetDummyHero(hero->hero_id, hero->set_skin);
    standing += hero->hero_id != 0;
  }
  // With hero ids 7, 0 and 9, three are standing; four unlocked slots then start the alarm, three
  // clear it.
  if (emptySlotAlarm) standing < PartyDataSet::GetUnlockSlotCount() ? emptySlotAlarm->play() : emptySlotAlarm->clear();
}

// The plain entry lasts a single frame.
engine::Routine CombatLobbyObject::PlayCombatEnterAnimation() { co_await engine::nextFrame(); }

void CombatLobbyShipObject::configure(const Json& json) {
  CombatLobbyObject::configure(json);
  m_shipSkeleton = engine::linked<engine::Skeleton>(object(), "hull");
  m_familiarSkeleton = engine::linked<engine::Skeleton>(object(), "familiar");
  m_familiarAlarmObject = &engine::resolve(object(), "familiar_alarm");
}

void CombatLobbyShipObject::SetPlayerPartyView(Party::PartyType partyType) {
  showFigure(*m_shipSkeleton, VelkorDataSet::GetCurrentVelkorSkeleton());
  const auto familiar = PartyDataSet::GetPartyFamiliar(partyType);
  // Without a familiar the figure is not even tried; one that cannot be shown is hidden as well.
  // The alarm below depends only on whether the party has a familiar.
  m_familiarSkeleton->object().setActive(familiar && showFigure(*m_familiarSkeleton, figureOf(*familiar)));
  m_familiarAlarmObject->setActive(!familiar);
  CombatLobbyObject::SetPlayerPartyView(partyType);
}

void ArenaLoungeObject::configure(const Json& json) {
  CombatLobbyObject::configure(json);
  skelAnim = engine::linked<engine::Skeleton>(object(), json["gate"]);
  centerTransform = &engine::resolve(object(), "center");
}

engine::Routine ArenaLoungeObject::PlayCombatEnterAnimation() {
  // Read before the waits, so the zoom needs nothing more from this object.
  const engine::Vec3 center = centerTransform->worldPosition();
  const auto cameras = CombatLobbyMain::instance->lobbyCameraManager;
  cameras->ShakeCamera(0.25f, 1);
  if (skelAnim) skelAnim->play(1, "open", false);
  co_await engine::seconds(2);
  // Checked again because the lounge may have been unloaded during the two seconds.
  if (cameras) cameras->SetStageZoomInCamera(true, center.x, center.y, 1);
  co_await engine::seconds(0.5);
}

void CombatLobbyManager::LoadFieldObject(const std::string& fieldKey) {
  // Loads before the old field is destroyed. If the key is unchanged or loading fails, the present
  // field and its key stay, so a failed key can be tried again.
  auto* loaded = fieldKey == curFieldKey ? nullptr : loadScenePart<CombatLobbyObject>(fieldKey, object());
  if (!loaded) return;
  if (combatLobbyObj) combatLobbyObj->object().destroy();
  combatLobbyObj = loaded;
  curFieldKey = fieldKey;
}

engine::Routine CombatLobbyManager::PlayCombatEnter() {
  // Without a field this finishes at once and the caller goes straight on.
  if (combatLobbyObj) co_await combatLobbyObj->PlayCombatEnterAnimation();
}
