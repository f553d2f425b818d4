/*
 * Shows the familiars as a list of slots and, for one of them, a popup to level up, reset, evolve,
 * transcend and equip it. A tap on a slot opens the popup with the familiar's id and a party type,
 * which says whose familiar the equip button changes. FamiliarLogic and PartyLogic carry out the
 * actions; their callbacks rebuild the popup from FamiliarDataSet and publish messages, on which
 * the list builds its rows and totals anew. While the party editor is open, equipping writes to
 * PartyUtil instead and sends nothing.
 */
#include "base/Containers.h"
#include "control/scroll/RecyclingScrollList.h"
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UIButtonUtil.h"
#include "control/widgets/UITypeSetting.h"
#include "engine/core/Clock.h"
#include "game/data/CommonEnumUtil.h"
#include "game/data/carrying_effect/CarryingEffect.h"
#include "game/data/familiar/Familiar.h"
#include "game/data/familiar/FamiliarModel.h"
#include "game/data/party/Party.h"
#include "game/data/player/PlayerResource.h"
#include "game/data/raid/RaidModel.h"
#include "game/data_set/CarryingEffectDataSet.h"
#include "game/data_set/FamiliarDataSet.h"
#include "game/data_set/PartyDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/RaidDataSet.h"
#include "game/logic/FamiliarLogic.h"
#include "game/logic/PartyLogic.h"
#include "game/reward/ResultItem.h"
#include "game/screens/Common.h"
#include "game/screens/Party.h"
#include "game/screens/RewardList.h"
#include "game/screens/Screens.h"
#include "util/Locale.h"
#include "util/ZUtil.h"
#include "view/familiar/ObjFamiliarGrade.h"
#include "view/party/PartyUtil.h"
#include "view/widgets/UIObjEnum.h"

namespace {

using PartyType = Party::PartyType;
using Target = ResultItem::Target;
using Type = UI::Type;

constexpr int TranscendGrade = 9;  // from here on, evolving means transcending

/// At the last grade of the tables, or from grade 9, a familiar transcends instead of evolving.
bool transcends(int grade) {
  // A grade without a row counts as transcending only from 9 on. Grade 6 whose row asks for 50
  // souls still evolves, grade 6 whose row holds -1 transcends, and grade 9 transcends whatever
  // its row holds.
  const auto row = FamiliarDataSet::getGradeModel(grade);
  return grade >= TranscendGrade || (row && row->familiar_soul_next < 0);
}

/// A record of a grade other than 0; souls alone are no familiar.
Ref<Familiar> liveFamiliar(int familiarId) {
  const auto familiar = FamiliarDataSet::getFamiliar(familiarId);
  return familiar && familiar->grade != 0 ? familiar : nullptr;
}

// Souls needed to leave this grade. A missing row and a last grade both give -1, so callers must
// test for it before comparing: any soul count would pass as enough against -1.
int soulsNext(int grade) {
  const auto row = FamiliarDataSet::getGradeModel(grade);
  return row ? row->familiar_soul_next : -1;
}

/// The price of the next level; -1 where there is none.
BBNumber levelUpCost(const Familiar& familiar) {
  // The sentinel is smaller than any amount of magicite, so a plain price comparison would call a
  // missing level affordable. isAffordable, BuildButtons and OnClickEnchant rule it out first.
  const auto row = FamiliarDataSet::getLevelModel(familiar.level);
  return row ? row->level_up_cost : BBNumber::MinusOne;
}

BBNumber magicite() { return PlayerDataSet::playerResource()->familiar_magicite; }

/// The familiar being edited for the party: the editor's working copy while it is open, else the saved party's.
int partyFamiliar(PartyType partyType) {
  // The party type plays no part while the editor is open, because there is a single working copy.
  if (UIManager::isActive(Type::PartyEdit)) return PartyUtil::familiarId;
  return PartyDataSet::GetPartyFamiliarId(partyType);
}

/// A transcendence effect in short form: its name with its level, and its value.
class FamiliarTranscendList final : public ui::View {
 public:
  using View::View;

  // Hides the line, for a familiar that does not transcend yet or has no transcend row.
  void Build() { _unlockSetting.active(false); }

  // Fills the line for one effect. Level 0 stands for an effect the player does not have yet.
  void Build(int familiarId, int effectId, int effectLevel) {
    _unlockSetting.active(true);
    const auto effect = FamiliarDataSet::GetFamiliarTranscendEffectModel(effectId);
    // An id without a model hides the line again, so an unknown effect leaves no half-filled row.
    if (!effect) return _unlockSetting.active(false);
    _statusName.set(Locale::get(fmt::format("FAMILIAR.TRANSCEND_EFFECT_TITLE_{}", effectId)) + " " +
                    ZUtil::levelText(effectLevel));
    const auto row = FamiliarDataSet::GetFamiliarTranscendEffectLevelModel(effectId, effectLevel);
    // A level without a row shows a value of zero rather than hiding the line, so the effect's
    // name stays readable before it is gained.
    const BBNumber value = row ? row->statValue : BBNumber::Zero;
    const auto desc = Locale::get(fmt::format("FAMILIAR.TRANSCEND_EFFECT_DESC_{}", effectId));
    // A stat wins over a feature, so that the text never keeps another familiar's.
    if (effect->statType != StatType::None) {
      // Stat values are fractions, shown as whole percents rounded down: 0.125 becomes 12.5 and
      // reads +12%.
      _statusValue.set(desc + " +" + ZUtil::commaNotation(BBNumber::Floor(value * 100).toInt()) + "%");
    } else {
      _statusValue.set(desc + " " + CommonEnumUtil::getFeatureTypeValueStr(effect->featureType, value));
    }
    (void)familiarId;
  }

 private:
  UITypeSetting _unlockSetting = root();
  ui::Text _statusName = child("titleText");
  ui::Text _statusValue = child("valueText");
};

/// One familiar of the picker.
class SlotFamiliarList final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  // The keys must match those that OnActivate reads; the list hands this Param to whichever slot
  // shows the row.
  static Param makeParam(int familiarId, PartyType partyType) {
    return {{"familiar_id", familiarId}, {"party_type", partyType}};
  }

  void OnCreate() override {
    CustomSlotInterface::OnCreate();
    // Bound once per slot, while the slot is reused for other familiars. The handler therefore
    // reads the fields at the tap instead of keeping an id from its creation.
    _btn.onClick(this, [this] {
      UIManager::show(Type::FamiliarInfo, {{"familiar_id", _familiarId}, {"party_type", _partyType}});
    });
  }

  void OnActivate(const Param& param) override {
    CustomSlotInterface::OnActivate(param);
    _familiarId = param.get<int>("familiar_id");
    _partyType = param.get<PartyType>("party_type");
    const auto record = FamiliarDataSet::getFamiliar(_familiarId);
    // A record may exist for its souls alone, with grade 0. Such a familiar looks unowned below,
    // yet its soul count and red dot still come from the record.
    const bool isLive = record && record->grade != 0;
    if (isLive) {
      // State 1 marks the familiar the party has now, 0 another owned one, and 2 below one that is
      // not owned.
      _onOffTypeSetting.active(_familiarId == partyFamiliar(_partyType) ? 1 : 0);
      _levelText.set(ZUtil::levelText(record->level));
    } else {
      _onOffTypeSetting.active(2);
    }
    _iconTypeSetting.active(isLive ? 2 : 1);
    // An unowned familiar borrows the looks of grade 1.
    const auto model = FamiliarDataSet::getModel(_familiarId, isLive ? record->grade : 1);
    const int tier = record && model ? model->tier : 1;
    // States 0 to 3 follow tiers 1 to 4, and a transcended familiar takes state 4 whatever its
    // tier. Tier 3 without transcendence gives 2; a tier of 0 is held at 0 so that the index never
    // turns negative.
    _viewTypeSetting.active(record && record->transcend > 0 ? 4 : std::max(tier - 1, 0));
    isLive ? _grade->BuildGrade(record->grade, record->transcend) : _grade->BuildGrade(1, 0);
    _iconImage.set(FamiliarDataSet::getFamiliarCutIcon(_familiarId, std::max(tier, 1)));
    _attributeImage.set(FamiliarDataSet::getAttributeIcon(_familiarId));
    const int next = record ? soulsNext(record->grade) : -1;
    // The field exp holds souls, not progress towards a level. With 50 needed, 49 leaves the dot
    // off and 50 lights it; -1 must be excluded because every soul count exceeds it.
    _reddot.setActive(record && next != -1 && record->exp >= next);
    _soulAmountText.set(record ? ZUtil::commaNotation(record->exp) : "0");
  }

 private:
  UITypeSetting _onOffTypeSetting = root();
  UITypeSetting _viewTypeSetting = child("viewTypeSetting");
  UITypeSetting _iconTypeSetting = child("iconTypeSetting");
  ui::Image _iconImage = child("iconImage");
  ui::Image _attributeImage = child("attributeImage");
  ui::Node _reddot = child("reddot");
  ui::Button _btn = root();
  ui::Text _levelText = child("levelText");
  ui::Nested<ObjFamiliarGrade> _grade = child("objFamiliarGrade");
  ui::Text _soulAmountText = child("soulAmountText");
  int _familiarId = 0;
  PartyType _partyType = PartyType::None;
};

/// Every familiar, with what the player has of each, and the carrying bonuses of all together.
class PopupFamiliarList final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _infoBtn.onClick(this, [this] {
      // Hands over the totals as BuildSums last left them, so that the popup need not add them up
      // again. Id 0 stands for no single familiar.
      UIManager::show(Type::FamiliarCarryingEffect,
                      {{"familiar_id", 0}, {"atk_value", _atk}, {"hp_value", _hp}, {"def_value", 0.0f}});
    });
  }

  void onActivate(const Param& param) override {
    // Must be set before BuildList, which writes it into each row's parameters.
    _partyType = param.get<PartyType>("party_type", PartyType::None);
    BuildList();
    BuildSums();
    listen({MM::Key::FamiliarChange, MM::Key::PartyFamiliarChange, MM::Key::FamiliarSoulChange},
           &PopupFamiliarList::BuildList);
    // The totals depend on grades and not on levels, party or souls, so they follow this one
    // message while the rows follow the other three.
    listen(MM::Key::FamiliarGradeChange, &PopupFamiliarList::BuildSums);
  }

 private:
  void BuildList() {
    std::vector<Param> items;
    for (const auto& model : FamiliarDataSet::getModelList()) {
      // The model list has a row for each grade of a familiar. Taking grade 1 alone yields one
      // slot per familiar, owned or not.
      if (model->grade == 1) items.push_back(SlotFamiliarList::makeParam(model->id, _partyType));
    }
    _scroll->build<SlotFamiliarList>(std::move(items));
  }

  // Adds up the carrying bonuses of the player's familiars, whether or not they are in a party.
  // The result goes to the texts and stays in the fields for the info button.
  void BuildSums() {
    float atk = 0, hp = 0;
    for (const auto& familiar : FamiliarDataSet::getFamiliarList()) {
      const auto model = FamiliarDataSet::getModel(familiar->familiar_id, familiar->grade);
      const auto row = model ? CarryingEffectDataSet::GetModel(model->carry_effect) : nullptr;
      if (!row) continue;
      // The bonus grows with the grade and is shown in percent: an effect of 0.005 at grade 4 adds
      // 0.005 * 4 * 100 = 2. A record of grade 0 adds nothing, since the grade is a factor.
      const float value = row->effect_num * static_cast<float>(familiar->grade) * 100;
      // A bonus on earned magicite belongs to neither total, even if its row names a stat as well.
      if (row->featureType == FeatureType::IncMagiciteEarn) continue;
      if (row->statType == StatType::MaxHp) hp += value;
      if (row->statType == StatType::Atk) atk += value;
    }
    _atk = atk;
    _hp = hp;
    // The totals borrow the texts of the carrying effects with these ids, the same keys that
    // BuildCarrying forms from a row's id.
    _atkText.set(Locale::getValue("FAMILIAR.CARRYING_EFFECT_DESC_100001", ZUtil::commaNotation(atk, 2)));
    _hpText.set(Locale::getValue("FAMILIAR.CARRYING_EFFECT_DESC_100002", ZUtil::commaNotation(hp, 2)));
  }

  ui::Button _infoBtn = child("infoBtn");
  ui::Text _atkText = child("atkText");
  ui::Text _hpText = child("hpText");
  float _atk = 0, _hp = 0;
  ui::Nested<RecyclingScrollList> _scroll = child("scroll");
  PartyType _partyType = PartyType::None;
};

/// One familiar, and everything the player may do with it.
class PopupFamiliarInfo final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _uiObjEnum->OnCreate(Target::FamiliarMagicite);
    // A press starts the hold; a release before it is over counts as a tap.
    _enchantBtn.onPress(this, [this] { isClick = true; });
    // Arrives after the press handler above. onUpdate runs between the two and decides whether the
    // press has become a hold.
    _enchantBtn.onClick(this, &PopupFamiliarInfo::OnClickEnchant);
    _resetBtn.onClick(this, &PopupFamiliarInfo::OnClickReset);
    _evolutionBtn.onClick(this, &PopupFamiliarInfo::OnClickEvolution);
    _equipBtn.onClick(this, &PopupFamiliarInfo::OnClickEquip);
    _tierEffectBtn.onClick(this,
                           [this] { UIManager::enter(Type::FamiliarEffectList, {{"familiar_id", _familiarId}}); });
  }

  void onActivate(const Param& param) override {
    // The popup object outlives one showing, so what the last familiar left behind, such as a
    // running press or a pending party message, is cleared before the new id is used.
    _infoChanged = false;
    _familiarId = param.get<int>("familiar_id");
    _partyType = param.get<PartyType>("party_type", PartyType::None);
    isClick = false;
    clickTime = 0;
    _particleSystem.setActive(false);
    _nameText.set(Locale::get(fmt::format("FAMILIAR.NAME_{}", _familiarId)));
    _attributeImg.set(FamiliarDataSet::getAttributeIcon(_familiarId));
    _soulIconImg.set(FamiliarDataSet::getSoulIcon(_familiarId));
    Rebuild();
    // A change of magicite affects the counter and what can be paid for, so the rest of the popup
    // is left as it is.
    follow({MM::Key::ChangeFamiliarMagicite}, [this] {
      _uiObjEnum->BuildValue(magicite());
      BuildButtons();
    });
    // These changes are not started by a callback of this popup, so it learns of them by message
    // and then treats them like its own level-up.
    listen({MM::Key::FamiliarTranscend, MM::Key::FamiliarMultiEnchant}, [this] { AfterChange(true); });
  }

  void onDeactivate() override {
    UIBase::onDeactivate();
    // Tells the party's views once, on closing, instead of after each level. It asks about the
    // saved party and not the editor's working copy, and stays silent if nothing changed or
    // another familiar is equipped.
    if (_infoChanged && _familiarId == PartyDataSet::GetPartyFamiliarId(_partyType)) MM::pub(MM::Key::PartyChange);
  }

 private:
  // Seconds that the level-up button must be held before the popup for several levels opens.
  static constexpr float minClickTime = 1.5f;

  /// Owned now: worked out at every build, so that a familiar just evolved from souls gets its buttons.
  bool isLive() const { return liveFamiliar(_familiarId) != nullptr; }

  // Each part looks the record up again, so after a reply none of them draws from a record that
  // the data set has since replaced.
  void Rebuild() {
    BuildCarrying();
    BuildFamiliar();
    BuildButtons();
    BuildTranscendLines();
  }

  void BuildTranscendLines() {
    const auto familiar = liveFamiliar(_familiarId);
    const auto row = FamiliarDataSet::GetFamiliarTranscendModel(_familiarId);
    // The zeros for a missing row are never looked up: the loop hides its lines in that case.
    const int effects[] = {row ? row->effect_id_1 : 0, row ? row->effect_id_2 : 0, row ? row->effect_id_3 : 0};
    for (int i = 0; i < countOf(_transcendLists); ++i) {
      // The lines appear from the grade at which transcending begins, even if no effect has been
      // gained yet; those then show level 0.
      if (!familiar || !row || !transcends(familiar->grade)) {
        _transcendLists[i]->Build();
        continue;
      }
      const auto owned = FamiliarDataSet::GetFamiliarTranscendEffect(_familiarId, effects[i]);
      _transcendLists[i]->Build(_familiarId, effects[i], owned ? owned->level : 0);
    }
  }

  // Shows what this familiar alone adds by being owned, by the same formula as the list's totals:
  // an effect of 0.0125 at grade 3 reads 3.75. The text is hidden when the familiar is not owned
  // or its effect has no row.
  void BuildCarrying() {
    const auto familiar = liveFamiliar(_familiarId);
    _carryingText.setActive(familiar != nullptr);
    if (!familiar) return;
    const auto model = FamiliarDataSet::getModel(_familiarId, familiar->grade);
    const auto row = model ? CarryingEffectDataSet::GetModel(model->carry_effect) : nullptr;
    if (!row) return _carryingText.setActive(false);
    _carryingText.set(
        Locale::getValue(fmt::format("FAMILIAR.CARRYING_EFFECT_DESC_{}", row->id),
                         ZUtil::commaNotation(row->effect_num * static_cast<float>(familiar->grade) * 100, 2)));
  }

  void BuildFamiliar() {
    const auto record = FamiliarDataSet::getFamiliar(_familiarId);
    // An owned familiar is drawn from its record and leaves by the return below. What follows that
    // block is the look of one not owned.
    if (const auto familiar = liveFamiliar(_familiarId)) {
      const auto model = FamiliarDataSet::getModel(_familiarId, familiar->grade);
      const int tier = model ? model->tier : 1;
      _onOffUiTypeSetting.active(0);
      _gradeUiTypeSetting.active(familiar->transcend >= 1 ? 4 : std::max(tier - 1, 0));
      _objFamiliarGrade->BuildGrade(familiar->grade, familiar->transcend);
      // Pictures start at tier 1, so a lower tier is raised to it.
      _iconImg.set(FamiliarDataSet::getFamiliarIcon(_familiarId, std::max(tier, 1)));
      _levelText.set(Locale::getValue("FAMILIAR.LEVEL", ZUtil::commaNotation(familiar->level),
                                      ZUtil::commaNotation(FamiliarDataSet::getMaxLevel(_familiarId))));
      const int next = soulsNext(familiar->grade);
      if (next == -1) {
        // A full bar of an arbitrary length: there is no further grade to measure the souls
        // against.
        _evolutionSlider.setRange(0, 1);
        _evolutionSlider.set(1);
        // No grade lies beyond, so the souls are no share of one: they are what transcending spends.
        _evolutionText.set(Locale::getValue("FAMILIAR.MAX_GRADE_SOULS", ZUtil::commaNotation(familiar->exp)));
      } else {
        // The upper end is kept at 1 or more, as a price of 0 would give the bar no length. With
        // 30 souls of 50 the range is 0 to 50, the value 30 and the text 30/50.
        _evolutionSlider.setRange(0, static_cast<float>(std::max(next, 1)));
        _evolutionSlider.set(static_cast<float>(familiar->exp));
        _evolutionText.set(ZUtil::commaNotation(familiar->exp) + "/" + ZUtil::commaNotation(next));
      }
      return;
    }
    // Not owned: the badge and picture of grade 1, a dash for the level and an empty bar. Souls
    // already collected still show in the text.
    _onOffUiTypeSetting.active(1);
    _gradeUiTypeSetting.active(0);
    _objFamiliarGrade->BuildGrade(1, 0);
    _iconImg.set(FamiliarDataSet::getFamiliarIcon(_familiarId, 1));
    _levelText.set(Locale::getValue("COMMON.LEVEL", "-"));
    _evolutionSlider.setRange(0, 1);
    _evolutionSlider.set(0);
    _evolutionText.set(ZUtil::commaNotation(record ? record->exp : 0) + "/" + ZUtil::commaNotation(soulsNext(1)));
  }

  // Says whether the next level exists and can be paid for. It knows nothing of the level cap of
  // the current grade, which callers check beside it.
  bool isAffordable(const Familiar& familiar) const {
    const BBNumber cost = levelUpCost(familiar);
    return cost != BBNumber::MinusOne && cost <= magicite();
  }

  void BuildButtons() {
    const auto familiar = liveFamiliar(_familiarId);
    const BBNumber cost = familiar ? levelUpCost(*familiar) : BBNumber::MinusOne;
    const bool hasNext = cost != BBNumber::MinusOne;
    // All of these must hold: owned, a next level in the table, enough magicite, and a level below
    // the cap. OnClickEnchant tests them again one by one to tell the player which one failed.
    _enchantBtn.EnableSettingActive(familiar && isAffordable(*familiar) &&
                                    familiar->level < FamiliarDataSet::getMaxLevel(_familiarId));
    // The price depends on the level table alone, so it still shows at the cap, where the button
    // is disabled.
    _enchantCostText.set(familiar && hasNext ? "<sprite name=icon_resultitem_30103_s>" + cost.toSimpleString(0, 2)
                                             : "-");
    const int next = familiar ? soulsNext(familiar->grade) : -1;
    const bool isTranscend = familiar && transcends(familiar->grade);
    // Transcending needs no souls at this point, as the button merely opens its popup. Evolving
    // needs the full price: at 50, a familiar with 49 souls stays disabled.
    _evolutionBtn.EnableSettingActive(familiar && (isTranscend || (next > 0 && familiar->exp >= next)));
    _btnTypeSetting.active(isTranscend ? 1 : 0);
    // Without a party type there is no party to put the familiar into, so the button goes.
    _equipBtn.setActive(familiar && _partyType != PartyType::None);
    // The comparison is the same as in OnClickEquip, so the label agrees with what a tap will do.
    _equipText.set(Locale::get(_familiarId == partyFamiliar(_partyType) ? "FAMILIAR.UNEQUIP" : "FAMILIAR.EQUIP"));
  }

  // Measures how long the level-up button has been held. Without a press the time is reset each
  // frame, so short taps never add up to a hold.
  void onUpdate() override {
    if (!isClick) {
      clickTime = 0;
      return;
    }
    // Unscaled time keeps the hold equally long whatever the game speed. At 60 frames a second it
    // takes about 90 frames.
    clickTime += static_cast<float>(engine::Clock::unscaledDelta());
    if (clickTime < minClickTime) return;
    // Ends the press here so that the hold fires once, then leaves a mark for OnClickEnchant,
    // which would otherwise also buy a level on release.
    isClick = false;
    _isHoldDone = true;
    const auto familiar = liveFamiliar(_familiarId);
    // A hold that cannot pay or is at the cap does nothing and gives no message; the mark is set
    // all the same, so its release stays silent too.
    if (familiar && isAffordable(*familiar) && familiar->level < FamiliarDataSet::getMaxLevel(_familiarId))
      UIManager::show(Type::FamiliarEnchant, {{"familiar_id", _familiarId}});
  }

  void OnClickEnchant() {
    // Cleared before the returns below, or the timer would run on after a refused tap and open the
    // popup by itself.
    isClick = false;
    // The release that ends a hold is no tap.
    if (std::exchange(_isHoldDone, false)) return;
    const auto familiar = liveFamiliar(_familiarId);
    if (!familiar) return UIManager::playToast(Locale::get("SERVER_no_familiar"));
    const BBNumber cost = levelUpCost(*familiar);
    // At level 30 with a cap of 30 the toast asks for evolution even if magicite is short as well,
    // because the cap is checked before the price.
    if (cost == BBNumber::MinusOne || familiar->level >= FamiliarDataSet::getMaxLevel(_familiarId))
      return UIManager::playToast(Locale::get("SERVER_need_evolution"));
    if (cost > magicite()) return UIManager::playToast(Locale::get("SERVER_lack_familiar_magicite"));
    // Nothing on the screen moves until the callback: the rebuild reads the data as the reply left
    // it.
    FamiliarLogic::Enchant(_familiarId, {this, [this] { AfterChange(true); }});
  }

  void AfterChange(bool playEffect) {
    // Remembered until onDeactivate, which decides whether the party's views must hear of it.
    _infoChanged = true;
    if (playEffect) _particleSystem.restart();
    Rebuild();
    // Sent after the rebuild; the list answers it by building its rows again.
    MM::pub(MM::Key::FamiliarChange);
  }

  void OnClickReset() {
    const auto familiar = FamiliarDataSet::getFamiliar(_familiarId);
    if (!familiar) return;
    // At level 1 no level has been bought, so there is nothing to reset.
    if (familiar->level < 2) return UIManager::playToast(Locale::get("SERVER_familiar_level_reset_unable"));
    const int price = RaidDataSet::GetConst() ? RaidDataSet::GetConst()->familiar_reset_amount : 0;
    const int64_t cash = PlayerDataSet::playerCash()->totalCash();
    UIManager::show(Type::CommonPopupPay,
                    PopupCommonPayScreen::MakeParam(
                        Locale::get("FAMILIAR.LEVEL_RESET_DESC"), Target::Cash, BBNumber(static_cast<double>(cash)),
                        price, {}, {this, [this, price] {
                                      // Asked again at the confirmation, because the cash may have
                                      // changed while the popup was open. The amount captured
                                      // above only serves its display.
                                      if (PlayerDataSet::playerCash()->totalCash() < price)
                                        return UIManager::showPurchaseInducement();
                                      FamiliarLogic::Reset(_familiarId, {this, &PopupFamiliarInfo::AfterReset});
                                    }}));
  }

  void AfterReset(const Ref<ResultItem>& refund) {
    // Rebuilds without the level-up effect before the refund popup covers the screen.
    AfterChange(false);
    if (refund) UIManager::show(Type::RewardList, PopupRewardListScreen::MakeParam(refund));
  }

  // Evolves or, at the grades where that ends, opens the transcend popup. The lookup also takes a
  // record of grade 0, so souls alone may be enough to gain the familiar if the grade table has a
  // row for 0.
  void OnClickEvolution() {
    const auto familiar = FamiliarDataSet::getFamiliar(_familiarId);
    const int next = familiar ? soulsNext(familiar->grade) : -1;
    // Needed beside the soul test: a last grade has -1 as its price and would otherwise be refused
    // for lack of souls.
    const bool isTranscend = familiar && transcends(familiar->grade);
    if (familiar && (isTranscend || (next >= 0 && familiar->exp >= next))) {
      if (isTranscend) return OpenTranscend();
      return FamiliarLogic::Evolution(_familiarId, {this, &PopupFamiliarInfo::AfterEvolution});
    }
    UIManager::playToast(Locale::get(isLive() ? "SERVER_lack_familiar_soul" : "SERVER_no_familiar"));
  }

  /// The three effects with the levels that the player has of them.
  void OpenTranscend() {
    const auto row = FamiliarDataSet::GetFamiliarTranscendModel(_familiarId);
    if (!row) return;
    Param param{{"familiar_id", _familiarId}};
    const int effects[] = {row->effect_id_1, row->effect_id_2, row->effect_id_3};
    for (int i = 0; i < 3; ++i) {
      const auto owned = FamiliarDataSet::GetFamiliarTranscendEffect(_familiarId, effects[i]);
      // The keys count from 1, so index 0 goes out as effect_1 and effect_level_1.
      param.set(fmt::format("effect_{}", i + 1), effects[i]);
      param.set(fmt::format("effect_level_{}", i + 1), owned ? owned->level : 0);
    }
    UIManager::show(Type::FamiliarTranscend, param);
  }

  void AfterEvolution() {
    const auto familiar = FamiliarDataSet::getFamiliar(_familiarId);
    // The record already has its new grade here, so the result popup gets the model of the grade
    // just reached.
    if (const auto model = familiar ? FamiliarDataSet::getModel(_familiarId, familiar->grade) : nullptr)
      UIManager::show(Type::FamiliarResult, {{"familiar_idx", model->idx}});
    AfterChange(false);
    // The list needs both messages: this one renews its totals, the next its rows with the souls
    // that were spent.
    MM::pub(MM::Key::FamiliarGradeChange);
    MM::pub(MM::Key::FamiliarSoulChange);
  }

  /// In the party editor the choice waits for its save; anywhere else it is the party's at once.
  void OnClickEquip() {
    // A second tap on the equipped familiar takes it off; 0 stands for none.
    const int chosen = partyFamiliar(_partyType) == _familiarId ? 0 : _familiarId;
    if (UIManager::isActive(Type::PartyEdit)) {
      PartyUtil::familiarId = chosen;
      MM::pub(MM::Key::PartyFamiliarChange);
      return UIManager::hide(this);
    }
    const auto party = PartyDataSet::GetParty(_partyType);
    if (!party) return UIManager::playToast(Locale::get("SERVER_invalid_state"));
    // The change covers the whole party, so members, guardians and captain go along unchanged and
    // only the familiar differs.
    PartyLogic::Change(_partyType, party->GetMemberList(Party::MemberType::Battle),
                       party->GetMemberList(Party::MemberType::Guardian), party->captain_preset_id, chosen,
                       {this, [this] {
                          // Published in the callback, when the party is changed, so listeners do
                          // not read the old familiar.
                          MM::pub(MM::Key::PartyFamiliarChange);
                          MM::pub(MM::Key::PartyChange);
                          UIManager::hide(this);
                        }});
  }

  ui::Nested<UIObjEnum> _uiObjEnum = child("uiObjEnum");
  ui::Text _nameText = child("nameText");
  ui::Image _attributeImg = child("attributeImg");
  ui::Image _soulIconImg = child("soulIconImg");
  ui::Text _carryingText = child("carryingText");
  ui::Nested<ObjFamiliarGrade> _objFamiliarGrade = child("objFamiliarGrade");
  UITypeSetting _gradeUiTypeSetting = child("gradeUiTypeSetting");
  ui::Image _iconImg = child("iconImg");
  ui::Clip _particleSystem = child("particleSystem");
  UITypeSetting _onOffUiTypeSetting = root();
  ui::Text _levelText = child("levelText");
  UIButtonUtil _enchantBtn = child("enchantBtn");
  ui::Text _enchantCostText = child("enchantCostText");
  UIButtonUtil _resetBtn = child("resetBtn");
  UIButtonUtil _tierEffectBtn = child("tierEffectBtn");
  UIButtonUtil _carryingEffectBtn = child("carryingEffectBtn");
  UIButtonUtil _evolutionInfoBtn = child("evolutionInfoBtn");
  UIButtonUtil _transcendInfoBtn = child("transcendInfoBtn");
  ui::Slider _evolutionSlider = child("evolutionSlider");
  ui::Text _evolutionText = child("evolutionText");
  UIButtonUtil _evolutionBtn = child("evolutionBtn");
  // Sits on the same node as the button above: one handle enables it, the other switches between
  // the evolve and transcend looks.
  UITypeSetting _btnTypeSetting = child("evolutionBtn");
  // The layout may hold at most three of these, since BuildTranscendLines uses their index on an
  // array of three effects.
  std::vector<ui::Nested<FamiliarTranscendList>> _transcendLists = childrenOf("transcendLists");
  UIButtonUtil _equipBtn = child("equipBtn");
  ui::Text _equipText = child("equipBtn");
  int _familiarId = 0;
  PartyType _partyType = PartyType::None;
  float clickTime = 0;
  // True from the press until the release or until the hold has fired, whichever comes first.
  bool isClick = false;
  bool _isHoldDone = false;
  bool _infoChanged = false;
};

// Registration is a side effect of initialising this constant. The calls are chained, so the
// second popup is registered only if the first add returns true.
const auto registered = UIMeta::popup<PopupFamiliarList>(Type::FamiliarList, "familiar/PopupFamiliarList")
                            .sample([] { return PopupFamiliarListScreen::MakeParam(PartyType::Basic); })
                            .add() &&
                        UIMeta::popup<PopupFamiliarInfo>(Type::FamiliarInfo, "familiar/PopupFamiliarInfo")
                            .sample([] { return Param{{"familiar_id", 1}, {"party_type", PartyType::Basic}}; })
                            .add();

}  // namespace
