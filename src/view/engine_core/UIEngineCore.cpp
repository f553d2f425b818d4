/*
 * Draws the engine tab, with its list of cores and the mana income, and the popup of a single core
 * with its parts. The rows are built when the tab is activated and afterwards just refreshed when
 * a message tells of a change. A click in a row checks the mana, calls the logic and publishes a
 * message from the callback, which leads back to the tab's refresh. Level 0 means not unlocked
 * throughout, and the cores with the ids next to a core's own decide whether it can be opened, so
 * the ids have to follow the unlock order.
 */
#include "control/scroll/RecyclingScrollList.h"
#include "control/ui/UIMeta.h"
#include "game/data/player/PlayerResource.h"
#include "game/data_set/EngineCoreDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/EngineCoreLogic.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/Screens.h"
#include "game/screens/TabFade.h"
#include "game/screens/UIGuideManager.h"
#include "util/Locale.h"
#include "util/ZUtil.h"
#include "view/engine_core/ManaIncome.h"
#include "view/engine_core/SlotEngineCorePartsList.h"
#include "view/widgets/UIObjEnum.h"

namespace {

using Objective = MissionModel::Objective;
using UI::Type;

/// 0 for a core that is not unlocked.
int levelOf(int coreId) {
  const auto core = EngineCoreDataSet::GetEngineCore(coreId);
  return core ? core->level : 0;
}

std::string levelText(int coreId) { return ZUtil::levelText(levelOf(coreId)); }
Param coreParam(int coreId) { return {{"coreId", coreId}}; }
bool lacksMana(BBNumber cost) { return PlayerDataSet::playerResource()->mana() < cost; }

/// Whether the core is the next to unlock and the player has the mana for it.
bool canOpen(int coreId) {
  const auto model = EngineCoreDataSet::GetCoreModel(coreId);
  // The model is tested first because markGuideTarget asks for coreId + 1, which may have none,
  // and open_cost is read through it. With levels 12, 0 and 0 for cores 1 to 3, core 2 can open
  // once its cost is covered; core 3 cannot, whatever the mana, since core 2 is at 0.
  return model && levelOf(coreId) == 0 && levelOf(coreId - 1) > 0 && !lacksMana(model->open_cost);
}

/// The picture of a core, with a light for each of its parts.
class ObjEngineCore final : public ui::View {
 public:
  using View::View;

  void OnActivate(int coreId) const {
    const auto models = EngineCoreDataSet::GetCorePartsModelListByCoreId(coreId);
    _iconImage.set(EngineCoreDataSet::GetCoreIcon(coreId));
    // Groups count from 1 and the states of the type setting from 0, so group 1 selects state 0.
    _groupType.active(EngineCoreDataSet::GetCoreModel(coreId)->group - 1);
    for (int i = 0; i < countOf(_partsLights); ++i) {
      // The layout sets the number of lights. With four lights and three parts, the light at index
      // 3 is hidden and models[3] is not read; parts beyond the last light are not shown.
      const bool hasPart = i < countOf(models);
      const auto part = hasPart ? EngineCoreDataSet::GetEngineCoreParts(models[i]->id) : nullptr;
      _partsLights[i].setActive(hasPart);
      // A part that the player lacks is null here and leaves its light off, like one that is owned
      // but not unlocked.
      _partsLights[i].active(part && part->IsUnlock());
    }
  }

 private:
  ui::Image _iconImage = root();
  UITypeSetting _groupType = root();
  std::vector<UITypeSetting> _partsLights = childrenOf("partsLights");
};

/// A core in the list. Cores unlock one after another.
class SlotEngineCoreList final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  // The handlers are bound once and read _coreId at the click, so they act on the core that the
  // row shows at that moment.
  void OnCreate() override {
    CustomSlotInterface::OnCreate();
    _infoBtn.onClick(this, [this] { UIManager::show(Type::EngineCoreInfo, coreParam(_coreId)); });
    _levelUpBtn.onClick(this, [this] { levelUp(1); });
    _levelUp10Btn.onClick(this, [this] { levelUp(10); });
    // A result of 0 is raised to 1. The click then asks for one level, fails the mana check and
    // shows the toast, instead of requesting zero levels.
    _levelUpMaxBtn.onClick(
        this, [this] { levelUp(std::max(1, EngineCoreDataSet::GetMaxLevelUpByMana(_coreId, levelOf(_coreId)))); });
    _unlockBtn.onClick(this, &SlotEngineCoreList::OnClickUnlockBtn);
  }

  void OnActivate(const Param& param) override {
    CustomSlotInterface::OnActivate(param);
    _coreId = param.get<int>("coreId");
    _objEngineCore->OnActivate(_coreId);
    _nameText.set(EngineCoreDataSet::GetCoreName(_coreId));

    // Mana plays no part here, unlike in canOpen. With levels 12, 0 and 0, core 1 is Unlocked,
    // core 2 is CanUnlock even if it is too expensive, and core 3 is Locked.
    const Look look = levelOf(_coreId) > 0 ? Look::Unlocked : levelOf(_coreId - 1) > 0 ? Look::CanUnlock : Look::Locked;
    _lockType.active(look);
    // Prices are drawn just for the buttons that belong to the look; a locked core gets none.
    if (look == Look::Unlocked) BuildUnlock();
    if (look == Look::CanUnlock) buildPrice(_unlockBtn, openCost());
    markGuideTarget();
  }

 private:
  // These values go straight to _lockType, so a change here must be matched by the states in the
  // layout.
  enum class Look { Locked, CanUnlock, Unlocked };

  // The price starts at the core's current level, so it has to be worked out again after each
  // level gained.
  BBNumber levelUpCost(int levels) const {
    return EngineCoreDataSet::GetCoreLevelUpCost(_coreId, levelOf(_coreId), levels);
  }
  BBNumber openCost() const { return EngineCoreDataSet::GetCoreModel(_coreId)->open_cost; }

  void BuildUnlock() const {
    _descText.set(levelText(_coreId) + " / +" + EngineCoreDataSet::GetManaEarn(_coreId).toSimpleString());
    buildPrice(_levelUpBtn, levelUpCost(1));
    buildPrice(_levelUp10Btn, levelUpCost(10));
    // This button carries no price. It is enabled as soon as one level can be paid, which is the
    // least that its click asks for.
    _levelUpMaxBtn.EnableSettingActive(!lacksMana(levelUpCost(1)));
  }

  // Text, enabled state and colour come from the same cost, so a button cannot show a price as
  // missing and still look available.
  static void buildPrice(const UIButtonUtil& button, BBNumber cost) {
    ui::Text(button.child("costText")).set(ResultItemUtil::getAmountStr(ResultItem::Target::Mana, cost, true));
    button.EnableSettingActive(!lacksMana(cost));
    button.SetLackResourceColor(lacksMana(cost));
  }

  /// For levels, the guide points at the core after the newest while the player can open it, and otherwise at the
  /// newest core, whose levels are worth the most. For a core to open, it points at the next one, which is what the
  /// player saves for.
  void markGuideTarget() const {
    // Relies on cores being unlocked in order: with levels 12, 5 and 0, core 2 is the newest, as
    // the one after it is at 0.
    const bool isNewest = levelOf(_coreId) > 0 && levelOf(_coreId + 1) == 0;
    // When core 3 in that example can be opened, core 2 loses this mark, and the row of core 3
    // puts the same objective on its unlock button below.
    UIGuideManager::markIf(isNewest && !canOpen(_coreId + 1), _levelUpBtn, {Objective::EngineCoreLevelUpCount});
    std::vector<Objective> openGoals;
    if (levelOf(_coreId) == 0 && levelOf(_coreId - 1) > 0) openGoals.push_back(Objective::CoreCount);
    if (canOpen(_coreId)) openGoals.push_back(Objective::EngineCoreLevelUpCount);
    // Called even when the list is empty, because the row may have shown another core with goals
    // before.
    UIGuideManager::mark(_unlockBtn, std::move(openGoals));
    UIGuideManager::UpdateGuide();  // the list may make this row after the tab has opened
  }

  // Answers whether the cost is covered and, if not, tells the player. Mana equal to the cost is
  // enough.
  static bool checkMana(BBNumber cost) {
    if (lacksMana(cost)) UIManager::playToast(Locale::get("SERVER_engine_core_lack_mana"));
    return !lacksMana(cost);
  }

  // The levels are paid as a whole: if mana covers just seven of ten, nothing is requested and the
  // toast appears.
  void levelUp(int levels) {
    if (checkMana(levelUpCost(levels))) EngineCoreLogic::LevelUp(_coreId, levels, announce(MM::Key::EngineCoreLevelUp));
  }

  void OnClickUnlockBtn() {
    if (checkMana(openCost())) EngineCoreLogic::GetCore(_coreId, announce(MM::Key::EngineCoreUnlock));
  }

  /// The page redraws its rows on the message. By then this one may show another core.
  Callback<> announce(MM::Key key) {
    // The core's id is copied at the click and compared with the row's id when the reply comes. If
    // core 2 was raised and the row now shows core 3, the message still goes out, but the effect
    // is not played on the wrong core.
    return {this, [this, key, coreId = _coreId] {
              MM::pub(key);
              if (coreId == _coreId) _levelUpEffect.restart();
            }};
  }

  // The picture and the info button are the same node, drawn through this field and clicked
  // through _infoBtn.
  ui::Nested<ObjEngineCore> _objEngineCore = child("infoBtn");
  UITypeSetting _lockType = root();
  ui::Text _nameText = child("nameText");
  ui::Text _descText = child("descText");
  ui::Button _infoBtn = child("infoBtn");
  UIButtonUtil _levelUpBtn = child("levelUpBtn");
  UIButtonUtil _levelUp10Btn = child("levelUp10Btn");
  UIButtonUtil _levelUpMaxBtn = child("levelUpMaxBtn");
  UIButtonUtil _unlockBtn = child("unlockBtn");
  ui::Clip _levelUpEffect = child("levelUpEffect");
  int _coreId = 0;
};

/// The engine tab: the cores that earn the player's mana.
class UIEngineCore final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _manaChargeBtn.onClick([] { UIManager::show(Type::EngineCoreChargeMana); });
    _metalChargeBtn.onClick([] { UIManager::show(Type::EngineCoreChargeMetal); });
    _partsBtn.onClick([] { UIManager::show(Type::EngineCorePartsList); });
    // Marked once at creation, as this button does not depend on any core.
    UIGuideManager::mark(_metalChargeBtn, {Objective::MetalChargeCount});
  }

  void onActivate(const Param&) override {
    _manaIncome->BuildManaEarn();
    BuildScroll();
    // All these messages lead to one full refresh, so a new message that changes cores, parts or
    // income just needs adding to this list.
    listen({MM::Key::EngineCoreUpdateParts, MM::Key::EngineCoreUnlock, MM::Key::EngineCoreLevelUp, MM::Key::EngineWork},
           &UIEngineCore::Refresh);
    // Comes last, so that the fade ends on a page whose income and rows are already in place.
    TabFade::end();
  }

 private:
  /// Starts at the newest core.
  void BuildScroll() {
    std::vector<Param> rows;
    int newest = 0;
    for (const auto& model : EngineCoreDataSet::GetCoreModelList()) {
      // Holds a row index and not a core id, hence the count is taken before the push. With levels
      // 12, 5 and 0 it ends at 1, the second row; with no core unlocked it stays 0.
      if (levelOf(model->id) > 0) newest = countOf(rows);
      rows.push_back(coreParam(model->id));
    }
    _scroll->build<SlotEngineCoreList>(std::move(rows), {.offset = newest});
  }

  // Suits changes within the rows, as the set of cores stays the same. The income is written again
  // because it depends on the cores and not on a single row.
  void Refresh() {
    _scroll->RefreshCells();
    _manaIncome->BuildManaEarn();
  }

  ui::Nested<ManaIncome> _manaIncome = child("manaIncome");
  ui::Button _manaChargeBtn = child("manaChargeBtn");
  ui::Button _metalChargeBtn = child("metalChargeBtn");
  ui::Button _partsBtn = child("partsBtn");
  ui::Nested<RecyclingScrollList> _scroll = child("scroll");
};

/// One core, with its parts.
class PopupEngineCore final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _metalEnum->OnCreate(ResultItem::Target::CoreMetal);
  }

  void onActivate(const Param& param) override {
    _coreId = param.get<int>("coreId");
    // Needs _coreId, which is kept so that later messages can run Build again without the
    // parameters.
    Build();
    listen(MM::Key::EngineCoreUpdateParts, &PopupEngineCore::Build);
  }

 private:
  // Draws everything anew, since one change to a part can touch the metal, the lights in the
  // picture and the rows together.
  void Build() {
    _metalEnum->BuildValue(EngineCoreDataSet::GetPlayerEngineCore()->core_metal);
    _objEngineCore->OnActivate(_coreId);
    _nameText.set(EngineCoreDataSet::GetCoreName(_coreId));
    _levelText.set(levelText(_coreId));
    _manaEarnText.set(EngineCoreDataSet::GetManaEarn(_coreId).toSimpleString());

    const auto models = EngineCoreDataSet::GetCorePartsModelListByCoreId(_coreId);
    for (int i = 0; i < countOf(_slotPartsList); ++i) {
      _slotPartsList[i]->setActive(i < countOf(models));
      // The index is checked again because models may be shorter than the slots in the layout. The
      // rows do not name the core, as the title already does.
      if (i < countOf(models)) _slotPartsList[i]->OnActivate(SlotEngineCorePartsList::MakeParam(models[i]->id));
    }
  }

  ui::Nested<UIObjEnum> _metalEnum = child("metalEnum");
  ui::Nested<ObjEngineCore> _objEngineCore = child("core/picture");
  ui::Text _nameText = child("titleText");
  ui::Text _levelText = child("core/levelText");
  ui::Text _manaEarnText = child("core/manaEarnText");
  std::vector<ui::Nested<SlotEngineCorePartsList>> _slotPartsList = childrenOf("parts");
  int _coreId = 0;
};

// The popup's sample supplies core 1, because onActivate requires a coreId.
const auto registered = UIMeta::screen<UIEngineCore>(Type::EngineCore, "engine_core/UIEngineCore", UI::Layer::Below)
                            .back(UI::BackType::Exit)
                            .preloaded()
                            .add() &&
                        UIMeta::popup<PopupEngineCore>(Type::EngineCoreInfo, "engine_core/PopupEngineCore")
                            .sample([] { return coreParam(1); })
                            .add();

}  // namespace
