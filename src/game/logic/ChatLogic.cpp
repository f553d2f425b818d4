/*
 * Sends the requests for the world, language and guild chats, for blocking and for channel moves,
 * and stores each reply in the data sets before the caller is told. A request that takes a
 * callback first moves it into its field of `slots`, and the reply handler runs whatever that
 * field holds by then. `ChatLoadFirst` sets up the board, the notice timers and the channel, then
 * starts the poll. The poll goes through the same list functions as a chat page, and
 * `AfterChatRefresh` turns its results into events and the urgent notice.
 */
#include "game/logic/ChatLogic.h"

#include "base/Random.h"
#include "control/ui/UIManager.h"
#include "engine/core/Routine.h"
#include "game/data/player/PlayerGuild.h"
#include "game/data_set/ChatDataSet.h"
#include "game/data_set/GuildDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/Operation.h"
#include "game/scene/GameMain.h"
#include "util/Form.h"
#include "util/Locale.h"
#include "util/MM.h"
#include "util/RemainTimer.h"
#include "util/TimeControl.h"

namespace ChatLogic {

using namespace Operation;

namespace {

constexpr int GraduateChannels = 10;

// One field for each kind of request. The reply handlers keep a reference to the field and not a
// copy of the callback, which works because this object lives as long as the program.
struct Slots {
  Callback<> listCallback, sendCallback, sendStampCallback, listLanguageCallback, sendLanguageCallback,
      sendLanguageStampCallback, listGuildCallback, sendGuildCallback, sendGuildStampCallback, _blockCb, _unblockCb,
      _reportCb, _changeChannelCb;
} slots;

struct Poll {
  engine::RoutineHandle routine;
  float deactivateTime = 0;  // seconds polled since the last tap
} poll;

// The timers are built on the first call, so they do not depend on the order in which static
// objects of other files are set up. `ChatLoadFirst` gives them their callbacks: `start` shows the
// notice, `end` hides it.
auto& urgentTimers() {
  static struct {
    RemainTimer start, end;
  } timers;
  return timers;
}

// Read afresh for each request, so the player must be loaded by then. This `channel` is a separate
// field from `chat_channel_id`, which picks the chat room.
Form account() { return {{"channel", PlayerDataSet::getPlayer()->channel}}; }
Form language() { return {{"key", Locale::getCurLocaleLang()}}; }

using BoardUpdate = void (*)(const Json& lines);

// The board changes only for a "chat_all" reply, but the urgent message and the notice are taken
// from every reply. World and language lines arrive under the same key, so the caller's
// `updateBoard` decides which board they go to.
void storeLines(const Response& res, BoardUpdate updateBoard) {
  if (res.json["message_type"].text("") == "chat_all") updateBoard(res.json["message_all"]);
  ChatDataSet::setUrgentMessage(res.json);
  ChatDataSet::setChatNoticeMessage(res.json);
}

void storeBlockList(const Response& res) { ChatDataSet::SetBlockPlayerList(res.json["player_name_view_list"]); }

// `slot` must be a field of `slots`, since it is used long after this call has returned. A failure
// runs it only with `isNew`, so that a page being opened can go on, while a failed poll passes
// unnoticed. The overlay is ended on both paths, and only if this request raised it.
void fetch(std::string path, const Form& params, BoardUpdate updateBoard, const Callback<>& slot, bool isNew,
           bool isLoading) {
  const auto onSuccess = [=, &slot](const Response& res) {
    storeLines(res, updateBoard);
    slot();
    if (isLoading) endOverlay();
  };
  const auto onFailure = [=, &slot](const Response&) {
    if (isNew) slot();
    if (isLoading) endOverlay();
  };
  send(std::move(path), params + account(), onSuccess, {.background = !isLoading, .onFailure = onFailure});
}

// The reply to a message passes through `storeLines` like a fetched list, so the board need not
// wait for the next poll.
void say(std::string path, const Form& params, BoardUpdate updateBoard, const Callback<>& slot) {
  send(std::move(path), params + account(), [=, &slot](const Response& res) {
    storeLines(res, updateBoard);
    finishEndFirst(slot);
  });
}

// The player must be in a guild, as both ids are read straight from the membership. Unlike
// `fetch`, this ends the overlay before it runs the slot, and a failure runs `failCb` instead of
// the slot.
void sendToGuild(std::string path, const Form& params, const Callback<>& slot, bool isLoading = true,
                 Callback<> failCb = {}) {
  const auto membership = GuildDataSet::getPlayerGuild();
  const Form member{{"guild_id", membership->guild_id}, {"player_id", membership->player_id}};
  const auto onSuccess = [=, &slot](const Response& res) {
    GuildDataSet::updateGuildBoardList(res.json);
    if (isLoading) endOverlay();
    slot();
  };
  send(std::move(path), member + params, onSuccess, {.background = !isLoading, .afterFailure = std::move(failCb)});
}

void enableUrgentMessage() {
  if (const auto notice = ChatDataSet::getUrgentMessage()) UIManager::showUrgentNotice(notice->getMsg());
}

// Both timers are reset first, so that the times of a replaced notice cannot act on the new one. A
// notice that starts in 30 and expires in 90 sets both timers and stays hidden for now. One that
// started 20 ago and expires in 40 sets only `end` and is shown at once. A missing, empty or
// expired notice sets neither.
void procUrgentMessage() {
  auto& timers = urgentTimers();
  timers.start.tickOff();
  timers.end.tickOff();

  const auto notice = ChatDataSet::getUrgentMessage();
  const bool isLive = notice && !notice->getMsg().empty() && TimeControl::getRemainTime(notice->expire_at) > 0;
  if (isLive) {
    timers.end.setTime(notice->expire_at);
    if (TimeControl::getRemainTime(notice->start_at) < 1) return enableUrgentMessage();
    timers.start.setTime(notice->start_at);
  }
  // Also reached by a notice that is still waiting for its start, so that an earlier one does not
  // stay on screen until then.
  UIManager::hideUrgentNotice();
}

// The chat update goes out after every successful poll. The two notices are announced only when
// they have changed, and the refresh of the remembered id keeps the next poll from announcing them
// again.
void AfterChatRefresh() {
  MM::pub(MM::Key::ChatUpdate);
  if (ChatDataSet::isChangeUrgent()) {
    MM::pub(MM::Key::UrgentNoticeUpdate);
    ChatDataSet::refreshCheakUrgentId();
    procUrgentMessage();
  }
  if (ChatDataSet::isChangeChatNotice()) {
    MM::pub(MM::Key::ChatNoticeUpdate);
    ChatDataSet::refreshCheakChatNoticeId();
  }
}

// Waits before it asks, so the first poll comes one interval after the start. With an interval of
// 5 and a limit of 60 it would ask 12 times without a tap and then idle. The loop keeps waking
// while idle, so a tap, which sets the count to 0, needs no restart.
engine::Routine pollForever() {
  while (true) {
    co_await engine::seconds(ChatDataSet::ChatRefreshTime());
    // Chosen anew in each round, so opening or closing the chat page counts from the next wake-up,
    // against the time already gathered.
    const float limit =
        ChatDataSet::ChatPageActive() ? ChatDataSet::CHAT_DEACTIVE_TIME_PAGE : ChatDataSet::CHAT_DEACTIVE_TIME;
    if (poll.deactivateTime >= limit) continue;
    if (ChatDataSet::isLanguage()) {
      getLanguageChatList(AfterChatRefresh, false, false);
    } else {
      getAllChatList(AfterChatRefresh, ChatDataSet::curChatChannel(), false, false);
    }
    poll.deactivateTime += ChatDataSet::ChatRefreshTime();
  }
}

}  // namespace

// The timers get their callbacks before the poll starts, because its first reply may already set
// them. A later call repeats the setup but leaves a running poll alone.
void ChatLoadFirst() {
  ChatDataSet::InitLanguageChatBoard();
  urgentTimers().start.completeCall = enableUrgentMessage;
  urgentTimers().end.completeCall = UIManager::hideUrgentNotice;
  resetChatDeactiveTime();
  ChangeChannel(ChatDataSet::curChatChannel(), ChatDataSet::IsExistLanguageChat());
  if (!poll.routine.isRunning()) poll.routine = GameMain::startRoutine(pollForever());
}

void resetChatDeactiveTime() { poll.deactivateTime = 0; }

// `isNew` is sent to the server and also decides whether `cb` runs after a failure.
void getAllChatList(Callback<> cb, int chatChannelId, bool isNew, bool isLoading) {
  slots.listCallback = std::move(cb);
  fetch("chat/chat_list", {{"chat_channel_id", chatChannelId}, {"is_new", isNew}}, ChatDataSet::UpdateChatBoard,
        slots.listCallback, isNew, isLoading);
}

void getLanguageChatList(Callback<> cb, bool isNew, bool isLoading) {
  slots.listLanguageCallback = std::move(cb);
  fetch("chat/language_chat_list", language().set("is_new", isNew), ChatDataSet::UpdateLanguageChatBoard,
        slots.listLanguageCallback, isNew, isLoading);
}

// Here `isNew` is only passed on to the server: a failure does not run `cb`, whatever its value.
void getGuildChatList(Callback<> cb, bool isNew, bool isLoading) {
  slots.listGuildCallback = std::move(cb);
  sendToGuild("chat/guild_chat_list", {{"is_new", isNew}}, slots.listGuildCallback, isLoading);
}

void sendAllChat(int chatChannelId, const std::string& msg, Callback<> cb) {
  slots.sendCallback = std::move(cb);
  say("chat/send_chat", {{"chat_channel_id", chatChannelId}, {"msg", msg}}, ChatDataSet::UpdateChatBoard,
      slots.sendCallback);
}

void sendAllChatStamp(int chatChannelId, int stampId, Callback<> cb) {
  slots.sendStampCallback = std::move(cb);
  say("chat/send_chat_stamp", {{"chat_channel_id", chatChannelId}, {"stamp_id", stampId}}, ChatDataSet::UpdateChatBoard,
      slots.sendStampCallback);
}

void sendLanguageChat(const std::string& msg, Callback<> cb) {
  slots.sendLanguageCallback = std::move(cb);
  say("chat/language_send_chat", language().set("msg", msg), ChatDataSet::UpdateLanguageChatBoard,
      slots.sendLanguageCallback);
}

void sendLanguageChatStamp(int stampId, Callback<> cb) {
  slots.sendLanguageStampCallback = std::move(cb);
  say("chat/language_send_chat_stamp", language().set("stamp_id", stampId), ChatDataSet::UpdateLanguageChatBoard,
      slots.sendLanguageStampCallback);
}

void sendGuildChat(const std::string& msg, Callback<> cb) {
  slots.sendGuildCallback = std::move(cb);
  sendToGuild("chat/send_guild_chat", {{"msg", msg}}, slots.sendGuildCallback);
}

void sendGuildChatStamp(int stampId, Callback<> cb, Callback<> failCb) {
  slots.sendGuildStampCallback = std::move(cb);
  sendToGuild("chat/send_guild_chat_stamp", {{"stamp_id", stampId}}, slots.sendGuildStampCallback, true,
              std::move(failCb));
}

void Block(int blockedPlayerId, Callback<> cb) {
  slots._blockCb = std::move(cb);
  send("chat/block", {{"blocked_player_id", blockedPlayerId}}, [=](const Response& res) {
    storeBlockList(res);
    // The new list alone does not take away lines already on the board, so they are removed before
    // the callback runs.
    ChatDataSet::RemoveBlockPlayerChat(blockedPlayerId);
    finishEndFirst(slots._blockCb);
  });
}

void Unblock(int unblockedPlayerId, Callback<> cb) {
  slots._unblockCb = std::move(cb);
  send("chat/unblock", {{"unblocked_player_id", unblockedPlayerId}}, [](const Response& res) {
    storeBlockList(res);
    finishEndFirst(slots._unblockCb);
  });
}

void Report(int reportedPlayerId, const std::string& message, Callback<> cb) {
  slots._reportCb = std::move(cb);
  send("chat/report", {{"reported_player_id", reportedPlayerId}, {"message", message}}, [=](const Response& res) {
    storeBlockList(res);
    // A report need not lead to a block. The list stored just above tells, so it has to be stored
    // first.
    if (ChatDataSet::isBlocked(reportedPlayerId)) ChatDataSet::RemoveBlockPlayerChat(reportedPlayerId);
    finishEndFirst(slots._reportCb);
  });
}

// The language chat is addressed by its key instead of a channel id. The local state changes only
// in the reply, so a failed move leaves the player where they were. `channel` is stored for a
// language move too.
void ChangeChannel(int channel, bool isLanguage, Callback<> cb) {
  slots._changeChannelCb = std::move(cb);
  const Form target = isLanguage ? language() : Form{{"change_channel_id", channel}};
  send("chat/change_chat_channel", target + account(), [=](const Response&) {
    ChatDataSet::setIsLanguage(isLanguage);
    if (channel != ChatDataSet::curChatChannel()) ChatDataSet::setCurChatChannel(channel);
    finishEndFirst(slots._changeChannelCb);
    MM::pub(MM::Key::ChatChangeChannel);
  });
}

void ChangeNotNewbieChannel() {
  const int channel = Random::shared().range(1, GraduateChannels + 1);
  if (ChatDataSet::isLanguage()) return;
  send("chat/change_chat_channel", Form{{"change_channel_id", channel}} + account(), [=](const Response&) {
    ChatDataSet::setCurChatChannel(channel);
    // There is no callback to finish with here, so the overlay is ended directly.
    endOverlay();
    MM::pub(MM::Key::ChatChangeChannel);
  });
}

}  // namespace ChatLogic
