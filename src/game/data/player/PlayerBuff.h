#pragma once

#include "game/data/Bean.h"
#include "game/data/CommonEnum.h"

NAMED_ENUM(PlayerBuffType, None, StageAtkBuff, StageAtkSpdBuff, StageManaBuff, StageMetalBuff, StageVelkorSpdBuff);

/// One effect of a buff; several rows may share an id.
struct PlayerBuffModel : Bean {
  static constexpr int STAGE_ATK_BUFF_ID = 1;
  static constexpr int STAGE_ATKSPD_BUFF_ID = 2;
  static constexpr int STAGE_MANA_METAL_BUFF_ID = 3;
  static constexpr int RETURN_BASE_BUFF_ID = 4;

  int id = 0;
  float value = 0;
  PlayerBuffType buffType{};

  void setdata(const Json& json) override;
  float GetCombatStatBuff(StatType statType) const;
};

struct PlayerBuffBaseModel : Bean {
  NAMED_MEMBER_ENUM(CalculateType, Add, Refresh);

  int id = 0;
  int adv_count = 0;  // ads allowed
  int adv_tick = 0;   // seconds from one ad to the next
  int duration = 0;
  CalculateType calculateType{};

  void setdata(const Json& json) override;
};

struct PlayerBuffSetModel : Bean {
  int id = 0;
  int add_seconds = 0;

  void setdata(const Json& json) override;
};

/// A granted set of buffs. Filling it stores them.
struct PlayerBuffSetView : Bean {
  int buff_set_id = 0;

  void setdata(const Json& json) override;
};

/// A timed buff of the stage battles.
struct PlayerBuff : Bean {
  static constexpr auto KEY = "player_buff";

  int player_id = 0;
  int buff_id = 0;
  int64_t end_at = 0;
  int adv_count = 0;
  int64_t adv_at = 0;
  int64_t refresh_at = 0;
  RefList<PlayerBuffModel> buffList;

  void setdata(const Json& json) override;

  Ref<PlayerBuffBaseModel> BaseModel() const;
  int64_t AdvRefreshAt() const { return adv_at + BaseModel()->adv_tick; }
  bool IsBuffActive() const;
  bool CheckBuffAvailable() const { return IsBuffActive(); }
  // Both give 0 once the buff has ended.
  float GetStageBuffStat(PlayerBuffType type) const;
  float GetCombatBuffStat(StatType statType) const;
  /// A new day gives back the ads.
  void Refresh() { adv_count = 0; }
};
