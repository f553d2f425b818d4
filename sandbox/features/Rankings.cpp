// The ranking boards that no content page sends by itself: the stage reached and the heroes gathered, the player
// among the made-up rivals.

#include "base/Containers.h"
#include "sandbox/core/Call.h"
#include "sandbox/features/Rivals.h"

namespace sandbox {
namespace {

/// The player's card as the boards show it.
Json ownCard(Call& call) {
  Json card = playerCard(call);
  return card.set("guild_name", call.state("player")["guild_name"].text(""));
}

void sendStageBoard(Call& call) {
  const Json& player = call.state("player");
  Json own = ownCard(call).set("stage", player["max_stage"].asInt(0)).set("stage_change_at", call.now());
  sendRanking(call, "stage", "stage", own, [&call](Json& card, int rival) {
    // As far as their profiles say they have come.
    card.set("stage", 300 + 150 * rival)
        .set("stage_change_at", call.dayStart() - 3600 * rival)
        .set("guild_name", rivalGuildName(rival))
        .set("tag", rival % 4);
  });
}

/// Heroes of each grade; the board ranks the highest grades first.
void setHeroScore(Json& card, int grade3, int grade4, int grade5, int grade8) {
  card.set("grade3", grade3)
      .set("grade4", grade4)
      .set("grade5", grade5)
      .set("grade8", grade8)
      .set("hero_score", ((grade8 * 1000.0 + grade5) * 1000.0 + grade4) * 1000.0 + grade3);
}

void sendHeroBoard(Call& call) {
  int counts[9] = {};
  for (const Json& hero : call.state("hero").elements()) {
    const int grade = hero["grade"].asInt();
    if (grade >= 3 && grade <= 8) ++counts[grade];
  }
  Json own = ownCard(call);
  setHeroScore(own, counts[3], counts[4], counts[5], counts[8]);
  sendRanking(call, "hero", "hero_score", own, [](Json& card, int rival) {
    setHeroScore(card, 4 + rival, 2 + rival / 2, rival / 3, rival / 6);
    card.set("guild_name", rivalGuildName(rival)).set("tag", rival % 4);
  });
}

const Feature rankings({
    .routes = {{"ranking/ranking_stage", sendStageBoard}, {"ranking/ranking_hero", sendHeroBoard}},
});

}  // namespace
}  // namespace sandbox
