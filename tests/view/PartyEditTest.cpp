/*
 * Drives the party edit page and compares the edit in progress, read through PartyUtil, with the
 * saved party, read through PartyDataSet, and with what the widgets draw. The fixture starts a
 * veteran's game and opens the page before each test, and fails the test afterwards if the driver
 * has gathered problems. An edit stays apart from the saved party until a save is accepted, so the
 * tests read both sides around a refusal, a cancel or a preset. Places are numbered from 1 while
 * the member lists are indexed from 0, so place n is entry n - 1.
 */
#include <set>

#include "base/Containers.h"
#include "control/ui/UIManager.h"
#include "control/widgets/UITypeSetting.h"
#include "drive/Driver.h"
#include "engine/animation/Figure.h"
#include "engine/ui/FigureView.h"
#include "engine/ui/Widgets.h"
#include "game/combat/flow/CombatMain.h"
#include "game/combat/rules/CombatGroup.h"
#include "game/combat/rules/CombatUnit.h"
#include "game/combat/rules/CombatUnitInfo.h"
#include "game/data/hero/Hero.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/PartyDataSet.h"
#include "game/screens/Party.h"
#include "support/LockedContent.h"
#include "support/Screens.h"
#include "support/Testing.h"
#include "util/Locale.h"
#include "view/party/PartyUtil.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr auto Battle = Party::MemberType::Battle;

// The saved side of the comparison: it does not follow an edit that is still open on the page,
// which PartyUtil::GetMemberList gives instead.
std::vector<int> savedHeroes() { return PartyDataSet::GetParty(Party::PartyType::Basic)->GetMemberList(Battle); }

// Needs a running battle, since it goes straight through CombatMain::instance to the player's
// group. An empty unit list gives false.
bool isFighting(int heroId) {
  return std::ranges::any_of(CombatMain::instance->m_playerGroup->m_unitList,
                             [heroId](const auto& unit) { return unit->unit_info->m_unitModelId == heroId; });
}

// The destructor's body runs before the driver member is destroyed, so problems raised during the
// test can still be read there, also after an ASSERT has ended the test early.
struct PartyEdit : testing::Test {
  PartyEdit() {
    driver.start();
    driver.open(UI::Type::PartyEdit);
  }
  ~PartyEdit() override { EXPECT_THAT(driver.takeProblems(), IsEmpty()); }

  // The place is tapped first because that tap brings up the picker whose row the second tap
  // needs. The change is only made in the edit; nothing is saved here.
  void choose(int slotId, int row) {
    driver.tap(fmt::format("PartyEdit/slot{}", slotId));
    driver.tap(fmt::format("PartyEdit/pickerScroll/{}", row));
  }

  /// The knight that a place shows, by its figure and level; empty for a place that shows none.
  static std::string drawnKnight(int slotId) {
    const auto at = fmt::format("PartyEdit/slot{}", slotId);
    // Only type 0 is read as showing a knight; any other gives the empty string before the figure
    // is looked up.
    if (UITypeSetting(widget(at)).currentId() != 0) return {};
    const auto& figure = ui::FigureView(widget(at + "/figure")).skeleton().figure();
    // A missing figure becomes "?" instead of an empty text, so a knight's place that draws
    // nothing is not mistaken for a vacant one.
    return fmt::format("{} {}", figure ? figure->key : "?", textOf(at + "/levelText"));
  }

  // Builds the same "key level" text as drawnKnight, but from the hero's data, so the two can be
  // compared directly. An id without a hero, such as the 0 of a vacant place, gives the empty
  // string that drawnKnight gives for such a place.
  static std::string knightLook(int heroId) {
    const auto hero = HeroDataSet::getHero(heroId);
    return hero ? fmt::format("{} {}", hero->GetSkeletonKey(), hero->GetDisplayLevelStr()) : std::string{};
  }

  drive::Driver driver{{.veteran = true}};
};

}  // namespace

TEST_F(PartyEdit, ASavedChangeReachesTheNextBattleEvenAfterARefusal) {
  const int benched = savedHeroes()[0];
  choose(1, 3);
  const int chosen = PartyUtil::GetPartyMember(Battle, 1);
  // Were the chosen hero fighting already, the wait at the end would succeed without any save.
  ASSERT_FALSE(isFighting(chosen));

  // The refusal must be set up before the first tap on save. It answers that request alone: the
  // second tap, with nothing set up again, is expected to go through.
  driver.network().fail("party/change", 406);
  driver.tap("PartyEdit/saveBtn");
  driver.tap("SystemPopup/yesBtn");
  EXPECT_EQ(savedHeroes()[0], benched);
  // No hero is chosen again, so this save works only if the edit has outlived the refusal.
  driver.tap("PartyEdit/saveBtn");

  // The battle takes up the new party some time after the save, hence a wait for the hero and not
  // an immediate check.
  driver.waitUntil([&] { return isFighting(chosen); }, "the new hero", 60);
  EXPECT_FALSE(isFighting(benched));
}

TEST_F(PartyEdit, MembersTradePlacesAndLeavingDropsTheChange) {
  const auto saved = savedHeroes();
  // The knight of place 1 is put in place 3, so the two places swap and both are returned as
  // changed. Repeating the call finds the knight already there and returns no place.
  EXPECT_THAT(PartyUtil::SetPartyMember(Battle, 3, saved[0]), ElementsAre(1, 3));
  EXPECT_EQ(PartyUtil::GetPartyMember(Battle, 1), saved[2]);
  EXPECT_THAT(PartyUtil::SetPartyMember(Battle, 3, saved[0]), IsEmpty());

  driver.tap("PartyEdit/cancelBtn");
  driver.wait(0.5);
  // Opening the page again loads the edit from the saved party, which shows that cancel has thrown
  // the swap away.
  driver.open(UI::Type::PartyEdit);
  EXPECT_EQ(PartyUtil::GetMemberList(Battle), saved);
  // Saving an unchanged party closes the page without a request.
  driver.tap("PartyEdit/saveBtn");
  driver.wait(0.5);

  EXPECT_FALSE(UIManager::isActive(UI::Type::PartyEdit));
  EXPECT_THAT(driver.network().sentTo("party/change"), IsEmpty());
}

TEST_F(PartyEdit, APresetBringsBackWhatAutoSetChose) {
  driver.tap("PartyEdit/autoSetBtn");
  const auto chosen = PartyUtil::GetMemberList(Battle);
  // With no vacant place here, the all-zero list after the reset is sure to differ, so the load at
  // the end has something to restore.
  EXPECT_THAT(chosen, testing::Each(testing::Ne(0)));
  driver.tap("PartyEdit/presetBtn");
  driver.tap("PartyPreset/scroll/1/saveBtn");
  driver.tap("PartyPreset/scroll/1/nameChangeBtn");
  driver.tap("CommonPopupChangeText/inputField");
  driver.type("<b>");  // after the veteran's name for it, which the field starts with
  driver.tap("CommonPopupChangeText/confirmBtn");
  // The typed tag has to appear as plain characters, not be taken as markup.
  driver.expectText("PartyPreset/scroll/1/nameText", "Arena squad<b>");
  driver.tap("PartyPreset/closeBtn");

  driver.tap("PartyEdit/resetBtn");
  EXPECT_THAT(PartyUtil::GetMemberList(Battle), testing::Each(0));
  driver.tap("PartyEdit/presetBtn");
  driver.tap("PartyPreset/scroll/1/loadBtn");
  EXPECT_EQ(PartyUtil::GetMemberList(Battle), chosen);
}

// The arena's parties show their power as the arena page does, and it follows what is placed.
TEST_F(PartyEdit, TheArenaPartiesShowTheirPower) {
  for (const auto type : {Party::PartyType::Arena, Party::PartyType::ArenaDefense}) {
    // The fixture has opened the page without a party type, so it is hidden and shown again with
    // the type as its parameter.
    UIManager::hide(UI::Type::PartyEdit);
    driver.wait(0.3);
    UIManager::show(UI::Type::PartyEdit, PagePartyEditScreen::MakeParam(type));
    driver.wait(0.5);
    const auto shown = [] { return textOf("PartyEdit/battlePowerText"); };
    EXPECT_EQ(shown(), PartyDataSet::GetBattlePower(type).toBattlePowerString()) << static_cast<int>(type);
    driver.tap("PartyEdit/resetBtn");
    // After the reset the expected power is that of an empty member list with the edit's captain
    // preset, not that of the saved party.
    EXPECT_EQ(shown(), PartyDataSet::GetBattlePower({}, PartyUtil::captainPresetId).toBattlePowerString());
  }
}

TEST_F(PartyEdit, TheHiddenGuardiansAndFamiliarAreSavedWithTheParty) {
  EXPECT_FALSE(widget("PartyEdit/memberTypeToggleObj").isShown());
  EXPECT_FALSE(widget("PartyEdit/familiarBtn").isShown());
  choose(1, 3);
  driver.tap("PartyEdit/saveBtn");
  driver.wait(0.5);
  const auto sent = driver.network().sentTo("party/change");
  ASSERT_THAT(sent, testing::SizeIs(1));
  // The controls for both are hidden, yet the request must still carry their fields beside the
  // changed battle member.
  EXPECT_TRUE(sent[0].fields.contains("guardian_id_arr"));
  EXPECT_TRUE(sent[0].fields.contains("familiar_id"));
}

// Each place of the party keeps its own lock: the locked one alone is drawn locked and says what opens it, and a tap
// on it says so too.
TEST_F(PartyEdit, EachPlaceIsLockedByItsOwnContentAlone) {
  // The type a place's widget takes when locked; drawnKnight reads type 0 as a place with a
  // knight.
  constexpr int Locked = 2;
  std::vector<std::string> toasts;
  UIManager::onToast().add([&](const std::string& text) { toasts.push_back(text); });
  const auto at = [](int slot) { return fmt::format("PartyEdit/slot{}", slot); };
  for (const int slot : {1, 3, 4, 5, 6}) {
    SCOPED_TRACE(slot);
    const auto content = PartyDataSet::GetSlotContentsType(slot);
    // Lives for one round of the loop, so each place's lock is gone before the next is set. The
    // page is reopened under it to be drawn with the lock in force.
    const LockedContent lock(content);
    UIManager::hide(UI::Type::PartyEdit);
    driver.wait(0.1);
    driver.open(UI::Type::PartyEdit);
    for (int other = 1; other <= PartyDataSet::MAX_PARTY; ++other)
      EXPECT_EQ(UITypeSetting(widget(at(other))).currentId() == Locked, other == slot) << other;
    EXPECT_EQ(ui::Text(widget(at(slot) + "/lockText")).get(), ContentsDataSet::GetLockMessage(content));
    // Drops what reopening the page may have announced, so that the tap's own toast is the only
    // one compared.
    toasts.clear();
    driver.tap(at(slot));
    EXPECT_THAT(toasts, ElementsAre(ContentsDataSet::GetLockToastMessage(content)));
  }
}

// A preset's name may be as long as its limit, with a letter beyond ASCII counted as two; one more is refused.
TEST_F(PartyEdit, APresetsNameMayBeAsLongAsItsLimit) {
  std::vector<std::string> toasts;
  const auto listener = UIManager::onToast().add([&](const std::string& text) { toasts.push_back(text); });
  driver.tap("PartyEdit/presetBtn");
  // The limit is 18: eleven plain letters and four accented ones make 11 + 4 * 2 = 19 and are
  // refused, though they are only 15 letters; with ten plain ones the sum is 18 and the name is
  // taken.
  const struct {
    std::string name;
    bool isTaken;
  } cases[] = {{std::string(18, 'a'), true},
               {std::string(11, 'x') + "\u00e9\u00e9\u00e9\u00e9", false},
               {std::string(10, 'x') + "\u00e9\u00e9\u00e9\u00e9", true}};
  for (const auto& c : cases) {
    toasts.clear();
    // The record of requests grows over the whole test, so each case counts only what it adds.
    const auto before = driver.network().sentTo("party/change_preset_name").size();
    driver.tap("PartyPreset/scroll/1/nameChangeBtn");
    driver.expect(UI::Type::CommonPopupChangeText);
    ui::Input(widget("CommonPopupChangeText/inputField")).set(c.name);
    driver.tap("CommonPopupChangeText/confirmBtn");
    driver.wait(0.5);
    EXPECT_EQ(driver.network().sentTo("party/change_preset_name").size() - before, c.isTaken ? 1u : 0u) << c.name;
    if (!c.isTaken) {
      EXPECT_THAT(toasts, ElementsAre(Locale::get("FORMATION.PRESET_TEXT_LENGTH_LIMIT"))) << c.name;
      // After a refusal the test puts the popup away itself, so that the next case starts from the
      // preset list.
      UIManager::hide(UI::Type::CommonPopupChangeText);
      driver.wait(0.3);
    }
  }
  // The listener writes to this test's local list, so it is removed before that list goes out of
  // scope.
  UIManager::onToast().remove(listener);
}

// An edit of the whole party redraws every place that now holds another knight or none, also one that takes over the
// knight of another place: a preset whose rows hold the saved knights one place on, auto set, and reset.
TEST_F(PartyEdit, AWholePartyEditShowsEachPlacesNewKnightWhereverItCameFrom) {
  const auto saved = savedHeroes();
  ASSERT_THAT(saved, testing::Each(testing::Ne(0)));
  std::set<std::string> looks;
  for (const int heroId : saved) looks.insert(knightLook(heroId));
  // If two knights looked alike, a place still drawing the old one could pass for redrawn.
  ASSERT_EQ(looks.size(), saved.size()) << "each knight looks its own";

  // Each row's knights move on by one place, its last to its first.
  auto moved = saved;
  const auto rowStart = moved.begin() + PartyDataSet::RANGE_POSITION.front() - 1;
  // Each rotation is to the left within one row: with places a, b, c the row becomes b, c, a, so
  // every place gets a knight that another place held.
  std::ranges::rotate(moved.begin(), moved.begin() + 1, rowStart);
  std::ranges::rotate(rowStart, rowStart + 1, moved.end());
  // Each call swaps, so the places already set stay right: from a, b, c, setting b in place 1
  // gives b, a, c, then c in place 2 gives b, c, a, and the last call changes nothing.
  for (int slotId = 1; const int heroId : moved) PartyUtil::SetPartyMember(Battle, slotId++, heroId);
  driver.tap("PartyEdit/presetBtn");
  driver.tap("PartyPreset/scroll/1/saveBtn");
  driver.tap("PartyPreset/closeBtn");
  // The moved order now lives only in the preset. Leaving and reopening brings back the saved
  // order, without which loading the preset would change nothing.
  driver.tap("PartyEdit/cancelBtn");
  driver.wait(0.5);
  driver.open(UI::Type::PartyEdit);
  ASSERT_EQ(PartyUtil::GetMemberList(Battle), saved);

  // The edits run in this order on one open page, each starting from what the one before it left.
  const struct {
    const char* name;
    std::function<void()> edit;
  } edits[] = {
      {"the preset",
       [&] {
         driver.tap("PartyEdit/presetBtn");
         driver.tap("PartyPreset/scroll/1/loadBtn");
         // A failed ASSERT in a lambda leaves only the lambda; the places are still compared
         // afterwards.
         ASSERT_EQ(PartyUtil::GetMemberList(Battle), moved);
       }},
      {"auto set", [&] { driver.tap("PartyEdit/autoSetBtn"); }},
      {"reset", [&] { driver.tap("PartyEdit/resetBtn"); }},
  };
  for (const auto& e : edits) {
    SCOPED_TRACE(e.name);
    e.edit();
    const auto heroes = PartyUtil::GetMemberList(Battle);
    for (int slotId = 1; slotId <= Party::SlotCount; ++slotId)
      EXPECT_EQ(drawnKnight(slotId), knightLook(heroes[slotId - 1])) << "place " << slotId;
  }
}
