/*
 * Shows the stage bosses in a list with details of the selected one, and leads into a fight.
 * Opening selects the boss after the last beaten one; the list is built later, in AfterActivate,
 * and needs that selection. A tap on a slot comes back through the callback in its parameters,
 * changes _selectedBoss and rebuilds the details. The battle button goes through
 * StageLogic::BossStart, whose callback hides the popup and starts a routine that switches the
 * combat state. openTypeOf decides both the look of a slot and whether the selected boss can be
 * fought.
 */
#include "control/resource/ResourceManager.h"
#include "control/scroll/RecyclingScrollList.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UIButtonUtil.h"
#include "control/widgets/UITypeSetting.h"
#include "game/combat/flow/CombatMain.h"
#include "game/combat/flow/CombatStageBossState.h"
#include "game/data/CommonEnumUtil.h"
#include "game/data/combat/CombatGroupEffectModel.h"
#include "game/data/stage/MonsterModel.h"
#include "game/data_set/PartyDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/SkillDataSet.h"
#include "game/data_set/StageDataSet.h"
#include "game/logic/StageLogic.h"
#include "game/scene/GameMain.h"
#include "game/screens/Screens.h"
#include "game/screens/UIGuideManager.h"
#include "util/LoadingManager.h"
#include "util/Locale.h"
#include "view/party/UIPartyInfoMini.h"
#include "view/reward/SlotResultReward.h"

namespace {

using StageDataSet::GetStageBossModel;

/// The next boss, one whose stage is not reached, one that waits its turn, and one that is beaten.
enum class OpenType { CanClear, CanOpen, Open, Clear };

// The order of the checks matters: a beaten boss stays beaten whatever its stage, and an unreached
// stage outranks being next. With boss 3 beaten last and stage 500 reached, boss 3 is Clear, boss
// 4 with unlock stage 400 is CanClear, boss 5 with 450 is Open and boss 6 with 600 is CanOpen.
OpenType openTypeOf(const StageBossModel& boss) {
  const auto player = PlayerDataSet::player();
  if (player->last_boss_id >= boss.id) return OpenType::Clear;
  if (std::max(player->max_stage, CombatMain::m_curStageIdx()) < boss.unlock_stage) return OpenType::CanOpen;
  return boss.id == player->last_boss_id + 1 ? OpenType::CanClear : OpenType::Open;
}

engine::Routine enterBossBattle(int bossId) {
  // The flag stays up for as long as a stage change is still running, and the combat state is
  // switched only after it.
  CombatMain::IsReadyBossBattle = true;
  co_await engine::whilst(CombatMain::isStageChangeProc);
  CombatMain::IsReadyBossBattle = false;
  CombatMain::instance->m_playState = false;
  CombatMain::instance->changeFSMState(GameMode::StageBoss, CombatStageBossState::MakeParam(bossId));
}

class SlotStageMainBossList final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;
  /// Gets the slot's place in the list and its boss's id.
  using SelectCb = Callback<int, int>;

  static Param MakeParam(int bossId, SelectCb selectCb) { return {{"bossId", bossId}, {"selectCb", selectCb}}; }

  void OnCreate() override {
    CustomSlotInterface::OnCreate();
    // Reads the place and boss id at the tap, not at creation, so the one handler stays right when
    // OnActivate gives the slot another boss.
    _thisBtn.onClick(this, [this] { _selectCb(idx, _bossId); });
  }

  void OnActivate(const Param& param) override {
    CustomSlotInterface::OnActivate(param);
    _bossId = param.get<int>("bossId");
    _selectCb = param.get<SelectCb>("selectCb");
    const auto boss = GetStageBossModel(_bossId);
    const auto monster = StageDataSet::getMonsterModel(boss->boss_id);
    _bossThumb.set(
        ResourceManager::getSpriteFromAtlas(AtlasName::MONSTER_THUMBNAIL, monster->GetResourceModel()->thumb_key));
    _bossAttributeIcon.set(CommonEnumUtil::getAttributeSprite(monster->attribute));
    _stageNameText.set(StageDataSet::GetBossStageName(_bossId));
    _bossNameText.set(monster->getName());
    _unlockText.set(StageDataSet::GetBossStageUnlockDesc(_bossId));
    _typeSetting.active(openTypeOf(*boss));
  }

  void BuildIsSelect(bool isSelect) override { root().setProperty("selected", isSelect); }

 private:
  ui::Button _thisBtn = root();
  UITypeSetting _typeSetting = root();
  ui::Image _bossThumb = child("bossThumb");
  ui::Image _bossAttributeIcon = child("bossAttributeIcon");
  ui::Text _stageNameText = child("stageNameText");
  ui::Text _bossNameText = child("bossNameText");
  ui::Text _unlockText = child("unlockText");
  int _bossId = 0;
  SelectCb _selectCb;
};

/// Lists the stage bosses, and starts the fight with the next one.
class PopupStageMainBoss final : public UIBase {
 public:
  using UIBase::UIBase;

 private:
  using Self = PopupStageMainBoss;

  void onCreate() override {
    UIBase::onCreate();
    _battleBtn.onClick(this, &Self::OnClickBattleBtn);
    _uiPartyInfo->OnCreate(Party::PartyType::StageBoss, {this, &Self::OnClickPartyEditBtn});
  }

  void onActivate(const Param&) override {
    // May be null when no boss follows the last beaten one; the methods below allow for that.
    _selectedBoss = GetStageBossModel(PlayerDataSet::player()->last_boss_id + 1);
    BuildBossInfo();
    follow({MM::Key::PartyFamiliarChange}, [this] { _uiPartyInfo->OnActivate(); });
  }

  void AfterActivate() override {
    BuildScroll();
    UIBase::AfterActivate();
  }

  void BuildBossInfo() {
    _bossInfo.active(bool(_selectedBoss));
    _battleBtn.EnableSettingActive(canFight());
    UIGuideManager::markIf(canFight() && StageDataSet::IsNextBossInReach(), _battleBtn,
                           UIManager::objectivesDoneAt(type));
    if (!_selectedBoss) return;
    const auto lines = mapped(_selectedBoss->EffectList, [](const auto& effect) {
      return "◆ " + SkillDataSet::GetCombatGroupEffectModelName(effect->id);
    });
    _effectText.set(fmt::to_string(fmt::join(lines, "\n")));
    _essenceSlot->BuildInfo(ResultItem::Target::Essence, 0, _selectedBoss->reward_essence);
    _magiciteSlot->BuildInfo(ResultItem::Target::Magicite, 0, _selectedBoss->reward_magicite);
  }

  void BuildScroll() {
    auto bosses = StageDataSet::GetStageBossList();
    // The key only splits beaten from unbeaten: with boss 3 beaten last, bosses 1 to 3 give true
    // and the rest false.
    sortBy(bosses, [lastId = PlayerDataSet::player()->last_boss_id](const auto& boss) { return lastId >= boss->id; });
    // The index is negative when the selection is not in the list; the offset is then held at 0
    // while selectedIndex keeps the negative value.
    const int selected = indexOf(bosses, _selectedBoss);
    const SlotStageMainBossList::SelectCb select(this, &Self::AfterSelectBossSlot);
    _scroll->build<SlotStageMainBossList>(
        mapped(bosses, [&](const auto& boss) { return SlotStageMainBossList::MakeParam(boss->id, select); }),
        {.offset = std::max(selected, 0), .selectedIndex = selected});
  }

  void AfterSelectBossSlot(int idx, int bossId) {
    _selectedBoss = GetStageBossModel(bossId);
    _scroll->SetSelectedSlot(idx);
    BuildBossInfo();
  }

  bool canFight() const { return _selectedBoss && openTypeOf(*_selectedBoss) == OpenType::CanClear; }

  void OnClickBattleBtn() {
    if (!_selectedBoss) return;
    // A boss other than the next one can be selected to read its details, so its state is checked
    // here too.
    if (!canFight()) return UIManager::playToast(Locale::get("SERVER_boss_stage_unable_battle"));
    if (!PartyDataSet::GetParty(Party::PartyType::StageBoss)->IsEmptyHero(Party::MemberType::Battle))
      return StageBossStart();
    // A party with an empty battle place may still fight, but only after the player confirms.
    UIManager::showYesnoPopup(Locale::get("FORMATION.EMPTY_NOTICE"), {this, &Self::StageBossStart});
  }

  void StageBossStart() {
    // Needs a selected boss. The id is copied, so the callback does not depend on what is selected
    // by then, and the routine is started on GameMain because the popup is hidden by that time.
    StageLogic::BossStart(_selectedBoss->id, [bossId = _selectedBoss->id] {
      LoadingManager::startLoading(LoadingManager::LoadingType::Common);
      UIManager::hide(UI::Type::StageMainBoss);
      GameMain::startRoutine(enterBossBattle(bossId));
    });
  }

  /// Makes way for the editor, which is a page, and comes back after it.
  void OnClickPartyEditBtn() {
    UIManager::hide(this);
    // Dropped at the first close of the editor, so that closing it later from elsewhere does not
    // bring this popup up.
    _whileEditing.add(MM::Key::PartyEditClose, this, [this] {
      _whileEditing.clear();
      UIManager::show(type);
    });
  }

  ui::Nested<RecyclingScrollList> _scroll = child("scroll");
  UITypeSetting _bossInfo = child("bossInfo");
  ui::Text _effectText = child("effectText");
  ui::Nested<SlotResultRewardBtn> _essenceSlot = child("essenceSlot");
  ui::Nested<SlotResultRewardBtn> _magiciteSlot = child("magiciteSlot");
  ui::Nested<UIPartyInfoMini> _uiPartyInfo = child("uiPartyInfo");
  UIButtonUtil _battleBtn = child("battleBtn");
  Ref<StageBossModel> _selectedBoss;
  MM::Subscriptions _whileEditing;
};

const auto registered = UIMeta::popup<PopupStageMainBoss>(UI::Type::StageMainBoss, "stage/PopupStageMainBoss").add();

}  // namespace
