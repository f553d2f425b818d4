/*
 * Computes made-up players from a rival's number, the game's tables and the day, and stores none
 * of it, so a number gives the same player wherever he appears. The card is the base on which
 * crews, profiles and ranking rows are built. The real player passes through the same shapes from
 * his stored state, which lets both stand on one board. Boards are sorted and numbered first and
 * replied with afterwards. Guild membership, names and member lists all rest on one mapping from
 * the rival's number, so they must change together.
 */
#include "sandbox/features/Rivals.h"

#include <array>
#include <cmath>
#include <numeric>

#include "base/Containers.h"
#include "sandbox/core/Formula.h"
#include "sandbox/features/Captain.h"
#include "sandbox/features/Heroes.h"
#include "sandbox/features/Parties.h"

namespace sandbox {

Json rivalCard(const Call& call, int rival) {
  // Players from everywhere: other scripts, and names that look like markup, which must show as they are written.
  constexpr std::array<const char*, PopulationCount> names{"Puddlejump",
                                                           "Old Biscuit",
                                                           "Wren",
                                                           "<b>Tinwhistle</b>",
                                                           "Marigold",
                                                           "霧の底",
                                                           "Juniper",
                                                           "Six [Knots]",
                                                           "Ναυτίλος",
                                                           "<color=#ff0000>Squall</color>",
                                                           "نور الشمال",
                                                           "Albatross & Co",
                                                           "Captain Marrow",
                                                           "ヨット乗り",
                                                           "Bramblewick",
                                                           "Тихий Ветер",
                                                           "{Moss}",
                                                           "Lark & Linnet",
                                                           "Ødegaard",
                                                           "<i>Fennel</i>",
                                                           "바다새",
                                                           "Cobble",
                                                           "Σπίθα",
                                                           "Dune_Runner",
                                                           "Hollyhock",
                                                           "星の航海士",
                                                           "Pike \"Ol' Salt\"",
                                                           "Quill",
                                                           "<size=40>Big Tom</size>",
                                                           "Rosehip",
                                                           "Zé Marinheiro",
                                                           "Thistle",
                                                           "طائر البحر",
                                                           "[GM] Not Really",
                                                           "Saffron",
                                                           "Kestrel"};
  // Ids run on from FirstRivalId without gaps, which is what lets rivalOf turn one back by
  // subtraction: rival 4 is 9005.
  const int id = FirstRivalId + rival;
  Json look = makeCaptain(call, id, 1, 1)["captain_view"];
  // The remainders by 3 and 4 repeat together after twelve rivals, so the first twelve all differ
  // in hair or its colour; the eyes add nothing, as they follow the remainder by 4.
  look.set("hair_idx", 101 + rival % 3).set("hair_color", 301 + rival % 4).set("eye_color", 401 + rival % 2);
  return Json::object(
      {{"player_id", id}, {"name", names.at(rival)}, {"level", 20 + 2 * rival}, {"captain_view", look}});
}

// The player's card has the "tag" that a rival's lacks, so readers of either kind must take a
// default for it.
Json playerCard(Call& call) {
  const Json& player = call.state("player");
  return Json::object({{"player_id", player["id"]},
                       {"name", player["name"]},
                       {"level", player["level"]},
                       {"tag", player["tag"]},
                       {"captain_view", call.state("player_captain")["captain_view"]}});
}

int rivalOf(int playerId) {
  const int rival = playerId - FirstRivalId;
  // With 36 in the population, 9001 gives 0, 9036 gives 35, and 9037 gives -1.
  return rival >= 0 && rival < PopulationCount ? rival : -1;
}

const Json& arenaLeagueOf(const Call& call, int score) {
  const auto& leagues = call.table("arena").at("arena_league_model").elements();
  // The search runs from the last row back, so it needs the rows in rising order of required_point
  // and answers the highest league whose bar the score meets. The result is dereferenced
  // unchecked: the first row's bar must not exceed any score passed in.
  return *std::find_if(leagues.rbegin(), leagues.rend(),
                       [=](const Json& row) { return row["required_point"].asInt() <= score; });
}

int rivalArenaScore(const Call& call, int rival) {
  // How many rivals play in each league, from the first; they add up to all of them.
  constexpr std::array Crowds{11, 7, 6, 5, 4, 3};
  // Changing the population without the crowds stops the build here; otherwise the loop below
  // could run past the last league.
  static_assert(std::accumulate(Crowds.begin(), Crowds.end(), 0) == PopulationCount);
  const auto& leagues = call.table("arena").at("arena_league_model").elements();
  int league = 0;
  // Each full crowd is taken off until the rest fits into a league. Rival 20 passes the 11 and the
  // 7 and ends in league 2 at place 2.
  int place = rival;
  while (place >= Crowds.at(league)) place -= Crowds.at(league++);
  const int low = leagues.at(league)["required_point"].asInt();
  // The last league has no next bar to end at, so it is given 100 points for each of its rivals.
  const int high =
      league + 1 < countOf(leagues) ? leagues.at(league + 1)["required_point"].asInt() : low + 100 * Crowds.at(league);
  const int stretch = (high - low) / Crowds.at(league);
  const int64_t day = call.dayStart() / SecondsPerDay;
  // The remainder stays below stretch - 1, so a score never reaches the next rival's stretch. With
  // a league from 1000 to 1600 and a crowd of 6, the stretch is 100 and place 2 scores between
  // 1201 and 1299. The stretch must be at least 2, or the remainder would divide by zero.
  return low + stretch * place + 1 + static_cast<int>((day * (7 + rival)) % (stretch - 1));
}

namespace {

constexpr int Unranked = -1;

/// A party's power counts its captain's with its heroes', as the party pages reckon it.
Json withCaptain(Json view, double captainPower) {
  view.set("captain_battle_power", bigText(captainPower));
  // The heroes' total that viewOf wrote as text is read back and the captain's added. Running a
  // view through here twice would count the captain twice.
  return view.set("battle_power", bigText(view["battle_power"].asDouble(0) + captainPower));
}

Json profileOf(const Json& card) {
  return Json::object({{"player_id", card["player_id"]},
                       {"player_name", card["name"]},
                       {"player_level", card["level"]},
                       {"tag_id", card["tag"].asInt(0)},
                       {"guild_name", ""},
                       {"captain_view", card["captain_view"]}});
}

}  // namespace

RivalCrew rivalCrew(const Call& call, int rival, RivalCrewKind kind) {
  // A worked crew: rival 4 in the arena has level 1260, grade 4 and five heroes. From rival 6 on,
  // the grade stays at 5 and all six slots are filled.
  const auto& roster = call.table("hero").at("hero_model").elements();
  // The enum's order is the number used here, so reordering RivalCrewKind changes crews and their
  // strength. GuildBoss is 3, which puts its heroes 300 levels below those of the arena; the
  // captain keeps his level in each kind.
  const int shift = static_cast<int>(kind);  // each kind a little weaker than the one before, with others aboard
  const int level = 1100 + 40 * rival;
  const int grade = std::min(3 + rival / 3, 5);
  RivalCrew crew;
  const Json card = rivalCard(call, rival);
  crew.captain = makeCaptain(call, card["player_id"].asInt(), level, 1).set("captain_view", card["captain_view"]);
  std::vector<int> ids;
  for (int slot = 1; slot <= std::min(3 + rival / 2, SlotCount); ++slot) {
    // Slots lie 7 rows apart and wrap around the roster. They hold different heroes as long as the
    // roster's size divides none of 7, 14, 21, 28 and 35.
    ids.push_back(roster.at((5 * rival + 7 * slot + 3 * shift) % roster.size())["id"].asInt());
    crew.heroes.push(makeHero(call, ids.back(), level - 100 * shift, grade));
  }
  crew.party = makeParty(kind == RivalCrewKind::Arena ? "ArenaDefense" : "Basic", ids);
  crew.view = withCaptain(viewOf(crew.party, crew.heroes), crew.captain["battle_power"].asDouble());
  // A crew goes without a familiar when rival plus shift is a multiple of 3, and its id is then 0.
  // Rival 4 in the arena has familiar 5.
  const bool hasFamiliar = (rival + shift) % 3 != 0;
  crew.view.set("familiar_id", hasFamiliar ? 1 + (rival + shift) % 7 : 0).set("familiar_grade", rival % 5);
  return crew;
}

Json rivalProfile(Call& call, int rival) {
  const int id = FirstRivalId + rival;
  Json profile = profileOf(rivalCard(call, rival));
  // The keys must match those of playerProfile, since both fill the same kind of record. The
  // league is found from today's score, and each party view comes from building that crew anew.
  return profile.set("hero_count", 8 + 3 * rival)
      .set("hero_awake_count", rival / 2)
      .set("return_count", 2 * rival)
      .set("tag_count", rival % 4)
      .set("best_stage", 300 + 150 * rival)
      .set("current_arena_league", arenaLeagueOf(call, rivalArenaScore(call, rival))["id"])
      .set("current_arena_ranking", arenaRank(call, id))
      .set("current_stage_ranking", stageRank(call, id))
      .set("current_hero_ranking", heroRank(call, id))
      .set("current_tower_ranking", towerRank(call, id))
      .set("is_ban", false)
      .set("stage_party_view", rivalCrew(call, rival, RivalCrewKind::Stage).view)
      .set("arena_party_view", rivalCrew(call, rival, RivalCrewKind::Arena).view)
      .set("wasteland_party_view", rivalCrew(call, rival, RivalCrewKind::Wasteland).view);
}

Json playerProfile(Call& call) {
  const Json& player = call.state("player");
  const Json& heroes = call.state("hero");
  // Rows of grade 0 do not count as owned, and the awakened are counted among the owned ones.
  const auto owned = filtered(heroes.elements(), [](const Json& hero) { return hero["grade"].asInt() > 0; });
  Json profile = profileOf(playerCard(call));
  const int id = player["id"].asInt();
  const Json& arena = call.state("player_arena");
  const auto partyView = [&](std::string_view type) {
    // For a party type the player lacks, ownParty answers an absent value; the view then has empty
    // slots and the captain's power alone.
    Json view =
        withCaptain(viewOf(ownParty(call, type), heroes), call.state("player_captain")["battle_power"].asDouble(0));
    // viewOf builds its result afresh and does not carry the familiar over, so it is read from the
    // party again.
    return view.set("familiar_id", ownParty(call, type)["familiar_id"].asInt(0));
  };
  return profile.set("hero_count", countOf(owned))
      .set("hero_awake_count", countOf(filtered(owned, [](const Json& hero) { return hero["awake"].asInt() > 0; })))
      .set("return_count", player["return_count"])
      .set("tag_count", countOf(call.state("tag").elements()))
      .set("best_stage", player["max_stage"])
      .set("current_arena_league", arena["league_id"].asInt(0))
      .set("current_arena_ranking", arenaRank(call, id))
      .set("current_stage_ranking", stageRank(call, id))
      .set("current_hero_ranking", heroRank(call, id))
      .set("current_tower_ranking", towerRank(call, id))
      .set("is_ban", false)
      .set("stage_party_view", partyView("Basic"))
      .set("arena_party_view", partyView("ArenaDefense"))
      .set("wasteland_party_view", partyView("Wasteland"));
}

// The answer is a copy, so changing it does not change the stored party.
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
    // The hero's whole row goes into the slot. An empty slot still gets an object with id 0, which
    // has no power and so adds 0 to the sum.
    view.set(key, hero ? *hero : Json::object({{"hero_id", 0}}));
    power += view[key]["battle_power"].asDouble(0);
  }
  return view.set("battle_power", bigText(power));
}

Json rankedBoard(const Call& call, std::string_view column, const Json& playerRow,
                 const std::function<void(Json& card, int rival)>& score, int rivals) {
  Json::Array standings{playerRow};
  // The callback must set `column` on each card, because the sort reads it without a default;
  // `playerRow` must bring it too. The card it receives is a row inside the growing array, so it
  // must not be kept beyond the call.
  for (int rival = 0; rival < rivals; ++rival) score(standings.emplace_back(rivalCard(call, rival)), rival);
  sortByDescending(standings, [&](const Json& row) { return row[column].asDouble(); });
  // Equal scores do not share a rank: each row takes its own number, from 1.
  for (int i = 0; i < countOf(standings); ++i) standings[i].set("rank", i + 1);
  return Json::array(standings);
}

int placeOn(const Json& board, int playerId) {
  const Json* row = findRow(board, "player_id", playerId);
  return row ? (*row)["rank"].asInt() : Unranked;
}

int sendRanking(Call& call, std::string_view board, std::string_view column, const Json& playerRow,
                const std::function<void(Json& card, int rival)>& score, Json* rows, int rivals) {
  const Json ranking = rankedBoard(call, column, playerRow, score, rivals);
  if (rows) *rows = ranking;
  // The lookup is not checked, since `playerRow` is itself one of the ranked rows; it must
  // therefore have a "player_id".
  const Json& own = *findRow(ranking, "player_id", playerRow["player_id"]);
  call.reply(fmt::format("rank_{}_all", board), ranking);
  call.reply(fmt::format("rank_{}_player", board), own);
  return own["rank"].asInt();
}

namespace {

// Guild names come from players too: one looks like markup. A rival of the second kind has no guild.
constexpr std::array<const char*, 4> GuildNames{"Cloud Chasers", "", "[Sky]<i>Lanterns</i>", "風の港"};

}  // namespace

std::string rivalGuildName(int rival) { return GuildNames.at(rival % GuildNames.size()); }

int guildOfRival(int rival) {
  const int kind = rival % static_cast<int>(GuildNames.size());
  // The four names cover three guilds, as kind 1 has none: kinds 0, 2 and 3 become guilds 0, 1 and
  // 2. Rival 6 is of kind 2 and so in guild 1.
  return kind == 0 ? 0 : kind == 1 ? -1 : kind - 1;
}

int rivalGuildOf(int guildId) {
  const int guild = guildId - FirstRivalGuildId;
  return guild >= 0 && guild < RivalGuildCount ? guild : -1;
}

std::vector<int> rivalGuildMembers(int guild) {
  std::vector<int> members;
  // Counting down puts the strongest first, and he is the master. Guild 1 gets 10, 6 and 2; beyond
  // RivalCount nobody is listed.
  for (int rival = RivalCount - 1; rival >= 0; --rival) {
    if (guildOfRival(rival) == guild) members.push_back(rival);
  }
  return members;
}

Json rivalGuild(const Call& call, int guild) {
  struct Words {
    const char* intro;
    const char* notice;
  };
  constexpr std::array<Words, RivalGuildCount> words{{
      {"We sail at dawn & fight at dusk. All welcome!", "Boss every evening. <b>Bring torches</b>."},
      {"Lanterns up — {0} is not a name, it is a way of life.", "[Research] first, teamwork second."},
      {"港で会いましょう。Meet us at the harbour.", "Ναυτικοί, έτοιμοι!"},
  }};
  const std::vector<int> members = rivalGuildMembers(guild);
  // The guild must be 0 to 2, as another number has no members and so no front.
  const Json master = rivalCard(call, members.front());
  const int level = 3 + 2 * guild;
  return Json::object({{"id", FirstRivalGuildId + guild},
                       {"name", GuildNames.at(guild == 0 ? 0 : guild + 1)},
                       {"leader_id", master["player_id"]},
                       {"leader_name", master["name"]},
                       {"frame_id", 1 + guild},
                       {"thumb_id", 1 + guild},
                       {"intro", words.at(guild).intro},
                       {"notice", words.at(guild).notice},
                       {"level", level},
                       {"exp", 150 * guild},
                       {"next_exp", 1000 * level * level},
                       {"fame", 12000 - 3500 * guild},
                       {"member", static_cast<int>(members.size())},
                       {"max_member", 18 + 2 * level},
                       {"guild_accept", guild == 1 ? "Instant" : "Apply"},
                       {"create_at", call.dayStart() - SecondsPerDay * (40 + 11 * guild)}});
}

// Rival 3 gets 0; rival 4 gets 1 + 20 % 14 = 7. The others' states lie between 1 and 14.
int rivalLobbyState(int rival) { return rival % 3 == 0 ? 0 : 1 + (rival * 5) % 14; }

Json rivalGuildBossParty(const Call& call, int rival) {
  const Json view = rivalCrew(call, rival, RivalCrewKind::GuildBoss).view;
  Json party = Json::object({{"player_id", FirstRivalId + rival}});
  for (int slot = 1; slot <= SlotCount; ++slot) {
    const auto key = fmt::format("hero_{}", slot);
    // Just the heroes are taken over; the view's power and familiar are left out.
    party.set(key, view[key]);
  }
  return party;
}

}  // namespace sandbox

namespace sandbox {

std::vector<RivalBossBattle> rivalBossBattles(const std::vector<int>& rivals, int64_t from, int64_t until) {
  std::vector<RivalBossBattle> battles;
  if (until <= from) return battles;
  constexpr int64_t Hour = 3600;
  // Starting at the beginning of the day of `from` misses nothing, because the latest fight falls
  // at 20:49 and none spills into the next day. The test below drops those outside the span.
  for (int64_t day = (from / SecondsPerDay) * SecondsPerDay; day <= until; day += SecondsPerDay) {
    for (const int rival : rivals) {
      // The stronger rivals fight more often and purify more each time.
      const int fights = 2 + rival % 2;
      // Odd rivals fight three times, even ones twice. Rival 5 fights at 08:35, 13:35 and 18:35
      // and purifies 3 + 5 + 1 = 9 each time.
      for (int fight = 0; fight < fights; ++fight) {
        const int64_t at = day + (7 + 5 * fight + rival % 4) * Hour + 60 * (rival * 7 % 50);
        if (at > from && at <= until) battles.push_back({rival, at, 3 + (rival * 7) % 6 + rival / 4});
      }
    }
  }
  // The loops yield one rival after another, so rival 0's fight at 12:00 comes before rival 1's at
  // 08:07 until this sort.
  stableSort(battles, [](const RivalBossBattle& a, const RivalBossBattle& b) { return a.at < b.at; });
  return battles;
}

}  // namespace sandbox
