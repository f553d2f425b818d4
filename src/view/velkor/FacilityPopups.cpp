/*
 * Shows the popups for a facility's present bonuses, its next level and the result of raising it,
 * plus a plain text bubble. The facility popups receive just a facility type and look up level,
 * rows and texts when they are activated, so they show the data as it stands then. The level-up
 * popup works out the bridge's cap and the cost first, sends the request on a tap, and on the
 * reply gives way to the result popup and announces the change. The popups are registered by one
 * constant at the end.
 */
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UIButtonUtil.h"
#include "game/data/player/PlayerResource.h"
#include "game/data/velkor/FacilityUtil.h"
#include "game/data/velkor/PlayerFacility.h"
#include "game/data_set/FacilityDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/FacilityLogic.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/Vessel.h"
#include "util/Locale.h"
#include "util/ZUtil.h"
#include "view/widgets/SlotFeatureTypeStatSingle.h"

namespace {

using Morvek::FacilityType;
using Type = UI::Type;

/// A bonus with its value now and after the next level.
class SlotFeatureTypeStatDouble final : public ui::View {
 public:
  using View::View;

  /// Hides itself unless it has a title and a value.
  void OnActivate(const std::string& title, const std::string& value, const std::string& nextValue) {
    // Visibility is settled first, and a hidden row keeps its old texts. The next value plays no
    // part in it, so a bonus without one is still shown.
    setActive(!title.empty() && !value.empty());
    if (!root().isActive()) return;
    _titleText.set(title);
    _valueText.set(value);
    _nextValueText.set(nextValue);
  }
  void OnActivate(const FacilityUtil::AbilityTexts& line, const std::string& nextValue) {
    // The pair holds the title first and the value second.
    OnActivate(line.first, line.second, nextValue);
  }

  std::string GetTitle() const { return _titleText.get(); }
  std::string GetValue() const { return _valueText.get(); }
  /// Nothing in the game calls it.
  std::string GetNextValue() const { return _nextValueText.get(); }

 private:
  ui::Text _titleText = child("titleText");
  ui::Text _valueText = child("valueText");
  ui::Text _nextValueText = child("nextText");
};

/// The two bonuses of a facility at one of its level rows; empty texts where the row is missing.
FacilityUtil::AbilityTexts abilityAt(int place, FacilityType type, int level) {
  // Callers pass 1 or 2 as the place. The empty pair returned for a missing model or row makes the
  // level-up popup's bonus row hide itself.
  const auto model = FacilityDataSet::GetFacilityModel(type);
  const auto row = FacilityDataSet::GetFacilityLevelModel(type, level);
  if (!model || !row) return {};
  return FacilityUtil::getLocaleData(place, *model, *row);
}

int levelOf(FacilityType type) {
  const auto facility = FacilityDataSet::GetFacility(type);
  // A facility without a record counts as level 0, so with no bridge record the cap is 0 and no
  // other facility can be raised.
  return facility ? facility->level : 0;
}

Param sample() { return FacilityScreen::MakeParam(FacilityType::Bridge); }

/// What a facility is and what it gives at its level.
class PopupVelkorFacilityInfo final : public UIBase {
 public:
  using UIBase::UIBase;

  void onActivate(const Param& param) override {
    const auto type = param.get<FacilityType>("facility_type");
    // Read at activation and used for the text and both bonuses, so the three agree on one level.
    const int level = levelOf(type);
    _nameText.set(FacilityDataSet::GetFacilityName(type));
    _levelText.set(ZUtil::levelText(level));
    _facilityImage.set(FacilityDataSet::GetBgSprite(type));
    _descText.set(FacilityDataSet::GetFacilityDesc(type));
    _statDoubleSlot1->onActivate(abilityAt(1, type, level));
    _statDoubleSlot2->onActivate(abilityAt(2, type, level));
  }

 private:
  ui::Text _nameText = child("nameText");
  ui::Text _levelText = child("levelText");
  ui::Image _facilityImage = child("facilityImage");
  ui::Text _descText = child("descText");
  ui::Nested<SlotFeatureTypeStatSingle> _statDoubleSlot1 = child("statDoubleSlot1");
  ui::Nested<SlotFeatureTypeStatSingle> _statDoubleSlot2 = child("statDoubleSlot2");
};

/// The next level of a facility, what it changes and what it costs.
class PopupVelkorFacilityLevelUp final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _levelUpBtn.onClick(this, &PopupVelkorFacilityLevelUp::OnClickLevelUp);
  }

  void onActivate(const Param& param) override {
    _facilityType = param.get<FacilityType>("facility_type");
    // Refresh comes first because Build reads the record and the cap that it sets.
    Refresh();
    Build();
    // Build has already coloured the cost; this keeps the colour right when the essence changes
    // while the popup is open.
    listen(MM::Key::ChangeEssence, &PopupVelkorFacilityLevelUp::BuildCostColor);
  }

 private:
  void Refresh() {
    // The comparison is strict: with the bridge at 5, a facility at 4 may go up and one at 5 may
    // not. The bridge itself is not compared with anything.
    _playerFacility = FacilityDataSet::GetFacility(_facilityType);
    // The bridge may be raised to its last level, any other facility only up to the bridge's.
    _canLevelUp = _facilityType == FacilityType::Bridge ||
                  (_playerFacility && _playerFacility->level < levelOf(FacilityType::Bridge));
  }

  void Build() {
    const auto next = _playerFacility ? _playerFacility->getFacilityNextLevelModel() : nullptr;
    if (!next) return;
    const int level = _playerFacility->level;
    // The cost is looked up by the level being left, not the one being reached: going from 4 to 5
    // asks for the cost at 4. It is kept for the colour and for the check on a tap.
    _levelUpCost = FacilityDataSet::GetFacilityLevelUpCost(_facilityType, level).toInt();
    _currentLevelText.set(ZUtil::levelText(level));
    _afterLevelText.set(ZUtil::levelText(next->level));
    _costText.set(ResultItemUtil::getAmountStr(ResultItem::Target::Essence, _levelUpCost, true));
    BuildCostColor();
    // Held back by the bridge, the popup says so beside its grey button, as a tap on it does.
    const auto name = FacilityDataSet::GetFacilityName(_facilityType);
    _descText.set(_canLevelUp ? Locale::getValue("FACILITY.ASK_LEVEL_UP", name)
                              : Locale::getValue("FACILITY.CAPPED_BY_BRIDGE", name,
                                                 ZUtil::levelText(levelOf(FacilityType::Bridge))));
    // Title and present value come from the current row; from the next row just the value is
    // taken, as the title is already there.
    _statDoubleSlot1->OnActivate(abilityAt(1, _facilityType, level), abilityAt(1, _facilityType, next->level).second);
    _statDoubleSlot2->OnActivate(abilityAt(2, _facilityType, level), abilityAt(2, _facilityType, next->level).second);
    _levelUpBtn.EnableSettingActive(_canLevelUp);
  }

  // Having exactly the cost is enough: 500 essence against a cost of 500 is no shortage, 499 is.
  void BuildCostColor() { _levelUpBtn.SetLackResourceColor(PlayerDataSet::playerResource()->essence < _levelUpCost); }

  void OnClickLevelUp() {
    // The cap is tested before the essence, so a player short of both is told about the bridge,
    // which more essence would not solve.
    if (!_canLevelUp) return UIManager::playToast(Locale::get("SERVER_facility_level_higher_than_control_room"));
    if (PlayerDataSet::playerResource()->essence < _levelUpCost)
      return UIManager::playToast(Locale::get("SERVER_lack_essence"));
    // The popup closes in the reply handler rather than here, so it stays up while the request is
    // on its way.
    FacilityLogic::levelUp(_facilityType, {this, &PopupVelkorFacilityLevelUp::AfterLevelUp});
  }

  void AfterLevelUp() {
    UIManager::hide(this);
    // Just the type is passed on. The result popup reads the level itself, so the facility's
    // record has to hold the new level by now.
    UIManager::show(Type::FacilityLevelUpResult, FacilityScreen::MakeParam(_facilityType));
    // Reads the record and the cap again, since raising the bridge also moves the limit of the
    // other facilities.
    Refresh();
    MM::pub(MM::Key::FacilityLevelChange);
  }

  ui::Text _currentLevelText = child("currentLevelText");
  ui::Text _afterLevelText = child("afterLevelText");
  ui::Nested<SlotFeatureTypeStatDouble> _statDoubleSlot1 = child("statDoubleSlot1");
  ui::Nested<SlotFeatureTypeStatDouble> _statDoubleSlot2 = child("statDoubleSlot2");
  ui::Text _descText = child("descText");
  UIButtonUtil _levelUpBtn = child("levelUpBtn");
  ui::Text _costText = child("costText");
  FacilityType _facilityType = FacilityType::NONE;
  // Set by Build and compared with the player's essence in two places, so the colour and the tap
  // judge by the same number.
  int _levelUpCost = 0;
  Ref<PlayerFacility> _playerFacility;
  bool _canLevelUp = false;
};

/// The bonuses at the level just reached.
class PopupVelkorFacilityLevelUpResult final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _confirmBtn.onClick(this, &PopupVelkorFacilityLevelUpResult::onBack);
  }

  void onActivate(const Param& param) override {
    const auto type = param.get<FacilityType>("facility_type");
    // The level comes from the facility's record and not from the parameters, so this popup
    // belongs after a level-up has been applied.
    const int level = levelOf(type);
    _levelText.set(ZUtil::levelText(level));
    _statSlot1->onActivate(abilityAt(1, type, level));
    _statSlot2->onActivate(abilityAt(2, type, level));
  }

 private:
  ui::Text _levelText = child("levelText");
  ui::Button _confirmBtn = child("confirmBtn");
  ui::Nested<SlotFeatureTypeStatSingle> _statSlot1 = child("statSlot1");
  ui::Nested<SlotFeatureTypeStatSingle> _statSlot2 = child("statSlot2");
};

/// A bubble with a title and a text, each given as a locale key.
class PopupMainBuff final : public UIBase {
 public:
  using UIBase::UIBase;

  // The two names here must match those that onActivate reads. Keys are passed instead of finished
  // texts, so the lookup happens when the bubble is shown.
  static Param MakeParam(const std::string& titleKey, const std::string& descKey) {
    return {{"title_key", titleKey}, {"desc_key", descKey}};
  }

  void onActivate(const Param& param) override {
    _titleText.set(Locale::get(param.get<std::string>("title_key")));
    _descText.set(Locale::get(param.get<std::string>("desc_key")));
  }

 private:
  ui::Text _titleText = child("titleText");
  ui::Text _descText = child("descText");
};

// Initializing this constant registers the popups as the program starts. The calls are joined by
// &&, so they run in order and a false from one would skip those after it.
const auto registered =
    UIMeta::popup<PopupVelkorFacilityInfo>(Type::FacilityInfo, "velkor/PopupVelkorFacilityInfo").sample(sample).add() &&
    UIMeta::popup<PopupVelkorFacilityLevelUp>(Type::FacilityLevelUp, "velkor/PopupVelkorFacilityLevelUp")
        .preloadedWith({Type::VelkorFacility})
        .sample(sample)
        .add() &&
    UIMeta::popup<PopupVelkorFacilityLevelUpResult>(Type::FacilityLevelUpResult,
                                                    "velkor/PopupVelkorFacilityLevelUpResult")
        .sample(sample)
        .add() &&
    UIMeta::popup<PopupMainBuff>(Type::VelkorBuff, "velkor/PopupMainBuff")
        .sample([] { return PopupMainBuff::MakeParam("VELKOR.BUFF_TITLE", "VELKOR.BUFF_DESC"); })
        .add();

}  // namespace
