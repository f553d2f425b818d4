#include <functional>

#include "base/Containers.h"
#include "base/Json.h"
#include "control/scroll/RecyclingScrollList.h"
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UIPointer.h"
#include "drive/Driver.h"
#include "engine/core/Object.h"
#include "engine/ui/Display.h"
#include "game/combat/flow/CombatMain.h"
#include "game/data/hero/Hero.h"
#include "game/data/mission/MissionModel.h"
#include "game/data/mission/PlayerMission.h"
#include "game/data/party/Party.h"
#include "game/data/player/Player.h"
#include "game/data_set/EngineCoreDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/MissionDataSet.h"
#include "game/data_set/PartyDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/StageDataSet.h"
#include "game/logic/EnchantLogic.h"
#include "game/screens/Hero.h"
#include "game/screens/Tutorial.h"
#include "game/screens/UIGuideManager.h"
#include "sandbox/core/Call.h"
#include "support/LockedContent.h"
#include "support/Screens.h"
#include "util/MM.h"
#include "view/hero/SlotHeroCard.h"

using testing::IsEmpty;
using Objective = MissionModel::Objective;

namespace {

struct GuideArrow : testing::Test {
  GuideArrow() { driver.start(); }
  ~GuideArrow() override { EXPECT_THAT(driver.takeProblems(), IsEmpty()); }

  /// The guide at its first step of `objective`, with nothing of its goal done yet.
  static void guideAt(Objective objective) {
    int step = 1;
    while (MissionDataSet::GetGuideModel(step)->objective != objective) ++step;
    MissionDataSet::SetPlayerMissionManager(Json::object({{"guide_id", step}}));
    MissionDataSet::SetPlayerMissionCount(
        Json::array({Json::object({{"objective", enumName(objective)}, {"total_count", 0}})}));
    MM::pub(MM::Key::MissionUpdateRedDot);
    UIGuideManager::UpdateGuide();  // as a claim that brings the guide to its next step does
  }

  /// What the arrow points at on that screen; nothing while it shows none there.
  static ui::Node arrowTargetOn(std::string_view screen) {
    const auto pointer = widget(screen).find("pointer");
    if (!pointer || !pointer.isShown() || ui::Display::drawnOpacity(pointer) == 0) return {};
    const engine::Object* arrow = &pointer.object();
    while (arrow && !arrow->get<UIPointer>()) arrow = arrow->parent();
    return arrow ? arrow->get<UIPointer>()->target() : ui::Node{};
  }

  /// A tab in a row of them is marked round it, within its own edges, so that the mark cannot be read as pointing at
  /// the tab or the button beside it.
  static void expectRingedWithin(std::string_view screen, std::string_view tab) {
    const auto mark = widget(screen).find("pointer");
    ASSERT_TRUE(mark && mark.isShown()) << "no mark on " << screen;
    const auto area = mark.bounds(), edges = widget(fmt::format("{}/{}", screen, tab)).bounds();
    EXPECT_TRUE(ui::Display::holds(edges, area)) << "beyond the tab's edges";
    EXPECT_GT(area.width, edges.width * 0.8f) << "not round the tab";
    EXPECT_GT(area.height, edges.height * 0.8f) << "not round the tab";
  }

  /// Opens the knights' list and looks along it, from its start, for the card that the arrow points at; none when no
  /// card on it has the arrow.
  ui::Node arrowedCardOnTheList() {
    driver.tap("BottomMenu/knightBtn");
    driver.wait(2);  // the cards come in one after another
    auto& list = widget("HeroList/scroll").view<RecyclingScrollList>();
    ui::Node card;
    for (int index = 0; !card && index < countOf(list.paramList()); ++index) {
      list.scrollToItem(index);
      driver.wait(0.3);
      card = arrowTargetOn("HeroList");
    }
    return card;
  }

  drive::Driver driver{{.veteran = true}};
};

}  // namespace

// The arrow stands beside its target, drawn over the whole screen that holds the target: it covers none of the
// neighbours that it used to cover, and lies under none, as a tab's sheet lies under the menu. In a popup it stays on
// the parchment. No text lies between the arrow and its target, which it would seem to point at: where a card's
// button has no room around it, the arrow stands on the button's edge, not over the card's picture beyond the
// card's texts. Where it would stand on the target's own label or price, as on a button with no room around it, a
// ring round the target marks it instead.
TEST_F(GuideArrow, TheArrowCoversNoNeighbourOfItsTargetNorLiesUnderOne) {
  struct Case {
    Objective objective;
    std::vector<const char*> taps;  // from the voyage
    const char* target;
    std::vector<const char*> neighbours;
  };
  const LockedContent autoEnchant(ContentsModel::ContentsType::AutoEnchant);  // so that the roles are the targets
  const Case cases[] = {
      // The highest enchantment, over the menu's tabs, and then over the card's picture.
      {Objective::EnchantMaxLevel,
       {"BottomMenu/enchantBtn"},
       "Enchant/RangeDealer/levelUpBtn",
       {"BottomMenu/velkorBtn", "BottomMenu/knightBtn"}},
      // Recruits, beside the shop's tab.
      {Objective::GachaCount, {}, "BottomMenu/recruitBtn", {"BottomMenu/inappBtn", "BottomMenu/velkorBtn"}},
      // A claim and a quick haul from the voyage log, and the quick haul's hourglass, above the essence.
      {Objective::IdleRewardClaim,
       {"EnumInfo/voyageLogBtn"},
       "PopupIdleRewardBase/getBtn",
       {"PopupIdleRewardBase/essenceSlot"}},
      {Objective::IdleRewardGenerate,
       {"EnumInfo/voyageLogBtn"},
       "PopupIdleRewardBase/getNowBtn",
       {"PopupIdleRewardBase/essenceSlot"}},
      {Objective::IdleRewardGenerate,
       {"EnumInfo/voyageLogBtn", "PopupIdleRewardBase/getNowBtn"},
       "PopupIdleRewardBaseGetNow/getBtn",
       {"PopupIdleRewardBaseGetNow/essenceSlot"}},
      // The count of hourglasses, whose Confirm meets the goal, above the balance.
      {Objective::IdleRewardGenerate,
       {"EnumInfo/voyageLogBtn", "PopupIdleRewardBase/getNowBtn", "PopupIdleRewardBaseGetNow/getBtn"},
       "MultiPay/confirmBtn",
       {"MultiPay/currentObj"}},
  };
  for (const auto& [objective, taps, target, neighbours] : cases) {
    SCOPED_TRACE(target);
    guideAt(objective);
    for (const auto* tap : taps) {
      driver.tap(tap);
      driver.wait(0.5);
    }
    driver.wait(1.5);  // a tab's rows come in one after another
    UIGuideManager::UpdateGuide();
    driver.wait(0.2);
    const std::string path = target;
    const auto screen = widget(path.substr(0, path.find('/')));
    const auto pointer = screen.find("pointer");
    ASSERT_TRUE(pointer && pointer.isShown()) << "no arrow on its target's screen";
    const auto aim = widget(path).bounds().center(), at = pointer.bounds().center();
    EXPECT_TRUE(std::abs(aim.x - at.x) < 1 || std::abs(aim.y - at.y) < 1) << "in line with its target";
    const engine::Object* arrow = &pointer.object();
    while (arrow->parent() && arrow->parent() != &screen.object()) arrow = arrow->parent();
    EXPECT_EQ(arrow, screen.object().children().back().get()) << "drawn last on its screen";
    for (const auto* neighbour : neighbours)
      EXPECT_FALSE(overlap(pointer.bounds(), widget(neighbour).bounds())) << neighbour;
    if (const auto frame = screen.find("dialogFrame")) EXPECT_TRUE(isOnParchment(pointer, frame));
    const auto aimed = widget(path).bounds(), arrowAt = pointer.bounds();
    const float left = std::min(aimed.x, arrowAt.x), top = std::min(aimed.y, arrowAt.y);
    const engine::Rect lane{left, top, std::max(aimed.x + aimed.width, arrowAt.x + arrowAt.width) - left,
                            std::max(aimed.y + aimed.height, arrowAt.y + arrowAt.height) - top};
    // Where the arrow would hide some of the target's own label or price, a ring round the target marks it instead.
    const bool isRing = ui::Display::holds(aimed, arrowAt);
    for (const auto& shown : ui::Display::textsShown(screen)) {
      if (!overlap(shown.area, aimed)) EXPECT_FALSE(overlap(lane, shown.area)) << "between them: " << shown.text;
      if (!isRing && ui::Display::holds(aimed, shown.area))
        EXPECT_FALSE(overlap(arrowAt, shown.area)) << "over its own text: " << shown.text;
    }
    UIManager::HideAllPopup();
    driver.tap("BottomMenu/homeBtn");
    driver.wait(0.5);
  }
}

// Where a goal is met by a tap, the arrow points at that tap, and only while it can meet the goal. The veteran has
// fourteen cores open and the automatic enchanting unlocked, and has returned to base.
TEST_F(GuideArrow, PointsAtTheTapThatMeetsTheGoalNext) {
  const auto setMana = [](BBNumber mana) { return [mana] { PlayerDataSet::playerResource()->setMana(mana); }; };
  const auto nextCoreCost = EngineCoreDataSet::GetCoreModel(15)->open_cost;
  // The automatic enchanting is the target after a return only, which the veteran has made.
  const auto setAuto = [](bool isOn, int returns = 1) {
    return [isOn, returns] {
      EnchantLogic::autoLevelUp(isOn);
      PlayerDataSet::player()->return_count = returns;
    };
  };
  // The next boss: the last whose stage this voyage has come to, or the first beyond it, whose stage the player came
  // to before a return.
  const auto player = [] { return PlayerDataSet::player(); };  // a reply may replace the record
  const auto [lastBoss, furthest, returns] =
      std::tuple{player()->last_boss_id, player()->max_stage, player()->return_count};
  const auto setNextBoss = [&](bool isInReach) {
    return [&, isInReach] {
      const auto bosses = StageDataSet::GetStageBossList();
      const auto beyond = std::ranges::find_if(
          bosses, [](const auto& boss) { return boss->unlock_stage > CombatMain::m_curStageIdx(); });
      ASSERT_TRUE(beyond != bosses.begin() && beyond + 1 < bosses.end());
      // The voyage goes on meanwhile: the boss beyond its stage is the one after the next.
      const auto& next = isInReach ? *(beyond - 1) : *(beyond + 1);
      player()->last_boss_id = next->id - 1;
      player()->max_stage = std::max(furthest, next->unlock_stage);
      MM::pub(MM::Key::StageClear);
    };
  };
  // A party saved with its first knight alone.
  const auto clear = [](Party::PartyType type) {
    auto& deck = PartyDataSet::GetParty(type)->members.battle;
    const int first = *std::ranges::find_if(deck, [](int heroId) { return heroId != 0; });
    deck.fill(0);
    deck.front() = first;
  };
  const auto clearDeck = [&] { clear(Party::PartyType::Basic); };
  struct Case {
    const char* what;
    Objective objective;
    std::function<void()> setUp;
    std::vector<const char*> taps;  // from the voyage
    const char* screen;
    const char* target;  // none when empty
  };
  const Case cases[] = {
      {"the next core, once the player can open it",
       Objective::EngineCoreLevelUpCount,
       setMana(nextCoreCost),
       {"BottomMenu/engineBtn"},
       "EngineCore",
       "scroll/14/unlockBtn"},
      {"the newest core while the next costs more than he has",
       Objective::EngineCoreLevelUpCount,
       setMana(nextCoreCost / 2),
       {"BottomMenu/engineBtn"},
       "EngineCore",
       "scroll/13/levelUpBtn"},
      {"but the next core to open, which he saves for, for a goal of opening cores",
       Objective::CoreCount,
       setMana(nextCoreCost / 2),
       {"BottomMenu/engineBtn"},
       "EngineCore",
       "scroll/14/unlockBtn"},
      {"the automatic enchanting while it is off, for a goal that names a role",
       Objective::EnchantTanker,
       setAuto(false),
       {"BottomMenu/enchantBtn"},
       "Enchant",
       "autoToggle"},
      {"but the role itself before any return",
       Objective::EnchantTanker,
       setAuto(false, 0),
       {"BottomMenu/enchantBtn"},
       "Enchant",
       "Tanker/levelUpBtn"},
      {"and the first knight's role for the highest enchantment, which it would spread over all four",
       Objective::EnchantMaxLevel,
       setAuto(true),
       {"BottomMenu/enchantBtn"},
       "Enchant",
       "RangeDealer/levelUpBtn"},
      {"nothing while it enchants by itself",
       Objective::EnchantTanker,
       setAuto(true),
       {"BottomMenu/enchantBtn"},
       "Enchant",
       ""},
      {"nor the tab of the page that is open",
       Objective::EnchantTanker,
       setAuto(true),
       {"BottomMenu/enchantBtn"},
       "BottomMenu",
       ""},
      {"which leads there from elsewhere", Objective::EnchantTanker, setAuto(true), {}, "BottomMenu", "enchantBtn"},
      {"the boss, once this voyage has come to its stage",
       Objective::BossStageClearCheck,
       setNextBoss(true),
       {},
       "StageMain",
       "bossBtn"},
      {"and its fight",
       Objective::BossStageClearCheck,
       setNextBoss(true),
       {"StageMain/bossBtn"},
       "StageMainBoss",
       "battleBtn"},
      {"not a boss whose stage only an earlier voyage came to",
       Objective::BossStageClearCheck,
       setNextBoss(false),
       {},
       "StageMain",
       ""},
      {"nor its fight", Objective::BossStageClearCheck, setNextBoss(false), {"StageMain/bossBtn"}, "StageMainBoss", ""},
      {"a return to base on Home", Objective::ReturnCount, [] {}, {"BottomMenu/homeBtn"}, "Home", "returnBtn"},
      {"and the Return of its popup",
       Objective::ReturnCount,
       [] {},
       {"BottomMenu/homeBtn", "Home/returnBtn"},
       "ReturnConfirm",
       "returnBtn"},
      {"nothing on a full deck as it was saved",
       Objective::PositionKnights,
       [] {},
       {"StageMain/partyBtn"},
       "PartyEdit",
       ""},
      {"knights to place, on a deck with room",
       Objective::PositionKnights,
       clearDeck,
       {"StageMain/partyBtn"},
       "PartyEdit",
       "autoSetBtn"},
      {"but nothing while the knights to choose from cover it",
       Objective::PositionKnights,
       clearDeck,
       {"StageMain/partyBtn", "PartyEdit/slot2"},
       "PartyEdit",
       ""},
      {"then the deck to save",
       Objective::PositionKnights,
       clearDeck,
       {"StageMain/partyBtn", "PartyEdit/autoSetBtn"},
       "PartyEdit",
       "saveBtn"},
      {"nor on the boss party, with room, which the goal does not count",
       Objective::PositionKnights,
       [&] { clear(Party::PartyType::StageBoss); },
       {"StageMain/bossBtn", "StageMainBoss/uiPartyInfo/partyEditBtn"},
       "PartyEdit",
       ""},
      {"not the Confirm of a count that buys something else, on the quick haul's step",
       Objective::IdleRewardGenerate,
       [] { UIManager::show(UI::Type::MultiPay, UIMeta::find(UI::Type::MultiPay)->makeSample()); },
       {},
       "MultiPay",
       ""},
  };
  for (const auto& [what, objective, setUp, taps, screen, target] : cases) {
    SCOPED_TRACE(what);
    guideAt(objective);
    setUp();
    for (const auto* tap : taps) {
      driver.tap(tap);
      driver.wait(0.5);
    }
    driver.wait(1.5);  // a tab's rows come in one after another
    const auto pointed = arrowTargetOn(screen);
    if (*target) {
      EXPECT_TRUE(pointed == widget(fmt::format("{}/{}", screen, target)))
          << "points at " << (pointed ? pointed.object().name : "nothing");
    } else {
      EXPECT_FALSE(pointed) << "points at " << pointed.object().name;
    }
    driver.lookForFaults(what);  // an arrow over a text
    EnchantLogic::autoLevelUp(false);
    std::tie(player()->last_boss_id, player()->max_stage, player()->return_count) =
        std::tuple{lastBoss, furthest, returns};
    UIManager::HideAllPopup();
    while (UIManager::IsLayerActive(UI::Layer::Page)) driver.back();
    UIManager::HideAllPopup();  // a page opened from a popup goes back to it
    driver.tap("BottomMenu/homeBtn");
    driver.wait(0.5);
  }
}

// The menu's tabs that lead to a goal are ringed, as the knight's Promote tab is.
TEST_F(GuideArrow, MarksATabOfTheMenuRoundItWithinItsEdges) {
  const std::pair<Objective, const char*> cases[] = {{Objective::GachaCount, "recruitBtn"},
                                                     {Objective::EnchantMaxLevel, "enchantBtn"},
                                                     {Objective::KnightLevelUpCount, "knightBtn"}};
  for (const auto& [objective, tab] : cases) {
    SCOPED_TRACE(tab);
    guideAt(objective);
    UIGuideManager::UpdateGuide();
    driver.wait(0.5);
    EXPECT_TRUE(arrowTargetOn("BottomMenu") == widget(fmt::format("BottomMenu/{}", tab)));
    expectRingedWithin("BottomMenu", tab);
  }
}

// To promote, the arrow leads from the card of a knight who can be promoted to his page's tab and its button, and stays
// off the tab of one who cannot be.
TEST_F(GuideArrow, LeadsFromTheCardOfAKnightWhoCanBePromotedToHisPromotion) {
  guideAt(Objective::KnightPromoteCount);
  // The list opens at its start, where the veteran's knights are all promoted: the player looks along it.
  const ui::Node card = arrowedCardOnTheList();
  ASSERT_TRUE(card) << "no arrow on the list";
  const auto hero = card.view<SlotHeroCard>().hero;
  ASSERT_TRUE(hero) << "points at " << card.object().name;
  EXPECT_TRUE(HeroDataSet::CanPromote(hero->hero_id));
  tap(card);
  driver.wait(1);
  EXPECT_TRUE(arrowTargetOn("HeroInfo") == widget("HeroInfo/toggleParent/Promote"));
  expectRingedWithin("HeroInfo", "toggleParent/Promote");
  driver.tap("HeroInfo/toggleParent/Promote");
  driver.wait(0.5);
  EXPECT_TRUE(arrowTargetOn("HeroInfo") == widget("HeroInfo/promoteBtn"));
  driver.lookForFaults("promotion");

  const auto heroes = HeroDataSet::getHeroList();
  const auto topped = std::ranges::find_if(heroes, [](const auto& each) {
    return HeroDataSet::IsActiveHero(each->hero_id) && !HeroDataSet::CanPromote(each->hero_id);
  });
  ASSERT_TRUE(topped != heroes.end());
  driver.back();
  driver.wait(0.5);
  UIManager::show(UI::Type::HeroInfo, PageHeroInfoScreen::MakeParam((*topped)->hero_id, nullptr));
  driver.wait(1);
  EXPECT_FALSE(arrowTargetOn("HeroInfo")) << "points at " << arrowTargetOn("HeroInfo").object().name;
}

// The card that the arrow points at is brought into sight as the knights' list opens, so that a player who follows
// only the guide finds it however far along the list it stands.
TEST_F(GuideArrow, BringsTheCardThatItPointsAtIntoSightAsTheListOpens) {
  const auto deck = filtered(PartyDataSet::GetParty(Party::PartyType::Basic)->GetMemberList(Party::MemberType::Battle),
                             [](int heroId) { return heroId != 0; });
  ASSERT_FALSE(deck.empty());
  for (const int heroId : deck) HeroDataSet::getHero(heroId)->level = 40;
  guideAt(Objective::Knights30LvCount);
  driver.tap("BottomMenu/knightBtn");
  driver.wait(2);
  const auto& items = widget("HeroList/scroll").view<RecyclingScrollList>().paramList();
  const auto placeOf = [&](int heroId) {
    return std::ranges::find(items, heroId, [](const Param& item) { return item.get<int>("hero_id"); }) - items.begin();
  };
  const int farthest = std::ranges::max(deck, {}, placeOf);
  ASSERT_GE(placeOf(farthest), 4) << "a card that the list shows as it opens";
  HeroDataSet::getHero(farthest)->level = 10;
  driver.tap("BottomMenu/homeBtn");
  driver.wait(1);

  driver.tap("BottomMenu/knightBtn");
  driver.wait(2);
  const ui::Node card = arrowTargetOn("HeroList");
  ASSERT_TRUE(card) << "no arrow in sight";
  ASSERT_TRUE(card.view<SlotHeroCard>().hero) << "points at " << card.object().name;
  EXPECT_EQ(card.view<SlotHeroCard>().hero->hero_id, farthest);
  EXPECT_TRUE(ui::Display::holds(widget("HeroList/scroll").bounds(), card.bounds())) << "not wholly in sight";
}

// When a level-up passes the guide on to another knight while the list stays open under the page, the list is brought
// to his card, wherever it stands along the list. It is brought once for each knight that the guide comes to: a player
// who then scrolls away stays where he is, and a list that his finger holds is not pulled from under it.
TEST_F(GuideArrow, BringsTheNextKnightsCardIntoSightWhenALevelUpPassesTheGuideOn) {
  const auto deck = filtered(PartyDataSet::GetParty(Party::PartyType::Basic)->GetMemberList(Party::MemberType::Battle),
                             [](int heroId) { return heroId != 0; });
  ASSERT_GE(deck.size(), 2u);
  const int trained = deck[0], next = deck[1];
  // The knights off deck stand between the two, so that the list sets them far apart.
  const auto levelOf = [&](int heroId) {
    return heroId == trained ? 10 : heroId == next ? 12 : contains(deck, heroId) ? 25 : 11;
  };
  driver.server().run([&](sandbox::Call& call) {
    for (Json& row : call.state("hero").editElements()) row.set("level", levelOf(row["hero_id"].asInt()));
    HeroDataSet::updateHeroList(call.state("hero"));
  });
  guideAt(Objective::Knights30LvCount);
  driver.server().run([](sandbox::Call& call) {
    call.state("mission_manager").set("guide_id", MissionDataSet::playerMissionManager()->guide_id);
  });
  driver.tap("BottomMenu/knightBtn");
  driver.wait(2);
  const auto list = widget("HeroList/scroll");
  const auto arrowedKnight = [&] {
    const ui::Node card = arrowTargetOn("HeroList");
    const bool isInSight = card && card.view<SlotHeroCard>().hero && ui::Display::holds(list.bounds(), card.bounds());
    return isInSight ? card.view<SlotHeroCard>().hero->hero_id : 0;
  };
  ASSERT_EQ(arrowedKnight(), trained);
  const ui::Node trainedCard = arrowTargetOn("HeroList");
  const auto& cards = list.view<RecyclingScrollList>();
  const auto& items = cards.paramList();
  const auto nextAt = std::ranges::find(items, next, [](const Param& item) { return item.get<int>("hero_id"); });
  const auto* nextCard = cards.slotAt(static_cast<int>(nextAt - items.begin()));
  ASSERT_FALSE(nextCard && ui::Display::holds(list.bounds(), nextCard->root().bounds())) << "the two stand together";

  tap(trainedCard);
  driver.wait(1);
  for (int level = 11; level <= 13; ++level) {
    driver.tap("HeroInfo/levelUpBtn");
    driver.waitUntil([&] { return HeroDataSet::getHero(trained)->level == level; }, "the level-up");
  }
  EXPECT_FALSE(arrowTargetOn("HeroList")) << "a card under the page";
  driver.tap("HeroInfo/closeBtn");
  driver.wait(1);
  EXPECT_EQ(arrowedKnight(), next) << "the list stays where it stood";

  // Scrolled away, the list stays away through a redraw for the same knight.
  const ui::ScrollView view(list);
  view.setOffset(0);
  driver.wait(0.5);
  MM::pub(MM::Key::HeroChange);
  driver.wait(0.5);
  EXPECT_EQ(view.offset(), 0) << "pulled back to the guide's card";

  // A list in the player's hand stays in his hand when the guide passes back to the knight trained first.
  const auto area = list.bounds();
  ui::Display::press(area.center());
  for (int step = 1; step <= 6; ++step) {
    ui::Display::move(area.center() - engine::Vec2{20.f * static_cast<float>(step), 0});
    driver.wait(0.02);
  }
  const float held = view.offset();
  ASSERT_GT(held, 0) << "the drag moved nothing";
  driver.server().run([&](sandbox::Call& call) {
    sandbox::editRow(call.state("hero"), "hero_id", next)->set("level", 20);
    HeroDataSet::updateHeroList(call.state("hero"));
  });
  MM::pub(MM::Key::HeroChange);
  driver.wait(0.1);
  EXPECT_EQ(view.offset(), held) << "pulled from under the finger";
  ui::Display::release(area.center() - engine::Vec2{120, 0});
  driver.wait(1);
  driver.lookForFaults("the guide passing on");
}

// A goal of knights' levels across the party leads to the card of the lowest fighter on deck below its level, and his
// page's level-up stays a target while he is below it. For levels of any height, a knight is trained a few levels ahead
// of the lowest on deck at most.
TEST_F(GuideArrow, LeadsToTheLowestFighterForTheLevelsOfTheParty) {
  const auto deck = filtered(PartyDataSet::GetParty(Party::PartyType::Basic)->GetMemberList(Party::MemberType::Battle),
                             [](int heroId) { return heroId != 0; });
  ASSERT_GE(deck.size(), 3u);
  const int lowest = deck[2], next = deck[1], ahead = deck[0];
  for (const int heroId : deck) HeroDataSet::getHero(heroId)->level = 40;
  HeroDataSet::getHero(lowest)->level = 10;
  HeroDataSet::getHero(next)->level = 12;

  guideAt(Objective::Knights30LvCount);
  const ui::Node card = arrowedCardOnTheList();
  ASSERT_TRUE(card) << "no arrow on the list";
  ASSERT_TRUE(card.view<SlotHeroCard>().hero) << "points at " << card.object().name;
  EXPECT_EQ(card.view<SlotHeroCard>().hero->hero_id, lowest);

  const auto pageArrowOf = [&](int heroId) {
    while (UIManager::isActive(UI::Type::HeroInfo)) {
      driver.back();
      driver.wait(0.5);
    }
    UIManager::show(UI::Type::HeroInfo, PageHeroInfoScreen::MakeParam(heroId, nullptr));
    driver.wait(1);
    return arrowTargetOn("HeroInfo");
  };
  const struct {
    const char* what;
    Objective objective;
    int heroId;
    bool isTarget;
  } pages[] = {
      {"the lowest, below the level", Objective::Knights30LvCount, lowest, true},
      {"another below it", Objective::Knights30LvCount, next, true},
      {"not one who has come to it", Objective::Knights30LvCount, ahead, false},
      {"any level for the lowest", Objective::KnightLevelUpCount, lowest, true},
      {"and for one a few levels ahead of him", Objective::KnightLevelUpCount, next, true},
      {"but not for one far ahead", Objective::KnightLevelUpCount, ahead, false},
  };
  for (const auto& [what, objective, heroId, isTarget] : pages) {
    SCOPED_TRACE(what);
    guideAt(objective);
    const auto pointed = pageArrowOf(heroId);
    if (isTarget) {
      EXPECT_TRUE(pointed == widget("HeroInfo/levelUpBtn"))
          << "points at " << (pointed ? pointed.object().name : "nothing");
    } else {
      EXPECT_FALSE(pointed) << "points at " << pointed.object().name;
      EXPECT_FALSE(arrowTargetOn("HeroList")) << "a card under the page";
    }
  }
  driver.lookForFaults("the party's levels");
}

// A goal of one knight's level leads from the list to the card of the highest fighter on deck, who comes to it first,
// and on to his level-up.
TEST_F(GuideArrow, LeadsToTheHighestFighterForTheLevelOfOneKnight) {
  const auto deck = filtered(PartyDataSet::GetParty(Party::PartyType::Basic)->GetMemberList(Party::MemberType::Battle),
                             [](int heroId) { return heroId != 0; });
  ASSERT_GE(deck.size(), 3u);
  for (const int heroId : deck) HeroDataSet::getHero(heroId)->level = 10;
  const int highest = deck[1];
  HeroDataSet::getHero(highest)->level = 11;

  guideAt(Objective::KnightMaxLevel);
  const ui::Node card = arrowedCardOnTheList();
  ASSERT_TRUE(card) << "no arrow on the list";
  ASSERT_TRUE(card.view<SlotHeroCard>().hero) << "points at " << card.object().name;
  EXPECT_EQ(card.view<SlotHeroCard>().hero->hero_id, highest);
  // A card has no room beside it: its mark stands within its edges, on none of its neighbours.
  EXPECT_TRUE(ui::Display::holds(card.bounds(), widget("HeroList").find("pointer").bounds()));
  tap(card);
  driver.wait(1);
  EXPECT_TRUE(arrowTargetOn("HeroInfo") == widget("HeroInfo/levelUpBtn"));
}

// While a tutorial points at a tap, the guide's arrow makes way for its pointer, and comes back when it ends: a new
// captain's first look at the enchantments.
TEST(GuideArrowOnANewAccount, MakesWayForTheTutorialsPointer) {
  drive::Driver driver{{}};
  driver.start();
  const auto manager = [] { return MissionDataSet::playerMissionManager(); };
  driver.waitUntil([&] { return manager()->CanClearGuide(); }, "the first goal", 180);
  driver.tap("StageMain/missionBtn");
  for (const auto popup : {UI::Type::RewardList, UI::Type::ContentsOpen}) {
    driver.expect(popup);
    driver.wait(2);  // it takes no back press while it shows what it holds
    driver.back();
  }
  driver.tap("BottomMenu/enchantBtn");
  driver.waitUntil([] { return UITutorialScreen::instance->isPlaying(); }, "the tutorial");
  const auto arrowShown = [] {
    const auto pointer = widget("Enchant").find("pointer");
    return pointer && pointer.isShown() && ui::Display::drawnOpacity(pointer) > 0;
  };
  while (UITutorialScreen::instance->isPlaying()) {
    driver.wait(0.5);
    EXPECT_FALSE(arrowShown()) << "beside the tutorial's pointer";
    driver.tap(driver.canTap("Tutorial/nextBtn") ? "Tutorial/nextBtn" : "Tutorial/indicatorBtn");
  }
  driver.wait(0.5);
  EXPECT_TRUE(arrowShown()) << "once the tutorial has ended";
  EXPECT_THAT(driver.takeProblems(), IsEmpty());
}
