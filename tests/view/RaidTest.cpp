#include <cmath>

#include "base/Containers.h"
#include "base/Text.h"
#include "control/ui/UIManager.h"
#include "control/widgets/UITypeSetting.h"
#include "drive/Driver.h"
#include "game/combat/flow/CombatLobbyMain.h"
#include "game/data/Table.h"
#include "game/data/pass/PassModel.h"
#include "game/data/raid/PlayerRaid.h"
#include "game/data/raid/RaidModel.h"
#include "game/data_set/PassDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/RaidDataSet.h"
#include "game/logic/RaidLogic.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/BattleResult.h"
#include "game/screens/Raid.h"
#include "sandbox/core/Call.h"
#include "sandbox/core/Content.h"
#include "support/Screens.h"
#include "util/CSave.h"
#include "util/Locale.h"
#include "util/MM.h"
#include "util/TimeControl.h"
#include "util/ZUtil.h"

using testing::ElementsAre;
using testing::IsEmpty;
using UI::Type;

namespace {

struct Raid : testing::Test {
  Raid() { driver.start(); }
  ~Raid() override { EXPECT_THAT(driver.takeProblems(), IsEmpty()); }

  /// As the world map's tile does it.
  void open() {
    RaidLogic::Page([] {
      CombatLobbyMain::EnterLobby(CombatLobbyMain::MakeBaseParam(GameMode::RaidReady, Party::PartyType::Raid,
                                                                 Type::Raid, PageRaidScreen::MakeParam(false)));
    });
    driver.expect(Type::Raid);
    driver.wait(0.5);
  }

  void editPlayerRaid(const std::function<void(Json&, int64_t now)>& change) {
    driver.server().run([&](sandbox::Call& call) { change(call.state("player_raid"), call.now()); });
  }

  drive::Driver driver{{.veteran = true}};
};

std::vector<std::string> rowNames(std::string_view list, int count) {
  std::vector<std::string> names;
  for (int row = 0; row < count; ++row) names.push_back(textOf(fmt::format("{}/{}/captainNameText", list, row)));
  return names;
}

}  // namespace

TEST_F(Raid, StonesAlreadyDueComeAtOnceAndTheCountdownStopsAtTheCap) {
  editPlayerRaid(
      [](Json& raid, int64_t now) { raid.set("summon_stone", 1).set("last_summon_stone_at", now - 2 * 7200 - 60); });
  open();
  EXPECT_EQ(textOf("Raid/summonStoneText"), "3 / 5") << "two periods had passed";
  EXPECT_FALSE(textOf("Raid/summonStoneTimeText").empty());

  editPlayerRaid(
      [](Json& raid, int64_t now) { raid.set("summon_stone", 0).set("last_summon_stone_at", now - 9 * 7200); });
  RaidLogic::Page({});
  driver.wait(0.5);
  MM::pub(MM::Key::RaidRefresh);
  EXPECT_EQ(textOf("Raid/summonStoneText"), "5 / 5");
  EXPECT_EQ(textOf("Raid/summonStoneTimeText"), "");
}

TEST_F(Raid, TheSummonPopupStartsAtTheRecordAndATierChangeAtItsHighestLevel) {
  editPlayerRaid([](Json& raid, int64_t) { raid.set("tier", 3).set("level", 4); });
  open();
  CSave::SetInt("raid_season", RaidDataSet::playerRaid()->season_id);
  CSave::SetInt("raid_tier", 3);
  CSave::SetInt("raid_level", 9);  // above the record
  driver.tap("Raid/summonBtn");
  driver.expect(Type::RaidLevel);
  EXPECT_EQ(textOf("RaidLevel/tierText"), "Tier 3");
  EXPECT_EQ(textOf("RaidLevel/levelText"), "Lv. 4");
  driver.tap("RaidLevel/nextLevelBtn");
  EXPECT_EQ(textOf("RaidLevel/levelText"), "Lv. 4") << "the record caps its own tier";
  EXPECT_FALSE(widget("RaidLevel/nextTierBtn").isShown());

  driver.tap("RaidLevel/prevTierBtn");
  EXPECT_EQ(textOf("RaidLevel/tierText"), "Tier 2");
  EXPECT_EQ(textOf("RaidLevel/levelText"), fmt::format("Lv. {}", RaidDataSet::MaxLevel()));
  driver.tap("RaidLevel/prevLevelMinBtn");
  driver.tap("RaidLevel/summonBtn");
  driver.wait(0.5);
  EXPECT_FALSE(UIManager::isActive(Type::RaidLevel));
  EXPECT_EQ(CSave::GetInt("raid_tier"), 2);
  EXPECT_EQ(CSave::GetInt("raid_level"), 1);
  EXPECT_TRUE(widget("Raid/battleObj").isShown());
}

TEST_F(Raid, TheAssistListLeavesOutOwnAndEndedRaidsAndSortsTheRest) {
  open();
  driver.tap("Raid/summonBtn");
  driver.tap("RaidLevel/summonBtn");  // the player's own raid is never offered for help
  driver.tap("Raid/assistBtn");
  driver.expect(Type::RaidAssist);
  auto offered = RaidDataSet::GetOtherRaidBattleInfoList();
  const int me = PlayerDataSet::player()->id;
  std::erase_if(offered, [me](const auto& raid) { return raid->summon_player_id == me || raid->isRaidEnd(); });
  ASSERT_EQ(offered.size(), 5u);
  const auto firstNames = [](const RefList<RaidBattleInfo>& raids) {
    std::vector<std::string> names;
    for (int i = 0; i < 3; ++i)
      names.push_back(RaidDataSet::GetRaidMemberView(raids[i]->summon_player_id)->player_name);
    return names;
  };

  sortByDescending(offered, [](const auto& raid) { return raid->battle_id; });
  EXPECT_EQ(rowNames("RaidAssist/scroll", 3), firstNames(offered));

  driver.tap("RaidAssist/sortBtn");
  driver.tap("RaidSortingOption/Tier");
  driver.tap("RaidSortingOption/confirmBtn");
  driver.tap("RaidAssist/sortToggle");
  sortBy(offered, [](const auto& raid) { return std::pair(raid->tier, raid->level); });
  EXPECT_EQ(rowNames("RaidAssist/scroll", 3), firstNames(offered));
  EXPECT_EQ(textOf("RaidAssist/sortBtn"), "Tier");
  EXPECT_TRUE(widget("RaidAssist/emptyObj").isShown()) << "a new order clears the choice";
}

TEST_F(Raid, TheRankingCountsFightsAgainstTheSummonersAllowance) {
  open();
  const auto raid = RaidDataSet::GetOtherRaidBattleInfoList().at(0);
  RefList<PlayerRaidBattle> records;
  for (const auto& [player, damage, remaining] :
       {std::tuple(9002, 5.0, 0), {raid->summon_player_id, 9.0, 1}, {9003, 9.0, 0}}) {
    auto record = PlayerRaidBattle::MakeTemp(player, raid->battle_id);
    record->damage = BBNumber(damage);
    record->remain_battle_count = remaining;
    records.push_back(record);
  }
  UIManager::show(Type::RaidRank, {{"raidBattleInfo", raid}, {"playerRaidBattleList", records}});
  driver.expect(Type::RaidRank);
  EXPECT_EQ(textOf("RaidRank/summonerRank/battleCountText"), "2/3") << "the summoner's own allowance";
  EXPECT_EQ(textOf("RaidRank/scroll/1/battleCountText"), "1/1");
  EXPECT_EQ(textOf("RaidRank/scroll/2/rankText"), "");
  EXPECT_EQ(textOf("RaidRank/scroll/2/damageText"), "5");
}

TEST_F(Raid, ASearchOffersAsManyAsThePointsOrDiamondsPayForUpToThirty) {
  open();
  driver.tap("Raid/researchToggle");
  // Each price names its currency with its icon.
  for (const auto& [cost, icon] :
       {std::pair{"Raid/costText", "icon_resultitem_901"}, {"Raid/costTextCash", "icon_resultitem_0"}})
    EXPECT_TRUE(text::contains(ui::Text(widget(cost)).get(), icon)) << ui::Text(widget(cost)).get();
  const auto hold = [&](int points, int cash) {
    driver.server().run([&](sandbox::Call& call) {
      call.state("player_resource").set("raid_point", points);
      call.state("player_cash").set("cash1", cash).set("cash2", 0);
      PlayerDataSet::SetPlayerResource(call.state("player_resource"));
      PlayerDataSet::setPlayerCash(call.state("player_cash"));
    });
  };
  struct Case {
    const char* button;
    int points, cash;
    const char* offered;  // the chooser, which starts at one of its most, or nothing for a refusal
  };
  // A search costs 100 points or 50 diamonds.
  const Case cases[] = {
      {"Raid/searchBtn", 99, 0, nullptr},
      {"Raid/searchBtn", 100, 0, "1 / 1"},
      {"Raid/searchBtn", 399, 0, "1 / 3"},
      {"Raid/searchBtn", 3'100, 0, "1 / 30"},
      {"Raid/diaSearchBtn", 0, 49, nullptr},
      {"Raid/diaSearchBtn", 0, 149, "1 / 2"},
      {"Raid/diaSearchBtn", 1'000'000, 50, "1 / 1"},
  };
  // Each price shows the icon of what it is paid in, as the points' does.
  for (const auto* price : {"Raid/costText", "Raid/costTextCash"})
    EXPECT_THAT(ui::Text(widget(price)).get(), testing::HasSubstr("<sprite")) << price;
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("{} with {} points and {} diamonds", c.button, c.points, c.cash));
    hold(c.points, c.cash);
    driver.tap(c.button);
    driver.wait(0.3);
    EXPECT_EQ(UIManager::isActive(Type::MultiPay), c.offered != nullptr);
    if (c.offered) EXPECT_EQ(textOf("MultiPay/countText"), c.offered);
    UIManager::HideAllPopup();
    driver.wait(0.1);
  }
}

TEST_F(Raid, TheSearchRatesAreEachRewardsShareOfItsGradesWeight) {
  open();
  driver.tap("Raid/researchToggle");
  driver.tap("Raid/rateBtn");
  driver.expect(Type::RaidSearchRate);
  // The weights are 45, 27 and 8 of 80.
  EXPECT_EQ(textOf("RaidSearchRate/scroll/0/rateText"), "56.25%");
  EXPECT_EQ(textOf("RaidSearchRate/scroll/1/rateText"), "33.75%");
  EXPECT_EQ(textOf("RaidSearchRate/scroll/2/rateText"), "10%");
}

// Rates keep four decimals, and a grade whose rows weigh nothing draws nothing.
TEST_F(Raid, TheSearchRatesKeepFourDecimalsAndAPoolThatWeighsNothingShowsNoChance) {
  const std::map<int, std::vector<int>> weights{{1, {1, 1, 1}}, {2, {1, 1, 2}}, {3, {0, 0, 0}}};
  Json table = sandbox::Content::sample().download("raid");
  std::map<int, size_t> rowsOfGrade;
  for (Json& row : table.edit("raid_model_set").edit("reward").editElements()) {
    const int grade = row["reward_grade"].asInt();
    if (weights.contains(grade)) row.set("weight", weights.at(grade).at(rowsOfGrade[grade]++));
  }
  RaidDataSet::InitModel(table);
  editPlayerRaid([](Json& raid, int64_t) { raid.set("reward_grade", 1); });
  open();
  driver.tap("Raid/researchToggle");
  driver.tap("Raid/rateBtn");
  driver.expect(Type::RaidSearchRate);
  const std::map<int, std::vector<std::string>> rates{
      {1, {"33.3333%", "33.3333%", "33.3333%"}}, {2, {"25%", "25%", "50%"}}, {3, {"0%", "0%", "0%"}}};
  for (const auto& [grade, shown] : rates) {
    SCOPED_TRACE(grade);
    if (grade > 1) driver.tap("RaidSearchRate/rightBtn");
    ASSERT_THAT(textOf("RaidSearchRate/gradeText"), testing::EndsWith(std::to_string(grade)));
    for (int row = 0; row < 3; ++row)
      EXPECT_EQ(textOf(fmt::format("RaidSearchRate/scroll/{}/rateText", row)), shown[row]) << row;
  }
}

TEST_F(Raid, ASummonTakesTheLastStoneAndNoneIsRefusedBeforeItIsSent) {
  std::vector<std::string> toasts;
  UIManager::onToast().add([&](const std::string& text) { toasts.push_back(text); });
  for (const int stones : {0, 1}) {
    editPlayerRaid([stones](Json& raid, int64_t now) {
      raid.set("summon_stone", stones).set("last_summon_stone_at", now).set("battle_id", 0);
    });
    open();
    toasts.clear();
    driver.tap("Raid/summonBtn");
    driver.expect(Type::RaidLevel);
    driver.tap("RaidLevel/summonBtn");
    driver.wait(0.5);
    EXPECT_EQ(driver.network().sentTo("raid/summon").size(), stones == 0 ? 0u : 1u) << stones << " stones";
    if (stones == 0) {
      EXPECT_THAT(toasts, testing::ElementsAre(Locale::get("SERVER_lack_summon_stone")));
      UIManager::HideAllPopup();
      UIManager::hide(Type::Raid);
      driver.wait(0.5);
    }
  }
}

// The day's allowance of fights in others' raids: the last of it starts at once, one past it asks first.
TEST_F(Raid, HelpingPastTheDaysAllowanceAsksFirst) {
  open();
  driver.tap("Raid/assistBtn");
  driver.expect(Type::RaidAssist);
  driver.tap("RaidAssist/scroll/0");
  RaidDataSet::playerRaid()->other_battle_count = RaidDataSet::GetConst()->other_battle_limit_count;
  driver.tap("RaidAssist/battleBtn");
  driver.expect(Type::RaidAssistCheck);
  EXPECT_THAT(driver.network().sentTo("raid/battle_start"), IsEmpty());
  UIManager::hide(Type::RaidAssistCheck);
  driver.wait(0.3);
  RaidDataSet::playerRaid()->other_battle_count -= 1;
  driver.tap("RaidAssist/battleBtn");
  driver.wait(0.5);
  EXPECT_FALSE(UIManager::isActive(Type::RaidAssistCheck));
  EXPECT_EQ(driver.network().sentTo("raid/battle_start").size(), 1u);
}

// Past the allowance, a warning confirmed with "don't ask" stays quiet for a day from the confirmation, to its last
// second, and asks again from the day's end; without the toggle it always asks.
TEST_F(Raid, TheConfirmedWarningStaysQuietForADay) {
  open();
  driver.tap("Raid/assistBtn");
  driver.expect(Type::RaidAssist);
  driver.tap("RaidAssist/scroll/0");
  RaidDataSet::playerRaid()->other_battle_count = RaidDataSet::GetConst()->other_battle_limit_count;
  struct Case {
    int64_t ago;
    bool isSilenced, isAsked;
  };
  constexpr int64_t Day = 86400;
  for (const auto& c : {Case{60, false, true}, Case{Day, true, true}, Case{Day - 1, true, false}}) {
    SCOPED_TRACE(fmt::format("confirmed {} s ago, toggle {}", c.ago, c.isSilenced));
    CSave::SetString("RaidAssistCheckDate", std::to_string(TimeControl::getCurrentClientTime() - c.ago));
    CSave::SetBool("RaidAssistCheckShow", c.isSilenced);
    const size_t starts = driver.network().sentTo("raid/battle_start").size();
    ui::Button(widget("RaidAssist/battleBtn")).invoke();  // in the same second
    EXPECT_EQ(UIManager::isActive(Type::RaidAssistCheck), c.isAsked);
    if (c.isAsked) {
      UIManager::hide(Type::RaidAssistCheck);
      driver.wait(0.3);
      EXPECT_EQ(driver.network().sentTo("raid/battle_start").size(), starts);
    } else {
      driver.wait(0.5);
      EXPECT_EQ(driver.network().sentTo("raid/battle_start").size(), starts + 1);
    }
  }
}

// The help button's mark: off when every raid on offer has been fought to its last fight, on from one fight left.
TEST_F(Raid, TheHelpMarkLightsWhileOneRaidOnOfferHasAFightLeft) {
  open();
  const int me = PlayerDataSet::player()->id;
  const auto offered = RaidDataSet::GetOtherRaidBattleInfoList();
  const auto helped = std::ranges::find_if(
      offered, [me](const auto& raid) { return raid->summon_player_id != me && !raid->isRaidEnd(); });
  ASSERT_NE(helped, offered.end());
  for (const int left : {0, 1}) {
    Json shares = Json::array();
    for (const auto& raid : offered) {
      shares.push(Json::object({{"battle_id", raid->battle_id},
                                {"player_id", me},
                                {"remain_battle_count", raid == *helped ? left : 0},
                                {"damage", "0"}}));
    }
    RaidDataSet::SetMyJoinPlayerRaidBattle(shares);
    MM::pub(MM::Key::RaidAssist);
    EXPECT_EQ(widget("Raid/assistBtn").flag("redDot"), left > 0) << left << " fights left";
  }
}

TEST_F(Raid, TheRankingGivesTheFirstThreePlacesAMedalAndTheRestTheirNumber) {
  open();
  const auto raid = RaidDataSet::GetOtherRaidBattleInfoList().at(0);
  RefList<PlayerRaidBattle> records;
  for (int i = 0; i < 4; ++i) {
    auto record = PlayerRaidBattle::MakeTemp(9002 + i, raid->battle_id);
    record->damage = BBNumber(10 - i);
    records.push_back(record);
  }
  UIManager::show(Type::RaidRank, {{"raidBattleInfo", raid}, {"playerRaidBattleList", records}});
  driver.expect(Type::RaidRank);
  const std::pair<int, std::string> places[] = {{1, ""}, {2, ""}, {3, ""}, {0, "4"}};
  for (int row = 0; row < 4; ++row) {
    EXPECT_EQ(UITypeSetting(widget(fmt::format("RaidRank/scroll/{}", row))).currentId(), places[row].first) << row;
    EXPECT_EQ(textOf(fmt::format("RaidRank/scroll/{}/rankText", row)), places[row].second) << row;
  }
}

// The pass button is marked while a pass has a level to claim: at opening, and after a claim of the last one.
TEST_F(Raid, ThePassButtonIsMarkedWhileAPassLevelWaits) {
  ASSERT_TRUE(PassDataSet::CanGetRewardPass()) << "the veteran has levels to claim";
  open();
  EXPECT_TRUE(widget("Raid/passBtn").flag("redDot"));

  const auto claimed = [](const auto& pass) {
    return Json::object({{"pass_id", pass->pass_id}, {"base_level", 9999}, {"gold_level", 9999}, {"is_gold", true}});
  };
  for (const auto& model : PassDataSet::GetContentsModelList()) {
    if (const auto pass = PassDataSet::GetPlayerPassContents(model->id))
      PassDataSet::SetPlayerPassContents(claimed(pass));
  }
  for (const auto& model : PassDataSet::GetSeasonModelList()) {
    if (const auto pass = PassDataSet::GetPlayerPassSeason(model->id)) {
      PassDataSet::SetPlayerPassSeason(
          claimed(pass).set("content_id", pass->content_id).set("score", pass->score).set("event_id", pass->event_id));
    }
  }
  ASSERT_FALSE(PassDataSet::CanGetRewardPass());
  MM::pub(MM::Key::PassSeasonUpdate);
  EXPECT_FALSE(widget("Raid/passBtn").flag("redDot"));
  UIManager::hide(Type::Raid);
  driver.wait(0.3);
  open();
  EXPECT_FALSE(widget("Raid/passBtn").flag("redDot")) << "at opening";
}

// The page's pass is the raid season's own, which runs as long as the season: it opens ready, and back returns here.
TEST_F(Raid, ThePassButtonOpensTheRaidSeasonsPassAndBackComesBackToThePage) {
  std::vector<std::string> toasts;
  UIManager::onToast().add([&](const std::string& text) { toasts.push_back(text); });
  open();
  const int64_t close = RaidDataSet::raidSeason()->close_at;
  EXPECT_THAT(textOf("Raid/remainSeasonText"), countsDownTo(close, TimeControl::TimeStrType::d_HH_mm_ss));
  driver.tap("Raid/passBtn");
  driver.expect(Type::Pass);
  driver.wait(0.5);
  EXPECT_TRUE(ui::Toggle(widget("Pass/seasonTabs/RaidPass")).isOn());
  EXPECT_EQ(textOf("Pass/seasonPanel/titleText"), "Raid Season Pass");
  EXPECT_THAT(textOf("Pass/seasonPanel/timeText"), countsDownTo(close, TimeControl::TimeStrType::d_HH_mm_ss))
      << "the season's pass ends with its battles, as the page says";
  EXPECT_THAT(toasts, IsEmpty());
  shot("raid_season_pass");
  driver.tap("Pass/seasonPanel/purchaseBtn");
  driver.expect(Type::ShopInAppPurchasePackage);  // its premium track is on sale
  driver.back();
  driver.wait(0.3);
  driver.back();
  driver.expect(Type::Raid);
  driver.wait(0.5);
  EXPECT_FALSE(UIManager::isActive(Type::Pass));
  EXPECT_FALSE(UIManager::isActive(Type::Worldmap));
}

// A boss that earlier fights have worn down: its number counts up to the health left, as its bar does, never to a full
// health that it no longer has.
TEST_F(Raid, TheBossNumberCountsUpToTheHealthThatEarlierFightsLeft) {
  open();
  driver.tap("Raid/assistBtn");
  driver.expect(Type::RaidAssist);
  driver.tap("RaidAssist/scroll/0");
  driver.tap("RaidAssist/battleBtn");
  driver.expect(Type::BossMain_Raid, 60);
  const auto raid = RaidDataSet::BattleRaidInfo();
  ASSERT_TRUE(raid);
  const std::string left = raid->remainHp.toDmgString();
  const std::string full = raid->maxHp.toDmgString();
  ASSERT_NE(left, full);
  std::vector<std::string> shown;
  for (int step = 0; step < 40; ++step) {  // the intro's delay and count, and a little more
    driver.wait(0.1);
    shown.push_back(textOf("BossMain_Raid/bossHpTxt"));
  }
  EXPECT_THAT(shown, testing::Contains(left));
  EXPECT_THAT(shown, testing::Not(testing::Contains(full)));
}

// The summon popup's own edges: the summon lights with one stone, the ad summon asks with one use left, and a record of
// level 1 in the shown tier pins the slider there while level 2 lets it move.
TEST_F(Raid, TheSummonPopupsButtonsAndSliderAtTheirEdges) {
  std::vector<std::string> toasts;
  UIManager::onToast().add([&](const std::string& text) { toasts.push_back(text); });
  editPlayerRaid([](Json& raid, int64_t) { raid.set("tier", 2).set("level", 1); });
  open();
  CSave::SetInt("raid_season", RaidDataSet::playerRaid()->season_id);
  const int ads = RaidDataSet::GetConst()->adv_summon_count;
  struct Case {
    int stones, adsUsed, level, shownTier;
    bool isLit, isAsked, isPinned;
  };
  const Case cases[] = {
      {0, ads, 1, 2, false, false, true},
      {1, ads - 1, 2, 2, true, true, false},
      {1, ads - 1, 1, 1, true, true, false},  // a lower tier has all its levels
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(
        fmt::format("{} stones, {} ads used, level {}, tier {} shown", c.stones, c.adsUsed, c.level, c.shownTier));
    CSave::SetInt("raid_tier", c.shownTier);
    const auto raid = RaidDataSet::playerRaid();
    raid->summon_stone = c.stones;
    raid->adv_summon_count = c.adsUsed;
    raid->level = c.level;
    CSave::SetInt("raid_level", c.level);
    raid->last_summon_stone_at = TimeControl::getCurrentClientTime();
    toasts.clear();
    driver.tap("Raid/summonBtn");
    driver.expect(Type::RaidLevel);
    EXPECT_EQ(widget("RaidLevel/summonBtn").flag("available"), c.isLit);
    EXPECT_EQ(textOf("RaidLevel/advSummonCountText"), fmt::format("{} / {}", ads - c.adsUsed, ads));
    EXPECT_EQ(widget("RaidLevel/levelSlider").flag("enabled"), !c.isPinned);
    EXPECT_EQ(textOf("RaidLevel/levelText"), fmt::format("Lv. {}", c.level));
    driver.tap("RaidLevel/advSummonBtn");
    driver.wait(0.3);
    EXPECT_EQ(UIManager::isActive(Type::CommonPopup), c.isAsked);
    EXPECT_EQ(toasts, c.isAsked ? std::vector<std::string>{} : std::vector{Locale::get("SERVER_lack_count")});
    UIManager::HideAllPopup();
    driver.wait(0.3);
  }
}

// The ad search: its uses left, its cooldown's text and the button's look, on each side of the last use and of the
// cooldown's end; and the ad popup's stack, below and at its cap.
TEST_F(Raid, TheAdSearchShowsItsUsesLeftAndItsCooldown) {
  std::vector<std::string> toasts;
  UIManager::onToast().add([&](const std::string& text) { toasts.push_back(text); });
  open();
  driver.tap("Raid/researchToggle");
  const auto& rules = *RaidDataSet::GetConst();  // 3 ads, 600 seconds apart, a stack of 3
  struct Case {
    int used;
    int64_t ago;  // since the last ad
    int stack;
    const char *time, *toast;  // the cooldown's text; the refusal, or nothing when the popup opens
    const char *current, *next;
  };
  const Case cases[] = {
      {rules.adv_search_count - 1, rules.adv_search_tick + 1, 0, "", nullptr, "0", "1"},
      {rules.adv_search_count - 1, rules.adv_search_tick - 61, rules.adv_search_stack - 1, "00:01:01",
       "SERVER_ad_cooldown", "", ""},
      {rules.adv_search_count - 1, rules.adv_search_tick + 1, rules.adv_search_stack - 1, "", nullptr, "2", "3"},
      {rules.adv_search_count - 1, rules.adv_search_tick + 1, rules.adv_search_stack, "", nullptr, nullptr, "3"},
      {rules.adv_search_count, rules.adv_search_tick + 1, 0, "", "SERVER_lack_count", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("{} used, the last {} s ago, a stack of {}", c.used, c.ago, c.stack));
    const auto raid = RaidDataSet::playerRaid();
    raid->adv_search_count = c.used;
    raid->adv_search_at = TimeControl::getCurrentClientTime() - c.ago;
    raid->adv_search_stack = c.stack;
    MM::pub(MM::Key::RaidSearchAdv);
    driver.wait(0.1);
    const int left = rules.adv_search_count - c.used;
    EXPECT_EQ(textOf("Raid/advSearchCountText"), fmt::format("{} / {}", left, rules.adv_search_count));
    EXPECT_EQ(textOf("Raid/advSearchTimeText"), c.time);
    EXPECT_EQ(widget("Raid/advSearchBtn").flag("available"), c.toast == nullptr);
    toasts.clear();
    driver.tap("Raid/advSearchBtn");
    driver.wait(0.3);
    EXPECT_EQ(UIManager::isActive(Type::RaidSearchAdv), c.toast == nullptr);
    if (c.toast) {
      EXPECT_EQ(toasts, std::vector{Locale::get(c.toast)});
      continue;
    }
    EXPECT_EQ(widget("RaidSearchAdv/currentStackText").isShown(), c.current != nullptr);
    if (c.current) EXPECT_EQ(textOf("RaidSearchAdv/currentStackText"), c.current);
    EXPECT_EQ(textOf("RaidSearchAdv/nextStackText"), c.next);
    EXPECT_EQ(widget("RaidSearchAdv/maxObj").isShown(), c.current == nullptr);
    UIManager::HideAllPopup();
    driver.wait(0.1);
  }
}

// The season's countdown reads the time to its close, and the settling text up to its start second and after its
// close second.
TEST_F(Raid, TheSeasonCountsDownToItsCloseAndSettlesOutsideIt) {
  open();
  const auto season = RaidDataSet::raidSeason();
  ASSERT_TRUE(season);
  struct Case {
    int64_t startIn, closeIn;
    const char* shown;  // nothing for the settling text
  };
  const Case cases[] = {
      {-60, 2 * 86400 + 3 * 3600 + 5, "2d 03:00:05"},
      {-60, 1, "0d 00:00:01"},
      {-60, 0, "0d 00:00:00"},  // the close second itself still counts
      {-60, -1, nullptr},
      {-1, 86400, "1d 00:00:00"},
      {0, 86400, nullptr},  // nor has a season begun on its start second
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("starts in {} s, closes in {} s", c.startIn, c.closeIn));
    const double serverTime = TimeControl::getCurrentTime().secondsSinceEpoch;
    driver.suspend(std::ceil(serverTime) - serverTime);
    const int64_t now = TimeControl::getCurrentServerTime();
    season->start_at = now + c.startIn;
    season->close_at = now + c.closeIn;
    MM::pub(MM::Key::RaidCalculate);
    EXPECT_EQ(textOf("Raid/remainSeasonText"), c.shown ? c.shown : Locale::get("WORLDMAP.PAYING"));
  }
}

// The search result shows one slot per reward found and leaves the rest of its slots out. Whether skipped or closed
// while they come in one after another, every reward shows before the page goes: the close that came too soon only
// shows them all, and the next one closes.
TEST_F(Raid, TheSearchResultShowsASlotForEachRewardFoundBeforeItCloses) {
  open();
  driver.tap("Raid/researchToggle");
  for (const char* hurry : {"RaidSearchResult/skipBtn", "RaidSearchResult/closeBtn"}) {
    driver.server().run([&](sandbox::Call& call) {
      call.state("player_resource").set("raid_point", 200);  // two searches
      PlayerDataSet::SetPlayerResource(call.state("player_resource"));
    });
    driver.tap("Raid/searchBtn");
    driver.tap("MultiPay/countSlider/maxBtn");
    driver.tap("MultiPay/confirmBtn");
    driver.expect(Type::RaidSearchResult);
    driver.tap(hurry);
    driver.wait(0.05);
    ASSERT_TRUE(UIManager::isActive(Type::RaidSearchResult)) << hurry;
    int shown = 0;
    int slots = 0;
    for (const auto& slot : widget("RaidSearchResult/sequentialPlay").children()) {
      ++slots;
      shown += slot.isShown() ? 1 : 0;
    }
    ASSERT_GT(slots, 2);
    EXPECT_EQ(shown, 2) << hurry;
    driver.tap("RaidSearchResult/closeBtn");
    driver.wait(0.3);
    EXPECT_FALSE(UIManager::isActive(Type::RaidSearchResult)) << hurry;
  }
}

// A sweep that leaves fights in the raid keeps it chosen, with its new count; the last fight clears the choice. Each
// case sweeps another raid once, so that no boss falls to the sweeps.
TEST_F(Raid, ASweepKeepsTheRaidChosenWhileItHasAFightLeft) {
  editPlayerRaid([](Json& raid, int64_t) { raid.set("sweep_tier", 9).set("sweep_level", 99); });
  open();
  const int me = PlayerDataSet::player()->id;
  auto offered = RaidDataSet::GetOtherRaidBattleInfoList();
  std::erase_if(offered, [me](const auto& raid) { return raid->summon_player_id == me || raid->isRaidEnd(); });
  sortByDescending(offered, [](const auto& raid) { return raid->battle_id; });  // the list's first order
  ASSERT_GE(offered.size(), 3u);
  driver.tap("Raid/assistBtn");
  driver.expect(Type::RaidAssist);
  int row = 0;
  for (const int left : {2, 1, 0}) {
    SCOPED_TRACE(fmt::format("{} fights left", left));
    const auto& raid = offered[row];
    driver.server().run([&](sandbox::Call& call) {
      Json& shares = call.state("player_raid_battle_my_join");
      shares.push(Json::object(
          {{"player_id", me}, {"battle_id", raid->battle_id}, {"damage", "0"}, {"remain_battle_count", left + 1}}));
      RaidDataSet::SetMyJoinPlayerRaidBattle(shares);
    });
    RaidDataSet::playerRaid()->other_battle_count = 0;
    const std::string rowPath = fmt::format("RaidAssist/scroll/{}", row++);
    ASSERT_EQ(textOf(rowPath + "/captainNameText"),
              RaidDataSet::GetRaidMemberView(raid->summon_player_id)->player_name);
    driver.tap(rowPath);
    EXPECT_TRUE(widget("RaidAssist/sweepBtn").flag("available")) << "within the sweep record";
    driver.tap("RaidAssist/sweepBtn");
    driver.wait(0.5);
    ASSERT_EQ(RaidDataSet::GetMyJoinPlayerRaidBattle(raid->battle_id)->remain_battle_count, left);
    ASSERT_FALSE(RaidDataSet::GetOtherRaidBattleInfo(raid->battle_id)->isRaidEnd());
    UIManager::hide(Type::RewardList);
    driver.wait(0.3);
    EXPECT_EQ(widget("RaidAssist/uiRaidBattleInfoObj").isShown(), left >= 1);
    EXPECT_EQ(widget("RaidAssist/emptyObj").isShown(), left < 1);
    if (left >= 1) {
      EXPECT_EQ(textOf("RaidAssist/remainBattleCountText"),
                Locale::getValue("RAID.BATTLE_COUNT", left, RaidDataSet::GetConst()->other_battle_count));
    }
  }
}

// The assist list's rows: those with no fight left come after the rest in the order they came, unsorted; a row's look
// says whether it is chosen and whether somebody fights its boss now; the header counts the rewarded helps left.
TEST_F(Raid, TheAssistRowsPutSpentRaidsLastAndLookChosenAndBusy) {
  open();
  const int me = PlayerDataSet::player()->id;
  auto offered = RaidDataSet::GetOtherRaidBattleInfoList();
  std::erase_if(offered, [me](const auto& raid) { return raid->summon_player_id == me || raid->isRaidEnd(); });
  ASSERT_GE(offered.size(), 4u);
  sortByDescending(offered, [](const auto& raid) { return raid->battle_id; });
  // The two with the highest numbers are spent; they come last, and in the data set's order, lowest number first.
  Json shares = Json::array();
  for (const auto& raid : {offered[0], offered[1]}) {
    shares.push(
        Json::object({{"battle_id", raid->battle_id}, {"player_id", me}, {"remain_battle_count", 0}, {"damage", "0"}}));
  }
  RaidDataSet::SetMyJoinPlayerRaidBattle(shares);
  offered[2]->is_battle = true;
  const auto& rules = *RaidDataSet::GetConst();
  RaidDataSet::playerRaid()->other_battle_count = 1;
  driver.tap("Raid/assistBtn");
  driver.expect(Type::RaidAssist);
  EXPECT_EQ(textOf("RaidAssist/enterCountText"),
            fmt::format("{} / {}", rules.other_battle_limit_count - 1, rules.other_battle_limit_count));
  const auto nameOf = [](const Ref<RaidBattleInfo>& raid) {
    return RaidDataSet::GetRaidMemberView(raid->summon_player_id)->player_name;
  };
  EXPECT_EQ(rowNames("RaidAssist/scroll", 2), (std::vector{nameOf(offered[2]), nameOf(offered[3])}));
  ui::ScrollView(widget("RaidAssist/scroll")).setProgress(1);
  driver.wait(0.1);
  const int last = countOf(offered) - 1;
  EXPECT_EQ(textOf(fmt::format("RaidAssist/scroll/{}/captainNameText", last - 1)), nameOf(offered[1]));
  EXPECT_EQ(textOf(fmt::format("RaidAssist/scroll/{}/captainNameText", last)), nameOf(offered[0]));
  ui::ScrollView(widget("RaidAssist/scroll")).setProgress(0);
  driver.wait(0.1);

  const auto looks = [] {
    return std::vector{UITypeSetting(widget("RaidAssist/scroll/0")).currentId(),
                       UITypeSetting(widget("RaidAssist/scroll/1")).currentId()};
  };
  EXPECT_EQ(looks(), (std::vector{2, 0})) << "in battle, plain";
  driver.tap("RaidAssist/scroll/1");
  EXPECT_EQ(looks(), (std::vector{2, 1})) << "in battle, chosen";
  EXPECT_FALSE(widget("RaidAssist/sweepBtn").flag("available")) << "above the sweep record";
  driver.tap("RaidAssist/scroll/0");
  EXPECT_EQ(looks(), (std::vector{3, 0})) << "in battle and chosen, plain";
}

// The search grade's experience: the way to the next grade below the top, the top text and a full bar at it.
TEST_F(Raid, TheSearchGradeShowsItsWayToTheNextAndTheTopAsFull) {
  for (const auto& [grade, text, bar] : {std::tuple(4, "30 / 80", 0.375F), {5, "", 1.F}}) {
    SCOPED_TRACE(grade);
    editPlayerRaid([grade](Json& raid, int64_t) { raid.set("reward_grade", grade).set("reward_exp", 30); });
    open();
    driver.tap("Raid/researchToggle");
    EXPECT_EQ(textOf("Raid/expText"), *text ? text : Locale::get("RAID.SEARCH_MAX"));
    EXPECT_FLOAT_EQ(ui::Slider(widget("Raid/expSlider")).value(), bar);
    UIManager::hide(Type::Raid);
    driver.wait(0.3);
  }
}

// Settling everything needs one ended raid that nobody fights; the list holds the open and the ended raids, even a
// private one once it has ended, but never a private running one. Its button's mark lights while a raid has ended.
TEST_F(Raid, SettlingAllNeedsAnEndedRaidThatNobodyFights) {
  std::vector<std::string> toasts;
  UIManager::onToast().add([&](const std::string& text) { toasts.push_back(text); });
  open();
  const int me = PlayerDataSet::player()->id;
  const int64_t now = TimeControl::getCurrentServerTime();
  const auto raid = [&](int64_t id, int64_t endAt, bool isOpen, bool isFought) {
    return Json::object({{"battle_id", id},
                         {"summon_player_id", me},
                         {"tier", 1},
                         {"level", 1},
                         {"end_at", endAt},
                         {"max_hp", "100"},
                         {"remain_hp", "50"},
                         {"can_assist", isOpen},
                         {"is_battle", isFought}});
  };
  const Json running = Json::array({raid(1, now + 600, false, false), raid(2, now + 600, true, false)});
  Json raids = running;
  raids.push(raid(3, now - 1, false, true));
  for (const auto& [mine, isLit] : {std::pair(running, false), {raids, true}}) {
    RaidDataSet::SetMyBattleInfoList(mine);
    MM::pub(MM::Key::RaidCalculate);
    EXPECT_EQ(widget("Raid/myListBtn").flag("redDot"), isLit) << "the list's mark, with an ended raid: " << isLit;
  }
  UIManager::show(Type::RaidSummonList);
  driver.expect(Type::RaidSummonList);
  EXPECT_EQ(ui::ScrollView(widget("RaidSummonList/scroll")).children().size(), 2u);
  EXPECT_FALSE(widget("RaidSummonList/calculateAllBtn").flag("available")) << "nothing to collect";
  driver.tap("RaidSummonList/calculateAllBtn");
  EXPECT_EQ(toasts, std::vector{Locale::get("COMMON.NO_REWARD")});
  EXPECT_THAT(driver.network().sentTo("raid/calculate_all"), IsEmpty());

  // An open raid whose time runs out while the list shows it lights the button.
  UIManager::hide(Type::RaidSummonList);
  driver.wait(0.3);
  RaidDataSet::SetMyBattleInfoList(Json::array({raid(2, TimeControl::getCurrentServerTime() + 2, true, false)}));
  UIManager::show(Type::RaidSummonList);
  driver.expect(Type::RaidSummonList);
  EXPECT_FALSE(widget("RaidSummonList/calculateAllBtn").flag("available"));
  driver.wait(3);
  EXPECT_TRUE(widget("RaidSummonList/calculateAllBtn").flag("available"));
}

// A list of raids asks the player to pick one only while it lists one: an empty list says so itself.
TEST_F(Raid, AListOfRaidsAsksForAPickOnlyWhileItHasOne) {
  open();
  const Json mine = Json::array({Json::object({{"battle_id", 1},
                                               {"summon_player_id", PlayerDataSet::player()->id},
                                               {"tier", 1},
                                               {"level", 1},
                                               {"end_at", TimeControl::getCurrentServerTime() + 600},
                                               {"max_hp", "100"},
                                               {"remain_hp", "50"},
                                               {"can_assist", true}})});
  // The others' raids on offer are the veteran's own, until they are gone.
  for (const bool isEmpty : {false, true}) {
    RaidDataSet::SetMyBattleInfoList(isEmpty ? Json::array() : mine);
    if (isEmpty) RaidDataSet::SetOtherRaidBattleInfo(Json::array());
    for (const auto& [type, name] :
         {std::pair(Type::RaidSummonList, "RaidSummonList"), {Type::RaidAssist, "RaidAssist"}}) {
      SCOPED_TRACE(fmt::format("{}, {}", name, isEmpty ? "empty" : "one listed"));
      UIManager::show(type);
      driver.expect(type);
      EXPECT_EQ(widget(fmt::format("{}/emptyObj", name)).isShown(), !isEmpty);
      UIManager::hide(type);
      driver.wait(0.3);
    }
  }
}

// The player's own boss beaten: the result says what waits for him in My summons, which it does not for another's.
TEST_F(Raid, AVictoryOverTheOwnBossSaysWhatWaitsInMySummons) {
  open();
  const int me = PlayerDataSet::player()->id;
  const auto season = RaidDataSet::raidSeason();
  const int points =
      RaidDataSet::GetFloorModel(RaidDataSet::GetModel(season->raid_id)->floor_id, 1, 2)->clear_raid_point;
  ASSERT_GT(points, 0);
  for (const int summoner : {me, 9002}) {
    SCOPED_TRACE(summoner == me ? "own" : "another's");
    const Json raid = Json::object({{"battle_id", 8},
                                    {"raid_id", season->raid_id},
                                    {"summon_player_id", summoner},
                                    {"tier", 1},
                                    {"level", 2},
                                    {"end_at", TimeControl::getCurrentServerTime() + 600},
                                    {"max_hp", "100"},
                                    {"remain_hp", "0"},
                                    {"is_clear", true}});
    RaidDataSet::AfterBattle(raid, {ResultItemUtil::MakeResultItem(ResultItem::Target::RaidPoint, 0, 10)}, "2");
    UIManager::show(Type::BattleResultRaid, PopupBattleResultRaidScreen::MakeParam(false, true));
    driver.expect(Type::BattleResultRaid);
    EXPECT_EQ(textOf("BattleResultRaid/stateDescText").find(ZUtil::commaNotation(points) + " raid points") !=
                  std::string::npos,
              summoner == me)
        << textOf("BattleResultRaid/stateDescText");
    UIManager::hide(Type::BattleResultRaid);
    driver.wait(0.3);
  }
}

// The ranking marks the player's own row; the log dates each fight by its day.
TEST_F(Raid, TheRankingMarksTheOwnRowAndTheLogDatesEachFight) {
  open();
  const auto raid = RaidDataSet::GetOtherRaidBattleInfoList().at(0);
  const int me = PlayerDataSet::player()->id;
  RefList<PlayerRaidBattle> records;
  for (const int player : {9002, me}) {
    auto record = PlayerRaidBattle::MakeTemp(player, raid->battle_id);
    record->damage = BBNumber(player == me ? 1 : 9);
    record->create_at = 1'772'625'600;  // noon of 2026-03-04
    records.push_back(record);
  }
  const Param param{{"raidBattleInfo", raid}, {"playerRaidBattleList", records}};
  UIManager::show(Type::RaidRank, param);
  driver.expect(Type::RaidRank);
  EXPECT_FALSE(widget("RaidRank/scroll/0/myObj").isShown());
  EXPECT_TRUE(widget("RaidRank/scroll/1/myObj").isShown());
  UIManager::hide(Type::RaidRank);
  UIManager::show(Type::RaidLog, param);
  driver.expect(Type::RaidLog);
  EXPECT_EQ(textOf("RaidLog/scroll/0/timeText"), "2026-03-04");
}

// A settled raid's title says whether its boss was beaten or its time ran out.
TEST_F(Raid, TheSettlementSaysWhetherTheBossWasBeaten) {
  open();
  for (const bool isClear : {true, false}) {
    auto raid = rowOf<RaidBattleInfo>(Json::object({{"battle_id", 7},
                                                    {"tier", 1},
                                                    {"level", 1},
                                                    {"is_clear", isClear},
                                                    {"end_at", TimeControl::getCurrentServerTime() - 1},
                                                    {"max_hp", "100"},
                                                    {"remain_hp", isClear ? "0" : "40"}}));
    UIManager::show(Type::RaidCalculateResult, {{"raidBattleInfo", raid}, {"rewardList", RefList<ResultItem>()}});
    driver.expect(Type::RaidCalculateResult);
    EXPECT_EQ(textOf("RaidCalculateResult/titleText"), Locale::get(isClear ? "RAID.CLEAR" : "RAID.DEFEAT"));
    UIManager::hide(Type::RaidCalculateResult);
    driver.wait(0.3);
  }
}

// Back from a fight in his raid that is now open to others, the player is told once about helping, unless he ticked
// the guide's "don't show" before; a guide closed without the tick shows again.
TEST_F(Raid, TheAssistGuideShowsAfterAFightUntilItIsTickedAway) {
  open();
  const Json raid = Json::object({{"battle_id", 5},
                                  {"summon_player_id", PlayerDataSet::player()->id},
                                  {"tier", 1},
                                  {"level", 1},
                                  {"end_at", TimeControl::getCurrentServerTime() + 600},
                                  {"max_hp", "100"},
                                  {"remain_hp", "50"},
                                  {"can_assist", true}});
  RaidDataSet::SetMyBattleInfoList(Json::array({raid}));
  RaidDataSet::AfterBattle(raid, {}, "0");
  struct Case {
    const char* date;
    bool isTicked, isShown;
  };
  for (const Case& c : {Case{"", false, true}, Case{"", true, true}, Case{"1", false, true}, Case{"1", true, false}}) {
    SCOPED_TRACE(fmt::format("saved '{}', ticked {}", c.date, c.isTicked));
    CSave::SetString("RaidAssistGuideDate", c.date);
    CSave::SetBool("RaidAssistGuideShow", c.isTicked);
    UIManager::hide(Type::Raid);
    driver.wait(0.3);
    UIManager::show(Type::Raid, PageRaidScreen::MakeParam(true));
    driver.wait(0.5);
    EXPECT_EQ(UIManager::isActive(Type::RaidAssistGuide), c.isShown);
    UIManager::hide(Type::RaidAssistGuide);
    driver.wait(0.3);
  }
}

// Collecting may pay a summoning stone: the page counts it at once, as the summon popup does.
TEST_F(Raid, ThePageCountsTheStonesThatCollectingPays) {
  editPlayerRaid([](Json& raid, int64_t now) { raid.set("summon_stone", 3).set("last_summon_stone_at", now); });
  open();
  ASSERT_EQ(textOf("Raid/summonStoneText"), "3 / 5");
  const int me = PlayerDataSet::player()->id;
  driver.server().run([&](sandbox::Call& call) {
    call.state("raid_battle_info_my")
        .push(Json::object({{"battle_id", 77},
                            {"summon_player_id", me},
                            {"tier", 1},
                            {"level", 1},
                            {"end_at", call.now() - 1},
                            {"max_hp", "100"},
                            {"remain_hp", "50"},
                            {"is_clear", false},
                            {"can_assist", false},
                            {"is_battle", false}}));
  });
  RaidLogic::Page({});
  driver.wait(0.5);
  driver.tap("Raid/myListBtn");
  driver.expect(Type::RaidSummonList);
  driver.server().run([](sandbox::Call& call) { call.state("player_raid").set("summon_stone", 4); });  // its pay
  driver.tap("RaidSummonList/calculateAllBtn");
  driver.expect(Type::RaidCalculateAllResult);
  ASSERT_EQ(RaidDataSet::playerRaid()->summon_stone, 4);
  EXPECT_EQ(textOf("Raid/summonStoneText"), "4 / 5");
}

// The header counts the raid points earned this season, which the raid pass goes by, and says so: the points held,
// which the search tab shows, are another figure.
TEST_F(Raid, TheHeaderCountsThePointsOfTheSeasonAndSaysSo) {
  editPlayerRaid([](Json& raid, int64_t) { raid.set("accumulate_raid_point", 1'500); });
  open();
  ASSERT_NE(PlayerDataSet::playerResource()->raid_point, 1'500);
  EXPECT_EQ(textOf("Raid/raidPointText"), "1,500");
  EXPECT_THAT(text::lower(textOf("Raid/raidPointCaption")), testing::HasSubstr("this season"));
}
