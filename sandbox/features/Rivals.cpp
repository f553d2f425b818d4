#include "sandbox/features/Rivals.h"

#include <array>

#include "base/Containers.h"
#include "sandbox/core/Formula.h"
#include "sandbox/features/Captain.h"

namespace sandbox {

Json rivalCard(const Call& call, int rival) {
  // Players from everywhere: other scripts, and names that look like markup, which must show as they are written.
  constexpr std::array<const char*, RivalCount> names{
      "Puddlejump", "Old Biscuit",   "Wren",        "<b>Tinwhistle</b>", "Marigold",
      "霧の底",     "Juniper",       "Six [Knots]", "Ναυτίλος",          "<color=#ff0000>Squall</color>",
      "نور الشمال", "Albatross & Co"};
  const int id = FirstRivalId + rival;
  Json look = makeCaptain(call, id, 1, 1)["captain_view"];
  look.set("hair_idx", 101 + rival % 3).set("hair_color", 301 + rival % 4).set("eye_color", 401 + rival % 2);
  return Json::object(
      {{"player_id", id}, {"name", names.at(rival)}, {"level", 20 + 2 * rival}, {"captain_view", look}});
}

Json playerCard(Call& call) {
  const Json& player = call.state("player");
  return Json::object({{"player_id", player["id"]},
                       {"name", player["name"]},
                       {"level", player["level"]},
                       {"tag", player["tag"]},
                       {"captain_view", call.state("player_captain")["captain_view"]}});
}

Json ownParty(Call& call, std::string_view type) {
  const Json* party = findRow(call.state("party"), "type", type);
  return party ? *party : Json();
}

Json viewOf(const Json& party, const Json& heroes) {
  Json view = Json::object({{"captain_preset_id", 1}, {"role", "MeleeDealer"}, {"attribute", "Normal"}});
  double power = 0;
  for (int slot = 1; slot <= SlotCount; ++slot) {
    const auto key = fmt::format("hero_{}", slot);
    const Json* hero = findRow(heroes, "hero_id", party[key].asInt(0));
    view.set(key, hero ? *hero : Json::object({{"hero_id", 0}}));
    power += view[key]["battle_power"].asDouble(0);
  }
  return view.set("battle_power", bigText(power));
}

int sendRanking(Call& call, std::string_view board, std::string_view column, const Json& playerRow,
                const std::function<void(Json& card, int rival)>& score, Json* rows) {
  Json::Array standings{playerRow};
  for (int rival = 0; rival < RivalCount; ++rival) score(standings.emplace_back(rivalCard(call, rival)), rival);
  sortByDescending(standings, [&](const Json& row) { return row[column].asDouble(); });
  for (int i = 0; i < countOf(standings); ++i) standings[i].set("rank", i + 1);

  const Json ranking = Json::array(standings);
  if (rows) *rows = ranking;
  const Json& own = *findRow(ranking, "player_id", playerRow["player_id"]);
  call.reply(fmt::format("rank_{}_all", board), ranking);
  call.reply(fmt::format("rank_{}_player", board), own);
  return own["rank"].asInt();
}

std::string rivalGuildName(int rival) {
  // Guild names come from players too: one looks like markup.
  constexpr std::array<const char*, 4> guilds{"Cloud Chasers", "", "[Sky]<i>Lanterns</i>", "風の港"};
  return guilds.at(rival % guilds.size());
}

}  // namespace sandbox
