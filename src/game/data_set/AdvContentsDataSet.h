#pragma once

#include <cstdint>

#include "base/Enum.h"
#include "base/Ref.h"

struct AdvContentsConstModel;
struct AdvRemovePeriodModel;
struct AdvStampConstModel;
struct FortuneWheelRewardModel;
class Json;
struct PlayerAdv;
struct PlayerFortuneWheel;
class RemainTimer;

/// What ads earn (the fortune wheel, the stamp card, the ad mail) and whether the player has had them removed.
namespace AdvContentsDataSet {

NAMED_ENUM(FortuneWheelType, Free, Adv);

void InitModel(const Json& json);
Ref<AdvContentsConstModel> GetConstModel();
Ref<AdvStampConstModel> GetStampConstModel();
RefList<FortuneWheelRewardModel> GetFortuneWheelRewardModelList(int id);

Ref<PlayerFortuneWheel> playerFortuneWheel();
/// Also arms both countdowns.
void SetPlayerFortuneWheel(const Json& json);
/// Until the day's spins come back.
RemainTimer& FortuneWheelRefreshTimer();
/// Until the next spin for an ad.
RemainTimer& FortuneWheelAdvRefreshTimer();

Ref<PlayerAdv> playerAdv();
void SetPlayerAdv(const Json& json);
/// Adds ad-free periods behind the running one, or from now.
void CalcRemoveAdv(const AdvRemovePeriodModel& period, int64_t amount);

}  // namespace AdvContentsDataSet
