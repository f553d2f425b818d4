/*
 * Keeps the player's parties, one for each type in PartyTypes, and the numbered presets saved
 * beside them. Both are formations: six hero slots, six guardian slots, a captain preset and a
 * familiar. A route finds its row in the player's state, and those that change a line-up have
 * takeFormation check the request and write it into that row in place.
 */
#include "sandbox/features/Parties.h"

#include <algorithm>
#include <set>
#include <vector>

#include "base/Containers.h"
#include "sandbox/core/Call.h"
#include "sandbox/features/Heroes.h"

namespace sandbox {
namespace {

constexpr auto BadRequest = "bad_request";
constexpr int SlotCount = 6;
constexpr size_t MaxNameBytes = 60;
// setEveryParty makes one row for each name, and changeParty refuses a type that has no row.
// StageBoss and GuildBoss must stay in the list, because the handlers below take their rows for
// granted.
constexpr std::array PartyTypes{"Basic",         "StageBoss",      "Arena",          "ArenaDefense",  "Tower",
                                "FlyIslandFire", "FlyIslandWater", "FlyIslandEarth", "FlyIslandWind", "SoulDungeon",
                                "Raid",          "CaptainPromote", "Wasteland",      "GVG",           "GuildBoss",
                                "MagiciteMine",  "CaptainAwaken",  "EventDungeon"};

// Writes all six slots, with 0 for an empty one, so a shorter list also clears what stood there:
// {0, 1001} for "hero" gives hero_1 = 0, hero_2 = 1001 and 0 in the other four.
void setRow(Json& formation, std::string_view row, std::span<const int> heroIds) {
  for (int slot = 0; slot < SlotCount; ++slot)
    formation.set(fmt::format("{}_{}", row, slot + 1), slot < countOf(heroIds) ? heroIds[slot] : 0);
}

Json makeFormation(std::span<const int> heroIds) {
  Json formation = Json::object({{"captain_preset_id", 1}, {"familiar_id", 0}});
  setRow(formation, "hero", heroIds);
  setRow(formation, "guardian", {});
  return formation;
}

/// Returns the number of heroes that will fight.
int takeFormation(Call& call, Json& formation, bool hasGuardians = true) {
  // Shared by both rows, so a hero can stand neither twice in one row nor once in each. Empty
  // slots (0) may repeat and are not counted.
  std::set<int> placed;
  const auto takeRow = [&](std::string_view row) {
    const auto heroIds = call.ids(fmt::format("{}_id_arr", row));
    require(countOf(heroIds) <= SlotCount, BadRequest);
    for (const int heroId : heroIds) {
      if (heroId != 0) require(placed.insert(ownedHero(call, heroId)["hero_id"].asInt()).second, BadRequest);
    }
    setRow(formation, row, heroIds);
  };
  takeRow("hero");
  // Taken before the guardians join the same set: four heroes and two guardians give 4.
  const int fighters = countOf(placed);
  if (hasGuardians) takeRow("guardian");

  const int presetId = call.integer("captain_preset_id");
  const int familiarId = call.integer("familiar_id");
  require(findRow(call.state("player_captain_preset"), "preset_id", presetId), BadRequest);
  require(familiarId == 0 || findRow(call.state("familiar"), "familiar_id", familiarId), BadRequest);
  formation.set("captain_preset_id", presetId).set("familiar_id", familiarId);
  return fighters;
}

void changeParty(Call& call) {
  Json* party = editRow(call.state("party"), "type", call.text("party_type"));
  require(party, BadRequest);
  // A copy, since takeFormation overwrites the row and the comparison below needs the old line-up.
  const Json before = *party;
  const int fighters = takeFormation(call, *party);
  call.reply("party", *party);
  if (call.text("party_type") != "Basic") return;
  call.reach("PositionKnights", fighters);

  // The stage bosses meet the same party, until the player gives them one of their own.
  Json& bossParty = *editRow(call.state("party"), "type", "StageBoss");
  // Everything but the type must equal the old Basic party, so a different familiar or guardian is
  // enough to keep the boss party as it is.
  if (bossParty != Json(before).set("type", "StageBoss")) return;
  takeFormation(call, bossParty);
  call.reply("party", Json::array({*party, bossParty}));
}

void changeGuildBossParty(Call& call) {
  Json& party = *editRow(call.state("party"), "type", "GuildBoss");
  takeFormation(call, party, false);
  call.reply("party", party);
}

// Presets are made on first use. A row without "preset_name" is a new one and gets an empty
// formation; an empty name still counts as present, so a saved line-up is not reset.
Json& requestedPreset(Call& call) {
  const int presetId = call.integer("preset_id", 1, call.table("party")["party_const"]["preset_count"].asInt());
  Json& preset = rowFor(call.state("party_preset"), "preset_id", presetId);
  if (!preset.has("preset_name")) preset = makeFormation({}).set("preset_id", presetId).set("preset_name", "");
  return preset;
}

void changePreset(Call& call) {
  Json& preset = requestedPreset(call);
  takeFormation(call, preset);
  call.reply("party_preset", preset);
}

void renamePreset(Call& call) {
  // The limit is in bytes: 20 characters of three bytes each fill it. It is checked first, so a
  // name that is too long makes no preset row.
  require(call.text("preset_name").size() <= MaxNameBytes, "invalid_name");
  call.reply("party_preset", requestedPreset(call).set("preset_name", call.text("preset_name")));
}

void setEveryParty(Call& call, std::span<const int> heroIds) {
  call.state("party") =
      Json::array(mapped(PartyTypes, [&](std::string_view type) { return makeParty(type, heroIds); }));
}

const Feature parties({
    .open =
        [](Call& call) {
          setEveryParty(call, std::array{0, StarterHero});
          call.state("party_preset") = Json::array();
        },
    .veteran =
        [](Call& call) {
          setEveryParty(call, VeteranParty);
          // Three parties kept for later, each with the captain's preset of the same number.
          constexpr std::array<const char*, 3> Names{"Stage crew", "Arena squad", "Boss hunters"};
          Json presets = Json::array();
          for (int i = 0; i < countOf(Names); ++i) {
            std::vector<int> heroIds(VeteranParty.begin(), VeteranParty.end());
            // Each preset starts two heroes further on: the second begins with 1040, 1037 and ends
            // with 1048, 1001.
            std::rotate(heroIds.begin(), heroIds.begin() + 2 * i, heroIds.end());
            presets.push(makeFormation(heroIds)
                             .set("captain_preset_id", i + 1)
                             .set("preset_id", i + 1)
                             .set("preset_name", Names.at(i)));
          }
          call.state("party_preset") = presets;
        },
    .main =
        [](Call& call) {
          call.send("party");
          call.send("party_preset");
        },
    .routes = {{"party/change", changeParty},
               {"guild_boss/change_party", changeGuildBossParty},
               {"party/change_preset", changePreset},
               {"party/change_preset_name", renamePreset}},
});

}  // namespace

Json makeParty(std::string_view type, std::span<const int> heroIds) { return makeFormation(heroIds).set("type", type); }

}  // namespace sandbox
