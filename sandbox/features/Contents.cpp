#include "sandbox/features/Contents.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/Containers.h"
#include "base/Text.h"
#include "sandbox/core/Call.h"
#include "sandbox/features/Missions.h"

namespace sandbox {
namespace {

constexpr auto Document = "player_contents";
constexpr int FirstStoryCutscene = 1;

int64_t progressIn(Call& call, std::string_view unlockType) {
  if (unlockType == "Level") return call.state("player")["level"].asInt();
  if (unlockType == "Stage") return call.state("player")["max_stage"].asInt();
  if (unlockType == "Guide") return call.state("mission_manager")["guide_id"].asInt() - 1;
  return totalCount(call, "CaptainPromoteAchieve");
}

void viewCutscene(Call& call) {
  const int id = call.row("contents", "cutscene", "id", call.integer("cutscene_id"))["id"].asInt();
  Json& contents = call.state(Document);
  listAdd(contents, "cutscene_list", id);
  if (id == FirstStoryCutscene && contents["cutscene_id"].asInt() < id) contents.set("cutscene_id", id);
  call.send(Document);
}

void viewTutorial(Call& call) {
  listAdd(call.state(Document), "tutorial_list",
          call.row("contents", "tutorial", "id", call.integer("tutorial_id"))["id"].asInt());
  call.send(Document);
}

void viewPromoteCutscene(Call& call) {
  call.state(Document).set("is_promote_cutscene", true);
  call.send(Document);
}

/// A ship that is a content comes to the player when it opens, as its lock says ("Reach player level 20").
void bringShip(Call& call, std::string_view contentsType) {
  for (const Json& ship : call.table("velkor")["velkor_model"]) {
    const int shipId = ship["id"].asInt();
    if (contentsType != "Velkor" + std::to_string(shipId)) continue;
    if (!listHas(call.state("velkor"), "have_velkor_list", shipId)) call.grant("Velkor", 1, shipId);
  }
}

/// The story moves on with the stage bosses.
void followBosses(Call& call, const Deed& deed) {
  if (deed.objective != "BossStageClearCheck") return;
  for (const Json& cutscene : call.table("contents")["cutscene"]) {
    const int boss = cutscene["stage"].asInt();
    if (boss == 0 || boss > deed.amount) continue;
    call.state(Document).set("cutscene_id", cutscene["id"]);
    call.reach("PlayStory", cutscene["id"].asInt());
  }
}

/// The story that a floor of the event dungeon plays after a won battle.
bool isFloorStory(Call& call, int cutsceneId) {
  const auto& floors = call.table("event")["dungeon_floor_model"].elements();
  return std::ranges::any_of(floors, [&](const Json& floor) { return floor["cutscene_id"].asInt(0) == cutsceneId; });
}

/// The veteran has read every tutorial and watched every story, but those of the event dungeon's floors: the floors
/// that he has won were given to him, never fought.
void seeEverything(Call& call) {
  Json& contents = call.state(Document);
  for (const Json& tutorial : call.table("contents")["tutorial"])
    listAdd(contents, "tutorial_list", tutorial["id"].asInt());
  for (const Json& cutscene : call.table("contents")["cutscene"]) {
    if (!isFloorStory(call, cutscene["id"].asInt())) listAdd(contents, "cutscene_list", cutscene["id"].asInt());
  }
  contents.set("is_promote_cutscene", true);
  openContents(call);
}

const Feature contents({
    .order = 90,  // after the features whose progress opens contents
    .open =
        [](Call& call) {
          call.state(Document) = Json::object({{"cutscene_id", 0},
                                               {"is_promote_cutscene", false},
                                               {"review_time", 0},
                                               {"contents_list", ""},
                                               {"tutorial_list", ""},
                                               {"cutscene_list", ""}});
        },
    .equip = openContents,
    .veteran = seeEverything,
    .main =
        [](Call& call) {
          call.reply("before_player_contents", call.state(Document));
          openContents(call);
        },
    .onDeed = followBosses,
    .routes = {{"contents/view_cutscene", viewCutscene},
               {"contents/view_tutorial", viewTutorial},
               {"contents/view_promote_cutscene", viewPromoteCutscene}},
});

}  // namespace

void openContents(Call& call) {
  // The list of what is open is read again only when it has changed, rather than once for each of the contents that
  // are open: every cleared stage asks.
  std::string listed;
  std::vector<int> open;
  for (const Json& row : call.table("contents")["model"]) {
    if (row["is_active"].asBool() && progressIn(call, row["unlock_type"].text()) >= row["unlock_value"].asInt()) {
      Json& contents = call.state(Document);
      if (std::string now = contents["contents_list"].text(""); now != listed) {
        open = text::splitInts(now);
        listed = std::move(now);
      }
      if (!contains(open, row["id"].asInt())) listAdd(contents, "contents_list", row["id"].asInt());
      bringShip(call, row["contents_type"].text());
    }
  }
  call.send(Document);
}

bool isContentOpen(Call& call, std::string_view contentsType) {
  return listHas(call.state(Document), "contents_list",
                 call.row("contents", "model", "contents_type", contentsType)["id"].asInt());
}

}  // namespace sandbox
