#include "base/Containers.h"
#include "control/scroll/RecyclingScrollList.h"
#include "control/ui/UIManager.h"
#include "control/widgets/UITypeSetting.h"
#include "drive/Balance.h"
#include "drive/Driver.h"
#include "engine/system/Http.h"
#include "engine/ui/Display.h"
#include "engine/ui/FigureView.h"
#include "game/combat/flow/CombatMain.h"
#include "game/combat/rules/CombatGroup.h"
#include "game/combat/rules/CombatUnit.h"
#include "game/combat/rules/CombatUnitInfo.h"
#include "game/data/captain/CaptainTables.h"
#include "game/data/captain/PlayerCaptainPreset.h"
#include "game/data/hero/HeroModel.h"
#include "game/data/hero/HeroRedDotData.h"
#include "game/data/hero/HeroTables.h"
#include "game/data_set/CaptainDataSet.h"
#include "game/data_set/EmblemDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/screens/Hero.h"
#include "sandbox/core/Call.h"
#include "support/Screens.h"
#include "support/Testing.h"
#include "util/CSave.h"
#include "util/LoadingManager.h"
#include "util/Locale.h"
#include "util/MM.h"
#include "view/equipment/SlotEmblem.h"
#include "view/hero/HeroSamples.h"
#include "view/hero/ObjHeroLevelUpEffect.h"
#include "view/hero/PanelHeroInfoAwaken.h"
#include "view/hero/SlotHeroCard.h"
#include "view/hero/SlotReveal.h"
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
  /// The first two heroes that the open awakening panel offers as material, of
  /// those that the veteran owns.
  std::vector<int> offeredMaterials() {
    std::vector<int> owned;
    for (const auto& model : widget("HeroInfo/slotAwakenSelect1").view<SlotAwakenSelectSoul>().heroSoulList()) {
      if (hero(model->id) && owned.size() < 2) owned.push_back(model->id);
    }
    EXPECT_EQ(owned.size(), 2u);
    return owned;
  }
  /// Puts them in the open awakening panel's two slots.
  static void pick(const std::vector<int>& materials) {
    for (const int slot : {1, 2}) {
      widget(fmt::format("HeroInfo/slotAwakenSelect{}", slot))
          .view<SlotAwakenSelectSoul>()
          .SelectHero(materials.at(slot - 1));
    }
  }
  /// Whichever result popup a step opened.
  void closeResult() {
    for (const auto type :
         {UI::Type::HeroInfoPromoteResult, UI::Type::HeroInfoAwakenResult, UI::Type::HeroInfoRevealResult}) {
      if (!UIManager::isActive(type)) continue;
      const auto closeBtn = enumName(type) + "/closeBtn";
      driver.canTap(closeBtn) ? driver.tap(closeBtn) : driver.back();
      driver.wait(0.3);
    }
  }

  /// Changes the account on the server, and the client's copy with it.
  void edit(const std::function<void(sandbox::Call&)>& change) {
    driver.server().run([&](sandbox::Call& call) {
      change(call);
      HeroDataSet::updateHeroList(call.state("hero"));
      PlayerDataSet::SetPlayerResource(call.state("player_resource"));
    });
  }
  static Json& record(sandbox::Call& call, int heroId) {
    return *sandbox::editRow(call.state("hero"), "hero_id", heroId);
  }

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

  // The story opens on the skin worn, which is worn already, and whose bonus of nothing is no bonus.
  driver.tap("HeroInfo/storyBtn");
  EXPECT_FALSE(widget("HeroInfoStoryDetail/skinEquipBtn").flag("available"));
  EXPECT_EQ(textOf("HeroInfoStoryDetail/statText"), Locale::get("KNIGHT.SKIN_NO_EFFECT"));
  driver.tap("HeroInfoStoryDetail/skinScroll/1");
  EXPECT_TRUE(widget("HeroInfoStoryDetail/skinEquipBtn").flag("available"));
  tapAndWait("HeroInfoStoryDetail/skinEquipBtn");
  EXPECT_EQ(hero(TopGrade)->set_skin, 1);
  EXPECT_FALSE(widget("HeroInfoStoryDetail/skinEquipBtn").flag("available"));
  driver.tap("HeroInfoStoryDetail/closeBtn");
  driver.tap("HeroInfo/storyBtn");
  EXPECT_EQ(textOf("HeroInfoStoryDetail/skinNameText"), HeroDataSet::GetSkinName(TopGrade, 1));
}

// The story's grade badge takes the colour of the chosen skin's card, so that a Classic and a Fine skin differ.
TEST_F(HeroScreens, TheStorysGradeBadgeWearsTheColourOfTheChosenSkinsCard) {
  open(Promotable);
  driver.tap("HeroInfo/storyBtn");
  driver.expect(UI::Type::HeroInfoStoryDetail);
  const auto skins =
      filtered(HeroDataSet::getHeroSkinModelList(Promotable), [](auto skin) { return skin->isActive(); });
  ASSERT_TRUE(std::ranges::any_of(skins, [](const auto& skin) { return skin->grade > 1; })) << "a skin above Classic";
  for (size_t i = 0; i < skins.size(); ++i) {
    const auto slot = fmt::format("HeroInfoStoryDetail/skinScroll/{}", i);
    driver.tap(slot);
    EXPECT_EQ(textOf("HeroInfoStoryDetail/skinGradeText"),
              Locale::get(fmt::format("KNIGHT.SKIN_GRADE_{}", skins[i]->grade)));
    EXPECT_EQ(UITypeSetting(widget("HeroInfoStoryDetail/skinGradeText")).currentId(),
              UITypeSetting(widget(slot)).currentId())
        << skins[i]->skin_id;
  }
}

// The awakening tab names the step that comes next, and a knight fully awakened has none: it says that his stars are
// the highest.
TEST_F(HeroScreens, TheAwakeningTabNamesTheNextStepAndNoneOnceFullyAwakened) {
  for (const int awake : {0, HeroDataSet::MaxAwake() - 1, HeroDataSet::MaxAwake()}) {
    driver.server().run([&](sandbox::Call& call) {
      record(call, TopGrade).set("awake", awake);
      HeroDataSet::updateHero(record(call, TopGrade));
    });
    open(TopGrade, PanelType::Awaken);
    const bool isMax = awake == HeroDataSet::MaxAwake();
    EXPECT_EQ(textOf("HeroInfo/awakenPanel/nextGradeText"),
              Locale::get(isMax ? "KNIGHT.TOP_GRADE" : "KNIGHT.PROMOTE_NEXT"))
        << awake;
    EXPECT_EQ(widget("HeroInfo/awakenPanel/soulObj").number("look"), isMax ? 1 : 0) << awake;
    driver.tap("HeroInfo/closeBtn");
    driver.wait(0.3);
  }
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

// The page is made as the game starts, so a tab's panel is made only at the tab's first opening, and then kept.
TEST_F(HeroScreens, ATabsPanelIsMadeAtItsFirstOpening) {
  const auto made = [] {
    std::vector<std::string> names;
    const ui::Node page = UIManager::get(UI::Type::HeroInfo)->root();
    for (const auto* name : {"levelUpPanel", "equipmentPanel", "promotePanel", "awakenPanel", "revealPanel"}) {
      if (page.find(name)) names.emplace_back(name);
    }
    return names;
  };
  open(Promotable);
  EXPECT_THAT(made(), ElementsAre("levelUpPanel"));
  tapAndWait("HeroInfo/toggleParent/Promote");
  EXPECT_THAT(made(), ElementsAre("levelUpPanel", "promotePanel"));
  EXPECT_TRUE(driver.isShown("HeroInfo/promotePanel/soulEnum"));
  EXPECT_FALSE(driver.isShown("HeroInfo/levelUpPanel/levelText"));
  tapAndWait("HeroInfo/closeBtn");
  open(Promotable, PanelType::Equip);
  EXPECT_THAT(made(), ElementsAre("levelUpPanel", "equipmentPanel", "promotePanel"));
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

// Each illustration asked for, on opening, on paging and on a skin's preview, shows the marker and raises the
// Transparent overlay, and its arrival takes both away.
TEST_F(HeroScreens, AnIllustrationLoadsUnderItsMarkerAndTheTransparentOverlay) {
  struct Veil final : LoadingManager::ILoading {
    std::vector<std::string> steps;
    void startLoading(float, Callback<>) override {
      steps.push_back(widget("HeroInfoStoryDetail/loadingObj").isActive() ? "up, marked" : "up");
      _nowLoading = true;
    }
    void endLoading(Callback<> cb) override {
      steps.push_back("down");
      _nowLoading = false;
      cb();
    }
  } veil;
  LoadingManager::setOverlay(LoadingManager::LoadingType::Transparent, veil);
  open(TopGrade);
  driver.tap("HeroInfo/storyBtn");
  driver.tap("HeroInfoStoryDetail/skinScroll/1");
  driver.tap("HeroInfoStoryDetail/nextBtn");
  EXPECT_THAT(veil.steps, ElementsAre("up, marked", "down", "up, marked", "down", "up, marked", "down"));
  EXPECT_FALSE(widget("HeroInfoStoryDetail/loadingObj").isActive());
}

// The frames that rasterise a new illustration draw it only in part, or not at all: the marker and the touch guard stay
// through them, until it shows whole. What a picture costs is set, so that it takes frames on any machine.
TEST_F(HeroScreens, AnIllustrationKeepsItsMarkerUntilItShowsWhole) {
  ui::Display::setRasterisingCost(0.004, 0);
  const auto drawFrames = [](int count) {
    for (int frame = 0; frame < count; ++frame) {
      ui::Display::draw();
      stepFrames();
    }
    ui::Display::draw();
  };
  open(TopGrade);
  driver.tap("HeroInfo/storyBtn");
  drawFrames(120);  // the first hero's, and the popup's opening
  const ui::Node marker = widget("HeroInfoStoryDetail/loadingObj");
  ASSERT_FALSE(marker.isActive());
  const ui::Node illustration = widget("HeroInfoStoryDetail/illustParent");
  const engine::Rect area = illustration.bounds();
  std::vector<engine::Vec2> points;  // around the marker, which stands in the middle
  for (float x = area.x + 20; x < area.x + area.width; x += 40) {
    for (float y = area.y + 20; y < area.y + area.height; y += 40) {
      if (std::abs(x - area.center().x) > 50 || std::abs(y - area.center().y) > 50) points.push_back({x, y});
    }
  }
  const auto shown = [&] {
    return mapped(points, [](engine::Vec2 point) { return ui::Display::shownAt(point).hex(); });
  };

  ui::Display::tap(*ui::Display::tapPoint(widget("HeroInfoStoryDetail/nextBtn")));  // a hero not shown before
  struct Frame {
    bool isMarked;
    bool isGuarded;
    bool isRasterising;
    std::vector<std::string> shown;
  };
  std::vector<Frame> frames;
  for (int frame = 0; frame < 300 && (frames.empty() || frames.back().isMarked); ++frame) {
    ui::Display::draw();
    frames.push_back({marker.isActive(), LoadingManager::GetNowLoading(LoadingManager::LoadingType::Transparent),
                      ui::FigureView(illustration).isRasterising(), shown()});
    stepFrames();
  }
  ASSERT_FALSE(frames.back().isMarked) << "the marker stays";
  drawFrames(30);
  const auto whole = shown();
  // The points that the illustration covers, which sways, apart from the backdrop behind it.
  illustration.setActive(false);
  drawFrames(30);
  const auto backdrop = shown();
  illustration.setActive(true);
  std::vector<size_t> covered;
  for (size_t i = 0; i < points.size(); ++i) {
    if (whole[i] != backdrop[i]) covered.push_back(i);
  }
  ASSERT_GT(covered.size(), 20u);
  const auto showsIt = [&](const Frame& frame) {
    return std::ranges::count_if(covered, [&](size_t i) { return frame.shown[i] != backdrop[i]; }) * 2 >
           std::ssize(covered);
  };
  // Meanwhile the picture shows as it last was whole, or not at all. How many frames that takes depends on the parts
  // of the figure that earlier pictures of it left rasterised.
  EXPECT_GT(std::ranges::count_if(frames, &Frame::isRasterising), 1) << "the illustration took a frame or none";
  for (const auto& frame : frames) {
    if (showsIt(frame) && !frame.isRasterising) continue;
    EXPECT_TRUE(frame.isMarked);
    EXPECT_TRUE(frame.isGuarded);
  }
  EXPECT_TRUE(showsIt(frames.back()));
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

// Each try costs one power star, and both buttons that make one say so where they are pressed.
TEST_F(HeroScreens, EachTryOfARevealCostsWhatItsButtonShows) {
  open(TopGrade, PanelType::Reveal);
  for (const auto* button : {"HeroInfo/revealBtn", "HeroInfoRevealResult/autoBtn"}) {
    SCOPED_TRACE(button);
    const auto price = drive::figuresIn(widget(button));
    ASSERT_THAT(price, testing::ElementsAre(drive::Figure{ResultItem::Target::PowerStar, 1}));
    const int before = PlayerDataSet::playerResource()->power_star;
    const auto tries = sent("hero/reveal").size();
    tapAndWait(button);
    driver.waitUntil([] { return widget("HeroInfoRevealResult/autoLooks").number("look") == 0; }, "the tries to end");
    EXPECT_EQ(before - PlayerDataSet::playerResource()->power_star,
              price.front().amount * static_cast<int64_t>(sent("hero/reveal").size() - tries));
  }
}

// A reveal that succeeds shows what its level added, however little: the knight's own bonus and the crew's read
// apart before and after it, with the decimals that it takes. A level reads alike on the page and on both sides of
// the popup, so that the page shows what the levels so far add and the next success starts from it.
TEST_F(HeroScreens, ASuccessfulRevealShowsWhatItsLevelAdded) {
  ASSERT_EQ(hero(TopGrade)->reveal_level, 0);
  open(TopGrade, PanelType::Reveal);
  // The last figure of a text, as "2.0004" of "This knight: Critical chance +2.0004%".
  const auto lastFigure = [](const std::string& text) {
    const auto end = text.find_last_of("0123456789");
    const auto start = text.find_last_not_of("0123456789.,", end);
    return text.substr(start == std::string::npos ? 0 : start + 1,
                       end + 1 - (start == std::string::npos ? 0 : start + 1));
  };
  const auto page = [&](std::string_view bonus) { return textOf(fmt::format("HeroInfo/slotReveal/{}", bonus)); };
  for (const int level : {1, 2}) {
    SCOPED_TRACE(level);
    const auto shown = mapped(std::vector<std::string>{"potentialText", "revealText"}, page);
    driver.tap("HeroInfo/revealBtn");
    driver.expect(UI::Type::HeroInfoRevealResult);
    ASSERT_EQ(hero(TopGrade)->reveal_level, level) << "a reveal that succeeds";
    for (int index = 0; const auto* bonus : {"potentialText", "revealText"}) {
      const auto before = textOf(fmt::format("HeroInfoRevealResult/slotReveal/{}", bonus));
      const auto after =
          textOf(fmt::format("HeroInfoRevealResult/slotReveal/after{}{}", char(std::toupper(bonus[0])), bonus + 1));
      EXPECT_NE(lastFigure(before), lastFigure(after)) << before << " > " << after;
      EXPECT_EQ(lastFigure(before), lastFigure(shown.at(index++))) << "what the page showed";
      EXPECT_EQ(lastFigure(page(bonus)), lastFigure(after)) << page(bonus);
    }
    driver.back();
    driver.wait(0.5);
  }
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

// A knight raised past the others keeps his place in the list while it stays up, so that the place that opened him
// opens him again; the list is sorted afresh when it is opened again.
TEST_F(HeroScreens, TheListKeepsItsOrderWhileUpAndSortsAfreshWhenOpenedAgain) {
  driver.open(UI::Type::HeroList);
  const auto ids = [] {
    return mapped(UIManager::get<IUIHeroInfo>(UI::Type::HeroList)->CurrentHeroModelList(),
                  [](const auto& model) { return model->id; });
  };
  const auto before = ids();
  ASSERT_GE(before.size(), 3u);
  const int raised = before.back();
  driver.server().run([&](sandbox::Call& call) {
    record(call, raised).set("level", hero(before.front())->level + 50);
    HeroDataSet::updateHero(record(call, raised));
  });
  MM::pub(MM::Key::HeroChange);
  driver.wait(0.3);
  EXPECT_EQ(ids(), before) << "the same places hold the same knights";

  UIManager::hide(UI::Type::HeroList);
  driver.wait(0.3);
  driver.open(UI::Type::HeroList);
  EXPECT_EQ(ids().front(), raised) << "sorted afresh";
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

// A screen that has closed for the hero page that it opened is let go after a
// while, and the page, the story that it opens and the pages that those open in
// turn may still be up: they then turn through its heroes as last read.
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

namespace {

/// The amount in a price text, whose only digits are the amount's.
double amountIn(std::string text) {
  std::erase_if(text, [](char ch) { return !std::isdigit(static_cast<unsigned char>(ch)); });
  return std::stod(text);
}

}  // namespace

// Each step of a knight's growth is offered with exactly its price held and
// refused one short, its look saying which, and takes what its price said: with
// more than enough held, the rest is left.
TEST_F(HeroScreens, EachStepIsOfferedAtExactlyItsPriceAndTakesWhatItShowed) {
  CombatMain::combatTestMode = true;  // the voyage earns nothing meanwhile
  constexpr int Awakening = TopGrade;
  constexpr int64_t Plenty = 100000;
  std::vector<int> materials;
  const auto lacking = [](std::string_view path) { return widget(path).flag("lacking"); };
  const auto available = [](std::string_view path) { return widget(path).flag("available"); };
  struct Case {
    const char* name;
    int heroId;
    PanelType panel;
    /// Where the panel shows what the step costs.
    std::string priceText;
    /// Holds `amount` of what the step is paid with, and enough of all else.
    std::function<void(sandbox::Call&, int64_t amount)> hold;
    /// What is held, as the client knows it.
    std::function<double()> held;
    /// The looks that offer the step, each true when it does.
    std::function<std::vector<bool>()> offered;
    std::function<void()> take;
    std::string request;
    const char* refusal;
  };
  const auto pickMaterials = [&] { pick(materials); };
  const auto awakening = [&](sandbox::Call& call, int64_t stones, int64_t self, int64_t other) {
    record(call, Awakening).set("awake", 0).set("soul", self);
    record(call, materials.at(0)).set("soul", other);
    record(call, materials.at(1)).set("soul", Plenty);
    call.state("player_resource").set("awaken_stone", stones);
  };
  const Case cases[] = {
      {"level", Promotable, PanelType::LevelUp, "HeroInfo/levelUpPanel/levelUpBtn/costText",
       [](sandbox::Call& call, int64_t amount) {
         record(call, Promotable).set("level", 14);
         call.state("player_resource").set("magicite", BBNumber(static_cast<double>(amount)).ToString());
       },
       [] { return static_cast<double>(PlayerDataSet::playerResource()->magicite); },
       [&] {
         return std::vector{available("HeroInfo/levelUpPanel/levelUpBtn"),
                            !lacking("HeroInfo/levelUpPanel/levelUpBtn")};
       },
       [&] { tapAndWait("HeroInfo/levelUpPanel/levelUpBtn"); }, "hero/level_up", "SERVER_lack_magicite"},
      {"promotion", Promotable, PanelType::Promote, "HeroInfo/haveSoulText",
       [](sandbox::Call& call, int64_t amount) { record(call, Promotable).set("grade", 4).set("soul", amount); },
       [] { return hero(Promotable)->soul; },
       [&] {
         return std::vector{!lacking("HeroInfo/haveSoulText"), widget("HeroInfo/toggleParent/Promote").flag("redDot")};
       },
       [&] { tapAndWait("HeroInfo/promoteBtn"); }, "hero/promote", "SERVER_not_enough_soul"},
      {"awakening's stones", Awakening, PanelType::Awaken, "HeroInfo/awakenStoneCountText",
       [&](sandbox::Call& call, int64_t amount) { awakening(call, amount, Plenty, Plenty); },
       [] { return PlayerDataSet::playerResource()->awaken_stone; },
       [&] {
         pickMaterials();
         return std::vector{available("HeroInfo/awakenBtn"), !lacking("HeroInfo/awakenStoneCountText")};
       },
       [&] { tapAndWait("HeroInfo/awakenBtn"); }, "hero/awake", "SERVER_lack_resource"},
      {"awakening's own souls", Awakening, PanelType::Awaken, "HeroInfo/awakenHeroSoul/enumValueText",
       [&](sandbox::Call& call, int64_t amount) { awakening(call, Plenty, amount, Plenty); },
       [] { return hero(Awakening)->soul; },
       [&] {
         pickMaterials();
         return std::vector{available("HeroInfo/awakenBtn"), !lacking("HeroInfo/awakenHeroSoul/enumValueText")};
       },
       [&] { tapAndWait("HeroInfo/awakenBtn"); }, "hero/awake", "SERVER_not_enough_soul"},
      {"awakening's material", Awakening, PanelType::Awaken, "HeroInfo/slotAwakenSelect1/enumValueText",
       [&](sandbox::Call& call, int64_t amount) { awakening(call, Plenty, Plenty, amount); },
       [&] { return hero(materials.at(0))->soul; },
       [&] {
         pickMaterials();
         return std::vector{available("HeroInfo/awakenBtn"), !lacking("HeroInfo/slotAwakenSelect1/enumValueText")};
       },
       [&] { tapAndWait("HeroInfo/awakenBtn"); }, "hero/awake", "SERVER_not_enough_soul"},
      {"reveal", TopGrade, PanelType::Reveal, "HeroInfo/revealBtn/costText",
       [](sandbox::Call& call, int64_t amount) {
         record(call, TopGrade).set("reveal_level", 0);
         call.state("player_resource").set("power_star", amount);
       },
       [] { return PlayerDataSet::playerResource()->power_star; },
       [&] { return std::vector{available("HeroInfo/revealBtn")}; }, [&] { tapAndWait("HeroInfo/revealBtn"); },
       "hero/reveal", "SERVER_lack_resource"},
  };
  open(Awakening, PanelType::Awaken);
  materials = offeredMaterials();
  tapAndWait("HeroInfo/closeBtn");

  for (const auto& c : cases) {
    // The price as the panel shows it with plenty held.
    edit([&](sandbox::Call& call) { c.hold(call, 10 * Plenty); });
    open(c.heroId, c.panel);
    const double price = amountIn(textOf(c.priceText));
    ASSERT_GT(price, 0) << c.name;
    tapAndWait("HeroInfo/closeBtn");
    for (const double extra : {-1.0, 0.0, 7.0}) {
      SCOPED_TRACE(fmt::format("{}, {:+} over its price of {}", c.name, extra, price));
      const auto sentBefore = sent(c.request).size();
      edit([&](sandbox::Call& call) { c.hold(call, static_cast<int64_t>(price + extra)); });
      open(c.heroId, c.panel);
      const auto looks = c.offered();
      for (size_t look = 0; look < looks.size(); ++look) EXPECT_EQ(looks[look], extra >= 0) << "look " << look;
      toasts.clear();
      c.take();
      if (extra < 0) {
        EXPECT_THAT(toasts, ElementsAre(Locale::get(c.refusal)));
        EXPECT_EQ(sent(c.request).size(), sentBefore);
      } else {
        EXPECT_EQ(sent(c.request).size(), sentBefore + 1);
        EXPECT_EQ(c.held(), extra);
      }
      closeResult();
      tapAndWait("HeroInfo/closeBtn");
    }
  }
}

// The step that reaches the top grade, awakening or reveal level is taken; at
// the top the panel offers nothing more and asks the server for nothing.
TEST_F(HeroScreens, TheLastStepIsTakenAndTheTopAsksForNothing) {
  CombatMain::combatTestMode = true;
  open(TopGrade, PanelType::Awaken);
  const auto materials = offeredMaterials();
  tapAndWait("HeroInfo/closeBtn");
  struct Case {
    const char* name;
    int heroId;
    PanelType panel;
    /// Leaves the hero `below` steps under the top, with plenty to pay for a
    /// step.
    std::function<void(sandbox::Call&, int below)> setUp;
    std::string button, request;
    /// What a tap at the top says, or empty when the button is gone.
    const char* topRefusal;
  };
  const Case cases[] = {
      {"grade", Promotable, PanelType::Promote,
       [](sandbox::Call& call, int below) {
         record(call, Promotable).set("grade", HeroDataSet::maxGrade() - below).set("soul", 100000);
       },
       "HeroInfo/promoteBtn", "hero/promote", "SERVER_already_max_grade"},
      {"awakening", TopGrade, PanelType::Awaken,
       [&](sandbox::Call& call, int below) {
         record(call, TopGrade).set("awake", HeroDataSet::MaxAwake() - below);
         for (Json& hero : call.state("hero").editElements()) hero.set("soul", 100000);
         call.state("player_resource").set("awaken_stone", 100000);
       },
       "HeroInfo/awakenBtn", "hero/awake", ""},
      {"reveal", TopGrade, PanelType::Reveal,
       [](sandbox::Call& call, int below) {
         record(call, TopGrade).set("awake", HeroDataSet::MaxAwake()).set("reveal_level", SlotReveal::MaxLevel - below);
         call.state("player_resource").set("power_star", 100);
       },
       "HeroInfo/revealBtn", "hero/reveal", "SERVER_reveal_max_level"},
  };
  for (const auto& c : cases) {
    for (const int below : {1, 0}) {
      SCOPED_TRACE(fmt::format("{}, {} below the top", c.name, below));
      const auto sentBefore = sent(c.request).size();
      edit([&](sandbox::Call& call) { c.setUp(call, below); });
      open(c.heroId, c.panel);
      toasts.clear();
      if (below == 0 && *c.topRefusal == 0) {
        EXPECT_FALSE(driver.canTap(c.button));
      } else {
        if (c.panel == PanelType::Awaken) pick(materials);
        tapAndWait(c.button);
      }
      if (below == 0) {
        if (*c.topRefusal != 0) EXPECT_THAT(toasts, ElementsAre(Locale::get(c.topRefusal)));
        EXPECT_EQ(sent(c.request).size(), sentBefore);
      } else {
        EXPECT_EQ(sent(c.request).size(), sentBefore + 1);
      }
      closeResult();
      tapAndWait("HeroInfo/closeBtn");
    }
  }
}

// The reveal tab shows a star, and ten more levels of limit, for each grade and
// awakening, up to ten and a hundred; its material picker offers knights of the
// same attribute from three stars.
TEST_F(HeroScreens, TheRevealLimitHasAStarForEachGradeAndAwakeningUpToTen) {
  for (const auto& [grade, awake, stars] : {std::tuple{1, 0, 1}, {3, 2, 5}, {5, 4, 9}, {5, 5, 10}}) {
    edit([&](sandbox::Call& call) { record(call, TopGrade).set("grade", grade).set("awake", awake); });
    open(TopGrade, PanelType::Reveal);
    EXPECT_EQ(widget("HeroInfo/starList").number("count"), stars) << grade << "+" << awake;
    EXPECT_EQ(textOf("HeroInfo/maxPercentText"), std::to_string(stars * 10)) << grade << "+" << awake;
    EXPECT_EQ(textOf("HeroInfo/slotReveal/limitValue"), std::to_string(stars * 10)) << grade << "+" << awake;
    tapAndWait("HeroInfo/closeBtn");
  }
}

// A knight's card and his promotion tab show a dot from exactly the souls that
// his promotion takes; the captain's card and tab from exactly the pure souls
// of his, and his card and trait button while a pure star is left to spend.
TEST_F(HeroScreens, TheDotsOfAPromotionComeAtExactlyItsPrice) {
  CombatMain::combatTestMode = true;
  CSave::SetBool(PlayerCaptainPreset::ATTRIBUTE_NOTICE_KEY, false);
  const int knightPrice = HeroDataSet::getHeroGradeModel(4)->soul_next;
  const int captainPrice = CaptainDataSet::GetPromoteModel(3)->pure_soul;
  struct Case {
    const char* name;
    int cardId;
    std::function<void(sandbox::Call&, int shortBy)> setUp;
    std::function<void()> open;
    std::string dot;
  };
  const auto openCaptain = [&](const char* tab) {
    return [this, tab] {
      UIManager::show(UI::Type::CaptainInfo, PageCaptainInfoScreen::MakeParam(nullptr, 1));
      driver.wait(0.2);
      if (*tab != 0) tapAndWait(fmt::format("CaptainInfo/tabs/{}", tab));
    };
  };
  const auto captainAt = [](sandbox::Call& call, int grade, int awake, int pureStars) {
    call.state("player_captain").set("grade", grade).set("awake", awake).set("pure_star", pureStars);
    PlayerDataSet::setPlayerCaptain(call.state("player_captain"));
  };
  const Case cases[] = {
      {"knight's promotion", Promotable,
       [&](sandbox::Call& call, int shortBy) {
         record(call, Promotable).set("grade", 4).set("soul", knightPrice - shortBy);
       },
       [&] { open(Promotable); }, "HeroInfo/toggleParent/Promote"},
      {"captain's promotion", SlotHeroCard::CAPTAIN_ID,
       [&](sandbox::Call& call, int shortBy) {
         captainAt(call, 3, 0, 0);
         call.state("player_resource").set("pure_soul", captainPrice - shortBy);
       },
       openCaptain(""), "CaptainInfo/tabs/Promote"},
      {"captain's pure stars", SlotHeroCard::CAPTAIN_ID,
       [&](sandbox::Call& call, int shortBy) {
         // The preset spends what it spends; one star more than that is one to
         // spend.
         const int spent = CaptainDataSet::GetPlayerPreset(1)->GetTotalTraitPureStar();
         captainAt(call, HeroDataSet::maxGrade(), 1, spent + 1 - shortBy);
         call.state("player_resource").set("pure_soul", 0);
       },
       openCaptain(""), "CaptainInfo/traitBtn"},
  };
  for (const auto& c : cases) {
    for (const int shortBy : {1, 0}) {
      SCOPED_TRACE(fmt::format("{}, {} short", c.name, shortBy));
      edit([&](sandbox::Call& call) { c.setUp(call, shortBy); });
      HeroDataSet::GetRedDotData(Promotable)->ClearCanEquip();  // no better piece waits for him
      driver.open(UI::Type::HeroListPage);
      auto& list = widget("HeroListPage/scroll").view<RecyclingScrollList>();
      list.build<SlotHeroCard>({SlotHeroCard::MakeParam(c.cardId)});
      list.slotAt(0)->Refresh();
      EXPECT_EQ(widget("HeroListPage/scroll/0/objReddot").isActive(), shortBy == 0);
      driver.back();
      driver.wait(0.3);
      c.open();
      EXPECT_EQ(widget(c.dot).flag("redDot"), shortBy == 0);
      driver.back();
      driver.wait(0.3);
    }
  }
}

// The emblem opens on either tab from exactly its awakening, and says that it
// is locked before.
TEST_F(HeroScreens, TheEmblemOpensOnEitherTabFromExactlyItsAwakening) {
  const std::string locked = Locale::get("SERVER_emblem_is_locked");
  for (const auto& [panel, slot] : {std::pair{PanelType::LevelUp, "HeroInfo/levelUpPanel/slotEmblem"},
                                    std::pair{PanelType::Equip, "HeroInfo/equipmentPanel/slotEmblem"}}) {
    for (const int awake : {SlotEmblem::UnlockAwake - 1, SlotEmblem::UnlockAwake}) {
      edit([&](sandbox::Call& call) { record(call, TopGrade).set("awake", awake); });
      open(TopGrade, panel);
      toasts.clear();
      tapAndWait(slot);
      EXPECT_EQ(std::ranges::count(toasts, locked), awake < SlotEmblem::UnlockAwake ? 1 : 0) << slot << " at " << awake;
      for (int tries = 0; tries < 3 && !driver.canTap("HeroInfo/closeBtn"); ++tries) {
        driver.back();
        driver.wait(0.3);
      }
      tapAndWait("HeroInfo/closeBtn");
    }
  }
}

// The collection's preview explains its emblem and its pieces as a knight's own
// page does: locked in the base look, made or not in the grown look, and each
// piece with its card.
TEST_F(HeroScreens, TheCollectionPreviewExplainsItsEmblemAndItsPieces) {
  const auto heroes = HeroDataSet::getHeroList();
  const auto withEmblem = [](bool has) {
    return [has](const Ref<Hero>& hero) { return bool(EmblemDataSet::GetPlayerEmblem(hero->hero_id)) == has; };
  };
  const int bearer = (*std::ranges::find_if(heroes, withEmblem(true)))->hero_id;
  const int bare = (*std::ranges::find_if(heroes, withEmblem(false)))->hero_id;
  struct Case {
    int heroId;
    bool isGrown;
    /// The toast of a tap on the emblem, or empty for its card.
    std::string toastKey;
  };
  for (const auto& c : {Case{bearer, false, "SERVER_emblem_is_locked"}, Case{bearer, true, ""},
                        Case{bare, true, "KNIGHT.EQUIPMENT_IS_EMPTY"}}) {
    SCOPED_TRACE(fmt::format("hero {}, {}", c.heroId, c.isGrown ? "grown" : "base"));
    UIManager::show(UI::Type::HeroCollection, PageHeroCollectionScreen::MakeParam(c.heroId, HeroSamples::everyone()));
    driver.wait(0.3);
    if (ui::Toggle(widget("HeroCollection/awakenToggle")).isOn() != c.isGrown)
      tapAndWait("HeroCollection/awakenToggle");
    toasts.clear();
    tapAndWait("HeroCollection/slotEmblem");
    EXPECT_EQ(toasts, c.toastKey.empty() ? std::vector<std::string>{} : std::vector{Locale::get(c.toastKey)});
    EXPECT_EQ(UIManager::isActive(UI::Type::EmblemToastInfo), c.toastKey.empty());
    if (c.toastKey.empty()) driver.back();
    driver.wait(0.3);
    tapAndWait("HeroCollection/Weapon");
    EXPECT_TRUE(UIManager::isActive(UI::Type::HeroInfoToastEquip));
    driver.back();
    driver.wait(0.3);
    driver.back();
    driver.wait(0.3);
  }
}

// A skin not owned is not worn, and says where it comes from: the shop or an
// awakening.
TEST_F(HeroScreens, ASkinNotOwnedSaysWhereItComesFrom) {
  edit([](sandbox::Call& call) { record(call, Promotable).set("awake", 0).set("skin_list", "0").set("set_skin", 0); });
  open(Promotable);
  tapAndWait("HeroInfo/storyBtn");
  for (const auto& [slot, key] : {std::pair{1, "KNIGHT.SKIN_FROM_AWAKENING"}, std::pair{2, "KNIGHT.SKIN_FROM_SHOP"}}) {
    tapAndWait(fmt::format("HeroInfoStoryDetail/skinScroll/{}", slot));
    EXPECT_FALSE(widget("HeroInfoStoryDetail/skinEquipBtn").flag("available")) << slot;
    toasts.clear();
    tapAndWait("HeroInfoStoryDetail/skinEquipBtn");
    EXPECT_THAT(toasts, ElementsAre(Locale::get(key))) << slot;
  }
  EXPECT_THAT(sent("hero/set_skin"), IsEmpty());
}

// Automatic reveals go on while a power star is left, down to the last one, and
// stop once none is.
TEST_F(HeroScreens, AutoRevealSpendsTheLastPowerStarAndStops) {
  edit([](sandbox::Call& call) {
    record(call, TopGrade).set("reveal_level", 0);
    call.state("player_resource").set("power_star", 3);
  });
  // Each attempt fails as the client sees it: the answer says nothing of the
  // hero.
  for (int attempt = 0; attempt < 4; ++attempt) {
    driver.network().spoil("hero/reveal", [](engine::HttpReply& reply) {
      Json body = Json::parse(reply.body);
      Json response = body["response"];
      reply.body = body.set("response", response.set("reveal_hero", Json())).dump();
    });
  }
  open(TopGrade, PanelType::Reveal);
  tapAndWait("HeroInfo/revealBtn");
  tapAndWait("HeroInfoRevealResult/autoBtn");
  driver.wait(5);
  EXPECT_EQ(sent("hero/reveal").size(), 3u);
  EXPECT_EQ(PlayerDataSet::playerResource()->power_star, 0);
  EXPECT_EQ(widget("HeroInfoRevealResult/autoLooks").number("look"), 0) << "stopped";
}

// The promotion and awakening tabs show the stars of the step that they offer,
// and at the top those of the top.
TEST_F(HeroScreens, TheGrowthTabsShowTheStarsOfTheStepThatTheyOffer) {
  const int topGrade = HeroDataSet::maxGrade();
  const int topAwake = HeroDataSet::MaxAwake();
  struct Case {
    int heroId;
    PanelType panel;
    int grade, awake;
    /// The stars shown, and whether they are an awakening's.
    int stars;
    bool isAwakening;
  };
  for (const auto& c : {Case{Promotable, PanelType::Promote, 1, 0, 2, false},
                        Case{Promotable, PanelType::Promote, topGrade - 1, 0, topGrade, false},
                        Case{Promotable, PanelType::Promote, topGrade, 0, topGrade, false},
                        Case{TopGrade, PanelType::Awaken, topGrade, 0, 1, true},
                        Case{TopGrade, PanelType::Awaken, topGrade, topAwake - 1, topAwake, true},
                        Case{TopGrade, PanelType::Awaken, topGrade, topAwake, topAwake, true}}) {
    SCOPED_TRACE(fmt::format("grade {}, awakening {}", c.grade, c.awake));
    edit([&](sandbox::Call& call) { record(call, c.heroId).set("grade", c.grade).set("awake", c.awake); });
    open(c.heroId, c.panel);
    const auto stars =
        widget(c.isAwakening ? "HeroInfo/awakenPanel/nextGradeGrid" : "HeroInfo/promotePanel/nextGradeGrid");
    EXPECT_EQ(stars.number("count"), c.stars);
    EXPECT_EQ(stars.number("look"), c.isAwakening ? 1 : 0);
    tapAndWait("HeroInfo/closeBtn");
  }
}
