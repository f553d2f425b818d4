/*
 * Lets the player spread pure stars over the traits of one preset, working on a copy that reaches
 * the server only on confirm. The popup owns that copy, and its rows and slots keep pointers to
 * it. A tap on a slot stores the selected trait and publishes a message, on which the popup
 * redraws everything; the plus, minus, min and max buttons share one edit path that redraws just
 * what can have changed. Rows must be created before they are activated, since creation gives them
 * their data.
 */
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UITypeSetting.h"
#include "game/data/captain/CaptainTraits.h"
#include "game/data/captain/PlayerCaptain.h"
#include "game/data/captain/PlayerCaptainPreset.h"
#include "game/data_set/CaptainDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/CaptainLogic.h"
#include "game/screens/Captain.h"
#include "game/screens/Common.h"
#include "util/Locale.h"
#include "util/ZUtil.h"

namespace {

void toast(std::string_view key) { UIManager::playToast(Locale::get(key)); }

std::string levelOf(int level, int maxLevel) { return ZUtil::levelText(level) + "/" + ZUtil::commaNotation(maxLevel); }

/// The traits of one preset while they are being edited: what the tier lists and the slots share.
class PopupCaptainInfoTraitData {
 public:
  int currentTraitId = 0;  // 0 for none

  // Drops the selection and unsaved edits, then copies the preset's levels and stars. The stars
  // per tier are taken as the preset holds them, not counted from the levels, so the two have to
  // agree there.
  void Init(int presetId) {
    currentTraitId = 0;
    _traitLevelDic.clear();
    for (const auto& trait : CaptainDataSet::GetPlayerTraitList(presetId))
      _traitLevelDic[trait->trait_id] = trait->level;
    _pureStarDic.clear();
    for (const auto& [tier, stars] : CaptainDataSet::GetPlayerPreset(presetId)->traitPureStarDic)
      _pureStarDic[tier] = stars;
  }

  void Reset() {
    currentTraitId = 0;
    _traitLevelDic.clear();
    _pureStarDic.clear();
  }

  Ref<CaptainTraitModel> CurrentTraitModel() const { return CaptainDataSet::GetTraitModel(currentTraitId); }
  int GetTraitLevel(int traitId) const { return valueOr(_traitLevelDic, traitId); }
  int GetPureStar(int tier) const { return valueOr(_pureStarDic, tier); }
  int GetTotalPureStar() const {
    int total = 0;
    for (const auto& [tier, stars] : _pureStarDic) total += stars;
    return total;
  }

  // Each acts on the selected trait, and with none selected does nothing.

  void AddTraitLevel() {
    const auto model = CurrentTraitModel();
    if (!model) return;
    const int level = GetTraitLevel(model->id);
    // Both limits are tested for the state after the step: at level 4 of 5 with 10 of 10 stars
    // spent, 5 > 5 lets it pass but 11 > 10 stops it. A locked tier is not refused here; CanSave
    // does that on confirm.
    if (level + 1 > CaptainDataSet::GetTraitMaxLevel(model->id) || GetTotalPureStar() + 1 > ownedStars()) return;
    change(*model, 1);
  }

  void MinusTraitLevel() {
    const auto model = CurrentTraitModel();
    // Level 0 is the floor. Taking stars from a tier can leave the one above without its
    // condition, which shows as a lock and is refused by CanSave, not here.
    if (!model || GetTraitLevel(model->id) - 1 < 0) return;
    change(*model, -1);
  }

  void SetTraitMinLevel() {
    const auto model = CurrentTraitModel();
    if (!model) return;
    change(*model, -GetTraitLevel(model->id));
  }

  void SetTraitMaxLevel() {
    const auto model = CurrentTraitModel();
    if (!model) return;
    const int maxLevel = CaptainDataSet::GetTraitMaxLevel(model->id);
    const int level = GetTraitLevel(model->id);
    const int spent = GetTotalPureStar();
    // The smaller of the free stars and the missing levels. With level 3 of 10 and 12 stars spent,
    // owning 15 gives 15 < 19, so 15 - 12 = 3 levels; owning 30 gives the full 10 - 3 = 7.
    const int raise = ownedStars() < maxLevel + spent - level ? ownedStars() - spent : maxLevel - level;
    // A raise of 0 or less must not reach change(), which would lower the level for a negative
    // amount.
    if (raise > 0) change(*model, raise);
  }

  /// Whether every tier with a star has its lower neighbour filled to that neighbour's condition.
  bool CanSave() const {
    // The loop ends one below the top tier, as each step looks at the tier above. If tier 1 asks
    // for 5 stars, 4 in it and 1 in tier 2 refuse the save; with tier 2 empty the same 4 pass.
    for (int tier = 0; tier + 1 <= CaptainDataSet::TraitMaxTier(); ++tier) {
      const auto row = CaptainDataSet::GetTraitTierModel(tier);
      if (row && GetPureStar(tier + 1) >= 1 && GetPureStar(tier) < row->next_tier_pure_star) return false;
    }
    return true;
  }

  /// Whether the edited levels are those that the preset holds, whatever the order in which they were edited.
  bool IsSavedIn(int presetId) const {
    // A second copy is filled from the preset and both are reduced by learned(), so a trait raised
    // to 1 and lowered again, whose entry of 0 remains, does not count as a change.
    PopupCaptainInfoTraitData saved;
    saved.Init(presetId);
    return saved.learned() == learned();
  }

  /// "id_level" for each trait above level 0, in the order in which they were first learned or edited.
  std::string MakeParam() const {
    // Edited levels 7:2, 3:0, 5:1 give "7_2 5_1". With no trait learned the result is empty, which
    // is what a save after Reset sends.
    std::vector<std::string> parts;
    for (const auto& [traitId, level] : _traitLevelDic) {
      if (level > 0) parts.push_back(fmt::format("{}_{}", traitId, level));
    }
    return fmt::format("{}", fmt::join(parts, " "));
  }

 private:
  static int ownedStars() { return PlayerDataSet::GetPlayerCaptain()->pure_star; }

  std::map<int, int> learned() const {
    std::map<int, int> levels;
    for (const auto& [traitId, level] : _traitLevelDic) {
      if (level > 0) levels[traitId] = level;
    }
    return levels;
  }

  // Edits of a level go through here so that one level and one star move together. It tests no
  // limit: the caller must keep the level between 0 and the maximum.
  void change(const CaptainTraitModel& model, int amount) {
    _traitLevelDic[model.id] = GetTraitLevel(model.id) + amount;
    _pureStarDic[model.tier] = GetPureStar(model.tier) + amount;
  }

  OrderedMap<int, int> _traitLevelDic;  // trait id to edited level; order is the order on the wire
  OrderedMap<int, int> _pureStarDic;    // tier to the stars spent in it
};

/// One trait of a tier.
class SlotCaptainInfoTrait final : public ui::View {
 public:
  using View::View;

  // The slot keeps the address of the data, which must outlive it, and needs a model that is not
  // null. The icon is set here once, as redraws do not change the model.
  void OnCreate(PopupCaptainInfoTraitData& traitData, Ref<CaptainTraitModel> model) {
    _traitData = &traitData;
    _traitModel = std::move(model);
    _iconImage.set(CaptainDataSet::GetTraitIcon(_traitModel->id));
    _thisBtn.onClick(this, &SlotCaptainInfoTrait::OnClickThisBtn);
  }

  void OnActivate() {
    const int level = _traitData->GetTraitLevel(_traitModel->id);
    _selectType.active(_traitData->currentTraitId == _traitModel->id);
    _haveType.active(level > 0 ? CaptainDataSet::GetTraitTierUIType(_traitModel->tier) : 0);
    _levelText.set(levelOf(level, CaptainDataSet::GetTraitMaxLevel(_traitModel->id)));
  }

 private:
  void OnClickThisBtn() const {
    // The selection must be stored before the message goes out, as the popup redraws from it.
    _traitData->currentTraitId = _traitModel->id;
    MM::pub(MM::Key::CaptainTraitSelect);
  }

  UITypeSetting _selectType = child("selectType");
  UITypeSetting _haveType = root();
  ui::Image _iconImage = child("iconImage");
  ui::Text _levelText = child("levelText");
  ui::Button _thisBtn = root();
  PopupCaptainInfoTraitData* _traitData = nullptr;  // owned by the popup
  Ref<CaptainTraitModel> _traitModel;
};

/// One tier: its name, its stars, whether it is open, and its traits.
class SlotCaptainInfoTraitList final : public ui::View {
 public:
  using View::View;

  void OnCreate(PopupCaptainInfoTraitData& traitData, int tier) {
    _traitData = &traitData;
    _tierNameText.set(CaptainDataSet::GetTraitTierStr(tier));
    _tierModel = CaptainDataSet::GetTraitTierModel(tier);
    // Null where there is no tier below, and OnActivate then never shows the row as locked.
    _beforeTierModel = CaptainDataSet::GetTraitTierModel(tier - 1);
    const auto nextTier = CaptainDataSet::GetTraitTierModel(tier + 1);
    const auto models = CaptainDataSet::GetTraitModelListByTier(tier);
    for (int index = 0; index < countOf(_traitSlotList); ++index) {
      // With 5 places and 3 models, places 3 and 4 are hidden and never created, so they have no
      // data to draw from.
      _traitSlotList[index]->setActive(index < countOf(models));
      if (index < countOf(models)) _traitSlotList[index]->OnCreate(traitData, models[index]);
    }
    // Every row has its line, so that the rows stand alike.
    _unlockInfoText.set(nextTier ? Locale::getValue("CAPTAIN.TRAIT_PURESTAR_CONDITION", ZUtil::commaNotation(tier + 1))
                                 : Locale::get("CAPTAIN.TRAIT_TOP_TIER"));
    _tier = tier;
  }

  void OnActivate() {
    const int needed = _tierModel ? _tierModel->next_tier_pure_star : 0;
    const auto spent = ZUtil::commaNotation(_traitData->GetPureStar(_tier));
    _tierStarText.set(needed ? spent + "/" + ZUtil::commaNotation(needed) : spent);
    // Look 1: locked, for the tier below lacks its stars.
    _checkConditionType.active(_beforeTierModel &&
                               _traitData->GetPureStar(_tier - 1) < _beforeTierModel->next_tier_pure_star);
    // The same bound as in OnCreate: the hidden slots hold null pointers and must not be
    // activated.
    const int count = std::min(countOf(_traitSlotList), countOf(CaptainDataSet::GetTraitModelListByTier(_tier)));
    for (int index = 0; index < count; ++index) _traitSlotList[index]->OnActivate();
  }

 private:
  ui::Text _tierNameText = child("tierNameText");
  ui::Text _tierStarText = child("tierStarText");
  UITypeSetting _checkConditionType = root();
  ui::Text _unlockInfoText = child("unlockInfoText");
  std::vector<ui::Nested<SlotCaptainInfoTrait>> _traitSlotList = childrenOf("traits");
  PopupCaptainInfoTraitData* _traitData = nullptr;  // owned by the popup
  Ref<CaptainTraitTierModel> _tierModel;
  Ref<CaptainTraitTierModel> _beforeTierModel;
  int _tier = 0;
};

/// Spends the pure stars that the awakening battles give on the traits of one preset.
class PopupCaptainInfoTrait final : public UIBase, public PopupCaptainInfoTraitScreen {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _addBtn.onClick(this, [this] { Edit(&PopupCaptainInfoTraitData::AddTraitLevel); });
    _minusBtn.onClick(this, [this] { Edit(&PopupCaptainInfoTraitData::MinusTraitLevel); });
    _minBtn.onClick(this, [this] { Edit(&PopupCaptainInfoTraitData::SetTraitMinLevel); });
    _maxBtn.onClick(this, [this] { Edit(&PopupCaptainInfoTraitData::SetTraitMaxLevel); });
    _resetBtn.onClick(this, [this] {
      _traitData.Reset();
      BuildAll();
    });
    _confirmBtn.onClick(this, &PopupCaptainInfoTrait::OnClickConfirmBtn);
    _infoBtn.onClick([] {
      UIManager::show(UI::Type::CommonPopupTitle,
                      PopupCommonTitleScreen::makeParam(Locale::get("CAPTAIN.TRAIT_TITLE"),
                                                        Locale::get("CAPTAIN.TRAIT_DESC"), false));
    });
    for (const auto& [tier, list] : _traitSlotDic) list->OnCreate(_traitData, tier);
  }

  void onActivate(const Param& param) override {
    _presetId = param.get<int>("presetId");
    _traitData.Init(_presetId);
    BuildAll();
    // The old and the new selection can lie in different tiers, so the whole popup is redrawn.
    listen(MM::Key::CaptainTraitSelect, &PopupCaptainInfoTrait::BuildAll);
  }

 private:
  void BuildAll() {
    BuildHeader();
    for (const auto& [tier, list] : _traitSlotDic) list->OnActivate();
    BuildCurrentTrait();
  }

  /// With nothing selected the buttons change nothing, and nothing is rebuilt.
  void Edit(void (PopupCaptainInfoTraitData::*operation)()) {
    const auto model = _traitData.CurrentTraitModel();
    if (!model) return;
    (_traitData.*operation)();
    BuildHeader();
    // The row above is redrawn too, for its lock depends on the stars of this tier: an edit in
    // tier 2 redraws rows 2 and 3. The top tier has no row above, hence the test.
    for (const int tier : {model->tier, model->tier + 1}) {
      if (_traitSlotDic.contains(tier)) _traitSlotDic.at(tier)->OnActivate();
    }
    BuildCurrentTrait();
  }

  void BuildHeader() {
    const int owned = PlayerDataSet::GetPlayerCaptain()->pure_star;
    _pureStarText.set(fmt::format("{}/{}", _traitData.GetTotalPureStar(), ZUtil::commaNotation(owned)));
    // The hint is for a player who owns no stars, not for one who has spent them all.
    _noStarsHint.setActive(owned == 0);
  }

  void BuildCurrentTrait() {
    const auto model = _traitData.CurrentTraitModel();
    _emptyObj.setActive(!model);
    _traitIcon.setActive(bool(model));
    if (!model) {
      _skillNameText.set("-");
      _traitLevelText.set("-");
      _currentEffectText.set("");
      return _traitType.active(0);
    }
    const int level = _traitData.GetTraitLevel(model->id);
    _traitIcon.set(CaptainDataSet::GetTraitIcon(model->id));
    _skillNameText.set(CaptainDataSet::GetTraitName(model->id));
    _traitLevelText.set(levelOf(level, CaptainDataSet::GetTraitMaxLevel(model->id)));
    // A trait not yet learned tells what its first level would give, rather than that it gives nothing.
    _currentEffectText.set(
        level > 0 ? CaptainDataSet::GetTraitEffect(model->id, level)
                  : Locale::getValue("CAPTAIN.TRAIT_NOT_LEARNED", CaptainDataSet::GetTraitEffect(model->id, 1)));
    _traitType.active(level > 0 ? CaptainDataSet::GetTraitTierUIType(model->tier) : 0);
  }

  void OnClickConfirmBtn() {
    // These tests run in order and stop at the first that fails, so the request goes out only for
    // an awakened captain, filled tiers and a real change.
    if (!PlayerDataSet::GetPlayerCaptain()->IsAwaken()) return toast("SERVER_not_awaken");
    if (!_traitData.CanSave()) return toast("SERVER_lack_tier_consume_pure_star");
    if (_traitData.IsSavedIn(_presetId)) return toast("CAPTAIN.TRAIT_UNCHANGED");
    CaptainLogic::TraitSave(_presetId, _traitData.MakeParam(), {this, &PopupCaptainInfoTrait::AfterTraitSave});
  }

  void AfterTraitSave() {
    // Reads the preset back so that further edits start from it; this also clears the selection,
    // so the detail part returns to its empty look.
    _traitData.Init(_presetId);
    BuildAll();
    toast("CAPTAIN.TRAIT_APPLY_COMPLETE");
    MM::pub(MM::Key::CaptainInfoTraitChange);
  }

  PopupCaptainInfoTraitData _traitData;
  OrderedMap<int, ui::Nested<SlotCaptainInfoTraitList>> _traitSlotDic = childrenOf("tiers");
  ui::Text _pureStarText = child("pureStarText");
  ui::Node _noStarsHint = child("noStarsHint");
  ui::Image _traitIcon = child("traitIcon");
  UITypeSetting _traitType = child("traitType");
  ui::Text _skillNameText = child("skillNameText");
  ui::Text _currentEffectText = child("currentEffectText");
  ui::Text _traitLevelText = child("traitLevelText");
  ui::Node _emptyObj = child("emptyObj");
  ui::Button _addBtn = child("addBtn");
  ui::Button _minusBtn = child("minusBtn");
  ui::Button _minBtn = child("minBtn");
  ui::Button _maxBtn = child("maxBtn");
  ui::Button _resetBtn = child("resetBtn");
  ui::Button _confirmBtn = child("confirmBtn");
  ui::Button _infoBtn = child("infoBtn");
  int _presetId = 0;
};

const auto registered =
    UIMeta::popup<PopupCaptainInfoTrait>(UI::Type::CaptainInfoTrait, "captain/PopupCaptainInfoTrait")
        .sample([] { return PopupCaptainInfoTrait::MakeParam(1); })
        .add();

}  // namespace
