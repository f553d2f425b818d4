#pragma once

#include <cstdint>
#include <string>

#include "base/Enum.h"
#include "base/Ref.h"
#include "engine/assets/Sprite.h"

struct ChatBoard;
struct ChatNotice;
struct ChatStampModel;
struct GuildBoard;
class Json;
struct PlayerChatStamp;
struct PlayerNameView;
struct UrgentChatBoard;

/// The world and language chats, their notices and stamps, and the block list. The guild's chat is in `GuildDataSet`.
namespace ChatDataSet {

NAMED_ENUM(ChatType, NONE, Language, World, Guild, System);

// Seconds between polls, with the chat page open and closed.
constexpr float CHAT_REFRESH_TIME = 1;
constexpr float CHAT_REFRESH_TIME_MAX = 10;
// Seconds without a tap after which polling pauses, with the page closed and open.
constexpr float CHAT_DEACTIVE_TIME = 30;
constexpr float CHAT_DEACTIVE_TIME_PAGE = 300;
constexpr float CHAT_SEND_DELAY_TIME = 5;
constexpr int BLOCK_COUNT = 50;
/// How far back a player who has just arrived reads.
constexpr int BacklogSeconds = 180;

void InitModel(const Json& json);
Ref<ChatStampModel> getChatStampModel(int stampId);
RefList<ChatStampModel> getChatStampModelList();
engine::Sprite GetStampIcon(int stampId);
Ref<PlayerChatStamp> playerChatStamp();
void SetPlayerChatStamp(const Json& json);

bool ChatPageActive();
void SetChatPageActive(bool isActive);
float ChatRefreshTime();

/// Whether the player chats in their language's channel, and not in the numbered one.
bool isLanguage();
void setIsLanguage(bool isLanguage);
bool IsExistLanguageChat();
int curChatChannel();
/// Starts the world board afresh.
void setCurChatChannel(int channel);
/// Takes the player's whole state.
void setCurChatChannel(const Json& json);

// A fresh board holds only the line that announces the channel.
void InitChatBoard();
void InitLanguageChatBoard();
/// The most lines that a board keeps besides its channel's greeting: a room talks all day, and its oldest lines go.
constexpr int KeptLines = 100;
// Each takes the lines that are new, not older than the check time, and not from a blocked player, and keeps the
// newest `KeptLines`.
void UpdateChatBoard(const Json& array);
void UpdateLanguageChatBoard(const Json& array);
RefList<ChatBoard> getChatBoardList();
RefList<ChatBoard> getLanguageChatBoardList();
/// Both boards share it; it follows the last line taken.
int64_t checkChatTime();
void InitCheckTime();

RefList<PlayerNameView> blockPlayerList();
bool isBlocked(int playerId);
/// An absent array empties the list.
void SetBlockPlayerList(const Json& array);
void RemoveBlockPlayerChat(int blockedPlayerId);

// The setters take a whole reply. A notice counts as changed until its id has been noted, and while there is none.
void setUrgentMessage(const Json& json);
Ref<UrgentChatBoard> getUrgentMessage();
bool isChangeUrgent();
void refreshCheakUrgentId();
void setChatNoticeMessage(const Json& json);
Ref<ChatNotice> getChatNoticeMessage();
bool isChangeChatNotice();
void refreshCheakChatNoticeId();

// The text of a system line, as markup in which players' names stand literally. Empty for the other lines.
std::string GetContentText(const ChatBoard& line);
std::string GetContentText(const GuildBoard& line);

}  // namespace ChatDataSet
