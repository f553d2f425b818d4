#include <functional>
#include <set>

#include "base/Containers.h"
#include "control/ui/UIManager.h"
#include "control/widgets/UITypeSetting.h"
#include "drive/Driver.h"
#include "game/combat/flow/CombatLobbyMain.h"
#include "game/combat/flow/CombatMain.h"
#include "game/combat/rules/CombatAttackInfo.h"
#include "game/combat/rules/CombatLogManager.h"
#include "game/combat/rules/CombatUnit.h"
#include "game/data/arena/ArenaOpponent.h"
#include "game/data/arena/ArenaSeason.h"
#include "game/data/arena/PlayerArena.h"
#include "game/data/captain/CaptainView.h"
#include "game/data/captain/PlayerCaptain.h"
#include "game/data/ranking/RankingItem.h"
#include "game/data_set/ArenaDataSet.h"
#include "game/data_set/PartyDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/RankingDataSet.h"
#include "game/logic/ArenaLogic.h"
#include "sandbox/core/Call.h"
#include "support/Screens.h"
#include "util/CSave.h"
#include "util/LoadingManager.h"
#include "util/Locale.h"
#include "util/TimeControl.h"
#include "view/arena/ArenaShared.h"

using testing::IsEmpty;
using UI::Type;

namespace {

struct Arena : testing::Test {
  Arena() { driver.start(); }
  ~Arena() override { EXPECT_THAT(driver.takeProblems(), IsEmpty()); }

  /// As the world map's tile does it.
  void open() {
    ArenaLogic::ArenaPage([] {
      CombatLobbyMain::EnterLobby(
          CombatLobbyMain::MakeBaseParam(GameMode::ArenaReady, Party::PartyType::Arena, Type::Arena));
    });
    driver.expect(Type::Arena);
    driver.wait(1);
  }

  /// Changes the player's arena record on both sides.
  void edit(const std::function<void(Json&, int64_t now)>& change) {
    driver.server().run([&](sandbox::Call& call) {
      Json& record = call.state("player_arena");
      change(record, call.now());
      ArenaDataSet::setPlayerArena(record);
    });
  }

  void setCash(int cash) {
    driver.server().run([=](sandbox::Call& call) {
      call.state("player_cash").set("cash1", cash).set("cash2", 0);
      PlayerDataSet::setPlayerCash(call.state("player_cash"));
    });
  }

  Json serverArena() {
    Json record;
    driver.server().run([&](sandbox::Call& call) { record = call.state("player_arena"); });
    return record;
  }

  void reopen() {
    UIManager::hide(Type::Arena);
    driver.wait(0.2);
    UIManager::show(Type::Arena);
    driver.wait(0.5);
  }

  drive::Driver driver{{.veteran = true}};
};

}  // namespace

TEST_F(Arena, TheSummaryReadsTheRecord) {
  open();
  edit(
      [](Json& record, int64_t) { record.set("atk_win", 0).set("atk_lose", 0).set("score", 120).set("league_id", 2); });
  reopen();
  EXPECT_EQ(textOf("Arena/victoryRateText"), "0%");
  EXPECT_EQ(textOf("Arena/scoreText"), " 120 / 300");

  edit([](Json& record, int64_t) {
    record.set("atk_win", 1).set("atk_lose", 2).set("score", 1600).set("league_id", 6);
  });
  reopen();
  EXPECT_EQ(textOf("Arena/victoryRateText"), "33.33%");
  EXPECT_EQ(textOf("Arena/scoreText"), " 1,600") << "the top league leads nowhere";
}

TEST_F(Arena, TicketsRechargeOnTheClockAndAreBoughtInFives) {
  open();
  EXPECT_FALSE(widget("Arena/ticketTimeText").isShown()) << "a full stock has no countdown";

  edit([](Json& record, int64_t now) { record.set("ticket_count", 0).set("ticket_update_at", now - 3595); });
  reopen();
  EXPECT_EQ(textOf("Arena/ticketText"), "0 / 5");
  EXPECT_TRUE(widget("Arena/ticketTimeText").isShown());
  driver.wait(8);
  driver.expectText("Arena/ticketText", "1 / 5");

  // Five tickets at the table's 30 each: one diamond short is refused, the exact price buys them.
  setCash(149);
  driver.tap("Arena/buyTicketBtn");
  EXPECT_EQ(textOf("CommonPopupPay/messageText"), "Buy 5 arena tickets?");
  EXPECT_EQ(textOf("CommonPopupPay/chanceText"), Locale::get("COMMON.REMAINING") + " 3 / 3");
  const auto sent = driver.network().sentTo("arena/buy_ticket").size();
  driver.tap("CommonPopupPay/confirmBtn");
  driver.wait(0.5);
  EXPECT_EQ(driver.network().sentTo("arena/buy_ticket").size(), sent) << "the shown price of 150 is out of reach";
  UIManager::HideAllPopup();

  setCash(150);
  driver.tap("Arena/buyTicketBtn");
  driver.tap("CommonPopupPay/confirmBtn");
  driver.expect(Type::RewardList);
  EXPECT_EQ(textOf("Arena/ticketText"), "6 / 5");
  EXPECT_FALSE(widget("Arena/ticketTimeText").isShown());
  EXPECT_EQ(serverArena()["buy_ticket_count"].asInt(), 5);
  EXPECT_EQ(PlayerDataSet::playerCash()->totalCash(), 0);
}

TEST_F(Arena, ASkippedWinMovesTheScoreAndTheRecords) {
  CSave::SetBool("arena_combat_skip", false);
  open();
  driver.tap("Arena/skipToggle");
  EXPECT_TRUE(CSave::GetBool("arena_combat_skip"));
  const int score = ArenaDataSet::getPlayerArena()->score;
  const int battles = ArenaDataSet::getPlayerArena()->atk_win + ArenaDataSet::getPlayerArena()->atk_lose;

  driver.tap("Arena/seeds/0/battleBtn");
  if (UIManager::isActive(Type::CommonPopup)) driver.tap("CommonPopup/yesBtn");
  // The cover is made at the first skipped duel.
  const auto cover = [] { return widget("Arena").find("skipScreen"); };
  driver.waitUntil([&] { return cover() && cover().isShown(); }, "the cover over the skipped duel");
  EXPECT_TRUE(UIManager::isActive(Type::Arena)) << "the page stays open under the cover";
  driver.waitUntil([] { return UIManager::isActive(Type::BattleResultArena); }, "the duel to end", 300);
  driver.tap("BattleResultArena/confirmBtn");
  driver.wait(1);
  EXPECT_FALSE(cover().isShown());

  const auto arena = ArenaDataSet::getPlayerArena();
  EXPECT_EQ(arena->atk_win + arena->atk_lose, battles + 1);
  EXPECT_NE(arena->score, score);
  EXPECT_EQ(serverArena()["score"].asInt(), arena->score);
  driver.tap("Arena/recordToggle");
  EXPECT_EQ(textOf("Arena/counterText"), fmt::format("1/{}", ArenaDataSet::battleHistoryAttackList().size()));
  EXPECT_EQ(textOf("Arena/attackPager/0/opponentSide/nameText"),
            ArenaDataSet::battleHistoryAttackList().front()->opponent_name);
}

// From the ask until the duel's own cover, the page takes no touch: a tap on its home button meanwhile would leave the
// duel to start over the home screen, under a fade that nothing lifts. The token shop's way back opens the home tab
// behind the page without a fade, and that tab's end of the fade (which has run before) must not lift the guard that
// the duel raised.
TEST_F(Arena, NoTouchReachesThePageBetweenTheAskForADuelAndItsStart) {
  CSave::SetBool("arena_combat_skip", false);
  for (const auto* tab : {"BottomMenu/knightBtn", "BottomMenu/homeBtn"}) {
    driver.tap(tab);
    driver.wait(1);
  }
  open();
  driver.tap("Arena/tokenShopBtn");
  driver.expect(Type::ShopToken);
  driver.back();
  driver.expect(Type::Arena);
  driver.wait(0.1);
  driver.tap("Arena/seeds/0/battleBtn");
  if (UIManager::isActive(Type::CommonPopup)) driver.tap("CommonPopup/yesBtn");
  for (int step = 0; step < 10 && UIManager::isActive(Type::Arena); ++step) {
    driver.wait(0.1);
    ASSERT_FALSE(UIManager::isActive(Type::Arena) && driver.canTap("Arena/homeBtn")) << "after " << step << " steps";
  }
  driver.waitUntil([] { return UIManager::isActive(Type::BattleResultArena); }, "the duel to end", 300);
  driver.tap("BattleResultArena/confirmBtn");
  driver.expect(Type::Arena, 30);
  driver.tap("Arena/homeBtn");
  driver.waitUntil([] { return !LoadingManager::GetNowLoading(); }, "the fade home to lift", 30);
  EXPECT_TRUE(UIManager::isActive(Type::StageMain));
}

// Each countdown of the page reads the time left to its own end: the next ticket, the rivals' cool-down and the
// season's close. Inside the cool-down the refresh is refused with its message and nothing is sent; past the season's
// end the page says that the season pays.
TEST_F(Arena, EachCountdownReadsTheTimeLeftToItsOwnEnd) {
  open();
  std::vector<std::string> toasts;
  UIManager::onToast().add([&](const std::string& text) { toasts.push_back(text); });
  const int tick = ArenaDataSet::GetArenaConstModel()->ticket_tick;
  const int64_t now = TimeControl::getCurrentServerTime();
  edit([&](Json& record, int64_t serverNow) {
    record.set("ticket_count", 0)
        .set("ticket_update_at", serverNow - tick + 2 * 3600 + 3 * 60 + 4)
        .set("target_refresh_at", serverNow + 5 * 60 + 6);
  });
  const auto season = ArenaDataSet::getArenaSeason();
  season->close_at = now + 86400 + 2 * 3600 + 3 * 60 + 4;
  season->end_at = season->close_at + 3600;
  reopen();
  // A second may pass between the clock read and the text written.
  const auto left = [](const std::function<std::string(std::string)>& say, const std::string& hours, int minutes,
                       int seconds) {
    const auto at = [&](int s) { return say(fmt::format("{}:{:02}:{:02}", hours, minutes, s)); };
    return testing::AnyOf(at(seconds), at(seconds - 1));
  };
  const auto in = [](const char* key) { return [key](std::string time) { return Locale::getValue(key, time); }; };
  EXPECT_THAT(textOf("Arena/ticketTimeText"), left(in("ENGINE.METAL_CHARGE_TIME_LEFT"), "02", 3, 4));
  EXPECT_THAT(textOf("Arena/seasonTimeText"),
              left(in("RAID.LIMIT_TIME"), "1" + Locale::get("COMMON.DAY") + " 02", 3, 4));
  EXPECT_THAT(textOf("Arena/refreshTimeText"), left([](std::string time) { return time; }, "00", 5, 6));
  EXPECT_FALSE(widget("Arena/refreshBtn").isShown());
  const auto sent = driver.network().sentTo("arena/refresh_target").size();
  driver.tap("Arena/refreshWaitBtn");
  EXPECT_THAT(toasts, testing::ElementsAre(Locale::get("ARENA.TOAST_REFRESH_IS_COOLTIME")));
  EXPECT_EQ(driver.network().sentTo("arena/refresh_target").size(), sent);

  edit([](Json& record, int64_t serverNow) { record.set("target_refresh_at", serverNow - 1); });
  season->end_at = now - 1;
  reopen();
  EXPECT_TRUE(widget("Arena/refreshBtn").isShown()) << "the cool-down is over";
  EXPECT_EQ(textOf("Arena/seasonTimeText"), Locale::get("WORLDMAP.BATTLE_PAYING"));
}

TEST_F(Arena, HighScoresHideTheOpponentsTheSameWayEachTime) {
  open();
  for (const auto& [score, hidden] : {std::pair(3199, false), {3200, true}, {4000, true}}) {
    edit([score](Json& record, int64_t) { record.set("score", score); });
    driver.tap("Arena/recordToggle");
    driver.tap("Arena/seedToggle");
    EXPECT_EQ(textOf("Arena/seeds/1/nameText") == "???", hidden) << score;
    EXPECT_EQ(textOf("Arena/seeds/1/scoreText") == "-", hidden) << score;
  }
  driver.tap("Arena/seeds/1/infoBtn");
  EXPECT_EQ(textOf("ArenaBattleInfo/nameText"), "???");
  EXPECT_EQ(textOf("ArenaBattleInfo/rankingText"), "-");
}

// Nothing on screen tells three secret places from six: both hide the name, the score and the captain. The count
// shows only in the pattern that the opponent popup is given.
TEST(ArenaBlind, TheOwnScoreDecidesHowManyPlacesOfTheOpponentsPartyAreSecret) {
  for (const auto& [score, count] : {std::pair(3199, 0), {3200, 3}, {3999, 3}, {4000, 6}}) {
    SCOPED_TRACE(score);
    const int blind = ArenaShared::BlindCount(score);
    EXPECT_EQ(blind, count);
    const std::string pattern = ArenaShared::BlindPattern(blind, 9001, 1);
    EXPECT_EQ(pattern.size(), static_cast<size_t>(count)) << pattern;
    EXPECT_EQ(pattern.find_first_not_of("012345"), std::string::npos) << pattern;
  }
  std::set<std::string> patterns;
  for (int opponent = 9001; opponent < 9101; opponent += 3) {
    for (int slot = 0; slot < 3; ++slot) {
      const std::string pattern = ArenaShared::BlindPattern(3, opponent, slot);
      EXPECT_EQ(pattern.size(), 3u) << pattern;
      EXPECT_EQ(ArenaShared::BlindPattern(3, opponent, slot), pattern) << "a rebuild keeps it";
      patterns.insert(pattern);
    }
  }
  EXPECT_GT(patterns.size(), 1u) << "three secret places are not always the same three";
}

// The opponent popup of a shown and of a hidden opponent: a hidden one keeps his captain, rank, score, stars, icons
// and the last two digits of his level to himself. An unranked opponent who is shown reads as a place of "-".
TEST_F(Arena, TheOpponentPopupKeepsAHiddenOpponentsCaptainToHimself) {
  open();
  ArenaTargetInfo target = ArenaDataSet::TargetInfoDic().at(1);
  ASSERT_TRUE(target.playerCaptain && target.captainView);
  target.ranking = 0;
  target.playerCaptain->level = 123;
  target.captainView->grade = 4;
  for (const bool isHidden : {false, true}) {
    SCOPED_TRACE(isHidden ? "hidden" : "shown");
    UIManager::show(Type::ArenaBattleInfo, ArenaShared::MakeBattleInfoParam(target, isHidden ? "012" : ""));
    driver.wait(0.5);
    EXPECT_EQ(textOf("ArenaBattleInfo/nameText"), isHidden ? "???" : target.name);
    EXPECT_EQ(textOf("ArenaBattleInfo/rankingText"), isHidden ? "-" : Locale::getValue("COMMON.RANK_PLACE", "-"));
    EXPECT_EQ(textOf("ArenaBattleInfo/levelText"), Locale::getValue("COMMON.LEVEL", isHidden ? "1??" : "123"));
    EXPECT_EQ(widget("ArenaBattleInfo/gradeGrid").number("count"), isHidden ? 0 : 4);
    EXPECT_EQ(widget("ArenaBattleInfo/roleIcon").isShown(), !isHidden);
    EXPECT_EQ(widget("ArenaBattleInfo/attributeIcon").isShown(), !isHidden);
    EXPECT_EQ(widget("ArenaBattleInfo/captainBlindObj").isShown(), isHidden);
    EXPECT_EQ(widget("ArenaBattleInfo/captainSD").isShown(), !isHidden);
    UIManager::hide(Type::ArenaBattleInfo);
    driver.wait(0.3);
  }
}

TEST_F(Arena, NewOpponentsAreThreeOthersEvenAtEitherEndOfTheBoards) {
  open();
  const auto offered = [] {
    std::set<int> ids;
    for (const auto& [slot, target] : ArenaDataSet::TargetInfoDic()) ids.insert(target.playerId);
    return ids;
  };
  for (const int score : {0, 900, 9000}) {
    edit([score](Json& record, int64_t) { record.set("score", score).set("target_refresh_at", 0); });
    ArenaLogic::ArenaPage({});
    driver.wait(0.5);
    reopen();
    const auto before = offered();
    driver.tap("Arena/refreshBtn");
    driver.wait(0.5);
    const auto after = offered();
    EXPECT_EQ(after.size(), 3u) << score;
    for (const int id : after) EXPECT_FALSE(before.contains(id)) << score << ": " << id << " is offered again";
  }
}

TEST_F(Arena, OtherPlayersNamesShowAsTheyAreWritten) {
  open();
  driver.tap("Arena/rankingToggle");
  driver.tap("Arena/allLeaguesToggle");
  std::vector<std::string> names;
  for (int row = 0; row < 4; ++row) names.push_back(textOf(fmt::format("Arena/scroll/{}/nameText", row)));
  const auto board = RankingDataSet::getRankingArenaList();
  for (int row = 0; row < 4; ++row) EXPECT_EQ(names[row], board[row]->name);
  EXPECT_TRUE(contains(mapped(board, [](const auto& row) { return row->name; }), "<color=#ff0000>Squall</color>"));
}

// A long name is cut short on its card: the Fight button beside it keeps its width.
TEST_F(Arena, ALongOpponentNameLeavesTheFightButtonItsWidth) {
  open();
  const auto width = [] { return widget("Arena/seeds/0/battleBtn").bounds().width; };
  const float usual = widget("Arena/seeds/1/battleBtn").bounds().width;
  ASSERT_GT(usual, 0);
  ui::Text(widget("Arena/seeds/0/nameText")).setLiteral("<size=40>Big Tom</size> of the Seven Windy Harbours");
  driver.wait(0.2);
  EXPECT_EQ(width(), usual);
  EXPECT_EQ(widget("Arena/seeds/0/infoBtn").bounds().width, widget("Arena/seeds/1/infoBtn").bounds().width);
}

TEST_F(Arena, AClosedSeasonIsShownOnceAndPaid) {
  open();
  const int64_t cash = PlayerDataSet::playerCash()->totalCash();
  edit([](Json& record, int64_t) { record.set("season_id", 1).set("score", 700); });
  UIManager::hide(Type::Arena);
  open();
  driver.expect(Type::ArenaSeasonChampion);
  EXPECT_FALSE(textOf("ArenaSeasonChampion/topTiers/0/nameText").empty());
  driver.back();
  driver.expect(Type::ArenaSeasonReward);
  EXPECT_EQ(textOf("ArenaSeasonReward/prevScoreText"), " 700");
  driver.back();
  driver.wait(0.5);
  EXPECT_FALSE(ArenaDataSet::prevSeasonData());
  EXPECT_GT(PlayerDataSet::playerCash()->totalCash(), cash);
  EXPECT_LT(ArenaDataSet::getPlayerArena()->score, 700) << "a new season starts a league lower";

  UIManager::hide(Type::Arena);
  open();
  EXPECT_FALSE(UIManager::isActive(Type::ArenaSeasonChampion));
}

// The champions of a closed season fill as many places as they are, and clear the rest; a league change shows the
// league it came from only when there was one.
TEST_F(Arena, TheChampionsAndTheLeagueChangeShowOnlyWhatThereIs) {
  open();
  edit([](Json& record, int64_t) { record.set("season_id", 1).set("score", 700); });
  UIManager::hide(Type::Arena);
  open();
  driver.expect(Type::ArenaSeasonChampion);
  auto& history = ArenaDataSet::prevSeasonData()->seasonHistoryList;
  ASSERT_GE(history.size(), 2u);
  for (const size_t kept : {size_t{1}, size_t{0}}) {
    SCOPED_TRACE(fmt::format("{} champions", kept));
    UIManager::hide(Type::ArenaSeasonChampion);
    driver.wait(0.3);
    history.resize(kept);
    UIManager::show(Type::ArenaSeasonChampion);
    driver.wait(0.3);
    EXPECT_EQ(textOf("ArenaSeasonChampion/topTiers/0/nameText").empty(), kept == 0);
    EXPECT_EQ(textOf("ArenaSeasonChampion/topTiers/1/nameText"), "");
    EXPECT_FALSE(widget("ArenaSeasonChampion/topTiers/1/captainSD").isShown());
  }
  UIManager::hide(Type::ArenaSeasonChampion);
  driver.wait(0.3);

  const int league = ArenaDataSet::getPlayerArena()->league_id;
  ASSERT_GT(league, 1) << "a league to come from";
  for (const int before : {0, league - 1}) {
    ArenaDataSet::SetPrevArenaLeagueId(before);
    UIManager::show(Type::ArenaTierChange);
    driver.wait(0.3);
    EXPECT_EQ(widget("ArenaTierChange/prevLeagueIcon").isShown(), before > 0) << before;
    EXPECT_EQ(textOf("ArenaTierChange/curLeagueNameText"), ArenaDataSet::GetLeagueName(league));
    UIManager::hide(Type::ArenaTierChange);
    driver.wait(0.3);
  }
}

TEST_F(Arena, TheDaysLastTicketPurchaseIsTheLast) {
  open();
  const int maxBuy = ArenaDataSet::GetArenaConstModel()->max_buy_ticket_count;
  std::vector<std::string> toasts;
  UIManager::onToast().add([&](const std::string& text) { toasts.push_back(text); });
  setCash(1000);
  for (const auto& [bought, sold] : {std::pair{maxBuy, false}, std::pair{maxBuy - 5, true}}) {
    edit([bought](Json& record, int64_t) { record.set("buy_ticket_count", bought); });
    toasts.clear();
    const auto sent = driver.network().sentTo("arena/buy_ticket").size();
    driver.tap("Arena/buyTicketBtn");
    EXPECT_EQ(textOf("CommonPopupPay/chanceText"),
              fmt::format("{} {} / {}", Locale::get("COMMON.REMAINING"), (maxBuy - bought) / 5, maxBuy / 5));
    driver.tap("CommonPopupPay/confirmBtn");
    driver.wait(0.5);
    EXPECT_EQ(driver.network().sentTo("arena/buy_ticket").size(), sent + (sold ? 1 : 0)) << bought << " bought";
    if (!sold) EXPECT_THAT(toasts, testing::ElementsAre(Locale::get("SERVER_lack_count")));
    UIManager::HideAllPopup();
    driver.wait(0.5);
  }
}

TEST_F(Arena, TheFirstThreePlacesOfTheBoardWearAMedal) {
  open();
  driver.tap("Arena/rankingToggle");
  driver.wait(0.5);
  driver.tap("Arena/allLeaguesToggle");
  driver.wait(0.5);
  const int medals[] = {1, 2, 3, 0};
  for (int row = 0; row < 4; ++row) {
    ASSERT_EQ(textOf(fmt::format("Arena/scroll/{}/rankText", row)), std::to_string(row + 1));
    EXPECT_EQ(UITypeSetting(widget(fmt::format("Arena/scroll/{}", row))).currentId(), medals[row]) << row;
  }
  // A row without a place yet shows a dash, and no medal; the board sorts it first.
  RankingDataSet::getRankingArenaList()[1]->rank = 0;
  driver.tap("Arena/myLeagueToggle");
  driver.tap("Arena/allLeaguesToggle");
  driver.wait(0.5);
  EXPECT_EQ(textOf("Arena/scroll/0/rankText"), "-");
  EXPECT_EQ(UITypeSetting(widget("Arena/scroll/0")).currentId(), 0);
}

// The league table says each league's place condition in its own way: none, a number of places, or a share of the
// players.
TEST_F(Arena, TheLeagueTableSaysEachKindOfPlaceCondition) {
  open();
  driver.tap("Arena/seasonRewardInfoBtn");
  driver.expect(Type::ArenaSeasonRewardInfo);
  driver.wait(0.5);
  const auto leagues = ArenaDataSet::getArenaLeagueModelList();
  ASSERT_EQ(leagues.size(), 6u);
  const std::pair<int, std::string> rows[] = {{0, ""},
                                              {3, ""},
                                              {4, Locale::getValue("ARENA.LEAGUE_PLACE_PERCENT", "10")},
                                              {5, Locale::getValue("ARENA.LEAGUE_PLACE_NUMBER", "3")}};
  for (const auto& [row, text] : rows) {
    EXPECT_EQ(textOf(fmt::format("ArenaSeasonRewardInfo/scroll/{}/rankText", row)), text) << leagues[row]->id;
  }
}

// Each record wears its own outcome: the second rival beat the player, the others lost.
TEST_F(Arena, TheRecordsPagerStopsAtItsLastRecordAndEachRecordSaysWhoWon) {
  Json party = Json::object();
  for (int slot = 1; slot <= 6; ++slot) party.set(fmt::format("hero_{}", slot), Json::object({{"hero_id", 0}}));
  Json records = Json::array();
  for (int id = 3; id >= 1; --id) {
    records.push(Json::object({{"id", id},
                               {"is_attacker", true},
                               {"opponent_name", fmt::format("Rival {}", id)},
                               {"is_win", id != 2},
                               {"player_party", party},
                               {"opponent_party", party}}));
  }
  ArenaDataSet::SetBattleHistoryAttackList(records);
  open();
  driver.tap("Arena/recordToggle");
  driver.wait(0.5);
  const int count = static_cast<int>(ArenaDataSet::battleHistoryAttackList().size());
  ASSERT_GE(count, 2);
  for (int page = 0; page < count; ++page) {
    const std::string slot = fmt::format("Arena/attackPager/{}", page);
    EXPECT_EQ(widget(slot).number("look"), textOf(slot + "/opponentSide/nameText") == "Rival 2" ? 1 : 0) << page;
  }
  for (int page = 1; page < count; ++page) {
    EXPECT_TRUE(widget("Arena/nextBtn").isShown()) << page;
    EXPECT_EQ(widget("Arena/prevBtn").isShown(), page > 1) << page;
    driver.tap("Arena/nextBtn");
    driver.wait(0.5);
  }
  EXPECT_EQ(textOf("Arena/counterText"), fmt::format("{}/{}", count, count));
  EXPECT_FALSE(widget("Arena/nextBtn").isShown());
  EXPECT_TRUE(widget("Arena/prevBtn").isShown());
}

// The most valuable unit of the winning side is the one whose damage dealt and taken add up to the most; the losing
// side has none. Two knights of the winner are given damage after the duel: the first deals a great deal, the second
// takes twice as much, so that the second leads only by the sum.
TEST_F(Arena, TheWinnersMostValuableUnitDealtAndTookTheMost) {
  CSave::SetBool("arena_combat_skip", true);
  open();
  driver.tap("Arena/seeds/0/battleBtn");
  if (UIManager::isActive(Type::CommonPopup)) driver.tap("CommonPopup/yesBtn");
  driver.waitUntil([] { return UIManager::isActive(Type::BattleResultArena); }, "the duel to end", 300);

  const auto& main = *CombatMain::instance;
  const auto ownLog = CombatLogManager::getCurLog(main.m_playerGroup.get());
  const auto rivalLog = CombatLogManager::getCurLog(main.m_enemyGroup.get());
  ASSERT_TRUE(ownLog && rivalLog);
  std::vector<int> slots;  // the positions of the party that hold a knight
  const auto members = PartyDataSet::GetParty(Party::PartyType::Arena)->GetMemberList(Party::MemberType::Battle);
  for (int k = 0; k < countOf(members); ++k) {
    if (members[k] != 0 && ownLog->GetUnit(members[k])) slots.push_back(k);
  }
  ASSERT_GE(countOf(slots), 2);
  const auto dealer = ownLog->GetUnit(members[slots[0]]);
  const auto taker = ownLog->GetUnit(members[slots[1]]);
  Ref<CombatUnit> rival;  // a knight of the loser, who now leads the losing side by the sum
  for (const auto& unit : rivalLog->GetUnitList()) {
    if (unit != rivalLog->GetCaptainUnit()) rival = unit;
  }
  ASSERT_TRUE(rival);
  CombatAttackInfo dealt(*dealer, *rival, CombatSkillEffectModel::EffectType::Attack, 1, false);
  dealt.actionAmount = BBNumber(1e15);
  CombatLogManager::AddActionLog(dealt);
  CombatAttackInfo taken(*taker, *taker, CombatSkillEffectModel::EffectType::Attack, 1, false);  // taken alone
  taken.actionAmount = BBNumber(2e15);
  CombatLogManager::AddActionLog(taken);

  driver.tap("BattleResultArena/statisticBtn");
  driver.expect(Type::ArenaBattleStatistic);
  ASSERT_EQ(UITypeSetting(widget("ArenaBattleStatistic/playerSide/winTypeSetting")).currentId(), 0) << "a win";
  // A mark is made only where it shows, as the unit's or the captain's `mvp` says.
  const auto isMarked = [](const std::string& path) { return widget(path).flag("mvp"); };
  const auto marked = [&](std::string_view side) {
    std::vector<int> shown;
    for (int k = 0; k < 6; ++k) {
      if (isMarked(fmt::format("ArenaBattleStatistic/{}/units/{}", side, k))) shown.push_back(k);
    }
    return shown;
  };
  EXPECT_THAT(marked("playerSide"), testing::ElementsAre(slots[1]));
  EXPECT_FALSE(isMarked("ArenaBattleStatistic/playerSide/captainDeathTypeSetting"));
  EXPECT_THAT(marked("enemySide"), IsEmpty()) << "the losing side";
  EXPECT_FALSE(isMarked("ArenaBattleStatistic/enemySide/captainDeathTypeSetting"));

  // The two now take so much alike that nothing else counts: on the tie the earlier keeps the mark.
  UIManager::hide(Type::ArenaBattleStatistic);
  driver.wait(0.3);
  for (const auto& unit : {dealer, taker}) {
    CombatAttackInfo even(*unit, *unit, CombatSkillEffectModel::EffectType::Attack, 1, false);
    even.actionAmount = BBNumber(1e40);
    CombatLogManager::AddActionLog(even);
  }
  const auto sum = [&](const CombatUnit& unit) { return (ownLog->GetDealt(unit) + ownLog->GetTaken(unit)).toDouble(); };
  ASSERT_EQ(sum(*dealer), sum(*taker)) << "a tie";
  // And the loser's captain now leads his side: still no mark there.
  const auto rivalCaptain = rivalLog->GetCaptainUnit();
  ASSERT_TRUE(rivalCaptain);
  CombatAttackInfo lead(*rivalCaptain, *rivalCaptain, CombatSkillEffectModel::EffectType::Attack, 1, false);
  lead.actionAmount = BBNumber(1e41);
  CombatLogManager::AddActionLog(lead);
  driver.tap("BattleResultArena/statisticBtn");
  driver.expect(Type::ArenaBattleStatistic);
  EXPECT_THAT(marked("playerSide"), testing::ElementsAre(slots[0]));
  EXPECT_THAT(marked("enemySide"), IsEmpty());
  EXPECT_FALSE(isMarked("ArenaBattleStatistic/enemySide/captainDeathTypeSetting")) << "the losing captain leads";
  for (const auto& [side, captain] : {std::pair("playerSide", ownLog->GetCaptainUnit()), {"enemySide", rivalCaptain}}) {
    ASSERT_TRUE(captain);
    EXPECT_EQ(UITypeSetting(widget(fmt::format("ArenaBattleStatistic/{}/captainDeathTypeSetting", side))).currentId(),
              captain->IsAlive() ? 0 : 1)
        << side;
  }
}

// A league's board places its players among themselves: from first, whatever their places on the whole board.
TEST_F(Arena, TheLeagueBoardCountsItsOwnPlacesFromTheFirst) {
  for (const int score : {0, 700}) {
    SCOPED_TRACE(fmt::format("a score of {}", score));
    edit([score](Json& record, int64_t) { record.set("score", score); });
    UIManager::hide(Type::Arena);
    open();
    driver.tap("Arena/rankingToggle");
    driver.wait(0.5);
    const auto league = RankingDataSet::getRankingArenaLeagueList();
    ASSERT_GE(league.size(), 2u) << "rivals share the player's league";
    for (int row = 0; row < countOf(league); ++row) {
      EXPECT_EQ(league[row]->league_id, ArenaDataSet::getPlayerArena()->league_id);
      // The rows in sight; the list draws the others as it scrolls to them.
      if (widget("Arena/scroll").find(fmt::format("{}/rankText", row)))
        EXPECT_EQ(textOf(fmt::format("Arena/scroll/{}/rankText", row)), std::to_string(row + 1));
    }
    EXPECT_EQ(UITypeSetting(widget("Arena/scroll/0")).currentId(), 1) << "the league's first wears the gold";
    // The player's place beside the league's name is his place on its board.
    const int me = ArenaDataSet::getPlayerArena()->player_id;
    const auto own = std::ranges::find_if(league, [me](const auto& row) { return row->player_id == me; });
    ASSERT_NE(own, league.end());
    EXPECT_EQ(ArenaDataSet::getPlayerArena()->ranking, std::distance(league.begin(), own) + 1);
    EXPECT_EQ(textOf("Arena/rankingText"), ArenaDataSet::getPlayerArena()->getRankingStr());
  }
}
