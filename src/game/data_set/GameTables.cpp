/*
 * Routes the downloaded static tables and then the player's own records to the data sets that keep
 * them. `keys` and `load` both work from one ordered list, which pairs a table's key with its
 * loader, while `loadPlayer` spreads a single reply over the data sets in a fixed sequence.
 * Nothing is kept here: the state lives in the data sets, so the order of calls is the main thing
 * this code has to get right. Tables come first, since a table's loader may drop the player's
 * records along with its old rows.
 */
#include "game/data_set/GameTables.h"

#include "base/Containers.h"
#include "base/Json.h"
#include "game/data/feature/FeatureTypeManager.h"
#include "game/data_set/AdvContentsDataSet.h"
#include "game/data_set/AlchemyDataSet.h"
#include "game/data_set/ArenaDataSet.h"
#include "game/data_set/AttendanceDataSet.h"
#include "game/data_set/BingoDataSet.h"
#include "game/data_set/CaptainDataSet.h"
#include "game/data_set/CarryingEffectDataSet.h"
#include "game/data_set/ChatDataSet.h"
#include "game/data_set/CollectionDataSet.h"
#include "game/data_set/ContentsDataSet.h"
#include "game/data_set/DappMissionDataSet.h"
#include "game/data_set/EmblemDataSet.h"
#include "game/data_set/EngineCoreDataSet.h"
#include "game/data_set/EngineDataSet.h"
#include "game/data_set/EquipmentDataSet.h"
#include "game/data_set/EventDataSet.h"
#include "game/data_set/FacilityDataSet.h"
#include "game/data_set/FamiliarDataSet.h"
#include "game/data_set/FlyIslandDataSet.h"
#include "game/data_set/FriendDataSet.h"
#include "game/data_set/GVGDataSet.h"
#include "game/data_set/GachaDataSet.h"
#include "game/data_set/GuildBossDataSet.h"
#include "game/data_set/GuildDataSet.h"
#include "game/data_set/GuildMissionDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/HolidayEventDataSet.h"
#include "game/data_set/IdleRewardDataSet.h"
#include "game/data_set/InAppDataSet.h"
#include "game/data_set/LaboratoryDataSet.h"
#include "game/data_set/MagiciteMineDataSet.h"
#include "game/data_set/MailDataSet.h"
#include "game/data_set/MissionDataSet.h"
#include "game/data_set/PartyDataSet.h"
#include "game/data_set/PassDataSet.h"
#include "game/data_set/PeriodMissionDataSet.h"
#include "game/data_set/PickItemDataSet.h"
#include "game/data_set/PickRandomItemDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/PushDataSet.h"
#include "game/data_set/RaidDataSet.h"
#include "game/data_set/RandomItemDataSet.h"
#include "game/data_set/RankingDataSet.h"
#include "game/data_set/RefferalDataSet.h"
#include "game/data_set/RelicDataSet.h"
#include "game/data_set/ShopDataSet.h"
#include "game/data_set/SkillDataSet.h"
#include "game/data_set/SoulDungeonDataSet.h"
#include "game/data_set/StageDataSet.h"
#include "game/data_set/StarryCoastDataSet.h"
#include "game/data_set/TowerDataSet.h"
#include "game/data_set/TrainingDataSet.h"
#include "game/data_set/VelkorComponentDataSet.h"
#include "game/data_set/VelkorDataSet.h"
#include "game/data_set/WastelandDataSet.h"
#include "game/logic/PushLogic.h"
#include "util/Log.h"

namespace GameTables {
namespace {

// One static table: the key it is asked for by, and the function that takes it. The loader is a
// plain function pointer, so it must be a free function taking just the JSON; a lambda with
// captures would not fit.
struct Table {
  std::string key;
  void (*load)(const Json&);
};

// The position in this list is the load order that `keys` reports, so a new entry belongs below
// every table its rows look up. "gacha", for example, has to follow "hero": its loader asks
// `HeroDataSet` for each hero of a pool and leaves out those it does not find, so loaded earlier
// it would end up with empty pools.
const std::vector<Table> tables = {
    // Skills come first: bosses and towers look up their group effects.
    {"skill", SkillDataSet::initModel},

    // The player and the voyage
    {"player", PlayerDataSet::initModel},
    {"stage", StageDataSet::initModel},
    {"party", PartyDataSet::InitModel},
    {"contents", ContentsDataSet::initModel},
    {"idle_reward", IdleRewardDataSet::InitModel},
    {"mission", MissionDataSet::InitModel},
    {"pick_item", PickItemDataSet::InitModel},
    {"random_item", RandomItemDataSet::InitModel},

    // Heroes and the captain
    {"hero", HeroDataSet::initModel},
    {"captain", CaptainDataSet::initModel},
    {"equipment", EquipmentDataSet::initModel},
    {"emblem", EmblemDataSet::InitModel},
    {"collection", CollectionDataSet::initModel},
    {"carrying_effect", CarryingEffectDataSet::initModel},
    {"alchemy", AlchemyDataSet::InitModel},
    {"gacha", GachaDataSet::initModel},

    // The vessel and the content modes
    {"velkor", VelkorDataSet::initModel},
    {"velkor_component", VelkorComponentDataSet::InitModel},
    {"facility", FacilityDataSet::InitModel},
    {"laboratory", LaboratoryDataSet::initModel},
    {"training", TrainingDataSet::initModel},
    {"engine", EngineDataSet::InitModel},
    {"engine_core", EngineCoreDataSet::initModel},
    {"familiar", FamiliarDataSet::initModel},
    {"relic", RelicDataSet::InitModel},
    {"arena", ArenaDataSet::initModel},
    {"raid", RaidDataSet::InitModel},
    {"tower", TowerDataSet::initModel},
    {"soul_dungeon", SoulDungeonDataSet::initModel},
    {"magicite_mine", MagiciteMineDataSet::InitModel},
    {"fly_island", FlyIslandDataSet::initModel},
    {"starry_coast", StarryCoastDataSet::InitModel},
    {"wasteland", WastelandDataSet::InitModel},
    {"guild_boss", GuildBossDataSet::InitModel},
    {"gvg", GVGDataSet::InitModel},

    // Events, shops and social features
    {"event", EventDataSet::InitModel},
    {"holiday_event", HolidayEventDataSet::InitModel},
    {"bingo", BingoDataSet::InitModel},
    {"attendance", AttendanceDataSet::InitModel},
    {"pass", PassDataSet::InitModel},
    {"period_mission", PeriodMissionDataSet::InitModel},
    {"dapp_mission", DappMissionDataSet::initModel},
    {"shop", ShopDataSet::InitModel},
    {"adv_contents", AdvContentsDataSet::InitModel},
    {"guild", GuildDataSet::initModel},
    {"guild_mission", GuildMissionDataSet::InitModel},
    {"chat", ChatDataSet::InitModel},
    {"friend", FriendDataSet::initModel},
    {"refferal", RefferalDataSet::InitModel},
};

using FeatureSource = FeatureData::FeatureListType;

// Pairs each source of feature effects with the member of the player reply that carries its list.
// `loadVoyage` walks the array, so a further source needs just a row here.
constexpr std::pair<FeatureSource, const char*> featureSources[] = {
    {FeatureSource::Laboratory, "laboratory_feature_data"},
    {FeatureSource::Facility, "facility_feature_data"},
    {FeatureSource::CarryingEffect, "carrying_effect_feature_data"},
    {FeatureSource::VelkorParts, "velkor_parts_feature_data"},
    {FeatureSource::Familiar, "familiar_feature_data"},
    {FeatureSource::VelkorComponent, "velkor_component_feature_data"},
    {FeatureSource::CaptainSkin, "captain_skin_feature_data"},
};

// Clears what no table load is relied on to reset, then stores the player's basic records. Some
// setters take the whole reply and pick out their own members, others get the one member they
// store; passing the wrong one of the two compiles all the same, as both are `Json`.
void loadVoyage(const Json& main) {
  // The clearing calls stand before anything is stored, so that a repeated `loadPlayer` does not
  // add to the data of the previous one. Moved below the setters, they would wipe what was just
  // loaded, such as the feature lists added a few lines further down.
  FeatureTypeManager::clear();
  MailDataSet::clear();
  PushDataSet::clear();
  // Has to precede `SetOfflineRewardData` below, which brings the reply's own offline reward.
  IdleRewardDataSet::InitOfflineRewardData();
  PickRandomItemDataSet::Init();
  // Each source is handed over even when the reply lacks its member; the callee then receives an
  // absent value.
  for (const auto& [source, member] : featureSources) FeatureTypeManager::addFeatureData(source, main[member]);

  PlayerDataSet::setPlayer(main);
  PlayerDataSet::setCsId(main);
  PlayerDataSet::setTagList(main);
  PlayerDataSet::SetPlayerBuff(main["player_buff"]);
  PlayerDataSet::SetPlayerResource(main["player_resource"]);
  PlayerDataSet::setPlayerCash(main["player_cash"]);
  PlayerDataSet::SetPlayerReturn(main["player_return"]);
  PlayerDataSet::SetPlayerNewbie(main["player_newbie"]);
  IdleRewardDataSet::SetOfflineRewardData(main["offline_reward"]);
  IdleRewardDataSet::SetPlayerIdleRewardBase(main["player_idle_reward_base"]);
  PlayerDataSet::SetPlayerStageInfoGameStart(main);
  PlayerDataSet::setPlayerCaptain(main["player_captain"]);
  PartyDataSet::SetParty(main["party"]);
  PartyDataSet::SetPartyPresetList(main["party_preset"]);
  // Two snapshots go through the same setter, the earlier one first and the current one second.
  // Swapped, the older contents would be applied last. The flag tells the setter which of the two
  // it is given.
  ContentsDataSet::SetPlayerContents(main["before_player_contents"], false);
  ContentsDataSet::SetPlayerContents(main["player_contents"], true);
  MailDataSet::SetExistNewMail(main);
}

// Stores the mission records, then applies the deletions, then runs the checks over the result.
// `loadPlayer` calls this after all the other groups.
void loadMissions(const Json& main) {
  MissionDataSet::SetMissionPage(main);
  MissionDataSet::SetPlayerMissionSeasonalEvent(main["mission_event_seasonal_list"]);
  MissionDataSet::SetPlayerMissionDungeonEvent(main["mission_event_dungeon_list"]);
  MissionDataSet::SetMissionEventShort(main["player_mission_event_short"]);
  MissionDataSet::SetMissionEventShortCount(main["player_mission_event_short_count"]);
  MissionDataSet::SetPlayerMissionBingo(main["player_mission_bingo"]);
  // The deletion flags follow the setters of the same lists, so a deletion has the last word over
  // rows that this very reply brought. A missing flag counts as false and deletes nothing.
  MissionDataSet::DeletePlayerMissionSeasonalEvent(main["seasonal_mission_is_delete"].asBool(false));
  MissionDataSet::DeletePlayerMissionDungeonEvent(main["dungeon_mission_is_delete"].asBool(false));
  // These two checks take no argument and can judge only by what is already stored, so a mission
  // setter added later belongs above them.
  MissionDataSet::CheckExistCanClear();
  MissionDataSet::CheckAlreadyToast();
}

// Fills the equipment and emblems, then the heroes that draw on them, then the records that hang
// on heroes and the captain, and last the alchemy and gacha state.
void loadHeroes(const Json& main) {
  // A hero sums its pieces and its emblem as it is filled.
  EquipmentDataSet::SetEquipmentList(main["player_equipment"]);
  EquipmentDataSet::SetEquipmentCollectionList(main["player_equipment_collection"]);
  EmblemDataSet::SetPlayerEmblem(main["player_emblem"]);
  HeroDataSet::setHeroList(main);
  // Takes no argument and so depends on stored data; it waits until both the equipment and the
  // heroes are in.
  EquipmentDataSet::UpdateCanEquip();
  HeroDataSet::setPlayerHeroConvert(main["player_hero_convert"]);
  HeroDataSet::SetPlayerSoulLink(main["player_soul_link"]);
  HeroDataSet::SetPlayerSoulLinkMember(main["player_soul_link_member"]);
  CollectionDataSet::SetPlayerRelationship(main["player_relationship"]);
  CarryingEffectDataSet::SetPlayerCarryingEffect(main["carrying_effect_list"]);
  CaptainDataSet::SetPlayerPreset(main["player_captain_preset"]);
  CaptainDataSet::SetPlayerTraitList(main["player_captain_trait"]);
  CaptainDataSet::SetPlayerAwakenBattle(main["player_captain_awaken_battle"]);
  CaptainDataSet::SetPlayerAwakenBattleStageList(main["player_captain_awaken_battle_stage"]);
  AlchemyDataSet::SetPlayerAlchemy(main["player_alchemy"]);
  // Both gacha setters look up their own members, "player_gacha" and "gacha_adjust", and so need
  // the whole reply. Given the inner record instead, they would find nothing and leave the state
  // as it was.
  GachaDataSet::setPlayerGacha(main);
  GachaDataSet::setGachaAdjustList(main);
}

// Stores the records of the vessel, its facilities and the content modes. Within a system, the
// calls without an argument come after the setters whose data they work from.
void loadVesselAndModes(const Json& main) {
  VelkorDataSet::SetPlayerVelkor(main["velkor"]);
  VelkorComponentDataSet::SetPlayerComponent(main["player_velkor_component"]);
  VelkorComponentDataSet::SetComponent(main["velkor_component"]);
  VelkorComponentDataSet::SetComponentTempList(main["velkor_component_temp"]);
  FacilityDataSet::SetPlayerFacilityList(main["facility_list"]);
  // Gets no data of its own, so it must follow the facility list.
  FacilityDataSet::SetHeroFacilityInfo();
  LaboratoryDataSet::setPlayerLaboratory(main["laboratory_list"]);
  TrainingDataSet::setPlayerTraining(main["training_list"]);

  EngineDataSet::SetPlayerEngine(main["player_engine"]);
  EngineCoreDataSet::SetPlayerEngineCore(main["player_engine_core"]);
  EngineCoreDataSet::SetEngineCore(main["engine_core"]);
  EngineCoreDataSet::SetEngineCoreParts(main["engine_core_parts"]);
  // Recomputes from stored data, hence its place below the engine, the cores and the core parts.
  // Called earlier, it would miss whichever of them had not arrived yet.
  EngineCoreDataSet::UpdateManaEarn();

  FamiliarDataSet::setFamiliarList(main["familiar_list"]);
  FamiliarDataSet::setFamiliarSkinList(main["familiar_skin_list"]);
  FamiliarDataSet::SetFamiliarTranscendEffect(main["familiar_transcend_effect_list"]);
  RelicDataSet::SetPlayerRelicList(main["player_relic"]);

  ArenaDataSet::setPlayerArena(main["player_arena"]);
  RaidDataSet::SetPlayerRaid(main["player_raid"]);
  // An absent flag reads as false, so the raid counts as not finished.
  RaidDataSet::SetIsMyRaidFinished(main["is_my_raid_finished"].asBool(false));
  FlyIslandDataSet::SetPlayerFlyIsland(main["player_fly_island"]);
  StarryCoastDataSet::SetPlayer(main["player_starry_coast"]);
  WastelandDataSet::SetPlayerWasteland(main["player_wasteland"]);
  WastelandDataSet::SetPlayerWastelandParty(main["player_wasteland_party"]);
  WastelandDataSet::SetVelkorParts(main["velkor_parts"]);
}

// Stores the player's side of events, passes, purchases, guild, chat and friends. The event
// records must be in place before `loadMissions` runs.
void loadEventsShopsAndSocial(const Json& main) {
  EventDataSet::SetPlayerSeasonal(main["player_event_seasonal"]);
  EventDataSet::SetPlayerSeasonalShop(main["player_event_seasonal_shop"]);
  EventDataSet::SetPlayerDungeon(main["player_event_dungeon"]);
  EventDataSet::SetPlayerDungeonShop(main["player_event_dungeon_shop"]);
  EventDataSet::SetPlayerHotTime(main["player_event_hot_time"]);
  HolidayEventDataSet::SetPlayer(main["player_holiday_event"]);
  HolidayEventDataSet::SetPlayerShop(main["player_holiday_event_shop"]);
  BingoDataSet::SetPlayerBingo(main["player_bingo"]);
  PassDataSet::SetPlayerPassContents(main["player_pass_contents"]);
  PassDataSet::SetPlayerPassSeasonList(main["player_pass_season"]);
  PeriodMissionDataSet::SetPlayerMission(main["player_period_mission"]);
  PeriodMissionDataSet::SetPlayerDetail(main["player_period_mission_detail"]);
  DappMissionDataSet::InitPlayerMissionDappList(main["player_mission_dapp"]);

  // The catalogue and the rankings have no table whose loading would reset them.
  InAppDataSet::reset();
  RankingDataSet::reset();
  // The catalogue comes with the player reply instead of a static table, so it is filled here,
  // after the reset and before the purchase records that belong to it.
  InAppDataSet::InitModel(main);
  InAppDataSet::setInappUserList(main);
  InAppDataSet::SetPlayerShopFirstPurchase(main["player_shop_first_purchase"]);
  InAppDataSet::SetPlayerShopRepeatPurchase(main["player_shop_repeat_purchase"]);
  InAppDataSet::SetPlayerShopRepeatPurchaseMission(main["player_shop_repeat_purchase_mission"]);
  ShopDataSet::SetPlayerShopSkin(main["player_shop_skin"]);
  ShopDataSet::SetPlayerShopMileageRoulette(main["player_shop_mileage_roulette"]);
  AdvContentsDataSet::SetPlayerFortuneWheel(main["player_fortune_wheel"]);
  AdvContentsDataSet::SetPlayerAdv(main["player_adv"]);

  GuildDataSet::initGuild(main);
  GuildMissionDataSet::SetPlayerMission(main["guild_mission_list"]);
  // Takes nothing from the reply, unlike the chat setters that follow.
  ChatDataSet::InitCheckTime();
  ChatDataSet::SetBlockPlayerList(main["chat_block_list"]);
  ChatDataSet::setCurChatChannel(main);
  ChatDataSet::SetPlayerChatStamp(main["player_chat_stamp"]);
  FriendDataSet::initFriend(main);
  RefferalDataSet::initRefferal(main);
}

}  // namespace

// Copies the keys out in list order; a caller that loads them one after the other in this order
// meets the dependencies between tables.
std::vector<std::string> keys() { return mapped(tables, &Table::key); }

// Searches the list from the front for an exact, case-sensitive match. The table is passed on
// unopened, because each loader unwraps its own root member, as the gacha loader does with
// "gacha_model_set".
void load(std::string_view key, const Json& table) {
  const auto found = std::ranges::find(tables, key, &Table::key);
  // An unknown key ends the call here without an exception, so the remaining tables can still be
  // loaded.
  if (found == tables.end()) return Log::e("No data set takes the table", key);
  found->load(table);
}

// Runs the groups one after the other on the same reply. Loading a table again afterwards can undo
// part of this: the gacha loader, for one, forgets the pulls and mileage stored here, so
// `loadPlayer` would have to be repeated.
void loadPlayer(const Json& main) {
  loadVoyage(main);
  loadHeroes(main);
  loadVesselAndModes(main);
  loadEventsShopsAndSocial(main);
  loadMissions(main);  // after the events, whose mission sets they look up
  // Comes last because it is given no data and has to rely on what the groups above stored;
  // `loadVoyage` had emptied `PushDataSet` at the start.
  PushLogic::Update();
}

}  // namespace GameTables
