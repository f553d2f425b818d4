/*
 * Keeps the pass tables and the player's own pass rows in one shared `state`, and answers lookups,
 * reward checks and text requests from it. `InitModel` comes first: it empties the whole state
 * before loading the tables, so player rows have to be set after it. Replies then reach the player
 * tables through the setters. The reward checks combine those rows with `EventDataSet`, which
 * decides whether a season pass counts at the moment.
 */
#include "game/data_set/PassDataSet.h"

#include <algorithm>
#include <array>

#include "base/Containers.h"
#include "game/data/Table.h"
#include "game/data/event/GameEvent.h"
#include "game/data/pass/PassModel.h"
#include "game/data_set/Display.h"
#include "game/data_set/EventDataSet.h"

namespace PassDataSet {
namespace {

struct State {
  Table<PassContentsModel, &PassContentsModel::id> contents;
  Table<PassContentsLevelModel, &PassContentsLevelModel::pass_id, &PassContentsLevelModel::level> contentsLevels;
  // Keyed by the season's id rather than by the pass, unlike `seasons` and `seasonLevels`, which
  // start with the pass.
  Table<PassSeasonMissionModel, &PassSeasonMissionModel::pass_season_id, &PassSeasonMissionModel::mission_id>
      seasonMissions;
  Table<PassSeasonModel, &PassSeasonModel::id, &PassSeasonModel::content_id> seasons;
  // The order of the keys matters: `find` takes all three, while `list` takes the leading two and
  // yields the levels of one season.
  Table<PassSeasonLevelModel, &PassSeasonLevelModel::pass_id, &PassSeasonLevelModel::content_id,
        &PassSeasonLevelModel::level>
      seasonLevels;
  Table<PlayerPassContents, &PlayerPassContents::pass_id> playerContents;
  // The key has no season in it, so the player has at most one row for a pass, whichever season
  // that row belongs to.
  Table<PlayerPassSeason, &PlayerPassSeason::pass_id> playerSeasons;
} state;

}  // namespace

void InitModel(const Json& json) {
  const Json& set = json.at("pass");
  // Drops the player's rows along with the old tables, because both live in `state`.
  state = {};
  state.contents.load(set["model_contents"]);
  state.contentsLevels.load(set["model_contents_level"]);
  state.seasonMissions.load(set["model_season_mission"]);
  state.seasons.load(set["model_season"]);
  state.seasonLevels.load(set["model_season_level"]);
}

Ref<PassContentsModel> GetContentsModel(int passId) { return state.contents.find(passId); }

RefList<PassContentsModel> GetContentsModelList() { return state.contents.list(); }

// Walks the whole contents table at each call, since the objective is not part of its key.
RefList<PassContentsModel> GetContentsModelList(MissionModel::Objective objective) {
  return filtered(state.contents.list(), [&](const auto& pass) { return pass->objective == objective; });
}

Ref<PassContentsLevelModel> GetContentsLevelModel(int passId, int level) {
  return state.contentsLevels.find(passId, level);
}

RefList<PassContentsLevelModel> GetContentsLevelModelList(int passId) { return state.contentsLevels.list(passId); }

Ref<PassSeasonModel> GetSeasonModel(int passId, int contentId) { return state.seasons.find(passId, contentId); }

RefList<PassSeasonModel> GetSeasonModelList() { return state.seasons.list(); }

Ref<PassSeasonLevelModel> GetSeasonLevelModel(int passId, int contentId, int level) {
  return state.seasonLevels.find(passId, contentId, level);
}

RefList<PassSeasonLevelModel> GetSeasonLevelModelList(int passId, int contentId) {
  return state.seasonLevels.list(passId, contentId);
}

Ref<PassSeasonMissionModel> GetSeasonMissionModel(int passSeasonId, int missionId) {
  return state.seasonMissions.find(passSeasonId, missionId);
}

int GetLiveSeasonMissionScore(int missionId) {
  const auto pass = EventDataSet::GetEventByType(GameEventType::SeasonPass);
  // The event's `content_id` serves as the season id of the mission table. With an event whose
  // `content_id` is 3, mission 12 is looked up as (3, 12), and a row with score 20 gives 20.
  const auto row = pass ? GetSeasonMissionModel(pass->content_id, missionId) : nullptr;
  return row ? row->score : 0;
}

Ref<PlayerPassContents> GetPlayerPassContents(int passId) { return state.playerContents.find(passId); }

Ref<PlayerPassSeason> GetPlayerPassSeason(int passId) { return state.playerSeasons.find(passId); }

// Stores a row that is already built, where the overload below parses one from JSON.
void SetPlayerPassSeason(const Ref<PlayerPassSeason>& row) { state.playerSeasons.put(row); }

void SetPlayerPassContents(const Json& json) { state.playerContents.merge(json); }

void SetPlayerPassSeason(const Json& json) { state.playerSeasons.merge(json); }

void SetPlayerPassSeasonList(const Json& array) { state.playerSeasons.merge(array); }

// The season passes are asked only when no contents pass has a reward waiting.
bool CanGetRewardPass() { return CanGetRewardContentsPass() || CanGetRewardSeasonPass(); }

bool CanGetRewardContentsPass() {
  using enum PassContentsModel::ContentsPassType;
  return std::ranges::any_of(std::array{StoryPass, TowerPass, RelicPass}, [](auto type) {
    // The enum's values double as pass ids. A pass for which the player has no row counts as
    // having nothing to claim.
    const auto pass = GetPlayerPassContents(static_cast<int>(type));
    return pass && pass->CanGetReward();
  });
}

bool CanGetRewardSeasonPass() {
  return std::ranges::any_of(state.playerSeasons.list(), [](const auto& pass) {
    // A row can outlast its season, so the event is asked first; a reward left in a pass that is
    // not active does not count.
    return EventDataSet::IsSeasonPassActive(static_cast<PlayerPassSeason::SeasonPassType>(pass->pass_id)) &&
           pass->CanGetReward();
  });
}

std::string GetPassContentsName(int passId) { return textFor("PASS.NAME_{}", passId); }

std::string GetPassContentsDesc(int passId) { return textFor("PASS.DESC_{}", passId); }

// Both ids go into the key: pass 2 with content 5 reads "PASS.SEASON_NAME_2_5".
std::string GetPassSeasonName(int passId, int contentId) {
  return textFor("PASS.SEASON_NAME_{}_{}", passId, contentId);
}

// Takes no content id, unlike the name, so all seasons of a pass share one description.
std::string GetPassSeasonDesc(int passId) { return textFor("PASS.SEASON_DESC_{}", passId); }

}  // namespace PassDataSet
