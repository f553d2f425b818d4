/*
 * Registers a tabbed screen of developer controls and installs the button that toggles it. The
 * tabs start test battles, switch combat rules, inspect units, preview figures and open other
 * screens. Each page's controls are built when its tab is first opened. Most controls edit a
 * variable by reference, either a field of the panel or a combat switch, and the actions read
 * those variables when pressed. That is why the order in which values are typed and buttons
 * pressed matters, and not the order of the controls.
 */
#include "base/Random.h"
#include "control/ui/SceneManager.h"
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "engine/animation/Skeleton.h"
#include "engine/core/Frame.h"
#include "engine/ui/FigureView.h"
#include "engine/world/Catalog.h"
#include "engine/world/Prefab.h"
#include "game/combat/flow/CombatLobbyMain.h"
#include "game/combat/flow/CombatMain.h"
#include "game/combat/flow/GuildRaidFieldObject.h"
#include "game/combat/harness/CombatStageParticle.h"
#include "game/combat/harness/CombatTest.h"
#include "game/combat/harness/CombatTestSystem.h"
#include "game/combat/harness/RigTools.h"
#include "game/combat/harness/TestBattles.h"
#include "game/combat/rules/CombatTestSwitches.h"
#include "game/logic/ArenaLogic.h"
#include "game/logic/ContentsLogic.h"
#include "game/logic/GVGLogic.h"
#include "game/logic/RaidLogic.h"
#include "game/scene/GameMain.h"
#include "game/screens/Raid.h"
#include "view/dev/DevControls.h"
#include "view/dev/DevTools.h"
#include "view/dev/TestExtension.h"
#include "view/dev/TestFSMState.h"

namespace {

/// The controls of the combat test harness, in place of the panel under the battle.
class TestCombatPanelUI final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    // A page's controls are made when its tab is first opened, in the order of the tabs.
    _unmadePages = {[this] { AddBattles(child("battles")); }, [this] { AddRules(child("rules")); },
                    [this] { AddInspector(child("units")); }, [this] { AddLooks(child("looks")); },
                    [this] { AddScreens(child("screens")); }, [this] { child("lists").view<TestExtension>(); }};
    for (int page = 0; page < countOf(_tabs); ++page) {
      _tabs[page].onChange(this, [this, page](bool isOn) {
        if (isOn) ShowPage(page);
      });
    }
    // A first tab that is already on would have no change to report, so its page is shown
    // directly. Otherwise switching it on reaches `ShowPage` through the handler.
    _tabs.front().isOn() ? ShowPage(0) : _tabs.front().set(true);
  }

 private:
  void ShowPage(int page) {
    // Taking the builder leaves null in its place, so opening the tab again finds nothing to run
    // and the controls are not made twice.
    if (const auto make = std::exchange(_unmadePages.at(page), nullptr)) make();
    _pages.setProperty("look", page);
  }

  void AddBattles(const DevControls& box) {
    for (const auto mode : TestBattles::modes()) box.action(enumName(mode), [mode] { TestBattles::Start(mode); });
    box.action("PvP test", CombatTest::StartPvpTest);
    // The field is edited in place, and both the stage test and the monster test read it when
    // pressed. Typing 5 here and pressing either one uses stage 5.
    box.bind("Stage", _stageIdx);
    box.action("Stage test", [this] { CombatTest::StartStageTest(_stageIdx); });
    box.action("Monster test", [this] { CombatTest::StartMonsterTest(_monsterPrefab, _stageIdx); });
    box.bind("Monster prefab", _monsterPrefab);
    box.bind("Hits", _hitCount);
    // The hits run as a routine of the current `CombatMain`, not of this panel.
    box.action("Hit test", [this] { CombatMain::instance->startRoutine(CombatTest::TestHit(_hitCount)); });
  }

  void AddRules(const DevControls& box) {
    // Held by reference, because the controls write into this very object for as long as they
    // exist. A local copy would be gone once this method returned.
    auto& switches = CombatTestSwitches::current();
    box.bind("Only skills", switches.useOnlySkill);
    box.bind("Only normal attacks", switches.useOnlyNormalAttack);
    box.bind("1 damage", switches.use1Dmg);
    box.bind("10000 damage", switches.use10000dmg);
    box.bind("Ignore defence", switches.useIgnoreDef);
    box.bind("Nobody attacks", CombatMain::combatTestMode);
    box.flag("Own trait levels", CaptainTraitTest::testState(), CaptainTraitTest::TestEnable);
    // Takes two words: "12 3" sets trait 12 to level 3. A level that is no number, as in "12 x",
    // sets 0. An id that is no number or matches no trait changes nothing, and neither does any
    // other count of words.
    box.field("Trait id and level", "", [](std::string typed) {
      const auto words = text::split(typed, " ", text::Empty::Skip);
      for (auto& trait : CaptainTraitTest::traitDataList()) {
        if (words.size() == 2 && text::tryInt(words[0]) == trait.id) trait.level = text::tryInt(words[1]).value_or(0);
      }
    });
  }

  void AddInspector(const DevControls& box) {
    box.flag("Enemy side", false, [this](bool isOn) { _inspector.SelectGroup(isOn); });
    box.action("Next unit", [this] {
      // The index is used before it is raised, so the first press takes unit 0. With a `SlotCount`
      // of 5 the presses give 0 to 5 and then 0 again.
      _inspector.SetTargetUnit(_unitIdx++ % (Party::SlotCount + 1));
      _unitText.setLiteral(_inspector.UnitData());
    });
    box.action("Add buff", [this] {
      _inspector.AddCustomBuff();
      // The unit text is a snapshot, so it is fetched again after the buff is added.
      _unitText.setLiteral(_inspector.UnitData());
    });
    auto& buff = _inspector.customBuff;
    // Set before the binding, since a field shows the value its variable had when the field was
    // made.
    buff.type_id = 101;
    box.bind("Type id", buff.type_id);
    box.bind("Category", buff.buffCategory);
    box.bind("Type", buff.buffType);
    box.bind("Counts down", buff.check_turn);
    box.bind("Stat", buff.effStat);
    box.bind("Value", buff.effect_value);
    box.bind("Turns", buff.duration);
  }

  void AddLooks(const DevControls& box) {
    // The generator sits on the preview's own stage, beside the figure. `ShowFigure` uses `_crowd`
    // too, which is fine as long as it is called just from this page's controls.
    _crowd = &_preview.stage().createChild("crowd").add<TestCaptainGenerator>();
    box.bind("Figure", _figure);
    box.bind("Animation", _animation);
    box.action("Play", [this] { ShowFigure(); });
    box.action("Play next", [this] { RigTools::AddAnim(_preview.skeleton(), _animation, true); });
    box.flag("Bones", false, [this](bool isOn) { RigTools::LabelBones(_preview.skeleton(), isOn); });
    box.bind("Slot", _slot);
    box.bind("Sprite", _sprite);
    box.action("Attach", [this] { RigTools::Customize(_preview.skeleton(), _slot, _sprite); });
    box.action("Random captain", [this] {
      // Each captain gets a random place within 0.8 of the middle across and 0.1 up or down, so
      // repeated presses spread them out.
      _crowd->GenerateRandomCaptain({Random::shared().range(-0.8f, 0.8f), Random::shared().range(-0.1f, 0.1f)});
    });
    box.action("Next background", [this] { ShowNextBg(); });
    // Poses whatever animation name is in the field at that moment, with the slider's value as the
    // progress through it.
    _poseSlider.onChange(this, [this](float progress) { RigTools::Pose(_preview.skeleton(), _animation, progress); });
  }

  void AddScreens(const DevControls& box) {
    for (const auto screen : {UI::Type::test_hero_view, UI::Type::test_shop, UI::Type::TestCutscene}) {
      box.action(enumName(screen), [screen] {
        // A screen registered without a sample opens with empty parameters. Of these three,
        // `test_hero_view` is the one that has a sample.
        const auto& makeSample = UIMeta::find(screen)->makeSample;
        UIManager::show(screen, makeSample ? makeSample() : Param());
      });
    }
    // The content pages, loaded and entered as their world-map tiles do.
    box.action("Arena page", [] {
      // The lobby is entered from the callback, so it waits until `ArenaPage` calls back. The raid
      // and mine pages follow the same pattern, while the floor page shows its screen without a
      // lobby.
      ArenaLogic::ArenaPage([] {
        CombatLobbyMain::EnterLobby(
            CombatLobbyMain::MakeBaseParam(GameMode::ArenaReady, Party::PartyType::Arena, UI::Type::Arena));
      });
    });
    box.action("Raid page", [] {
      RaidLogic::Page([] {
        CombatLobbyMain::EnterLobby(CombatLobbyMain::MakeBaseParam(GameMode::RaidReady, Party::PartyType::Raid,
                                                                   UI::Type::Raid, PageRaidScreen::MakeParam(false)));
      });
    });
    box.action("Mine page", [] {
      ContentsLogic::worldmapPage([] {
        CombatLobbyMain::EnterLobby(CombatLobbyMain::MakeBaseParam(
            GameMode::MagiciteReady, Party::PartyType::MagiciteMine, UI::Type::MagiciteMine));
      });
    });
    box.action("Floor page", [] { GVGLogic::Page([] { UIManager::show(UI::Type::GVG); }); });
    // The coast's board tool: keys 1 and 2 lay and clear it.
    box.flag("Tile map", false, [](bool isOn) {
      isOn ? SceneManager::load(SceneManager::Type::tile_map) : SceneManager::unload(SceneManager::Type::tile_map);
    });
    box.action("State machine", [] {
      using enum TestFSMState::Key;
      // The machine lives for this one click. Each state is added before the change to it, and the
      // log shows the run.
      FSMSystem<TestFSMState::Key> machine;
      for (const auto key : {First, Second, Third}) {
        machine.AddState(std::make_unique<TestFSMState>(key));
        machine.ChangeState(key);
      }
    });
    box.action("Loot burst", [] {
      CombatStageParticle::PlayStageParticle(CombatStageParticle::Type::Metal, {0, 3}, {0, 6}, 1,
                                             CombatMain::stageManaMetalBuffMode);
    });
    box.flag("Guild mates", false, [](bool isOn) {
      auto* field = CombatMain::instance->object().getInChildren<GuildRaidFieldObject>();
      isOn ? field->StartRandomShow() : field->EndDummy(false);
    });
  }

  // Figures, captains and backgrounds share one preview, so the crowd and the background prefab
  // are cleared first and the zoom goes from the background's 0.5 back to 2.
  void ShowFigure() {
    _crowd->clearObj();
    _preview.setPrefab("");
    _preview.setProperty("zoom", 2);
    // The animation is applied just when the figure could be set, since the skeleton to animate
    // comes from it.
    if (_preview.set(_figure)) RigTools::SetAnim(_preview.skeleton(), _animation, true);
  }

  void ShowNextBg() {
    const auto testBgList =
        filtered(engine::Prefab::catalog().keys(), [](const auto& key) { return key.starts_with("bg/"); });
    _preview.setProperty("zoom", 0.5f);
    // The counter keeps growing and the remainder wraps it: with 3 backgrounds the presses show 0,
    // 1, 2 and then 0 again.
    _preview.setPrefab(testBgList.at(_bgIdx++ % testBgList.size()));
  }

  std::vector<ui::Toggle> _tabs = childrenOf("tabs");
  // One builder for each tab, in the order of the tabs, and null once its page is made. A tab
  // beyond the last builder would make `at` throw, so a new tab needs an entry here.
  std::vector<std::function<void()>> _unmadePages;
  ui::Node _pages = child("pages");
  ui::Text _unitText = child("unitText");
  ui::FigureView _preview = child("preview");
  ui::Slider _poseSlider = child("poseSlider");

  // The fields below are bound by reference to controls, so they must remain members that live as
  // long as the panel. Their starting values are what the controls first show.
  int _stageIdx = 1;
  int _hitCount = 1;
  std::string _monsterPrefab = "unit_prefab/hero/minercat.prefab";
  CombatTestSystem _inspector;
  int _unitIdx = 0;
  Handle<TestCaptainGenerator> _crowd;
  std::string _figure = "hero_1001";
  std::string _animation = "attack";
  std::string _slot = "weapon_pos";
  std::string _sprite;
  size_t _bgIdx = 0;
};

constexpr auto Panel = UI::Type::test_combat_panel;

// The variable is there for its initialiser, which registers the screen during static
// initialisation. Its value is not read.
const auto registered =
    UIMeta::screen<TestCombatPanelUI>(Panel, "dev/TestCombatPanel", UI::Layer::Below).back(UI::BackType::Exit).add();

}  // namespace

void DevTools::install() {
  // The frame of the screens lasts for the program, and so does the button: the next game in it finds it there.
  const ui::Node layer = UIManager::layerNode(UI::Layer::Toast);
  // Leaving here also keeps a second listener from being added to the frame below.
  if (layer.find("DevButton")) return;
  const auto overlay = layer.instantiate("dev/DevButton");
  ui::Button(overlay.child("devBtn")).onClick([] {
    if (UIManager::isActive(Panel)) return UIManager::hide(Panel);
    UIManager::show(Panel, {}, true);
  });
  // Checked at the end of each frame, so the button follows the game scene without being told of
  // its loading. The node is captured by value because the local is gone by then.
  engine::Frame::on(engine::Frame::Phase::End).add([overlay] { overlay.setActive(GameMain::exists()); });
}
