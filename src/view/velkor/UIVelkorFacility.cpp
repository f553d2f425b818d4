/*
 * Shows one facility, chosen by the parameter: its level and price, its two heroes and, for the
 * laboratory and the training room, the research under way. Activation fills the screen and
 * subscribes to messages, so that level, heroes and research are redrawn when their data changes;
 * the heroes are first built in AfterActivate. A timer redraws the research part until its finish
 * time is reached. The buttons only open popups and other screens, and nothing here changes the
 * player's data.
 */
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UIButtonUtil.h"
#include "game/combat/scene/SDManager.h"
#include "game/data/player/PlayerResource.h"
#include "game/data/velkor/PlayerFacility.h"
#include "game/data/velkor/PlayerVelkor.h"
#include "game/data_set/FacilityDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/VelkorDataSet.h"
#include "game/reward/ResultItemUtil.h"
#include "game/scene/UIMain.h"
#include "game/screens/Party.h"
#include "game/screens/Screens.h"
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
using Type = UI::Type;

/// One facility: its room, its level and price, its heroes and, in the research facilities, the running research.
class UIVelkorFacility final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    // The handlers are set once but read _facilityType at the click, so they fit whichever
    // facility is on screen then.
    _infoBtn.onClick(this, [this] { UIManager::show(Type::FacilityInfo, FacilityScreen::MakeParam(_facilityType)); });
    _levelUpBtn.onClick(this, &UIVelkorFacility::OnClickLevelUp);
    _formationBtn.onClick(this, &UIVelkorFacility::OnClickFormation);
    _abilityBtn.onClick(this,
                        [this] { UIManager::show(Type::FacilityResearch, FacilityScreen::MakeParam(_facilityType)); });
    _velkorBtn.onClick([] { UIManager::show(Type::VelkorInfo); });
    _familiarBtn.onClick(
        [] { UIManager::enter(Type::FamiliarList, PopupFamiliarListScreen::MakeParam(Party::PartyType::None)); });
    _backBtn.onClick(this, &UIVelkorFacility::onBack);
    _researchTimer.setTickCallback({this, &UIVelkorFacility::OnTick});
    _researchTimer.setCompleteCallback({this, &UIVelkorFacility::OnComplete});
    for (const auto& hero : _heroes) hero->OnCreate(MoveDistance);
  }

  void onActivate(const Param& param) override {
    PluginManager::LogEvent("log_ui_open_velkor_facility");
    UIBase::onActivate(param);
    _facilityType = param.get<FacilityType>("facility_type");
    _nameText.set(FacilityDataSet::GetFacilityName(_facilityType));
    // Hidden until the figure has been set, so that the room of the facility shown before is not
    // seen in the meantime.
    _facilitySD.setActive(false);
    SDManager::SetFacilitySkeletonGraphic(_facilitySD, _facilityType, {this, [this] { _facilitySD.setActive(true); }});
    const auto model = FacilityDataSet::GetFacilityModel(_facilityType);
    // Must come before BuildResearch, which can hide this button but never shows it. That happens
    // for facilities other than the laboratory and the training room, and when there is no vessel
    // data.
    _abilityBtn.setActive(model && model->isResearchFacility());
    BuildLevel();
    BuildResearch();
    _velkorBtn.setActive(_facilityType == FacilityType::Bridge);
    _familiarBtn.setActive(_facilityType == FacilityType::RemodelRoom);
    // Essence is among the triggers because the colour of the level-up button depends on the
    // balance as well as on the price.
    listen({MM::Key::ChangeEssence, MM::Key::FacilityLevelChange}, &UIVelkorFacility::BuildLevel);
    listen(MM::Key::FacilityHeroChange, &UIVelkorFacility::BuildHeroes);
    listen(MM::Key::FacilityResearchChange, [this] {
      BuildLevel();
      BuildResearch();
    });
    // The fade is lifted once the texts and buttons are set; the room's figure and the heroes may
    // still be loading.
    TabFade::end();
  }

  void AfterActivate() override {
    UIBase::AfterActivate();
    // The first build of this opening. Later ones come from the FacilityHeroChange message, which
    // the formation popup sends after saving.
    BuildHeroes();
  }

  void onDeactivate() override {
    UIBase::onDeactivate();
    // Otherwise the timer would go on drawing into a hidden screen.
    _researchTimer.tickOff();
    // The same two figures serve every facility, so they go back to Init before the next opening
    // fills them with other heroes.
    for (const auto& hero : _heroes) hero->ChangeState(FacilityHeroObj::HeroSDState::Init);
  }

  /// Back to the cut-away of the vessel, behind the fade; the device's back key asks to quit instead.
  void onBack() override { TabFade::start(Type::Velkor); }

 private:
  static constexpr float MoveDistance = 120;

  // Fetched at each use and not stored, so a redraw after a message sees the current data. It can
  // be null, and each caller tests for that.
  Ref<PlayerFacility> facility() const { return FacilityDataSet::GetFacility(_facilityType); }

  void BuildLevel() {
    const auto current = facility();
    if (!current) return;
    _levelText.set(ZUtil::levelText(current->level));
    // There is no next level to price, so the cost lookup is skipped. The text colour and the lack
    // colour are reset because the screen may have shown a price beyond the player's means before.
    if (current->isMaxLevel()) {
      _levelUpCostText.set(Locale::get("COMMON.MAX"));
      _levelUpCostText.setColor({1, 1, 1, 1});
      _levelUpBtn.SetLackResourceColor(false);
      return;
    }
    const int cost = FacilityDataSet::GetFacilityLevelUpCost(current->facility_type, current->level).toInt();
    _levelUpCostText.set(ResultItemUtil::getAmountStr(ResultItem::Target::Essence, cost, true));
    // Having exactly the price is enough: at a cost of 800 a balance of 799 is marked as lacking,
    // and 800 is not.
    _levelUpBtn.SetLackResourceColor(PlayerDataSet::playerResource()->essence < cost);
  }

  /// Both load side by side.
  void BuildHeroes() {
    const auto current = facility();
    const auto heroes = current ? current->heroes : std::array<int, PlayerFacility::MAX_HERO>{};
    // Started as separate routines, so a slow figure does not hold up the other. Each position
    // depends on the other place: {4, 9} stand left and right, while in {0, 9} hero 9 stands in
    // the centre.
    UIMain::startRoutine(_heroes[0]->Build(heroes[0], heroes[1] != 0 ? MovePosition::Left : MovePosition::Center));
    UIMain::startRoutine(_heroes[1]->Build(heroes[1], heroes[0] != 0 ? MovePosition::Right : MovePosition::Center));
  }

  void BuildResearch() {
    // This runs again on each research message, so the old timer is stopped first. It is set again
    // only if the finish still lies ahead.
    _researchTimer.tickOff();
    const auto vessel = VelkorDataSet::playerVelkor();
    int64_t finish = 0;
    if (vessel && _facilityType == FacilityType::Laboratory) {
      // The id tells whether a research exists at all. Without one the stored time is ignored, and
      // 0 stands for no research from here on.
      finish = vessel->laboratory_id != 0 ? vessel->laboratory_level_up_at : 0;
      _abilityText.set(Locale::get("VELKOR.RESEARCH"));
    } else if (vessel && _facilityType == FacilityType::TrainingRoom) {
      finish = vessel->training_id != 0 ? vessel->training_level_up_at : 0;
      _abilityText.set(Locale::get("VELKOR.TRAINING"));
    } else {
      _abilityBtn.setActive(false);
    }
    _finishAt = finish;
    // With a finish at 5000 and a duration of 1800 the start is 3200; OnTick gets the 1800 back by
    // subtracting.
    _researchStartTime = finish > 0 ? finish - FacilityResearch::runningDuration(_facilityType) : 0;
    // Stays true when the time is up but the research is still stored, so the formation remains
    // closed until a later rebuild finds it gone.
    _isResearching = finish > 0;
    // For a whole number, below 1 and above 0 are opposites, so exactly one of the two objects is
    // shown.
    _abilityNormalObj.setActive(finish < 1);
    _abilityProgressObj.setActive(_isResearching);
    if (!_isResearching) return;
    // The time is already up, so the finished state is drawn without setting the timer.
    if (TimeControl::nowIsAfter(finish)) return OnComplete();
    _researchTimer.setTime(finish);
    // Fills the time and the bar at once instead of leaving old values until the first tick.
    OnTick();
  }

  void OnTick() {
    // Looks at the clock itself, so a late tick shows the finished state and not a time that has
    // run out.
    if (TimeControl::nowIsAfter(_finishAt)) return OnComplete();
    _abilityTimeText.set(TimeControl::getRemainTimeStr(TimeControl::TimeStrType::HH_mm_ss, _finishAt));
    _abilitySlider.set(FacilityResearch::progress(_researchTimer.getRemainCount(), _finishAt - _researchStartTime));
  }

  void OnComplete() {
    // Needed when OnTick or BuildResearch leads here, and not the timer's own completion.
    _researchTimer.tickOff();
    _abilityTimeText.set(Locale::get("COMMON.COMPLETE"));
    _abilitySlider.set(1);
  }

  void OnClickLevelUp() {
    const auto current = facility();
    // Tested against current data at the click, not against the text drawn by BuildLevel.
    if (current && current->isMaxLevel()) return UIManager::playToast(Locale::get("SERVER_current_max_level"));
    UIManager::show(Type::FacilityLevelUp, FacilityScreen::MakeParam(_facilityType));
  }

  void OnClickFormation() {
    // The heroes are fixed while a research is stored. The flag comes from BuildResearch, so it is
    // as fresh as the last activation or research message.
    if (_isResearching) return UIManager::playToast(Locale::get("SERVER_invalid_facility_set_hero_researching"));
    UIManager::show(Type::FacilityFormation, FacilityScreen::MakeParam(_facilityType));
  }

  ui::Text _nameText = child("nameText");
  ui::Text _levelText = child("levelText");
  ui::Button _infoBtn = child("infoBtn");
  ui::FigureView _facilitySD = child("facilitySD");
  UIButtonUtil _levelUpBtn = child("levelUpBtn");
  ui::Text _levelUpCostText = child("levelUpCostText");
  ui::Button _formationBtn = child("formationBtn");
  ui::Button _backBtn = child("backBtn");
  ui::Button _velkorBtn = child("velkorBtn");
  ui::Button _familiarBtn = child("familiarBtn");
  ui::Button _abilityBtn = child("abilityBtn");
  ui::Text _abilityText = child("abilityText");
  ui::Node _abilityNormalObj = child("abilityNormalObj");
  ui::Node _abilityProgressObj = child("abilityProgressObj");
  ui::Slider _abilitySlider = child("abilitySlider");
  ui::Text _abilityTimeText = child("abilityTimeText");
  std::array<ui::Nested<FacilityHeroObj>, PlayerFacility::MAX_HERO> _heroes{child("hero1"), child("hero2")};
  FacilityType _facilityType = FacilityType::NONE;
  bool _isResearching = false;
  RemainTimer _researchTimer;
  // This and _finishAt are both 0 while no research is stored.
  int64_t _researchStartTime = 0;
  int64_t _finishAt = 0;
};

const auto registered =
    UIMeta::screen<UIVelkorFacility>(Type::VelkorFacility, "velkor/UIVelkorFacility", UI::Layer::Below)
        .back(UI::BackType::Exit)
        .preloaded()
        .sample([] { return FacilityScreen::MakeParam(FacilityType::Laboratory); })
        .add();

}  // namespace
