/*
 * Drives the battle from one update: the state machine runs first, then, only while m_playState is
 * set, the battle clock, the two groups and the familiar. A battle is set up in steps that load
 * the field, fill both groups and finish with SetStagePlay, which sets the deadline and starts
 * play. A timeout, a cleared stage and giving up all end in EndBattle, which hands the outcome to
 * the current state. The static functions reach the battle through instance; some fall back to
 * defaults without one, while others need it to exist.
 */
#include "game/combat/flow/CombatMain.h"

#include "control/sound/SoundManager.h"
#include "control/ui/SceneManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Clock.h"
#include "engine/world/Prefab.h"
#include "game/combat/flow/CombatModes.h"
#include "game/combat/flow/CombatStageState.h"
#include "game/combat/rules/CombatFamiliar.h"
#include "game/combat/rules/CombatGroup.h"
#include "game/combat/rules/CombatLogManager.h"
#include "game/combat/rules/CombatManager.h"
#include "game/combat/scene/AnimatorEventCallback.h"
#include "game/combat/scene/CombatBgManager.h"
#include "game/combat/scene/CombatCameraManager.h"
#include "game/combat/scene/CombatFieldManager.h"
#include "game/combat/scene/CombatFieldObject.h"
#include "game/combat/scene/StageMonsterInfo.h"
#include "game/data/captain/CaptainCombatData.h"
#include "game/data/captain/CaptainTables.h"
#include "game/data/guild_boss/GuildBossModel.h"
#include "game/data/mine/PlayerMagiciteMine.h"
#include "game/data/player/PlayerBuff.h"
#include "game/data/player/PlayerStageInfo.h"
#include "game/data/raid/RaidModel.h"
#include "game/data/stage/CombatValue.h"
#include "game/data_set/ArenaDataSet.h"
#include "game/data_set/CaptainDataSet.h"
#include "game/data_set/EventDataSet.h"
#include "game/data_set/GuildBossDataSet.h"
#include "game/data_set/MagiciteMineDataSet.h"
#include "game/data_set/PartyDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/RaidDataSet.h"
#include "game/options/GameSafeModeLogic.h"
#include "game/scene/UIMain.h"

namespace {

using StageType = StageModel::StageType;

constexpr double TestTimeLimit = 9999999;
constexpr float DashSpeed = 1.5f;

// Kinds of battle with the same stage type share a time limit: PromoteBattle uses the one of
// Souldungeon. A kind without a case gets NormalStage, and so will a new one until it is added
// here.
StageType stageTypeOf(BattleInfoType infoType) {
  switch (infoType) {
    case BattleInfoType::StoryBoss:
    case BattleInfoType::EventBoss:
      return StageType::BossStage;
    case BattleInfoType::Arena:
      return StageType::Arena;
    case BattleInfoType::PromoteBattle:
    case BattleInfoType::Souldungeon:
      return StageType::Souldungeon;
    case BattleInfoType::WastelandBoss:
      return StageType::Wasteland;
    case BattleInfoType::Tower:
      return StageType::Tower;
    case BattleInfoType::RaidBoss:
      return StageType::Raid;
    case BattleInfoType::FlyIsland:
      return StageType::Island;
    case BattleInfoType::GuildBoss:
      return StageType::GuildBoss;
    case BattleInfoType::MagiciteMine:
      return StageType::MagiciteMine;
    case BattleInfoType::AwakenBattle:
      return StageType::AwakenBattle;
  }
  return StageType::NormalStage;
}

/// Empty unless it is running.
Ref<PlayerBuff> stageBuff(int id) {
  return PlayerDataSet::CheckPlayerStageBuff(id) ? PlayerDataSet::GetPlayerBuff(id) : nullptr;
}

CombatState* stateNow() { return CombatMain::instance ? CombatMain::instance->currentState() : nullptr; }

}  // namespace

CombatMain& CombatMain::Create(engine::Object& parent) {
  return engine::Prefab::find("scene/combat")->instantiate(parent).add<CombatMain>();
}

void CombatMain::onAttached() {
  // A battle made before the game has started (a tool's, say) first brings up the start scene.
  SceneManager::checkInit();
  engine::Object& scene = object();
  m_stageAnimator = scene.get<engine::Animator>();
  m_combatBg = scene.getInChildren<CombatBgManager>();
  m_combatField = scene.getInChildren<CombatFieldManager>();
  stageCameraManager = scene.getInChildren<CombatCameraManager>();
  m_combatCanvas = scene.findDeep("combat_canvas");
  m_playerUnitLayer = scene.findDeep("player_unit_layer");
  m_enemyUnitLayer = scene.findDeep("enemy_unit_layer");
  m_etcObjLayer = scene.findDeep("etc_obj_layer");
  weatherController = scene.findDeep("weather");
  // Set once the scene parts are looked up, so code that comes in through it finds them filled.
  // The states are added last, when both groups exist too.
  instance = this;
  InitStage();
  AddCombatStates(*this);
}

void CombatMain::InitStage() {
  m_playerGroup = makeRef<CombatGroup>(1, GroupType::player, CombatGroup::GroupSide::left);
  m_enemyGroup = makeRef<CombatGroup>(2, GroupType::enemy_monster, CombatGroup::GroupSide::right);
  // Each side points at the other without owning it, so replacing one group means linking both
  // again.
  m_playerGroup->oppoGroup = m_enemyGroup.get();
  m_enemyGroup->oppoGroup = m_playerGroup.get();
}

// The state machine runs even while play is stopped, so a mode can move on without a fight. The
// play flag is read after it, since a state can change the flag within this frame.
void CombatMain::onUpdate() {
  _fsmSystem.Update();
  if (!m_playState) return;
  UpdateTime();
  UpdateGroup();
  if (IsStageMode()) GameSafeModeLogic::CheckStartSafeMode();
}

void CombatMain::UpdateTime() {
  m_gameDeltaTime = static_cast<float>(engine::Clock::delta());
  // Adds the double, not the float above, so that less rounding builds up over a long run.
  m_gameTime += engine::Clock::delta();
  // 0 means that no limit has been set yet. A stage started at 100 with a limit of 60 is lost at
  // 160.
  if (m_stageExpireAt > 0 && m_gameTime >= m_stageExpireAt) StageClearProc(false);
}

void CombatMain::UpdateGroup() {
  m_playerGroup->Update(m_gameDeltaTime);
  m_enemyGroup->Update(m_gameDeltaTime);
  if (m_familiar) m_familiar->UpdateRhythm(m_gameDeltaTime);
}

GameMode CombatMain::gameMode() { return instance ? instance->m_gameMode : GameMode::Stage; }

// The two clocks start from different points, so a time taken without a battle must not be
// compared with one taken during it.
double CombatMain::gameTime() { return instance ? instance->m_gameTime : engine::Clock::time(); }

// While play is stopped this is still the step of the last played frame, not 0.
float CombatMain::gameDeltaTime() {
  return instance ? instance->m_gameDeltaTime : static_cast<float>(engine::Clock::delta());
}

bool CombatMain::isPlaying() { return instance && instance->m_playState; }

bool CombatMain::IsVelkorBattle() {
  return !stateNow() || stateNow()->combatType == CombatState::CombatType::VelkorBattle;
}

bool CombatMain::IsReadyState() { return stateNow() && stateNow()->stateType == CombatState::StateType::Ready; }

int CombatMain::m_curStageIdx() { return PlayerDataSet::playerStageInfo()->GetStage(); }

Handle<CombatCameraManager> CombatMain::cameraManager() { return instance ? instance->stageCameraManager : nullptr; }

void CombatMain::changeFSMState(GameMode mode, const Param& param) {
  // Set before the switch, so that code run by the switch already gets the new mode from
  // gameMode().
  m_gameMode = mode;
  m_stageAnimator->setBool("guild_boss", mode == GameMode::GuildBossReady || mode == GameMode::GuildBoss);
  _fsmSystem.ChangeState(mode, param);
}

engine::Routine CombatMain::loadBgObject(std::string key) { return m_combatBg->loadBgObject(std::move(key)); }

engine::Routine CombatMain::loadFieldObject(std::string key) {
  // The field is in place and the groups already have its positions. The key alone does not prove
  // that, so the object is checked as well.
  if (m_combatField->combatFieldObj && m_combatField->curShipKey == key) co_return;
  co_await m_combatField->LoadFieldObject(key, m_playerUnitLayer, m_enemyUnitLayer);
  const auto field = m_combatField->combatFieldObj;
  if (!field) co_return;
  // The positions belong to the field object, so both groups take them anew after a load. When
  // loading gives no field, they keep what they had.
  m_playerGroup->SetGroupUnitLayer(*m_playerUnitLayer, field->playerPosList);
  m_playerGroup->familiarCell = field->familiarCell;
  m_enemyGroup->SetGroupUnitLayer(*m_enemyUnitLayer, field->enemyPosList);
}

// The steps build on each other: the units first, then the captain's traits and the familiar, and
// InitFirstHp after them, so that it runs with both in place.
engine::Routine CombatMain::UpdateHeroGroup(Party::PartyType partyType, bool isPartyChanged) {
  auto party = PartyDataSet::MakeInfoList(partyType);
  m_playerGroup->ClearReservedData();
  m_enemyGroup->ClearReservedData();
  co_await m_playerGroup->UpdateCombatGroup(std::move(party), isPartyChanged);
  m_playerGroup->ApplyCaptainTraitEffect(PlayerDataSet::captainCombatData()->traitList());
  engine::guarded("the familiar", [&] { UpdateFamiliar(PartyDataSet::GetPartyFamiliar(partyType)); });
  m_playerGroup->InitFirstHp();
  m_playerGroup->UpdatePartyAlarm();
}

// Needs a loaded field. Outside an indoor battle a familiar is treated like a missing one: its
// cell shows the alarm, and a familiar from an earlier battle is dropped.
void CombatMain::UpdateFamiliar(const Ref<Familiar>& familiar) {
  const bool takesPart = familiar && IsIndoorMode();
  m_combatField->combatFieldObj->PlayFamiliarCellAlarm(!takesPart);
  if (takesPart) {
    if (!m_familiar) m_familiar = makeRef<CombatFamiliar>();
    m_familiar->UpdateFamiliarInfo(*familiar, *m_playerGroup);
    m_familiar->CheckUpdate(*familiar);
  } else if (m_familiar) {
    // The member is already empty while the view is reset; the temporary keeps its reference until
    // the call is done.
    std::exchange(m_familiar, nullptr)->ResetView();
  }
}

engine::Routine CombatMain::UpdateEnemyGroup(RefList<CombatUnitInfo> enemyList, GroupType groupType) {
  m_enemyGroup->groupType = groupType;
  co_await m_enemyGroup->UpdateCombatGroup(std::move(enemyList), true);
  // Both tests are needed, because the arena's captain says nothing about whether the enemies of
  // this battle are monsters.
  if (const auto captain = ArenaDataSet::enemyCaptainData(); captain && groupType == GroupType::enemy_player) {
    m_enemyGroup->ApplyCaptainTraitEffect(captain->traitList());
  }
  m_enemyGroup->InitFirstHp();
}

void CombatMain::CombatBegin() {
  instance->m_playerGroup->SetCombatBegin();
  instance->m_enemyGroup->SetCombatBegin();
}

void CombatMain::ReleasePlayLock() {
  playStateLock = false;
  if (instance && !instance->isFirst && !stageCoroutineLock && !IsReadyState()) instance->m_playState = true;
}

void CombatMain::SetStagePlay(StageType stageType) {
  if (IsReadyState()) return;
  if (IsStageMode() && m_curStageType != StageType::BossStage) m_combatBg->PlayBgm();
  CombatLogManager::StartLog({m_playerGroup.get(), m_enemyGroup.get()});
  SetStageExpireTime(stageType);
  // The log and the deadline are set by now, so ReleasePlayLock only has to turn the flag on. The
  // battle clock stands still until then, so the lock costs no time.
  if (playStateLock) return Log::i("Play State Lock!! return");
  m_playState = true;
  m_playerGroup->UpdatePartyAlarm();
}

float CombatMain::GetStageExpireTime(StageType stageType) {
  switch (stageType) {
    case StageType::EliteStage:
      return CombatValue::ELITE_STAGE_EXPIRE_TIME();
    case StageType::BossStage:
      return CombatValue::BOSS_STAGE_EXPIRE_TIME();
    case StageType::Arena:
      return CombatValue::ARENA_EXPIRE_TIME();
    case StageType::Island:
      return CombatValue::FLYISLAND_EXPIRE_TIME();
    case StageType::Tower:
      return CombatValue::TOWER_EXPIRE_TIME();
    case StageType::Souldungeon:
      return CombatValue::SOULDUNGEON_EXPIRE_TIME();
    case StageType::Wasteland:
      return CombatValue::WASTELAND_EXPIRE_TIME();
    case StageType::Raid:
      return static_cast<float>(RaidDataSet::GetConst()->battle_time);
    case StageType::GuildBoss:
      return static_cast<float>(GuildBossDataSet::GetConst()->battle_time);
    case StageType::MagiciteMine:
      return static_cast<float>(MagiciteMineDataSet::GetConstModel()->battle_time);
    case StageType::AwakenBattle:
      return static_cast<float>(CaptainDataSet::GetConst()->battle_time);
    default:
      return CombatValue::NORMAL_STAGE_EXPIRE_TIME();
  }
}

float CombatMain::GetStageExpireTime(BattleInfoType infoType) { return GetStageExpireTime(stageTypeOf(infoType)); }

// Needs a battle. Subtracts as doubles and narrows the result: at 200000 seconds a float moves in
// steps of about 0.016.
float CombatMain::GetRemainStageTime() { return static_cast<float>(instance->m_stageExpireAt - gameTime()); }

void CombatMain::SetStageExpireTime(StageType stageType) {
  m_expireTime = GetStageExpireTime(stageType);
  m_stageExpireAt = m_gameTime + (combatTestMode ? TestTimeLimit : m_expireTime);
}

// With a limit of 60 set at 100, the deadline is 160. At 130, 20 more seconds make it 180, but 40
// more make it 190, not 200, since 130 + 60 is the ceiling. Zero and negative values change
// nothing.
void CombatMain::AddStageExpireTime(float seconds) {
  if (seconds > 0) m_stageExpireAt = std::min(m_stageExpireAt + seconds, m_gameTime + m_expireTime);
}

void CombatMain::SetFastMode(bool flag) {
  if (auto* state = stateNow()) state->SetFastMode(flag);
}

void CombatMain::SetCombatPause(bool flag) {
  m_playState = !flag;
  // Pausing at a scale of 1.5 stores 1.5 and stops the clock; resuming sets 1.5 again and stores
  // 1. Resuming without a pause therefore sets 1.
  const double resumedScale = std::exchange(savedTimeScale, flag ? engine::Clock::timeScale() : 1);
  engine::Clock::setTimeScale(flag ? 0 : resumedScale);
}

void CombatMain::StageClearProc(bool isClear) {
  if (!m_playState) return Log::w(fmt::format("!!!!StageClearProc is Ignored!!!! {}", isClear ? "True" : "False"));
  EndBattle(isClear);
}

void CombatMain::runContents() {
  // Puts the time scale back first, as the defeat that follows would otherwise start on a stopped
  // clock.
  SetCombatPause(false);
  EndBattle(false);
}

void CombatMain::EndBattle(bool isClear) {
  // Cleared first, so that a StageClearProc set off by the calls below is ignored.
  m_playState = false;
  CombatLogManager::EndLog();
  if (CombatState* state = currentState()) isClear ? state->clear(isTestCombatMode) : state->defeat(isTestCombatMode);
  // Reset only after the state has been given it, so that it covers a single ending.
  isTestCombatMode = false;
}

void CombatMain::ProcFamiliarAttack(CombatFamiliar& familiar, CombatUnit* target) {
  if (m_playState) CombatManager::DoFamiliarAttack(*m_playerGroup, familiar, target);
}

// Takes a snapshot: a buff that runs out afterwards still counts until the next call.
void CombatMain::UpdateStageBuff() {
  const auto attack = stageBuff(PlayerBuffModel::STAGE_ATK_BUFF_ID);
  const auto speed = stageBuff(PlayerBuffModel::STAGE_ATKSPD_BUFF_ID);
  const auto income = stageBuff(PlayerBuffModel::STAGE_MANA_METAL_BUFF_ID);
  const auto homecoming = stageBuff(PlayerBuffModel::RETURN_BASE_BUFF_ID);
  stageAtkBuffMode = bool(attack);
  stageAtkSpdBuffMode = bool(speed);
  stageManaMetalBuffMode = bool(income);
  returnBaseBuffMode = bool(homecoming);

  const auto onStat = [](const Ref<PlayerBuff>& buff, StatType type) {
    return buff ? buff->GetCombatBuffStat(type) : 0;
  };
  const auto onStage = [](const Ref<PlayerBuff>& buff, PlayerBuffType type) {
    return buff ? buff->GetStageBuffStat(type) : 0;
  };
  stageAtkBuffValue = onStat(attack, StatType::Atk);
  // Two buffs feed the attack speed and add up: 0.3 and 0.2 give 0.5. One that is not running adds
  // 0.
  stageAtkSpdBuffValue = onStat(speed, StatType::AtkSpd) + onStat(homecoming, StatType::AtkSpd);
  stageManaBuffValue = onStage(income, PlayerBuffType::StageManaBuff);
  stageMetalBuffValue = onStage(income, PlayerBuffType::StageMetalBuff);
  velkorSpdBuffValue = onStage(homecoming, PlayerBuffType::StageVelkorSpdBuff);
}

float CombatMain::GetStageAtkBuffStat() { return IsStageMode() || IsBossMode() ? stageAtkBuffValue : 0; }

float CombatMain::GetStageAtkSpdBuffStat() { return IsStageMode() || IsBossMode() ? stageAtkSpdBuffValue : 0; }

float CombatMain::GetVelkorSpd() {
  if (!IsStageMode() || (instance && instance->m_curStageType == StageType::BossStage)) return 1;
  // The event's dash replaces the buff instead of adding to it: a buff of 0.2 gives a pace of 1.2,
  // and the event makes it 1.5, not 1.7.
  return EventDataSet::IsEventBoostActive(EventBoostModel::BoostType::VelkorDash) ? DashSpeed : 1 + velkorSpdBuffValue;
}

// Switches only the canvas, the sound and the camera. m_playState is left alone, so the battle
// goes on behind a cover.
void CombatMain::SetStageEnable(bool flag) {
  stageViewEnable = flag;
  m_combatCanvas->setActive(flag);
  SoundManager::SetStageMuteState(!flag);
  stageCameraManager->SetCombatCameraEnable(flag);
}

void CombatMain::PlayWeatherEffect(bool flag) {
  // Type 2 turns on the child with index 1 and turns the others off. Type 0 matches no child and
  // switches the parent off as well.
  const int type = flag && IsStageMode() ? CombatValue::WEATHER_EFFECT_TYPE() : 0;
  weatherController->setActive(type != 0);
  // The weather's children are its kinds, from 1: snow, blossoms.
  for (const auto& kind : weatherController->children()) kind->setActive(kind->siblingIndex() + 1 == type);
}

engine::Routine CombatMain::StartContentsReadyState(engine::Routine preparation) {
  if (instance) instance->m_playState = false;
  StageMonsterInfo::SetTargetUnit(nullptr);
  // Takes the function itself, not its result, so that the lock can be asked again until it is
  // free.
  co_await engine::whilst(isStageChangeProc);
  co_await preparation;
}

void CombatMain::ReturnBaseAndStart() { CombatStageState::get().StartStage(m_curStageIdx(), false); }

void CombatMain::ProcReturnBase() {
  instance->m_playState = false;
  UIMain::ShowStageMainUI(UIMain::FrameAnimKey::Return);
  StageMonsterInfo::SetTargetUnit(nullptr);
  instance->m_enemyGroup->ResetCombatGroup();
  // Called ahead of the trigger, so that it comes before any event of the animation started there.
  if (auto* relay = instance->object().get<AnimatorEventCallback>()) relay->BeginReturn();
  instance->m_stageAnimator->setTrigger("return_base");
  SoundManager::playFxSound(SoundManager::SoundType::Effect, "sound/fx/effect_return.wav");
}
