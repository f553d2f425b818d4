/*
 * Lists the Velkor parts with their rank and effect, and lets the player spend core on attempts to
 * raise one. A tap on a slot opens the upgrade popup with that part's id. After each attempt the
 * popup rebuilds itself and publishes two messages, by which the list and its core counter follow.
 * The player's record of a part may be null, which counts as level 0 throughout; the part's model
 * and the account level then decide whether it is open.
 */
#include "control/scroll/RecyclingScrollList.h"
#include "control/sound/SoundManager.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UIButtonUtil.h"
#include "control/widgets/UIDirection.h"
#include "control/widgets/UITypeSetting.h"
#include "game/data/CommonEnumUtil.h"
#include "game/data/player/Player.h"
#include "game/data/player/PlayerResource.h"
#include "game/data/wasteland/VelkorParts.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/WastelandDataSet.h"
#include "game/logic/WastelandLogic.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/Screens.h"
#include "util/Locale.h"
#include "util/ZUtil.h"
#include "view/widgets/UIObjEnum.h"

namespace {

using Target = ResultItem::Target;
using UI::Type;

// The slot, the upgrade popup and the sample share this one key, so a change to it must reach both
// places that read "partsId".
Param partsParam(int partsId) { return {{"partsId", partsId}}; }

std::string rankText(int level) { return Locale::getValue("VELKORPARTS.RANK", ZUtil::commaNotation(level)); }

// Needs a loaded player, as the record is used without a test.
int accountLevel() { return PlayerDataSet::getPlayer()->level; }

int64_t cores() { return PlayerDataSet::playerResource()->core; }

// A part works on a stat or on a feature. StatType::None marks the second kind, whose icon comes
// from featureType.
engine::Sprite effectIcon(const VelkorPartsModel& model) {
  return model.statType != StatType::None ? CommonEnumUtil::getStatIcon(model.statType)
                                          : CommonEnumUtil::getFeatureIcon(model.featureType);
}

/// One part of the list.
class SlotVelkorParts final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  void OnCreate() override {
    CustomSlotInterface::OnCreate();
    // The part is read at the tap and not when the handler is made, so a slot that has been given
    // another part opens the one it shows.
    _thisBtn.onClick(this, [this] { UIManager::show(Type::VelkorPartsUpgrade, partsParam(_model->id)); });
  }

  // Uses look 2 for a part the player has, 1 for one that is open but not yet raised, and 0 for a
  // locked one.
  void OnActivate(const Param& param) override {
    CustomSlotInterface::OnActivate(param);
    _model = WastelandDataSet::GetVelkorPartsModel(param.get<int>("partsId"));
    _parts = WastelandDataSet::GetVelkorParts(_model->id);
    _iconImage.set(WastelandDataSet::GetVelkorPartsIcon(_model->id));
    _statIconImage.set(effectIcon(*_model));
    _nameText.set(WastelandDataSet::GetVelkorPartsName(_model->id));
    const int level = _parts ? _parts->level : 0;
    // The level's row is looked up first, so the effect is asked for only where there is one. A
    // part without a record asks for level 0.
    _effectText.set(WastelandDataSet::GetVelkorPartsLevelModel(_model->id, level)
                        ? WastelandDataSet::GetVelkorEffectStr(_model->id, level)
                        : "");
    if (_parts) {
      _levelText.set(rankText(_parts->level));
      return _typeSetting.active(2);
    }
    _levelText.set(Locale::getValue("VELKORPARTS.RANK", "0"));
    // Reaching the level is enough: with an unlock_level of 30, account level 29 is locked and 30
    // is open.
    const bool isOpen = accountLevel() >= _model->unlock_level;
    _typeSetting.active(isOpen ? 1 : 0);
    if (!isOpen) _lockText.set(Locale::getValue("VELKORPARTS.UNLOCK_MESSAGE_SHORT", _model->unlock_level));
  }

 private:
  ui::Button _thisBtn = root();
  UITypeSetting _typeSetting = root();
  ui::Image _iconImage = child("iconImage");
  ui::Image _statIconImage = child("statIconImage");
  ui::Text _nameText = child("nameText");
  ui::Text _levelText = child("levelText");
  ui::Text _effectText = child("effectText");
  ui::Text _lockText = child("lockText");
  Ref<VelkorPartsModel> _model;
  Ref<VelkorParts> _parts;
};

class PopupVelkorParts final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _core->OnCreate(Target::Core);
  }

  void onActivate(const Param&) override {
    _scroll->build(_source, items());
    BuildCore();
    listen(MM::Key::ChangeCore, &PopupVelkorParts::BuildCore);
    // Refreshes the list already built by onActivate, so the ranks follow an attempt made in the
    // popup opened from it.
    listen(MM::Key::UpdateVelkorParts, [this] { _scroll->refresh(items()); });
  }

 private:
  static std::vector<Param> items() {
    return mapped(WastelandDataSet::GetVelkorPartsModelList(), [](const auto& row) { return partsParam(row->id); });
  }
  void BuildCore() { _core->BuildValue(cores()); }

  ui::Nested<RecyclingScrollList> _scroll = child("scroll");
  ScrollSlotSource<SlotVelkorParts> _source{child("scroll")};
  ui::Nested<UIObjEnum> _core = child("core");
};

/// One level and its effect.
struct UIPartsData {
  // Must stay the first member: the texts below find their nodes through it, and the panels are
  // made by giving this node alone.
  ui::Node root;
  ui::Text levelText = root.child("levelText");
  ui::Text effectText = root.child("effectText");

  void Build(int partsId, const VelkorPartsLevelModel& level) const {
    levelText.set(rankText(level.level));
    effectText.set(WastelandDataSet::GetVelkorEffectStr(partsId, level.level));
  }
};

// Shows one part at its present level beside the next, with the chance and price of the step, and
// stays open from one attempt to the next.
class PopupVelkorPartsUpgrade final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _core->OnCreate(Target::Core);
    _upgradeBtn.onClick(this, &PopupVelkorPartsUpgrade::OnClickUpgradeBtn);
  }

  void onActivate(const Param& param) override {
    _closeHintText.set(Locale::get("COMMON.TOUCH_TO_CLOSE"));
    _model = WastelandDataSet::GetVelkorPartsModel(param.get<int>("partsId"));
    Build();
  }

 private:
  // The order matters: level() reads _velkorParts, the level row is found by level(), and the
  // three sections draw from both.
  void Build() {
    _velkorParts = WastelandDataSet::GetVelkorParts(_model->id);
    _levelModel = WastelandDataSet::GetVelkorPartsLevelModel(_model->id, level());
    BuildInfo();
    BuildState();
    BuildUpgrade();
  }

  int level() const { return _velkorParts ? _velkorParts->level : 0; }
  // A part the player already has stays unlocked whatever the account level; the level counts only
  // for one without a record.
  bool isUnlocked() const { return _velkorParts || accountLevel() >= _model->unlock_level; }

  void BuildInfo() {
    _iconImage.set(WastelandDataSet::GetVelkorPartsIcon(_model->id));
    _statIconImage.set(effectIcon(*_model));
    _titleText.set(WastelandDataSet::GetVelkorPartsName(_model->id));
    _core->BuildValue(cores());
  }

  void BuildState() {
    if (_velkorParts) {
      // The button stays enabled at the highest level too, where a click is answered by a toast.
      // Look 2 marks that level and look 1 a part that can still be raised.
      _upgradeBtn.EnableSettingActive(true);
      return _typeSetting.active(WastelandDataSet::IsPartsMaxLevel(_model->id, level()) ? 2 : 1);
    }
    // A part that the captain's level has opened is raised from rank 0, with its chance shown as for any other.
    const bool isOpen = accountLevel() >= _model->unlock_level;
    _typeSetting.active(isOpen ? 1 : 0);
    _unlockText.set(Locale::getValue("CONTENTS.CAPTAIN_LEVEL_LOCKED", _model->unlock_level));
    _upgradeBtn.EnableSettingActive(isOpen);
  }

  void BuildUpgrade() {
    if (!_levelModel) return;
    _currentPanel.Build(_model->id, *_levelModel);
    const auto next = WastelandDataSet::GetVelkorPartsLevelModel(_model->id, level() + 1);
    // At the last level there is no next row, so the next panel, the chance and the price are left
    // as they were.
    if (!next) return;
    _nextPanel.Build(_model->id, *next);
    // Chance and price both come from the row of the present level, not the next. UpWeight is a
    // fraction: 0.25 is handed on as 25.
    _chanceText.set(Locale::getValue("VELKORPARTS.SUCCESS", ZUtil::commaNotation(_levelModel->UpWeight * 100, 2)));
    _costText.set(ResultItemUtil::getAmountStr(Target::Core, _levelModel->core_cost, true));
    _upgradeBtn.SetLackResourceColor(cores() < _levelModel->core_cost);
  }

  /// Each test gives its toast; only the first two keep the attempt from being sent.
  void OnClickUpgradeBtn() {
    // A flag is used instead of a return so that a locked part with too little core gets both
    // toasts. The highest-level test does return, so it too ends before the request.
    bool isRefused = false;
    if (!isUnlocked()) {
      UIManager::playToast(Locale::get("SERVER_velkor_parts_lock"));
      isRefused = true;
    }
    if (!_levelModel || cores() < _levelModel->core_cost) {
      UIManager::playToast(Locale::get("SERVER_lack_core"));
      isRefused = true;
    }
    if (WastelandDataSet::IsPartsMaxLevel(_model->id, level()))
      return UIManager::playToast(Locale::get("SERVER_velkor_parts_max_level"));
    if (!isRefused) WastelandLogic::UpgradeVelkorParts(_model->id, {this, &PopupVelkorPartsUpgrade::AfterUpgrade});
  }

  /// A failed attempt may lower the level, so the list hears of every attempt. Its toast names what it cost, the
  /// price of the level that was tried.
  void AfterUpgrade(bool isSuccess) {
    if (!isSuccess) {
      // Compares the fresh record with level(), which still reads the one held since the last
      // Build. If that was 5, a fresh 4 gives the lowered text and a fresh 5 the unchanged one.
      const auto after = WastelandDataSet::GetVelkorParts(_model->id);
      const int rank = after ? after->level : 0;
      const bool isLowered = rank < level();
      UIManager::playToast(Locale::getValue(isLowered ? "VELKORPARTS.FAIL_DOWN" : "VELKORPARTS.FAIL_KEEP",
                                            ZUtil::commaNotation(rank),
                                            ZUtil::commaNotation(_levelModel ? _levelModel->core_cost : 0)));
    }
    // A reference picks one of the two member effects without copying it.
    const UIParticleCallback& fx = isSuccess ? _successFx : _failFx;
    fx.restart();
    SoundManager::playRealSound(SoundManager::SoundType::Effect,
                                isSuccess ? "effect_parts_success" : "effect_parts_fail");
    MM::pub(MM::Key::UpdateVelkorParts);
    // Has to follow the toast: it fetches the record and level row anew, and the toast needs the
    // old level and its price. It also redraws this popup's own core counter, which does not
    // listen for ChangeCore.
    Build();
    MM::pub(MM::Key::ChangeCore);
  }

  Ref<VelkorPartsModel> _model;
  Ref<VelkorParts> _velkorParts;
  // The row of the present level, or null where there is none; a click is then refused as if core
  // were lacking.
  Ref<VelkorPartsLevelModel> _levelModel;
  UIPartsData _currentPanel{child("currentPanel")};
  UIPartsData _nextPanel{child("nextPanel")};
  UITypeSetting _typeSetting = root();
  ui::Text _titleText = child("titleText");
  ui::Image _iconImage = child("iconImage");
  ui::Image _statIconImage = child("statIconImage");
  ui::Text _unlockText = child("unlockText");
  ui::Text _chanceText = child("chanceText");
  ui::Text _costText = child("costText");
  UIButtonUtil _upgradeBtn = child("upgradeBtn");
  UIParticleCallback _successFx = child("successFx");
  UIParticleCallback _failFx = child("failFx");
  ui::Text _closeHintText = child("closeHintText");
  ui::Nested<UIObjEnum> _core = child("core");
};

// These constants exist for the registration done as they are initialised, which ties each popup
// to its type and layout.
const auto list = UIMeta::popup<PopupVelkorParts>(Type::VelkorParts, "worldmap/PopupVelkorParts").add();
const auto upgrade =
    UIMeta::popup<PopupVelkorPartsUpgrade>(Type::VelkorPartsUpgrade, "worldmap/PopupVelkorPartsUpgrade")
        .sample([] { return partsParam(1); })
        .add();

}  // namespace
