#pragma once

#include <string>

#include "game/data/guild/GuildMissionModel.h"

struct ResultItem;

/// A member's daily missions, one of each difficulty.
namespace GuildMissionDataSet {

void InitModel(const Json& json);
Ref<GuildMissionModel> GetModel(int id);
Ref<GuildMissionDifficultyModel> GetDifficultyModel(int difficulty);
Ref<GuildMissionDifficultyModel> GetDifficultyModel(PlayerGuildMission::Difficulty difficulty);
std::string GetMissionDescLocale(int missionId);

Ref<PlayerGuildMission> GetPlayerMission(PlayerGuildMission::Difficulty difficulty);
/// Merges one row or an array of them.
void SetPlayerMission(const Json& json);
bool IsExistCanClear();
/// The claim's rewards, kept for the popup once the handler has applied them.
void setGuildMissionRewardList(RefList<ResultItem> rewards);
RefList<ResultItem> getGuildMissionRewardList();

}  // namespace GuildMissionDataSet
