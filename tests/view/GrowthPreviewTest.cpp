#include "control/ui/UIManager.h"
#include "drive/Driver.h"
#include "drive/Newcomer.h"
#include "game/combat/flow/CombatMain.h"
#include "game/data/captain/CaptainCombatData.h"
#include "game/data/captain/PlayerCaptain.h"
#include "game/data/hero/Hero.h"
#include "game/data/hero/HeroModel.h"
#include "game/data/mission/PlayerMission.h"
#include "game/data_set/CaptainDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/MissionDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/HeroLogic.h"
#include "game/screens/Hero.h"
#include "sandbox/core/Call.h"
#include "support/Screens.h"
#include "util/CSave.h"
#include "util/Locale.h"
#include "util/ZUtil.h"
#include "view/captain/PanelCaptainInfoAwaken.h"
#include "view/hero/PanelHeroInfoAwaken.h"

using testing::IsEmpty;
using UI::Type;

// What a level, a promotion and an awakening are said to give before they are
// taken, and what is shown once they are.

namespace {

constexpr int Knight = 1001;
constexpr int CaptainLevel = 14;
// The guide's step that asks for a first promotion, paid for by the souls of the step before it.
constexpr int GuidePromotion = 25;
// Of the veteran's, at the highest grade.
constexpr int TopGrade = 1048;

/// The number that a stat text stands for: "1,234", or "50.09B" with a unit.
double numberOf(std::string text) {
  std::erase(text, ',');
  const char unit = text.empty() ? ' ' : text.back();
  const std::string units = "KMBT";
  double scale = 1;
  if (const auto place = units.find(unit); place != std::string::npos) {
    scale = std::pow(1000.0, static_cast<double>(place) + 1);
  } else if (unit >= 'a' && unit <= 'z') {
    scale = std::pow(1000.0, static_cast<double>(unit - 'a') + 5);
  }
  if (scale != 1) text.pop_back();
  return std::stod(text) * scale;
}

/// "93 (+19)", "74 → 93 (+19)" and "(+19)" as (93, 19): the figure reached and its gain; a missing part is 0.
std::pair<double, double> valueAndGain(const std::string& text) {
  const auto open = text.find("(+");
  const auto arrow = text.find("→");
  const auto from = arrow == std::string::npos ? 0 : arrow + std::string_view("→").size();
  const auto value = text.substr(from, open == std::string::npos ? std::string::npos : open - from);
  const bool hasValue = value.find_first_not_of(' ') != std::string::npos;
  const double gain = open == std::string::npos ? 0 : numberOf(text.substr(open + 2, text.find(')', open) - open - 2));
  if (!hasValue) return {0, gain};
  const auto first = value.find_first_not_of(' ');
  return {numberOf(value.substr(first, value.find_last_not_of(' ') + 1 - first)), gain};
}

/// The texts of the figures before and after the step in "74 → 93 (+19)".
std::string figureBefore(const std::string& text) { return text.substr(0, text.find(" →")); }
std::string figureAfter(const std::string& text) {
  const auto from = text.find("→ ");
  const auto start = from == std::string::npos ? 0 : from + std::string_view("→ ").size();
  return text.substr(start, text.find(" (+") - start);
}

/// The numbers after each "+" of a text, in order.
std::vector<double> gainsIn(const std::string& text) {
  std::vector<double> gains;
  for (auto plus = text.find('+'); plus != std::string::npos; plus = text.find('+', plus + 1)) {
    const auto end = text.find_first_of(" \n)", plus + 1);
    gains.push_back(numberOf(text.substr(plus + 1, end == std::string::npos ? std::string::npos : end - plus - 1)));
  }
  return gains;
}

/// Two figures are one when they read alike to the digits that their texts
/// show.
void expectSameFigure(double seen, double told, std::string_view what) {
  EXPECT_NEAR(seen, told, std::abs(told) * 1e-6 + 1e-9) << what;
}

struct Growing : testing::Test {
  ~Growing() override { EXPECT_THAT(driver->takeProblems(), IsEmpty()); }

  void start(bool veteran) {
    driver.emplace(drive::Driver::Options{.veteran = veteran});
    driver->start();
    CombatMain::combatTestMode = true;  // the voyage earns nothing meanwhile
  }

  /// Changes the account on the server, and the client's copy with it.
  void edit(const std::function<void(sandbox::Call&)>& change) {
    driver->server().run([&](sandbox::Call& call) {
      change(call);
      HeroDataSet::updateHeroList(call.state("hero"));
      PlayerDataSet::setPlayerCaptain(call.state("player_captain"));
      PlayerDataSet::SetPlayerResource(call.state("player_resource"));
    });
  }

  void openKnight(PageHeroInfoScreen::PanelType panel, int heroId = Knight) {
    UIManager::show(Type::HeroInfo, PageHeroInfoScreen::MakeParam(heroId, nullptr, false, 1, panel));
    driver->wait(0.2);
  }
  void openCaptain() {
    UIManager::show(Type::CaptainInfo, PageCaptainInfoScreen::MakeParam(nullptr, 1));
    driver->wait(0.2);
  }
  void openCaptainTab(const char* tab) {
    openCaptain();
    driver->tap(fmt::format("CaptainInfo/tabs/{}", tab));
    driver->wait(0.2);
  }

  /// Puts in each slot of the awakening open on `screen` one of the first two
  /// heroes that it offers and the veteran owns.
  template <class Slot>
  static void pickMaterials(std::string_view screen) {
    for (const int slot : {1, 2}) {
      auto& picker = widget(fmt::format("{}/slotAwakenSelect{}", screen, slot)).view<Slot>();
      const auto owned =
          filtered(picker.heroSoulList(), [](const auto& model) { return bool(HeroDataSet::getHero(model->id)); });
      ASSERT_GE(owned.size(), 2u) << screen;
      picker.SelectHero(owned.at(slot - 1)->id);
    }
  }

  std::optional<drive::Driver> driver;
};

}  // namespace

// Hero 1001 of a new account at level 14 has 220.53 attack, and 230.46 at level
// 15: the gain of the raw figures reads 10, while the page goes from 221 to
// 230.
TEST_F(Growing, ALevelUpAddsWhatItsPreviewAndItsFloatingGainSaid) {
  start(false);
  struct Case {
    const char* name;
    std::function<void(sandbox::Call&)> setUp;
    std::function<void()> open;
    std::string page;
    std::string floatingGain;
    /// What a level adds to the attack before either figure is rounded.
    std::function<BBNumber()> rawAttackGain;
  };
  const Case cases[] = {
      {"knight", [](sandbox::Call& call) { sandbox::editRow(call.state("hero"), "hero_id", Knight)->set("level", 14); },
       [&] { openKnight(PageHeroInfoScreen::PanelType::LevelUp); }, "HeroInfo/levelUpPanel",
       "HeroInfo/levelUpPanelEffect",
       [] {
         auto next = makeRef<Hero>(*HeroDataSet::getHero(Knight));
         const BBNumber now = next->GetStatValueSoulLink(StatType::Atk);
         next->level += 1;
         return next->GetStatValueSoulLink(StatType::Atk) - now;
       }},
      {"captain", [](sandbox::Call& call) { call.state("player_captain").set("level", CaptainLevel); },
       [&] { openCaptain(); }, "CaptainInfo/levelUpPanel", "CaptainInfo/levelUpPercentTextObj",
       [] {
         auto data = PlayerDataSet::captainCombatData();
         return data->CalcBaseAtk(CaptainLevel + 1) - data->CalcBaseAtk(CaptainLevel);
       }},
  };
  for (const auto& c : cases) {
    edit([&](sandbox::Call& call) {
      c.setUp(call);
      call.state("player_resource").set("magicite", 1e9);
    });
    c.open();
    const std::string stats[] = {"atkStat", "hpStat"};
    std::map<std::string, double> before, told;
    for (const auto& stat : stats) {
      before[stat] = valueAndGain(textOf(c.page + "/" + stat + "/valueText")).first;
      told[stat] = valueAndGain(textOf(c.page + "/" + stat + "/plusText")).second;
    }
    ASSERT_NE(c.rawAttackGain().toDmgString(), ZUtil::commaNotation(told["atkStat"]))
        << c.name << ": a level at which rounding the raw gain would tell another figure";
    driver->tap(c.page + "/levelUpBtn");
    const auto floating = gainsIn(textOf(c.floatingGain));
    driver->wait(0.5);
    ASSERT_EQ(floating.size(), 2u) << c.name;
    for (int index = 0; index < 2; ++index) {
      const auto& stat = stats[index];
      const double after = valueAndGain(textOf(c.page + "/" + stat + "/valueText")).first;
      expectSameFigure(after - before[stat], told[stat], std::string(c.name) + " " + stat);
      expectSameFigure(floating[index], told[stat], std::string(c.name) + " floating " + stat);
    }
    driver->back();
    driver->wait(0.3);
  }
}

// A promotion's or an awakening's preview shows the base figures at the step
// that it offers, with the gain over those of now, and the result popup shows
// the figures of the step reached: the preview's, not those of before. Back on
// the tab, those are the figures of now, from which the next step counts its
// gain: the captain's awakening raises a crew bonus that the captain shares,
// and its preview counts it.
TEST_F(Growing, AResultShowsTheFiguresThatItsPreviewGaveForTheStepReached) {
  start(true);
  struct Case {
    const char* name;
    std::function<void(sandbox::Call&)> setUp;
    std::function<void()> open;
    std::string screen, panel;
    /// Readies and sends the step.
    std::function<void()> take;
    Type result;
  };
  const Case cases[] = {
      {"knight's promotion",
       [](sandbox::Call& call) {
         sandbox::editRow(call.state("hero"), "hero_id", Knight)->set("grade", 3).set("awake", 0).set("soul", 100000);
       },
       [&] { openKnight(PageHeroInfoScreen::PanelType::Promote); }, "HeroInfo", "promotePanel",
       [&] { driver->tap("HeroInfo/promoteBtn"); }, Type::HeroInfoPromoteResult},
      {"knight's awakening",
       [](sandbox::Call& call) {
         sandbox::editRow(call.state("hero"), "hero_id", TopGrade)->set("awake", 0);
         for (Json& hero : call.state("hero").editElements()) hero.set("soul", 100000);
         call.state("player_resource").set("awaken_stone", 100000);
       },
       [&] { openKnight(PageHeroInfoScreen::PanelType::Awaken, TopGrade); }, "HeroInfo", "awakenPanel",
       [&] {
         pickMaterials<SlotAwakenSelectSoul>("HeroInfo");
         driver->tap("HeroInfo/awakenBtn");
       },
       Type::HeroInfoAwakenResult},
      {"captain's promotion",
       [](sandbox::Call& call) {
         call.state("player_captain").set("grade", 3).set("clear_promote_battle", 3);
         call.state("player_resource").set("pure_soul", 100000);
       },
       [&] { openCaptainTab("Promote"); }, "CaptainInfo", "promotePlace",
       [&] { driver->tap("CaptainInfo/promoteBtn"); }, Type::CaptainPromoteResult},
      {"captain's awakening",
       [](sandbox::Call& call) {
         call.state("player_captain").set("grade", 5).set("awake", 0);
         call.state("player_resource").set("pure_soul", 100000).set("awaken_stone", 100000);
         for (Json& hero : call.state("hero").editElements()) hero.set("soul", 100000);
       },
       [&] { openCaptainTab("Awaken"); }, "CaptainInfo", "awakenPlace",
       [&] {
         pickMaterials<SlotCaptainAwakenSoul>("CaptainInfo");
         driver->tap("CaptainInfo/awakenBtn");
       },
       Type::CaptainInfoAwakenResult},
  };
  for (const auto& c : cases) {
    edit(c.setUp);
    c.open();
    const std::string lines[] = {"Atk", "MaxHp"};
    std::map<std::string, std::string> next;
    std::map<std::string, double> now;
    for (const auto& line : lines) {
      const auto text = textOf(fmt::format("{}/{}/stats/{}/valueText", c.screen, c.panel, line));
      const auto [value, gain] = valueAndGain(text);
      ASSERT_GT(gain, 0) << c.name << " " << line << ": " << text;
      next[line] = figureAfter(text);
      now[line] = value - gain;
    }
    c.take();
    driver->expect(c.result);
    const auto resultName = enumName(c.result);
    for (const auto& line : lines) {
      const auto shown = textOf(fmt::format("{}/stats/{}/valueText", resultName, line));
      EXPECT_EQ(shown, next[line]) << c.name << " " << line;
      EXPECT_NE(numberOf(shown), now[line]) << c.name << " " << line << ": the figure of before";
    }
    driver->tap(resultName + "/closeBtn");
    driver->wait(0.3);
    for (const auto& line : lines) {
      const auto text = textOf(fmt::format("{}/{}/stats/{}/valueText", c.screen, c.panel, line));
      const auto [value, gain] = valueAndGain(text);
      // The gain is told between the figures as they read, so that the two add up.
      EXPECT_EQ(value - gain, numberOf(next[line])) << c.name << " " << line << " now: " << text;
    }
    driver->back();
    driver->wait(0.3);
  }
}

// The guide's first promotion, of a new account's second knight from one star to two: the tab then counts the next
// step's gain from the figures that the promotion showed, which its texts, each rounded on its own, put one apart.
TEST_F(Growing, AfterTheGuidesFirstPromotionTheNextGainCountsFromTheFiguresShown) {
  constexpr int GuideKnight = 1002;
  start(false);
  edit([](sandbox::Call& call) {
    if (!sandbox::editRow(call.state("hero"), "hero_id", GuideKnight)) call.grant("Hero", 1, GuideKnight);
    sandbox::editRow(call.state("hero"), "hero_id", GuideKnight)->set("grade", 1).set("soul", 1000);
  });
  openKnight(PageHeroInfoScreen::PanelType::Promote, GuideKnight);
  std::map<std::string, std::string> promised;
  for (const auto* line : {"Atk", "MaxHp"}) {
    const auto text = textOf(fmt::format("HeroInfo/promotePanel/stats/{}/valueText", line));
    promised[line] = figureAfter(text);
  }
  driver->tap("HeroInfo/promoteBtn");
  driver->expect(Type::HeroInfoPromoteResult);
  driver->tap("HeroInfoPromoteResult/closeBtn");
  driver->wait(0.3);
  for (const auto& [line, figure] : promised) {
    const auto text = textOf(fmt::format("HeroInfo/promotePanel/stats/{}/valueText", line));
    const auto [value, gain] = valueAndGain(text);
    EXPECT_EQ(value - gain, numberOf(figure)) << line;
    EXPECT_EQ(figureBefore(text), figure) << line;
  }
}

// The same on the guide's own road: a new account that follows the guide, whose souls promote the knight to whom its
// arrow leads. The tab goes on from the figures that the promotion showed, and tells them as the figures before its
// next step, so that the next grade's are not read as those reached.
TEST(GuidesFirstPromotion, TheTabGoesOnFromTheFiguresThatThePromotionShowed) {
  drive::Driver driver({});
  drive::Newcomer newcomer(driver, drive::Newcomer::Kind::Guided);
  const std::string lines[] = {"Atk", "MaxHp"};
  const auto read = [&](std::string_view screen) {
    std::map<std::string, std::string> texts;
    for (const auto& line : lines) texts[line] = textOf(fmt::format("{}/stats/{}/valueText", screen, line));
    return texts;
  };
  // What the newcomer sees as it taps: the tab before the promotion, its result, and the tab after it.
  std::map<std::string, std::string> before, result, after;
  std::string onPage;  // what the tab says of the knight's own page
  std::vector<std::string> pageAfter;
  int guideStep = 0;
  newcomer.onTap = [&](std::string_view widget) {
    if (widget == "HeroInfo/promoteBtn" && before.empty()) {
      before = read("HeroInfo/promotePanel");
      onPage = textOf("HeroInfo/promotePanel/pageFiguresText");
      guideStep = MissionDataSet::playerMissionManager()->guide_id;
    } else if (!before.empty() && result.empty() && UIManager::isActive(Type::HeroInfoPromoteResult)) {
      result = read("HeroInfoPromoteResult");
    } else if (!result.empty() && after.empty() && !UIManager::isActive(Type::HeroInfoPromoteResult) &&
               UIManager::isActive(Type::HeroInfo)) {
      after = read("HeroInfo/promotePanel");
      driver.tap("HeroInfo/toggleParent/LevelUp");
      for (const auto* stat : {"atkStat", "hpStat"})
        pageAfter.push_back(textOf(fmt::format("HeroInfo/{}/valueText", stat)));
    }
  };
  newcomer.embark();
  ASSERT_TRUE(newcomer.playUntil([&] { return !after.empty(); }, 30 * 60));
  EXPECT_EQ(guideStep, GuidePromotion);
  for (const auto& line : lines) {
    const auto promised = figureAfter(before[line]);
    EXPECT_EQ(result[line], promised) << line;
    EXPECT_EQ(figureBefore(after[line]), promised) << line << ": " << after[line];
    const auto [value, gain] = valueAndGain(after[line]);
    EXPECT_EQ(value - gain, numberOf(promised)) << line << ": " << after[line];
  }
  // The figures that the knight's page shows after the step are those that the tab said it would.
  std::vector<std::string> told;
  for (auto arrow = onPage.find("→ "); arrow != std::string::npos; arrow = onPage.find("→ ", arrow + 1)) {
    const auto start = arrow + std::string_view("→ ").size();
    told.push_back(onPage.substr(start, onPage.find(", ", start) - start));
  }
  EXPECT_EQ(told, pageAfter) << onPage;
  EXPECT_THAT(driver.takeProblems(), IsEmpty());
}

// An awakened knight at the top grade has one set of base figures: the promotion tab, which has no step left to offer,
// shows those of the awakening tab, its awakening counted.
TEST_F(Growing, ATopGradeKnightShowsOneSetOfBaseFiguresOnBothTabs) {
  start(true);
  edit([](sandbox::Call& call) { sandbox::editRow(call.state("hero"), "hero_id", TopGrade)->set("awake", 2); });
  const auto figures = [&](PageHeroInfoScreen::PanelType panel, std::string_view place) {
    openKnight(panel, TopGrade);
    std::vector<double> shown;
    for (const auto* line : {"Atk", "MaxHp"}) {
      const auto [value, gain] = valueAndGain(textOf(fmt::format("HeroInfo/{}/stats/{}/valueText", place, line)));
      shown.push_back(value - gain);
    }
    driver->back();
    driver->wait(0.3);
    return shown;
  };
  EXPECT_EQ(figures(PageHeroInfoScreen::PanelType::Promote, "promotePanel"),
            figures(PageHeroInfoScreen::PanelType::Awaken, "awakenPanel"));
}

// The level-up button of a knight and of the captain takes its other look
// exactly at the level before a party enhancement; that level, bought, plays
// the larger effect and tells of the enhancement, and the popup of many levels
// counts the enhancement in it.
TEST_F(Growing, ThePartyEnhancementIsAnnouncedExactlyAtTheLevelBeforeIt) {
  start(true);
  CSave::SetBool(HeroLogic::HERO_UNITY_KEY, false);
  struct Case {
    const char* name;
    std::function<void(sandbox::Call&, int level)> setLevel;
    std::function<void()> open;
    std::string panel, bigEffect, pageEffect;
    Type popup;
  };
  const Case cases[] = {
      {"knight",
       [](sandbox::Call& call, int level) {
         sandbox::editRow(call.state("hero"), "hero_id", Knight)->set("level", level);
       },
       [&] { openKnight(PageHeroInfoScreen::PanelType::LevelUp); }, "HeroInfo/levelUpPanel",
       "HeroInfo/levelUp20PanelEffect", "HeroInfo/levelUp20Eff", Type::HeroLevelUp},
      {"captain", [](sandbox::Call& call, int level) { call.state("player_captain").set("level", level); },
       [&] { openCaptain(); }, "CaptainInfo/levelUpPanel", "CaptainInfo/levelUp20PanelEffect",
       "CaptainInfo/levelUp20Eff", Type::CaptainInfoLevelup},
  };
  for (const auto& c : cases) {
    for (const int level : {18, 19, 20}) {
      SCOPED_TRACE(fmt::format("{} at level {}", c.name, level));
      const bool isBefore = level == 19;
      // The magicite for one level and not two.
      edit([&](sandbox::Call& call) {
        c.setLevel(call, level);
        call.state("player_resource").set("magicite", (HeroDataSet::GetDiffLevelUpCost(level, 1) * 1.5).ToString());
      });
      c.open();
      const auto button = c.panel + "/levelUpBtn";
      EXPECT_EQ(widget(button).number("look"), isBefore ? 1 : 0);
      driver->hold(button, 1.7);
      driver->expect(c.popup);
      EXPECT_FALSE(widget(enumName(c.popup) + "/confirmBtn").flag("lacking")) << "one level is paid for";
      const auto enhancement = textOf(enumName(c.popup) + "/unityText");
      EXPECT_NE(enhancement.find(isBefore ? "(+1)" : "(+0)"), std::string::npos) << enhancement;
      driver->back();
      driver->wait(0.3);
      driver->tap(button);
      driver->wait(0.3);
      EXPECT_EQ(widget(c.bigEffect).isActive(), isBefore);
      EXPECT_EQ(ui::Clip(widget(c.pageEffect)).isPlaying(), isBefore);
      EXPECT_EQ(UIManager::isActive(Type::HeroInfoPartyEnhanceNotice), isBefore);
      for (int tries = 0; tries < 3 && (UIManager::isActive(Type::HeroInfo) || UIManager::isActive(Type::CaptainInfo));
           ++tries) {
        driver->back();
        driver->wait(0.3);
      }
    }
  }
}

// An awakening's result lights a mark for each step reached, the most of them
// included, and only the first awakening tells of the skill that it brings.
TEST_F(Growing, AnAwakeningResultLightsAMarkForEachStepAndOnlyTheFirstTellsOfItsSkill) {
  start(true);
  struct Case {
    const char* name;
    int maxAwake;
    std::function<void(sandbox::Call&, int awake)> setUp;
    std::function<void()> open;
    std::string button;
    Type result;
  };
  const auto plenty = [](sandbox::Call& call) {
    for (Json& hero : call.state("hero").editElements()) hero.set("soul", 100000);
    call.state("player_resource").set("awaken_stone", 100000).set("pure_soul", 100000);
  };
  const Case cases[] = {
      {"knight", HeroDataSet::MaxAwake(),
       [&](sandbox::Call& call, int awake) {
         sandbox::editRow(call.state("hero"), "hero_id", TopGrade)->set("awake", awake);
         plenty(call);
       },
       [&] {
         openKnight(PageHeroInfoScreen::PanelType::Awaken, TopGrade);
         pickMaterials<SlotAwakenSelectSoul>("HeroInfo");
       },
       "HeroInfo/awakenBtn", Type::HeroInfoAwakenResult},
      {"captain", CaptainDataSet::MaxAwaken(),
       [&](sandbox::Call& call, int awake) {
         call.state("player_captain").set("grade", HeroDataSet::maxGrade()).set("awake", awake);
         plenty(call);
       },
       [&] {
         openCaptainTab("Awaken");
         pickMaterials<SlotCaptainAwakenSoul>("CaptainInfo");
       },
       "CaptainInfo/awakenBtn", Type::CaptainInfoAwakenResult},
  };
  for (const auto& c : cases) {
    for (const int reached : {1, c.maxAwake}) {
      SCOPED_TRACE(fmt::format("{} reaching awakening {}", c.name, reached));
      edit([&](sandbox::Call& call) { c.setUp(call, reached - 1); });
      c.open();
      driver->tap(c.button);
      driver->expect(c.result);
      driver->wait(3);  // the marks light one after another
      const auto result = enumName(c.result);
      for (int mark = 0; mark < 4; ++mark) {
        EXPECT_EQ(widget(fmt::format("{}/oldStars/star{}", result, mark)).isActive(), mark < reached - 1) << mark;
      }
      EXPECT_EQ(widget(result + "/skillObj").isShown(), reached == 1);
      driver->tap(result + "/closeBtn");
      driver->wait(0.3);
      EXPECT_EQ(driver->canTap(c.button), reached < c.maxAwake) << "the top offers no more";
      driver->back();
      driver->wait(0.3);
    }
  }
}

// The abilities on the level-up tab of a knight and of the captain light from
// exactly the grade or the awakening that opens them.
TEST_F(Growing, EachAbilityLightsFromExactlyTheStepThatOpensIt) {
  start(true);
  struct Case {
    const char* name;
    int firstGradeEffect;
    std::function<void(sandbox::Call&, int grade, int awake)> setUp;
    std::function<void()> open;
    std::string screen;
  };
  const Case cases[] = {
      {"knight", HeroModel::EFFECT_GRADE_1,
       [](sandbox::Call& call, int grade, int awake) {
         sandbox::editRow(call.state("hero"), "hero_id", TopGrade)->set("grade", grade).set("awake", awake);
       },
       [&] { openKnight(PageHeroInfoScreen::PanelType::LevelUp, TopGrade); }, "HeroInfo"},
      {"captain", 2,
       [](sandbox::Call& call, int grade, int awake) {
         call.state("player_captain").set("grade", grade).set("awake", awake);
       },
       [&] { openCaptain(); }, "CaptainInfo"},
  };
  const auto isLit = [](const std::string& path) { return widget(path).number("look") != 0; };
  for (const auto& c : cases) {
    for (const auto& [grade, awake] : {std::pair{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {5, 1}}) {
      SCOPED_TRACE(fmt::format("{} at grade {}, awakening {}", c.name, grade, awake));
      edit([&](sandbox::Call& call) { c.setUp(call, grade, awake); });
      c.open();
      for (int opensAt = c.firstGradeEffect; opensAt <= HeroDataSet::maxGrade(); ++opensAt) {
        EXPECT_EQ(isLit(fmt::format("{}/gradeEffect{}", c.screen, opensAt)), grade >= opensAt) << opensAt;
      }
      EXPECT_EQ(isLit(c.screen + "/objAwakenEffect"), awake > 0);
      driver->back();
      driver->wait(0.3);
    }
  }
}

// The awakening tab of a knight and of the captain offers the next awakening
// from exactly the top grade, and tells below it what the awakening asks; the
// captain's trials say that they are locked below it.
TEST_F(Growing, TheAwakeningTabOffersTheNextStepFromExactlyTheTopGrade) {
  start(true);
  std::vector<std::string> toasts;
  UIManager::onToast().add([&](const std::string& text) { toasts.push_back(text); });
  const int top = HeroDataSet::maxGrade();
  for (const int grade : {top - 1, top}) {
    SCOPED_TRACE(fmt::format("grade {}", grade));
    const bool isTop = grade == top;
    edit([&](sandbox::Call& call) {
      sandbox::editRow(call.state("hero"), "hero_id", TopGrade)->set("grade", grade).set("awake", 0);
      call.state("player_captain").set("grade", grade).set("awake", 0);
    });
    const auto expectOffer = [&](const std::string& screen, const std::string& panel) {
      EXPECT_EQ(textOf(fmt::format("{}/{}/nextGradeText", screen, panel)),
                Locale::get(isTop ? "KNIGHT.PROMOTE_NEXT" : "KNIGHT.AWAKENING_CONDITION"))
          << screen;
      const auto attack = textOf(fmt::format("{}/{}/stats/Atk/valueText", screen, panel));
      EXPECT_EQ(attack.find("(+") != std::string::npos, isTop) << screen << ": " << attack;
    };
    openKnight(PageHeroInfoScreen::PanelType::Awaken, TopGrade);
    expectOffer("HeroInfo", "awakenPanel");
    driver->back();
    driver->wait(0.3);
    openCaptainTab("Awaken");
    expectOffer("CaptainInfo", "awakenPlace");
    toasts.clear();
    driver->tap("CaptainInfo/awakenBattleBtn");
    driver->wait(0.3);
    const std::string locked = Locale::get("CONTENTS.CAPTAIN_GRADE_LOCKED");
    EXPECT_EQ(std::ranges::count(toasts, locked), isTop ? 0 : 1);
    if (isTop) break;  // on the way to the trials
    driver->back();
    driver->wait(0.3);
  }
}
