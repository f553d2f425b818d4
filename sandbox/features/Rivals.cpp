#include "sandbox/features/Rivals.h"

#include <array>

#include "base/Containers.h"

namespace sandbox {

Json rivalCard(int rival) {
  constexpr std::array<const char*, RivalCount> names{"Puddlejump", "Old Biscuit", "Wren", "Tinwhistle", "Marigold", "Fogbottom", "Juniper", "Six Knots", "Halyard", "Madame Squall", "Northlight", "The Albatross"};
  const int id = FirstRivalId + rival;
  const Json look = Json::object({{"player_id", id}, {"captain_id", 1}, {"gender", rival % 2 == 0 ? "Female" : "Male"}, {"hair_idx", 1 + rival % 3}, {"hair_color", 1 + rival % 4}, {"eye_idx", 1 + rival % 2}, {"eye_color", 1 + rival % 3}, {"grade", 1}, {"velkor_id", 1}});
  return Json::object({{"player_id", id}, {"name", names.at(rival)}, {"level", 20 + 2 * rival}, {"captain_view", look}});
}

Json playerCard(Call& call) {
  const Json& player = call.state("player");
  return Json::object({{"player_id", player["id"]}, {"name", player["name"]}, {"level", player["level"]}, {"tag", player["tag"]}, {"captain_view", call.state("player_captain")["captain_view"]}});
}

int sendRanking(Call& call, std::string_view board, std::string_view column, const Json& playerRow,
                 const std::function<void(Json& card, int rival)>& score) {
  Json::Array rows{playerRow};
  for (int rival = 0; rival < RivalCount; ++rival) score(rows.emplace_back(rivalCard(rival)), rival);
  sortByDescending(rows, [&](const Json& row) { return row[column].asDouble(); });
  for (int i = 0; i < countOf(rows); ++i) rows[i].set("rank", i + 1);

  const Json ranking = Json::array(rows);
  const Json& own = *findRow(ranking, "player_id", playerRow["player_id"]);
  call.reply(fmt::format("rank_{}_all", board), ranking);
  call.reply(fmt::format("rank_{}_player", board), own);
  return own["rank"].asInt();
}

}  // namespace sandbox
