#include <gtest/gtest.h>

#include "sandbox/features/EventCalendar.h"
#include "sandbox/features/Rivals.h"
#include "support/SandboxPlayer.h"

using sandbox::Call;

// Each claim and each price that a player can meet exactly: met at its very count, and refused one short of it.

TEST(Thresholds, EachReferralTierIsClaimedAtItsExactCountAndNotOneBefore) {
  struct Tier {
    int slot;
    int count;
    std::string_view target;
    int64_t amount;
  };
  // As the referral table pays them, each after the one before.
  const Tier tiers[] = {
      {1, 1, "Cash", 300}, {2, 3, "GachaTicket", 5}, {3, 5, "Cash", 1000}, {4, 10, "GachaTicket", 20}};
  SandboxPlayer player(false);
  for (const Tier& tier : tiers) {
    SCOPED_TRACE(tier.slot);
    const auto claim = [&](int referred) {
      player.run([&](Call& call) { call.state("player_refferal").set("total_refferal_count", referred); });
      return player.ask("refferal/refferal_reward", fmt::format("slot={}", tier.slot));
    };
    claim(tier.count - 1);
    EXPECT_EQ(player.refusal, "lack_count");
    const Json paid = claim(tier.count);
    ASSERT_EQ(player.refusal, "");
    EXPECT_EQ(SandboxPlayer::change(paid, tier.target), tier.amount);
  }
}

TEST(Thresholds, AFestivalShopRowWithAGoalSellsOnceItsCountIsReachedExactly) {
  // The festival shop's fifth row wants thirty pulls in all; its random crate costs 150 tokens.
  for (const auto [pulls, refusal] : {std::pair(29, "event_shop_lack_objective_count"), std::pair(30, "")}) {
    SandboxPlayer player{{.now = SandboxPlayer::Monday + SandboxPlayer::Day + 13 * SandboxPlayer::Hour}};
    int event = 0;
    player.run([&](Call& call) {
      Json& progress = *sandbox::eventProgress(call, "SeasonalEvent");
      progress.set("token", 1000);
      event = progress["contents_id"].asInt();
      call.state("mission_count_list") = Json::array({Json::object(
          {{"objective", "GachaCount"}, {"daily_count", 0}, {"weekly_count", 0}, {"total_count", pulls}})});
    });
    EXPECT_EQ(player.refused("event/seasonal_buy", fmt::format("seasonal_event_id={}&shop_id=5&count=1", event)),
              refusal)
        << pulls;
    EXPECT_EQ(player.document("player_event_seasonal")["token"].asInt(), *refusal ? 1000 : 850) << pulls;
  }
}

TEST(Thresholds, EachMiniGamePlaysOnExactlyItsTicketsAndNotOnOneLess) {
  constexpr int64_t Week = 7 * SandboxPlayer::Day;
  // The festival's game changes each week, from the wheel in the second; the event dungeon's oven is always open.
  struct Game {
    const char* name;
    int64_t now;
    bool isSeasonal;
    const char* path;
    const char* form;
    int plays;
  };
  constexpr int64_t Wheel = SandboxPlayer::Monday + 8 * SandboxPlayer::Day;
  const Game games[] = {
      {"a spin", Wheel, true, "event/roulette", "use_multi=False", 1},
      {"ten spins", Wheel, true, "event/roulette", "use_multi=True", 10},
      {"a draw", Wheel + 3 * Week, true, "event/starmachine", "use_multi=False", 1},
      {"ten draws", Wheel + 3 * Week, true, "event/starmachine", "use_multi=True", 10},
      {"a ticket in the oven", Wheel, false, "event/oven_stack", "is_max=False", 1},
  };
  for (const Game& game : games) {
    for (const int held : {game.plays - 1, game.plays}) {
      SCOPED_TRACE(fmt::format("{} on {} tickets", game.name, held));
      SandboxPlayer player{{.now = game.now}};
      const auto progress = [&](Call& call) -> Json& {
        return game.isSeasonal ? *sandbox::eventProgress(call, "SeasonalEvent") : call.state("player_event_dungeon");
      };
      player.run([&](Call& call) { progress(call).set("mini_game_ticket", held).set("mini_game_value", 0); });
      const std::string form = fmt::format("is_seasonal={}&id=1&{}", game.isSeasonal ? "True" : "False", game.form);
      EXPECT_EQ(player.refused(game.path, form), held < game.plays ? "lack_minigame_ticket" : "");
      player.run(
          [&](Call& call) { EXPECT_EQ(progress(call)["mini_game_ticket"].asInt(), held < game.plays ? held : 0); });
    }
  }
}

namespace {

/// Sets one objective's count of all time.
void arrangeTotal(SandboxPlayer& player, std::string_view objective, int total) {
  player.ask("player/main");  // after the day's restart
  player.run([=](Call& call) {
    call.state("mission_count_list") = Json::array(
        {Json::object({{"objective", objective}, {"daily_count", 0}, {"weekly_count", 0}, {"total_count", total}})});
  });
}

}  // namespace

TEST(Thresholds, EachBingoMissionIsClaimedAtItsExactGoal) {
  struct Mission {
    int id;
    std::string_view objective;
    int goal;
  };
  // The first board's missions, as the bingo table sets them.
  const Mission missions[] = {
      {1, "StageClearCount", 20}, {2, "KnightLevelUpCount", 10}, {3, "GachaCount", 10}, {4, "ReturnCount", 2}};
  for (const Mission& mission : missions) {
    SCOPED_TRACE(mission.objective);
    SandboxPlayer player;
    const std::string form = fmt::format("mission_id={}", mission.id);
    arrangeTotal(player, mission.objective, mission.goal - 1);
    EXPECT_EQ(player.refused("mission/bingo_clear", form), "mission_not_complete");
    arrangeTotal(player, mission.objective, mission.goal);
    EXPECT_EQ(player.refused("mission/bingo_clear", form), "");
  }
}

TEST(Thresholds, AWeeklyTaskIsDoneAtItsExactGoalAndAScoreStepPaysAtItsExactScore) {
  SandboxPlayer player(false);
  // The first day's second task wants ten pulls; the first score step wants forty points.
  arrangeTotal(player, "GachaCount", 9);
  EXPECT_EQ(player.refused("period_mission/clear_detail", "period_mission_id=1&day=1&detail_id=2"),
            "mission_cannot_clear");
  arrangeTotal(player, "GachaCount", 10);
  EXPECT_EQ(player.refused("period_mission/clear_detail", "period_mission_id=1&day=1&detail_id=2"), "");

  for (const auto [score, refusal] : {std::pair(39, "lack_score"), std::pair(40, "")}) {
    player.run([score](Call& call) { call.state("player_period_mission").set("score", score); });
    EXPECT_EQ(player.refused("period_mission/score_reward", "period_mission_id=1&score_id=1"), refusal) << score;
  }
}

// The weekly tasks are open up to the second before their end, as the client counts them, and closed from it.
TEST(Thresholds, TheWeeklyTasksCloseAtTheirEndSecond) {
  constexpr int64_t End = SandboxPlayer::Monday + 12 * SandboxPlayer::Hour + 14 * SandboxPlayer::Day;
  for (const auto [now, refusal] : {std::pair(End - 1, ""), std::pair(End, "period_mission_time_over")}) {
    SandboxPlayer player(false);
    player.now = now;
    arrangeTotal(player, "GachaCount", 10);
    EXPECT_EQ(player.refused("period_mission/clear_detail", "period_mission_id=1&day=1&detail_id=2"), refusal)
        << now - End;
  }
}

TEST(Thresholds, AnEquipmentCollectionRisesAtExactlyItsPiecesAndNotOneShort) {
  // A level of a collection takes four pieces more than the one before: the second level, eight in all.
  for (const auto [pieces, refusal] : {std::pair(7, "bad_request"), std::pair(8, "")}) {
    SandboxPlayer player;
    player.run([pieces](Call& call) {
      call.state("player_equipment_collection") =
          Json::array({Json::object({{"collection_id", 111}, {"count", pieces}, {"level", 1}})});
    });
    EXPECT_EQ(player.refused("collection/collection_equipment", "collection_id=111"), refusal) << pieces;
    const Json records = player.document("player_equipment_collection");
    const Json* record = sandbox::findRow(records, "collection_id", 111);
    ASSERT_TRUE(record);
    EXPECT_EQ((*record)["level"].asInt(), *refusal ? 1 : 2) << pieces;
  }
}

TEST(Thresholds, AnEnginePartRisesOnExactlyItsPiecesAndNotOneShort) {
  // A part of level n takes 2n + 3 pieces to rise: from level 2, seven.
  for (const auto [pieces, refusal] : {std::pair(6, "lack_resource"), std::pair(7, "")}) {
    SandboxPlayer player;
    player.run([pieces](Call& call) {
      call.state("engine_core_parts") =
          Json::array({Json::object({{"engine_core_parts_id", 11}, {"piece", pieces}, {"level", 2}})});
    });
    EXPECT_EQ(player.refused("engine_core/level_up_parts", "parts_id=11"), refusal) << pieces;
    const Json parts = player.document("engine_core_parts");
    const Json* part = sandbox::findRow(parts, "engine_core_parts_id", 11);
    ASSERT_TRUE(part);
    EXPECT_EQ((*part)["level"].asInt(), *refusal ? 2 : 3) << pieces;
    EXPECT_EQ((*part)["piece"].asInt(), *refusal ? pieces : 0) << pieces;
  }
}

TEST(Thresholds, APieceIsReinforcedToItsLastLevelAndNoFurther) {
  // The veteran's legendary weapons of tier 5 reinforce up to ten.
  for (const auto [reinforce, refusal] : {std::pair(9, ""), std::pair(10, "bad_request")}) {
    SandboxPlayer player;
    Json piece;
    player.run([&](Call& call) {
      Json& held = call.state("player_resource");
      for (const char* member : {"soul_fragment", "fire_material", "water_material", "earth_material", "wind_material"})
        held.set(member, 1'000'000);
      for (Json& owned : call.state("player_equipment").editElements()) {
        if (owned["tier"].asInt() != 5 || owned["rarity"].text() != "Legendary") continue;
        piece = owned.set("reinforce", reinforce);
        break;
      }
    });
    ASSERT_TRUE(piece.isObject());
    const std::string form = fmt::format("equipment_id={}&tier=5&rarity=Legendary", piece["equipment_id"].asInt());
    EXPECT_EQ(player.refused("equipment/reinforce", form), refusal) << reinforce;
    int after = -1;
    const Json pieces = player.document("player_equipment");
    for (const Json& owned : pieces.elements()) {
      if (owned["equipment_id"] == piece["equipment_id"] && owned["tier"] == piece["tier"])
        after = owned["reinforce"].asInt();
    }
    EXPECT_EQ(after, std::min(reinforce + 1, 10)) << reinforce;
  }
}

TEST(Thresholds, CrestsRollWithOneOpenSlotLeftAtTheLockedPriceAndNotWithNone) {
  // A legendary weapon of tier 5 has four crest slots; with three of them locked a roll costs eight times 50 orbs.
  for (const auto [locks, refusal] : {std::pair(3, ""), std::pair(4, "magic_crest_unable_locked")}) {
    SandboxPlayer player;
    Json piece;
    player.run([&](Call& call) {
      call.state("player_resource").set("equipment_orb", 1000);
      for (Json& owned : call.state("player_equipment").editElements()) {
        if (owned["tier"].asInt() != 5 || owned["rarity"].text() != "Legendary") continue;
        for (int slot = 1; slot <= 4; ++slot) owned.set(fmt::format("preset_0_crest_lock_{}", slot), slot <= locks);
        piece = owned;
        break;
      }
    });
    ASSERT_TRUE(piece.isObject());
    const auto form = fmt::format("equipment_id={}&tier=5&rarity=Legendary", piece["equipment_id"].asInt());
    EXPECT_EQ(player.refused("equipment/crest", form), refusal) << locks;
    EXPECT_EQ(player.document("player_resource")["equipment_orb"].asInt(), *refusal ? 1000 : 600) << locks;
  }
}

TEST(Thresholds, ACoastMapIsSweptUpToTheResearchedDifficultyAndNotOneAbove) {
  // The veteran's sweep research stands at level 2: a cleared Normal map is swept, a cleared Hard one is not.
  for (const auto [mapId, refusal] : {std::pair(12, ""), std::pair(13, "coast_sweep_cannot_difficulty")}) {
    SandboxPlayer player;
    player.ask("starry_coast/page");
    player.run([mapId](Call& call) {
      call.state("player_starry_coast").set("clear_map_list", "11 12 13 21").set("coast_shovel", 30);
      call.state("player_starry_coast_map").set("map_id", mapId);
    });
    EXPECT_EQ(player.refused("starry_coast/sweep"), refusal) << mapId;
  }
}

TEST(Thresholds, AHeroIsPromotedToTheLastGradeAndNoFurther) {
  // From grade 4 the fifth and last takes 80 souls.
  for (const auto [grade, refusal] : {std::pair(4, ""), std::pair(5, "bad_request")}) {
    SandboxPlayer player;
    int heroId = 0;
    player.run([&](Call& call) {
      for (Json& hero : call.state("hero").editElements()) {
        if (hero["grade"].asInt() == 0) continue;
        hero.set("grade", grade).set("soul", 80);
        heroId = hero["hero_id"].asInt();
        break;
      }
    });
    ASSERT_NE(heroId, 0);
    EXPECT_EQ(player.refused("hero/promote", fmt::format("hero_id={}", heroId)), refusal) << grade;
    const Json heroes = player.document("hero");
    const Json* hero = sandbox::findRow(heroes, "hero_id", heroId);
    ASSERT_TRUE(hero);
    EXPECT_EQ((*hero)["grade"].asInt(), 5) << grade;
    EXPECT_EQ((*hero)["soul"].asInt(), *refusal ? 80 : 0) << grade;
  }
}

namespace {

void joinRivalGuild(SandboxPlayer& player) {
  player.run([](Call& call) {
    call.state("guild") = sandbox::rivalGuild(call, 0);
    call.state("player_guild").set("guild_id", sandbox::FirstRivalGuildId).set("position", "member");
  });
}

/// A joint operation made now and then handed to another member of the guild, with the player's place in it free and
/// `left` joins left to him today. Returns its id.
int rivalsTeamwork(SandboxPlayer& player, int left) {
  joinRivalGuild(player);
  const int id = player.ask("guild/make_teamwork")["teamwork"]["id"].asInt();
  EXPECT_EQ(player.refusal, "");
  const int rival = sandbox::FirstRivalId + sandbox::rivalGuildMembers(0).at(0);
  player.run([&](Call& call) {
    call.state("player_guild").set("teamwork_count", left);
    sandbox::editRow(call.state("guild_teamwork"), "id", id)
        ->set("create_id", rival)
        .set("data", fmt::format("{},0,0", rival));
  });
  return id;
}

}  // namespace

TEST(Thresholds, AJointOperationIsJoinedWithTheLastCountLeftAndStartedAtItsVerySecond) {
  for (const int left : {0, 1}) {
    SandboxPlayer player;
    const int id = rivalsTeamwork(player, left);
    EXPECT_EQ(player.refused("guild/join_teamwork", fmt::format("teamwork_id={}", id)),
              left ? "" : "lack_teamwork_count")
        << left;
    EXPECT_EQ(player.document("player_guild")["teamwork_count"].asInt(), 0) << left;
  }

  SandboxPlayer player;
  joinRivalGuild(player);
  player.run([&](Call& call) { call.state("player_guild").set("teamwork_create_at", player.now + 60); });
  player.now += 59;
  EXPECT_EQ(player.refused("guild/make_teamwork"), "before_teamwork_create_time");
  player.now += 1;
  EXPECT_EQ(player.refused("guild/make_teamwork"), "");
}

// A joint operation stays open for six hours from its making: joined at its last second, refused at its end.
TEST(Thresholds, AJointOperationIsJoinedUpToItsLastSecondAndRefusedFromItsEnd) {
  constexpr int64_t Life = 6 * SandboxPlayer::Hour;
  for (const auto [after, refusal] : {std::pair(Life - 1, ""), std::pair(Life, "teamwork_expired")}) {
    SandboxPlayer player;
    const int64_t madeAt = player.now;
    const int id = rivalsTeamwork(player, 1);
    player.now = madeAt + after;
    player.ask("player/main");  // the other members have come in meanwhile: their places are made free again
    player.run([&](Call& call) {
      Json& teamwork = *sandbox::editRow(call.state("guild_teamwork"), "id", id);
      teamwork.set("data", fmt::format("{},0,0", teamwork["create_id"].asInt()));
    });
    EXPECT_EQ(player.refused("guild/join_teamwork", fmt::format("teamwork_id={}", id)), refusal) << after;
  }
}

// Waits that a player sets off himself: refused up to their last second, open at their end.
TEST(Thresholds, ARenameAndAResearchWaitUpToTheirLastSecond) {
  SandboxPlayer player;  // the master of a guild of his own
  ASSERT_EQ(player.refused("guild/change_guild_name", "name=Far Winds"), "");
  player.now += SandboxPlayer::Day - 1;
  EXPECT_EQ(player.refused("guild/change_guild_name", "name=Near Winds"), "guild_name_change_wait");
  player.now += 1;
  EXPECT_EQ(player.refused("guild/change_guild_name", "name=Near Winds"), "");

  ASSERT_EQ(player.refused("laboratory/level_up", "laboratory_id=1"), "");
  const int64_t done = player.document("velkor")["laboratory_level_up_at"].asLong();
  ASSERT_GT(done, player.now);
  player.now = done - 1;
  EXPECT_EQ(player.refused("laboratory/complete"), "research_not_finished");
  player.now = done;
  EXPECT_EQ(player.refused("laboratory/complete"), "");
}

// A game day's attendance is taken once, from the day's first second to its last, and a claim made at the turn
// holds for the whole of the new day.
TEST(Thresholds, AttendanceIsTakenOnceAGameDayCountedFromItsFirstSecond) {
  constexpr int64_t Turn = SandboxPlayer::Monday + SandboxPlayer::Day + 12 * SandboxPlayer::Hour;
  SandboxPlayer player(false);
  ASSERT_TRUE(player.ask("attendance/page")["is_processed"].asBool());
  for (const auto [now, isTaken] : {std::pair(Turn - 1, false), std::pair(Turn, true), std::pair(Turn + 1800, false),
                                    std::pair(Turn + 3600, false)}) {
    player.now = now;
    EXPECT_EQ(player.ask("attendance/page")["is_processed"].asBool(), isTaken) << now - Turn;
  }
}

TEST(Thresholds, AnAlchemyOfferIsMadeOnceAndRefusedAfter) {
  SandboxPlayer player;
  player.ask("alchemy/page");
  EXPECT_EQ(player.refused("alchemy/creation_multi", "tier=1&creation_list=1"), "");
  EXPECT_EQ(player.refused("alchemy/creation_multi", "tier=1&creation_list=1"), "lack_count");
  EXPECT_EQ(player.refused("alchemy/creation_multi", "tier=1&creation_list=2"), "") << "another offer of the tier";
}

// The ad stamp card, ten stamps for three pull tickets, pays at exactly its stamps and keeps them one short.
TEST(Thresholds, TheAdStampCardPaysAtExactlyItsStampsAndNotOneShort) {
  for (const auto [stamps, refusal] : {std::pair(9, "raid_cannot_get_reward"), std::pair(10, "")}) {
    SandboxPlayer player;
    player.run([stamps](Call& call) { call.state("player_adv").set("stamp_count", stamps); });
    const Json paid = player.ask("adv_contents/get_reward");
    EXPECT_EQ(player.refusal, refusal) << stamps;
    EXPECT_EQ(SandboxPlayer::change(paid, "GachaTicket"), *refusal ? 0 : 3) << stamps;
    EXPECT_EQ(player.document("player_adv")["stamp_count"].asInt(), *refusal ? 9 : 0) << stamps;
  }
}

// A bingo cell is opened with the board's last opening left, and refused with none.
TEST(Thresholds, ABingoCellOpensOnTheLastOpeningLeftAndNotOnNone) {
  for (const auto [left, refusal] : {std::pair(1, ""), std::pair(0, "lack_bingocount")}) {
    SandboxPlayer player;
    player.ask("mission/bingo_page");
    player.run([left](Call& call) { call.state("player_bingo").set("bingo_count", left).set("obj_opened", ""); });
    EXPECT_EQ(player.refused("bingo/bingo_open", "obj_id=0"), refusal) << left;
    EXPECT_EQ(player.document("player_bingo")["bingo_count"].asInt(), 0) << left;
  }
}

// A component box is opened when it is the last one held, and refused when none is.
TEST(Thresholds, TheLastComponentBoxIsOpenedAndNoneIsRefused) {
  for (const auto [boxes, refusal] : {std::pair(1, ""), std::pair(0, "lack_velkor_component_box")}) {
    SandboxPlayer player;
    player.run([boxes](Call& call) { call.state("player_velkor_component").set("box", boxes); });
    EXPECT_EQ(player.refused("velkor_component/pick"), refusal) << boxes;
    EXPECT_EQ(player.document("player_velkor_component")["box"].asInt(), 0) << boxes;
  }
}
