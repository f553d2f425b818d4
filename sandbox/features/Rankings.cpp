// The ranking boards that no content page sends by itself: the stage reached and the heroes gathered, the player
// among the made-up rivals; the newcomers' race of a new account's first week; and the guild boards.

#include "base/Containers.h"
#include "sandbox/core/Call.h"
#include "sandbox/features/GuildWork.h"
#include "sandbox/features/Mail.h"
#include "sandbox/features/Modes.h"
#include "sandbox/features/Rivals.h"

namespace sandbox {
namespace {

constexpr auto Newbie = "player_newbie";
constexpr int RaceDays = 7;

/// The player's card as the boards show it.
Json ownCard(Call& call) {
  Json card = playerCard(call);
  return card.set("guild_name", call.state("player")["guild_name"].text(""));
}

/// Heroes of each grade; the board ranks the highest grades first.
void setHeroScore(Json& card, int grade3, int grade4, int grade5, int grade8) {
  card.set("grade3", grade3)
      .set("grade4", grade4)
      .set("grade5", grade5)
      .set("grade8", grade8)
      .set("hero_score", ((grade8 * 1000.0 + grade5) * 1000.0 + grade4) * 1000.0 + grade3);
}

/// The board's last column is of the awakened knights, as the profile counts them; the others count by their grade.
Json ownHeroCard(Call& call) {
  constexpr int Awakened = 8;
  int counts[9] = {};
  for (const Json& hero : call.state("hero").elements()) {
    const int grade = hero["awake"].asInt() > 0 ? Awakened : hero["grade"].asInt();
    if (grade >= 3 && grade <= Awakened) ++counts[grade];
  }
  Json own = ownCard(call);
  setHeroScore(own, counts[3], counts[4], counts[5], counts[8]);
  return own;
}

Json ownStageCard(Call& call) {
  const Json& player = call.state("player");
  return ownCard(call).set("stage", player["max_stage"].asInt(0)).set("stage_change_at", call.now());
}

/// How far the rivals have come, as their profiles say.
std::function<void(Json&, int)> rivalStages(const Call& call) {
  return [&call](Json& card, int rival) {
    card.set("stage", 300 + 150 * rival)
        .set("stage_change_at", call.dayStart() - 3600 * rival)
        .set("guild_name", rivalGuildName(rival))
        .set("tag", rival % 4);
  };
}

void rivalHeroes(Json& card, int rival) {
  setHeroScore(card, 4 + rival, 2 + rival / 2, rival / 3, rival / 6);
  card.set("guild_name", rivalGuildName(rival)).set("tag", rival % 4);
}

void sendStageBoard(Call& call) { sendRanking(call, "stage", "stage", ownStageCard(call), rivalStages(call)); }

void sendHeroBoard(Call& call) { sendRanking(call, "hero", "hero_score", ownHeroCard(call), rivalHeroes); }

// The newcomers' race. The rivals stand in for the other newcomers: the same captains, a few days into the game, and a
// little further each day of the race.

/// Whole days since the race began, from 0.
int raceDay(Call& call) {
  const int64_t start = call.state(Newbie)["start_ranking_at"].asLong(0);
  return call.now() < start ? 0 : static_cast<int>((call.now() - start) / SecondsPerDay);
}

/// Newcomers are a few levels into the game.
int newcomerLevel(Call& call, int rival) { return 3 + rival / 3 + raceDay(call); }

void scoreNewcomerStage(Call& call, Json& card, int rival) {
  card.set("stage", 8 + 9 * rival + (6 + rival) * raceDay(call))
      .set("level", newcomerLevel(call, rival))
      .set("stage_change_at", call.dayStart() - 1800 * rival)
      .set("guild_name", "")
      .set("tag", 0);
}

void scoreNewcomerHero(Call& call, Json& card, int rival) {
  setHeroScore(card, 2 + rival / 2 + raceDay(call), rival / 4, rival / 9, 0);
  card.set("level", newcomerLevel(call, rival)).set("guild_name", "").set("tag", 0);
}

void sendNewbieStageBoard(Call& call) {
  sendRanking(call, "stage", "stage", ownStageCard(call),
              [&call](Json& card, int rival) { scoreNewcomerStage(call, card, rival); });
}

void sendNewbieHeroBoard(Call& call) {
  sendRanking(call, "hero", "hero_score", ownHeroCard(call),
              [&call](Json& card, int rival) { scoreNewcomerHero(call, card, rival); });
}

/// The player's place among the newcomers: ahead of everyone he has not been overtaken by.
int newcomerRank(Call& call, const Json& own, std::string_view column, void (*score)(Call&, Json&, int)) {
  int rank = 1;
  for (int rival = 0; rival < RivalCount; ++rival) {
    Json card = rivalCard(call, rival);
    score(call, card, rival);
    if (card[column].asDouble() > own[column].asDouble()) ++rank;
  }
  return rank;
}

/// A reward may be taken once a game day, from the day after the race began until it ends.
Json& refreshedNewbie(Call& call) {
  Json& newbie = call.state(Newbie);
  const bool isRunning = newbie["is_end"].asInt(0) == 0 && call.now() >= newbie["start_ranking_at"].asLong(0) &&
                         call.now() < newbie["end_ranking_at"].asLong(0);
  const bool isTaken = newbie["stage_ranking_reward_at"].asLong(0) >= call.dayStart();
  return newbie.set("available_receive_reward", isRunning && !isTaken);
}

void sendNewbie(Call& call) {
  refreshedNewbie(call);
  call.send(Newbie);
}

void startNewbie(Call& call) {
  call.state(Newbie).set("is_start", 1);
  sendNewbie(call);
}

/// Only a race whose time has run out can be closed.
void endNewbie(Call& call) {
  Json& newbie = call.state(Newbie);
  require(call.now() >= newbie["end_ranking_at"].asLong(0), "bad_request");
  newbie.set("is_end", 1);
  sendNewbie(call);
}

void checkNewbie(Call& call) {
  call.state(Newbie)
      .set("cur_stage_rank", newcomerRank(call, ownStageCard(call), "stage", scoreNewcomerStage))
      .set("cur_hero_rank", newcomerRank(call, ownHeroCard(call), "hero_score", scoreNewcomerHero));
  sendNewbie(call);
}

/// The first row of the type that covers the rank; a negative bound covers every rank.
const Json* rewardRowFor(Call& call, std::string_view type, int rank) {
  for (const Json& row : call.table("player").at("newbie_ranking_reward_model").elements()) {
    if (row["type"].text() != type) continue;
    const int best = row["max_rank"].asInt();
    const int worst = row["min_rank"].asInt();
    if (best < 0 || worst < 0 || (best <= rank && rank <= worst)) return &row;
  }
  return nullptr;
}

/// The rewards of the ranks as the last check found them, by mail.
void rewardNewbie(Call& call) {
  Json& newbie = refreshedNewbie(call);
  require(newbie["available_receive_reward"].asBool(false), "already_received");
  for (const auto& [type, board, rankKey] :
       {std::tuple{"Stage", "stage", "cur_stage_rank"}, std::tuple{"Hero", "knights", "cur_hero_rank"}}) {
    const int rank = newbie[rankKey].asInt(0);
    const Json* row = rewardRowFor(call, type, rank);
    if (!row) continue;
    for (int i = 1; i <= 3; ++i) {
      postReward(call, "Newcomers' race", fmt::format("Your place on the {} board today: {}.", board, rank),
                 (*row)[fmt::format("reward_target_{}", i)].text(),
                 (*row)[fmt::format("reward_amount_{}", i)].asLong(0));
    }
  }
  newbie.set("stage_ranking_reward_at", call.now()).set("hero_ranking_reward_at", call.now());
  sendNewbie(call);
}

void openRace(Call& call) {
  // The race begins with the next game day, so that the first day's newcomers all start together.
  const int64_t start = call.dayStart() + SecondsPerDay;
  call.state(Newbie) = Json::object({{"player_id", call.state("account")["id"]},
                                     {"start_ranking_at", start},
                                     {"end_ranking_at", start + RaceDays * SecondsPerDay},
                                     {"is_start", 0},
                                     {"is_end", 0},
                                     {"cur_stage_rank", 0},
                                     {"cur_hero_rank", 0},
                                     {"stage_ranking_reward_at", 0},
                                     {"hero_ranking_reward_at", 0},
                                     {"available_receive_reward", false}});
}

// The guild boards: the made-up guilds, and the player's own when he has one.

/// A guild's row of a board; the player's own guild is the document "guild".
Json guildRow(const Json& guild) {
  return Json::object({{"guild_id", guild["id"]},
                       {"name", guild["name"]},
                       {"level", guild["level"].asInt(1)},
                       {"frame_id", guild["frame_id"].asInt(0)},
                       {"thumb_id", guild["thumb_id"].asInt(0)},
                       {"member", guild["member"].asInt(1)}});
}

/// `rows` ranked by `column`, highest first.
Json rankedGuilds(Json::Array rows, std::string_view column) {
  sortByDescending(rows, [&](const Json& row) { return row[column].asDouble(); });
  for (int i = 0; i < countOf(rows); ++i) rows[i].set("rank", i + 1);
  return Json::array(rows);
}

/// The player's guild's row of a ranked board, if it is there.
const Json* ownGuildRow(Call& call, const Json& ranking) {
  return call.state("guild") ? findRow(ranking, "guild_id", call.state("guild")["id"]) : nullptr;
}

/// Ranks `rows` by `column`, highest first, sends them as `all`, and the player's guild's row, if it is there, as
/// `own`.
void sendGuildBoard(Call& call, Json::Array rows, std::string_view column, std::string_view all, std::string_view own) {
  const Json ranking = rankedGuilds(std::move(rows), column);
  call.reply(all, ranking);
  if (const Json* mine = ownGuildRow(call, ranking)) call.reply(own, *mine);
}

Json::Array fameRows(Call& call) {
  Json::Array rows;
  for (int guild = 0; guild < RivalGuildCount; ++guild) {
    const Json made = rivalGuild(call, guild);
    // Fame grows through the month as the guilds play.
    const int64_t fame =
        made["fame"].asLong() + 150 * (RivalGuildCount - guild) * (call.dayStart() / SecondsPerDay % 28);
    rows.push_back(guildRow(made).set("fame", fame).set("fame_change_at", call.dayStart() - 600 * guild));
  }
  if (const Json& guild = call.state("guild")) {
    rows.push_back(guildRow(guild).set("fame", guild["fame"].asLong(0)).set("fame_change_at", call.now()));
  }
  return rows;
}

void sendFameBoard(Call& call) { sendGuildBoard(call, fameRows(call), "fame", "rank_fame_all", "rank_fame_guild"); }

void sendGuildBossBoard(Call& call) {
  Json::Array rows;
  for (int guild = 0; guild < RivalGuildCount; ++guild) {
    const int grade = 4 - guild;
    const int purified = 6 + 5 * (RivalGuildCount - guild);
    rows.push_back(guildRow(rivalGuild(call, guild))
                       .set("grade", grade)
                       .set("purify_count", purified)
                       .set("boss_score", grade * 1000 + purified)
                       .set("score_change_at", call.weekStart() + 3600 * (guild + 1)));
  }
  if (const Json& guild = call.state("guild")) {
    const Json& monster = call.state("guild_boss_monster");
    const int grade = monster["grade"].asInt(1);
    const int purified = monster["purify_count"].asInt(0);
    rows.push_back(guildRow(guild)
                       .set("grade", grade)
                       .set("purify_count", purified)
                       .set("boss_score", grade * 1000 + purified)
                       .set("score_change_at", call.now()));
  }
  sendGuildBoard(call, rows, "boss_score", "rank_guild_boss_all", "rank_guild_boss");
  call.reply("guild_boss_season", guildBossSeason(call));
}

/// The player's membership, as the guild's own rows show it.
void refreshPlayerGuild(Call& call) {
  call.send("player_guild");
  call.send("player");
}

const Feature rankings({
    .open = openRace,
    // The veteran ran his race long ago.
    .veteran = [](Call& call) { call.state(Newbie).set("is_start", 1).set("is_end", 1); },
    .main = [](Call& call) { sendNewbie(call); },
    .routes = {{"ranking/ranking_stage", sendStageBoard},
               {"ranking/ranking_hero", sendHeroBoard},
               {"ranking/ranking_newbie_stage", sendNewbieStageBoard},
               {"ranking/ranking_newbie_hero", sendNewbieHeroBoard},
               {"ranking/ranking_guild_fame", sendFameBoard},
               {"ranking/ranking_guild_boss", sendGuildBossBoard},
               {"player/newbie_ranking_start", startNewbie},
               {"player/newbie_ranking_end", endNewbie},
               {"player/newbie_ranking_refresh", sendNewbie},
               {"player/newbie_check_ranking", checkNewbie},
               {"player/newbie_ranking_reward", rewardNewbie},
               {"guild/refresh_player", refreshPlayerGuild}},
});

}  // namespace

int stageRank(Call& call, int playerId) {
  return placeOn(rankedBoard(call, "stage", ownStageCard(call), rivalStages(call)), playerId);
}

int heroRank(Call& call, int playerId) {
  return placeOn(rankedBoard(call, "hero_score", ownHeroCard(call), rivalHeroes), playerId);
}

int guildFameRank(Call& call) {
  const Json ranking = rankedGuilds(fameRows(call), "fame");
  const Json* mine = ownGuildRow(call, ranking);
  return mine ? (*mine)["rank"].asInt() : -1;
}

}  // namespace sandbox
