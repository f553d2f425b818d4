/*
 * Runs the component workshop screen, where boxes are opened for rolls and the fitted parts are
 * shown by place. The screen builds all its parts from the data sets when it opens, then rebuilds
 * single parts as messages arrive from the popups and the game logic. The places, the buttons and
 * the box keep little state of their own, so a message mostly means reading the data again. A tap
 * on the box leads to a new roll, to the rolls that still wait, or to a toast when there are no
 * boxes.
 */
#include "base/Containers.h"
#include "control/sound/SoundManager.h"
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UITypeSetting.h"
#include "game/data/player/PlayerResource.h"
#include "game/data_set/ContentsDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/VelkorComponentDataSet.h"
#include "game/logic/VelkorComponentLogic.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/TabFade.h"
#include "game/screens/Vessel.h"
#include "util/Locale.h"
#include "util/ZUtil.h"
#include "view/velkor_component/ObjComponent.h"
#include "view/widgets/UIObjEnum.h"

namespace {

using Content = ContentsModel::ContentsType;
using Target = ResultItem::Target;
using Type = UI::Type;

// The content whose unlock opens the automatic pick.
constexpr auto AutoContent = Content::AutoComponentBox;

/// One component place of the workshop.
class SlotComponentBase final : public ui::View {
 public:
  NAMED_MEMBER_ENUM(State, Base, Empty, Lock);

  using View::View;

  // The type is the place's key in the workshop's map. It has to be set before OnActivate, which
  // looks up both the lock and the part by it.
  void OnCreate(VelkorComponentType type) {
    _type = type;
    _thisBtn.onClick(this, &SlotComponentBase::OnClickThisBtn);
  }

  void OnActivate() {
    const auto component = VelkorComponentDataSet::GetComponent(_type);
    // The lock is tested first, so a locked place looks locked even if a component is stored for
    // it.
    if (!ContentsDataSet::IsContentsUnlock(VelkorComponentDataSet::GetContentsType(_type))) {
      _state = State::Lock;
    } else if (component && !component->IsEmpty()) {
      _state = State::Base;
      _component->BuildBase(*component);
    } else {
      _state = State::Empty;
    }
    _stateType.active(_state);
  }

 private:
  void OnClickThisBtn() {
    // A locked place explains itself and a filled one opens its details. An empty one does
    // nothing.
    if (_state == State::Lock)
      return UIManager::playToast(ContentsDataSet::GetLockToastMessage(VelkorComponentDataSet::GetContentsType(_type)));
    if (_state == State::Base) UIManager::show(Type::VelkorComponentInfo, ComponentScreen::InfoParam(_type));
  }

  ui::Nested<ObjComponent> _component = child("component");
  UITypeSetting _stateType = root();
  ui::Button _thisBtn = root();
  VelkorComponentType _type = VelkorComponentType::NONE;
  // Locked until the first OnActivate has read the real state.
  State _state = State::Lock;
};

/// The component workshop: eight places, the box and its rolls, the workshop's level and its metal.
class UIComponent final : public UIBase {
 public:
  // Ready has neither box nor roll, CanPick has a box to open, Pick plays while a roll is fetched,
  // and CanGet has a roll waiting for a choice.
  NAMED_MEMBER_ENUM(BoxAnimState, Ready, CanPick, Pick, CanGet);

  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _metalObj->OnCreate(Target::VelkorComponentMetal, true);
    _autoBtn.onClick(this, &UIComponent::OnClickAutoBtn);
    _cancelBtn.onClick(this, [this] {
      VelkorComponentDataSet::autoPick().IsAutoPick = false;
      BuildBtn();
    });
    _rateBtn.onClick([] { UIManager::show(Type::VelkorComponentLevel); });
    _pickBtn.onClick(this, &UIComponent::OnClickPickBtn);
    for (const auto& [type, slot] : _slotDic) slot->OnCreate(type);
  }

  void onActivate(const Param&) override {
    for (const auto& [type, slot] : _slotDic) slot->OnActivate();
    BuildMetal();
    BuildBtn();
    BuildBox();
    BuildPlayerInfo();
    BuildBattlePower();
    BuildBoxState();
    // Ends the fade after everything is built, so the screen does not appear with old contents.
    TabFade::end();
    using enum MM::Key;
    // A choice can fit a part or bring metal, so the metal, the one place concerned, the total and
    // the box are all rebuilt. A type without a place is skipped.
    listen(VelkorComponentSelect, [this](const MM::Args& args) {
      BuildMetal();
      if (const auto type = args.get<VelkorComponentType>(0); _slotDic.contains(type)) _slotDic.at(type)->OnActivate();
      BuildBattlePower();
      BuildBoxState();
    });
    listen(VelkorComponentBoxChange, [this] {
      BuildBox();
      BuildBoxState();
    });
    listen(VelkorComponentAutoResult, [this] {
      BuildMetal();
      BuildBtn();
      BuildBox();
      BuildBoxState();
    });
    listen(VelkorComponentChangeLevel, [this] {
      // The red dot depends on the level as well as the metal, so it has to be worked out again
      // here.
      BuildMetal();
      BuildPlayerInfo();
    });
    listen(VelkorComponentChangeAutoState, &UIComponent::BuildBtn);
    listen(VelkorComponentSellTemp, &UIComponent::BuildBoxState);
    listen(PlusVelkorComponentMetal, [this](const MM::Args& args) { BuildMetalDirection(args.get<int64_t>(0)); });
    listen(VelkorComponentMetalChange, &UIComponent::BuildMetal);
  }

  /// Back to the vessel, behind the fade, as it came.
  void onBack() override { TabFade::start(Type::Velkor); }

 private:
  // Can be null, and the callers then count the level and the boxes as 0.
  static Ref<PlayerVelkorComponent> workshop() { return VelkorComponentDataSet::GetPlayerComponent(); }
  static int metal() { return PlayerDataSet::playerResource()->velkor_component_metal; }

  void BuildMetal() {
    _metalObj->BuildValue(metal());
    const int level = workshop() ? workshop()->level : 0;
    const auto row = VelkorComponentDataSet::GetLevelModel(level);
    // Lit when a level up can be paid for now: below the highest level, with a row for the price,
    // and with metal at least equal to it.
    _levelUpRedDot.setActive(level < VelkorComponentDataSet::MaxLevel() && row && metal() >= row->level_up_metal);
  }

  void BuildBtn() {
    const bool isAuto = VelkorComponentDataSet::autoPick().IsAutoPick;
    _autoBtn.setActive(!isAuto);
    _cancelBtn.setActive(isAuto);
    _pickBtnType.active(isAuto ? 1 : 0);
    // Shows whether the automatic pick is unlocked. While it runs, the button is hidden and its
    // look can wait until it returns.
    if (!isAuto) _autoBtnType.active(ContentsDataSet::IsContentsUnlock(AutoContent) ? 1 : 0);
  }

  void BuildBox() { _boxText.set(ZUtil::commaNotation(workshop() ? workshop()->box : 0)); }

  void BuildPlayerInfo() { _levelText.set(ZUtil::commaNotation(workshop() ? workshop()->level : 0)); }

  void BuildBattlePower() {
    // Summed in 64 bits over the stored components: 16200 and 5400 show as 21600.
    int64_t total = 0;
    for (const auto& component : VelkorComponentDataSet::GetComponentList()) total += component->battle_power;
    _battlePowerText.set(ZUtil::commaNotation(total));
  }

  void BuildBoxState() {
    // A waiting roll comes before the boxes, because it has to be dealt with before another box
    // can be opened.
    if (VelkorComponentDataSet::IsExistTemp()) return PlayBoxAnim(BoxAnimState::CanGet);
    PlayBoxAnim(workshop() && workshop()->box > 0 ? BoxAnimState::CanPick : BoxAnimState::Ready);
  }

  void PlayBoxAnim(BoxAnimState state) {
    _boxState = state;
    // Effects and the looping look of the former state are cleared first, so the branches below
    // only switch on what their own state needs.
    _canPickTween.rewind();
    _rewardEffect.setActive(false);
    _canPickEffect.setActive(false);
    _boxLook.active(state);
    if (state == BoxAnimState::CanPick) {
      _canPickEffect.setActive(true);
      _canPickTween.restart();
    } else if (state == BoxAnimState::Pick) {
      // Rewound first, so a second pick plays from the start.
      _pickTween.rewind();
      _pickTween.restart();
    } else if (state == BoxAnimState::CanGet) {
      _rewardEffect.setActive(true);
    }
  }

  void BuildMetalDirection(int64_t amount) {
    _plusMetalText.set("+" + ResultItemUtil::getAmountStr(Target::VelkorComponentMetal, amount, false));
    _metalObj->ActiveDirection(amount);
  }

  bool hasBoxes() const { return workshop() && workshop()->box >= 1; }

  // The order of the tests matters: a running automatic pick ignores the tap, waiting rolls open
  // the inventory even when no box is left, and only then are the boxes counted.
  void OnClickPickBtn() {
    if (VelkorComponentDataSet::autoPick().IsAutoPick) return;
    if (VelkorComponentDataSet::IsExistTemp()) return void(UIManager::show(Type::VelkorComponentInventory));
    if (!hasBoxes()) return UIManager::playToast(Locale::get("SERVER_lack_velkor_component_box"));
    SoundManager::playRealSound(SoundManager::SoundType::Effect, "effect_store_enter");
    VelkorComponentLogic::Pick({this, [](int64_t rollId) {
                                  const auto roll = VelkorComponentDataSet::GetComponentTemp(rollId);
                                  // A roll that can't be found counts as no change. The plain
                                  // popup then opens, misses the roll too and hides itself.
                                  const bool isChange = roll && VelkorComponentDataSet::IsExist(roll->type);
                                  UIManager::show(isChange ? Type::VelkorComponentChange : Type::VelkorComponentGet,
                                                  ComponentScreen::RollParam(rollId));
                                }});
    // This look lasts until the next BuildBoxState, which the messages set up in onActivate bring
    // about.
    PlayBoxAnim(BoxAnimState::Pick);
  }

  // Opens the settings only; the pick itself starts from that popup. A locked content is explained
  // first, then waiting rolls and missing boxes are handled as for a single pick.
  void OnClickAutoBtn() {
    if (!ContentsDataSet::IsContentsUnlock(AutoContent))
      return UIManager::playToast(ContentsDataSet::GetLockToastMessage(AutoContent));
    if (VelkorComponentDataSet::IsExistTemp()) return void(UIManager::show(Type::VelkorComponentInventory));
    if (!hasBoxes()) return UIManager::playToast(Locale::get("SERVER_lack_velkor_component_box"));
    UIManager::show(Type::VelkorComponentAutoPick);
  }

  ui::Nested<UIObjEnum> _metalObj = child("metalObj");
  ui::Text _plusMetalText = child("plusMetalText");
  ui::Button _autoBtn = child("autoBtn");
  // The same child as the button above, used here for its look.
  UITypeSetting _autoBtnType = child("autoBtn");
  ui::Button _cancelBtn = child("cancelBtn");
  ui::Text _battlePowerText = child("battlePowerText");
  // Keyed by component type, so a message that carries a type finds its place directly.
  OrderedMap<VelkorComponentType, ui::Nested<SlotComponentBase>> _slotDic = childrenOf("places");
  ui::Text _boxText = child("boxText");
  ui::Text _levelText = child("levelText");
  ui::Button _rateBtn = child("rateBtn");
  ui::Node _levelUpRedDot = child("levelUpRedDot");
  ui::Button _pickBtn = child("pickBtn");
  UITypeSetting _pickBtnType = child("pickBtn");
  UITypeSetting _boxLook = child("box");
  ui::Node _rewardEffect = child("rewardEffect");
  ui::Node _canPickEffect = child("canPickEffect");
  ui::Clip _canPickTween = child("velkor_component_can_pick");
  ui::Clip _pickTween = child("velkor_component_pick");
  BoxAnimState _boxState = BoxAnimState::Ready;
};

// Initialising this constant registers the screen under its type.
const auto registered =
    UIMeta::screen<UIComponent>(Type::VelkorComponent, "velkor_component/UIComponent", UI::Layer::Below)
        .back(UI::BackType::Exit)
        .add();

}  // namespace
