/*
 * Carries a player through guild life, from finding or founding a guild to leaving it. Each
 * request has a reply handler that updates the data sets first and then reports through a
 * callback, a published event or both. Callbacks wait in shared slots, so a newer call of the same
 * kind replaces the older one's; the draft checks carry theirs along instead. Two locks keep
 * teamwork requests from overlapping, and their reply and failure handlers must open them again.
 */
#include "game/logic/GuildLogic.h"

#include <utility>

#include "control/ui/UIManager.h"
#include "control/ui/UIType.h"
#include "game/data/Table.h"
#include "game/data/player/PlayerGuild.h"
#include "game/data_set/GuildBossDataSet.h"
#include "game/data_set/GuildDataSet.h"
#include "game/data_set/GuildMissionDataSet.h"
#include "game/data_set/MissionDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/Operation.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/RewardList.h"
#include "game/screens/Screens.h"
#include "util/Form.h"
#include "util/Locale.h"
#include "util/MM.h"
#include "util/TimeControl.h"

namespace GuildLogic {

using namespace Operation;

namespace {

// The slots must live as long as the program: afterSetting and afterRewording keep references to
// single slots until a reply comes.
struct Slots {
  Callback<RefList<Guild>> recommCb, searchCb;
  InfoCallback infoCb;
  Callback<> createCb, breakCb, reloadCb, joinCb, sendJoinCb, deportCb, refreshPGCb, researchCb, updateCb,
      _changeSettingCb, _changeNoticeCb, _changeEmblemCb, _changeNameCb, _createTeamworkCb, _joinTeamworkCb,
      _changeLobbyStateCb;
} slots;

// True from the sending of a teamwork request until its answer. A path that left a lock set would
// make later calls return without doing anything.
bool teamworkCreateLock = false;
bool teamworkJoinLock = false;

// Shared by the check and the creation, so the server judges the same fields that it later
// receives.
Form formOf(const Draft& draft) {
  return {{"name", draft.name},
          {"intro", draft.intro},
          {"frame_id", draft.frameId},
          {"thumb_id", draft.thumbId},
          {"is_accept", draft.isAccept}};
}

void storeGuildAndMembership(const Response& res) {
  GuildDataSet::setGuild(res.json);
  GuildDataSet::setPlayerGuild(res.json);
}

// Cleared first, so that a teamwork missing from the reply does not stay in the list.
void replaceTeamworks(const Response& res) {
  GuildDataSet::clearTeamworkList();
  GuildDataSet::setTeamworkList(res.json);
}

void announceMemberChange() {
  MM::pub(MM::Key::guild_build_member);
  MM::pub(MM::Key::guild_chat_update);
}

// The membership is stored after leaveGuild, so what the reply says about the player is what
// remains. The overlay ends here, before the callers raise their popups.
void forgetGuild(const Response& res) {
  PlayerDataSet::setPlayer(res.json);
  GuildDataSet::leaveGuild();
  GuildDataSet::setPlayerGuild(res.json);
  GuildDataSet::clearChat();
  endOverlay();
}

// The handler reads the slot when the reply arrives, not when it is built, so the callback of the
// latest call runs.
ResponseHandler afterSetting(const Callback<>& slot) {
  return [&slot](const Response& res) {
    storeGuildAndMembership(res);
    finishEndFirst(slot);
  };
}

// Unlike afterSetting, it sets the guild up again through initGuild, applies the reply's result
// and announces a reload. The event goes out before the callback.
ResponseHandler afterRewording(const Callback<>& slot) {
  return [&slot](const Response& res) {
    GuildDataSet::initGuild(res.json);
    applyResult(res, {.missions = false});
    endOverlay();
    MM::pub(MM::Key::guild_reload);
    slot();
  };
}

// Promote, demote, delegate and dismiss all come through here and share one slot. The member list
// is stored before the callback and the two events, so that whoever rebuilds a screen finds the
// new ranks.
void updateMember(std::string path, Form params, Callback<> cb) {
  slots.updateCb = std::move(cb);
  send(std::move(path), std::move(params), [](const Response& res) {
    storeGuildAndMembership(res);
    GuildDataSet::setGuildMemberList(res.json);
    finishEndFirst(slots.updateCb);
    MM::pub(MM::Key::guild_build_member);
    MM::pub(MM::Key::GuildManageMember);
  });
}

}  // namespace

static void afterRecommGuildList(const Response& res) {
  GuildDataSet::setPlayerGuild(res.json);
  GuildDataSet::setMyRequestList(res.json);
  // The guilds found are handed over and not stored, as in a search; only the membership and the
  // player's own requests are kept.
  finishEndFirst(slots.recommCb, rowsOf<Guild>(res.json["guild_list"]));
}

void recommGuildList(Callback<RefList<Guild>> cb) {
  slots.recommCb = std::move(cb);
  send("guild/recommend_list", {}, afterRecommGuildList);
}

static void afterSearch(const Response& res) {
  GuildDataSet::setPlayerGuild(res.json);
  finishEndFirst(slots.searchCb, rowsOf<Guild>(res.json["guild_list"]));
}

void search(const std::string& name, Callback<RefList<Guild>> cb) {
  slots.searchCb = std::move(cb);
  send("guild/search", {{"name", name}}, afterSearch);
}

// Apart from the season nothing is stored: the guild, its members and its research go only to the
// callback, so the data of the player's own guild stays untouched.
static void afterGuildInfo(const Response& res) {
  // The season is every guild's, and the guild boss's fight is made from it: a record of another guild that does not
  // carry it leaves the one known.
  if (res.json["guild_boss_season"].isObject()) GuildBossDataSet::SetGuildBossSeason(res.json["guild_boss_season"]);
  finishEndFirst(slots.infoCb, rowOf<Guild>(res.json["target_guild"]),
                 rowsOf<PlayerGuild>(res.json["target_guild_member_list"]),
                 rowsOf<GuildResearch>(res.json["target_guild_research_list"]));
}

void guildInfo(int guildId, InfoCallback cb) {
  slots.infoCb = std::move(cb);
  send("guild/guild_info", {{"guild_id", guildId}}, afterGuildInfo);
}

static void afterJoinGuild(const Response& res) {
  PlayerDataSet::setPlayer(res.json);
  GuildDataSet::initGuild(res.json);
  GuildDataSet::setTeamworkList(res.json);
  finishEndFirst(slots.joinCb);
}

void joinGuild(int guildId, Callback<> cb) {
  slots.joinCb = std::move(cb);
  send("guild/join", {{"guild_id", guildId}}, afterJoinGuild);
}

// Only the list of requests changes, since the player is not a member yet.
static void afterSendJoinGuild(const Response& res) {
  GuildDataSet::setMyRequestList(res.json);
  finishEndFirst(slots.sendJoinCb);
}

void sendJoinGuild(int guildId, Callback<> cb) {
  slots.sendJoinCb = std::move(cb);
  send("guild/send_join", {{"guild_id", guildId}}, afterSendJoinGuild);
}

// There is no callback; screens learn of the change through the event.
static void afterCancelRequest(const Response& res) {
  GuildDataSet::setMyRequestList(res.json);
  endOverlay();
  MM::pub(MM::Key::guild_request_update);
}

void cancelRequest(int requestId) { send("guild/cancel_request", {{"request_id", requestId}}, afterCancelRequest); }

// The callback travels inside the handler and not in a slot, so overlapping checks each keep their
// own.
void checkFirstValid(const Draft& draft, Callback<> cb) {
  send("guild/check_valid", formOf(draft), [cb](const Response&) { cb(); }, {.background = true});
}

void checkValid(const Draft& draft, Callback<> cb) {
  // The lambda copies the draft and the callback, because the caller's draft may be gone by the
  // time the check is answered.
  checkFirstValid(draft, [=] { createGuild(draft, cb); });
}

static void afterCreateGuild(const Response& res) {
  PlayerDataSet::setPlayer(res.json);
  GuildDataSet::initGuild(res.json);
  applyResult(res, {.missions = false});
  endOverlay();
  // The slot is read when the player confirms, and the callback runs before the event. The new
  // guild is already stored while the popup is open.
  UIManager::showYesPopup(Locale::get("GUILD.CREATE_OKAY"), [] {
    slots.createCb();
    MM::pub(MM::Key::guild_join_or_create_confirm);
  });
}

void createGuild(const Draft& draft, Callback<> cb) {
  slots.createCb = std::move(cb);
  send("guild/create", formOf(draft), afterCreateGuild);
}

/// The guild's boss and the member's guild missions, as a reload brings them.
static void storeBossAndMissions(const Json& reply) {
  GuildBossDataSet::SetGuildBoss(reply["guild_boss"]);
  GuildBossDataSet::SetGuildBossSeason(reply["guild_boss_season"]);
  GuildBossDataSet::SetGuildBossMonster(reply["guild_boss_monster"]);
  // The ranking is kept as text, with an empty one as the fallback.
  GuildBossDataSet::SetMyGuildRanking(reply["guild_boss_ranking"].text(""));
  GuildMissionDataSet::SetPlayerMission(reply["player_guild_mission_list"]);
  MissionDataSet::SetPlayerMissionManager(reply["mission_manager"]);
}

static void afterReloadGuild(const Response& res) {
  GuildDataSet::initGuild(res.json);
  replaceTeamworks(res);
  GuildDataSet::setRequestList(res.json);
  // The mission block comes before the guild's boss and missions, and the attendance rewards after them.
  const auto applied = applyResult(res, {.between = [&] { storeBossAndMissions(res.json); }, .missionsFirst = true});
  // A visit that brought no rewards keeps the list of the day's attendance.
  if (res.json["result"]) GuildDataSet::setGuildAttendenceRewardList(applied);
  // This flag is read apart from the result block. A reply without it leaves the reward mark alone
  // and announces no change of cash.
  if (res.json["get_reward"].asBool(false)) {
    GuildDataSet::setIsReward(true);
    MM::pub(MM::Key::ChangeCash);
  }
  finish(slots.reloadCb);
}

void reloadGuild(Callback<> cb) {
  slots.reloadCb = std::move(cb);
  // The player's membership must already be stored. If its last attendance was on an earlier game
  // day, the request asks for attendance; a second reload on the same day sends false.
  const bool hasAttended = TimeControl::isTodayByGame(GuildDataSet::getPlayerGuild()->attendance_at);
  send("guild/reload", {{"check_attendance", !hasAttended}}, afterReloadGuild);
}

static void afterRefreshPlayerGuild(const Response& res) {
  GuildDataSet::setPlayerGuild(res.json);
  PlayerDataSet::setPlayer(res.json);
  const auto membership = GuildDataSet::getPlayerGuild();
  // A guild id below 1 means no guild: with 0, the guild still held locally is dropped. This
  // catches a membership that ended without a request from this player, such as a removal by the
  // master.
  if (membership && membership->guild_id < 1) GuildDataSet::leaveGuild();
  finishEndFirst(slots.refreshPGCb);
}

void refreshPlayerGuild(Callback<> cb) {
  slots.refreshPGCb = std::move(cb);
  send("guild/refresh_player", {}, afterRefreshPlayerGuild);
}

static void afterResearch(const Response& res) {
  GuildDataSet::setPlayerGuild(res.json);
  // The research list goes in between the rewards and the mission block, as a new teamwork does.
  applyResult(res, {.between = [&] { GuildDataSet::setGuildResearchList(res.json); }});
  finishEndFirst(slots.researchCb);
}

void research(int researchId, int amount, Callback<> cb) {
  slots.researchCb = std::move(cb);
  send("guild/research", {{"research_id", researchId}, {"amount", amount}}, afterResearch);
}

void ChangeLobbyState(int lobbyState, Callback<> cb) {
  slots._changeLobbyStateCb = std::move(cb);
  send("guild/change_lobby_state", {{"state", lobbyState}}, afterSetting(slots._changeLobbyStateCb));
}

// The guild's data is gone before the popup shows; only the quit event waits for the confirmation.
static void afterLeaveGuild(const Response& res) {
  forgetGuild(res);
  UIManager::showYesPopup(Locale::get("GUILD.GUILD_QUIT_OKAY"), [] { MM::pub(MM::Key::guild_quit_confirm); });
}

void leaveGuild() { send("guild/leave", {}, afterLeaveGuild); }

static void afterCreateTeamwork(const Response& res) {
  // Opened first, so the callback can already start the next teamwork.
  teamworkCreateLock = false;
  storeGuildAndMembership(res);
  const auto teamwork = rowOf<GuildTeamwork>(res.json["teamwork"]);
  // The new teamwork goes in between the rewards and the mission block.
  const auto applied = applyResult(res, {.between = [&] {
                                     // A reply without a teamwork adds nothing, yet its rewards
                                     // are still stored.
                                     if (teamwork) GuildDataSet::addGuildTeamwork(teamwork);
                                   }});
  GuildDataSet::setGuildRewardList(applied);
  finishEndFirst(slots._createTeamworkCb);
}

void createTeamwork(Callback<> cb) {
  // Tests and sets the lock in one step: the first call gets false and goes on, a second gets true
  // and returns before it can replace the waiting callback.
  if (std::exchange(teamworkCreateLock, true)) return;
  slots._createTeamworkCb = std::move(cb);
  // On failure only the lock is opened here, whereas a failed join also ends the overlay and
  // raises its own popup.
  send("guild/make_teamwork", {}, afterCreateTeamwork, {.afterFailure = [] { teamworkCreateLock = false; }});
}

static void afterJoinTeamwork(const Response& res) {
  teamworkJoinLock = false;
  storeGuildAndMembership(res);
  // The whole list is replaced, not just the joined teamwork, and again before the mission block.
  const auto gained =
      applyResult(res, ResultItemUtil::setResultItemAndGetAcquireList, {.between = [&] { replaceTeamworks(res); }});
  endOverlay();
  UIManager::show(UI::Type::RewardList, PopupRewardListScreen::MakeParam(gained, Locale::get("GUILD.REWARD_DESC")));
  // Runs right after the reward list has been shown and does not wait for it to be closed.
  slots._joinTeamworkCb();
}

// The join callback is not told of a refusal; the player only sees the reason.
static void teamworkJoinFail(const Response& res) {
  teamworkJoinLock = false;
  endOverlay();
  UIManager::showYesPopup(refusalText(res));
}

void joinTeamwork(int teamworkId, Callback<> cb) {
  if (teamworkJoinLock) return;
  // Tested before the lock is taken, so this early return leaves the lock open. With a count of 0
  // nothing is sent; with 1 the join goes ahead.
  if (GuildDataSet::getPlayerGuild()->teamwork_count < 1)
    return UIManager::showYesPopup(Locale::get("GUILD.TEAMWORK_COUNT_ZERO"));
  teamworkJoinLock = true;
  slots._joinTeamworkCb = std::move(cb);
  send("guild/join_teamwork", {{"teamwork_id", teamworkId}}, afterJoinTeamwork, {.onFailure = teamworkJoinFail});
}

// Opens both locks without waiting for an answer. It cancels nothing: a reply that still arrives
// is handled as usual.
void releaseTeamworkLock() { teamworkCreateLock = teamworkJoinLock = false; }

// Serves accepting as well, because either answer changes the request list and the guild.
static void afterReject(const Response& res) {
  GuildDataSet::setRequestList(res.json);
  GuildDataSet::initGuild(res.json);
  endOverlay();
  MM::pub(MM::Key::guild_reject_or_okay);
}

// An accepted request also changes who belongs to the guild, so the member and chat events follow.
static void afterAccept(const Response& res) {
  afterReject(res);
  announceMemberChange();
}

void accept(int requestId) { send("guild/accept", {{"request_id", requestId}}, afterAccept); }

void reject(int requestId) { send("guild/reject", {{"request_id", requestId}}, afterReject); }

static void afterRejectAll(const Response& res) {
  storeGuildAndMembership(res);
  // The list is emptied locally instead of being read from the reply.
  GuildDataSet::clearRequestList();
  endOverlay();
  MM::pub(MM::Key::guild_reject_or_okay);
}

void rejectAll() { send("guild/reject_all", {}, afterRejectAll); }

void promoteUser(int targetId, Callback<> cb) {
  updateMember("guild/promote", {{"target_id", targetId}}, std::move(cb));
}

void demoteUser(int targetId, Callback<> cb) { updateMember("guild/demote", {{"target_id", targetId}}, std::move(cb)); }

void delegateMaster(int targetId, Callback<> cb) {
  updateMember("guild/delegate", {{"target_id", targetId}}, std::move(cb));
}

// Sends no target, unlike the other three rank changes.
void dismissMaster(Callback<> cb) { updateMember("guild/dismiss", {}, std::move(cb)); }

void deportUser(int targetId, Callback<> cb) {
  slots.deportCb = std::move(cb);
  send("guild/deport", {{"target_id", targetId}}, [targetId](const Response& res) {
    storeGuildAndMembership(res);
    // The member is taken out by the id kept from the call, as this handler reads no member list
    // from the reply. It must happen before the announcement, or listeners would rebuild with the
    // deported member.
    GuildDataSet::removeMemberOne(targetId);
    endOverlay();
    announceMemberChange();
    slots.deportCb();
  });
}

void ChangeSettingEmblem(int frameId, int thumbId, Callback<> cb) {
  slots._changeEmblemCb = std::move(cb);
  send("guild/change_setting_emblem", {{"frame_id", frameId}, {"thumb_id", thumbId}},
       afterSetting(slots._changeEmblemCb));
}

void ChangeSettingInfo(const std::string& intro, Guild::GuildAccept isAccept, Callback<> cb) {
  slots._changeSettingCb = std::move(cb);
  send("guild/change_setting_info", {{"intro", intro}, {"is_accept", isAccept}}, afterSetting(slots._changeSettingCb));
}

// The notice and the name go through afterRewording, so a reload is announced; the emblem and the
// intro are stored without an event.
void ChangeNotice(const std::string& notice, Callback<> cb) {
  slots._changeNoticeCb = std::move(cb);
  send("guild/change_notice", {{"notice", notice}}, afterRewording(slots._changeNoticeCb));
}

void ChangeGuildName(const std::string& name, Callback<> cb) {
  slots._changeNameCb = std::move(cb);
  send("guild/change_guild_name", {{"name", name}}, afterRewording(slots._changeNameCb));
}

static void afterBreakGuild(const Response& res) {
  forgetGuild(res);
  UIManager::showYesPopup(Locale::get("GUILD.GUILD_BREAK_OKAY"), [] { MM::pub(MM::Key::guild_quit_confirm); });
  // Runs while the popup is still open; the quit event comes only once the player confirms it.
  slots.breakCb();
}

void breakGuild(Callback<> cb) {
  slots.breakCb = std::move(cb);
  send("guild/break", {}, afterBreakGuild);
}

}  // namespace GuildLogic
