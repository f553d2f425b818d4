/*
 * Answers the requests for the vessel, its facilities and their heroes, two kinds of research, and
 * familiars with their skins. The record under "velkor" holds the chosen vessel and, for each kind
 * of research, the id that is running and its end time, while the levels lie in lists of their
 * own. Facility and laboratory levels are multiplied out into two bonus tables, which have to be
 * rebuilt after a level changes. A familiar's grade also feeds an effect for the whole crew, so a
 * change of grade must go through carryFamiliar. Requests that use call.pay check first, pay next
 * and write last.
 */
#include <algorithm>
#include <cmath>
#include <iterator>

#include "base/Text.h"
#include "sandbox/core/Call.h"
#include "sandbox/features/Contents.h"
#include "sandbox/features/Heroes.h"
#include "sandbox/features/Modes.h"
#include "sandbox/features/Voyage.h"

// What the player keeps on board: vessels, facilities with their heroes, research, training and familiars.
namespace sandbox {
namespace {

constexpr auto BadRequest = "bad_request";
constexpr auto Familiars = "familiar";
constexpr auto Vessel = "velkor";
constexpr auto Facilities = "facility_list";
constexpr auto FacilityBonus = "facility_feature_data";
constexpr auto ResearchBonus = "laboratory_feature_data";
constexpr int SoulsOfDuplicate = 10;
// A facility's record has just hero1 and hero2, and the request names two heroes, so a larger
// number here needs changes in both.
constexpr int MaxFacilityHeroes = 2;

void grantVessel(Call& call, const Reward& reward) {
  const Json& row = call.row("velkor", "velkor_model", "id", reward.id);
  listAdd(call.state("velkor"), "have_velkor_list", reward.id);
  call.report(reward, row);
}

// Returns a copy, so callers have to write it back for a change to last. The grade given applies
// to a new familiar only.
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

/// A familiar carries the effect of its grade for the whole crew, counted once for each grade. Moves the player's
/// record of it from one grade to another, and returns the record, or null at grade 0.
Json carryFamiliar(Call& call, const Json& familiarId, int before, int after) {
  const auto effectOf = [&](int grade) {
    // The idx is ten times the id plus the grade: familiar 12 at grade 3 is row 123.
    return call.row("familiar", "familiar_model", "idx", 10 * familiarId.asInt() + grade)["carry_effect"].asInt();
  };
  // From grade 2 to 3 this passes -2 with the effect of grade 2, then 3 with the effect of grade
  // 3. A grade of 0 before means a new familiar, with nothing to take back.
  if (before > 0) addCarryingEffect(call, effectOf(before), -before);
  return after > 0 ? addCarryingEffect(call, effectOf(after), after) : Json();
}

/// `reward.id` is the row's "idx". A better copy raises the grade, and any other becomes souls.
void grantFamiliar(Call& call, const Reward& reward) {
  const Json& row = call.row("familiar", "familiar_model", "idx", reward.id);
  // A new familiar starts at grade 0, below any real grade, so its first copy raises it and is_new
  // below can tell it from an owned one.
  Json familiar = ownedOrNewFamiliar(call, row["id"], 0);
  const int grade = familiar["grade"].asInt();
  // Three more copies of grade 2 for a familiar already at grade 2 give 30 souls; a copy of grade
  // 3 gives none and lifts the grade to 3.
  const int64_t souls = grade < row["grade"].asInt() ? 0 : SoulsOfDuplicate * reward.amount;
  increase(familiar, "exp", souls);
  familiar.set("grade", std::max(grade, row["grade"].asInt()));
  // Puts the changed copy back, in the familiar's own row.
  rowFor(call.state(Familiars), "familiar_id", familiar["familiar_id"]) = familiar;
  Json view = Json::object({{"familiar_idx", reward.id}, {"is_new", grade == 0}, {"familiar_soul", souls}});
  // The crew's effect depends on the grade alone, so a duplicate leaves it as it was.
  if (familiar["grade"].asInt() > grade)
    view.set("player_carrying_effect", carryFamiliar(call, familiar["familiar_id"], grade, familiar["grade"].asInt()));
  call.report(reward, view);
}

void changeFamiliarSouls(Call& call, const Reward& change) {
  Json familiar = ownedOrNewFamiliar(call, call.row("familiar", "familiar_model", "id", change.id)["id"], 1);
  // The amount may be negative, so this serves payments as well as gains. The test runs on the
  // copy, and a refusal leaves the stored souls untouched.
  require(increase(familiar, "exp", change.amount) >= 0, "lack_resource");
  rowFor(call.state(Familiars), "familiar_id", familiar["familiar_id"]) = familiar;
  call.report(change, familiar);
}

// ---- Familiars

Json& ownedFamiliar(Call& call) {
  // The id comes from the request, so a second call in the same handler finds the same familiar
  // again. Handlers ask anew after a payment instead of relying on a reference taken before it.
  Json* familiar = editRow(call.state(Familiars), "familiar_id", call.integer("familiar_id", 1));
  // A row at grade 0 counts as not owned.
  require(familiar && (*familiar)["grade"].asInt(0) > 0, "no_familiar");
  return *familiar;
}

const Json& familiarGrade(Call& call, int grade) {
  return call.row("familiar", "familiar_grade_model", "grade", grade);
}

/// The level cap: the grade's, and five more a transcendence.
int familiarCap(Call& call, const Json& familiar) {
  // A grade with a max_level of 20 and 3 transcendences give a cap of 35.
  return familiarGrade(call, familiar["grade"].asInt())["max_level"].asInt() + 5 * familiar["transcend"].asInt(0);
}

// The price of going from this level to the next. Where the table has no such row, the familiar
// cannot rise further.
double familiarLevelCost(Call& call, int level) {
  const Json* row = findRow(call.table("familiar").at("familiar_level_model"), "level", level);
  require(row != nullptr, "need_evolution");
  // The table holds the cost as text, and it is summed as a double, which is why it is paid as a
  // bigAmount.
  return std::stod((*row)["level_up_cost"].text());
}

void sendFamiliar(Call& call, const Json& familiar) { call.reply("familiar", familiar); }

void enchantFamiliar(Call& call) {
  Json& familiar = ownedFamiliar(call);
  const int amount = call.integer("amount", 1, 100);
  double cost = 0;
  int level = familiar["level"].asInt();
  for (int i = 0; i < amount; ++i, ++level) {
    // Tested at each step and before the payment, so a request that would pass the cap is refused
    // whole: from level 8 with a cap of 10, an amount of 3 passes at 8 and 9 and fails at 10.
    require(level < familiarCap(call, familiar), "need_evolution");
    // From level 8, an amount of 2 adds up rows 8 and 9 and ends at level 10.
    cost += familiarLevelCost(call, level);
  }
  call.pay({.target = "FamiliarMagicite", .bigAmount = cost});
  ownedFamiliar(call).set("level", level);
  call.count("FamiliarEnchant", amount);
  sendFamiliar(call, ownedFamiliar(call));
}

/// Back to level 1, for cash; the magicite that the levels took comes back.
void resetFamiliar(Call& call) {
  Json& familiar = ownedFamiliar(call);
  const int level = familiar["level"].asInt();
  // At level 1 there is nothing to give back.
  require(level >= 2, "familiar_level_reset_unable");
  double refund = 0;
  // The same rows that enchantFamiliar charges: a familiar at level 4 gets back rows 1, 2 and 3.
  for (int l = 1; l < level; ++l) refund += familiarLevelCost(call, l);
  call.pay("Cash", call.table("raid")["const"]["familiar_reset_amount"].asInt(0));
  ownedFamiliar(call).set("level", 1);
  call.grant({.target = "FamiliarMagicite", .bigAmount = refund});
  sendFamiliar(call, ownedFamiliar(call));
}

void evolveFamiliar(Call& call) {
  Json& familiar = ownedFamiliar(call);
  const int grade = familiar["grade"].asInt();
  const int souls = familiarGrade(call, grade)["familiar_soul_next"].asInt();
  // A negative familiar_soul_next marks the last grade; transcendFamiliar reads the same sign to
  // open its own steps.
  require(souls >= 0, "already_max_grade");
  // The row itself is not used. The lookup comes before the souls are taken because carryFamiliar
  // will need this row for the new grade.
  call.row("familiar", "familiar_model", "idx", 10 * familiar["familiar_id"].asInt() + grade + 1);
  require(familiar["exp"].asInt(0) >= souls, "lack_familiar_soul");
  // Souls beyond the price stay: 50 with a price of 40 leaves 10.
  familiar.set("exp", familiar["exp"].asInt() - souls).set("grade", grade + 1);
  call.reply("player_carrying_effect", carryFamiliar(call, familiar["familiar_id"], grade, grade + 1));
  sendFamiliar(call, ownedFamiliar(call));
}

/// At the last grade, each step of an effect takes the familiar's own souls; each step also raises the level cap.
void transcendFamiliar(Call& call) {
  Json& familiar = ownedFamiliar(call);
  const int familiarId = familiar["familiar_id"].asInt();
  const int effectId = call.integer("effect_id", 1);
  require(familiarGrade(call, familiar["grade"].asInt())["familiar_soul_next"].asInt() < 0, "invalid_state");
  // One record for each pair of familiar and effect: familiar 12 with effect 3 has the key "12_3".
  // A new record reads as level 0.
  Json& effect = rowFor(call.state("familiar_transcend_effect"), "key", fmt::format("{}_{}", familiarId, effectId));
  const int level = effect["level"].asInt(0);
  const Json* row = nullptr;
  const Json* next = nullptr;
  // One pass finds two rows: the one at the present level, which holds the price, and the next,
  // whose absence means that the effect is at its end.
  for (const Json& candidate : call.table("familiar").at("familiar_transcend_effect_level_model")) {
    if (candidate["id"].asInt() != effectId) continue;
    if (candidate["level"].asInt() == level) row = &candidate;
    if (candidate["level"].asInt() == level + 1) next = &candidate;
  }
  require(row && next, "max_level");
  require(familiar["exp"].asInt(0) >= (*row)["cost_soul"].asInt(), "lack_resource");
  effect.set("familiar_id", familiarId).set("effect_id", effectId).set("level", level + 1);
  Json& owned = ownedFamiliar(call);
  // transcend counts the steps of all effects together, so familiarCap rises by 5 whichever effect
  // was chosen.
  owned.set("exp", owned["exp"].asInt() - (*row)["cost_soul"].asInt())
      .set("transcend", owned["transcend"].asInt(0) + 1);
  call.reply("familiar_transcend_effect", effect);
  sendFamiliar(call, owned);
}

/// Skins: any owned one may be worn, one at a time; the veteran owns two of them.
constexpr auto Skins = "familiar_skin";

void changeSkin(Call& call) {
  const int skinId = call.integer("skin_id", 1);
  call.row("familiar", "familiar_skin_model", "id", skinId);
  Json& skins = call.state(Skins);
  require(findRow(skins, "skin_id", skinId) != nullptr, "not_have_skin");
  // Stays empty unless another skin is taken off, and the reply about it is then left out.
  Json before = Json::object();
  for (Json& skin : skins.editElements()) {
    // Choosing the skin already worn changes nothing: it is not taken off, and there is no skin
    // before it to report.
    if (skin["is_equip"].asBool() && skin["skin_id"].asInt() != skinId) {
      skin.set("is_equip", false);
      before = skin;
    }
    if (skin["skin_id"].asInt() == skinId) skin.set("is_equip", true);
  }
  call.reply("update_familiar_skin", *findRow(skins, "skin_id", skinId));
  if (before.size() > 0) call.reply("before_familiar_skin", before);
}

void takeOffSkin(Call& call) {
  Json taken = Json::object();
  for (Json& skin : call.state(Skins).editElements()) {
    if (skin["is_equip"].asBool()) taken = skin.set("is_equip", false);
  }
  // An empty object here means that no skin was worn.
  require(taken.size() > 0, "invalid_state");
  call.reply("un_equip_skin", taken);
}

// ---- Facilities

/// As the missions name it: "Engine" is "Engineroom", "SteelMill" is "Steelmill".
std::string missionName(const std::string& type) {
  // Lowers the whole name and then raises its first letter, so "TrainingRoom" becomes
  // "Trainingroom".
  const std::string name = type == "Engine" ? "Engineroom" : text::lower(type);
  return static_cast<char>(std::toupper(name[0])) + name.substr(1);
}

Json& facilityOf(Call& call, const std::string& type) {
  Json* facility = editRow(call.state(Facilities), "facility_type", type);
  // A facility gets its row when it is built, so a missing row means that it has not opened yet.
  require(facility != nullptr, "contents_not_open");
  return *facility;
}

// Null for a level that the table lacks, which is how levelUpFacility recognises the last one.
const Json* facilityLevelRow(Call& call, const std::string& type, int level) {
  for (const Json& row : call.table("facility").at("facility_level_model")) {
    if (row["facility_type"].text() == type && row["level"].asInt() == level) return &row;
  }
  return nullptr;
}

/// Each facility's two features at its level; a feature that two facilities raise takes both factors.
void refreshFacilityBonus(Call& call) {
  // Starts from nothing each time; multiplying into the old table would apply the same factors
  // twice.
  Json bonus = Json::object();
  for (const Json& facility : call.state(Facilities)) {
    const std::string type = facility["facility_type"].text();
    const Json* model = findRow(call.table("facility").at("facility_model"), "facility_type", type);
    const Json* row = facilityLevelRow(call, type, facility["level"].asInt());
    if (!model || !row) continue;
    // The model names the feature, and the row of the level gives its value, both by the same
    // number.
    for (const auto place : {"1", "2"}) {
      const std::string feature = (*model)[std::string("feature_type_") + place].text("NONE");
      if (feature == "NONE") continue;
      const double value = std::stod((*row)[std::string("feature_value_") + place].text("1"));
      // A feature not met yet counts as 1, so factors of 1.5 and 2 give 3 in either order.
      bonus.set(feature, bonus[feature].asDouble(1) * value);
    }
  }
  call.state(FacilityBonus) = bonus;
}

/// Builds, at level 1, each facility whose content has opened. Returns those that are new.
Json buildOpenedFacilities(Call& call) {
  Json built = Json::array();
  for (const Json& model : call.table("facility").at("facility_model")) {
    const std::string type = model["facility_type"].text();
    // Facilities that stand already are skipped, so the page can call this each time it opens.
    if (findRow(call.state(Facilities), "facility_type", type) || !isContentOpen(call, type)) continue;
    const Json facility = Json::object({{"facility_type", type}, {"level", 1}, {"hero1", 0}, {"hero2", 0}});
    call.state(Facilities).push(facility);
    built.push(facility);
  }
  if (built.size() > 0) refreshFacilityBonus(call);
  return built;
}

void page(Call& call) {
  // Building comes before the sends, so that the lists they carry include the new facilities.
  call.reply("new_facility_list", buildOpenedFacilities(call));
  call.send(Vessel);
  call.send(Facilities);
  call.send(FacilityBonus);
}

void changeVessel(Call& call) {
  const int velkorId = call.integer("velkor_id", 1);
  require(listHas(call.state(Vessel), "have_velkor_list", velkorId), "not_have_velkor");
  call.state(Vessel).set("velkor_id", velkorId);
  call.count("VelkorChange");
  // The state is named "velkor", but this reply carries it under another name.
  call.send("player_velkor", Vessel);
}

/// The research facilities keep their heroes while a research of theirs is set.
bool isResearching(Call& call, const std::string& type) {
  // The two kinds are told apart by facility: a running training does not hold the laboratory's
  // heroes. Other types give false.
  const Json& vessel = call.state(Vessel);
  return (type == "Laboratory" && vessel["laboratory_id"].asInt(0) != 0) ||
         (type == "TrainingRoom" && vessel["training_id"].asInt(0) != 0);
}

void levelUpFacility(Call& call) {
  const std::string type = call.text("facility_type");
  Json& facility = facilityOf(call, type);
  const int level = facility["level"].asInt();
  const Json* row = facilityLevelRow(call, type, level);
  // Both rows are needed: the present one for the price, the next one as proof that there is a
  // further level.
  require(row && facilityLevelRow(call, type, level + 1), "current_max_level");
  // The Bridge leads: with the Bridge at 5, a facility at 4 may go to 5, but one at 5 has to wait.
  require(type == "Bridge" || level < facilityOf(call, "Bridge")["level"].asInt(),
          "facility_level_higher_than_control_room");
  // Rounded down after the factor: a cost of 1005 at a factor of 0.5 takes 502.
  call.pay("Essence",
           static_cast<int64_t>(std::floor((*row)["level_up_cost"].asInt() * featureFactor(call, "DecFacilityCost"))));
  facilityOf(call, type).set("level", level + 1);
  // Follows the new level, since it reads the levels from the state; before it, the old bonus
  // would be sent.
  refreshFacilityBonus(call);
  call.count("FacilityLevelUpCount");
  call.reach(missionName(type) + "Level", level + 1);
  call.reply("player_facility", facilityOf(call, type));
  call.send(FacilityBonus);
}

void setFacilityHeroes(Call& call) {
  const std::string type = call.text("facility_type");
  // Called for its check alone: heroes can be placed only in a facility that is built.
  facilityOf(call, type);
  require(!isResearching(call, type), "invalid_facility_set_hero_researching");
  const int heroes[MaxFacilityHeroes] = {call.integer("hero_id_1"), call.integer("hero_id_2")};
  // Two zeros are allowed and empty the facility; the same hero twice is not.
  require(heroes[0] == 0 || heroes[0] != heroes[1], BadRequest);
  for (const int heroId : heroes) {
    if (heroId == 0) continue;
    ownedHero(call, heroId);
    // A hero stands in one facility at a time.
    for (Json& other : call.state(Facilities).editElements()) {
      for (const auto place : {"hero1", "hero2"}) {
        if (other[place].asInt(0) == heroId) other.set(place, 0);
      }
    }
  }
  Json& facility = facilityOf(call, type);
  // Set after the loop, which may have cleared places in this very facility: with heroes 7 and 8
  // inside, a request for 8 and 7 empties both places and then fills them the other way round.
  facility.set("hero1", heroes[0]).set("hero2", heroes[1]);
  call.count("FacilityPositionCount");
  // These two facilities have a count of their own besides the general one, such as
  // "PositionSteelmill".
  if (type == "SteelMill" || type == "Laboratory") call.count("Position" + missionName(type));
  call.send("player_facility_list", Facilities);
  call.send("feature_data", FacilityBonus);
}

// ---- Research and training: one of each runs at a time, on the server's clock.

struct Research {
  const char* table;         // also the facility's feature prefix
  const char* facility;      // whose level opens its rows
  const char* records;       // the player's levels
  const char* member;        // what the reply calls one record
  // An id of 0 in this member means that nothing of the kind is running.
  const char* idMember;      // in the vessel: the running one
  const char* finishMember;  // in the vessel: when it is done
  // This name and the next are passed to featureFactor, whose result multiplies the cost and the
  // time.
  const char* costFeature;
  const char* speedFeature;
};

// The code tells the two kinds apart by the address of this object, so a Research must be passed
// by reference or pointer; a copy of this one would be handled as training.
constexpr Research Laboratory{"laboratory",        "Laboratory",        "laboratory_list",
                              "player_laboratory", "laboratory_id",     "laboratory_level_up_at",
                              "DecLaboratoryCost", "IncLaboratorySpeed"};
constexpr Research Training{"training",    "TrainingRoom",         "training_list",   "player_training",
                            "training_id", "training_level_up_at", "DecTrainingCost", "IncTrainingSpeed"};

const Json& researchRow(Call& call, const Research& research, int id, int level) {
  // The kind's table name is also the prefix of its parts: "laboratory" leads to
  // "laboratory_level_model".
  for (const Json& row : call.table(research.table).at(std::string(research.table) + "_level_model")) {
    if (row["id"].asInt() == id && row["level"].asInt() == level) return row;
  }
  // A pair of id and level that the table lacks ends the request, so callers get a valid row and
  // need no null check.
  refuse(BadRequest);
}

// Adds the record when there is none; researchLevel below only reads and leaves the list as it is.
Json& researchRecord(Call& call, const Research& research, int id) {
  return rowFor(call.state(research.records), "id", id);
}

int researchLevel(Call& call, const Research& research, int id) {
  const Json* record = findRow(call.state(research.records), "id", id);
  return record ? (*record)["level"].asInt(0) : 0;
}

/// What the finished researches add, for the laboratory's features.
void refreshResearchBonus(Call& call) {
  Json bonus = Json::object();
  for (const Json& record : call.state(Laboratory.records)) {
    const int id = record["id"].asInt();
    const Json* model = findRow(call.table("laboratory").at("laboratory_model"), "id", id);
    if (!model) continue;
    const std::string feature = (*model)["feature_type"].text();
    // A research begun but not finished is on record at level 0, so the table needs a row for
    // level 0 too, or researchRow refuses the request.
    const double value = std::stod(researchRow(call, Laboratory, id, record["level"].asInt(0))["feature_value"].text());
    bonus.set(feature, bonus[feature].asDouble(1) * value);
  }
  call.state(ResearchBonus) = bonus;
}

void sendResearch(Call& call, const Research& research, int id) {
  // The vessel goes along because the running id and the end time are kept there, not in the
  // research's record.
  call.send("player_velkor", Vessel);
  if (id != 0) call.reply(research.member, researchRecord(call, research, id));
}

void startResearch(Call& call, const Research& research) {
  const int id = call.integer(std::string(research.table) + "_id", 1);
  const Json& model = call.row(research.table, std::string(research.table) + "_model", "id", id);
  Json& vessel = call.state(Vessel);
  // Asked for one kind only, so a laboratory research and a training may run side by side.
  require(vessel[research.idMember].asInt(0) == 0, "already_researching");
  require(facilityOf(call, research.facility)["level"].asInt() >= model["limit_level"].asInt(), "lack_level");
  // Cost and time stand in the row of the level already reached: the step from 2 to 3 uses row 2.
  const Json& row = researchRow(call, research, id, researchLevel(call, research, id));
  // A negative time marks the last level.
  require(row["time"].asLong() >= 0, "current_max_level");
  call.pay("Essence",
           static_cast<int64_t>(std::floor(row["cost"].asInt() * featureFactor(call, research.costFeature))));
  // Rounded down as the cost is: 3601 seconds at a factor of 0.5 become 1800.
  const auto seconds =
      static_cast<int64_t>(std::floor(row["time"].asLong() * featureFactor(call, research.speedFeature)));
  // The end is fixed here, so a speed bonus gained later does not shorten a research that is
  // already running.
  call.state(Vessel).set(research.idMember, id).set(research.finishMember, call.now() + seconds);
  researchRecord(call, research, id);  // so that a research begun is known at level 0
  call.count(&research == &Laboratory ? "LaboratoryResearch" : "ResearchCount");
  sendResearch(call, research, id);
}

// Shared by the two ways to finish and by the cancel. Callers keep the id, since the vessel's own
// entry is cleared before the reply is made.
int runningResearch(Call& call, const Research& research) {
  const int id = call.state(Vessel)[research.idMember].asInt(0);
  require(id != 0, "invalid_state");
  return id;
}

void finishResearch(Call& call, const Research& research, int id) {
  Json& record = researchRecord(call, research, id);
  record.set("level", record["level"].asInt(0) + 1);
  // Clearing the id lets the next research of this kind start, and also lets the facility's heroes
  // be moved again.
  call.state(Vessel).set(research.idMember, 0).set(research.finishMember, 0);
  if (&research == &Laboratory) {
    // Must come after the level is raised, as it reads the records. Training has no bonus table,
    // so nothing is rebuilt for it.
    refreshResearchBonus(call);
    call.send(ResearchBonus);
  }
  sendResearch(call, research, id);
}

void completeResearch(Call& call, const Research& research) {
  const int id = runningResearch(call, research);
  require(call.state(Vessel)[research.finishMember].asLong(0) <= call.now(), "research_not_finished");
  finishResearch(call, research, id);
}

/// Nothing under a minute; else a cash a whole minute left.
int64_t cashToFinish(int64_t secondsLeft) { return secondsLeft <= 60 ? 0 : secondsLeft / 60; }

void completeResearchForCash(Call& call, const Research& research) {
  const int id = runningResearch(call, research);
  // 150 seconds left cost 2 and 61 cost 1; 60 or fewer, or a time already past, cost nothing.
  const int64_t cost = cashToFinish(call.state(Vessel)[research.finishMember].asLong(0) - call.now());
  if (cost > 0) call.pay("Cash", cost);
  finishResearch(call, research, id);
}

/// Stops the running step; what it cost is not given back.
void cancelResearch(Call& call, const Research& research) {
  const int id = runningResearch(call, research);
  // The level stays, and so does the record that startResearch made, so the same step can be
  // started again at its full price.
  call.state(Vessel).set(research.idMember, 0).set(research.finishMember, 0);
  sendResearch(call, research, id);
}

/// The requests of one kind of research, by their paths: to start a level, to finish it once its time is up or at once
/// for diamonds, and to call it off.
struct ResearchPaths {
  const char* levelUp;
  const char* complete;
  const char* completeForCash;
  const char* cancel;
};

std::vector<Route> researchRoutes(const Research& research, const ResearchPaths& paths) {
  // The handlers outlive this call, so they hold a pointer to the kind. It stays valid because
  // Laboratory and Training are constants that last as long as the program.
  const Research* kind = &research;
  return {{paths.levelUp, [kind](Call& call) { startResearch(call, *kind); }},
          {paths.complete, [kind](Call& call) { completeResearch(call, *kind); }},
          {paths.completeForCash, [kind](Call& call) { completeResearchForCash(call, *kind); }},
          {paths.cancel, [kind](Call& call) { cancelResearch(call, *kind); }}};
}

// Built in a function because the routes of the two kinds of research are generated and appended
// to the written ones.
std::vector<Route> vesselRoutes() {
  std::vector<Route> routes{{"familiar/skin_change", changeSkin},
                            {"familiar/skin_un_equip", takeOffSkin},
                            {"familiar/enchant", enchantFamiliar},
                            {"familiar/transcend", transcendFamiliar},
                            {"familiar/reset", resetFamiliar},
                            {"familiar/evolution", evolveFamiliar},
                            {"velkor/page", page},
                            {"velkor/change", changeVessel},
                            {"facility/level_up", levelUpFacility},
                            {"facility/set_hero", setFacilityHeroes}};
  std::ranges::move(researchRoutes(Laboratory, {"laboratory/level_up", "laboratory/complete",
                                                "laboratory/complete_cash", "laboratory/cancel"}),
                    std::back_inserter(routes));
  std::ranges::move(
      researchRoutes(Training, {"training/level_up", "training/complete", "training/complete_cash", "training/cancel"}),
      std::back_inserter(routes));
  return routes;
}

void launch(Call& call) {
  // Vessel 1 is both owned and chosen, so the chosen one is in the owned list from the start.
  call.state(Vessel) = Json::object({{"velkor_id", 1},
                                     {"have_velkor_list", "1"},
                                     {"laboratory_id", 0},
                                     {"laboratory_level_up_at", 0},
                                     {"training_id", 0},
                                     {"training_level_up_at", 0}});
  call.state("player_velkor_component") = Json::object({{"level", 1}, {"box", 0}});
  // The lists have to be arrays before other code walks through them or pushes to them.
  for (const auto list : {Facilities, Familiars, Laboratory.records, Training.records})
    call.state(list) = Json::array();
  call.state(Skins) = Json::array();
  for (const auto bonus : {FacilityBonus, ResearchBonus}) call.state(bonus) = Json::object();
}

void furnish(Call& call) {
  // Adds to the state that launch lays down: vessel 2 joins vessel 1, and the pushes below need
  // launch's empty lists.
  listAdd(call.state("velkor"), "have_velkor_list", 2);
  // Builds every facility in the table, without asking whether its content is open as
  // buildOpenedFacilities does.
  for (const Json& row : call.table("facility").at("facility_model")) {
    call.state(Facilities)
        .push(Json::object({{"facility_type", row["facility_type"]}, {"level", 1}, {"hero1", 0}, {"hero2", 0}}));
  }
  // Some of the crew at work: two on the bridge, one in the steel mill.
  std::vector<int> crew;
  for (const Json& hero : call.state("hero")) {
    // Heroes at grade 0 are left out of the crew.
    if (hero["grade"].asInt(0) > 0) crew.push_back(hero["hero_id"].asInt());
  }
  Json& facilities = call.state(Facilities);
  for (auto [type, place, index] :
       {std::tuple{"Bridge", "hero1", 0}, {"Bridge", "hero2", 1}, {"SteelMill", "hero1", 2}}) {
    // The index says which of the crew goes where, so a crew of two fills the bridge and leaves
    // the steel mill empty.
    if (index < static_cast<int>(crew.size())) editRow(facilities, "facility_type", type)->set(place, crew[index]);
  }
  // Once, after all the facilities are in place, since a rebuild covers the whole list.
  refreshFacilityBonus(call);
  for (const int skinId : {1, 2}) call.state(Skins).push(Json::object({{"skin_id", skinId}, {"is_equip", false}}));
  for (const Json& row : call.table("familiar").at("familiar_transcend_model")) {
    const int id = row["familiar_id"].asInt();
    // Spreads the familiars over grades 1 to 4 by their id: id 6 gets grade 3, and id 8 gets grade
    // 1.
    call.state(Familiars).push(ownedOrNewFamiliar(call, id, 1 + id % 4).set("level", 10));
    // The push above does not go through grantFamiliar, so the crew's effect has to be entered
    // here, from grade 0 as for a new familiar.
    carryFamiliar(call, row["familiar_id"], 0, 1 + id % 4);
  }
}

void sendAll(Call& call) {
  for (const auto name : {Vessel, Facilities, "player_velkor_component", Laboratory.records, Training.records,
                          FacilityBonus, ResearchBonus})
    call.send(name);
  // The three familiar lists go out under names that differ from those of the state they come
  // from.
  call.send("familiar_list", Familiars);
  call.send("familiar_transcend_effect_list", "familiar_transcend_effect");
  call.send("familiar_skin_list", Skins);
}

const Feature vessel({
    .open = launch,
    .veteran = furnish,
    .main = sendAll,
    .routes = vesselRoutes(),
    .goods = {{{"Velkor"}, grantVessel},
              {{"Familiar"}, grantFamiliar},
              {{"FamiliarSoul"}, changeFamiliarSouls},
              countedIn("player_velkor_component", "box", "ComponentBox")},
});

}  // namespace
}  // namespace sandbox
