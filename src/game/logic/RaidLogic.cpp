/*
 * Carries a raid through its requests: summon, battle start and finish, settlement, sweep and the
 * searches for rewards. Callbacks wait in slots; a reply is written to the data sets and its
 * rewards are applied before the callback is finished. Several replies carry the same set of page
 * blocks, which storePage writes in one go. Settling also compares the player's rank with the
 * raid's or with the rank before, to decide whether to save a new summon choice.
 */
#include "game/logic/RaidLogic.h"

#include <utility>

#include "base/Text.h"
#include "control/ui/UIManager.h"
#include "game/data/Table.h"
#include "game/data/raid/PlayerRaid.h"
#include "game/data_set/AdvContentsDataSet.h"
#include "game/data_set/CarryingEffectDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/PassDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/RaidDataSet.h"
#include "game/logic/Operation.h"
#include "game/reward/ResultItem.h"
#include "game/reward/ResultItemUtil.h"
#include "util/Log.h"

namespace RaidLogic {
namespace {

using namespace Operation;

// One slot per operation, except that Search and SearchDia share _searchCb: whichever is called
// later replaces the waiting callback.
struct Slots {
  Callback<> _pageCb, _summonCb, _battleStartCb, _battleStartFailCb;
  Callback<bool, bool> _battleFinishCb;
  Callback<RefList<PlayerRaidBattle>> _battleMemberCb;
  Callback<Ref<RaidBattleInfo>, RefList<ResultItem>> _calculateCb;
  Callback<int, int, RefList<ResultItem>> _calculateAllCb;
  Callback<RefList<ResultItem>> _searchCb, _searchAdvCb, _sweepCb;
} slots;

// Shared by Page, BattleFinish, Sweep and both settlements, so a block added here must be present
// in all of their replies. It overwrites the player's raid row, so read any earlier value
// beforehand.
void storePage(const Json& reply) {
  RaidDataSet::SetRaidSeason(reply[RaidSeason::KEY]);
  RaidDataSet::SetPlayerRaid(reply[PlayerRaid::KEY]);
  RaidDataSet::SetMyBattleInfoList(reply["raid_battle_info_my"]);
  RaidDataSet::SetMyJoinPlayerRaidBattle(reply["player_raid_battle_my_join"]);
  RaidDataSet::SetMyJoinRaidBattleInfo(reply["raid_battle_info_my_join"]);
  RaidDataSet::SetRaidMemberView(reply[RaidMemberView::KEY]);
  RaidDataSet::SetOtherRaidBattleInfo(reply["raid_battle_info_other"]);
  PassDataSet::SetPlayerPassSeason(reply["player_pass_season"]);
}

void AfterBattleFinish(const Response& res) {
  const bool isSweepUpdate = res.json["is_sweep_update"].asBool();
  // Applied before AfterBattle, which needs the merged gains as an argument.
  const auto gained =
      ResultItemUtil::MergeResultItemList(applyResult(res, ResultItemUtil::setResultItemAndGetAcquireList));
  RaidDataSet::AfterBattle(res.json["battle_raid_info"], gained, res.json["raid_battle_heart_state"].text(""));
  // Follows AfterBattle, so the page blocks of the reply are written last.
  storePage(res.json);
  finish(slots._battleFinishCb, isSweepUpdate, true);
}

void AfterBattleFinishFail(const Response& res) {
  Log::i("FAIL END RAID - " + refusalText(res));
  // The callback runs when the popup is closed, not when the failure arrives. Its second false
  // tells the caller that the report did not go through.
  UIManager::showSystemPopup(refusalText(res), [] { slots._battleFinishCb(false, false); });
  endOverlay();
}

// Pairs compare by tier first and by level only within the same tier, so {2, 1} ranks above {1,
// 9}. Works for any row with both fields, such as the player's or a battle's.
std::pair<int, int> rankOf(const auto& raid) { return {raid.tier, raid.level}; }

// Replaces the stored player raid, so both callers take the old rank before calling it. It also
// clears the finished mark on the player's own raid.
RefList<ResultItem> settle(const Response& res) {
  storePage(res.json);
  RaidDataSet::SetIsMyRaidFinished(false);
  return applyResult(res, ResultItemUtil::setResultItemAndGetAcquireList, {.missionsFirst = true});
}

// Reads the player's raid afresh, so after settle it saves the tier and level that came with the
// reply.
void offerHighestRank() {
  const auto player = RaidDataSet::playerRaid();
  RaidDataSet::SaveSummonInfo(player->season_id, player->tier, player->level);
}

// The part common to all three searches; the rewards are applied separately, after these rows are
// stored.
void storeFinds(const Json& reply) {
  RaidDataSet::SetPlayerRaid(reply[PlayerRaid::KEY]);
  HeroDataSet::updateHeroList(reply["hero"]);
  CarryingEffectDataSet::SetPlayerCarryingEffect(reply["player_carrying_effect"]);
}

void AfterSearch(const Response& res) {
  storeFinds(res.json);
  finish(slots._searchCb, applyResult(res, ResultItemUtil::setResultItemAndGetAcquireList, {.missionsFirst = true}));
}

}  // namespace

void Page(Callback<> cb) {
  slots._pageCb = std::move(cb);
  send("raid/page", {}, [](const Response& res) {
    storePage(res.json);
    PlayerDataSet::SetPlayerResource(res.json["player_resource"]);
    // Page stores the player's resources and the contents pass on top of the shared blocks.
    PassDataSet::SetPlayerPassContents(res.json["player_pass_contents"]);
    finish(slots._pageCb);
  });
}

void Summon(bool useAdv, int tier, int level, Callback<> cb) {
  slots._summonCb = std::move(cb);
  send("raid/summon", {{"use_adv", useAdv}, {"tier", tier}, {"level", level}}, [](const Response& res) {
    RaidDataSet::SetPlayerRaid(res.json[PlayerRaid::KEY]);
    // The same block goes to two places, the player's own battle and the list of others.
    RaidDataSet::SetMyBattleInfo(res.json["raid_battle_info_my"]);
    RaidDataSet::AddOtherRaidBattleInfo(res.json["raid_battle_info_my"]);
    applyResult(res, {.missionsFirst = true});  // the mission block before the rewards, as this reply has them
    AdvContentsDataSet::SetPlayerAdv(res.json["player_adv"]);
    finish(slots._summonCb);
  });
}

void BattleStart(int64_t battleId, Callback<> cb, Callback<> failCb) {
  slots._battleStartCb = std::move(cb);
  slots._battleStartFailCb = std::move(failCb);
  send("raid/battle_start", {{"battle_id", battleId}},
       [](const Response& res) {
         // A start has no gains yet, so the list of rewards is empty.
         RaidDataSet::AfterBattle(res.json[RaidBattleInfo::KEY], {}, "0");
         finish(slots._battleStartCb);
       },
       {.onFailure = withPopup(&slots._battleStartFailCb)});
}

void BattleFinish(int64_t battleId, BBNumber damage, BBNumber remainHp, bool isWin, Callback<bool, bool> cb) {
  slots._battleFinishCb = std::move(cb);
  send("raid/battle_finish", {{"battle_id", battleId}, {"damage", damage}, {"remain_hp", remainHp}, {"is_win", isWin}},
       AfterBattleFinish, {.onFailure = AfterBattleFinishFail});
}

void BattleMember(int64_t battleId, Callback<RefList<PlayerRaidBattle>> cb) {
  slots._battleMemberCb = std::move(cb);
  send("raid/battle_member", {{"battle_id", battleId}}, [](const Response& res) {
    // Only the member views are stored; the battle rows go to the callback alone.
    RaidDataSet::SetRaidMemberView(res.json[RaidMemberView::KEY]);
    finish(slots._battleMemberCb, rowsOf<PlayerRaidBattle>(res.json[PlayerRaidBattle::KEY]));
  });
}

void Calculate(int64_t battleId, Callback<Ref<RaidBattleInfo>, RefList<ResultItem>> cb) {
  slots._calculateCb = std::move(cb);
  send("raid/calculate", {{"battle_id", battleId}}, [](const Response& res) {
    // A copy of the numbers, taken before settle overwrites the player's raid.
    const auto before = rankOf(*RaidDataSet::playerRaid());
    const auto settled = Bean::makeBean<RaidBattleInfo>(res.json["calculate_raid_battle_info"]);
    const auto gained = settle(res);
    // Only clearing a raid at the player's own rank counts. At tier 2, level 5, clearing a {2, 5}
    // raid saves the summon choice; clearing {2, 4}, or losing, does not.
    if (settled->is_clear && rankOf(*settled) == before) offerHighestRank();
    finish(slots._calculateCb, settled, gained);
  });
}

void CalculateAll(Callback<int, int, RefList<ResultItem>> cb) {
  slots._calculateAllCb = std::move(cb);
  send("raid/calculate_all", {}, [](const Response& res) {
    const auto before = rankOf(*RaidDataSet::playerRaid());
    const auto gained = settle(res);
    // With many raids settled at once there is no single one to compare, so a rise in the player's
    // rank decides: from {1, 9} to {2, 1} saves the choice, an unchanged rank does not.
    if (rankOf(*RaidDataSet::playerRaid()) > before) offerHighestRank();
    // A count that is absent or not a number becomes 0.
    const auto count = [&](std::string_view key) { return text::tryInt(res.json[key].text("")).value_or(0); };
    finish(slots._calculateAllCb, count("win_count"), count("lose_count"), gained);
  });
}

void Sweep(int64_t battleId, Callback<RefList<ResultItem>> cb) {
  slots._sweepCb = std::move(cb);
  send("raid/sweep", {{"battle_id", battleId}}, [](const Response& res) {
    // Unlike settle, a sweep leaves the finished mark alone and saves no summon choice.
    storePage(res.json);
    finish(slots._sweepCb, applyResult(res, ResultItemUtil::setResultItemAndGetAcquireList, {.missionsFirst = true}));
  });
}

void Search(int count, Callback<RefList<ResultItem>> cb) {
  slots._searchCb = std::move(cb);
  send("raid/search", {{"count", count}}, AfterSearch);
}

void SearchDia(int count, Callback<RefList<ResultItem>> cb) {
  slots._searchCb = std::move(cb);
  send("raid/search_dia", {{"count", count}}, AfterSearch);
}

// Takes no count and has its own slot. Its reply also updates the player's ad state, before the
// rewards are applied.
void SearchAdv(Callback<RefList<ResultItem>> cb) {
  slots._searchAdvCb = std::move(cb);
  send("raid/search_adv", {}, [](const Response& res) {
    storeFinds(res.json);
    AdvContentsDataSet::SetPlayerAdv(res.json["player_adv"]);
    finish(slots._searchAdvCb,
           applyResult(res, ResultItemUtil::setResultItemAndGetAcquireList, {.missionsFirst = true}));
  });
}

}  // namespace RaidLogic
