/*
 * Holds what the arena page and its popups share. One part leads from a tap on the battle button
 * to the fight, with a question in between when the party has a gap. Another works out how much of
 * an opponent is masked and packs him into popup parameters. The rest fills ArenaDataSet with
 * made-up opponents and a closed season for the gallery, leaving data that is already there as it
 * is.
 */
#include "view/arena/ArenaShared.h"

#include <array>

#include "base/Json.h"
#include "base/Random.h"
#include "game/combat/flow/CombatMain.h"
#include "game/data/arena/ArenaOpponent.h"
#include "game/data/arena/ArenaSeason.h"
#include "game/data/hero/Hero.h"
#include "game/data/party/Party.h"
#include "game/data_set/ArenaDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/PartyDataSet.h"
#include "game/logic/ArenaLogic.h"
#include "game/screens/Screens.h"
#include "platform/PluginManager.h"
#include "util/Locale.h"
#include "util/MM.h"

namespace ArenaShared {
namespace {

// Publishes true on ArenaBattleDirection once the request is out, which makes PageArena block the
// back action, and false if the start fails, which frees it again.
void BattleStart(int opponentId, Callback<> afterStart) {
  ArenaLogic::Start(
      opponentId,
      [afterStart] {
        afterStart();
        PluginManager::LogEvent("log_mode_Arena_combat");
        CombatMain::instance->changeFSMState(GameMode::ArenaReady);
      },
      [] { MM::pub(MM::Key::ArenaBattleDirection, false); });
  MM::pub(MM::Key::ArenaBattleDirection, true);
}

/// A made-up opponent whose party is the player's own first heroes.
Json sampleParty(int offset) {
  Json party = Json::object({{"role", "MeleeDealer"}, {"attribute", "Fire"}, {"battle_power", "1.2E+06"}});
  const auto heroes = HeroDataSet::getHeroList();
  for (int slot = 1; slot <= Party::SlotCount; ++slot) {
    // With offset 1, seat 1 takes heroes[2]. Seat 5 stays empty, as do seats past the end of the
    // player's list.
    const int index = offset + slot;
    const bool isFilled = slot != 5 && index < static_cast<int>(heroes.size());
    party.set(
        fmt::format("hero_{}", slot),
        Json::object({{"hero_id", isFilled ? heroes[index]->hero_id : 0}, {"grade", isFilled ? 3 : 0}, {"awake", 0}}));
  }
  return party;
}

/// The heroes of that party, each at a level of its own.
Json sampleHeroes(const Json& party) {
  Json heroes = Json::array();
  for (int slot = 1; slot <= Party::SlotCount; ++slot) {
    const int heroId = party[fmt::format("hero_{}", slot)]["hero_id"].asInt();
    // Seat 1 gets level 97 and seat 2 level 104. Empty seats are left out, so the array can be
    // shorter than the party.
    if (heroId) heroes.push(Json::object({{"hero_id", heroId}, {"level", 90 + 7 * slot}, {"grade", 3}}));
  }
  return heroes;
}

}  // namespace

void StartBattle(int opponentId, Callback<> afterStart) {
  const auto party = PartyDataSet::GetParty(Party::PartyType::Arena);
  if (party && party->IsEmptyHero(Party::MemberType::Battle)) {
    return UIManager::showYesnoPopup(Locale::get("FORMATION.EMPTY_NOTICE"),
                                     [opponentId, afterStart] { BattleStart(opponentId, afterStart); });
  }
  BattleStart(opponentId, std::move(afterStart));
}

// 3199 gives 0, 3200 and 3999 give 3, and 4000 gives 6.
int BlindCount(int score) { return score > 3999 ? 6 : score >= 3200 ? 3 : 0; }

std::string BlindPattern(int blindCount, int opponentId, int slot) {
  static constexpr std::array<const char*, 5> BlindList{"012", "345", "024", "135", "012345"};
  if (blindCount == 0) return {};
  // Counts other than 0 and 3 mask all six places.
  if (blindCount != 3) return BlindList.at(4);
  // Its own generator, so that the pattern stays put without making the game's other draws repeatable.
  Random pick(static_cast<uint64_t>(opponentId + slot));
  // The seed is the sum of id and slot: opponent 9001 in slot 0 draws from seed 9001 each time, in
  // slot 1 from 9002.
  return BlindList.at(pick.range(0, 4));
}

Param MakeBattleInfoParam(const ArenaTargetInfo& target, std::string blindInfo) {
  return {{"arenaTargetInfo", target}, {"blindInfo", std::move(blindInfo)}};
}

// Takes slots 1 to 3, one for each name; at() throws beyond that.
Json sampleArena(int slot) {
  constexpr std::array names{"Wren", "<b>Tinwhistle</b>", "霧の底"};
  return Json::object({{"player_id", 9000 + slot},
                       {"name", names.at(slot - 1)},
                       {"score", 300 * slot},
                       {"ranking", 10 - slot},
                       {"league_id", slot + 1},
                       {"captain_view", Json::object({{"grade", 3}, {"awake", 0}})}});
}

Json sampleCaptain(int slot) {
  return Json::object({{"level", 120 + slot}, {"captain_view", Json::object({{"grade", 3}, {"awake", 0}})}});
}

void FillSamples() {
  if (ArenaDataSet::TargetInfoDic().empty()) {
    // Opponents are keyed from 1, as PanelArenaSeed looks them up.
    for (int slot = 1; slot <= 3; ++slot) {
      const Json party = sampleParty(slot);
      ArenaDataSet::SetTargetInfo(slot, sampleArena(slot), party, sampleCaptain(slot), sampleHeroes(party));
    }
  }
  if (ArenaDataSet::battleEnemyInfo().playerArena) return;
  Json party = Json::object({{"type", "ArenaDefense"}});
  const Json view = sampleParty(1);
  for (int slot = 1; slot <= Party::SlotCount; ++slot) {
    const auto key = fmt::format("hero_{}", slot);
    // sampleParty nests an object under each seat, while this party holds the bare hero id there.
    party.set(key, view[key]["hero_id"]).set(fmt::format("guardian_{}", slot), 0);
  }
  ArenaDataSet::SetBattleEnemyInfo(ArenaBattleEnemyInfo::fromReply(Json::object(
      {{"target_arena", sampleArena(1)},
       {"target_captain", sampleCaptain(1)},
       {"target_captain_preset", Json::object({{"preset_id", 1}, {"role", "MeleeDealer"}, {"attribute", "Fire"}})},
       {"target_party", party},
       {"target_hero", Json::array()}})));
}

void FillSeasonSamples() {
  // Checked apart from the season below, so a missing league id is filled in even where a season
  // is already present.
  if (ArenaDataSet::prevArenaLeagueId() < 1) ArenaDataSet::SetPrevArenaLeagueId(1);
  if (ArenaDataSet::prevSeasonData()) return;
  Json history = Json::array();
  for (int slot = 1; slot <= 3; ++slot) {
    history.push(sampleArena(slot).set("rank", slot).set("guild_name", slot == 2 ? "" : "[Sky]<i>Lanterns</i>"));
  }
  ArenaDataSet::SetPrevSeasonData(Json::object(
      {{"prev_season_snapshot", Json::object({{"league_id", 3}, {"score", 640}})}, {"season_history", history}}));
}

}  // namespace ArenaShared
