/*
 * Tests the captain's page and what hangs on it: levels, reset, presets, equipment, traits, job,
 * awakening, promotion, costumes, the sanctuary and the promotion trials. Most tests set a value
 * in the server's document, load the client's copy from it in the same call, tap through the page,
 * and then compare the widgets, the requests sent, the server's document and the client's data.
 * CaptainPage works on the page alone, CaptainInBattle adds real battles, and one test restarts
 * the game on the same data folder. Prices and limits are mostly tried on both sides of their
 * edge.
 */
#include <filesystem>
#include <functional>

#include <unistd.h>

#include "base/Containers.h"
#include "base/Text.h"
#include "control/ui/UIManager.h"
#include "control/widgets/UITypeSetting.h"
#include "drive/Driver.h"
#include "engine/animation/Figure.h"
#include "engine/ui/FigureView.h"
#include "engine/ui/Markup.h"
#include "game/combat/flow/CombatLobbyMain.h"
#include "game/combat/flow/CombatMain.h"
#include "game/combat/flow/CombatStageState.h"
#include "game/combat/rules/CombatGroup.h"
#include "game/combat/rules/CombatStat.h"
#include "game/combat/rules/CombatUnit.h"
#include "game/combat/rules/CombatUnitInfo.h"
#include "game/data/CommonEnumUtil.h"
#include "game/data/captain/CaptainAwakening.h"
#include "game/data/captain/CaptainCombatData.h"
#include "game/data/captain/CaptainTraits.h"
#include "game/data/captain/CaptainView.h"
#include "game/data/captain/PlayerCaptain.h"
#include "game/data/captain/PlayerCaptainPreset.h"
#include "game/data/hero/HeroModel.h"
#include "game/data/player/PlayerInfo.h"
#include "game/data/player/PlayerResource.h"
#include "game/data_set/CaptainDataSet.h"
#include "game/data_set/ContentsDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/HeroListManager.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/SkillDataSet.h"
#include "game/logic/CaptainLogic.h"
#include "game/logic/PlayerLogic.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/BattleResult.h"
#include "game/screens/Hero.h"
#include "game/screens/Profile.h"
#include "sandbox/core/Call.h"
#include "sandbox/features/Rivals.h"
#include "support/Driving.h"
#include "support/Playing.h"
#include "support/Screens.h"
#include "util/CSave.h"
#include "util/Locale.h"
#include "util/MM.h"
#include "view/captain/PanelCaptainInfoAwaken.h"
#include "view/captain/UICaptainInfo.h"
#include "view/hero/HeroSamples.h"
#include "view/hero/StatPreview.h"

using testing::IsEmpty;
using UI::Type;

namespace {

// Starts a veteran's account but opens no page, because many tests must first change the captain
// that the page will show.
struct CaptainPage : testing::Test {
  CaptainPage() : driver({.veteran = true}) { driver.start(); }
  ~CaptainPage() override { EXPECT_THAT(driver.takeProblems(), IsEmpty()); }

  // Shows the page directly instead of through the menus, without the list of knights that the
  // test of the arrows passes.
  void open() {
    UIManager::show(Type::CaptainInfo, PageCaptainInfoScreen::MakeParam(nullptr, 1));
    driver.expect(Type::CaptainInfo);
  }

  /// A copy of one of the account's documents on the server.
  Json stored(std::string_view document) { return serverDocument(driver, document); }

  /// Awakens the captain on both sides, with pure stars to spend.
  void awaken(int pureStars) {
    driver.server().run([&](sandbox::Call& call) {
      call.state("player_captain").set("awake", 1).set("pure_star", pureStars);
      // Loads the client from the document just changed. Without it the server would know an
      // awakened captain and the page would still draw the old one.
      PlayerDataSet::setPlayerCaptain(call.state("player_captain"));
    });
  }

  /// The first two heroes that the veteran has among those the awakening's
  /// picker lists (three stars or more, by id), and their rows in the picker.
  static std::pair<std::vector<int>, std::vector<int>> awakeningMaterials() {
    // The picker itself is not asked. Its list is rebuilt here from the same rule, so a change of
    // that rule or of its order has to be made here too.
    auto offered =
        filtered(HeroListManager::ActiveHeroModelList(), [](const auto& model) { return model->base_grade >= 3; });
    // The position in this order is the row's number in the picker.
    sortBy(offered, [](const auto& model) { return model->id; });
    std::vector<int> materials, rows;
    for (int row = 0; row < countOf(offered) && materials.size() < 2; ++row) {
      // A hero the player lacks is passed over but still takes up a row. With ids 11, 12 and 13
      // offered and 12 not owned, the result is materials 11 and 13 in rows 0 and 2. Fewer than
      // two owned heroes give shorter lists, which is why callers check the size.
      if (!HeroDataSet::getHero(offered[row]->id)) continue;
      materials.push_back(offered[row]->id);
      rows.push_back(row);
    }
    return {materials, rows};
  }

  // Read from the server's document, so it changes only once a purchase has gone through there,
  // whatever the page already shows.
  int serverLevel() { return stored("player_captain")["level"].asInt(); }
  // Counts from the driver's start, so tests compare with totals and not with steps.
  int levelRequests() { return static_cast<int>(driver.network().sentTo("captain/level_up").size()); }

  drive::Driver driver;
};

}  // namespace

// Tries the button with a tap, a short hold and a long hold. The switch from a tap to the popup
// lies somewhere between 1.4 and 1.7 seconds.
TEST_F(CaptainPage, ATapBuysOneLevelAndAHoldOffersManyWithoutBuyingOneMore) {
  open();
  const int start = serverLevel();
  driver.tap("CaptainInfo/levelUpBtn");
  driver.wait(0.5);
  EXPECT_EQ(serverLevel(), start + 1);
  driver.expectText("CaptainInfo/levelUpPanel/levelText", fmt::format("Lv. {}", start + 1));

  driver.hold("CaptainInfo/levelUpBtn", 1.4);
  driver.wait(0.5);
  EXPECT_EQ(serverLevel(), start + 2) << "a short hold is a tap";

  driver.hold("CaptainInfo/levelUpBtn", 1.7);
  driver.expect(Type::CaptainInfoLevelup);
  // Two requests so far, from the tap and from the short hold. A third would mean that letting go
  // of the button had also counted as a tap.
  EXPECT_EQ(levelRequests(), 2) << "the release after the popup opened buys nothing";
  // The minimum is one level and plus makes it two, so the confirmation takes the captain from
  // start + 2 to start + 4.
  driver.tap("CaptainInfoLevelup/countSlider/minBtn");
  driver.tap("CaptainInfoLevelup/countSlider/plusBtn");
  driver.tap("CaptainInfoLevelup/confirmBtn");
  driver.wait(0.5);
  EXPECT_EQ(serverLevel(), start + 4);
  EXPECT_EQ(PlayerDataSet::GetPlayerCaptain()->level, start + 4);
  driver.expectText("CaptainInfo/levelUpPanel/levelText", fmt::format("Lv. {}", start + 4));
}

// The message about a changed captain is sent when the page closes, and only if something changed
// while it was open.
TEST_F(CaptainPage, TheReportOfAChangeComesOnceAndOnlyAfterAChange) {
  int changes = 0;
  // Declared after the counter, so it is destroyed first and the callback cannot run on a counter
  // that is gone.
  MM::Subscriptions counting;
  counting.add(MM::Key::CaptainChange, [&] { ++changes; });
  open();
  driver.back();
  driver.wait(0.3);
  EXPECT_EQ(changes, 0);

  open();
  driver.tap("CaptainInfo/levelUpBtn");
  driver.tap("CaptainInfo/levelUpBtn");
  driver.wait(0.5);
  driver.back();
  driver.wait(0.3);
  // Two levels were bought, but both belong to one visit to the page, so one report covers them.
  EXPECT_EQ(changes, 1);
}

// Compares three figures that must agree: the refund computed here, the one in the question and
// the one that arrives.
TEST_F(CaptainPage, AResetGivesTheLevelsBackForCash) {
  driver.server().run([](sandbox::Call& call) {
    // Starting with no magicite keeps the refund from being mixed with an earlier balance.
    call.state("player_resource").set("magicite", "0");
    PlayerDataSet::SetPlayerResource(call.state("player_resource"));
  });
  open();
  const Json before = stored("player_resource");
  // The question says what comes back: the magicite that every level so far cost.
  const BBNumber refund = HeroDataSet::GetDiffLevelUpCost(1, serverLevel() - 1);
  driver.tap("CaptainInfo/resetBtn");
  EXPECT_EQ(textOf("CommonPopupPay/messageText"),
            Locale::getValue("CAPTAIN.LEVELUP.RESET.NOTICE",
                             " " + ResultItemUtil::getAmountStr(ResultItem::Target::Magicite, refund)));
  driver.tap("CommonPopupPay/confirmBtn");
  driver.expect(Type::RewardList);
  EXPECT_EQ(serverLevel(), 1);
  driver.expectText("CaptainInfo/levelUpPanel/levelText", "Lv. 1");
  const BBNumber gained = BBNumber(stored("player_resource")["magicite"].text()) - BBNumber(before["magicite"].text());
  // Compared in their short written form, since the stored balance has gone through text on its
  // way.
  EXPECT_EQ(gained.toSimpleString(), refund.toSimpleString()) << "as the question said";

  driver.tap("RewardList/closeBtn");
  // The captain is at level 1 by now, so there is nothing left to give back.
  driver.tap("CaptainInfo/resetBtn");
  driver.wait(0.3);
  EXPECT_EQ(driver.network().sentTo("captain/reset_level").size(), 1u) << "level 1 sends nothing";
  EXPECT_FALSE(UIManager::isActive(Type::CommonPopupPay)) << "nor asks for the cash";
}

// The veteran's first preset wears three pieces and the second none, and the two differ in role, so in skill.
TEST_F(CaptainPage, APresetChosenOnThePageReachesTheTabOnShow) {
  // Names a preset's skill by its icon, because the icon is what the page shows of it.
  const auto skillOf = [](int presetId) {
    return SkillDataSet::GetCombatSkillIcon(CaptainDataSet::GetPlayerPreset(presetId)->GetCombatSkillModel()->id).key();
  };
  // The test tells presets apart by this difference; with equal icons, a tab that failed to follow
  // the choice would still pass.
  ASSERT_NE(skillOf(1), skillOf(2));
  const auto shownSkill = [](std::string_view panel) {
    return ui::Image(widget(fmt::format("CaptainInfo/{}/skillBtn", panel))).get().key();
  };
  const auto wearsWeapon = [](std::string_view slots) {
    return widget(fmt::format("CaptainInfo/{}/Weapon/objMount", slots)).isShown();
  };
  // Each tab brings its own check, which takes the number of the preset that should be in sight.
  const struct {
    const char* tab;
    std::function<void(int presetId)> expectShows;
  } tabs[] = {
      {"LevelUp",
       [&](int presetId) {
         // Preset 1 wears a weapon and preset 2 does not, so the weapon's mark shows which preset
         // the slots belong to.
         EXPECT_EQ(shownSkill("levelUpPanel"), skillOf(presetId));
         EXPECT_EQ(wearsWeapon("levelUpPanel/equipSlots"), presetId == 1);
       }},
      {"Equip",
       [&](int presetId) {
         EXPECT_EQ(wearsWeapon("equipPanel/mountSlots"), presetId == 1);
         EXPECT_EQ(widget("CaptainInfo/slotEquipList/slot0/objMount").isShown(), presetId == 1);
       }},
      {"Awaken", [&](int presetId) { EXPECT_EQ(shownSkill("awakenPanel"), skillOf(presetId)); }},
  };
  // Changes the preset the way a player does, through the preset popup, while the tab under test
  // stays open behind it.
  const auto choose = [&](int presetId) {
    driver.tap("CaptainInfo/presetBtn");
    driver.expect(Type::CaptainInfoPreset);
    driver.tap(fmt::format("CaptainInfoPreset/slot{}/selectToggle", presetId));
    driver.tap("CaptainInfoPreset/confirmBtn");
    driver.wait(0.3);
    driver.expectText("CaptainInfo/presetIdText", std::to_string(presetId));
  };
  open();
  for (const auto& [tab, expectShows] : tabs) {
    SCOPED_TRACE(tab);
    driver.tap(fmt::format("CaptainInfo/tabs/{}", tab));
    expectShows(1);
    choose(2);
    expectShows(2);
    // Going back to preset 1 tests the opposite direction and also leaves the next tab the start
    // that it expects.
    choose(1);
    expectShows(1);
  }
}

// The mark of the piece worn, and the lock of one not owned, cover neither of its element marks: the frame's, at a
// corner, and the one that its picture carries at its lower right.
TEST_F(CaptainPage, TheWornMarkAndTheLockLeaveThePiecesElementInSight) {
  open();
  driver.tap("CaptainInfo/tabs/Equip");
  // The first slot holds the worn piece and the second one that is not owned, so each shows the
  // mark paired with it.
  for (const auto& [slot, mark] : {std::pair{"slot0", "objMount"}, std::pair{"slot1", "lockIcon"}}) {
    SCOPED_TRACE(mark);
    const auto at = [&](std::string_view name) {
      return widget(fmt::format("CaptainInfo/slotEquipList/{}/{}", slot, name));
    };
    ASSERT_TRUE(at(mark).isShown());
    const engine::Rect badge = at(mark).bounds(), picture = at("slotBase/equipIcon").bounds();
    // The lower right quarter of the picture: one at 100, 100 with sides of 80 gives the square
    // from 140, 140 with sides of 40.
    const engine::Rect pictureMark{picture.x + picture.width / 2, picture.y + picture.height / 2, picture.width / 2,
                                   picture.height / 2};
    EXPECT_FALSE(overlap(badge, at("slotBase/attributeIcon").bounds()));
    EXPECT_FALSE(overlap(badge, pictureMark));
  }
}

// Takes the worn weapon off and puts it back on, checking after each step that the page and the
// server agree.
TEST_F(CaptainPage, TheEquipmentTabTakesOffAndPutsOnAPieceOfThePreset) {
  open();
  driver.tap("CaptainInfo/tabs/Equip");
  EXPECT_TRUE(widget("CaptainInfo/mountSlots/Weapon/objMount").isShown());
  EXPECT_TRUE(widget("CaptainInfo/slotEquipList/slot0/objMount").isShown()) << "the veteran wears piece 10";
  EXPECT_FALSE(widget("CaptainInfo/slotEquipList/slot1/objMount").isShown());

  driver.tap("CaptainInfo/slotEquipList/slot0");
  driver.expect(Type::CaptainEquipInfo);
  EXPECT_FALSE(widget("CaptainEquipInfo/mountBtn").isShown());
  driver.tap("CaptainEquipInfo/unmountBtn");
  driver.wait(0.5);
  // Zero stands for an empty slot. The first element is preset 1, the one that the page was opened
  // on.
  EXPECT_EQ(stored("player_captain_preset").elements().front()["weapon"].asInt(), 0);
  EXPECT_FALSE(widget("CaptainInfo/mountSlots/Weapon/objMount").isShown());
  EXPECT_FALSE(widget("CaptainInfo/slotEquipList/slot0/objMount").isShown());

  driver.tap("CaptainInfo/slotEquipList/slot0");
  driver.tap("CaptainEquipInfo/mountBtn");
  driver.wait(0.5);
  EXPECT_EQ(stored("player_captain_preset").elements().front()["weapon"].asInt(), 10);
  // The client's preset is checked too, since the battle and the other tabs read it and not the
  // server's document.
  EXPECT_EQ(CaptainDataSet::GetPlayerPreset(1)->equipDic.at(Morvek::EquipPart::Weapon), 10);

  driver.tap("CaptainInfo/slotEquipList/slot1");
  EXPECT_FALSE(widget("CaptainEquipInfo/mountBtn").isShown()) << "a piece that the captain lacks";
  EXPECT_FALSE(widget("CaptainEquipInfo/unmountBtn").isShown());
}

// Opens a rival's profile as a real answer from the server delivers it, then tries the friend
// request and the party's power.
TEST_F(CaptainPage, AnotherPlayersProfileShowsHisNameAsWrittenAndTakesOneFriendRequest) {
  // A rival whose name contains markup, so the popup must show the tags as characters and not
  // colour the name.
  const int rivalId = sandbox::FirstRivalId + 9;  // named like a colour tag
  PlayerLogic::GetPlayerInfo(rivalId, [](Ref<PlayerInfo> info) {
    // The last argument asks for an editable profile; the popup must refuse that for a player
    // other than oneself.
    UIManager::show(Type::UserInfoPopup, PopupUserInfoScreen::MakeParam(info, true));
  });
  driver.expect(Type::UserInfoPopup);
  driver.expectText("UserInfoPopup/nameText", "<color=#ff0000>Squall</color>");
  EXPECT_FALSE(widget("UserInfoPopup/editBtn").isShown()) << "not the player's own, whatever the opener asked";

  driver.tap("UserInfoPopup/addFriendBtn");
  // Gives the first request time to be answered, so the second tap finds it pending and not still
  // on its way.
  driver.wait(0.5);
  driver.tap("UserInfoPopup/addFriendBtn");
  driver.wait(0.5);
  EXPECT_EQ(driver.network().sentTo("friend/send_request").size(), 1u) << "the second tap meets the pending request";
  // Another party's tab is chosen first, and its power must then be a real value and not zero.
  driver.tap("UserInfoPopup/partyTabs/Arena");
  driver.tap("UserInfoPopup/curPartyInfoBtn");
  driver.expect(Type::CaptainInfoBattlePower);
  EXPECT_NE(textOf("CaptainInfoBattlePower/battlePowerText"), "0");
  const Json sent = stored("send_friend_request");
  ASSERT_EQ(sent.elements().size(), 1u);
  EXPECT_EQ(sent.elements().front()["player_id"].asInt(), rivalId);
}

// Buys a preset, renames it and chooses it again, once by its toggle's neighbour and once by its
// name.
TEST_F(CaptainPage, ABoughtPresetIsRenamedAndViewedWithItsNameAsTyped) {
  open();
  driver.tap("CaptainInfo/presetBtn");
  driver.expect(Type::CaptainInfoPreset);
  // The veteran has three; the next free one is the only one for sale.
  const int next = PlayerDataSet::GetPlayerCaptain()->preset_count + 1;
  driver.tap(fmt::format("CaptainInfoPreset/slot{}/unlockBtn", next + 1));
  driver.wait(0.3);
  EXPECT_TRUE(driver.network().sentTo("captain/preset_buy").empty()) << "presets are bought in order";

  driver.tap(fmt::format("CaptainInfoPreset/slot{}/unlockBtn", next));
  driver.tap("CommonPopupPay/confirmBtn");
  driver.wait(0.5);
  EXPECT_EQ(stored("player_captain")["preset_count"].asInt(), next);
  ASSERT_TRUE(CaptainDataSet::GetPlayerPreset(next));
  // Whatever its number, every owned row sets its icons at one place.
  const float iconsAt = widget("CaptainInfoPreset/slot1/roleImage").bounds().x;
  for (int slot = 2; slot <= next; ++slot)
    EXPECT_EQ(widget(fmt::format("CaptainInfoPreset/slot{}/roleImage", slot)).bounds().x, iconsAt) << slot;

  driver.tap(fmt::format("CaptainInfoPreset/slot{}/editNameBtn", next));
  driver.expect(Type::CommonPopupChangeText);
  // White space of any script is no name.
  const ui::Input field = widget("CommonPopupChangeText/inputField");
  const std::string shown = field.value();
  std::vector<std::string> toasts;
  const auto listener = UIManager::onToast().add([&](const std::string& text) { toasts.push_back(text); });
  // Beyond the plain space and tab these include the ideographic space, the no-break space, the
  // thin space and the Hangul filler. The filler counts as a letter in Unicode, so a plain test
  // for white space would let it through.
  for (const char* blank : {" \t", "\u3000\u00a0", "\u3164\u2009"}) {
    field.set(blank);
    driver.tap("CommonPopupChangeText/confirmBtn");
    driver.wait(0.2);
  }
  UIManager::onToast().remove(listener);
  // An expectation on each element also holds for an empty list, so the count of three below is
  // needed as well.
  EXPECT_THAT(toasts, testing::Each(Locale::get("COMMON.ENTER_TEXT_TOAST")));
  EXPECT_EQ(toasts.size(), 3u);
  EXPECT_TRUE(driver.network().sentTo("captain/preset_name_change").empty());
  // The field still holds the last blank, so the name it started with is put back before typing at
  // its end.
  field.set(shown);
  driver.tap("CommonPopupChangeText/inputField");
  driver.type("<b>");  // after the name shown, which the field starts with
  driver.tap("CommonPopupChangeText/confirmBtn");
  driver.wait(0.5);
  const std::string name = CaptainDataSet::GetPlayerPreset(next)->name;
  EXPECT_TRUE(name.ends_with("<b>")) << name;
  // The bought preset was added last, so it is the last element of the server's list.
  EXPECT_EQ(stored("player_captain_preset").elements().back()["name"].text(), name);
  // A rename has the page view the renamed preset.
  driver.expectText("CaptainInfo/presetNameText", name);
  driver.expectText("CaptainInfo/presetIdText", std::to_string(next));

  driver.tap("CaptainInfoPreset/slot1/selectToggle");
  driver.tap("CaptainInfoPreset/confirmBtn");
  driver.wait(0.3);
  driver.expectText("CaptainInfo/presetIdText", "1");

  // A row's name chooses it too.
  driver.tap("CaptainInfo/presetBtn");
  driver.expect(Type::CaptainInfoPreset);
  driver.tap(fmt::format("CaptainInfoPreset/slot{}/nameBtn", next));
  driver.tap("CaptainInfoPreset/confirmBtn");
  driver.wait(0.3);
  driver.expectText("CaptainInfo/presetIdText", std::to_string(next));
}

// Spends four stars over two tiers, with one attempt to save that must fail on the way.
TEST_F(CaptainPage, TraitPointsAreSpentWithinTheStarsAndSavedInTheirOrder) {
  awaken(4);
  open();
  driver.tap("CaptainInfo/traitBtn");
  driver.expect(Type::CaptainInfoTrait);
  driver.expectText("CaptainInfoTrait/pureStarText", "0/4");
  // Each button acts on the selected trait. With none selected, all four must leave the count at
  // zero.
  for (const auto* button : {"addBtn", "maxBtn", "minBtn", "minusBtn"})
    driver.tap(fmt::format("CaptainInfoTrait/{}", button));
  driver.expectText("CaptainInfoTrait/pureStarText",
                    "0/4");  // nothing is selected

  // Tier 2 is edited before tier 1 on purpose: the request lists traits in the order of their
  // first editing, not by tier.
  driver.tap("CaptainInfoTrait/tiers/2/traits/trait0");
  driver.tap("CaptainInfoTrait/addBtn");
  driver.tap("CaptainInfoTrait/tiers/1/traits/trait1");
  driver.tap("CaptainInfoTrait/addBtn");
  driver.expectText("CaptainInfoTrait/pureStarText", "2/4");
  driver.tap("CaptainInfoTrait/confirmBtn");
  driver.wait(0.3);
  EXPECT_TRUE(driver.network().sentTo("captain/trait_save").empty()) << "tier 1 holds too few for tier 2";

  // The trait in tier 1 holds one star and two are free, so it ends with three and the count with
  // 4/4.
  driver.tap("CaptainInfoTrait/maxBtn");
  driver.expectText("CaptainInfoTrait/pureStarText", "4/4");
  driver.tap("CaptainInfoTrait/tiers/1/traits/trait0");
  driver.tap("CaptainInfoTrait/addBtn");
  driver.expectText("CaptainInfoTrait/pureStarText",
                    "4/4");  // every star is spent
  driver.tap("CaptainInfoTrait/confirmBtn");
  driver.wait(0.5);
  const auto sent = driver.network().sentTo("captain/trait_save");
  ASSERT_EQ(sent.size(), 1u);
  // Each entry is a trait's id and its level: trait 3 at level 1 was edited first, and trait 2 at
  // level 3 after it.
  EXPECT_EQ(sent.front().fields.find("trait_str")->second, "3_1 2_3") << "in the order of first editing";
  // The server also keeps the stars per tier: three in the first, one in the second and none in
  // the other three.
  EXPECT_EQ(stored("player_captain_preset").elements().front()["trait_pure_star"].text(), "3 1 0 0 0");
  EXPECT_EQ(CaptainDataSet::GetPlayerPreset(1)->GetTraitPureStar(2), 1);
  // The trait tapped when no star was left must not appear, so two traits are saved and not three.
  EXPECT_EQ(CaptainDataSet::GetPlayerTraitList(1).size(), 2u);
}

// Awakened, the captain has the job and trait buttons on the right, clear of
// the arrows to the knights, and the notice of a new element rides on the
// button that opens the job, not on the role's text.
TEST_F(CaptainPage, AnAwakenedCaptainsButtonsStandClearOfTheArrows) {
  // No stars are needed; being awakened is what brings up the job and trait buttons.
  awaken(0);
  CSave::SetBool(PlayerCaptainPreset::ATTRIBUTE_NOTICE_KEY, true);
  // The page gets a list of knights this time, since the arrows lead to them.
  UIManager::show(Type::CaptainInfo, PageCaptainInfoScreen::MakeParam(HeroSamples::everyone(), 1));
  driver.expect(Type::CaptainInfo);
  driver.wait(0.5);
  shot("captain_awakened");
  // A round button's caption hangs below its foot.
  constexpr float Caption = 20;
  for (const auto* arrow : {"heroLeftBtn", "heroRightBtn"}) {
    ASSERT_TRUE(widget(fmt::format("CaptainInfo/{}", arrow)).isShown());
    for (const auto* button : {"presetBtn", "jobChangeBtn", "traitBtn", "jobInfoBtn", "nameText"}) {
      auto area = widget(fmt::format("CaptainInfo/{}", button)).bounds();
      // Grows the area downwards only, because the caption lies below the button. Without it an
      // arrow could cover the caption and still pass.
      area.height += Caption;
      EXPECT_FALSE(overlap(widget(fmt::format("CaptainInfo/{}", arrow)).bounds(), area))
          << arrow << " covers " << button;
    }
  }
  EXPECT_TRUE(widget("CaptainInfo/jobChangeBtn").flag("redDot"));
  EXPECT_FALSE(widget("CaptainInfo/jobInfoBtn").flag("redDot"));
}

// A stage's stars show each grade that it met, each in its own place, and no other.
TEST_F(CaptainPage, AStagesStarsShowEachGradeThatItMetAndNoOther) {
  const Json stages =
      Json::parse(R"([{"stage": 1, "grade_clear_1": true, "grade_clear_2": false, "grade_clear_3": true}])");
  // Replaces the whole document on the server, and the next line hands the same list to the
  // client, so opening the page cannot bring back other stages.
  driver.server().run([&](sandbox::Call& call) { call.state("player_captain_awaken_battle_stage") = stages; });
  CaptainDataSet::SetPlayerAwakenBattleStageList(stages);
  driver.open(Type::CaptainAwakenBattle);
  driver.wait(1);
  driver.tap("CaptainAwakenBattle/stageScroll/0");
  driver.expectText("CaptainAwakenBattle/currentStageText", "Stage 1");
  // The second grade is the one not met. A gap in the middle shows that the stars are not simply
  // filled from the left by their number.
  const bool shown[] = {true, false, true};
  for (int grade = 1; grade <= 3; ++grade) {
    EXPECT_EQ(widget(fmt::format("CaptainAwakenBattle/pureStarObj/pureStar{}", grade)).isShown(), shown[grade - 1])
        << grade;
  }
}

// The sanctuary's list locks every stage beyond the next one to clear, and only those: the page opens on the next
// one, which can be fought, and the one after it is the first locked.
TEST_F(CaptainPage, TheSanctuarysListLocksTheStagesBeyondTheNextToClear) {
  // Tried with nothing cleared and with three stages cleared, so that the edge is seen at the
  // start of the list and further in.
  for (const int best : {0, 3}) {
    driver.server().run([&](sandbox::Call& call) {
      call.state("player_captain_awaken_battle").set("best_stage", best);
      CaptainDataSet::SetPlayerAwakenBattle(call.state("player_captain_awaken_battle"));
    });
    driver.open(Type::CaptainAwakenBattle);
    driver.wait(1);
    driver.expectText("CaptainAwakenBattle/currentStageText", fmt::format("Stage {}", best + 1));
    // Covers the next stage and the two after it. With 3 cleared, stage 4 is open and stages 5 and
    // 6 are locked; their rows are numbered from 0, so stage 4 is row 3.
    for (int stage = best + 1; stage <= best + 3; ++stage) {
      const std::string row = fmt::format("CaptainAwakenBattle/stageScroll/{}", stage - 1);
      EXPECT_EQ(widget(row).number("look"), stage > best + 1 ? 1 : 0) << "stage " << stage << " after " << best;
      driver.tap(row);
      EXPECT_EQ(widget("CaptainAwakenBattle/battleStartBtn").flag("available"), stage <= best + 1)
          << "stage " << stage << " after " << best;
      EXPECT_TRUE(widget("CaptainAwakenBattle/pureSoulRewardBtn").flag("available")) << "its first clear is ahead";
    }
    if (best > 0) {
      // A cleared stage stays open, and its first clear is behind it.
      ui::Display::wheel(widget("CaptainAwakenBattle/stageScroll").bounds().center(), -3);
      driver.wait(0.5);
      const std::string row = fmt::format("CaptainAwakenBattle/stageScroll/{}", best - 1);
      EXPECT_EQ(widget(row).number("look"), 0);
      driver.tap(row);
      driver.expectText("CaptainAwakenBattle/currentStageText", fmt::format("Stage {}", best));
      // The battle can be repeated, but the reward of the first clear is no longer offered.
      EXPECT_TRUE(widget("CaptainAwakenBattle/battleStartBtn").flag("available"));
      EXPECT_FALSE(widget("CaptainAwakenBattle/pureSoulRewardBtn").flag("available"));
    }
    UIManager::hide(Type::CaptainAwakenBattle);
    driver.wait(0.3);
  }
}

// The list opens at its top while the stage to clear next fits there, and scrolls only to bring a later one in sight.
TEST_F(CaptainPage, TheSanctuarysListShowsItsFirstStageWhileTheNextToClearFitsBesideIt) {
  const int stages = countOf(CaptainDataSet::GetAwakenBattleStageModelList());
  // Needs a list long enough that its first and its last stage cannot both be in sight.
  ASSERT_GE(stages, 8);
  // After stage 1 the next one sits right below it. After the last but one, the next is the final
  // stage, far from the top.
  for (const int best : {1, stages - 1}) {
    driver.server().run([&](sandbox::Call& call) {
      call.state("player_captain_awaken_battle").set("best_stage", best);
      CaptainDataSet::SetPlayerAwakenBattle(call.state("player_captain_awaken_battle"));
    });
    driver.open(Type::CaptainAwakenBattle);
    driver.wait(1);
    const ui::Node list = widget("CaptainAwakenBattle/stageScroll");
    // A row counts only when it lies wholly inside the list. One that cannot be found counts as
    // out of sight, which is checked before its bounds are read.
    const auto inSight = [&](int stage) {
      const ui::Node row = list.find(std::to_string(stage - 1));
      return row && row.isShown() && ui::Display::holds(list.bounds(), row.bounds());
    };
    EXPECT_TRUE(inSight(best + 1)) << "the next to clear, after " << best;
    // In sight for the first case and scrolled away for the second, so the list must stay in one
    // and move in the other.
    EXPECT_EQ(inSight(1), best == 1) << "the first, after " << best;
    UIManager::hide(Type::CaptainAwakenBattle);
    driver.wait(0.3);
  }
}

// The result of a sanctuary battle marks each grade as met in that battle, met before, or not met.
TEST_F(CaptainPage, AnAwakeningResultMarksEachGradeMetNowMetBeforeOrNot) {
  CaptainDataSet::SetPlayerAwakenBattleStageList(
      Json::parse(R"([{"stage": 1, "grade_clear_1": true, "grade_clear_2": false, "grade_clear_3": true}])"));
  // Tells the data set that stage 1 was just fought and that grade 3 was met in it. The list set
  // above already includes that result, so grade 1 is left as the one met earlier.
  CaptainDataSet::AfterAwakenBattle(1, {}, "3");
  UIManager::show(Type::BattleResultCaptainAwakenBattle, BattleResultScreen::makeParam(true));
  driver.wait(0.5);
  // Look 2 is a grade met before, 0 one not met and 1 one met in this battle.
  const int looks[] = {2, 0, 1};
  for (int grade = 1; grade <= 3; ++grade) {
    EXPECT_EQ(widget(fmt::format("BattleResultCaptainAwakenBattle/pureStarTypes/star{}", grade)).number("look"),
              looks[grade - 1])
        << grade;
  }
}

// The sanctuary lets the lounge show around it, but its stages lie in a hollow
// of their own: what shows between two rows is that hollow all along the gap,
// not the knights behind.
TEST_F(CaptainPage, TheSanctuarysStagesHideTheLoungeBetweenTheirRows) {
  driver.open(Type::CaptainAwakenBattle);
  driver.wait(1);
  const auto first = widget("CaptainAwakenBattle/stageScroll/0").bounds();
  const auto second = widget("CaptainAwakenBattle/stageScroll/1").bounds();
  // Halfway between the foot of the first row and the head of the second: 120 and 130 give 125.
  const float gap = (first.y + first.height + second.y) / 2;
  // Without a gap between the rows the samples below would be taken from the rows themselves.
  ASSERT_LT(first.y + first.height, second.y);
  // Drawn now, so that the colours read next belong to the screen as it stands.
  ui::Display::draw();
  // The middle of the gap serves as reference. The knights behind would give differing colours
  // along the line, while the hollow gives one.
  const auto hollow = ui::Display::shownAt({first.x + first.width / 2, gap});
  for (float x = first.x + 10; x < first.x + first.width - 10; x += 10) {
    EXPECT_EQ(ui::Display::shownAt({x, gap}), hollow) << "at " << x;
  }
}

// The first request is made to fail, which separates the two effects: the notice ends with the
// asking, but the job changes only with the answer.
TEST_F(CaptainPage, AJobChangeTakesTheChosenRoleAndElementAndEndsTheNoticeOnceAsked) {
  awaken(0);
  CSave::SetBool(PlayerCaptainPreset::ATTRIBUTE_NOTICE_KEY, true);
  open();
  driver.tap("CaptainInfo/jobChangeBtn");
  driver.expect(Type::CaptainInfoJob);
  driver.tap("CaptainInfoJob/roleToggles/Tanker");
  driver.tap("CaptainInfoJob/attributeToggles/Water");
  // Applies to the first confirmation; the second one, after the error popup is closed, goes
  // through.
  driver.network().fail("captain/job_change", 406);
  driver.tap("CaptainInfoJob/confirmBtn");
  driver.wait(0.5);
  EXPECT_FALSE(CSave::GetBool(PlayerCaptainPreset::ATTRIBUTE_NOTICE_KEY)) << "asking is seeing the notice";
  driver.tap("SystemPopup/yesBtn");

  // The popup still holds the chosen role and element after the failure, so Confirm alone sends
  // them again.
  driver.tap("CaptainInfoJob/confirmBtn");
  driver.wait(0.5);
  const Json preset = stored("player_captain_preset").elements().front();
  EXPECT_EQ(preset["role"].text(), "Tanker");
  EXPECT_EQ(preset["attribute"].text(), "Water");
  driver.expectText("CaptainInfo/roleText", "Tank");
  driver.expectText("CaptainInfo/attributeText", "Water");
}

// An element counts in the bonuses that are given to units of that element, so the popup shows what the chosen job
// makes of attack and health, and names what the element brings, before Confirm; the tab in sight follows a job or
// traits saved at once, and traits saved unchanged are not sent.
TEST_F(CaptainPage, TheJobPopupShowsWhatTheJobBringsAndTheTabFollowsJobAndTraitsAtOnce) {
  // One star, which the trait further down will use.
  awaken(1);
  open();
  // Computes the attack from the client's captain, preset and traits as they are at the moment of
  // the call. Called again after each save, it gives the value that the tab should have followed
  // to.
  const auto shownAtk = [] {
    const auto data = makeRef<CaptainCombatData>(PlayerDataSet::GetPlayerCaptain(), CaptainDataSet::GetPlayerPreset(1),
                                                 CaptainDataSet::GetPlayerTraitList(1));
    return data->CalcBaseAtk(PlayerDataSet::GetPlayerCaptain()->level);
  };
  const BBNumber before = shownAtk();
  driver.tap("CaptainInfo/jobChangeBtn");
  driver.expect(Type::CaptainInfoJob);
  driver.tap("CaptainInfoJob/attributeToggles/Water");
  // Kept now, because the text changes with the next toggle; it is compared later with what the
  // saved job really gave.
  const std::string atkChange = driver.textOf("CaptainInfoJob/atkText");
  const std::string bonus = driver.textOf("CaptainInfoJob/elementBonusText");
  EXPECT_THAT(bonus, testing::HasSubstr(Locale::get("CAPTAIN.JOB_SOURCE_PROMOTIONS")));
  EXPECT_THAT(bonus, testing::HasSubstr("Water"));
  EXPECT_TRUE(driver.isShown("CaptainInfoJob/elementBonusText"));
  driver.tap("CaptainInfoJob/attributeToggles/Normal");
  EXPECT_FALSE(driver.isShown("CaptainInfoJob/elementBonusText")) << "no element, nothing that one brings";
  // The element chosen here is the one that the captain already has, so the value before and the
  // value after must be equal.
  EXPECT_THAT(driver.textOf("CaptainInfoJob/atkText"),
              testing::EndsWith(fmt::format("{0} → {0}", before.toDmgString())));

  driver.tap("CaptainInfoJob/attributeToggles/Water");
  driver.tap("CaptainInfoJob/confirmBtn");
  driver.wait(0.5);
  const BBNumber water = shownAtk();
  EXPECT_NE(water, before);
  // The popup promised this change before Confirm, and the attack computed after the save must
  // keep the promise.
  EXPECT_THAT(atkChange, testing::EndsWith(fmt::format("{} → {}", before.toDmgString(), water.toDmgString())));
  // The value goes through the same rounding for display that the page uses, or the texts could
  // differ although the numbers agree.
  driver.expectText("CaptainInfo/atkStat/valueText",
                    CommonEnumUtil::getStatStr(StatType::Atk, StatPreview::asShown(water)));

  driver.tap("CaptainInfo/traitBtn");
  driver.expect(Type::CaptainInfoTrait);
  driver.tap("CaptainInfoTrait/tiers/1/traits/trait0");  // attack
  driver.tap("CaptainInfoTrait/addBtn");
  driver.tap("CaptainInfoTrait/confirmBtn");
  driver.wait(0.5);
  // The trait raises attack, so a tab still showing the job's value alone would be found out by
  // the text below.
  const BBNumber trained = shownAtk();
  EXPECT_GT(trained, water);
  driver.expectText("CaptainInfo/atkStat/valueText",
                    CommonEnumUtil::getStatStr(StatType::Atk, StatPreview::asShown(trained)));

  std::vector<std::string> toasts;
  const auto listener = UIManager::onToast().add([&](const std::string& text) { toasts.push_back(text); });
  driver.tap("CaptainInfoTrait/confirmBtn");
  driver.wait(0.5);
  UIManager::onToast().remove(listener);
  // Still the one request from the first save: confirming the same traits again is answered on the
  // spot with a toast.
  EXPECT_EQ(driver.network().sentTo("captain/trait_save").size(), 1u);
  EXPECT_THAT(toasts, testing::ElementsAre(Locale::get("CAPTAIN.TRAIT_UNCHANGED")));
}

// The player's level, which the bosses raise, and the captain's own, which magicite buys, never read alike.
TEST_F(CaptainPage, ThePlayersLevelAndTheCaptainsAreToldApart) {
  driver.tap("BottomMenu/homeBtn");
  driver.expectText("Home/userLevelText", fmt::format("Player Lv. {}", PlayerDataSet::getPlayer()->level));
  open();
  driver.expectText("CaptainInfo/levelUpPanel/levelText",
                    fmt::format("Lv. {}", PlayerDataSet::GetPlayerCaptain()->level));
}

// Builds on the fixture that plays, which supplies waitForStage, battle() and sentCount; it shares
// no code with CaptainPage, so it has its own stored().
struct CaptainInBattle : PlayingTest {
  Json stored(std::string_view document) { return serverDocument(driver, document); }

  /// Into the promotion trials' lounge with the second trial cleared, at grade 3 and two pure souls short of the next.
  void enterTrialsAfterTheSecond() {
    // The stage must be running before the account is changed and the lobby replaces it.
    waitForStage();
    driver.server().run([](sandbox::Call& call) {
      Json& captain = call.state("player_captain").set("grade", 3).set("clear_promote_battle", 2);
      call.state("player_resource").set("pure_soul", 2);
      PlayerDataSet::setPlayerCaptain(captain);
      PlayerDataSet::SetPlayerResource(call.state("player_resource"));
    });
    // Names the lobby's mode, the party that will fight and the screen to open there.
    CombatLobbyMain::EnterLobby(CombatLobbyMain::MakeBaseParam(
        GameMode::CaptainPromoteReady, Party::PartyType::CaptainPromote, Type::CaptainPromoteBattle));
    driver.expect(Type::CaptainPromoteBattle);
    // With two trials cleared the screen opens on the third, which this title belongs to.
    driver.expectText("CaptainPromoteBattle/titleText", "Trial of Steam");
  }
};

// Changes the captain in seven ways through the page and the logic, then starts the stage again
// and reads the unit that fights. Each change must have reached it.
TEST_F(CaptainInBattle, TheNextStageFightsWithTheCaptainAsHeWasLastChanged) {
  waitForStage();
  UIManager::show(Type::CaptainInfo, PageCaptainInfoScreen::MakeParam(nullptr, 1));
  driver.expect(Type::CaptainInfo);
  driver.tap("CaptainInfo/levelUpBtn");
  driver.wait(0.5);
  const int level = PlayerDataSet::GetPlayerCaptain()->level;
  driver.back();

  // A grade below the top with the pure souls to rise, and a costume to wear.
  driver.server().run([](sandbox::Call& call) {
    // One below the grade expected at the end, with a price in pure souls that the account can
    // pay.
    Json& captain = call.state("player_captain").set("grade", 4);
    sandbox::listAdd(captain, "skin_list", 1);
    call.state("player_resource").set("pure_soul", 4);
    PlayerDataSet::setPlayerCaptain(captain);
    PlayerDataSet::SetPlayerResource(call.state("player_resource"));
  });
  // The requests go straight to the logic with no callback, and each gets a wait so that its
  // answer is in before the next one builds on it.
  CaptainLogic::promoteCaptain({});
  driver.wait(0.5);
  // Awakened, for the job and the traits.
  driver.server().run([](sandbox::Call& call) {
    Json& captain = call.state("player_captain").set("awake", 1).set("pure_star", 4);
    PlayerDataSet::setPlayerCaptain(captain);
  });
  // The stage party fights with the first preset.
  CaptainLogic::JobChange(1, Morvek::Role::Tanker, Morvek::Attribute::Fire, {});
  driver.wait(0.5);
  // Trait 1 at level 2, written as in the trait popup's request.
  CaptainLogic::TraitSave(1, "1_2", {});
  driver.wait(0.5);
  CaptainLogic::EquipUnmount(1, 10, {});
  driver.wait(0.5);
  CaptainLogic::changeSkin(1, {});
  driver.wait(0.5);
  EXPECT_THAT(driver.takeProblems(), IsEmpty());

  // Starts the current stage afresh, so the player's units are built again from the account as it
  // now is.
  CombatStageState::get().StartStage(CombatMain::m_curStageIdx(), false);
  waitForStage();
  // The captain stands first in the group; the unit type checked below makes sure of that.
  const auto captain = CombatMain::instance->m_playerGroup->m_unitList.at(0);
  const auto& info = *captain->unit_info;
  EXPECT_EQ(info.m_unitType, UnitType::player_captain);
  EXPECT_EQ(info.m_level, level);
  EXPECT_EQ(info.m_unitGrade, 5);
  EXPECT_EQ(info.m_awake, 1);
  EXPECT_EQ(info.m_unitRole, Morvek::Role::Tanker);
  EXPECT_EQ(info.m_unitAttribute, Morvek::Attribute::Fire);
  EXPECT_EQ(info.m_skinId, 1);
  const auto& data = *info.m_captainCombatData;
  // Taking off piece 10 emptied the weapon's slot only, and the armour of the same preset must
  // still be worn.
  EXPECT_EQ(data.PlayerPreset->equipDic.at(Morvek::EquipPart::Weapon), 0);
  EXPECT_EQ(data.PlayerPreset->equipDic.at(Morvek::EquipPart::Armor), 21);
  ASSERT_EQ(data.traitList().size(), 1u);
  EXPECT_EQ(data.traitList()[0]->trait_id, 1);
  EXPECT_EQ(data.traitList()[0]->level, 2);
}

// Goes through an awakening by hand, with more than enough of everything, and checks what opens
// afterwards.
TEST_F(CaptainPage, AnAwakeningTakesTwoDifferentHeroesSoulsAndOpensTheJob) {
  const auto [materials, rows] = awakeningMaterials();
  driver.server().run([&](sandbox::Call& call) {
    // Only the two heroes that will be picked get souls, each found by id in the server's list.
    for (const int heroId : materials) sandbox::editRow(call.state("hero"), "hero_id", heroId)->set("soul", 100);
    call.state("player_resource").set("awaken_stone", 1000).set("pure_soul", 10);
    HeroDataSet::updateHeroList(call.state("hero"));
    PlayerDataSet::SetPlayerResource(call.state("player_resource"));
  });
  ASSERT_EQ(materials.size(), 2u);
  // Cleared first, so that finding it set afterwards proves that the awakening raised it.
  CSave::SetBool(PlayerCaptainPreset::ATTRIBUTE_NOTICE_KEY, false);
  open();
  driver.tap("CaptainInfo/tabs/Awaken");
  EXPECT_FALSE(widget("CaptainInfo/jobChangeBtn").isShown());
  driver.tap("CaptainInfo/awakenBtn");
  driver.wait(0.3);
  EXPECT_TRUE(driver.network().sentTo("captain/awaken").empty()) << "no heroes chosen";

  // The slots are numbered from 1 in the widget paths and from 0 in the list of rows.
  for (const int slot : {0, 1}) {
    driver.tap(fmt::format("CaptainInfo/slotAwakenSelect{}", slot + 1));
    driver.expect(Type::SoulList);
    driver.tap(fmt::format("SoulList/scroll/{}", rows[slot]));
    driver.tap("SoulList/confirmBtn");
    driver.wait(0.3);
  }
  driver.tap("CaptainInfo/awakenBtn");
  driver.expect(Type::CaptainInfoAwakenResult);
  const auto sent = driver.network().sentTo("captain/awaken");
  ASSERT_EQ(sent.size(), 1u);
  // The two slots must carry different heroes; one hero's souls cannot pay for both.
  EXPECT_NE(sent.front().fields.find("hero_id_1")->second, sent.front().fields.find("hero_id_2")->second);
  EXPECT_EQ(stored("player_captain")["awake"].asInt(), 1);
  EXPECT_TRUE(CSave::GetBool(PlayerCaptainPreset::ATTRIBUTE_NOTICE_KEY)) << "the first awakening brings the notice";
  EXPECT_FALSE(widget("CaptainInfo/jobChangeBtn").isShown()) << "until the result closes";

  // The stars come in one after another, and the new one is shown only at the end of that.
  driver.wait(2);
  EXPECT_TRUE(widget("CaptainInfoAwakenResult/newStar").isShown()) << "the opening has played its stars";
  driver.tap("CaptainInfoAwakenResult/closeBtn");
  driver.wait(0.3);
  EXPECT_TRUE(widget("CaptainInfo/jobChangeBtn").isShown());
  EXPECT_TRUE(widget("CaptainInfo/traitBtn").isShown());
}

// Takes a costume through its three states: worn, not owned, and owned but not worn. Only the last
// may send a request.
TEST_F(CaptainPage, OnlyAnOwnedCostumeThatIsNotWornIsPutOn) {
  int changes = 0;
  MM::Subscriptions counting;
  counting.add(MM::Key::CaptainChangeSkin, [&] { ++changes; });
  open();
  driver.tap("CaptainInfo/tabs/Skin");
  // The worn everyday coat has no bonus, and says so.
  driver.expectText("CaptainInfo/statText", "Worn for its looks alone: it brings no bonus.");
  EXPECT_FALSE(widget("CaptainInfo/setSkinBtn").flag("available")) << "worn";
  // Tapped although it is unavailable. That nothing was sent is checked further down, together
  // with the tap for the costume not owned.
  driver.tap("CaptainInfo/setSkinBtn");
  EXPECT_FALSE(widget("CaptainInfo/howToGetText").isShown()) << "owned";
  // Gives the key of the figure on display, or an empty text while there is none yet.
  const auto shownLook = [] {
    const auto& figure = ui::FigureView(widget("CaptainInfo/captainSD")).skeleton().figure();
    return figure ? figure->key : std::string();
  };
  // Waits for the figure, because an empty key here would make the later comparison hold without
  // any change of costume.
  driver.wait(0.5);
  const std::string worn = shownLook();
  driver.tap("CaptainInfo/skinScroll/1");
  driver.expectText("CaptainInfo/skinNameText", "Admiral's Best");
  driver.expectText("CaptainInfo/statText", "Attack of the whole crew +5%");
  EXPECT_FALSE(widget("CaptainInfo/setSkinBtn").flag("available")) << "not owned";
  // It says where it is had, and the captain above tries it on.
  EXPECT_TRUE(widget("CaptainInfo/howToGetText").isShown());
  EXPECT_EQ(textOf("CaptainInfo/howToGetText"), Locale::get("CAPTAIN.SKIN_FROM_SHOP"));
  driver.wait(0.5);
  EXPECT_NE(shownLook(), worn);
  std::vector<std::string> toasts;
  const auto listener = UIManager::onToast().add([&](const std::string& text) { toasts.push_back(text); });
  driver.tap("CaptainInfo/setSkinBtn");
  UIManager::onToast().remove(listener);
  EXPECT_THAT(toasts, testing::ElementsAre(Locale::get("CAPTAIN.SKIN_FROM_SHOP"))) << "where it is sold";
  driver.wait(0.3);
  EXPECT_TRUE(driver.network().sentTo("captain/change_skin").empty()) << "worn, then not owned";

  driver.server().run([&](sandbox::Call& call) {
    sandbox::listAdd(call.state("player_captain"), "skin_list", 1);
    PlayerDataSet::setPlayerCaptain(call.state("player_captain"));
  });
  // Selected again after the account changed, so that the page looks at the costume's state anew.
  driver.tap("CaptainInfo/skinScroll/1");
  EXPECT_TRUE(widget("CaptainInfo/setSkinBtn").flag("available"));
  driver.tap("CaptainInfo/setSkinBtn");
  driver.wait(0.5);
  EXPECT_FALSE(widget("CaptainInfo/setSkinBtn").flag("available")) << "worn now";
  EXPECT_EQ(stored("player_captain")["captain_view"]["set_skin"].asInt(), 1);
  EXPECT_EQ(PlayerDataSet::GetPlayerCaptain()->captainView->set_skin, 1);
  EXPECT_TRUE(widget("CaptainInfo/skinScroll/1/mountObj").isShown());
  // Of all the taps on the button only the one for the owned costume may announce a change.
  EXPECT_EQ(changes, 1);
}

// Wins the third trial and spends its pay at once: the two pure souls held and the one won make up
// the price of a grade.
TEST_F(CaptainInBattle, AWonPromotionBattlePaysThePureSoulThatPromotesTheCaptain) {
  enterTrialsAfterTheSecond();
  // Steps back to the trial already cleared, where the battle button must send nothing.
  driver.tap("CaptainPromoteBattle/prevEnemyInfoBtn");
  driver.tap("CaptainPromoteBattle/battleBtn");
  driver.wait(0.3);
  EXPECT_EQ(sentCount("captain/promote_battle_start"), 0) << "a cleared trial is not fought again";
  driver.tap("CaptainPromoteBattle/nextEnemyInfoBtn");
  driver.tap("CaptainPromoteBattle/battleBtn");
  // The question before a battle does not have to come up, so it is answered only if it is there.
  if (driver.canTap("CommonPopup/yesBtn")) driver.tap("CommonPopup/yesBtn");
  // Both conditions are needed, as the mode can already be that of the trial while its battle is
  // not yet running.
  driver.waitUntil([] { return CombatMain::gameMode() == GameMode::CaptainPromote && CombatMain::isPlaying(); },
                   "the trial");
  // Multiplies the attack of every unit on the player's side, so the outcome is a win whatever the
  // strength of the trial.
  for (const auto& unit : battle().m_playerGroup->m_unitList)
    unit->stat->SetStatForce(StatType::Atk, unit->GetStat(StatType::Atk) * 1e9);
  driver.expect(Type::BattleResultCaptainPromote, 400);
  // Two were held on entering and one was won.
  EXPECT_EQ(PlayerDataSet::playerResource()->pure_soul, 3);
  driver.tap("BattleResultCaptainPromote/confirmBtn");
  driver.expect(Type::CaptainPromoteBattle, 60);
  driver.expectText("CaptainPromoteBattle/titleText", "Trial of Frost");

  driver.tap("CaptainPromoteBattle/captainBtn");
  driver.expect(Type::CaptainInfo);
  driver.tap("CaptainInfo/tabs/Promote");
  driver.tap("CaptainInfo/promoteBtn");
  driver.expect(Type::CaptainPromoteResult);
  driver.wait(3);
  EXPECT_TRUE(widget("CaptainPromoteResult/newStar").isShown()) << "the opening has played its stars";
  driver.tap("CaptainPromoteResult/closeBtn");
  driver.wait(0.3);
  EXPECT_EQ(PlayerDataSet::GetPlayerCaptain()->grade, 4);
  // The promotion took all three, which also shows that the price was read as three and not as the
  // two held before.
  EXPECT_EQ(PlayerDataSet::playerResource()->pure_soul, 0);
}

// Follows the way from the world map into the lounge, in an account where the sanctuary is not
// open yet.
TEST_F(CaptainInBattle, TheWorldMapsTempleLeadsThroughTheLoungeToThePromotionTrials) {
  waitForStage();
  // Before the sanctuary opens, the temple stands on the map in its place.
  driver.server().run([](sandbox::Call& call) {
    Json& contents = call.state("player_contents");
    // Takes one id out of the list of opened contents, skipping empty parts so that double blanks
    // do not come back as entries.
    const auto open = filtered(text::split(contents["contents_list"].text(), " ", text::Empty::Skip),
                               [](const std::string& id) { return id != "41"; });
    contents.set("contents_list", fmt::format("{}", fmt::join(open, " ")));
    ContentsDataSet::SetPlayerContents(contents, false);
  });
  driver.tap("StageMain/worldmapBtn");
  driver.expect(Type::Worldmap);
  EXPECT_FALSE(driver.canTap("Worldmap/sanctuary"));
  driver.tap("Worldmap/captainPromoteBattle");
  driver.expect(Type::CaptainPromoteBattle, 30);
  driver.waitUntil(CombatLobbyMain::isLobbyState, "the lounge");
  // Which trial comes first does not matter here, so only the part that all the titles seen in
  // these tests share is asked for.
  driver.expectText("CaptainPromoteBattle/titleText", "Trial of");
  EXPECT_THAT(driver.takeProblems(), IsEmpty());
}

// Counterpart of the won trial, from the same start: after a loss every figure must stand where it
// stood.
TEST_F(CaptainInBattle, ALostPromotionBattlePaysNothingAndLeadsBackToTheSameTrial) {
  enterTrialsAfterTheSecond();
  driver.tap("CaptainPromoteBattle/battleBtn");
  if (driver.canTap("CommonPopup/yesBtn")) driver.tap("CommonPopup/yesBtn");
  driver.waitUntil([] { return CombatMain::gameMode() == GameMode::CaptainPromote && CombatMain::isPlaying(); },
                   "the trial");
  // The player's units can do no harm and the enemy's strike a thousand million times harder, so
  // the loss is certain and quick.
  for (const auto& unit : battle().m_playerGroup->m_unitList) unit->stat->SetStatForce(StatType::Atk, 0);
  for (const auto& unit : battle().m_enemyGroup->m_unitList)
    unit->stat->SetStatForce(StatType::Atk, unit->GetStat(StatType::Atk) * 1e9);
  driver.expect(Type::BattleResultCaptainPromote, 400);

  const auto sent = driver.network().sentTo("captain/promote_battle_result");
  ASSERT_EQ(sent.size(), 1u);
  // The outcome travels as text, with a capital letter.
  EXPECT_EQ(sent[0].fields.find("is_win")->second, "False");
  EXPECT_EQ(PlayerDataSet::playerResource()->pure_soul, 2);
  // Client and server are checked separately, since a reward added on one side alone would show up
  // as a difference only later.
  EXPECT_EQ(stored("player_resource")["pure_soul"].asInt(), 2);
  EXPECT_EQ(stored("player_captain")["clear_promote_battle"].asInt(), 2);
  EXPECT_EQ(PlayerDataSet::GetPlayerCaptain()->grade, 3);

  // Back in the lounge, before the trial that was lost.
  driver.tap("BattleResultCaptainPromote/confirmBtn");
  driver.expect(Type::CaptainPromoteBattle, 60);
  // Still the third trial, because the count of cleared ones has stayed at 2.
  driver.expectText("CaptainPromoteBattle/titleText", "Trial of Steam");
  EXPECT_FALSE(UIManager::isActive(Type::BattleResultCaptainPromote));
}

// One visit with the story, one locked stage, one win and the return, in that order, as the second
// entry must find the story already told.
TEST_F(CaptainInBattle, TheSanctuaryTellsItsStoryOnceAndItsWinsGivePureStars) {
  waitForStage();
  driver.server().run([](sandbox::Call& call) {
    Json& contents = call.state("player_contents");
    // Removes the sanctuary's cutscene from those already seen, so that it plays on the first
    // entry.
    const auto seen = filtered(text::split(contents["cutscene_list"].text(), " ", text::Empty::Skip),
                               [](const std::string& id) { return id != "10004"; });
    contents.set("cutscene_list", fmt::format("{}", fmt::join(seen, " ")));
    ContentsDataSet::SetPlayerContents(contents, false);
  });
  const auto enter = [this] {
    CombatLobbyMain::EnterLobby(CombatLobbyMain::MakeBaseParam(
        GameMode::CaptainAwakeReady, Party::PartyType::CaptainAwaken, Type::CaptainAwakenBattle));
    driver.expect(Type::CaptainAwakenBattle);
  };
  enter();
  // The story starts after the screen is up, so its start is awaited before the skip button can be
  // used.
  driver.waitUntil(ContentsDataSet::isCutscenePlaying, "the sanctuary's story");
  driver.tap("Cutscene/skipBtn");
  driver.tap("Cutscene/skipPopup/yesBtn");
  driver.waitUntil([] { return !ContentsDataSet::isCutscenePlaying(); }, "the story's end", 60);
  driver.expectText("CaptainAwakenBattle/currentStageText", "Stage 1");
  driver.expectText("CaptainAwakenBattle/pureStarText", "0/30");

  // The stage just past the next one to clear is the first that is locked.
  driver.tap("CaptainAwakenBattle/stageScroll/1");
  driver.expectText("CaptainAwakenBattle/currentStageText", "Stage 2");
  EXPECT_FALSE(widget("CaptainAwakenBattle/battleStartBtn").flag("available"));
  driver.tap("CaptainAwakenBattle/battleStartBtn");
  driver.wait(0.3);
  EXPECT_EQ(sentCount("captain/awaken_battle_start"), 0) << "a locked stage, asked about or not";
  // Not even the question before a battle may appear for a locked stage.
  EXPECT_FALSE(UIManager::isActive(Type::CommonPopup));

  driver.tap("CaptainAwakenBattle/stageScroll/0");
  EXPECT_TRUE(widget("CaptainAwakenBattle/battleStartBtn").flag("available"));
  driver.tap("CaptainAwakenBattle/battleStartBtn");
  if (driver.canTap("CommonPopup/yesBtn")) driver.tap("CommonPopup/yesBtn");
  driver.waitUntil([] { return CombatMain::gameMode() == GameMode::CaptainAwakeBattle && CombatMain::isPlaying(); },
                   "the stage");
  for (const auto& unit : battle().m_playerGroup->m_unitList)
    unit->stat->SetStatForce(StatType::Atk, unit->GetStat(StatType::Atk) * 1e9);
  driver.expect(Type::BattleResultCaptainAwakenBattle, 400);
  EXPECT_TRUE(widget("BattleResultCaptainAwakenBattle/rewardSlot").isShown()) << "the first clear pays";
  // How many stars are won depends on the grades that the battle met, so the number is read and
  // only required to be at least one. The text on return must then agree with it.
  const int stars = PlayerDataSet::GetPlayerCaptain()->pure_star;
  EXPECT_GE(stars, 1);
  driver.tap("BattleResultCaptainAwakenBattle/confirmBtn");
  driver.expect(Type::CaptainAwakenBattle, 60);
  driver.expectText("CaptainAwakenBattle/currentStageText", "Stage 2");
  driver.expectText("CaptainAwakenBattle/pureStarText", fmt::format("{}/30", stars));
  EXPECT_FALSE(ContentsDataSet::isCutscenePlaying()) << "the story is told once";
}

// Runs the plain screen outside the manager's care, so the test itself makes the calls that a
// manager would make.
TEST_F(CaptainPage, ThePlainCaptainScreenShowsTheCaptainAndOpensOnItsLevelTab) {
  ui::Node node = UIManager::layerNode(UI::Layer::Popup).instantiate("captain/UICaptainInfo");
  auto& screen = node.view<UICaptainInfo>();
  // Creation comes before activation, and the node is made active last, when the screen has its
  // content.
  screen.onCreate();
  screen.onActivate({});
  node.setActive(true);
  driver.wait(0.3);
  // The text widget holds its text with markup, so the name has to be compared in its escaped
  // form.
  EXPECT_EQ(ui::Text(node.child("nameText")).get(), ui::Markup::escape(PlayerDataSet::player()->name));
  EXPECT_EQ(ui::Text(node.child("levelText")).get(), fmt::format("Level {}", PlayerDataSet::GetPlayerCaptain()->level));
  EXPECT_TRUE(node.child("levelUpPanel").isShown());
  screen.onDeactivate();
  EXPECT_FALSE(node.child("levelUpPanel").isShown());
  node.object().destroy();  // it lies in the frame of the screens, which
                            // outlasts the test
}

// Plays one session in another process and a second one here, both on the same folder, so whatever
// the second finds must have come from what the first saved.
TEST(CaptainAfterRestart, ALevelAPieceTakenOffAndABoughtPresetAreThereAtTheNextStart) {
  // Declared outside both sessions, so that the folder is still there when the second one starts.
  const TestFolder dataDir("captain");
  int level = 0;
  // A separate process shares no memory with this one, so data left over in static objects cannot
  // pass for saved data. For the same reason nothing assigned inside would reach the variables
  // here.
  ASSERT_TRUE(passesInAnotherProcess([&] {
    drive::Driver driver({.veteran = true, .dataDir = dataDir});
    driver.start();
    UIManager::show(Type::CaptainInfo, PageCaptainInfoScreen::MakeParam(nullptr, 1));
    driver.expect(Type::CaptainInfo);
    driver.tap("CaptainInfo/levelUpBtn");
    driver.tap("CaptainInfo/tabs/Equip");
    driver.tap("CaptainInfo/slotEquipList/slot0");
    driver.tap("CaptainEquipInfo/unmountBtn");
    driver.tap("CaptainInfo/presetBtn");
    driver.tap(fmt::format("CaptainInfoPreset/slot{}/unlockBtn", PlayerDataSet::GetPlayerCaptain()->preset_count + 1));
    driver.tap("CommonPopupPay/confirmBtn");
    driver.wait(0.5);
    EXPECT_THAT(driver.takeProblems(), IsEmpty());
    // Ends the session properly before the process does, and the second session then reads the
    // folder.
    driver.quit();
  }));
  {
    // Not asked for a veteran this time: the account has to come from the folder.
    drive::Driver driver({.dataDir = dataDir});
    driver.logIn();
    level = PlayerDataSet::GetPlayerCaptain()->level;
    // The veteran starts at 400 and one level was bought.
    EXPECT_EQ(level, 401);
    EXPECT_EQ(PlayerDataSet::GetPlayerCaptain()->preset_count, 4) << "the veteran's three and the one bought";
    ASSERT_TRUE(CaptainDataSet::GetPlayerPreset(4));
    EXPECT_EQ(CaptainDataSet::GetPlayerPreset(1)->equipDic.at(Morvek::EquipPart::Weapon), 0);
    UIManager::show(Type::CaptainInfo, PageCaptainInfoScreen::MakeParam(nullptr, 1));
    driver.expect(Type::CaptainInfo);
    driver.expectText("CaptainInfo/levelUpPanel/levelText", fmt::format("Lv. {}", level));
    EXPECT_THAT(driver.takeProblems(), IsEmpty());
  }
}

// Each of the level tab's grade effects is lit, in the captain's own look, from exactly its grade on.
TEST_F(CaptainPage, EachGradeEffectIsLitFromExactlyItsGrade) {
  // Grades on both sides of several effects. At 4, the effects 2, 3 and 4 are lit and 5 is not; at
  // 1, none is.
  for (const int grade : {1, 2, 4, 5}) {
    SCOPED_TRACE(grade);
    // Changed on the client only, since the page merely draws it and sends nothing.
    PlayerDataSet::GetPlayerCaptain()->grade = grade;
    open();
    for (int effect = 2; effect <= 5; ++effect) {
      const auto node = widget("CaptainInfo").find(fmt::format("gradeEffect{}", effect));
      // Look 2 is the captain's own lit look and 0 the unlit one, so an effect lit in another look
      // would fail too.
      EXPECT_EQ(UITypeSetting(node).currentId(), grade >= effect ? 2 : 0) << effect;
    }
    // Closed for each grade, so that the next opening draws the page from the new value.
    UIManager::hide(Type::CaptainInfo);
    driver.wait(0.3);
  }
}

// Sets the balance to one below the price and then to the price itself, with the page staying
// open.
TEST_F(CaptainPage, ALevelIsBoughtWithExactlyItsPriceAndRefusedForOneLess) {
  // A low level, whose price the save keeps to the unit.
  driver.server().run([](sandbox::Call& call) {
    call.state("player_captain").set("level", 1);
    PlayerDataSet::setPlayerCaptain(call.state("player_captain"));
  });
  open();
  const int start = serverLevel();
  // Replaces the magicite held with exactly this amount on both sides.
  const auto pay = [&](const BBNumber& magicite) {
    driver.server().run([&](sandbox::Call& call) {
      call.state("player_resource").set("magicite", magicite.ToString());
      PlayerDataSet::SetPlayerResource(call.state("player_resource"));
    });
  };
  // Computed from the captain's own level for a single step up, the same function that prices many
  // levels and the reset.
  const BBNumber price =
      HeroDataSet::GetDiffLevelUpCost(PlayerDataSet::GetPlayerCaptain()->GetCaptainLevel(Party::PartyType::None), 1);
  // Larger amounts may lose their last digits when written out, and then one less than the price
  // would be no different from the price.
  ASSERT_LT(static_cast<double>(price), 1e7) << "a price that the save keeps to the unit";
  pay(price - BBNumber(1));
  driver.tap("CaptainInfo/levelUpBtn");
  driver.wait(0.5);
  EXPECT_EQ(levelRequests(), 0) << "one short";
  pay(price);
  driver.tap("CaptainInfo/levelUpBtn");
  driver.wait(0.5);
  EXPECT_EQ(levelRequests(), 1);
  EXPECT_EQ(serverLevel(), start + 1);
}

// The second tier asks for three stars in the first. The test holds four, so that one can sit in
// tier 2 while the first tier is filled.
TEST_F(CaptainPage, ATierOpensWhenTheOneBelowHoldsExactlyItsCondition) {
  awaken(4);
  open();
  driver.tap("CaptainInfo/traitBtn");
  driver.expect(Type::CaptainInfoTrait);
  // Look 1 is the locked one.
  const auto isLocked = [] { return widget("CaptainInfoTrait/tiers/2").number("look") == 1; };
  EXPECT_TRUE(isLocked()) << "nothing in tier 1";
  driver.tap("CaptainInfoTrait/tiers/1/traits/trait1");
  driver.tap("CaptainInfoTrait/addBtn");
  driver.tap("CaptainInfoTrait/addBtn");
  EXPECT_TRUE(isLocked()) << "tier 1 one star short";
  // A locked tier still takes stars in the popup. The condition is enforced when saving, which is
  // what the refused Confirm shows.
  driver.tap("CaptainInfoTrait/tiers/2/traits/trait0");
  driver.tap("CaptainInfoTrait/addBtn");
  driver.expectText("CaptainInfoTrait/pureStarText", "3/4");
  driver.tap("CaptainInfoTrait/confirmBtn");
  driver.wait(0.3);
  EXPECT_TRUE(driver.network().sentTo("captain/trait_save").empty()) << "tier 1 holds one star short of tier 2";

  // Tier 1 has to be selected again, because the add button would otherwise go on filling the
  // trait of tier 2.
  driver.tap("CaptainInfoTrait/tiers/1/traits/trait1");
  driver.tap("CaptainInfoTrait/addBtn");
  EXPECT_FALSE(isLocked()) << "tier 1 holds its three";
  driver.tap("CaptainInfoTrait/confirmBtn");
  driver.wait(0.5);
  EXPECT_EQ(driver.network().sentTo("captain/trait_save").size(), 1u) << "tier 1 holds its three";
}

// Tries the awakening with each of its three prices short by one in turn, and then with all three
// met exactly.
TEST_F(CaptainPage, AnAwakeningTakesExactlyItsStonesPureSoulsAndHeroSouls) {
  const auto [materials, rows] = awakeningMaterials();
  ASSERT_EQ(materials.size(), 2u);
  // The price belongs to the awakening that starts from 0, the captain's first.
  const auto price = CaptainDataSet::GetAwakenModel(0);
  ASSERT_TRUE(price);
  // Sets all three stocks together, on the server and on the client, so that each case starts from
  // known amounts whatever came before.
  const auto hold = [&](int stones, int pureSouls, int heroSouls) {
    driver.server().run([&](sandbox::Call& call) {
      for (const int heroId : materials)
        sandbox::editRow(call.state("hero"), "hero_id", heroId)->set("soul", heroSouls);
      call.state("player_resource").set("awaken_stone", stones).set("pure_soul", pureSouls);
      HeroDataSet::updateHeroList(call.state("hero"));
      PlayerDataSet::SetPlayerResource(call.state("player_resource"));
    });
  };
  // The exact price is held while the heroes are chosen; the short amounts follow only after both
  // slots are filled.
  hold(price->awaken_stone, price->pure_soul, price->hero_soul);
  open();
  driver.tap("CaptainInfo/tabs/Awaken");
  for (const int slot : {0, 1}) {
    driver.tap(fmt::format("CaptainInfo/slotAwakenSelect{}", slot + 1));
    driver.expect(Type::SoulList);
    driver.tap(fmt::format("SoulList/scroll/{}", rows[slot]));
    driver.tap("SoulList/confirmBtn");
    driver.wait(0.3);
  }
  std::vector<std::string> toasts;
  UIManager::onToast().add([&](const std::string& text) { toasts.push_back(text); });
  struct Short {
    int stones, pureSouls, heroSouls;
    const char* refusal;
  };
  // In each case just one stock is short while the others are exact, so the toast must name that
  // stock and no other.
  for (const auto& c : {Short{price->awaken_stone - 1, price->pure_soul, price->hero_soul, "SERVER_lack_resource"},
                        Short{price->awaken_stone, price->pure_soul - 1, price->hero_soul, "SERVER_lack_pure_soul"},
                        Short{price->awaken_stone, price->pure_soul, price->hero_soul - 1, "SERVER_not_enough_soul"}}) {
    hold(c.stones, c.pureSouls, c.heroSouls);
    toasts.clear();
    driver.tap("CaptainInfo/awakenBtn");
    driver.wait(0.3);
    EXPECT_THAT(toasts, testing::ElementsAre(Locale::get(c.refusal)));
    EXPECT_TRUE(driver.network().sentTo("captain/awaken").empty()) << c.refusal;
  }
  hold(price->awaken_stone, price->pure_soul, price->hero_soul);
  driver.tap("CaptainInfo/awakenBtn");
  driver.expect(Type::CaptainInfoAwakenResult);
  EXPECT_EQ(driver.network().sentTo("captain/awaken").size(), 1u) << "the exact prices";
}

// Uses 0, 1 and 3 pure souls against a price of three: refused by the page, refused by the server,
// and granted.
TEST_F(CaptainPage, APromotionWithNoPureSoulIsRefusedBeforeItIsSentAndWithOneIsAsked) {
  const auto holdPureSouls = [&](int souls) {
    driver.server().run([&](sandbox::Call& call) {
      // The grade is set back each time as well, so every attempt is for the same step.
      PlayerDataSet::setPlayerCaptain(call.state("player_captain").set("grade", 3).set("clear_promote_battle", 3));
      call.state("player_resource").set("pure_soul", souls);
      PlayerDataSet::SetPlayerResource(call.state("player_resource"));
    });
  };
  std::vector<std::string> toasts;
  UIManager::onToast().add([&](const std::string& text) { toasts.push_back(text); });
  holdPureSouls(0);
  open();
  driver.tap("CaptainInfo/tabs/Promote");
  driver.tap("CaptainInfo/promoteBtn");
  driver.wait(0.3);
  EXPECT_THAT(toasts, testing::ElementsAre(Locale::get("SERVER_lack_pure_soul")));
  EXPECT_TRUE(driver.network().sentTo("captain/captain_promote").empty());
  // One pure soul is asked about, and the server weighs the whole price.
  holdPureSouls(1);
  driver.tap("CaptainInfo/promoteBtn");
  // The answer to the short payment is an error popup, which has to be closed before the button
  // can be tapped again.
  driver.expect(Type::SystemPopup);
  driver.tap("SystemPopup/yesBtn");
  EXPECT_EQ(driver.network().sentTo("captain/captain_promote").size(), 1u);
  holdPureSouls(3);
  driver.tap("CaptainInfo/promoteBtn");
  driver.expect(Type::CaptainPromoteResult);
  EXPECT_EQ(driver.network().sentTo("captain/captain_promote").size(), 2u);
}

// The popup of many levels offers the most levels whose summed price the
// magicite pays, the exact price included.
TEST_F(CaptainPage, TheManyLevelsPopupOffersEveryLevelThatTheMagicitePaysToTheExactPrice) {
  CombatMain::combatTestMode = true;  // the voyage earns nothing meanwhile
  open();
  const int level = PlayerDataSet::GetPlayerCaptain()->GetCaptainLevel(Party::PartyType::None);
  // The summed price of three levels from the current one. One less than that must offer two.
  const BBNumber threeLevels = HeroDataSet::GetDiffLevelUpCost(level, 3);
  for (const auto& [magicite, offered] : {std::pair{threeLevels, 3}, std::pair{threeLevels - BBNumber(1), 2}}) {
    // The client's own balance is enough here, as the popup is only looked at and nothing is
    // bought.
    PlayerDataSet::playerResource()->magicite = magicite;
    // Long enough to open the popup and not to count as a tap, so no level is bought by opening
    // it.
    driver.hold("CaptainInfo/levelUpBtn", 1.7);
    driver.expect(Type::CaptainInfoLevelup);
    EXPECT_EQ(textOf("CaptainInfoLevelup/levelValueText"), fmt::format("+ {}", offered)) << offered;
    driver.back();
    driver.wait(0.3);
  }
  EXPECT_EQ(levelRequests(), 0);
}

// With three stars and one of them spent, the most that another trait can take
// is the two left.
TEST_F(CaptainPage, TheMaxButtonSpendsOnlyTheStarsLeft) {
  // One star goes into a trait of tier 2 first. The maximum for the other must then be 2, so that
  // the count ends at 3/3 and not beyond.
  awaken(3);
  open();
  driver.tap("CaptainInfo/traitBtn");
  driver.expect(Type::CaptainInfoTrait);
  driver.tap("CaptainInfoTrait/tiers/2/traits/trait0");
  driver.tap("CaptainInfoTrait/addBtn");
  driver.tap("CaptainInfoTrait/tiers/1/traits/trait1");
  driver.tap("CaptainInfoTrait/maxBtn");
  driver.expectText("CaptainInfoTrait/pureStarText", "3/3");
}

// The traits of all tiers stand in columns, each tier says what it opens or
// that it is the highest, a trait not yet learned tells what its first level
// gives, and a captain without pure stars is told where they are won.
TEST_F(CaptainPage, TheTraitsTellWhatTheyWouldGiveAndWhereTheirStarsAreWon) {
  // Opens the trait popup without any stars, and once more with some.
  awaken(0);
  open();
  driver.tap("CaptainInfo/traitBtn");
  driver.expect(Type::CaptainInfoTrait);
  driver.wait(0.3);
  EXPECT_TRUE(widget("CaptainInfoTrait/noStarsHint").isShown());
  for (int tier = 1; tier <= CaptainDataSet::TraitMaxTier(); ++tier) {
    const auto path = fmt::format("CaptainInfoTrait/tiers/{}", tier);
    EXPECT_FALSE(textOf(path + "/unlockInfoText").empty()) << tier;
    for (const int trait : {0, 1}) {
      // Compares the left edge of each trait with that of the same trait in tier 1, so one tier
      // drawn out of line is found.
      EXPECT_EQ(widget(fmt::format("{}/traits/trait{}", path, trait)).bounds().x,
                widget(fmt::format("CaptainInfoTrait/tiers/1/traits/trait{}", trait)).bounds().x)
          << "tier " << tier << ", trait " << trait;
    }
  }
  driver.tap("CaptainInfoTrait/tiers/1/traits/trait0");
  // The first trait in the popup's first tier is taken to be the first of the table's tier 1, here
  // at its first level.
  const auto firstLevel = CaptainDataSet::GetTraitEffect(CaptainDataSet::GetTraitModelListByTier(1).front()->id, 1);
  // The effect may carry markup that the shown text no longer has, so it is stripped before
  // comparing.
  EXPECT_EQ(textOf("CaptainInfoTrait/currentEffectText"),
            ui::Markup::plain(Locale::getValue("CAPTAIN.TRAIT_NOT_LEARNED", firstLevel)));
  driver.back();
  driver.wait(0.3);

  // Given after the popup was closed, so that the second opening reads the new number of stars.
  awaken(3);
  driver.tap("CaptainInfo/traitBtn");
  driver.expect(Type::CaptainInfoTrait);
  EXPECT_FALSE(widget("CaptainInfoTrait/noStarsHint").isShown());
}

// At the highest grade the promotion tab says so, instead of offering a next
// grade for a price of nothing.
TEST_F(CaptainPage, AtTheHighestGradeThePromotionTabSaysThatTheTopIsReached) {
  driver.server().run([&](sandbox::Call& call) {
    // The top grade is taken from the tables, so the test stays right when a grade is added.
    PlayerDataSet::setPlayerCaptain(call.state("player_captain").set("grade", HeroDataSet::maxGrade()));
  });
  open();
  driver.tap("CaptainInfo/tabs/Promote");
  driver.wait(0.2);
  EXPECT_EQ(textOf("CaptainInfo/nextText"), Locale::get("KNIGHT.TOP_GRADE"));
  EXPECT_EQ(textOf("CaptainInfo/promoteBtn/costText"), Locale::get("KNIGHT.TOP_GRADE_REACHED"));
  EXPECT_FALSE(widget("CaptainInfo/promoteHint").isShown());
  EXPECT_FALSE(widget("CaptainInfo/promoteBtn").flag("available"));
}

// Each of the captain's steps is offered with exactly its price held and
// refused one short, its look saying which, and takes what its tab showed: with
// more than enough held, the rest is left.
TEST_F(CaptainPage, EachStepIsOfferedAtExactlyItsPriceAndTakesWhatItsTabShowed) {
  CombatMain::combatTestMode = true;  // the voyage earns nothing meanwhile
  // Far more than any of these prices needs, so that only the stock under test can fall short.
  constexpr int Plenty = 100000;
  const auto [materials, rows] = awakeningMaterials();
  ASSERT_EQ(materials.size(), 2u);
  std::vector<std::string> toasts;
  UIManager::onToast().add([&](const std::string& text) { toasts.push_back(text); });
  const auto available = [](std::string_view path) { return widget(path).flag("available"); };
  // Describes one step to buy: where its price stands, how to hold a given amount, how to read
  // what is left, which looks offer it, and what happens on a tap.
  struct Case {
    const char* name;
    const char* tab;
    // The widget that shows the price, from which the test reads the number instead of taking it
    // from the tables.
    std::string priceText;
    /// Holds `amount` of what the step is paid with, and plenty of all else.
    std::function<void(sandbox::Call&, int64_t amount)> hold;
    // What the client holds afterwards of the same stock that hold() sets. A double serves for
    // counts and for magicite alike.
    std::function<double()> held;
    /// The looks that offer the step, each true when it does.
    std::function<std::vector<bool>()> offered;
    // The button to tap and the request whose number tells whether the tap was sent.
    std::string button, request;
    /// What the tab says one short; empty when it leaves the price to the
    /// server.
    const char* refusal;
    // The screen that a success opens, or NONE for a step that stays on the page.
    Type result;
  };
  // Brings the captain back to before the first awakening, at the top grade. The souls under test
  // are those of the first hero; the second always has plenty.
  const auto awakening = [&](sandbox::Call& call, int64_t stones, int64_t pureSouls, int64_t heroSouls) {
    call.state("player_captain").set("grade", HeroDataSet::maxGrade()).set("awake", 0);
    call.state("player_resource").set("awaken_stone", stones).set("pure_soul", pureSouls);
    sandbox::editRow(call.state("hero"), "hero_id", materials[0])->set("soul", heroSouls);
    sandbox::editRow(call.state("hero"), "hero_id", materials[1])->set("soul", Plenty);
  };
  const auto awakenLooks = [&] { return std::vector{available("CaptainInfo/awakenBtn")}; };
  const Case cases[] = {
      {"level", "LevelUp", "CaptainInfo/levelUpPanel/levelUpBtn/costText",
       [](sandbox::Call& call, int64_t amount) {
         // The level is set back too, so each round is about the same step at the same price
         // although the round before may have bought it.
         call.state("player_captain").set("level", 1);
         call.state("player_resource").set("magicite", BBNumber(static_cast<double>(amount)).ToString());
       },
       [] { return static_cast<double>(PlayerDataSet::playerResource()->magicite); },
       [&] {
         return std::vector{available("CaptainInfo/levelUpBtn"), !widget("CaptainInfo/levelUpBtn").flag("lacking")};
       },
       "CaptainInfo/levelUpBtn", "captain/level_up", "SERVER_lack_magicite", Type::NONE},
      {"promotion", "Promote", "CaptainInfo/promoteBtn/costText",
       [](sandbox::Call& call, int64_t amount) {
         call.state("player_captain").set("grade", 3).set("clear_promote_battle", 3);
         call.state("player_resource").set("pure_soul", amount);
       },
       [] { return PlayerDataSet::playerResource()->pure_soul; },
       [] { return std::vector{widget("CaptainInfo/tabs/Promote").flag("redDot")}; }, "CaptainInfo/promoteBtn",
       "captain/captain_promote", "", Type::CaptainPromoteResult},
      {"awakening's stones", "Awaken", "CaptainInfo/needAwakenStoneText",
       [&](sandbox::Call& call, int64_t amount) { awakening(call, amount, Plenty, Plenty); },
       [] { return PlayerDataSet::playerResource()->awaken_stone; }, awakenLooks, "CaptainInfo/awakenBtn",
       "captain/awaken", "SERVER_lack_resource", Type::CaptainInfoAwakenResult},
      {"awakening's pure souls", "Awaken", "CaptainInfo/needPureSoulText",
       [&](sandbox::Call& call, int64_t amount) { awakening(call, Plenty, amount, Plenty); },
       [] { return PlayerDataSet::playerResource()->pure_soul; }, awakenLooks, "CaptainInfo/awakenBtn",
       "captain/awaken", "SERVER_lack_pure_soul", Type::CaptainInfoAwakenResult},
      {"awakening's hero souls", "Awaken", "CaptainInfo/slotAwakenSelect1/enumValueText",
       [&](sandbox::Call& call, int64_t amount) { awakening(call, Plenty, Plenty, amount); },
       [&] { return HeroDataSet::getHero(materials[0])->soul; },
       [&] {
         return std::vector{available("CaptainInfo/awakenBtn"),
                            !widget("CaptainInfo/slotAwakenSelect1").flag("lacking")};
       },
       "CaptainInfo/awakenBtn", "captain/awaken", "SERVER_not_enough_soul", Type::CaptainInfoAwakenResult},
  };
  // Changes the documents first and then loads all three copies of the client, whichever of them
  // the case touched.
  const auto hold = [&](const Case& c, int64_t amount) {
    driver.server().run([&](sandbox::Call& call) {
      c.hold(call, amount);
      PlayerDataSet::setPlayerCaptain(call.state("player_captain"));
      PlayerDataSet::SetPlayerResource(call.state("player_resource"));
      HeroDataSet::updateHeroList(call.state("hero"));
    });
  };
  // Opens the page afresh, so that its looks are drawn from the stocks just set.
  const auto openTab = [&](const Case& c) {
    open();
    driver.tap(fmt::format("CaptainInfo/tabs/{}", c.tab));
    driver.wait(0.2);
    if (std::string_view(c.tab) != "Awaken") return;
    for (const int slot : {1, 2}) {
      // Fills the slots through their own view and not through the picker, which has its own test.
      // The choice has to be made again at every opening.
      widget(fmt::format("CaptainInfo/slotAwakenSelect{}", slot))
          .view<SlotCaptainAwakenSoul>()
          .SelectHero(materials[slot - 1]);
    }
  };
  for (const auto& c : cases) {
    // A first opening with ten times plenty serves only to read the price.
    hold(c, 10 * Plenty);
    openTab(c);
    const auto priceText = textOf(c.priceText);
    std::string digits = priceText;
    // Keeps the digits alone, so a price written as "1,200" becomes 1200.
    std::erase_if(digits, [](char ch) { return !std::isdigit(static_cast<unsigned char>(ch)); });
    const int price = std::stoi(digits);
    driver.back();
    driver.wait(0.3);

    // One short, exact and 7 over. For a price of 3 that means holding 2, 3 and 10, which must
    // leave 2, 0 and 7.
    for (const int extra : {-1, 0, 7}) {
      SCOPED_TRACE(fmt::format("{}, {:+} over its price of {}", c.name, extra, priceText));
      // Requests add up over the whole test and the awakening's cases share one, so only the
      // difference since here counts.
      const auto sentBefore = driver.network().sentTo(c.request).size();
      hold(c, price + extra);
      openTab(c);
      const auto looks = c.offered();
      // Every look must agree: all offer the step at the price or above, and none does one short.
      for (size_t look = 0; look < looks.size(); ++look) EXPECT_EQ(looks[look], extra >= 0) << "look " << look;
      toasts.clear();
      driver.tap(c.button);
      driver.wait(0.5);
      if (extra < 0 && *c.refusal != 0) {
        EXPECT_THAT(toasts, testing::ElementsAre(Locale::get(c.refusal)));
        EXPECT_EQ(driver.network().sentTo(c.request).size(), sentBefore);
      } else if (extra < 0) {
        driver.expect(Type::SystemPopup);
        driver.tap("SystemPopup/yesBtn");
        EXPECT_EQ(c.held(), price + extra) << "the server refused";
      } else {
        if (c.result != Type::NONE) {
          driver.expect(c.result);
          driver.back();
          driver.wait(0.5);
        }
        // Held was price + extra, so exactly the extra is left when the step took what its tab
        // showed.
        EXPECT_EQ(c.held(), extra);
      }
      driver.back();
      driver.wait(0.3);
    }
  }
}

// Every preset row shows itself owned, next for sale or further off, on each
// side of the count held, and the one bought takes the diamonds that its
// confirmation asked for.
TEST_F(CaptainPage, EachPresetRowShowsWhetherItIsOwnedOrNextAndABuyTakesItsPrice) {
  // Checks the rows before and after one purchase, and the diamonds that it took.
  open();
  driver.tap("CaptainInfo/presetBtn");
  driver.expect(Type::CaptainInfoPreset);
  // Look 0 is owned, 1 the next for sale and 2 further off. With three owned the five rows read 0,
  // 0, 0, 1, 2, and after the purchase 0, 0, 0, 0, 1.
  const auto expectLooks = [](int owned) {
    for (int slot = 1; slot <= 5; ++slot) {
      const int look = slot <= owned ? 0 : slot == owned + 1 ? 1 : 2;
      EXPECT_EQ(widget(fmt::format("CaptainInfoPreset/slot{}", slot)).number("look"), look)
          << "slot " << slot << " of " << owned << " owned";
    }
  };
  const int owned = PlayerDataSet::GetPlayerCaptain()->preset_count;
  // After the purchase one more row must still be for sale, to show that the offer moved on by
  // one.
  ASSERT_LT(owned, 4) << "two rows for sale";
  expectLooks(owned);

  driver.tap(fmt::format("CaptainInfoPreset/slot{}/unlockBtn", owned + 1));
  driver.expect(Type::CommonPopupPay);
  std::string price = textOf("CommonPopupPay/confirmBtn/costText");
  std::erase_if(price, [](char ch) { return !std::isdigit(static_cast<unsigned char>(ch)); });
  // The sum of all the cash held, since the price may be taken from more than one kind.
  const int64_t before = PlayerDataSet::playerCash()->totalCash();
  ASSERT_GT(before, 2 * std::stoll(price)) << "more than enough held";
  driver.tap("CommonPopupPay/confirmBtn");
  driver.wait(0.5);
  EXPECT_EQ(PlayerDataSet::playerCash()->totalCash(), before - std::stoll(price));
  expectLooks(owned + 1);
}

// Every tier of traits opens when the one below holds exactly its condition,
// and not one star before; the save then takes them all.
TEST_F(CaptainPage, EveryTierOpensWhenTheOneBelowHoldsExactlyItsCondition) {
  // Enough stars to fill every tier up to its condition.
  awaken(100);
  open();
  driver.tap("CaptainInfo/traitBtn");
  driver.expect(Type::CaptainInfoTrait);
  const auto isLocked = [](int tier) {
    return widget(fmt::format("CaptainInfoTrait/tiers/{}", tier)).number("look") == 1;
  };
  // Stops before the highest tier, which has none above it to open. Each round relies on the tier
  // that the round before opened.
  for (int tier = 1; tier < CaptainDataSet::TraitMaxTier(); ++tier) {
    const int condition = CaptainDataSet::GetTraitTierModel(tier)->next_tier_pure_star;
    driver.tap(fmt::format("CaptainInfoTrait/tiers/{}/traits/trait0", tier));
    // One star less than the condition: for 3 these are two taps, and the single tap after the
    // check is the third.
    for (int star = 1; star < condition; ++star) driver.tap("CaptainInfoTrait/addBtn");
    EXPECT_TRUE(isLocked(tier + 1)) << "tier " << tier << " one star short";
    driver.tap("CaptainInfoTrait/addBtn");
    EXPECT_FALSE(isLocked(tier + 1)) << "tier " << tier << " at its condition";
  }
  driver.tap("CaptainInfoTrait/confirmBtn");
  driver.wait(0.5);
  // A single request takes all the tiers, each of which has met the condition of the next.
  EXPECT_EQ(driver.network().sentTo("captain/trait_save").size(), 1u);
}
