/*
 * Four alchemy popups: renewing a tier's offers, the rarity chances, the pieces made for a hero,
 * and the cost of a number of creations. Each takes its subject from the parameters on activation,
 * where it has any, and fills its widgets from the data sets or, for the costs, from the
 * `AlchemyUtil` passed in. Only the refresh popup asks `AlchemyLogic` for a change; the other
 * three just display. The constant at the end registers all of them with `UIMeta`.
 */
#include "base/Containers.h"
#include "control/resource/ResourceManager.h"
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UITypeSetting.h"
#include "game/data/CommonEnumUtil.h"
#include "game/data/alchemy/AlchemyTables.h"
#include "game/data/alchemy/AlchemyUtil.h"
#include "game/data/alchemy/PlayerAlchemy.h"
#include "game/data/equipment/EquipmentTables.h"
#include "game/data/equipment/PlayerEquipment.h"
#include "game/data/feature/FeatureTypeManager.h"
#include "game/data/hero/Hero.h"
#include "game/data/hero/HeroModel.h"
#include "game/data/player/PlayerResource.h"
#include "game/data_set/AlchemyDataSet.h"
#include "game/data_set/EquipmentDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/AlchemyLogic.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/Alchemy.h"
#include "util/Locale.h"
#include "util/RemainTimer.h"
#include "util/TimeControl.h"
#include "util/ZUtil.h"
#include "view/equipment/SlotEquip.h"
#include "view/equipment/SlotStat.h"
#include "view/widgets/UIObjEnum.h"

namespace {

using Morvek::Attribute;
using Morvek::EquipPart;
using Morvek::EquipRarity;
using Target = ResultItem::Target;
using Type = UI::Type;

constexpr int TierCount = 5;
// The order is also that of the children under `rates` and of the slots in each part's list, which
// are matched by index; a change here needs the same change in the layouts.
constexpr std::array Rarities{EquipRarity::Advanced, EquipRarity::Rare, EquipRarity::Epic, EquipRarity::Legendary};

/// Renews the offers of a tier: free while free refreshes are left, else for a cube.
class PopupAlchemyRefresh final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _refreshBtn.onClick(this, &PopupAlchemyRefresh::OnClickRefreshBtn);
    _cubeObj->OnCreate(Target::Cube);
    _freeRefreshTimer.setTickCallback({this, &PopupAlchemyRefresh::OnTickFreeRefreshTimer});
    // At the end of a countdown the end time is worked out again from the player's data, so a
    // `free_refresh_at` that has moved on starts the next one.
    _freeRefreshTimer.setCompleteCallback({this, &PopupAlchemyRefresh::BuildFreeRefresh});
  }

  void onActivate(const Param& param) override {
    _currentTier = param.get<int>("tier");
    _cubeObj->BuildValue(PlayerDataSet::playerResource()->cube);
    BuildFreeRefresh();
    BuildRefreshBtn();
    // Both parts are rebuilt, since the number of free refreshes decides the countdown as well as
    // the button.
    listen(MM::Key::AlchemyRefreshTick, [this] {
      BuildFreeRefresh();
      BuildRefreshBtn();
    });
  }

  void onDeactivate() override {
    UIBase::onDeactivate();
    // Stops the ticks with the popup, so that a closed one is no longer updated.
    _freeRefreshTimer.tickOff();
  }

 private:
  static int left() { return AlchemyDataSet::playerAlchemy()->free_refresh_count; }
  static int max() { return AlchemyDataSet::playerAlchemy()->MaxFreeRefreshCount(); }
  static bool hasCube() { return PlayerDataSet::playerResource()->cube > 0; }

  void BuildFreeRefresh() {
    // The next free refresh is due one `refresh_tick` after `free_refresh_at`: 1000 with a tick of
    // 600 ends at 1600.
    _freeRefreshTimer.setTime(AlchemyDataSet::playerAlchemy()->free_refresh_at +
                              AlchemyDataSet::ConstModel()->refresh_tick);
    // Writes the text now, so that it doesn't show an old time until the first tick.
    OnTickFreeRefreshTimer();
  }

  void BuildRefreshBtn() {
    // Free refreshes come first and give look 0 however many cubes there are. Without one, look 1
    // means that a cube can pay and look 2 that none is there; the cost is shown in both.
    if (left() < 1) {
      _cubeCostText.set(ResultItemUtil::getAmountStr(Target::Cube, 1, true));
      _refreshBtnTypeSetting.active(hasCube() ? 1 : 2);
    } else {
      _refreshBtnTypeSetting.active(0);
      _freeCountText.set(ZUtil::commaNotation(left()) + "/" + ZUtil::commaNotation(max()));
    }
  }

  void OnTickFreeRefreshTimer() {
    // Only a count below the maximum is growing: 2 of 3 shows the countdown, 3 of 3 the other look
    // with zeros.
    _freeTimeObj.active(left() < max() ? 0 : 1);
    _timeText.set(left() < max()
                      ? TimeControl::getRemainTimeStr(TimeControl::TimeStrType::HH_mm_ss, _freeRefreshTimer.end_time())
                      : "00:00:00");
  }

  void OnClickRefreshBtn() {
    // The same condition as look 2 of the button, checked again on the current data at the click.
    if (left() < 1 && !hasCube()) return UIManager::playToast(Locale::get("SERVER_lack_refresh_count"));
    // The popup stays open until the logic calls back; only then are the listeners told and the
    // popup left.
    AlchemyLogic::RefreshHero(_currentTier, {this, [this] {
                                               MM::pub(MM::Key::AlchemyRefreshHero);
                                               onBack();
                                             }});
  }

  ui::Nested<UIObjEnum> _cubeObj = child("cubeObj");
  UITypeSetting _freeTimeObj = child("freeTimeObj");
  ui::Text _timeText = child("timeText");
  ui::Button _refreshBtn = child("refreshBtn");
  UITypeSetting _refreshBtnTypeSetting = child("refreshBtn");
  ui::Text _freeCountText = child("freeCountText");
  ui::Text _cubeCostText = child("cubeCostText");
  RemainTimer _freeRefreshTimer;
  int _currentTier = 1;
};

/// The chances of each rarity in a creation, at the player's alchemy level.
class PopupAlchemyRate final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    ui::Button(child("confirmBtn")).onClick(this, &PopupAlchemyRate::onBack);
  }

  void onActivate(const Param&) override {
    const int level = FeatureTypeManager::getResultValue(FeatureType::IncAlchemyRarity, 1);
    const auto row = AlchemyDataSet::GetLevelModel(level);
    for (size_t i = 0; i < Rarities.size(); ++i) {
      // These chances are already in percent, so 12.5 is written as "12.5%", unlike the fractions
      // in `BuildInfo`. A level without a row gives 0 for each rarity.
      const float chance = row ? row->getProb(Rarities[i]) : 0;
      _rateTexts[i].set(EquipmentDataSet::GetRarityName(Rarities[i]) + " : " + ZUtil::commaNotation(chance, 2) + "%");
    }
  }

 private:
  std::vector<ui::Text> _rateTexts = childrenOf("rates");
};

/// Every piece that alchemy makes for one hero at a tier, and what the hero's owned pieces add.
class PopupAlchemyEquipInfo final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    for (int tier = 1; tier <= TierCount; ++tier) {
      // The layout must hold at least `TierCount` toggles, since they are indexed without a check.
      // A toggle that goes off reports here too and is ignored, so that only the newly chosen tier
      // is built.
      _tierToggles[tier - 1].onChange(this, [this, tier](bool isOn) {
        if (!isOn) return;
        _currentTier = tier;
        BuildInfo();
        BuildEquipList();
      });
    }
  }

  void onActivate(const Param& param) override {
    const int heroId = param.get<int>("hero_id");
    _curHeroModel = HeroDataSet::getHeroModel(heroId);
    _curHero = HeroDataSet::getHero(heroId);
    _currentTier = param.get<int>("tier");
    BuildInfo();
    BuildEquipList();
  }

  void AfterActivate() override {
    UIBase::AfterActivate();
    // Brings the toggles in line with the tier that `onActivate` has already shown. The range
    // check keeps a tier of 0 or 6 from indexing outside the five toggles, and one that is already
    // on is left alone.
    if (_currentTier >= 1 && _currentTier <= TierCount && !_tierToggles[_currentTier - 1].isOn())
      _tierToggles[_currentTier - 1].set(true);
  }

 private:
  // Gives 0 when the id has no model; the picture, name, stats and pieces are then looked up with
  // that 0.
  int heroId() const { return _curHeroModel ? _curHeroModel->id : 0; }

  void BuildInfo() {
    _thumbnail.set(ResourceManager::getHeroThumbnail(heroId(), true));
    _nameText.set(HeroDataSet::GetName(heroId()));
    const auto own = EquipmentDataSet::GetTotalOwnStat(heroId());
    // The own stats are fractions: 0.125 becomes 12.5 and is written with up to two decimals as
    // "12.5%".
    const auto percent = [](float fraction) { return ZUtil::commaNotation(fraction * 100, 2) + "%"; };
    _atkStat->buildStatStr(StatType::Atk, percent(own.atk));
    _hpStat->buildStatStr(StatType::MaxHp, percent(own.maxHp));
    _defStat->buildStatStr(StatType::Def, percent(own.def));
  }

  void BuildEquipList() {
    const std::pair<EquipPart, const std::vector<ui::Nested<SlotEquipList>>*> parts[] = {
        {EquipPart::Weapon, &_weaponSlots}, {EquipPart::Armor, &_armorSlots}, {EquipPart::Accessory, &_accessorySlots}};
    for (const auto& [part, slots] : parts) {
      const auto model = EquipmentDataSet::GetModel(heroId(), part);
      // Worn equipment is looked up only for a hero with a grade above 0; for any other, no piece
      // is marked as worn.
      const auto worn = _curHero && _curHero->grade > 0 ? _curHero->getEquipment(part) : nullptr;
      // Slot r shows the piece of `Rarities[r]` at the chosen tier, and the loop ends at the
      // shorter of the two lists, so spare slots in a layout are left as they are.
      for (size_t r = 0; r < slots->size() && r < Rarities.size(); ++r) {
        const EquipmentData piece(model ? model->id : 0, _currentTier, Rarities[r]);
        (*slots)[r]->OnActivate(piece, worn && worn->IsEqual(piece));
      }
    }
  }

  ui::Image _thumbnail = child("thumbnail");
  ui::Text _nameText = child("nameText");
  ui::Nested<SlotStat> _atkStat = child("atkStat");
  ui::Nested<SlotStat> _hpStat = child("hpStat");
  ui::Nested<SlotStat> _defStat = child("defStat");
  std::vector<ui::Nested<SlotEquipList>> _weaponSlots = childrenOf("weapons");
  std::vector<ui::Nested<SlotEquipList>> _armorSlots = childrenOf("armors");
  std::vector<ui::Nested<SlotEquipList>> _accessorySlots = childrenOf("accessories");
  std::vector<ui::Toggle> _tierToggles = childrenOf("tiers");
  Ref<HeroModel> _curHeroModel;
  Ref<Hero> _curHero;
  int _currentTier = 1;
};

/// What a number of creations for an element would cost. Nothing in the game opens it yet.
class PopupAlchemyConfirm final : public UIBase {
 public:
  using UIBase::UIBase;

  static Param makeParam(Attribute attribute, int tier, Ref<AlchemyUtil> alchemyUtil, int count) {
    // `onActivate` reads these same keys. Only `alchemy_util` has a fallback there, so the other
    // three have to be given.
    return {{"attribute", attribute}, {"tier", tier}, {"alchemy_util", std::move(alchemyUtil)}, {"count", count}};
  }

  void onCreate() override {
    UIBase::onCreate();
    _cancelBtn.onClick(this, &PopupAlchemyConfirm::onBack);
    _confirmBtn.onClick(this, &PopupAlchemyConfirm::onBack);
  }

  void onActivate(const Param& param) override {
    const auto attribute = param.get<Attribute>("attribute");
    const int tier = param.get<int>("tier");
    const auto util = param.get<Ref<AlchemyUtil>>("alchemy_util", {});
    const int count = param.get<int>("count");
    _attributeImage.set(CommonEnumUtil::getAttributeSprite(attribute));
    _tierImage.set(EquipmentDataSet::GetTierIcon(tier));
    // In the order of the children under `materials`, which take their amounts by index.
    const Target targets[] = {Target::FireMaterial, Target::WaterMaterial, Target::EarthMaterial, Target::WindMaterial};
    for (size_t i = 0; i < _materialTexts.size() && i < std::size(targets); ++i) {
      // Widened to 64 bits before the product: 3,000,000 for each of 1,000 creations is
      // 3,000,000,000, more than a 32-bit int holds. Without a util the amounts are 0.
      _materialTexts[i].set(std::to_string(static_cast<int64_t>(util ? util->GetResource(targets[i]) : 0) * count));
    }
  }

 private:
  std::vector<ui::Text> _materialTexts = childrenOf("materials");
  ui::Image _attributeImage = child("attributeImage");
  ui::Image _tierImage = child("tierImage");
  ui::Button _cancelBtn = child("cancelBtn");
  ui::Button _confirmBtn = child("confirmBtn");
};

// Gives the sample of the confirm popup a util that has been through `Calculate`, so that it is
// opened with one instead of the null fallback.
Ref<AlchemyUtil> sampleUtil() {
  auto util = makeRef<AlchemyUtil>();
  util->Calculate(0, 1);
  return util;
}

// The `&&` chain registers from top to bottom and goes on only while each `add` gives true, so a
// failed one keeps those after it from being registered.
const auto registered = UIMeta::popup<PopupAlchemyRefresh>(Type::AlchemyRefresh, "alchemy/PopupAlchemyRefresh")
                            .sample([] { return PopupAlchemyRefreshScreen::MakeParam(1); })
                            .add() &&
                        UIMeta::popup<PopupAlchemyRate>(Type::AlchemyRate, "alchemy/PopupAlchemyRate").add() &&
                        UIMeta::popup<PopupAlchemyEquipInfo>(Type::AlchemyEquipInfo, "alchemy/PopupAlchemyEquipInfo")
                            .sample([] { return PopupAlchemyEquipInfoScreen::MakeParam(1001, 3); })
                            .add() &&
                        UIMeta::popup<PopupAlchemyConfirm>(Type::AlchemyConfirm, "alchemy/PopupAlchemyConfirm")
                            .sample([] { return PopupAlchemyConfirm::makeParam(Attribute::Fire, 1, sampleUtil(), 3); })
                            .add();

}  // namespace
