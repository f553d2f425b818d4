#pragma once

#include <vector>

#include "game/data/Bean.h"
#include "game/data/CommonEnum.h"

struct VelkorConstModel : Bean {
  float research_division = 0;
  float research_multiple = 0;
  int64_t steel_mill_time = 0;
  int familiar_fusion_count = 0;

  void setdata(const Json& json) override;
};

/// A vessel that the player may own.
struct VelkorModel : Bean {
  NAMED_MEMBER_ENUM(AcquireType, NONE, CaptainLevel, Store, Event);

  int id = 0;
  AcquireType acquireType = AcquireType::NONE;
  int acquire_value = 0;
  float stat_value = 0;  // attack speed, in percent
  bool is_active = false;
  int64_t active_time = 0;

  void setdata(const Json& json) override;

  bool isActive() const;
};

struct VelkorBonusModel : Bean {
  int velkor_id = 0;
  Morvek::FacilityType facility_type = Morvek::FacilityType::NONE;
  int facility_level = 0;

  void setdata(const Json& json) override;
};

/// The player's vessels, and the research and the training that run on board.
struct PlayerVelkor : Bean {
  static constexpr auto KEY = "player_velkor";

  int velkor_id = 0;  // the one being flown
  std::vector<int> have_velkor_id;
  float TotalEffectValue = 0;
  int laboratory_id = 0;  // 0 while none runs
  int64_t laboratory_level_up_at = 0;
  int training_id = 0;  // 0 while none runs
  int64_t training_level_up_at = 0;

  void setdata(const Json& json) override;

  /// The vessel's row, or none. Nothing in the game calls it.
  Ref<VelkorModel> GetModel() const;
  bool IsHaveVelkor(int velkorId) const;
  /// Adds a vessel with its effect; does nothing for one that is already owned.
  void addVelkor(int velkorId);

  bool IsLaboratoryLeveling() const { return laboratory_id != 0; }
  bool IsTrainingLeveling() const { return training_id != 0; }
  bool IsLaboratoryLevelingFinish() const;
  bool IsTrainingLevelingFinish() const;
};
