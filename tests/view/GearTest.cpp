/*
 * Drives the game's interface through a scripted driver to check enchanting, equipment, emblems,
 * crest rolls, charge popups and the equipment collection, against both what the screens show and
 * what reaches the network. The base fixture starts the driver, keeps the last toast and, at the
 * end of each test, demands that the driver collected no problems. Two fixtures build on it: one
 * opens the enchant tab, the other runs the same crest tests on the equipment popup and on the
 * emblem popup. A typical test sets up data or mana, taps widgets by path with short waits, then
 * compares texts, flags, toasts and counts of sent requests. Data that a screen reads on opening
 * has to be set before it is shown, and the toast is emptied by each check of it.
 */
#include <set>

#include "base/Containers.h"
#include "control/ui/UIManager.h"
#include "drive/Driver.h"
#include "engine/core/Clock.h"
#include "game/combat/flow/CombatMain.h"
#include "game/combat/rules/CombatGroup.h"
#include "game/combat/rules/CombatUnit.h"
#include "game/combat/rules/CombatUnitInfo.h"
#include "game/data/collection/CollectionTables.h"
#include "game/data/collection/PlayerEquipmentCollection.h"
#include "game/data/emblem/EmblemTables.h"
#include "game/data/emblem/PlayerEmblem.h"
#include "game/data/equipment/EquipmentTables.h"
#include "game/data/equipment/PlayerEquipment.h"
#include "game/data/hero/Hero.h"
#include "game/data/hero/HeroModel.h"
#include "game/data/player/PlayerResource.h"
#include "game/data_set/CollectionDataSet.h"
#include "game/data_set/EmblemDataSet.h"
#include "game/data_set/EngineCoreDataSet.h"
#include "game/data_set/EquipmentDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/EnchantLogic.h"
#include "game/screens/Equipment.h"
#include "game/screens/Hero.h"
#include "sandbox/core/Call.h"
#include "support/Screens.h"
#include "util/Locale.h"
#include "util/MM.h"
#include "util/TimeControl.h"
#include "util/ZUtil.h"
#include "view/equipment/PopupCrestBase.h"

using Morvek::EquipRarity;
using Morvek::Role;
using UI::Type;

namespace {

constexpr int Marwen = 1001;
constexpr int AwakenedHero = 1035;
constexpr int EmblemBearer = 1039;

// Names a piece by Marwen's weapon model, a tier and a rarity. It grants nothing: whether the
// account owns such a piece depends on the tier and rarity asked for, and tests use both owned and
// unowned ones.
EquipmentData weapon(int tier, EquipRarity rarity) {
  return {EquipmentDataSet::GetModel(Marwen, Morvek::EquipPart::Weapon)->id, tier, rarity};
}

// The driver starts before anything is shown or tapped, so derived fixtures can navigate in their
// own constructors.
struct Gear : testing::Test {
  Gear() {
    driver.start();
    UIManager::onToast().add([this](const std::string& text) { toast = text; });
  }
  // Runs after every test body, so a problem met along the way fails a test whose own checks all
  // passed.
  ~Gear() override { EXPECT_THAT(driver.takeProblems(), testing::IsEmpty()); }

  int sent(std::string_view path) { return countOf(driver.network().sentTo(path)); }
  // Takes the toast as it checks it: the text is swapped for an empty one, so a second call passes
  // only if a new toast has come in between.
  void expectToast(std::string_view key) { EXPECT_EQ(std::exchange(toast, ""), Locale::get(key)); }

  // The pause after each tap lets a popup that the tap opened or closed settle before the next
  // path is looked up, so one list can walk through several screens.
  void tapAll(std::initializer_list<std::string_view> widgets) {
    for (const auto widget : widgets) {
      driver.tap(widget);
      driver.wait(0.2);
    }
  }

  void show(Type type, Param param) {
    UIManager::show(type, std::move(param));
    driver.wait(0.5);
  }

  void showEquipPanel(int heroId) {
    show(Type::HeroInfo,
         PageHeroInfoScreen::MakeParam(heroId, nullptr, false, 1, PageHeroInfoScreen::PanelType::Equip));
  }

  /// What Marwen has in the battle that runs, before any buff.
  static BBNumber marwensAttack() {
    // Looks Marwen up among the units now in the battle, not in the hero data, so an upgrade shows
    // here only once it has reached a unit. Without her in the group the result is 0, which
    // steadyAttack() reports as a failure.
    for (const auto& unit : CombatMain::instance->m_playerGroup->m_unitList) {
      if (unit->unit_info->m_unitModelId == Marwen) return unit->stat->GetBaseStat(StatType::Atk);
    }
    return 0;
  }

  /// The same, after making sure that passing stages do not raise it.
  BBNumber steadyAttack() {
    // Two readings five seconds apart must agree, otherwise a later rise could come from the
    // battle itself and not from the upgrade under test. The check does not end the test; the
    // first reading is returned either way.
    const BBNumber attack = marwensAttack();
    driver.wait(5);
    EXPECT_TRUE(attack > 0 && marwensAttack() == attack);
    return attack;
  }

  drive::Driver driver{{.veteran = true}};
  // Only the latest toast is kept; a newer one overwrites it. Tests that compare it directly clear
  // it first, so that an earlier toast cannot pass for the expected one.
  std::string toast;
};

// Each test begins on the enchant tab, 1.5 seconds after the tap that opens it. A test that sets
// levels by hand leaves the tab and opens it again.
struct Enchant : Gear {
  Enchant() {
    driver.tap("BottomMenu/enchantBtn");
    driver.wait(1.5);
  }
  static int level() { return EnchantLogic::getEnchantLevel(Role::Tanker); }
  static constexpr auto Button = "Enchant/Tanker/levelUpBtn";
};

/// The popups of a piece and of an emblem, which must roll alike.
struct Crests : Gear, testing::WithParamInterface<Type> {
  // The popup is open before the test body starts. GetParam() works this early because GoogleTest
  // sets the parameter before it constructs the fixture.
  Crests() { open(); }

  bool isEmblem() const { return GetParam() == Type::Emblem; }
  // Puts the popup's name before a widget, so "crestBtn" becomes "EquipInfo/crestBtn" or
  // "Emblem/crestBtn" by the parameter.
  std::string at(std::string_view name) const { return fmt::format("{}/{}", GetParam(), name); }
  // The server paths differ from the widget paths: for the equipment popup "crest" becomes
  // "equipment/crest", for the emblem popup "emblem/crest".
  std::string route(std::string_view name) const {
    return fmt::format("{}/{}", isEmblem() ? "emblem" : "equipment", name);
  }
  // The button that stops the automatic rolls is shown while they go on, so its visibility stands
  // for the state of the loop.
  bool isRolling() const { return widget(at("autoStopDimBtn")).isShown(); }

  void open() {
    show(GetParam(), isEmblem() ? PopupEmblemScreen::MakeParam(EmblemBearer)
                                : PopupEquipInfoScreen::MakeParam(weapon(3, EquipRarity::Epic)));
  }
  void rollForever() {
    // Sets the target past the popup that normally chooses it. Attack rolls are fractions, such as
    // 0.148 for nearly 15%, so 99 is out of reach and the loop goes on until something else ends
    // it. The short wait lets the first roll go out.
    UIManager::get<PopupCrestBase>(GetParam())->SetAutoCrest({StatType::Atk, 99});
    driver.wait(0.1);
  }
};

}  // namespace

// The battle goes on behind the tab. A level reaches Marwen with a later unit and not at once, so
// the test waits for the rise instead of reading it right after the tap.
TEST_F(Enchant, RaisesWhatTheNextBattleUnitHas) {
  const BBNumber before = steadyAttack();
  driver.tap(fmt::format("Enchant/{}/levelUpBtn", HeroDataSet::getHeroModel(Marwen)->role));
  driver.waitUntil([&] { return marwensAttack() > before; }, "a stronger Marwen", 5);
}

// Starting at a multiple of 50 puts the milestone at start + 50. From 100, say, the tap gives 101,
// the hold reaches at least 120, single taps go on to 150, one press leaves the level at 150, and
// the next gives 151.
TEST_F(Enchant, AHoldSpeedsUpAndMeetsTheMilestoneWhichTakesOnePress) {
  const int start = level();
  ASSERT_EQ(start % 50, 0);
  driver.tap(Button);
  EXPECT_EQ(level(), start + 1);

  driver.hold(Button, 1.8);
  EXPECT_GE(level(), start + 20);
  // Steps of five begin at a multiple of five, so a hold that has reached them ends on one.
  EXPECT_EQ(level() % 5, 0);

  // The hold must stop short of the milestone, or the taps below could not show that the milestone
  // takes a press of its own.
  ASSERT_LT(level(), start + 50);
  while (level() < start + 50) driver.tap(Button);
  driver.tap(Button);
  EXPECT_EQ(level(), start + 50);
  driver.tap(Button);
  EXPECT_EQ(level(), start + 51);
}

// A hold that has reached steps of five levels goes on a level at a time when the mana pays for a level but not for
// five, and stops only where a tap would buy nothing.
TEST_F(Enchant, AHoldBuysEveryLevelThatTheManaPaysFor) {
  CombatMain::combatTestMode = true;  // no mana earned on the way
  const int start = level();
  ASSERT_EQ(start % 50, 0);
  // From start + 1, four singles reach start + 5, a step of five start + 10, and four more singles
  // start + 14, which is start + 1 + 13.
  constexpr int Affordable = 13;  // singles up to a multiple of five, a step of five, and fewer than five after it
  const auto resource = PlayerDataSet::playerResource();
  driver.tap(Button);
  ASSERT_EQ(level(), start + 1);
  // Set after the first tap, because the cost of the 13 levels is counted from the level that the
  // role has now.
  resource->setMana(EnchantLogic::getAnyLevelUpCost(Role::Tanker, Affordable));
  toast.clear();
  driver.hold(Button, 4);
  EXPECT_EQ(level(), start + 1 + Affordable);
  // Together with the level above, this shows that the hold ended for lack of mana and not because
  // the four seconds were over.
  EXPECT_LT(resource->mana(), EnchantLogic::getLevelUpCost(Role::Tanker));
  EXPECT_EQ(toast, Locale::get("ENCHANT.NOMANA")) << "once nothing more is paid for";
}

// A hold that has reached steps of five, left with the mana for exactly one level, buys that level and only then stops.
// Mana is saved to a few digits, so the role stands at a low level, whose prices are whole numbers.
TEST_F(Enchant, AHoldWithTheManaForExactlyOneLevelBuysThatLevel) {
  CombatMain::combatTestMode = true;  // no mana earned on the way
  driver.tap("BottomMenu/homeBtn");
  // The level is written directly, with the tab left, and the tab is opened again to start from
  // it.
  PlayerDataSet::playerStageInfo()->setEnchantLevel(Role::Tanker, 11);
  driver.tap("BottomMenu/enchantBtn");
  driver.wait(1.5);
  const auto resource = PlayerDataSet::playerResource();
  int last = level();
  // Negative until a step of five is seen. It then holds the level which that step reached, and it
  // also keeps the mana from being set a second time.
  int stepReachedAt = -1;
  BBNumber price;
  BBNumber left;
  // Called during the hold, where the test itself cannot act. It compares the level with the one
  // at the last call; the first jump of five, say from 15 to 20, leaves mana for level 21 alone,
  // and the hold must then end at 21.
  const auto subscription = MM::sub(MM::Key::EnchantSlotClick, [&] {
    const int now = level();
    if (stepReachedAt < 0 && now - last == 5) {
      stepReachedAt = now;
      price = EnchantLogic::getLevelUpCost(Role::Tanker);
      resource->setMana(price);
      // Read back, since saving to a few digits may change the amount. The check after the hold
      // compares it with the price; were the two different, "exactly one level" would not have
      // been tested.
      left = resource->mana();
    }
    last = now;
  });
  toast.clear();
  driver.hold(Button, 4);
  MM::unsub(subscription);  // before any check, which may leave the test
  ASSERT_GE(stepReachedAt, 0) << "the hold went on to steps of five";
  ASSERT_LT(stepReachedAt, 50) << "short of the milestone, which would take a press of its own";
  ASSERT_EQ(left, price) << "held exactly: " << price.ToString();
  EXPECT_EQ(level(), stepReachedAt + 1);
  EXPECT_EQ(toast, Locale::get("ENCHANT.NOMANA")) << "once nothing more is paid for";
}

// The mana is taken away whole and given back later. Without it a press shows the toast, buys
// nothing and leaves auto on; with it auto buys two levels unaided, and the next press, which does
// buy, switches auto off.
TEST_F(Enchant, OnlyAPressThatBuysALevelSwitchesAutoOff) {
  const auto resource = PlayerDataSet::playerResource();
  const BBNumber fortune = resource->mana();
  const int start = level();
  resource->addMana(-fortune);
  tapAll({"Enchant/autoToggle", Button});
  expectToast("ENCHANT.NOMANA");
  EXPECT_EQ(level(), start);
  EXPECT_TRUE(EnchantLogic::isAutoLevelUp());

  resource->addMana(fortune);
  // Waits for the text. No button is pressed between the return of the mana and this point, so
  // both levels come from auto.
  driver.expectText("Enchant/Tanker/levelText", std::to_string(start + 2));
  driver.tap(Button);
  EXPECT_FALSE(EnchantLogic::isAutoLevelUp());
}

// Each role's button is lit at exactly its price and dimmed one short of it, and the exact price buys the level. Mana
// is saved to a few digits, so the roles stand at low levels, whose prices are whole numbers.
TEST_F(Enchant, EveryRolesButtonIsLitAtExactlyItsPriceWhichBuysTheLevel) {
  constexpr std::array roles{Role::Tanker, Role::MeleeDealer, Role::RangeDealer, Role::Supporter};
  CombatMain::combatTestMode = true;  // no mana earned on the way
  driver.tap("BottomMenu/homeBtn");
  // The roles stand at 11, 12, 13 and 14, so that no two share a level.
  for (int i = 0; i < countOf(roles); ++i) PlayerDataSet::playerStageInfo()->setEnchantLevel(roles[i], 11 + i);
  driver.tap("BottomMenu/enchantBtn");
  driver.wait(1.5);
  const auto resource = PlayerDataSet::playerResource();
  for (const Role role : roles) {
    SCOPED_TRACE(enumName(role));
    const auto button = fmt::format("Enchant/{}/levelUpBtn", role);
    const BBNumber price = EnchantLogic::getLevelUpCost(role);
    // The order matters: the loop ends with the mana at exactly the price, which the tap below
    // then spends down to 0.
    for (const auto& [mana, isLit] : {std::pair{price - 1, false}, std::pair{price, true}}) {
      resource->setMana(mana);
      // Checks that the saved amount was not rounded. A rounded price - 1 could equal the price
      // and make the dimmed case meaningless.
      ASSERT_EQ(resource->mana(), mana) << "held exactly: " << mana.ToString();
      EXPECT_EQ(widget(button).flag("available"), isLit) << mana.ToString();
      EXPECT_EQ(widget(button).flag("lacking"), !isLit) << mana.ToString();
    }
    const int start = EnchantLogic::getEnchantLevel(role);
    toast.clear();
    driver.tap(button);
    EXPECT_EQ(EnchantLogic::getEnchantLevel(role), start + 1);
    EXPECT_EQ(toast, "");
    EXPECT_EQ(resource->mana(), 0);
  }
}

TEST_F(Gear, AnEquippedPieceRaisesWhatTheNextBattleUnitHas) {
  const BBNumber before = steadyAttack();
  showEquipPanel(Marwen);
  for (const auto* stat : {"atk", "hp", "def"}) {
    EXPECT_THAT(textOf(std::string("HeroInfo/") + stat + "StatSlot/valueText"), testing::MatchesRegex("\\+[0-9.,]+%"));
  }
  // Four taps lead from tier 1 to tier 5, the last, where the button no longer reacts. The
  // Legendary piece mounted next is therefore the one of tier 5.
  for (int tier = 1; tier < 5; ++tier) driver.tap("HeroInfo/tierRightBtn");
  EXPECT_FALSE(driver.canTap("HeroInfo/tierRightBtn"));
  tapAll({"HeroInfo/pieces/Legendary", "EquipInfo/mountBtn"});
  EXPECT_TRUE(widget("HeroInfo/pieces/Legendary/selectedObj").isShown());

  driver.back();
  // As with a level, the piece counts for a unit that comes after it was mounted, hence the wait.
  driver.waitUntil([&] { return marwensAttack() > before; }, "a stronger Marwen", 5);
}

TEST_F(Gear, EquipBestFillsAPlaceThatWasEmptied) {
  showEquipPanel(Marwen);
  // The second tap on the armour slot is the check that it is empty: with nothing worn it answers
  // with a toast instead of opening the piece.
  tapAll({"HeroInfo/worn/Armor", "EquipInfo/unmountBtn", "HeroInfo/worn/Armor"});
  expectToast("KNIGHT.EQUIPMENT_IS_EMPTY");
  tapAll({"HeroInfo/autoMountBtn"});
  expectToast("KNIGHT.AUTO_EQUIP_RESULT");
  EXPECT_TRUE(widget("HeroInfo/worn/Armor/mountObj").isShown());
  // With the best pieces already worn, a second press changes nothing and says so.
  tapAll({"HeroInfo/autoMountBtn"});
  expectToast("KNIGHT.AUTO_EQUIP_UNABLE");
}

// The toast checked is that of the last tap, on the crest button. Its text has a server key, yet
// no crest request goes out: the client refuses by itself. The preset tap before it has no effect
// either, as the first tab stays on.
TEST_F(Gear, APieceThatIsNotOwnedSendsNothing) {
  show(Type::EquipInfo, PopupEquipInfoScreen::MakeParam(weapon(3, EquipRarity::Epic)));
  tapAll({"EquipInfo/nextBtn", "EquipInfo/presets/1", "EquipInfo/crestBtn"});
  expectToast("SERVER_magic_crest_unable_no_equipment");
  EXPECT_EQ(sent("equipment/crest"), 0);
  EXPECT_TRUE(ui::Toggle(widget("EquipInfo/presets/0")).isOn());
  EXPECT_FALSE(driver.canTap("EquipInfo/mountBtn") || driver.canTap("EquipInfo/unmountBtn"));
}

TEST_F(Gear, TheHiddenReinforceBlockWorks) {
  const auto piece = weapon(5, EquipRarity::Legendary);
  show(Type::EquipInfo, PopupEquipInfoScreen::MakeParam(piece));
  EXPECT_FALSE(driver.canTap("EquipInfo/reinforceBtn"));
  const std::string bonus = textOf("EquipInfo/ownEffect");
  EXPECT_THAT(bonus, testing::MatchesRegex(".+ \\+[0-9.,]+%")) << "a bonus reads signed";
  // The button cannot be tapped, so its action is invoked directly.
  ui::Button(widget("EquipInfo/reinforceBtn")).invoke();
  driver.wait(0.5);
  EXPECT_EQ(EquipmentDataSet::GetPlayerEquipment(piece)->reinforce, 1);
  // The text is compared with the one read before the reinforcement, so the popup must have
  // refreshed while open.
  EXPECT_NE(textOf("EquipInfo/ownEffect"), bonus);
}

TEST_F(Gear, AnEmblemIsCraftedAndReinforcedFromThePanel) {
  showEquipPanel(AwakenedHero);
  // The same slot leads to two popups: to crafting while the hero has no emblem and, once it is
  // crafted, to the emblem itself.
  tapAll({"HeroInfo/equipmentPanel/slotEmblem", "EmblemCraft/craftBtn"});
  expectToast("EMBLEM.CRAFT_COMPLETE");
  tapAll({"HeroInfo/equipmentPanel/slotEmblem", "Emblem/reinforceBtn", "Emblem/closeBtn"});
  EXPECT_EQ(textOf("HeroInfo/equipmentPanel/reinforceText"), "+1");
  EXPECT_EQ(textOf("HeroInfo/equipmentPanel/soulEnum/valueText"), "245");
}

TEST_F(Gear, ATargetRoundedBeyondTheBestRollIsStillMet) {
  // The best roll is a little under the 15% that the slider offers.
  auto& range = const_cast<CrestRangeData&>(EmblemDataSet::GetCrestRangeDataDic().at(StatType::Atk));
  // 0.148 reads as 15% once rounded, but lies 0.002 below a target of 0.15. The loop can end only
  // if the best roll counts as meeting the rounded target. The roll models 11 to 15 get the same
  // value, so they agree with the range.
  range.maxValue = 0.148f;
  for (int id = 11; id <= 15; ++id) EmblemDataSet::GetCrestProbModel(id)->value = range.maxValue;

  show(Type::Emblem, PopupEmblemScreen::MakeParam(EmblemBearer));
  tapAll({"Emblem/autoCrestBtn", "EmblemAutoCrest/maxBtn"});
  EXPECT_EQ(textOf("EmblemAutoCrest/currentValueText"), "15% or more");
  tapAll({"EmblemAutoCrest/confirmBtn"});
  driver.waitUntil([] { return !widget("Emblem/autoStopDimBtn").isShown(); }, "the end of the rolls");
}

TEST_F(Gear, AutoRollStopsAtLessThreat) {
  const auto piece = weapon(3, EquipRarity::Epic);
  show(Type::EquipInfo, PopupEquipInfoScreen::MakeParam(piece));
  tapAll({"EquipInfo/autoCrestBtn", "EquipAutoCrest/ThreatDown", "EquipAutoCrest/maxBtn"});
  EXPECT_EQ(textOf("EquipAutoCrest/currentValueText"), "-10 or less");
  tapAll({"EquipAutoCrest/confirmBtn"});
  driver.waitUntil([] { return !widget("EquipInfo/autoStopDimBtn").isShown(); }, "the end of the rolls", 60);
  // For threat less is better, so the target is met from the other side: -10 and -12 count, -8
  // does not. One such crest among the current ones is enough.
  EXPECT_TRUE(std::ranges::any_of(EquipmentDataSet::GetPlayerEquipment(piece)->currentCrests(), [](const auto& crest) {
    return crest.statType() == StatType::Threat && crest.StatValue() <= -10;
  }));
}

TEST_P(Crests, ALockKeepsItsCrestAndRaisesThePrice) {
  tapAll({at("crestBtn")});
  // Price and crest are both read after a first roll and before the lock.
  const std::string price = textOf(at("crestBtn/costText"));
  const auto crest = [&] { return textOf(at("crests/1/titleText")) + textOf(at("crests/1/valueText")); };
  const std::string kept = crest();
  // Two rolls follow the lock, which makes it less likely that an unlocked crest would show the
  // same title and value by chance.
  tapAll({at("crests/1/lockBtn"), at("crestBtn"), at("crestBtn")});
  EXPECT_NE(textOf(at("crestBtn/costText")), price);
  EXPECT_EQ(crest(), kept);
}

// The request counts run on through the test: the first roll succeeds, the second is made to fail
// and ends the loop, and the restarted loop sends the third. With no orbs left the next roll shows
// a toast and sends nothing, so the count stays at 3.
TEST_P(Crests, TheLoopEndsOnAFailureAndWhenOrbsRunOut) {
  rollForever();
  driver.network().fail(route("crest"), 406);
  driver.tap("SystemPopup/yesBtn");
  driver.wait(2);
  EXPECT_EQ(sent(route("crest")), 2);
  EXPECT_FALSE(isRolling());

  rollForever();
  PlayerDataSet::playerResource()->equipment_orb = 0;
  driver.wait(2);
  expectToast("SERVER_lack_orb");
  EXPECT_EQ(sent(route("crest")), 3);
  EXPECT_FALSE(isRolling());
}

TEST_P(Crests, RestartingWithinThePauseLeavesOneLoopAndClosingNone) {
  rollForever();
  driver.tap(at("autoStopDimBtn"));
  // Restarted right after the stop, while the old loop may still be waiting between two rolls. If
  // it woke up and went on, two loops would run.
  rollForever();
  const int before = sent(route("crest"));
  driver.wait(3);
  // One loop sends about two rolls a second, so 4 to 6 in three seconds; two loops would send
  // about twice as many.
  EXPECT_THAT(sent(route("crest")) - before, testing::AllOf(testing::Ge(4), testing::Le(6)));

  UIManager::hide(GetParam());
  driver.wait(0.1);
  // Counted shortly after closing, then compared two seconds after the popup is open again:
  // neither the closed popup nor the new one may go on rolling.
  const int atClose = sent(route("crest"));
  open();
  driver.wait(2);
  EXPECT_EQ(sent(route("crest")), atClose);
  EXPECT_FALSE(isRolling());
}

TEST_P(Crests, TheTabsAlwaysShowThePresetInUse) {
  const auto isOn = [&](std::string_view tab) { return ui::Toggle(widget(at(tab))).isOn(); };
  tapAll({at("presets/1")});
  // The second preset has to be paid for first. Going back from the payment popup leaves the first
  // one in use, and its tab must be the one that is on.
  driver.back();
  EXPECT_TRUE(isOn("presets/0"));

  tapAll({at("presets/1"), "CommonPopupPay/confirmBtn"});
  // Paying alone does not switch presets, so the next tap sends the change, which fails here. The
  // tab tapped must then give way to the first again; the tap after that succeeds.
  driver.network().fail(route("change_preset"), 406);
  tapAll({at("presets/1"), "SystemPopup/yesBtn"});
  EXPECT_TRUE(isOn("presets/0"));

  tapAll({at("presets/1")});
  EXPECT_TRUE(isOn("presets/1"));
}

// Runs each crest test once for each popup, and names the run after the popup type in place of an
// index.
INSTANTIATE_TEST_SUITE_P(Gear, Crests, testing::Values(Type::EquipInfo, Type::Emblem),
                         [](const auto& info) { return enumName(info.param); });

TEST_F(Gear, AChargeArrivesWhereverTheTickFallsInItsSecond) {
  const int64_t tick = EngineCoreDataSet::GetConstModel()->charge_mana_tick;
  for (int quarter = 0; quarter < 4; ++quarter) {
    engine::Clock::setWallTime(engine::Clock::wallTime() + 0.25);
    // Puts the first charge three seconds ahead. With a tick of 600 and the time at 1000, the
    // start is 403 and the charge is due at 1003, so the popup opens on "0/5" and has to reach
    // "1/5" while it is open. The quarter second added each round moves the moment within its
    // second.
    EngineCoreDataSet::GetPlayerEngineCore()->charge_mana_at = TimeControl::getCurrentServerTime() - tick + 3;
    show(Type::EngineCoreChargeMana, {});
    EXPECT_EQ(textOf("EngineCoreChargeMana/remainCountText"), "0/5");
    driver.expectText("EngineCoreChargeMana/remainCountText", "1/5");
    tapAll({"EngineCoreChargeMana/closeBtn"});
  }
}

TEST_F(Gear, NothingIsSentForAChargeTimeInTheFutureOrAPieceWithoutAPrice) {
  EngineCoreDataSet::GetPlayerEngineCore()->charge_metal_at = TimeControl::getCurrentServerTime() + 9000;
  driver.open(Type::EngineCoreChargeMetal);
  // A start in the future counts as no charge, not as a negative number of them.
  EXPECT_EQ(textOf("EngineCoreChargeMetal/remainCountText"), "0/5");
  tapAll({"EngineCoreChargeMetal/getBtn"});

  EngineCoreDataSet::GetCorePartsModelList().front()->piece_cost = 0;
  driver.open(Type::EngineCorePartsBuy);
  tapAll({"EngineCorePartsBuy/buyBtn"});
  // Counts cannot be negative, so a sum of 0 means that neither request was sent.
  EXPECT_EQ(sent("engine_core/charge_metal") + sent("engine_core/buy_parts_piece"), 0);
}

// Every core has an Amplifier I: buying pieces from the list of every core's parts names the core, as its row does.
TEST_F(Gear, BuyingPiecesNamesThePartsCoreAsItsRowInTheListOfEveryCoreDoes) {
  driver.open(Type::EngineCorePartsList);
  std::set<std::string> names;
  for (int row = 0; row < 4; ++row) {
    const auto name = textOf(fmt::format("EngineCorePartsList/scroll/{}/nameText", row));
    driver.tap(fmt::format("EngineCorePartsList/scroll/{}/buyPieceBtn", row));
    driver.expect(Type::EngineCorePartsBuy);
    EXPECT_EQ(textOf("EngineCorePartsBuy/nameText"), name);
    names.insert(textOf("EngineCorePartsBuy/nameText"));
    driver.back();
    driver.expect(Type::EngineCorePartsList);
  }
  // Needed besides the comparison by row: if every row and popup said just "Amplifier I", each
  // pair would match and the names would still not tell the cores apart.
  EXPECT_EQ(names.size(), 4u) << "parts of one name told apart";
}

TEST_F(Gear, AnAdPaysForTheCountChosenBeforeIt) {
  driver.open(Type::EngineCoreChargeMana);
  tapAll({"EngineCoreChargeMana/maxBtn", "EngineCoreChargeMana/advBtn"});
  // The slider is moved to 1 after the ad was asked for but before it is confirmed. "0/5" at the
  // end shows that the maximum chosen earlier was paid out; had the later 1 counted, charges would
  // be left.
  ui::Slider(widget("EngineCoreChargeMana/slider")).set(1);
  driver.tap("StandIn/confirmBtn");
  driver.expect(Type::RewardList);
  EXPECT_EQ(textOf("EngineCoreChargeMana/remainCountText"), "0/5");
}

// The hidden reinforce goes at exactly its price in soul fragments and in the material of the piece's element, and is
// refused one short of either.
TEST_F(Gear, TheHiddenReinforceGoesAtExactlyItsPrice) {
  const auto piece = weapon(5, EquipRarity::Legendary);
  show(Type::EquipInfo, PopupEquipInfoScreen::MakeParam(piece));
  // The price of the first reinforcement. It holds for all three cases because the two refusals
  // come first and leave the piece at 0; only the last one raises it.
  const auto price = EquipmentDataSet::GetReinforceModel(piece.tier, piece.rarity, 0);
  ASSERT_TRUE(price && price->cost_soul_fragment > 0 && price->cost_material > 0);
  auto& wallet = *PlayerDataSet::playerResource();
  const struct {
    int fragmentsShort;
    int materialShort;
  } cases[] = {{1, 0}, {0, 1}, {0, 0}};
  for (const auto& c : cases) {
    wallet.soul_fragment = price->cost_soul_fragment - c.fragmentsShort;
    // All five materials get the same amount, so the test does not depend on which element the
    // piece has.
    for (int* material : {&wallet.fire_material, &wallet.water_material, &wallet.earth_material, &wallet.wind_material,
                          &wallet.chaos_material})
      *material = price->cost_material - c.materialShort;
    const int before = sent("equipment/reinforce");
    ui::Button(widget("EquipInfo/reinforceBtn")).invoke();
    driver.wait(0.5);
    const bool isAffordable = c.fragmentsShort == 0 && c.materialShort == 0;
    EXPECT_EQ(sent("equipment/reinforce") - before, isAffordable ? 1 : 0) << c.fragmentsShort << c.materialShort;
    if (!isAffordable) expectToast("SERVER_lack_resource");
  }
}

// A piece shows as many sub stats as its rarity gives: none, one, and from epic on two.
TEST_F(Gear, APieceShowsTheSubStatsOfItsRarity) {
  const std::pair<EquipRarity, int> cases[] = {
      {EquipRarity::Advanced, 0}, {EquipRarity::Rare, 1}, {EquipRarity::Epic, 2}, {EquipRarity::Legendary, 2}};
  for (const auto& [rarity, count] : cases) {
    const auto piece = weapon(3, rarity);
    // Checks the table before the popup, so that a changed rule fails here and not as a wrong
    // display. For Rare, with a count of 1, the first slot must be shown and the second hidden.
    ASSERT_EQ(EquipmentDataSet::GetDataModel(piece.tier, piece.rarity)->stat_sub_count, count);
    show(Type::EquipInfo, PopupEquipInfoScreen::MakeParam(piece));
    EXPECT_EQ(widget("EquipInfo/equipInfo/subStatSlot1").isShown(), count >= 1) << static_cast<int>(rarity);
    EXPECT_EQ(widget("EquipInfo/equipInfo/subStatSlot2").isShown(), count >= 2) << static_cast<int>(rarity);
    UIManager::hide(Type::EquipInfo);
  }
}

// An emblem's reinforce button is lit at exactly its price in the hero's souls and in its element's material.
TEST_F(Gear, TheEmblemsReinforceIsLitAtExactlyItsPrice) {
  const auto emblem = EmblemDataSet::GetPlayerEmblem(EmblemBearer);
  ASSERT_TRUE(emblem);
  // Taken once for the emblem's present reinforcement. The cases only read the button and never
  // press it, so the price stays valid throughout.
  const auto price = EmblemDataSet::GetReinforceModel(emblem->reinforce);
  auto& wallet = *PlayerDataSet::playerResource();
  const struct {
    int soulsShort;
    int materialShort;
  } cases[] = {{1, 0}, {0, 1}, {0, 0}};
  for (const auto& c : cases) {
    // Souls and materials are set before the popup is shown, and it is hidden after each case, so
    // each reading comes from a fresh opening.
    HeroDataSet::getHero(EmblemBearer)->soul = price->cost_soul - c.soulsShort;
    for (int* material : {&wallet.fire_material, &wallet.water_material, &wallet.earth_material, &wallet.wind_material,
                          &wallet.chaos_material})
      *material = price->cost_main_material - c.materialShort;
    show(Type::Emblem, PopupEmblemScreen::MakeParam(EmblemBearer));
    EXPECT_EQ(widget("Emblem/reinforceBtn").flag("available"), c.soulsShort == 0 && c.materialShort == 0)
        << c.soulsShort << c.materialShort;
    UIManager::hide(Type::Emblem);
  }
}

// Each charge popup lights its buttons from one charge in stock, and leaves them dark with none.
TEST_F(Gear, EachChargePopupLightsItsButtonsFromOneChargeInStock) {
  auto& core = *EngineCoreDataSet::GetPlayerEngineCore();
  const auto& rules = *EngineCoreDataSet::GetConstModel();
  // Read once for all the popups. A stock of one starts a tick and one second ago: with a tick of
  // 600 that is 601 seconds, one whole charge. A stock of none starts 9000 seconds ahead.
  const int64_t now = TimeControl::getCurrentServerTime();
  const struct {
    Type popup;
    std::function<void(int)> stock;
    std::function<int()> held;
  } popups[] = {
      {Type::EngineCoreChargeMana,
       [&](int n) { core.charge_mana_at = n ? now - rules.charge_mana_tick - 1 : now + 9000; },
       [&] { return core.GetCanChargeManaCount(); }},
      {Type::EngineCoreChargeMetal,
       [&](int n) { core.charge_metal_at = n ? now - rules.charge_metal_tick - 1 : now + 9000; },
       [&] { return core.GetCanChargeMetalCount(); }},
      {Type::EngineCoreChargeMetalTicket, [&](int n) { core.charge_metal_ticket = n; },
       [&] { return core.charge_metal_ticket; }},
  };
  for (const auto& p : popups) {
    for (const int count : {0, 1}) {
      p.stock(count);
      // Confirms that the times written really give the count wanted, before the button is judged
      // by it.
      ASSERT_EQ(p.held(), count) << enumName(p.popup);
      show(p.popup, {});
      EXPECT_EQ(widget(fmt::format("{}/getBtn", p.popup)).flag("available"), count > 0)
          << enumName(p.popup) << " " << count;
      UIManager::hide(p.popup);
    }
  }
}

// An entry of the equipment collection asks for its count per level times the level it goes to. The panel builds its
// bars when its tab is opened, so a count gathered elsewhere shows on the next opening; a level raised on the panel
// itself moves its bar on to the next level's need at once.
TEST_F(Gear, TheCollectionBarAsksForTheNextLevelsCount) {
  // The weapon entry of tier 1 and the lowest rarity, which the bar and button paths below expect
  // as the first entry of the first row.
  const auto row = firstWhere(CollectionDataSet::GetCollectionEquipmentDataModelList(Morvek::EquipPart::Weapon),
                              [](const auto& model) { return model->tier == 1 && model->rarity == EquipRarity{0}; });
  ASSERT_TRUE(row);
  const int perLevel = row->count_per_level;
  ASSERT_GT(perLevel, 1);
  const auto bar = [] { return textOf("Collection/scroll/0/entries/0/bar"); };
  const auto needs = [&](int count, int need) {
    return ZUtil::commaNotation(count) + " / " + ZUtil::commaNotation(need);
  };
  const auto openTheTab = [&] {
    driver.open(Type::Collection);
    tapAll({"Collection/equipmentToggle"});
  };
  openTheTab();
  const auto before = EquipmentDataSet::GetPlayerEquipmentCollection(row->id);
  // If the count were already the one written below, the bar could show it without having been
  // built anew.
  ASSERT_NE(before ? before->count : 0, 2 * perLevel);
  driver.back();
  driver.waitUntil([] { return !UIManager::isActive(Type::Collection); }, "the page to close");

  // At level 1 the next level is 2, which asks for 2 * perLevel: exactly enough. With 10 per level
  // the bar reads "20 / 20".
  Json record = Json::object({{"collection_id", row->id}, {"level", 1}, {"count", 2 * perLevel}});
  // The record goes to the server, which decides on the level-up, and to the client's own data,
  // from which the panel draws. Both are needed for the tap below to succeed and the bar to agree.
  driver.server().run([&](sandbox::Call& call) {
    sandbox::rowFor(call.state("player_equipment_collection"), "collection_id", row->id) = record;
  });
  EquipmentDataSet::SetEquipmentCollection(record);
  openTheTab();
  EXPECT_EQ(bar(), needs(2 * perLevel, 2 * perLevel));
  // Each part's tab is marked by its own rows: with nothing collected of the armour, its tab alone is plain.
  for (const auto& model : CollectionDataSet::GetCollectionEquipmentDataModelList(Morvek::EquipPart::Armor))
    EquipmentDataSet::SetEquipmentCollection(Json::object({{"collection_id", model->id}, {"level", 0}, {"count", 0}}));
  // The page must be closed and opened again, since the marks are to be read with the armour
  // counts just set to zero.
  driver.back();
  driver.waitUntil([] { return !UIManager::isActive(Type::Collection); }, "the page to close");
  openTheTab();
  std::set<bool> canRise;
  for (const auto [name, part] :
       {std::pair{"Weapon", Morvek::EquipPart::Weapon}, std::pair{"Armor", Morvek::EquipPart::Armor},
        std::pair{"Accessory", Morvek::EquipPart::Accessory}}) {
    const bool rises = EquipmentDataSet::CanCollectionLevelUpEquipPart(part);
    canRise.insert(rises);
    EXPECT_EQ(widget("Collection").find(fmt::format("partTabs/{}", name)).flag("redDot"), rises) << name;
  }
  // Without both outcomes the comparison above would also hold for marks that are all lit or all
  // dark.
  EXPECT_EQ(canRise.size(), 2u) << "some part can rise and some cannot";

  tapAll({"Collection/scroll/0/entries/0/levelUpBtn"});
  EXPECT_EQ(EquipmentDataSet::GetPlayerEquipmentCollection(row->id)->level, 2);
  // Level 2 goes on to 3, so the need grows while the count stays: "20 / 20" becomes "20 / 30"
  // with 10 per level. The next press is refused by the client, which is why only one request is
  // counted.
  EXPECT_EQ(bar(), needs(2 * perLevel, 3 * perLevel));
  tapAll({"Collection/scroll/0/entries/0/levelUpBtn"});
  expectToast("SERVER_lack_level");
  EXPECT_EQ(sent("collection/collection_equipment"), 1);
}
