/*
 * Runs the captain's two kinds of battle, promotion and awakening, each as a start request and an
 * end request. The start checks that the battle is open to the captain and stores a fresh id; the
 * end must name that id, clears it and pays out only on a win. Promotion keeps its id in the
 * captain's own record and awakening in a separate progress record, yet both draw on one counter.
 * Stars won in awakening go to the captain, where they limit the traits a preset may hold.
 */
#include "base/Containers.h"
#include "sandbox/core/Call.h"
#include "sandbox/features/Heroes.h"

namespace sandbox {
namespace {

constexpr auto BadRequest = "bad_request";
constexpr auto Captain = "player_captain";
constexpr auto Progress = "player_captain_awaken_battle";
constexpr auto Stages = "player_captain_awaken_battle_stage";
constexpr int AwakeningGrade = 5;

/// Ends the battle whose id `record` holds, so that it cannot be reported twice. Returns whether it was won.
bool endBattle(Call& call, Json& record, std::string_view idMember) {
  // The lower bound of 1 keeps a request from naming 0, which stands for no battle running.
  require(record[idMember] == call.integer("battle_id", 1), BadRequest);
  record.set(idMember, 0);
  return call.flag("is_win");
}

int64_t nextBattleId(Call& call) { return increase(call.state("captain_battles"), "count", 1); }

void startPromotion(Call& call) {
  Json& captain = call.state(Captain);
  const Json& battle = call.row("captain", "promote_battle_model", "id", call.integer("grade"));
  // Battles go strictly in order: with 2 cleared, only the one with id 3 can start. A loss leaves
  // the count alone, so the same battle can be started again under a new id.
  require(battle["id"] == captain["clear_promote_battle"].asInt() + 1, BadRequest);
  captain.set("promote_battle_id", nextBattleId(call));
  call.send(Captain);
}

void endPromotion(Call& call) {
  Json& captain = call.state(Captain);
  if (endBattle(call, captain, "promote_battle_id")) {
    increase(captain, "clear_promote_battle", 1);
    call.grant("PureSoul", 1);
    call.count("TempleWin");
  }
  call.send(Captain);
}

void startAwakening(Call& call) {
  Json& progress = call.state(Progress);
  require(call.state(Captain)["grade"] == AwakeningGrade, BadRequest);
  // Cleared stages stay playable because their missing grades can still be earned: a best of 4
  // admits stages 1 to 5.
  const Json& stage = call.row("captain", "awaken_battle_stage_model", "stage",
                               call.integer("stage", 1, progress["best_stage"].asInt() + 1));
  progress.set("battle_stage", stage["stage"]).set("battle_id", nextBattleId(call));
  call.send(Progress);
}

/// For a battle that was won. A condition counts all survivors or, as "FireSurvive" does, those of one element.
bool isMet(Call& call, const Json& conditionId) {
  const Json& condition = call.row("captain", "awaken_battle_grade_model", "id", conditionId);
  const std::string type = condition["grade_type"].text();
  const auto survivors = filtered(call.ids("survive_hero", " "), [&](int heroId) {
    return type == "Survive" || type.starts_with(heroModel(call, heroId)["attribute"].text());
  });
  return countOf(survivors) >= condition["value"].asInt();
}

void endAwakening(Call& call) {
  Json& progress = call.state(Progress);
  const bool isWin = endBattle(call, progress, "battle_id");
  const Json& stage = call.row("captain", "awaken_battle_stage_model", "stage", progress["battle_stage"]);
  Json& record = rowFor(call.state(Stages), "stage", stage["stage"]);

  std::vector<int> newGrades;
  for (const int grade : {1, 2, 3}) {
    const auto member = fmt::format("grade_clear_{}", grade);
    // A grade pays its star once per stage. If 1 was cleared earlier and this win meets 1 and 3,
    // only 3 is new: one star is added and the reply reads "3".
    if (record[member].asBool(false)) continue;
    record.set(member, isWin && isMet(call, stage[fmt::format("grade_id_{}", grade)]));
    if (record[member].asBool()) newGrades.push_back(grade);
  }
  increase(call.state(Captain), "pure_star", countOf(newGrades));

  // Souls and stones are paid for a first clear, not for a replay. The start admits at most the
  // best plus 1, so raising the best by 1 lands on this stage.
  if (isWin && stage["stage"].asInt() > progress["best_stage"].asInt()) {
    call.reach("SanctuaryBest", increase(progress, "best_stage", 1));
    call.grant("PureSoul", stage["clear_pure_soul"].asInt());
    call.grant("AwakenStone", stage["clear_awaken_stone"].asInt());
  }
  call.reply("clear_grade", fmt::to_string(fmt::join(newGrades, " ")));
  call.reply(Stages, record);
  call.send(Progress);
  call.send(Captain);
}

const Feature captainBattles({
    .open =
        [](Call& call) {
          call.state(Progress) = Json::object({{"best_stage", 0}, {"battle_id", 0}, {"battle_stage", 0}});
          call.state(Stages) = Json::array();
        },
    .main =
        [](Call& call) {
          call.send(Progress);
          call.send(Stages);
        },
    .routes = {{"captain/promote_battle_start", startPromotion},
               {"captain/promote_battle_result", endPromotion},
               {"captain/awaken_battle_start", startAwakening},
               {"captain/awaken_battle_end", endAwakening}},
});

}  // namespace
}  // namespace sandbox
