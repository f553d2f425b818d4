#pragma once

#include <string>

#include "base/Callback.h"

/// The world, language and guild chats, the poll that keeps the first two fresh, and the urgent notice.
namespace ChatLogic {

/// Enters the player's channel and starts the poll, of which there is never more than one. For the game scene.
void ChatLoadFirst();
/// For every tap: the poll pauses when the player has been away for a while.
void resetChatDeactiveTime();

// The lists raise the overlay only with `isLoading`. The first two fail silently, and then call back only with `isNew`.
void getAllChatList(Callback<> cb, int chatChannelId, bool isNew, bool isLoading);
void getLanguageChatList(Callback<> cb, bool isNew, bool isLoading);
void getGuildChatList(Callback<> cb, bool isNew, bool isLoading);

void sendAllChat(int chatChannelId, const std::string& msg, Callback<> cb);
void sendAllChatStamp(int chatChannelId, int stampId, Callback<> cb);
void sendLanguageChat(const std::string& msg, Callback<> cb);
void sendLanguageChatStamp(int stampId, Callback<> cb);
void sendGuildChat(const std::string& msg, Callback<> cb);
/// `failCb` runs after a refusal, so that the sender may let another stamp go.
void sendGuildChatStamp(int stampId, Callback<> cb, Callback<> failCb = {});

void Block(int blockedPlayerId, Callback<> cb);
void Unblock(int unblockedPlayerId, Callback<> cb);
void Report(int reportedPlayerId, const std::string& message, Callback<> cb);

void ChangeChannel(int channel, bool isLanguage, Callback<> cb = {});
/// Moves a player who has outgrown the newcomers' channel to a random one, unless they chat by language.
void ChangeNotNewbieChannel();

}  // namespace ChatLogic
