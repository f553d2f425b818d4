#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/Callback.h"
#include "base/Ref.h"
#include "game/data/CommonEnum.h"
#include "util/Param.h"

/// The rules of a research step of the laboratory or the training room, as the vessel's screens apply them.
namespace FacilityResearch {

/// Also the looks of a research slot.
enum class ResearchState { None = -1, Wait, Researching, Done, Impossible, MaxLevel };

/// The cash that finishes a step early: nothing with a minute or less left, else one a whole minute.
int64_t GetCashCost(int64_t secondsLeft);
/// The share of a step that is done; a step of no length counts as done.
float progress(int secondsLeft, int64_t duration);
/// The length of the step that the facility's running research takes now; 0 when none runs.
int64_t runningDuration(Morvek::FacilityType facilityType);

/// One research described for the slots and the description popup. Made anew at each activation of a slot; the
/// popups and the replies keep it alive after its slot has moved on, and a state built for a research that finished
/// while the game was closed has no slot at all.
class SlotState : public std::enable_shared_from_this<SlotState> {
 public:
  /// A research of the laboratory or the training room, described by `BuildInfo`.
  static Ref<SlotState> make(Morvek::FacilityType facilityType, int id);
  /// The research whose time has come, at the level that collecting it reaches; nothing for another facility.
  static Ref<SlotState> finished(Morvek::FacilityType facilityType);

  explicit SlotState(Morvek::FacilityType facilityType) : facilityType(facilityType) {}
  virtual ~SlotState() = default;

  virtual void BuildInfo() {}
  /// Each sends its request; the reply rebuilds the state and tells the screens.
  virtual void Start() {}
  virtual void CompleteCash() {}
  virtual void Complete() {}

  int64_t GetCashCost() const;

  const Morvek::FacilityType facilityType;
  int researchId = 0;
  std::string Name, Desc, ValueText, NextValueText, unlockLocaleKey;
  int Level = 0;
  int64_t ResearchTime = 0;  // seconds of the next step
  int Cost = 0;              // essence of the next step
  int64_t FinishAt = 0;      // Unix seconds, while it runs
  int LimitLevel = 0;        // of the facility
  ResearchState researchState = ResearchState::None;
  /// The slot that shows the state, told when its texts change; it is unbound when the slot moves on.
  Callback<> changed;
};

/// The parameters of the research description popup, `UI::Type::FacilityResearchDesc`. `closeCb` runs however it
/// closes, and may be empty.
Param MakeDescParam(Morvek::FacilityType facilityType, ResearchState state, Ref<SlotState> slotState,
                    Callback<> closeCb);

}  // namespace FacilityResearch
