/*
 * Fills the equipment tab with one scroll row for each tier, one entry for each rarity within a
 * row, and lines with the total bonuses. BuildScroll passes on only part and tier; the row finds
 * the matching table rows and gives them to its entries. A level up runs from the entry through
 * CollectionLogic and back; the entry then redraws itself and publishes
 * CollectionEquipmentLevelUp. The tab answers with new totals and red dots and leaves the rows
 * alone.
 */
#include "view/collection/UICollectionEquipment.h"

#include "control/resource/ResourceManager.h"
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UITypeSetting.h"
#include "game/data/CommonEnumUtil.h"
#include "game/data/collection/CollectionTables.h"
#include "game/data/collection/PlayerEquipmentCollection.h"
#include "game/data/equipment/EquipmentData.h"
#include "game/data/equipment/EquipmentTables.h"
#include "game/data/hero/HeroModel.h"
#include "game/data_set/CollectionDataSet.h"
#include "game/data_set/EquipmentDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "game/logic/CollectionLogic.h"
#include "util/Locale.h"
#include "util/ZUtil.h"
#include "view/equipment/SlotEquip.h"
#include "view/equipment/SlotStat.h"

namespace {

using Morvek::EquipPart;
using Morvek::EquipRarity;

// A piece of equipment beside the portrait and attribute of its hero. The hero comes from
// data.model, so the data must resolve to a model with a known hero.
class SlotCollectionEquip final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  static Param MakeParam(EquipmentData data) { return {{"equipment_data", data}}; }

  void OnActivate(const Param& param) override {
    CustomSlotInterface::OnActivate(param);
    const auto& data = param.get<EquipmentData>("equipment_data");
    // Only whether the player has this piece matters here, so the lookup result is reduced to a
    // yes or no.
    _ownedLook.active(bool(EquipmentDataSet::GetPlayerEquipment(data)));
    _slotEquip->OnActivate(SlotEquip::MakeParam(data, false));
    _heroImage.set(ResourceManager::getHeroThumbnail(data.model->hero_id, false));
    _attributeImage.set(CommonEnumUtil::getAttributeSprite(HeroDataSet::getHeroModel(data.model->hero_id)->attribute));
  }

 private:
  UITypeSetting _ownedLook = root();
  ui::Nested<SlotEquip> _slotEquip = child("slotEquip");
  ui::Image _heroImage = child("ownerImage");
  ui::Image _attributeImage = child("ownerAttributeImage");
};

/// The pieces that count for one entry.
class PopupCollectionEquipInfo final : public UIBase {
 public:
  using UIBase::UIBase;

  static Param MakeParam(int tier, EquipRarity rarity, EquipPart part) {
    return {{"tier", tier}, {"rarity", rarity}, {"equip_part", part}};
  }

  void onActivate(const Param& param) override {
    std::vector<Param> items;
    // An entry does not name its pieces, so they are derived: each model of the wanted part is
    // combined with the entry's tier and rarity. Pieces that the player lacks are listed too, and
    // SlotCollectionEquip gives them a different look.
    for (const auto& model : EquipmentDataSet::GetModelList()) {
      if (model->equipPart != param.get<EquipPart>("equip_part")) continue;
      items.push_back(
          SlotCollectionEquip::MakeParam({model->id, param.get<int>("tier"), param.get<EquipRarity>("rarity")}));
    }
    _scroll->build<SlotCollectionEquip>(std::move(items));
  }

 private:
  ui::Nested<RecyclingScrollList> _scroll = child("scroll");
};

// One table row as a level, a progress bar and a button. Both click handlers dereference _model
// when they run, which relies on Build hiding the entry while it has none.
class SlotCollectionEquipLevelUp final : public ui::View {
 public:
  explicit SlotCollectionEquipLevelUp(ui::Node root) : View(std::move(root)) {
    _levelUpBtn.onClick(this, &SlotCollectionEquipLevelUp::OnClickLevelUpBtn);
    _infoBtn.onClick(this, [this] {
      UIManager::show(UI::Type::CollectionEquipInfo,
                      PopupCollectionEquipInfo::MakeParam(_model->tier, _model->rarity, _model->equipPart));
    });
  }

  /// Hidden without a row.
  void Build(Ref<CollectionEquipmentDataModel> model) {
    _model = std::move(model);
    setActive(bool(_model));
    if (!_model) return;

    // No entry means that nothing has been gathered: level and count are 0, the bar aims at the
    // first level, and levelling up is off.
    const auto entry = EquipmentDataSet::GetPlayerEquipmentCollection(_model->id);
    const int level = entry ? entry->level : 0;
    const int count = entry ? entry->count : 0;
    // The target rises with the level: with a count_per_level of 5 it is 5 at level 0 and 15 at
    // level 2.
    const int needed = _model->count_per_level * (level + 1);
    _canLevelUp = entry && entry->isCanLevelUp();
    _rarityLook.active(_model->rarity);
    _statImage.set(CollectionDataSet::GetStatIcon(_model->equipPart));
    _levelText.set(EquipmentDataSet::GetRarityName(_model->rarity) + " " + Locale::getValue("COMMON.LEVEL", level));
    _statText.set(CollectionDataSet::GetStatStr(_model->equipPart, _model->GetStatValue(level) * 100));
    _bar.setRange(0, static_cast<float>(needed));
    _bar.set(static_cast<float>(count));
    _bar.setText(ZUtil::commaNotation(count) + " / " + ZUtil::commaNotation(needed));
    // This is only a property for the look. The button still takes clicks, so OnClickLevelUpBtn
    // can answer with a toast.
    _levelUpBtn.setProperty("available", _canLevelUp);
  }

 private:
  void OnClickLevelUpBtn() {
    if (!_canLevelUp) return UIManager::playToast(Locale::get("SERVER_lack_level"));
    CollectionLogic::collectionEquipmentLevelUp(_model->id, {this, &SlotCollectionEquipLevelUp::AfterLevelUp});
  }

  void AfterLevelUp() {
    _effect.restart();
    // Build takes its Ref by value, so it works on a copy and _model is set again before the next
    // line reads it. The rebuild also renews _canLevelUp for the next click.
    Build(_model);
    // Has two listeners: the tab, which replays its effect and renews the totals, and
    // PageCollection, which renews the dots on its tabs.
    MM::pub(MM::Key::CollectionEquipmentLevelUp, _model->equipPart);
  }

  UITypeSetting _rarityLook = root();
  ui::Button _infoBtn = child("infoBtn");
  // The same node as _infoBtn: the button's own picture is the stat icon.
  ui::Image _statImage = child("infoBtn");
  ui::Text _levelText = child("levelText");
  ui::Text _statText = child("statText");
  ui::Slider _bar = child("bar");
  ui::Button _levelUpBtn = child("levelUpBtn");
  ui::Clip _effect = child("effect");
  Ref<CollectionEquipmentDataModel> _model;
  bool _canLevelUp = false;
};

/// One tier, with an entry for each rarity.
class CollectionGroupEquipmentSlot final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  static Param MakeParam(EquipPart part, int tier) { return {{"equip_part", part}, {"tier", tier}}; }

  void OnActivate(const Param& param) override {
    CustomSlotInterface::OnActivate(param);
    const int tier = param.get<int>("tier");
    const auto models = CollectionDataSet::GetCollectionEquipmentDataModelList(param.get<EquipPart>("equip_part"));
    _titleText.set(Locale::get(fmt::format("COLLECTION.TIER_{}", tier)));
    // The position of an entry is its rarity number, so index 2 looks for this tier with
    // EquipRarity{2}. When the table has no such row, the entry gets an empty model and hides.
    for (int rarity = 0; rarity < countOf(_entries); ++rarity) {
      _entries[rarity]->Build(firstWhere(
          models, [&](const auto& model) { return model->tier == tier && model->rarity == EquipRarity{rarity}; }));
    }
  }

 private:
  ui::Text _titleText = child("tierText");
  std::vector<ui::Nested<SlotCollectionEquipLevelUp>> _entries = childrenOf("entries");
};

const auto registered =
    UIMeta::popup<PopupCollectionEquipInfo>(UI::Type::CollectionEquipInfo, "collection/PopupCollectionEquipInfo")
        .sample([] { return PopupCollectionEquipInfo::MakeParam(1, EquipRarity::Advanced, EquipPart::Weapon); })
        .add();

}  // namespace

void UICollectionEquipment::OnCreate() {
  for (const auto& [part, toggle] : _partToggles) {
    // Changes to off are ignored, so only the part that is switched on fills the scroll.
    toggle.onChange(this, [this, part](bool isOn) {
      if (isOn) BuildScroll(part);
    });
  }
}

void UICollectionEquipment::OnActivate() {
  UIPanel::OnActivate();
  // Silent, because BuildScroll is called directly below and a notifying set could fill the list
  // twice.
  _partToggles.at(EquipPart::Weapon).setWithoutNotify(true);
  BuildScroll(EquipPart::Weapon);
  BuildTotals();
  // The entry has already redrawn itself by now, so the scroll is not built again and only the
  // totals and dots are renewed.
  listen(MM::Key::CollectionEquipmentLevelUp, [this](const MM::Args&) {
    _statEffect.restart();
    BuildTotals();
  });
}

void UICollectionEquipment::BuildTotals() {
  for (const auto& [statType, line] : _statLines) {
    // Bonus values are fractions, so 0.12 is passed on as 12.
    line.view<SlotStat>().buildStatPercent(statType, EquipmentDataSet::GetCollectionBonusStatValue(statType) * 100);
  }
  for (const auto& [part, toggle] : _partToggles)
    toggle.setRedDot(EquipmentDataSet::CanCollectionLevelUpEquipPart(part));
}

void UICollectionEquipment::BuildScroll(EquipPart part) {
  std::vector<Param> items;
  // Tiers count from 1 up to and including the maximum: a maximum of 4 gives four rows.
  for (int tier = 1; tier <= EquipmentDataSet::getMaxTier(); ++tier) {
    items.push_back(CollectionGroupEquipmentSlot::MakeParam(part, tier));
  }
  _scroll->build<CollectionGroupEquipmentSlot>(std::move(items));
}
