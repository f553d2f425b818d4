/*
 * Plays the voyage's requests against a sandboxed session: stages and bosses, story and guide,
 * idle rewards, missions, account, push and the web shop. The tests make a logic call, let the
 * session settle or step the clock, and read the static data sets, the popups and the network's
 * record. Where client and server each work out an amount or a rule, session.ask sends a request
 * directly and its answer is compared with the client's view; session.loadPlayer reads the stored
 * player back. Hooks and settings that outlive a single call, such as the browser and the live
 * flag, are put back by the tests that change them.
 */
#include "control/network/Comm.h"
#include "control/ui/UIManager.h"
#include "engine/system/Application.h"
#include "game/data/event/EventSeasonalModel.h"
#include "game/data/player/PlayerInfo.h"
#include "game/data_set/ContentsDataSet.h"
#include "game/data_set/EventDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/IdleRewardDataSet.h"
#include "game/data_set/MissionDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/PushDataSet.h"
#include "game/logic/AccountLogic.h"
#include "game/logic/ContentsLogic.h"
#include "game/logic/CutsceneLogic.h"
#include "game/logic/EnchantLogic.h"
#include "game/logic/IdleRewardLogic.h"
#include "game/logic/MissionLogic.h"
#include "game/logic/PlayerLogic.h"
#include "game/logic/PushLogic.h"
#include "game/logic/StageLogic.h"
#include "game/logic/TutorialLogic.h"
#include "platform/Platform.h"
#include "sandbox/features/Rivals.h"
#include "support/Screens.h"
#include "support/Session.h"
#include "support/Testing.h"
#include "util/LoadingManager.h"
#include "util/Locale.h"
#include "util/MM.h"
#include "util/Setting.h"
#include "util/TimeControl.h"

namespace {

using ContentsType = ContentsModel::ContentsType;
using MissionType = MissionModel::MissionType;
using Target = ResultItem::Target;

// Fixes the figures and flags of a battle's report, so that the tests vary only its outcome and
// what happens on success or failure.
void reportBoss(bool isWin, Callback<RefList<ResultItem>> cb = {}, Callback<> failCb = {}) {
  StageLogic::BossEnd(isWin, 1, 2, 3, false, false, cb, failCb);
}

void beatBoss(Session& session, int bossId) {
  // The win is reported from the callback of the start, so it goes out only once the start has
  // been answered. The single settle() carries both requests through.
  StageLogic::BossStart(bossId, [] { reportBoss(true); });
  session.settle();
}

TEST(VoyageOperations, SurviveFailuresAndApplyGoodReplies) {
  Session session(Account::Veteran);
  session.arrange([](sandbox::Call& call) {
    // Several mission rows below have no scripted reply and are judged by the sandbox, which
    // refuses a mission whose goal is not reached. The counts are therefore raised before the rows
    // run.
    for (const auto objective : {"ReturnCount", "GachaCount", "KnightLevelUpCount"}) call.count(objective, 100);
  });
  session.settle();
  constexpr auto Newbie = R"({"player_newbie": {"cur_stage_rank": 3}})";
  checkOperations(
      session,
      {
          {"player/sync", [] { PlayerDataSet::SaveData(true); }},
          {"stage/stage_progression", [] { StageLogic::stageProgression(5, true); }},
          {"stage/elite_progression", [] { StageLogic::EliteProgression(310, false); }},
          {"stage/boss_start", [] { StageLogic::BossStart(30, {}); }},
          {"stage/boss_end", [] { reportBoss(true); }},
          {"contents/worldmap_page", [] { ContentsLogic::worldmapPage({}); }},
          {"contents/view_promote_cutscene", [] { ContentsLogic::ViewPromoteCutscene(); }},
          {"contents/view_cutscene", [] { CutsceneLogic::Save(10001); }},
          {"contents/view_tutorial", [] { TutorialLogic::ViewTutorial(8, {}); }},
          {"idle_reward/page", [] { IdleRewardLogic::Page(); }},
          {"idle_reward/base_reward", [] { IdleRewardLogic::BaseReward({}); }},
          {"idle_reward/base_reward_adv", [] { IdleRewardLogic::BaseRewardAdv({}); }},
          {"idle_reward/base_reward_item", [] { IdleRewardLogic::BaseRewardItem(2, {}); }},
          {"mission/page", [] { MissionLogic::Page({}); }},
          {"mission/limit_clear", [] { MissionLogic::MissionClear(MissionType::Weekly, 202, {}); }},
          {"mission/repeat_clear", [] { MissionLogic::MissionClear(MissionType::Repeat, 302, {}); }},
          {"mission/achievement_clear", [] { MissionLogic::MissionClear(MissionType::Achievement, 403, {}); }},
          {"mission/limit_all_clear", [] { MissionLogic::LimitAllClear(MissionType::Daily, {}); }},
          {"mission/repeat_all_clear", [] { MissionLogic::RepeatAllClear({}); }},
          {"mission/platform_mission_clear", [] { MissionLogic::CheckPlatformMission({}); }},
          {"mission/guide_clear", [] { MissionLogic::GuideClear({}); }, "{}"},
          {"mission/event_page", [] { MissionLogic::EventPage({}); }},
          {"mission/seasonal_event_mission_clear", [] { MissionLogic::SeasonalEventMissionClear(1, {}); }, "{}"},
          {"mission/dungeon_event_mission_clear", [] { MissionLogic::DungeonEventMissionClear(1, {}); }, "{}"},
          {"mission/short_event_mission_clear", [] { MissionLogic::ShortEventMissionClear(1, 1, 1, {}); },
           R"({"player_mission_event_short": {"content_id": 1, "day": 1, "idx": 1, "state": "Clear"}})"},
          {"mission/bingo_page", [] { MissionLogic::BingoPage({}); }},
          {"mission/bingo_clear", [] { MissionLogic::BingoMissionClear(1, {}); }, "{}"},
          {"mission/bingo_all_clear", [] { MissionLogic::BingoMissionAllClear({}); }, "{}"},
          {"auth/check/server_time", PlayerLogic::checkServerTime},
          {"player/player_info", [] { PlayerLogic::GetPlayerInfo(sandbox::FirstRivalId + 3, {}); }},
          {"player/player_buff", [] { PlayerLogic::GetPlayerBuff(1, {}); }},
          {"player/newbie_ranking_start", PlayerLogic::startNewbieRanking},
          {"player/newbie_ranking_end", PlayerLogic::endNewbieRanking, Newbie},
          {"player/newbie_ranking_refresh", [] { PlayerLogic::refreshNewbieRanking(); }},
          {"player/newbie_check_ranking", [] { PlayerLogic::checkNewbieRanking({}); }},
          {"player/newbie_ranking_reward", [] { PlayerLogic::rewardNewbieRanking({}); }, Newbie},
          {"auth/vantory/get_token", PlayerLogic::getVantoryToken, R"({"token": "t"})"},
          {"player/vantory_update", [] { PlayerLogic::VantoryUpdate(); }, "{}"},
          {"push/set_is_push", [] { PushLogic::SetIsPush(PushDataSet::Contents::GuildTorch, false); }},
          {"auth/reset", PlayerLogic::resetPlayer},
      });
  // The report of the win does not carry the 30; it comes from the BossStart row just before it,
  // so these two rows have to stay in order.
  EXPECT_EQ(PlayerDataSet::getPlayer()->last_boss_id, 30);
  EXPECT_TRUE(PlayerDataSet::CheckPlayerStageBuff(1));
  EXPECT_FALSE(PushDataSet::playerPush()->IsPush(PushDataSet::Contents::GuildTorch));
  // The row that spends two of these items leaves 18.
  EXPECT_EQ(IdleRewardDataSet::playerIdleRewardBase()->two_hours_item_count, 18);
  EXPECT_EQ(IdleRewardDataSet::BaseRewardList().back()->target, Target::Mana);
}

TEST(VoyageOperations, TheGuideOpensTheGameInTurn) {
  Session session;
  std::vector<ContentsType> announced;
  // Runs until the guide has no step left, which the null model tells.
  while (const auto step = MissionDataSet::playerMissionManager()->getGuideModel()) {
    SCOPED_TRACE(step->id);
    // Each step is first claimed too early. The refusal shows that nothing done for the earlier
    // steps has already met this goal.
    ASSERT_EQ(session.ask("mission/guide_clear", {{"guide_id", step->id}}).message, "mission_not_complete");
    session.arrange([&](sandbox::Call& call) { call.reach(enumName(step->objective), step->objective_value); });
    // An enchant goal is met by the level as it stands, which the claim's report brings: that of the role it names, or
    // of one that no other goal names.
    const std::pair<MissionModel::Objective, Morvek::Role> enchants[] = {
        {MissionModel::Objective::EnchantTanker, Morvek::Role::Tanker},
        {MissionModel::Objective::EnchantMeleeDealer, Morvek::Role::MeleeDealer},
        {MissionModel::Objective::EnchantSupporter, Morvek::Role::Supporter},
        {MissionModel::Objective::EnchantMaxLevel, Morvek::Role::RangeDealer}};
    for (const auto& [objective, role] : enchants) {
      if (objective != step->objective) continue;
      // All the levels go back to 1 and then one role alone is raised to the goal, so a step can't
      // pass on a level that an earlier step left high.
      for (const auto each : EnchantLogic::ENCHANT_TYPE_LIST)
        PlayerDataSet::playerStageInfo()->setEnchantLevel(each, 1);
      PlayerDataSet::playerStageInfo()->setEnchantLevel(role, static_cast<int>(step->objective_value));
      PlayerDataSet::SaveData(true);
      session.settle();
    }
    MissionLogic::GuideClear({});
    session.settle();
    // Besides checking the order, this stops the test if a claim did not move the guide on; the
    // loop would otherwise be handed the same step again and again.
    ASSERT_EQ(MissionDataSet::playerMissionManager()->guide_id, step->id + 1);
    append(announced, ContentsDataSet::GetNewSpecialContentsOpenList());
    ContentsDataSet::clearNewOpenContents();  // as their announcement does
  }
  using enum ContentsModel::ContentsType;
  // The lists of all the steps were joined in order, so something opened too early, too late or
  // twice fails here.
  EXPECT_EQ(announced, (std::vector{EnchantTab, EngineTab, HeroTovin, PartyEdit, Gacha, KnightsTab, Return}));
  // An announcement alone would not show that the hero was given, so the holdings are checked as
  // well.
  EXPECT_TRUE(HeroDataSet::checkHero(1002));
}

TEST(VoyageOperations, TheOpeningStoryLeadsThroughTheCaptainToTheFirstStage) {
  Session session;
  bool hasSetSail = false;
  // Set before the prologue starts, but expected to have run only after the second CutsceneFinish
  // below, once the captain is named and cutscene 1 has played.
  CutsceneLogic::AfterFirstCutscene = [&] { hasSetSail = true; };
  CutsceneLogic::PlayPrologue();
  session.settle();
  CutsceneLogic::CutsceneFinish();

  PlayerDataSet::SetPlayerName("Wren");  // as typed, before it is sent
  // The callback publishes the end of the customizing, and the check after it expects cutscene 1
  // to be playing by then.
  checkOperations(session, {{"contents/tutorial_captain_custom", [] {
                               TutorialLogic::TutorialCaptainCustom([] { MM::pub(MM::Key::TutorialFinishCustom); });
                             }}});
  EXPECT_EQ(ContentsDataSet::playCutsceneId(), 1);
  ContentsLogic::AfterStageClear(5, false);  // a late reply must not disturb it
  CutsceneLogic::CutsceneFinish();
  EXPECT_TRUE(hasSetSail);

  // Loads the player again, so that the name and the cutscene are those the server kept and not
  // those still in the client's memory.
  session.loadPlayer();
  EXPECT_EQ(PlayerDataSet::getPlayer()->name, "Wren");
  EXPECT_EQ(ContentsDataSet::playerContents()->cutscene_id, 1);
}

TEST(VoyageOperations, BossesFallInOrderAndMoveTheStoryOn) {
  Session session;
  // Boss 2 is refused while boss 1 still stands. The request is sent directly, so the refusal is
  // the sandbox's own.
  EXPECT_EQ(session.ask("stage/boss_start", {{"stage_id", 2}}).message, "boss_stage_unable_battle");
  // Bosses 1 and 3 lead to cutscenes 2 and 3, while 2 and 4 lead to none, so the number of the
  // boss can't be taken for that of the cutscene.
  for (const auto& [boss, cutscene] :
       {std::pair{1, 2}, {2, ContentsDataSet::CUTSCENE_NONE}, {3, 3}, {4, ContentsDataSet::CUTSCENE_NONE}}) {
    beatBoss(session, boss);
    ContentsLogic::AfterStageClear(boss, true);
    EXPECT_EQ(ContentsDataSet::playCutsceneId(), cutscene);
    // A new player starts at level 1 and each boss adds one: after boss 3 the level is 4.
    EXPECT_EQ(PlayerDataSet::getPlayer()->level, boss + 1);
  }
  EXPECT_TRUE(ContentsDataSet::IsContentsUnlock(ContentsType::PartySlot3));

  bool isBattleTold = false;
  // No BossStart comes before this report, and the battle with boss 4 has been paid already. The
  // success callback must stay silent and the failure callback must run.
  reportBoss(true, [](auto) { ADD_FAILURE() << "one battle was paid twice"; }, [&] { isBattleTold = true; });
  session.settle();
  EXPECT_TRUE(isBattleTold);
}

TEST(VoyageOperations, OnlyAnEliteWinIsSentAgainAndARefusedOneOnlyAFewTimes) {
  Session session;
  constexpr auto Path = "stage/elite_progression";
  // Clears the record and the rules, lets the next `failures` sends of the path fail with
  // `status`, reports one elite battle and returns how often it was sent. Status 0 stands for a
  // lost connection and 406 for a refusal by the server.
  const auto timesSent = [&](bool isWin, int status, int failures) {
    session.network().exchanges.clear();
    session.network().clearRules();
    session.network().fail(Path, status, failures);
    StageLogic::EliteProgression(10, isWin);
    // Split from the longer wait, because a resend has to come after a pause: within the first
    // second there must be one send only.
    stepSeconds(1);
    EXPECT_EQ(session.network().sentTo(Path).size(), 1) << "sent again without a pause";
    // Two minutes leave time for all the resends of a run, so the count returned is final.
    stepSeconds(120);
    return session.network().sentTo(Path).size();
  };
  // A loss is sent once, whether the connection was lost or the server refused.
  EXPECT_EQ(timesSent(false, 0, 1), 1);
  EXPECT_EQ(timesSent(false, 406, 1), 1);
  EXPECT_FALSE(UIManager::isActive(UI::Type::SystemPopup)) << "a loss keeps nothing that the server could refuse";
  // Refused every time, a win is sent once and then three times more before it is given up, which
  // makes 4.
  EXPECT_EQ(timesSent(true, 406, drive::Tap::Always), 4);
  // A win given up is progress that the server never kept, and the player hears so.
  ASSERT_TRUE(UIManager::isActive(UI::Type::SystemPopup));
  EXPECT_EQ(textOf("SystemPopup/messageText"), Locale::get("SERVER_bad_request"));
  // The popup is closed here so that the later check for none speaks of the runs that follow.
  UIManager::hide(UI::Type::SystemPopup);
  stepSeconds(1);
  // Again 4 sends, but here only the first three are refused and the fourth is kept, so this run
  // must end without a popup.
  EXPECT_EQ(timesSent(true, 406, 3), 4);
  EXPECT_EQ(timesSent(true, 0, 1), 2);
  // Six lost connections go past the limit of four that holds for refusals, and the seventh send
  // gets through.
  EXPECT_EQ(timesSent(true, 0, 6), 7) << "a win is not given up while the connection may come back";
  EXPECT_FALSE(UIManager::isActive(UI::Type::SystemPopup)) << "a win sent again until it is kept";
  // The stage of the wins sent above, which shows that a resent win still counts.
  EXPECT_EQ(PlayerDataSet::getPlayer()->max_stage, 10);

  // Offline, the resends count towards the lost connections that end the game, and stop with it.
  EXPECT_EQ(timesSent(true, 0, drive::Tap::Always), Comm::DISCONNECT_CHECK_COUNT);
  EXPECT_TRUE(UIManager::isActive(UI::Type::SystemPopup));
}

TEST(VoyageOperations, TheServerPaysWhatTheClientPreviews) {
  Session session(Account::Veteran);
  // With the events that run now, boosts and growth bonuses included.
  EventDataSet::loadEvent();
  session.settle();
  // Compares the ratio of the two amounts, not their difference, so that one tolerance serves
  // small and very large numbers alike.
  const auto near = [](BBNumber paid, BBNumber shown) { EXPECT_NEAR((paid / shown).toDouble(), 1, 1e-4); };
  // The 7200 seconds are the two hours that a single item pays for. The preview is worked out
  // before the claim, so nothing that the claim changes can slip into it.
  const auto preview = IdleRewardDataSet::CalculateIdleRewardBase(7200, PlayerDataSet::getPlayer()->level, true);
  IdleRewardLogic::BaseRewardItem(1, {});
  session.settle();
  const auto& paid = IdleRewardDataSet::BaseRewardList();
  // The list is read by position: magicite first, then essence, then mana.
  near(paid.at(0)->big_amount, preview.magicite);
  EXPECT_EQ(paid.at(1)->amount, preview.essence);
  near(paid.at(2)->big_amount, preview.mana);

  // The heroes of the seasonal event in view bring more: the client knows the event from the list.
  EventDataSet::loadEvent();
  session.settle();
  // Without a bonus above 0 the comparison below would pass even if the event were left out on one
  // side.
  ASSERT_GT(EventDataSet::GetSeasonalTotalBuffValue(EventSeasonalBuffModel::BuffType::ReturnMagicite), 0);
  const Form form = PlayerDataSet::getPlayerStageInfo()->getParam() + Form{{"return_type", 1}, {"stage", 295}};
  const Json result = session.ask("captain/return_base", form).json["result"];
  // The preview is given the stage 295 and the return type 1 of the form, so both sides work from
  // the same return.
  near(BBNumber(result.at(1)["big_amount"].text()), PlayerDataSet::GetReturnMagicite(295, 1, true, true, true));
  // The same form is refused the second time: a return is paid once. The reload then shows the
  // stored stage back at 1.
  EXPECT_EQ(session.ask("captain/return_base", form).message, "return_cannot_get_reward");
  session.loadPlayer();
  EXPECT_EQ(PlayerDataSet::getPlayerStageInfo()->GetStage(), 1);
}

TEST(VoyageOperations, TheLogAndTheQuickHaulPayTheManaThatTheyShow) {
  Session session(Account::Veteran);
  const int level = PlayerDataSet::getPlayer()->level;
  // The level stays the one read at the start, but the rest of the calculation reads the present
  // state, so the same call can give more after the research.
  const auto mana = [&](int64_t seconds) {
    return IdleRewardDataSet::CalculateIdleRewardBase(seconds, level, true).mana;
  };
  // Mana is the last item of the rewards, and last is how the claims below find it.
  const auto paidMana = [] { return IdleRewardDataSet::BaseRewardList().back()->big_amount; };
  const auto near = [](BBNumber paid, BBNumber shown) { EXPECT_NEAR((paid / shown).toDouble(), 1, 1e-4); };
  // A research raises the engine's mana from outside the engine, with no core changed since.
  for (const bool researched : {false, true}) {
    SCOPED_TRACE(researched ? "after a research of the engine's mana" : "as the cores left it");
    if (researched) {
      const BBNumber before = mana(3600);
      ASSERT_TRUE(session.ask("laboratory/level_up", {{"laboratory_id", 1}}).success);
      // The research takes time, so the clock has to move on before it can be completed.
      stepSeconds(301);
      ASSERT_TRUE(session.ask("laboratory/complete").success);
      session.loadPlayer();
      // Makes sure that the research did raise the mana, or the second round would only repeat the
      // first.
      ASSERT_GT(mana(3600), before);
    }
    // Read before the claim, because the claim moves reward_at forward. What it pays is the span
    // between the old value and the new one.
    const int64_t claimedAt = IdleRewardDataSet::playerIdleRewardBase()->reward_at;
    IdleRewardLogic::BaseReward({});
    session.settle();
    near(paidMana(), mana(IdleRewardDataSet::playerIdleRewardBase()->reward_at - claimedAt));

    IdleRewardLogic::BaseRewardAdv({});
    session.settle();
    // This claim pays for a fixed time taken from the model, whatever time has passed since the
    // last claim.
    near(paidMana(), mana(IdleRewardDataSet::GetConstModel()->base_adv_time));

    IdleRewardLogic::BaseRewardItem(1, {});
    session.settle();
    // One item pays for two hours: 2 * 3600 = 7200 seconds.
    near(paidMana(), mana(2 * 3600));
  }
}

// What the callback holds goes with it, called or dropped by a failure.
TEST(VoyageOperations, ATutorialsCallbackIsLetGoOfOnEveryRoad) {
  Session session;
  // The three roads are a good reply, an error from the server and a lost connection.
  for (const int status : {200, 500, 0}) {
    SCOPED_TRACE(status);
    if (status != 200) session.network().fail("contents/view_tutorial", status);
    const auto held = std::make_shared<int>();
    int calls = 0;
    // The callback keeps a copy of the pointer, so the count is 2 while it lives. It must be back
    // at 1 after settling; a callback still stored somewhere would hold it at 2.
    TutorialLogic::ViewTutorial(1, [&calls, kept = held] { ++calls; });
    session.settle();
    EXPECT_EQ(held.use_count(), 1);
    EXPECT_EQ(calls, status == 200 ? 1 : 0);
  }
}

TEST(VoyageOperations, TheClockIsCheckedEvery302Ticks) {
  Session session;
  // The first round makes 301 ticks and finds no check, and its last tick, the 302nd, sends one.
  // The second round makes 301 more and still finds that one, so the counter started again.
  for (const size_t checks : {0, 1}) {
    for (int tick = 0; tick < 301; ++tick) PlayerLogic::tickCheckServerTime();
    session.settle();
    EXPECT_EQ(session.network().sentTo("auth/check/server_time").size(), checks);
    PlayerLogic::tickCheckServerTime();
  }
}

TEST(VoyageOperations, TheWebShopsTokenCannotEscapeItsPlaceInTheAddress) {
  Session session;
  std::string opened;
  engine::Application::onLinkOpened().add([&](std::string_view url) { opened = url; });
  session.script("auth/vantory/get_token", R"({"token": "a&b c"})");
  PlayerLogic::getVantoryToken();
  session.settle();
  // The & would begin a new parameter and cut the token short, and a space may not stand in an
  // address. They arrive as %26 and %20, so the whole token stays one value.
  EXPECT_THAT(opened, testing::EndsWith("/auth?token=a%26b%20c"));
}

TEST(VoyageOperations, AWebShopThatCannotOpenSaysWhyInThePlayersWords) {
  Session session;
  PlayerLogic::getVantoryToken();  // the sandbox has no web shop
  session.settle();
  EXPECT_EQ(textOf("SystemPopup/messageText"), Locale::get("SERVER_not_open_yet"));
  UIManager::HideAllPopup();

  std::vector<std::string> failed;
  engine::Application::onLinkFailed().add([&](std::string_view url) { failed.emplace_back(url); });
  // A browser that returns false reports that the link could not be opened. This is another road
  // than the refusal above: here the server gave a token, and the message comes in the
  // CommonPopup.
  engine::Application::browser = [](std::string_view) { return false; };
  session.script("auth/vantory/get_token", R"({"token": "t"})");
  PlayerLogic::getVantoryToken();
  session.settle();
  // The hook is static, so it is cleared before the checks; a later test would otherwise meet the
  // failing browser.
  engine::Application::browser = {};
  EXPECT_EQ(textOf("CommonPopup/messageText"), Locale::get("WEB.SHOP_FAIL"));
  // Exactly one failure must be reported, and with the address that was tried.
  EXPECT_THAT(failed, testing::ElementsAre(testing::EndsWith("/auth?token=t")));
}

TEST(VoyageOperations, ADeviceWithAPushTokenRegistersIt) {
  struct Phone final : platform::Notifications {
    void schedule(const Notice&) override {}
    void cancelAll() override {}
    std::string pushToken() const override { return "abc"; }
  };
  // Put in place before the Session starts, because the registration checked below is sent without
  // any call from the test.
  platform::services().notifications = std::make_unique<Phone>();
  Session session;
  session.settle();
  EXPECT_EQ(session.lastFields("push/update"), "locale=English token=abc");
  checkOperations(session, {{"push/update", PushLogic::Update}});
  EXPECT_TRUE(PushDataSet::playerPush());
}

TEST(VoyageOperations, ASignInIsTiedToThisAccountOrOffersTheOneItBelongsTo) {
  struct SignedIn final : platform::SignIn {
    // Answers at once, within the call, with the proof that the test stored beforehand.
    void signIn(Provider, Callback<std::optional<platform::ProviderProof>> done) override { done(proof); }
    platform::ProviderProof proof;
  };
  Session session;
  // The sandbox issues the proof itself, so that it can recognize the uid and token when the link
  // sends them back.
  const Json proof = session.ask("provider/sign_in", {{"network_type", "google"}}).json;
  auto signIn = std::make_unique<SignedIn>();
  signIn->proof = {proof["network_uid"].text(), proof["network_token"].text()};
  platform::services().signIn = std::move(signIn);
  int linked = 0;
  checkOperations(session,
                  {{"auth/link", [&] { AccountLogic::Link(platform::SignIn::Provider::google, [&] { ++linked; }); }}});
  // The callback must have run once, however the row was tried: a failed attempt may not count as
  // a link.
  EXPECT_EQ(linked, 1);
  EXPECT_EQ(session.lastFields("auth/link"), fmt::format("network_token={} network_type=google network_uid={}",
                                                         proof["network_token"].text(), proof["network_uid"].text()));
  EXPECT_EQ(Setting::account.networkUid, proof["network_uid"].text());

  // Back to guest, so that a link made too early would show as a change of this value.
  Setting::account.networkType = "guest";
  session.script("auth/link", R"({"is_other_account": true})");
  AccountLogic::Link(platform::SignIn::Provider::google, [&] { ++linked; });
  session.settle();
  // The account in the reply belongs to another player record, so the callback stays silent, the
  // count remains 1 and the Confirm popup asks first.
  EXPECT_EQ(linked, 1);
  EXPECT_EQ(Setting::account.networkType, "guest") << "nothing changes before the player chooses";
  EXPECT_TRUE(UIManager::isActive(UI::Type::Confirm));
}

TEST(VoyageOperations, AnEliteWinAnnouncesWhatItOpened) {
  Session session;
  const int gacha = ContentsDataSet::GetContentsModel(ContentsType::Gacha)->id;
  // The list of contents is a string of ids, here with one id only. The doubled braces are how fmt
  // writes a single brace.
  session.script("stage/elite_progression", fmt::format(R"({{"player_contents": {{"contents_list": "{}"}}}})", gacha));
  StageLogic::EliteProgression(10, true);
  session.settle();
  EXPECT_TRUE(UIManager::isActive(UI::Type::ContentsOpen));
}

TEST(VoyageOperations, AWebShopThatIsNoWebAddressStaysShut) {
  Session session;
  LogCapture log;
  engine::Application::onLinkOpened().add([](std::string_view url) { ADD_FAILURE() << url; });
  // Turns the live setting on and keeps the old value, which is put back after the loop because
  // the setting is static.
  const bool wasLive = std::exchange(Setting::isLive, true);
  // A file path, a mail address and a plain http address: each must end in the popup, and the
  // handler above fails the test if one of them is opened.
  for (const auto site : {"file:///bin", "mailto:shop@velkor.example", "http://shop.velkor.example"}) {
    SCOPED_TRACE(site);
    Setting::setServerSettings(Json::array({Json::object({{"key", "token_url"}, {"value", site}})}));
    session.script("auth/vantory/get_token", R"({"token": "secret"})");
    PlayerLogic::getVantoryToken();
    session.settle();
    EXPECT_TRUE(UIManager::isActive(UI::Type::CommonPopup));
    // Closed in each round, so that the next address has to bring up the popup by itself.
    UIManager::hide(UI::Type::CommonPopup);
  }
  Setting::isLive = wasLive;
  // The token was handed to the client in all three rounds, and none of the messages logged about
  // the refused addresses may contain it.
  EXPECT_FALSE(log.saw("secret"));
}

}  // namespace
