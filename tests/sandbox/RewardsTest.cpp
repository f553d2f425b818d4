/*
 * Checks that rewards granted by the sandbox arrive in the client's own types, and that the sample
 * tables offer goods of many kinds. A route made for these tests grants whatever the request
 * names; receive sends the request and hands the reply to ResultItemUtil, the client's reader.
 * collectRewards walks content tables and gathers the rewards they name, which feeds both the test
 * that grants each of them and the one that looks at what shops sell.
 */
#include <set>

#include "base/Containers.h"
#include "base/Text.h"
#include "game/data/equipment/EquipmentView.h"
#include "game/data_set/CarryingEffectDataSet.h"
#include "game/reward/ResultItemUtil.h"
#include "support/Session.h"

namespace {

using Target = ResultItem::Target;

// Hands the request's own target, amount and id to grant. The pick_id that receive sends along is
// not read here; it stays in the call.
void grantAsAsked(sandbox::Call& call) { call.grant(call.text("target"), call.integer("amount"), call.integer("id")); }

// Defined at namespace scope so that the route exists before the first test runs; nothing refers
// to the object by name afterwards.
const sandbox::Feature giver({.routes = {{"test/grant", grantAsAsked}}});

/// What the client makes of the grant; nothing when it is refused.
RefList<ResultItem> receive(Session& session, const sandbox::Reward& reward, int pickId = 0) {
  const Form form{{"target", reward.target}, {"amount", reward.amount}, {"id", reward.id}, {"pick_id", pickId}};
  return ResultItemUtil::setResultItemList(session.ask("test/grant", form));
}

// Walks arrays and objects to any depth and adds each reward as a pair of target and id. The set
// drops repeats, so a reward named by several tables is granted once in the test below.
void collectRewards(const Json& json, std::set<std::pair<std::string, int>>& rewards) {
  if (json.isArray()) {
    for (const Json& element : json) collectRewards(element, rewards);
  }
  if (!json.isObject()) return;
  for (const auto& [column, value] : json.members()) {
    // The id's column is found from the name of the type's column: reward_type_2 leads to
    // reward_id_2, and reward_target to reward_id. A name that comes out unchanged is no reward
    // column.
    const auto idColumn =
        text::replaceAll(text::replaceAll(column, "reward_type", "reward_id"), "reward_target", "reward_id");
    // Empty and "None" targets mark rows without a reward and are left out. A missing id counts as
    // 0.
    if (idColumn != column && value != "" && value != "None") rewards.emplace(value.text(), json[idColumn].asInt(0));
    collectRewards(value, rewards);
  }
}

TEST(SandboxRewards, EveryRewardThatATableNamesReachesTheClient) {
  Session session;
  std::set<std::pair<std::string, int>> named;
  const auto& content = sandbox::Content::sample();
  for (const auto& key : content.tableKeys()) collectRewards(content.table(key), named);
  // Without a lower bound the loop below would pass on an empty set and prove nothing.
  ASSERT_GT(named.size(), 20u);

  // A pick box needs the player's choice; the next test opens each kind of them.
  for (const auto& [target, id] : named) {
    if (!target.starts_with("Pick")) EXPECT_EQ(receive(session, {target, 1, id}).size(), 1u) << target << ' ' << id;
  }
}

TEST(SandboxRewards, APickBoxGivesWhatWasChosenAndNothingOffItsList) {
  Session session;
  // Each box is listed with a choice it offers and one it does not. 1002 is offered by PickHero
  // but not by PickHeroCondition, so a list mixed up between the two would show.
  const struct {
    const char* box;
    int offered, notOffered;
    Target yield;
  } cases[] = {{"PickHero", 1002, 1005, Target::Hero},
               {"PickHeroCondition", 1048, 1002, Target::Hero},
               {"PickSoul", 1003, 1005, Target::HeroSoul},
               {"PickSoulCondition", 1002, 1048, Target::HeroSoul},
               {"PickFamiliarSoul", 2, 3, Target::FamiliarSoul},
               {"PickEquipment", 2, 4, Target::Equipment},
               {"PickEquipmentCondition", 10481, 10482, Target::Equipment}};
  for (const auto& [box, offered, notOffered, yield] : cases) {
    SCOPED_TRACE(box);
    EXPECT_TRUE(receive(session, {box, 1, 1}, notOffered).empty());
    const auto item = receive(session, {box, 1, 1}, offered).at(0);
    EXPECT_EQ(item->target, yield);
    if (yield != Target::Equipment) {
      EXPECT_EQ(item->reward_id, offered);
    } else {
      // Equipment is told by its view and not by reward_id. In PickEquipment the choice 2 yields
      // equipment 10012, while in PickEquipmentCondition the choice is itself the id of the
      // equipment.
      EXPECT_EQ(item->equipmentView->equipment_id, offered == 2 ? 10012 : offered);
    }
  }
}

TEST(SandboxRewards, EachRandomBoxIsDrawnByItself) {
  Session session;
  constexpr int Count = 20;
  for (const auto box : {"RandomHero", "RandomHeroCondition", "RandomResource", "RandomEquipment",
                         "RandomEquipmentCondition", "RandomFamiliarCondition"}) {
    std::set<std::pair<Target, int>> kinds;
    // Twenty boxes are opened in one grant. A single draw multiplied by twenty would give one
    // kind, so more than one kind shows separate draws.
    const auto items = receive(session, {box, Count, 1});
    for (const auto& item : items) {
      kinds.emplace(item->target, item->equipmentView ? item->equipmentView->equipment_id : item->reward_id);
      EXPECT_TRUE(!item->equipmentView || item->equipmentView->tier <= 3) << "a tier without weight";
    }
    EXPECT_EQ(countOf(items), Count) << box;
    EXPECT_GT(kinds.size(), 1u) << box;
  }
}

TEST(SandboxRewards, ANewHeroBringsItsCarryingEffectsAtOnce) {
  Session session;
  // Counts go into a map by id, so that two states compare equal whatever the order of the list.
  const auto counts = [] {
    std::map<int, int> byId;
    for (const auto& effect : CarryingEffectDataSet::GetPlayerCarryingEffectList())
      byId[effect->carrying_effect_id] = effect->count;
    return byId;
  };
  const auto before = counts();
  for (const int heroId : {1048, 1047, 1048}) receive(session, {"Hero", 1, heroId});
  const auto after = counts();
  // Loading the player anew replaces what the grants left on the client. Equal counts before and
  // after mean that the replies to the grants had already brought the effects up to date.
  session.loadPlayer();
  EXPECT_NE(after, before);
  EXPECT_EQ(after, counts());
}

// Each way in which the screens name and draw a kind of goods is walked by the sample: some shop sells one of each.
TEST(SandboxRewards, SomeShopSellsOneOfEachKindOfGoodsThatTheScreensDrawAWayOfTheirOwn) {
  const auto& content = sandbox::Content::sample();
  std::set<std::pair<std::string, int>> sold;
  // Each pair names a table and the list in it that holds goods for sale. The rest of these tables
  // is not searched, so a reward given elsewhere does not count as sold.
  for (const auto& [key, list] :
       std::initializer_list<std::pair<std::string_view, std::string_view>>{{"shop", "shop_token_model"},
                                                                            {"shop", "shop_skin_item_model"},
                                                                            {"shop", "shop_in_app_product_model"},
                                                                            {"shop", "shop_in_app_product_item_model"},
                                                                            {"gvg", "shop"},
                                                                            {"holiday_event", "shop_model"},
                                                                            {"event", "seasonal_shop_model"},
                                                                            {"event", "dungeon_shop_model"},
                                                                            {"event", "short_shop_model"}}) {
    collectRewards(content.table(key)[list], sold);
  }
  // Compares the target alone; which id is sold does not matter.
  const auto isSold = [&](std::string_view target) {
    return std::ranges::any_of(sold, [&](const auto& reward) { return reward.first == target; });
  };
  // One target sold out of a row is enough for its kind. When goods leave a shop, the test fails
  // with the name of the kind that no listed shop covers any more.
  const struct {
    const char* kind;
    std::vector<std::string_view> targets;
  } kinds[] = {
      {"goods counted in whole numbers", {"Cash", "GachaTicket", "Essence"}},
      {"goods counted in big numbers", {"Magicite", "FamiliarMagicite"}},
      {"a box to choose from", {"PickHero", "PickSoul", "PickEquipment", "PickFamiliarSoul"}},
      {"a box drawn at random", {"RandomHero", "RandomResource", "RandomEquipment", "RandomEquipmentCondition"}},
      {"a knight", {"Hero"}},
      {"a knight's souls", {"HeroSoul"}},
      {"a knight's costume", {"HeroSkin"}},
      {"a captain's costume", {"CaptainSkin"}},
      {"a captain's look", {"CaptainHair", "CaptainFace", "CaptainColor"}},
      {"a captain's gear", {"CaptainEquipment"}},
      {"a ship", {"Velkor"}},
      {"a familiar", {"Familiar"}},
      {"a familiar's souls", {"FamiliarSoul"}},
      {"a set of buffs", {"PlayerBuffSet"}},
  };
  for (const auto& [kind, targets] : kinds) EXPECT_TRUE(std::ranges::any_of(targets, isSold)) << kind;
}

}  // namespace
