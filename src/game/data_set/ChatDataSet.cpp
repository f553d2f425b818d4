/*
 * Keeps the world and language chat boards, the player's channel, the block list, the stamps and
 * two notices in one shared state. Polled lines pass through merge, which drops known, outdated
 * and blocked ones and trims the board, and the getters then hand out each board as a list. Both
 * boards start from a greeting under key 0, built from the current channel, so the channel has to
 * be set before a board is started. GetContentText turns system lines into localized text when
 * they are shown, not when they arrive.
 */
#include "game/data_set/ChatDataSet.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string_view>

#include "base/Containers.h"
#include "base/Text.h"
#include "control/resource/ResourceManager.h"
#include "engine/ui/Markup.h"
#include "game/data/Table.h"
#include "game/data/chat/ChatBoard.h"
#include "game/data/guild/Guild.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/player/Channel.h"
#include "game/data/player/Player.h"
#include "game/data_set/GuildDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "util/Locale.h"
#include "util/TimeControl.h"
#include "util/ZUtil.h"

namespace ChatDataSet {
namespace {

constexpr int LastChannel = 9999;

using Board = std::map<int64_t, Ref<ChatBoard>>;

// Pairs a notice with the id last noted. After note() on id 7, the same notice arriving again is
// unchanged, while id 8 counts as changed until it is noted too.
template <class Notice>
struct Watched {
  Ref<Notice> notice;
  std::optional<int64_t> notedId;

  // An empty notedId differs from every id, so the first notice to arrive counts as changed.
  bool isChanged() const { return !notice || notice->check_id != notedId; }
  void note() { notedId = notice ? std::optional(notice->check_id) : std::nullopt; }
};

// InitModel replaces all of this, not just the stamps: boards, block list, channel and noted ids
// go as well.
struct State {
  Table<ChatStampModel, &ChatStampModel::id> stamps;
  Ref<PlayerChatStamp> ownedStamps;
  bool isPageActive = false;
  // Only the player's choice. It has an effect in welcomeTo only if the current language has a
  // chat, so both have to be tested.
  bool isLanguage = true;
  int channel = 0;
  int64_t checkChatTime = 0;
  Board world;
  Board language;
  RefList<PlayerNameView> blocked;
  Watched<UrgentChatBoard> urgent;
  Watched<ChatNotice> pinned;
} state;

// Adds the new lines to one board and then trims it. The map is ordered by id, so upper_bound(0)
// is the lowest id after the greeting. With the greeting and 103 lines, the count without the
// greeting is 103, and the three lowest ids are erased.
void merge(Board& board, const Json& array) {
  // Taken before the loop, as the loop moves the check time. With a check time of 100 and lines at
  // 105 and then 103, the second is still compared with 100 and is kept.
  const int64_t oldest = state.checkChatTime;
  for (const auto& line : rowsOf<ChatBoard>(array)) {
    // A line exactly as old as the check time passes, so several lines with the same time are not
    // lost between polls; the id test keeps out those already on the board.
    if (board.contains(line->chat_id) || line->create_at < oldest) continue;
    // Moved before the block test, so a blocked player's lines advance the check time too.
    state.checkChatTime = line->create_at;
    if (!isBlocked(line->player_id)) board[line->chat_id] = line;
  }
  // The channel's greeting, under 0, stays.
  while (countOf(board) - static_cast<int>(board.contains(0)) > KeptLines) board.erase(board.upper_bound(0));
}

std::string withNames(std::string_view key, const ChatLine& line) {
  return Locale::getValue(key, ui::Markup::escape(line.target_name_1), ui::Markup::escape(line.target_name_2));
}

// Here target_name_1 is the player and target_name_2 a hero id written as text. If it is not a
// number, the hero's name is left blank and the rest of the message still appears.
std::string withHero(std::string_view key, const ChatLine& line) {
  const auto heroId = text::tryInt(line.target_name_2);
  return Locale::getValue(key, ui::Markup::escape(line.target_name_1), heroId ? HeroDataSet::GetName(*heroId) : "");
}

/// A research line raised a level: by `player_name`, the line's id in `target_name_1` and its new level in
/// `target_name_2`.
std::string researchRaised(const GuildBoard& line) {
  // An id that is not a number, or that has no research model, leaves only the research name
  // blank.
  const auto researchId = text::tryInt(line.target_name_1);
  const auto research = researchId ? GuildDataSet::getResearchModel(*researchId) : nullptr;
  return Locale::getValue("CHAT.GUILD_RESEARCH_END", ui::Markup::escape(line.player_name),
                          research ? research->GetName() : "", ui::Markup::escape(line.target_name_2));
}

// The language chat is tested first, so its greeting ignores the channel number. Otherwise channel
// 0 has a text of its own and any other shows its number.
std::string welcomeTo(int channel) {
  if (IsExistLanguageChat() && state.isLanguage)
    return Locale::getValue("CHAT.SYSTEM_ENTER", Locale::GetLanguageLocale(Locale::getCurLocaleLang()));
  if (channel == 0) return Locale::get("CHAT.SYSTEM_ENTER_NEWBIE");
  return Locale::getValue("CHAT.SYSTEM_ENTER", ZUtil::commaNotation(channel));
}

}  // namespace

void InitModel(const Json& json) {
  // This also sets the check time to 0, which no longer holds back old lines until InitCheckTime
  // runs.
  state = {};
  state.stamps.load(json["chat_model_set"]["chat_stamp_model"]);
}

Ref<ChatStampModel> getChatStampModel(int stampId) { return state.stamps.find(stampId); }

RefList<ChatStampModel> getChatStampModelList() { return state.stamps.list(); }

// Gives an empty sprite for an unknown stamp and for one without an image key.
engine::Sprite GetStampIcon(int stampId) {
  const auto stamp = getChatStampModel(stampId);
  if (!stamp || stamp->img_key.empty()) return {};
  return ResourceManager::getSpriteFromAtlas(AtlasName::CHATSTAMP, stamp->img_key);
}

Ref<PlayerChatStamp> playerChatStamp() { return state.ownedStamps; }

void SetPlayerChatStamp(const Json& json) { replaceFrom(state.ownedStamps, json); }

bool ChatPageActive() { return state.isPageActive; }

void SetChatPageActive(bool isActive) { state.isPageActive = isActive; }

float ChatRefreshTime() { return state.isPageActive ? CHAT_REFRESH_TIME : CHAT_REFRESH_TIME_MAX; }

bool isLanguage() { return state.isLanguage; }

void setIsLanguage(bool isLanguage) { state.isLanguage = isLanguage; }

bool IsExistLanguageChat() {
  using enum SystemLanguage;
  return contains(std::array{English, Japanese, Korean, ChineseTraditional}, Locale::getCurLocaleLang());
}

int curChatChannel() { return state.channel; }

void setCurChatChannel(int channel) {
  // Channel 9999 is still accepted, while 10000 falls back to channel 1.
  state.channel = channel <= LastChannel ? channel : 1;
  InitChatBoard();
}

// Without a chat_channel, the channel and the world board stay as they are. With one, the board
// starts afresh even if the number is the same.
void setCurChatChannel(const Json& json) {
  if (json["chat_channel"]) setCurChatChannel(json["chat_channel"].asInt());
}

// Leaves the check time alone, so after a restart of the board, lines older than it do not come
// back.
void InitChatBoard() { state.world = {{0, ChatBoard::GetChannelChatBoard(state.channel)}}; }

// The greeting holds the channel number here too; whether it names the language or the number is
// decided in welcomeTo when the text is made.
void InitLanguageChatBoard() { state.language = {{0, ChatBoard::GetChannelChatBoard(state.channel)}}; }

void UpdateChatBoard(const Json& array) { merge(state.world, array); }

void UpdateLanguageChatBoard(const Json& array) { merge(state.language, array); }

RefList<ChatBoard> getChatBoardList() { return valuesOf(state.world); }

RefList<ChatBoard> getLanguageChatBoardList() { return valuesOf(state.language); }

int64_t checkChatTime() { return state.checkChatTime; }

// At a server time of 1000, lines from 820 on are accepted.
void InitCheckTime() { state.checkChatTime = TimeControl::getCurrentServerTime() - BacklogSeconds; }

RefList<PlayerNameView> blockPlayerList() { return state.blocked; }

bool isBlocked(int playerId) {
  return std::ranges::any_of(state.blocked, [&](const auto& player) { return player->id == playerId; });
}

// Affects only lines merged from now on. Lines already on the boards stay until
// RemoveBlockPlayerChat takes them off.
void SetBlockPlayerList(const Json& array) { state.blocked = rowsOf<PlayerNameView>(array); }

// Clears both boards but does not touch the block list; unless the player is on that list as well,
// later lines will be taken again.
void RemoveBlockPlayerChat(int blockedPlayerId) {
  for (Board* board : {&state.world, &state.language}) {
    std::erase_if(*board, [&](const auto& entry) { return entry.second->player_id == blockedPlayerId; });
  }
}

// The noted id is kept, so a reply that repeats the same notice does not make it count as changed.
void setUrgentMessage(const Json& json) { replaceFrom(state.urgent.notice, json["urgent_msg"]); }

Ref<UrgentChatBoard> getUrgentMessage() { return state.urgent.notice; }

bool isChangeUrgent() { return state.urgent.isChanged(); }

void refreshCheakUrgentId() { state.urgent.note(); }

void setChatNoticeMessage(const Json& json) { replaceFrom(state.pinned.notice, json["chat_notice_msg"]); }

Ref<ChatNotice> getChatNoticeMessage() { return state.pinned.notice; }

bool isChangeChatNotice() { return state.pinned.isChanged(); }

void refreshCheakChatNoticeId() { state.pinned.note(); }

std::string GetContentText(const ChatBoard& line) {
  using enum ChatBoard::ActionType;
  switch (line.actionType) {
    case RaidSummon:
      return withNames("CHAT.RAID_CREATE", line);
    case HeroGacha:
      return withHero("CHAT.HERO_GACHA", line);
    case HeroPromote:
      return withHero("CHAT.HERO_PROMOTE_7", line);
    case HeroAwake:
      return withHero("CHAT.HERO_AWAKE", line);
    case Channel:
      return welcomeTo(line.chat_channel_id);
    default:
      return "";
  }
}

std::string GetContentText(const GuildBoard& line) {
  using enum GuildBoard::ActionType;
  switch (line.action_type) {
    case Join:
      return withNames("CHAT.GUILD_JOIN", line);
    case Attendance:
      return withNames("CHAT.GUILD_ATTENDANCE", line);
    case Dismiss:
      return withNames("CHAT.GUILD_DISMISS", line);
    case Deport:
      // Only target_name_2 goes into this text, unlike the texts made by withNames.
      return Locale::getValue("CHAT.GUILD_DEPORT", ui::Markup::escape(line.target_name_2));
    case Quit:
      return withNames("CHAT.GUILD_QUIT", line);
    case Delegate:
      return withNames("CHAT.GUILD_DELEGATE", line);
    case Promote:
      return withNames("CHAT.GUILD_PROMOTE_VICE", line);
    case Demote:
      return withNames("CHAT.GUILD_DEMOTE", line);
    case NoticeChange:
      return withNames("CHAT.GUILD_NOTICE_CHANGE", line);
    case Teamwork:
      return withNames("CHAT.GUILD_TEAMWORK_CREATE", line);
    case TeamworkJoin:
      return withNames("CHAT.GUILD_TEAMWORK_JOIN", line);
    case Levelup:
      return withNames("CHAT.GUILD_LEVELUP", line);
    case ResearchEnd:
      return researchRaised(line);
    case GuildBossWin:
      return withNames("GUILDBOSS.BOARD_PURIFY_SUCCESS", line);
    case GuildBossTorch:
      return Locale::get("GUILDBOSS.BOARD_TORCH_EFFECT");
    case HeroGacha:
      return withHero("CHAT.HERO_GACHA", line);
    case HeroAwake:
      return withHero("CHAT.HERO_AWAKE", line);
    default:
      return "";
  }
}

}  // namespace ChatDataSet
