#include "drive/Driver.h"
#include "engine/system/Keyboard.h"
#include "game/combat/flow/CombatMain.h"
#include "game/data/captain/CaptainView.h"
#include "game/data/captain/PlayerCaptain.h"
#include "game/data/party/Party.h"
#include "game/data/party/PartyView.h"
#include "game/data/player/PlayerInfo.h"
#include "game/data_set/PartyDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/PlayerLogic.h"
#include "game/screens/Profile.h"
#include "game/screens/Screens.h"
#include "sandbox/features/Rivals.h"
#include "support/Screens.h"
#include "support/Testing.h"
#include "util/Locale.h"
#include "util/ZUtil.h"

using testing::IsEmpty;

namespace {

struct Profile : testing::Test {
  Profile() { driver.start(); }
  ~Profile() override { EXPECT_THAT(driver.takeProblems(), IsEmpty()); }

  void edit(std::string_view button) {
    driver.open(UI::Type::UserInfoEdit);
    driver.tap(fmt::format("UserInfoEdit/{}", button));
  }
  void waitForClose(UI::Type screen) {
    driver.waitUntil([=] { return !UIManager::isActive(screen); }, "the popup to close");
  }

  drive::Driver driver{{.veteran = true}};
};

}  // namespace

TEST_F(Profile, OnlyAnOwnedLookIsSent) {
  const auto captain = PlayerDataSet::GetPlayerCaptain();
  std::erase(captain->colorList, 302);
  captain->eyeList.clear();
  edit("customBtn");
  driver.tap("Customize/randomBtn");  // with no eye style to pick from
  captain->eyeList = {101, 201};
  driver.tap("Customize/femaleToggle");
  driver.tap("Customize/hairColorScroll/1");
  driver.tap("Customize/confirmBtn");
  driver.tap("CommonPopup/yesBtn");
  EXPECT_THAT(driver.network().sentTo("captain/change_custom"), IsEmpty());

  driver.tap("Customize/hairColorScroll/2");
  driver.tap("Customize/confirmBtn");
  waitForClose(UI::Type::Customize);
  const auto look = PlayerDataSet::GetPlayerCaptain()->captainView;
  EXPECT_EQ(std::tuple(look->gender, look->hair_idx, look->hair_color),
            std::tuple(PlayerCaptain::Gender::Female, 201, 303));
}

TEST_F(Profile, NameAndTitleChange) {
  edit("changeNameBtn");
  driver.type("Juniper");
  driver.tap("UserInfoNameChange/cancelBtn");
  waitForClose(UI::Type::UserInfoNameChange);
  EXPECT_THAT(driver.network().sentTo("captain/change_name"), IsEmpty());

  edit("changeNameBtn");
  driver.type("Juniper");
  driver.tap("UserInfoNameChange/changeBtn");
  waitForClose(UI::Type::UserInfoNameChange);
  EXPECT_EQ(PlayerDataSet::player()->name, "Juniper");

  edit("changeTagBtn");
  driver.tap("UserInfoTag/scroll/0");
  driver.tap("UserInfoTag/confirmBtn");
  waitForClose(UI::Type::UserInfoTag);
  EXPECT_EQ(PlayerDataSet::player()->tag, PlayerDataSet::getTagList().at(0)->tag_id);
}

// The first name is the player's from its first send, and the tutorial's request takes it from there.
TEST_F(Profile, AFirstNameIsThePlayersAtOnceAndSentFromTheRecord) {
  UIManager::show(UI::Type::UserInfoNameChange, PopupUserInfoNameChangeScreen::makeParam(true));
  driver.type("Juniper");
  driver.tap("UserInfoNameChange/changeTutorialBtn");
  EXPECT_EQ(PlayerDataSet::player()->name, "Juniper");
  driver.tap("CommonPopup/noBtn");
  driver.wait(0.3);
  EXPECT_TRUE(UIManager::isActive(UI::Type::UserInfoNameChange));
  EXPECT_EQ(PlayerDataSet::player()->name, "Juniper");

  driver.network().fail("contents/tutorial_captain_custom", 406);
  driver.tap("UserInfoNameChange/changeTutorialBtn");
  driver.tap("CommonPopup/yesBtn");
  driver.wait(1);
  EXPECT_TRUE(UIManager::isActive(UI::Type::UserInfoNameChange));
  const auto sent = driver.network().sentTo("contents/tutorial_captain_custom");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent.front().fields.find("name")->second, "Juniper");
  std::ignore = driver.takeProblems();  // the refusal is reported on purpose
}

// The back key cannot put the first name off, and tells what is missing: a name, or only the Confirm of one typed.
TEST_F(Profile, TheBackKeyOnTheFirstNameTellsWhatTheCaptainStillNeeds) {
  UIManager::show(UI::Type::UserInfoNameChange, PopupUserInfoNameChangeScreen::makeParam(true));
  driver.expect(UI::Type::UserInfoNameChange);
  for (const auto& [typed, key] :
       {std::pair{"", "TUTORIAL.CLOSE_NAME_POPUP"}, {"Juniper", "TUTORIAL.CONFIRM_NAME_FIRST"}}) {
    driver.type(typed);
    driver.back();
    driver.expect(UI::Type::CommonPopup);
    EXPECT_EQ(textOf("CommonPopup/messageText"), Locale::get(key)) << typed;
    driver.tap("CommonPopup/yesBtn");
    driver.wait(0.3);
    EXPECT_TRUE(UIManager::isActive(UI::Type::UserInfoNameChange)) << typed;
  }
}

// A first name left empty, or only spaces, is asked for again before anything is sent: Confirm and Enter alike.
TEST_F(Profile, AnEmptyFirstNameIsAskedForAgainAndNotSent) {
  UIManager::show(UI::Type::UserInfoNameChange, PopupUserInfoNameChangeScreen::makeParam(true));
  driver.expect(UI::Type::UserInfoNameChange);
  for (const bool isByEnter : {false, true}) {
    for (const char* typed : {"", "   "}) {
      SCOPED_TRACE(fmt::format("\"{}\"{}", typed, isByEnter ? " and Enter" : ""));
      driver.type(typed);
      isByEnter ? driver.key(engine::Keyboard::Key::Enter) : driver.tap("UserInfoNameChange/changeTutorialBtn");
      driver.expect(UI::Type::CommonPopup);
      EXPECT_EQ(textOf("CommonPopup/messageText"), Locale::get("TUTORIAL.CLOSE_NAME_POPUP"));
      EXPECT_FALSE(widget("CommonPopup/noBtn").isShown()) << "nothing to say yes to";
      driver.tap("CommonPopup/yesBtn");
      driver.wait(0.3);
      EXPECT_TRUE(UIManager::isActive(UI::Type::UserInfoNameChange));
      EXPECT_THAT(driver.network().sentTo("contents/tutorial_captain_custom"), IsEmpty());
    }
  }
}

// Each row of the look editor holds all its styles in full sight, with no arrow over any.
TEST_F(Profile, TheLookEditorShowsEveryStyleOfARowInFull) {
  for (const bool isTutorial : {true, false}) {
    UIManager::show(UI::Type::Customize, PopupCustomizeScreen::makeParam(isTutorial));
    driver.expect(UI::Type::Customize);
    driver.wait(0.5);
    for (const char* name : {"hairScroll", "eyeScroll"}) {
      const ui::Node row = widget(fmt::format("Customize/{}", name));
      const int count = static_cast<int>(row.number("count"));
      EXPECT_GE(count, 5) << name;
      for (int index = 0; index < count; ++index) {
        const auto slot = widget(fmt::format("Customize/{}/{}", name, index)).bounds();
        EXPECT_LE(slot.x + slot.width, row.bounds().x + row.bounds().width) << name << ' ' << index;
      }
    }
    UIManager::hide(UI::Type::Customize);
    driver.wait(0.3);
  }
}

// The server keeps the best stage cleared and hears of the voyage only at its saves; the captain's own profile counts
// the stages cleared since, those behind the one that the voyage stands at, and those that it clears while it is open.
TEST_F(Profile, TheOwnBestStageIsTheLastThatTheVoyageClearedAndARivalsIsTheServers) {
  const int saved = PlayerDataSet::player()->max_stage;
  driver.waitUntil([=] { return CombatMain::m_curStageIdx() > saved + 2; }, "a few stages", 120);
  driver.tap("Home/captainRoomBtn");
  driver.expect(UI::Type::UserInfoPopup);
  EXPECT_EQ(textOf("UserInfoPopup/fpBestStageText/titleText"), "Best stage cleared");
  const int opened = CombatMain::m_curStageIdx();
  EXPECT_EQ(textOf("UserInfoPopup/fpBestStageText/valueText"), ZUtil::commaNotation(opened - 1));
  driver.waitUntil([=] { return CombatMain::m_curStageIdx() > opened; }, "the next stage behind the profile", 120);
  driver.expectText("UserInfoPopup/fpBestStageText/valueText", ZUtil::commaNotation(CombatMain::m_curStageIdx() - 1));
  driver.tap("UserInfoPopup/closeBtn");

  Json rival;
  driver.server().run([&](sandbox::Call& call) { rival = sandbox::rivalProfile(call, 0); });
  ASSERT_LT(rival["best_stage"].asInt(), CombatMain::m_curStageIdx());
  bool isShown = false;
  PlayerLogic::GetPlayerInfo(rival["player_id"].asInt(), [&](const Ref<PlayerInfo>& info) {
    EXPECT_EQ(info->best_stage, rival["best_stage"].asInt());
    isShown = true;
  });
  driver.waitUntil([&] { return isShown; }, "a rival's profile");
}

// The titles list checks the title that is worn, and no other.
TEST_F(Profile, TheTitlesListChecksTheWornTitleAlone) {
  edit("changeTagBtn");
  driver.tap("UserInfoTag/scroll/0");
  driver.tap("UserInfoTag/confirmBtn");
  waitForClose(UI::Type::UserInfoTag);
  ASSERT_NE(PlayerDataSet::player()->tag, 0);
  edit("changeTagBtn");
  std::vector<std::string> checked;
  for (const auto& row : widget("UserInfoTag/scroll").children()) {
    if (row.isShown() && row.child("checkedObj").isShown()) checked.push_back(ui::Text(row.child("tagText")).get());
  }
  EXPECT_THAT(checked, testing::ElementsAre(PlayerDataSet::GetTagName(PlayerDataSet::player()->tag)));
}

// The record and the rankings take the same room, and so do a party with a familiar and one without, so that the popup
// stands still when they are switched. The first rival takes a familiar on the voyage and none to the arena.
TEST_F(Profile, ThePopupStandsStillBetweenItsRecordAndItsRankingsAndItsParties) {
  Ref<PlayerInfo> rival;
  PlayerLogic::GetPlayerInfo(sandbox::FirstRivalId, [&](const Ref<PlayerInfo>& info) { rival = info; });
  driver.waitUntil([&] { return bool(rival); }, "a rival's profile");
  ASSERT_GE(rival->stagePartyView->familiar_id, 1);
  ASSERT_LT(rival->arenaPartyView->familiar_id, 1);
  UIManager::show(UI::Type::UserInfoPopup, PopupUserInfoScreen::MakeParam(rival, false));
  driver.expect(UI::Type::UserInfoPopup);
  driver.wait(0.5);
  const float parties = widget("UserInfoPopup/partyTabs").bounds().y;
  const float tabs = widget("UserInfoPopup/fpRankingToggle").bounds().y;
  for (const char* tap : {"fpRankingToggle", "Arena", "Wasteland", "Stage"}) {
    driver.tap(fmt::format("UserInfoPopup/{}", tap));
    driver.wait(0.3);
    EXPECT_EQ(widget("UserInfoPopup/partyTabs").bounds().y, parties) << tap;
    EXPECT_EQ(widget("UserInfoPopup/fpRankingToggle").bounds().y, tabs) << tap;
  }
  EXPECT_TRUE(widget("UserInfoPopup/fpTowerCurrentRankingText").isShown());
}

// The captain's own profile gives his voyage party the power that the party page gives it, the captain's counted in.
TEST_F(Profile, TheOwnPartysPowerIsThePartyPagesPower) {
  driver.tap("Home/captainRoomBtn");
  driver.expect(UI::Type::UserInfoPopup);
  const auto power = PartyDataSet::GetBattlePower(Party::PartyType::Basic);
  ASSERT_GT(PlayerDataSet::GetPlayerCaptain()->battle_power, BBNumber(0));
  EXPECT_EQ(textOf("UserInfoPopup/stagePartyPowerText"), power.toBattlePowerString());
}
