#include "sandbox/core/Call.h"
#include "sandbox/features/Modes.h"

// What the player keeps on board. Its screens are still to come, so only rewards change it.
namespace sandbox {
namespace {

constexpr auto Familiars = "familiar";
constexpr int SoulsOfDuplicate = 10;

void grantVessel(Call& call, const Reward& reward) {
  const Json& row = call.row("velkor", "velkor_model", "id", reward.id);
  listAdd(call.state("velkor"), "have_velkor_list", reward.id);
  call.report(reward, row);
}

Json ownedOrNewFamiliar(Call& call, const Json& id, int grade) {
  const Json* owned = findRow(call.state(Familiars), "familiar_id", id);
  return owned ? *owned
               : Json::object({{"familiar_id", id},
                               {"grade", grade},
                               {"level", 1},
                               {"exp", 0},
                               {"is_equip", false},
                               {"transcend", 0}});
}

/// `reward.id` is the row's "idx". A better copy raises the grade, and any other becomes souls.
void grantFamiliar(Call& call, const Reward& reward) {
  const Json& row = call.row("familiar", "familiar_model", "idx", reward.id);
  Json familiar = ownedOrNewFamiliar(call, row["id"], 0);
  const int grade = familiar["grade"].asInt();
  const int64_t souls = grade < row["grade"].asInt() ? 0 : SoulsOfDuplicate * reward.amount;
  increase(familiar, "exp", souls);
  familiar.set("grade", std::max(grade, row["grade"].asInt()));
  rowFor(call.state(Familiars), "familiar_id", familiar["familiar_id"]) = familiar;
  call.report(reward, Json::object({{"familiar_idx", reward.id}, {"is_new", grade == 0}, {"familiar_soul", souls}}));
}

void changeFamiliarSouls(Call& call, const Reward& change) {
  Json familiar = ownedOrNewFamiliar(call, call.row("familiar", "familiar_model", "id", change.id)["id"], 1);
  require(increase(familiar, "exp", change.amount) >= 0, "lack_resource");
  rowFor(call.state(Familiars), "familiar_id", familiar["familiar_id"]) = familiar;
  call.report(change, familiar);
}

void launch(Call& call) {
  call.state("velkor") = Json::object({{"velkor_id", 1}, {"have_velkor_list", "1"}});
  call.state("player_velkor_component") = Json::object({{"level", 1}, {"box", 0}});
  for (const auto list : {"facility_list", Familiars}) call.state(list) = Json::array();
}

void furnish(Call& call) {
  listAdd(call.state("velkor"), "have_velkor_list", 2);
  for (const Json& row : call.table("facility").at("facility_model")) {
    call.state("facility_list")
        .push(Json::object({{"facility_type", row["facility_type"]}, {"level", 1}, {"hero1", 0}, {"hero2", 0}}));
  }
  for (const Json& row : call.table("familiar").at("familiar_transcend_model")) {
    const int id = row["familiar_id"].asInt();
    call.state(Familiars).push(ownedOrNewFamiliar(call, id, 1 + id % 4).set("level", 10));
  }
}

void sendAll(Call& call) {
  for (const auto name : {"velkor", "facility_list", "player_velkor_component"}) call.send(name);
  call.send("familiar_list", Familiars);
}

const Feature vessel({
    .open = launch,
    .veteran = furnish,
    .main = sendAll,
    .goods = {{{"Velkor"}, grantVessel},
              {{"Familiar"}, grantFamiliar},
              {{"FamiliarSoul"}, changeFamiliarSouls},
              countedIn("player_velkor_component", "box", "ComponentBox")},
});

}  // namespace
}  // namespace sandbox
