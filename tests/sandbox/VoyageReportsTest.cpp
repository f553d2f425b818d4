#include <optional>

#include "base/Text.h"
#include "support/SandboxPlayer.h"
#include "support/Testing.h"

namespace {

/// What a device reports of its voyage. Its play time and its count of changes only ever grow.
struct Report {
  int stage = 2;
  double mana = 3000;
  double metal = 0;
  int64_t playTime = 60;
  std::optional<int64_t> changes = 1;
};

/// As a form field, where a "+" would stand for a blank.
std::string fieldOf(double amount) { return text::replaceAll(fmt::format("{}", amount), "+", "%2B"); }

std::string formOf(const Report& report, int64_t madeAt) {
  std::string form = fmt::format(
      "stage={}&mana={}&metal={}&guide_count=0&enchant_tanker=1&enchant_melee_dealer=1&enchant_range_dealer=1&"
      "enchant_supporter=1&play_time={}&sync_count=1&is_repeat_stage=False&change_at={}",
      report.stage, fieldOf(report.mana), fieldOf(report.metal), report.playTime, madeAt);
  if (report.changes) form += fmt::format("&change_count={}", *report.changes);
  return form;
}

/// The refusal of the report, or "" when it was kept.
std::string sync(SandboxPlayer& player, const Report& report) {
  return player.refused("player/sync", formOf(report, player.now));
}

int heldStage(SandboxPlayer& player) { return player.document("player_sync_data")["stage"].asInt(); }

// The device dates its reports by its own clock, which the game's own server reads too, and which the player may move
// by hand. Whatever the clock says, the report that tells of more play is the later, and one that tells of less, having
// crossed a newer one on the way, is refused rather than answered as kept.
TEST(SandboxVoyage, ReportsAreOrderedByThePlayTheyTellOfWhateverTheClockSays) {
  SandboxPlayer player(false);
  const int64_t start = player.now;
  struct Case {
    int64_t clock;
    Report report;
    std::string refusal;
    int held;
    const char* why;
  };
  const Case cases[] = {
      {3 * SandboxPlayer::Day, {.stage = 5, .playTime = 100, .changes = 10}, "", 5, "three days ahead"},
      {0, {.stage = 6, .playTime = 160, .changes = 11}, "", 6, "put right"},
      {-SandboxPlayer::Day, {.stage = 7, .playTime = 220, .changes = 12}, "", 7, "set back"},
      {-SandboxPlayer::Day, {.stage = 4, .playTime = 130, .changes = 11}, "progress_outdated", 7, "crossed a newer"},
      {0, {.stage = 7, .playTime = 220, .changes = 12}, "", 7, "the same copy, sent again"},
      {0, {.stage = 8, .playTime = 230, .changes = {}}, "", 8, "one that counts none comes in order of arrival"},
  };
  for (const auto& [clock, report, refusal, held, why] : cases) {
    player.now = start + clock;
    EXPECT_EQ(sync(player, report), refusal) << why;
    EXPECT_EQ(heldStage(player), held) << why;
  }
  EXPECT_EQ(player.document("player_sync_data")["play_time"].asInt(), 230);
}

// A report that could not have been reached in the play time since the copy held is a lie, which is refused as such and
// pays for nothing. An honest player is never refused: the bound is generous.
TEST(SandboxVoyage, AReportThatPlayCouldNotHaveReachedIsRefusedAsALie) {
  struct Case {
    Report report;
    bool isLie;
    const char* why;
  };
  const Case cases[] = {
      {{.stage = 1'000'000, .mana = 1e300}, true, "a new account far ahead"},
      {{.stage = 1'000'000, .playTime = 3600}, true, "stages in an hour"},
      {{.mana = 1e300}, true, "mana"},
      {{.metal = 1e12}, true, "metal, which play alone never brings"},
      {{.stage = 600, .playTime = 60}, false, "ten stages a second, at most"},
      {{.stage = 50, .mana = 1e7, .playTime = 60}, false, "more mana than a minute could bring"},
      {{.stage = 5000, .mana = 1e200, .playTime = 3 * 3600}, false, "hours of play, each report lost"},
  };
  for (const auto& [report, isLie, why] : cases) {
    SandboxPlayer player(false);
    player.now += report.playTime;
    EXPECT_EQ(sync(player, report), isLie ? "stage_error" : "") << why;
    EXPECT_EQ(heldStage(player), isLie ? 1 : report.stage) << why;
    EXPECT_EQ(player.document("player")["max_stage"].asInt(), isLie ? 1 : report.stage - 1) << why;
  }
}

// The play time that a report may add is what the server's clock has counted since the copy held was taken, and twenty
// seconds beside, for a report that waited on the way: however much the device claims, and at whatever rate its own
// clock runs. In 30 s a new account may reach 1 + 10 x (30 + 20) stages, and the 50 of the leeway.
TEST(SandboxVoyage, ThePlayTimeOfAReportCountsNoMoreThanTheServersClock) {
  constexpr int64_t AtTheBound = 2'147'483'647;
  struct Case {
    int64_t elapsed;
    Report report;
    bool isLie;
    const char* why;
  };
  const Case cases[] = {
      {30, {.stage = 551, .playTime = AtTheBound}, false, "a counter at its bound, judged by the clock"},
      {30, {.stage = 552, .playTime = AtTheBound}, true, "a stage more"},
      {30, {.stage = 551, .playTime = 50}, false, "the play time claimed"},
      {30, {.stage = 542, .playTime = 49}, true, "a second less claimed, and a stage more than it brings"},
      {30, {.stage = 551, .playTime = 1'000'000}, false, "an edited play time"},
      {3, {.stage = 1'000'000, .playTime = 100'003}, true, "a day's play claimed three seconds after sign-in"},
      {0, {.stage = 1'000'000, .mana = 1e300, .metal = 1e300, .playTime = AtTheBound}, true, "all at the bound"},
  };
  for (const auto& [elapsed, report, isLie, why] : cases) {
    SandboxPlayer player(false);
    player.now += elapsed;
    EXPECT_EQ(sync(player, report), isLie ? "stage_error" : "") << why;
    EXPECT_EQ(heldStage(player), isLie ? 1 : report.stage) << why;
  }

  // A counter that stands at its bound tells no more, and the server's clock alone tells how long was played.
  SandboxPlayer stopped(false);
  stopped.now += 30;
  ASSERT_EQ(sync(stopped, {.stage = 551, .playTime = AtTheBound}), "");
  stopped.now += 10;
  EXPECT_EQ(sync(stopped, {.stage = 652, .playTime = AtTheBound, .changes = 2}), "stage_error");
  EXPECT_EQ(sync(stopped, {.stage = 651, .playTime = AtTheBound, .changes = 2}), "") << "ten seconds more";

  // A device whose clock runs twenty times fast reports a minute of play every three seconds: what it may reach is
  // what thirty seconds bring, whatever it counts.
  SandboxPlayer fast(false);
  int64_t playTime = 0;
  for (int second = 3; second <= 30; second += 3) {
    fast.now += 3;
    playTime += 60;
    const int mostStage = 1 + 10 * (second + 20) + 50;
    const auto changes = static_cast<int64_t>(second);
    ASSERT_EQ(sync(fast, {.stage = mostStage + 1, .playTime = playTime, .changes = changes}), "stage_error") << second;
    ASSERT_EQ(sync(fast, {.stage = mostStage, .playTime = playTime, .changes = changes}), "") << second;
  }
  EXPECT_EQ(heldStage(fast), 1 + 10 * 50 + 50);
}

// A device clock that ran ahead and was put right leaves the account's clock waiting where it stood, so that no day or
// refill comes twice; play is counted all the same, as far as the server's clock moves on from where it stands. (Only
// the seconds between the last request before it was put right and the first after are not counted: the bound's
// allowance and leeway cover them for play at half the most that a second brings.)
TEST(SandboxVoyage, PlayAfterAClockPutRightCountsAsTheClockMovesOn) {
  SandboxPlayer player(false);
  const int64_t start = player.now;
  int64_t changes = 0, playTime = 0;
  int stage = 1;
  const auto play = [&](int64_t seconds, int stagesASecond = 5) {
    player.now += seconds;
    playTime += seconds;
    stage += stagesASecond * static_cast<int>(seconds);
    return sync(player, {.stage = stage, .playTime = playTime, .changes = ++changes});
  };
  player.now = start + 3 * SandboxPlayer::Day;
  ASSERT_EQ(play(30), "") << "three days ahead";
  player.now = start + 30;
  for (int report = 0; report < 20; ++report) ASSERT_EQ(play(30), "") << "put right, report " << report;
  EXPECT_EQ(heldStage(player), stage);
  EXPECT_EQ(play(30, 20), "stage_error") << "twice what the clock allows";
}

// The leeway of a report, in stages, mana and play time, is had once over any run of reports, however quickly they
// come, and comes back as the server's clock runs on further than play could bring.
TEST(SandboxVoyage, TheLeewayIsNotHadAgainByReportingAgain) {
  SandboxPlayer quick(false);
  int64_t changes = 0;
  const auto report = [&](Report report) {
    report.changes = ++changes;
    return sync(quick, report);
  };
  EXPECT_EQ(report({.stage = 51, .playTime = 0}), "") << "the stages of the leeway";
  for (int i = 0; i < 200; ++i) ASSERT_EQ(report({.stage = 52 + 50 * i, .playTime = 0}), "stage_error") << i;
  EXPECT_EQ(heldStage(quick), 51);
  quick.now += 1;
  EXPECT_EQ(report({.stage = 61, .playTime = 1}), "") << "what a second of play brings";
  EXPECT_EQ(report({.stage = 62, .playTime = 1}), "stage_error");

  // A new account's engine makes 2,400 mana in the twenty minutes of its leeway, beside the 3,000 that a run starts
  // with.
  EXPECT_EQ(report({.stage = 61, .mana = 3000 + 5400, .playTime = 1}), "");
  EXPECT_EQ(report({.stage = 61, .mana = 3000 + 5400, .playTime = 1}), "") << "the same balance again";
  EXPECT_EQ(report({.stage = 61, .mana = 3000 + 5401, .playTime = 1}), "stage_error");
  EXPECT_EQ(report({.stage = 61, .mana = 0, .playTime = 1}), "") << "all spent";
  EXPECT_EQ(report({.stage = 61, .mana = 5400, .playTime = 1}), "");

  // Ten seconds claimed in each of three reports in the same second: twenty of them count, and then the clock's own.
  SandboxPlayer claims(false);
  changes = 0;
  const auto claim = [&](Report report) {
    report.changes = ++changes;
    return sync(claims, report);
  };
  EXPECT_EQ(claim({.stage = 101, .playTime = 10}), "");
  EXPECT_EQ(claim({.stage = 201, .playTime = 20}), "");
  EXPECT_EQ(claim({.stage = 252, .playTime = 30}), "stage_error") << "no play time left beside the clock";
  EXPECT_EQ(claim({.stage = 251, .playTime = 30}), "") << "the stages of the leeway";
  claims.now += 20;
  EXPECT_EQ(claim({.stage = 452, .playTime = 60}), "stage_error") << "thirty claimed in twenty: the allowance is spent";
  EXPECT_EQ(claim({.stage = 451, .playTime = 60}), "");
}

// A return to base is judged as any report, and pays on the stage that the server holds once it has judged the report:
// one made before a return that it had not heard of, as a copy kept from then, tells of no stage.
TEST(SandboxVoyage, AReturnPaysOnTheStageTheServerHolds) {
  const auto returnFrom = [](SandboxPlayer& player, const Report& report, int returnCount) {
    const std::string form = fmt::format("return_type=0&return_count={}&{}", returnCount, formOf(report, player.now));
    return SandboxPlayer::bigChange(player.ask("captain/return_base", form), "Magicite");
  };
  SandboxPlayer honest;
  honest.now += 30;
  const double fromHeld = returnFrom(honest, {.stage = 301, .mana = 1e20, .playTime = 30}, 12);
  ASSERT_EQ(honest.refusal, "");

  SandboxPlayer older;
  older.now += 30;
  EXPECT_THAT(returnFrom(older, {.stage = 20'000, .mana = 1e20, .playTime = 30}, 11), about(fromHeld));
  EXPECT_EQ(older.refusal, "");
  EXPECT_EQ(heldStage(older), 1) << "the run starts again";

  for (const int stage : {20'000, 500'000, 1'000'000}) {
    SandboxPlayer liar;
    liar.now += 30;
    returnFrom(liar, {.stage = stage, .mana = 1e20, .playTime = 30}, 12);
    EXPECT_EQ(liar.refusal, "stage_error") << stage;
    EXPECT_EQ(liar.document("player")["return_count"].asInt(), 12) << stage;
  }

  // Far enough, a return would pay more magicite than a number holds: it is refused rather than kept as a fault.
  SandboxPlayer far;
  far.run([](sandbox::Call& call) { call.state("player_sync_data").set("stage", 999'000); });
  far.now += 30;
  returnFrom(far, {.stage = 999'000, .mana = 1e20, .playTime = 30}, 12);
  EXPECT_EQ(far.refusal, "bad_request");
}

// Mana that the server pays for the client to add, as a quick haul's or the engine's charges, comes back in the next
// report; so does the mana that a veteran's engine makes after a return to base has emptied his purse.
TEST(SandboxVoyage, WhatTheServerPaidAndWhatTheEngineMakesAreNoLie) {
  SandboxPlayer newcomer(false);
  newcomer.run([](sandbox::Call& call) { call.state("player_idle_reward_base").set("two_hours_item_count", 20); });
  Report report{.playTime = 30};
  newcomer.now += 30;
  const Json haul = newcomer.ask("idle_reward/base_reward_item", "count=20&" + formOf(report, newcomer.now));
  ASSERT_EQ(newcomer.refusal, "");
  newcomer.now += 1;
  ASSERT_EQ(sync(newcomer, {.playTime = 31, .changes = 2}), "") << "sent before the haul's reply came";
  newcomer.now += 1;
  report = {.mana = report.mana + std::stod(haul["reward_mana"].text()), .playTime = 32, .changes = 3};
  EXPECT_EQ(sync(newcomer, report), "") << "forty hours of the engine, paid at once";
  newcomer.run([](sandbox::Call& call) { call.grant({.target = "Metal", .bigAmount = 5e11}); });
  report = {.mana = report.mana, .metal = 5e11, .playTime = 33, .changes = 4};
  EXPECT_EQ(sync(newcomer, report), "") << "metal granted";

  SandboxPlayer veteran;
  report = {.stage = 305, .mana = 1e20, .playTime = 30};
  veteran.now += 30;
  ASSERT_EQ(veteran.refused("captain/return_base", "return_type=0&" + formOf(report, veteran.now)), "");
  report = {.mana = 1e14, .playTime = 35, .changes = 2};
  veteran.now += 5;
  EXPECT_EQ(sync(veteran, report), "") << "five seconds of his engine";
  const Json charged = veteran.ask("engine_core/charge_mana", "count=5&is_adv=True&is_use_metal=True");
  ASSERT_EQ(veteran.refusal, "");
  report = {.mana = report.mana + std::stod(charged["reward_value"].text()), .playTime = 36, .changes = 3};
  EXPECT_EQ(sync(veteran, report), "") << "the engine's charges, paid at once";
}

}  // namespace
