/*
 * Shows one research step in one of three states and acts on it: start it for essence, finish it
 * early for cash, or acknowledge its result. The state passed in selects both the builder that
 * fills the window and the meaning of a confirmation. While a research runs, a routine redraws
 * price and time each second; deactivation stops it and then runs the caller's close callback.
 * Registration also installs two hooks in UIManager, which collect a finished laboratory or
 * training research and present it through this popup.
 */
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "engine/core/Routine.h"
#include "game/data/player/PlayerResource.h"
#include "game/data/velkor/PlayerVelkor.h"
#include "game/data_set/FacilityDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/VelkorDataSet.h"
#include "game/logic/LaboratoryLogic.h"
#include "game/logic/TrainingLogic.h"
#include "game/reward/ResultItemUtil.h"
#include "game/scene/UIMain.h"
#include "game/screens/Screens.h"
#include "util/Locale.h"
#include "util/TimeControl.h"
#include "util/ZUtil.h"
#include "view/velkor/FacilityResearch.h"

namespace {

using FacilityResearch::ResearchState;
using FacilityResearch::SlotState;
using Morvek::FacilityType;
using Target = ResultItem::Target;

/// One step of a research: what starting it costs, what finishing it now costs, or what it reached.
class PopupVelkorFacilityResearchDesc final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _closeBtn.onClick(this, &PopupVelkorFacilityResearchDesc::onBack);
    // Both buttons share a handler because _state decides what a confirmation does. _payBtn
    // appears for Wait and Researching, _confirmBtn for Done.
    _payBtn.onClick(this, &PopupVelkorFacilityResearchDesc::OnClickConfirm);
    _confirmBtn.onClick(this, &PopupVelkorFacilityResearchDesc::OnClickConfirm);
  }

  void onActivate(const Param& param) override {
    UIBase::onActivate(param);
    // Returns to a common layout, since the popup can be opened again in another state.
    // BuildResult hides the arrow and the balance, and the builders only switch on their own
    // buttons; without this reset a start shown after a result would lack the arrow.
    _arrowObj.setActive(true);
    _enumObj.setActive(true);
    _payBtn.setActive(false);
    _confirmBtn.setActive(false);
    _closeBtn.setActive(false);

    const auto facilityType = param.get<FacilityType>("facility_type");
    _state = param.get<ResearchState>("state");
    // Has no default and is dereferenced just below, so the caller must pass one that is not null.
    _slotState = param.get<Ref<SlotState>>("slot_state");
    // Optional: a caller with nothing to do afterwards leaves it out and gets an empty callback.
    _closeCb = param.get<Callback<>>("close_cb", {});

    _titleText.set(FacilityDataSet::GetFacilityName(facilityType));
    _nameText.set(_slotState->Name);
    _statText.set(_slotState->Desc);
    _currentValueText.set(_slotState->ValueText);
    _nextValueText.set(_slotState->NextValueText);
    _nextValueText.setActive(true);
    switch (_state) {
      case ResearchState::Wait:
        BuildStart();
        break;
      case ResearchState::Researching:
        BuildSpeedUp();
        break;
      case ResearchState::Done:
        BuildResult();
        break;
      default:
        break;
    }
  }

  void AfterActivate() override {
    UIBase::AfterActivate();
    // The texts are already filled by now, so the routine only has to update them. The handle is
    // kept for onDeactivate, as the loop would otherwise go on writing to a closed popup until the
    // research ends.
    if (_state == ResearchState::Researching) _countdown = UIMain::startRoutine(CountDown());
  }

  void onDeactivate() override {
    UIBase::onDeactivate();
    // Has to come before the callback: if that opens this popup again for a running research, a
    // later stop would end the new countdown.
    _countdown.stop();
    // However it closes; taken first, since the callback may open this popup again.
    auto closeCb = std::move(_closeCb);
    // Emptied explicitly, so nothing depends on what the move leaves behind. Doing it after the
    // call would wipe out a callback set by a reopening.
    _closeCb = {};
    closeCb();
  }

 private:
  void BuildStart() {
    _myEnumIcon.set(ResultItemUtil::getResultItemSprite(Target::Essence));
    _myEnumText.set(ResultItemUtil::getAmountStr(Target::Essence, PlayerDataSet::playerResource()->essence));
    _payText.set(ResultItemUtil::getAmountStr(Target::Essence, _slotState->Cost, true));
    // ResearchTime is a duration, as nothing runs yet; a running research is measured from
    // FinishAt instead.
    _timeText.set(Locale::getValue(
        "FACILITY.RESEARCH_TIME_LEFT",
        TimeControl::GetTotalSecondsTimeStr(TimeControl::TimeStrType::HH_mm_ss, _slotState->ResearchTime)));
    _payBtn.setActive(true);
    _closeBtn.setActive(true);
    _descText.set(Locale::get("VELKOR.RESEARCH.NOTICE"));
  }

  void BuildSpeedUp() {
    _myEnumIcon.set(ResultItemUtil::getResultItemSprite(Target::Cash));
    // The balance is drawn once per opening. Only what BuildSpeedUpTexts sets is repeated by the
    // countdown.
    _myEnumText.set(ResultItemUtil::getAmountStr(Target::Cash, PlayerDataSet::playerCash()->totalCash()));
    BuildSpeedUpTexts();
    _payBtn.setActive(true);
    _closeBtn.setActive(true);
    _descText.set(Locale::get("VELKOR.RESEARCH.QUICK.NOTICE"));
  }

  void BuildSpeedUpTexts() {
    // The price is asked for anew at each redraw and not cached, so it stays in step with the time
    // shown beside it.
    _payText.set(ResultItemUtil::getAmountStr(Target::Cash, _slotState->GetCashCost(), true));
    _timeText.set(
        Locale::getValue("FACILITY.RESEARCH_TIME_LEFT",
                         TimeControl::getRemainTimeStr(TimeControl::TimeStrType::HH_mm_ss, _slotState->FinishAt)));
  }

  void BuildResult() {
    _confirmBtn.setActive(true);
    _enumObj.setActive(false);
    _arrowObj.setActive(false);
    // The texts are emptied because an earlier opening in another state may have left its values
    // in them. onActivate makes this one visible again.
    _nextValueText.set("");
    _nextValueText.setActive(false);
    _descText.set(Locale::get("VELKOR.RESEARCH.COMPLETE.NOTICE"));
    _payText.set("");
    _timeText.set("");
  }

  engine::Routine CountDown() {
    // Waits first and draws afterwards, since BuildSpeedUp has just drawn the current values. With
    // 2 seconds left it redraws at 1 and at 0 and then ends, so the last redraw shows the time
    // used up.
    while (TimeControl::getRemainTime(_slotState->FinishAt) >= 1) {
      co_await engine::seconds(1);
      BuildSpeedUpTexts();
    }
  }

  void OnClickConfirm() {
    if (_state == ResearchState::Researching) {
      // Takes the price at the moment of the click, which may differ from the one last drawn. If
      // the cash falls short the popup stays open behind the offer.
      if (!PlayerDataSet::isCashEnough(_slotState->GetCashCost())) return UIManager::showPurchaseInducement();
      _slotState->CompleteCash();
    } else if (_state == ResearchState::Wait) {
      // Having exactly the cost is enough: at a cost of 500 a balance of 500 starts the research,
      // while 499 gets the toast and leaves the popup open.
      if (PlayerDataSet::playerResource()->essence < _slotState->Cost)
        return UIManager::playToast(Locale::get("SERVER_lack_essence"));
      _slotState->Start();
    }
    // For Done neither branch applies, so confirming just closes, and the close callback carries
    // on from there.
    onBack();
  }

  ui::Text _titleText = child("titleText");
  ui::Text _nameText = child("nameText");
  ui::Text _statText = child("statText");
  ui::Text _currentValueText = child("currentValueText");
  ui::Text _nextValueText = child("nextValueText");
  ui::Node _arrowObj = child("arrowObj");
  ui::Text _timeText = child("timeText");
  ui::Node _enumObj = child("enumObj");
  ui::Image _myEnumIcon = child("myEnumIcon");
  ui::Text _myEnumText = child("myEnumText");
  ui::Text _descText = child("descText");
  ui::Button _closeBtn = child("closeBtn");
  ui::Button _payBtn = child("payBtn");
  // Bound to the same child as _payBtn, so the price is written on the button itself.
  ui::Text _payText = child("payBtn");
  ui::Button _confirmBtn = child("confirmBtn");
  ResearchState _state = ResearchState::None;
  Ref<SlotState> _slotState;
  engine::RoutineHandle _countdown;
  // Set at each activation and emptied at deactivation, so an opening runs its callback at most
  // once.
  Callback<> _closeCb;
};

/// The start of play collects what finished while the game was closed, and shows it once.
bool collectFinished(FacilityType type) {
  const auto vessel = VelkorDataSet::playerVelkor();
  // Any type other than Laboratory is treated as training, here and in the completion call below.
  // The hooks at the end pass just these two types.
  const bool isDone = vessel && (type == FacilityType::Laboratory ? vessel->IsLaboratoryLevelingFinish()
                                                                  : vessel->IsTrainingLevelingFinish());
  // false tells the caller that nothing was requested, and then neither callback runs.
  if (!isDone) return false;
  // Built before the completion is requested, so the popup shows the research as it stood when it
  // finished.
  const auto state = SlotState::finished(type);
  // Captures by value, because the callback can run after this function has returned. The popup
  // gets onResearchResultAfter as its close callback, so that runs when the player leaves the
  // result.
  const Callback<> show([type, state] {
    UIManager::show(UI::Type::FacilityResearchDesc, FacilityResearch::MakeDescParam(type, ResearchState::Done, state,
                                                                                    UIManager::onResearchResultAfter));
  });
  // A refusal is shown by the common handling; the chain goes on past it rather than stopping for the session.
  const Callback<> goOn(UIManager::eventUpdateCheck);
  type == FacilityType::Laboratory ? LaboratoryLogic::complete(show, goOn) : TrainingLogic::complete(show, goOn);
  return true;
}

// The hooks are set in the same initialiser as the registration: && lets them follow only if add()
// yields true, the comma expressions do the assigning, and the final true gives the constant its
// value.
const auto registered = UIMeta::popup<PopupVelkorFacilityResearchDesc>(UI::Type::FacilityResearchDesc,
                                                                       "velkor/PopupVelkorFacilityResearchDesc")
                            .sample([] {
                              return FacilityResearch::MakeDescParam(FacilityType::Laboratory, ResearchState::Wait,
                                                                     SlotState::make(FacilityType::Laboratory, 1), {});
                            })
                            .add() &&
                        (UIManager::collectFinishedLaboratory = [] { return collectFinished(FacilityType::Laboratory); },
                         UIManager::collectFinishedTraining = [] { return collectFinished(FacilityType::TrainingRoom); },
                         true);

}  // namespace
