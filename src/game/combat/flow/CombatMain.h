#pragma once

#include <string>

#include "engine/core/Object.h"
#include "game/combat/flow/CombatState.h"
#include "game/combat/flow/GameMode.h"
#include "game/combat/rules/UnitType.h"
#include "game/data/party/Party.h"
#include "game/data/stage/StageModel.h"

class CombatBgManager;
class CombatCameraManager;
class CombatFamiliar;
class CombatFieldManager;
class CombatGroup;
class CombatUnit;
class CombatUnitInfo;
struct Familiar;

namespace engine {
class Animator;

}  // namespace engine

/// The battle: one for the life of the game scene. It runs the current mode's state, the battle clock and both sides,
/// and holds the tools that every mode shares. There is no fixed step: the engine's time scale sets the pace.
class CombatMain final : public engine::Component {
 public:
  using GameMode = ::GameMode;
  using StageType = StageModel::StageType;

  // In seconds.
  static constexpr float BOSS_STAGE_WAIT = 3;
  static constexpr float NORMAL_STAGE_WAIT = 0.8f;
  /// Damage numbers of one unit stack this high, this many world units apart.
  static constexpr int MAX_DMG_FONT_COUNT = 5;
  static constexpr float DMG_FONT_Y_FACTOR = 0.2f;

  /// Builds the battle scene under `parent`, with the battle on its root.
  static CombatMain& Create(engine::Object& parent);

  static inline Handle<CombatMain> instance;
  /// For developers: no time limit, and nobody attacks unasked.
  static inline bool combatTestMode = false;
  /// The next end of a battle is neither recorded nor reported.
  static inline bool isTestCombatMode = false;
  static inline bool testHighQualityMode = true;
  /// False while something covers the stage, which runs on unseen.
  static inline bool stageViewEnable = true;
  /// Keeps play from starting while a cutscene or the return to base owns the stage.
  static inline bool playStateLock = false;
  /// A stage is being set up.
  static inline bool stageCoroutineLock = false;
  /// The server has accepted a stage boss battle, which waits for the running stage start.
  static inline bool IsReadyBossBattle = false;

  // The player's stage buffs, as of the last stage start.
  static inline bool stageAtkBuffMode = false;
  static inline bool stageAtkSpdBuffMode = false;
  static inline bool stageManaMetalBuffMode = false;
  static inline bool returnBaseBuffMode = false;
  static inline float stageAtkBuffValue = 0;
  static inline float stageAtkSpdBuffValue = 0;
  static inline float stageManaBuffValue = 0;
  static inline float stageMetalBuffValue = 0;
  static inline float velkorSpdBuffValue = 0;

  // These answer without a battle too: a stage on the vessel that is not playing, on the engine's clock.
  static bool isInit() { return bool(instance); }
  static GameMode gameMode();
  /// Advances only while playing, and is never reset.
  static double gameTime();
  static float gameDeltaTime();
  static bool isPlaying();
  static bool isStageChangeProc() { return stageCoroutineLock; }
  static bool IsStageMode() { return gameMode() == GameMode::Stage; }
  static bool IsBossMode() { return gameMode() == GameMode::StageBoss; }
  static bool IsArenaMode() { return gameMode() == GameMode::Arena || gameMode() == GameMode::ArenaReady; }
  static bool IsVelkorBattle();
  static bool IsIndoorMode() { return IsVelkorBattle(); }
  static bool IsReadyState();
  static int m_curStageIdx();
  static Handle<CombatCameraManager> cameraManager();

  /// Time limits, in seconds.
  static float GetStageExpireTime(StageType stageType);
  static float GetStageExpireTime(BattleInfoType infoType);
  static float GetRemainStageTime();

  static void UpdateStageBuff();
  static float GetStageAtkBuffStat();
  static float GetStageAtkSpdBuffStat();
  /// How fast the vessel flies; 1 is the usual pace.
  static float GetVelkorSpd();

  static void SetFastMode(bool flag);
  static void CombatBegin();
  /// Clears `playStateLock` and resumes a battle that is set up. A stage start that is running begins play itself.
  static void ReleasePlayLock();
  /// Plays the flight home, whose animation events lead back to the first stage.
  static void ProcReturnBase();
  /// Once home, and in the stage mode.
  static void ReturnBaseAndStart();
  /// The way of a ready mode into its fight: play stops, and `preparation` waits for a stage start that is running, so
  /// that a content's battle is never set up inside one.
  static engine::Routine StartContentsReadyState(engine::Routine preparation);

  // The parts of the battle scene.
  Handle<CombatBgManager> m_combatBg;
  Handle<CombatFieldManager> m_combatField;
  Handle<CombatCameraManager> stageCameraManager;
  Handle<engine::Animator> m_stageAnimator;
  /// Holds the health bars.
  Handle<engine::Object> m_combatCanvas;
  Handle<engine::Object> m_playerUnitLayer;
  Handle<engine::Object> m_enemyUnitLayer;
  /// Holds the damage numbers and status texts.
  Handle<engine::Object> m_etcObjLayer;
  Handle<engine::Object> weatherController;

  FSMSystem<GameMode, CombatState> _fsmSystem;
  Ref<CombatGroup> m_playerGroup;
  Ref<CombatGroup> m_enemyGroup;
  /// Empty in a battle without one.
  Ref<CombatFamiliar> m_familiar;
  StageType m_curStageType = StageType::NormalStage;
  /// The clock runs and the sides fight only while this is set.
  bool m_playState = false;
  /// The time limit of the running battle.
  float m_expireTime = 0;
  /// No stage has started yet.
  bool isFirst = true;
  /// The next stage start rebuilds the player's side.
  bool needPartyUpdate = false;

  void onAttached() override;
  void onUpdate() override;

  /// A switch to the current mode does nothing.
  void changeFSMState(GameMode mode, const Param& param = {});
  CombatState* currentState() const { return _fsmSystem.currentState(); }

  // Setting up a battle, in its order.
  engine::Routine loadBgObject(std::string key);
  engine::Routine loadFieldObject(std::string key);
  engine::Routine UpdateHeroGroup(Party::PartyType partyType, bool isPartyChanged);
  void UpdateFamiliar(const Ref<Familiar>& familiar);
  engine::Routine UpdateEnemyGroup(RefList<CombatUnitInfo> enemyList, GroupType groupType);
  /// Starts the log, the time limit and, unless it is locked, play. Does nothing in a ready state.
  void SetStagePlay(StageType stageType);

  void SetStageExpireTime(StageType stageType);
  /// Never beyond one full time limit from now.
  void AddStageExpireTime(float seconds);
  void SetCombatPause(bool flag);
  /// Ends the battle. Ignored while not playing, so a battle ends once.
  void StageClearProc(bool isClear);
  /// The player gives up.
  void runContents();

  void ProcFamiliarAttack(CombatFamiliar& familiar, CombatUnit* target);
  void SetStageEnable(bool flag);
  void PlayWeatherEffect(bool flag);

 private:
  void InitStage();
  void UpdateTime();
  void UpdateGroup();
  void EndBattle(bool isClear);

  GameMode m_gameMode = GameMode::None;
  // Doubles, since the idle battle runs for days.
  double m_gameTime = 0;
  double m_stageExpireAt = 0;
  float m_gameDeltaTime = 0;
  double savedTimeScale = 1;
};
