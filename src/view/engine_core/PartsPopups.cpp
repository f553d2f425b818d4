/*
 * Lists engine core parts, filters that list by effect and sells pieces of a part, in three popups
 * that know nothing of each other. They meet through messages: the filter publishes the chosen
 * effects, which the list stores and builds its rows from, and a purchase publishes a parts
 * update, on which the list redraws its cells. Data is read from the data set when it is drawn, so
 * the purchase hands over no new values. The registration at the end ties each class to its UI
 * type and layout.
 */
#include "control/scroll/RecyclingScrollList.h"
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UICountSliderUtil.h"
#include "game/data_set/EngineCoreDataSet.h"
#include "game/logic/EngineCoreLogic.h"
#include "game/reward/ResultItemUtil.h"
#include "util/ZUtil.h"
#include "view/engine_core/SlotEngineCorePartsList.h"
#include "view/widgets/UIObjEnum.h"

namespace {

using EffectTypes = std::vector<EngineCorePartsModel::EffectType>;

/// The parts of all cores.
class PopupEngineCorePartsList final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    // The toggle changes which parts are listed, so the rows are built anew; refreshing the cells
    // would keep the old selection.
    _unlockToggle.onChange(this, [this](bool) { BuildScroll(); });
    _filterBtn.onClick([] { UIManager::show(UI::Type::EngineCorePartsListFilter); });
  }

  // The filter goes back to all effects on each activation. It has to be filled before
  // BuildScroll, because isListed finds no match in an empty list and would drop all rows.
  void onActivate(const Param&) override {
    _partsFilterList = EngineCoreDataSet::GetAllEffectTypeList();
    BuildScroll();
    listen(MM::Key::EngineCorePartsListFilter, &PopupEngineCorePartsList::AfterFilter);
    // Redraws the cells without going through isListed again.
    listen(MM::Key::EngineCoreUpdateParts, [this] { _scroll->RefreshCells(); });
  }

 private:
  // A part must pass both tests: its effect is in the filter and, with the toggle on, the player
  // has unlocked it. The player's part can be null, so it is tested before IsUnlock is called.
  bool isListed(const EngineCorePartsModel& model) const {
    const auto part = EngineCoreDataSet::GetEngineCoreParts(model.id);
    return contains(_partsFilterList, model.effectType) && (!_unlockToggle.isOn() || (part && part->IsUnlock()));
  }

  void BuildScroll() {
    std::vector<Param> rows;
    for (const auto& model : EngineCoreDataSet::GetCorePartsModelList()) {
      // The flag makes the row write the core's name too, as parts of different cores stand in one
      // list here.
      if (isListed(*model)) rows.push_back(SlotEngineCorePartsList::MakeParam(model->id, true));
    }
    _scroll->build<SlotEngineCorePartsList>(std::move(rows));
  }

  // The type read here has to be the one that the filter popup publishes, EffectTypes.
  void AfterFilter(const MM::Args& args) {
    _partsFilterList = args.get<EffectTypes>();
    BuildScroll();
  }

  ui::Toggle _unlockToggle = child("unlockToggle");
  ui::Button _filterBtn = child("filterBtn");
  ui::Nested<RecyclingScrollList> _scroll = child("scroll");
  EffectTypes _partsFilterList;
};

/// Chooses the effects that the parts list shows. Choosing none shows all.
class PopupEngineCorePartsListFilter final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _confirmBtn.onClick(this, &PopupEngineCorePartsListFilter::OnClickConfirmBtn);
    // Makes one toggle per effect and keeps it under that effect, so that a click on confirm can
    // be turned back into effects without reading the node names.
    for (const auto effect : EngineCoreDataSet::GetAllEffectTypeList()) {
      const ui::Toggle toggle = _slotParent.instantiate();
      toggle.object().name = enumName(effect);
      ui::Text(toggle).set(EngineCoreDataSet::GetPartsEffectText(effect));
      toggle.setActive(true);
      _slotDic.emplace(effect, toggle);
    }
  }

  // An earlier choice is not carried over. Confirming straight after opening therefore publishes
  // all effects and lifts the filter.
  void onActivate(const Param&) override {
    for (const auto& [effect, toggle] : _slotDic) toggle.set(false);
  }

 private:
  void OnClickConfirmBtn() {
    const EffectTypes all = keysOf(_slotDic);
    const EffectTypes chosen = filtered(all, [this](auto effect) { return _slotDic.at(effect).isOn(); });
    // With no toggle on, the full list goes out instead of an empty one, which would leave the
    // parts list without rows. With two toggles on, just those two effects go out.
    MM::pub(MM::Key::EngineCorePartsListFilter, chosen.empty() ? all : chosen);
    onBack();
  }

  ui::Node _slotParent = child("slotParent");
  ui::Button _confirmBtn = child("confirmBtn");
  OrderedMap<EngineCorePartsModel::EffectType, ui::Toggle> _slotDic;
};

/// Buys pieces of one part with core metal. It takes the parameters of the part's row.
class PopupEngineCorePartsBuy final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _metalEnum->OnCreate(ResultItem::Target::CoreMetal);
    _countSlider->Init({this, &PopupEngineCorePartsBuy::AfterSliderChange});
    _buyBtn.onClick(this, &PopupEngineCorePartsBuy::OnClickBuyBtn);
  }

  void onActivate(const Param& param) override {
    // Set first, since pieceCost looks the part up by this id.
    _partsId = param.get<int>("partsId");
    const int metal = EngineCoreDataSet::GetPlayerEngineCore()->core_metal;
    // Integer division counts whole pieces: 250 metal at 100 a piece makes 2. A cost of 0 gives 0
    // instead of a division by zero.
    const int affordable = pieceCost() > 0 ? metal / pieceCost() : 0;
    // With 2 affordable pieces the least is 1, and with none it is 0, so the lower end of the
    // slider does not pass the upper one.
    const int least = std::min(affordable, 1);
    _iconImage.set(EngineCoreDataSet::GetPartsIcon(_partsId));
    // Bought from the list of every core's parts too, where only the core tells one Amplifier I from another.
    _nameText.set(EngineCoreDataSet::GetPartsNameOfCore(_partsId));
    _metalEnum->BuildValue(metal);
    _countSlider->SetValue(least, affordable, least);
    _buyBtn.EnableSettingActive(affordable > 0);
    _buyBtn.SetLackResourceColor(affordable == 0);
    // Has to follow SetValue, as it reads the slider's current value for the count and the cost.
    AfterSliderChange();
  }

 private:
  int pieceCost() const { return EngineCoreDataSet::GetCorePartsModel(_partsId)->piece_cost; }

  void AfterSliderChange() {
    const int count = _countSlider->CurrentValue();
    _countText.set(ZUtil::commaNotation(count));
    // At a count of 0 the price of one piece is shown, so the player sees what is missing. At 100
    // a piece, counts of 0 and 1 both show 100, and 3 shows 300.
    _costText.set(ResultItemUtil::getAmountStr(ResultItem::Target::CoreMetal, pieceCost() * std::max(count, 1), true));
  }

  void OnClickBuyBtn() {
    const int count = _countSlider->CurrentValue();
    // The count is 0 when not even one piece can be paid, and then no purchase is requested.
    if (count > 0)
      EngineCoreLogic::BuyPartsPiece(_partsId, count, {this, &PopupEngineCorePartsBuy::AfterBuyPartsPiece});
  }

  // Runs as the callback of the purchase. The message lets open views redraw the part, and the
  // popup then closes.
  void AfterBuyPartsPiece() {
    MM::pub(MM::Key::EngineCoreUpdateParts);
    onBack();
  }

  ui::Nested<UIObjEnum> _metalEnum = child("metalEnum");
  ui::Image _iconImage = child("partsImage");
  ui::Text _nameText = child("nameText");
  ui::Text _countText = child("countText");
  ui::Nested<UICountSliderUtil> _countSlider = child("countSlider");
  UIButtonUtil _buyBtn = child("buyBtn");
  ui::Text _costText = child("costText");
  int _partsId = 0;
};

// The buy popup cannot be activated without a part id, so its sample takes the first part of the
// model list, which must not be empty.
Param samplePart() { return SlotEngineCorePartsList::MakeParam(EngineCoreDataSet::GetCorePartsModelList().at(0)->id); }

using UI::Type;
// Registration happens while this constant is initialised. The calls are chained with &&, so an
// add that yields false keeps the later ones from running.
const auto registered =
    UIMeta::popup<PopupEngineCorePartsList>(Type::EngineCorePartsList, "engine_core/PopupPartsList").add() &&
    UIMeta::popup<PopupEngineCorePartsListFilter>(Type::EngineCorePartsListFilter, "engine_core/PopupPartsFilter")
        .add() &&
    UIMeta::popup<PopupEngineCorePartsBuy>(Type::EngineCorePartsBuy, "engine_core/PopupPartsBuy")
        .sample(samplePart)
        .add();

}  // namespace
