/*
 * Feeds JSON reward results through ResultItemUtil and checks what they change: the player's
 * stored resources, the news published through MM and the list of gains handed back. Entries
 * within a test build on the state left by earlier ones, inside one Session. The merging and text
 * tests work on items and amounts made directly, without a Session.
 */
#include <set>

#include "game/data/equipment/EquipmentView.h"
#include "game/data/event/GameEventType.h"
#include "game/data/hero/Hero.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/reward/ResultItemUtil.h"
#include "support/Session.h"
#include "util/MM.h"

namespace {

using Target = ResultItem::Target;
using namespace ResultItemUtil;

// Wraps the comma-separated entries in the "result" array; the doubled braces are fmt's escape for
// literal ones.
RefList<ResultItem> gainedFrom(std::string_view entries) {
  return setResultItemAndGetAcquireList({.json = Json::parse(fmt::format(R"({{"result": [{}]}})", entries))});
}

TEST(ResultItem, StoresTheNewStateAndPublishesOnlyGainsAsGains) {
  Session session;
  std::vector<std::string> heard;
  using enum MM::Key;
  MM::Subscriptions listening;
  for (const auto key :
       {ChangeCash, PlusCash, ChangeEssence, PlusEssence, ChangeMetal, PlusMetal, ChangeFame, ChangeMana}) {
    // Each key is listened to in both forms, without and with arguments, so a message sent either
    // way is recorded, and a key heard twice fails the comparison.
    listening.add(key, [&, key] { heard.push_back(enumName(key)); });
    listening.add(key, [&, key](const MM::Args&) { heard.push_back(enumName(key)); });
  }
  // The order matters, since the cases share one session. Cash follows the bean, 30 + 5 = 35 after
  // the consume, and the third case, which has no bean, changes nothing. Metal follows big_amount
  // instead: 100 - 30 = 70.
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {R"("Acquire", "target": "cash", "amount": 50, "bean": {"cash1": 50, "cash2": 5})", {"ChangeCash", "PlusCash"}},
      {R"("Consume", "target": "Cash", "amount": 20, "bean": {"cash1": 30, "cash2": 5})", {"ChangeCash"}},
      {R"("Acquire", "target": "Cash", "amount": 20)", {}},
      {R"("Acquire", "target": "Essence", "bean": {"essence": 9})", {"ChangeEssence", "PlusEssence"}},
      {R"("Consume", "target": "Essence", "bean": {"essence": 4, "velkor_component_metal": 6})", {"ChangeEssence"}},
      {R"("Acquire", "target": "Metal", "big_amount": "100", "bean": {})", {"ChangeMetal", "PlusMetal"}},
      {R"("Consume", "target": "Metal", "big_amount": "30", "bean": {})", {"ChangeMetal"}},
      {R"("Acquire", "target": "GuildFame", "bean": {})", {"ChangeFame"}},
      {R"("Acquire", "target": "Mana", "big_amount": "100", "bean": {})", {}},
  };
  for (const auto& [entry, news] : cases) {
    heard.clear();
    // The entry begins with the value of "type", so this prefix and the closing brace complete the
    // object.
    gainedFrom(R"({"type": )" + entry + "}");
    EXPECT_EQ(heard, news) << entry;
  }
  const auto resources = PlayerDataSet::playerResource();
  EXPECT_EQ(resources->GetResource(Target::Cash), 35);
  EXPECT_EQ(resources->GetResource(Target::Essence), 4);
  EXPECT_EQ(resources->velkor_component_metal, 6);
  EXPECT_EQ(resources->Metal(), 70);
  // A missing bean is accepted in the cases above, but one that is explicitly null throws.
  EXPECT_THROW(gainedFrom(R"({"type": "Acquire", "target": "Cash", "bean": null})"), Error);
}

TEST(ResultItem, SoulsCountBothWaysAndOnlyGainsAreListed) {
  Session session;
  const auto gained = gainedFrom(R"({"type": "Acquire", "target": "HeroSoul", "amount": 50, "bean": {"hero_id": 1005}},
                                    {"type": "Consume", "target": "HeroSoul", "amount": 30, "bean": {"hero_id": 1005}},
                                    {"type": "Acquire", "target": "Tag", "amount": 1, "bean": {"id": 3}})");
  EXPECT_EQ(mapped(gained, &ResultItem::reward_id), (std::vector{1005, 3}));
  // 50 gained less 30 spent. The list of gains leaves the spent entry out, and the name text below
  // still reports the 50 of its own entry.
  EXPECT_EQ(firstWhere(GetInventorySoulList(), [](const auto& view) { return view.id == 1005; }).amount, 20);
  EXPECT_TRUE(PlayerDataSet::getPlayer()->isHaveTag(3));
  EXPECT_EQ(getNameAmount(*gained[0]), HeroDataSet::GetName(1005) + "'s Souls x50");
}

TEST(ResultItemUtil, MergingSumsLikeWithLikeButKeepsEquipmentApart) {
  const auto piece = [] {
    auto item = MakeResultItem(Target::Equipment, 0, 1);
    item->equipmentView = makeRef<EquipmentView>();
    return item;
  };
  const RefList<ResultItem> items{MakeResultItem(Target::Cash, 0, 10), MakeResultItem(Target::Hero, 7, 1), piece(),
                                  MakeResultItem(Target::Cash, 0, 5),  MakeResultItem(Target::Hero, 8, 1), piece()};
  // The second pass catches a merge that writes into its input: had the first stored 15 in the
  // leading cash item, the second would return 20.
  for (int merging = 0; merging < 2; ++merging) {
    const auto merged = MergeResultItemList(items);
    // Cash gives 10 + 5 = 15; heroes 7 and 8 stay apart, and so do the two pieces, although they
    // are made with the same arguments.
    EXPECT_EQ(mapped(merged, &ResultItem::amount), (std::vector<int64_t>{15, 1, 1, 1, 1})) << "merged again";
  }
  EXPECT_EQ(items.front()->amount, 10) << "the list that was merged is left as it was";
}

TEST(ResultItemUtil, AmountTexts) {
  EXPECT_EQ(getAmountStr(Target::Cash, 12345), "12,345");
  EXPECT_EQ(getAmountStr(Target::Magicite, 12345), BBNumber(12345).toSimpleString());
  EXPECT_EQ(getAmountStr(Target::Mana, BBNumber(9.9)), "9");
  // The argument's type decides the scale: a BBNumber of 1234 Usdt is shown as 123.4, while the
  // plain integer on the next line is shown undivided.
  EXPECT_EQ(getAmountStr(Target::Usdt, BBNumber(1234)), BBNumber(123.4).toSimpleString());
  EXPECT_EQ(getAmountStr(Target::Usdt, 1234), BBNumber(1234).toSimpleString());
  EXPECT_EQ(GetCurrentMaxAmountStr(Target::Cash, 5, 10, 2000, true), "<sprite name=icon_resultitem_0_5_s> 10 / 2,000");
}

// The small icon, beside a count or in a price, shows the same game as the large one.
TEST(ResultItemUtil, EachMiniGamesTicketShowsItsOwnGame) {
  Session session;
  const auto differ = [](Target target, std::initializer_list<int> games) {
    // A set keeps equal layer lists once, so two games that look alike leave it smaller than the
    // list of games and fail the size check.
    std::set<std::vector<std::string>> looks;
    for (const int game : games) {
      const auto sprite = getResultItemSprite(target, game);
      EXPECT_TRUE(sprite) << enumName(target) << " " << game;
      if (!sprite) continue;
      looks.insert(sprite.drawing().layers);
      const auto small = getResultItemSmallSprite(target, game);
      // An absent small icon compares as an empty list, so it is reported as a mismatch instead of
      // being asked for a drawing.
      EXPECT_EQ(small ? small.drawing().layers : std::vector<std::string>(), sprite.drawing().layers)
          << "the small icon of " << enumName(target) << " " << game;
    }
    EXPECT_EQ(looks.size(), games.size()) << enumName(target);
  };
  using enum MiniGameType;
  // The festivals' shared missions pay the ticket of whichever game runs, 0, which looks like none of the games'.
  differ(Target::SeasonalEventMiniGameTicket, {0, int(StarMachine), int(BlueMarble), int(Roulette), int(Oven)});
  differ(Target::DungeonEventMiniGameTicket, {int(StarMachine), int(BlueMarble), int(Roulette), int(Oven)});
  differ(Target::ShortEventMiniGameTicket, {int(ShortMiniGameType::Mining), int(ShortMiniGameType::Trading)});
}

}  // namespace
