/*
 * Runs the alchemy page, where element materials become equipment: in the Normal state from offers
 * picked in a tier's hero slots, in the Special state as a chosen count from a festival's card.
 * Activation fixes the state and the highest open tier, then draws the page through the Build
 * methods. Click handlers change the selection, tier or count and run the affected Build methods
 * again, with BuildNeedResource before BuildButton, because the button reads the need stored
 * there. Creation goes through AlchemyLogic; AfterCreation then redraws the page and starts the
 * reveal overlay. While that overlay is up, _isDirecting blocks back and create until
 * AlchemyDirectFinish arrives.
 */
#include "base/Containers.h"
#include "base/Text.h"
#include "control/resource/ResourceManager.h"
#include "control/sound/SoundManager.h"
#include "control/ui/Deferred.h"
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UIButtonUtil.h"
#include "control/widgets/UISequentialPlay.h"
#include "control/widgets/UITypeSetting.h"
#include "game/data/CommonEnumUtil.h"
#include "game/data/alchemy/AlchemyTables.h"
#include "game/data/alchemy/AlchemyUtil.h"
#include "game/data/alchemy/PlayerAlchemy.h"
#include "game/data/equipment/EquipmentData.h"
#include "game/data/equipment/EquipmentTables.h"
#include "game/data/equipment/EquipmentView.h"
#include "game/data/hero/HeroModel.h"
#include "game/data/mission/MissionModel.h"
#include "game/data/mission/PlayerMission.h"
#include "game/data/player/PlayerResource.h"
#include "game/data_set/AlchemyDataSet.h"
#include "game/data_set/EquipmentDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/MissionDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/AlchemyLogic.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/Alchemy.h"
#include "game/screens/Screens.h"
#include "util/Locale.h"
#include "util/Log.h"
#include "util/RemainTimer.h"
#include "util/TimeControl.h"
#include "util/ZUtil.h"
#include "view/alchemy/SlotAlchemyEquipList.h"
#include "view/widgets/UIObjEnum.h"

namespace {

using Morvek::Attribute;
using Morvek::EquipRarity;
using Target = ResultItem::Target;
using HeroData = PlayerAlchemy::HeroData;
using Type = UI::Type;

// Tiers run from 1 to this value while the toggles are indexed from 0, so the layout's "tiers"
// node must hold at least five children.
constexpr int TierCount = 5;
constexpr int SpecialHeroSlots = 8;
// The order matters: BuildNeedResource pairs these by index with its array of fire, water, earth
// and wind costs.
constexpr std::array Elements{Attribute::Fire, Attribute::Water, Attribute::Earth, Attribute::Wind};
// Index i here belongs to the i-th child of "rarities" in the slot's layout, so both must keep the
// same order and length.
constexpr std::array Rarities{EquipRarity::Advanced, EquipRarity::Rare, EquipRarity::Epic, EquipRarity::Legendary};

int openingFloor(int tier) { return valueOr(AlchemyDataSet::ConstModel()->tierOpenDic, tier); }

void toastTierLocked(int tier) {
  UIManager::playToast(Locale::getValue("ALCHEMY.TIER_OPEN_GUIDE", ZUtil::commaNotation(openingFloor(tier))));
}

BBNumber owned(Target target) { return PlayerDataSet::playerResource()->GetResource(target); }

/// An offered entry of the normal mode: a hero's piece, and whether the player holds each rarity of it.
class SlotAlchemyEquip final : public ui::View {
 public:
  using View::View;

  // Wires the buttons once. The info handler reads _heroData and _curTier at click time, so it
  // follows whatever entry the slot was last activated with. The index is the slot's place in the
  // offer list and comes back through the callback.
  void OnCreate(Callback<const HeroData&, int> callback, int idx) {
    _callback = std::move(callback);
    _idx = idx;
    _equipmentSlot->OnCreate();
    _thisBtn.onClick(this, &SlotAlchemyEquip::OnClickThisBtn);
    _infoBtn.onClick(this, [this] {
      UIManager::show(Type::AlchemyEquipInfo, PopupAlchemyEquipInfoScreen::MakeParam(_heroData.heroId, _curTier));
    });
  }

  // Runs again on each rebuild of the list, so it must set selected and unselected looks alike.
  // The entry is copied because the click handlers use it after this call has ended.
  void OnActivate(const HeroData& heroData, int tier, bool isSelected) {
    _heroData = heroData;
    _curTier = tier;
    setActive(true);
    _heroThumbnail.set(ResourceManager::getHeroThumbnail(heroData.heroId, true));
    _tierIcon.set(EquipmentDataSet::GetTierIcon(tier));
    if (const auto model = HeroDataSet::getHeroModel(heroData.heroId))
      _attributeIcon.set(CommonEnumUtil::getAttributeSprite(model->attribute));
    const auto equipment = EquipmentDataSet::GetModel(heroData.heroId, heroData.equipPart);
    // Without an equipment model for this hero and part, id 0 goes into the slot and into the
    // ownership checks below.
    const int modelId = equipment ? equipment->id : 0;
    // The picture is drawn at Advanced, the first of Rarities; the marks below tell which rarities
    // the player holds.
    _equipmentSlot->OnActivate(SlotEquip::MakeParam(EquipmentData(modelId, tier, EquipRarity::Advanced), false));
    for (size_t i = 0; i < Rarities.size(); ++i) {
      // A player holding the Advanced and the Epic piece of this tier gets the marks 1, 0, 1, 0.
      _rarityMarks[i].active(EquipmentDataSet::GetPlayerEquipment(EquipmentData(modelId, tier, Rarities[i])) ? 1 : 0);
    }
    // The same test, count above zero, dims the entry here, refuses its click in OnClickThisBtn
    // and leaves it out of the page's select-all.
    _dimLook.active(heroData.count > 0 ? 1 : 0);
    _thisBtn.EnableSettingActive(isSelected);
    root().setProperty("selected", isSelected);
  }

 private:
  void OnClickThisBtn() {
    // Returns before the callback, so a click on a dimmed entry never changes the page's
    // selection.
    if (_heroData.count > 0) return UIManager::playToast(Locale::get("SERVER_lack_count"));
    _callback(_heroData, _idx);
  }

  ui::Nested<SlotEquip> _equipmentSlot = child("equipmentSlot");
  ui::Image _heroThumbnail = child("heroThumbnail");
  ui::Image _tierIcon = child("tierIcon");
  ui::Image _attributeIcon = child("attributeIcon");
  UIButtonUtil _thisBtn = root();
  ui::Button _infoBtn = child("infoBtn");
  std::vector<UITypeSetting> _rarityMarks = childrenOf("rarities");
  UITypeSetting _dimLook = child("dimLook");
  Callback<const HeroData&, int> _callback;
  HeroData _heroData;
  int _idx = 0;
  int _curTier = 0;
};

/// A hero of a special's pool.
class SlotAlchemySpecialHero final : public ui::View {
 public:
  using View::View;

  void OnCreate(int idx) {
    _idx = idx;
    _infoBtn.onClick(this, [this] {
      UIManager::show(Type::AlchemyEquipInfo, PopupAlchemyEquipInfoScreen::MakeParam(_heroId, _curTier));
    });
  }

  // Slots are reused when the card turns to another festival; the info button reads the hero and
  // tier stored here.
  void OnActivate(int heroId, int tier) {
    _heroId = heroId;
    _curTier = tier;
    _heroThumbnail.set(ResourceManager::getHeroThumbnail(heroId, true));
  }

 private:
  ui::Image _heroThumbnail = root();
  ui::Button _infoBtn = root();
  int _idx = 0;
  int _heroId = 0;
  int _curTier = 0;
};

/// A festival's card: its heroes, turned page by page, and how many pieces to make of them. The page makes it when a
/// festival first shows. Layout: alchemy/PanelAlchemySpecial.
struct PanelAlchemySpecial : ui::View {
  using View::View;

  // The number of children in the layout caps the heroes shown; BuildHeroList stops once the slots
  // are used up.
  std::vector<ui::Nested<SlotAlchemySpecialHero>> slots = childrenOf("specialSlots");
  ui::Image image = child("specialImage");
  ui::Text titleText = child("specialTitleText");
  ui::Text pageText = child("pageText");
  ui::Slider countSlider = child("countSlider");
  ui::Text countText = child("countText");
  ui::Button downBtn = child("downBtn");
  ui::Button upBtn = child("upBtn");
  ui::Button prevBtn = child("prevBtn");
  ui::Button nextBtn = child("nextBtn");
};

/// The pieces that one creation made, revealed one after another. Only its confirm button ends it.
class UIAlchemyResult final : public ui::View {
 public:
  using View::View;

  void OnCreate() {
    for (const auto& slot : _creationSlotList) slot->onCreate();
    _directionConfirmBtn.onClick(this, &UIAlchemyResult::OnClickDirectionConfirmBtn);
    // Skipping does not reveal the confirm button by itself; that still waits for onFinish.
    _skipBtn.onClick(this, [this] {
      root().setProperty("skip", true);
      _creationSequentialPlay->skip();
    });
    // The reveal over, the player may leave.
    _creationSequentialPlay->onFinish.add({this, [this] { _directionConfirmBtn.setActive(true); }});
    setActive(false);
  }

  /// False, with nothing started, when the last creation left no result.
  bool BuildCreationOne() {
    // The results are taken from the data set, so the creation must have stored them there before
    // this is called.
    const auto results = AlchemyDataSet::AlchemyResultList();
    if (results.empty()) {
      Log::e("[UIAlchmyResult] equipmentView is null");
      return false;
    }
    // Hides what the previous creation filled: two results after a batch of five would otherwise
    // leave three old pieces on show.
    clearList();
    // Results beyond the layout's slots are not shown. With 12 results and 10 slots, the first 10
    // are filled and the sequence plays 10 steps.
    const size_t shown = std::min(results.size(), _creationSlotList.size());
    for (size_t i = 0; i < shown; ++i) {
      _creationSlotList[i]->onActivate(*results[i]);
      _creationSlotList[i]->setActive(true);
    }
    // Hidden until onFinish, so the reveal cannot be confirmed away while it is still playing.
    _directionConfirmBtn.setActive(false);
    // One tier colours the whole effect, taken from the last result; back() needs the empty check
    // above.
    BuildEffect(results.back()->tier);
    root().setProperty("skip", false);
    setActive(true);
    root().setProperty("goAlchemy", 1);
    _creationSequentialPlay->play(static_cast<int>(shown));
    return true;
  }

  void clearList() {
    for (const auto& slot : _creationSlotList) slot->setActive(false);
  }

  void BuildEffect(int tier) { root().setProperty("tier", tier); }

  bool isShowing() const { return root().isActive(); }

 private:
  // Resets both properties so that the next reveal starts from the same state, then publishes the
  // event on which the page drops _isDirecting.
  void OnClickDirectionConfirmBtn() {
    root().setProperty("goAlchemy", 0);
    root().setProperty("skip", false);
    setActive(false);
    MM::pub(MM::Key::AlchemyDirectFinish);
  }

  ui::Button _directionConfirmBtn = child("directionConfirmBtn");
  ui::Button _skipBtn = child("skipBtn");
  std::vector<ui::Nested<SlotAlchemyEquipList>> _creationSlotList = childrenOf("creationSlots");
  // Sits on the same node whose children are _creationSlotList, so it plays over the very slots
  // filled in BuildCreationOne.
  ui::Nested<UISequentialPlay> _creationSequentialPlay = child("creationSlots");
};

/// One element material: what the player owns, what the selection needs, and whether it is enough.
struct MaterialWidgets {
  ui::Nested<UIObjEnum> owned;
  ui::Text needText;
  UITypeSetting needLook;       // 0 needed, 1 not needed
  UITypeSetting availableLook;  // 0 enough, 1 lacking
};

/// Alchemy: element materials become pieces of equipment, from the offers of a tier or from an event's heroes.
class PageAlchemy final : public UIBase, public PageAlchemyScreen {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    for (const auto element : Elements) {
      // The layout's boxes are found by the lowercase enum name, so Fire looks for a child called
      // "fire".
      const std::string name = text::lower(enumName(element));
      const ui::Node box = child(name);
      // Keyed by resource target, not by attribute, since owned() takes a target;
      // BuildNeedResource converts its attributes before looking up here.
      _materials.emplace(CommonEnumUtil::attributeToTarget(element),
                         MaterialWidgets{box.child("enumObj"), box.child("needText"), box.child("needLook"),
                                         box.child("availableLook")});
    }
    _refreshBtn.onClick(
        [this] { UIManager::show(Type::AlchemyRefresh, PopupAlchemyRefreshScreen::MakeParam(_currentTier)); });
    _createBtn.onClick(this, &PageAlchemy::OnClickCreateBtn);
    _rateBtn.onClick([] { UIManager::show(Type::AlchemyRate); });
    _worldmapBtn.onClick([] { UIManager::enter(Type::FlyIslandChoice, {{"is_alchemy", true}}); });
    _selectAllBtn.onClick(this, &PageAlchemy::OnClickSelectAllBtn);
    for (const auto& [target, widgets] : _materials) widgets.owned->OnCreate(target);
    for (int tier = 1; tier <= TierCount; ++tier) {
      _tierToggles[tier - 1].onChange(this, [this, tier](bool isOn) { OnChangeTierToggle(tier, isOn); });
    }
    for (size_t i = 0; i < _heroSlots.size(); ++i)
      _heroSlots[i]->OnCreate({this, &PageAlchemy::OnClickHeroSlot}, static_cast<int>(i));
    _refreshTimer.setTickCallback({this, &PageAlchemy::OnTickRefreshTimer});
    _refreshTimer.setCompleteCallback({this, &PageAlchemy::OnCompleteRefreshTimer});
    // Must be read before the festival card is first made, because OnCreateSpecial takes the
    // slider's range from it.
    _maxCount = AlchemyDataSet::ConstModel()->hero_count;
  }

  void onActivate(const Param& param) override {
    // Selection and count start empty on each visit, so nothing picked earlier can be created by
    // accident.
    curHeroDataDic.clear();
    _currentCount = 0;
    // made() is asked first so that resetting the slider does not itself create a card that was
    // never shown.
    if (const auto* special = _special.made()) special->countSlider.set(0);
    // Opening without "is_special" gives the Normal state. This and the festival id must be set
    // before CheckMaxTier, which may already rebuild the list and the need through OnChangeTier.
    _alchemyState = param.get<bool>("is_special", false) ? AlchemyState::Special : AlchemyState::Normal;
    _currentSpecialId = AlchemyDataSet::AlchemySpecialLastId();
    // Left over by a direction that a hide cut short.
    _isDirecting = false;
    if (const auto* result = _alchemyResult.made()) result->setActive(false);
    CheckMaxTier();
    _alchemyUtil.Calculate(0, _currentTier);
    BuildInfo();
    BuildPlayerResources();
    BuildNeedResource();
    BuildHeroList();
    BuildRefreshHero();
    BuildButton();
    BuildRefreshButton();
    listen(MM::Key::AlchemyRefreshHero, &PageAlchemy::AfterRefreshHero);
    listen(MM::Key::AlchemyDirectFinish, [this] { _isDirecting = false; });
    listen(MM::Key::SelectFlyIsland, [] {});
  }

  void AfterActivate() override {
    UIBase::AfterActivate();
    // Brings the toggles in line with the tier chosen in CheckMaxTier. The range check matters
    // because the tier is used as an index and starts out as 0.
    if (_currentTier >= 1 && _currentTier <= TierCount && !_tierToggles[_currentTier - 1].isOn())
      _tierToggles[_currentTier - 1].set(true);
    _dimObj.setActive(false);
  }

  void onDeactivate() override {
    UIBase::onDeactivate();
    // Stops the countdown while the page is hidden; BuildRefreshHero sets it again on the next
    // activation.
    _refreshTimer.tickOff();
  }

  void onBack() override {
    if (!_isDirecting) UIBase::onBack();
  }

 private:
  // Normal works from curHeroDataDic, Special from _currentSpecialId and _currentCount; the need,
  // the button and the create call each branch on this.
  NAMED_MEMBER_ENUM(AlchemyState, Normal, Special);

  // Walks down from the configured maximum to the first open tier, stopping at 1. With max_tier 5
  // and tiers 4 and 5 closed it settles on 3, gives toggles 4 and 5 the locked look and calls
  // OnChangeTier(2).
  void CheckMaxTier() {
    int tier = AlchemyDataSet::ConstModel()->max_tier;
    while (tier >= 2 && !AlchemyDataSet::IsTierOpen(tier)) --tier;
    tier = std::max(tier, 1);
    for (int n = 1; n <= TierCount; ++n) UITypeSetting(_tierToggles[n - 1]).active(n > tier ? 1 : 0);
    if (tier != _currentTier) OnChangeTier(tier - 1);
  }

  // Takes a zero-based value, so 2 means tier 3. A closed tier only shows the toast and leaves the
  // page as it was. The selection is dropped because its indexes point into the old tier's offers.
  void OnChangeTier(int value) {
    const int tier = value + 1;
    if (!AlchemyDataSet::IsTierOpen(tier)) return toastTierLocked(tier);
    curHeroDataDic.clear();
    _currentTier = tier;
    _alchemyUtil.ChangeTier(tier);
    BuildNeedResource();
    BuildHeroList();
    BuildButton();
  }

  void OnChangeTierToggle(int tier, bool isOn) {
    // The toggle being switched off reports too; only the one switched on may change the tier.
    if (!isOn) return;
    if (AlchemyDataSet::IsTierOpen(tier)) return OnChangeTier(tier - 1);
    toastTierLocked(tier);
    if (_currentTier >= 1 && _currentTier <= 4 && !_tierToggles[_currentTier - 1].isOn())
      _tierToggles[_currentTier - 1].set(true);
  }

  // Null when there is no player alchemy, so callers check before use. The list is read within one
  // call and not kept.
  const std::vector<HeroData>* offers() const {
    const auto alchemy = AlchemyDataSet::playerAlchemy();
    return alchemy ? alchemy->HeroDataList(_currentTier) : nullptr;
  }

  void BuildHeroList() {
    if (_alchemyState == AlchemyState::Normal) {
      const auto* list = offers();
      if (!list) return Log::i(fmt::format("ERROR HERODATA : {}", _currentTier));
      // Every slot is set on every build: one beyond the offers is hidden.
      for (size_t i = 0; i < _heroSlots.size(); ++i) {
        if (i < list->size()) {
          // The slot's index doubles as the key of the selection, so a slot is selected when
          // curHeroDataDic holds its index.
          _heroSlots[i]->OnActivate((*list)[i], _currentTier, curHeroDataDic.contains(static_cast<int>(i)));
        } else {
          _heroSlots[i]->setActive(false);
        }
      }
      return;
    }
    const auto& slots = _special->slots;
    for (const auto& slot : slots) slot->setActive(false);
    size_t next = 0;
    for (const int heroId : AlchemyDataSet::getSpecialHeroPoolList(_currentSpecialId)) {
      if (next >= slots.size()) break;
      // Heroes without a model are passed over without using up a slot: of three ids whose second
      // has no model, the first and third fill slots 0 and 1.
      if (!HeroDataSet::getHeroModel(heroId)) continue;
      slots[next]->setActive(true);
      slots[next++]->OnActivate(heroId, _currentTier);
    }
  }

  void ResetNeedLooks() {
    for (const auto& [target, widgets] : _materials) {
      widgets.needLook.active(1);
      widgets.availableLook.active(0);
    }
  }

  void BuildNeedResource() {
    if (_alchemyState == AlchemyState::Normal) {
      // needResourceDic keeps its last content on this path, which is why BuildButton also asks
      // for a non-empty selection.
      if (curHeroDataDic.empty()) return ResetNeedLooks();
      needResourceDic.clear();
      for (const auto& [idx, entry] : curHeroDataDic) {
        // _alchemyUtil remembers the hero, as it does the tier from ChangeTier, so this must come
        // before the GetResource calls below.
        _alchemyUtil.ChangeHero(entry.heroId);
        const auto model = HeroDataSet::getHeroModel(entry.heroId);
        if (!model) continue;
        const Attribute attribute = model->attribute;
        for (const auto related : {attribute, CommonEnumUtil::getSuperior(attribute),
                                   CommonEnumUtil::getEqual(attribute), CommonEnumUtil::getInferior(attribute)}) {
          // Sums over all selected entries: if one needs 30 of an element and the next 10, the
          // total becomes 40.
          needResourceDic[related] =
              valueOr(needResourceDic, related, BBNumber::Zero) + _alchemyUtil.GetResource(related);
        }
      }
    } else {
      needResourceDic.clear();
      const auto row = AlchemyDataSet::GetSpecialTierModel(_currentSpecialId, _currentTier);
      // Unlike the Normal branch, the map is already empty here when there is no cost row or the
      // count is 0.
      if (!row || _currentCount < 1) return ResetNeedLooks();
      const int costs[] = {row->fire_material_cost, row->water_material_cost, row->earth_material_cost,
                           row->wind_material_cost};
      for (size_t i = 0; i < Elements.size(); ++i) {
        needResourceDic[Elements[i]] = BBNumber(static_cast<int>(static_cast<int64_t>(_currentCount) * costs[i]));
      }
    }
    for (const auto& [attribute, amount] : needResourceDic) {
      const auto target = CommonEnumUtil::attributeToTarget(attribute);
      if (!_materials.contains(target)) continue;
      const auto& widgets = _materials.at(target);
      widgets.needText.set(amount.toSimpleString(0, 2));
      widgets.needLook.active(amount > BBNumber::Zero ? 0 : 1);
      // Owning exactly the amount is enough: a need of 60 with 60 owned gives 0, with 59 owned it
      // gives 1.
      widgets.availableLook.active(amount > owned(target) ? 1 : 0);
    }
  }

  void BuildPlayerResources() {
    for (const auto& [target, widgets] : _materials) widgets.owned->BuildValue(owned(target));
  }

  // An empty need counts as not lacking, so this alone does not tell whether anything can be made.
  bool isLacking() const {
    return std::ranges::any_of(needResourceDic, [](const auto& need) {
      return need.second > owned(CommonEnumUtil::attributeToTarget(need.first));
    });
  }

  void BuildButton() {
    const bool hasChoice = _alchemyState == AlchemyState::Normal ? !curHeroDataDic.empty() : _currentCount > 0;
    _createBtn.EnableSettingActive(hasChoice && !isLacking());
    _switchBtn.setActive(false);
    if (_alchemyState != AlchemyState::Special) return;
    const int last = AlchemyDataSet::AlchemySpecialLastId();
    // Festival ids run from 1 to last. With last 3 and the third on show, only the previous button
    // appears; with a single festival, neither does.
    _special->prevBtn.setActive(last > 1 && _currentSpecialId > 1);
    _special->nextBtn.setActive(last > 1 && _currentSpecialId < last);
  }

  void BuildRefreshButton() {
    const auto manager = MissionDataSet::playerMissionManager();
    // Strictly greater, so the button stays hidden while the player is still on that very guide
    // step.
    _refreshBtn.setActive(_alchemyState == AlchemyState::Normal && manager &&
                          manager->guide_id >
                              MissionDataSet::GetGuideModelIdx(MissionModel::Objective::EquipmentEquipCount));
  }

  // With a maximum of 3: 3 left shows "3/3" and no timer, 1 left shows "1/3" with the timer, and 0
  // left shows the price of one cube with the timer, in red when the player has none.
  void BuildRefreshHero() {
    const auto alchemy = AlchemyDataSet::playerAlchemy();
    if (!alchemy) return;
    const int left = alchemy->free_refresh_count;
    const int max = alchemy->MaxFreeRefreshCount();
    const auto fraction = ZUtil::commaNotation(left) + "/" + ZUtil::commaNotation(max);
    // Stopped first, so that no earlier countdown goes on once all free refreshes are back.
    _refreshTimer.tickOff();
    if (left < max) {
      if (left < 1) {
        const bool hasCube = PlayerDataSet::playerResource()->cube > 0;
        _refreshCountText.set(ResultItemUtil::getAmountStr(Target::Cube, 1, true));
        _refreshCountText.setColor(hasCube ? engine::Color{1, 1, 1, 1} : engine::Color{1, 0, 0, 1});
      } else {
        _refreshCountText.set(fraction);
        _refreshCountText.setColor({1, 1, 1, 1});
      }
      // The end is the stored time plus one tick: 1000 with a tick of 600 ends at 1600. The direct
      // call after it fills the text at once instead of waiting for the first tick.
      _refreshTimer.setTime(alchemy->free_refresh_at + AlchemyDataSet::ConstModel()->refresh_tick);
      OnTickRefreshTimer();
    } else {
      _refreshCountText.set(fraction);
      _refreshCountText.setColor({1, 1, 1, 1});
      // Nothing is on its way while every free refresh is there.
      _refreshTimeText.set("");
    }
  }

  void OnTickRefreshTimer() {
    _refreshTimeText.set(Locale::getValue(
        "ENGINE.METAL_CHARGE_TIME_LEFT",
        TimeControl::getRemainTimeStr(TimeControl::TimeStrType::HH_mm_ss, _refreshTimer.end_time() + 1)));
  }

  // Loads the alchemy data again before redrawing. BuildRefreshHero then starts the next countdown
  // if refreshes are still missing, so the cycle goes on until the maximum is reached.
  void OnCompleteRefreshTimer() {
    AlchemyLogic::Page({this, [this] {
                          BuildRefreshHero();
                          MM::pub(MM::Key::AlchemyRefreshTick);
                        }});
  }

  // Clicks during a reveal are dropped. A Special count of 0 or an empty Normal selection falls
  // through to the toast at the end.
  void OnClickCreateBtn() {
    if (_isDirecting) return;
    if (!AlchemyDataSet::IsTierOpen(_currentTier)) return toastTierLocked(_currentTier);
    if (_alchemyState == AlchemyState::Special && _currentCount > 0) {
      return AlchemyLogic::CreationSpecialMulti(_currentSpecialId, _currentTier, _currentCount,
                                                {this, &PageAlchemy::AfterCreation});
    }
    if (_alchemyState == AlchemyState::Normal && !curHeroDataDic.empty()) {
      const auto manager = MissionDataSet::playerMissionManager();
      const bool isTutorial =
          manager && manager->guide_id == MissionDataSet::GetGuideModelIdx(MissionModel::Objective::MarwenAlchemy);
      std::vector<int> indexes;
      for (const auto& [idx, entry] : curHeroDataDic) indexes.push_back(idx);
      return AlchemyLogic::CreationMulti(indexes, _currentTier, {this, &PageAlchemy::AfterCreation}, isTutorial);
    }
    UIManager::playToast(Locale::get("ALCHEMY.NOT_SELECTED"));
  }

  // The selection is cleared before the rebuilds so that no slot is drawn as selected. In the
  // Special state the count stays, and the button is judged anew against what the player now owns.
  void AfterCreation() {
    curHeroDataDic.clear();
    BuildNeedResource();
    BuildPlayerResources();
    BuildHeroList();
    BuildButton();
    // Directing only once the direction has started, or the page would stay locked.
    _isDirecting = _alchemyResult->BuildCreationOne();
    SoundManager::playRealSound(SoundManager::SoundType::Effect, "effect_alchemy_create");
    MM::pub(MM::Key::AlchemyFinish);
  }

  // A second click takes the entry out again. Picking 0, then 2, then 0 off and on leaves the
  // order 2, 0.
  void OnClickHeroSlot(const HeroData& entry, int idx) {
    if (curHeroDataDic.contains(idx)) {
      curHeroDataDic.erase(idx);
    } else {
      curHeroDataDic.emplace(idx, entry);
    }
    BuildHeroList();
    BuildNeedResource();
    BuildButton();
  }

  // Replaces the selection with the offers not yet used, in list order. The materials are not
  // checked here; if the total exceeds what is owned, BuildButton disables the create button.
  void OnClickSelectAllBtn() {
    const auto* list = offers();
    if (!list) return Log::i(fmt::format("ERROR HERODATA : {}", _currentTier));
    curHeroDataDic.clear();
    for (size_t i = 0; i < list->size(); ++i) {
      if ((*list)[i].count < 1) curHeroDataDic.emplace(static_cast<int>(i), (*list)[i]);
    }
    BuildHeroList();
    BuildNeedResource();
    BuildButton();
  }

  // Reached through the slider's change handler, which keeps _currentCount, the text, the need and
  // the button in step.
  void SetCount(int count) {
    _currentCount = count;
    _special->countText.set(ZUtil::commaNotation(_currentCount) + " / " + ZUtil::commaNotation(_maxCount));
    BuildNeedResource();
    BuildButton();
  }

  void OnCreateSpecial(PanelAlchemySpecial& card) {
    card.setActive(true);
    for (size_t i = 0; i < card.slots.size(); ++i) card.slots[i]->OnCreate(static_cast<int>(i));
    // Set before the change handler is attached, so setting the range does not call SetCount.
    card.countSlider.setRange(0, static_cast<float>(_maxCount));
    // The cast drops the fraction, so a slider value of 3.7 counts as 3.
    card.countSlider.onChange(this, [this](float value) { SetCount(static_cast<int>(value)); });
    // The step buttons move the slider rather than the count, leaving SetCount as the one place
    // that reacts; the checks keep the value between 0 and _maxCount.
    card.downBtn.onClick(this, [this] {
      if (_currentCount > 0) _special->countSlider.set(static_cast<float>(_currentCount - 1));
    });
    card.upBtn.onClick(this, [this] {
      if (_currentCount < _maxCount) _special->countSlider.set(static_cast<float>(_currentCount + 1));
    });
    card.prevBtn.onClick(this, [this] { TurnSpecial(-1); });
    card.nextBtn.onClick(this, [this] { TurnSpecial(1); });
  }

  // Steps beyond the first or last festival are ignored. The chosen count carries over, so the
  // need is worked out again with the new festival's costs.
  void TurnSpecial(int step) {
    const int next = _currentSpecialId + step;
    if (next < 1 || next > AlchemyDataSet::AlchemySpecialLastId()) return;
    _currentSpecialId = next;
    BuildInfo();
    BuildNeedResource();
    BuildHeroList();
    BuildButton();
  }

  void BuildInfo() {
    const bool isSpecial = _alchemyState == AlchemyState::Special;
    _alchemyTypeSetting.active(isSpecial ? 1 : 0);
    _titleText.set(Locale::get(isSpecial ? "ALCHEMY.PAGE_SPECIAL_TITLE" : "ALCHEMY.PAGE_NORMAL_TITLE"));
    // The switch text names the other mode, the opposite of the title.
    _switchText.set(Locale::get(isSpecial ? "ALCHEMY.PAGE_NORMAL" : "ALCHEMY.PAGE_SPECIAL"));
    // Returning here keeps the Normal state from touching _special, whose card is made on first
    // use.
    if (!isSpecial) return;
    const PanelAlchemySpecial& card = *_special;
    if (const auto special = AlchemyDataSet::GetSpecialModel(_currentSpecialId))
      card.image.set(ResourceManager::getSpriteFromAtlas(AtlasName::BASE_POINT, special->img_key));
    card.titleText.set(Locale::get(fmt::format("ALCHEMY.SPECIAL_TITLE_{}", _currentSpecialId)));
    card.pageText.set(fmt::format("{}/{}", _currentSpecialId, AlchemyDataSet::AlchemySpecialLastId()));
    card.countText.set(ZUtil::commaNotation(_currentCount) + " / " + ZUtil::commaNotation(_maxCount));
  }

  // The offers have changed, so the selected indexes would now point at different entries and are
  // dropped before the list is drawn. The tween goes off first and on last, to start over the new
  // offers.
  void AfterRefreshHero() {
    _refreshTween.setActive(false);
    curHeroDataDic.clear();
    BuildHeroList();
    BuildRefreshHero();
    BuildNeedResource();
    BuildButton();
    _refreshTween.setActive(true);
  }

  AlchemyState _alchemyState = AlchemyState::Normal;
  // 0 means no tier yet; CheckMaxTier yields at least 1, so the first activation differs and goes
  // through OnChangeTier.
  int _currentTier = 0;
  /// Walked in the order of selection, and sent so.
  OrderedMap<int, HeroData> curHeroDataDic;
  // Written by BuildNeedResource and read by isLacking; it must be rebuilt whenever selection,
  // tier, festival or count changes.
  OrderedMap<Attribute, BBNumber> needResourceDic;
  int _currentSpecialId = 1;
  int _currentCount = 0;
  int _maxCount = 0;
  // True from a started reveal until AlchemyDirectFinish, or until the next activation resets it.
  bool _isDirecting = false;
  AlchemyUtil _alchemyUtil;
  RemainTimer _refreshTimer;

  OrderedMap<Target, MaterialWidgets> _materials;
  std::vector<ui::Toggle> _tierToggles = childrenOf("tiers");
  std::vector<ui::Nested<SlotAlchemyEquip>> _heroSlots = childrenOf("heroSlots");
  UITypeSetting _alchemyTypeSetting = child("alchemyTypeSetting");
  ui::Text _titleText = child("titleText");
  ui::Text _switchText = child("switchBtn");
  ui::Button _switchBtn = child("switchBtn");
  UIButtonUtil _createBtn = child("createBtn");
  ui::Button _selectAllBtn = child("selectAllBtn");
  ui::Button _rateBtn = child("rateBtn");
  ui::Button _worldmapBtn = child("worldmapBtn");
  ui::Button _refreshBtn = child("refreshBtn");
  ui::Text _refreshCountText = child("refreshCountText");
  ui::Text _refreshTimeText = child("refreshTimeText");
  ui::Node _refreshTween = child("refreshTween");
  ui::Node _dimObj = child("dimObj");
  // Arrow access makes the view when needed, while made() only looks whether it exists.
  Deferred<UIAlchemyResult> _alchemyResult = child("alchemyResultPlace");
  Deferred<PanelAlchemySpecial> _special =
      Deferred<PanelAlchemySpecial>::ofLayout(child("specialPlace"), "alchemy/PanelAlchemySpecial",
                                              [this](PanelAlchemySpecial& made) { OnCreateSpecial(made); });
};

static_assert(SpecialHeroSlots == 8);

// Runs during static initialisation and registers the page with its layout. The loader named here
// is the same call that the refresh timer makes when it completes.
const auto registered =
    UIMeta::page<PageAlchemy>(Type::Alchemy, "alchemy/PageAlchemy").loadedBy(AlchemyLogic::Page).add();

}  // namespace
