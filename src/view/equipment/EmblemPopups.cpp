/*
 * Shows a hero's emblem in three popups: one to reinforce it and roll its crests, one to craft it
 * and one just to view it. They are opened with a hero's id and share the card for the stats,
 * while the first and the last also share the builder of the crest rows. The first popup plugs the
 * emblem's presets, checks and rolls into its crest base class. Changes go through EmblemLogic,
 * whose callbacks redraw from the data set and publish a message for other views. The popups keep
 * the hero's id and not the emblem, so each redraw sees the current state.
 */
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "game/data/emblem/EmblemTables.h"
#include "game/data/emblem/PlayerEmblem.h"
#include "game/data/hero/Hero.h"
#include "game/data/hero/HeroModel.h"
#include "game/data/player/PlayerResource.h"
#include "game/data_set/EmblemDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/EmblemLogic.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/Equipment.h"
#include "util/Locale.h"
#include "util/Log.h"
#include "util/ZUtil.h"
#include "view/equipment/PopupCrestBase.h"
#include "view/equipment/SlotCrest.h"
#include "view/reward/SlotResultReward.h"
#include "view/widgets/UIObjEnum.h"

namespace {

using Target = ResultItem::Target;
using CrestRows = std::vector<ui::Nested<SlotCrest>>;

// A hero that the player lacks counts as having no souls, so callers can compare costs without a
// null check.
int soulsOf(int heroId) {
  const auto hero = HeroDataSet::getHero(heroId);
  return hero ? hero->soul : 0;
}

void buildCrestRows(const CrestRows& rows, const PlayerEmblem& emblem, bool showsLocks) {
  for (int i = 0; i < countOf(rows); ++i) {
    // Hidden rows read their crest too, so a preset must hold at least as many crests as the
    // layout has rows.
    const PlayerEmblemCrest& crest = emblem.GetCurrentPresetCrest().at(i);
    // With a maximum of 5 and six rows in the layout, the row at index 5 is hidden.
    rows[i]->setActive(i < EmblemDataSet::GetConst()->max_crest_count);
    // With showsLocks false, a locked crest is drawn like an open one, which suits a view where
    // locks cannot be changed.
    rows[i]->Build(crest.statType(), crest.StatValue(), showsLocks && crest.IsLock);
  }
}

/// The picture, name and stats of a hero's emblem at one reinforce level.
class EmblemCard final : public ui::View {
 public:
  using View::View;

  // The kinds of all stats come from the hero's emblem model. The two main values come from the
  // reinforce level and grow with it, while the sub stat's value is fixed in the emblem model. A
  // level of 0 serves for an emblem that is not crafted yet.
  void Build(int heroId, int reinforce) const {
    const auto model = EmblemDataSet::GetModelByHeroId(heroId);
    const auto values = EmblemDataSet::GetReinforceModel(reinforce);
    _attributeType.active(model->attribute);
    _nameText.set(EmblemDataSet::GetEmblemName(model->attribute));
    _reinforceText.set("+" + ZUtil::commaNotation(reinforce));
    _mainStat1->buildStat(model->mainStat1, BBNumber::fromFloat(values->main_stat_value_1));
    _mainStat2->buildStat(model->mainStat2, BBNumber::fromFloat(values->main_stat_value_2));
    _subStat->buildStat(model->subStat, BBNumber::fromFloat(model->sub_stat_value));
  }

 private:
  UITypeSetting _attributeType = root();
  ui::Text _nameText = child("nameText");
  ui::Text _reinforceText = child("levelText");
  ui::Nested<SlotStat> _mainStat1 = child("mainStat1");
  ui::Nested<SlotStat> _mainStat2 = child("mainStat2");
  ui::Nested<SlotStat> _subStat = child("subStat");
};

/// A hero's emblem, where it is reinforced and its crests are rolled.
class PopupEmblem final : public PopupCrestBase, public PopupEmblemScreen {
 public:
  explicit PopupEmblem(ui::Node root)
      : PopupCrestBase(std::move(root), UI::Type::EmblemAutoCrest, UI::Type::EmblemCrestInfo) {}

  void onCreate() override {
    PopupCrestBase::onCreate();
    _soulEnum->OnCreate(Target::HeroSoul);
    _orbEnum->OnCreate(Target::EquipmentOrb);
    _reinforceInfoBtn.onClick([] { UIManager::show(UI::Type::EmblemReinforceInfo); });
    _reinforceBtn.onClick(this, &PopupEmblem::OnClickReinforceBtn);
    // The index is captured by value, since the handler runs long after the loop variable is gone.
    for (int i = 0; i < countOf(_crestSlotList); ++i)
      _crestSlotList[i]->LockBtn.onClick(this, [this, i] { OnClickLockBtn(i); });
  }

  void onActivate(const Param& param) override {
    _heroId = param.get<int>("heroId");
    // The methods below use emblem() without a null check, so a hero without an emblem has to be
    // turned away before anything is built or listened to.
    if (!emblem()) return onBack();
    BuildReinforce();
    BuildCrest();
    listen(MM::Key::ChangeEquipmentOrb, &PopupEmblem::BuildResource);
  }

 private:
  // Looked up at each call and not stored, so a callback that redraws gets the emblem as it is
  // after the change.
  Ref<PlayerEmblem> emblem() const { return EmblemDataSet::GetPlayerEmblem(_heroId); }
  Target material() const { return EmblemDataSet::GetModelByHeroId(_heroId)->reinforceMainMaterial; }
  BBNumber materialAmount() const { return PlayerDataSet::playerResource()->GetResource(material()); }
  // The cost of a step is kept with the level it starts from: at +3 the model of level 3 gives the
  // price of reaching +4.
  Ref<EmblemReinforceModel> price() const { return EmblemDataSet::GetReinforceModel(emblem()->reinforce); }
  bool isMax() const { return EmblemDataSet::IsMaxReinforce(emblem()->reinforce); }
  // Owning exactly the cost is enough: 50 souls cover a cost of 50, and 49 do not.
  bool lacksSoul() const { return soulsOf(_heroId) < price()->cost_soul; }
  bool lacksMaterial() const { return materialAmount() < price()->cost_main_material; }

  void BuildResource() {
    _soulEnum->BuildValue(soulsOf(_heroId));
    // The kind of material depends on the hero, so this display is set up here and not in onCreate
    // like the souls and orbs.
    _materialEnum->OnCreate(material());
    _materialEnum->BuildValue(materialAmount());
    _orbEnum->BuildValue(PlayerDataSet::playerResource()->equipment_orb);
  }

  // Runs on opening and after each reinforcement, since a new level changes the stats, the prices
  // and what the player has left.
  void BuildReinforce() {
    BuildResource();
    _card->Build(_heroId, emblem()->reinforce);
    _soulSlot->BuildInfo(Target::HeroSoul, _heroId, price()->cost_soul);
    _soulSlot->BuildLackCountTextColor(lacksSoul());
    _materialSlot1->BuildInfo(material(), 0, price()->cost_main_material);
    _materialSlot1->BuildLackCountTextColor(lacksMaterial());
    // At the highest level there is no next step to pay for. The amounts are blanked after
    // BuildInfo has written them, so this block must stay behind those calls.
    if (isMax()) {
      _soulSlot->BuildAmountStrEmpty();
      _materialSlot1->BuildAmountStrEmpty();
    }
    _reinforceBtn.setText(Locale::get(isMax() ? "EMBLEM.REINFORCE_MAX" : "EMBLEM.REINFORCE"));
    _reinforceBtn.EnableSettingActive(!isMax() && !lacksSoul() && !lacksMaterial());
  }

  // Also the callback of a lock change, so the preset, the rows and the roll's cost are redrawn
  // together and do not drift apart.
  void BuildCrest() {
    BuildPreset();
    buildCrestRows(_crestSlotList, *emblem(), true);
    BuildCrestCost(emblem()->GetCurrentPresetCrestCost());
  }

  // The first reason that applies is the one the player is told. The maximum is tested first, so a
  // fully reinforced emblem is not reported as short of souls.
  bool IsReinforceAvailable() const {
    if (isMax()) return refuse("SERVER_max_reinforced");
    if (lacksSoul()) return refuse("SERVER_lack_soul");
    if (lacksMaterial()) return refuse("SERVER_lack_resource");
    return true;
  }

  void OnClickReinforceBtn() {
    if (IsReinforceAvailable()) EmblemLogic::Reinforce(_heroId, {this, &PopupEmblem::AfterReinforce});
  }

  // Redraws before the effect starts, so it plays over the new level. The crests are left as they
  // are, since reinforcing does not touch them here.
  void AfterReinforce() {
    BuildReinforce();
    MM::pub(MM::Key::EmblemReinforce);
    _reinforceEff.restart();
  }

  void OnClickLockBtn(int idx) {
    // The lock state is read at the click and its opposite is sent, so repeated clicks switch the
    // lock on and off as long as each reply has arrived.
    const bool isLock = emblem()->GetCurrentPresetCrest().at(idx).IsLock;
    EmblemLogic::SetCrestLock(_heroId, idx, !isLock, {this, &PopupEmblem::BuildCrest});
  }

  // Hands the base class the emblem's current preset, its unlocked one and the price of unlocking.
  Presets presets() const override {
    return {emblem()->preset_id, emblem()->unlockPresetId, EmblemDataSet::GetConst()->unlock_preset_cost};
  }

  void changePreset(int presetId) override {
    EmblemLogic::ChangePreset(_heroId, presetId, {this, &PopupEmblem::AfterChangePreset});
  }

  void unlockPreset(int presetId) override {
    // Shares its callback with a plain change of preset, as both can alter the crests on show.
    EmblemLogic::UnlockPreset(_heroId, presetId, {this, &PopupEmblem::AfterChangePreset});
  }

  void AfterChangePreset() {
    BuildCrest();
    MM::pub(MM::Key::EmblemChangePreset);
  }

  // Checked against the current preset, whose cost is also the one on display. Missing orbs are
  // reported before the case where all crests are locked and a roll would have nothing to change.
  bool IsCrestAvailable() const override {
    if (PlayerDataSet::playerResource()->equipment_orb < emblem()->GetCurrentPresetCrestCost())
      return refuse("SERVER_lack_orb");
    if (emblem()->IsAllCrestLock()) return refuse("SERVER_magic_crest_unable_locked");
    return true;
  }

  void roll(Callback<> cb, Callback<> failCb) const override { EmblemLogic::Crest(_heroId, cb, failCb); }

  // The rows get their new values first, and the effect then runs over them.
  void AfterCrestChange() override {
    BuildCrest();
    for (const auto& row : _crestSlotList) row->CrestEff();
    MM::pub(MM::Key::EmblemCrest);
  }

  bool hasRolled(const CrestTarget& target) const override {
    return std::ranges::any_of(emblem()->GetCurrentPresetCrest(), [&](const PlayerEmblemCrest& crest) {
      // Locked crests are skipped. One that already met the target would otherwise give true
      // whatever the roll had brought.
      return !crest.IsLock && target.isMetBy(crest.statType(), crest.StatValue());
    });
  }

  ui::Nested<UIObjEnum> _soulEnum = child("soulEnum");
  ui::Nested<UIObjEnum> _materialEnum = child("materialEnum");
  ui::Nested<UIObjEnum> _orbEnum = child("orbEnum");
  ui::Nested<EmblemCard> _card = child("card");
  ui::Nested<SlotResultReward> _soulSlot = child("soulSlot");
  ui::Nested<SlotResultReward> _materialSlot1 = child("materialSlot1");
  ui::Button _reinforceInfoBtn = child("reinforceInfoBtn");
  UIButtonUtil _reinforceBtn = child("reinforceBtn");
  ui::Clip _reinforceEff = child("reinforceEff");
  CrestRows _crestSlotList = childrenOf("crests");
  int _heroId = 0;
};

/// Shows the emblem that a hero would get, and crafts it from the hero's souls.
class PopupEmblemCraft final : public UIBase, public PopupEmblemCraftScreen {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _soulSlot->OnCreate(Target::HeroSoul);
    _crestInfoBtn.onClick([] { UIManager::show(UI::Type::EmblemCrestInfo); });
    _craftBtn.onClick(this, &PopupEmblemCraft::OnClickCraftBtn);
  }

  void onActivate(const Param& param) override {
    _heroId = param.get<int>("heroId");
    _soulSlot->BuildValue(soulsOf(_heroId));
    // No emblem exists yet, so the card shows what the hero would get at reinforce level 0.
    _card->Build(_heroId, 0);
    _soulObj->BuildInfo(ObjAwakenSoul::MakeParam(false, _heroId, lacksSoul()));
    // This text lies under the soulObj node, so it is written after BuildInfo has filled that
    // node.
    _needSoulText.set(ResultItemUtil::getAmountStr(Target::HeroSoul, EmblemDataSet::GetConst()->craft_soul));
  }

 private:
  bool lacksSoul() const { return soulsOf(_heroId) < EmblemDataSet::GetConst()->craft_soul; }

  void OnClickCraftBtn() {
    // Stops here with a toast, so no craft is requested that the souls do not cover.
    if (lacksSoul()) return UIManager::playToast(Locale::get("SERVER_lack_soul"));
    EmblemLogic::Craft(_heroId, {this, &PopupEmblemCraft::AfterCraft});
  }

  // The message goes out before the popup closes, so views that show the hero can redraw with the
  // new emblem.
  void AfterCraft() {
    MM::pub(MM::Key::EmblemCraft);
    onBack();
  }

  ui::Nested<UIObjEnum> _soulSlot = child("soulSlot");
  ui::Nested<EmblemCard> _card = child("card");
  ui::Nested<ObjAwakenSoul> _soulObj = child("soulObj");
  ui::Text _needSoulText = child("soulObj/enumValueText");
  ui::Button _crestInfoBtn = child("crestInfoBtn");
  ui::Button _craftBtn = child("craftBtn");
  int _heroId = 0;
};

/// A hero's emblem, only to look at.
class PopupToastInfoEmblem final : public UIBase, public PopupToastInfoEmblemScreen {
 public:
  using UIBase::UIBase;

  void onActivate(const Param& param) override {
    const int heroId = param.get<int>("heroId");
    const auto emblem = EmblemDataSet::GetPlayerEmblem(heroId);
    // Leaves before the card and the rows are built, as both read from the emblem.
    if (!emblem) return Log::e(fmt::format("[PopupToastInfoEmblem] Build() playerEmblem is null. heroId: {}", heroId));
    _card->Build(heroId, emblem->reinforce);
    buildCrestRows(_crestSlotList, *emblem, false);
  }

 private:
  ui::Nested<EmblemCard> _card = child("card");
  CrestRows _crestSlotList = childrenOf("crests");
};

/// A hero with an emblem, or failing that any hero.
Param sampleHero() {
  const auto heroes = HeroDataSet::getHeroList();
  // An emblem lets the sample show the emblem popups filled. If no hero has one, the first hero is
  // taken, so the list must not be empty. The same heroId parameter serves all three popups.
  const auto bearer =
      firstWhere(heroes, [](const auto& hero) { return bool(EmblemDataSet::GetPlayerEmblem(hero->hero_id)); });
  return PopupEmblem::MakeParam((bearer ? bearer : heroes.at(0))->hero_id);
}

using UI::Type;
// The reinforce info needs no class of its own, as its layout shows nothing that depends on a
// hero; for the same reason it has no sample.
const auto registered =
    UIMeta::popup<PopupEmblem>(Type::Emblem, "equipment/PopupEmblem").sample(sampleHero).add() &&
    UIMeta::popup<PopupEmblemCraft>(Type::EmblemCraft, "equipment/PopupEmblemCraft").sample(sampleHero).add() &&
    UIMeta::popup<PopupToastInfoEmblem>(Type::EmblemToastInfo, "equipment/PopupToastInfoEmblem")
        .sample(sampleHero)
        .add() &&
    UIMeta::popup<UIBase>(Type::EmblemReinforceInfo, "equipment/PopupEmblemReinforceInfo").add();

}  // namespace
