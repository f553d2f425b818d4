/*
 * Tests the rules of heroes, equipment, bonds, captain looks, gacha and alchemy through the static
 * accessors of their data sets. Most cases open a Session, feed in a small JSON record or change
 * one field, and then read back a derived answer such as a cost, a stat or a red dot. The data
 * sets are shared by the whole program, so the steps within a case build on each other and their
 * order matters.
 */
#include "game/data/captain/CaptainLooks.h"
#include "game/data/emblem/PlayerEmblem.h"
#include "game/data/equipment/EquipmentData.h"
#include "game/data/equipment/EquipmentView.h"
#include "game/data/equipment/PlayerEquipment.h"
#include "game/data/gacha/GachaModel.h"
#include "game/data/hero/Hero.h"
#include "game/data/hero/HeroTables.h"
#include "game/data/hero/HeroView.h"
#include "game/data/hero/PlayerSoulLink.h"
#include "game/data_set/AlchemyDataSet.h"
#include "game/data_set/CaptainDataSet.h"
#include "game/data_set/CollectionDataSet.h"
#include "game/data_set/EmblemDataSet.h"
#include "game/data_set/EquipmentDataSet.h"
#include "game/data_set/FlyIslandDataSet.h"
#include "game/data_set/GachaDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "support/Records.h"
#include "support/Session.h"

using enum Morvek::EquipRarity;

namespace {

constexpr int Marwen = 1001;
constexpr int Tovin = 1002;
constexpr int MarwensWeapon = 10011;

// Stores a weapon for Marwen and then refreshes her equip dot. The refresh has to follow the
// storing, or the dot would be reckoned without the new piece.
Ref<PlayerEquipment> holdWeapon(int tier, Morvek::EquipRarity rarity, bool isWorn) {
  const auto piece = makeRef<PlayerEquipment>(MarwensWeapon, tier, rarity);
  piece->is_equip = isWorn;
  EquipmentDataSet::SetEquipment(piece);
  EquipmentDataSet::UpdateCanEquip(Marwen);
  return piece;
}

}  // namespace

TEST(HeroDataSet, LevelUpCostsFollowTheClosedForm) {
  // A total includes the cost of its own level. Levels 0, 1 and 2 cost (level - 2)² + 100, which
  // is 104, 101 and 100, so the totals run 104, 205, 305.
  for (const auto& [level, total] :
       {std::pair{0, 104.0}, {1, 205.0}, {2, 305.0}, {18, 3401.0}, {19, 3584.97}, {20, 4135.97}}) {
    EXPECT_NEAR(HeroDataSet::GetTotalLevelUpCost(level).toDouble(), total, 0.02) << level;
  }
  // Across a block's end, and far beyond the range of an int.
  for (const int level : {399, 20'019}) {
    // The integer division raises the growth factor once every 20 levels: level 399 is the last
    // with 1.3 to the 19th power, and 20'019 the last with the 1000th.
    const double step = (std::pow(level - 2, 2) + 100) * std::pow(double{1.3f}, level / 20);
    // The ratio is compared rather than the difference, so that one tolerance suits both
    // magnitudes.
    EXPECT_NEAR(HeroDataSet::GetDiffLevelUpCost(level - 1, 1).toDouble() / step, 1, 1e-3) << level;
  }
}

TEST(HeroDataSet, LevelUpTotalsWalkedLevelByLevelAreTheTotalsSummedAnew) {
  // From within a block and from its last level, across the ends of several blocks, far beyond the range of an int.
  for (const int from : {0, 7, 19, 398, 20'017}) {
    // One object is carried along by next(), while a new one is built for each level. The 65 steps
    // cross at least three block ends from any of these starts.
    HeroDataSet::LevelUpTotals totals(from);
    for (int level = from; level < from + 65; ++level, totals.next()) {
      const BBNumber anew = HeroDataSet::LevelUpTotals(level).total();
      // Significand and exponent must match exactly, with no tolerance, so rounding may not drift
      // along the walk.
      EXPECT_EQ(std::pair(totals.total().significand, totals.total().exponent),
                std::pair(anew.significand, anew.exponent))
          << level;
    }
  }
}

TEST(HeroDataSet, TheLevelUpsThatABudgetPaysForEndAtTheFirstThatItCannot) {
  for (const auto& [level, levels] : {std::pair{1, 0}, {1, 1}, {18, 1}, {18, 2}, {39, 45}, {400, 130}, {20'010, 30}}) {
    // A budget equal to the cost still buys the last level, and the pair {1, 0} shows that the
    // cost of no levels buys none.
    const BBNumber exact = HeroDataSet::GetDiffLevelUpCost(level, levels);
    EXPECT_EQ(HeroDataSet::AffordableLevelUps(level, exact), levels) << level << " " << levels;
    const BBNumber next = HeroDataSet::GetDiffLevelUpCost(level, levels + 1);
    // Halfway to the price of one more level buys nothing extra: the answer is rounded down.
    EXPECT_EQ(HeroDataSet::AffordableLevelUps(level, (exact + next) / 2), levels) << level << " " << levels;
  }
}

TEST(HeroDataSet, AHeroKnownBySoulsKeepsThemAndOpensItsBondsWhenWon) {
  Session session;
  const auto view = recordOf<HeroView>(R"({"hero_id": 1002, "grade": 1, "stone": 3,
      "player_relationship_list": [{"relationship_id": 1, "level": 0, "available_level": 1}]})");
  // With false as the second argument the hero is only known, not won, so its bond gives no reward
  // yet, although the view lists level 1 as available.
  HeroDataSet::updateHeroByHeroView(view, false, 7);
  EXPECT_FALSE(HeroDataSet::IsActiveHero(Tovin));
  EXPECT_FALSE(CollectionDataSet::CanRewardRelationship());

  HeroDataSet::updateHeroByHeroView(view, true, 0);
  // The 3 souls in the view's stone field and the 7 given before the hero was won make 10, which
  // is enough to promote.
  EXPECT_EQ(HeroDataSet::getHero(Tovin)->soul, 10);
  EXPECT_TRUE(HeroDataSet::CanPromote(Tovin));
  EXPECT_TRUE(CollectionDataSet::CanRewardRelationship());

  // A negative change takes souls away, and one fewer is already too few for a promotion.
  HeroDataSet::updateHeroByHeroView(view, false, -1);
  EXPECT_FALSE(HeroDataSet::CanPromoteAll());

  // Added to the souls still held, this would overflow an int; the count stays at the maximum
  // instead of wrapping round to a negative one.
  HeroDataSet::updateHeroByHeroView(view, false, std::numeric_limits<int>::max());
  EXPECT_EQ(HeroDataSet::getHero(Tovin)->soul, std::numeric_limits<int>::max()) << "a count that stops at the top";
}

TEST(HeroDataSet, ASecondTableLoadLeavesNothingOfThePlayer) {
  Session session(Account::Veteran);
  // Makes sure there is a dot to clear, since the check after the reload would otherwise pass for
  // nothing.
  ASSERT_TRUE(HeroDataSet::CanCollectionReward());
  session.loadTables();
  EXPECT_TRUE(HeroDataSet::getHeroList().empty());
  EXPECT_FALSE(HeroDataSet::CanCollectionReward());
  EXPECT_TRUE(EquipmentDataSet::GetHeroPlayerEquipmentList(Marwen).empty());
  EXPECT_FALSE(CaptainDataSet::GetPlayerPreset(1));
  EXPECT_FALSE(GachaDataSet::getGachaAdjust(1));
  // A list that the second load appended to, rather than rebuilt, would be longer than the hero
  // table.
  EXPECT_EQ(CollectionDataSet::getNoneCollaborationHeroList().size(), HeroDataSet::getHeroModelList().size());

  // The only row in this table is 3, so 3 must now be the highest, whatever the tables loaded
  // before it held.
  EmblemDataSet::InitModel(Json::parse(R"({"emblem_model_set": {"reinforce": [{"reinforce": 3}]}})"));
  EXPECT_TRUE(EmblemDataSet::IsMaxReinforce(3));
}

TEST(HeroDataSet, ConversionsPastTheTableAndShortOriginListsHaveAnAnswer) {
  Session session;
  // A conversion number past the table is answered with a row, not with null.
  EXPECT_EQ(HeroDataSet::getConvertModel(99)->convert_count, HeroDataSet::maxSoulConvert() - 1);
  // Full means five origins, none of them 0: a zero in the middle counts as an open place, and a
  // short list as unfinished.
  for (const auto& [origins, isFull] :
       {std::pair{"1 2 3 4 5", true}, {"1 2 0 4 5", false}, {"1 2", false}, {"", false}}) {
    EXPECT_EQ(Bean::makeBean<PlayerSoulLink>(Json::object({{"origin_list", origins}}))->IsFull(), isFull) << origins;
  }
}

TEST(HeroDataSet, AFullMemberListNamesOnlyItsOwnHeroesWhileOneSlotNamesThemAll) {
  const auto member = [](int idx, int heroId) { return Json::object({{"idx", idx}, {"hero_id", heroId}}); };
  HeroDataSet::SetPlayerSoulLinkMember(Json::array({member(0, Marwen), member(1, Tovin)}));
  // An array replaces the set of member names with its own heroes but writes only the slots it
  // lists. Slot 0 therefore still holds Marwen, though she no longer counts as a member.
  HeroDataSet::SetPlayerSoulLinkMember(Json::array({member(1, 1003)}));
  EXPECT_EQ(HeroDataSet::GetPlayerSoulLinkMember(0)->hero_id, Marwen) << "the slot stays";
  EXPECT_FALSE(HeroDataSet::isSoulLinkMember(Marwen));
  EXPECT_TRUE(HeroDataSet::isSoulLinkMember(1003));

  // A single object fills its slot and gathers the names from all slots again: Marwen from 0, 1003
  // from 1 and Tovin from 2.
  HeroDataSet::SetPlayerSoulLinkMember(member(2, Tovin));
  for (const int heroId : {Marwen, Tovin, 1003}) EXPECT_TRUE(HeroDataSet::isSoulLinkMember(heroId)) << heroId;
  // A null value changes nothing.
  HeroDataSet::SetPlayerSoulLinkMember(Json());
  EXPECT_TRUE(HeroDataSet::isSoulLinkMember(Marwen));
}

TEST(EquipmentDataSet, TheDotAsksForAHigherTierOrABetterRarityOfTheSameTier) {
  Session session;
  holdWeapon(2, Advanced, false);
  EXPECT_TRUE(HeroDataSet::CanEquip(Marwen, Morvek::EquipPart::Weapon));
  const auto worn = holdWeapon(2, Rare, true);
  holdWeapon(1, Legendary, false);
  // Against the worn tier 2 Rare, the Advanced piece loses on rarity and the Legendary one on
  // tier, which is compared first.
  EXPECT_FALSE(HeroDataSet::CanEquipAll());
  EXPECT_EQ(HeroDataSet::getHero(Marwen)->getEquipment(Morvek::EquipPart::Weapon), worn);
  holdWeapon(2, Epic, false);
  EXPECT_TRUE(HeroDataSet::CanEquipAll());
  // The same weapon, tier and rarity as the worn piece, now marked as not worn, takes its place
  // and leaves the hero's weapon slot empty.
  holdWeapon(2, Rare, false);
  EXPECT_FALSE(HeroDataSet::getHero(Marwen)->getEquipment(Morvek::EquipPart::Weapon));
}

TEST(EquipmentDataSet, APiecesStatsFollowItsRarityReinforcementAndCurrentCrests) {
  Session session;
  for (const auto& [rarity, stats] : {std::pair{Advanced, 1u}, {Rare, 2u}, {Epic, 3u}, {Legendary, 3u}}) {
    EXPECT_EQ(PlayerEquipment(MarwensWeapon, 1, rarity).GetEquipmentStats().size(), stats);
  }

  // Crest 1011 is 2% attack and 1012 is 4%. A piece of this quality has three slots.
  const auto piece = recordOf<PlayerEquipment>(R"({"equipment_id": 10011, "tier": 1, "rarity": "Epic", "preset_id": 1,
      "preset_0_crest_value_prob_id_1": 1015, "preset_1_crest_value_prob_id_1": 1011, "preset_1_crest_value_prob_id_2": 1012,
      "preset_1_crest_lock_1": true, "preset_1_crest_lock_2": true})");
  // Only the current preset counts: 2% and 4% from preset 1 make 0.06, and crest 1015 of preset 0
  // adds nothing.
  EXPECT_NEAR(piece->GetCrestStats().at(StatType::Atk).toDouble(), 0.06, 1e-6);
  // Crests are indexed from 0, so this is the second one.
  EXPECT_EQ(piece->GetCrest(1).GetStatValueStr(), "4%");
  EXPECT_EQ(piece->GetCrestOrbCost(), 40);
  // Index 4 lies beyond the piece's three slots. Its lock brings the cost to 0, yet the piece is
  // not fully locked, because its third slot is still open.
  piece->crestArr[1][4].isLock = true;
  EXPECT_EQ(piece->GetCrestOrbCost(), 0);
  EXPECT_FALSE(piece->IsAllCrestLock());

  // Read before reinforce changes, because the stat is reckoned from the piece's current fields
  // and only the gain is checked.
  const float base = piece->GetEquipOwnStat().at(StatType::Atk);
  piece->reinforce = 11;
  EXPECT_NEAR(piece->GetEquipOwnStat().at(StatType::Atk) - base, 5.5 + 2.2, 1e-5);

  const auto threat = EquipmentDataSet::GetCrestRangeDataDic().at(StatType::Threat);
  // Threat crests come in two bands, -50 to -10 and 10 to 50, with nothing in between.
  EXPECT_EQ(std::tuple(threat.minValue, threat.maxUnderZero, threat.minOverZero, threat.maxValue),
            std::tuple(-50, -10, 10, 50));
  EXPECT_EQ(EquipmentDataSet::GetMaxCrestCount(5, Legendary), 5);
  EXPECT_EQ(EquipmentDataSet::GetAddCrestUnlockReinforce(5, 1), 5);
}

TEST(EquipmentDataSet, APieceOfAQualityThatTheTablesLackHasNoCrestsAndNoOwnBonus) {
  Session session;
  // Begun after the session has loaded, so the message about tier 99 comes from the lookups below.
  const LogCapture log;
  const auto piece = recordOf<PlayerEquipment>(R"({"equipment_id": 10011, "tier": 99, "rarity": "Epic"})");
  EXPECT_EQ(EquipmentDataSet::GetMaxCrestCount(99, Epic), 0);
  EXPECT_EQ(piece->GetCrestOrbCost(), 0);
  EXPECT_EQ(piece->GetEquipOwnStat().at(StatType::Atk), 0);
  EXPECT_TRUE(EquipmentData(*piece).stats().empty());
  EXPECT_TRUE(log.saw("tier 99"));
}

TEST(CollectionDataSet, BondsOnOneStatMultiply) {
  Session session;
  CollectionDataSet::SetPlayerRelationship(
      Json::parse(R"([{"relationship_id": 3, "level": 5}, {"relationship_id": 5, "level": 10}])"));
  // The factors multiply before the 1 is taken off: 1.1 * 1.2 - 1 is 0.32, where adding the
  // bonuses would give 0.30.
  EXPECT_NEAR(CollectionDataSet::GetRelationStatBonus(StatType::Atk), 1.1 * 1.2 - 1, 1e-6);
  EXPECT_EQ(CollectionDataSet::GetRelationStatBonus(StatType::CritMag), 0);
}

TEST(CaptainDataSet, ANewLookHasADotForItsGenderUntilItIsSeen) {
  using enum PlayerCaptain::Gender;
  Session session;
  // NONE asks about looks of either gender.
  EXPECT_FALSE(CaptainDataSet::isExistCustomizeRedDot(NONE));
  PlayerDataSet::GetPlayerCaptain()->hairList.push_back(202);
  EXPECT_FALSE(CaptainDataSet::isExistCustomizeRedDot(Male));
  EXPECT_TRUE(CaptainDataSet::isExistCustomizeRedDot(Female));
  // Marks only the hair as seen; the null arguments stand for the looks that are not touched.
  CaptainDataSet::SetCaptainCustomizeRedDotView(nullptr, CaptainDataSet::getHairStyleModel(202), nullptr);
  EXPECT_FALSE(CaptainDataSet::isExistCustomizeRedDot(NONE));
}

// Tiers 1 to 3 share the first frame and tiers 4 and 5 the second; anything else has none.
TEST(CaptainDataSet, EachTraitTierHasTheFrameOfItsBand) {
  // Indexed by tier, so the first and last entries are the tiers just outside 1 to 5.
  const int frames[] = {0, 1, 1, 1, 2, 2, 0};
  for (int tier = 0; tier < countOf(frames); ++tier)
    EXPECT_EQ(CaptainDataSet::GetTraitTierUIType(tier), frames[tier]) << tier;
}

TEST(GachaDataSet, TheChancesOfEveryBannerAddUpAndInactiveHeroesAreLeftOut) {
  Session session;
  for (const auto& banner : GachaDataSet::getModelList()) {
    const auto chances = valuesOf(banner->getHeroProbData());
    EXPECT_NEAR(std::reduce(chances.begin(), chances.end()), 1, 1e-5);
    EXPECT_NEAR(banner->grade1Prob() + banner->grade2Prob() + banner->grade3Prob(), 1, 1e-5);
  }
  // This must come before initModel, which leaves inactive heroes out while it builds the pools.
  HeroDataSet::getManageModel(Tovin)->is_active = false;
  const LogCapture log;
  GachaDataSet::initModel(
      Json::parse(R"({"gacha_model_set": {"gacha_hero_pool_str": "1,1001 1,1002 2,1002  3 x,1001 1,1001,7"}})"));
  // Tovin is dropped, Marwen's second entry is kept as a duplicate, and the extra field in
  // "1,1001,7" does no harm.
  EXPECT_THAT(*GachaDataSet::getHeroPoolList(1), testing::ElementsAre(Marwen, Marwen));
  // Pool 2 was named by a sound entry, so it exists, but its only hero is inactive.
  EXPECT_TRUE(GachaDataSet::getHeroPoolList(2)->empty());
  EXPECT_EQ(GachaDataSet::getHeroPoolList(3), nullptr) << "a broken entry names no pool";
  EXPECT_TRUE(log.saw("broken gacha hero pool entry"));
}

TEST(AlchemyDataSet, AnAbsentOrEmptyListLeavesTheLastResult) {
  Session session;
  AlchemyDataSet::SetAlchemyResultList(Json::parse(R"([{"equipment_id": 10011, "tier": 1}])"));
  // A different piece from the one in the list, so the loop can tell that neither null nor an
  // empty array replaces the latest result.
  AlchemyDataSet::SetAlchemyResult(Json::parse(R"({"equipment_id": 10012, "tier": 1})"));
  for (const Json& list : {Json(), Json::array()}) {
    AlchemyDataSet::SetAlchemyResultList(list);
    EXPECT_EQ(AlchemyDataSet::AlchemyResult()->equipment_id, 10012);
  }
}

TEST(AlchemyDataSet, ATierOpensAtItsFloorOfAnyIsland) {
  Session session;
  struct Case {
    int floor;
    int openTiers;
  };
  // Tiers 2 to 5 open at the tenth, twentieth, thirtieth and fortieth floors.
  for (const auto [floor, openTiers] : {Case{0, 0}, Case{1, 1}, Case{9, 1}, Case{10, 2}, Case{39, 4}, Case{40, 5}}) {
    // Only the third island has a floor, which shows that the tiers do not need progress on every
    // island.
    FlyIslandDataSet::SetPlayerFlyIsland(
        Json::object({{"stage_1", 0}, {"stage_2", 0}, {"stage_3", floor}, {"stage_4", 0}}));
    int open = 0;
    // Each open tier adds 1. At floor 39 tiers 1 to 4 are open, and at floor 0 not even the first.
    for (int tier = 1; tier <= 5; ++tier) open += AlchemyDataSet::IsTierOpen(tier);
    EXPECT_EQ(open, openTiers) << floor;
  }
}
