#pragma once

#include <string>

#include "game/combat/flow/CombatState.h"
#include "util/MM.h"

class StageData;

/// The idle game's main road: stage after stage without end, decided on the client. It runs behind every screen, and
/// every other mode comes back to it.
class CombatStageState final : public CombatState {
 public:
  explicit CombatStageState(CombatMain& combatMain);
  static CombatStageState& get();

  /// Once for a game scene: the first stage under the title, or the opening story before it.
  void BeginVoyage();
  /// In place of a start that is under way.
  void StartStage(int newStageIdx, bool isPartyChanged);
  /// For developers: the stage, with its monster in the looks of another prefab.
  void StartMonsterViewTest(std::string prefabKey, int stageIdx);

  void OnBegin(const Param& param) override;
  void OnEnd() override;
  void clear(bool isTestCombatMode) override;
  void defeat(bool isTestCombatMode) override;

 private:
  struct Start {
    int stageIdx = 0;
    bool isPartyChanged = false;
    bool isCovered = false;
    /// A prefab in place of the monster's own.
    std::string monsterView;
  };

  void Abandon() override;
  void PartyChangeAndRestartStage();
  void AfterWin(int curStageIdx);
  void Launch(Start start);

  engine::Routine Embark();
  engine::Routine AfterFirstCutscene();
  engine::Routine StartStageAtFirst(int stageIdx);
  engine::Routine ShowTitle(int stageIdx);
  engine::Routine StartStageProc(Start start);
  engine::Routine BringEnemy(int stageIdx);
  engine::Routine Engage();
  engine::Routine Retry();

  MM::Subscriptions _subscriptions;
};
