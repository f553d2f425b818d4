/*
 * Loads the emblem tables, derives from the crest table what values each stat can take, and keeps
 * the player's emblems by hero id. Loading starts from an empty state, so the player's emblems
 * have to be set after it. Lookups by hero go through HeroDataSet for the attribute, which is the
 * key of the emblem models.
 */
#include "game/data_set/EmblemDataSet.h"

#include "game/data/Table.h"
#include "game/data/emblem/EmblemTables.h"
#include "game/data/emblem/PlayerEmblem.h"
#include "game/data/hero/HeroModel.h"
#include "game/data_set/Display.h"
#include "game/data_set/HeroDataSet.h"

namespace EmblemDataSet {
namespace {

struct State {
  Ref<EmblemConstModel> constants;
  Table<EmblemModel, &EmblemModel::attribute> models;
  Table<EmblemReinforceModel, &EmblemReinforceModel::reinforce> reinforcements;
  Table<EmblemCrestProbModel, &EmblemCrestProbModel::id> crests;
  OrderedMap<StatType, CrestRangeData> crestRanges;

  Table<PlayerEmblem, &PlayerEmblem::hero_id> emblems;
} state;

}  // namespace

void InitModel(const Json& json) {
  const Json& set = json.at("emblem_model_set");
  // The crest ranges are built up value by value, so without this reset a second load would still
  // carry values of the earlier tables.
  state = {};
  state.constants = rowOf<EmblemConstModel>(set["const_model"]);
  state.models.load(set["model"]);
  state.reinforcements.load(set["reinforce"]);
  state.crests.load(set["crest_prob"]);
  // The first crest of a stat creates its entry and later ones are added to it. A stat that no
  // crest offers has no entry. This must follow the loading of the crests.
  for (const auto& crest : state.crests.list()) state.crestRanges[crest->statType].include(crest->value);
}

Ref<EmblemConstModel> GetConst() { return state.constants; }
Ref<EmblemModel> GetModel(Morvek::Attribute attribute) { return state.models.find(attribute); }
// The hero must exist in the hero tables, since the attribute is read from its model.
Ref<EmblemModel> GetModelByHeroId(int heroId) { return GetModel(HeroDataSet::getHeroModel(heroId)->attribute); }
Ref<EmblemReinforceModel> GetReinforceModel(int reinforce) { return state.reinforcements.find(reinforce); }
// The test is for equality with the highest reinforcement in the table: with 10 as the highest, 10
// gives true while 9 and 11 give false.
bool IsMaxReinforce(int reinforce) { return reinforce == state.reinforcements.largestKey(); }
Ref<EmblemCrestProbModel> GetCrestProbModel(int id) { return state.crests.find(id); }
const OrderedMap<StatType, CrestRangeData>& GetCrestRangeDataDic() { return state.crestRanges; }
std::string GetEmblemName(Morvek::Attribute attribute) {
  return textFor("EMBLEM.NAME_{}", static_cast<int>(attribute));
}

Ref<PlayerEmblem> GetPlayerEmblem(int heroId) { return state.emblems.find(heroId); }
void SetPlayerEmblem(const Ref<PlayerEmblem>& emblem) { state.emblems.put(emblem); }
void SetPlayerEmblem(const Json& json) { state.emblems.merge(json); }

}  // namespace EmblemDataSet
