/*
 * Checks that the game's global data sets know exactly the server's tables and carry nothing from
 * one account into the next. The first test compares table keys with the sandbox's. The second
 * reduces the data sets to a map from topic to number and takes that map three times, for a new
 * account, a veteran and a new account again, each in a Session of its own. Whatever the third map
 * shows beyond the first can only have been left behind by the veteran.
 */
#include "base/Containers.h"
#include "game/data/captain/PlayerCaptain.h"
#include "game/data/player/Player.h"
#include "game/data_set/ArenaDataSet.h"
#include "game/data_set/CarryingEffectDataSet.h"
#include "game/data_set/CollectionDataSet.h"
#include "game/data_set/ContentsDataSet.h"
#include "game/data_set/EmblemDataSet.h"
#include "game/data_set/EngineCoreDataSet.h"
#include "game/data_set/EquipmentDataSet.h"
#include "game/data_set/EventDataSet.h"
#include "game/data_set/FacilityDataSet.h"
#include "game/data_set/FamiliarDataSet.h"
#include "game/data_set/GachaDataSet.h"
#include "game/data_set/GameTables.h"
#include "game/data_set/GuildBossDataSet.h"
#include "game/data_set/GuildDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/MagiciteMineDataSet.h"
#include "game/data_set/MissionDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/RaidDataSet.h"
#include "game/data_set/RankingDataSet.h"
#include "game/data_set/SoulDungeonDataSet.h"
#include "game/data_set/TowerDataSet.h"
#include "game/logic/ArenaLogic.h"
#include "game/logic/ContentsLogic.h"
#include "game/logic/GuildBossLogic.h"
#include "game/logic/RaidLogic.h"
#include "sandbox/features/Parties.h"
#include "support/Session.h"

namespace {

/// What the data sets hold of the player, by topic.
std::map<std::string, int64_t> holdings() {
  // The last hero of the veteran's party is the sample for topics that need a single hero; the
  // promotion dot is read from the hero numbered just below it.
  const int knight = sandbox::VeteranParty.back();
  // Counts, flags and amounts all become int64_t, a flag as 0 or 1, so one map comparison covers
  // every topic.
  return {
      {"stage", PlayerDataSet::getPlayerStageInfo()->GetStage()},
      {"captain", PlayerDataSet::GetPlayerCaptain()->level},
      {"titles", countOf(PlayerDataSet::getTagList())},
      {"contents", ContentsDataSet::IsContentsUnlock(ContentsModel::ContentsType::Arena)},
      {"heroes", countOf(HeroDataSet::getHeroList())},
      {"hero dots", HeroDataSet::CanPromote(knight - 1)},
      {"pieces", countOf(EquipmentDataSet::GetHeroPlayerEquipmentList(knight))},
      {"collections", countOf(EquipmentDataSet::GetPlayerEquipmentCollectionList())},
      {"bonds", CollectionDataSet::CanRewardRelationship()},
      {"emblem", bool(EmblemDataSet::GetPlayerEmblem(knight))},
      {"carrying effects", countOf(CarryingEffectDataSet::GetPlayerCarryingEffectList())},
      {"mileage", bool(GachaDataSet::getGachaAdjust(1))},
      {"cores", countOf(EngineCoreDataSet::GetEngineCoreList())},
      {"facilities", countOf(FacilityDataSet::GetFacilityList())},
      {"familiars", countOf(FamiliarDataSet::getFamiliarList())},
      {"counters", MissionDataSet::getMissionTotalCount(MissionModel::Objective::StageClearBest)},
      {"events", countOf(EventDataSet::GetEventList())},
      {"guild", bool(GuildDataSet::getGuild())},
      {"guild members", countOf(GuildDataSet::getAllGuildMembers())},
      {"guild boss", bool(GuildBossDataSet::GetGuildBossMonster())},
      {"opponents", countOf(ArenaDataSet::TargetInfoDic())},
      {"ranking", countOf(RankingDataSet::getRankingArenaList())},
      {"raids", countOf(RaidDataSet::GetMyRaidBattleInfoList())},
      {"tower", bool(TowerDataSet::getPlayerTower())},
      {"mine", bool(MagiciteMineDataSet::GetPlayerMagiciteMine())},
      {"soul dungeon", bool(SoulDungeonDataSet::playerSoulDungeon())},
  };
}

TEST(GameTables, AreExactlyTheServers) {
  // The order is free but the match is exact both ways: a table that only one side names fails the
  // test.
  EXPECT_THAT(GameTables::keys(), testing::UnorderedElementsAreArray(sandbox::Content::sample().tableKeys()));
}

TEST(GameTables, BothAccountsLoadWithoutAWarningAndLeaveNothingForTheNext) {
  // Made before the first session, so the checks at the end cover all three loads.
  LogCapture log;
  const auto holdingsOf = [](Account account, Callback<> play = {}) {
    Session session(account);
    play();
    // Settling comes before the reading, so that what the play has asked for is counted too.
    session.settle();
    const auto held = holdings();
    PlayerDataSet::LocalSaveSyncData("");  // every sandbox numbers its first account alike
    return held;
  };

  const auto newcomer = holdingsOf(Account::New);
  const auto veteran = holdingsOf(Account::Veteran, [] {
    ContentsLogic::worldmapPage({});
    ArenaLogic::ArenaPage({});
    GuildBossLogic::Page({});
    RaidLogic::Summon(false, 1, 1, {});
    EventDataSet::loadEvent();
  });
  // A topic with equal values for both accounts could not betray a leftover, so a topic added to
  // the map must differ between them.
  for (const auto& [topic, amount] : newcomer) EXPECT_NE(veteran.at(topic), amount) << topic << " proves nothing";

  // This run follows the veteran's, which is what gives the comparison its meaning.
  EXPECT_EQ(holdingsOf(Account::New), newcomer);
  EXPECT_THAT(log.warnings, testing::IsEmpty());
  EXPECT_THAT(log.errors, testing::IsEmpty());
}

}  // namespace
