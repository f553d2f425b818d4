#pragma once

#include <string>

#include "game/data/Bean.h"
#include "game/data/CommonEnum.h"

class CombatUnitInfo;

namespace RelicDataSet {
NAMED_ENUM(RelicType, NONE, Cancer, Aries, Libra, Aquarius, Sagitta, Pisces, Scorpio, Taurus, Draco, Leo, Gemini);
}

struct RelicModel : Bean {
  int id = 0;
  int tier = 0;
  int dup_coast_coin = 0;
  bool is_active = false;
  std::string target_key;
  float stat_value = 0;
  RelicDataSet::RelicType relicType{};
  StatType statType{};

  void setdata(const Json& json) override;
};

/// A relic is restored from five pieces, and only then gives its bonus.
struct PlayerRelic : Bean {
  static constexpr auto KEY = "player_relic";
  static constexpr int PieceCount = 5;

  int relic_id = 0;
  bool is_restore = false;
  bool piece_1 = false;
  bool piece_2 = false;
  bool piece_3 = false;
  bool piece_4 = false;
  bool piece_5 = false;

  void setdata(const Json& json) override;

  bool getPiece(int id) const;
  bool isHaveAllPiece() const;
  /// 5 once restored. Nothing in the game calls it.
  int getPieceCount() const;
  float GetRelicBonusStat(const CombatUnitInfo& unitInfo, StatType statType) const;
};
