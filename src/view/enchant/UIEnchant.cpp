#include "base/Containers.h"
#include "control/ui/UIBase.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UISequentialPlay.h"
#include "game/data/player/Player.h"
#include "game/data_set/ContentsDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/EnchantLogic.h"
#include "game/screens/Screens.h"
#include "game/screens/TabFade.h"
#include "game/screens/UIGuideManager.h"
#include "platform/PluginManager.h"
#include "view/enchant/SlotEnchant.h"
#include "view/engine_core/ManaIncome.h"

namespace {

using Morvek::Role;
constexpr auto AutoEnchant = ContentsModel::ContentsType::AutoEnchant;

/// The enchant tab, where mana raises each of the four roles.
class UIEnchant final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    for (const auto& [role, slot] : _slotDic) slot->OnCreate(role);
    _manaIncome->refreshInterval = 0.05;
    _slotSequentialPlay->delayTime = 0.05f;
    _slotSequentialPlay->playsOnEnable = true;
    _slotSequentialPlay->onFinish.add(UIGuideManager::UpdateGuide);
    _autoToggle.onChange(this, &UIEnchant::OnChangeAutoLevelUpToggle);
    _infoBtn.onClick([] { UIManager::show(UI::Type::EnchantInfo); });
  }

  void onActivate(const Param&) override {
    PluginManager::LogEvent("log_ui_open_enchant");
    _manaIncome->BuildManaEarn();
    BuildSlots();
    _autoLockObj.setActive(!ContentsDataSet::IsContentsUnlock(AutoEnchant));
    _autoToggle.setWithoutNotify(EnchantLogic::isAutoLevelUp());
    OnChangeAutoLevelUpToggle(_autoToggle.isOn());

    listen(MM::Key::ChangeMana, &UIEnchant::UpdateCanLevelUp);
    listen(MM::Key::AfterReturnBase, &UIEnchant::BuildSlots);
    listen(MM::Key::EnchantAuto, &UIEnchant::AutoEnchantCb);
    listen(MM::Key::EnchantSlotClick, [this] { _autoToggle.set(false); });
    listen(MM::Key::StageBossFinish, [this] { _manaIncome->BuildManaEarn(); });
    listen(MM::Key::TutorialUpdate, [this] { _slotSequentialPlay->skip(); });  // it only points at what is in sight
    TabFade::end();
  }

 private:
  /// A step that names no role points at that of the first knight, where a new player sees the effect. After a return,
  /// which takes every role back, the automatic enchanting meets the goals of a role or of all four as well as taps do,
  /// and goes on by itself through the goals that follow: its switch is then the target while it is off, and nothing
  /// while it is on. A tap on a role stops it, which the highest enchantment is worth, since it spreads the mana.
  void markGuideTargets() const {
    using enum MissionModel::Objective;
    const std::vector autoGoals{EnchantTanker, EnchantMeleeDealer, EnchantRangeDealer, EnchantSupporter, EnchantTotal};
    const bool isAutoGuided =
        ContentsDataSet::IsContentsUnlock(AutoEnchant) && PlayerDataSet::player()->return_count > 0;
    const auto mark = [&](Role role, std::vector<MissionModel::Objective> objectives) {
      if (isAutoGuided) std::erase_if(objectives, [&](auto objective) { return contains(autoGoals, objective); });
      UIGuideManager::mark(_slotDic.at(role)->levelUpBtn(), std::move(objectives));
    };
    mark(Role::RangeDealer, UIManager::objectivesDoneAt(UI::Type::Enchant));
    mark(Role::MeleeDealer, {EnchantMeleeDealer});
    mark(Role::Tanker, {EnchantTanker});
    mark(Role::Supporter, {EnchantSupporter});
    UIGuideManager::markIf(isAutoGuided && !_autoToggle.isOn(), _autoToggle, autoGoals);
    UIGuideManager::UpdateGuide();
  }

  void BuildSlots() {
    for (const auto& [role, slot] : _slotDic) slot->Build();
  }

  void UpdateCanLevelUp() {
    for (const auto& [role, slot] : _slotDic) slot->BuildCanLevelUp();
  }

  void AutoEnchantCb(const MM::Args& args) { _slotDic.at(args.get<Role>())->LevelUp(); }

  void OnChangeAutoLevelUpToggle(bool isOn) {
    if (!isOn || ContentsDataSet::IsContentsUnlock(AutoEnchant)) {
      EnchantLogic::autoLevelUp(isOn);
      return markGuideTargets();
    }
    ContentsDataSet::PlayToastContentsUnlock(AutoEnchant);
    _autoToggle.set(false);
  }

  OrderedMap<Role, ui::Nested<SlotEnchant>> _slotDic = childrenOf("slots");
  ui::Nested<UISequentialPlay> _slotSequentialPlay = child("slots");
  ui::Nested<ManaIncome> _manaIncome = child("manaIncome");
  ui::Toggle _autoToggle = child("autoToggle");
  ui::Node _autoLockObj = child("autoLockObj");
  ui::Button _infoBtn = child("infoBtn");
};

const auto registered = UIMeta::screen<UIEnchant>(UI::Type::Enchant, "enchant/UIEnchant", UI::Layer::Below)
                            .back(UI::BackType::Exit)
                            .add() &&
                        UIMeta::popup<UIBase>(UI::Type::EnchantInfo, "enchant/PopupEnchantBubble").add();

}  // namespace
