/*
 * Shows the newest readable chat line as a one-line preview, and opens the chat page when tapped.
 * `OnActivate` draws once and then listens: `ChatUpdate` draws again, and `ChatChangeChannel`
 * first chooses the chat type anew. The text is made from the data sets at each draw; what is kept
 * between draws is the chat type and the guild boss flag, and the tap passes both on to the page.
 */
#include "view/chat/UIObjChat.h"

#include <ranges>

#include "control/ui/UIManager.h"
#include "engine/ui/Markup.h"
#include "game/data/chat/ChatBoard.h"
#include "game/data/guild/Guild.h"
#include "game/data/player/Player.h"
#include "game/data_set/GuildDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "util/Locale.h"
#include "view/chat/PageChat.h"
#include "view/chat/SlotChat.h"

namespace {

using ChatType = ChatDataSet::ChatType;
using SlotType = SlotChatBase::SlotType;

/// The preview of the newest line of `lines` that the player may read, as markup in which players' words stand as
/// they were written.
template <class Line>
std::string previewOf(const RefList<Line>& lines) {
  // The newest line stands last, so the walk goes backwards and ends at the first line it can
  // show. If the last line is from a blocked player and the one before is a teamwork, the third
  // from the end is shown.
  for (const auto& line : std::views::reverse(lines)) {
    if (ChatDataSet::isBlocked(line->player_id)) continue;
    switch (SlotChatBase::GetSlotType(*line)) {
      case SlotType::Stamp:
        return Locale::getValue("CHAT.STAGE_CHAT_MSG", ui::Markup::escape(line->player_name),
                                Locale::get("CHAT.STAMP_" + line->target_name_1));
      case SlotType::System:
        // Not escaped, since the content text is markup already; names and messages typed by
        // players are.
        return Locale::getValue("CHAT.SYSTEM_MSG", ChatDataSet::GetContentText(*line));
      case SlotType::Normal:
        return Locale::getValue("CHAT.STAGE_CHAT_MSG", ui::Markup::escape(line->player_name),
                                ui::Markup::escape(line->message));
      default:
        // Goes on with the loop over the lines, not just out of the switch.
        continue;  // a guild's teamwork
    }
  }
  // With no line to show, the empty text clears an earlier preview.
  return "";
}

}  // namespace

void UIObjChat::OnCreate() { _chatBtn.onClick(this, &UIObjChat::OnClickChatBtn); }

void UIObjChat::OnActivate(ChatType chatType, bool isGuildBoss) {
  if (chatType != ChatType::NONE) {
    _chatType = chatType;
    Build();
  } else {
    // NONE leaves `_chatType` as it was and draws the world or language board; the next
    // `ChatUpdate` goes through `Build`, which follows the kept type.
    BuildChat();
  }
  _isGuildBoss = isGuildBoss;
  listen(MM::Key::ChatUpdate, &UIObjChat::Build);
  listen(MM::Key::ChatChangeChannel, &UIObjChat::afterChangeChatChannel);
}

void UIObjChat::OnDeactivate() { stopListening(); }

void UIObjChat::Build() {
  // A language tab that no longer exists becomes the world tab for good, so a later tap does not
  // open the missing one.
  if (_chatType == ChatType::Language && !ChatDataSet::IsExistLanguageChat()) {
    _chatType = ChatType::World;
    return BuildChat();
  }
  if (_chatType == ChatType::NONE) {
    // NONE is settled once, by the room the player is in, and the choice is stored for later draws
    // and for the tap.
    _chatType = ChatDataSet::IsExistLanguageChat() && ChatDataSet::isLanguage() ? ChatType::Language : ChatType::World;
  }
  switch (_chatType) {
    case ChatType::Language:
      return BuildLanguageChat();
    case ChatType::World:
      return BuildChat();
    case ChatType::Guild:
      return BuildGuildChat();
    default:
      return;
  }
}

void UIObjChat::afterChangeChatChannel() {
  // Replaces whatever type was kept, so a guild preview also moves to the room just entered.
  _chatType = ChatDataSet::isLanguage() ? ChatType::Language : ChatType::World;
  Build();
}

// Only the board that the poll keeps fresh: the language room's while the player chats there.
void UIObjChat::BuildChat() {
  // A preview of type World therefore shows the language room's lines while the player is in that
  // room.
  const bool readsLanguage = ChatDataSet::IsExistLanguageChat() && ChatDataSet::isLanguage();
  _contentText.set(
      previewOf(readsLanguage ? ChatDataSet::getLanguageChatBoardList() : ChatDataSet::getChatBoardList()));
}

void UIObjChat::BuildLanguageChat() { _contentText.set(previewOf(ChatDataSet::getLanguageChatBoardList())); }

void UIObjChat::BuildGuildChat() { _contentText.set(previewOf(GuildDataSet::getGuildBoardList())); }

void UIObjChat::OnClickChatBtn() const {
  // The "2" in the message is the first level that passes this test, so the two have to change
  // together.
  if (PlayerDataSet::getPlayer()->level > 1) {
    UIManager::show(UI::Type::Chat, PageChatScreen::MakeParam(_chatType, _isGuildBoss));
  } else {
    UIManager::playToast(Locale::getValue("CONTENTS.CAPTAIN_LEVEL_LOCKED", "2"));
  }
}
