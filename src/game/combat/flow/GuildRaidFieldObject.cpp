/*
 * Shows the vessels of guild mates beside a guild boss fight and swaps them as members come and
 * go. The wanted ids wait in newPlayerList; once a second Follow has them compared with
 * usingDummyDict, frees the vessels of those who are gone and hands free ones to newcomers. Each
 * vessel runs its own entry and exit routines, so it can be given to a new member while the old
 * one is still leaving. EndDummy fills the queue of free vessels, which is why StartDummy begins
 * with it.
 */
#include "game/combat/flow/GuildRaidFieldObject.h"

#include "base/Random.h"
#include "control/ui/UIManager.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Markup.h"
#include "engine/world/ComponentType.h"
#include "game/combat/flow/CombatMain.h"
#include "game/combat/flow/DummyUnitView.h"
#include "game/combat/scene/CombatCameraManager.h"
#include "game/combat/scene/ScenePart.h"
#include "game/data/captain/CaptainView.h"
#include "game/data/guild_boss/GuildBoss.h"
#include "game/data/party/PartyView.h"
#include "game/data/player/PlayerGuild.h"
#include "game/data_set/GuildBossDataSet.h"
#include "game/data_set/GuildDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/VelkorDataSet.h"
#include "util/Locale.h"

namespace {

/// Seconds that a vessel waits before it comes in, and takes to leave.
constexpr double BerthTime = 0.5;

const engine::ComponentType<DummyShipObject> shipType("DummyShipObject");
const engine::ComponentType<GuildRaidFieldObject> fieldType("GuildRaidFieldObject");

}  // namespace

void DummyShipObject::configure(const Json&) { adjustTransform = &engine::resolve(object(), "anchor"); }

void DummyShipObject::SetDummyPlayer(int playerId) {
  // The id stays set until Release, so a berth that is still leaving counts as taken. The newcomer
  // is only noted here and ResetDummy lets him in afterwards; a second call replaces the first.
  if (dummyPlayerId != 0) {
    reservedPlayerId = playerId;
    return;
  }
  dummyPlayerId = playerId;
  startRoutine(SetDummy());
}

// Builds the vessel and its crew, waits, then brings it in. The early exits keep dummyPlayerId
// set, so the berth stays taken until ResetDummyPlayer releases it.
engine::Routine DummyShipObject::SetDummy() {
  const auto member = GuildDataSet::getGuildMember(dummyPlayerId);
  if (!member) co_return Log::w(fmt::format("DummyShipObject :: guildmember {} is null. returned", dummyPlayerId));
  adjustTransform->position = {-CombatMain::cameraManager()->GetRaidScreenWidthDiff()};
  // An id below 1 falls back to vessel 1.
  const auto key = VelkorDataSet::GetVelkorSidePrefab(std::max(1, member->captainView->velkor_id));
  shipAnimator = loadScenePart<engine::Animator>(key, *adjustTransform);
  if (!shipAnimator) co_return;

  viewList = shipAnimator->object().getAllInChildren<DummyUnitView>();
  viewList.at(0)->SetDummyCaptain(member->captainView);
  if (const auto party = GuildBossDataSet::GetGuildBossPartyView(dummyPlayerId)) {
    // View 0 belongs to the captain, so heroes are shifted by one and both lists set the limit.
    // With four views, slots 0 to 2 fill views 1 to 3 and a fourth hero is left out.
    for (int slot = 0; slot < countOf(party->heroList) && slot + 1 < countOf(viewList); ++slot) {
      viewList[slot + 1]->SetDummyHero(party->heroList[slot]->hero_id, party->heroList[slot]->set_skin);
    }
  }
  co_await engine::seconds(BerthTime);

  shipAnimator->setTrigger("active");
  Announce("GUILDBOSS.BOARD_MSG_ENTER");
  isActive = true;
  // Calls to attack during the wait were dropped because isActive was still false, so the crew
  // joins a running battle here.
  if (CombatMain::isPlaying()) PlayCombatAnimation();
}

void DummyShipObject::ResetDummyPlayer(bool immediate) {
  // This must come first: an entry still waiting would otherwise go on with a vessel that Release
  // has destroyed.
  stopAllRoutines();
  reservedPlayerId = 0;
  // Only a vessel that has come in leaves with its animation. One still entering, or already on
  // its way out, is removed at once.
  if (std::exchange(isActive, false) && !immediate) {
    startRoutine(ResetDummy());
  } else {
    Release();
  }
}

engine::Routine DummyShipObject::ResetDummy() {
  // Must run before Release, because the name is looked up through dummyPlayerId.
  Announce("GUILDBOSS.BOARD_MSG_EXIT");
  shipAnimator->setTrigger("deactive");
  co_await engine::seconds(BerthTime);
  Release();
  // Release has set dummyPlayerId to 0, so this call starts an entry instead of reserving again.
  if (reservedPlayerId != 0) SetDummyPlayer(std::exchange(reservedPlayerId, 0));
}

void DummyShipObject::Release() {
  if (const auto vessel = std::exchange(shipAnimator, nullptr)) vessel->object().destroy();
  // The views sit on the vessel that was just destroyed, so their pointers must go with it.
  viewList.clear();
  dummyPlayerId = 0;
}

void DummyShipObject::Announce(std::string_view textKey) const {
  if (const auto member = GuildDataSet::getGuildMember(dummyPlayerId)) {
    UIManager::PlayGuildBossToast(Locale::getValue(textKey, ui::Markup::escape(member->player_name)));
  }
}

void DummyShipObject::PlayOnCrew(void (DummyUnitView::*play)()) {
  if (isActive) std::ranges::for_each(viewList, play);
}

void DummyShipObject::PlayCombatAnimation() { PlayOnCrew(&DummyUnitView::PlayCombatAnimation); }
void DummyShipObject::PlayIdleAnimation() { PlayOnCrew(&DummyUnitView::PlayIdle); }
void DummyShipObject::PlayWiningAnimation() { PlayOnCrew(&DummyUnitView::PlayWin); }

void DummyShipObject::PlayHitAnimation() {
  if (isActive) shipAnimator->setTrigger("hit");
}

void GuildRaidFieldObject::configure(const Json&) { dummyShipList = object().getAllInChildren<DummyShipObject>(); }

void GuildRaidFieldObject::StartDummy() {
  EndDummy(true);
  object().setWorldPosition({0, CombatMain::cameraManager()->CalcGuildBossCamY()});
  FollowJoinedMembers();
  startRoutine(Follow());
}

void GuildRaidFieldObject::FollowJoinedMembers() {
  const auto fight = GuildBossDataSet::GetGuildBoss();
  if (!fight) return Log::w("GuildBossDataSet.GetGuildBoss() is null!!");
  UpdateEntryPlayer(mapped(fight->joinMemberList, &GuildBossJoinMember::player_id));
}

engine::Routine GuildRaidFieldObject::Follow() {
  for (;;) {
    co_await engine::seconds(1);
    UpdateDummyPlayers();
  }
}

void GuildRaidFieldObject::UpdateDummyPlayers() {
  // Leavers go first, so that their berths can be given away in the same pass.
  for (const int id : keysOf(usingDummyDict)) {
    if (contains(newPlayerList, id)) continue;
    DummyShipObject* freed = usingDummyDict.extract(id).mapped();
    freed->ResetDummyPlayer(false);
    // Freed vessels join the back of the queue, so those that have been empty longer are used
    // first.
    dummyShipEntry.push_back(freed);
  }
  for (const int id : newPlayerList) {
    // Members without a berth stay in newPlayerList and are tried again on the next pass.
    if (dummyShipEntry.empty()) return;
    // The player gets no vessel here, and an id that is listed twice is already in the dictionary
    // the second time.
    if (id == 0 || id == PlayerDataSet::player()->id || usingDummyDict.contains(id)) continue;
    usingDummyDict[id] = dummyShipEntry.front();
    dummyShipEntry.pop_front();
    usingDummyDict[id]->SetDummyPlayer(id);
  }
}

void GuildRaidFieldObject::EndDummy(bool isImmediate) {
  StopDummy();
  for (auto* ship : dummyShipList) ship->ResetDummyPlayer(isImmediate);
  // Every vessel counts as free at once, even one that is still leaving; SetDummyPlayer makes the
  // next member wait for it.
  dummyShipEntry.assign(dummyShipList.begin(), dummyShipList.end());
  usingDummyDict.clear();
  newPlayerList.clear();
}

void GuildRaidFieldObject::StartRandomShow() {
  StartDummy();
  startRoutine(UpdateRandomPlayer());
}

engine::Routine GuildRaidFieldObject::UpdateRandomPlayer() {
  for (;;) {
    auto ids = mapped(GuildDataSet::getGuildMemberList(), &PlayerGuild::player_id);
    Random::shared().shuffle(ids);
    // After the shuffle this keeps a random choice, at most one member for each vessel. If the
    // player is among them, one vessel stays free.
    ids.resize(std::min(ids.size(), dummyShipList.size()));
    UpdateEntryPlayer(std::move(ids));
    UpdateDummyPlayers();
    co_await engine::seconds(Random::shared().range(5.f, 15.f));
  }
}

void GuildRaidFieldObject::PlayWinningAnimation() {
  // Without this, Follow could still exchange vessels while the others celebrate.
  StopDummy();
  ForEachShip(&DummyShipObject::PlayWiningAnimation);
}

void GuildRaidFieldObject::ForEachShip(void (DummyShipObject::*play)()) { std::ranges::for_each(dummyShipList, play); }
