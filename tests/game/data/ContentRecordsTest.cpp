/*
 * Checks which members of the raid, starry coast and wasteland records are required. A table pairs
 * a record's name with a function that fills it and a JSON text holding just its required members.
 * The loop fills the record from the whole text, then once more for each member with that member
 * removed, and expects an Error that names it. A member newly parsed by hand has to be added to
 * its record's text here, or the whole fill throws.
 */
#include <functional>

#include "base/Error.h"
#include "game/data/raid/PlayerRaid.h"
#include "game/data/raid/RaidModel.h"
#include "game/data/starry_coast/PlayerStarryCoast.h"
#include "game/data/starry_coast/StarryCoastModel.h"
#include "game/data/wasteland/PlayerWasteland.h"
#include "game/data/wasteland/VelkorParts.h"
#include "support/Testing.h"

namespace {

// Discards the bean, so that records of different types share one function signature and fit in
// one table.
template <class T>
void fill(const Json& json) {
  Bean::makeBean<T>(json);
}

// The smallest slot that fills; it serves as a record of its own and as the six heroes nested in a
// party.
constexpr auto Slot = R"({"damage": "1"})";

// A record fills from the members that it parses by hand, and fails, naming the member, without any one of them; the
// members that it copies as they come keep their defaults when absent.
TEST(ContentRecords, FailTheFillWithoutAMemberThatTheyParseByHand) {
  const struct {
    const char* record;
    void (*fill)(const Json&);
    std::string json;
  } cases[] = {
      {"RaidSeason", fill<RaidSeason>, R"({"state": "running"})"},
      {"RaidConstModel", fill<RaidConstModel>,
       R"({"battle_familiar_magicite": "100", "heart_break_familiar_magicite": "300"})"},
      {"RaidModel", fill<RaidModel>, R"({"gold_boss_id": ""})"},
      {"RaidFloorModel", fill<RaidFloorModel>, R"({"boss_id": "1 2"})"},
      {"RaidBossModel", fill<RaidBossModel>, R"({"attribute": "Water", "atk": "1e15", "max_hp": "6e17"})"},
      {"RaidRewardModel", fill<RaidRewardModel>, R"({"reward_type": "Cash", "reward_value": "20"})"},
      {"RaidBattleInfo", fill<RaidBattleInfo>, R"({"max_hp": "10", "remain_hp": "5"})"},
      {"PlayerRaidBattle", fill<PlayerRaidBattle>, Slot},
      {"StarryCoastMapModel", fill<StarryCoastMapModel>, R"({"relic_type": "Leo", "difficulty": "Hard"})"},
      {"StarryCoastRewardPoolModel", fill<StarryCoastRewardPoolModel>, R"({"reward_type": "Cash"})"},
      {"StarryCoastResearchModel", fill<StarryCoastResearchModel>, R"({"research_type": "MaxHp"})"},
      {"PlayerStarryCoast", fill<PlayerStarryCoast>, R"({"clear_map_list": "1 2"})"},
      {"PlayerStarryCoastTile", fill<PlayerStarryCoastTile>, R"({"pos_x": 1, "pos_y": 2})"},
      {"PlayerStarryCoastRewardTile", fill<PlayerStarryCoastRewardTile>,
       R"({"pos_x": 1, "pos_y": 2, "reward_type": "Cash"})"},
      {"RewardTileGetView", fill<RewardTileGetView>, R"({"pos_x": 1, "pos_y": 2, "reward_type": "Cash"})"},
      {"WastelandBossModel", fill<WastelandBossModel>, R"({"attribute": "Water"})"},
      {"WastelandPartyHeroView", fill<WastelandPartyHeroView>, Slot},
      // Without "captain_damage": a run whose captain dealt nothing.
      {"PlayerWastelandParty", fill<PlayerWastelandParty>,
       fmt::format(R"({{"best_damage": "5", "hero_1": {0}, "hero_2": {0}, "hero_3": {0}, "hero_4": {0},
                       "hero_5": {0}, "hero_6": {0}}})",
                   Slot)},
      // Without "target", which falls back to its default.
      {"VelkorPartsModel", fill<VelkorPartsModel>, R"({"stat_type": "Atk", "feature_type": "NONE"})"},
  };
  for (const auto& [record, fill, json] : cases) {
    SCOPED_TRACE(record);
    const Json whole = Json::parse(json);
    EXPECT_NO_THROW(fill(whole));
    for (const auto& [key, value] : whole.members()) {
      // Parsed anew for each key, so that exactly one member is missing and the document being
      // walked stays whole.
      Json lacking = Json::parse(json);
      lacking.erase(key);
      try {
        fill(lacking);
        ADD_FAILURE() << "filled without \"" << key << "\"";
      } catch (const Error& error) {
        // The quotes are part of the match: an error about "remain_hp" would not pass for one
        // about "hp".
        EXPECT_THAT(error.what(), testing::HasSubstr(fmt::format("\"{}\"", key)));
      }
    }
  }
}

}  // namespace
