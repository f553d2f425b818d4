/*
 * Works out what a research of the laboratory or the training room looks like and carries out its
 * requests. A state is made for a facility and an id, fills in its texts and costs from the data
 * sets, then settles its phase from the facility's level and the research the vessel has running.
 * Requests go to the matching logic, and each reply rebuilds the state before the screens are
 * told. The two facilities differ in their data sets and wording, while phases and requests are
 * shared. Cost and progress helpers serve callers that hold no state.
 */
#include "view/velkor/FacilityResearch.h"

#include "control/sound/SoundManager.h"
#include "control/ui/UIManager.h"
#include "game/data/CommonEnumUtil.h"
#include "game/data/velkor/PlayerFacility.h"
#include "game/data/velkor/PlayerLaboratory.h"
#include "game/data/velkor/PlayerTraining.h"
#include "game/data/velkor/PlayerVelkor.h"
#include "game/data_set/FacilityDataSet.h"
#include "game/data_set/LaboratoryDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/TrainingDataSet.h"
#include "game/data_set/VelkorDataSet.h"
#include "game/logic/LaboratoryLogic.h"
#include "game/logic/TrainingLogic.h"
#include "game/screens/Screens.h"
#include "util/Locale.h"
#include "util/MM.h"
#include "util/TimeControl.h"
#include "util/ZUtil.h"

namespace FacilityResearch {
namespace {

using Morvek::FacilityType;

int laboratoryLevel(int id) {
  const auto record = LaboratoryDataSet::getPlayerLaboratory(id);
  // No record means the research was never finished once, which counts as level 0.
  return record ? record->level : 0;
}

int trainingLevel(int id) {
  const auto record = TrainingDataSet::getPlayerTraining(id);
  return record ? record->level : 0;
}

/// Signed, as the laboratory writes its bonuses: "+0%" before the first level.
std::string percentText(float statValue) {
  // The stat is a fraction: 0.05 becomes 5 with a "+" before it. A negative number brings its own
  // minus sign, so nothing is added.
  return (statValue < 0 ? "" : "+") + Locale::getValue("LABORATORY.PERCENT", ZUtil::commaNotation(statValue * 100, 2));
}

int facilityLevel(FacilityType type) {
  const auto facility = FacilityDataSet::GetFacility(type);
  return facility ? facility->level : 0;
}

/// What the laboratory and the training room share: the state machine of a slot and the three requests.
class ResearchSlotState : public SlotState {
 public:
  using SlotState::SlotState;

  void BuildInfo() override {
    // Has to come first: it sets LimitLevel and the level row that the tests below depend on.
    Describe();
    const auto [runningId, finishAt] = running();
    // The order of the tests decides. With a limit of 3 and a facility at 2, the research is
    // Impossible whatever else holds; the last level comes next, and just then does it matter
    // whether this research is the one running. One with less than a second left counts as Done.
    if (facilityLevel(facilityType) < LimitLevel) {
      researchState = ResearchState::Impossible;
    } else if (isLastLevel()) {
      researchState = ResearchState::MaxLevel;
    } else if (runningId != researchId) {
      researchState = ResearchState::Wait;
    } else if (TimeControl::getRemainTime(finishAt) < 1) {
      researchState = ResearchState::Done;
    } else {
      // Set in this phase alone, because the countdown and the cash cost are worked out from it.
      FinishAt = finishAt;
      researchState = ResearchState::Researching;
    }
    // Comes last, so the slot reads finished values. During make() no slot is bound yet, so the
    // slot draws itself the first time.
    changed();
  }

  void Start() override {
    // The callback holds a reference to the state, so the state outlives its slot until the reply
    // arrives. This requires the state to be owned by a Ref.
    const Callback<> after([self = shared_from_this()] {
      self->BuildInfo();
      SoundManager::playRealSound(SoundManager::SoundType::Effect, "effect_velkor_research_start");
      MM::pub(MM::Key::FacilityResearchChange);
    });
    isLaboratory() ? LaboratoryLogic::levelUp(researchId, after) : TrainingLogic::levelUp(researchId, after);
  }

  void CompleteCash() override {
    // The price is worked out at the moment of the tap, and it falls as time runs down. Too little
    // cash leads to the purchase offer and no request is sent.
    if (!PlayerDataSet::isCashEnough(GetCashCost())) return UIManager::showPurchaseInducement();
    isLaboratory() ? LaboratoryLogic::completeCash(afterCollect()) : TrainingLogic::completeCash(afterCollect());
  }

  void Complete() override {
    isLaboratory() ? LaboratoryLogic::complete(afterCollect()) : TrainingLogic::complete(afterCollect());
  }

 protected:
  bool isLaboratory() const { return facilityType == FacilityType::Laboratory; }

 private:
  virtual void Describe() = 0;
  virtual bool isLastLevel() const = 0;

  std::pair<int, int64_t> running() const {
    const auto vessel = VelkorDataSet::playerVelkor();
    // Without a vessel the id is 0, so a research with any other id is not taken for the running
    // one.
    if (!vessel) return {0, 0};
    return isLaboratory() ? std::pair{vessel->laboratory_id, vessel->laboratory_level_up_at}
                          : std::pair{vessel->training_id, vessel->training_level_up_at};
  }

  /// Rebuilt after the reply, the state shows the value reached in the result view.
  Callback<> afterCollect() {
    return [self = shared_from_this()] {
      // Rebuilding first gives the popup the new level. The rebuilt state may already be waiting
      // for its next step, so Done is passed separately to open the result view.
      self->BuildInfo();
      UIManager::show(UI::Type::FacilityResearchDesc,
                      MakeDescParam(self->facilityType, ResearchState::Done, Ref<SlotState>(self), {}));
      MM::pub(MM::Key::FacilityResearchChange);
    };
  }

 public:
  /// A free-standing description of the research at `level`, which it has just reached.
  static Ref<SlotState> finishedAt(FacilityType type, int id, int level);
};

class LaboratoryState final : public ResearchSlotState {
 public:
  using ResearchSlotState::ResearchSlotState;

 private:
  void Describe() override {
    const auto model = LaboratoryDataSet::getModel(researchId);
    const int level = laboratoryLevel(researchId);
    // The row of the current level holds the present value and also the time and cost of the step
    // leaving it. At level 3, cost and time come from row 3 and the next value from row 4.
    _row = LaboratoryDataSet::getLevelModel(researchId, level);
    const auto next = LaboratoryDataSet::getLevelModel(researchId, level + 1);
    Name = LaboratoryDataSet::GetName(researchId);
    Desc = model ? LaboratoryDataSet::GetDesc(model->featureType) : "";
    Level = _row ? _row->level : level;
    ValueText = model && _row ? CommonEnumUtil::getFeatureTypeValueStr(model->featureType, _row->featureValue) : "";
    NextValueText = model && next ? CommonEnumUtil::getFeatureTypeValueStr(model->featureType, next->featureValue) : "";
    ResearchTime = _row ? _row->GetResultTime() : 0;
    Cost = _row ? _row->GetResultCost() : 0;
    LimitLevel = model ? model->limit_level : 0;
    unlockLocaleKey = "VELKOR.RESEARCH_UNLOCK_LEVEL";
  }
  // A missing row counts as the last level, so a research without data ends up as MaxLevel and is
  // not offered.
  bool isLastLevel() const override { return !_row || _row->IsMaxLevel; }

  Ref<LaboratoryLevelModel> _row;
};

class TrainingState final : public ResearchSlotState {
 public:
  using ResearchSlotState::ResearchSlotState;

 private:
  void Describe() override {
    // Unlike the laboratory, the description goes by the research id and the value is written as a
    // percentage, without a feature type.
    const auto model = TrainingDataSet::getModel(researchId);
    const int level = trainingLevel(researchId);
    _row = TrainingDataSet::getLevelModel(researchId, level);
    const auto next = TrainingDataSet::getLevelModel(researchId, level + 1);
    Name = TrainingDataSet::GetName(researchId);
    Desc = TrainingDataSet::GetDesc(researchId);
    Level = _row ? _row->level : level;
    ValueText = _row ? percentText(_row->stat_value) : "";
    NextValueText = next ? percentText(next->stat_value) : "";
    ResearchTime = _row ? _row->GetResultTime() : 0;
    Cost = _row ? _row->GetResultCost() : 0;
    LimitLevel = model ? model->limit_level : 0;
    unlockLocaleKey = "VELKOR.TRAINING_UNLOCK_LEVEL";
  }
  bool isLastLevel() const override { return !_row || _row->IsMaxLevel(); }

  Ref<TrainingLevelModel> _row;
};

Ref<SlotState> ResearchSlotState::finishedAt(FacilityType type, int id, int level) {
  // A plain state, whose requests do nothing. The level is given by the caller, because the
  // player's record may still hold the one before.
  auto state = makeRef<SlotState>(type);
  state->researchId = id;
  if (type == FacilityType::TrainingRoom) {
    const auto row = TrainingDataSet::getLevelModel(id, level);
    state->Name = TrainingDataSet::GetName(id);
    state->Desc = TrainingDataSet::GetDesc(id);
    state->Level = row ? row->level : level;
    state->ValueText = row ? percentText(row->stat_value) : "";
  } else if (type == FacilityType::Laboratory) {
    const auto model = LaboratoryDataSet::getModel(id);
    const auto row = LaboratoryDataSet::getLevelModel(id, level);
    state->Name = LaboratoryDataSet::GetName(id);
    state->Desc = model ? LaboratoryDataSet::GetDesc(model->featureType) : "";
    state->Level = row ? row->level : level;
    state->ValueText =
        model && row ? CommonEnumUtil::getFeatureTypeValueStr(model->featureType, row->featureValue) : "";
  }
  state->researchState = ResearchState::Done;
  return state;
}

}  // namespace

Param MakeDescParam(FacilityType facilityType, ResearchState state, Ref<SlotState> slotState, Callback<> closeCb) {
  // The phase travels beside the state because the two can differ once a finished research has
  // been rebuilt.
  return {{"facility_type", facilityType},
          {"state", state},
          {"slot_state", std::move(slotState)},
          {"close_cb", std::move(closeCb)}};
}

// Division drops the started minute: 60 seconds cost 0, 61 and 119 cost 1, 120 cost 2. Negative
// time is free as well.
int64_t GetCashCost(int64_t secondsLeft) { return secondsLeft <= 60 ? 0 : secondsLeft / 60; }

float progress(int secondsLeft, int64_t duration) {
  // Avoids dividing by zero. Otherwise 30 seconds left of 120 give 0.75, and the clamp holds a
  // late or overlong remainder within 0 and 1.
  if (duration <= 0) return 1;
  return std::clamp(1 - static_cast<float>(secondsLeft) / static_cast<float>(duration), 0.0f, 1.0f);
}

int64_t runningDuration(FacilityType facilityType) {
  const auto vessel = VelkorDataSet::playerVelkor();
  if (!vessel) return 0;
  if (facilityType == FacilityType::Laboratory && vessel->IsLaboratoryLeveling()) {
    // The record still holds the level being left while the step runs, and that level's row
    // carries the step's length.
    const auto row = LaboratoryDataSet::getLevelModel(vessel->laboratory_id, laboratoryLevel(vessel->laboratory_id));
    return row ? row->GetResultTime() : 0;
  }
  if (facilityType == FacilityType::TrainingRoom && vessel->IsTrainingLeveling()) {
    const auto row = TrainingDataSet::getLevelModel(vessel->training_id, trainingLevel(vessel->training_id));
    return row ? row->GetResultTime() : 0;
  }
  return 0;
}

// The namespace is spelled out because the member of the same name would hide the function that
// takes seconds.
int64_t SlotState::GetCashCost() const { return FacilityResearch::GetCashCost(TimeControl::getRemainTime(FinishAt)); }

Ref<SlotState> SlotState::make(FacilityType facilityType, int id) {
  Ref<ResearchSlotState> state;
  if (facilityType == FacilityType::Laboratory) state = makeRef<LaboratoryState>(facilityType);
  if (facilityType == FacilityType::TrainingRoom) state = makeRef<TrainingState>(facilityType);
  // Other facilities have no research, so they get an empty state whose phase stays None.
  if (!state) return makeRef<SlotState>(facilityType);
  // The id must be set before BuildInfo, which looks everything up by it.
  state->researchId = id;
  state->BuildInfo();
  return state;
}

Ref<SlotState> SlotState::finished(FacilityType facilityType) {
  const auto vessel = VelkorDataSet::playerVelkor();
  if (!vessel) return makeRef<SlotState>(facilityType);
  if (facilityType == FacilityType::TrainingRoom) {
    const int id = vessel->training_id;
    // Collecting has not raised the record yet, so one is added: a training recorded at 4 is
    // described at 5.
    return ResearchSlotState::finishedAt(facilityType, id, trainingLevel(id) + 1);
  }
  if (facilityType == FacilityType::Laboratory) {
    const int id = vessel->laboratory_id;
    return ResearchSlotState::finishedAt(facilityType, id, laboratoryLevel(id) + 1);
  }
  return makeRef<SlotState>(facilityType);
}

}  // namespace FacilityResearch
