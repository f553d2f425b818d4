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
  constexpr int64_t AtTheBound = 2'147'483'647;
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
    EXPECT_EQ(sync(player, report), isLie ? "stage_error" : "") << why;
    EXPECT_EQ(heldStage(player), isLie ? 1 : report.stage) << why;
    EXPECT_EQ(player.document("player")["max_stage"].asInt(), isLie ? 1 : report.stage - 1) << why;
  }

  // Once the play time stands at its bound, it no longer tells how long was played.
  SandboxPlayer player(false);
  ASSERT_EQ(sync(player, {.playTime = AtTheBound}), "");
  EXPECT_EQ(sync(player, {.stage = 500, .playTime = AtTheBound, .changes = 2}), "");
}

// Mana that the server pays for the client to add, as a quick haul's or the engine's charges, comes back in the next
// report; so does the mana that a veteran's engine makes after a return to base has emptied his purse.
TEST(SandboxVoyage, WhatTheServerPaidAndWhatTheEngineMakesAreNoLie) {
  SandboxPlayer newcomer(false);
  newcomer.run([](sandbox::Call& call) { call.state("player_idle_reward_base").set("two_hours_item_count", 20); });
  Report report{.playTime = 30};
  const Json haul = newcomer.ask("idle_reward/base_reward_item", "count=20&" + formOf(report, newcomer.now));
  ASSERT_EQ(newcomer.refusal, "");
  ASSERT_EQ(sync(newcomer, {.playTime = 31, .changes = 2}), "") << "sent before the haul's reply came";
  report = {.mana = report.mana + std::stod(haul["reward_mana"].text()), .playTime = 32, .changes = 3};
  EXPECT_EQ(sync(newcomer, report), "") << "forty hours of the engine, paid at once";
  newcomer.run([](sandbox::Call& call) { call.grant({.target = "Metal", .bigAmount = 5e11}); });
  report = {.mana = report.mana, .metal = 5e11, .playTime = 33, .changes = 4};
  EXPECT_EQ(sync(newcomer, report), "") << "metal granted";

  SandboxPlayer veteran;
  report = {.stage = 305, .mana = 1e20, .playTime = 30};
  ASSERT_EQ(veteran.refused("captain/return_base", "return_type=0&" + formOf(report, veteran.now)), "");
  report = {.mana = 1e14, .playTime = 35, .changes = 2};
  EXPECT_EQ(sync(veteran, report), "") << "five seconds of his engine";
  const Json charged = veteran.ask("engine_core/charge_mana", "count=5&is_adv=True&is_use_metal=True");
  ASSERT_EQ(veteran.refusal, "");
  report = {.mana = report.mana + std::stod(charged["reward_value"].text()), .playTime = 36, .changes = 3};
  EXPECT_EQ(sync(veteran, report), "") << "the engine's charges, paid at once";
}

}  // namespace
