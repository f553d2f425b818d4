/*
 * Runs the arena's requests, from the page and the choice of opponents to the start and end of a
 * battle. Callbacks wait in slots while a request is under way, and the reply handlers fill the
 * arena, ranking, player and mail data before they call back. A battle goes through Start and then
 * End, and the report of its end concludes through concludeBattle whether it is accepted or
 * refused.
 */
#include "game/logic/ArenaLogic.h"

#include <string>

#include "base/Containers.h"
#include "base/Json.h"
#include "control/ui/UIManager.h"
#include "game/data/arena/ArenaOpponent.h"
#include "game/data/arena/ArenaSeason.h"
#include "game/data/arena/PlayerArena.h"
#include "game/data_set/ArenaDataSet.h"
#include "game/data_set/MailDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/RankingDataSet.h"
#include "game/logic/Operation.h"
#include "game/reward/ResultItem.h"
#include "game/reward/ResultItemUtil.h"
#include "platform/PluginManager.h"
#include "util/Log.h"
#include "util/MM.h"

namespace ArenaLogic {
namespace {

using namespace Operation;

// Opponents are numbered from 1 to this count in the replies, and SetTargetInfo receives the same
// numbers.
constexpr int TargetCount = 3;

struct Slots {
  Callback<> _infoCb, _pageCb, _refreshTargetCb, _startCb, _startFailCb;
  Callback<Outcome> _endCb;
  Callback<RefList<ResultItem>> _buyTicketCb;
  // Kept from End until its reply, because AfterEnd takes the outcome from here and not from the
  // reply.
  bool _isWin = false;
} slots;

void storeStanding(const Json& reply) {
  ArenaDataSet::setArenaSeason(reply["arena_season"]);
  ArenaDataSet::setPlayerArena(reply["player_arena"]);
}

void storeTargets(const Json& reply) {
  for (int slot = 1; slot <= TargetCount; ++slot) {
    // Builds the numbered member names: for slot 2, "target_arena" is read as "target_arena2" and
    // "target_hero" as "target_hero2".
    const auto member = [&](std::string_view name) { return reply[fmt::format("{}{}", name, slot)]; };
    ArenaDataSet::SetTargetInfo(slot, member("target_arena"), member("target_party"), member("target_captain"),
                                member("target_hero"));
  }
}

void storeRankings(const Json& reply) {
  RankingDataSet::setMyRankingArena(reply["rank_arena_player"]);
  RankingDataSet::setRankingArenaList(reply["rank_arena_all"]);
  RankingDataSet::setRankingArenaLeagueList(reply["rank_arena_league"]);
}

void AfterPage(const Response& res) {
  storeStanding(res.json);
  PlayerDataSet::SetPlayerResource(res.json["player_resource"]);
  PlayerDataSet::setPlayerCash(res.json["player_cash"]);
  ArenaDataSet::SetBattleHistoryAttackList(res.json["arena_battle_history_attack"]);
  ArenaDataSet::SetBattleHistoryDefenseList(res.json["arena_battle_history_defense"]);
  storeTargets(res.json);
  storeRankings(res.json);
  MailDataSet::SetExistNewMail(res.json);
  applyMissions(res);
  ArenaDataSet::SetPrevSeasonData(res.json);
  finishEndFirst(slots._pageCb);
}

void AfterStart(const Response& res) {
  ArenaDataSet::setPlayerArena(res.json["player_arena"]);
  ArenaDataSet::SetBattleEnemyInfo(ArenaBattleEnemyInfo::fromReply(res.json));
  PlayerDataSet::setPlayerCash(res.json["player_cash"]);
  finishEndFirst(slots._startCb);
}

// Reports a rise by exactly one league. Going from league 2 to 3 logs "log_arena_silver1", while
// staying in a league, falling, or jumping from 2 to 4 logs nothing. It compares the stored
// previous league with the current record, so both must be up to date when it is called.
void logLeagueUp() {
  static const OrderedMap<int, std::string> events{
      {2, "log_arena_bronze1"}, {3, "log_arena_silver1"}, {4, "log_arena_gold1"}, {5, "log_arena_platinum1"}};
  const auto now = ArenaDataSet::GetArenaLeagueModel(ArenaDataSet::getPlayerArena()->league_id);
  const auto before = ArenaDataSet::GetArenaLeagueModel(ArenaDataSet::prevArenaLeagueId());
  if (now && before && now->league == before->league + 1) PluginManager::LogEvent(valueOr(events, now->league));
}

// Skipping and animation speed are put back before the callback runs, so that neither carries over
// into what follows, even when the report failed.
void concludeBattle(Outcome outcome) {
  MM::pub(MM::Key::ArenaBattleSkipping, false);
  MM::pub(MM::Key::ArenaBattleAnimSpeed, 1.f);
  finishEndFirst(slots._endCb, outcome);
}

void AfterEnd(const Response& res) {
  ArenaDataSet::SetPrevArenaLeagueId(res.json["checked_league"].asInt());
  // The old score must be taken before the next line replaces the player's record, or the previous
  // and the new score would be the same. The record is dereferenced, so it must have been loaded
  // before a battle ends.
  ArenaDataSet::SetPrevArenaScore(ArenaDataSet::getPlayerArena()->score);
  ArenaDataSet::setPlayerArena(res.json["player_arena"]);
  ArenaDataSet::UpdateBattleHistoryAttack(res.json[ArenaBattleHistory::KEY]);
  // This reply has the mission block first, then the opponents and the rankings, then the reward.
  const auto opponents = [&] {
    storeTargets(res.json);
    storeRankings(res.json);
  };
  ArenaDataSet::SetBattleReward(
      applyResult(res, ResultItemUtil::setResultItemAndGetAcquireOne, {.between = opponents, .missionsFirst = true}));
  // Comes after the new record and the checked league are stored, as it compares the two.
  logLeagueUp();
  concludeBattle(slots._isWin ? Outcome::Win : Outcome::Loss);
}

// Only a status of 500 is shown to the player; other refusals go to the log. Either way the caller
// gets Outcome::Failed, so a battle screen waiting for the end is not left hanging.
void AfterFailEnd(const Response& res) {
  if (res.statusCode == 500) {
    UIManager::showSystemPopup(refusalText(res));
  } else {
    Log::i("FAIL END ARENA - " + refusalText(res));
  }
  concludeBattle(Outcome::Failed);
}

}  // namespace

void Info(Callback<> cb) {
  slots._infoCb = std::move(cb);
  send("arena/info", {}, [](const Response& res) {
    storeStanding(res.json);
    finishEndFirst(slots._infoCb);
  });
}

void ArenaPage(Callback<> cb) {
  slots._pageCb = std::move(cb);
  send("arena/page", {}, AfterPage);
}

void RefreshTarget(Callback<> cb) {
  slots._refreshTargetCb = std::move(cb);
  send("arena/refresh_target", {}, [](const Response& res) {
    ArenaDataSet::setPlayerArena(res.json["player_arena"]);
    storeTargets(res.json);
    finishEndFirst(slots._refreshTargetCb);
  });
}

void Start(int targetId, Callback<> cb, Callback<> failCb) {
  slots._startCb = std::move(cb);
  slots._startFailCb = std::move(failCb);
  // The failure handler gets the address of the slot, which stays valid until the reply because
  // slots has static storage.
  send("arena/arena_start", {{"target_id", targetId}}, AfterStart, {.onFailure = withPopup(&slots._startFailCb)});
}

void End(bool isWin, Callback<Outcome> cb) {
  slots._endCb = std::move(cb);
  slots._isWin = isWin;
  send("arena/arena_end", {{"is_win", isWin}}, AfterEnd, {.onFailure = AfterFailEnd});
}

void BuyTicket(int buyCount, Callback<RefList<ResultItem>> cb) {
  slots._buyTicketCb = std::move(cb);
  send("arena/buy_ticket", {{"buy_count", buyCount}}, [](const Response& res) {
    finishEndFirst(slots._buyTicketCb, applyResult(res, ResultItemUtil::setResultItemAndGetAcquireList));
  });
}

}  // namespace ArenaLogic
