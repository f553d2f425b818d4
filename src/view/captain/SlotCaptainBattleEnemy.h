#pragma once

#include "control/ui/UIBase.h"

/// The boss and the other enemies of a promotion battle or an awakening stage: a page of the battles' carousel.
/// Layout: captain/SlotCaptainBattleEnemy.
class SlotCaptainBattleEnemy final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  /// `monsterList` may hold 0 for an empty place. The flags choose the awakened look.
  static Param MakeParam(int battleId, int bossId, std::vector<int> monsterList, bool isBossAwaken,
                         bool isMonsterAwaken) {
    return {{"battle_id", battleId},
            {"boss_id", bossId},
            {"monster_list", monsterList},
            {"is_boss_awaken", isBossAwaken},
            {"is_monster_awaken", isMonsterAwaken}};
  }

  void OnActivate(const Param& param) override;
  /// Greys the enemies out unless they can be fought.
  void SetFightable(bool isActive) const;

  int PromoteBattleId = 0;

 private:
  ui::Image _slotBoss = child("boss");
  std::vector<ui::Image> _slotEnemyList = childrenOf("monsters");
};
