/*
 * Tests the guild lobby from three sides: the rule that places members, the hall and its panel as
 * a player uses them on a running client, and the server request that stores a lobby state. The
 * client tests feed GuildDataSet a member list, show a small host page that loads the lobby scene,
 * wait until the hall is filled, then tap through the real display and read captains, slots and
 * widgets. Data has to be set before the page is shown, and the lobby instance may be used only
 * between its filling and the page's closing. The popup tests also write and read the sandbox
 * server's record, so that both sides can be compared.
 */
#include "base/Containers.h"
#include "control/ui/SceneManager.h"
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "drive/Driver.h"
#include "engine/animation/Skeleton.h"
#include "engine/ui/Display.h"
#include "engine/world/Renderers.h"
#include "game/combat/flow/CombatMain.h"
#include "game/data/player/PlayerGuild.h"
#include "game/data_set/GuildBossDataSet.h"
#include "game/data_set/GuildDataSet.h"
#include "game/scene/UIMain.h"
#include "sandbox/core/Call.h"
#include "support/Screens.h"
#include "support/Session.h"
#include "util/Locale.h"
#include "view/guild/lobby/GuildLobbyMain.h"
#include "view/guild/lobby/PanelGuildLobby.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A member's record as the guild's member list carries it.
Json member(int id, std::string name, int loginAt, int state, int monthFame = 0) {
  // The guild id matches the one the player's own record and the guild carry further down. Login
  // times are plain small integers, because the tests depend only on their order.
  return Json::object({{"player_id", id},
                       {"guild_id", 1},
                       {"player_name", std::move(name)},
                       {"login_at", loginAt},
                       {"lobby_state_id", state},
                       {"month_fame", monthFame},
                       {"position", "member"}});
}

// Reduces a placement to names, so that a failed comparison prints who stands where instead of
// pointers.
std::vector<std::string> namesOf(const RefList<PlayerGuild>& members) {
  return mapped(members, [](const auto& one) { return one->player_name; });
}

// Place() is called without a scene, so the rule is tested by itself. Members with state 0 take
// the seats, latest login first, and whoever finds no seat joins the standing; members beyond the
// last spot appear in neither list.
TEST(GuildLobbyPlaces, MembersWithoutAStateSitLatestLoginFirstAndTheRestStand) {
  struct Case {
    std::vector<Json> members;
    int seats;
    int spots;
    std::vector<std::string> seated;
    std::vector<std::string> standing;
  };
  // In the first case the logins 50, 40, 30, 20, 10 belong to b, d, c, e, a: three seats take b,
  // d, c and leave e, a standing. In the last case there are no seats, so c stands although he has
  // no state, and with two spots a, the earliest login, drops out.
  const std::vector<Case> cases{
      // Five without a state and three seats: the three latest sit, the other two stand first.
      {{member(1, "a", 10, 0), member(2, "b", 50, 0), member(3, "c", 30, 0), member(4, "d", 40, 0),
        member(5, "e", 20, 0)},
       3,
       8,
       {"b", "d", "c"},
       {"e", "a"}},
      // A state keeps a member on his feet; the latest login still comes first, and a tie keeps the list's order.
      {{member(1, "a", 10, 2), member(2, "b", 10, 0), member(3, "c", 30, 5), member(4, "d", 10, 7)},
       6,
       8,
       {"b"},
       {"c", "a", "d"}},
      // More members than places: the last get no captain.
      {{member(1, "a", 1, 1), member(2, "b", 2, 1), member(3, "c", 3, 0)}, 0, 2, {}, {"c", "b"}},
  };
  for (const auto& test : cases) {
    RefList<PlayerGuild> members;
    // The list is built in the order of the case, which the tie in the second case relies on: a
    // and d both logged in at 10, and a comes first because he is listed first.
    for (const auto& json : test.members) members.push_back(Bean::makeBean<PlayerGuild>(json));
    const auto placement = GuildLobbyMain::Place(members, test.seats, test.spots);
    EXPECT_EQ(namesOf(placement.seated), test.seated);
    EXPECT_EQ(namesOf(placement.standing), test.standing);
  }
}

/// The guild's page as far as the lobby goes: it loads the scene behind itself and holds the lobby panel.
class GuildLobbyHost final : public UIBase {
 public:
  using UIBase::UIBase;

  // The host passes its own life cycle on to the nested panel by hand; the panel's OnCreate has to
  // come before its first OnActivate.
  void onCreate() override {
    UIBase::onCreate();
    _lobbyPanel->OnCreate();
  }
  // The main UI and the combat stage give way before the lobby scene loads, and the panel is
  // activated only once that load has been requested.
  void onActivate(const Param&) override {
    UIMain::ShowStageMainUI(UIMain::FrameAnimKey::Hide);
    CombatMain::instance->SetStageEnable(false);
    SceneManager::load(SceneManager::Type::guild_lobby);
    _lobbyPanel->OnActivate();
  }
  // Undoes onActivate in reverse: the panel lets go before the scene it works on is unloaded. The
  // isInit() check covers a shutdown in which the combat stage is already gone, where instance
  // must not be used.
  void onDeactivate() override {
    _lobbyPanel->OnDeactivate();
    SceneManager::unload(SceneManager::Type::guild_lobby);
    if (CombatMain::isInit()) CombatMain::instance->SetStageEnable(true);
    UIBase::onDeactivate();
  }

  ui::Nested<PanelGuildLobby> _lobbyPanel = child("lobbyPanel");
};

// Widget paths below start with this number, as in "903/changeStateBtn", so changing it means
// changing those strings too.
constexpr UI::Type Host{903};

// Runs a client with the host page registered and the toasts recorded. The tests set their data
// first, then call open(), and only then use lobby(), player() or the tap helpers.
struct GuildLobby : testing::Test {
  GuildLobby() : driver({.veteran = true}) {
    driver.start();
    UIMeta::page<GuildLobbyHost>(Host, "testing/GuildLobbyHost").cameraOff().add();
    UIManager::onToast().add([this](const std::string& text) { toasts.push_back(text); });
  }
  // Also serves as a check at the end of each fixture test: closing the UI must destroy the lobby,
  // and the driver must have collected no problems. The short wait gives the teardown time to run
  // before the instance is looked at.
  ~GuildLobby() override {
    UIManager::reset();
    UIMeta::remove(Host);
    driver.wait(0.2);
    EXPECT_FALSE(GuildLobbyMain::instance) << "the lobby outlives its page";
    EXPECT_THAT(driver.takeProblems(), IsEmpty());
  }

  /// Members beside the player, as the guild's reply would leave them.
  void withMembers(std::vector<Json> members) {
    Json list = Json::array();
    // The player's own record goes first, under the id the client already knows him by. He is in
    // the list but gets no entry among the lobby's member captains.
    list.push(Json::object(
        {{"player_id", GuildDataSet::getPlayerGuild()->player_id}, {"guild_id", 1}, {"player_name", "me"}}));
    for (auto& one : members) list.push(std::move(one));
    GuildDataSet::setGuildMemberList(Json::object({{"guild_member_list", list}}));
  }

  // An existing instance is not enough, because the hall fills over time and captains are missing
  // until isEntered() holds.
  void open() {
    UIManager::show(Host);
    driver.waitUntil([] { return GuildLobbyMain::instance && GuildLobbyMain::instance->isEntered(); },
                     "the lobby to fill");
  }

  // Dereferences the instance unchecked, so it is valid only after open() and before the page is
  // hidden. References taken from it end with the page as well.
  GuildLobbyMain& lobby() const { return *GuildLobbyMain::instance; }
  GuildLobbyCaptainUnit& player() const { return *lobby().m_playerUnit; }
  engine::Vec2 at(const GuildLobbyCaptainUnit& unit) const { return unit.object().position.xy(); }

  /// A real tap at a point of the hall.
  void tapHall(engine::Vec2 world) {
    // The world point is turned into a screen point and tapped through the display, so a widget
    // lying over the hall can take the tap first. The wait after it lets the tap be handled before
    // the test looks; those 0.05 seconds count in the timings below.
    ui::Display::tap(lobby().screenPointOf(world));
    driver.wait(0.05);
  }
  /// On the seat's legs, below whoever sits on it.
  void tapSlot(const GuildLobbyUnitSlot& slot) { tapHall(slot.GetSetPos() + engine::Vec2{0, -0.15f}); }
  // Aims 0.6 above the captain's position, at his figure and not at the floor point he stands on.
  void tapCaptain(const GuildLobbyCaptainUnit& unit) { tapHall(at(unit) + engine::Vec2{0, 0.6f}); }

  drive::Driver driver;
  std::vector<std::string> toasts;
};

TEST_F(GuildLobby, MembersTakeTheirPlacesWithTheirNamesAndStates) {
  std::vector<Json> members;
  // Eight members without a state meet six seats. Logins fall from 1000 to 993, so members 0 to 5
  // sit in order and 6 and 7 stand. The angle brackets in the names would vanish if the label read
  // them as markup.
  for (int i = 0; i < 8; ++i) members.push_back(member(100 + i, fmt::format("<b>seat {}</b>", i), 1000 - i, 0));
  members.push_back(member(200, "Ωmega", 5, 2));
  members.push_back(member(201, "way off", 4, 99));
  withMembers(std::move(members));
  open();

  const auto& hall = *lobby().m_lobbyBg;
  // Ten, not eleven: the player's captain is kept apart in m_playerUnit. This is an ASSERT because
  // the lookups below need the captains to exist.
  ASSERT_EQ(lobby().m_captainUnitList.size(), 10u);
  for (int i = 0; i < 6; ++i) {
    const auto* seated = hall.m_furnitureSlotList[i]->usingUnit.get();
    ASSERT_TRUE(seated);
    EXPECT_EQ(seated->m_playerNameTxt->text, fmt::format("<b>seat {}</b>", i)) << "names are shown as written";
    EXPECT_EQ(seated->m_skeletonAnimator->stateName(), "sit_drink");
  }
  EXPECT_EQ(hall.m_unitSlotList[0]->usingUnit.get(), lobby().captainOf("<b>seat 6</b>"));
  // Members 6 and 7 hold spots 0 and 1, so the latest login among those with a state gets spot 2.
  EXPECT_EQ(hall.m_unitSlotList[2]->usingUnit.get(), lobby().captainOf("Ωmega"));

  const auto badge = [&](const std::string& name) { return lobby().captainOf(name)->m_playerStateObj->m_stateObject; };
  EXPECT_FALSE(badge("<b>seat 0</b>")->isActiveSelf());
  EXPECT_TRUE(badge("Ωmega")->isActiveSelf());
  EXPECT_EQ(lobby().captainOf("Ωmega")->m_playerStateObj->m_stateSpr->sprite, GuildDataSet::GetLobbyStateEmoji(2));
  EXPECT_FALSE(badge("way off")->isActiveSelf()) << "a state beyond the badges shows none";
  EXPECT_FALSE(player().m_playerNameTxt->object().isActiveSelf());
}

TEST_F(GuildLobby, TheCaptainWalksWhereTheFloorIsTappedAndTakesAndLeavesASeat) {
  withMembers({member(100, "Sitter", 50, 0)});
  open();
  const engine::Vec2 start = at(player());

  // About 0.07 units away, too near to start a walk.
  tapHall(start + engine::Vec2{0.05f, -0.05f});
  EXPECT_FALSE(player().isMoving()) << "a tap next to the captain only turns him";

  // A bare spot of the floor, 1.5 units away.
  const engine::Vec2 spot = start + engine::Vec2{-1.2f, -0.9f};
  tapHall(spot);
  EXPECT_TRUE(player().isMoving());
  // The target lies to the left, at a smaller x, so he faces -1.
  EXPECT_EQ(player().dir(), -1);
  driver.wait(1.0);
  EXPECT_NEAR((at(player()) - start).length(), 1.0f, 0.1f) << "a unit a second";
  // The waits now add up to at least 1.7 seconds, enough for 1.5 units at one unit a second. The
  // tolerance of 0.11 allows him to stop slightly short of the point.
  driver.wait(0.7);
  EXPECT_FALSE(player().isMoving());
  EXPECT_NEAR((at(player()) - spot).length(), 0, 0.11f);
  EXPECT_FALSE(player().curUnitSlot);

  // The first seat is the member's: the walk ends at its step-out point.
  const auto& hall = *lobby().m_lobbyBg;
  GuildLobbyUnitSlot& taken = *hall.m_furnitureSlotList[0];
  tapSlot(taken);
  driver.waitUntil([&] { return !player().isMoving(); }, "the walk to the held seat", 12);
  EXPECT_FALSE(player().curUnitSlot);
  EXPECT_NEAR((at(player()) - taken.GetOutPos()).length(), 0, 0.11f);

  GuildLobbyUnitSlot& free = *hall.m_furnitureSlotList[1];
  tapSlot(free);
  // Compares addresses: it must be this very slot, not just any seat.
  driver.waitUntil([&] { return player().curUnitSlot.get() == &free; }, "the captain to sit", 12);
  // Exact equality on purpose: sitting down puts him on the seat's own position, whereas a walk
  // only ends near its target.
  EXPECT_EQ(at(player()).x, free.GetSetPos().x);
  EXPECT_EQ(player().m_skeletonAnimator->stateName(), "sit_drink");

  // Seated, a tap on the seat stands him up, and for half a second the next order is dropped.
  driver.wait(1.1);
  // The wait before this tap outlasts the second in which a captain who has just taken his place
  // accepts no orders. Standing up must clear both ends of the link, the captain's slot and the
  // slot's unit, or the seat would stay taken.
  tapSlot(free);
  EXPECT_FALSE(player().curUnitSlot);
  EXPECT_FALSE(free.usingUnit);
  EXPECT_NEAR((at(player()) - free.GetOutPos()).length(), 0, 0.01f);
  // Comes about 0.05 seconds after he stood up, inside the half second, so it is dropped. The same
  // tap after another 0.6 seconds is obeyed.
  tapHall(at(player()) + engine::Vec2{1, 0});
  EXPECT_FALSE(player().isMoving());
  driver.wait(0.6);
  tapHall(at(player()) + engine::Vec2{1, 0});
  EXPECT_TRUE(player().isMoving());
}

TEST_F(GuildLobby, ATapOnThePanelOverTheHallDoesNotMoveTheCaptain) {
  withMembers({});
  open();
  const engine::Vec2 before = at(player());
  driver.tap("903/changeStateBtn");
  driver.expect(UI::Type::GuildMemberLobbyState);
  // Had the tap also reached the floor beneath the button, a second would be enough for a walk to
  // show in his position.
  driver.wait(1);
  EXPECT_EQ(at(player()).x, before.x);
  EXPECT_FALSE(player().isMoving());
}

TEST_F(GuildLobby, AMemberFacesThePlayerAndReactsAsHisStateSays) {
  withMembers({member(100, "Clapper", 50, 2), member(101, "Odd", 40, 99), member(102, "Free", 30, 1)});
  open();
  driver.wait(1.1);  // a member who has just taken his place takes no orders for a second
  auto& clapper = *lobby().captainOf("Clapper");
  auto& odd = *lobby().captainOf("Odd");
  // Turned away from the player first, so the later check on dir() can pass only if the tap turned
  // him round.
  const int facing = at(player()).x > at(clapper).x ? 1 : -1;
  clapper.SetDir(-facing);

  tapCaptain(clapper);
  EXPECT_EQ(clapper.skeleton().current(0)->name, "clap");
  EXPECT_EQ(clapper.dir(), facing);
  // Falls within the two seconds of the first reaction, so the clap must still be the current
  // animation. The 2.1 seconds below let it run out, after which he is idle again.
  tapCaptain(clapper);
  EXPECT_EQ(clapper.skeleton().current(0)->name, "clap") << "a reaction holds its captain for two seconds";
  driver.wait(2.1);
  EXPECT_EQ(clapper.m_skeletonAnimator->stateName(), SimpleSkeletonStateAnimator::IdleState);

  // A state that has no reaction of its own plays any of them.
  tapCaptain(odd);
  // Which reaction comes is not fixed, so the test checks only that it belongs to the list.
  EXPECT_TRUE(contains(GuildLobbyCaptainUnit::reactionAnimList, odd.skeleton().current(0)->name));

  // The player's own captain reacts without turning.
  const int own = player().dir();
  tapCaptain(player());
  EXPECT_TRUE(contains(GuildLobbyCaptainUnit::reactionAnimList, player().skeleton().current(0)->name));
  EXPECT_EQ(player().dir(), own);
}

// Does not use open(), which would wait for the full hall. The page is hidden as soon as one
// captain exists, while others may still be on their way; neither the lobby nor its scene may
// remain, and the fixture's destructor checks for problems.
TEST_F(GuildLobby, ClosingThePageWhileTheHallFillsLeavesNothingBehind) {
  std::vector<Json> members;
  for (int i = 0; i < 10; ++i) members.push_back(member(100 + i, fmt::format("m{}", i), i, i % 3));
  withMembers(std::move(members));
  UIManager::show(Host);
  driver.waitUntil([] { return GuildLobbyMain::instance && !GuildLobbyMain::instance->m_captainUnitList.empty(); },
                   "the first member");
  UIManager::hide(Host);
  driver.wait(0.5);
  EXPECT_FALSE(GuildLobbyMain::instance);
  EXPECT_FALSE(SceneManager::find(SceneManager::Type::guild_lobby));
}

TEST_F(GuildLobby, ThePanelShowsFameTheMonthsBestAndTheGuildBoss) {
  // A guild without members, and not ranked: nobody is the month's best.
  GuildDataSet::leaveGuild();
  // Rank 0 means unranked and must appear as a dash, not as a place. The fame of 12345 shows the
  // thousands separator.
  GuildDataSet::setGuild(Json::object({{"guild", Json::object({{"id", 1}, {"fame", 12345}, {"fame_rank", 0}})}}));
  open();
  EXPECT_EQ(textOf("903/monthlyFameText"), "12,345");
  EXPECT_EQ(textOf("903/monthlyFameRankText"), "-") << "an unranked guild";
  EXPECT_EQ(textOf("903/guildBossRankText"), "Rank -");
  EXPECT_EQ(textOf("903/guildBossGradeText"), "Grade 1");
  EXPECT_EQ(textOf("903/guildBossPurifyText"), "Purified 0 times");
  EXPECT_FALSE(widget("903/mvpFameSD").isShown());
  EXPECT_EQ(textOf("903/mvpFameNameText"), "");

  // The first place is a place: both ranks show it.
  UIManager::hide(Host);
  // Lets the old page go first. Otherwise open() could find the previous lobby still entered and
  // return before the new one exists.
  driver.wait(0.3);
  GuildDataSet::setGuild(Json::object({{"guild", Json::object({{"id", 1}, {"fame", 12345}, {"fame_rank", 1}})}}));
  GuildBossDataSet::SetMyGuildRanking("1");
  open();
  EXPECT_EQ(textOf("903/monthlyFameRankText"), Locale::getValue("COMMON.RANK_PLACE", "1"));
  EXPECT_EQ(textOf("903/guildBossRankText"), "Rank 1");

  // Both logged in at the same time, so only the month's fame, 1500 against 900, can decide who is
  // best. The page is closed and opened again to show the new list.
  withMembers({member(100, "<i>Top</i>", 5, 0, 1500), member(101, "Second", 5, 0, 900)});
  UIManager::hide(Host);
  driver.wait(0.3);
  open();
  driver.wait(0.3);
  EXPECT_EQ(textOf("903/mvpFameNameText"), "<i>Top</i>");
  EXPECT_EQ(textOf("903/mvpFameText"), "1,500");
  EXPECT_TRUE(widget("903/mvpFameSD").isShown());
}

// Adds the state popup and direct access to the server's record. Call setState() before
// openPopup(), so that the popup opens on the wanted state.
struct LobbyState : GuildLobby {
  // Reads what the server has stored, not the client's copy in GuildDataSet. The lambda writes to
  // a local variable, so run() has to finish it before returning.
  Json membership() {
    Json copy;
    driver.server().run([&](sandbox::Call& call) { copy = call.state("player_guild"); });
    return copy;
  }
  // Writes the state on the server and hands the same record to the client, so both sides start
  // out equal without a request being sent.
  void setState(int state) {
    driver.server().run([&](sandbox::Call& call) {
      call.state("player_guild").set("lobby_state_id", state);
      GuildDataSet::setPlayerGuild(Json::object({{"player_guild", call.state("player_guild")}}));
    });
  }
  void openPopup() {
    withMembers({});
    open();
    driver.tap("903/changeStateBtn");
    driver.expect(UI::Type::GuildMemberLobbyState);
    driver.wait(0.3);
  }
  // The index is the row's position counted from 0, not a state id: state 3 is row 2, and row(2,
  // "emoji") gives "GuildMemberLobbyState/scroll/2/emoji".
  static std::string row(int index, std::string_view part = {}) {
    const std::string path = fmt::format("GuildMemberLobbyState/scroll/{}", index);
    return part.empty() ? path : path + "/" + std::string(part);
  }
  std::string playing() { return widgetFigure().current(0)->name; }
  // The figure shown in the popup, not the player's captain in the hall.
  engine::Skeleton& widgetFigure() { return ui::FigureView(widget("GuildMemberLobbyState/captainSD")).skeleton(); }
};

TEST_F(LobbyState, OpeningSelectsAndNamesTheCurrentStateAtItsRow) {
  // The third state is the third row: the list opens at that row, not at the row of its id, which would scroll the
  // first line of three away.
  setState(3);
  openPopup();
  EXPECT_EQ(textOf("GuildMemberLobbyState/nameText"), "Curious");
  // Being tappable shows that the row is really in view, not merely present in the list.
  EXPECT_TRUE(ui::Display::canTap(widget(row(2))));
  EXPECT_TRUE(widget(row(2, "selectObj")).isShown());
  EXPECT_TRUE(widget(row(2, "equipObj")).isShown());
  EXPECT_TRUE(widget(row(2, "emoji")).isShown());
}

TEST_F(LobbyState, ConfirmingANewStateStoresItMovesTheMarkAndSaysSo) {
  setState(1);
  openPopup();
  // Row 1 holds state 2. The tap only selects and names it; nothing is stored until the confirm
  // button is pressed.
  driver.tap(row(1));
  EXPECT_EQ(textOf("GuildMemberLobbyState/nameText"), "Applauding");

  // Refused, the marks stay where they were.
  driver.network().fail("guild/change_lobby_state", 500);
  driver.tap("GuildMemberLobbyState/confirmBtn");
  driver.wait(0.5);
  driver.tap("SystemPopup/yesBtn");
  // The popup is closed and opened again so that its marks are drawn afresh from the stored state,
  // which must still be 1, in row 0.
  UIManager::HideAllPopup();
  driver.wait(0.3);
  driver.tap("903/changeStateBtn");
  driver.expect(UI::Type::GuildMemberLobbyState);
  EXPECT_TRUE(widget(row(0, "equipObj")).isShown());
  EXPECT_EQ(membership()["lobby_state_id"].asInt(), 1);

  driver.tap(row(1));
  driver.tap("GuildMemberLobbyState/confirmBtn");
  driver.wait(0.5);
  // The server's record and the client's copy are checked separately, since either could be left
  // at the old state.
  EXPECT_EQ(membership()["lobby_state_id"].asInt(), 2);
  EXPECT_EQ(GuildDataSet::getPlayerGuild()->lobby_state_id, 2);
  EXPECT_TRUE(widget(row(1, "equipObj")).isShown());
  EXPECT_FALSE(widget(row(0, "equipObj")).isShown());
  EXPECT_THAT(toasts, testing::Contains("Your lobby mood has changed."));

  // Counts the requests sent so far. Confirming state 2 again must leave the number unchanged.
  const auto sent = driver.network().sentTo("guild/change_lobby_state").size();
  driver.tap("GuildMemberLobbyState/confirmBtn");
  driver.wait(0.3);
  EXPECT_EQ(driver.network().sentTo("guild/change_lobby_state").size(), sent) << "the state he has already";
}

TEST_F(LobbyState, AChoiceIsPlayedForItsWholeLengthBeforeTheCaptainIdles) {
  setState(0);
  openPopup();
  // The long animation is cut off by the short one, so a leftover end time from the first choice
  // would keep the captain from idling when the clap is over.
  driver.tap(row(2));  // a long look around
  driver.wait(0.1);
  driver.tap(row(1));  // then a short clap
  const float clap = widgetFigure().figure()->animation("clap")->length;
  ASSERT_LT(clap, 0.8f) << "the wait must differ from one second of time scale";
  // Looks 0.1 seconds before the clap's end, then 0.15 after it. With a clap of 0.8 seconds the
  // second look comes at about 0.95, so a fixed wait of one second would still show the clap and
  // fail.
  driver.wait(clap - 0.1);
  EXPECT_EQ(playing(), "clap");
  driver.wait(0.25);
  EXPECT_EQ(playing(), "idle");
}

// Asks the server directly, without any UI. State 15 is refused and 14 accepted, which pins the
// upper end of the table, and 0 is allowed as the way to clear a state.
TEST(GuildLobbyServer, AStateIsStoredOnlyForAMemberAndOnlyFromTheTable) {
  Session session(Account::Veteran);
  EXPECT_EQ(session.ask("guild/change_lobby_state", {{"state", 15}}).message, "bad_request");
  const Response chosen = session.ask("guild/change_lobby_state", {{"state", 14}});
  ASSERT_TRUE(chosen.success);
  EXPECT_EQ(chosen.json["player_guild"]["lobby_state_id"].asInt(), 14);
  EXPECT_TRUE(session.ask("guild/change_lobby_state", {{"state", 0}}).success) << "no state at all";

  // Guild id 0 means no guild. State 2 is a valid one, so the refusal can only come from the
  // missing membership.
  session.arrange([](sandbox::Call& call) { call.state("player_guild").set("guild_id", 0); });
  EXPECT_EQ(session.ask("guild/change_lobby_state", {{"state", 2}}).message, "not_guild_member");
}

}  // namespace
