/*
 * Sends the guild boss requests and stores what the replies bring in the data sets before calling
 * back. A call parks its callback in a slot that the reply handler reads later, so a second call
 * of the same kind replaces the first one's callback. Replies are stored through nested helpers,
 * from the boss alone up to the whole page. A counter of ended battles keeps late progress answers
 * from overwriting what the battle's end brought.
 */
#include "game/logic/GuildBossLogic.h"

#include "base/Json.h"
#include "control/ui/UIManager.h"
#include "game/data/Table.h"
#include "game/data/guild_boss/GuildBoss.h"
#include "game/data/guild_boss/GuildBossModel.h"
#include "game/data_set/GuildBossDataSet.h"
#include "game/data_set/GuildDataSet.h"
#include "game/data_set/PartyDataSet.h"
#include "game/logic/Operation.h"
#include "game/screens/Screens.h"
#include "util/MM.h"
#include "util/TimeControl.h"

namespace GuildBossLogic {
namespace {

using namespace Operation;

struct Slots {
  Callback<> _battleJoinCb, _battleJoinFailCb, _battleUpdateFailCb, _battleEndFailCb;
  Callback<bool> _battleUpdateCb, _battleEndCb;
  Callback<> _pageCb, _refreshCb, _torchCb, _memberInfoCb, _changePartyMember;
  Callback<RefList<PlayerGuildBossBattleInfo>> _getBattleMemberCb;
  Callback<RefList<PlayerGuildBoss>> _getMemberGuildBossCb;
} slots;

// Rises only when a battle's end is answered with success, not when it is sent or refused.
int battlesEnded = 0;

/// Drops a progress answer that arrives after the answer to its battle's end.
ResponseHandler unlessOvertaken(ResponseHandler handler) {
  // The count is copied while the request is being sent. A progress request sent at count 3 is
  // handled as long as the count is 3; once a battle's end has raised it to 4, the answer neither
  // stores anything nor calls back.
  return [handler, endedAtSending = battlesEnded](const Response& res) {
    if (battlesEnded == endedAtSending) handler(res);
  };
}

void storeBoss(const Json& reply) {
  GuildBossDataSet::SetGuildBoss(reply[GuildBoss::KEY]);
  GuildBossDataSet::SetGuildBossMonster(reply[GuildBossMonster::KEY]);
}

// A join reply stops at this level, so the list of joined members stays as it was until a fight or
// page reply.
void storeBossState(const Json& reply) {
  storeBoss(reply);
  GuildBossDataSet::SetPlayerGuildBoss(reply[PlayerGuildBoss::KEY]);
  GuildBossDataSet::SetPlayerGuildBossBattleInfo(reply[PlayerGuildBossBattleInfo::KEY]);
}

void storeFight(const Json& reply) {
  storeBossState(reply);
  GuildBossDataSet::SetJoinMemberBattleInfo(reply[PlayerGuildBossBattleInfo::KEY_JOIN]);
}

void storeGuild(const Json& reply) {
  GuildDataSet::initGuild(reply);
  GuildBossDataSet::SetGuildBossPartyViewList(reply[GuildBossPartyView::KEY]);
}

void storePage(const Json& reply) {
  GuildBossDataSet::SetGuildBossSeason(reply[GuildBossSeason::KEY]);
  storeFight(reply);
  GuildBossDataSet::SetMyGuildRanking(reply["ranking"].text(""));
  storeGuild(reply);
}

// The rewards are stored first, so the callback and the listeners of the event can both read them.
// A reply without the flag counts as not completely purified.
void reportProgress(const Response& res, const Callback<bool>& slot) {
  GuildBossDataSet::SetBattleRewardList(applyResult(res, {.missions = false}));
  slot(res.json["is_complete_purify"].asBool(false));
  MM::pub(MM::Key::GuildBossBattleUpdate);
}

void AfterBattleJoinFail(const Response& res) {
  endOverlay();
  // The waiting-time refusal raises no popup and calls back at once; for any other, the callback
  // is handed to the popup.
  if (res.message == "guild_boss_need_waiting_time") return slots._battleJoinFailCb();
  UIManager::showSystemPopup(refusalText(res), slots._battleJoinFailCb);
}

void AfterBattleUpdate(const Response& res) {
  storeFight(res.json);
  reportProgress(res, slots._battleUpdateCb);
}

/// Any other failure is left to the next update.
void AfterBattleUpdateFail(const Response& res) {
  // The only refusal of an update that reaches the failure callback.
  if (res.message == "guild_boss_not_join_battle")
    UIManager::showSystemPopup(refusalText(res), slots._battleUpdateFailCb);
}

void AfterBattleEnd(const Response& res) {
  // Counted before anything else, so progress answers still under way are stale from here on.
  ++battlesEnded;
  storeFight(res.json);
  storeGuild(res.json);
  reportProgress(res, slots._battleEndCb);
  endOverlay();
}

// The counter stays as it is: after a refused end, progress answers are still taken.
void AfterBattleEndFail(const Response& res) {
  UIManager::showYesPopup(refusalText(res), slots._battleEndFailCb);
  endOverlay();
}

void AfterGetMemberGuildBoss(const Response& res) {
  GuildDataSet::setGuildMemberList(res.json);
  // These rows are adjusted and handed over without being stored; only the guild's member list
  // goes into a data set.
  auto members = rowsOf<PlayerGuildBoss>(res.json[PlayerGuildBoss::KEY]);
  const auto season = GuildBossDataSet::GetGuildBossSeason();
  for (const auto& member : members) {
    if (TimeControl::nowIsAfter(member->daily_refresh_at)) member->RefreshDaily();
    // A record of another season counts as unused: with season 5 running, one from season 4 shows
    // 0 battles and full tickets. It comes after the daily refresh, so these values have the last
    // word. Without a known season the step is skipped.
    if (season && member->season_id != season->id) {
      member->battle_count = 0;
      member->ticket = GuildBossDataSet::GetConst()->max_ticket;
    }
  }
  // Sorting has to follow the resets, or a member with 9 battles from an old season would stand
  // above one with 2 in this season.
  sortByDescending(members, &PlayerGuildBoss::battle_count);
  slots._getMemberGuildBossCb(members);
}

}  // namespace

void BattleJoin(int grade, Callback<> cb, Callback<> failCb) {
  slots._battleJoinCb = std::move(cb);
  slots._battleJoinFailCb = std::move(failCb);
  send("guild_boss/battle_join", {{"grade", grade}},
       [](const Response& res) {
         storeBossState(res.json);
         applyResult(res, {.missions = false});
         finish(slots._battleJoinCb);
       },
       {.onFailure = AfterBattleJoinFail});
}

void BattleUpdate(int purifyCount, Callback<bool> cb, Callback<> failCb) {
  slots._battleUpdateCb = std::move(cb);
  slots._battleUpdateFailCb = std::move(failCb);
  // Both handlers are wrapped, so a refusal that arrives after the battle's end raises no popup
  // either.
  send("guild_boss/battle_update", {{"purify_count", purifyCount}}, unlessOvertaken(AfterBattleUpdate),
       {.background = true, .onFailure = unlessOvertaken(AfterBattleUpdateFail)});
}

void BattleEnd(int purifyCount, Callback<bool> cb, Callback<> failCb) {
  slots._battleEndCb = std::move(cb);
  slots._battleEndFailCb = std::move(failCb);
  send("guild_boss/battle_end", {{"purify_count", purifyCount}}, AfterBattleEnd, {.onFailure = AfterBattleEndFail});
}

// Stores what Refresh does, and on top of it the previous season's snapshot and the season
// history.
void Page(Callback<> cb) {
  slots._pageCb = std::move(cb);
  send("guild_boss/page", {}, [](const Response& res) {
    storePage(res.json);
    GuildBossDataSet::SetGuildBossSnapshot(res.json["prev_season_snapshot"]);
    GuildBossDataSet::SetGuildBossSeasonHistory(res.json["season_history"]);
    finish(slots._pageCb);
  });
}

void Refresh(Callback<> cb) {
  slots._refreshCb = std::move(cb);
  send("guild_boss/refresh", {}, [](const Response& res) {
    storePage(res.json);
    finish(slots._refreshCb);
  });
}

void Torch(Callback<> cb) {
  slots._torchCb = std::move(cb);
  send("guild_boss/torch", {}, [](const Response& res) {
    storeBoss(res.json);
    finish(slots._torchCb);
  });
}

void MemberInfo(Callback<> cb) {
  slots._memberInfoCb = std::move(cb);
  send("guild_boss/member_info", {}, [](const Response& res) {
    GuildDataSet::setPlayerGuild(res.json);
    GuildBossDataSet::SetGuildBossPartyView(res.json[GuildBossPartyView::KEY]);
    finish(slots._memberInfoCb);
  });
}

// The reply goes to the party data set; the guild boss's own party views are not touched here.
void ChangeParty(const std::vector<int>& heroIdArr, int captainPresetId, int familiarId, Callback<> cb) {
  slots._changePartyMember = std::move(cb);
  send("guild_boss/change_party",
       {{"hero_id_arr", heroIdArr}, {"captain_preset_id", captainPresetId}, {"familiar_id", familiarId}},
       [](const Response& res) {
         PartyDataSet::AfterChangePartyMember(res.json["party"], res.json["hero_list"], res.json["facility_list"]);
         finish(slots._changePartyMember);
       });
}

void GetBattleMember(int grade, Callback<RefList<PlayerGuildBossBattleInfo>> cb) {
  slots._getBattleMemberCb = std::move(cb);
  send("guild_boss/get_battle_member", {{"grade", grade}}, [](const Response& res) {
    // The rows go straight to the caller: members of the asked grade do not replace the joined
    // members of the stored fight.
    finish(slots._getBattleMemberCb, rowsOf<PlayerGuildBossBattleInfo>(res.json[PlayerGuildBossBattleInfo::KEY_JOIN]));
  });
}

void GetMemberGuildBoss(Callback<RefList<PlayerGuildBoss>> cb) {
  slots._getMemberGuildBossCb = std::move(cb);
  send("guild_boss/get_member_guild_boss", {}, AfterGetMemberGuildBoss, {.background = true});
}

}  // namespace GuildBossLogic
