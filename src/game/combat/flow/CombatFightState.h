#pragma once

#include <string>
#include <vector>

#include "base/BBNumber.h"
#include "base/Callback.h"
#include "control/ui/UIType.h"
#include "game/combat/flow/CombatState.h"
#include "game/combat/flow/Overlays.h"
#include "game/combat/rules/UnitType.h"
#include "game/combat/scene/CombatCameraManager.h"
#include "game/data/party/Party.h"
#include "game/data/stage/StageModel.h"

class CombatLogManager;
class CombatUnit;

/// The shape that the stage boss and every content battle share. Behind an overlay it builds the field and both sides,
/// shows the HUDs and starts play; at the end it reports and shows the result. Whatever fails on the way, the player is
/// led out of the fight.
class CombatFightState : public CombatState {
 public:
  void OnBegin(const Param& param) override;
  void OnEnd() override;
  void clear(bool isTestCombatMode) final;
  void defeat(bool isTestCombatMode) final;

 protected:
  using CamMode = CombatCameraManager::CamMode;
  using PartyType = Party::PartyType;
  using StageType = StageModel::StageType;

  // Seconds over which the health bars fill, before a boss and on foot, and before they begin to.
  static constexpr float BossBarTime = 2;
  static constexpr float GroundBarTime = 1;
  static constexpr float BarDelay = 1;

  /// One fight. The defaults are those of a boss before the vessel.
  struct Plan {
    /// Decides the time limit.
    StageType stageType;
    BattleInfoType hud;
    PartyType party;
    RefList<CombatUnitInfo> enemies;
    /// Of both sides.
    RefList<CombatGroupEffectModel> groupEffects;
    /// Empty for none.
    std::string background;
    /// Empty for the player's vessel.
    std::string field;
    std::string music;
    /// For the analytics.
    std::string event;
    /// The content's page, which the fight closes.
    UI::Type page = UI::Type::NONE;
    Overlays::Type overlay = Overlays::Type::Common;
    CamMode camera = CamMode::Boss;
    float cameraBlend = 1;
    /// Of the background: the vessel all but stops.
    float flowSpeed = 0.1f;
    // In seconds: behind the overlay before the loads; in sight before the sides enter combat; from then until play.
    float leadTime = 0;
    float introTime = 3;
    float stanceTime = 0;
  };

  CombatFightState(CombatMain& combatMain, GameMode mode, CombatType combatType);

  // What each mode states.
  virtual Plan MakePlan(const Param& param) = 0;
  /// Both sides stand: readies the enemy and shows its HUD.
  virtual void Present() = 0;
  /// Leads to `ShowResult`, or to `leaveAfterError`.
  virtual void Report(bool isWin) = 0;
  /// The way out when there is no result popup to take. A content goes back to its lounge.
  virtual void Leave() = 0;

  // What a mode may do differently.
  virtual engine::Routine SetUp(Plan plan);
  virtual engine::Routine BuildSides(const Plan& plan);
  /// From the lifted overlay until play.
  virtual engine::Routine Introduce(const Plan& plan);
  virtual void StartPlay(StageType stageType);

  engine::Routine LoadScene(const Plan& plan);
  void Abandon() final;

  /// Until the mode ends. The screen that it replaces comes back then.
  bool ShowScreen(UI::Type type, Param param);
  void ShowBossHud(std::string name);
  void ShowLevelingBossHud(Ref<CombatUnit> unit, std::string name, bool showPlayerHp);
  void ShowEnemyHud(BattleInfoType type, std::string name);
  void ShowResult(UI::Type popup, Param param);
  /// A callback that shows a result popup with the usual parameters.
  Callback<> resultPopup(UI::Type popup, bool isWin);
  /// A callback that leaves once the player has closed the error popup.
  Callback<> leaveAfterError();
  /// Covers the screen, goes back to the stage chain and then calls back.
  void ReturnToStage(Callback<> then = {});

  /// The first enemy.
  Ref<CombatUnit> boss() const;
  Ref<CombatLogManager> playerLog() const;
  bool isTimeOut() const;

 private:
  engine::Routine Begin(Param param);
  void ShowHuds(const Plan& plan);
  void End(bool isWin, bool isTest);
  engine::Routine Settle(bool isWin);
  engine::Routine LeaveAfterPopup();
  engine::Routine CoverAndReturn(Callback<> then);

  std::vector<UI::Type> _screens;
  bool _hidesMenus = false;
  bool isEndProc = false;
};
