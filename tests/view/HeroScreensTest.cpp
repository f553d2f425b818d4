#include "control/scroll/RecyclingScrollList.h"
#include "control/ui/UIManager.h"
#include "drive/Driver.h"
#include "game/combat/flow/CombatMain.h"
#include "game/combat/rules/CombatGroup.h"
#include "game/combat/rules/CombatUnit.h"
#include "game/combat/rules/CombatUnitInfo.h"
#include "game/data/hero/HeroModel.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "support/Screens.h"
#include "support/Testing.h"
#include "util/Locale.h"
#include "view/hero/HeroSamples.h"
#include "view/hero/ObjHeroLevelUpEffect.h"
#include "view/hero/PanelHeroInfoAwaken.h"
#include "view/hero/SlotHeroCard.h"
#include "view/party/PartyUtil.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// Both are in the veteran's party.
constexpr int Promotable = 1001;
constexpr int TopGrade = 1048;

Ref<Hero> hero(int heroId) { return HeroDataSet::getHero(heroId); }

/// 0 while the hero is not on the field.
BBNumber attackInBattle(int heroId) {
  for (const auto& unit : CombatMain::instance->m_playerGroup->m_unitList) {
    if (unit->unit_info->m_unitModelId == heroId) return unit->unit_info->GetBaseStat(StatType::Atk);
  }
  return 0;
}

/// Whatever the hero pages are opened from. The test lets it go before them.
struct Shelf final : Tracked, IUIHeroInfo {
  RefList<HeroModel> CurrentHeroModelList() const override { return heroes; }

  RefList<HeroModel> heroes;
};

struct HeroScreens : testing::Test {
  using PanelType = PageHeroInfoScreen::PanelType;

  HeroScreens() {
    driver.start();
    UIManager::onToast().add([this](const std::string& text) { toasts.push_back(text); });
  }
  ~HeroScreens() override { EXPECT_THAT(driver.takeProblems(), IsEmpty()); }

  void open(int heroId, PanelType panel = PanelType::LevelUp) {
    UIManager::show(UI::Type::HeroInfo,
                    PageHeroInfoScreen::MakeParam(heroId, HeroSamples::everyone(), false, 1, panel));
    driver.wait(0.1);
  }
  void tapAndWait(std::string_view path) {
    driver.tap(path);
    driver.wait(0.2);
  }
  auto sent(std::string_view path) { return driver.network().sentTo(path); }

  void expectAttackToRise(int heroId, const std::function<void()>& grow) {
    const BBNumber before = attackInBattle(heroId);
    ASSERT_TRUE(before > 0);
    grow();
    driver.tap("HeroInfo/closeBtn");
    driver.waitUntil([&] { return attackInBattle(heroId) > before; }, "a stronger unit", 90);
  }

  /// The next attempts fail: the server answers with nothing changed.
  void loseReveals(int times) {
    driver.network().script("hero/reveal", {.status = 200, .body = R"({"status": 200, "response": {}})"}, times);
  }

  drive::Driver driver{{.veteran = true}};
  std::vector<std::string> toasts;
};

}  // namespace

TEST_F(HeroScreens, ALevelUpStrengthensTheUnitInBattle) {
  expectAttackToRise(TopGrade, [&] {
    open(TopGrade);
    driver.tap("HeroInfo/levelUpBtn");
    driver.expectText("HeroInfo/levelUpPanel/levelText", "401");
  });
}

TEST_F(HeroScreens, APromotionStrengthensTheUnitInBattle) {
  expectAttackToRise(Promotable, [&] {
    open(Promotable, PanelType::Promote);
    driver.tap("HeroInfo/promoteBtn");
    driver.tap("HeroInfoPromoteResult/okBtn");
    driver.expectText("HeroInfo/promoteBtn", Locale::get("COMMON.COMPLETE"));
  });
}

TEST_F(HeroScreens, AnAwakeningNeedsTwoMaterialsAndBringsASkinToWear) {
  open(TopGrade, PanelType::Awaken);
  auto& first = widget("HeroInfo/slotAwakenSelect1").view<SlotAwakenSelectSoul>();
  auto& second = widget("HeroInfo/slotAwakenSelect2").view<SlotAwakenSelectSoul>();
  const auto offered = first.heroSoulList();
  first.SelectHero(offered.at(0)->id);
  second.SelectHero(offered.at(1)->id);
  second.SelectHero(0);
  EXPECT_FALSE(second.root().child("objSoul").isShown());
  driver.tap("HeroInfo/awakenBtn");
  EXPECT_THAT(toasts, ElementsAre(Locale::get("KNIGHT.AWAKE_SELECT_HERO_DESC")));

  second.SelectHero(offered.at(1)->id);
  driver.tap("HeroInfo/awakenBtn");
  driver.expect(UI::Type::HeroInfoAwakenResult);
  driver.tap("HeroInfoAwakenResult/closeBtn");
  EXPECT_EQ(hero(TopGrade)->awake, 1);
  EXPECT_EQ(first.HeroId(), 0);

  driver.tap("HeroInfo/storyBtn");
  driver.tap("HeroInfoStoryDetail/skinScroll/1");
  tapAndWait("HeroInfoStoryDetail/skinEquipBtn");
  EXPECT_EQ(hero(TopGrade)->set_skin, 1);
}

TEST_F(HeroScreens, AHoldOffersWhatTheMagicitePaysForAndBuysNothingItself) {
  open(TopGrade);
  PlayerDataSet::playerResource()->magicite = HeroDataSet::GetDiffLevelUpCost(400, 20);
  driver.hold("HeroInfo/levelUpBtn", 2);
  driver.expectText("HeroLevelUp/levelValueText", "+ 20");
  EXPECT_THAT(sent("hero/level_up"), IsEmpty());

  driver.tap("HeroLevelUp/confirmBtn");
  driver.expect(UI::Type::HeroInfoPartyEnhanceNotice);
  EXPECT_EQ(hero(TopGrade)->level, 420);
}

TEST_F(HeroScreens, NoLevelIsAskedForWithoutMagiciteOrForALinkedHero) {
  PlayerDataSet::playerResource()->magicite = 0;
  driver.open(UI::Type::HeroLevelUp);
  driver.tap("HeroLevelUp/confirmBtn");
  driver.tap("HeroLevelUp/closeBtn");

  open(TopGrade);
  driver.hold("HeroInfo/levelUpBtn", 2);

  hero(TopGrade)->is_soul_link = true;
  PlayerDataSet::playerResource()->magicite = HeroDataSet::GetDiffLevelUpCost(hero(TopGrade)->GetApplyLevel(), 1);
  driver.hold("HeroInfo/levelUpBtn", 2);

  EXPECT_THAT(toasts, ElementsAre(Locale::get("SERVER_lack_magicite"), Locale::get("SERVER_lack_magicite"),
                                  Locale::get("SERVER_soul_link_level_up_unable")));
  EXPECT_THAT(sent("hero/level_up"), IsEmpty());
}

TEST_F(HeroScreens, ConvertedSoulsShowOnWhicheverTabIsOpen) {
  int souls = 770;
  for (const auto& [panel, name] : {std::pair{PanelType::Equip, "equipmentPanel"},
                                    {PanelType::Promote, "promotePanel"},
                                    {PanelType::Awaken, "awakenPanel"}}) {
    open(Promotable, panel);
    hero(Promotable)->soul = ++souls;
    MM::pub(MM::Key::HeroSoulConvert);
    driver.expectText(fmt::format("HeroInfo/{}/soulEnum/valueText", name), std::to_string(souls));
    tapAndWait("HeroInfo/closeBtn");
  }
}

TEST_F(HeroScreens, ALevelUpEffectGoesBackToItsPoolOnce) {
  open(TopGrade);
  MM::pub(MM::Key::HeroLevelUpEff);
  driver.wait(1);
  MM::pub(MM::Key::HeroLevelUpEff);
  tapAndWait("HeroInfo/closeBtn");

  open(TopGrade);
  for (int i = 0; i < 6; ++i) MM::pub(MM::Key::HeroLevelUpEff);
  const auto effects = widget("HeroInfo/levelUpEff").object().getAllInChildren<ObjHeroLevelUpEffect>();
  EXPECT_THAT(effects, SizeIs(6));
  for (const auto* effect : effects) EXPECT_TRUE(ui::Clip(effect->root()).isPlaying());
}

TEST_F(HeroScreens, TheFavouriteIsSentOnceWhenThePageLeavesTheHero) {
  open(Promotable);
  driver.tap("HeroInfo/favoriteBtn");
  EXPECT_THAT(sent("hero/set_favorite"), IsEmpty());
  driver.tap("HeroInfo/storyBtn");
  driver.tap("HeroInfoStoryDetail/prevBtn");
  driver.tap("HeroInfoStoryDetail/closeBtn");
  driver.expectText("HeroInfo/heroNameText", HeroDataSet::GetName(TopGrade));
  driver.tap("HeroInfo/favoriteBtn");
  driver.tap("HeroInfo/favoriteBtn");
  tapAndWait("HeroInfo/closeBtn");

  EXPECT_THAT(sent("hero/set_favorite"), SizeIs(1));
  EXPECT_EQ(HeroListManager::HaveHeroList().front()->hero_id, Promotable);
}

TEST_F(HeroScreens, AHeroWithoutARecordCanBeLookedAtButNotRaised) {
  HeroDataSet::setHeroList(Json::object({{"hero", Json::array()}}));
  open(TopGrade, PanelType::Awaken);
  EXPECT_FALSE(driver.canTap("HeroInfo/favoriteBtn"));
  driver.tap("HeroInfo/levelUpBtn");
  driver.tap("HeroInfo/rightHeroBtn");
  driver.tap("HeroInfo/toggleParent/Equip");
  for (const auto* tab : {"Promote", "Awaken", "Reveal"}) {
    EXPECT_FALSE(widget(fmt::format("HeroInfo/toggleParent/{}", tab)).isInteractable()) << tab;
  }
  driver.tap("HeroInfo/storyBtn");
  EXPECT_FALSE(driver.canTap("HeroInfoStoryDetail/skinEquipBtn"));
  EXPECT_THAT(sent("hero/level_up"), IsEmpty());
}

TEST_F(HeroScreens, AutoRevealRunsOnceAndStopsAtARefusal) {
  open(TopGrade, PanelType::Reveal);
  loseReveals(3);
  driver.tap("HeroInfo/revealBtn");
  tapAndWait("HeroInfoRevealResult/autoBtn");
  driver.back();
  EXPECT_TRUE(UIManager::isActive(UI::Type::HeroInfoRevealResult));

  // Stopped and started again within one wait.
  ui::Button(widget("HeroInfoRevealResult/autoOffBtn")).invoke();
  ui::Button(widget("HeroInfoRevealResult/autoBtn")).invoke();
  driver.network().fail("hero/reveal", 406);
  driver.wait(3);
  EXPECT_THAT(sent("hero/reveal"), SizeIs(4));

  driver.tap("SystemPopup/yesBtn");
  driver.tap("HeroInfoRevealResult/autoBtn");
  driver.wait(10);
  EXPECT_EQ(hero(TopGrade)->reveal_level, 1);
  driver.expectText("HeroInfo/slotReveal/valueText", "1");
}

TEST_F(HeroScreens, AListOfAThousandCardsRecyclesAScreenful) {
  driver.open(UI::Type::HeroListPage);
  const auto heroes = HeroListManager::HaveHeroList();
  std::vector<Param> items{SlotHeroCard::MakeParam(SlotHeroCard::CAPTAIN_ID)};
  while (items.size() < 1000) items.push_back(SlotHeroCard::MakeParam(heroes[items.size() % heroes.size()]->hero_id));
  auto& list = widget("HeroListPage/scroll").view<RecyclingScrollList>();
  list.build<SlotHeroCard>(items);
  list.slotAt(0)->Refresh();
  EXPECT_TRUE(widget("HeroListPage/scroll/0/captainSD").isActive());

  for (int step = 1; step <= 100; ++step) list.setVerticalNormalizedPosition(static_cast<float>(step) / 100);

  const auto cards = list.object().getAllInChildren<SlotHeroCard>();
  EXPECT_LT(cards.size(), 40u);
  EXPECT_TRUE(list.slotAt(999));
  for (const auto* card : cards) EXPECT_FALSE(card->root().child("captainSD").isShown());
}

TEST_F(HeroScreens, TheTutorialButtonsLeaveAListWithoutTheirHeroAlone) {
  HeroDataSet::setHeroList(Json::object({{"hero", Json::array()}}));
  driver.open(UI::Type::HeroList);
  ui::Button(widget("HeroList/tutorialSlotBtn")).invoke();
  driver.wait(0.2);
  EXPECT_FALSE(UIManager::isActive(UI::Type::HeroInfo));

  driver.open(UI::Type::PartyEdit);
  const auto before = PartyUtil::GetMemberList(Party::MemberType::Battle);
  driver.tap("PartyEdit/slot1");
  ui::Button(widget("PartyEdit/tutorialPartySetBtn")).invoke();
  driver.wait(0.2);
  EXPECT_EQ(PartyUtil::GetMemberList(Party::MemberType::Battle), before);
}

// A screen that has closed for the hero page that it opened is let go after a while, and the page, the story that it
// opens and the pages that those open in turn may still be up: they then turn through its heroes as last read.
TEST_F(HeroScreens, ThePagesTurnThroughTheHeroesOfAScreenThatHasGone) {
  auto shelf = std::make_unique<Shelf>();
  shelf->heroes = {HeroDataSet::getHeroModel(Promotable)};
  UIManager::show(UI::Type::HeroInfo, PageHeroInfoScreen::MakeParam(Promotable, shelf.get()));
  driver.wait(0.1);
  EXPECT_FALSE(driver.canTap("HeroInfo/rightHeroBtn")) << "one hero has no arrows";
  shelf->heroes.push_back(HeroDataSet::getHeroModel(TopGrade));
  driver.tap("HeroInfo/storyBtn");
  shelf.reset();

  driver.tap("HeroInfoStoryDetail/nextBtn");
  driver.expectText("HeroInfoStoryDetail/nameText", HeroDataSet::GetName(TopGrade));
  driver.tap("HeroInfoStoryDetail/closeBtn");
  driver.expectText("HeroInfo/heroNameText", HeroDataSet::GetName(TopGrade));
  driver.tap("HeroInfo/rightHeroBtn");
  driver.expectText("HeroInfo/heroNameText", HeroDataSet::GetName(Promotable));
  driver.tap("HeroInfo/storyBtn");
  driver.tap("HeroInfoStoryDetail/prevBtn");
  driver.expectText("HeroInfoStoryDetail/nameText", HeroDataSet::GetName(TopGrade));
}
