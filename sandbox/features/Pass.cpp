#include "sandbox/features/Pass.h"

#include "base/Containers.h"
#include "sandbox/core/Call.h"
#include "sandbox/features/Missions.h"

// A pass pays each level once on each track; its "base_level" and "gold_level" are the highest claimed. Claiming a
// level also claims the levels below it that are still unpaid.

namespace sandbox {
namespace {

constexpr auto Seasons = "player_pass_season";
constexpr auto Contents = "player_pass_contents";
constexpr auto NothingToClaim = "no_reward";
constexpr int SeasonPassId = 1;
constexpr int SeasonEventId = 2;

const Json& seasonRow(Call& call) { return call.table("pass").at("model_season").at(size_t{0}); }

Json& seasonOf(Call& call, int passId) {
  Json* row = editRow(call.state(Seasons), "pass_id", passId);
  require(row, "bad_request");
  return *row;
}

Json& contentsOf(Call& call, int passId) {
  Json* row = editRow(call.state(Contents), "pass_id", passId);
  require(row, "bad_request");
  return *row;
}

int64_t contentsProgress(Call& call, int passId) {
  const Json& pass = call.row("pass", "model_contents", "id", passId);
  return totalCount(call, pass["objective"].text());
}

/// Pays the levels of `levels` (in table order) that are reached and unpaid on the chosen tracks, up to `upTo`.
/// Returns how many rewards it paid.
int claimLevels(Call& call, Json& row, const Json::Array& levels, int upTo, bool base, bool gold,
                const std::function<bool(const Json&)>& isReached) {
  int paid = 0;
  for (const Json& level : levels) {
    const int number = level["level"].asInt();
    if (number > upTo || !isReached(level)) continue;
    if (base && number > row["base_level"].asInt()) {
      call.grant(level["base_reward_type"].text(), level["base_reward_value"].asLong(),
                 level["base_reward_id"].asInt());
      ++paid;
    }
    if (gold && row["is_gold"].asBool() && number > row["gold_level"].asInt()) {
      call.grant(level["gold_reward_type"].text(), level["gold_reward_value"].asLong(),
                 level["gold_reward_id"].asInt());
      ++paid;
    }
  }
  int highest = 0;
  for (const Json& level : levels) {
    if (level["level"].asInt() <= upTo && isReached(level)) highest = std::max(highest, level["level"].asInt());
  }
  if (base) row.set("base_level", std::max(row["base_level"].asInt(), highest));
  if (gold && row["is_gold"].asBool()) row.set("gold_level", std::max(row["gold_level"].asInt(), highest));
  return paid;
}

void claimSeason(Call& call, int upTo, bool base, bool gold) {
  const int passId = call.integer("pass_id", 1);
  Json& row = seasonOf(call, passId);
  const Json season = seasonRow(call);
  const auto levels = rowsWhere(call.table("pass")["model_season_level"], "pass_id", passId);
  const int64_t score = row["score"].asLong();
  const int64_t step = season["level_score"].asLong();
  const int paid = claimLevels(call, row, levels, upTo, base, gold,
                               [&](const Json& level) { return score >= level["level"].asLong() * step; });
  require(paid > 0, NothingToClaim);
  call.reply(Seasons, row);
}

void claimContents(Call& call, int upTo, bool base, bool gold) {
  const int passId = call.integer("pass_id", 1);
  Json& row = contentsOf(call, passId);
  const int64_t progress = contentsProgress(call, passId);
  const auto levels = rowsWhere(call.table("pass")["model_contents_level"], "pass_id", passId);
  const int paid = claimLevels(call, row, levels, upTo, base, gold,
                               [&](const Json& level) { return progress >= level["condition_value"].asLong(); });
  require(paid > 0, NothingToClaim);
  call.reply(Contents, row);
}

constexpr int AllLevels = std::numeric_limits<int>::max();

void sendPage(Call& call) {
  call.reply("player_season_pass_list", call.state(Seasons));
  call.send(Contents);
}

Json freshSeason(Call& call) {
  return Json::object({{"pass_id", SeasonPassId},
                       {"content_id", seasonRow(call)["content_id"]},
                       {"score", 0},
                       {"base_level", 0},
                       {"gold_level", 0},
                       {"is_gold", false},
                       {"event_id", SeasonEventId}});
}

const Feature passes({
    .open =
        [](Call& call) {
          call.state(Seasons) = Json::array({freshSeason(call)});
          Json contents = Json::array();
          for (const Json& pass : call.table("pass")["model_contents"].elements()) {
            contents.push(
                Json::object({{"pass_id", pass["id"]}, {"base_level", 0}, {"gold_level", 0}, {"is_gold", false}}));
          }
          call.state(Contents) = contents;
        },
    // Halfway through the third level of the season.
    .veteran = [](Call& call) { call.state(Seasons).editElements().front().set("score", 250); },
    .newDay =
        [](Call& call) {
          // A new season starts with each week.
          if (call.dayStart() == call.weekStart()) call.state(Seasons) = Json::array({freshSeason(call)});
        },
    .main =
        [](Call& call) {
          call.send(Seasons);
          call.send(Contents);
        },
    .routes = {{"pass/season_page", sendPage},
               {"pass/season_clear",
                [](Call& call) {
                  const bool gold = call.flag("is_gold");
                  claimSeason(call, call.integer("level", 1), !gold, gold);
                }},
               {"pass/season_all_clear", [](Call& call) { claimSeason(call, AllLevels, true, true); }},
               {"pass/contents_clear",
                [](Call& call) {
                  const bool gold = call.flag("is_gold");
                  claimContents(call, call.integer("level", 1), !gold, gold);
                }},
               {"pass/contents_all_clear", [](Call& call) { claimContents(call, AllLevels, true, true); }}},
    .goods = {{{"PassSeasonScore"},
               [](Call& call, const Reward& change) {
                 Json& row = seasonOf(call, SeasonPassId);
                 increase(row, "score", change.amount);
                 call.report(change, row);
               }},
              // A premium track, bought in the shop: its levels already reached can be claimed at once.
              {{"PassSeason"},
               [](Call& call, const Reward& change) {
                 Json& row = seasonOf(call, change.id).set("is_gold", true);
                 call.report(change, row);
                 call.send(Seasons);
               }},
              {{"PassContents"},
               [](Call& call, const Reward& change) {
                 Json& row = contentsOf(call, change.id).set("is_gold", true);
                 call.report(change, row);
                 call.send(Contents);
               }}},
});

}  // namespace

Json seasonPassEvent(Call& call) {
  const int64_t start = call.weekStart();
  const int64_t end = start + 7 * SecondsPerDay;
  return Json::object({{"id", SeasonEventId},
                       {"type", "SeasonPass"},
                       {"content_id", seasonRow(call)["content_id"]},
                       {"event_target_type", "Everyone"},
                       {"event_show_type", "NONE"},
                       {"banner_img", ""},
                       {"start_at", start},
                       {"end_at", end},
                       {"view_start_at", start},
                       {"view_end_at", end}});
}

void scoreSeasonPass(Call& call, int missionId) {
  const Json& season = seasonRow(call);
  for (const Json& row : call.table("pass")["model_season_mission"].elements()) {
    if (row["pass_season_id"] == season["id"] && row["mission_id"].asInt() == missionId)
      call.grant("PassSeasonScore", row["score"].asLong());
  }
}

}  // namespace sandbox
