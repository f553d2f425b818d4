// The HUDs of a battle: the player's side below, and in a duel the enemy's above.

#include "control/ui/UIMeta.h"
#include "engine/system/Application.h"
#include "game/combat/flow/CombatMain.h"
#include "game/combat/rules/CombatGroup.h"
#include "game/data/soul_dungeon/PlayerSoulDungeon.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/SoulDungeonDataSet.h"
#include "game/screens/BattleInfo.h"
#include "game/screens/Screens.h"
#include "util/Locale.h"
#include "util/TimeControl.h"
#include "view/widgets/SlotBattleInfo.h"

namespace {

using InfoMode = SlotBattleInfo::InfoMode;

/// The slots of one side, the captain's first.
class SideSlots final : public ui::View {
 public:
  using View::View;

  /// Slots without a unit hide; so all do without a group.
  void bind(const CombatGroup* group, float playTime, float delayTime) {
    // Unit i goes to slot i, and units beyond the last slot are not shown. Each slot is
    // initialised before it gets its unit, so nothing of the previous battle stays in it. The
    // group is tested before its list is touched, which is what lets a null group clear the whole
    // side.
    for (size_t i = 0; i < _slots.size(); ++i) {
      _slots[i]->Init();
      const bool hasUnit = group && i < group->m_unitList.size();
      _slots[i]->SetTargetUnit(hasUnit ? group->m_unitList[i].get() : nullptr, playTime, delayTime);
    }
  }

  void ChangeInfoMode(InfoMode mode) {
    for (const auto& slot : _slots) slot->ChangeInfoMode(mode);
  }

 private:
  std::vector<ui::Nested<SlotBattleInfo>> _slots = ui::Nodes(root().children());
};

/// A title over both sides' health. By itself, the soul dungeon's enemy HUD.
class UIBattleInfoEnemy_Souldungeon : public UIBase {
 public:
  using UIBase::UIBase;

  // The title takes the dungeon's name, then the enemy's, and is empty if neither is given. The
  // times fall back on the members' present values, so a missing parameter keeps the time of the
  // last activation, or 1 second at first.
  void onActivate(const Param& param) override {
    _titleText.setLiteral(param.get<std::string>("dungeon_name", param.get<std::string>("enemy_name", "")));
    m_enemyGroup = param.get<Ref<CombatGroup>>("target_group", {});
    m_playerGroup = param.get<Ref<CombatGroup>>("player_group", {});
    animPlayTime = param.get("anim_time", animPlayTime);
    animDelayTime = param.get("delay_time", animDelayTime);
  }

  void AfterActivate() override {
    // Binding waits until activation is over, when the groups and times have been read. As bind is
    // virtual, the duel HUD fills its slots from this same call.
    bind();
    UIBase::AfterActivate();
  }

  void onDeactivate() override {
    // The references are dropped first and bind is run again, so that the sliders, and in the duel
    // HUD the slots, are handed null and stop following units of a battle that is over.
    m_enemyGroup = m_playerGroup = nullptr;
    bind();
    UIBase::onDeactivate();
  }

 protected:
  virtual void bind() {
    m_enemyHpSlider->InitHpRatio(m_enemyGroup.get(), animPlayTime, animDelayTime);
    m_playerHpSlider->InitHpRatio(m_playerGroup.get(), animPlayTime, animDelayTime);
  }

  Ref<CombatGroup> m_enemyGroup;
  float animPlayTime = 1;
  float animDelayTime = 1;

 private:
  ui::Text _titleText = child("titleText");
  ui::Nested<GroupHpSlider> m_enemyHpSlider = child("enemyHpSlider");
  ui::Nested<GroupHpSlider> m_playerHpSlider = child("playerHpSlider");
  Ref<CombatGroup> m_playerGroup;
};

class UIBattleInfoEnemy final : public UIBattleInfoEnemy_Souldungeon, public UIBattleInfoEnemyScreen {
 public:
  using UIBattleInfoEnemy_Souldungeon::UIBattleInfoEnemy_Souldungeon;

  void onActivate(const Param& param) override {
    UIBattleInfoEnemy_Souldungeon::onActivate(param);
    // The duels have looks of their own; any other battle keeps the one before.
    switch (param.get<BattleInfoType>("info_type")) {
      case BattleInfoType::Arena:
        return battleTypeSetting.active(0);
      case BattleInfoType::PromoteBattle:
      case BattleInfoType::AwakenBattle:
        return battleTypeSetting.active(1);
      default:
        break;
    }
  }

  // Called by the player's HUD, so that both sides show the same kind of data.
  void ChangeInfoMode(InfoMode mode) { _slots->ChangeInfoMode(mode); }

 private:
  void bind() override {
    // The base binds both health bars. Only the enemy's units get slots here, as the player's own
    // are in the other HUD.
    UIBattleInfoEnemy_Souldungeon::bind();
    _slots->bind(m_enemyGroup.get(), animPlayTime, animDelayTime);
  }

  UITypeSetting battleTypeSetting = root();
  ui::Nested<SideSlots> _slots = child("slots");
};

/// How the player's HUD serves a kind of battle.
struct HudStyle {
  // The index that battleTypeSetting takes to choose the HUD's appearance. Kinds of battle may
  // share one: RaidBoss and GuildBoss both use 5 and differ only in the data view.
  int look = 0;
  /// The player may choose what the slots show; otherwise they show the damage to the boss.
  bool hasDataView = false;
  /// The enemy HUD follows that choice.
  bool isMirrored = false;
};

HudStyle styleOf(BattleInfoType type) {
  using enum BattleInfoType;
  // Fields left out of an entry keep their defaults, so {2, true} means look 2 with a data view
  // but no mirroring, and {3} has neither. StoryBoss has no entry and gets the fallback of
  // valueOr.
  static const std::map<BattleInfoType, HudStyle> styles{{Arena, {0, true, true}},
                                                         {PromoteBattle, {1, true, true}},
                                                         {AwakenBattle, {1, true, true}},
                                                         {Souldungeon, {2, true}},
                                                         {MagiciteMine, {2}},
                                                         {Tower, {3}},
                                                         {WastelandBoss, {4}},
                                                         {RaidBoss, {5}},
                                                         {EventBoss, {6}},
                                                         {GuildBoss, {5, true}}};
  return valueOr(styles, type);
}

const char* escapeQuestionKey() {
  static const std::map<GameMode, const char*> keys{{GameMode::Stage, "COMMON.ESCAPE_MAIN_BOSS_STAGE"},
                                                    {GameMode::Arena, "COMMON.ESCAPE_ARENA"},
                                                    {GameMode::Island, "COMMON.ESCAPE_FLYISLAND"},
                                                    {GameMode::SoulDungeon, "COMMON.ESCAPE_SOULDUNGEON"},
                                                    {GameMode::Tower, "COMMON.ESCAPE_TOWER"}};
  const auto* key = findIn(keys, CombatMain::gameMode());
  // A mode without a question of its own gets the general one.
  return key ? *key : "COMMON.RUN_DESC";
}

class UIBattleInfo final : public UIBase, public UIBattleInfoScreen {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _runBtn.onClick(this, &UIBattleInfo::onClickRunBtn);
    _changeInfoModeBtn.onClick(this, &UIBattleInfo::onClickInfoModeChange);
    spdModeBtn.onClick(this, [this] { SetFastMode(!useFastMode); });
    // When the application is paused in mid-battle, the escape question is raised and the battle
    // stops with it. The subscription is made once at creation and not per battle, so isShown
    // keeps a hidden HUD from reacting.
    engine::Application::onPause().add({this, [this](bool isPaused) {
                                          if (isPaused && isShown()) onClickRunBtn();
                                        }});
  }

  void onActivate(const Param& param) override {
    // The kind of battle is read first because the look, the data button and the speed button
    // below all depend on it.
    battleInfoType = param.get<BattleInfoType>("info_type");
    m_targetGroup = param.get<Ref<CombatGroup>>("target_group", {});
    m_playerNameTxt.setLiteral(param.get<Ref<Player>>("player")->name);
    animPlayTime = param.get<float>("anim_time");
    animDelayTime = param.get<float>("delay_time");
    battleTypeSetting.active(styleOf(battleInfoType).look);
    _changeInfoModeBtn.setActive(styleOf(battleInfoType).hasDataView);
    // A story boss battle hides the speed button and runs at normal speed, even if fast mode is on
    // for this game mode. InitTimeToggle passes the result on to CombatMain, so activation sets
    // the battle's speed and not just the button.
    const bool mayHurry = battleInfoType != BattleInfoType::StoryBoss;
    InitTimeToggle(mayHurry, mayHurry && FastMode::IsOn(CombatMain::gameMode()));
    // The clock stands still until SetBattleInfoUpdate(true) is called. Until then it shows the
    // full time that AfterActivate writes.
    isUpdateInfo = false;
    // An escape question that was left open must not outlive the battle.
    listen(MM::Key::BattleResultConfirm, [] { UIManager::hide(UI::Type::CommonPopup); });
  }

  void AfterActivate() override {
    UIBase::AfterActivate();
    SetRemainTime(static_cast<int>(CombatMain::GetStageExpireTime(battleInfoType)));
    _slots->bind(m_targetGroup.get(), animPlayTime, animDelayTime);
    // The opening mode is grade in the arena, damage to the boss where the player has no choice,
    // and level elsewhere. Tower therefore starts with bossDps and PromoteBattle with level. It is
    // applied after bind, so the slots already have their units.
    SetCurInfoMode(battleInfoType == BattleInfoType::Arena ? InfoMode::grade
                   : isDpsDisplayMode()                    ? InfoMode::bossDps
                                                           : InfoMode::level);
  }

  void onDeactivate() override {
    ResetInfo();
    UIBase::onDeactivate();
  }

  // Going back does not close the HUD but asks whether to leave the battle, just as the run button
  // does.
  void onBack() override { onClickRunBtn(); }

  void onUpdate() override {
    if (isUpdateInfo) SetRemainTime(static_cast<int>(CombatMain::GetRemainStageTime()));
  }

  void SetBattleInfoUpdate(bool flag) override { isUpdateInfo = flag; }
  void SetRemainTime(int seconds) override { _remainTimeText.set(TimeControl::getSecondsToMMSS(seconds)); }

  void SetFastMode(bool flag) override {
    useFastMode = flag;
    spdModeTypeSetting.active(flag);
    CombatMain::SetFastMode(flag);
  }

  void InitTimeToggle(bool show, bool fastState) override {
    spdModeBtn.setActive(show);
    SetFastMode(fastState);
  }

  // Lets go of the units and stops the clock, so that onUpdate no longer asks CombatMain for the
  // remaining time. Deactivation calls it as well.
  void ResetInfo() override {
    m_targetGroup = nullptr;
    _slots->bind(nullptr, 0, 0);
    isUpdateInfo = false;
  }

 private:
  bool isDpsDisplayMode() const { return !styleOf(battleInfoType).hasDataView; }

  void SetCurInfoMode(InfoMode mode) {
    // The entries are picked by the number of the mode, so their order must follow InfoMode. A
    // mode beyond the five entries would make at() throw, so a new mode needs a name here too.
    constexpr std::array names{"LEVEL", "GRADE", "DPS", "BDC", "LEVEL"};
    curInfoMode = mode;
    _changeInfoModeBtn.setText(Locale::get(fmt::format("BATTLE.DATA_TYPE_{}", names.at(static_cast<int>(mode)))));
    _slots->ChangeInfoMode(mode);
    auto* enemyHud = UIManager::get<UIBattleInfoEnemy>(UI::Type::BattleInfo_Enemy);
    // The enemy HUD is a separate screen and may not be there, hence the null check. It follows
    // only in mirrored battles, the arena, promotion and awakening duels. In any other battle it
    // is left alone.
    if (enemyHud && styleOf(battleInfoType).isMirrored) enemyHud->ChangeInfoMode(mode);
  }

  void onClickInfoModeChange() {
    // bossDps is the fixed display of battles without a choice, so there is nothing to step
    // through.
    if (curInfoMode == InfoMode::bossDps) return;
    // Each click moves to the next value of the enum, and buff wraps round to level. The modes on
    // offer must therefore have consecutive values that end with buff.
    SetCurInfoMode(curInfoMode == InfoMode::buff ? InfoMode::level
                                                 : static_cast<InfoMode>(static_cast<int>(curInfoMode) + 1));
  }

  void onClickRunBtn() {
    // The run button, the back action and the application's pause all lead here. The second test
    // keeps them from stacking a second question on an open one, and the first keeps the question
    // out of a battle that is not being played.
    if (!CombatMain::isPlaying() || UIManager::isActive(UI::Type::CommonPopup)) return;
    auto* battle = &*CombatMain::instance;
    // The battle is paused before the question appears, so no time is lost in deciding. Declining
    // lifts the pause, while accepting runs CombatMain::runContents.
    battle->SetCombatPause(true);
    UIManager::showYesnoPopup(Locale::get(escapeQuestionKey()), {battle, &CombatMain::runContents},
                              {battle, [battle] { battle->SetCombatPause(false); }});
  }

  ui::Nested<SideSlots> _slots = child("slots");
  ui::Button _runBtn = child("runBtn");
  ui::Button _changeInfoModeBtn = child("changeInfoModeBtn");
  ui::Button spdModeBtn = child("spdModeBtn");
  // The same node as the button above: one handle takes the clicks, the other switches its look
  // between normal and fast.
  UITypeSetting spdModeTypeSetting = child("spdModeBtn");
  UITypeSetting battleTypeSetting = root();
  ui::Text _remainTimeText = child("remainTimeText");
  ui::Text m_playerNameTxt = child("playerNameText");

  BattleInfoType battleInfoType{};
  InfoMode curInfoMode{};
  Ref<CombatGroup> m_targetGroup;
  float animPlayTime = 0;
  float animDelayTime = 0;
  bool isUpdateInfo = false;
  bool useFastMode = false;
};

// The gallery shows the sides of the running stage.
Param playerSample() {
  // A promotion battle has a data view, so the sample also shows the button that changes the mode.
  // The two zeros are the animation's time and delay.
  return UIBattleInfo::MakeParam(BattleInfoType::PromoteBattle, PlayerDataSet::player(),
                                 CombatMain::instance->m_playerGroup, 0, 0);
}

Param enemySample() {
  // The player's own crew stands on both sides, so the sample needs no opponent.
  const auto crew = CombatMain::instance->m_playerGroup;
  return UIBattleInfoEnemy::MakeParam(BattleInfoType::Arena, PlayerDataSet::player()->name, crew, crew, 0, 0);
}

/// A floor of the soul dungeon against the crew, titled with the floor as in a real fight.
Param soulDungeonSample() {
  const auto crew = CombatMain::instance->m_playerGroup;
  // The first dungeon in the table lends its name to the title.
  const auto name = SoulDungeonDataSet::GetName(SoulDungeonDataSet::GetModelList().front()->id);
  return UIBattleInfoEnemy_SouldungeonScreen::MakeParam(name, crew, crew, 0, 0);
}

// The array is there for its initialisers, which register the three screens during static
// initialisation. The soul dungeon's HUD is registered under its own type, so the lookup of
// BattleInfo_Enemy in SetCurInfoMode does not address it.
const bool registered[] = {
    UIMeta::screen<UIBattleInfo>(UI::Type::BattleInfo, "battle/UIBattleInfo", UI::Layer::Below)
        .sample(playerSample)
        .add(),
    UIMeta::screen<UIBattleInfoEnemy>(UI::Type::BattleInfo_Enemy, "battle/UIBattleInfoEnemy", UI::Layer::Top)
        .back(UI::BackType::Exit)
        .sample(enemySample)
        .add(),
    UIMeta::screen<UIBattleInfoEnemy_Souldungeon>(UI::Type::SoulDungeonBattleInfo_Enemy, "battle/DuelBoard",
                                                  UI::Layer::Top)
        .back(UI::BackType::Exit)
        .sample(soulDungeonSample)
        .add()};

}  // namespace
