/*
 * Makes guild list rows by hand, feeds them from the client's guild data and checks what they show
 * and what their buttons do. The fixture starts a veteran's game and waits for the guild to load;
 * make spawns a row into the UI overlay, and the destructor removes the rows before it asks the
 * driver for problems. A test calls build on a row, waits a moment, reads the row's child nodes
 * and compares them with the client's data set or the sandbox server's state.
 */
#include "control/ui/UIManager.h"
#include "drive/Driver.h"
#include "engine/ui/Markup.h"
#include "game/data/guild/Guild.h"
#include "game/data/guild/GuildModel.h"
#include "game/data_set/GuildDataSet.h"
#include "game/logic/GuildLogic.h"
#include "sandbox/core/Call.h"
#include "support/Screens.h"
#include "util/Locale.h"
#include "util/TimeControl.h"
#include "view/guild/GuildRequestRows.h"

using testing::IsEmpty;

// The received request's row and the level benefit's row, which no screen lists yet, made as a list would make them.
namespace {

struct GuildRequestRows : testing::Test {
  GuildRequestRows() : driver({.veteran = true}) {
    driver.start();
    bool loaded = false;
    // The reload reports through a callback, so the constructor waits here; the tests read
    // GuildDataSet in their first lines and count on it being filled.
    GuildLogic::reloadGuild([&] { loaded = true; });
    driver.waitUntil([&] { return loaded; }, "the guild");
  }
  ~GuildRequestRows() override {
    // The rows go while the driver still runs, and the short wait lets a problem raised by their
    // removal reach the check below.
    for (const ui::Node& row : _rows) row.object().destroy();
    driver.wait(0.1);
    EXPECT_THAT(driver.takeProblems(), IsEmpty());
  }

  template <class Row>
  Row& make(std::string_view layout) {
    Row& row = UIManager::overlayNode().spawn<Row>(layout);
    _rows.push_back(row.root());
    // As a list's cell, a row's width is the list's.
    row.root().setSize({680, 140});
    row.root().setPosition({20, 400});
    // OnCreate is called by hand once the row has its size and is active; the test calls build
    // only after that.
    row.setActive(true);
    row.OnCreate();
    return row;
  }

  int membersOnServer() {
    int count = 0;
    driver.server().run([&](sandbox::Call& call) { count = call.state("guild")["member"].asInt(); });
    return count;
  }

  drive::Driver driver;

 private:
  std::vector<ui::Node> _rows;
};

TEST_F(GuildRequestRows, ARequestShowsItsCaptainAndIsAnsweredFromItsRow) {
  const auto requests = GuildDataSet::getRequestList();
  ASSERT_EQ(requests.size(), 2u) << "the veteran's guild has two captains asking";
  auto& row = make<GuildRequestListSlot>("guild/GuildRequestListSlot");
  const ui::Node root = row.root();
  for (const auto& request : requests) {
    // One row serves both requests, so a text left over from the first would fail the comparison
    // for the second.
    row.build(request);
    driver.wait(0.05);
    EXPECT_EQ(ui::Text(root.child("levelText")).get(), "Lv." + std::to_string(request->player_level));
    // Other players' names, one of which looks like markup, are shown as they are written.
    EXPECT_EQ(ui::Markup::plain(ui::Text(root.child("text_nickname")).get()), request->player_name);
    const std::string sentAt = ui::Text(root.child("apply/text_content")).get();
    EXPECT_EQ(sentAt, TimeControl::getGuildReqTimeToStr(request->send_at));
    EXPECT_THAT(sentAt, testing::MatchesRegex("[0-9][0-9]/[0-9][0-9] [0-9][0-9]:[0-9][0-9]"));
  }
  // Guards the name check above: without markup in a name it would prove nothing about how markup
  // is shown.
  ASSERT_THAT(requests[1]->player_name, testing::HasSubstr("<color"));

  // The loop left the row on requests[1], so it is built for the first request again before the
  // accept button is tapped.
  row.build(requests[0]);

  const int members = membersOnServer();
  tap(root.child("btn_accept/button"));
  driver.wait(1);
  EXPECT_EQ(membersOnServer(), members + 1);
  ASSERT_EQ(GuildDataSet::getRequestList().size(), 1u);

  // The same row, built again for the other request, declines it.
  row.build(GuildDataSet::getRequestList()[0]);
  tap(root.child("btn_reject/button"));
  driver.wait(1);
  EXPECT_EQ(membersOnServer(), members + 1);
  EXPECT_TRUE(GuildDataSet::getRequestList().empty());
  EXPECT_EQ(driver.network().sentTo("guild/reject").size(), 1u);
}

// A long name takes only the room that the buttons leave: each row's buttons keep one width and one place, in the
// popup of requests as in the received request's own row.
TEST_F(GuildRequestRows, ALongNameMovesNoButton) {
  driver.server().run([](sandbox::Call& call) {
    auto& requests = call.state("guild_request_list").editElements();
    requests.front().set("player_name", "Captain Bartholomew of the Far Isles");
    requests.back().set("player_name", "Ann");
  });
  bool loaded = false;
  GuildLogic::reloadGuild([&] { loaded = true; });
  driver.waitUntil([&] { return loaded; }, "the guild");
  const auto requests = GuildDataSet::getRequestList();
  ASSERT_EQ(requests.size(), 2u);

  // Entries 0 and 1 come from the popup's two rows, 2 and 3 from the single row built for the long
  // and then the short name. Stepping by two compares 0 with 1 and 2 with 3, so one layout is not
  // measured against the other.
  std::vector<std::pair<engine::Rect, engine::Rect>> buttons;
  UIManager::show(UI::Type::GuildApplication);
  driver.expect(UI::Type::GuildApplication);
  for (const int row : {0, 1}) {
    const auto path = fmt::format("GuildApplication/applicationScroll/{}", row);
    buttons.emplace_back(widget(path + "/approvalButton").bounds(), widget(path + "/rejectButton").bounds());
  }
  auto& row = make<GuildRequestListSlot>("guild/GuildRequestListSlot");
  for (const auto& request : requests) {
    row.build(request);
    driver.wait(0.05);
    buttons.emplace_back(row.root().child("btn_accept/button").bounds(),
                         row.root().child("btn_reject/button").bounds());
  }
  // Across the row, where a long name pushes.
  const auto across = [](const engine::Rect& area) { return std::pair(area.x, area.width); };
  for (size_t i = 0; i < buttons.size(); i += 2) {
    EXPECT_EQ(across(buttons[i].first), across(buttons[i + 1].first))
        << "the accept buttons of rows " << i << ", " << i + 1;
    EXPECT_EQ(across(buttons[i].second), across(buttons[i + 1].second))
        << "the decline buttons of rows " << i << ", " << i + 1;
    EXPECT_FALSE(overlap(buttons[i].first, buttons[i].second));
  }
}

TEST_F(GuildRequestRows, ALevelsBenefitNamesTheLevelAndItsAttendanceReward) {
  auto& row = make<GuildRewardSlot>("guild/GuildRewardSlot");
  // Level 1 must read 100 + 20 * 0 = 100 coins and level 4 must read 100 + 20 * 3 = 160, so both
  // the base and the step per level are checked.
  for (const int level : {1, 4}) {
    const auto model = GuildDataSet::GetLevelModel(level);
    ASSERT_TRUE(model);
    row.build(*model);
    driver.wait(0.05);
    const ui::Node root = row.root();
    EXPECT_EQ(ui::Text(root.child("Text_GuildBenefits")).get(), Locale::getValue("GUILD.REWARD_TITLE", level));
    EXPECT_EQ(ui::Text(root.child("AttendanceReward/Text_Reward")).get(), Locale::get("GUILD.REWARD_TEXT"));
    EXPECT_EQ(ui::Text(root.child("AttendanceReward/Text_RewardValue")).get(),
              std::to_string(100 + 20 * (level - 1)) + " guild coins")
        << "the coins that a member of that level's guild receives at his first visit of the day";
  }
}

}  // namespace
