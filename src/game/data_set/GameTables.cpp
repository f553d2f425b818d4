#include "game/data_set/GameTables.h"

#include "base/Containers.h"
#include "base/Json.h"
#include "game/data_set/AlchemyDataSet.h"
#include "game/data_set/CaptainDataSet.h"
#include "game/data_set/CarryingEffectDataSet.h"
#include "game/data_set/CollectionDataSet.h"
#include "game/data_set/EmblemDataSet.h"
#include "game/data_set/EquipmentDataSet.h"
#include "game/data_set/GachaDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/SkillDataSet.h"
#include "util/Log.h"

namespace GameTables {
namespace {

struct Table {
  std::string key;
  void (*load)(const Json&);
};

const std::vector<Table> tables = {
    // Skills come first: bosses and towers look up their group effects.
    {"skill", SkillDataSet::initModel},

    // The player and the voyage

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

    // Events, shops and social features
};

void loadVoyage([[maybe_unused]] const Json& main) {
  // player
}

void loadHeroes(const Json& main) {
  // A hero sums its pieces and its emblem as it is filled.
  EquipmentDataSet::SetEquipmentList(main["player_equipment"]);
  EquipmentDataSet::SetEquipmentCollectionList(main["player_equipment_collection"]);
  EmblemDataSet::SetPlayerEmblem(main["player_emblem"]);
  HeroDataSet::setHeroList(main);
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
  GachaDataSet::setPlayerGacha(main);
  GachaDataSet::setGachaAdjustList(main);
}

void loadVesselAndModes([[maybe_unused]] const Json& main) {
  // modes
}

void loadEventsShopsAndSocial([[maybe_unused]] const Json& main) {
  // social
}

}  // namespace

std::vector<std::string> keys() { return mapped(tables, &Table::key); }

void load(std::string_view key, const Json& table) {
  const auto found = std::ranges::find(tables, key, &Table::key);
  if (found == tables.end()) return Log::e("No data set takes the table", key);
  found->load(table);
}

void loadPlayer(const Json& main) {
  loadVoyage(main);
  loadHeroes(main);
  loadVesselAndModes(main);
  loadEventsShopsAndSocial(main);
}

}  // namespace GameTables
