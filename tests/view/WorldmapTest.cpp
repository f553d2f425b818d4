#include <set>
#include <tuple>

#include "base/Containers.h"
#include "control/ui/UIManager.h"
#include "control/widgets/UITypeSetting.h"
#include "drive/Driver.h"
#include "engine/ui/Display.h"
#include "game/data/arena/ArenaSeason.h"
#include "game/data/arena/PlayerArena.h"
#include "game/data/contents/HelpModel.h"
#include "game/data/event/GameEvent.h"
#include "game/data/fly_island/PlayerFlyIsland.h"
#include "game/data/gvg/GVGModel.h"
#include "game/data/gvg/PlayerGVG.h"
#include "game/data/hero/Hero.h"
#include "game/data/mine/PlayerMagiciteMine.h"
#include "game/data/mission/MissionModel.h"
#include "game/data/mission/PlayerMission.h"
#include "game/data/raid/PlayerRaid.h"
#include "game/data/raid/RaidModel.h"
#include "game/data/relic/Relic.h"
#include "game/data/soul_dungeon/PlayerSoulDungeon.h"
#include "game/data/starry_coast/PlayerStarryCoast.h"
#include "game/data/starry_coast/StarryCoastModel.h"
#include "game/data/tower/PlayerTower.h"
#include "game/data/tower/TowerModel.h"
#include "game/data/wasteland/PlayerWasteland.h"
#include "game/data/wasteland/VelkorParts.h"
#include "game/data_set/ArenaDataSet.h"
#include "game/data_set/ContentsDataSet.h"
#include "game/data_set/EventDataSet.h"
#include "game/data_set/FlyIslandDataSet.h"
#include "game/data_set/GVGDataSet.h"
#include "game/data_set/HeroListManager.h"
#include "game/data_set/MagiciteMineDataSet.h"
#include "game/data_set/MissionDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/RaidDataSet.h"
#include "game/data_set/RelicDataSet.h"
#include "game/data_set/SkillDataSet.h"
#include "game/data_set/SoulDungeonDataSet.h"
#include "game/data_set/StarryCoastDataSet.h"
#include "game/data_set/TowerDataSet.h"
#include "game/data_set/WastelandDataSet.h"
#include "game/reward/ResultItemUtil.h"
#include "game/scene/StarryCoastMain.h"
#include "game/screens/Worldmap.h"
#include "sandbox/core/Call.h"
#include "support/Driving.h"
#include "support/LockedContent.h"
#include "support/Screens.h"
#include "util/LoadingManager.h"
#include "util/Locale.h"
#include "util/MM.h"
#include "util/TimeControl.h"
#include "util/ZUtil.h"

using testing::IsEmpty;
using UI::Type;

namespace {

struct Worldmap : testing::Test {
  explicit Worldmap(bool veteran = true) : driver({.veteran = veteran}) {
    driver.start();
    UIManager::onToast().add([this](const std::string& text) { toasts.push_back(text); });
  }
  ~Worldmap() override { EXPECT_THAT(driver.takeProblems(), IsEmpty()); }

  void openMap() {
    driver.tap("StageMain/worldmapBtn");
    driver.expect(Type::Worldmap);
    driver.waitUntil([] { return widget("Worldmap/flyIsland").isShown(); }, "the tiles to show");
    driver.wait(1.5);  // the rest of the reveal, during which back is ignored
  }

  /// A document of the account on the server.
  Json serverState(std::string_view name) { return serverDocument(driver, name); }

  /// Plays the page's battle to its result, with the player's own party.
  void fight(std::string_view startButton, Type result) {
    driver.tap(startButton);
    driver.waitUntil([result] { return UIManager::isActive(result); }, "the battle's result", 200);
  }

  drive::Driver driver;
  std::vector<std::string> toasts;
};

struct NewPlayersMap : Worldmap {
  NewPlayersMap() : Worldmap(false) {}
};

TEST_F(Worldmap, EveryModeIsEnteredFromTheMapAndLeadsBackToIt) {
  openMap();
  for (const auto& [tile, page] : {std::pair{"tower", Type::Tower}, std::pair{"soulDungeon", Type::SoulDungeon},
                                   std::pair{"wasteland", Type::Wasteland}}) {
    driver.tap(fmt::format("Worldmap/{}", tile));
    driver.expect(page);
    driver.back();
    driver.expect(Type::Worldmap);
  }
  driver.tap("Worldmap/flyIsland");
  driver.expect(Type::FlyIslandChoice);
  driver.tap("FlyIslandChoice/island3");
  driver.expect(Type::FlyIsland);
  EXPECT_TRUE(ContentsDataSet::IsWorldmapContentsAccess(ContentsModel::ContentsType::FlyIsland));
  // Changing islands leaves the page for the lounge of the other one.
  driver.tap("FlyIsland/moveFlyIslandBtn");
  driver.tap("FlyIslandChoice/island1");
  driver.expect(Type::FlyIsland);
  EXPECT_EQ(textOf("FlyIsland/titleText"), FlyIslandDataSet::GetModel(1)->getName());
  driver.back();
  driver.expect(Type::Worldmap);
  driver.back();
  driver.expect(Type::StageMain);
}

TEST_F(Worldmap, AContentsTokenShopLeadsBackToItsPageAloneAndItsBackToTheMap) {
  openMap();
  for (const auto& [tile, page, shopBtn] :
       {std::tuple{"tower", Type::Tower, "tokenShopBtn"}, std::tuple{"arena", Type::Arena, "tokenShopBtn"},
        std::tuple{"starryCoast", Type::StarryCoast, "shopTokenBtn"}}) {
    SCOPED_TRACE(tile);
    driver.tap(fmt::format("Worldmap/{}", tile));
    driver.expect(page);
    driver.wait(2);
    driver.tap(fmt::format("{}/{}", enumName(page), shopBtn));
    driver.expect(Type::ShopToken);
    driver.wait(1);
    driver.back();
    driver.expect(page);
    driver.wait(1);
    // The stage's screens stay hidden under the content's page, which is all that shows.
    for (const Type stage : {Type::StageMain, Type::BottomMenu, Type::EnumInfo})
      EXPECT_FALSE(UIManager::isActive(stage));
    driver.back();
    driver.expect(Type::Worldmap);
    driver.wait(1.5);
  }
  driver.back();
  driver.expect(Type::StageMain);
  driver.tap("StageMain/worldmapBtn");
  driver.expect(Type::Worldmap);
}

TEST_F(Worldmap, CloudsDriftOnAndEveryOpeningStartsWithFiveOfThem) {
  const auto clouds = [] { return countOf(filtered(widget("Worldmap/cloudParent").children(), &ui::Node::isShown)); };
  openMap();
  driver.wait(4);
  EXPECT_GT(clouds(), 5) << "one comes every half second to second";
  driver.back();
  driver.expect(Type::StageMain);
  openMap();
  EXPECT_LE(clouds(), 5 + 3) << "the old ones are gone";
  driver.back();
  driver.waitUntil([] { return !UIManager::isActive(Type::Worldmap); }, "the map to close");
  UIManager::show(Type::Worldmap);
  driver.wait(0.05);
  EXPECT_EQ(clouds(), 5);
}

namespace {

std::vector<ui::Node> cloudsShown() { return filtered(widget("Worldmap/cloudParent").children(), &ui::Node::isShown); }

/// Every other pixel of a box, drawn anew once the pictures that a move asks for are made.
std::vector<engine::Color> pixelsOf(const engine::Rect& box) {
  ui::Display::draw();
  ui::Display::draw();
  std::vector<engine::Color> pixels;
  for (float y = box.y + 1; y < box.y + box.height - 1; y += 2) {
    for (float x = box.x + 1; x < box.x + box.width - 1; x += 2) pixels.push_back(ui::Display::shownAt({x, y}));
  }
  return pixels;
}

float difference(const engine::Color& one, const engine::Color& other) {
  return std::max({std::abs(one.r - other.r), std::abs(one.g - other.g), std::abs(one.b - other.b)});
}

}  // namespace

// A cloud drifts behind the labels of the tiles and the timers: one that passes over a label leaves its letters as they
// were, but for the soft rims where they blend with what is behind. Under a popup it is dimmed with the rest of the
// page.
TEST_F(Worldmap, CloudsDriftBehindTheLabelsAndUnderPopups) {
  openMap();
  const auto clouds = cloudsShown();
  ASSERT_FALSE(clouds.empty());
  const auto clearTheSky = [&] {
    for (const ui::Node& cloud : clouds) cloud.centerOn({-1000, -1000});
  };
  const ui::Node& cloud = clouds.front();
  clearTheSky();
  for (const char* path : {"Worldmap/tower/ticketText", "Worldmap/refreshTimeText", "Worldmap/eventTimeText"}) {
    const ui::Node label = widget(path);
    ASSERT_TRUE(label.isShown()) << path;
    const engine::Rect box = label.bounds();
    const auto clear = pixelsOf(box);
    label.setAlpha(0);
    const auto bare = pixelsOf(box);
    label.setAlpha(1);
    cloud.centerOn(box.center());
    const auto clouded = pixelsOf(box);
    cloud.centerOn({-1000, -1000});
    int letters = 0, covered = 0;
    for (size_t i = 0; i < clear.size(); ++i) {
      if (difference(clear[i], bare[i]) < 0.5f) continue;
      ++letters;
      if (difference(clouded[i], clear[i]) > 0.1f) ++covered;
    }
    EXPECT_GT(letters, 10) << path;
    EXPECT_LE(covered, letters / 10) << path << " has " << letters << " pixels of letters";
  }

  const engine::Vec2 corner{40, 1200};
  const engine::Color sky = ui::Display::pixelAt(corner);
  cloud.centerOn(corner);
  const float shown = difference(ui::Display::pixelAt(corner), sky);
  driver.tap("Worldmap/inventoryBtn");
  driver.expect(Type::PopupInventory);
  clearTheSky();
  const engine::Color dimmedSky = ui::Display::pixelAt(corner);
  cloud.centerOn(corner);
  EXPECT_GT(shown, 0.1f);
  EXPECT_LT(difference(ui::Display::pixelAt(corner), dimmedSky), 0.75f * shown);
}

// Each cloud shows at three times the size of its picture, its centre within the height of the page.
TEST_F(Worldmap, CloudsAreThreeTimesTheirPictureAndCentredWithinThePage) {
  openMap();
  driver.wait(10);
  const engine::Rect page = widget("Worldmap/cloudParent").bounds();
  const auto clouds = cloudsShown();
  ASSERT_GE(clouds.size(), 10u);
  for (const ui::Node& cloud : clouds) {
    EXPECT_EQ(cloud.number("scale"), 3);
    EXPECT_NEAR(cloud.bounds().width, 3 * cloud.size().x, 1);
    const float centre = cloud.bounds().center().y;
    EXPECT_GE(centre, page.y);
    EXPECT_LE(centre, page.y + page.height);
  }
}

TEST_F(NewPlayersMap, ALockedTileSaysWhyAndKeepsItsRedDot) {
  using ContentsModel::ContentsType::Tower;
  openMap();
  driver.tap("Worldmap/tower");
  EXPECT_THAT(toasts, testing::ElementsAre(ContentsDataSet::GetLockToastMessage(Tower)));
  EXPECT_FALSE(ContentsDataSet::IsWorldmapContentsAccess(Tower));
  EXPECT_TRUE(UIManager::isActive(Type::Worldmap));
}

// Each tile reads its own lock: the locked one alone shows its lock and its reason, and a tap says why and opens
// nothing.
TEST_F(Worldmap, EachTileIsLockedByItsOwnContentAlone) {
  using ContentsType = ContentsModel::ContentsType;
  const std::pair<std::string_view, ContentsType> tiles[] = {{"flyIsland", ContentsType::FlyIsland},
                                                             {"arena", ContentsType::Arena},
                                                             {"soulDungeon", ContentsType::SoulDungeon},
                                                             {"raid", ContentsType::Raid},
                                                             {"tower", ContentsType::Tower},
                                                             {"wasteland", ContentsType::Wasteland},
                                                             {"starryCoast", ContentsType::StarryCoast},
                                                             {"magiciteMine", ContentsType::MagiciteMine}};
  const auto at = [](std::string_view tile, std::string_view part = {}) {
    return part.empty() ? fmt::format("Worldmap/{}", tile) : fmt::format("Worldmap/{}/{}", tile, part);
  };
  const auto isLocked = [&](std::string_view tile) { return UITypeSetting(widget(at(tile))).currentId() == 0; };
  for (const auto& [tile, content] : tiles) {
    SCOPED_TRACE(tile);
    const LockedContent lock(content);
    openMap();
    for (const auto& [other, _] : tiles) EXPECT_EQ(isLocked(other), other == tile) << other;
    EXPECT_EQ(ui::Text(widget(at(tile, "lockInfoText"))).get(), ContentsDataSet::GetLockMessage(content));
    toasts.clear();
    const auto before = UIManager::activeTypes();
    driver.tap(at(tile));
    driver.wait(0.5);
    EXPECT_THAT(toasts, testing::ElementsAre(ContentsDataSet::GetLockToastMessage(content)));
    EXPECT_EQ(UIManager::activeTypes(), before);
    EXPECT_FALSE(LoadingManager::GetNowLoading());
    driver.back();
    driver.expect(Type::StageMain);
  }
}

TEST_F(Worldmap, ATowerWinClimbsAFloorAndALossIsReportedWithoutOne) {
  openMap();
  driver.tap("Worldmap/tower");
  driver.expect(Type::Tower);
  const int floor = serverState("player_tower")["floor"].asInt();
  fight("Tower/battleBtn", Type::BattleResultTower);
  EXPECT_EQ(serverState("player_tower")["floor"].asInt(), floor + 1);
  EXPECT_EQ(TowerDataSet::getPlayerTower()->floor, floor + 1);

  // A boss far above the party's strength.
  driver.server().run([](sandbox::Call& call) { call.state("player_tower").set("floor", 100); });
  driver.tap("BattleResultTower/confirmBtn");
  driver.expect(Type::Tower, 30);
  driver.back();
  driver.expect(Type::Worldmap);
  driver.waitUntil([] { return widget("Worldmap/tower").isShown(); }, "the tower tile");
  driver.tap("Worldmap/tower");
  driver.expect(Type::Tower);
  EXPECT_EQ(textOf("Tower/floorText"), Locale::getValue("TOWER.FLOOR", "100"));
  fight("Tower/battleBtn", Type::BattleResultTower);
  const Json tower = serverState("player_tower");
  EXPECT_EQ(tower["floor"].asInt(), 100);
  EXPECT_EQ(tower["try_count"].asInt(), 1) << "the loss was reported";
}

// A boss's portrait shows all of it from side to side, as the tower frames each boss of its first six floors: Old
// Mossback with the whole of its shell rather than a slab of it sliced off at an edge, the Thunder Ram with its rear,
// and those that reach out with their reach.
TEST_F(Worldmap, TheTowersPortraitOfEachBossKeepsItsSidesInsideTheFrame) {
  openMap();
  for (int floor = 1; floor <= 6; ++floor) {
    driver.server().run([=](sandbox::Call& call) { call.state("player_tower").set("floor", floor); });
    driver.tap("Worldmap/tower");
    driver.expect(Type::Tower);
    const std::string boss = textOf("Tower/bossNameText");
    SCOPED_TRACE(boss);
    EXPECT_EQ(boss, Locale::get(fmt::format("MONSTER.NAME_{}", 100 + floor)));
    driver.wait(1);  // until the page has come in and its pictures are made
    const ui::Node portrait = widget("Tower/bossImage/iconImage");
    // The columns just inside the portrait's sides.
    const auto sides = sideColumns(portrait.bounds(), 2);
    const int covered = pointsCovered(portrait, sides);
    EXPECT_LT(covered, static_cast<int>(sides.size()) / 20) << "of " << sides.size() << " points at its sides";
    driver.back();
    driver.expect(Type::Worldmap);
    driver.waitUntil([] { return widget("Worldmap/tower").isShown(); }, "the tower tile");
  }
}

// The wasteland's start goes without the Server overlay, so the way home could be taken while it was on its way. Its
// reply then came during the fade home and took the fade over, dropping the callback whose wait would have lifted the
// veil that the way home had raised: the fight was played to a result that nothing could tap.
TEST_F(Worldmap, TheWayHomeWaitsForAStartOnItsWaySoThatTheFightsResultCanBeTapped) {
  openMap();
  driver.tap("Worldmap/wasteland");
  driver.expect(Type::Wasteland, 20);
  driver.network().delay("wasteland/battle_start", 0.3);
  driver.tap("Wasteland/battleBtn");
  driver.tap("Wasteland/homeBtn");
  EXPECT_FALSE(LoadingManager::GetNowLoading(LoadingManager::LoadingType::Common)) << "the way home was taken";
  driver.waitUntil([] { return UIManager::isActive(Type::BattleResultWasteland); }, "the battle's result", 200);
  driver.tap("BattleResultWasteland/confirmBtn");
  driver.expect(Type::Wasteland, 30);
}

// However the fade is taken over, the veil raised with it goes too.
TEST_F(Worldmap, AWayHomeWhoseFadeIsTakenOverGivesTheScreenBack) {
  using LoadingManager::LoadingType;
  openMap();
  driver.tap("Worldmap/wasteland");
  driver.expect(Type::Wasteland, 20);
  driver.tap("Wasteland/homeBtn");
  LoadingManager::startLoading(LoadingType::Common);
  driver.wait(2);
  EXPECT_FALSE(LoadingManager::GetNowLoading(LoadingType::Transparent));
  LoadingManager::endLoading(LoadingType::Common);
}

// Every opening starts with no floor chosen, and no chosen floor looks so.
TEST_F(Worldmap, TheSoulDungeonOpensWithNoFloorChosenAndAsksForOneFirst) {
  openMap();
  driver.tap("Worldmap/soulDungeon");
  driver.expect(Type::SoulDungeon);
  for (int floor = 1; floor <= 4; ++floor)
    EXPECT_NE(UITypeSetting(widget(fmt::format("SoulDungeon/floor{}", floor))).currentId(), 2) << floor;
  driver.tap("SoulDungeon/battleBtn");
  driver.wait(0.3);
  EXPECT_THAT(toasts, testing::Contains(Locale::get("SOULDUNGEON.SELECT_STAGE")));
  EXPECT_TRUE(driver.network().sentTo("soul_dungeon/start").empty());

  // The open floor, unchosen, looks less chosen than it does once chosen: plainer, and without the outline.
  const auto face = [] {
    const auto floor = widget("SoulDungeon/floor1");
    const auto colour = std::get<engine::Color>(floor.item().get("color"));
    return std::pair(colour.r + colour.g + colour.b, floor.flag("selected"));
  };
  // And it says so in words, as the chosen one does, and a locked one says neither.
  const auto says = [](int floor) {
    return mapped(ui::Display::textsShown(widget(fmt::format("SoulDungeon/floor{}", floor))),
                  &ui::Display::ShownText::text);
  };
  const auto tapToChoose = Locale::get("SOULDUNGEON.TAP_TO_CHOOSE"), chosenText = Locale::get("SOULDUNGEON.CHOSEN");
  EXPECT_THAT(says(1), testing::AllOf(testing::Contains(tapToChoose), testing::Not(testing::Contains(chosenText))));
  EXPECT_THAT(says(2), testing::Not(testing::Contains(tapToChoose)));
  const auto open = face();
  driver.tap("SoulDungeon/floor1");
  const auto chosen = face();
  EXPECT_LT(open.first, chosen.first);
  EXPECT_FALSE(open.second);
  EXPECT_TRUE(chosen.second);
  EXPECT_THAT(says(1), testing::AllOf(testing::Contains(chosenText), testing::Not(testing::Contains(tapToChoose))));
}

TEST_F(Worldmap, ASoulDungeonFloorIsWonThenSweptAfterARefresh) {
  openMap();
  driver.tap("Worldmap/soulDungeon");
  driver.expect(Type::SoulDungeon);
  driver.tap("SoulDungeon/floor1");
  fight("SoulDungeon/battleBtn", Type::BattleResultSoul);
  EXPECT_GE(serverState("player_soul_dungeon")["max_floor_id"].asInt(), 1);
  driver.tap("BattleResultSoul/confirmBtn");
  driver.expect(Type::SoulDungeon, 30);
  // The floor that the win opened plays its effect, it alone, and is open once the effect is over.
  EXPECT_TRUE(widget("SoulDungeon/floor2/unlockEff").isActive());
  EXPECT_FALSE(widget("SoulDungeon/floor1/unlockEff").isActive());
  driver.wait(1);
  // The mark of the floor won crosses none of the card's words.
  const auto texts = ui::Display::textsShown(widget("SoulDungeon/floor1"));
  ASSERT_THAT(mapped(texts, &ui::Display::ShownText::text),
              testing::IsSupersetOf(std::vector<std::string>{Locale::get("SOULDUNGEON.CLEARED_MARK"), "1"}));
  for (auto one = texts.begin(); one != texts.end(); ++one) {
    for (auto other = std::next(one); other != texts.end(); ++other)
      EXPECT_FALSE(overlap(one->area, other->area)) << one->text << " crosses " << other->text;
  }
  driver.tap("SoulDungeon/floor2");
  EXPECT_EQ(UITypeSetting(widget("SoulDungeon/floor2")).currentId(), 2) << "chosen";

  driver.tap("SoulDungeon/floor1");
  EXPECT_THAT(toasts, testing::Contains(Locale::get("SOULDUNGEON.CLEARED")));
  driver.tap("SoulDungeon/refreshBtn");
  driver.wait(1);
  const int tickets = serverState("player_soul_dungeon")["ticket_count"].asInt();
  driver.tap("SoulDungeon/floor1");
  driver.tap("SoulDungeon/sweepBtn");
  driver.tap("CommonPopup/yesBtn");
  driver.expect(Type::BattleResultSoul);
  EXPECT_EQ(serverState("player_soul_dungeon")["ticket_count"].asInt(), tickets - 1);
  EXPECT_TRUE(SoulDungeonDataSet::playerSoulDungeon()->isAlreadyPlay(1));
}

TEST_F(Worldmap, IslandTicketsCostTheirWholePriceAndASweepPaysForEachTicket) {
  openMap();
  driver.tap("Worldmap/flyIsland");
  driver.tap("FlyIslandChoice/island3");
  driver.expect(Type::FlyIsland);
  const auto cash = [&] {
    const Json wallet = serverState("player_cash");
    return wallet["cash1"].asLong() + wallet["cash2"].asLong();
  };
  const int64_t before = cash();
  driver.tap("FlyIsland/buyTicketBtn");
  driver.tap("MultiPay/confirmBtn");
  driver.expect(Type::RewardList);
  const int bought = serverState("player_fly_island")["buy_ticket_count"].asInt();
  EXPECT_GT(bought, 0);
  EXPECT_EQ(cash(), before - int64_t{bought} * FlyIslandDataSet::constModel()->ticket_cost);
  UIManager::HideAllPopup();
  driver.wait(0.5);

  const int tickets = FlyIslandDataSet::playerFlyIsland()->ticket_count;
  ASSERT_GT(tickets, 1);
  driver.tap("FlyIsland/sweepBtn");
  EXPECT_EQ(textOf("MultiPay/countText"), fmt::format("1 / {}", tickets)) << "the count starts at one ticket";
  driver.tap("MultiPay/confirmBtn");
  driver.expect(Type::RewardList);
  EXPECT_EQ(serverState("player_fly_island")["ticket_count"].asInt(), tickets - 1);
  const int64_t once = FlyIslandDataSet::rewardItem()->amount;
  UIManager::HideAllPopup();
  driver.wait(0.5);

  driver.tap("FlyIsland/sweepBtn");
  driver.tap("MultiPay/countSlider/maxBtn");
  driver.tap("MultiPay/confirmBtn");
  driver.expect(Type::RewardList);
  EXPECT_EQ(serverState("player_fly_island")["ticket_count"].asInt(), 0);
  EXPECT_EQ(driver.network().sentTo("fly_island/sweep").back().fields.find("count")->second,
            std::to_string(tickets - 1));
  EXPECT_EQ(FlyIslandDataSet::rewardItem()->amount, once * (tickets - 1)) << "each ticket pays a floor's reward";
}

TEST_F(Worldmap, AnIslandKeepsThePartyOfItsLastWinForTheSweepsBonus) {
  openMap();
  driver.tap("Worldmap/flyIsland");
  driver.tap("FlyIslandChoice/island2");  // the water island, for the two of the party
  driver.expect(Type::FlyIsland);
  EXPECT_EQ(textOf("FlyIsland/sweepBonusText"), "+0%") << "no win kept yet";
  const std::string bonus = textOf("FlyIsland/bonusText");
  ASSERT_NE(bonus, "+0%");
  fight("FlyIsland/battleBtn", Type::BattleResultFlyIsland);
  ASSERT_TRUE(FlyIslandDataSet::rewardItem()) << "won again";
  driver.tap("BattleResultFlyIsland/confirmBtn");
  driver.expect(Type::FlyIsland, 30);
  driver.wait(1);
  EXPECT_EQ(textOf("FlyIsland/sweepBonusText"), bonus);
  shot("fly_island_kept_party");
}

// The floor's enemy popup shows the reward that the page shows: the doubled share of a bonus day included.
TEST_F(Worldmap, AnIslandFloorsEnemyShowsTheRewardThatThePageShows) {
  const auto island = FlyIslandDataSet::GetModel(3);
  const auto days = island->enter_day;
  for (const bool isBonusDay : {false, true}) {
    SCOPED_TRACE(isBonusDay ? "on a bonus day" : "on another day");
    island->enter_day.clear();
    if (isBonusDay) island->enter_day.push_back(TimeControl::GetNowDayOfWeekByGame());
    UIManager::show(Type::FlyIsland, PageFlyIslandScreen::MakeParam(3));
    driver.wait(0.5);
    const std::string shown = textOf("FlyIsland/rewardSlot/amountText");
    EXPECT_EQ(shown.find('+') != std::string::npos, isBonusDay) << shown;
    driver.tap("FlyIsland/infoBtn");
    driver.expect(Type::MonsterInfo);
    EXPECT_EQ(textOf("MonsterInfo/rewardSlot/amountText"), shown);
    UIManager::HideAllPopup();
    UIManager::hide(Type::FlyIsland);
    driver.wait(0.5);
  }
  island->enter_day = days;
}

TEST_F(Worldmap, TicketsAreRefusedUnlessTheCashCoversEveryOneOfThem) {
  const int cost = FlyIslandDataSet::constModel()->ticket_cost;
  driver.server().run([&](sandbox::Call& call) {
    call.state("player_cash").set("cash1", 2 * cost).set("cash2", 0);
    PlayerDataSet::setPlayerCash(call.state("player_cash"));
  });
  openMap();
  driver.tap("Worldmap/flyIsland");
  driver.tap("FlyIslandChoice/island3");
  driver.expect(Type::FlyIsland);
  driver.tap("FlyIsland/buyTicketBtn");
  driver.tap("MultiPay/countSlider/maxBtn");
  driver.tap("MultiPay/confirmBtn");
  EXPECT_EQ(textOf("CommonPopup/messageText"), Locale::get("SERVER_lack_cash"));
  EXPECT_THAT(driver.network().sentTo("fly_island/buy_ticket"), IsEmpty());
}

TEST_F(Worldmap, AFloorBeyondTheTowersRowsShowsTheHighestRow) {
  driver.server().run([](sandbox::Call& call) { call.state("player_tower").set("floor", 150); });
  openMap();
  driver.tap("Worldmap/tower");
  driver.expect(Type::Tower);
  EXPECT_EQ(textOf("Tower/floorText"), Locale::getValue("TOWER.FLOOR", "100"));
}

// Each floor lists the rules of its own row: every fifth floor has one, the others say that they have none.
TEST_F(Worldmap, EachTowerFloorListsItsOwnRules) {
  openMap();
  for (const auto& [floor, rule] : {std::pair{4, 0}, std::pair{5, 1}, std::pair{10, 2}}) {
    SCOPED_TRACE(floor);
    driver.server().run([floor](sandbox::Call& call) { call.state("player_tower").set("floor", floor); });
    driver.tap("Worldmap/tower");
    driver.expect(Type::Tower);
    EXPECT_EQ(widget("Tower/noRulesText").isShown(), rule == 0);
    EXPECT_EQ(widget("Tower/effectList/effect0").isShown(), rule != 0);
    if (rule != 0) EXPECT_EQ(textOf("Tower/effectList/effect0"), SkillDataSet::GetCombatGroupEffectModelName(rule));
    driver.back();
    driver.expect(Type::Worldmap);
    driver.wait(0.5);
  }
}

TEST_F(Worldmap, TheBestRunNamesItsTopDealerAndShowsNobodyForABestHitOfAStranger) {
  const auto heroes = HeroListManager::HaveHeroList();
  ASSERT_GE(heroes.size(), 4u);
  Json run = Json::object({{"wasteland_level", 12}, {"best_damage_hero_id", 999999}, {"best_damage", "5000"}});
  const std::array damages{100, 300, 300, 50};
  for (int i = 0; i < 4; ++i) {
    run.set(
        fmt::format("hero_{}", i + 1),
        Json::object(
            {{"hero_id", heroes[i]->hero_id}, {"grade", 3}, {"level", 10}, {"damage", std::to_string(damages[i])}}));
  }
  for (int slot = 5; slot <= 6; ++slot)
    run.set(fmt::format("hero_{}", slot), Json::object({{"hero_id", 0}, {"damage", "0"}}));
  WastelandDataSet::SetPlayerWastelandParty(run);
  UIManager::show(Type::WastelandBattleInfo);
  driver.wait(0.2);
  EXPECT_EQ(textOf("WastelandBattleInfo/topDamageText"), BBNumber(300).toSimpleString(0, 2)) << "the first of the two";
  EXPECT_EQ(textOf("WastelandBattleInfo/bestDamageText"), "-");
  EXPECT_EQ(textOf("WastelandBattleInfo/row4/nameText"), "") << "an empty position";
  EXPECT_FALSE(widget("WastelandBattleInfo/row4/grade").isShown());
}

// Each place of a relic row holds a relic of its own: three places, three relics.
TEST_F(Worldmap, EachPlaceOfARelicRowHoldsItsOwnRelic) {
  UIManager::show(Type::RelicList);
  driver.expect(Type::RelicList);
  driver.wait(0.3);
  std::set<std::string> names;
  for (int place = 1; place <= 3; ++place)
    names.insert(textOf(fmt::format("RelicList/scroll/0/relic{}/nameText", place)));
  EXPECT_EQ(names.size(), 3u);
  EXPECT_FALSE(names.contains(""));
}

TEST_F(Worldmap, ARelicIsRestoredOnlyAfterItsAnimationLetsGo) {
  UIManager::show(Type::RelicList);
  driver.expect(Type::RelicList);
  driver.tap("RelicList/scroll/0/relic1");
  driver.expect(Type::RelicRestore);
  driver.tap("RelicRestore/restoreBtn");
  driver.waitUntil([] { return RelicDataSet::GetPlayerRelic(11)->is_restore; }, "the restore");
  driver.back();
  EXPECT_TRUE(UIManager::isActive(Type::RelicRestore)) << "back waits for the animation";
  driver.expect(Type::RelicRestoreResult);
  EXPECT_TRUE(serverState("player_relic").at(0)["is_restore"].asBool());

  driver.tap("RelicRestoreResult/okBtn");
  driver.tap("RelicRestore/restoreBtn");
  EXPECT_THAT(toasts, testing::ElementsAre(Locale::get("SERVER_already_restore")));
}

TEST_F(Worldmap, AShipPartsListShowsTheLevelOfEveryAttemptRiseOrFall) {
  // High enough that an attempt may lower the part.
  driver.server().run([](sandbox::Call& call) {
    call.state("velkor_parts") = Json::array({Json::object({{"velkor_parts_id", 1}, {"level", 15}})});
    call.state("player_resource").set("core", 100000);
    WastelandDataSet::SetVelkorParts(call.state("velkor_parts"));
  });
  UIManager::show(Type::VelkorParts);
  driver.tap("VelkorParts/scroll/0");
  driver.expect(Type::VelkorPartsUpgrade);
  std::set<int> levels;
  int before = 15;
  int failures = 0;
  for (int attempt = 0; attempt < 60 && (levels.size() < 3 || failures == 0); ++attempt) {
    toasts.clear();
    const int64_t cores = serverState("player_resource")["core"].asLong();
    driver.tap("VelkorPartsUpgrade/upgradeBtn");
    driver.wait(0.3);
    const int64_t spent = cores - serverState("player_resource")["core"].asLong();
    const int level = serverState("velkor_parts").at(0)["level"].asInt();
    levels.insert(level);
    ASSERT_EQ(WastelandDataSet::GetVelkorParts(1)->level, level);
    EXPECT_EQ(textOf("VelkorParts/scroll/0/levelText"), Locale::getValue("VELKORPARTS.RANK", std::to_string(level)));
    EXPECT_EQ(textOf("VelkorParts/scroll/0/effectText"), WastelandDataSet::GetVelkorEffectStr(1, level));
    // A failed attempt has spent its cores too, and says how many.
    if (level > before) {
      EXPECT_THAT(toasts, IsEmpty());
    } else {
      ++failures;
      ASSERT_GT(spent, 0);
      const auto key = level < before ? "VELKORPARTS.FAIL_DOWN" : "VELKORPARTS.FAIL_KEEP";
      EXPECT_THAT(toasts,
                  testing::ElementsAre(Locale::getValue(key, std::to_string(level), ZUtil::commaNotation(spent))));
    }
    before = level;
  }
  EXPECT_GE(levels.size(), 2u);
  EXPECT_GT(failures, 0);
}

TEST_F(Worldmap, EveryShipPartSaysWhatItGivesAndWhatItsNextRankAddsAsASignedShare) {
  // Each part's next rank is read as the facilities' crew cards read theirs: a signed share.
  const auto parts = WastelandDataSet::GetVelkorPartsModelList();
  ASSERT_FALSE(parts.empty());
  for (size_t i = 0; i < parts.size(); ++i) {
    SCOPED_TRACE(WastelandDataSet::GetVelkorPartsName(parts[i]->id));
    UIManager::show(Type::VelkorParts);
    // Its card in the list names it and tells what it gives now.
    const auto card = fmt::format("VelkorParts/scroll/{}/", i);
    EXPECT_EQ(textOf(card + "nameText"), WastelandDataSet::GetVelkorPartsName(parts[i]->id));
    EXPECT_THAT(textOf(card + "effectText"), testing::MatchesRegex(".* \\+0%"));
    driver.tap(fmt::format("VelkorParts/scroll/{}", i));
    driver.expect(Type::VelkorPartsUpgrade);
    EXPECT_THAT(textOf("VelkorPartsUpgrade/currentPanel/effectText"), testing::MatchesRegex(".* \\+0%"));
    EXPECT_THAT(textOf("VelkorPartsUpgrade/nextPanel/effectText"), testing::MatchesRegex(".* \\+[1-9][0-9.]*%"));
    driver.back();
  }
}

}  // namespace

namespace {

TEST_F(Worldmap, HelpStepsRoundItsTopicsAndSearchesTheirTitles) {
  const auto topics = mapped(ContentsDataSet::GetHelpModelList(), [](const auto& model) { return model->id; });
  ASSERT_GE(topics.size(), 2u);
  const auto title = [](int id) { return ContentsDataSet::GetHelpLocale(id, true); };
  UIManager::show(Type::Help);
  driver.tap("Help/scroll/0");
  EXPECT_EQ(textOf("Help/helpTitleText"), title(topics.front()));
  driver.waitUntil([] { return widget("Help/bannerImage").isShown(); }, "the banner");
  driver.tap("Help/leftBtn");
  EXPECT_EQ(textOf("Help/helpTitleText"), title(topics.back())) << "the first leads round to the last";
  driver.tap("Help/rightBtn");
  EXPECT_EQ(textOf("Help/helpTitleText"), title(topics.front()));
  driver.tap("Help/closeBtn");
  EXPECT_TRUE(widget("Help/listView").isShown()) << "the close button goes back to the list first";

  driver.tap("Help/searchInput");
  driver.type(title(topics.back()));
  driver.tap("Help/searchBtn");
  EXPECT_EQ(textOf("Help/scroll/0/text"), title(topics.back()));
  EXPECT_FALSE(driver.canTap("Help/scroll/1"));
}

TEST_F(Worldmap, TheInventoryOpensOnItsItemsEachTime) {
  UIManager::show(Type::PopupInventory);
  driver.tap("PopupInventory/soulToggle");
  driver.back();
  driver.waitUntil([] { return !UIManager::isActive(Type::PopupInventory); }, "the inventory to close");
  UIManager::show(Type::PopupInventory);
  driver.wait(0.2);
  EXPECT_TRUE(ui::Toggle(widget("PopupInventory/itemToggle")).isOn());
}

}  // namespace

namespace {

struct Coast : Worldmap {
  /// From the world map's tile into the scene, with the board laid.
  void enter() {
    openMap();
    driver.tap("Worldmap/starryCoast");
    driver.expect(Type::StarryCoast, 20);
    driver.waitUntil([] { return StarryCoastMain::instance && !StarryCoastMain::instance->tileTouchLock; },
                     "the board");
  }

  /// A real tap on the board, where the cell is drawn.
  void tapCell(int x, int y) {
    ui::Display::tap(StarryCoastMain::instance->screenPointOf(x, y));
    driver.waitUntil([] { return !StarryCoastMain::instance->tileTouchLock; }, "the dig", 20);
    driver.wait(0.2);
  }

  /// A cell that still has sand.
  std::optional<std::pair<int, int>> sand() const {
    for (const auto& tile : StarryCoastDataSet::GetPlayerTiles()) {
      if (tile->hp > 0 && StarryCoastMain::instance->tileAt(tile->pos_x, tile->pos_y))
        return {{tile->pos_x, tile->pos_y}};
    }
    return {};
  }
};

// The page's buttons, captions included, stand clear of the board that the scene draws under it.
TEST_F(Coast, ThePagesButtonsStandClearOfTheBoard) {
  enter();
  const auto& board = *StarryCoastMain::instance;
  std::vector<std::pair<int, int>> cells;
  for (const auto& tile : StarryCoastDataSet::GetPlayerTiles()) {
    if (board.tileAt(tile->pos_x, tile->pos_y)) cells.emplace_back(tile->pos_x, tile->pos_y);
  }
  ASSERT_GT(cells.size(), 10u);
  // A cell's corners lie half a step away along both axes of the board, which neighbours give.
  const auto step = [&](int dx, int dy) {
    for (const auto& [x, y] : cells) {
      if (board.tileAt(x + dx, y + dy)) return board.screenPointOf(x + dx, y + dy) - board.screenPointOf(x, y);
    }
    return engine::Vec2{};
  };
  const engine::Vec2 across = step(1, 0), down = step(0, 1);
  engine::Vec2 low = board.screenPointOf(cells[0].first, cells[0].second), high = low;
  for (const auto& [x, y] : cells) {
    for (const engine::Vec2 corner : {across + down, across - down, down - across, -across - down}) {
      const auto point = board.screenPointOf(x, y) + corner * 0.5f;
      low = {std::min(low.x, point.x), std::min(low.y, point.y)};
      high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
  }
  const engine::Rect drawn{low.x, low.y, high.x - low.x, high.y - low.y};
  // A round button's caption hangs below its foot.
  constexpr float Caption = 20;
  for (const auto* button : {"researchBtn", "relicBtn", "passBtn", "shopTokenBtn", "buyShovelBtn", "coastGunBtn",
                             "homeBtn", "changeBtn", "sweepBtn"}) {
    auto area = widget(fmt::format("StarryCoast/{}", button)).bounds();
    area.height += Caption;
    EXPECT_FALSE(overlap(area, drawn)) << button;
  }
}

TEST_F(Coast, AMapIsDugToItsEndWithAGunShotAndTheCoastLeftForTheMap) {
  enter();
  const int guns = StarryCoastDataSet::player()->coast_gun;
  EXPECT_FALSE(widget("StarryCoast/inUseObj").isShown());
  driver.tap("StarryCoast/coastGunBtn");
  // While aimed the gun says so: its button offers to put it away, and its mark is up.
  EXPECT_TRUE(widget("StarryCoast/inUseObj").isShown());
  EXPECT_EQ(widget("StarryCoast/coastGunBtn").number("look"), 1);
  const auto [gx, gy] = *sand();
  tapCell(gx, gy);
  EXPECT_EQ(serverState("player_starry_coast")["coast_gun"].asInt(), guns - 1);
  EXPECT_TRUE(StarryCoastMain::instance->isCoastGunState) << "the gun stays aimed until it is put away";

  driver.tap("StarryCoast/coastGunBtn");
  EXPECT_FALSE(widget("StarryCoast/inUseObj").isShown());
  EXPECT_EQ(widget("StarryCoast/coastGunBtn").number("look"), 0);
  // A failed dig lets the board take taps again.
  driver.network().fail("starry_coast/select_tile", 500);
  tapCell(sand()->first, sand()->second);
  UIManager::HideAllPopup();
  driver.wait(0.3);
  EXPECT_FALSE(StarryCoastMain::instance->tileTouchLock);

  for (int dig = 0; dig < 60 && !UIManager::isActive(Type::StarryCoastFinish); ++dig) {
    if (UIManager::isActive(Type::StarryCoastRelicReward)) driver.tap("StarryCoastRelicReward/okBtn");
    if (UIManager::isActive(Type::StarryCoastComplete)) driver.tap("StarryCoastComplete/continueBtn");
    driver.wait(0.2);
    const auto cell = sand();
    if (!cell || StarryCoastDataSet::PlayerMap()->current_hp < 1) break;
    tapCell(cell->first, cell->second);
    driver.wait(1.2);
  }
  driver.waitUntil([] { return UIManager::isActive(Type::StarryCoastLevel); }, "the choice of the next map", 30);
  const Json map = serverState("player_starry_coast_map");
  EXPECT_TRUE(map["is_finish"].asBool());
  EXPECT_EQ(StarryCoastDataSet::PlayerMap()->current_hp, map["current_hp"].asInt());

  driver.tap("StarryCoastLevel/createMapBtn");
  driver.waitUntil(
      [] { return !UIManager::isActive(Type::StarryCoastStart) && !UIManager::isActive(Type::StarryCoastLevel); },
      "the new map", 20);
  EXPECT_FALSE(serverState("player_starry_coast_map")["is_finish"].asBool());

  driver.wait(0.1);  // the popups close in the next frame, and until then the back key is theirs
  driver.back();
  driver.expect(Type::Worldmap, 20);
  driver.waitUntil([] { return !StarryCoastMain::instance && !LoadingManager::GetNowLoading(); }, "the way back");
}

// The price is asked first; the map never finished is refused on the confirm, and nothing is sent.
TEST_F(Coast, ASweepOfAMapNeverFinishedIsRefusedOnItsConfirm) {
  driver.server().run([](sandbox::Call& call) { call.state("player_starry_coast").set("clear_map_list", ""); });
  enter();
  driver.tap("StarryCoast/sweepBtn");
  driver.expect(Type::CommonPopupPay);
  EXPECT_THAT(toasts, testing::Not(testing::Contains(Locale::get("SERVER_coast_sweep_before_clear"))));
  driver.tap("CommonPopupPay/confirmBtn");
  driver.wait(0.3);
  EXPECT_THAT(toasts, testing::Contains(Locale::get("SERVER_coast_sweep_before_clear")));
  EXPECT_THAT(driver.network().sentTo("starry_coast/sweep"), IsEmpty());
}

// A new relic piece springs in, and one held already plays its own clip, which shows the coins that it paid.
TEST_F(Coast, ARelicPieceHeldAlreadyPlaysAClipOfItsOwn) {
  driver.open(Type::StarryCoastRelicReward);  // a new piece, then one held already
  driver.wait(0.05);
  const auto playing = [](int slot, const char* clip) {
    return ui::Clip(widget(fmt::format("StarryCoastRelicReward/slot{}/{}", slot, clip))).isPlaying();
  };
  EXPECT_TRUE(playing(0, "newAnim"));
  EXPECT_FALSE(playing(0, "changeAnim"));
  EXPECT_FALSE(playing(1, "newAnim"));
  EXPECT_TRUE(playing(1, "changeAnim"));
  driver.wait(2);
  EXPECT_EQ(widget("StarryCoastRelicReward/slot1/coastCoinText").number("opacity"), 1);
}

// The list after a sweep holds all the coins that it paid, those of the relic pieces held already among them.
TEST_F(Coast, ASweepListsEveryCoinThatItPaid) {
  enter();
  const int before = StarryCoastDataSet::player()->coast_coin;
  driver.tap("StarryCoast/sweepBtn");
  driver.tap("CommonPopupPay/confirmBtn");
  driver.expect(Type::StarryCoastRelicReward);
  ASSERT_NE(textOf("StarryCoastRelicReward/slot0/coastCoinText"), "") << "a piece held already, which pays coins";
  driver.tap("StarryCoastRelicReward/okBtn");
  driver.expect(Type::RewardList);
  driver.wait(2);
  const auto coinIcon = ResultItemUtil::getResultItemSprite(ResultItem::Target::CoastCoin).key();
  const auto slots = filtered(widget("RewardList/scroll").children(), [&](const ui::Node& slot) {
    return slot.isShown() && ui::Image(slot.child("iconImage")).get().key() == coinIcon;
  });
  ASSERT_EQ(slots.size(), 1u);
  EXPECT_EQ(ui::Text(slots[0].child("amountText")).get(),
            ZUtil::commaNotation(StarryCoastDataSet::player()->coast_coin - before));
}

TEST_F(Coast, LeavingWhileTheMapsRequestFailsStillUncoversTheStage) {
  enter();
  driver.network().fail("contents/worldmap_page", 500);
  driver.back();
  driver.waitUntil([] { return !StarryCoastMain::instance; }, "the board to go", 20);
  driver.wait(1);
  UIManager::HideAllPopup();
  driver.wait(0.5);
  EXPECT_FALSE(LoadingManager::GetNowLoading(LoadingManager::LoadingType::Common));
  EXPECT_TRUE(UIManager::isActive(Type::StageMain) || UIManager::isActive(Type::Worldmap));
}

}  // namespace

namespace {

// The page reads the tickets held against their cap; a start takes exactly one, and without one it is refused before
// it is sent.
TEST_F(Worldmap, ATowerStartNeedsOneTicketAndIsRefusedWithoutIt) {
  const auto ticket = [](int count) { return ResultItemUtil::getAmountStr(ResultItem::Target::TowerTicket, count); };
  for (const int tickets : {0, 1}) {
    SCOPED_TRACE(fmt::format("{} tickets", tickets));
    driver.server().run([&](sandbox::Call& call) {
      call.state("player_tower").set("ticket_count", tickets).set("ticket_update_at", call.now());
    });
    openMap();
    driver.tap("Worldmap/tower");
    driver.expect(Type::Tower);
    EXPECT_EQ(textOf("Tower/ticketText"),
              ticket(tickets) + "/" + ticket(TowerDataSet::getTowerConstModel()->max_ticket));
    toasts.clear();
    driver.tap("Tower/battleBtn");
    driver.wait(0.5);
    if (tickets > 0) {
      EXPECT_THAT(toasts, IsEmpty());
      EXPECT_EQ(driver.network().sentTo("tower/tower_start").size(), 1u);
      break;
    }
    EXPECT_THAT(toasts, testing::ElementsAre(Locale::get("SERVER_lack_ticket")));
    EXPECT_THAT(driver.network().sentTo("tower/tower_start"), IsEmpty());
    EXPECT_TRUE(UIManager::isActive(Type::Tower));
    driver.back();
    driver.expect(Type::Worldmap);
    driver.wait(2);  // the tiles' reveal, during which back is ignored
    driver.back();
    driver.expect(Type::StageMain);
  }
}

// A start that the server refuses gives back the touch guard that the page raised for it, and the page its way out.
TEST_F(Worldmap, ATowerStartThatTheServerRefusesLeavesThePageFree) {
  openMap();
  driver.tap("Worldmap/tower");
  driver.expect(Type::Tower);
  driver.network().fail("tower/tower_start", 406);
  toasts.clear();
  driver.tap("Tower/battleBtn");
  driver.wait(0.5);
  EXPECT_THAT(toasts, testing::ElementsAre(Locale::get("WORLDMAP.START_REFUSED")));
  EXPECT_FALSE(LoadingManager::GetNowLoading());
  driver.back();
  driver.expect(Type::Worldmap);
}

TEST_F(Worldmap, TheSoulDungeonSweepsOnlyAWonFloorAndCountsItsLastFreeRefresh) {
  driver.server().run([](sandbox::Call& call) {
    call.state("player_soul_dungeon")
        .set("max_floor_id", 1)
        .set("ticket_count", 3)
        .set("refresh_count", 1)
        .set("refresh_at", call.dayStart() + 86400)
        .set("play_floor", "");
  });
  openMap();
  driver.tap("Worldmap/soulDungeon");
  driver.expect(Type::SoulDungeon);
  driver.wait(0.5);
  EXPECT_EQ(textOf("SoulDungeon/refreshCountText"),
            fmt::format("1 / {}", SoulDungeonDataSet::constModel()->max_refresh_count))
      << "one free refresh is still free";
  driver.tap("SoulDungeon/floor2");
  ASSERT_EQ(UITypeSetting(widget("SoulDungeon/floor2")).currentId(), 2) << "the next floor may be chosen";
  EXPECT_FALSE(widget("SoulDungeon/sweepBtn").flag("available")) << "but not swept before it is won";
  driver.tap("SoulDungeon/floor1");
  EXPECT_TRUE(widget("SoulDungeon/sweepBtn").flag("available"));
}

TEST_F(Worldmap, AnIslandSweepsTheClearedFloorAndNotTheOneAfterIt) {
  driver.server().run(
      [](sandbox::Call& call) { call.state("player_fly_island").set("stage_3", 2).set("ticket_count", 3); });
  openMap();
  driver.tap("Worldmap/flyIsland");
  driver.tap("FlyIslandChoice/island3");
  driver.expect(Type::FlyIsland);
  driver.wait(0.5);
  EXPECT_TRUE(widget("FlyIsland/sweepBtn").flag("available")) << "the page opens on the cleared floor";
  driver.tap("FlyIsland/scroll/2");
  EXPECT_FALSE(widget("FlyIsland/sweepBtn").flag("available")) << "floor 3 is playable but not cleared";
  toasts.clear();
  driver.tap("FlyIsland/sweepBtn");
  EXPECT_THAT(toasts, testing::ElementsAre(Locale::get("FLYISLAND.MUST_CLEAR_CURRENT")));
  EXPECT_FALSE(UIManager::isActive(Type::MultiPay));
  driver.tap("FlyIsland/scroll/1");
  driver.tap("FlyIsland/sweepBtn");
  EXPECT_TRUE(UIManager::isActive(Type::MultiPay));
}

TEST_F(Coast, AtTheShovelCapTheClockStopsAndTheLastPurchaseOfTheDayIsTheLast) {
  const auto rules = StarryCoastDataSet::GetConst();
  driver.server().run([&](sandbox::Call& call) {
    call.state("player_starry_coast")
        .set("coast_shovel", rules->max_coast_shovel)
        .set("last_coast_shovel_at", call.now())
        .set("buy_coast_shovel_count", rules->buy_coast_shovel_count);
  });
  enter();
  EXPECT_EQ(textOf("StarryCoast/shovelTimeText"), "") << "a full stock grows no more";
  toasts.clear();
  driver.tap("StarryCoast/buyShovelBtn");
  EXPECT_THAT(toasts, testing::ElementsAre(Locale::get("SERVER_coast_lack_shovel_buy_count")));
  EXPECT_FALSE(UIManager::isActive(Type::CommonPopupPay));

  StarryCoastDataSet::player()->buy_coast_shovel_count = rules->buy_coast_shovel_count - 1;
  driver.tap("StarryCoast/buyShovelBtn");
  EXPECT_TRUE(UIManager::isActive(Type::CommonPopupPay)) << "one purchase left";
}

}  // namespace

namespace {

// The tile is up from the second after the season's start through its end's own second.
TEST_F(Worldmap, TheFloorBattlesTileShowsOnlyWhileTheirSeasonRuns) {
  openMap();
  EXPECT_TRUE(widget("Worldmap/gvg").isShown()) << "the running season";
  struct Case {
    const char* when;
    int64_t toStart, toEnd;  // from the second in which the map is built
    bool isShown;
  };
  for (const auto& [when, toStart, toEnd, isShown] :
       {Case{"a second before the start", 1, 600, false}, Case{"at the start", 0, 600, false},
        Case{"a second after the start", -1, 600, true}, Case{"at the end", -600, 0, true},
        Case{"a second after the end", -600, -1, false}}) {
    driver.back();
    driver.expect(Type::StageMain);
    driver.network().spoil("contents/worldmap_page", [toStart, toEnd](engine::HttpReply& reply) {
      const int64_t now = toNextServerSecond();
      Json body = Json::parse(reply.body);
      body.edit("response").edit("gvg_season").set("start_at", now + toStart).set("end_at", now + toEnd);
      reply.body = body.dump();
    });
    openMap();
    EXPECT_EQ(widget("Worldmap/gvg").isShown(), isShown) << when;
  }
}

}  // namespace

namespace {

TEST_F(Coast, TheMapShowsOnePieceLitForEachRelicFound) {
  enter();
  const auto relics = StarryCoastDataSet::GetPlayerRelicTileList();
  ASSERT_GE(relics.size(), 2u);
  for (size_t i = 0; i < relics.size(); ++i) relics[i]->is_get = i == 0;
  MM::pub(MM::Key::StarryCoastCreateMap);
  driver.wait(0.3);
  EXPECT_EQ(UITypeSetting(widget("StarryCoast/piece0")).currentId(), 1) << "the relic found";
  EXPECT_EQ(UITypeSetting(widget("StarryCoast/piece1")).currentId(), 0) << "one still in the sand";
  EXPECT_FALSE(widget(fmt::format("StarryCoast/piece{}", relics.size())).isShown()) << "the map has no more";
}

}  // namespace

namespace {

// A player on floor 6 has climbed floors 1 to 5: the season's notice pays those, and the reward list opens on floor 6.
TEST_F(Worldmap, TheTowersListsOpenOnThePlayersFloorAndTheSeasonPaysTheFloorsBelowIt) {
  driver.server().run([](sandbox::Call& call) { call.state("player_tower").set("floor", 6); });
  openMap();
  driver.tap("Worldmap/tower");
  driver.expect(Type::Tower);
  UIManager::show(Type::TowerRewardList);
  driver.wait(0.3);
  EXPECT_FALSE(widget("TowerRewardList/scroll").find("4")) << "floor 5 is above the first row shown";
  EXPECT_EQ(textOf("TowerRewardList/scroll/5/floorText"), Locale::getValue("TOWER.FLOOR", "6"));
  UIManager::hide(Type::TowerRewardList);

  UIManager::show(Type::TowerSeasonReward);
  driver.tap("TowerSeasonReward/confirmBtn");
  driver.expect(Type::RewardList);
  driver.wait(2);
  std::vector<std::string> amounts;
  for (const auto& slot : filtered(widget("RewardList/scroll").children(), &ui::Node::isShown))
    amounts.push_back(ui::Text(slot.child("amountText")).get());
  // Floors 1 to 4 pay 21 to 24 tower coins, floor 5 cash; floor 6 is not climbed yet.
  EXPECT_THAT(amounts, testing::UnorderedElementsAre(testing::HasSubstr("90"), testing::HasSubstr("100")));
}

TEST_F(Worldmap, AShipPartOpensAtItsExactCaptainLevel) {
  driver.server().run([](sandbox::Call& call) {
    call.state("velkor_parts") = Json::array();
    WastelandDataSet::SetVelkorParts(call.state("velkor_parts"));
  });
  PlayerDataSet::getPlayer()->level = 22;  // the second part's level
  UIManager::show(Type::VelkorParts);
  driver.wait(0.3);
  EXPECT_EQ(UITypeSetting(widget("VelkorParts/scroll/1")).currentId(), 1) << "open";
  EXPECT_EQ(UITypeSetting(widget("VelkorParts/scroll/2")).currentId(), 0) << "two levels short";
  EXPECT_EQ(textOf("VelkorParts/scroll/2/lockText"), Locale::getValue("VELKORPARTS.UNLOCK_MESSAGE_SHORT", "24"));

  // Its popup says so too: the open part shows its chance and no level to wait for.
  for (const auto& [slot, look] : {std::pair{"VelkorParts/scroll/1", 1}, {"VelkorParts/scroll/2", 0}}) {
    SCOPED_TRACE(slot);
    driver.tap(slot);
    driver.expect(Type::VelkorPartsUpgrade);
    EXPECT_EQ(UITypeSetting(widget("VelkorPartsUpgrade")).currentId(), look);
    EXPECT_EQ(widget("VelkorPartsUpgrade/unlockText").isShown(), look == 0);
    EXPECT_EQ(widget("VelkorPartsUpgrade/chanceText").isShown(), look == 1);
    driver.back();
  }
}

TEST_F(Worldmap, TheWastelandsRankingOpensAtItsLevelAndNotBelow) {
  PlayerDataSet::getPlayer()->level = 3;
  UIManager::show(Type::Wasteland);
  driver.expect(Type::Wasteland);
  driver.tap("Wasteland/rankingBtn");
  EXPECT_THAT(toasts, testing::ElementsAre(Locale::getValue("CONTENTS.CAPTAIN_LEVEL_LOCKED", "4")));
  EXPECT_FALSE(UIManager::isActive(Type::NewRanking));
  PlayerDataSet::getPlayer()->level = 4;
  driver.tap("Wasteland/rankingBtn");
  driver.expect(Type::NewRanking);
}

// Research 3 waits for research 1 at level 2; research 1 at level 1 costs 50 coast coins for its next level.
TEST_F(Coast, AResearchOpensAtItsPrerequisitesLevelAndIsBoughtAtItsExactPrice) {
  driver.server().run([](sandbox::Call& call) {
    call.state("player_starry_coast_research") = Json::array({Json::object({{"research_id", 1}, {"level", 1}})});
    call.state("player_starry_coast").set("coast_coin", 50);
  });
  enter();
  StarryCoastDataSet::player()->coast_coin = 49;
  UIManager::show(Type::StarryCoastResearch);
  driver.wait(0.3);
  EXPECT_EQ(UITypeSetting(widget("StarryCoastResearch/scroll/2")).currentId(), 2) << "research 1 is a level short";
  driver.tap("StarryCoastResearch/scroll/0/researchBtn");
  EXPECT_THAT(toasts, testing::ElementsAre(Locale::get("SERVER_lack_coast_coin")));
  EXPECT_THAT(driver.network().sentTo("starry_coast/research_level_up"), IsEmpty());

  StarryCoastDataSet::player()->coast_coin = 50;
  driver.tap("StarryCoastResearch/scroll/0/researchBtn");
  driver.wait(0.5);
  EXPECT_EQ(driver.network().sentTo("starry_coast/research_level_up").size(), 1u);
  EXPECT_EQ(UITypeSetting(widget("StarryCoastResearch/scroll/2")).currentId(), 0) << "research 1 is at level 2 now";
}

}  // namespace

// The wasteland's tile says "daily refresh" once the mode is open, while no level has been chosen yet or once the
// chosen one's day is over.
TEST_F(Worldmap, TheWastelandTileCallsForADailyRefreshWhenNoLevelIsChosenOrItsDayIsOver) {
  struct Case {
    int level;
    int64_t refreshIn;  // seconds from now
    bool marked;
  };
  openMap();
  for (const auto [level, refreshIn, marked] :
       {Case{0, 3600, true}, Case{3, 3600, false}, Case{3, 60, false}, Case{3, 0, true}, Case{3, -60, true}}) {
    const int64_t now = TimeControl::getCurrentServerTime();
    WastelandDataSet::SetPlayerWasteland(Json::object({{"wasteland_level", level}, {"refresh_at", now + refreshIn}}));
    UIManager::hide(Type::Worldmap);
    UIManager::show(Type::Worldmap);
    driver.wait(1.5);  // the tiles' reveal
    EXPECT_EQ(widget("Worldmap/wasteland/markObj").isShown(), marked)
        << "level " << level << ", refresh in " << refreshIn << " s";
  }
}

TEST_F(NewPlayersMap, ALockedWastelandTileCallsForNoRefresh) {
  WastelandDataSet::SetPlayerWasteland(Json::object({{"wasteland_level", 0}, {"refresh_at", 0}}));
  openMap();
  ASSERT_FALSE(ContentsDataSet::IsContentsUnlock(ContentsModel::ContentsType::Wasteland));
  EXPECT_FALSE(widget("Worldmap/wasteland/markObj").isShown());
}

namespace {

// Each tile shows its own mode's stock against that mode's own cap: every tile is given a count of its own, the
// coast's shovels in the thousands.
TEST_F(Worldmap, EachTileShowsItsOwnTicketsAgainstItsOwnCap) {
  openMap();
  const auto fly = FlyIslandDataSet::playerFlyIsland();
  const auto arena = ArenaDataSet::getPlayerArena();
  const auto dungeon = SoulDungeonDataSet::playerSoulDungeon();
  const auto raid = RaidDataSet::playerRaid();
  const auto tower = TowerDataSet::getPlayerTower();
  const auto coast = StarryCoastDataSet::player();
  const auto mine = MagiciteMineDataSet::GetPlayerMagiciteMine();
  const auto gvg = GVGDataSet::playerGVG();
  fly->ticket_count = 1;
  arena->ticket_count = 2;
  dungeon->ticket_count = 3;
  raid->summon_stone = 4;
  tower->ticket_count = 0;
  coast->coast_shovel = 1234;
  mine->ticket = 6;
  gvg->ticket = 7;
  UIManager::hide(Type::Worldmap);
  UIManager::show(Type::Worldmap);
  driver.wait(1.5);  // the tiles' reveal
  const auto token = [](int64_t amount) {
    return ResultItemUtil::getAmountStr(ResultItem::Target::GVGEventToken, amount);
  };
  const std::pair<std::string_view, std::string> tiles[] = {
      {"flyIsland", fmt::format("1 / {}", fly->getMaxTicketCount())},
      {"arena", fmt::format("2 / {}", ArenaDataSet::GetArenaConstModel()->max_ticket)},
      {"soulDungeon", fmt::format("3 / {}", dungeon->getMaxTicket())},
      {"raid", fmt::format("4 / {}", RaidDataSet::GetConst()->summon_stone_count)},
      {"tower", fmt::format("0 / {}", TowerDataSet::getTowerConstModel()->max_ticket)},
      {"starryCoast", fmt::format("1,234 / {}", StarryCoastDataSet::GetConst()->max_coast_shovel)},
      {"magiciteMine", "6"},
      {"gvg", token(7) + " / " + token(GVGDataSet::GetConstModel()->max_ticket)}};
  for (const auto& [tile, text] : tiles) EXPECT_EQ(textOf(fmt::format("Worldmap/{}/ticketText", tile)), text) << tile;
}

}  // namespace

namespace {

// With floor 2 the furthest won and floor 1 played today: floor 1 reads played, 2 and 3 open, 4 locked. One ticket
// reads against its cap, with its refill's time left. With no free refresh left, a refresh is open at exactly its
// price of cubes, which it takes, and not one cube short.
TEST_F(Worldmap, TheSoulDungeonDrawsItsFloorsTicketsAndPaidRefreshAtTheirEdges) {
  enum State { Played, Open, Chosen, Locked };
  const int cost = SoulDungeonDataSet::constModel()->refresh_cost;
  driver.server().run([&](sandbox::Call& call) {
    call.state("player_soul_dungeon")
        .set("max_floor_id", 2)
        .set("play_floor", "1")
        .set("ticket_count", 1)
        .set("refresh_count", 0)
        .set("refresh_at", call.now() + 3723);
    call.state("player_resource").set("cube", cost);
  });
  openMap();
  for (const int shortBy : {1, 0}) {
    SCOPED_TRACE(fmt::format("{} cubes short", shortBy));
    PlayerDataSet::playerResource()->cube = cost - shortBy;
    SoulDungeonDataSet::playerSoulDungeon()->refresh_at = TimeControl::getCurrentServerTime() + 3723;
    driver.tap("Worldmap/soulDungeon");
    driver.expect(Type::SoulDungeon);
    driver.wait(0.5);
    EXPECT_THAT(
        mapped(std::array{1, 2, 3, 4},
               [](int floor) { return UITypeSetting(widget(fmt::format("SoulDungeon/floor{}", floor))).currentId(); }),
        testing::ElementsAre(Played, Open, Open, Locked));
    EXPECT_EQ(textOf("SoulDungeon/ticketCountText"),
              fmt::format("1 / {}", SoulDungeonDataSet::constModel()->max_ticket_count));
    EXPECT_THAT(textOf("SoulDungeon/ticketTimeText"),
                countsDownTo(SoulDungeonDataSet::playerSoulDungeon()->refresh_at));
    EXPECT_EQ(ui::Text(widget("SoulDungeon/refreshCountText")).get(),
              ResultItemUtil::getAmountStr(ResultItem::Target::Cube, cost, true));
    EXPECT_EQ(widget("SoulDungeon/refreshBtn").flag("lacking"), shortBy > 0);
    toasts.clear();
    driver.tap("SoulDungeon/refreshBtn");
    driver.wait(0.5);
    EXPECT_EQ(toasts.empty(), shortBy == 0);
    EXPECT_EQ(driver.network().sentTo("soul_dungeon/refresh_cube").size(), shortBy == 0 ? 1u : 0u);
    if (shortBy == 0) break;
    driver.back();
    driver.expect(Type::Worldmap);
    driver.wait(2);
  }
  EXPECT_EQ(PlayerDataSet::playerResource()->cube, 0);
  EXPECT_EQ(serverState("player_resource")["cube"].asInt(), 0);
}

}  // namespace

namespace {

// With floor 2 of the fire island cleared, the list opens on it chosen, floor 3 playable and floor 4 locked. A ticket
// short of the cap counts down to the next one; at the cap there is no countdown.
TEST_F(Worldmap, AnIslandDrawsItsFloorsAndTicketsOnBothSidesOfTheirEdges) {
  enum Look { Locked, Playable, Chosen };
  const int cap = FlyIslandDataSet::constModel()->max_ticket;
  const int tick = FlyIslandDataSet::constModel()->ticket_tick;
  for (const int tickets : {cap - 1, cap}) {
    SCOPED_TRACE(fmt::format("{} tickets", tickets));
    driver.server().run([&](sandbox::Call& call) {
      call.state("player_fly_island")
          .set("stage_3", 2)
          .set("ticket_count", tickets)
          .set("refresh_at", call.now() - tick + 2525);
    });
    openMap();
    driver.tap("Worldmap/flyIsland");
    driver.tap("FlyIslandChoice/island3");
    driver.expect(Type::FlyIsland);
    driver.wait(0.5);
    // The list opens on the cleared floor, the first out of sight above it.
    const auto lookOf = [](int row) {
      return UITypeSetting(widget(fmt::format("FlyIsland/scroll/{}", row))).currentId();
    };
    EXPECT_THAT(mapped(std::array{1, 2, 3}, lookOf), testing::ElementsAre(Chosen, Playable, Locked));
    ui::ScrollView(widget("FlyIsland/scroll")).setProgress(0);
    driver.wait(0.2);
    EXPECT_EQ(lookOf(0), Playable);
    EXPECT_EQ(textOf("FlyIsland/ticketCountText"), fmt::format("{} / {}", tickets, cap));
    if (tickets < cap) {
      const std::string text = textOf("FlyIsland/ticketTimeText");
      EXPECT_THAT(text, testing::StartsWith(Locale::getValue("ENGINE.METAL_CHARGE_TIME_LEFT", "")));
      EXPECT_THAT(text, countsDownTo(FlyIslandDataSet::playerFlyIsland()->refresh_at + tick));
    } else {
      EXPECT_EQ(textOf("FlyIsland/ticketTimeText"), "");
    }
    driver.back();
    driver.expect(Type::Worldmap);
    driver.wait(2);  // the tiles' reveal, during which back is ignored
    driver.back();
    driver.expect(Type::StageMain);
  }
}

}  // namespace

namespace {

// A part with no level yet is raised at exactly its account level for exactly its price of cores, which the attempt
// takes; one level or one core short, it is refused before anything is sent.
TEST_F(Worldmap, AShipPartIsRaisedAtItsExactLevelForExactlyItsPrice) {
  constexpr int Part = 2;
  const int level = WastelandDataSet::GetVelkorPartsModel(Part)->unlock_level;
  const int64_t cost = WastelandDataSet::GetVelkorPartsLevelModel(Part, 0)->core_cost;
  struct Case {
    int levelsShort, coresShort;
    const char* refusal;
  };
  for (const auto [levelsShort, coresShort, refusal] :
       {Case{1, 0, "SERVER_velkor_parts_lock"}, Case{0, 1, "SERVER_lack_core"}, Case{0, 0, nullptr}}) {
    SCOPED_TRACE(fmt::format("{} levels and {} cores short", levelsShort, coresShort));
    driver.server().run([&](sandbox::Call& call) {
      call.state("velkor_parts") = Json::array();
      WastelandDataSet::SetVelkorParts(call.state("velkor_parts"));
      call.state("player_resource").set("core", cost - coresShort);
    });
    PlayerDataSet::playerResource()->core = cost - coresShort;
    PlayerDataSet::getPlayer()->level = level - levelsShort;
    UIManager::show(Type::VelkorPartsUpgrade, {{"partsId", Part}});
    driver.wait(0.3);
    EXPECT_EQ(widget("VelkorPartsUpgrade/upgradeBtn").flag("available"), levelsShort == 0);
    EXPECT_EQ(widget("VelkorPartsUpgrade/upgradeBtn").flag("lacking"), coresShort > 0);
    toasts.clear();
    driver.tap("VelkorPartsUpgrade/upgradeBtn");
    driver.wait(0.5);
    if (refusal) {
      EXPECT_THAT(toasts, testing::ElementsAre(Locale::get(refusal)));
      EXPECT_THAT(driver.network().sentTo("wasteland/upgrade_velkor_parts"), IsEmpty());
    } else {
      EXPECT_EQ(driver.network().sentTo("wasteland/upgrade_velkor_parts").size(), 1u);
      EXPECT_EQ(serverState("player_resource")["core"].asInt(), 0);
      EXPECT_EQ(PlayerDataSet::playerResource()->core, 0);
    }
    UIManager::hide(Type::VelkorPartsUpgrade);
    driver.wait(0.3);
  }
}

}  // namespace

namespace {

// A relic's bar counts its pieces held, and only all five fill it, make it glow and let it be restored; four are
// refused with the reason.
TEST_F(Worldmap, ARelicReadsItsPiecesAndIsRestoredOnlyWithAllFive) {
  constexpr int Relic = 11;
  for (const int pieces : {0, 4, 5}) {
    SCOPED_TRACE(fmt::format("{} pieces", pieces));
    Json relic = Json::object({{"relic_id", Relic}, {"is_restore", false}});
    for (int piece = 1; piece <= 5; ++piece) relic.set(fmt::format("piece_{}", piece), piece <= pieces);
    driver.server().run([&](sandbox::Call& call) { call.state("player_relic") = Json::array({relic}); });
    RelicDataSet::SetPlayerRelicList(Json::array({relic}));
    UIManager::show(Type::RelicList);
    driver.wait(0.3);
    const ui::Node shown = widget("RelicList/scroll/0/relic1");
    const bool full = pieces == 5;
    EXPECT_EQ(textOf("RelicList/scroll/0/relic1/slider"), fmt::format("{}/5", pieces));
    EXPECT_EQ(shown.number("fullLook"), full ? 1 : 0);
    EXPECT_EQ(shown.child("glowFxObj").isShown(), full);
    driver.tap("RelicList/scroll/0/relic1");
    driver.expect(Type::RelicRestore);
    EXPECT_EQ(widget("RelicRestore/restoreBtn").flag("available"), full);
    toasts.clear();
    driver.tap("RelicRestore/restoreBtn");
    driver.wait(0.3);
    if (full) {
      EXPECT_THAT(toasts, IsEmpty());
      driver.waitUntil([] { return RelicDataSet::GetPlayerRelic(Relic)->is_restore; }, "the restore");
      driver.expect(Type::RelicRestoreResult);
    } else {
      EXPECT_THAT(toasts, testing::ElementsAre(Locale::get("SERVER_not_enough_relic")));
      EXPECT_THAT(driver.network().sentTo("relic/restore"), IsEmpty());
    }
    UIManager::HideAllPopup();
    UIManager::hide(Type::RelicList);
    driver.wait(0.5);
  }
}

}  // namespace

namespace {

// A shovel short of the stock counts down to the next one, which fills the stock and stops the clock.
TEST_F(Coast, TheLastShovelToComeCountsDownAndThenStopsTheClock) {
  const auto rules = StarryCoastDataSet::GetConst();
  driver.server().run([&](sandbox::Call& call) {
    call.state("player_starry_coast")
        .set("coast_shovel", rules->max_coast_shovel - 1)
        .set("last_coast_shovel_at", call.now() - rules->coast_shovel_tick + 10);
  });
  enter();
  const int64_t next = StarryCoastDataSet::player()->last_coast_shovel_at + rules->coast_shovel_tick;
  EXPECT_THAT(textOf("StarryCoast/shovelTimeText"), testing::StartsWith("00:00:0"));
  driver.waitUntil([&] { return TimeControl::getCurrentServerTime() > next; }, "the next shovel", 12);
  driver.wait(0.5);
  EXPECT_EQ(StarryCoastDataSet::player()->coast_shovel, rules->max_coast_shovel);
  EXPECT_EQ(textOf("StarryCoast/shovelTimeText"), "");
  driver.wait(2);
  EXPECT_EQ(textOf("StarryCoast/shovelTimeText"), "") << "no later tick brings it back";
}

// Shovels are bought with exactly their price of cash, which the purchase takes, and not one diamond short; a sweep
// is paid with exactly its price of shovels, and not one short.
TEST_F(Coast, ShovelsAndASweepArePaidWithExactlyTheirPrice) {
  const int cost = StarryCoastDataSet::GetConst()->buy_coast_shovel_cost;
  enter();
  for (const int shortBy : {1, 0}) {
    SCOPED_TRACE(fmt::format("{} diamonds short", shortBy));
    driver.server().run([&](sandbox::Call& call) {
      call.state("player_cash").set("cash1", cost - shortBy).set("cash2", 0);
      PlayerDataSet::setPlayerCash(call.state("player_cash"));
    });
    toasts.clear();
    driver.tap("StarryCoast/buyShovelBtn");
    EXPECT_EQ(UIManager::isActive(Type::CommonPopupPay), shortBy == 0);
    EXPECT_EQ(toasts.empty(), shortBy == 0);
  }
  const int shovels = StarryCoastDataSet::player()->coast_shovel;
  driver.tap("CommonPopupPay/confirmBtn");
  driver.expect(Type::RewardList);
  EXPECT_EQ(serverState("player_cash")["cash1"].asInt(), 0);
  EXPECT_EQ(PlayerDataSet::playerCash()->totalCash(), 0);
  EXPECT_EQ(StarryCoastDataSet::player()->coast_shovel,
            shovels + StarryCoastDataSet::GetConst()->buy_coast_shovel_amount);
  UIManager::HideAllPopup();
  driver.wait(0.5);

  const auto research = StarryCoastDataSet::GetResearchModel(StarryCoastDataSet::ResearchType::SweepCost);
  const int price = StarryCoastDataSet::GetCurrentResearchLevelModel(research->id)->stat_value;
  ASSERT_GT(price, 0);
  for (const int shortBy : {1, 0}) {
    SCOPED_TRACE(fmt::format("{} shovels short", shortBy));
    StarryCoastDataSet::player()->coast_shovel = price - shortBy;
    toasts.clear();
    driver.tap("StarryCoast/sweepBtn");
    driver.tap("CommonPopupPay/confirmBtn");
    driver.wait(0.5);
    EXPECT_EQ(driver.network().sentTo("starry_coast/sweep").size(), shortBy == 0 ? 1u : 0u);
    if (shortBy > 0) EXPECT_THAT(toasts, testing::ElementsAre(Locale::get("SERVER_lack_coast_shovel")));
  }
}

}  // namespace

namespace {

// The wasteland's day counts down to its refresh, there asks once for the new day, and shows the new day's time left.
TEST_F(Worldmap, TheWastelandsDayCountsDownToItsRefreshAndAsksOnceForTheNext) {
  const auto refreshIn = [this](int64_t seconds) {
    driver.network().spoil("wasteland/page", [seconds](engine::HttpReply& reply) {
      Json body = Json::parse(reply.body);
      body.edit("response").edit("player_wasteland").set("refresh_at", TimeControl::getCurrentServerTime() + seconds);
      reply.body = body.dump();
    });
  };
  openMap();
  refreshIn(8);
  driver.tap("Worldmap/wasteland");
  driver.expect(Type::Wasteland);
  const int64_t refresh = WastelandDataSet::playerWasteland()->refresh_at;
  EXPECT_THAT(textOf("Wasteland/timeText"), testing::StartsWith(Locale::getValue("COMMON.LIMIT_TIME", "")));
  EXPECT_THAT(textOf("Wasteland/timeText"), countsDownTo(refresh));
  refreshIn(3600);
  const size_t asked = driver.network().sentTo("wasteland/page").size();
  driver.waitUntil([&] { return TimeControl::getCurrentServerTime() > refresh; }, "the refresh", 12);
  driver.wait(1);
  EXPECT_EQ(driver.network().sentTo("wasteland/page").size(), asked + 1);
  EXPECT_THAT(textOf("Wasteland/timeText"), countsDownTo(WastelandDataSet::playerWasteland()->refresh_at));
  EXPECT_GT(WastelandDataSet::playerWasteland()->refresh_at, refresh + 3000) << "the next day's";
}

}  // namespace

namespace {

// The fire island is open from the first; the others wait for the guide step of the earth island, and open on the
// step after it.
TEST_F(Worldmap, TheIslandsBeyondTheFirstOpenOnlyOnceTheEarthIslandsGuideStepIsDone) {
  const auto missions = MissionDataSet::playerMissionManager();
  const int step = MissionDataSet::GetGuideModelIdx(MissionModel::Objective::FlyIslandEarthClear);
  const int kept = missions->guide_id;
  for (const auto [guide, othersOpen] : {std::pair{step, false}, std::pair{step + 1, true}}) {
    SCOPED_TRACE(fmt::format("guide step {}", guide));
    missions->guide_id = guide;
    UIManager::show(Type::FlyIslandChoice, PopupWorldmapChoiceFlyIslandScreen::MakeParam(false));
    driver.wait(0.3);
    for (int island = 1; island <= 3; ++island) {
      EXPECT_EQ(UITypeSetting(widget(fmt::format("FlyIslandChoice/island{}", island))).currentId(),
                island == 3 || othersOpen)
          << island;
    }
    toasts.clear();
    driver.tap("FlyIslandChoice/island1");
    EXPECT_EQ(toasts.empty(), othersOpen);
    if (othersOpen) driver.expect(Type::FlyIsland);
    UIManager::hide(Type::FlyIslandChoice);
    driver.wait(0.3);
  }
  missions->guide_id = kept;
}

}  // namespace

namespace {

// The page counts down to the next game day, which turns at noon of the server's clock, and the dungeon event's slot
// to the end of the event's showing.
TEST_F(Worldmap, ThePageCountsDownToTheNextDayAndToTheEndOfTheDungeonEventsShowing) {
  openMap();
  EXPECT_THAT(textOf("Worldmap/refreshTimeText"), countsDownTo(TimeControl::GetServerDayStartByGame() + 24 * 3600));
  const auto event = EventDataSet::GetEventByType(GameEventType::DungeonEvent);
  ASSERT_TRUE(event && event->isViewActive());
  EXPECT_THAT(textOf("Worldmap/eventTimeText"), countsDownTo(event->view_end_at, TimeControl::TimeStrType::d_HH_mm_ss));
}

}  // namespace

// The captions under the round buttons at a content page's foot keep a gap between neighbours: the columns between
// two buttons where neither caption draws are compared, as drawn and with both buttons hidden.
TEST_F(Worldmap, TheCaptionsAtAPagesFootKeepApart) {
  struct Case {
    const char* tile;
    Type page;
    std::vector<const char*> buttons;
  };
  for (const auto& [tile, page, buttons] :
       {Case{"tower", Type::Tower, {"homeBtn", "formationBtn", "rewardListBtn", "familiarBtn"}},
        Case{"wasteland", Type::Wasteland, {"homeBtn", "formationBtn", "rewardBtn", "familiarBtn"}}}) {
    if (!UIManager::isActive(Type::Worldmap)) openMap();
    driver.tap(fmt::format("Worldmap/{}", tile));
    driver.expect(page, 20);
    driver.wait(1);
    const auto name = std::string(enumName(page));
    for (size_t i = 0; i + 1 < buttons.size(); ++i) {
      const ui::Node left = widget(fmt::format("{}/{}", name, buttons[i]));
      const ui::Node right = widget(fmt::format("{}/{}", name, buttons[i + 1]));
      ASSERT_TRUE(left.isShown() && right.isShown()) << name << ' ' << buttons[i];
      const engine::Rect a = left.bounds(), b = right.bounds();
      // The strip that the captions' letters cross, from the one button's middle to the other's.
      const auto strip = [&] {
        std::vector<std::vector<engine::Color>> columns;
        ui::Display::pixelAt({a.x, a.y});
        for (float x = a.x + a.width / 2; x < b.x + b.width / 2; x += 1) {
          auto& column = columns.emplace_back();
          for (float y = a.y + a.height - 16; y < a.y + a.height + 8; y += 2)
            column.push_back(ui::Display::shownAt({x, y}));
        }
        return columns;
      };
      const auto drawn = strip();
      left.setActive(false);
      right.setActive(false);
      const auto behind = strip();
      left.setActive(true);
      right.setActive(true);
      int free = 0, widest = 0;
      for (size_t x = 0; x < drawn.size(); ++x) {
        bool same = true;
        for (size_t y = 0; y < drawn[x].size(); ++y) {
          const engine::Color &p = drawn[x][y], &q = behind[x][y];
          same = same && std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) < 0.05f;
        }
        free = same ? free + 1 : 0;
        widest = std::max(widest, free);
      }
      EXPECT_GE(widest, 12) << name << ": " << buttons[i] << " and " << buttons[i + 1];
    }
    driver.back();
    driver.expect(Type::Worldmap);
    driver.wait(1.5);
  }
}

// Every control at a content page's foot, the way in last, stands inside the page at its full width and clear of its
// neighbour: beside the flying islands' sweep, the Challenge had been squeezed to a sliver at the right edge.
TEST_F(Worldmap, EveryPagesFootFitsThePage) {
  struct Case {
    const char* tile;
    Type page;
    std::vector<const char*> controls;
  };
  float challengeWidth = 0;
  for (const auto& [tile, page, controls] :
       {Case{"tower", Type::Tower, {"homeBtn", "formationBtn", "rewardListBtn", "familiarBtn", "battleBtn"}},
        Case{"wasteland", Type::Wasteland, {"homeBtn", "formationBtn", "rewardBtn", "familiarBtn", "battleBtn"}},
        Case{"soulDungeon", Type::SoulDungeon, {"homeBtn", "formationBtn", "battleBtn"}},
        Case{"flyIsland", Type::FlyIsland, {"homeBtn", "formationBtn", "familiarBtn", "battleBtn"}}}) {
    if (!UIManager::isActive(Type::Worldmap)) openMap();
    driver.tap(fmt::format("Worldmap/{}", tile));
    if (page == Type::FlyIsland) {
      driver.expect(Type::FlyIslandChoice);
      driver.tap("FlyIslandChoice/island1");
    }
    driver.expect(page, 20);
    driver.wait(1);
    const auto name = std::string(enumName(page));
    const engine::Rect screen = widget(name).bounds();
    float rightOfLast = screen.x;
    for (const auto* control : controls) {
      const ui::Node node = widget(fmt::format("{}/{}", name, control));
      ASSERT_TRUE(node.isShown()) << name << ' ' << control;
      const engine::Rect at = node.bounds();
      EXPECT_GE(at.x, rightOfLast) << name << ' ' << control;
      EXPECT_LE(at.x + at.width, screen.x + screen.width) << name << ' ' << control;
      rightOfLast = at.x + at.width;
    }
    const float width = widget(fmt::format("{}/battleBtn", name)).bounds().width;
    if (challengeWidth == 0) challengeWidth = width;
    EXPECT_GE(width, challengeWidth) << name << ": the way in, at least as wide as on the tower's page";
    driver.back();
    driver.expect(Type::Worldmap);
    driver.wait(1.5);
  }
}
