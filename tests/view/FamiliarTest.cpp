/*
 * Plays the familiar screens through the driver and compares what the widgets show with the
 * client's FamiliarDataSet and the server's records. A test first sets up levels, souls or money
 * on the server and hands the same data to the client, then opens the info popup through the list
 * and presses its buttons. A refusal is read from the last toast and from the number of requests
 * sent, which adds up over a whole test. The fixture's destructor also fails a test whose driver
 * has gathered problems.
 */
#include "base/Containers.h"
#include "control/ui/UIManager.h"
#include "drive/Driver.h"
#include "game/data/familiar/Familiar.h"
#include "game/data/familiar/FamiliarModel.h"
#include "game/data/hero/Hero.h"
#include "game/data/party/Party.h"
#include "game/data_set/FamiliarDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/PartyDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/screens/Party.h"
#include "sandbox/core/Call.h"
#include "support/Screens.h"
#include "util/Locale.h"
#include "util/ZUtil.h"

using testing::IsEmpty;
using UI::Type;
using PartyType = Party::PartyType;

namespace {

struct Familiars : testing::Test {
  Familiars() {
    driver.start();
    // Holds the latest message only, so a test that expects no toast after an earlier one has to
    // clear it first.
    UIManager::onToast().add([this](const std::string& text) { toast = text; });
  }
  ~Familiars() override { EXPECT_THAT(driver.takeProblems(), IsEmpty()); }

  // Goes through the list as a player does, so the list stays open behind the info popup. Rows
  // count from 0 and familiars from 1: familiar 3 is row 2. The party type decides whether the
  // popup can offer to equip; with None its equip button stays hidden.
  void openInfo(int familiarId, PartyType partyType) {
    UIManager::show(Type::FamiliarList, PopupFamiliarListScreen::MakeParam(partyType));
    driver.wait(0.5);
    press(fmt::format("FamiliarList/scroll/{}", familiarId - 1));
    driver.expect(Type::FamiliarInfo);
  }

  // Waits until the widget can be tapped, so a popup that is still opening does not swallow the
  // tap, and pauses afterwards so that callers can read the outcome. A button that merely looks
  // unavailable can still be pressed, which the refusal tests rely on.
  void press(std::string_view path) {
    driver.waitUntil([&] { return driver.canTap(path); }, path);
    tap(path);
    driver.wait(0.3);
  }

  /// The familiar's record on the server.
  Json record(int familiarId) {
    // Stays as constructed if the familiar has no row. Callers ask again after each action instead
    // of keeping an earlier result.
    Json copy;
    driver.server().run([&](sandbox::Call& call) {
      if (const Json* found = sandbox::findRow(call.state("familiar"), "familiar_id", familiarId)) copy = *found;
    });
    return copy;
  }

  // Edits the server's row and passes that row to the client, so both sides agree without a
  // request being sent. The familiar must already have a row, since the lookups are used without a
  // check.
  void setOnServer(int familiarId, const char* member, int value) {
    driver.server().run([&](sandbox::Call& call) {
      sandbox::editRow(call.state("familiar"), "familiar_id", familiarId)->set(member, value);
      FamiliarDataSet::updateFamiliar(*sandbox::findRow(call.state("familiar"), "familiar_id", familiarId));
    });
  }

  drive::Driver driver{{.veteran = true}};
  std::string toast;
};

}  // namespace

TEST_F(Familiars, ATapEnchantsOneLevelUpToTheCap) {
  openInfo(1, PartyType::None);
  const int level = record(1)["level"].asInt();
  press("FamiliarInfo/enchantBtn");
  EXPECT_EQ(record(1)["level"].asInt(), level + 1);
  EXPECT_EQ(FamiliarDataSet::getFamiliar(1)->level, level + 1);
  EXPECT_FALSE(widget("FamiliarInfo/equipBtn").isShown()) << "no party, no equip button";

  setOnServer(1, "level", FamiliarDataSet::getMaxLevel(1));
  press("FamiliarInfo/enchantBtn");
  EXPECT_EQ(toast, Locale::get("SERVER_need_evolution"));
  // The count covers both presses: the first was sent, the one at the cap was refused by the
  // client itself.
  EXPECT_EQ(countOf(driver.network().sentTo("familiar/enchant")), 1);
}

// Each of the four effects is named and told; the two that a higher grade opens are told without their values, so
// their texts hold no place for one.
TEST_F(Familiars, TheTierEffectListNamesAndTellsEachOfTheFourEffects) {
  openInfo(1, PartyType::None);
  press("FamiliarInfo/tierEffectBtn");
  driver.expect(Type::FamiliarEffectList);
  const char* titles[] = {"Cheerful Chirp", "Steady Paws", "Rallying Cry", "Stunning Peck"};
  for (int i = 0; i < countOf(titles); ++i) {
    EXPECT_EQ(textOf(fmt::format("FamiliarEffectList/effects/{}/titleText", i)), titles[i]);
    const auto desc = textOf(fmt::format("FamiliarEffectList/effects/{}/descText", i));
    EXPECT_NE(desc, "") << titles[i];
    // A brace left in the text would mean a placeholder that was never filled.
    EXPECT_THAT(desc, testing::Not(testing::HasSubstr("{"))) << titles[i];
  }
  // A locked one says which grade opens it beside its own text, not over it.
  const auto lock = widget("FamiliarEffectList/effects/3/lockText");
  ASSERT_TRUE(lock.isShown());
  for (const auto* text : {"titleText", "descText"})
    EXPECT_FALSE(overlap(lock.bounds(), widget(fmt::format("FamiliarEffectList/effects/3/{}", text)).bounds())) << text;
}

TEST_F(Familiars, SoulsAloneAreNoFamiliar) {
  // Grade 0 is a familiar that has a record but is not owned. It is opened for a real party, so
  // the hidden equip button below comes from the grade and not from a missing party.
  setOnServer(7, "grade", 0);
  openInfo(7, PartyType::Basic);
  press("FamiliarInfo/enchantBtn");
  EXPECT_EQ(toast, Locale::get("SERVER_no_familiar"));
  EXPECT_FALSE(widget("FamiliarInfo/equipBtn").isShown());
  EXPECT_EQ(textOf("FamiliarInfo/enchantCostText"), "-");
}

TEST_F(Familiars, AnEvolutionSpendsTheSoulsAndRaisesTheGrade) {
  const int grade = record(2)["grade"].asInt();
  setOnServer(2, "exp", 1000);
  openInfo(2, PartyType::None);
  // Tapped without press, whose pause afterwards would let the showcase grow before its starting
  // scale is read.
  driver.tap("FamiliarInfo/evolutionBtn");
  driver.expect(Type::FamiliarResult);
  EXPECT_EQ(record(2)["grade"].asInt(), grade + 1);
  EXPECT_LT(record(2)["exp"].asInt(), 1000);
  EXPECT_EQ(FamiliarDataSet::getFamiliar(2)->grade, grade + 1);

  // The result's showcase springs open by itself, while the popup and the interface behind it keep their size.
  EXPECT_LT(widget("FamiliarResult/showcase").number("scale"), 1);
  const ui::Node popups = UIManager::layerNode(UI::Layer::Popup);
  EXPECT_EQ(popups.number("scale"), 1);
  EXPECT_EQ(ui::Node(*popups.object().parent()).number("scale"), 1) << "the whole interface springs open";
  driver.wait(1);
  EXPECT_EQ(widget("FamiliarResult/showcase").number("scale"), 1);
}

TEST_F(Familiars, AResetTakesTheFamiliarBackToLevelOneForCash) {
  // Relies on the veteran's familiar 1 being above level 1, as a reset at level 1 is refused.
  openInfo(1, PartyType::None);
  press("FamiliarInfo/resetBtn");
  press("CommonPopupPay/confirmBtn");
  driver.expect(Type::RewardList);
  EXPECT_EQ(record(1)["level"].asInt(), 1);
  EXPECT_EQ(FamiliarDataSet::getFamiliar(1)->level, 1);
}

TEST_F(Familiars, TakingOneAlongSavesItWithThePartyForTheNextBattle) {
  openInfo(3, PartyType::Basic);
  EXPECT_EQ(textOf("FamiliarInfo/equipBtn"), Locale::get("FAMILIAR.EQUIP"));
  press("FamiliarInfo/equipBtn");
  driver.wait(1);
  EXPECT_EQ(PartyDataSet::GetPartyFamiliarId(PartyType::Basic), 3);
  EXPECT_EQ(PartyDataSet::GetPartyFamiliar(PartyType::Basic)->familiar_id, 3);
  Json saved;
  driver.server().run([&](sandbox::Call& call) { saved = *sandbox::findRow(call.state("party"), "type", "Basic"); });
  EXPECT_EQ(saved["familiar_id"].asInt(), 3);
  // Equipping closes the info popup but leaves the list open, so the row can be pressed again
  // below without openInfo.
  EXPECT_FALSE(UIManager::isActive(Type::FamiliarInfo));
  // The list marks it, clear of its attribute.
  const auto badge = widget("FamiliarList/scroll/2/withPartyBadge");
  ASSERT_TRUE(badge.isShown());
  EXPECT_FALSE(overlap(badge.bounds(), widget("FamiliarList/scroll/2/attributeImage").bounds()));

  press("FamiliarList/scroll/2");
  EXPECT_EQ(textOf("FamiliarInfo/equipBtn"), Locale::get("FAMILIAR.UNEQUIP"));
  press("FamiliarInfo/equipBtn");
  driver.wait(1);
  // An id of 0 means that the party takes no familiar along.
  EXPECT_EQ(PartyDataSet::GetPartyFamiliarId(PartyType::Basic), 0);
}

TEST_F(Familiars, HoldingTheButtonChoosesHowManyLevels) {
  openInfo(1, PartyType::None);
  const int level = record(1)["level"].asInt();
  driver.hold("FamiliarInfo/enchantBtn", 1.7);
  driver.expect(Type::FamiliarEnchant);
  EXPECT_EQ(countOf(driver.network().sentTo("familiar/enchant")), 0) << "the release after a hold is no tap";
  // The popup starts at the most levels that can be bought, here limited by the cap. With level 5
  // and a cap of 20 it offers + 15; one press down leaves 14, and the familiar ends at level 19.
  const int most = FamiliarDataSet::getMaxLevel(1) - level;
  EXPECT_EQ(textOf("FamiliarEnchant/levelValueText"), fmt::format("+ {}", most));
  press("FamiliarEnchant/downBtn");
  press("FamiliarEnchant/confirmBtn");
  driver.wait(0.5);
  EXPECT_EQ(record(1)["level"].asInt(), level + most - 1);
  EXPECT_EQ(textOf("FamiliarInfo/levelText"),
            fmt::format("Lv. {} / {}", level + most - 1, FamiliarDataSet::getMaxLevel(1)));
}

TEST_F(Familiars, AtTheLastGradeSoulsRaiseTheTranscendenceEffects) {
  setOnServer(4, "grade", 4);
  // The first step costs 20 souls, so 80 of these 100 remain below.
  setOnServer(4, "exp", 100);
  openInfo(4, PartyType::None);
  EXPECT_EQ(textOf("FamiliarInfo/evolutionText"), "Top grade: 100 souls");
  // Read before the step, because the cap itself grows with transcendence.
  const int cap = FamiliarDataSet::getMaxLevel(4);
  // Looks the label up anew at each call, so the checks before and after the step both see the
  // current one.
  const auto grade = [] { return widget("FamiliarInfo").find("objFamiliarGrade"); };
  EXPECT_EQ(grade().number("tier"), FamiliarDataSet::getGradeModel(4)->tier);
  // At the last grade the evolution button opens the transcendence popup instead of evolving.
  press("FamiliarInfo/evolutionBtn");
  driver.expect(Type::FamiliarTranscend);
  press("FamiliarTranscend/effects/0/transcendBtn");
  EXPECT_EQ(textOf("FamiliarTranscend/effects/0/levelTxt"), "Lv.1/4");
  EXPECT_EQ(record(4)["exp"].asInt(), 80);
  EXPECT_EQ(record(4)["transcend"].asInt(), 1);
  EXPECT_EQ(FamiliarDataSet::getMaxLevel(4), cap + 5) << "each step raises the cap";
  EXPECT_EQ(textOf("FamiliarInfo/transcendLists/0/titleText"), "Keen Claws Lv. 1") << "the page below follows";
  EXPECT_EQ(textOf("FamiliarInfo/transcendLists/0/valueText"), "Attack of the crew +2%");
  // From its first step the grade reads the transcendence, in its own tier.
  EXPECT_EQ(grade().number("tier"), 5);
  EXPECT_EQ(ui::Text(grade()).get(), Locale::get("FAMILIAR.TRANSCEND_GRADE_1"));
}

TEST_F(Familiars, AnOwnedSkinIsWornAndTakenOff) {
  UIManager::show(Type::Familiar);
  driver.wait(0.5);
  EXPECT_FALSE(widget("Familiar/currentSkinBtn").isShown()) << "no skin worn: the own look";
  // Rows count from 0: row 2 is a skin that the veteran does not own, while row 1 is skin 2, which
  // is owned.
  press("Familiar/scroll/2");
  EXPECT_FALSE(widget("Familiar/currentSkinBtn").isShown()) << "a skin not owned cannot be chosen";
  press("Familiar/scroll/1");
  press("Familiar/confirmBtn");
  EXPECT_TRUE(FamiliarDataSet::getFamiliarSkin(2)->is_equip);
  UIManager::show(Type::Familiar);
  driver.wait(0.5);
  press("Familiar/currentSkinBtn");
  press("Familiar/confirmBtn");
  EXPECT_FALSE(FamiliarDataSet::getFamiliarSkin(2)->is_equip);
  EXPECT_EQ(countOf(driver.network().sentTo("familiar/skin_un_equip")), 1);
}

namespace {

// At level 1 there is nothing to reset; from level 2 the reset costs the raid's 100 cash, asked for before it is sent.
TEST_F(Familiars, AResetIsRefusedAtLevelOneAndAsksForItsExactPrice) {
  setOnServer(1, "level", 1);
  openInfo(1, PartyType::None);
  press("FamiliarInfo/resetBtn");
  EXPECT_EQ(toast, Locale::get("SERVER_familiar_level_reset_unable"));
  EXPECT_FALSE(UIManager::isActive(Type::CommonPopupPay));

  setOnServer(1, "level", 2);
  for (const auto [cash, sends] : {std::pair{99, false}, std::pair{100, true}}) {
    driver.server().run([cash](sandbox::Call& call) {
      // With cash2 at 0 the player's whole cash is exactly the amount under test.
      call.state("player_cash").set("cash1", cash).set("cash2", 0);
      PlayerDataSet::setPlayerCash(call.state("player_cash"));
    });
    press("FamiliarInfo/resetBtn");
    EXPECT_THAT(textOf("CommonPopupPay/confirmBtn/costText"), testing::EndsWith(" 100")) << cash;
    press("CommonPopupPay/confirmBtn");
    // The short case runs first, so the running total is 0 and then 1; in the other order the
    // refused pass would still count the earlier request.
    EXPECT_EQ(countOf(driver.network().sentTo("familiar/reset")), sends ? 1 : 0) << cash;
    EXPECT_EQ(UIManager::isActive(Type::RewardList), sends) << cash;
    UIManager::HideAllPopup();
    driver.wait(0.3);
    // Hiding all popups closed the info popup too, and the next pass starts by pressing its reset
    // button.
    if (!sends) openInfo(1, PartyType::None);
  }
  EXPECT_EQ(record(1)["level"].asInt(), 1);
}

}  // namespace

namespace {

// Level 3 costs round(100 * 1.1 ^ 3) = 133 magicite: that much enchants, one short is refused before it is sent.
TEST_F(Familiars, AnEnchantTakesExactlyItsMagicite) {
  setOnServer(1, "level", 3);
  for (const auto [magicite, sends] : {std::pair{132, false}, std::pair{133, true}}) {
    // The amount is set on the server and handed to the client, so the button's look and the
    // server's answer rest on the same magicite.
    driver.server().run([magicite](sandbox::Call& call) {
      call.state("player_resource").set("familiar_magicite", std::to_string(magicite));
      PlayerDataSet::SetPlayerResource(call.state("player_resource"));
    });
    toast.clear();
    openInfo(1, PartyType::None);
    // The flag is only the button's look: the press below still goes through and brings the toast
    // when the magicite is short.
    EXPECT_EQ(widget("FamiliarInfo/enchantBtn").flag("available"), sends) << magicite;
    press("FamiliarInfo/enchantBtn");
    EXPECT_EQ(countOf(driver.network().sentTo("familiar/enchant")), sends ? 1 : 0) << magicite;
    EXPECT_EQ(toast, sends ? "" : Locale::get("SERVER_lack_familiar_magicite")) << magicite;
    UIManager::HideAllPopup();
    driver.wait(0.3);
  }
  // Exactly one level up from 3, so the refused pass changed nothing.
  EXPECT_EQ(record(1)["level"].asInt(), 4);
}

// A hold offers as many levels as the magicite pays for whole: the price of two exactly offers two, one short one.
TEST_F(Familiars, AHoldOffersTheLevelsThatTheMagicitePaysForExactly) {
  setOnServer(1, "level", 3);
  // Each level's cost is rounded before the sum. By the formula above, levels 3 and 4 cost 133 and
  // 146, so two is 279; rounding the sum of 133.1 and 146.41 instead would give 280. With 278,
  // level 3 is paid and the remaining 145 falls one short of level 4.
  const auto cost = [](int level) {
    return std::llround(FamiliarDataSet::getLevelModel(level)->level_up_cost.toDouble());
  };
  const int64_t two = cost(3) + cost(4);
  for (const auto& [magicite, levels] : {std::pair{two - 1, 1}, std::pair{two, 2}}) {
    driver.server().run([&](sandbox::Call& call) {
      call.state("player_resource").set("familiar_magicite", std::to_string(magicite));
      PlayerDataSet::SetPlayerResource(call.state("player_resource"));
    });
    openInfo(1, PartyType::None);
    driver.hold("FamiliarInfo/enchantBtn", 1.7);
    driver.expect(Type::FamiliarEnchant);
    EXPECT_EQ(textOf("FamiliarEnchant/levelValueText"), fmt::format("+ {}", levels)) << magicite;
    // Closed without confirming, so the level is still 3 when the second pass counts from it.
    UIManager::HideAllPopup();
    driver.wait(0.3);
  }
}

// An evolution takes the souls that the grade asks for: exactly that many evolve it and light the list's red dot.
TEST_F(Familiars, AnEvolutionTakesExactlyTheSoulsOfItsGrade) {
  const int grade = record(2)["grade"].asInt();
  const int souls = FamiliarDataSet::getGradeModel(grade)->familiar_soul_next;
  // A grade that asks for no souls would make the short case negative and the boundary
  // meaningless.
  ASSERT_GT(souls, 0);
  for (const auto [exp, evolves] : {std::pair{souls - 1, false}, std::pair{souls, true}}) {
    setOnServer(2, "exp", exp);
    toast.clear();
    openInfo(2, PartyType::None);
    // Familiar 2 is row 1 of the list, which openInfo opened after the souls were set.
    EXPECT_EQ(widget("FamiliarList/scroll/1/reddot").isShown(), evolves) << exp;
    EXPECT_EQ(widget("FamiliarInfo/evolutionBtn").flag("available"), evolves) << exp;
    press("FamiliarInfo/evolutionBtn");
    EXPECT_EQ(countOf(driver.network().sentTo("familiar/evolution")), evolves ? 1 : 0) << exp;
    EXPECT_EQ(toast, evolves ? "" : Locale::get("SERVER_lack_familiar_soul")) << exp;
    UIManager::HideAllPopup();
    driver.wait(0.3);
  }
  EXPECT_EQ(record(2)["grade"].asInt(), grade + 1);
}

// The attack that the list says that all familiars carry for the crew is the familiars' row of a knight's own attack,
// on the veteran's first day and after an evolution.
TEST_F(Familiars, AKnightsAttackCountsWhatTheFamiliarsCarry) {
  const auto knight = HeroDataSet::getHeroList().front();
  // The familiars' row is a factor, where 1 means no bonus: 1.25 is told in the list as 25
  // percent. It is read anew at each call, so the same lambda serves before and after the
  // evolution.
  const auto familiarsRow = [&] { return knight->GetAtkStatValue(10).toDouble(); };
  const auto expectTheListToSayIt = [&] {
    UIManager::show(Type::FamiliarList, PopupFamiliarListScreen::MakeParam(PartyType::None));
    driver.wait(0.5);
    EXPECT_EQ(textOf("FamiliarList/atkText"), Locale::getValue("FAMILIAR.CARRYING_EFFECT_DESC_100001",
                                                               ZUtil::commaNotation((familiarsRow() - 1) * 100, 2)));
    UIManager::HideAllPopup();
    driver.wait(0.3);
  };
  const double before = familiarsRow();
  // Without a bonus at the start, the comparison with the list would prove little.
  EXPECT_GT(before, 1);
  expectTheListToSayIt();

  // The second familiar carries attack.
  setOnServer(2, "exp", FamiliarDataSet::getGradeModel(record(2)["grade"].asInt())->familiar_soul_next);
  openInfo(2, PartyType::None);
  press("FamiliarInfo/evolutionBtn");
  UIManager::HideAllPopup();
  driver.wait(0.3);
  EXPECT_GT(familiarsRow(), before);
  expectTheListToSayIt();
}

}  // namespace

// Each transcendence effect's button is lit from exactly its price in the familiar's souls.
TEST_F(Familiars, EachTranscendenceIsLitFromExactlyItsPrice) {
  setOnServer(4, "grade", 4);
  openInfo(4, PartyType::None);
  // The souls are changed on the client alone, which is enough here: the test reads the buttons'
  // look and never presses one.
  auto& familiar = *FamiliarDataSet::getFamiliar(4);
  // Closes the transcendence popup and opens it again from the info popup, so that its buttons are
  // shown for the souls just set. The info popup has to be open already.
  const auto reopen = [&] {
    UIManager::hide(Type::FamiliarTranscend);
    driver.wait(0.3);
    press("FamiliarInfo/evolutionBtn");
    driver.expect(Type::FamiliarTranscend);
  };
  reopen();
  // Counts the shown slots only, as hidden children are no effects to test. The check below keeps
  // the loop from passing with nothing to look at.
  const int effects = countOf(filtered(widget("FamiliarTranscend/effects").children(), &ui::Node::isShown));
  ASSERT_GT(effects, 1);
  for (int i = 0; i < effects; ++i) {
    const std::string slot = fmt::format("FamiliarTranscend/effects/{}", i);
    // The price comes from the slot's own text, so the button is held to what the player reads.
    const int price = std::stoi(textOf(slot + "/costTxt"));
    ASSERT_GT(price, 0) << i;
    // One soul short, then the exact price: at a price of 20, 19 souls leave the button unlit and
    // 20 light it.
    for (const int shortBy : {1, 0}) {
      familiar.exp = price - shortBy;
      reopen();
      EXPECT_EQ(widget(slot + "/transcendBtn").flag("available"), shortBy == 0) << i << " " << shortBy;
    }
  }
}
