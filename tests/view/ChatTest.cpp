#include <cmath>
#include <filesystem>
#include <optional>

#include "base/Containers.h"
#include "control/scroll/RecyclingScrollList.h"
#include "control/ui/UIManager.h"
#include "drive/Driver.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Widgets.h"
#include "game/data/Table.h"
#include "game/data/chat/ChatBoard.h"
#include "game/data/guild/Guild.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/player/Player.h"
#include "game/data_set/ChatDataSet.h"
#include "game/data_set/GuildDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "sandbox/core/Call.h"
#include "sandbox/features/GuildChat.h"
#include "sandbox/features/Rivals.h"
#include "support/Driving.h"
#include "support/Screens.h"
#include "util/Locale.h"
#include "util/MM.h"
#include "util/TimeControl.h"
#include "view/chat/PageChat.h"
#include "view/chat/PageChatGuild.h"

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

namespace {

/// A game on its own sandbox, with the toasts that it shows.
struct ChatSession {
  explicit ChatSession(bool veteran = true, std::filesystem::path dataDir = {})
      : driver({.veteran = veteran, .dataDir = std::move(dataDir)}) {
    driver.start();
    UIManager::onToast().add([this](const std::string& text) { toasts.push_back(text); });
  }
  ~ChatSession() { EXPECT_THAT(driver.takeProblems(), IsEmpty()); }

  /// From the stage's preview into the world channel.
  void openWorld() {
    driver.tap("StageMain/chatObj");
    driver.expect(UI::Type::Chat);
    driver.tap("Chat/worldToggle");
    driver.wait(1);
  }

  void say(std::string_view room, std::string_view text) {
    driver.tap(fmt::format("Chat/{}/inputField", room));
    driver.type(text);
    driver.tap(fmt::format("Chat/{}/chatBtn", room));
    driver.wait(1);
  }

  /// The plain text of `name` in each shown slot of a list.
  std::vector<std::string> shown(std::string_view list, std::string_view name) {
    std::vector<std::string> texts;
    for (const auto& slot : widget(list).children()) {
      if (const auto text = slot.find(name); slot.isShown() && text && text.isShown()) {
        texts.push_back(ui::Markup::plain(ui::Text(text).get()));
      }
    }
    return texts;
  }

  Json stored(std::string_view name) { return serverDocument(driver, name); }

  std::vector<std::string> toasts;
  drive::Driver driver;
};

struct Chat : testing::Test, ChatSession {
  explicit Chat(bool veteran = true) : ChatSession(veteran) {}
};

struct NewcomerChat : Chat {
  NewcomerChat() : Chat(false) {}
};

}  // namespace

TEST_F(Chat, ThePlayersWordsAndTheRivalsShowAsWrittenAndARivalAnswers) {
  // The preview already follows the language room, where the rivals talk in many scripts.
  EXPECT_THAT(textOf("StageMain/chatObj/contentText"), Not(IsEmpty()));
  openWorld();
  say("worldObj", "<b>Ahoy</b> {0}");
  EXPECT_THAT(shown("Chat/worldObj/scroll", "contentText"), Contains("<b>Ahoy</b> {0}"));
  EXPECT_EQ(ChatDataSet::getChatBoardList().back()->player_id, PlayerDataSet::getPlayer()->id);

  // Within the cooldown a second line is held back, and stays typed.
  say("worldObj", "again");
  EXPECT_THAT(toasts, Contains(Locale::get("CHAT.CHAT_COOLTIME")));
  EXPECT_EQ(ui::Input(widget("Chat/worldObj/inputField")).value(), "again");
  driver.wait(20);
  const auto lines = ChatDataSet::getChatBoardList();
  const auto answer = std::ranges::find_if(lines, [&](const auto& line) {
    return sandbox::rivalOf(line->player_id) >= 0 && line->chat_id > lines.front()->chat_id &&
           line->message.find(PlayerDataSet::getPlayer()->name) != std::string::npos;
  });
  EXPECT_NE(answer, lines.end()) << "nobody answered";
}

// A rival's name is his own words: in the line that the game writes when he summons a raid boss, on the board and in
// the stage's preview, a name that looks like markup (or is) reads as he wrote it, in a line with no tag of its own.
TEST_F(Chat, ARaidSummonNamesItsSummonerAsWrittenAndShowsNoTagOfItsOwn) {
  int64_t chatId = 987654;
  for (const std::string name : {"<b>Tinwhistle</b>", "<color=#ff0000>Squall</color>"}) {
    Json line = Json::object({{"chat_id", ++chatId},
                              {"player_id", 9004},
                              {"player_name", name},
                              {"action_type", "RaidSummon"},
                              {"target_name_1", name},
                              {"message", ""},
                              {"create_at", TimeControl::getCurrentServerTime()}});
    const std::string expected = name + " summoned a raid boss!";
    EXPECT_EQ(ui::Markup::plain(ChatDataSet::GetContentText(*rowsOf<ChatBoard>(Json::array({line})).at(0))), expected);
    ChatDataSet::UpdateLanguageChatBoard(Json::array({line}));
    ChatDataSet::UpdateChatBoard(Json::array({line}));
    MM::pub(MM::Key::ChatUpdate);
    driver.wait(0.2);
    EXPECT_EQ(textOf("StageMain/chatObj/contentText"), expected);
  }
}

TEST_F(Chat, BlankTextIsNotSent) {
  openWorld();
  for (const char* blank : {"   ", "\u3000\u00a0", "\u200b"}) say("worldObj", blank);
  EXPECT_THAT(driver.network().sentTo("chat/send_chat"), IsEmpty());
}

TEST_F(NewcomerChat, ALevelOnePlayerIsToldWhenTheChatOpens) {
  ASSERT_EQ(PlayerDataSet::getPlayer()->level, 1);
  driver.tap("StageMain/chatObj");
  driver.wait(0.5);
  EXPECT_FALSE(UIManager::isActive(UI::Type::Chat));
  EXPECT_THAT(toasts, Contains(Locale::getValue("CONTENTS.CAPTAIN_LEVEL_LOCKED", "2")));
}

TEST_F(NewcomerChat, TheGuildBoardOfAPlayerWithoutAGuildAsksNothingAndSaysHowToGetOne) {
  auto& panel = UIManager::overlayNode().spawn<PageChatGuild>("chat/PageChatGuild");
  panel.OnCreate(SlotChatBase::PageType::Guild);
  panel.OnActivate();
  driver.wait(1);
  EXPECT_TRUE(panel.root().child("noGuildObj").isShown());
  EXPECT_THAT(driver.network().sentTo("chat/guild_chat_list"), IsEmpty());
  panel.OnDeactivate();
}

namespace {

/// The first shown row of a list whose block button shows: another player's line in manage mode.
int firstOtherPlayersRow(std::string_view list) {
  const auto slots = widget(list).children();
  for (int i = 0; i < countOf(slots); ++i) {
    if (const auto mute = slots[i].find("muteBtn"); slots[i].isShown() && mute && mute.isShown()) {
      return std::stoi(slots[i].object().name);
    }
  }
  return -1;
}

}  // namespace

TEST(ChatBlocks, AReportSendsTheLineAsWrittenAndABlockHoldsAcrossARestart) {
  const TestFolder dataDir("chat-block");
  int blockedId = 0;
  ASSERT_TRUE(passesInAnotherProcess([&] {
    ChatSession chat(true, dataDir);
    auto& driver = chat.driver;
    driver.wait(ChatDataSet::CHAT_REFRESH_TIME_MAX + 1);  // for the first poll
    driver.tap("StageMain/chatObj");
    driver.expect(UI::Type::Chat);
    driver.wait(1);
    driver.tap("Chat/languageObj/manageToggle");
    const int row = firstOtherPlayersRow("Chat/languageObj/scroll");
    ASSERT_GE(row, 0);
    // The buttons stand where the line's time was, and the time comes back when the managing ends.
    const std::string slot = fmt::format("Chat/languageObj/scroll/{}", row);
    EXPECT_FALSE(widget(slot + "/timeText").isShown());
    driver.tap("Chat/languageObj/manageToggle");
    EXPECT_TRUE(widget(slot + "/timeText").isShown());
    EXPECT_FALSE(widget(slot + "/reportBtn").isShown());
    driver.tap("Chat/languageObj/manageToggle");
    const auto lines = ChatDataSet::getLanguageChatBoardList();
    const auto line = lines.at(row);

    driver.tap(fmt::format("Chat/languageObj/scroll/{}/reportBtn", row));
    driver.tap("CommonPopup/yesBtn");
    driver.wait(1);
    const auto reports = chat.stored("chat_report");
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports.at(0)["message"].text(), line->message);
    EXPECT_EQ(reports.at(0)["player_id"].asInt(), line->player_id);

    driver.tap(fmt::format("Chat/languageObj/scroll/{}/muteBtn", row));
    driver.tap("CommonPopup/yesBtn");
    driver.wait(1);
    EXPECT_TRUE(ChatDataSet::isBlocked(line->player_id));
    for (const auto& left : ChatDataSet::getLanguageChatBoardList()) EXPECT_NE(left->player_id, line->player_id);
    driver.quit();
  }));
  ChatSession chat(true, dataDir);
  const auto blocked = ChatDataSet::blockPlayerList();
  ASSERT_EQ(countOf(blocked), 1);
  blockedId = blocked.front()->id;
  chat.driver.tap("StageMain/chatObj");
  chat.driver.expect(UI::Type::Chat);
  chat.driver.tap("Chat/languageObj/blockListBtn");
  chat.driver.expect(UI::Type::ChatBlockList);
  EXPECT_EQ(textOf("ChatBlockList/blockCountText"), "1/50");
  chat.driver.tap("ChatBlockList/scroll/0/unblockBtn");
  chat.driver.tap("CommonPopup/yesBtn");
  chat.driver.wait(1);
  EXPECT_FALSE(ChatDataSet::isBlocked(blockedId));
  EXPECT_EQ(textOf("ChatBlockList/blockCountText"), "0/50");
  EXPECT_TRUE(widget("ChatBlockList/emptyObj").isShown());
}

TEST_F(Chat, TheGuildBoardTakesTextAndStampsAndKeepsRefreshing) {
  driver.tap("StageMain/chatObj");
  driver.expect(UI::Type::Chat);
  driver.tap("Chat/guildToggle");
  driver.wait(1);
  say("guildObj", "Fair winds, <i>all</i>");
  EXPECT_THAT(shown("Chat/guildObj/scroll", "contentText"), Contains("Fair winds, <i>all</i>"));

  // A refused stamp lets the next one go.
  driver.tap("Chat/guildObj/stampBtn");
  ASSERT_TRUE(widget("Chat/guildObj/stampObj").isShown());
  driver.network().fail("chat/send_guild_chat_stamp", 406);
  driver.tap("Chat/guildObj/stampObj/stampTr/slot[0]/thisBtn");
  driver.wait(1);
  driver.tap("SystemPopup/yesBtn");
  driver.tap("Chat/guildObj/stampObj/stampTr/slot[0]/thisBtn");
  driver.wait(1);
  EXPECT_EQ(countOf(driver.network().sentTo("chat/send_guild_chat_stamp")), 2);
  EXPECT_FALSE(widget("Chat/guildObj/stampObj").isShown());

  // What the guild's doings post shows while the board is open, one refresh after another.
  for (const char* name : {"Wren", "Juniper"}) {
    driver.server().run(
        [&](sandbox::Call& call) { sandbox::postGuildLine(call, "Join", Json::object({{"target_name_1", name}})); });
    driver.wait(3);
    EXPECT_THAT(shown("Chat/guildObj/scroll", "contentText"), Contains(Locale::getValue("CHAT.GUILD_JOIN", name)));
  }
}

// A research raised names who raised which line to which level; a kind of event that has no words is left out rather
// than shown as an empty row.
TEST_F(Chat, TheGuildBoardNamesEachResearchRaisedAndLeavesOutWhatHasNoWords) {
  driver.tap("StageMain/chatObj");
  driver.expect(UI::Type::Chat);
  driver.tap("Chat/guildToggle");
  driver.wait(1);
  const auto research = GuildDataSet::getResearchModelList().front();
  driver.server().run([&](sandbox::Call& call) {
    sandbox::postGuildLine(
        call, "ResearchEnd",
        Json::object(
            {{"player_name", "Wren"}, {"target_name_1", std::to_string(research->id)}, {"target_name_2", "3"}}));
    sandbox::postGuildLine(call, "InfoChange", Json::object({{"player_name", "Wren"}}));
  });
  driver.wait(3);
  const auto texts = shown("Chat/guildObj/scroll", "contentText");
  EXPECT_THAT(texts,
              Contains(ui::Markup::plain(Locale::getValue("CHAT.GUILD_RESEARCH_END", "Wren", research->GetName(), 3))));
  EXPECT_THAT(texts, Not(Contains(""))) << "no empty row";
}

// An operation's line stays on the board while it has a place left, and leaves it once its last place is taken or
// its time is up.
TEST_F(Chat, AnOperationShowsOnTheBoardWhileItHasAPlaceLeft) {
  driver.tap("StageMain/chatObj");
  driver.expect(UI::Type::Chat);
  driver.tap("Chat/guildToggle");
  driver.wait(1);
  const int places = GuildDataSet::getGuildModel()->getMaxTeamworkJoinMember();
  ASSERT_EQ(places, 3);
  struct Case {
    int id;
    const char* data;
    int expiresIn;
    bool shown;
  };
  const Case cases[] = {
      {71, "5,0,0", 3600, true}, {72, "5,6,0", 3600, true}, {73, "5,6,7", 3600, false}, {74, "5,0,0", -1, false}};
  std::string rows;
  for (const auto& c : cases) {
    if (!rows.empty()) rows += ",";
    rows += fmt::format(R"({{"id": {}, "create_id": 5, "expire_at": {}, "data": "{}"}})", c.id,
                        TimeControl::getCurrentServerTime() + c.expiresIn, c.data);
  }
  GuildDataSet::setTeamworkList(Json::parse(fmt::format(R"({{"guild_teamwork_list": [{}]}})", rows)));
  for (const auto& c : cases) {
    driver.server().run([&](sandbox::Call& call) {
      sandbox::postGuildLine(call, "Teamwork",
                             Json::object({{"teamwork_id", c.id}, {"target_name_1", fmt::format("Mate{}", c.id)}}));
    });
  }
  driver.wait(3);
  const auto texts = shown("Chat/guildObj/scroll", "contentText");
  for (const auto& c : cases) {
    const auto text = Locale::getValue("CHAT.GUILD_TEAMWORK_CREATE", fmt::format("Mate{}", c.id));
    EXPECT_EQ(contains(texts, text), c.shown) << c.data << " expiring in " << c.expiresIn;
  }
}

TEST_F(Chat, TheChannelPopupSendsOnlyAWholeNumberAndMovesPastTheLastChannelToTheFirst) {
  openWorld();
  driver.tap("Chat/channelBtn");
  driver.expect(UI::Type::ChatChannel);
  const int sentBefore = countOf(driver.network().sentTo("chat/change_chat_channel"));
  for (const char* typed : {"", "seven", "-1", "-3", "12x", "4294967297"}) {
    ui::Input(widget("ChatChannel/inputField")).set(typed);
    driver.tap("ChatChannel/changeChannelBtn");
    driver.wait(0.5);
    EXPECT_EQ(countOf(driver.network().sentTo("chat/change_chat_channel")), sentBefore) << '"' << typed << '"';
  }
  ui::Input(widget("ChatChannel/inputField")).set("10000");
  driver.tap("ChatChannel/changeChannelBtn");
  driver.wait(1);
  EXPECT_EQ(countOf(driver.network().sentTo("chat/change_chat_channel")), sentBefore + 1);
  EXPECT_FALSE(UIManager::isActive(UI::Type::ChatChannel));
  EXPECT_EQ(ChatDataSet::curChatChannel(), 1);
  EXPECT_EQ(stored("chat_channel").asInt(), 1);
  EXPECT_EQ(textOf("Chat/channelNumText"), Locale::getValue("CHAT.CHANNEL", "1"));
}

TEST(ChatSlots, AStampLineNamesItsStampOnlyByAWholeNumberThatFits) {
  const std::vector<std::pair<std::string, std::optional<int>>> cases{{"3", 3},
                                                                      {"", std::nullopt},
                                                                      {"x", std::nullopt},
                                                                      {"3x", std::nullopt},
                                                                      {" 3", std::nullopt},
                                                                      {"99999999999", std::nullopt}};
  for (const auto& [text, id] : cases) {
    ChatLine line;
    line.target_name_1 = text;
    EXPECT_EQ(SlotChatBase::StampId(line), id) << '"' << text << '"';
  }
}

TEST_F(Chat, NewLinesFollowThePlayerAtTheEndAndLeaveTheListWhereItStandsWhileReadingBack) {
  openWorld();
  auto& list = widget("Chat/worldObj/scroll").view<RecyclingScrollList>();
  int nextId = 1'000'000;
  const auto arrive = [&](int count) {
    Json lines = Json::array();
    for (int i = 0; i < count; ++i) {
      lines.push(Json::object({{"chat_id", nextId++},
                               {"player_id", 990'000 + i},
                               {"player_name", "Quill"},
                               {"message", fmt::format("line {}", nextId)},
                               {"create_at", TimeControl::getCurrentServerTime()}}));
    }
    ChatDataSet::UpdateChatBoard(lines);
    MM::pub(MM::Key::ChatUpdate);
    driver.wait(0.5);
  };
  arrive(30);
  ASSERT_EQ(countOf(list.paramList()), countOf(ChatDataSet::getChatBoardList()));
  EXPECT_FLOAT_EQ(list.verticalNormalizedPosition(), 1) << "at the end, new lines scroll into sight";

  // Reading back, at and just under the edge: the list takes the new lines and stays where it is.
  for (const float position : {0.5F, 0.98F}) {
    SCOPED_TRACE(position);
    list.setVerticalNormalizedPosition(position);
    driver.wait(0.2);
    const float before = list.verticalNormalizedPosition();
    arrive(3);
    EXPECT_EQ(countOf(list.paramList()), countOf(ChatDataSet::getChatBoardList()));
    // The same rows stay in sight, so the longer list reads as a little further from its end.
    EXPECT_LE(list.verticalNormalizedPosition(), before + 0.001F);
    EXPECT_GT(list.verticalNormalizedPosition(), before - 0.2F);
  }

  // Just past the edge counts as the end.
  list.setVerticalNormalizedPosition(0.99F);
  driver.wait(0.2);
  arrive(3);
  EXPECT_EQ(countOf(list.paramList()), countOf(ChatDataSet::getChatBoardList()));
  EXPECT_FLOAT_EQ(list.verticalNormalizedPosition(), 1);
}

// The stamps of one room take room from its lines. The room switched to refills the rows coming into sight while its
// length settles, and ends where its lines do.
TEST_F(Chat, ARoomOpenedWhileTheStampsAreOutEndsAtItsLastLine) {
  driver.wait(11);  // the rooms have lines by then
  driver.tap("StageMain/chatObj");
  driver.expect(UI::Type::Chat);
  driver.wait(1);
  driver.tap("Chat/languageObj/stampBtn");
  driver.tap("Chat/worldToggle");
  driver.wait(1);
  for (const auto* room : {"worldObj", "languageObj"}) {
    const ui::ScrollView list = widget(fmt::format("Chat/{}/scroll", room));
    EXPECT_FLOAT_EQ(list.maxOffset(), std::max(0.F, list.number("extent") - list.size().y)) << room;
  }
}

// The pinned notice shows from its start second to its expiry second: on opening, on each side of both, and as its
// countdowns reach them with the page open.
TEST_F(Chat, TheNoticeShowsFromItsStartToItsExpiry) {
  struct Case {
    int64_t startIn, expireIn;   // seconds from the opening
    bool isShown, isShownLater;  // on opening, and a second and a half later
  };
  const Case cases[] = {
      {1, 3, false, true},
      {0, 1, true, false},
      {-60, 2, true, true},
      {-60, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("starts in {} s, expires in {} s", c.startIn, c.expireIn));
    const double serverTime = TimeControl::getCurrentTime().secondsSinceEpoch;
    driver.suspend(std::ceil(serverTime) - serverTime);
    const int64_t now = TimeControl::getCurrentServerTime();
    ChatDataSet::setChatNoticeMessage(Json::object({{"chat_notice_msg", Json::object({{"check_id", now},
                                                                                      {"start_at", now + c.startIn},
                                                                                      {"expire_at", now + c.expireIn},
                                                                                      {"message", "Hold fast"},
                                                                                      {"message_English", "Hold fast"},
                                                                                      {"link", ""},
                                                                                      {"link_English", ""}})}}));
    UIManager::show(UI::Type::Chat, PageChatScreen::MakeParam(ChatDataSet::ChatType::World, false));
    driver.wait(0.05);
    EXPECT_EQ(widget("Chat/noticeObj").isShown(), c.isShown);
    driver.wait(1.5);
    EXPECT_EQ(widget("Chat/noticeObj").isShown(), c.isShownLater);
    UIManager::hide(UI::Type::Chat);
    driver.wait(0.3);
  }
}

// The reminder that the page shows on opening stays clear of the lines under the pinned notice, and once the page is
// closed, toasts show near the top again.
TEST_F(Chat, TheOpeningReminderLeavesTheLinesInSight) {
  const auto toastArea = [] {
    for (const auto& toast : UIManager::layerNode(UI::Layer::Toast).child("toasts").children()) {
      if (toast.isShown()) return std::optional(toast.bounds());
    }
    return std::optional<engine::Rect>();
  };
  // The pinned notice comes with the first poll of the chat.
  driver.wait(11);
  driver.tap("StageMain/chatObj");
  driver.expect(UI::Type::Chat);
  driver.wait(0.3);
  ASSERT_TRUE(widget("Chat/noticeObj").isShown());
  const auto reminder = toastArea();
  ASSERT_TRUE(reminder);
  const engine::Rect list = widget("Chat/languageObj/scroll").bounds();
  int rows = 0;
  for (const auto& row : widget("Chat/languageObj/scroll").children()) {
    const engine::Rect line = row.bounds();
    if (!row.isShown() || line.y >= list.y + list.height || line.y + line.height <= list.y) continue;
    ++rows;
    EXPECT_TRUE(line.y + line.height <= reminder->y || reminder->y + reminder->height <= line.y)
        << "a line at " << line.y << " under the reminder at " << reminder->y;
  }
  EXPECT_GT(rows, 0);

  driver.back();
  driver.expect(UI::Type::StageMain);
  driver.wait(3);
  UIManager::playToast("Fair winds");
  driver.wait(0.3);
  ASSERT_TRUE(toastArea());
  EXPECT_LT(toastArea()->y, list.y) << "the stage's toasts stay over its sky";
}
