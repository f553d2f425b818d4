#include <algorithm>

#include "base/Containers.h"
#include "sandbox/features/GuildChat.h"
#include "sandbox/features/GuildWork.h"
#include "sandbox/features/Guilds.h"
#include "sandbox/features/Mail.h"
#include "sandbox/features/Modes.h"
#include "sandbox/features/Rivals.h"

// The guild boss: a boss that a guild's members purify together through a weekly season. The made-up members of the
// player's guild fight at their own hours, and the made-up guilds move up the season's ranking as the week goes on.
namespace sandbox {
namespace {

constexpr auto Fight = "guild_boss";
constexpr auto Monster = "guild_boss_monster";
constexpr auto Fighter = "player_guild_boss";
constexpr auto Share = "player_guild_boss_battle_info";
/// Every member's purifications and battles at each grade of the season: rows of player_id, grade,
/// total_purify_count and battle_count.
constexpr auto Log = "guild_boss_log";
/// Up to when the made-up members' battles have been counted.
constexpr auto Settled = "guild_boss_settled";
/// The last season's result, until the page has shown it once.
constexpr auto LastSeason = "guild_boss_last_season";

constexpr int64_t Week = 7 * SecondsPerDay;
/// The week whose season is numbered 1.
constexpr int64_t FirstWeek = 2922;

Json constants(Call& call) { return call.table("guild_boss")["const"]; }

/// The grades repeat once the table's have been purified.
const Json& rowOfGrade(Call& call, std::string_view list, int grade) {
  const auto count = static_cast<int>(call.table("guild_boss")[list].size());
  return call.row("guild_boss", list, "grade", (grade - 1) % count + 1);
}
int needOf(Call& call, int grade) { return rowOfGrade(call, "monster_grade", grade)["need_purify"].asInt(); }

/// Seasons are the weeks of the calendar. The fight lasts until the season ends, so that every countdown to it, the
/// page's, the ranking's and the guild missions', reads the same.
Json seasonAt(int64_t weekStart) {
  return Json::object({{"id", std::max<int64_t>(1, weekStart / Week - FirstWeek + 1)},
                       {"guild_boss_id", 1},
                       {"state", "running"},
                       {"start_at", weekStart},
                       {"battle_start_at", weekStart},
                       {"close_at", weekStart + Week},
                       {"end_at", weekStart + Week}});
}
Json season(Call& call) { return seasonAt(call.weekStart()); }

int guildId(Call& call) { return call.state("player_guild")["guild_id"].asInt(0); }

std::string nameOf(Call& call, int playerId) {
  if (playerId == call.state("player")["id"].asInt()) return call.state("player")["name"].text();
  const int rival = rivalOf(playerId);
  return rival >= 0 ? rivalCard(call, rival)["name"].text() : "";
}

Json& logRow(Call& call, int playerId, int grade) {
  Json& log = call.state(Log);
  if (!log.isArray()) log = Json::array();
  for (Json& row : log.editElements()) {
    if (row["player_id"].asInt() == playerId && row["grade"].asInt() == grade) return row;
  }
  log.push(Json::object({{"player_id", playerId}, {"grade", grade}, {"total_purify_count", 0}, {"battle_count", 0}}));
  return log.editElements().back();
}

void resetShare(Call& call, int grade) {
  call.state(Share) = Json::object({{"player_id", call.state("player")["id"]},
                                    {"season_id", call.state(Monster)["season_id"]},
                                    {"guild_id", guildId(call)},
                                    {"grade", grade}});
}

void summon(Call& call, const Json& when, int grade) {
  const int64_t seasonId = when["id"].asLong();
  Json fight = Json::object({{"guild_id", guildId(call)},
                             {"season_id", seasonId},
                             {"current_grade", grade},
                             {"torch_count", call.state(Fight)["torch_count"].asInt(0)},
                             {"recent_member_id", call.state(Fight)["recent_member_id"].asInt(0)},
                             {"torch_end_at", call.state(Fight)["torch_end_at"].asLong(0)}});
  for (int slot = 0; slot < constants(call)["join_member_count"].asInt(); ++slot)
    fight.set(fmt::format("join_member_{}", slot), Json::object({{"player_id", 0}}));
  call.state(Fight) = fight;
  call.state(Monster) =
      Json::object({{"guild_id", guildId(call)}, {"season_id", seasonId}, {"grade", grade}, {"purify_count", 0}});
  resetShare(call, grade);
}

bool isPurified(Call& call) {
  return call.state(Monster)["purify_count"].asInt() >= needOf(call, call.state(Monster)["grade"].asInt());
}
bool isFighting(Call& call) { return call.state(Share)["is_fighting"].asBool(false); }

/// The next grade, once the last is purified and the player is not in the middle of fighting it.
void advance(Call& call) {
  while (isPurified(call) && !isFighting(call)) {
    const int grade = call.state(Monster)["grade"].asInt() + 1;
    call.state(Monster).set("grade", grade).set("purify_count", 0);
    call.state(Fight).set("current_grade", grade);
    resetShare(call, grade);
  }
}

/// Purifications of one member at the current grade; the one that completes the grade tells the guild's chat, whose
/// line names him where its text says who purified the boss.
void credit(Call& call, int playerId, int purified, bool isBattle) {
  const int grade = call.state(Monster)["grade"].asInt();
  const bool wasPurified = isPurified(call);
  Json& row = logRow(call, playerId, grade);
  increase(row, "total_purify_count", purified);
  if (isBattle) increase(row, "battle_count", 1);
  increase(call.state(Monster), "purify_count", purified);
  if (!wasPurified && isPurified(call)) {
    const std::string name = nameOf(call, playerId);
    postGuildLine(call, "GuildBossWin",
                  Json::object({{"player_id", playerId}, {"player_name", name}, {"target_name_1", name}}));
  }
}

struct Progress {
  int grade = 1;
  int purified = 0;
  bool operator>(const Progress& other) const {
    return grade != other.grade ? grade > other.grade : purified > other.purified;
  }
};

/// How far a made-up guild has come in the season that opened at `weekStart`, by `until`.
Progress rivalProgress(Call& call, int guild, int64_t weekStart, int64_t until) {
  Progress progress;
  for (const RivalBossBattle& battle : rivalBossBattles(rivalGuildMembers(guild), weekStart, until)) {
    progress.purified += battle.purified;
    while (progress.purified >= needOf(call, progress.grade)) progress.purified -= needOf(call, progress.grade++);
  }
  return progress;
}

struct Standing {
  int guildId = 0;
  Progress progress;
};

/// Every guild of a season, best first; the player's own guild is the one that his fight records.
std::vector<Standing> standings(Call& call, int64_t weekStart, int64_t until) {
  std::vector<Standing> rows;
  const int own = guildId(call);
  if (own != 0) {
    rows.push_back({own, {call.state(Monster)["grade"].asInt(1), call.state(Monster)["purify_count"].asInt(0)}});
  }
  for (int guild = 0; guild < RivalGuildCount; ++guild) {
    if (FirstRivalGuildId + guild == own) continue;
    rows.push_back({FirstRivalGuildId + guild, rivalProgress(call, guild, weekStart, until)});
  }
  stableSort(rows, [](const Standing& a, const Standing& b) { return a.progress > b.progress; });
  return rows;
}

int rankOf(const std::vector<Standing>& rows, int guild) {
  for (int i = 0; i < countOf(rows); ++i) {
    if (rows[i].guildId == guild) return i + 1;
  }
  return 0;
}

/// The league of a rank, from the season reward table: ranks first, then shares of the field.
int leagueOf(Call& call, int rank, int guildCount) {
  for (const Json& row : call.table("guild_boss")["season_reward"]) {
    const int start = row["start"].asInt();
    const int end = row["end"].asInt();
    const int place = row["is_percent"].asInt() != 0 ? (100 * rank + guildCount - 1) / guildCount : rank;
    if (place >= start && place <= end) return row["id"].asInt();
  }
  return 0;
}

Json guildCard(Call& call, int guild) {
  if (guild == guildId(call)) return call.state("guild");
  const int rival = rivalGuildOf(guild);
  return rival >= 0 ? rivalGuild(call, rival) : Json::object();
}

/// Keeps what the season that has just ended came to, for the page to show once.
void archive(Call& call, int64_t weekStart) {
  const std::vector<Standing> rows = standings(call, weekStart, weekStart + Week - 3600);
  const int rank = rankOf(rows, guildId(call));
  Json history = Json::array();
  for (int i = 0; i < std::min(3, countOf(rows)); ++i) {
    const Json card = guildCard(call, rows[i].guildId);
    history.push(Json::object({{"season_id", seasonAt(weekStart)["id"]},
                               {"guild_id", rows[i].guildId},
                               {"name", card["name"].text("")},
                               {"level", card["level"].asInt(1)},
                               {"frame_id", card["frame_id"].asInt(1)},
                               {"thumb_id", card["thumb_id"].asInt(1)},
                               {"rank", i + 1},
                               {"league_id", leagueOf(call, i + 1, countOf(rows))},
                               {"grade", rows[i].progress.grade},
                               {"purify_count", rows[i].progress.purified}}));
  }
  call.state(LastSeason) = Json::object({{"season_history", history}, {"delivered", false}});
  if (rank > 0) {
    call.state(LastSeason)
        .set("prev_season_snapshot", Json::object({{"league_id", leagueOf(call, rank, countOf(rows))},
                                                   {"rank", rank},
                                                   {"grade", call.state(Monster)["grade"]},
                                                   {"purify_count", call.state(Monster)["purify_count"]}}));
  }
}

/// Brings the fight up to now: a new season when the week has turned, and the made-up members' battles since the
/// last request. It follows the clock alone, so the same times give the same fight.
void settle(Call& call) {
  requireGuild(call);
  const Json now = season(call);
  const Json& fight = call.state(Fight);
  if (!call.state(Monster) || fight["season_id"].asLong(0) != now["id"].asLong() ||
      fight["guild_id"].asInt(0) != guildId(call)) {
    const int64_t last = call.state(Settled)["season_start"].asLong(0);
    if (call.state(Monster) && last != 0 && last < call.weekStart()) {
      for (const RivalBossBattle& battle :
           rivalBossBattles(memberRivals(call), call.state(Settled)["at"].asLong(), last + Week - 3600))
        credit(call, FirstRivalId + battle.rival, battle.purified, true);
      archive(call, last);
    }
    call.state(Log) = Json::array();
    summon(call, now, 1);
    call.state(Settled) = Json::object({{"season_start", call.weekStart()}, {"at", now["battle_start_at"]}});
  }
  const int64_t until = std::min(call.now(), now["close_at"].asLong());
  Json& settled = call.state(Settled);
  for (const RivalBossBattle& battle : rivalBossBattles(memberRivals(call), settled["at"].asLong(), until)) {
    credit(call, FirstRivalId + battle.rival, battle.purified, true);
    if (!isFighting(call)) advance(call);
  }
  settled.set("at", std::max(settled["at"].asLong(), until));
  advance(call);
}

/// The seats of those fighting now: the player while his battle runs, and the made-up members whose battle is on.
void seatFighters(Call& call) {
  std::vector<std::pair<int, int64_t>> fighters;
  if (isFighting(call))
    fighters.emplace_back(call.state("player")["id"].asInt(), call.state(Share)["join_at"].asLong());
  const int64_t length = constants(call)["battle_time"].asInt();
  for (const RivalBossBattle& battle : rivalBossBattles(memberRivals(call), call.now(), call.now() + length))
    fighters.emplace_back(FirstRivalId + battle.rival, battle.at - length);
  Json& fight = call.state(Fight);
  for (int slot = 0; slot < constants(call)["join_member_count"].asInt(); ++slot) {
    const auto seat = slot < countOf(fighters)
                          ? Json::object({{"player_id", fighters[slot].first}, {"join_at", fighters[slot].second}})
                          : Json::object({{"player_id", 0}});
    fight.set(fmt::format("join_member_{}", slot), seat);
  }
}

Json infoRows(Call& call, int grade) {
  Json rows = Json::array();
  for (const Json& row : call.state(Log)) {
    if (row["grade"].asInt() != grade) continue;
    rows.push(Json::object({{"player_id", row["player_id"]},
                            {"season_id", call.state(Monster)["season_id"]},
                            {"guild_id", guildId(call)},
                            {"grade", grade},
                            {"total_purify_count", row["total_purify_count"]}}));
  }
  return rows;
}

void renew(Call& call) {
  call.state(Fighter) = Json::object({{"player_id", call.state("player")["id"]},
                                      {"season_id", season(call)["id"]},
                                      {"ticket", constants(call)["max_ticket"]},
                                      {"battle_count", call.state(Fighter)["battle_count"].asInt(0)},
                                      {"daily_refresh_at", call.dayStart() + SecondsPerDay}});
}

/// The guild boss parties of the player and of the made-up members, whose vessels show them in the fight.
Json partyViews(Call& call) {
  Json own = viewOf(ownParty(call, "GuildBoss"), call.state("hero"));
  Json party = Json::object({{"player_id", call.state("player")["id"]}});
  for (int slot = 1; slot <= SlotCount; ++slot) {
    const auto key = fmt::format("hero_{}", slot);
    party.set(key, own[key]);
  }
  Json parties = Json::array({party});
  for (const int rival : memberRivals(call)) parties.push(rivalGuildBossParty(call, rival));
  return parties;
}

void sendFight(Call& call) {
  seatFighters(call);
  sending({Fight, Monster, Fighter, Share})(call);
  call.reply("player_guild_boss_battle_info_join", infoRows(call, call.state(Monster)["grade"].asInt()));
}

void sendPage(Call& call) {
  call.reply("guild_boss_season", season(call));
  sendFight(call);
  const std::vector<Standing> rows = standings(call, call.weekStart(), call.now());
  call.reply("ranking", std::to_string(rankOf(rows, guildId(call))));
  call.send("guild");
  call.send("player_guild");
  call.reply("guild_member_list", guildMemberList(call));
  call.reply("guild_boss_party_view", partyViews(call));
}

void showPage(Call& call) {
  settle(call);
  sendPage(call);
  // The last season's result comes once, with its reward.
  Json& last = call.state(LastSeason);
  if (last && !last["delivered"].asBool(false)) {
    call.reply("season_history", last["season_history"]);
    if (last["prev_season_snapshot"]) {
      call.reply("prev_season_snapshot", last["prev_season_snapshot"]);
      const Json& reward =
          call.row("guild_boss", "season_reward", "id", last["prev_season_snapshot"]["league_id"].asInt());
      call.grant("Cash", reward["cash"].asInt());
      // The knight of the player's choice waits in the mailbox, where he picks one.
      if (const int count = reward["random_hero_count"].asInt(0); count > 0) {
        postReward(call, "Rewards of the last guild boss season",
                   "Your guild's season against the guild boss has ended. Choose the knights you have earned.",
                   "PickSoul", count, reward["random_hero_id"].asInt(), 7 * SecondsPerDay);
      }
    }
    last.set("delivered", true);
  }
}

void refresh(Call& call) {
  settle(call);
  sendPage(call);
}

/// The knights of the guild boss's party, who rest until the next day once they have fought it.
std::vector<int> partyHeroes(Call& call) {
  std::vector<int> heroes;
  const Json party = ownParty(call, "GuildBoss");
  for (int slot = 1; party && slot <= SlotCount; ++slot) {
    if (const int hero = party[fmt::format("hero_{}", slot)].asInt(0); hero != 0) heroes.push_back(hero);
  }
  return heroes;
}

void join(Call& call) {
  settle(call);
  require(season(call)["close_at"].asLong() > call.now(), "guild_boss_season_end");
  require(call.integer("grade") == call.state(Monster)["grade"].asInt() && !isPurified(call), "invalid_state");
  Json& fighter = call.state(Fighter);
  const std::vector<int> heroes = partyHeroes(call);
  for (const int hero : heroes) require(!listHas(fighter, "battle_hero", hero), "guild_boss_hero_already_battle");
  for (const int hero : heroes) listAdd(fighter, "battle_hero", hero);
  takeTicket(call.state(Fighter), "ticket");
  increase(call.state(Fighter), "battle_count", 1);
  call.state(Share).set("current_purify_count", 0).set("is_fighting", true).set("join_at", call.now());
  increase(logRow(call, call.state("player")["id"].asInt(), call.state(Monster)["grade"].asInt()), "battle_count", 1);
  sendFight(call);
}

/// The client reports the purifications of the whole battle so far.
void update(Call& call) {
  Json& share = call.state(Share);
  require(share["is_fighting"].asBool(false), "guild_boss_not_join_battle");
  const int added = std::max(0, call.integer("purify_count", 0, 100000) - share["current_purify_count"].asInt());
  increase(share, "current_purify_count", added);
  increase(share, "total_purify_count", added);
  const bool wasPurified = isPurified(call);
  credit(call, call.state("player")["id"].asInt(), added, false);
  // The battle's end pays for it, whichever report of the battle completed the grade.
  if (!wasPurified && isPurified(call)) share.set("has_purified", true);
  call.reply("is_complete_purify", isPurified(call));
  sendFight(call);
}

/// A battle pays its grade's coins and fame, and the battle that purifies the grade its coins besides, once: whether
/// its end or one of its reports on the way completed the grade.
void end(Call& call) {
  update(call);
  Json& share = call.state(Share);
  const bool hasPurified = share["has_purified"].asBool(false);
  share.set("is_fighting", false).erase("has_purified");
  const int grade = call.state(Monster)["grade"].asInt();
  const Json& reward = rowOfGrade(call, "reward", grade);
  call.grant("GuildCoin", reward["battle_guild_coin"].asInt());
  call.grant("GuildFame", reward["battle_fame"].asInt());
  if (hasPurified) call.grant("GuildCoin", reward["purify_guild_coin"].asInt());
  sendFight(call);
  call.send("guild");
  call.reply("guild_member_list", guildMemberList(call));
  call.reply("guild_boss_party_view", partyViews(call));
}

void battleMembers(Call& call) {
  settle(call);
  call.reply("player_guild_boss_battle_info_join", infoRows(call, call.integer("grade", 1, 100000)));
}

void memberRecords(Call& call) {
  settle(call);
  Json rows = Json::array({call.state(Fighter)});
  const int max = constants(call)["max_ticket"].asInt();
  for (const int rival : memberRivals(call)) {
    const std::vector<RivalBossBattle> today = rivalBossBattles({rival}, call.dayStart(), call.now());
    const std::vector<RivalBossBattle> week = rivalBossBattles({rival}, call.weekStart(), call.now());
    rows.push(Json::object({{"player_id", FirstRivalId + rival},
                            {"season_id", season(call)["id"]},
                            {"ticket", std::max(0, max - countOf(today))},
                            {"battle_count", countOf(week)},
                            {"daily_refresh_at", call.dayStart() + SecondsPerDay}}));
  }
  call.reply("player_guild_boss", rows);
  call.reply("guild_member_list", guildMemberList(call));
}

void torch(Call& call) {
  settle(call);
  require(mayManage(call), "guild_boss_torch_dont_have_right");
  Json& fight = call.state(Fight);
  require(fight["torch_end_at"].asLong(0) < call.now(), "guild_boss_torch_already_active");
  const int cost = constants(call)["torch_cost"].asInt();
  require(fight["torch_count"].asInt(0) >= cost, "lack_resource");
  increase(fight, "torch_count", -cost);
  fight.set("torch_end_at", call.now() + constants(call)["torch_duration"].asInt());
  postGuildLine(
      call, "GuildBossTorch",
      Json::object({{"player_id", call.state("player")["id"]}, {"player_name", call.state("player")["name"]}}));
  call.send(Fight);
  call.send(Monster);
}

const WorldmapTile tile([](Call& call) {
  call.reply("guild_boss_season", season(call));
  if (call.state(Fighter)) call.send(Fighter);
});

const Feature guildBoss({
    // A guild that has long fought has torches to light.
    .veteran = [](Call& call) { call.state(Fight) = Json::object({{"torch_count", 12}}); },
    .newDay = renew,
    .routes = {{"guild_boss/page", showPage},
               {"guild_boss/refresh", refresh},
               {"guild_boss/battle_join", join},
               {"guild_boss/battle_update", update},
               {"guild_boss/battle_end", end},
               {"guild_boss/get_battle_member", battleMembers},
               {"guild_boss/get_member_guild_boss", memberRecords},
               {"guild_boss/torch", torch}},
    .goods = {countedIn(Fight, "torch_count", "GuildBossTorch")},
});

}  // namespace

void forgetGuildBossFight(Call& call) {
  const Json torches = call.state(Fight)["torch_count"];  // the player's own, kept beside the fight
  for (const auto* document : {Fight, Monster, Share, Log, Settled, LastSeason}) call.state(document) = Json();
  if (torches) call.state(Fight) = Json::object({{"torch_count", torches}});
}

Json guildBossSeason(Call& call) { return season(call); }

void sendGuildBossSummary(Call& call) {
  if (guildId(call) == 0 || !call.state("guild")) return;
  settle(call);
  call.reply("guild_boss_season", season(call));
  seatFighters(call);
  call.send(Fight);
  call.send(Monster);
  call.reply("guild_boss_ranking",
             std::to_string(rankOf(standings(call, call.weekStart(), call.now()), guildId(call))));
}

}  // namespace sandbox
