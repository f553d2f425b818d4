/*
 * Lists the researches of the laboratory or the training room and keeps the essence display up to
 * date. For each activation a slot makes a new state, binds itself to that state's change callback
 * and draws the look that matches its phase. While a research runs, the slot counts down on every
 * update and has the state rebuilt when the time is up. A tap opens the description popup or
 * collects a finished research, and the message sent after the reply refreshes the list.
 */
#include "control/scroll/RecyclingScrollList.h"
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UIButtonUtil.h"
#include "control/widgets/UITypeSetting.h"
#include "game/data/player/PlayerResource.h"
#include "game/data/velkor/PlayerLaboratory.h"
#include "game/data/velkor/PlayerTraining.h"
#include "game/data_set/FacilityDataSet.h"
#include "game/data_set/LaboratoryDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/TrainingDataSet.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/Vessel.h"
#include "util/Locale.h"
#include "util/TimeControl.h"
#include "util/ZUtil.h"
#include "view/velkor/FacilityResearch.h"
#include "view/widgets/SlotFeatureTypeStatSingle.h"
#include "view/widgets/UIObjEnum.h"

namespace {

using FacilityResearch::ResearchState;
using FacilityResearch::SlotState;
using Morvek::FacilityType;
using Target = ResultItem::Target;

/// One research of the list, in one of five looks, driven by the state that describes it.
class SlotVelkorFacilityResearch final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  static Param MakeParam(FacilityType facilityType, int id) { return {{"facility_type", facilityType}, {"id", id}}; }

  void OnCreate() override {
    CustomSlotInterface::OnCreate();
    _researchBtn.onClick(this, &SlotVelkorFacilityResearch::OnClickResearchBtn);
  }

  void OnActivate(const Param& param) override {
    CustomSlotInterface::OnActivate(param);
    // Just the Wait look sets this colour, so a reused slot would otherwise carry the shortage of
    // its previous research into another look.
    _researchBtn.SetLackResourceColor(false);
    // The state it showed until now may still be in a popup: it no longer reaches this slot.
    if (_state) _state->changed = {};
    _state = SlotState::make(param.get<FacilityType>("facility_type"), param.get<int>("id"));
    // The state was built before this binding, so its first change notice did not reach the slot;
    // hence the direct call below.
    _state->changed = {this, &SlotVelkorFacilityResearch::BuildState};
    BuildState();
    setActive(true);
  }

  /// Nothing in the game calls it.
  const Ref<SlotState>& CurrentState() const { return _state; }

 private:
  void onUpdate() override {
    if (!_state || _state->researchState != ResearchState::Researching) return;
    // Rebuilding turns the state to Done and calls back into BuildState, so there is nothing left
    // to draw here.
    if (TimeControl::getRemainTime(_state->FinishAt) < 1) return _state->BuildInfo();
    BuildResearching();
  }

  void BuildState() {
    const SlotState& state = *_state;
    _nameText.set(state.Name + " " + ZUtil::levelText(state.Level));
    _statSlot->onActivate(state.Desc, state.ValueText);
    // Done and MaxLevel need no texts beyond the name and the bonus, so they go straight to the
    // choice of look.
    switch (state.researchState) {
      case ResearchState::Wait:
        _timeText.set(TimeControl::GetTotalSecondsTimeStr(TimeControl::TimeStrType::HH_mm_ss, state.ResearchTime));
        _costText.set(ResultItemUtil::getAmountStr(Target::Essence, state.Cost, true));
        _researchBtn.SetLackResourceColor(PlayerDataSet::playerResource()->essence < state.Cost);
        break;
      case ResearchState::Researching:
        BuildResearching();
        break;
      case ResearchState::Impossible:
        _unlockText.set(Locale::getValue(state.unlockLocaleKey, ZUtil::commaNotation(state.LimitLevel)));
        break;
      default:
        break;
    }
    // The phase's number picks the look, from 0 for Wait to 4 for MaxLevel. Reordering the enum
    // would therefore show the wrong look.
    _typeSetting.active(static_cast<int>(state.researchState));
  }

  void BuildResearching() {
    // Runs on every update, so time and price fall together: at 150 seconds left the price is 2,
    // at 119 it is 1, and from 60 on it is 0.
    _timeText.set(TimeControl::getRemainTimeStr(TimeControl::TimeStrType::HH_mm_ss, _state->FinishAt));
    _costText.set(ResultItemUtil::getAmountStr(Target::Cash, _state->GetCashCost(), true));
  }

  void OnClickResearchBtn() {
    // A waiting or running research opens the popup, which shares this state. A finished one is
    // collected at once, and a locked or completed one ignores the tap.
    switch (_state->researchState) {
      case ResearchState::Wait:
      case ResearchState::Researching:
        UIManager::show(UI::Type::FacilityResearchDesc,
                        FacilityResearch::MakeDescParam(_state->facilityType, _state->researchState, _state, {}));
        break;
      case ResearchState::Done:
        _state->Complete();
        break;
      default:
        break;
    }
  }

  ui::Text _nameText = child("nameText");
  ui::Nested<SlotFeatureTypeStatSingle> _statSlot = child("statSlot");
  ui::Text _timeText = child("timeText");
  ui::Text _costText = child("costText");
  ui::Text _unlockText = child("unlockText");
  UIButtonUtil _researchBtn = child("researchBtn");
  UITypeSetting _typeSetting = root();
  // Shared with the popups it was passed to, so replacing it here does not end it.
  Ref<SlotState> _state;
};

/// The researches of the laboratory, or the trainings of the training room.
class PopupFacilityResearch final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _essenceObj->OnCreate(Target::Essence);
  }

  void onActivate(const Param& param) override {
    // Stored before the list is built, because items() chooses its data set by it.
    _facilityType = param.get<FacilityType>("facility_type");
    _titleText.set(FacilityDataSet::GetFacilityName(_facilityType));
    follow({MM::Key::ChangeEssence}, &PopupFacilityResearch::BuildEssence);
    _scroll->build<SlotVelkorFacilityResearch>(items());
    // Sent after a research is started or collected. Starting one can change more than its own
    // slot, so the whole list is refreshed.
    listen(MM::Key::FacilityResearchChange, [this] { _scroll->refresh(items()); });
  }

 private:
  std::vector<Param> items() const {
    if (_facilityType == FacilityType::Laboratory) {
      return mapped(LaboratoryDataSet::getModelList(), [](const auto& model) {
        return SlotVelkorFacilityResearch::MakeParam(FacilityType::Laboratory, model->id);
      });
    }
    if (_facilityType == FacilityType::TrainingRoom) {
      return mapped(TrainingDataSet::getModelList(), [](const auto& model) {
        return SlotVelkorFacilityResearch::MakeParam(FacilityType::TrainingRoom, model->id);
      });
    }
    // A facility without researches gives an empty list.
    return {};
  }

  void BuildEssence() { _essenceObj->BuildValue(PlayerDataSet::playerResource()->essence); }

  ui::Text _titleText = child("titleText");
  ui::Nested<UIObjEnum> _essenceObj = child("essenceObj");
  ui::Nested<RecyclingScrollList> _scroll = child("scroll");
  FacilityType _facilityType = FacilityType::NONE;
};

// The sample opens the popup for the laboratory, one of the two facilities that fill the list.
const auto registered = UIMeta::popup<PopupFacilityResearch>(UI::Type::FacilityResearch, "velkor/PopupFacilityResearch")
                            .sample([] { return FacilityScreen::MakeParam(FacilityType::Laboratory); })
                            .add();

}  // namespace
