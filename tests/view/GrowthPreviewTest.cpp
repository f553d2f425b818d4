#include "control/ui/UIManager.h"
#include "drive/Driver.h"
#include "game/combat/flow/CombatMain.h"
#include "game/data/captain/CaptainCombatData.h"
#include "game/data/captain/PlayerCaptain.h"
#include "game/data/hero/Hero.h"
#include "game/data/hero/HeroModel.h"
#include "game/data/hero/HeroRevealModel.h"
#include "game/data_set/CaptainDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/HeroListManager.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/screens/Hero.h"
#include "sandbox/core/Call.h"
#include "support/Screens.h"
#include "util/ZUtil.h"
#include "view/captain/PanelCaptainInfoAwaken.h"
#include "view/hero/PanelHeroInfoAwaken.h"

using testing::IsEmpty;
using UI::Type;

// A preview says what a step of growth gives, the page then shows that gain, and the result popup shows the figures
// that the page shows from then on.

namespace {

constexpr int Knight = 1001;
constexpr int CaptainLevel = 14;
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

/// "93 (+19)" and "(+19)" as (93, 19); a missing part is 0.
std::pair<double, double> valueAndGain(const std::string& text) {
  const auto open = text.find("(+");
  const auto value = text.substr(0, open == std::string::npos ? text.size() : open);
  const bool hasValue = value.find_first_not_of(' ') != std::string::npos;
  const double gain = open == std::string::npos ? 0 : numberOf(text.substr(open + 2, text.find(')', open) - open - 2));
  return {hasValue ? numberOf(value.substr(0, value.find_last_not_of(' ') + 1)) : 0, gain};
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

/// Two figures are one when they read alike to the digits that their texts show.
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

  std::optional<drive::Driver> driver;
};

}  // namespace

// Hero 1001 of a new account at level 14 has 220.53 attack, and 230.46 at level 15: the gain of the raw figures reads
// 10, while the page goes from 221 to 230.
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

TEST_F(Growing, APromotionAndAnAwakeningGiveWhatTheirPreviewsSaidAndTheirResultsShowIt) {
  start(true);
  struct Case {
    const char* name;
    std::function<void(sandbox::Call&)> setUp;
    std::function<void()> open;
    std::string screen, panel, tab;
    /// Readies and sends the step.
    std::function<void()> take;
    Type result;
  };
  // The first two heroes that each slot offers, which the veteran owns.
  const auto pickMaterials = [&]<class Slot>(std::string_view screen) {
    for (const int slot : {1, 2}) {
      auto& picker = widget(fmt::format("{}/slotAwakenSelect{}", screen, slot)).view<Slot>();
      const auto owned =
          filtered(picker.heroSoulList(), [](const auto& model) { return bool(HeroDataSet::getHero(model->id)); });
      ASSERT_GE(owned.size(), 2u) << screen;
      picker.SelectHero(owned.at(slot - 1)->id);
    }
  };
  const auto forAttack = filtered(HeroDataSet::getHeroList(), [](const auto& hero) {
    const auto reveal = HeroDataSet::getHeroRevealModel(hero->heroModel()->reveal_id);
    return reveal && reveal->revealType == StatType::Atk;
  });
  ASSERT_FALSE(forAttack.empty()) << "a knight whose hidden ability raises attack";
  const int revealed = forAttack.front()->hero_id;
  const Case cases[] = {
      {"knight's promotion",
       [&](sandbox::Call& call) {
         // Revealed past what its grade opens: the promotion opens more of it, which raises the attack of every knight.
         sandbox::editRow(call.state("hero"), "hero_id", revealed)
             ->set("grade", 3)
             .set("awake", 0)
             .set("reveal_level", 100)
             .set("soul", 100000);
       },
       [&] { openKnight(PageHeroInfoScreen::PanelType::LevelUp, revealed); }, "HeroInfo", "promotePanel",
       "HeroInfo/Promote", [&] { driver->tap("HeroInfo/promoteBtn"); }, Type::HeroInfoPromoteResult},
      {"knight's awakening",
       [](sandbox::Call& call) {
         sandbox::editRow(call.state("hero"), "hero_id", TopGrade)->set("awake", 0);
         for (Json& hero : call.state("hero").editElements()) hero.set("soul", 100000);
         call.state("player_resource").set("awaken_stone", 100000);
       },
       [&] { openKnight(PageHeroInfoScreen::PanelType::LevelUp, TopGrade); }, "HeroInfo", "awakenPanel",
       "HeroInfo/Awaken",
       [&] {
         pickMaterials.operator()<SlotAwakenSelectSoul>("HeroInfo");
         driver->tap("HeroInfo/awakenBtn");
       },
       Type::HeroInfoAwakenResult},
      {"captain's promotion",
       [](sandbox::Call& call) {
         call.state("player_captain").set("grade", 3).set("clear_promote_battle", 3);
         call.state("player_resource").set("pure_soul", 100000);
       },
       [&] { openCaptain(); }, "CaptainInfo", "promotePlace", "CaptainInfo/tabs/Promote",
       [&] { driver->tap("CaptainInfo/promoteBtn"); }, Type::CaptainPromoteResult},
      {"captain's awakening",
       [](sandbox::Call& call) {
         call.state("player_captain").set("grade", 5).set("awake", 0);
         call.state("player_resource").set("pure_soul", 100000).set("awaken_stone", 100000);
         for (Json& hero : call.state("hero").editElements()) hero.set("soul", 100000);
       },
       [&] { openCaptain(); }, "CaptainInfo", "awakenPlace", "CaptainInfo/tabs/Awaken",
       [&] {
         pickMaterials.operator()<SlotCaptainAwakenSoul>("CaptainInfo");
         driver->tap("CaptainInfo/awakenBtn");
       },
       Type::CaptainInfoAwakenResult},
  };
  for (const auto& c : cases) {
    edit(c.setUp);
    c.open();
    const std::map<std::string, std::string> lines{{"atkStat", "Atk"}, {"hpStat", "MaxHp"}};
    const auto pageFigure = [&](const std::string& stat) {
      return valueAndGain(textOf(fmt::format("{}/levelUpPanel/{}/valueText", c.screen, stat))).first;
    };
    std::map<std::string, double> before;
    for (const auto& [stat, line] : lines) before[stat] = pageFigure(stat);

    driver->tap(c.tab);
    driver->wait(0.2);
    std::map<std::string, std::pair<double, double>> told;
    for (const auto& [stat, line] : lines)
      told[stat] = valueAndGain(textOf(fmt::format("{}/{}/stats/{}/valueText", c.screen, c.panel, line)));
    c.take();
    driver->expect(c.result);
    const auto resultName = enumName(c.result);
    std::map<std::string, double> shown;
    for (const auto& [stat, line] : lines)
      shown[stat] = valueAndGain(textOf(fmt::format("{}/stats/{}/valueText", resultName, line))).first;
    driver->tap(resultName + "/closeBtn");
    driver->wait(0.3);
    driver->tap(c.screen + "/LevelUp");
    driver->wait(0.2);
    for (const auto& [stat, line] : lines) {
      const std::string what = std::string(c.name) + " " + line;
      const double after = pageFigure(stat);
      expectSameFigure(told[stat].first, after, what + ": the preview's figure");
      expectSameFigure(told[stat].second, after - before[stat], what + ": the preview's gain");
      expectSameFigure(shown[stat], after, what + ": the result's figure");
    }
    driver->back();
    driver->wait(0.3);
  }
}
