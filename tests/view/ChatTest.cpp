#include "control/ui/UIManager.h"
#include "drive/Driver.h"
#include "engine/ui/Widgets.h"
#include "support/Screens.h"
#include "view/chat/PageChatGuild.h"

using testing::IsEmpty;

namespace {

struct Chat : testing::Test {
  explicit Chat(bool veteran = true) : driver({.veteran = veteran}) { driver.start(); }
  ~Chat() override { EXPECT_THAT(driver.takeProblems(), IsEmpty()); }

  drive::Driver driver;
};

struct NewcomerChat : Chat {
  NewcomerChat() : Chat(false) {}
};

}  // namespace

TEST_F(NewcomerChat, TheGuildBoardOfAPlayerWithoutAGuildAsksNothingAndSaysHowToGetOne) {
  auto& panel = UIManager::overlayNode().spawn<PageChatGuild>("chat/PageChatGuild");
  panel.OnCreate(SlotChatBase::PageType::Guild);
  panel.OnActivate();
  driver.wait(1);
  EXPECT_TRUE(panel.root().child("noGuildObj").isShown());
  EXPECT_THAT(driver.network().sentTo("chat/guild_chat_list"), IsEmpty());
  panel.OnDeactivate();
}
