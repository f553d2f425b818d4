#include <cmath>
#include <functional>
#include <set>
#include <utility>

#include "base/Containers.h"
#include "base/Enum.h"
#include "control/resource/ResourceManager.h"
#include "control/ui/Notices.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UITypeSetting.h"
#include "drive/Balance.h"
#include "drive/Driver.h"
#include "engine/core/Clock.h"
#include "engine/system/Application.h"
#include "engine/ui/Widgets.h"
#include "game/combat/flow/CombatMain.h"
#include "game/combat/scene/CombatCameraManager.h"
#include "game/combat/scene/StageResourceToast.h"
#include "game/data/captain/CaptainTables.h"
#include "game/data/contents/ContentsModel.h"
#include "game/data/idle_reward/IdleReward.h"
#include "game/data/mission/MissionModel.h"
#include "game/data/mission/PlayerMission.h"
#include "game/data/player/Player.h"
#include "game/data/player/PlayerResource.h"
#include "game/data/stage/StageModel.h"
#include "game/data/velkor/PlayerVelkor.h"
#include "game/data_set/CaptainDataSet.h"
#include "game/data_set/CollectionDataSet.h"
#include "game/data_set/ContentsDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/IdleRewardDataSet.h"
#include "game/data_set/MissionDataSet.h"
#include "game/data_set/PeriodMissionDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/StageDataSet.h"
#include "game/data_set/VelkorDataSet.h"
#include "game/logic/EnchantLogic.h"
#include "game/logic/GachaLogic.h"
#include "game/logic/MissionLogic.h"
#include "game/logic/StageLogic.h"
#include "game/options/GameSafeModeLogic.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/Home.h"
#include "game/screens/RewardList.h"
#include "game/screens/Rewards.h"
#include "game/screens/Screens.h"
#include "game/screens/Tutorial.h"
#include "platform/Platform.h"
#include "sandbox/core/Call.h"
#include "sandbox/features/Contents.h"
#include "support/LockedContent.h"
#include "support/Screens.h"
#include "util/CSave.h"
#include "util/LoadingManager.h"
#include "util/Locale.h"
#include "util/TimeControl.h"
#include "util/ZUtil.h"
#include "view/worldmap/PageWorldmapContents.h"

using Content = ContentsModel::ContentsType;
using testing::HasSubstr;
using testing::IsEmpty;
using UI::Type;

namespace {

template <bool IsVeteran>
struct Playing : testing::Test {
  Playing() {
    UIManager::onToast().add([this](const std::string& text) { lastToast = text; });
    driver.start();
    driver.wait(2);
  }
  ~Playing() override { EXPECT_THAT(driver.takeProblems(), IsEmpty()); }

  int sent(std::string_view path) { return countOf(driver.network().sentTo(path)); }
  /// The toast on show: the column keeps the toasts that have gone as hidden places for the next, in any order.
  static ui::Node toastOnShow() {
    const auto toasts = UIManager::layerNode(UI::Layer::Toast).child("toasts").children();
    const auto shown = std::ranges::find_if(toasts, &ui::Node::isShown);
    return shown == toasts.end() ? ui::Node{} : *shown;
  }
  void waitForNoOverlay() {
    driver.waitUntil([] { return !LoadingManager::GetNowLoading(); }, "the overlays to lift");
  }

  drive::Driver driver{{.veteran = IsVeteran}};
  std::string lastToast;
};

using MainScreen = Playing<true>;
using FirstVoyage = Playing<false>;

}  // namespace

TEST_F(FirstVoyage, LockedEntriesSayWhyAndOpenNothing) {
  const auto before = UIManager::activeTypes();
  for (const auto entry : {"BottomMenu/velkorBtn", "BottomMenu/recruitBtn", "Home/returnBtn", "Home/alchemyBtn",
                           "Home/relicBtn", "StageMain/bossBtn"}) {
    lastToast.clear();
    driver.tap(entry);
    EXPECT_NE(lastToast, "") << entry;
    EXPECT_NE(lastToast, Locale::get("COMMON.NOT_OPEN_YET")) << entry;
    EXPECT_EQ(UIManager::activeTypes(), before) << entry;
  }
}

TEST_F(FirstVoyage, TheGuideIsClaimedFromTheHud) {
  EXPECT_THAT(textOf("StageMain/missionBtn/descText"), HasSubstr("0/1"));
  driver.tap("StageMain/missionBtn");
  EXPECT_EQ(sent("mission/guide_clear"), 0);

  driver.waitUntil([] { return widget("StageMain/missionBtn").flag("redDot"); }, "the first step", 180);
  const auto cash = PlayerDataSet::playerCash()->totalCash();
  // Its "Claim!" tag stands out above the banner, and claims as the banner does.
  const auto tag = widget("StageMain/missionBtn/claimTag").bounds();
  ASSERT_LT(tag.center().y, widget("StageMain/missionBtn").bounds().y);
  driver.tap("StageMain/missionBtn/claimTag");
  driver.waitUntil([] { return MissionDataSet::playerMissionManager()->guide_id == 2; }, "the second step");

  EXPECT_EQ(sent("mission/guide_clear"), 1);
  EXPECT_GT(PlayerDataSet::playerCash()->totalCash(), cash);
  EXPECT_EQ(textOf("EnumInfo/cashInfo/valueText"), ZUtil::commaNotation(PlayerDataSet::playerCash()->totalCash()));
}

// What a guide step pays shows in the reward list as it is claimed; souls say whose they are.
TEST_F(FirstVoyage, EveryGuideRewardIsShownAsItIsClaimed) {
  using enum ResultItem::Target;
  // The first step that pays souls and the first that pays hourglasses, among those met by a count.
  const auto firstPaying = [](ResultItem::Target reward) {
    for (int id = 1;; ++id) {
      const auto model = MissionDataSet::GetGuideModel(id);
      if (!model) return 0;
      if (model->rewardType == reward && enumName(model->objective).ends_with("Count")) return id;
    }
  };
  for (const auto reward : {HeroSoul, IdleReward2H}) {
    const int id = firstPaying(reward);
    SCOPED_TRACE(id);
    ASSERT_GT(id, 0) << "a step that pays " << enumName(reward);
    const auto model = MissionDataSet::GetGuideModel(id);
    const std::string objective(enumName(model->objective));
    driver.server().run([&](sandbox::Call& call) {
      call.state("mission_manager").set("guide_id", id);
      call.count(objective, model->objective_value);
    });
    MissionLogic::Page({});
    driver.waitUntil([] { return widget("StageMain/missionBtn").flag("redDot"); }, "the step to be reached");
    driver.tap("StageMain/missionBtn");
    driver.expect(Type::RewardList);
    EXPECT_EQ(filtered(widget("RewardList/scroll").children(), &ui::Node::isShown).size(), 1u);
    const auto notice = reward == HeroSoul ? Locale::getValue("GUIDE.SOULS_FOR", HeroDataSet::GetName(model->reward_id))
                                           : std::string();
    EXPECT_EQ(widget("RewardList/noticeText").isShown(), !notice.empty());
    if (!notice.empty()) EXPECT_EQ(textOf("RewardList/noticeText"), notice);
    // And whatever the step opened, after it.
    for (int i = 0; i < 40 && UIManager::IsLayerActive(UI::Layer::Popup); ++i) {
      driver.back();
      driver.wait(0.5);
    }
  }
}

// A guide step's reward that comes while another reply's rewards are up, as when the claim of the voyage log that met
// the step came late, shows once they have closed, rather than not at all.
TEST_F(FirstVoyage, AGuideRewardThatComesUnderOtherRewardsShowsOnceTheyHaveClosed) {
  int id = 1;
  for (auto model = MissionDataSet::GetGuideModel(id);
       model && !(model->rewardType == ResultItem::Target::Cash && enumName(model->objective).ends_with("Count"));
       model = MissionDataSet::GetGuideModel(++id)) {
  }
  const auto model = MissionDataSet::GetGuideModel(id);
  ASSERT_TRUE(model) << "a step met by a count that pays diamonds";
  driver.server().run([&](sandbox::Call& call) {
    call.state("mission_manager").set("guide_id", id);
    call.count(std::string(enumName(model->objective)), model->objective_value);
  });
  MissionLogic::Page({});
  driver.waitUntil([] { return widget("StageMain/missionBtn").flag("redDot"); }, "the step to be reached");
  driver.network().delay("mission/guide_clear", 2);
  driver.tap("StageMain/missionBtn");
  const auto other = ResultItemUtil::MakeResultItem(ResultItem::Target::Essence, 0, BBNumber(777));
  UIManager::show(Type::RewardList, PopupRewardListScreen::MakeParam(other));
  driver.waitUntil([&] { return MissionDataSet::playerMissionManager()->guide_id == id + 1; }, "the claim");
  driver.wait(2);
  const auto shown = [] { return drive::figuresIn(UIManager::get(Type::RewardList)->root()); };
  EXPECT_THAT(shown(), testing::ElementsAre(drive::Figure{ResultItem::Target::Essence, 777}));
  driver.back();
  driver.expect(Type::RewardList, 3);
  driver.wait(2);
  EXPECT_THAT(shown(), testing::ElementsAre(drive::Figure{ResultItem::Target::Cash, model->rewardValue.toLong()}));
}

TEST_F(FirstVoyage, TheGuidesCountStopsAtItsGoal) {
  constexpr int CoresStep = 4;  // levels of the engine cores
  const int goal = MissionDataSet::GetGuideModel(CoresStep)->objective_value;
  MissionDataSet::SetPlayerMissionManager(Json::object({{"guide_id", CoresStep}}));
  MissionDataSet::SetPlayerMissionCount(
      Json::array({Json::object({{"objective", "EngineCoreLevelUpCount"}, {"total_count", goal + 2}})}));
  MM::pub(MM::Key::MissionUpdateRedDot);
  EXPECT_THAT(textOf("StageMain/missionBtn/descText"), testing::EndsWith(fmt::format("\n{0}/{0}", goal)));
}

// The first guide step asks to reach a stage: it reads done at exactly that stage, and not one short of it.
TEST_F(FirstVoyage, AGuideStepToReachAStageReadsDoneAtExactlyThatStage) {
  const auto guide = MissionDataSet::playerMissionManager()->getGuideModel();
  ASSERT_EQ(guide->objective, MissionModel::Objective::StageClearCheck);
  for (const auto [reached, count] : {std::pair{guide->objective_value - 1, "0/1"}, {guide->objective_value, "1/1"}}) {
    SCOPED_TRACE(reached);
    driver.server().run([&](sandbox::Call& call) { call.reach("StageClearCheck", reached); });
    bool isPaged = false;
    MissionLogic::Page([&] { isPaged = true; });
    driver.waitUntil([&] { return isPaged; }, "the missions");
    MM::pub(MM::Key::MissionUpdateRedDot);
    EXPECT_THAT(textOf("StageMain/missionBtn/descText"), testing::EndsWith(count));
  }
}

TEST_F(FirstVoyage, AMissionThatWasClaimedElsewhereGivesWayToTheGuide) {
  const int id = MissionDataSet::GetModelList(MissionModel::MissionType::Daily).at(0)->mission_id;
  const auto setState = [id](const char* state) {
    MissionDataSet::SetPlayerMissionLimit(
        Json::object({{"mission_id", id}, {"mission_type", "Daily"}, {"state", state}}));
  };
  setState("CanClear");
  MissionDataSet::CheckExistCanClear();
  MM::pub(MM::Key::MissionUpdateRedDot);
  ASSERT_EQ(textOf("StageMain/missionBtn/nameText"), Locale::get("MISSION.DAILY"));

  setState("Clear");
  ASSERT_TRUE(MissionDataSet::CanClearDaily());
  MM::pub(MM::Key::MissionUpdateRedDot);
  EXPECT_EQ(textOf("StageMain/missionBtn/nameText"), Locale::get("MISSION.GUIDE"));
}

// Each entry of the bar keeps its own lock: the locked one alone is dimmed, and a tap on it says why and opens nothing.
TEST_F(MainScreen, EachEntryOfTheBarIsDimmedAndClosedByItsOwnLockAlone) {
  struct Entry {
    std::string_view button;
    Content content;
    Type screen;
  };
  const Entry entries[] = {{"enchantBtn", Content::EnchantTab, Type::Enchant},
                           {"engineBtn", Content::EngineTab, Type::EngineCore},
                           {"knightBtn", Content::KnightsTab, Type::HeroList},
                           {"velkorBtn", Content::VelkorTab, Type::Velkor},
                           {"recruitBtn", Content::Gacha, Type::Gacha}};
  const auto at = [](std::string_view button) { return fmt::format("BottomMenu/{}", button); };
  for (const Entry& entry : entries) {
    SCOPED_TRACE(entry.button);
    const LockedContent lock(entry.content);
    MM::pub(MM::Key::StageClear);
    for (const Entry& other : entries)
      EXPECT_EQ(widget(at(other.button)).flag("available"), &other != &entry) << other.button;
    lastToast.clear();
    driver.tap(at(entry.button));
    driver.wait(0.5);
    EXPECT_EQ(lastToast, ContentsDataSet::GetLockToastMessage(entry.content));
    EXPECT_FALSE(UIManager::isActive(entry.screen));
  }
  MM::pub(MM::Key::StageClear);
  for (const Entry& entry : entries) EXPECT_TRUE(widget(at(entry.button)).flag("available")) << entry.button;
}

// Each tab of the bar, once open, is drawn as the chosen one.
TEST_F(MainScreen, EachTabOfTheBarIsDrawnChosenOnceOpen) {
  const std::array tabs{"homeBtn", "enchantBtn", "engineBtn", "knightBtn", "velkorBtn"};
  for (int look = countOf(tabs) - 1; look >= 0; --look) {
    driver.tap(fmt::format("BottomMenu/{}", tabs[look]));
    driver.wait(1);
    EXPECT_EQ(widget("BottomMenu").number("look"), look) << tabs[look];
  }
}

// The quick menu marks the bonds while one of them has a claim waiting, and not otherwise.
TEST_F(MainScreen, TheQuickMenuMarksTheBondsByTheirOwnClaims) {
  for (const bool isWaiting : {false, true}) {
    SCOPED_TRACE(isWaiting);
    driver.server().run([isWaiting](sandbox::Call& call) {
      Json& bonds = call.state("player_relationship");
      ASSERT_GT(bonds.size(), 0);
      for (Json& bond : bonds.editElements()) bond.set("available_level", bond["level"].asInt(0));
      if (isWaiting) bonds.editElements().front().set("available_level", bonds.at(size_t{0})["level"].asInt(0) + 1);
      CollectionDataSet::SetPlayerRelationship(bonds);
    });
    driver.open(Type::QuickMenu);
    EXPECT_EQ(widget("QuickMenu/relationshipBtn").flag("redDot"), isWaiting);
    driver.back();
    driver.wait(0.5);
  }
}

// The vessel's tab is marked while a finished research or a finished training waits, each of them alone.
TEST_F(MainScreen, TheVesselTabIsMarkedByAFinishedResearchOrTraining) {
  const auto vessel = VelkorDataSet::playerVelkor();
  ASSERT_TRUE(vessel);
  const int64_t done = TimeControl::getCurrentServerTime() - 5;
  struct Case {
    int research, training;
    bool isMarked;
  };
  for (const auto& c : {Case{0, 0, false}, Case{1, 0, true}, Case{0, 1, true}}) {
    SCOPED_TRACE(fmt::format("research {}, training {}", c.research, c.training));
    vessel->laboratory_id = c.research;
    vessel->laboratory_level_up_at = done;
    vessel->training_id = c.training;
    vessel->training_level_up_at = done;
    MM::pub(MM::Key::VelkorReddot);
    EXPECT_EQ(widget("BottomMenu/velkorBtn").flag("redDot"), c.isMarked);
  }
}

// Each entry of the home page keeps its own lock, the return drawn apart while it is locked and the others while open.
TEST_F(MainScreen, EachEntryOfTheHomePageIsDrawnByItsOwnLock) {
  struct Entry {
    std::string_view button;
    Content content;
    int openLook;
  };
  const Entry entries[] = {
      {"relicBtn", Content::StarryCoast, 1}, {"guildBtn", Content::Guild, 1}, {"returnBtn", Content::Return, 0}};
  const auto look = [](std::string_view button) {
    return UITypeSetting(widget(fmt::format("Home/{}", button))).currentId();
  };
  for (const Entry& entry : entries) {
    SCOPED_TRACE(entry.button);
    const LockedContent lock(entry.content);
    UIManager::hide(Type::Home);
    driver.wait(0.1);
    UIManager::show(Type::Home);
    driver.wait(0.3);
    for (const Entry& other : entries) {
      const bool isOpen = &other != &entry;
      EXPECT_EQ(look(other.button), isOpen ? other.openLook : 1 - other.openLook) << other.button;
    }
  }
}

// The ranking opens at exactly its captain's level, from which its red dot calls a newcomer who has not joined yet.
TEST_F(MainScreen, TheRankingOpensAndCallsAtExactlyItsLevel) {
  const auto player = PlayerDataSet::player();
  const auto newbie = PlayerDataSet::playerNewbie();
  const int level = player->level;
  newbie->is_start = newbie->is_end = 0;
  newbie->available_receive_reward = false;
  for (const auto [at, isOpen] : {std::pair{3, false}, std::pair{4, true}}) {
    SCOPED_TRACE(at);
    player->level = at;
    MM::pub(MM::Key::NewbieRankingRefresh);
    EXPECT_EQ(widget("StageMain/rankingBtn").flag("redDot"), isOpen);
    lastToast.clear();
    if (!driver.canTap("StageMain/rankingBtn")) driver.tap("StageMain/moreBtn");
    driver.tap("StageMain/rankingBtn");
    driver.wait(0.5);
    EXPECT_EQ(UIManager::isActive(Type::NewRanking), isOpen);
    EXPECT_EQ(lastToast, isOpen ? "" : Locale::getValue("CONTENTS.CAPTAIN_LEVEL_LOCKED", "4"));
    UIManager::hide(Type::NewRanking);
    driver.wait(0.5);
  }
  player->level = level;
}

// The boss button is marked from exactly the stage that opens the next boss.
TEST_F(MainScreen, TheBossButtonIsMarkedFromExactlyTheStageOfTheNextBoss) {
  const auto player = PlayerDataSet::player();
  const auto boss = StageDataSet::GetStageBossModel(player->last_boss_id + 1);
  ASSERT_TRUE(boss) << "a boss ahead";
  const int reached = player->max_stage;
  for (const auto [stage, isMarked] : {std::pair{boss->unlock_stage - 1, false}, std::pair{boss->unlock_stage, true}}) {
    player->max_stage = stage;
    MM::pub(MM::Key::StageClear);
    EXPECT_EQ(widget("StageMain/bossBtn").flag("redDot"), isMarked) << stage;
  }
  player->max_stage = reached;
}

TEST_F(MainScreen, AnEntryWithoutAScreenSaysSoAndSendsNothing) {
  bool wasRequested = false;
  UIManager::enterAfter([&](Callback<>) { wasRequested = true; }, Type::NONE);

  EXPECT_FALSE(wasRequested);
  EXPECT_EQ(lastToast, Locale::get("COMMON.NOT_OPEN_YET"));
}

TEST_F(MainScreen, ShowsThePlayersNameLiterally) {
  PlayerDataSet::player()->name = "<size=90>Kit";
  MM::pub(MM::Key::change_name);
  EXPECT_EQ(textOf("Home/userNameText"), "<size=90>Kit");
}

// The welcome gift is a web site of its own: its tile shows only with a link for the game language, and the stand-in
// has none.
TEST_F(MainScreen, TheWelcomeGiftOpensOnlyTheLinkOfTheGameLanguage) {
  driver.open(Type::QuickMenu);
  EXPECT_FALSE(widget("QuickMenu/introBtn").isShown()) << "no link";
  UIManager::hide(Type::QuickMenu);
  driver.wait(0.1);
  Json tables;
  driver.server().run([&](sandbox::Call& call) { tables = call.table("contents"); });
  tables.set("external_source",
             Json::parse(R"([{"id": 1, "language": "english", "link": "https://welcome.example/"}])"));
  ContentsDataSet::initStoryModel(tables);

  std::vector<std::string> opened;
  engine::Application::onLinkOpened().add([&](std::string_view url) { opened.emplace_back(url); });
  driver.open(Type::QuickMenu);
  driver.tap("QuickMenu/introBtn");
  EXPECT_THAT(opened, testing::ElementsAre("https://welcome.example/"));

  UIManager::hide(Type::QuickMenu);
  driver.wait(0.1);
  CSave::SetString("device_lang", "Korean");
  driver.open(Type::QuickMenu);
  EXPECT_FALSE(widget("QuickMenu/introBtn").isShown());
  ui::Button(widget("QuickMenu/introBtn")).invoke();
  EXPECT_EQ(opened.size(), 1);
}

TEST_F(MainScreen, AContentPageLeadsHomeToTheTabThatWasOpen) {
  // A content page that no feature has.
  constexpr Type Content = Type::test_guild_center;
  UIMeta::page<PageWorldmapContents>(Content, "kit/Catalogue").add();
  const auto visitAndGoHome = [&] {
    UIManager::show(Content);
    driver.wait(0.1);
    EXPECT_THAT(UIManager::activeTypes(), testing::ElementsAre(Content));
    UIWorldmapHome(Content, false).OnClickHomeBtn();
    // A stage that starts meanwhile lifts the overlay early.
    driver.waitUntil([] { return !UIManager::isActive(Content); }, "the page to close");
    waitForNoOverlay();
    EXPECT_TRUE(UIManager::isActive(Type::StageMain));
  };

  driver.tap("BottomMenu/enchantBtn");
  waitForNoOverlay();
  visitAndGoHome();
  EXPECT_TRUE(UIManager::isActive(Type::Enchant));

  // The vessel tab is remembered although its page fails, and fails again on the way back.
  if (!UIManager::isRegistered(Type::Velkor)) UIMeta::screen<UIBase>(Type::Velkor, "kit/Sheet", UI::Layer::Below).add();
  driver.network().fail("velkor/page", 406, drive::Tap::Always);
  driver.tap("BottomMenu/velkorBtn");
  driver.tap("SystemPopup/yesBtn");
  visitAndGoHome();
  EXPECT_TRUE(UIManager::isActive(Type::Home));
}

TEST_F(MainScreen, TheReturnPopupHoldsTheBattleUntilItCloses) {
  driver.tap("Home/returnBtn");
  driver.wait(3);
  const double pausedAt = CombatMain::gameTime();
  driver.wait(3);
  EXPECT_EQ(CombatMain::gameTime(), pausedAt);
  driver.back();
  driver.wait(0.1);
  EXPECT_TRUE(CombatMain::isPlaying());

  driver.waitUntil(CombatMain::isStageChangeProc, "the next stage", 60);
  UIManager::show(Type::ReturnConfirm);
  UIManager::hide(Type::ReturnConfirm);
  stepFrames(2);
  ASSERT_TRUE(CombatMain::isStageChangeProc());
  EXPECT_FALSE(CombatMain::isPlaying());
  driver.waitUntil(CombatMain::isPlaying, "the stage to begin by itself");
}

// A tier chosen stays chosen until a return spends it; the next return offers the free one first.
TEST_F(MainScreen, AReturnPaysWhatItPromisedAndStartsOver) {
  driver.tap("Home/returnBtn");
  driver.tap("ReturnConfirm/bonusToggle/1");
  driver.back();
  driver.wait(0.3);
  driver.tap("Home/returnBtn");
  EXPECT_TRUE(widget("ReturnConfirm/bonusToggle/1").flag("isOn")) << "the choice of an opening that returned not";
  driver.wait(3);
  const int stage = CombatMain::m_curStageIdx();
  const auto promised = textOf("ReturnConfirm/getMagiciteText");
  const int64_t cash = PlayerDataSet::playerCash()->totalCash();
  ASSERT_GT(cash, CaptainDataSet::GetReturnBonusModel(1)->cash);
  driver.tap("ReturnConfirm/returnBtn");
  // The paid tier's confirmation names its price, as its toggle does.
  EXPECT_THAT(textOf("CommonPopup/messageText"), HasSubstr(textOf("ReturnConfirm/bonusToggle/1/costText")));
  driver.tap("CommonPopup/yesBtn");
  driver.expect(Type::ReturnResult, 30);
  EXPECT_EQ(PlayerDataSet::playerCash()->totalCash(), cash - CaptainDataSet::GetReturnBonusModel(1)->cash);
  EXPECT_THAT(promised, HasSubstr(textOf("ReturnResult/slotResultRewardBtn/amountText")));

  PlayerDataSet::player()->return_count = 1;
  UIManager::isTutorialReturnChk = true;
  ui::Button(widget("ReturnResult/advLevelBtn")).invoke();
  EXPECT_FALSE(UIManager::isTutorialReturnChk);

  driver.waitUntil(CombatMain::isPlaying, "the new voyage");
  EXPECT_LT(CombatMain::m_curStageIdx(), stage);
  driver.tap("Home/returnBtn");
  EXPECT_TRUE(widget("ReturnConfirm/bonusToggle/0").flag("isOn")) << "the paid tier again";
  driver.tap("ReturnConfirm/returnBtn");
  EXPECT_EQ(lastToast, Locale::get("SERVER_return_cannot_get_reward"));
  EXPECT_EQ(sent("captain/return_base"), 1);
}

// The Pioneer's Spirit grows by the whole minute while the return's popup stands open, and the popup follows it until
// the player chooses to return; it stands still while he reads the question, declined it follows again, and the
// return pays what the popup showed when he chose, however long he took to answer.
TEST_F(MainScreen, AReturnPaysTheSpiritThatItsPopupShowedWhenThePlayerChoseToReturn) {
  driver.tap("Home/returnBtn");
  const auto spirit = [] { return textOf("ReturnConfirm/pioneerBuffInfoBtn/valueText"); };
  const auto promise = [] { return textOf("ReturnConfirm/getMagiciteText"); };
  const auto opened = std::pair(spirit(), promise());
  driver.wait(3 * 60);
  EXPECT_NE(spirit(), opened.first);
  EXPECT_NE(promise(), opened.second);

  driver.tap("ReturnConfirm/returnBtn");
  const auto asked = std::pair(spirit(), promise());
  driver.wait(2 * 60);
  EXPECT_EQ(std::pair(spirit(), promise()), asked) << "still while the question stands";
  driver.tap("CommonPopup/noBtn");
  driver.wait(1);
  EXPECT_NE(spirit(), asked.first) << "declined, it follows the spirit again";

  driver.tap("ReturnConfirm/returnBtn");
  const auto promised = promise();
  driver.wait(2 * 60);
  driver.tap("CommonPopup/yesBtn");
  driver.expect(Type::ReturnResult, 30);
  EXPECT_THAT(promised, HasSubstr(textOf("ReturnResult/slotResultRewardBtn/amountText")));
}

// The way home keeps touches out from its reply on: its clip's first step, which raised the veil, comes a frame later,
// when a second tap could still open the return's popup again. Another start of its white fade takes the fade over and
// drops the fade's callback, which was the only road to the stage and to lifting the veil: the voyage stood still under
// it.
TEST_F(MainScreen, AReturnWhoseFadeIsTakenOverStillComesHomeAndGivesTheScreenBack) {
  using LoadingManager::LoadingType;
  driver.tap("Home/returnBtn");
  driver.wait(3);
  driver.tap("ReturnConfirm/returnBtn");
  driver.tap("CommonPopup/yesBtn");
  EXPECT_FALSE(driver.canTap("Home/returnBtn")) << "a second tap before the clip begins";
  driver.waitUntil([] { return LoadingManager::GetNowLoading(LoadingType::CommonWhite); }, "the white fade");
  LoadingManager::startLoading(LoadingType::CommonWhite);
  driver.expect(Type::ReturnResult, 30);
  waitForNoOverlay();
  driver.back();
  driver.waitUntil(CombatMain::isPlaying, "the new voyage");
}

// An enchant goal is a condition on the level as it stands, which the server counts as the page shows it: a return to
// base takes the levels back to the first, and the goal with them, until the page shows the level again.
TEST_F(MainScreen, AnEnchantGoalStandsWithTheLevelThatThePageShowsAcrossAReturn) {
  using MissionModel::Objective::EnchantTanker;
  constexpr int Goal = 30;
  int step = 1;
  while (MissionDataSet::GetGuideModel(step) && (MissionDataSet::GetGuideModel(step)->objective != EnchantTanker ||
                                                 MissionDataSet::GetGuideModel(step)->objective_value != Goal))
    ++step;
  ASSERT_TRUE(MissionDataSet::GetGuideModel(step)) << "a step that asks for the Tank enchantment at level 30";
  driver.server().run([&](sandbox::Call& call) { call.state("mission_manager").set("guide_id", step); });
  const auto agrees = [&](const char* when) {
    bool isPaged = false;
    MissionLogic::Page([&] { isPaged = true; });
    driver.waitUntil([&] { return isPaged; }, "the missions");
    const int level = EnchantLogic::getEnchantLevel(Morvek::Role::Tanker);
    EXPECT_EQ(MissionDataSet::getMissionTotalCount(EnchantTanker), level) << when;
    EXPECT_EQ(MissionDataSet::playerMissionManager()->CanClearGuide(), level >= Goal) << when << ", at level " << level;
  };
  ASSERT_GE(EnchantLogic::getEnchantLevel(Morvek::Role::Tanker), Goal);
  PlayerDataSet::SaveData(true);
  agrees("before the return");

  driver.tap("Home/returnBtn");
  driver.wait(3);
  driver.tap("ReturnConfirm/returnBtn");
  driver.tap("CommonPopup/yesBtn");
  driver.expect(Type::ReturnResult, 30);
  driver.back();
  driver.waitUntil(CombatMain::isPlaying, "the new voyage");
  ASSERT_LT(EnchantLogic::getEnchantLevel(Morvek::Role::Tanker), Goal);
  agrees("after the return");

  PlayerDataSet::playerResource()->setMana(1e9);
  EnchantLogic::levelUp(Morvek::Role::Tanker, Goal);
  driver.wait(2);
  agrees("at the level again");
}

// Enchant levels bought while the step before waits to be claimed count towards the next step as soon as it comes, as
// the page shows them, rather than from the next regular save on.
TEST_F(MainScreen, AnEnchantGoalMetBeforeItsStepComesReadsMetOnceItComes) {
  using MissionModel::Objective::EnchantMaxLevel;
  constexpr int Goal = 90;
  int step = 2;
  while (MissionDataSet::GetGuideModel(step) && (MissionDataSet::GetGuideModel(step)->objective != EnchantMaxLevel ||
                                                 MissionDataSet::GetGuideModel(step)->objective_value != Goal))
    ++step;
  ASSERT_TRUE(MissionDataSet::GetGuideModel(step)) << "a step that asks for an enchantment at level 90";
  const auto before = MissionDataSet::GetGuideModel(step - 1);
  EnchantLogic::autoLevelUp(false);
  for (const auto role :
       {Morvek::Role::Tanker, Morvek::Role::MeleeDealer, Morvek::Role::RangeDealer, Morvek::Role::Supporter})
    PlayerDataSet::playerStageInfo()->setEnchantLevel(role, 60);
  PlayerDataSet::SaveData(true);
  driver.server().run([&](sandbox::Call& call) {
    call.state("mission_manager").set("guide_id", step - 1);
    call.reach(std::string(enumName(before->objective)), before->objective_value);
  });
  bool isPaged = false;
  MissionLogic::Page([&] { isPaged = true; });
  driver.waitUntil([&] { return isPaged; }, "the missions");
  ASSERT_TRUE(MissionDataSet::playerMissionManager()->CanClearGuide());

  PlayerDataSet::playerResource()->setMana(1e12);
  EnchantLogic::levelUp(Morvek::Role::Tanker, Goal - 60);
  driver.wait(1);
  driver.tap("StageMain/missionBtn");
  driver.waitUntil([&] { return MissionDataSet::playerMissionManager()->guide_id == step; }, "the step");
  driver.wait(1);
  EXPECT_TRUE(MissionDataSet::playerMissionManager()->CanClearGuide());
  EXPECT_THAT(ui::Text(widget("StageMain/missionBtn/descText")).get(), HasSubstr("1/1"));
}

TEST_F(MainScreen, TheFifthReturnIsReported) {
  struct Recording final : platform::Analytics {
    void logEvent(const std::string& name, const Form&) override { events.push_back(name); }
    std::vector<std::string> events;
  };
  auto& analytics = *new Recording;
  platform::services().analytics.reset(&analytics);
  driver.server().run([](sandbox::Call& call) { call.count("ReturnCount", 4); });
  driver.tap("Home/returnBtn");
  driver.wait(3);
  driver.tap("ReturnConfirm/returnBtn");
  driver.tap("CommonPopup/yesBtn");
  driver.expect(Type::ReturnResult, 30);
  EXPECT_THAT(analytics.events, testing::Contains("return_5"));
}

// Each paid tier lets a player through who holds exactly its price, and asks one who holds one less to buy more; the
// free tier asks for nothing.
TEST_F(MainScreen, EachReturnTierIsOpenAtExactlyItsPriceAndNotOneShort) {
  struct Case {
    int tier;
    int shortBy;  // of the tier's price
  };
  for (const auto [tier, shortBy] : {Case{0, 0}, Case{1, 0}, Case{1, 1}, Case{2, 0}, Case{2, 1}}) {
    SCOPED_TRACE(fmt::format("tier {}, {} short", tier, shortBy));
    const int price = CaptainDataSet::GetReturnBonusModel(tier)->cash;
    PlayerDataSet::playerCash()->cash1 = price - shortBy;
    PlayerDataSet::playerCash()->cash2 = 0;
    CSave::SetInt(CaptainDataSet::RETURN_BONUS_TOGGLE_KEY, tier);
    driver.waitUntil([] { return !CombatMain::isStageChangeProc(); }, "the stage to settle");
    UIManager::show(Type::ReturnConfirm);
    driver.wait(0.3);
    EXPECT_EQ(widget("ReturnConfirm/returnBtn").flag("lacking"), shortBy > 0);
    // Each tier's factor over the free one, whose reward is the one on show.
    EXPECT_EQ(textOf(fmt::format("ReturnConfirm/bonusToggle/{}/bonusText", tier)), fmt::format("x{}", tier + 1));
    lastToast.clear();
    driver.tap("ReturnConfirm/returnBtn");
    ASSERT_TRUE(UIManager::isActive(Type::CommonPopup)) << lastToast;
    const auto paid = Locale::getValue("RETURN.WARNING_DESC_PAID",
                                       ResultItemUtil::getAmountStr(ResultItem::Target::Cash, price, true));
    EXPECT_EQ(ui::Text(widget("CommonPopup/messageText")).get(), shortBy > 0 ? Locale::get("SERVER_lack_cash")
                                                                 : tier > 0  ? paid
                                                                             : Locale::get("RETURN.WARNING_DESC"));
    driver.tap("CommonPopup/noBtn");
    UIManager::hide(Type::ReturnConfirm);
    driver.wait(0.3);
  }
  EXPECT_EQ(sent("captain/return_base"), 0);
}

// The cooldown shows its whole length, two minutes, just after a return; a return is refused to its last second and
// let through once it is over, when its text has gone.
TEST_F(MainScreen, TheReturnsCooldownShowsItsLengthAndRefusesAReturnToItsLastSecond) {
  const auto record = PlayerDataSet::playerReturn();
  CSave::SetInt(CaptainDataSet::RETURN_BONUS_TOGGLE_KEY, 0);
  record->last_return_at = TimeControl::getCurrentServerTime();
  driver.tap("Home/returnBtn");
  driver.expect(Type::ReturnConfirm);
  EXPECT_THAT(textOf("ReturnConfirm/timeText"), testing::AnyOf("00:02:00", "00:01:59"));
  UIManager::hide(Type::ReturnConfirm);
  driver.wait(0.3);

  const int64_t end = TimeControl::getCurrentServerTime() + 2;
  record->last_return_at = end - 2 * 60;
  driver.waitUntil([] { return !CombatMain::isStageChangeProc(); }, "the stage to settle");
  UIManager::show(Type::ReturnConfirm);
  driver.waitUntil([&] { return TimeControl::getCurrentServerTime() == end - 1; }, "the last second");
  EXPECT_NE(textOf("ReturnConfirm/timeText"), "");
  lastToast.clear();
  driver.tap("ReturnConfirm/returnBtn");
  EXPECT_EQ(lastToast, Locale::get("SERVER_return_cannot_get_reward"));
  EXPECT_FALSE(UIManager::isActive(Type::CommonPopup));

  driver.waitUntil([&] { return TimeControl::getCurrentServerTime() == end; }, "the end of the cooldown");
  driver.wait(0.6);
  EXPECT_EQ(textOf("ReturnConfirm/timeText"), "");
  driver.tap("ReturnConfirm/returnBtn");
  EXPECT_EQ(textOf("CommonPopup/messageText"), Locale::get("RETURN.WARNING_DESC"));
  driver.tap("CommonPopup/noBtn");
}

TEST_F(MainScreen, TheReturnRewardPageGoesOnThroughTheLevelAndClosesWithIt) {
  PlayerDataSet::setBeforeReturnPlayerLevel();
  PlayerDataSet::player()->return_count = 1;
  UIManager::isTutorialReturnChk = true;
  driver.open(Type::ReturnReward);
  driver.back();
  driver.expect(Type::ReturnInfo);
  EXPECT_EQ(textOf("ReturnInfo/descText"), Locale::get("RETURN.DESC_LEVELKEEP"));
  driver.tap("ReturnInfo/confirmBtn");
  driver.waitUntil([] { return !UIManager::isActive(Type::ReturnReward); }, "the page to close");
  EXPECT_FALSE(UIManager::isActive(Type::ReturnInfo));
  EXPECT_FALSE(UIManager::isTutorialReturnChk);
}

// A new captain's popups of the start of play wait for his first return. The report of an absence that his log-in
// brought tells of the voyage that the return ended, its stage and its mana, and no longer comes after it.
TEST_F(FirstVoyage, TheFirstReturnLeavesBehindTheReportOfAnAbsenceFromTheVoyageThatItEnded) {
  int step = 1;
  while (MissionDataSet::GetGuideModel(step)->objective != MissionModel::Objective::ReturnCount) ++step;
  driver.server().run([&](sandbox::Call& call) {
    call.state("mission_manager").set("guide_id", step);
    sandbox::openContents(call);
    ContentsDataSet::SetPlayerContents(call.state("player_contents"), false);
  });
  ASSERT_TRUE(ContentsDataSet::IsContentsUnlock(ContentsModel::ContentsType::Return));
  // As the log-in brought it, while the first popups wait.
  IdleRewardDataSet::SetOfflineRewardData(
      Json::parse(R"({"before_stage": 24, "stage_reward": 24, "offline_time": 535, "mana_reward": "23500"})"));
  driver.tap("Home/returnBtn");
  driver.wait(1);
  while (driver.canTap("Tutorial/nextBtn")) {
    driver.tap("Tutorial/nextBtn");
    driver.wait(0.5);
  }
  driver.tap("ReturnConfirm/returnBtn");
  driver.tap("CommonPopup/yesBtn");
  driver.expect(Type::ReturnResult, 30);

  std::set<Type> seen;
  const auto closeWhile = [&](int most, const std::function<bool()>& goOn) {
    for (int i = 0; i < most && goOn(); ++i) {
      for (const Type type : UIManager::activeTypes()) seen.insert(type);
      driver.back();
      driver.wait(0.5);
    }
  };
  closeWhile(40, [&] { return !seen.contains(Type::AttendanceNew); });
  EXPECT_TRUE(seen.contains(Type::AttendanceNew)) << "the popups of the start of play, after the first return";
  closeWhile(20, [] { return UIManager::IsLayerActive(UI::Layer::Popup); });
  EXPECT_FALSE(seen.contains(Type::PopupIdleRewardOffline));
}

TEST_F(MainScreen, TheVoyageLogFillsIsClaimedAndFillsAgain) {
  const auto rules = IdleRewardDataSet::GetConstModel();
  IdleRewardDataSet::playerIdleRewardBase()->reward_at -= 10 * rules->base_reward_time;
  driver.tap("EnumInfo/voyageLogBtn");
  EXPECT_EQ(textOf("PopupIdleRewardBase/timeText"),
            TimeControl::getSecondsToStr(IdleRewardDataSet::MaxRewardTime()) + " MAX");

  driver.tap("PopupIdleRewardBase/getBtn");
  driver.expect(Type::RewardList);
  UIManager::hide(Type::RewardList);
  EXPECT_FALSE(widget("EnumInfo/voyageLogBtn").flag("redDot"));
  driver.tap("PopupIdleRewardBase/getBtn");
  EXPECT_EQ(lastToast, Locale::get("SERVER_idle_reward_min_limit_time"));
  EXPECT_EQ(sent("idle_reward/base_reward"), 1);

  driver.wait(static_cast<double>(rules->base_min_limit_time + 2));
  EXPECT_TRUE(widget("EnumInfo/voyageLogBtn").flag("redDot"));
  EXPECT_THAT(textOf("PopupIdleRewardBase/timeText"), testing::StartsWith("00:01:"));
}

namespace {

/// Waits for the start of a second, so that a few frames played next cannot carry a time set now over a whole second.
void atTheStartOfASecond(drive::Driver& driver) {
  driver.waitUntil(
      [] {
        const double now = engine::Clock::wallTime();
        return now - std::floor(now) < 0.2;
      },
      "the start of a second");
}

/// The voyage log's last claim, on both sides.
void claimedAgo(drive::Driver& driver, int64_t seconds) {
  const int64_t at = TimeControl::getCurrentServerTime() - seconds;
  driver.server().run([at](sandbox::Call& call) { call.state("player_idle_reward_base").set("reward_at", at); });
  IdleRewardDataSet::playerIdleRewardBase()->reward_at = at;
}

}  // namespace

// The voyage log at its edges: the clock says "MAX" from exactly the most time and not a second before, and a claim
// one second short of the least time is refused with its message and sends nothing, while at exactly that time it is
// sent.
TEST_F(MainScreen, TheVoyageLogIsFullAtExactlyItsMostAndClaimedFromExactlyItsLeast) {
  const int64_t most = IdleRewardDataSet::MaxRewardTime();
  const int64_t least = IdleRewardDataSet::GetConstModel()->base_min_limit_time;
  driver.tap("EnumInfo/voyageLogBtn");
  for (const auto& [seconds, text] : {std::pair{most - 1, TimeControl::getSecondsToStr(most - 1)},
                                      std::pair{most, TimeControl::getSecondsToStr(most) + " MAX"}}) {
    atTheStartOfASecond(driver);
    claimedAgo(driver, seconds);
    MM::pub(MM::Key::IdleRewardGetBase);
    EXPECT_EQ(textOf("PopupIdleRewardBase/timeText"), text);
  }
  for (const auto& [seconds, isSent] : {std::pair{least - 1, false}, std::pair{least, true}}) {
    atTheStartOfASecond(driver);
    claimedAgo(driver, seconds);
    lastToast.clear();
    const int before = sent("idle_reward/base_reward");
    driver.tap("PopupIdleRewardBase/getBtn");
    EXPECT_EQ(sent("idle_reward/base_reward"), before + (isSent ? 1 : 0)) << seconds << " seconds";
    EXPECT_EQ(lastToast == Locale::get("SERVER_idle_reward_min_limit_time"), !isSent) << seconds << " seconds";
    if (isSent) driver.expect(Type::RewardList);
  }
}

// The currency bar's voyage log button lights its mark on exactly the second the least time is up, and its glow on
// exactly the second the most time is up, and neither a second before.
TEST_F(MainScreen, TheVoyageLogButtonMarksOnExactlyTheSecondItsTimeIsUp) {
  const int64_t least = IdleRewardDataSet::GetConstModel()->base_min_limit_time;
  const int64_t most = IdleRewardDataSet::MaxRewardTime();
  const auto marked = [] { return widget("EnumInfo/voyageLogBtn").flag("redDot"); };
  const auto glowing = [] { return widget("EnumInfo/maxRewardEff").isActive(); };
  for (const auto& [seconds, isMarked, isGlowing] :
       {std::tuple{least - 1, false, false}, std::tuple{least, true, false}, std::tuple{most - 1, true, false},
        std::tuple{most, true, true}}) {
    atTheStartOfASecond(driver);
    claimedAgo(driver, seconds);
    MM::pub(MM::Key::IdleRewardGetBase);
    EXPECT_EQ(marked(), isMarked) << seconds << " seconds";
    EXPECT_EQ(glowing(), isGlowing) << seconds << " seconds";
  }
}

// The absence report says "MAX" for exactly the longest absence counted, and not a second before.
TEST_F(MainScreen, TheAbsenceReportIsFullAtExactlyTheLongestAbsence) {
  const int64_t longest = IdleRewardDataSet::GetConstModel()->offline_max_time;
  for (const auto& [seconds, suffix] : {std::pair{longest - 1, ""}, std::pair{longest, " MAX"}}) {
    const auto reward = makeRef<OfflineRewardData>();
    reward->offline_time = seconds;
    UIManager::show(Type::PopupIdleRewardOffline, {{"sample", reward}});
    EXPECT_EQ(textOf("PopupIdleRewardOffline/timeText"), TimeControl::getSecondsToStr(seconds) + suffix);
    UIManager::hide(Type::PopupIdleRewardOffline);
    driver.wait(0.3);
  }
}

// The quick haul's ads: the day's last ad is watched and one more is refused; inside the pause between two ads the
// press is refused and the pause counts down, and past it the ad plays.
TEST_F(MainScreen, TheQuickHaulsLastAdOfTheDayAndItsPauseAreKept) {
  const int perDay = IdleRewardDataSet::GetConstModel()->base_adv_count;
  const auto set = [&](int used, int64_t pauseLeft) {
    const int64_t until = TimeControl::getCurrentServerTime() + pauseLeft;
    driver.server().run([&](sandbox::Call& call) {
      call.state("player_idle_reward_base").set("adv_count", used).set("adv_refresh_tick_at", until);
    });
    IdleRewardDataSet::playerIdleRewardBase()->adv_count = used;
    IdleRewardDataSet::playerIdleRewardBase()->adv_refresh_tick_at = until;
    UIManager::hide(Type::PopupIdleRewardBaseGetNow);
    driver.wait(0.3);
    UIManager::show(Type::PopupIdleRewardBaseGetNow);
    driver.wait(0.1);
  };
  const struct {
    int used;
    int64_t pauseLeft;
    const char* toast;  // null: the ad plays
  } cases[] = {
      {perDay, -1, "SERVER_lack_idle_reward_count"}, {perDay - 1, 60, "SERVER_ad_cooldown"}, {perDay - 1, -1, nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(fmt::format("{} used, {} s of pause left", c.used, c.pauseLeft));
    set(c.used, c.pauseLeft);
    EXPECT_EQ(textOf("PopupIdleRewardBaseGetNow/advCountText"), fmt::format("{}/{}", perDay - c.used, perDay));
    if (c.pauseLeft > 0) {
      EXPECT_THAT(textOf("PopupIdleRewardBaseGetNow/advTickText"), testing::AnyOf("01:00", "00:59", "00:58"));
    }
    lastToast.clear();
    const int before = sent("idle_reward/base_reward_adv");
    driver.tap("PopupIdleRewardBaseGetNow/advGetBtn");
    if (c.toast) {
      driver.wait(1);
      EXPECT_EQ(lastToast, Locale::get(c.toast));
      EXPECT_EQ(sent("idle_reward/base_reward_adv"), before) << "refused before the ad";
    } else {
      driver.waitUntil([&] { return sent("idle_reward/base_reward_adv") > before; }, "the ad's haul", 30);
      driver.expect(Type::RewardList);
    }
  }
}

TEST_F(MainScreen, AnAdStartsABuffAndItsPauseRunsOut) {
  driver.tap("StageMain/playerBuffBtn");
  EXPECT_EQ(textOf("PlayerBuff/atkBuffSlot/durationText"), "-");
  driver.tap("PlayerBuff/atkBuffSlot/advBtn");
  driver.waitUntil([] { return PlayerDataSet::CheckPlayerStageBuff(1); }, "the buff");
  UIManager::hide(Type::EventStamp);

  driver.tap("PlayerBuff/atkBuffSlot/advBtn");
  EXPECT_EQ(lastToast, Locale::get("SERVER_ad_cooldown"));
  EXPECT_NE(textOf("PlayerBuff/atkBuffSlot/advTimeText"), "");
  driver.wait(PlayerDataSet::GetPlayerBuffBaseModel(1)->adv_tick + 1);
  EXPECT_EQ(textOf("PlayerBuff/atkBuffSlot/advTimeText"), "");
  EXPECT_EQ(textOf("PlayerBuff/atkBuffSlot/advBtn"), "4/5");
}

// No start of a boss fight raises the touch guard, so its HUD, with or without its boss, leaves the one up to whoever
// holds it.
TEST_F(MainScreen, ABossHudWithoutABossOpensAndLeavesTheTouchGuardToItsHolder) {
  auto veil = LoadingManager::holdTransparent();
  UIManager::show(Type::BossMain, {}, true);
  driver.wait(1);
  EXPECT_TRUE(LoadingManager::GetNowLoading(LoadingManager::LoadingType::Transparent));
  veil.reset();
  EXPECT_FALSE(LoadingManager::GetNowLoading(LoadingManager::LoadingType::Transparent));
}

// Once the normal shot's point is lifted over the HUD's bottom panel, the close-up's point starts where it is.
TEST_F(MainScreen, TheCloseUpStartsWhereTheNormalShotLooksOverThePanel) {
  const engine::Object& cameras = CombatMain::cameraManager()->object();
  const auto at = [&](const char* point) { return cameras.find(point)->worldPosition(); };
  EXPECT_EQ(at("close_point"), at("normal_point"));
}

// The normal shot's point rises by the depth below the middle of the view at which the bottom panel ends (600 of the
// display's 1280 pixels); the far and guild raid shots' rise by the depth of the battle info's top (318 pixels), in
// proportion to their size against the normal shot's.
TEST_F(MainScreen, TheShotsFollowPointsLiftedOverTheHudsPanels) {
  auto& cameras = *CombatMain::cameraManager();
  const float halfView = cameras.GetCameraHeadPos() - cameras.GetCamPos().y;
  const auto size = [&](const char* shot) { return cameras.object().find(shot)->get<engine::VirtualCamera>()->size; };
  const auto depth = [&](float panel, const char* shot) {
    return halfView * (640 - panel) / 640 * size(shot) / size("stage_normal");
  };
  const std::tuple<const char*, float, float> points[] = {
      {"normal_point", -0.8f, depth(600, "stage_normal")},
      {"far_point", -2.6f, depth(318, "stage_far")},
      {"guild_raid_point", -3, depth(318, "stage_guild_raid")},
  };
  for (const auto& [name, placed, lift] : points) {
    EXPECT_NEAR(cameras.object().find(name)->position.y - placed, lift, 1e-4) << name;
  }
}

// The stage's time bar is white while more than 60 % of the time is left, yellow from 60 % and red from 30 %.
TEST_F(MainScreen, TheStageTimeBarTurnsYellowAndThenRedAtItsShareOfTheTimeLeft) {
  auto& battle = *CombatMain::instance;
  // The bar fills up anew as each stage starts: a second after a start, it is full
  driver.waitUntil([] { return !CombatMain::isPlaying(); }, "the end of a stage");
  driver.waitUntil([] { return CombatMain::isPlaying(); }, "a stage");
  driver.wait(1);
  // The battle's clock holds still, and the stage does not run out.
  engine::Clock::setTimeScale(0);
  stepFrames();
  const ui::Slider bar = widget("StageMain/monsterInfo/timeSlider");
  const std::pair<double, uint32_t> cases[] = {{6.01, 0xffffff}, {6, 0xffeb04}, {5.99, 0xffeb04},
                                               {3.01, 0xffeb04}, {3, 0xff0000}, {0.5, 0xff0000}};
  for (const auto& [left, color] : cases) {
    // The stage gets as much time as it may have, and that is `left`; then its full time becomes 10 s.
    battle.m_expireTime = static_cast<float>(left);
    battle.AddStageExpireTime(1000);
    battle.m_expireTime = 10;
    stepFrames();
    EXPECT_EQ(std::get<engine::Color>(bar.item().get("color")).hex(), engine::Color::rgb(color).hex()) << left;
    EXPECT_NEAR(bar.value(), left / 10, 1e-4) << left;
  }
  engine::Clock::setTimeScale(1);
}

// A gain pops up over the field in short notation; a gain of nothing shows nothing and leaves the last one as it was.
TEST_F(MainScreen, AGainPopsUpOverTheFieldAndAGainOfNothingDoesNot) {
  const ui::Node eventPoint = widget("StageMain/resourceToast/eventPoint");
  const ui::Node metal = widget("StageMain/resourceToast/metal");
  ASSERT_FALSE(eventPoint.isActive() || metal.isActive());
  StageResourceToast::PlayMetalToast(0);
  StageResourceToast::PlayEventPointToast(1500);
  EXPECT_FALSE(metal.isActive());
  EXPECT_TRUE(eventPoint.isActive());
  EXPECT_EQ(textOf("StageMain/resourceToast/eventPoint/amountText"), "1.5K");
  StageResourceToast::PlayEventPointToast(0);
  EXPECT_EQ(textOf("StageMain/resourceToast/eventPoint/amountText"), "1.5K");
  StageResourceToast::PlayMetalToast(1234567);
  EXPECT_EQ(textOf("StageMain/resourceToast/metal/amountText"), "1.23M");
}

// The diamonds of an elite stage won for the first time rise over the field, as many as the balance gains; while a
// popup dims the field, such as the rewards of a goal claimed just then, or a page hides it, a toast tells of them.
TEST_F(MainScreen, TheDiamondsOfANewEliteStageRiseWhereItWasWonOrComeInAToast) {
  enum class Field { InSight, UnderAPopup, UnderAPage };
  const ui::Node cash = widget("StageMain/resourceToast/cash");
  ASSERT_FALSE(cash.isActive());
  int stage = (PlayerDataSet::getPlayerStageInfo()->GetStage() / 10 + 1) * 10;
  for (const Field field : {Field::InSight, Field::UnderAPopup, Field::UnderAPage}) {
    SCOPED_TRACE(static_cast<int>(field));
    if (field == Field::UnderAPopup) driver.open(Type::RewardList);
    if (field == Field::UnderAPage) {
      UIManager::hide(Type::RewardList);
      UIManager::hide(Type::StageMain);
      driver.wait(0.3);
      ASSERT_FALSE(widget("StageMain/resourceToast").isShown());
    }
    lastToast.clear();
    cash.setActive(false);
    const int64_t before = PlayerDataSet::playerCash()->totalCash();
    StageLogic::EliteProgression(stage, true);
    stage += 10;  // a new elite stage each time
    driver.waitUntil([&] { return PlayerDataSet::playerCash()->totalCash() != before; }, "the diamonds to be paid");
    driver.wait(0.1);
    const int64_t gain = PlayerDataSet::playerCash()->totalCash() - before;
    EXPECT_GT(gain, 0);
    EXPECT_EQ(cash.isShown(), field == Field::InSight) << "rising where it can be seen";
    if (field == Field::InSight) EXPECT_EQ(textOf("StageMain/resourceToast/cash/amountText"), std::to_string(gain));
    EXPECT_EQ(lastToast, field == Field::InSight
                             ? ""
                             : Locale::getValue("STAGE.ELITE_FIRST_CLEAR_CASH",
                                                ResultItemUtil::getAmountStr(ResultItem::Target::Cash, gain, true)));
    if (field == Field::UnderAPage) {
      UIManager::show(Type::StageMain);
      driver.wait(0.1);
      EXPECT_FALSE(cash.isShown()) << "the toast's diamonds rise again once the field is back";
    }
  }
}

// Diamonds won while a popup is open come in a toast, even where the popup leaves the field in sight around it: the
// field stands behind the popup, and a figure rising there would read as part of what the popup pays. So do those
// whose figure a popup comes over as it rises.
TEST_F(MainScreen, TheDiamondsOfANewEliteStageWonUnderAPopupComeInAToast) {
  // A card of a popup without a dim, which hides no more of the field than its own corner.
  const auto types = enumValues<Type>();
  const auto spare =
      std::ranges::find_if(types, [](Type type) { return type != Type::NONE && !UIManager::isRegistered(type); });
  ASSERT_NE(spare, types.end());
  UIMeta::screen<UIBase>(*spare, "testing/Early", UI::Layer::Popup).add();
  const ui::Node field = widget("StageMain/resourceToast");
  const ui::Node cash = field.child("cash");
  const auto told = Locale::getValue("STAGE.ELITE_FIRST_CLEAR_CASH",
                                     ResultItemUtil::getAmountStr(ResultItem::Target::Cash, 50, true));
  for (const bool isOpenFirst : {false, true}) {
    SCOPED_TRACE(isOpenFirst ? "won under the popup" : "the popup opened as they rise");
    lastToast.clear();
    cash.setActive(false);
    field.centerOn({360, 450});
    if (isOpenFirst) {
      UIManager::show(*spare, {});
      driver.wait(0.1);
      ASSERT_EQ(UIManager::currentType(UI::Layer::Popup), *spare);
      ASSERT_FALSE(ui::Display::isHiddenAt(ui::Display::canvas(), field, field.bounds().center())) << "in sight";
    }
    StageResourceToast::PlayCashToast(BBNumber(50));
    if (!isOpenFirst) {
      ASSERT_TRUE(cash.isShown()) << "rising over the field in sight";
      UIManager::show(*spare, {});
      driver.wait(0.2);
    }
    EXPECT_FALSE(cash.isShown());
    EXPECT_EQ(lastToast, told);
    UIManager::hide(*spare);
    driver.wait(0.1);
  }
}

// A scene that keeps touches out, as the way home of a return does, took the taps on a toast that asks for one: it
// stood and did nothing. Such a toast waits for the scene's end, and a tap then does what it says, once.
TEST_F(MainScreen, AToastThatAsksForATapWaitsOutTheWayHomeAndThenTakesIt) {
  driver.tap("Home/returnBtn");
  driver.tap("ReturnConfirm/returnBtn");
  driver.tap("CommonPopup/yesBtn");
  driver.waitUntil([] { return !UIManager::isActive(Type::ReturnConfirm); }, "the way home");
  ASSERT_TRUE(LoadingManager::GetNowLoading(LoadingManager::LoadingType::Transparent)) << "touches kept out";
  int taps = 0;
  const auto notice = Locale::get("GUIDE.CLEAR_NOTICE");
  UIManager::playToast(notice, SlotToastMessage::ToastType::Mission, [&] { ++taps; });
  const auto noticeOnShow = [&] {
    for (const auto& toast : UIManager::layerNode(UI::Layer::Toast).child("toasts").children()) {
      if (toast.isShown() && ui::Text(toast.child("messageText")).get() == notice) return toast;
    }
    return ui::Node{};
  };
  for (int look = 0; look < 4; ++look) {
    driver.wait(0.1);
    EXPECT_FALSE(noticeOnShow()) << "no toast to tap at " << look;
  }
  driver.expect(Type::ReturnResult, 30);
  driver.waitUntil([&] { return bool(noticeOnShow()); }, "the toast, once touches are back");
  tap(noticeOnShow());
  driver.wait(0.5);
  EXPECT_EQ(taps, 1);
  EXPECT_FALSE(noticeOnShow()) << "a tapped toast leaves";
}

TEST_F(MainScreen, OnlyADoubleTapEndsTheBatterySaver) {
  GameSafeModeLogic::SetActiveSafeMode(true);
  const auto tapAfter = [&](double seconds) {
    driver.wait(seconds);
    ui::Display::tap({360, 640});
  };
  tapAfter(1);
  shot("battery_saver");
  tapAfter(1.1);
  EXPECT_TRUE(GameSafeModeLogic::isActive());
  tapAfter(0.9);
  EXPECT_FALSE(GameSafeModeLogic::isActive());
}

TEST_F(FirstVoyage, ReopenedScreensShowNothingStale) {
  const auto reopen = [](Type type, Param param = {}) {
    UIManager::hide(type);
    stepFrames(2);
    UIManager::show(type, std::move(param));
  };

  // The new captain's week may have a task to claim already: the dot is drawn the other way first.
  const bool hasWeekNews = PeriodMissionDataSet::IsReddot(1);
  widget("StageMain/GVGReddot").setActive(true);
  ui::Button(widget("StageMain/periodMissionBtn1")).setRedDot(!hasWeekNews);
  reopen(Type::StageMain);
  EXPECT_FALSE(widget("StageMain/GVGReddot").isActive());
  EXPECT_EQ(widget("StageMain/periodMissionBtn1").flag("redDot"), hasWeekNews);

  driver.open(Type::ReturnLevelUp);
  ASSERT_TRUE(widget("ReturnLevelUp/essenceSlot").isActive());
  reopen(Type::ReturnLevelUp, PopupReturnLevelUpScreen::MakeParam({}, {}));
  EXPECT_FALSE(widget("ReturnLevelUp/essenceSlot").isActive());
}

TEST_F(FirstVoyage, TheGoalReachedToastWaitsForThePopupsAndClaimsTheGoalWhenTapped) {
  const auto notice = Locale::get("GUIDE.CLEAR_NOTICE");
  driver.open(Type::RewardInfo);
  driver.waitUntil([] { return widget("StageMain/missionBtn").flag("redDot"); }, "the first step", 180);
  driver.wait(1);
  EXPECT_NE(lastToast, notice) << "the toast would cover the popup";

  driver.back();
  driver.waitUntil([&] { return lastToast == notice; }, "the toast");
  const auto toast = toastOnShow();
  ASSERT_TRUE(ui::Display::canTap(toast));
  tap(toast);
  driver.waitUntil([] { return MissionDataSet::playerMissionManager()->guide_id == 2; }, "the second step");
  EXPECT_EQ(sent("mission/guide_clear"), 1);
  EXPECT_FALSE(toast.isShown()) << "a tapped toast leaves";
}

namespace {

/// A new voyage whose guide's goal can be reached at will, as a reply that brings its count would reach it.
struct GoalToast : FirstVoyage {
  /// Until the goal's toast comes.
  void reachGoal() {
    while (UIManager::currentType(UI::Layer::Popup) != Type::NONE) driver.back();
    lastToast.clear();
    driver.server().run([](sandbox::Call& call) {
      const auto guide = MissionDataSet::playerMissionManager()->getGuideModel();
      call.reach(std::string(enumName(guide->objective)), guide->objective_value);
    });
    bool isPaged = false;
    MissionLogic::Page([&] { isPaged = true; });
    driver.waitUntil([&] { return isPaged; }, "the missions");
    MM::pub(MM::Key::MissionGuideCount);  // as a reply that brings the count does
    driver.waitUntil([&] { return lastToast == Locale::get("GUIDE.CLEAR_NOTICE"); }, "the toast");
  }
  static bool isToastShown() {
    return std::ranges::any_of(UIManager::layerNode(UI::Layer::Toast).child("toasts").children(), &ui::Node::isShown);
  }
};

}  // namespace

// The toast claims the goal at any moment that it is in sight, coming in, standing or going, and what the goal paid
// stays up under the quick taps that follow, which were aimed at the toast. A goal claimed from the line takes the
// toast with it, so that no tap on it leads anywhere else.
TEST_F(GoalToast, TheGoalReachedToastClaimsWheneverItIsInSightAndShowsWhatItPaid) {
  for (const double moment : {0.05, 1.0, 2.15}) {
    SCOPED_TRACE(moment);
    reachGoal();
    const int claims = sent("mission/guide_clear");
    const auto guide = MissionDataSet::playerMissionManager()->getGuideModel();
    const auto toast = toastOnShow();
    driver.wait(moment);
    ASSERT_GT(ui::Display::drawnOpacity(toast), 0.1f) << "in sight";
    const auto point = toast.bounds().center();
    for (int tap = 0; tap < 4; ++tap) {
      ui::Display::tap(point);
      driver.wait(0.25);
    }
    driver.wait(1);
    EXPECT_EQ(sent("mission/guide_clear"), claims + 1);
    EXPECT_FALSE(isToastShown());
    ASSERT_EQ(UIManager::currentType(UI::Layer::Popup), Type::RewardList);
    const auto rows = filtered(widget("RewardList/scroll").children(), &ui::Node::isShown);
    EXPECT_THAT(mapped(rows, [](const ui::Node& row) { return ui::Text(row.child("amountText")).get(); }),
                testing::Contains(ResultItemUtil::getAmountStr(guide->rewardType, guide->rewardValue)));
  }

  reachGoal();
  const int claims = sent("mission/guide_clear");
  driver.tap("StageMain/missionBtn");
  driver.wait(0.1);
  EXPECT_FALSE(isToastShown()) << "the goal that it offered is claimed";
  driver.wait(1);
  EXPECT_EQ(sent("mission/guide_clear"), claims + 1);
}

// A request keeps touches out until its answer comes, for its first second with nothing in sight: a tap on the goal's
// toast then did nothing, and the toast stood as if none had come. The toast takes the tap, pressed before the request
// or during it, and released during it or after its answer, and its claim follows the answer.
TEST_F(GoalToast, TheGoalReachedToastTakesATapWhileARequestKeepsTouchesOut) {
  const auto isRequestUp = [] { return LoadingManager::GetNowLoading(LoadingManager::LoadingType::Server); };
  for (const auto& [isPressedFirst, isReleasedAfter] : {std::pair{false, false}, {true, false}, {false, true}}) {
    SCOPED_TRACE(fmt::format("pressed {}, released {}", isPressedFirst ? "before the request" : "during it",
                             isReleasedAfter ? "after its answer" : "during it"));
    reachGoal();
    const int claims = sent("mission/guide_clear");
    const auto point = toastOnShow().bounds().center();
    driver.wait(1);
    if (isPressedFirst) ui::Display::press(point);
    driver.network().delay("mission/page", 0.8);  // less than a second: nothing in sight says that it runs
    MissionLogic::Page({});
    driver.wait(0.3);
    ASSERT_TRUE(isRequestUp());
    ASSERT_TRUE(isToastShown());
    if (!isPressedFirst) ui::Display::press(point);
    driver.wait(0.1);
    if (isReleasedAfter) driver.waitUntil([&] { return !isRequestUp(); }, "the answer");
    ui::Display::release(point);
    driver.wait(0.1);
    EXPECT_FALSE(isToastShown()) << "a tapped toast leaves";
    if (!isReleasedAfter) EXPECT_EQ(sent("mission/guide_clear"), claims) << "not before the answer";
    driver.waitUntil([&] { return sent("mission/guide_clear") == claims + 1; }, "the claim");
    driver.expect(Type::RewardList);
    driver.wait(1);
    EXPECT_EQ(sent("mission/guide_clear"), claims + 1);
  }
}

// A tutorial takes every touch for its steps, and what the goal's claim shows would open under it, its title under
// the speaker and its button out of reach: the toast waits for the tutorial's end, whether it came first or the goal
// was reached during the tutorial, and then claims the goal when tapped.
TEST_F(GoalToast, TheGoalReachedToastWaitsOutATutorialAndThenClaims) {
  const auto isPlaying = [] { return UITutorialScreen::instance->isPlaying(); };
  for (const bool isToastFirst : {true, false}) {
    SCOPED_TRACE(isToastFirst ? "the toast first" : "the tutorial first");
    ContentsDataSet::playerContents()->tutorialList.clear();
    if (isToastFirst) {
      reachGoal();
      driver.wait(1);
      ASSERT_TRUE(isToastShown());
    }
    UIManager::PlayTutorial(1);
    driver.waitUntil(isPlaying, "the tutorial");
    if (!isToastFirst) reachGoal();
    const int claims = sent("mission/guide_clear");
    for (int look = 0; look < 4; ++look) {
      driver.wait(0.5);
      EXPECT_FALSE(isToastShown()) << "a toast to tap during the tutorial, at " << look;
    }
    while (isPlaying()) driver.tap(driver.canTap("Tutorial/nextBtn") ? "Tutorial/nextBtn" : "Tutorial/indicatorBtn");
    driver.waitUntil([] { return isToastShown(); }, "the toast, once the tutorial is over");
    const auto toast = toastOnShow();
    driver.wait(3);
    ASSERT_TRUE(ui::Display::canTap(toast));
    ui::Display::tap(toast.bounds().center());
    driver.wait(1);
    EXPECT_EQ(sent("mission/guide_clear"), claims + 1);
    EXPECT_EQ(UIManager::currentType(UI::Layer::Popup), Type::RewardList);
    while (UIManager::currentType(UI::Layer::Popup) != Type::NONE) driver.back();
  }
}

// A step may be met before it comes, by what was done for the steps before it: its line turned to its claim with no
// toast. It is told of as it comes, in one toast however often it is told of meanwhile, when what the claim before it
// showed and opened has closed and its tutorial is over; and that toast claims it.
TEST_F(GoalToast, AStepMetBeforeItComesIsToldOfAsItComes) {
  const auto notice = Locale::get("GUIDE.CLEAR_NOTICE");
  const int first = MissionDataSet::playerMissionManager()->guide_id;
  const auto next = MissionDataSet::GetGuideModel(first + 1);
  ASSERT_TRUE(next);
  driver.server().run(
      [&](sandbox::Call& call) { call.reach(std::string(enumName(next->objective)), next->objective_value); });
  reachGoal();
  ui::Display::tap(toastOnShow().bounds().center());
  lastToast.clear();
  driver.waitUntil([&] { return MissionDataSet::playerMissionManager()->guide_id == first + 1; }, "the next step");
  ASSERT_TRUE(MissionDataSet::playerMissionManager()->CanClearGuide()) << "met before it came";
  driver.expect(Type::RewardList);
  MM::pub(MM::Key::MissionGuideCount);  // a reply that brings its count tells of it again
  const auto isTutorialPlaying = [] { return UITutorialScreen::instance->isPlaying(); };
  for (int look = 0; look < 100 && !isToastShown(); ++look) {
    if (isTutorialPlaying()) {
      driver.tap(driver.canTap("Tutorial/nextBtn") ? "Tutorial/nextBtn" : "Tutorial/indicatorBtn");
    } else if (UIManager::currentType(UI::Layer::Popup) != Type::NONE) {
      driver.wait(1);
      EXPECT_FALSE(isToastShown()) << "over " << enumName(UIManager::currentType(UI::Layer::Popup));
      driver.back();
    }
    driver.wait(0.3);
  }
  ASSERT_TRUE(isToastShown()) << "the toast of the step met before it came";
  driver.wait(0.5);
  const auto toasts = UIManager::layerNode(UI::Layer::Toast).child("toasts").children();
  EXPECT_EQ(std::ranges::count_if(toasts, &ui::Node::isShown), 1);
  EXPECT_EQ(lastToast, notice);
  const int claims = sent("mission/guide_clear");
  ui::Display::tap(toastOnShow().bounds().center());
  driver.waitUntil([&] { return sent("mission/guide_clear") == claims + 1; }, "its claim");
  driver.waitUntil([&] { return MissionDataSet::playerMissionManager()->guide_id == first + 2; }, "the step after");
}

// Over a recruit's reveal or a promotion's celebration, where the player taps on through what he watches, the toast
// stays long enough for him to reach it, and his tap on it claims the goal there rather than going to what lies under.
TEST_F(GoalToast, TheGoalReachedToastOutlastsWhatThePlayerWatchesAndClaimsThere) {
  for (const Type screen : {Type::GachaResult, Type::HeroInfoPromoteResult}) {
    SCOPED_TRACE(enumName(screen));
    reachGoal();
    const int claims = sent("mission/guide_clear");
    driver.open(screen);
    driver.wait(4);
    const auto toast = toastOnShow();
    ASSERT_TRUE(toast) << "gone before the player could reach it";
    ASSERT_TRUE(ui::Display::canTap(toast));
    ui::Display::tap(toast.bounds().center());
    driver.wait(1);
    EXPECT_EQ(sent("mission/guide_clear"), claims + 1);
    EXPECT_TRUE(UIManager::isActive(screen)) << "the tap went to the toast alone";
    EXPECT_EQ(UIManager::currentType(UI::Layer::Popup), Type::RewardList);
    driver.back();
    UIManager::hide(screen);
    driver.wait(0.5);
  }
  // A toast that asks for nothing goes at its usual time.
  UIManager::playToast(Locale::get("COMMON.NOT_OPEN_YET"));
  driver.wait(3);
  EXPECT_FALSE(isToastShown());
}

// A daily mission claimed from the voyage's mission line shows what it paid, its pass points with its reward, as the
// missions page does, also when the guide's goal is reached meanwhile and the line turns to it.
TEST_F(FirstVoyage, AMissionClaimedFromTheMissionLineShowsWhatItPays) {
  driver.server().run([](sandbox::Call& call) { call.state("player_resource").set("gacha_ticket", 10); });
  GachaLogic::pickGacha(1, 11, GachaDataSet::GachaCostType::GachaTicket, {});
  driver.waitUntil([] { return textOf("StageMain/missionBtn/nameText") == Locale::get("MISSION.DAILY"); },
                   "a daily mission to claim on the line");
  const auto shown = textOf("StageMain/missionBtn/amountText");
  // The line tells of the season pass's points too, which the claim pays beside the reward.
  ASSERT_TRUE(widget("StageMain/missionBtn/passScoreObj").isShown());
  const auto points = textOf("StageMain/missionBtn/passScoreText");
  ASSERT_THAT(points, testing::MatchesRegex("\\+[1-9][0-9]*"));

  driver.tap("StageMain/missionBtn");
  driver.waitUntil([&] { return sent("mission/limit_clear") == 1; }, "the claim");
  driver.expect(Type::RewardList);
  driver.wait(2);
  const auto rows = filtered(widget("RewardList/scroll").children(), &ui::Node::isShown);
  EXPECT_THAT(mapped(rows, [](const ui::Node& row) { return ui::Text(row.child("amountText")).get(); }),
              testing::IsSupersetOf({shown, points.substr(1)}));
  EXPECT_EQ(UIManager::currentType(UI::Layer::Popup), Type::RewardList);
}

// A step reached in a boss's fight, whose HUD takes the place of the stage's, is told of once the stage's HUD with its
// mission line is back.
TEST_F(FirstVoyage, AGoalReachedInABossFightIsToldOfWhenTheStageIsBack) {
  const auto notice = Locale::get("GUIDE.CLEAR_NOTICE");
  const auto guide = MissionDataSet::playerMissionManager()->getGuideModel();
  ASSERT_EQ(guide->objective, MissionModel::Objective::StageClearCheck);
  // As the fight shows its HUD: the stage's is set aside, and still hears of the guide.
  UIManager::show(Type::BossMain, UIMeta::find(Type::BossMain)->makeSample(), true);
  driver.expect(Type::BossMain);
  ASSERT_FALSE(widget("StageMain/missionBtn").isShown());

  driver.server().run([&](sandbox::Call& call) { call.reach("StageClearCheck", guide->objective_value); });
  bool isPaged = false;
  MissionLogic::Page([&] { isPaged = true; });
  driver.waitUntil([&] { return isPaged; }, "the missions");
  ASSERT_TRUE(MissionDataSet::playerMissionManager()->CanClearGuide());
  MM::pub(MM::Key::MissionGuideCount);  // as a reply that brings the count does
  driver.wait(1);
  EXPECT_NE(lastToast, notice) << "nothing to tap on while the line is hidden";

  UIManager::hide(Type::BossMain);
  driver.waitUntil([&] { return lastToast == notice; }, "the toast");
}

// The bonuses of the account's level read as what they are: the knights' factor as a percentage in full, since a unit
// after its digits would read as thousands of percent, and the voyage log's as rates by the hour.
TEST_F(MainScreen, TheBonusesOfTheLevelReadAsAFullPercentageAndAsHourlyRates) {
  driver.open(Type::UserInfoBuff);
  const BBNumber factor =
      PlayerDataSet::GetUserInfoBuff(PlayerDataSet::UserInfoBuffType::Stat, PlayerDataSet::player()->level);
  ASSERT_TRUE(factor * 100 >= 1000) << "a level whose percentage has four digits";
  auto text = textOf("UserInfoBuff/ATKHPtext");
  const auto percent = text.find('%');
  ASSERT_NE(percent, std::string::npos) << text;
  auto digits = text.substr(0, percent);
  digits = digits.substr(digits.find_last_not_of("0123456789.,") + 1);
  std::erase(digits, ',');
  ASSERT_FALSE(digits.empty()) << text << ": no unit between the digits and the sign";
  EXPECT_NEAR(std::stod(digits), (factor * 100).toDouble(), 0.01) << text;
}

// The guide's knight shows its own face on its line, and its claim shows who came: the knight when he is new, and the
// souls that he turns into when he is already aboard. What the step opened follows once he has been seen.
TEST_F(FirstVoyage, AGuideKnightShowsItsOwnFaceAndItsClaimShowsHim) {
  constexpr int GuideStep = 7, Knight = 1003;
  for (const bool isAboard : {false, true}) {
    SCOPED_TRACE(isAboard);
    driver.server().run([&](sandbox::Call& call) {
      call.state("mission_manager").set("guide_id", GuideStep);
      call.reach("KnightLevelUpCount", 5);
    });
    bool isPaged = false;
    MissionLogic::Page([&] { isPaged = true; });
    driver.waitUntil([&] { return isPaged; }, "the missions");
    MM::pub(MM::Key::MissionUpdateRedDot);
    EXPECT_EQ(ui::Image(widget("StageMain/missionBtn/iconImage")).get().key(),
              ResourceManager::getHeroThumbnail(Knight, true).key());

    driver.tap("StageMain/missionBtn");
    driver.expect(Type::RewardListHero);
    EXPECT_FALSE(UIManager::isActive(Type::ContentsOpen));
    driver.wait(1);
    const auto shown = filtered(widget("RewardListHero/scroll").children(), &ui::Node::isShown);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].number("look"), isAboard ? 1 : 0) << "a new knight, or his souls";
    driver.tap("RewardListHero/closeBtn");
    driver.wait(0.5);
    EXPECT_EQ(UIManager::isActive(Type::ContentsOpen), !isAboard) << "what the first claim opened";
    UIManager::HideAllPopup();
    driver.wait(0.5);
  }
}

// The step that brings Tovin also opens his own announcement, which names him and tells who he is: he is met there
// once, and no card of him comes before it.
TEST_F(FirstVoyage, AKnightWhomTheStepsOpeningAnnouncesIsMetOnce) {
  driver.server().run([&](sandbox::Call& call) {
    call.state("mission_manager").set("guide_id", 4);
    call.reach("EngineCoreLevelUpCount", MissionDataSet::GetGuideModel(4)->objective_value);
  });
  bool isPaged = false;
  MissionLogic::Page([&] { isPaged = true; });
  driver.waitUntil([&] { return isPaged; }, "the missions");
  MM::pub(MM::Key::MissionUpdateRedDot);

  bool isCardShown = false;
  driver.tap("StageMain/missionBtn");
  std::vector<std::string> announced;
  for (int look = 0; look < 50 && (announced.empty() || UIManager::isActive(Type::ContentsOpen)); ++look) {
    isCardShown = isCardShown || UIManager::isActive(Type::RewardListHero);
    if (UIManager::isActive(Type::ContentsOpen) && !isCardShown) {
      driver.wait(0.5);
      announced.push_back(textOf("ContentsOpen/nameText"));
      driver.back();
    }
    driver.wait(0.2);
  }
  EXPECT_FALSE(isCardShown) << "no card of Tovin before his announcement";
  EXPECT_THAT(announced, testing::Contains(Locale::get("CONTENTS.TOVIN_TITLE")));
}

// The ship that a level brings is the player's with the reply that reached the level, and is announced with what
// else that level opened.
TEST_F(FirstVoyage, TheShipThatALevelBringsIsAnnouncedAndHeld) {
  constexpr int ShipOfLevel20 = 2;
  const std::string ship = VelkorDataSet::GetVelkorName(ShipOfLevel20);
  ASSERT_FALSE(VelkorDataSet::playerVelkor()->IsHaveVelkor(ShipOfLevel20));
  driver.server().run([](sandbox::Call& call) { call.state("player").set("level", 20); });
  StageLogic::EliteProgression(10, true);
  std::vector<std::string> announced;
  for (int look = 0; look < 50 && (announced.empty() || UIManager::isActive(Type::ContentsOpen)); ++look) {
    if (UIManager::isActive(Type::ContentsOpen)) {
      driver.wait(0.5);
      announced.push_back(textOf("ContentsOpen/nameText"));
      driver.back();
    }
    driver.wait(0.2);
  }
  EXPECT_THAT(announced, testing::Contains(ship));
  EXPECT_TRUE(VelkorDataSet::playerVelkor()->IsHaveVelkor(ShipOfLevel20));
}

// Contents opened together are announced one after another, each by its own name, and the last closes the
// announcement.
TEST_F(MainScreen, ContentsOpenedTogetherAreAnnouncedOneAfterAnother) {
  const std::vector<Content> opened{Content::Gacha, Content::Alchemy, Content::Raid};
  UIManager::show(Type::ContentsOpen, PopupContentsOpenScreen::MakeParam(opened));
  for (const Content contents : opened) {
    driver.wait(0.5);
    ASSERT_TRUE(UIManager::isActive(Type::ContentsOpen)) << enumName(contents);
    EXPECT_EQ(textOf("ContentsOpen/nameText"), ContentsDataSet::GetContentsName(contents));
    driver.back();
  }
  driver.wait(0.5);
  EXPECT_FALSE(UIManager::isActive(Type::ContentsOpen));
}

// A tab announced open is drawn open with the announcement, not at the next stage clear: one that the guide opens, and
// one that any other reply opens, such as a boss's.
TEST_F(MainScreen, ATabAnnouncedOpenIsDrawnOpenAtOnce) {
  {
    const LockedContent lock(Content::VelkorTab);
    MM::pub(MM::Key::StageClear);
    ASSERT_FALSE(widget("BottomMenu/velkorBtn").flag("available"));
  }
  UIManager::show(Type::ContentsOpen, PopupContentsOpenScreen::MakeParam({Content::VelkorTab}));
  EXPECT_TRUE(widget("BottomMenu/velkorBtn").flag("available"));
}

// The voyage goes on under the step's rewards: the tenth stage, won meanwhile, opens nothing and leaves the step's
// opening to be announced.
TEST_F(FirstVoyage, ATabTheGuideAnnouncesOpenIsDrawnOpenAtOnce) {
  ASSERT_FALSE(widget("BottomMenu/enchantBtn").flag("available"));
  driver.waitUntil([] { return widget("StageMain/missionBtn").flag("redDot"); }, "the first step", 180);
  const int eliteStages = sent("stage/elite_progression");
  driver.tap("StageMain/missionBtn");
  driver.expect(Type::RewardList);
  driver.waitUntil([&] { return sent("stage/elite_progression") > eliteStages; }, "the tenth stage", 180);
  waitForNoOverlay();
  driver.wait(1);
  driver.tap("RewardList/closeBtn");
  driver.expect(Type::ContentsOpen);
  EXPECT_EQ(textOf("ContentsOpen/nameText"), ContentsDataSet::GetContentsName(Content::EnchantTab));
  EXPECT_TRUE(widget("BottomMenu/enchantBtn").flag("available"));
}
