#include "control/ui/Notices.h"
#include "control/ui/UIManager.h"
#include "drive/Balance.h"
#include "drive/Driver.h"
#include "engine/core/Frame.h"
#include "engine/ui/Display.h"
#include "game/combat/scene/StageResourceToast.h"
#include "game/reward/ResultItemUtil.h"
#include "support/Testing.h"
#include "util/Locale.h"

namespace {

namespace Display = ui::Display;
using drive::Figure;
using drive::Holdings;
using drive::Ledger;
using testing::ElementsAre;
using testing::HasSubstr;
using Target = ResultItem::Target;

std::string priced(Target currency, int64_t amount) { return ResultItemUtil::getAmountStr(currency, amount, true); }

struct Balance : testing::Test {
  Balance() {
    page.setActive(true);
    ui::Text(page.child("count")).set(priced(Target::Cash, 30));
  }
  ~Balance() override {
    page.object().destroy();
    if (popup) popup.object().destroy();
    for (const auto& root : others) root.object().destroy();
  }

  /// The fault of the step, once its change has had its time to be shown.
  static std::optional<std::string> judged(Ledger& ledger, const Holdings& after, const Ledger::Roots& inSight = {}) {
    auto fault = ledger.end(after, inSight, true, 0);
    return fault ? fault : ledger.end(after, inSight, true, Ledger::Patience);
  }

  /// Another root in sight, gone with the test.
  ui::Node another() { return others.emplace_back(Display::canvas().instantiate("testing/Sight")); }

  /// A rewards popup with one slot of that currency, revealed.
  Ledger::Roots rewardsOf(Target currency, int64_t amount, const ui::Node& parent = Display::canvas()) {
    if (popup) popup.object().destroy();
    popup = parent.instantiate("reward/PopupRewardList");
    popup.setActive(true);
    popup.child("mailNoticeObj").setActive(false);  // as for rewards that are gained at once
    const auto slot = popup.child("scroll").instantiate("reward/SlotResultRewardAnim");
    slot.setActive(true);
    ui::Image(slot.child("iconImage")).set(ResultItemUtil::getResultItemSprite(currency));
    ui::Text(slot.child("amountText")).set(ResultItemUtil::getAmountStr(currency, amount));
    return {{"RewardList", popup}};
  }

  ui::Node page = Display::canvas().instantiate("testing/Sight");
  ui::Node popup;
  std::vector<ui::Node> others;
};

}  // namespace

TEST_F(Balance, FiguresAreReadFromInlineIconsAndItemSlotsOfCountedCurrenciesOnly) {
  EXPECT_THAT(drive::figuresIn(priced(Target::RCash, 1500) + " and " + priced(Target::Essence, 40)),
              ElementsAre(Figure{Target::RCash, 1500}, Figure{Target::Essence, 40}));
  EXPECT_THAT(drive::figuresIn(priced(Target::Mana, 40)), testing::IsEmpty()) << "the voyage earns mana all along";
  EXPECT_THAT(drive::figuresIn(page), ElementsAre(Figure{Target::Cash, 30}));
  EXPECT_THAT(drive::figuresIn(rewardsOf(Target::Essence, 2000).front().second),
              ElementsAre(Figure{Target::Essence, 2000}));
  // A price in a currency pill, as a confirmation shows it.
  const auto confirmation = Display::canvas().instantiate("guild/PopupGuildNameConfirm");
  confirmation.setActive(true);
  ui::Image(confirmation.child("cashEnumObj/iconImage")).set(ResultItemUtil::getResultItemSmallSprite(Target::Cash));
  ui::Text(confirmation.child("cashEnumObj/valueText")).set("500");
  EXPECT_THAT(drive::figuresIn(confirmation), ElementsAre(Figure{Target::Cash, 500}));
  confirmation.object().destroy();
}

// A step may pay the price on what it pressed, or gain what a claim's button shows, and gain what the rewards popup
// that it opened shows; any other change is a fault that names the step, the currency, the change and what was shown.
TEST_F(Balance, AChangeThatTheStepsPriceAndRewardsDoNotAddUpToIsAFault) {
  struct Case {
    int64_t cashAfter, essenceAfter;
    int64_t shownEssence;  // in the rewards popup, none for 0
    bool isFault;
  };
  // The button's figure is a price, or what a claim pays.
  const Case cases[] = {{70, 0, 0, false},    {100, 0, 0, false},     {130, 0, 0, false},
                        {40, 0, 0, true},     {160, 0, 0, true},      {70, 100, 100, false},
                        {70, 200, 100, true}, {100, 100, 100, false}, {70, 0, 100, true}};
  for (const auto& [cashAfter, essenceAfter, shownEssence, isFault] : cases) {
    Ledger ledger;
    ledger.begin("a tap on Shop/buyBtn", {{Target::Cash, 100}, {Target::Essence, 0}}, {}, page);
    const auto inSight = shownEssence > 0 ? rewardsOf(Target::Essence, shownEssence) : Ledger::Roots();
    const Holdings after{{Target::Cash, cashAfter}, {Target::Essence, essenceAfter}};
    // A change is judged once its figures have had their time to come.
    auto fault = ledger.end(after, inSight, true, 0);
    if (!fault) fault = ledger.end(after, inSight, true, Ledger::Patience);
    EXPECT_EQ(fault.has_value(), isFault) << cashAfter << " diamonds, " << essenceAfter << " essence";
    if (fault && cashAfter == 40) {
      EXPECT_THAT(*fault, HasSubstr("a tap on Shop/buyBtn"));
      EXPECT_THAT(*fault, HasSubstr("Diamonds -60 (100 to 40)"));
      EXPECT_THAT(*fault, HasSubstr("figure 30 Diamonds at a tap on Shop/buyBtn"));
    }
  }
}

// The reply and its rewards popup come a few frames after the tap, or once the rewards popup that is up closes: a
// change is judged once the step has settled and its figures are in sight, or once they have had their time to come
// after it settled.
TEST_F(Balance, AChangeWaitsForItsFiguresUntilItsPatienceRunsOut) {
  Ledger ledger;
  ledger.begin("a tap on Mail/claimBtn", {{Target::Cash, 100}}, {});
  EXPECT_FALSE(ledger.end({{Target::Cash, 250}}, {}, true, 0)) << "the popup is still to come";
  const auto rewards = rewardsOf(Target::Cash, 150);
  EXPECT_FALSE(ledger.end({{Target::Cash, 250}}, rewards, false, 1)) << "not settled";
  EXPECT_FALSE(ledger.end({{Target::Cash, 250}}, rewards, true, 2));
  EXPECT_EQ(ledger.end({{Target::Cash, 250}}, rewards, true, 20).value_or("closed"), "closed");

  ledger.begin("a tap on nothing", {{Target::Cash, 250}}, {});
  EXPECT_FALSE(ledger.end({{Target::Cash, 260}}, {}, false, 10));
  EXPECT_FALSE(ledger.end({{Target::Cash, 260}}, {}, false, 10 + 2 * Ledger::Patience)) << "rewards still to come";
  EXPECT_FALSE(ledger.end({{Target::Cash, 260}}, {}, true, 40));
  const auto fault = ledger.end({{Target::Cash, 260}}, {}, true, 40 + Ledger::Patience);
  ASSERT_TRUE(fault);
  EXPECT_THAT(*fault, HasSubstr("Diamonds +10 (250 to 260)"));
  EXPECT_THAT(*fault, HasSubstr("shown: nothing"));
}

// A popup is shown again and again in the same root: what it showed when the step began came before, but each time
// that it comes into sight again it shows the step's own rewards.
TEST_F(Balance, ARewardsPopupCountsOnlyFromItsComingIntoSight) {
  const auto rewards = rewardsOf(Target::Cash, 150);
  Ledger ledger;
  ledger.begin("a tap on RewardList/dimBtn", {{Target::Cash, 100}}, rewards);
  EXPECT_FALSE(ledger.end({{Target::Cash, 100}}, rewards, true, 0)) << "the popup of a step before";

  ledger.begin("a tap on RewardList/closeBtn", {{Target::Cash, 100}}, rewards);
  EXPECT_FALSE(ledger.end({{Target::Cash, 100}}, {}, true, 0));
  ledger.begin("a tap on Mail/claimBtn", {{Target::Cash, 100}}, {});
  EXPECT_FALSE(ledger.end({{Target::Cash, 250}}, rewards, true, 1));
  EXPECT_EQ(ledger.end({{Target::Cash, 250}}, rewards, true, 20).value_or("closed"), "closed");

  // Opened again while it is up, it shows the new rewards in place of the old.
  ledger.begin("a tap on MileageRoulette/multiBtn", {{Target::Cash, 250}}, rewards);
  ui::Text(popup.child("scroll").children().front().child("amountText")).set("300");
  EXPECT_FALSE(ledger.end({{Target::Cash, 550}}, rewards, true, 0));
  EXPECT_EQ(ledger.end({{Target::Cash, 550}}, rewards, true, 20).value_or("closed"), "closed");
}

// A rewards popup that says its rewards wait in the mailbox shows no gain; one that does not say so has them gained,
// and a gain that it shows but that never came is named with the fault.
TEST_F(Balance, WhatARewardsPopupSaysWaitsInTheMailboxIsNoGain) {
  struct Case {
    bool saysMailbox;
    int64_t essenceAfter;
    bool isFault;
  };
  const Case cases[] = {{true, 0, false}, {true, 40, true}, {false, 40, false}, {false, 0, true}};
  for (const auto& [saysMailbox, essenceAfter, isFault] : cases) {
    const auto inSight = rewardsOf(Target::Essence, 40);
    popup.child("mailNoticeObj").setActive(saysMailbox);
    Ledger ledger;
    ledger.begin("a tap on PopupSeasonalEvent/getRewardBtn", {{Target::Essence, 0}}, {});
    const Holdings after{{Target::Essence, essenceAfter}};
    auto fault = ledger.end(after, inSight, true, 0);
    if (!fault) fault = ledger.end(after, inSight, true, Ledger::Patience);
    EXPECT_EQ(fault.has_value(), isFault) << saysMailbox << " " << essenceAfter;
    if (fault && essenceAfter == 0) EXPECT_THAT(*fault, HasSubstr("Essence +0 (0 to 0)"));
  }
}

// What a search drew is revealed slot by slot on its results, and what a stage boss gave on the level-up that it
// brings: both show the gains as a rewards popup does. A screen that only tells what an item is shows none.
TEST_F(Balance, TheResultsOfASearchAndALevelUpShowWhatTheyGave) {
  struct Case {
    const char* screen;
    const char* layout;
    const char* slot;
    bool isFault;
  };
  const Case cases[] = {{"RaidSearchResult", "raid/PageRaidSearchResult", "result0", false},
                        {"ReturnLevelUp", "voyage/PopupReturnLevelUp", "essenceSlot", false},
                        {"RewardInfo", "raid/PageRaidSearchResult", "result0", true}};
  for (const auto& [screen, layout, slotName, isFault] : cases) {
    const auto shown = others.emplace_back(Display::canvas().instantiate(layout));
    shown.setActive(true);
    const auto slot = shown.find(slotName);
    slot.setActive(true);
    ui::Image(slot.child("iconImage")).set(ResultItemUtil::getResultItemSprite(Target::Essence));
    ui::Text(slot.child("amountText")).set("20");
    Ledger ledger;
    ledger.begin("a tap on the confirmation", {{Target::Cash, 100}, {Target::Essence, 0}}, {}, page);
    const Ledger::Roots inSight{{screen, shown}};
    const Holdings after{{Target::Cash, 70}, {Target::Essence, 20}};
    auto fault = ledger.end(after, inSight, true, 0);
    if (!fault) fault = ledger.end(after, inSight, true, Ledger::Patience);
    EXPECT_EQ(fault.has_value(), isFault) << "20 essence shown on " << screen;
  }
}

/// The field's gains, told to a ledger as the driver tells its own, with the stage's interface in its layer.
struct FieldGains : Balance {
  FieldGains() {
    field.setActive(true);
    field.view<StageResourceToast>();
    field.centerOn({360, 640});
  }
  ~FieldGains() override {
    StageResourceToast::onPlay().remove(risingListener);
    UIManager::onToastShown().remove(toastListener);
    UIManager::clearNotices();
    field.object().destroy();
    if (veil) veil.object().destroy();
  }

  /// A page over the whole screen, or none.
  void setVeiled(bool isVeiled) {
    if (!veil) veil = UIManager::layerNode(UI::Layer::Page).instantiate("testing/SightScenery");
    veil.setActive(isVeiled);
  }

  Ledger ledger;
  ui::Node field = UIManager::layerNode(UI::Layer::Top).instantiate("stage/StageResourceToast");
  ui::Node veil;
  int risingListener =
      StageResourceToast::onPlay().add([this](const ui::Node& figure) { ledger.noteFloatingFigure(figure); });
  int toastListener = UIManager::onToastShown().add([this](const ui::Node& toast) { ledger.noteToast(toast); });
};

// The diamonds of a stage won for the first time rise over the field, where no page, popup or veil is drawn over
// them, or come in a toast while the field is hidden or covered, or once it comes to be covered before they could be
// read; they are shown once either way, and a figure taken away for a toast counts for nothing.
TEST_F(FieldGains, AGainOfTheFieldIsShownOnceWhereverThePlayerIs) {
  // UnderABar: won high, where the bars at the top stand over the place where they rise.
  enum class Field { InSight, Hidden, Covered, UnderABar, CoveredAsTheyRise, CoveredOnceRead };
  struct Case {
    Field field;
    int64_t gained;
  };
  std::vector<Case> cases;
  for (const Field where : {Field::InSight, Field::Hidden, Field::Covered, Field::UnderABar, Field::CoveredAsTheyRise,
                            Field::CoveredOnceRead}) {
    for (const int64_t gained : {50, 100}) cases.push_back({where, gained});
  }
  const auto bar = UIManager::layerNode(UI::Layer::UserInfo).instantiate("testing/Plates");
  for (const auto& [where, gained] : cases) {
    SCOPED_TRACE(fmt::format("{} {}", static_cast<int>(where), gained));
    UIManager::clearNotices();
    field.child("cash").setActive(false);
    field.setActive(where != Field::Hidden);
    setVeiled(where == Field::Covered);
    bar.setActive(where == Field::UnderABar);
    field.centerOn({360, where == Field::UnderABar ? 200.f : 640.f});
    ledger.begin("a tap on nothing", {{Target::Cash, 100}}, {});
    StageResourceToast::PlayCashToast(BBNumber(50));
    const bool rises = where != Field::Hidden && where != Field::Covered && where != Field::UnderABar;
    EXPECT_EQ(field.child("cash").isShown(), rises);
    // Looked at as the driver looks, every few frames.
    for (int frame = 0; frame < (where == Field::CoveredOnceRead ? 7 : 1); ++frame) {
      engine::Frame::step(0.1);
      ledger.observe({});
    }
    if (where == Field::CoveredAsTheyRise || where == Field::CoveredOnceRead) {
      setVeiled(true);
      engine::Frame::step(0.1);
      EXPECT_EQ(field.child("cash").isShown(), where == Field::CoveredOnceRead) << "a toast takes the figure's place";
    }
    // Until the figure has faded.
    for (int look = 0; look < 20; ++look) {
      ledger.observe({});
      engine::Frame::step(0.1);
    }
    const Holdings after{{Target::Cash, 100 + gained}};
    auto fault = ledger.end(after, {}, true, 0);
    if (!fault) fault = ledger.end(after, {}, true, Ledger::Patience);
    EXPECT_EQ(fault.has_value(), gained != 50);
    const bool isRisen = where == Field::InSight || where == Field::CoveredOnceRead;
    if (fault) EXPECT_THAT(*fault, HasSubstr(isRisen ? "figures over the field 50 Diamonds" : "toasts 50 Diamonds"));
    if (fault && isRisen) EXPECT_THAT(*fault, testing::Not(HasSubstr("toasts")));
    if (fault && where == Field::CoveredAsTheyRise)
      EXPECT_THAT(*fault, HasSubstr("figures over the field out of sight 50 Diamonds"));
  }
  bar.object().destroy();
}

// A rewards popup or a toast under a veil, such as a page or another popup's dim drawn over it, shows nothing to the
// player: a rewards popup counts what it showed while nothing covered it, once however often it is covered and
// uncovered, and a toast counts when it came into sight.
TEST_F(FieldGains, RewardsAndToastsUnderAVeilShowNothing) {
  const auto rewards = rewardsOf(Target::Cash, 50, UIManager::layerNode(UI::Layer::Popup));
  // A toast of its own, since the game's wait while they would be covered.
  const auto toast = others.emplace_back(Display::canvas().instantiate("frame/ToastMessage"));
  ui::Text(toast.child("messageText")).set(priced(Target::Essence, 20));
  // Over both, as an overlay over the screens.
  const auto cover = others.emplace_back(Display::canvas().instantiate("testing/SightScenery"));
  // Lifted: over them as they come, and then gone. Coming: over them once they have been seen.
  enum class Veil { None, Over, Lifted, Coming };
  for (const Veil veil : {Veil::None, Veil::Over, Veil::Lifted, Veil::Coming}) {
    SCOPED_TRACE(static_cast<int>(veil));
    cover.setActive(veil == Veil::Over || veil == Veil::Lifted);
    ledger.begin("a tap on nothing", {{Target::Cash, 100}, {Target::Essence, 0}}, {});
    toast.setActive(true);
    ledger.noteToast(toast);
    ledger.observe(rewards);
    // Lifted, covered again and lifted again, and so counted twice if counted at each coming into sight.
    const std::vector<bool> coverings = veil == Veil::Lifted   ? std::vector{false, true, false}
                                        : veil == Veil::Coming ? std::vector{true}
                                                               : std::vector<bool>();
    for (const bool isCovered : coverings) {
      cover.setActive(isCovered);
      ledger.observe(rewards);
    }
    const bool isToastSeen = veil == Veil::None || veil == Veil::Coming;
    const Holdings after{{Target::Cash, 150}, {Target::Essence, isToastSeen || veil == Veil::Over ? 20 : 0}};
    auto fault = ledger.end(after, rewards, true, 0);
    if (!fault) fault = ledger.end(after, rewards, true, Ledger::Patience);
    EXPECT_EQ(fault.has_value(), veil == Veil::Over) << fault.value_or("");
    if (fault) {
      EXPECT_THAT(*fault, HasSubstr("rewards popup with no currency"));
      EXPECT_THAT(*fault, HasSubstr("toasts out of sight 20 Essence"));
    }
  }
}

// The slot shows the price and opens a choice that shows none; the charge comes when the choice, or a question that
// it opens in its place, is confirmed. The price is paid once, and stands no longer than the popups that it opened.
TEST_F(Balance, APricedControlsPriceStandsForThePopupsThatItOpensUntilItIsPaid) {
  const auto choice = another();
  const auto question = another();
  const Ledger::Roots shop{{"ShopToken", page}};
  const Ledger::Roots choosing{{"ShopToken", page}, {"ResultItemSelect", choice}};
  // The choice gives way to the question.
  const Ledger::Roots asking{{"ShopToken", page}, {"CommonPopup", question}};
  Ledger ledger;
  int64_t cash = 100;
  double now = 0;
  // One step that presses `control` in `holder`, judged once its figures have had their time to come.
  const auto step = [&](std::string_view what, int64_t cashAfter, const Ledger::Roots& before,
                        const Ledger::Roots& after, const ui::Node& control, const ui::Node& holder = {}) {
    ledger.begin(what, {{Target::Cash, cash}}, before, control, holder);
    cash = cashAfter;
    now += Ledger::Patience;
    const auto fault = ledger.end({{Target::Cash, cash}}, after, true, now);
    return fault ? fault : ledger.end({{Target::Cash, cash}}, after, true, now + Ledger::Patience);
  };

  struct Case {
    bool isPriced;
    bool asks;         // the choice opens a question, which charges
    bool closesFirst;  // the popups close before the charge
    bool isFault;
  };
  const Case cases[] = {
      {true, false, false, false}, {true, true, false, false}, {false, false, false, true}, {true, true, true, true}};
  for (const auto& [isPriced, asks, closesFirst, isFault] : cases) {
    ledger = Ledger();
    cash = 100;
    const auto slot = page.child("count");
    ui::Text(slot).set(isPriced ? priced(Target::Cash, 30) : "Knight's Letter");
    EXPECT_FALSE(step("a tap on ShopToken/count", 100, shop, choosing, slot));
    const auto* confirming = &choosing;
    if (asks) {
      EXPECT_FALSE(step("a tap on ResultItemSelect/target", 100, choosing, asking, choice.child("target"), choice));
      confirming = &asking;
    }
    if (closesFirst) {
      EXPECT_FALSE(step("the back key", 100, *confirming, shop, {}));
      confirming = &shop;
    }
    // A control on the page lies in no popup.
    const auto holder = closesFirst ? ui::Node() : confirming->back().second;
    const auto confirm = closesFirst ? page.child("target") : holder.child("target");
    // The popups may stay up after the charge, as a choice that can be made again.
    const auto fault = step("a tap on the confirmation", 70, *confirming, *confirming, confirm, holder);
    EXPECT_EQ(fault.has_value(), isFault) << "priced " << isPriced << ", asks " << asks << ", closes " << closesFirst;
    if (fault) {
      EXPECT_THAT(*fault, HasSubstr("shown: nothing"));
      continue;
    }
    EXPECT_TRUE(step("a tap on the confirmation", 40, *confirming, shop, confirm, holder)) << "a price is paid once";
  }
}

// Rewards that come into sight while a step goes on count once they were seen, though others took their place
// before the step ended: the mining board's auto digging shows each find in the rewards popup for a moment, and the
// next find in the same popup, so that a step that waits sees only the last one at its end.
TEST_F(Balance, RewardsSeenWhileAStepGoesOnCountThoughOthersTookTheirPlace) {
  for (const bool isSeen : {true, false}) {
    Ledger ledger;
    ledger.begin("a tap on nothing", {{Target::Essence, 0}, {Target::AwakenStone, 0}}, {});
    const auto inSight = rewardsOf(Target::AwakenStone, 10);
    const auto closeBtn = popup.find("closeBtn");
    closeBtn.setActive(true);
    if (isSeen) EXPECT_TRUE(ledger.observe(inSight)) << "the find of ten stones, revealed";
    // The next find, revealed in the same popup.
    closeBtn.setActive(false);
    const auto slot = popup.child("scroll").children().front();
    ui::Image(slot.child("iconImage")).set(ResultItemUtil::getResultItemSprite(Target::Essence));
    ui::Text(slot.child("amountText")).set("20");
    EXPECT_FALSE(ledger.observe(inSight)) << "being revealed";
    closeBtn.setActive(true);
    const Holdings after{{Target::Essence, 20}, {Target::AwakenStone, 10}};
    auto fault = ledger.end(after, inSight, true, 0);
    if (!fault) fault = ledger.end(after, inSight, true, Ledger::Patience);
    EXPECT_EQ(fault.has_value(), !isSeen) << (isSeen ? "the stones were seen" : "the stones were never in sight");
    if (fault) EXPECT_THAT(*fault, HasSubstr("Awakening Stone +10")) << *fault;
  }
}

// A reply lost on the way back shows nothing of what the server did, and the client holds that once a later reply
// brings the server's balances: such a change is explained by what the lost replies did, all of them or the oldest
// ones, each once; a change with no lost reply behind it, or beyond what they did, is still a fault.
TEST_F(Balance, WhatALostReplyDidIsExplainedOnceTheClientComesToHoldIt) {
  struct Case {
    std::vector<int64_t> lost;  // what lost replies did to the diamonds, oldest first
    bool pays;                  // the later step pays the price that its control shows
    int64_t cashAfter;          // of 100, once a later reply brings the server's balance
    bool isFault;
    size_t shown = 0;  // of the lost replies' changes, those that the client comes to hold
  };
  const Case cases[] = {{{-30}, false, 70, false, 1},
                        {{}, false, 70, true},
                        {{-30}, false, 40, true},
                        {{-30}, false, 130, true},
                        {{-30}, false, 100, false, 0},
                        {{-30}, true, 40, false, 1},
                        // Either the purchase failed or the loss is not shown yet; the balance that a reply brings
                        // has what the server did before.
                        {{-30}, true, 70, false, 1},
                        {{-30, -20}, false, 50, false, 2},
                        {{-30, -20}, false, 70, false, 1},
                        {{-30, -20}, false, 80, true},
                        {{+40}, false, 140, false, 1}};
  for (const auto& [lost, pays, cashAfter, isFault, shown] : cases) {
    SCOPED_TRACE(fmt::format("lost {}, pays {}, {} diamonds after", fmt::join(lost, " "), pays, cashAfter));
    Ledger ledger;
    // The purchase whose reply is lost: the game tells that the server could not be reached, and changes nothing.
    ledger.begin("a tap on Shop/buyBtn", {{Target::Cash, 100}}, {}, page);
    for (const int64_t amount : lost) ledger.noteLostReply({{Target::Cash, amount}, {Target::Essence, 0}});
    EXPECT_FALSE(judged(ledger, {{Target::Cash, 100}}));
    ledger.begin("a tap on Shop/tabs", {{Target::Cash, 100}}, {}, pays ? page : ui::Node());
    const auto fault = judged(ledger, {{Target::Cash, cashAfter}});
    EXPECT_EQ(fault.has_value(), isFault) << fault.value_or("");
    if (fault && lost.empty()) EXPECT_THAT(*fault, HasSubstr("Diamonds -30 (100 to 70)"));
    if (fault && !lost.empty()) EXPECT_THAT(*fault, HasSubstr("nothing of the lost replies' -30 Diamonds"));
    if (fault) continue;
    // The rest comes with a later reply still, and then a loss once shown explains nothing more.
    int64_t cash = cashAfter;
    for (size_t later = shown; later < lost.size(); ++later) cash += lost[later];
    ledger.begin("a tap on Shop/tabs", {{Target::Cash, cashAfter}}, {});
    EXPECT_FALSE(judged(ledger, {{Target::Cash, cash}})) << "the lost replies not shown yet";
    for (const int64_t change : {-30, 40}) {
      ledger.begin("a tap on Shop/tabs", {{Target::Cash, cash}}, {});
      EXPECT_TRUE(judged(ledger, {{Target::Cash, cash + change}})) << change;
    }
  }
}

// The request whose reply the tap loses was done on the server all the same: the tap tells what it did to the counted
// currencies, as the sandbox holds them before and after, and the client holds just that once a later reply brings
// the server's balances.
TEST(LostReply, TheTapTellsWhatTheServerDidForTheRequestWhoseReplyItLost) {
  drive::Driver driver({.veteran = true});
  driver.start();
  std::vector<Holdings> told;
  driver.network().replyLost.add([&](const Holdings& change) { told.push_back(change); });
  driver.tap("BottomMenu/recruitBtn");
  driver.expect(UI::Type::Gacha);
  const auto before = drive::holdings();
  EXPECT_EQ(drive::holdingsOn(driver.server()), before);
  driver.network().lose("gacha/pick");
  driver.tap("Gacha/multiGachaBtn");
  driver.tap("CommonPopup/yesBtn");
  driver.expect(UI::Type::SystemPopup);
  EXPECT_EQ(driver.textOf("SystemPopup/messageText"), Locale::get("SERVER_comm_error"));
  EXPECT_EQ(drive::holdings(), before) << "no reply handler ran";
  const auto lostPick = driver.network().sentTo("gacha/pick");
  ASSERT_THAT(lostPick, testing::SizeIs(1));
  EXPECT_EQ(lostPick.front().status, 0);
  ASSERT_THAT(told, ElementsAre(lostPick.front().lostChange));
  ASSERT_FALSE(lostPick.front().lostChange.empty()) << "the pick is paid for";
  EXPECT_EQ(drive::changeOf(before, drive::holdingsOn(driver.server())), lostPick.front().lostChange);
  driver.tap("SystemPopup/yesBtn");
  // The next pick's reply brings the balances, with what the lost one paid, and is itself paid the same.
  driver.tap("Gacha/multiGachaBtn");
  driver.tap("CommonPopup/yesBtn");
  driver.waitUntil([&] { return driver.canTap("GachaDirection/startBtn"); }, "the pick's show");
  Holdings twice;
  for (const auto& [currency, amount] : lostPick.front().lostChange) twice[currency] = 2 * amount;
  EXPECT_EQ(drive::changeOf(before, drive::holdings()), twice);
  EXPECT_THAT(told, testing::SizeIs(1)) << "only the lost reply is told";
}

// A reply that comes late holds the ledger open, so that the spins or claims made meanwhile are judged together: each
// pays, or a claim gains, the figure of the button that it pressed, or nothing, though the wheel's popup shows the
// other button's price as well. A rewards popup's slot shows what came, so that a tap on it names no price.
TEST_F(Balance, StepsThatOneLedgerHoldsEachPayOneOfTheirPrices) {
  const auto wheel = others.emplace_back(Display::canvas().instantiate("shop/PopupMileageRoulette"));
  wheel.setActive(true);
  ui::Text(wheel.child("confirmBtn/costText")).set(priced(Target::Mileage, 100));
  ui::Text(wheel.child("multiBtn/costText")).set(priced(Target::Mileage, 1000));
  const Ledger::Roots atTheWheel{{"MileageRoulette", wheel}};
  struct Case {
    int64_t mileageAfter;
    bool isFault;
  };
  // Three ten-spins, of 1,000 each.
  const Case cases[] = {{2000, false}, {3000, false}, {2500, true}, {1900, true}, {4000, false}};
  for (const auto& [mileageAfter, isFault] : cases) {
    Ledger ledger;
    for (int spin = 0; spin < 3; ++spin) {
      ledger.begin("a tap on MileageRoulette/multiBtn", {{Target::Mileage, 5000}}, atTheWheel, wheel.child("multiBtn"),
                   wheel);
      EXPECT_FALSE(ledger.end({{Target::Mileage, 5000}}, atTheWheel, false, spin)) << "a reply is on its way";
    }
    const Holdings after{{Target::Mileage, mileageAfter}};
    auto fault = ledger.end(after, atTheWheel, true, 10);
    if (!fault) fault = ledger.end(after, atTheWheel, true, 10 + Ledger::Patience);
    EXPECT_EQ(fault.has_value(), isFault) << mileageAfter << " mileage left";
  }
  // Three claims of a button that shows 30 diamonds, or three purchases for them.
  const Case claims[] = {{190, false}, {130, false}, {10, false}, {200, true}, {0, true}};
  for (const auto& [cashAfter, isFault] : claims) {
    Ledger ledger;
    for (int claim = 0; claim < 3; ++claim) {
      ledger.begin("a tap on Relationship/rewardBtn", {{Target::Cash, 100}}, {}, page.child("count"));
      EXPECT_FALSE(ledger.end({{Target::Cash, 100}}, {}, false, claim)) << "a reply is on its way";
    }
    const Holdings after{{Target::Cash, cashAfter}};
    auto fault = ledger.end(after, {}, true, 10);
    if (!fault) fault = ledger.end(after, {}, true, 10 + Ledger::Patience);
    EXPECT_EQ(fault.has_value(), isFault) << cashAfter << " diamonds";
  }

  auto rewards = rewardsOf(Target::Cash, 300);
  const auto slot = popup.child("scroll").children().front();
  rewards.insert(rewards.begin(), atTheWheel.front());
  Ledger ledger;
  ledger.begin("a tap on RewardList/SlotResultRewardAnim", {{Target::Cash, 1000}}, rewards, slot, popup);
  auto fault = ledger.end({{Target::Cash, 700}}, rewards, true, 0);
  if (!fault) fault = ledger.end({{Target::Cash, 700}}, rewards, true, Ledger::Patience);
  ASSERT_TRUE(fault) << "the slot's diamonds are no price";
  EXPECT_THAT(*fault, HasSubstr("Diamonds -300 (1000 to 700)"));
}
