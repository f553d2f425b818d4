/*
 * Fills a facility's two places from a list of heroes while working on a private copy of the
 * choice. Activation copies the stored heroes into that copy, and both the places and the
 * candidate list are drawn from it. A tap on a candidate or on a remove button reaches the popup
 * through UIManager; the popup then edits the copy and redraws both halves. Auto fill replaces the
 * copy outright. Saving hands the two ids to FacilityLogic, whose callback closes the popup and
 * publishes the change.
 */
#include "control/resource/ResourceManager.h"
#include "control/scroll/RecyclingScrollList.h"
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UITypeSetting.h"
#include "game/data/hero/Hero.h"
#include "game/data/hero/HeroModel.h"
#include "game/data/hero/HeroTables.h"
#include "game/data/velkor/FacilityUtil.h"
#include "game/data/velkor/PlayerFacility.h"
#include "game/data_set/FacilityDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "game/logic/FacilityLogic.h"
#include "game/screens/Vessel.h"
#include "view/widgets/SlotFeatureTypeStatSingle.h"

namespace {

using Morvek::FacilityType;

/// Which of the hero's two aptitudes, if any, suits the facility: 1, 2 or 0. 3 is the look of an empty place.
int aptitudeLook(int heroId, FacilityType type) {
  const auto model = HeroDataSet::getHeroModel(heroId);
  // A hero without a model counts the same as one whose aptitudes do not fit.
  if (!model) return 0;
  const auto first = model->getFacilityModel1();
  const auto second = model->getFacilityModel2();
  // The first aptitude wins: if both are of the facility's type the result is 1, not 2.
  if (first && first->facilityType == type) return 1;
  if (second && second->facilityType == type) return 2;
  return 0;
}

// Lies outside the 0 to 2 that aptitudeLook returns, so a hero can never be drawn as an empty
// place.
constexpr int EmptyLook = 3;

/// What the places and the candidates show of a hero.
class FormationHero : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

 protected:
  void BuildHero(int heroId, FacilityType type) {
    // Stored before the test for an empty place, because the click handlers read _heroId when the
    // click comes. A place that was just emptied must hold 0 there and not its last hero.
    _heroId = heroId;
    _facilityType = type;
    // Returning here also keeps id 0 out of the hero lookups below.
    if (heroId == 0) {
      _facilityIcon.setActive(false);
      _typeSetting.active(EmptyLook);
      return;
    }
    _thumbnail.set(ResourceManager::getHeroThumbnail(heroId, false));
    // Comes from the stored data, not from the popup's unsaved choice. A hero just picked here
    // therefore still shows the facility he was in before, or no icon if he had none.
    const auto placedIn = FacilityDataSet::GetHeroFacilityInfo(heroId);
    _facilityIcon.setActive(placedIn != FacilityType::NONE);
    if (placedIn != FacilityType::NONE) _facilityIcon.set(FacilityDataSet::GetIcon(placedIn));
    const auto model = HeroDataSet::getHeroModel(heroId);
    const Ref<HeroFacilityModel> aptitudes[] = {model ? model->getFacilityModel1() : nullptr,
                                                model ? model->getFacilityModel2() : nullptr};
    for (int i = 0; i < 2; ++i) {
      // A missing aptitude still activates its slot, with empty texts, so that nothing stays from
      // the hero shown there before.
      _statSlots[i]->onActivate(aptitudes[i] ? FacilityUtil::getLocaleData(*aptitudes[i])
                                             : FacilityUtil::AbilityTexts{});
      _abilityIcons[i].setActive(aptitudes[i] != nullptr);
      if (aptitudes[i]) _abilityIcons[i].set(FacilityDataSet::GetIcon(aptitudes[i]->facilityType));
    }
    // Measured against the facility being filled, not against the one the hero is placed in now.
    _typeSetting.active(aptitudeLook(heroId, type));
  }

  /// The popup is kept, so it outlives its places and slots.
  class PopupVelkorFacilityFormation* popup() const;

  // 0 stands for no hero.
  int _heroId = 0;
  FacilityType _facilityType = FacilityType::NONE;

 private:
  ui::Image _thumbnail = child("thumbnail");
  // Index 0 belongs to the first aptitude and 1 to the second, the same order as _abilityIcons and
  // the array in BuildHero.
  std::array<ui::Nested<SlotFeatureTypeStatSingle>, 2> _statSlots{child("statSlot1"), child("statSlot2")};
  std::array<ui::Image, 2> _abilityIcons{child("abilityIcon1"), child("abilityIcon2")};
  ui::Image _facilityIcon = child("facilityIcon");
  UITypeSetting _typeSetting = root();
};

/// One of the two places of the facility.
class SlotVelkorFacilityFormationMount final : public FormationHero {
 public:
  using FormationHero::FormationHero;

  void OnCreate() override;
  void onActivate(FacilityType type, int heroId) { BuildHero(heroId, type); }

 private:
  ui::Button _removeBtn = child("removeBtn");
};

/// A hero who may be placed.
class SlotVelkorFacilityFormationList final : public FormationHero {
 public:
  using FormationHero::FormationHero;

  // Keys and types must match what OnActivate reads back: hero_id goes in as an int and comes out
  // through get<int>.
  static Param makeParam(FacilityType type, int heroId) { return {{"facility_type", type}, {"hero_id", heroId}}; }

  void OnCreate() override;
  void OnActivate(const Param& param) override {
    FormationHero::OnActivate(param);
    BuildHero(param.get<int>("hero_id"), param.get<FacilityType>("facility_type"));
  }

 private:
  ui::Button _thisBtn = root();
};

/// Chooses the two heroes of a facility; nothing is sent until the choice is saved.
class PopupVelkorFacilityFormation final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _autoBtn.onClick(this, &PopupVelkorFacilityFormation::OnClickAuto);
    _saveBtn.onClick(this, &PopupVelkorFacilityFormation::OnClickSave);
    // The places are fixed members and not made by the scroll list, so their handlers are hooked
    // up here, once.
    for (const auto& mount : _mounts) mount->OnCreate();
  }

  void onActivate(const Param& param) override {
    _facilityType = param.get<FacilityType>("facility_type");
    const auto facility = FacilityDataSet::GetFacility(_facilityType);
    // A copy, so that edits stay local and closing without saving drops them. Without facility
    // data both places start at 0.
    _currentHero = facility ? facility->heroes : std::array<int, PlayerFacility::MAX_HERO>{};
    _titleText.set(FacilityDataSet::GetFacilityName(_facilityType));
    BuildMounts();
    _scroll->build<SlotVelkorFacilityFormationList>(candidates());
  }

  // Puts the hero in the first empty place: {0, 7} with hero 5 becomes {5, 7}. When both places
  // are taken nothing changes and nothing is redrawn. It does not look for duplicates itself;
  // candidates() keeps placed heroes off the list.
  void setHero(int heroId) {
    for (int& place : _currentHero) {
      if (place == 0) {
        place = heroId;
        return Rebuild();
      }
    }
  }

  void removeHero(int heroId) {
    for (int& place : _currentHero) {
      // The test for 0 keeps a remove on an empty place from matching that place and redrawing for
      // nothing. The other hero keeps his position: {3, 7} without 3 becomes {0, 7}.
      if (place == heroId && heroId != 0) {
        place = 0;
        return Rebuild();
      }
    }
  }

 private:
  void Rebuild() {
    // Both halves change together, since a placed hero leaves the candidates and a removed one
    // returns to them.
    BuildMounts();
    _scroll->refresh(candidates());
  }

  void BuildMounts() {
    for (size_t i = 0; i < _mounts.size(); ++i) _mounts[i]->onActivate(_facilityType, _currentHero[i]);
  }

  /// Those with an aptitude for the facility first, each group by hero id.
  std::vector<Param> candidates() const {
    auto heroes = filtered(HeroDataSet::getHeroList(), [this](const auto& hero) {
      // Filters by the unsaved choice, so one hero cannot be picked for both places. Heroes who
      // work in another facility stay in the list.
      return HeroDataSet::IsActiveHero(hero->hero_id) && !contains(_currentHero, hero->hero_id);
    });
    sortBy(heroes, [this](const auto& hero) {
      // false sorts before true, so {false, 12} precedes {true, 3}: hero 12 with an aptitude comes
      // before hero 3 without one. First and second aptitude rank alike.
      return std::pair{aptitudeLook(hero->hero_id, _facilityType) == 0, hero->hero_id};
    });
    return mapped(heroes, [this](const auto& hero) {
      return SlotVelkorFacilityFormationList::makeParam(_facilityType, hero->hero_id);
    });
  }

  void OnClickAuto() {
    // Unlike candidates(), this keeps the heroes already chosen, because the result replaces both
    // places.
    const auto active =
        filtered(HeroDataSet::getHeroList(), [](const auto& hero) { return HeroDataSet::IsActiveHero(hero->hero_id); });
    const auto [first, second] = FacilityUtil::autoSetHero(_facilityType, active);
    _currentHero = {first, second};
    Rebuild();
  }

  void OnClickSave() {
    const auto facility = FacilityDataSet::GetFacility(_facilityType);
    // An unchanged choice closes without a request. The comparison goes by position, so {3, 7}
    // against {7, 3} counts as a change.
    if (facility && facility->heroes == _currentHero) return onBack();
    // The popup stays open until the callback runs, and is closed before the message goes out to
    // its listeners.
    FacilityLogic::setHero(_facilityType, _currentHero[0], _currentHero[1], {this, [this] {
                                                                               onBack();
                                                                               MM::pub(MM::Key::FacilityHeroChange);
                                                                             }});
  }

  ui::Text _titleText = child("titleText");
  ui::Button _autoBtn = child("autoBtn");
  ui::Button _saveBtn = child("saveBtn");
  std::array<ui::Nested<SlotVelkorFacilityFormationMount>, PlayerFacility::MAX_HERO> _mounts{child("mountSlot1"),
                                                                                             child("mountSlot2")};
  ui::Nested<RecyclingScrollList> _scroll = child("scroll");
  FacilityType _facilityType = FacilityType::NONE;
  std::array<int, PlayerFacility::MAX_HERO> _currentHero{};
};

// Looked up at each click, and tested for null by the callers. The body has to stand below the
// popup class, because the popup holds the slots as members and so they are defined first.
PopupVelkorFacilityFormation* FormationHero::popup() const {
  return UIManager::get<PopupVelkorFacilityFormation>(UI::Type::FacilityFormation);
}

void SlotVelkorFacilityFormationMount::OnCreate() {
  FormationHero::OnCreate();
  _removeBtn.onClick(this, [this] {
    if (auto* owner = popup()) owner->removeHero(_heroId);
  });
}

void SlotVelkorFacilityFormationList::OnCreate() {
  FormationHero::OnCreate();
  _thisBtn.onClick(this, [this] {
    if (auto* owner = popup()) owner->setHero(_heroId);
  });
}

// Initialising this constant is what registers the popup; its value is not read here.
const auto registered =
    UIMeta::popup<PopupVelkorFacilityFormation>(UI::Type::FacilityFormation, "velkor/PopupVelkorFacilityFormation")
        .preloadedWith({UI::Type::VelkorFacility})
        .sample([] { return FacilityScreen::MakeParam(FacilityType::SteelMill); })
        .add();

}  // namespace
