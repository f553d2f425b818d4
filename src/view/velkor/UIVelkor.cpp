/*
 * Draws the ship as a set of facility buttons, filled one after the other by a routine that each
 * activation starts. For each button the routine sets the texts, the lock and the research bar,
 * then waits for its heroes before going on, and after the last one it lifts the tab fade. A
 * button picks its look from the stored data and, for a running research, sets a timer whose ticks
 * move the slider until the time is up. Leaving half-way stops the routine and ends the fade in
 * its place.
 */
#include "base/Containers.h"
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UITypeSetting.h"
#include "game/data/velkor/PlayerFacility.h"
#include "game/data/velkor/PlayerLaboratory.h"
#include "game/data/velkor/PlayerTraining.h"
#include "game/data/velkor/PlayerVelkor.h"
#include "game/data_set/ContentsDataSet.h"
#include "game/data_set/FacilityDataSet.h"
#include "game/data_set/LaboratoryDataSet.h"
#include "game/data_set/TrainingDataSet.h"
#include "game/data_set/VelkorDataSet.h"
#include "game/scene/UIMain.h"
#include "game/screens/TabFade.h"
#include "game/screens/Vessel.h"
#include "platform/PluginManager.h"
#include "util/Locale.h"
#include "util/RemainTimer.h"
#include "util/TimeControl.h"
#include "util/ZUtil.h"
#include "view/velkor/FacilityHeroObj.h"
#include "view/velkor/FacilityResearch.h"

namespace {

using Morvek::FacilityType;
using MovePosition = FacilityHeroObj::MovePosition;

/// One facility of the cut-away: its name and level, or how it opens, and the progress of its research.
class SlotVelkorFacilityBtn final : public ui::View {
 public:
  // The values double as ids of the type setting, and look() is compared with them as a plain
  // number.
  NAMED_MEMBER_ENUM(Look, Locked, New, Normal, Researching, Done);

  using View::View;

  void OnCreate(FacilityType type) {
    _facilityType = type;
    _thisBtn.onClick(this, &SlotVelkorFacilityBtn::OnClickThisBtn);
    _openBtn.onClick(this, &SlotVelkorFacilityBtn::OnClickOpenBtn);
    for (const auto& hero : _heroes) {
      hero->OnCreate(MoveDistance);
      // Hidden from the start, until BuildHeroes gets to them.
      hero->setActive(false);
    }
    // The callbacks are set once for the button's life; ArmBar later only gives the timer a new
    // finish time.
    _researchTimer.setTickCallback({this, &SlotVelkorFacilityBtn::OnTick});
    _researchTimer.setCompleteCallback({this, &SlotVelkorFacilityBtn::OnComplete});
  }

  void OnActivate() {
    _playerFacility = FacilityDataSet::GetFacility(_facilityType);
    _openTween.setActive(false);
    // Stops a timer left over from the last activation, whose ticks could overwrite the slider and
    // look set below. ArmBar sets it again if a research still runs.
    _researchTimer.tickOff();
    // Needs the player's data as well as the unlock, which is why the level below can be read
    // without another null test.
    const bool isOpen = _playerFacility && FacilityDataSet::IsFacilityUnlock(_facilityType);
    _nameText.set(FacilityDataSet::GetFacilityName(_facilityType));
    _bgImage.set(FacilityDataSet::GetBgSprite(_facilityType));
    _levelText.set(isOpen ? ZUtil::levelText(_playerFacility->level) : "");
    // The layout makes the veil only for a locked facility, and writes on it what opens it.
    root().setProperty("lockText",
                       isOpen ? "" : ContentsDataSet::GetLockMessage(FacilityDataSet::GetContentsType(_facilityType)));
    root().setProperty("locked", !isOpen);
    _researchSlider.set(0);
    // The slider must be reset before this call, because ChooseLook also moves it through
    // finished() and ArmBar(). In the other order a full bar would drop back to 0.
    _typeSetting.active(ChooseLook(isOpen));
  }

  /// Shows the heroes one after the other, each once its figure has loaded.
  engine::Routine BuildHeroes() {
    const auto heroes = _playerFacility ? _playerFacility->heroes : std::array<int, PlayerFacility::MAX_HERO>{};
    // The position depends on the other place: {5, 7} stand left and right, while in {5, 0} hero 5
    // stands in the centre. An empty place is passed on as id 0.
    co_await _heroes[0]->Build(heroes[0], heroes[1] != 0 ? MovePosition::Left : MovePosition::Center);
    co_await _heroes[1]->Build(heroes[1], heroes[0] != 0 ? MovePosition::Right : MovePosition::Center);
  }

  int look() const { return _typeSetting.currentId(); }

 private:
  static constexpr float MoveDistance = 100;

  // The order of the tests sets the priority: locked beats new, and new beats research, so a
  // facility still marked new shows no progress. For a research it also sets the slider and, if
  // one is running, the timer.
  Look ChooseLook(bool isOpen) {
    if (!isOpen) return Look::Locked;
    if (FacilityDataSet::IsNewFacility(_facilityType)) return Look::New;
    const auto vessel = VelkorDataSet::playerVelkor();
    if (!vessel) return Look::Normal;
    if (_facilityType == FacilityType::TrainingRoom) {
      // Finished is asked before running, so that the bar is simply filled and no timer is set.
      if (vessel->IsTrainingLevelingFinish()) return finished();
      if (vessel->IsTrainingLeveling())
        return ArmBar(vessel->training_level_up_at, FacilityResearch::runningDuration(_facilityType));
    }
    if (_facilityType == FacilityType::Laboratory) {
      if (vessel->IsLaboratoryLevelingFinish()) return finished();
      if (vessel->IsLaboratoryLeveling())
        return ArmBar(vessel->laboratory_level_up_at, FacilityResearch::runningDuration(_facilityType));
    }
    return Look::Normal;
  }

  Look finished() {
    _researchSlider.set(1);
    return Look::Done;
  }

  Look ArmBar(int64_t finishAt, int64_t duration) {
    _finishAt = finishAt;
    // The start is derived from the end: a finish at 1000 with a duration of 600 gives 400. OnTick
    // subtracts it from the finish again to get the 600 back.
    _researchStartTime = finishAt - duration;
    _researchTimer.setTime(finishAt);
    // Draws the bar at once instead of waiting for the first tick. It reads _finishAt and
    // _researchStartTime, so both must be set by now.
    OnTick();
    // OnActivate applies this result after OnTick has run. Returning Researching in every case
    // would cover the Done look that OnComplete may just have set.
    return TimeControl::nowIsAfter(finishAt) ? Look::Done : Look::Researching;
  }

  void OnTick() {
    if (TimeControl::nowIsAfter(_finishAt)) return OnComplete();
    _researchSlider.set(FacilityResearch::progress(_researchTimer.getRemainCount(), _finishAt - _researchStartTime));
  }

  // Reached from the timer and from OnTick alike; a second run sets the same values again. It
  // changes only the display and does not collect the result.
  void OnComplete() {
    _researchTimer.tickOff();
    _researchSlider.set(1);
    _typeSetting.active(Look::Done);
  }

  void OnClickThisBtn() {
    // Goes by the look last applied, so the answer agrees with what the player sees on the button.
    if (look() == static_cast<int>(Look::Locked)) return UIManager::playToast(Locale::get("SERVER_contents_not_open"));
    TabFade::start(UI::Type::VelkorFacility, FacilityScreen::MakeParam(_facilityType));
  }

  void OnClickOpenBtn() {
    _openTween.setActive(true);
    // With the mark gone, ChooseLook passes over New at the next activation and shows the
    // facility's real state.
    FacilityDataSet::RemoveNewFacility(_facilityType);
  }

  ui::Button _thisBtn = root();
  ui::Text _nameText = child("nameText");
  ui::Text _levelText = child("levelText");
  ui::Image _bgImage = child("bgImage");
  ui::Button _openBtn = child("openBtn");
  ui::Node _openTween = child("openTween");
  UITypeSetting _typeSetting = root();
  ui::Slider _researchSlider = child("researchSlider");
  std::array<ui::Nested<FacilityHeroObj>, PlayerFacility::MAX_HERO> _heroes{child("hero1"), child("hero2")};
  FacilityType _facilityType = FacilityType::NONE;
  // Fetched by OnActivate and read by BuildHeroes, so the two must run in that order.
  Ref<PlayerFacility> _playerFacility;
  RemainTimer _researchTimer;
  int64_t _researchStartTime = 0;
  int64_t _finishAt = 0;
};

/// The vessel tab: a cut-away of the ship with a button for each facility.
class UIVelkor final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    // The order in which the buttons come up and load their heroes.
    _facilityBtnDic = {
        {FacilityType::Bridge, child("bridgeBtn")},           {FacilityType::Engine, child("engineBtn")},
        {FacilityType::SteelMill, child("steelMillBtn")},     {FacilityType::Laboratory, child("laboraotryBtn")},
        {FacilityType::Kitchen, child("kitchenBtn")},         {FacilityType::TrainingRoom, child("trainingRoomBtn")},
        {FacilityType::RemodelRoom, child("remodelRoomBtn")}, {FacilityType::StrategyRoom, child("strategyRoomBtn")}};
    // Hands each button its type, which OnActivate later uses for its lookups.
    for (const auto& [type, button] : _facilityBtnDic) button->OnCreate(type);
    _componentBtn.onClick(this, &UIVelkor::OnClickComponentBtn);
    UIBase::onCreate();
  }

  void onActivate(const Param&) override {
    PluginManager::LogEvent("log_ui_open_velkor_main");
    UIBase::onActivate({});
    if (const auto vessel = VelkorDataSet::playerVelkor())
      _velkorImage.set(VelkorDataSet::GetVelkorThumbnail(vessel->velkor_id));
    // The locked look does not stop the click; OnClickComponentBtn tests again and tells the
    // player what is missing.
    UITypeSetting(_componentBtn).active(ContentsDataSet::IsContentsUnlock(ComponentContent) ? 0 : 1);
    // Ends a routine left from an earlier activation, so that two of them never fill the same
    // buttons.
    _activation.stop();
    _activation = UIMain::startRoutine(facilityBtnsOnActivate());
  }

  void onDeactivate() override {
    UIBase::onDeactivate();
    // Hidden half-way, the routine would leave the fade up.
    if (_activation.isRunning()) {
      // A routine that ran to its end has already lifted the fade itself, so this is needed only
      // for an interrupted one.
      _activation.stop();
      TabFade::end();
    }
  }

 private:
  engine::Routine facilityBtnsOnActivate() {
    for (const auto& [type, button] : _facilityBtnDic) {
      button->OnActivate();
      // Holds up the loop, so the next button is not touched until this one's heroes are built.
      co_await button->BuildHeroes();
    }
    // Stands after the loop so that the fade covers the whole filling.
    TabFade::end();
  }

  /// The component workshop, which opens with its content.
  void OnClickComponentBtn() {
    if (!ContentsDataSet::IsContentsUnlock(ComponentContent))
      return UIManager::playToast(ContentsDataSet::GetLockToastMessage(ComponentContent));
    TabFade::start(UI::Type::VelkorComponent);
  }

  // One constant for the look, the click test and the toast, so the three cannot disagree.
  static constexpr auto ComponentContent = ContentsModel::ContentsType::ComponentTab;

  OrderedMap<FacilityType, ui::Nested<SlotVelkorFacilityBtn>> _facilityBtnDic;
  ui::Button _componentBtn = child("componentBtn");
  ui::Image _velkorImage = child("velkorImage");
  engine::RoutineHandle _activation;
};

const auto registered =
    UIMeta::screen<UIVelkor>(UI::Type::Velkor, "velkor/UIVelkor", UI::Layer::Below).back(UI::BackType::Exit).add();

}  // namespace
