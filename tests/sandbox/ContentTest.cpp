// Holds the sample game against itself and against the client's assets. Figures are in FigureContentTest.cpp.

#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "base/Digest.h"
#include "base/Text.h"
#include "engine/assets/Assets.h"
#include "engine/world/Prefab.h"
#include "game/data/event/GameEventType.h"
#include "game/data_set/ArenaDataSet.h"
#include "game/data_set/CaptainDataSet.h"
#include "game/data_set/CarryingEffectDataSet.h"
#include "game/data_set/ContentsDataSet.h"
#include "game/data_set/EngineCoreDataSet.h"
#include "game/data_set/EquipmentDataSet.h"
#include "game/data_set/FamiliarDataSet.h"
#include "game/data_set/GuildDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/PartyDataSet.h"
#include "game/data_set/PeriodMissionDataSet.h"
#include "game/data_set/RelicDataSet.h"
#include "game/data_set/SkillDataSet.h"
#include "game/data_set/VelkorComponentDataSet.h"
#include "game/data_set/VelkorDataSet.h"
#include "game/data_set/WastelandDataSet.h"
#include "game/reward/ResultItemUtil.h"
#include "sandbox/core/Call.h"
#include "sandbox/core/Content.h"
#include "sandbox/features/Parties.h"
#include "support/Session.h"
#include "support/Testing.h"
#include "util/Locale.h"

namespace {

const sandbox::Content& content() { return sandbox::Content::sample(); }

/// The distinct values of "table.member.column" (or "table.member.member.column" for a member nested deeper), with
/// lists taken apart.
std::set<std::string> valuesOf(std::string_view path) {
  const auto names = text::split(path, ".");
  const Json* rows = &content().table(names.at(0));
  for (size_t i = 1; i + 1 < names.size(); ++i) rows = &rows->at(names[i]);
  std::set<std::string> values;
  for (const Json& row : *rows) {
    const auto list = text::replaceAll(row[names.back()].text(""), ",", " ");
    for (auto& value : text::split(list, " ", text::Empty::Skip)) values.insert(std::move(value));
  }
  EXPECT_FALSE(values.empty()) << path << " holds nothing";
  return values;
}

/// Calls `visit` with every object in every table.
void forEachRow(const std::function<void(const Json&)>& visit) {
  const auto walk = [&](const auto& self, const Json& json) -> void {
    if (json.isArray()) {
      for (const Json& element : json) self(self, element);
    } else if (json.isObject()) {
      visit(json);
      for (const auto& [key, member] : json.members()) self(self, member);
    }
  };
  for (const auto& key : content().tableKeys()) walk(walk, content().table(key));
}

/// The client reports a missing text or sprite as a warning.
class SampleContent : public testing::Test {
  void TearDown() override {
    EXPECT_THAT(_log.warnings, testing::IsEmpty());
    EXPECT_THAT(_log.errors, testing::IsEmpty());
  }

  LogCapture _log;
};

TEST_F(SampleContent, NoIdDangles) {
  const std::pair<std::string_view, std::string_view> references[] = {
      {"hero.hero_model.id",
       "hero.hero_manage_model.hero_id hero.hero_skin_model.hero_id equipment.equipment_model.hero_id "
       "collection.relationship_model.target_id_list captain.promote_battle_model.boss_id "
       "captain.promote_battle_model.monster_list captain.awaken_battle_stage_model.boss_id "
       "captain.awaken_battle_stage_model.monster_list guild.thumb_model.hero_id pick_item.hero.hero_id "
       "pick_item.soul.hero_id random_item.hero.hero_id event.seasonal_model.target_hero_id "
       "event.dungeon_floor_model.bonus_hero_id contents.tutorial_dialogue.speaker_id"},
      {"hero.grade_effect_model.id",
       "hero.hero_model.grade_effect_1 hero.hero_model.grade_effect_2 hero.hero_model.grade_effect_3"},
      {"hero.hero_reveal_model.id", "hero.hero_model.reveal_id"},
      {"hero.hero_facility_model.id", "hero.hero_model.facility_id_1 hero.hero_model.facility_id_2"},
      {"carrying_effect.carrying_effect_model_list.id",
       "hero.hero_model.carry_effect_1 hero.hero_model.carry_effect_2 hero.hero_model.carry_effect_3 "
       "hero.hero_model.carry_effect_4 hero.hero_model.carry_effect_5 hero.hero_model.awaken_effect_1 "
       "captain.captain_model.grade_effect_1 captain.captain_model.grade_effect_2 captain.captain_model.grade_effect_3 "
       "captain.captain_model.awaken_effect_1 familiar.familiar_model.carry_effect"},
      {"skill.combat_skill_model.id",
       "hero.hero_model.combat_skill_id captain.captain_model.combat_skill_id stage.monster_model.combat_skill_id "
       "guild_boss.monster.combat_skill_id"},
      {"skill.combat_skill_effect_model.id", "skill.combat_skill_model.effect_list"},
      {"skill.combat_buff_model.id", "skill.combat_skill_effect_model.buff_view hero.grade_effect_model.buff_view"},
      {"skill.combat_group_effect_model.id",
       "stage.stage_boss_model.group_effect_id_1 tower.tower_floor_model.group_effect_id"},
      {"stage.monster_model.id",
       "stage.stage_model.monster_pool stage.stage_model.boss_id stage.stage_boss_model.boss_id "
       "contents.tutorial_stage.monster_pool fly_island.fly_island_floor_model.monster_id"},
      {"stage.monster_resource_model.monster_id",
       "stage.monster_model.monster_id tower.tower_boss_model.monster_id raid.boss.monster_id gvg.floor.monster_id "
       "guild_boss.monster.monster_id wasteland.boss_model.monster_id event.dungeon_floor_model.monster_id"},
      {"equipment.equipment_model.id", "equipment.equipment_tier_model.equipment_id"},
      {"captain.captain_equipment_model.id", "captain.captain_equipment_grade_model.equipment_id"},
      {"captain.captain_equipment_effect_model.id",
       "captain.captain_equipment_model.own_effect captain.captain_equipment_model.wear_effect"},
      {"captain.awaken_battle_grade_model.id",
       "captain.awaken_battle_stage_model.grade_id_1 captain.awaken_battle_stage_model.grade_id_2 "
       "captain.awaken_battle_stage_model.grade_id_3"},
      {"captain.trait_model.id", "captain.trait_level_model.trait_id"},
      {"familiar.familiar_model.id",
       "familiar.familiar_transcend_model.familiar_id pick_item.familiar_soul.familiar_id"},
      {"familiar.familiar_skin_model.id", "familiar.familiar_model.base_skin"},
      {"familiar.familiar_effect_model.id",
       "familiar.familiar_model.tier_effect_1 familiar.familiar_model.tier_effect_2 "
       "familiar.familiar_model.tier_effect_3 familiar.familiar_model.tier_effect_4"},
      {"engine_core.core.id", "engine_core.parts.core_id"},
      {"tower.tower_boss_model.id", "tower.tower_model.boss_id"},
      {"raid.boss.id", "raid.floor.boss_id"},
      {"guild_boss.monster.id", "guild_boss.monster_grade.monster_id"},
      {"wasteland.parts_model.id", "wasteland.parts_level_model.velkor_parts_id"},
      {"relic.relic_model.id", "starry_coast.relic_pool.relic_id"},
      {"starry_coast.relic_pool.id", "starry_coast.map.relic_pool_id"},
      {"starry_coast.map.id", "starry_coast.map.unlock_map_id"},
      {"starry_coast.research.id", "starry_coast.research.unlock_id starry_coast.research_level.research_id"},
      {"stage.stage_boss_model.id", "contents.cutscene.stage"},
      {"contents.cutscene.id", "contents.cutscene_dialogue.chapter"},
      {"contents.tutorial.id", "contents.tutorial_dialogue.tutorial_id"},
      {"contents.help.id", "contents.help.link_list"},
      {"player.tag_model.id", "mission.achievement_model.tag_id"},
      {"event.achieve_reward.id", "event.seasonal_model.achieve_reward_id event.dungeon_model.achieve_reward_id"},
  };
  for (const auto& [target, sources] : references) {
    const auto ids = valuesOf(target);
    for (const auto& source : text::split(sources, " ")) {
      for (const auto& id : valuesOf(source)) {
        EXPECT_TRUE(id == "0" || ids.contains(id)) << source << " names " << id << ", which " << target << " lacks";
      }
    }
  }
}

TEST_F(SampleContent, EveryRowHasItsTexts) {
  const Session session;
  forEachRow([](const Json& row) {
    for (const auto& [column, value] : row.members()) {
      const auto key = value.isText() ? value.text() : "";
      const bool isLocaleKey = text::contains(key, ".") && key == text::upper(key) && std::isalpha(key.front());
      EXPECT_TRUE(!isLocaleKey || Locale::has(key)) << column << ": " << key;
    }
  });

  const std::pair<std::string_view, std::string_view> prefixes[] = {
      {"hero.hero_model.id", "KNIGHT.NAME_"},
      {"skill.combat_skill_model.id", "SKILL.COMBAT_TITLE_ SKILL.COMBAT_DESC_"},
      {"skill.combat_buff_model.id", "SKILL.BDC_ SKILL.BDC_DESC_"},
      {"skill.combat_group_effect_model.id", "SKILL.COMBAT_GROUP_EFFECT_NAME_"},
      {"captain.trait_model.id", "CAPTAIN.TRAIT_EFFECT_TITLE_"},
      {"captain.captain_skin_model.id", "CAPTAIN.SKIN_NAME_"},
      {"captain.promote_battle_model.id", "TEMPLE.TRIAL_"},
      {"familiar.familiar_model.id", "FAMILIAR.NAME_"},
      {"velkor.velkor_model.id", "VELKOR.NAME_ VELKOR.DESC_"},
      {"velkor_component.model.id", "VELKOR_COMPONENT.NAME_"},
      {"wasteland.parts_model.id", "VELKORPARTS.NAME_"},
      {"engine_core.core.id", "ENGINE.CORE_"},
      {"starry_coast.research.id", "COAST.RESEARCH_NAME_"},
      {"shop.in_app_data_set.shop_in_app_model.product_id", "SHOP_IN_APP_"},
  };
  for (const auto& [path, list] : prefixes) {
    for (const auto& prefix : text::split(list, " ")) {
      for (const auto& id : valuesOf(path)) EXPECT_TRUE(Locale::has(prefix + id)) << prefix << id;
    }
  }
}

TEST_F(SampleContent, EveryRowHasItsIcon) {
  const Session session;
  const std::pair<std::string_view, engine::Sprite (*)(int)> icons[] = {
      {"skill.combat_skill_model.id", SkillDataSet::GetCombatSkillIcon},
      {"skill.combat_buff_model.type_id", SkillDataSet::GetBuffSprite},
      {"hero.grade_effect_model.id", HeroDataSet::GetGradeEffectIcon},
      {"hero.hero_reveal_model.id", HeroDataSet::GetRevealEffectIcon},
      {"carrying_effect.carrying_effect_model_list.id", CarryingEffectDataSet::GetIcon},
      {"captain.captain_equipment_model.id", CaptainDataSet::GetEquipIcon},
      {"captain.captain_grade_effect_model.grade", CaptainDataSet::GradeEffectIcon},
      {"captain.trait_model.id", CaptainDataSet::GetTraitIcon},
      {"equipment.equipment_model.id", [](int id) { return EquipmentDataSet::GetIcon(id, 1 + id % 5); }},
      {"equipment.equipment_data_model.tier", EquipmentDataSet::GetTierIcon},
      {"familiar.familiar_model.id", FamiliarDataSet::getAttributeIcon},
      {"familiar.familiar_transcend_effect_model.id", FamiliarDataSet::getTranscendEffictIcon},
      {"engine_core.core.id", EngineCoreDataSet::GetCoreIcon},
      {"engine_core.parts.id", EngineCoreDataSet::GetPartsIcon},
      {"velkor.velkor_model.id", VelkorDataSet::GetVelkorThumbnail},
      {"velkor_component.model.id", VelkorComponentDataSet::GetIcon},
      {"wasteland.parts_model.id", WastelandDataSet::GetVelkorPartsIcon},
      {"arena.arena_league_model.id", ArenaDataSet::GetLeagueIcon},
      {"relic.relic_model.id", RelicDataSet::GetRelicCompleteSprite},
      {"relic.relic_model.id", RelicDataSet::GetRelicEmptySprite},
      {"relic.relic_model.id", [](int id) { return RelicDataSet::GetRelicPartSprite(id, 1); }},
      {"guild.frame_model.id", GuildDataSet::GetFrameSprite},
      {"guild.member_lobby_state_model.id", GuildDataSet::GetLobbyStateEmoji},
      {"period_mission.model.id", PeriodMissionDataSet::GetIcon},
  };
  for (const auto& [path, iconOf] : icons) {
    for (const auto& id : valuesOf(path)) EXPECT_TRUE(iconOf(text::toInt(id))) << path << " " << id;
  }
  // Only some contents have a picture, and a missing one is reported.
  for (const auto& type : valuesOf("contents.model.contents_type")) {
    ContentsDataSet::GetContentsIcon(parseEnum<ContentsModel::ContentsType>(type).value());
  }
}

/// The return to base opens with the step of the guide just before the one that first asks for it.
TEST_F(SampleContent, TheReturnOpensAsTheGuideFirstAsksForIt) {
  const Json& steps = content().table("mission")["guide_model"];
  const auto asks =
      std::ranges::find_if(steps, [](const Json& step) { return step["objective"].text() == "ReturnCount"; });
  ASSERT_NE(asks, steps.end());
  for (const auto* opened : {"Return", "PioneerBuff"}) {
    const Json* row = sandbox::findRow(content().table("contents")["model"], "contents_type", opened);
    ASSERT_TRUE(row) << opened;
    EXPECT_EQ(row->at("unlock_value").asInt(), (*asks)["id"].asInt() - 1) << opened;
  }
}

/// Whatever the recruits bring, the steps of the guide before a goal pay for the knights, souls, diamonds and hauls
/// that it asks for. Only the starting knight and the guide's own gifts are sure to be had, and a knight is placed only
/// in a slot of his row (tankers and melee dealers in front) that is open by then.
TEST_F(SampleContent, TheGuidePaysForEachOfItsGoals) {
  constexpr int RecruitsAtOnce = 10;
  const Json& heroes = content().table("hero");
  const auto soulsToLeave = [&](int grade) {
    const Json* row = sandbox::findRow(heroes["hero_grade_model"], "grade", grade);
    return row ? row->at("soul_next").asInt() : 0;
  };
  const auto baseGrade = [&](int heroId) {
    return sandbox::findRow(heroes["hero_model"], "id", heroId)->at("base_grade").asInt();
  };
  const int recruitPrice = content().table("gacha")["gacha_const_model"]["multi_gacha_price"].asInt();

  const auto isInFront = [&](int heroId) {
    const auto role = sandbox::findRow(heroes["hero_model"], "id", heroId)->at("role").text();
    return role == "Tanker" || role == "MeleeDealer";
  };
  // Slot 2 is always open; a player's level is one more than the bosses beaten.
  const auto openSlots = [&](int stepsClaimed, int level, bool isInFrontRow) {
    int open = isInFrontRow ? 1 : 0;
    for (const int slot : isInFrontRow ? PartyDataSet::MELEE_POSITION : PartyDataSet::RANGE_POSITION) {
      const Json* row =
          sandbox::findRow(content().table("contents")["model"], "contents_type", fmt::format("PartySlot{}", slot));
      if (!row) continue;
      const int value = row->at("unlock_value").asInt();
      open += (row->at("unlock_type").text() == "Guide" ? stepsClaimed : level) >= value ? 1 : 0;
    }
    return open;
  };

  std::map<int, int> souls{{sandbox::StarterHero, 0}};  // of each knight that is sure to be had
  int64_t cash = 0;
  int64_t recruits = 0;
  int64_t hauls = 0;
  int bossesBeaten = 0;
  for (const Json& step : content().table("mission")["guide_model"]) {
    const auto objective = step["objective"].text();
    const int64_t goal = step["objective_value"].asLong();
    if (objective == "PositionKnights") {
      const int stepsClaimed = step["id"].asInt() - 1;
      const auto inFront = std::ranges::count_if(souls, [&](const auto& knight) { return isInFront(knight.first); });
      const auto behind = std::ssize(souls) - inFront;
      EXPECT_GE(std::min<int64_t>(inFront, openSlots(stepsClaimed, bossesBeaten + 1, true)) +
                    std::min<int64_t>(behind, openSlots(stepsClaimed, bossesBeaten + 1, false)),
                goal)
          << step.dump();
    }
    if (objective == "BossStageClearCheck") bossesBeaten = std::max<int>(bossesBeaten, static_cast<int>(goal));
    if (objective == "KnightPromoteCount") {
      int promotions = 0;
      for (auto [heroId, left] : souls) {
        for (int grade = baseGrade(heroId); soulsToLeave(grade) > 0 && left >= soulsToLeave(grade); ++grade) {
          left -= soulsToLeave(grade);
          ++promotions;
        }
      }
      EXPECT_GE(promotions, goal) << step.dump();
    }
    if (objective == "GachaCount" && goal > recruits) {
      const int64_t tens = (goal - recruits + RecruitsAtOnce - 1) / RecruitsAtOnce;
      EXPECT_GE(cash, tens * recruitPrice) << step.dump();
      cash -= tens * recruitPrice;
      recruits += tens * RecruitsAtOnce;
    }
    if (objective == "IdleRewardGenerate") EXPECT_GE(hauls, goal) << step.dump();

    const auto reward = step["reward_type"].text();
    const int id = step["reward_id"].asInt();
    const int64_t amount = step["reward_value"].asLong();
    if (reward == "Cash") cash += amount;
    if (reward == "IdleReward2H") hauls += amount;
    if (reward == "HeroSoul" && souls.contains(id)) souls[id] += static_cast<int>(amount);
    if (reward == "Hero") {
      const bool isHad = souls.contains(id);
      souls[id] += isHad ? heroes["hero_const"]["duplicate_souls"].asInt() : 0;
    }
  }
}

TEST_F(SampleContent, EveryRewardIsOfAKnownKind) {
  forEachRow([](const Json& row) {
    for (const auto& [column, value] : row.members()) {
      if (!text::contains(column, "reward_type") && !text::contains(column, "reward_target")) continue;
      EXPECT_TRUE(value.text().empty() || parseEnum<ResultItem::Target>(value.text())) << row.dump();
    }
  });
}

TEST_F(SampleContent, EveryPrefabSoundAndBannerThatARowNamesExists) {
  std::set<std::string> keys;
  forEachRow([&](const Json& row) {
    for (const auto& [column, value] : row.members()) {
      if (value.isText()) keys.insert(value.text());
    }
  });
  for (const auto& id : valuesOf("velkor.velkor_model.id")) {
    keys.insert({"velkor/velkor_" + id + ".prefab", "velkor/velkor_side_" + id + ".prefab"});
  }

  const auto score = engine::Assets::read("sound/score.json").value();
  for (const auto& key : keys) {
    if (key.ends_with(".prefab")) {
      const auto prefab = engine::Prefab::find(key);
      ASSERT_TRUE(prefab) << key;
      prefab->instantiate(engine::Object::root(), false);
    } else if (key.starts_with("bgm/")) {
      EXPECT_TRUE(text::contains(score, '"' + key + '"')) << key;
    } else if (key.ends_with(".svg") || key.ends_with(".png")) {
      EXPECT_TRUE(content().banner(key)) << key;
    }
  }
}

/// A package that two events sold would share its purchase count between them. The festivals take turns, one a week,
/// and sell the same, each week anew.
TEST_F(SampleContent, EachEventSellsPackagesOfItsOwn) {
  std::map<std::string, std::set<std::string>> sellersOf;
  for (const auto& [kind, seller] :
       {std::pair{"seasonal_model", "festival"}, {"dungeon_model", "dungeon"}, {"short_model", "short event"}}) {
    for (const Json& row : content().table("event").at(kind)) {
      for (const auto& id : text::split(row["shop_product_id"].text(""), " ", text::Empty::Skip))
        sellersOf[id].insert(
            fmt::format("{} {}", seller, kind == std::string_view("seasonal_model") ? 0 : row["id"].asInt()));
    }
  }
  EXPECT_THAT(sellersOf, testing::Not(testing::IsEmpty()));
  for (const auto& [id, sellers] : sellersOf) EXPECT_EQ(sellers.size(), 1U) << "entry " << id;
}

/// The festivals take turns and ask for the same deeds, but each one's missions speak of it: none is named as
/// another's is, and each has its name.
TEST_F(SampleContent, EachFestivalsMissionsAreNamedForItsOwn) {
  const Session session;
  std::map<std::string, std::set<int>> festivalsOf;
  for (const Json& festival : content().table("event").at("seasonal_model")) {
    const auto missions = sandbox::rowsWhere(content().table("mission")["event_model"], "id", festival["mission_id"]);
    EXPECT_THAT(missions, testing::Not(testing::IsEmpty())) << "festival " << festival["id"].asInt();
    for (const Json& mission : missions) {
      const auto key = fmt::format("MISSION.EVENT_SEASONAL_TITLE_{}", mission["mission_id"].asInt());
      EXPECT_TRUE(Locale::has(key)) << key;
      festivalsOf[Locale::get(key)].insert(festival["id"].asInt());
    }
  }
  for (const auto& [title, festivals] : festivalsOf) EXPECT_EQ(festivals.size(), 1U) << title;
}

// A pack that sells a costume is named for it, in the costume shop and among the store's packages alike, so that
// the name on the card is the outfit that comes out of it.
TEST_F(SampleContent, EachCostumePackIsNamedForTheCostumeThatItHolds) {
  using enum ResultItem::Target;
  const Session session;
  struct Shelf {
    std::vector<std::string_view> path;  // to the list of what the packs hold
    const char* packColumn;
    const char* namePrefix;
  };
  for (const auto& [path, packColumn, namePrefix] :
       {Shelf{{"shop_skin_item_model"}, "shop_id", "SHOP_SKIN_"},
        Shelf{{"in_app_data_set", "shop_in_app_product_item_model"}, "product_id", "SHOP_IN_APP_"}}) {
    const Json* items = &content().table("shop");
    for (const auto member : path) items = &items->at(member);
    int costumes = 0;
    for (const Json& item : *items) {
      const auto target = parseEnum<ResultItem::Target>(item["reward_type"].text());
      if (target != HeroSkin && target != CaptainSkin) continue;
      ++costumes;
      const auto pack = Locale::get(fmt::format("{}{}", namePrefix, item[packColumn].asInt()));
      const auto costume = ResultItemUtil::GetName(*target, item["reward_id"].asInt());
      EXPECT_TRUE(text::contains(pack, costume)) << "\"" << pack << "\" holds " << costume;
    }
    EXPECT_GT(costumes, 0) << namePrefix;
  }
}

// A chapter of the story plays after the boss that it tells of, whom its title names.
TEST_F(SampleContent, EachChapterPlaysAfterTheBossThatItTellsOf) {
  const Session session;
  int chapters = 0;
  for (const Json& chapter : content().table("contents")["cutscene"]) {
    const int boss = chapter["stage"].asInt();
    if (boss == 0) continue;
    ++chapters;
    int monster = 0;
    for (const Json& row : content().table("stage")["stage_boss_model"]) {
      if (row["id"].asInt() == boss) monster = row["boss_id"].asInt();
    }
    const auto title = Locale::get(fmt::format("CUTSCENE.TITLE_EP_{}", chapter["id"].asInt()));
    const auto name = Locale::get(fmt::format("MONSTER.NAME_{}", monster));
    EXPECT_TRUE(
        std::ranges::any_of(text::split(name, " "), [&](const auto& word) { return text::contains(title, word); }))
        << "\"" << title << "\" after boss " << boss << ", " << name;
  }
  EXPECT_GE(chapters, 4);
}

/// The column that holds the id of the reward whose kind is in `column`; empty when `column` names no kind of reward.
std::string idColumnOf(std::string_view column) {
  for (const auto& [kind, id] :
       {std::pair{"reward_type", "reward_id"}, {"reward_target", "reward_id"}, {"cost_type", "cost_id"}}) {
    const auto at = column.find(kind);
    if (at != column.npos) return std::string(column).replace(at, std::string_view(kind).size(), id);
  }
  return "";
}

/// Every reward that the content can grant or show, each by the id that the client names it with: the rows' rewards
/// and costs, and what the events, the familiars and the boxes make of their own.
std::set<std::pair<ResultItem::Target, int>> rewardsOfContent() {
  using enum ResultItem::Target;
  std::set<std::pair<ResultItem::Target, int>> rewards;
  forEachRow([&](const Json& row) {
    // An event's shop prices its goods in the event's own token.
    int eventId = 0;
    for (const auto& [column, value] : row.members()) {
      if (column.ends_with("event_id")) eventId = value.asInt(0);
    }
    for (const auto& [column, value] : row.members()) {
      const auto idColumn = idColumnOf(column);
      const auto target = idColumn.empty() ? std::nullopt : parseEnum<ResultItem::Target>(value.text(""));
      if (!target || *target == None) continue;  // a blank, as on a mini-game's empty cell
      rewards.insert({*target, row.has(idColumn) ? row[idColumn].asInt(0) : eventId});
    }
  });
  // Held, an event's token is named after its event, and its mini-game's ticket after the game.
  const auto gameOf = [](const std::string& type) { return static_cast<int>(parseEnum<MiniGameType>(type).value()); };
  const auto add =
      [&](
          std::string_view path, std::initializer_list<ResultItem::Target> targets,
          const std::function<int(const std::string&)>& idOf = [](const std::string& id) { return text::toInt(id); }) {
        for (const auto& value : valuesOf(path)) {
          for (const auto target : targets) rewards.insert({target, idOf(value)});
        }
      };
  add("holiday_event.model.id", {HolidayEventToken});
  add("event.seasonal_model.id", {SeasonalEventToken});
  add("event.seasonal_model.mini_game_type", {SeasonalEventMiniGameTicket}, gameOf);
  add("event.dungeon_model.id", {DungeonEventTokenA, DungeonEventTicket, DungeonEventTokenB});
  add("event.dungeon_model.mini_game_type", {DungeonEventMiniGameTicket}, gameOf);
  add("event.short_model.id", {ShortEventToken, ShortEventMiniGameTicket});
  // While no event of their kind runs, the screens that show them name them with 0.
  for (const auto target : {HolidayEventToken, SeasonalEventToken, SeasonalEventMiniGameTicket, DungeonEventTokenA,
                            DungeonEventMiniGameTicket, DungeonEventTicket, DungeonEventTokenB, ShortEventToken,
                            ShortEventMiniGameTicket}) {
    rewards.insert({target, 0});
  }
  add("familiar.familiar_model.id", {FamiliarSoul});
  // What a box holds is granted by its own table.
  add("pick_item.soul.hero_id", {HeroSoul});
  add("pick_item.familiar_soul.familiar_id", {FamiliarSoul});
  return rewards;
}

TEST_F(SampleContent, EveryRewardHasItsNameAndDescription) {
  const Session session;
  // A text that is missing is reported, and the fixture fails on the report.
  for (const auto& [target, id] : rewardsOfContent()) {
    ResultItemUtil::GetName(target, id, false);
    ResultItemUtil::GetDesc(target, id);
  }
}

// A table that only the client downloads is worked out for the download and not kept; what it downloads is the same
// as once a rule has loaded it.
TEST(Content, ATableDownloadsAlikeWhetherOrNotARuleLoadedItFirst) {
  const sandbox::Content fresh((engine::Assets::root().parent_path() / "sandbox/content").string());
  for (const std::string_view key : {"hero", "stage", "equipment"}) {
    const std::string unloaded = fresh.downloadText(key);
    EXPECT_EQ(fresh.downloadText(key), unloaded) << key;
    EXPECT_EQ(fresh.download(key).dump(), unloaded) << key;
    EXPECT_EQ(fresh.downloadText(key), unloaded) << key;
  }
}

// A table that no request has asked for in a while is let go as the next begins, and worked out again alike when one
// asks; one asked for lately stays.
TEST(Content, ATableNotAskedForInAWhileIsLetGoAndWorkedOutAgainAlike) {
  const sandbox::Content fresh((engine::Assets::root().parent_path() / "sandbox/content").string());
  constexpr int64_t Start = 1'000'000;
  constexpr int64_t Unused = sandbox::Content::UnusedSeconds;
  fresh.letGoOfUnused(Start);
  const Json hero = fresh.download("hero");  // shares what is kept, and keeps it alive once it is let go
  const Json stage = fresh.download("stage");
  const auto isKept = [&](const Json& before, std::string_view key) {
    return &fresh.download(key).members() == &before.members();
  };
  fresh.letGoOfUnused(Start + Unused - 1);
  EXPECT_TRUE(isKept(stage, "stage"));  // asked for again in this request
  fresh.letGoOfUnused(Start + Unused);
  EXPECT_TRUE(isKept(stage, "stage"));
  EXPECT_FALSE(isKept(hero, "hero"));
  EXPECT_EQ(fresh.download("hero"), hero);
  fresh.letGoOfUnused(Start + 3 * Unused);
  EXPECT_FALSE(isKept(stage, "stage"));
  EXPECT_EQ(fresh.download("stage").dump(), stage.dump());
}

// A table worked out is kept in the folder given, and read back from there by a later start while what it came from
// is the same; a change to its files, or a kept file that is damaged, has it worked out anew and kept again.
TEST(Content, AKeptTableIsReadBackUntilItsFilesChangeAndAsWorkedOutWhenDamaged) {
  const TestFolder folder("kept-tables");
  const auto tables = folder / "content/tables";
  std::filesystem::create_directories(tables);
  const auto write = [](const std::filesystem::path& file, std::string_view text) { std::ofstream(file) << text; };
  write(tables / "ladder.json", R"({"ladder": {"step": {"$for": {"n": [1, 3]}, "cost": "= n * 10"}}})");
  const auto kept = folder / "kept/ladder.json";
  const auto start = [&] {
    const sandbox::Content content((folder / "content").string());
    content.keepWorkedOutIn((folder / "kept").string());
    return content.downloadText("ladder") + " " + content.table("ladder").dump();
  };
  const auto read = [](const std::filesystem::path& file) {
    return (std::ostringstream() << std::ifstream(file).rdbuf()).str();
  };
  const std::string steps = R"({"step":[{"n":1,"cost":10},{"n":2,"cost":20},{"n":3,"cost":30}]})";
  EXPECT_EQ(start(), R"({"ladder":)" + steps + "} " + steps);
  const std::string keptText = read(kept);
  ASSERT_TRUE(keptText.ends_with(R"({"ladder":)" + steps + "}"));

  // Kept under the digest of what it came from, it is read back rather than worked out: a kept body that its
  // digests vouch for is taken as it stands.
  const auto head = keptText.substr(0, keptText.find('\n'));
  const std::string other = R"({"ladder":{"step":[]}})";
  write(kept, fmt::format("{} {}\n{}", head.substr(0, head.find(' ')), digest::sha256(other), other));
  EXPECT_EQ(start(), other + R"( {"step":[]})");

  write(kept, text::replaceAll(keptText, R"("cost":30)", R"("cost":31)"));  // damaged: its digest no longer holds
  EXPECT_EQ(start(), R"({"ladder":)" + steps + "} " + steps);
  EXPECT_EQ(read(kept), keptText);
  write(kept, "");
  EXPECT_EQ(start(), R"({"ladder":)" + steps + "} " + steps);
  EXPECT_EQ(read(kept), keptText);

  write(tables / "ladder.json", R"({"ladder": {"step": {"$for": {"n": [1, 2]}, "cost": "= n * 5"}}})");
  const std::string changed = R"({"step":[{"n":1,"cost":5},{"n":2,"cost":10}]})";
  EXPECT_EQ(start(), R"({"ladder":)" + changed + "} " + changed);
  EXPECT_NE(read(kept), keptText);
  EXPECT_EQ(start(), R"({"ladder":)" + changed + "} " + changed);

  // Nought with its sign would read back as a whole nought, so a table that holds one is not kept.
  write(tables / "signed.json", R"({"signed": {"nought": -0.0}})");
  for (int run = 0; run < 2; ++run) {
    const sandbox::Content content((folder / "content").string());
    content.keepWorkedOutIn((folder / "kept").string());
    EXPECT_TRUE(std::signbit(content.table("signed")["nought"].asDouble())) << run;
  }
  EXPECT_FALSE(std::filesystem::exists(folder / "kept/signed.json"));
}

}  // namespace
