/*
 * Builds what the raid views share: the parameters for opening raid screens, sample raid data, and
 * the captain row that shows who a player is. FillSamples writes Json through the setters of
 * RaidDataSet, so views read samples back from the same place as other raid data. CaptainRow fills
 * its texts at once and its figure later, from a load callback, with a counter that ties the
 * callback to the Build that asked for it.
 */
#include "view/raid/RaidScreens.h"

#include "base/Json.h"
#include "game/combat/scene/SDManager.h"
#include "game/data/player/Player.h"
#include "game/data/raid/PlayerRaid.h"
#include "game/data_set/GuildDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/RaidDataSet.h"
#include "util/Log.h"
#include "util/TimeControl.h"
#include "util/ZUtil.h"

namespace RaidScreens {

Param MakeRankParam(Ref<RaidBattleInfo> raid, RefList<PlayerRaidBattle> records) {
  return {{"raidBattleInfo", raid}, {"playerRaidBattleList", records}};
}

Param MakeRateParam(int grade) { return {{"grade", grade}}; }

namespace {

// One raid in the Json form that RaidDataSet takes. An ended raid has its end 60 seconds in the
// past, no health and no hearts; a running one has 5000 seconds left, which is 1:23:20 on the
// clock. The boss follows from the level: level 4 gives boss 1 + 0 = 1, level 7 gives 1 + 3 = 4.
Json sampleRaid(int64_t battleId, int summoner, int tier, int level, bool isEnded) {
  const int64_t now = TimeControl::getCurrentServerTime();
  return Json::object({{"battle_id", battleId},
                       {"season_id", 1},
                       {"raid_id", 1},
                       {"tier", tier},
                       {"level", level},
                       {"boss_id", 1 + level % 4},
                       {"summon_player_id", summoner},
                       {"end_at", now + (isEnded ? -60 : 5000)},
                       {"max_hp", "6.0E+017"},
                       {"remain_hp", isEnded ? "0" : "2.5E+017"},
                       {"max_heart_break", 1},
                       {"remain_heart_break", isEnded ? 0 : 1},
                       {"is_clear", isEnded},
                       {"can_assist", !isEnded},
                       {"is_gold", level == 4}});
}

}  // namespace

void FillSamples() {
  const int64_t now = TimeControl::getCurrentServerTime();
  // A season that is already set stays as it is. The sample one began an hour ago, closes in five
  // days and ends in six.
  if (!RaidDataSet::raidSeason()) {
    RaidDataSet::SetRaidSeason(Json::object({{"id", 1},
                                             {"raid_id", 1},
                                             {"state", "running"},
                                             {"start_at", now - 3600},
                                             {"close_at", now + 5 * 86400},
                                             {"end_at", now + 6 * 86400}}));
  }
  // Raids of other players that are already loaded end the filling here, so neither the player's
  // own list nor the member views are replaced.
  if (!RaidDataSet::GetOtherRaidBattleInfoList().empty()) return;
  RaidDataSet::SetOtherRaidBattleInfo(
      Json::array({sampleRaid(9101, 9004, 1, 4, false), sampleRaid(9102, 9010, 2, 7, false)}));
  if (RaidDataSet::GetMyRaidBattleInfoList().empty()) {
    // The own raid carries the current player's id as summoner, so a player must be loaded before
    // this runs.
    RaidDataSet::SetMyBattleInfoList(Json::array({sampleRaid(9103, PlayerDataSet::player()->id, 1, 3, true)}));
  }
  Json members = Json::array();
  // The explicit first pair fixes the element type, which lets the rest be plain braces. The ids
  // 9004 and 9010 are the summoners of the two raids above and must stay in step with them.
  for (const auto& [id, name] : {std::pair(9004, "<b>Tinwhistle</b>"),
                                 {9010, "<color=#ff0000>Squall</color>"},
                                 {9006, "霧の底"},
                                 {9008, "Six [Knots]"}}) {
    members.push(Json::object({{"player_id", id},
                               {"player_name", name},
                               {"player_level", 40},
                               {"tag", 0},
                               {"captain_view", Json::object({{"grade", 3}, {"awake", 0}})}}));
  }
  RaidDataSet::SetRaidMemberView(members);
}

CaptainRow::CaptainRow(const ui::Node& root)
    : _captainSD(root.child("captainSD")),
      _captainLoadingObj(root.child("captainLoadingObj")),
      _captainNameText(root.child("captainNameText")),
      _captainLevelText(root.child("captainLevelText")),
      _guildMemberObj(root.child("guildMemberObj")) {}

void CaptainRow::Build(const RaidMemberView* view, int playerId) {
  // Counted up before the null check, so a blank row also drops a figure still on its way. If
  // player A's load gets 1 and the row is then built for B, the counter is 2, and A's callback
  // finds 1 != 2 and leaves the row alone.
  const int shown = ++_loadCount;
  _captainSD.setActive(false);
  _captainLoadingObj.setActive(view != nullptr);
  _guildMemberObj.setActive(view && GuildDataSet::IsGuildMember(playerId, false));
  if (!view) {
    // A recycled row must not keep the last player's name.
    _captainNameText.set("");
    _captainLevelText.set("");
    return Log::e("No member view of the player ", playerId);
  }
  _captainNameText.setLiteral(view->player_name);
  _captainLevelText.set(ZUtil::levelText(view->player_level));
  SDManager::loadCaptainAssetUI(_captainSD, view->captainView, "", [this, shown] {
    if (shown != _loadCount) return;  // the row shows somebody else by now
    _captainSD.setActive(true);
    _captainLoadingObj.setActive(false);
  });
}

}  // namespace RaidScreens
