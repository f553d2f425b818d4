/*
 * Reports boss, elite and ordinary stage results to the server and stores what comes back. A boss
 * fight takes two steps: BossStart stores the battle id that BossEnd sends. Elite and ordinary
 * results go in the background, and an elite win that fails is sent again after a pause, with its
 * EliteReport handed from attempt to attempt. The caller's callback stays in slots through all of
 * these attempts.
 */
#include "game/logic/StageLogic.h"

#include "base/Text.h"
#include "engine/core/Routine.h"
#include "game/combat/scene/StageResourceToast.h"
#include "game/data_set/ChatDataSet.h"
#include "game/data_set/ContentsDataSet.h"
#include "game/data_set/HolidayEventDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/StageDataSet.h"
#include "game/logic/ChatLogic.h"
#include "game/logic/ContentsLogic.h"
#include "game/logic/Operation.h"
#include "game/reward/ResultItem.h"
#include "game/reward/ResultItemUtil.h"
#include "game/scene/GameMain.h"
#include "util/Log.h"
#include "util/MM.h"

namespace StageLogic {
namespace {

using namespace Operation;

/// A refused win is sent again only a few times; a lost one until the connection is given up for lost.
constexpr int MaxEliteRefusals = 3;
constexpr double EliteResendPause = 5;  // real seconds

struct Slots {
  Callback<> _bossStartCb;
  Callback<RefList<ResultItem>> _bossEndCb;
  Callback<> _eliteProgressionCb;
  Callback<> _stageProgressionCb;
} slots;

// Copied into each handler and each resend, so the count of refusals belongs to one report and
// starts at 0 with EliteProgression.
struct EliteReport {
  int stage = 0;
  bool isWin = false;
  int refusals = 0;
};

// A member that is not a number counts as 0, and 0 or less neither publishes the change nor shows
// a toast.
void announceHolidayPoints(const Json& member) {
  const int points = text::tryInt(member.text("")).value_or(0);
  if (points <= 0) return;
  MM::pub(MM::Key::HolidayEventPointChange);
  StageResourceToast::PlayEventPointToast(points);
}

/// Shown over the field, where the stage was won, so that they are not taken for the pay of a goal claimed meanwhile.
void announceCash(const RefList<ResultItem>& items) {
  int64_t cash = 0;
  for (const auto& item : items) {
    // Only cash of the Acquire type counts: acquired amounts of 100 and 50 give a toast of 150,
    // while items of other targets or types add nothing.
    if (item->target == ResultItem::Target::Cash && item->type == ResultItem::Type::Acquire) cash += item->amount;
  }
  StageResourceToast::PlayCashToast(BBNumber(cash));
}

void AfterEliteProgression(const Response& res, EliteReport report) {
  // An answer has come, so the count of lost connections starts afresh.
  Comm::ResetServerDisconnectCount();
  announceCash(applyResult(res));
  PlayerDataSet::setPlayer(res.json);
  if (res.json["player_return"]) PlayerDataSet::SetPlayerReturn(res.json["player_return"]);
  HolidayEventDataSet::SetPlayer(res.json["player_holiday_event"]);
  announceHolidayPoints(res.json["holiday_point"]);
  ContentsDataSet::SetPlayerContents(res.json[PlayerContents::KEY], true);
  // Once the contents are stored: it announces what this reply opened, which they list.
  if (report.isWin) ContentsLogic::AfterStageClear(report.stage, false);
  slots._eliteProgressionCb();
  // Moves the player on only if the reply asks for it and the current chat channel is 0; a reply
  // without check_chat changes nothing.
  if (res.json["check_chat"].asBool(false) && ChatDataSet::curChatChannel() == 0) ChatLogic::ChangeNotNewbieChannel();
}

// Declared ahead because resendElite calls it, while its own failure handler starts resendElite.
void sendElite(EliteReport report);

engine::Routine resendElite(EliteReport report) {
  co_await engine::realSeconds(EliteResendPause);
  // Checked after the pause, since the stop may be set during it. The report then ends here,
  // without a further request or callback.
  if (!PlayerStageInfo::SyncStop) sendElite(report);
}

// Decides between another attempt and giving up. A session end or a disconnect that Comm has dealt
// with stops the report with neither. A lost win is otherwise sent again without limit of its own;
// a loss is never resent and goes straight to the callback.
void AfterEliteProgressionFailed(const Response& res, EliteReport report) {
  Log::i("FAIL BOSS PROGRESSION - " + refusalText(res));
  if (Comm::handleSessionEnd(res) || Comm::checkSeverDisconnect(res)) return;
  // Status 0 means that no answer came, so it is not a refusal. Refusals 1, 2 and 3 each lead to a
  // resend; the fourth makes the count 4, which shows the error and runs the callback.
  if (res.statusCode != 0) ++report.refusals;
  if (report.isWin && report.refusals <= MaxEliteRefusals) {
    GameMain::startRoutine(resendElite(report));
  } else {
    // A win that the server will not take is progress that it does not keep: the player hears of it.
    if (report.isWin) Comm::showError(res);
    slots._eliteProgressionCb();
  }
}

void sendElite(EliteReport report) {
  // Both handlers hold their own copy of the report, as the argument is gone when the reply comes.
  send("stage/elite_progression", {{"stage", report.stage}, {"is_win", report.isWin}},
       [=](const Response& res) { AfterEliteProgression(res, report); },
       {.background = true, .onFailure = [=](const Response& res) { AfterEliteProgressionFailed(res, report); }});
}

void AfterBossEnd(const Response& res) {
  PlayerDataSet::updatePlayer(res.json[Player::KEY]);
  ContentsDataSet::SetPlayerContents(res.json[PlayerContents::KEY], true);
  // The mission block before the rewards, as this reply has them.
  finish(slots._bossEndCb, applyResult(res, ResultItemUtil::setResultItemAndGetAcquireList, {.missionsFirst = true}));
}

}  // namespace

void BossStart(int stageId, Callback<> cb) {
  slots._bossStartCb = std::move(cb);
  send("stage/boss_start", {{"stage_id", stageId}}, [](const Response& res) {
    // Stored before the callback, because BossEnd reads the id from here when the fight is over.
    StageDataSet::SetBossBattleId(res.json.at("battle_id").asInt());
    finish(slots._bossStartCb);
  });
}

void BossEnd(bool isWin, int skillCount, int criticalCount, int hitCount, bool isTimeOut, bool isFirstHitKill,
             Callback<RefList<ResultItem>> cb, Callback<> failCb) {
  slots._bossEndCb = std::move(cb);
  // The battle id is the one from the last BossStart reply, so that reply must have come before
  // this call.
  const Form result{{"battle_id", StageDataSet::BossBattleId()}, {"is_win", isWin},       {"skill_count", skillCount},
                    {"critical_count", criticalCount},           {"hit_count", hitCount}, {"is_time_out", isTimeOut},
                    {"is_first_hit_kill", isFirstHitKill}};
  send("stage/boss_end", result, AfterBossEnd, {.afterFailure = std::move(failCb)});
}

void EliteProgression(int stage, bool isWin, Callback<> cb) {
  slots._eliteProgressionCb = std::move(cb);
  sendElite({stage, isWin});
}

void stageProgression(int stageId, bool isWin, Callback<> cb) {
  slots._stageProgressionCb = std::move(cb);
  // Copies stageId for use after the call has returned. The missions are applied before
  // AfterStageClear, and the callback comes last.
  const auto afterStageProgression = [=](const Response& res) {
    applyMissions(res);
    ContentsLogic::AfterStageClear(stageId, false);
    slots._stageProgressionCb();
  };
  send("stage/stage_progression", {{"stage_id", stageId}, {"is_win", isWin}}, afterStageProgression,
       {.background = true});
}

}  // namespace StageLogic
