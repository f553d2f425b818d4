/*
 * Lets the player look through the captain's costumes, preview one and put it on. The costume
 * looked at is kept in `_currentSkinModel` and changes with a tap on a slot, while the one worn is
 * read from the player's captain and changes through a request. BuildCurrentSkin shows the details
 * and the preview of the first, and BuildScroll lists the active costumes and marks the second.
 */
#include "view/captain/PanelCaptainSkin.h"

#include "control/ui/UIManager.h"
#include "control/widgets/UIButtonUtil.h"
#include "engine/ui/FigureView.h"
#include "game/combat/scene/SDManager.h"
#include "game/data/captain/CaptainLooks.h"
#include "game/data/captain/PlayerCaptain.h"
#include "game/data_set/CaptainDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/CaptainLogic.h"
#include "util/Locale.h"

namespace {

/// A costume, worn by the captain as he looks now.
class SlotCaptainSkin final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;
  using ClickCallback = Callback<int, Ref<CaptainSkinModel>>;

  // OnActivate reads these three entries back by the same keys and types, so both places must
  // change together.
  static Param MakeParam(Ref<CaptainSkinModel> skinModel, bool isMount, ClickCallback clickCb) {
    return {{"skinModel", skinModel}, {"isMount", isMount}, {"clickCb", clickCb}};
  }

  void OnCreate() override {
    CustomSlotInterface::OnCreate();
    // The handler is set once, but reads the index and the costume at the time of the tap, so a
    // slot that was given another costume reports the one it holds now.
    _thisBtn.onClick(this, [this] {
      if (_clickCb) _clickCb(idx, _skinModel);
    });
  }

  void OnActivate(const Param& param) override {
    CustomSlotInterface::OnActivate(param);
    _skinModel = param.get<Ref<CaptainSkinModel>>("skinModel");
    _isMount = param.get<bool>("isMount");
    _clickCb = param.get<ClickCallback>("clickCb");
    BuildSlot();
  }

  void BuildIsSelect(bool isSelect) override { _selectObj.setActive(isSelect); }

 private:
  /// A figure that loads after the slot was given another costume is not shown.
  void BuildSlot() {
    // If a slot gets one costume with token 1 and then another with token 2, the end of the first
    // load finds 1 against 2 and leaves the figure hidden; the second load shows it.
    const int token = ++_loadToken;
    const auto captain = PlayerDataSet::GetPlayerCaptain();
    _captainSD.setActive(false);
    SDManager::loadCaptainAssetUI(_captainSD, captain->captainView, _skinModel->id, SDManager::ANIM_EMPTY,
                                  {this, [this, token] {
                                     if (token == _loadToken) _captainSD.setActive(true);
                                   }});
    _mountObj.setActive(_isMount);
    _thisBtn.EnableSettingActive(captain->isHaveSkin(_skinModel->id));
  }

  ui::FigureView _captainSD = child("captainSD");
  ui::Node _selectObj = child("selectObj");
  ui::Node _mountObj = child("mountObj");
  UIButtonUtil _thisBtn = root();
  Ref<CaptainSkinModel> _skinModel;
  bool _isMount = false;
  ClickCallback _clickCb;
  int _loadToken = 0;
};

/// One that the shop sells says where.
const char* notOwnedKey(const CaptainSkinModel& skin) {
  return skin.is_for_sale > 0 ? "CAPTAIN.SKIN_FROM_SHOP" : "SERVER_captain_no_skin";
}

}  // namespace

void PanelCaptainSkin::OnCreate() { _setSkinBtn.onClick(this, &PanelCaptainSkin::OnClickSetSkinBtn); }

void PanelCaptainSkin::OnActivate() {
  // Each opening starts from the costume worn and drops an earlier choice. This can be null, and
  // BuildCurrentSkin then leaves the texts and the button as they are.
  _currentSkinModel = PlayerDataSet::GetPlayerCaptain()->GetCaptainSkinModel();
  BuildCurrentSkin();
  PanelCaptainInfo::OnActivate();
  BuildScroll();
}

void PanelCaptainSkin::OnDeactivate() {
  PanelCaptainInfo::OnDeactivate();
  // The page's figure may still wear a costume that was only previewed, so it is built again on
  // leaving.
  page().BuildCaptainSD();
}

void PanelCaptainSkin::BuildCurrentSkin() {
  if (!_currentSkinModel) return;
  _skinNameText.set(CaptainDataSet::GetCaptainSkinName(_currentSkinModel->id));
  std::vector<std::string> effects;
  for (const int effectId : _currentSkinModel->effectList)
    effects.push_back(CaptainDataSet::GetCaptainSkinEffectStr(effectId));
  _statText.set(effects.empty() ? Locale::get("CAPTAIN.SKIN_NO_EFFECT") : fmt::format("{}", fmt::join(effects, "\n")));
  const auto captain = PlayerDataSet::GetPlayerCaptain();
  const auto worn = captain->GetCaptainSkinModel();
  const bool isOwned = captain->isHaveSkin(_currentSkinModel->id);
  // The button looks usable for a costume that is owned and not already worn; when none is worn,
  // being owned is enough.
  _setSkinBtn.EnableSettingActive(isOwned && !(worn && worn->id == _currentSkinModel->id));
  // One not owned yet says where it is to be had, as the button does when tapped.
  _howToGetText.setActive(!isOwned);
  if (!isOwned) _howToGetText.set(Locale::get(notOwnedKey(*_currentSkinModel)));
  page().PreviewSkin(_currentSkinModel->id);
}

void PanelCaptainSkin::BuildScroll() {
  const auto worn = PlayerDataSet::GetPlayerCaptain()->GetCaptainSkinModel();
  std::vector<Param> items;
  int selected = 0;
  for (const auto& model : CaptainDataSet::getCaptainSkinModelList()) {
    if (!model->isActive()) continue;
    // The count before the push is the place that this costume is about to take. Costumes that are
    // not active are skipped and do not count: if the second of three is inactive and the third is
    // chosen, `selected` is 1. A choice that is not in the list leaves it at 0.
    if (_currentSkinModel && model->id == _currentSkinModel->id) selected = countOf(items);
    items.push_back(
        SlotCaptainSkin::MakeParam(model, worn && model->id == worn->id, {this, &PanelCaptainSkin::OnClickSlot}));
  }
  _scroll->build<SlotCaptainSkin>(std::move(items));
  _scroll->SetSelectedSlot(selected);
}

void PanelCaptainSkin::OnClickSlot(int idx, Ref<CaptainSkinModel> model) {
  // Only the choice moves here. The list is not built again, because the costume worn has not
  // changed.
  _currentSkinModel = std::move(model);
  BuildCurrentSkin();
  _scroll->SetSelectedSlot(idx);
}

void PanelCaptainSkin::OnClickSetSkinBtn() {
  if (!_currentSkinModel) return;
  const auto captain = PlayerDataSet::GetPlayerCaptain();
  const auto worn = captain->GetCaptainSkinModel();
  // Each refusal has its own message, and only a costume that is owned and not yet worn reaches
  // the request.
  if (worn && worn->id == _currentSkinModel->id)
    return UIManager::playToast(Locale::get("SERVER_captain_skin_already_mounted"));
  if (!captain->isHaveSkin(_currentSkinModel->id))
    return UIManager::playToast(Locale::get(notOwnedKey(*_currentSkinModel)));
  CaptainLogic::changeSkin(_currentSkinModel->id, {this, &PanelCaptainSkin::AfterSetSkin});
}

/// A costume changes stats and looks, but does not count as a change of the captain's growth.
void PanelCaptainSkin::AfterSetSkin() {
  BuildCurrentSkin();
  page().RefreshCaptainCombatData();
  page().BuildCaptainSD();
  // The worn mark is fixed in a slot's parameters when the list is built, so moving it takes a new
  // build.
  BuildScroll();
  MM::pub(MM::Key::CaptainChangeSkin);
}
