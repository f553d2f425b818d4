/*
 * Runs the popup that trades one hero's souls for another hero's souls, for awaken stones or for
 * soul fragments. The tab sets _state, and termsOf turns that state into the price, reward and
 * limit used by the texts, the slider and the checks. Heroes are chosen in a separate list popup,
 * which asks this one for candidates through IUISoulList and hands the choice back to SelectHero.
 * A change of tab, choice or period ends in Build, which redraws from the current data. A
 * conversion passes obstacle, in some cases a warning, then Convert and AfterConvert.
 */
#include "control/ui/UIMeta.h"
#include "control/widgets/UICountSliderUtil.h"
#include "game/data/hero/Hero.h"
#include "game/data/hero/HeroModel.h"
#include "game/data/hero/HeroTables.h"
#include "game/data/hero/PlayerHeroConvert.h"
#include "game/data/player/PlayerResource.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/HeroListManager.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/HeroLogic.h"
#include "game/screens/RewardList.h"
#include "game/screens/Screens.h"
#include "game/screens/Soul.h"
#include "util/Locale.h"
#include "util/RemainTimer.h"
#include "util/TimeControl.h"
#include "util/ZUtil.h"
#include "view/reward/SlotResultReward.h"

namespace {

using Target = ResultItem::Target;

// NONE lasts only until onActivate moves to Soul; the switches below would treat it as
// SoulFragment through their default branches.
NAMED_ENUM(ConversionState, NONE, Soul, AwakenStone, SoulFragment);

/// The base grade from which a hero's souls are precious: they alone make stones and fragments.
constexpr int PreciousGrade = 3;

/// What one conversion takes and gives at present.
struct Terms {
  int need = 0;
  int reward = 0;
  /// In this period; none without a limit.
  std::optional<int> remaining;
  std::string_view descKey;
  std::string_view noticeKey;
};

// Reads the counters afresh on each call, so no copy has to be updated after a conversion or a new
// period. The limit is the maximum less what is already converted: a maximum of 5 and a count of 2
// leave 3.
Terms termsOf(ConversionState state) {
  const auto counters = HeroDataSet::playerHeroConvert();
  switch (state) {
    case ConversionState::Soul:
      return {counters->needCount(), counters->rewardCount(), HeroDataSet::maxSoulConvert() - counters->convert_count,
              "KNIGHTS.CONVERSION_SOUL_DESC", "KNIGHTS.CONVERSION.NOTICE"};
    case ConversionState::AwakenStone:
      return {counters->awakenNeedCount(), counters->awakenRewardCount(),
              HeroDataSet::maxSoulConvertAwakenStone() - counters->awaken_convert_count,
              "KNIGHTS.CONVERSION_AWAKENSTONE_DESC", "KNIGHTS.CONVERSION_AWAKENSTONE_NOTICE"};
    default:
      // remaining stays empty here, and that is what makes Build show the count slider in place of
      // the notice.
      const auto constants = HeroDataSet::GetConstModel();
      return {.need = constants->convert_soul_fragment_cost,
              .reward = constants->convert_soul_fragment_reward,
              .descKey = "KNIGHTS.CONVERSION_SOUL.CRYSTAL_DESC"};
  }
}

int soulsOf(int heroId) {
  // A hero missing from the held list counts as having 0 souls, so callers need no test of their
  // own.
  const auto hero =
      firstWhere(HeroDataSet::getHeroList(), [heroId](const auto& held) { return held->hero_id == heroId; });
  return hero ? hero->soul : 0;
}

/// One side of the exchange: an item, or a plus while nothing is chosen.
class ExchangeSide final : public ui::View {
 public:
  using View::View;

  void Build(Target target, int id, int amount, int owned, bool isLack = false) {
    // Only a hero's souls need an id; stones and fragments come with id 0 and still count as
    // chosen.
    const bool isChosen = target != Target::HeroSoul || id != 0;
    _slot->setActive(isChosen);
    _haveText.set(isChosen ? Locale::get("COMMON.MYENUM") + " " + ZUtil::commaNotation(owned) : "");
    if (!isChosen) return;
    _slot->BuildInfo(target, id, amount);
    _slot->BuildLackCountTextColor(isLack);
  }

  void BuildSouls(int heroId, int needCount) {
    // The souls held serve as both the slot's amount and the owned count; 8 souls against a need
    // of 10 are marked as lacking.
    const int souls = soulsOf(heroId);
    Build(Target::HeroSoul, heroId, souls, souls, souls < needCount);
  }

 private:
  ui::Nested<SlotResultReward> _slot = child("rewardSlot");
  ui::Text _haveText = child("haveText");
};

class PopupSoulConversion final : public UIBase, public IUISoulList {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    for (const auto& [state, toggle] : _toggles) {
      toggle.onChange(this, [this, state](bool isOn) {
        if (isOn) Begin(state);
      });
    }
    _resourceBtn.onClick(this, [this] { OpenPicker(true); });
    _resultBtn.onClick(this, [this] { OpenPicker(false); });
    _conversionBtn.onClick(this, &PopupSoulConversion::OnClickConversionBtn);
    _countSlider->Init({this, [this] { _countText.set("+" + ZUtil::commaNotation(_countSlider->CurrentValue())); }});
    _resetTimer.tickCall = {this, &PopupSoulConversion::BuildTime};
    // When the period ends the page is requested again, and its answer calls BeginPeriod, which
    // sets the timer for the next round.
    _resetTimer.completeCall = {this, [this] { HeroLogic::convertPage({this, &PopupSoulConversion::BeginPeriod}); }};
  }

  void onActivate(const Param&) override {
    _toggles.at(ConversionState::Soul).set(true);
    // Called directly as well, so the last visit's choices are cleared even if setting the toggle
    // reports no change.
    Begin(ConversionState::Soul);
    BeginPeriod();
  }

  RefList<HeroModel> heroSoulList() const override {
    return filtered(HeroListManager::ActiveHeroModelList(), [this](const Ref<HeroModel>& model) {
      // The receiving side depends on CanSoulConvert alone; souls held and grade matter just for
      // the giving side.
      if (!_isResource) return HeroDataSet::CanSoulConvert(model->id);
      return soulsOf(model->id) > 0 && (_state == ConversionState::Soul || model->base_grade >= PreciousGrade);
    });
  }

  int needCount() const override { return _isResource ? termsOf(_state).need : 0; }

  void SelectHero(int heroId) override {
    (_isResource ? _resourceId : _resultId) = heroId;
    // One hero can't stand on both sides: with 7 giving and 9 receiving, picking 9 as the giver
    // clears the receiver to 0, and its side shows the plus again.
    if (_resultId == _resourceId) _resultId = 0;
    Build();
  }

 private:
  void Begin(ConversionState state) {
    _state = state;
    _resourceId = _resultId = 0;
    Build();
  }

  // Leaves the tab and the chosen heroes alone, so a period that turns over while the popup is
  // open doesn't lose the choice.
  void BeginPeriod() {
    _resetTimer.setTime(HeroDataSet::playerHeroConvert()->refresh_at);
    BuildTime();
    Build();
  }

  void BuildTime() {
    _timeText.set(TimeControl::getRemainTimeStr(TimeControl::TimeStrType::HH_mm_ss, _resetTimer.end_time()));
  }

  void Build() {
    const Terms terms = termsOf(_state);
    // Only the Soul state swaps its rate for dashes when nothing remains. The state test must come
    // first, because the empty optional of the fragments compares as less than any number.
    const bool hasRate = _state != ConversionState::Soul || terms.remaining > 0;
    const auto rateText = [hasRate](int count) { return hasRate ? ZUtil::commaNotation(count) : "-"; };
    _descText.set(Locale::get(terms.descKey));
    _needResourceText.set(rateText(terms.need) + ":" + rateText(terms.reward));
    _resourceSoulText.set(rateText(terms.need));
    _resultSoulText.set(rateText(terms.reward));

    _notiObj.setActive(terms.remaining.has_value());
    _countSliderObj.setActive(!terms.remaining);
    if (terms.remaining) {
      _remainText.set(Locale::getValue("KNIGHT.CONVERT_REMAINING", ZUtil::commaNotation(*terms.remaining)));
      _timeDescText.set(Locale::get(terms.noticeKey));
    } else {
      // Each redraw puts the slider back to 1. Its top is never below 1, even with no hero chosen;
      // 35 souls at a need of 10 give a top of 3.
      _countSlider->SetValue(1, std::max(1, affordableCount()), 1);
      _countText.set("+1");
    }

    _resource->BuildSouls(_resourceId, terms.need);
    BuildResult(terms.reward);
  }

  void BuildResult(int reward) {
    const auto owned = PlayerDataSet::playerResource();
    _resultBtn.setInteractable(_state == ConversionState::Soul);
    switch (_state) {
      case ConversionState::Soul:
        // A need of 0 keeps the receiver from being marked as lacking. The slot shows the souls it
        // holds now, while the reward stands in _resultSoulText.
        return _result->BuildSouls(_resultId, 0);
      case ConversionState::AwakenStone:
        return _result->Build(Target::AwakenStone, 0, reward, owned->awaken_stone);
      default:
        return _result->Build(Target::SoulFragment, 0, reward, owned->soul_fragment);
    }
  }

  // Integer division drops a partial conversion, and the divisor of at least 1 guards against a
  // need of 0.
  int affordableCount() const { return soulsOf(_resourceId) / std::max(1, termsOf(_state).need); }

  void OpenPicker(bool isResource) {
    // Must be set before the list opens, since heroSoulList, needCount and SelectHero answer for
    // the side it names.
    _isResource = isResource;
    // The giver is blocked in the receiver's list but not the other way round, as SelectHero
    // settles that clash by clearing the receiver.
    UIManager::show(UI::Type::SoulList, isResource ? PopupSoulListScreen::MakeParam(this, _resourceId, 0)
                                                   : PopupSoulListScreen::MakeParam(this, _resultId, _resourceId));
  }

  /// The key of the reason why nothing can be converted, or the empty text.
  std::string_view obstacle() const {
    if (_resourceId == 0) return "KNIGHT.CONVERT_NEED_RESOURCE";
    if (_state == ConversionState::Soul && _resultId == 0) return "KNIGHT.CONVERT_NEED_RESULT";
    // An empty optional is not equal to 0, so fragments, which have no limit, pass this test.
    if (termsOf(_state).remaining == 0) return "SERVER_lack_count";
    if (_state == ConversionState::SoulFragment && affordableCount() == 0) return "SERVER_lack_soul";
    return {};
  }

  void OnClickConversionBtn() {
    if (const auto key = obstacle(); !key.empty()) return UIManager::playToast(Locale::get(key));
    // The model is read only after obstacle has ruled out an unset _resourceId. On yes the
    // question calls Convert itself.
    if (_state == ConversionState::Soul && HeroDataSet::getHeroModel(_resourceId)->base_grade == PreciousGrade) {
      return UIManager::showYesnoPopup(Locale::get("KNIGHT.CONVERT_THREE_STAR_WARNING_DESC"),
                                       {this, &PopupSoulConversion::Convert});
    }
    Convert();
  }

  void Convert() {
    // The result list is read when the callback runs, not when it is made here.
    const Callback<> showRewards(this, [this] { AfterConvert(HeroDataSet::convertResultList()); });
    switch (_state) {
      case ConversionState::Soul:
        return HeroLogic::convert(_resourceId, _resultId, showRewards);
      case ConversionState::AwakenStone:
        return HeroLogic::convertToAwakenStone(_resourceId, showRewards);
      default:
        // Fragments alone take a count, and their answer brings a single item, which is wrapped as
        // a list of one.
        return HeroLogic::ConvertSoulFragment(_resourceId, _countSlider->CurrentValue(),
                                              {this, [this](Ref<ResultItem> item) { AfterConvert({item}); }});
    }
  }

  void AfterConvert(RefList<ResultItem> rewards) {
    UIManager::show(UI::Type::RewardList, PopupRewardListScreen::MakeParam(std::move(rewards)));
    // Souls held and conversions left are read again, while the chosen heroes stay for another
    // round.
    Build();
    MM::pub(MM::Key::HeroSoulConvert);
  }

  OrderedMap<ConversionState, ui::Toggle> _toggles = childrenOf("tabs");
  ui::Text _descText = child("descText");
  ui::Text _remainText = child("remainText");
  ui::Nested<ExchangeSide> _resource = child("resource");
  ui::Nested<ExchangeSide> _result = child("result");
  ui::Button _resourceBtn = child("resource/chooseBtn");
  ui::Button _resultBtn = child("result/chooseBtn");
  ui::Text _needResourceText = child("rateText");
  ui::Text _resourceSoulText = child("resource/countText");
  ui::Text _resultSoulText = child("result/countText");
  ui::Node _notiObj = child("notiObj");
  ui::Text _timeText = child("timeText");
  ui::Text _timeDescText = child("timeDescText");
  ui::Node _countSliderObj = child("countSliderObj");
  ui::Nested<UICountSliderUtil> _countSlider = child("countSlider");
  ui::Text _countText = child("countSliderValueText");
  ui::Button _conversionBtn = child("conversionBtn");
  RemainTimer _resetTimer;
  ConversionState _state = ConversionState::NONE;
  // In both ids 0 means nothing chosen; SelectHero keeps them from naming the same hero.
  int _resourceId = 0;
  int _resultId = 0;
  /// Which of the two the picker is choosing.
  bool _isResource = true;
};

const auto registered = UIMeta::popup<PopupSoulConversion>(UI::Type::SoulConversion, "soul/PopupSoulConversion").add();

}  // namespace
