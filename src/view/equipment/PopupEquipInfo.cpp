/*
 * Shows one piece of equipment and lets the player browse all tiers and rarities of its model,
 * mount it, reinforce it and roll its crests. The selected entry of _equipmentMove is the shared
 * state: piece() reads it, and the owned copy and table rows are looked up from it on each use.
 * Moving through the list, reinforcing and changing a preset all end in BuildEquipTotal, which
 * redraws everything. Crest rolls run in PopupCrestBase, which calls back into the overrides here.
 */
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/LinkedListMove.h"
#include "game/data/CommonEnumUtil.h"
#include "game/data/equipment/EquipmentTables.h"
#include "game/data/equipment/PlayerEquipment.h"
#include "game/data/hero/HeroModel.h"
#include "game/data/player/PlayerResource.h"
#include "game/data_set/EquipmentDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/EquipmentLogic.h"
#include "game/screens/Common.h"
#include "game/screens/Equipment.h"
#include "util/Locale.h"
#include "util/ZUtil.h"
#include "view/equipment/PopupCrestBase.h"
#include "view/equipment/SlotEquipInfo.h"
#include "view/widgets/UIObjEnum.h"

namespace {

using Morvek::EquipRarity;
using Target = ResultItem::Target;

/// Tier by tier, each from the lowest rarity up.
std::vector<EquipmentData> everyPieceOf(int modelId) {
  std::vector<EquipmentData> pieces;
  // With 2 tiers and 3 real rarities this gives 6 entries: the three of tier 1, then the three of
  // tier 2. The previous and next buttons step in that order.
  for (int tier = 1; tier <= EquipmentDataSet::getMaxTier(); ++tier) {
    for (const EquipRarity rarity : enumValues<EquipRarity>()) {
      if (rarity != EquipRarity::NONE) pieces.emplace_back(modelId, tier, rarity);
    }
  }
  return pieces;
}

/// One piece of hero equipment, owned or not, with all that can be done to it.
class PopupEquipInfo final : public PopupCrestBase, public PopupEquipInfoScreen {
 public:
  explicit PopupEquipInfo(ui::Node root)
      : PopupCrestBase(std::move(root), UI::Type::EquipAutoCrest, UI::Type::EquipCrestRate) {}

  void onCreate() override {
    // The base wires the crest, preset and auto-roll buttons, so this call must stay.
    PopupCrestBase::onCreate();
    _enumSlot->OnCreate(Target::EquipmentOrb);
    _soulFragmentSlot->OnCreate(Target::SoulFragment);
    _mountBtn.onClick(this, [this] { EquipmentLogic::Mount(piece(), {this, &PopupEquipInfo::AfterMount}); });
    _unmountBtn.onClick(this, [this] { EquipmentLogic::Unmount(piece(), {this, &PopupEquipInfo::AfterMount}); });
    _reinforceBtn.onClick(this, &PopupEquipInfo::OnClickReinforceBtn);
    _reinforceInfoBtn.onClick([] {
      UIManager::show(UI::Type::CommonPopupTitle,
                      PopupCommonTitleScreen::makeParam(Locale::get("EQUIP.ENHANCEMENT"),
                                                        Locale::get("EQUIP.ENHANCEMENT_DESC"), false));
    });
  }

  void onActivate(const Param& param) override {
    const auto& first = param.get<EquipmentData>("equipment_data");
    // The list holds every variant of the model and starts at the requested one, so the player can
    // also move to pieces not yet owned.
    _equipmentMove.SetData(everyPieceOf(first.modelId), first);
    BuildEquipTotal();
    // Locking a crest can change the cost of a roll, so only the orb section is redrawn.
    listen(MM::Key::HeroEquipCrestLockChange, &PopupEquipInfo::BuildOrb);
  }

 private:
  const EquipmentData& piece() const { return _equipmentMove.CurrentValue(); }
  // Null when the player lacks the piece. It is fetched anew each time, because the selection can
  // change between calls.
  Ref<PlayerEquipment> owned() const { return EquipmentDataSet::GetPlayerEquipment(piece()); }
  Ref<EquipmentDataModel> dataModel() const { return EquipmentDataSet::GetDataModel(piece().tier, piece().rarity); }

  Ref<EquipmentReinforceModel> reinforceModel() const {
    // Needs an owned piece, since the price depends on its current level; callers must check
    // owned() first.
    return EquipmentDataSet::GetReinforceModel(piece().tier, piece().rarity, owned()->reinforce);
  }

  Target reinforceMaterial() const {
    // The material follows the attribute of the hero that the piece belongs to, not the piece's
    // tier or rarity.
    return EquipmentDataSet::GetReinforceMaterial(HeroDataSet::getHeroModel(piece().model->hero_id)->attribute);
  }

  void BuildEquipTotal() {
    const auto mine = owned();
    _equipInfo->OnActivate(piece(), false);
    // At most one of the two buttons is visible, and neither is for an unowned piece.
    _mountBtn.setActive(mine && !mine->is_equip);
    _unmountBtn.setActive(mine && mine->is_equip);
    BuildOwnEffect();
    BuildOrb();
    BuildReinforce();
    BuildPreset();
  }

  void BuildOwnEffect() const {
    const auto mine = owned();
    const StatType stat = piece().model->statOwn;
    // An unowned piece shows the table's base bonus, as a preview of what owning it would give.
    const float bonus = mine ? valueOr(mine->GetEquipOwnStat(), stat) : dataModel()->stat_own_value;
    _ownTypeSetting.active(!mine);
    _ownEffectText.set(CommonEnumUtil::getStatTypeLocaleShort(stat) + " " + ZUtil::signedPercent(bonus * 100, 2));
  }

  void BuildOrb() {
    const auto mine = owned();
    _enumSlot->BuildValue(PlayerDataSet::playerResource()->equipment_orb);
    _crestBtn.setText(Locale::get(mine && mine->isCrestOpened ? "EQUIP.MAGICCREST" : "EQUIP.MAGICCREST_OPEN"));
    // An unowned piece has no crests of its own to price, so the table's cost is shown.
    BuildCrestCost(mine ? mine->GetCrestOrbCost() : dataModel()->crest_orb);
    // Must follow BuildCrestCost, which enables the button whenever there are enough orbs and
    // would undo this.
    if (!mine || dataModel()->crest_count == 0) _crestBtn.EnableSettingActive(false);
  }

  void BuildReinforce() const {
    const auto resource = PlayerDataSet::playerResource();
    const Target material = reinforceMaterial();
    _soulFragmentSlot->BuildValue(resource->soul_fragment);
    // Without a material the slot is left as it is; the soul fragments above are updated either
    // way.
    if (material == Target::None) return;
    _materialSlot->OnCreate(material);
    _materialSlot->BuildValue(resource->GetResource(material));
  }

  void AfterMount() {
    // The hero panel listens for this message and redraws its worn slots and list; then the popup
    // closes.
    MM::pub(MM::Key::EquipChangeMount);
    onBack();
  }

  bool IsReinforceAvailable() const {
    // Comes first, because the level and the price below are read from the owned piece.
    if (!owned()) return refuse("SERVER_magic_crest_unable_no_equipment");
    // With a maximum of 10, level 9 passes and level 10 is refused before a price is looked up for
    // it.
    if (owned()->reinforce >= dataModel()->max_reinforce) return refuse("SERVER_equipment_max_reinforce");
    const auto resource = PlayerDataSet::playerResource();
    const auto price = reinforceModel();
    // Both resources must cover the price; having exactly the needed amount is enough.
    if (resource->soul_fragment < price->cost_soul_fragment ||
        resource->GetResource(reinforceMaterial()) < price->cost_material)
      return refuse("SERVER_lack_resource");
    return true;
  }

  void OnClickReinforceBtn() {
    // A successful reinforcement redraws the whole popup, since level, bonus and remaining
    // resources may all differ.
    if (IsReinforceAvailable()) EquipmentLogic::Reinforce(piece(), {this, &PopupEquipInfo::BuildEquipTotal});
  }

  Presets presets() const override {
    const auto mine = owned();
    // The empty unlocked list makes the base ignore preset clicks on a piece that is not owned.
    if (!mine) return {};
    return {mine->preset_id, mine->unlockPresetIdList, EquipmentDataSet::GetConst()->unlock_preset_cost};
  }

  void changePreset(int presetId) override {
    EquipmentLogic::changePreset(piece(), presetId, {this, &PopupEquipInfo::AfterChangePreset});
  }

  void unlockPreset(int presetId) override {
    // Only the preset toggles are redrawn; switching to the new preset takes a separate click.
    EquipmentLogic::unlockPreset(piece(), presetId, {this, [this] { BuildPreset(); }});
  }

  void AfterChangePreset() {
    // Another preset brings other crests, so a worn piece has to announce it just as after a roll.
    announceCrests();
    BuildEquipTotal();
  }

  bool IsCrestAvailable() const override {
    const auto mine = owned();
    // The lock and cost checks below dereference the owned piece, so this one must come first.
    if (!mine) return refuse("SERVER_magic_crest_unable_no_equipment");
    if (dataModel()->crest_count == 0) return false;
    // With every crest locked, a roll would have nothing to change.
    if (mine->IsAllCrestLock()) return refuse("SERVER_magic_crest_unable_locked");
    if (PlayerDataSet::playerResource()->equipment_orb < mine->GetCrestOrbCost()) return refuse("SERVER_lack_orb");
    if (!HeroDataSet::getHero(piece().model->hero_id)) return refuse("SERVER_invalid_hero");
    return true;
  }

  // The automatic loop passes a failure callback that stops it, while a single roll passes an
  // empty one.
  void roll(Callback<> cb, Callback<> failCb) const override { EquipmentLogic::crest(piece(), cb, failCb); }

  void AfterCrestChange() override {
    announceCrests();
    // The roll has spent orbs and may have opened the crests, so the count, the cost and the
    // button text are refreshed.
    BuildOrb();
    _equipInfo->SetAfterCrestSlot();
  }

  bool hasRolled(const CrestTarget& target) const override {
    // Reached only after a roll, which needs an owned piece, so owned() is not tested. For a
    // target of Atk at 0.05 or more, an unlocked Atk crest of 0.06 ends the run, while a locked
    // one is passed over.
    return std::ranges::any_of(owned()->currentCrests(), [&](const PlayerEquipmentCrest& crest) {
      return !crest.isLock && target.isMetBy(crest.statType(), crest.StatValue());
    });
  }

  /// Only the crests of a worn piece change anybody's power.
  void announceCrests() const {
    if (const auto mine = owned(); mine && mine->is_equip) MM::pub(MM::Key::EquipmentCrestChange);
  }

  ui::Nested<UIObjEnum> _enumSlot = child("enumSlot");
  ui::Nested<UIObjEnum> _soulFragmentSlot = child("soulFragmentSlot");
  ui::Nested<UIObjEnum> _materialSlot = child("materialSlot");
  ui::Nested<SlotEquipInfo> _equipInfo = child("equipInfo");
  UITypeSetting _ownTypeSetting = child("ownEffect");
  ui::Text _ownEffectText = child("ownEffect");
  ui::Button _reinforceBtn = child("reinforceBtn");
  ui::Button _reinforceInfoBtn = child("reinforceInfoBtn");
  ui::Button _mountBtn = child("mountBtn");
  ui::Button _unmountBtn = child("unmountBtn");
  LinkedListMove<EquipmentData> _equipmentMove{
      false, {this, [this](bool) { BuildEquipTotal(); }}, child("prevBtn"), child("nextBtn")};
};

Param samplePiece() {
  // Takes the first model of the list, so the tables must be loaded and hold at least one.
  const auto model = EquipmentDataSet::GetModelList().front();
  return PopupEquipInfo::MakeParam({model->id, 3, EquipRarity::Epic});
}

const auto registered =
    UIMeta::popup<PopupEquipInfo>(UI::Type::EquipInfo, "equipment/PopupEquipInfo").sample(samplePiece).add();

}  // namespace
