#pragma once

#include "game/data_set/ChatDataSet.h"
#include "util/Param.h"

/// How to open `UI::Type::Chat`: on a tab, and for the guild boss's screens with the guild tab alone.
struct PageChatScreen {
  static Param MakeParam(ChatDataSet::ChatType chatType, bool isGuildBoss) {
    return {{"chatType", chatType}, {"isGuildBoss", isGuildBoss}};
  }
};
