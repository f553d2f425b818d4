/*
 * Checks the player's side of a voyage against the sample tables: stages, parties, contents,
 * rewards, mail, item boxes and the story script. Most tests open a Session, which fills the
 * static data sets, then change one record or table and read the result through the data set's own
 * lookups. Later steps often rely on what earlier ones left behind, such as a party, a buff or an
 * opened content, so the order within a test matters. Several tests load a second table over the
 * first to see what is kept and what is cleared.
 */
#include "game/combat/rules/CombatUnitInfo.h"
#include "game/data/feature/FeatureTypeManager.h"
#include "game/data/hero/HeroModel.h"
#include "game/data/party/PartyView.h"
#include "game/data/player/PlayerInfo.h"
#include "game/data/refferal/Refferal.h"
#include "game/data/stage/TestUnitData.h"
#include "game/data/tower/PlayerTower.h"
#include "game/data_set/ContentsDataSet.h"
#include "game/data_set/FacilityDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/IdleRewardDataSet.h"
#include "game/data_set/MailDataSet.h"
#include "game/data_set/PartyDataSet.h"
#include "game/data_set/PickItemDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/RandomItemDataSet.h"
#include "game/data_set/RefferalDataSet.h"
#include "game/data_set/StageDataSet.h"
#include "support/Assets.h"
#include "support/Session.h"
#include "util/MM.h"
#include "util/TimeControl.h"

namespace {

using ContentsType = ContentsModel::ContentsType;

// Turns the content types into the space-separated id list that the player's record uses. The
// models must be loaded already, because each id is read from its model. With isTracked set, newly
// opened contents are also noted in the list of new ones.
void openOnly(const std::vector<ContentsType>& types, bool isTracked = false) {
  const auto ids = mapped(types, [](ContentsType type) { return ContentsDataSet::GetContentsModel(type)->id; });
  ContentsDataSet::SetPlayerContents(Json::object({{"contents_list", Form::joined(ids, " ")}}), isTracked);
}

TEST(FeatureBonuses, FactorsMultiplyAndAmountsAddOverTheLatestSources) {
  using enum FeatureData::FeatureListType;
  // Holds only while no source has been added: without one the value comes back unchanged.
  EXPECT_EQ(FeatureTypeManager::getResultValue(FeatureType::IncMagiciteEarn, 100), 100);
  FeatureTypeManager::addFeatureData(Laboratory, Json::parse(R"({"IncMagiciteEarn": "7"})"));
  // A second table from the same source replaces the first, so the factor 7 is gone. What remains
  // is 100 x 1.1 x 1.2 = 132, and for 10 the 13.2 is cut to 13. The ticket feature adds instead: 1
  // + 2 + 3 = 6.
  FeatureTypeManager::addFeatureData(Laboratory, Json::parse(R"({"IncMagiciteEarn": "1.1", "IncFlyTicketMax": "2"})"));
  FeatureTypeManager::addFeatureData(Facility, Json::parse(R"({"IncMagiciteEarn": "1.2", "IncFlyTicketMax": "3"})"));
  EXPECT_EQ(FeatureTypeManager::getResultValue(FeatureType::IncMagiciteEarn, 100), 132);
  EXPECT_EQ(FeatureTypeManager::getResultValue(FeatureType::IncMagiciteEarn, 10), 13);
  EXPECT_EQ(FeatureTypeManager::getResultValue(FeatureType::IncFlyTicketMax, 1), 6);
}

TEST(PlayerDataSet, ReturnAndIdleRewards) {
  Session session;
  constexpr int FreeTierBonus = 150;  // the sample table's factor for a return that costs nothing
  for (const auto& [stage, magicite] : {std::pair{9, 200.0}, {95, 1210.0}, {105, 1320.0}, {199, 2541.0}}) {
    EXPECT_NEAR(PlayerDataSet::GetReturnMagicite(stage, 0, true, true, true).toDouble() / FreeTierBonus, magicite, 0.01)
        << stage;
  }
  // The level rises after each full hundred, so stage 100 still belongs to level 2 and 101 is the
  // first of level 3.
  EXPECT_EQ(mapped(std::array{1, 100, 101}, PlayerDataSet::GetReturnLevel), (std::vector{2, 2, 3}));

  // A start that the clock has not reached yet (a clock set back) has earned nothing, rather than less than nothing.
  for (const auto& [minutes, percent] : {std::pair{-10, 0}, {90, 90}, {500, 200}}) {
    // The extra 30 seconds keep the start away from a whole minute, so a tick of the clock during
    // the test cannot change the count. 90 and a half minutes give 90 percent, and 500 minutes
    // stop at the cap of 200.
    PlayerDataSet::SetPlayerReturn(
        Json::object({{"pioneer_start_at", TimeControl::getCurrentServerTime() - minutes * 60 - 30}}));
    EXPECT_EQ(PlayerDataSet::GetPioneerBuffBonus(), percent);
  }
  // Uses the start left by the last pass of the loop: the base of 200 for stage 9 plus 200 percent
  // makes 600.
  EXPECT_EQ(PlayerDataSet::GetReturnMagicite(9, 0, true), 600 * FreeTierBonus);

  const auto hour = IdleRewardDataSet::CalculateIdleRewardBase(3600, 1, false);
  // One hour at stage 1 comes to 2 magicite a second.
  EXPECT_EQ(hour.magicite, 7200);
  EXPECT_EQ(hour.essence, 9);
  EXPECT_EQ(IdleRewardDataSet::CalculateIdleRewardBase(3600, 100, false).essence, 11);
}

// A newbie's place pays the band that holds it, both of its ends included; past the last band, the open one.
TEST(PlayerDataSet, EachNewbiePlacePaysTheBandThatHoldsItBothEndsIncluded) {
  Session session;
  using Type = NewbieRankingRewardModel::newbieRankingType;
  // The sample bands pay 300 diamonds a share: 10 for the first place, 5 to the tenth, 2 to the hundredth, then 1.
  const std::pair<int, int> shares[] = {{1, 10}, {2, 5}, {10, 5}, {11, 2}, {100, 2}, {101, 1}};
  for (const Type type : {Type::Stage, Type::Hero}) {
    // The places sit on both sides of each edge. Place 10 pays 1500 and place 11 pays 600, so a
    // band that is off by one shows up.
    for (const auto& [rank, share] : shares) {
      const auto row = PlayerDataSet::GetNewbieRankingRewardModelByRank(type, rank);
      ASSERT_TRUE(row) << rank;
      EXPECT_EQ(row->reward_amount_1, 300 * share) << enumName(type) << " place " << rank;
    }
  }
}

TEST(PlayerDataSet, BuffsEndAndASecondLoadLeavesNothingOfTheFirst) {
  Session session;
  // Ends in two seconds, and the clock is stepped by four below. The buff was fetched before that,
  // so its zero afterwards shows that the end is checked when the stat is read.
  PlayerDataSet::SetPlayerBuff(Json::object({{"buff_id", 1}, {"end_at", TimeControl::getCurrentServerTime() + 2}}));
  const auto buff = PlayerDataSet::GetPlayerBuff(1);
  EXPECT_EQ(buff->GetCombatBuffStat(StatType::Atk), 0.5f);
  EXPECT_EQ(buff->GetCombatBuffStat(StatType::Def), 0);
  stepSeconds(4);
  EXPECT_EQ(buff->GetCombatBuffStat(StatType::Atk), 0);
  EXPECT_EQ(PlayerDataSet::GetBuffDesc(3), "Mana +100% and metal +100%");

  // Gives the reload something to undo: the highest stage has to fall back to 1.
  StageDataSet::UpdateMaxStage(40);
  session.loadTables();
  EXPECT_FALSE(PlayerDataSet::GetPlayerBuff(1));
  EXPECT_FALSE(PartyDataSet::GetParty(Party::PartyType::Basic));
  EXPECT_EQ(StageDataSet::maxStage(), 1);
  session.loadPlayer();
  MM::pub(MM::Key::DailyTimerComplete);
  session.settle();
  // Exactly one request after two loads: a handler left over from the first load would have sent a
  // second.
  EXPECT_EQ(session.network().sentTo("idle_reward/page").size(), 1);
}

TEST(StageDataSet, StagesWrapAroundAndMonstersComeInACycle) {
  Session session;
  // A range covers 20 stages and there are 100 ranges, so the table ends at stage 2000. Stage 2001
  // starts again at range 1, 4000 is the end of the second round, and 0 counts as the end of a
  // round.
  for (const auto& [stage, range] : {std::pair{1, 1}, {20, 1}, {21, 2}, {0, 100}, {2001, 1}, {4000, 100}}) {
    EXPECT_EQ(StageDataSet::getStageModel(stage)->id, range) << stage;
  }
  const auto met = mapped(std::array{8, 9, 10, 11},
                          [](int stage) { return StageDataSet::GetStageData(stage)->GetNextMonsterModel()->id; });
  // Three stages in a row bring three different monsters, and the fourth brings the first one
  // back. Their order is left open.
  EXPECT_THAT(std::vector(met.begin(), met.end() - 1), testing::UnorderedElementsAre(1, 2, 3));
  EXPECT_EQ(met.back(), met.front());
  EXPECT_EQ(StageDataSet::GetStageData(10)->stageType(), StageModel::StageType::EliteStage);
  EXPECT_EQ(StageDataSet::GetStageData(11)->stageType(), StageModel::StageType::NormalStage);

  const auto lesson = ContentsDataSet::GetTutorialStageData(29);
  EXPECT_EQ(lesson->GetMonsterInfoList().at(0)->m_level, 29);
  // Works out to about 132554.65. The power of 1.01 is 10 at stage 100.
  EXPECT_NEAR(StageDataSet::GetStageClearMetal(100).toDouble(), 10000 * std::pow(1.01, 10) * 6 * 2, 0.01);
}

TEST(CombatValue, AnUnusableRowGivesTheDefault) {
  const std::tuple<const char*, const char*, int> cases[] = {{"int", "3", 3},    {"float", "4", 4},   {"int", "x", 10},
                                                             {"int", "2.5", 10}, {"string", "3", 10}, {"int", "0", 10}};
  // The row is used when it holds a whole number above zero under a numeric type. Text, a
  // fraction, a zero or the type string gives 10 and a warning. The last case also leaves the
  // default in place for later tests.
  for (const auto& [type, value, cycle] : cases) {
    // Made afresh for each case, so a warning from an earlier row cannot satisfy this one.
    LogCapture log;
    CombatValue::InitCombatValue(
        Json::array({Json::object({{"key", "_BOSS_STAGE_CYCLE"}, {"type", type}, {"value", value}})}));
    EXPECT_EQ(CombatValue::BOSS_STAGE_CYCLE(), cycle) << type << ' ' << value;
    EXPECT_EQ(log.saw("is Invalid int Value"), cycle == 10);
  }
}

TEST(PartyDataSet, SlotsOpenInTheirOwnOrder) {
  Session session;
  EXPECT_EQ(PartyDataSet::GetUnlockSlotCount(), 2);
  Party party;
  party.members.battle = {0, 1001};
  // The one hero stands at index 1. With two slots open nothing counts as empty, and with four
  // open the same party has room.
  EXPECT_FALSE(party.IsEmptyHero(Party::MemberType::Battle));
  // PartySlot4 is counted ahead of PartySlot3: these two give four slots while PartySlot3 is still
  // shut.
  openOnly({ContentsType::PartySlot1, ContentsType::PartySlot4});
  EXPECT_EQ(PartyDataSet::GetUnlockSlotCount(), 4);
  EXPECT_TRUE(party.IsEmptyHero(Party::MemberType::Battle));
  openOnly({ContentsType::PartySlot3});
  EXPECT_EQ(PartyDataSet::GetUnlockSlotCount(), 5);
}

TEST(PartyDataSet, AGuardianStrengthensTheHeroInFrontOfIt) {
  Session session(Account::Veteran);
  const auto unitsOf = [](Party::Members members) {
    // Works on a copy, so the party that the data set holds is not altered before SetParty takes
    // the new one.
    auto party = makeRef<Party>(*PartyDataSet::GetParty(Party::PartyType::Basic));
    party->members = members;
    PartyDataSet::SetParty(party);
    return PartyDataSet::MakeInfoList(Party::PartyType::Basic);
  };
  const auto attackOf = [](const Ref<CombatUnitInfo>& unit) { return unit->GetBaseStat(StatType::Atk); };

  // The unknown hero 99999 is left out, and the others keep their places, with cells counted from
  // 1: index 1 is cell 2 and index 4 is cell 5. The guardian stands at index 0, so hero 1001 is
  // not behind its cover and serves as the plain value below.
  const auto sparse = unitsOf({.battle = {0, 1001, 0, 99999, 1002, 0}, .guardian = {1003}});
  EXPECT_EQ(mapped(sparse, &CombatUnitInfo::cellIdx), (std::vector{sparse[0]->cellIdx, 2, 5}));
  // SetParty also refreshes the party view in the player's info, where the index still counts from
  // 0.
  EXPECT_EQ(PlayerDataSet::GetPlayerInfo()->stagePartyView->heroViewList.at(4)->hero_id, 1002);

  for (const bool isKin : {true, false}) {
    const int guardian =
        firstWhere(HeroDataSet::getHeroModelList(), [&](const auto& hero) {
          return hero->id != 1001 && (hero->attribute == HeroDataSet::getHeroModel(1001)->attribute) == isKin;
        })->id;
    // The guardian's own attack is measured by letting it fight in the same place. A guardian with
    // the hero's attribute passes on 15 percent of it, any other 10.
    const BBNumber bonus = attackOf(unitsOf({.battle = {0, guardian}})[1]) * (isKin ? 0.15 : 0.1);
    const BBNumber guarded = attackOf(unitsOf({.battle = {0, 1001}, .guardian = {0, guardian}})[1]);
    // Compares a ratio with 1, so the tolerance stays relative however large the attack values
    // are.
    EXPECT_NEAR((guarded / (attackOf(sparse[1]) + bonus)).toDouble(), 1, 1e-6) << isKin;
  }
}

TEST(ContentsDataSet, TracksWhatOpensAndWhatWasVisited) {
  Session session;
  using namespace ContentsDataSet;
  EXPECT_TRUE(newOpenContentsList().empty());
  // Of the three, Velkor1 is not listed as new, and only Gacha is special as well. The untracked
  // call after it neither adds to the list nor clears it.
  openOnly({ContentsType::Velkor1, ContentsType::PartySlot1, ContentsType::Gacha}, true);
  openOnly({ContentsType::CaptainPromoteBattle});
  EXPECT_EQ(newOpenContentsList(), (std::vector{ContentsType::PartySlot1, ContentsType::Gacha}));
  EXPECT_EQ(GetNewSpecialContentsOpenList(), std::vector{ContentsType::Gacha});

  EXPECT_TRUE(IsExistContentsNotAccess());
  openOnly({ContentsType::CaptainPromoteBattle, ContentsType::CaptainAwakenBattle});
  // A visit to the awaken battle settles the promote battle too, although that one was never
  // visited itself.
  UpdateWorldmapContentsAccess(ContentsType::CaptainAwakenBattle);
  EXPECT_FALSE(IsExistContentsNotAccess());

  LogCapture log;
  for (const auto type : enumValues<ContentsType>()) {
    EXPECT_NE(GetContentsName(type), "");
    EXPECT_NE(GetLockToastMessage(type), "");
    // The description may be empty, so its text is not checked. The call is there for the warning
    // that a missing entry would log.
    GetContentsDesc(type);
  }
  EXPECT_THAT(log.warnings, testing::IsEmpty());
}

TEST(MailDataSet, KeepsTheNewestFirstAndOnlyTheMailboxLowersTheDot) {
  const auto ids = [] { return mapped(MailDataSet::GetMailList(), &MailView::id); };
  MailDataSet::SetMailList(
      Json::parse(R"([{"id": 1, "type": "Notice", "send_at": 5}, {"id": 2, "send_at": 5}, {"id": 3, "send_at": 9}])"));
  // Sorted by send_at, newest first. Mails 1 and 2 were sent at the same time, and 2 comes before
  // 1.
  EXPECT_EQ(ids(), (std::vector<int64_t>{3, 2, 1}));
  MailDataSet::RemoveMail(MailView::MailViewType::Reward, 2);
  EXPECT_EQ(ids(), (std::vector<int64_t>{3, 1}));
  EXPECT_EQ(MailDataSet::GetDeleteMailList().at(0)->id, 2);

  // The reply of no new mail comes second and must not lower the dot that the first one raised.
  // Only UpdateExistMail with an empty mailbox does that.
  for (const bool exists : {true, false}) MailDataSet::SetExistNewMail(Json::object({{"mail_is_exist", exists}}));
  EXPECT_TRUE(MailDataSet::ExistNewMail());
  MailDataSet::SetMailList({});
  MailDataSet::UpdateExistMail();
  EXPECT_FALSE(MailDataSet::ExistNewMail());
  MailDataSet::SetExistNewMail(Json::object({{"mail_is_exist", false}}));
  EXPECT_FALSE(MailDataSet::ExistNewMail()) << "a reply of no new mail raises no dot";

  MailView mail;
  // Whole units are shown and the rest is dropped: 77 hours are three days and five hours, and 150
  // minutes are two and a half hours. Below two hours the text no longer changes.
  for (const auto& [minutes, text] :
       {std::pair{77 * 60, "3d left"}, {150, "2h left"}, {100, "Under two hours left"}, {20, "Under two hours left"}}) {
    mail.expire_at = TimeControl::getCurrentServerTime() + minutes * 60;
    EXPECT_EQ(mail.getRemainTimeStr(), text);
  }
}

TEST(ItemBoxes, ConditionsChooseFromThePools) {
  Session session;
  const auto offered = PickItemDataSet::GetHeroConditionModel(1)->GetHeroModelList();
  ASSERT_FALSE(offered.empty());
  EXPECT_THAT(mapped(offered, &HeroModel::base_grade), testing::Each(3));
  EXPECT_TRUE(std::ranges::is_sorted(mapped(offered, &HeroModel::attribute)));
  EXPECT_EQ(PickItemDataSet::GetEquipConditionModel(1)->GetEquipmentDataList().size(),
            HeroDataSet::getHeroModelList().size());

  const auto box = RandomItemDataSet::GetHeroConditionModel(1);
  const auto rates = box->GetRateDic();
  // The rate of a grade is shared out among its heroes, so the rates of the grade 3 heroes must
  // add up to it again. The sum is of floats, hence the tolerance.
  float bestGrade = 0;
  for (const auto& hero : offered) bestGrade += rates.at(hero->id);
  EXPECT_NEAR(bestGrade, box->GetGradeRate(3), 1e-6);
  // The rates keep the order in which the heroes are offered.
  EXPECT_EQ(rates.front().first, offered.front()->id);
  EXPECT_EQ(RandomHeroConditionModel().GetGradeRate(1), 0);
}

TEST(TestUnitData, ReadsALine) {
  // Commas part the sections, a bar ends a section's name, and spaces part its key:value pairs. A
  // key that is not given, such as awake, reads as 0, and a section without a field of its own can
  // still be read through GetIntValue.
  const TestUnitData hero("hero|id:1021 level:30 grade:3,armor|tier:2,pet|age:4", GroupType::enemy_player);
  EXPECT_EQ(std::tie(hero.modelId, hero.level, hero.grade, hero.awake, hero.armorTier), std::tuple(1021, 30, 3, 0, 2));
  EXPECT_EQ(hero.unitType, UnitType::enemy_hero);
  EXPECT_EQ(hero.GetIntValue("pet", "age"), 4);
  EXPECT_THROW(TestUnitData("captain|level:3", GroupType::player), Error);
}

TEST(ContentsDataSet, ADraftOfTheScriptReplacesItsTable) {
  const ExtraAssets assets;
  // A line of notes comes first, then the column names, their types and the rows. The Windows line
  // ends and the quotes around the text must not end up in the values.
  assets.write("csv/draft.tsv", "notes\r\nid*\tdirection_type\ttime\r\nint\ttext\tfloat\r\n4\t\"Shout\"\t0.5\r\n");
  ContentsDataSet::loadDialogueDirectionModel("draft");
  // The failed load throws and leaves the draft in place, as the two lookups after it show.
  EXPECT_THROW(ContentsDataSet::loadDialogueDirectionModel("missing"), Error);
  EXPECT_EQ(ContentsDataSet::getDirectionModel(4)->directionType, DialogueDirectionModel::DirectionType::Shout);
  EXPECT_EQ(ContentsDataSet::getDirectionModel(4)->time, 0.5f);
}

TEST(PlayerRecords, TowerTicketsAndReferralTiers) {
  Session session;
  PlayerTower tower;
  tower.try_count = 1;
  EXPECT_EQ(tower.getBonusStr(), "115%");
  // With 7 tickets the wait is the 100 seconds to the next one plus 3600 for the rest. A full
  // stock of 10 waits for nothing, even with an update still ahead, and an update time already
  // passed gives 0 rather than a negative wait.
  for (const auto& [tickets, untilNext, untilFull] : {std::tuple{7, 100, 3700}, {10, 100, 0}, {7, -5, 0}}) {
    tower.ticket_count = tickets;
    tower.ticket_update_at = TimeControl::getCurrentServerTime() + untilNext;
    EXPECT_NEAR(tower.getMaxTicketTick(), untilFull, 1);
  }

  const int secondTier = RefferalDataSet::getRefferalConstModel()->tiers[1].reward_refferal_count;
  // The first reward is already taken, so one referral short of the second tier there is nothing
  // to receive, and reaching the count exactly is enough.
  for (const int referred : {secondTier - 1, secondTier}) {
    const auto player =
        Bean::makeBean<PlayerRefferal>(Json::object({{"total_refferal_count", referred}, {"reward_recv1", true}}));
    EXPECT_EQ(player->ableReceiveReward(), referred == secondTier);
  }
}

TEST(RefferalDataSet, ATableWithoutConstantsKeepsTheOldOnes) {
  Session session;
  const auto constants = RefferalDataSet::getRefferalConstModel();
  RefferalDataSet::setPlayerRefferal(Json::parse(R"({"player_refferal": {"total_refferal_count": 1}})"));
  // The set has no constants in it, so the loaded ones stay, but the player's own referral record
  // is still cleared.
  RefferalDataSet::InitModel(Json::parse(R"({"refferal_model_set": {}})"));
  EXPECT_EQ(RefferalDataSet::getRefferalConstModel(), constants);
  EXPECT_FALSE(RefferalDataSet::getPlayerRefferal());
}

TEST(StageDataSet, AShorterTableWrapsAtItsOwnEnd) {
  Session session;
  Json table = sandbox::Content::sample().download("stage");
  table.edit("stage_data_set").edit("stage_model").editElements().resize(3);
  StageDataSet::initModel(table);
  // The end is read from the shortened table. With twenty stages to a range it is 60, and stage
  // 120 falls on range 3 again, where a wrap fixed at the full table's length would look for a
  // range that is gone.
  const int end = StageDataSet::GetStageModelById(3)->end_idx;
  EXPECT_EQ(StageDataSet::getStageModel(2 * end)->id, 3);
}

TEST(PartyDataSet, AHeroTakenIntoThePartyLeavesItsFacility) {
  Session session;
  // The order matters: the hero has to be placed in the kitchen first for the row with hero1 at 0
  // to take it out.
  for (const int heroId : {1001, 0}) {
    const Json kitchen = Json::object({{"facility_type", "Kitchen"}, {"level", 1}, {"hero1", heroId}});
    PartyDataSet::AfterChangePartyMember({}, {}, Json::array({kitchen}));
    EXPECT_EQ(FacilityDataSet::GetHeroFacilityInfo(1001) == Morvek::FacilityType::Kitchen, heroId != 0);
  }
}

TEST(PartyDataSet, ATableCannotAskForMorePresetsThanMemoryHolds) {
  const LogCapture log;
  PartyDataSet::InitModel(Json::parse(R"({"party_model_set": {"party_const": {"preset_count": 2147483647}}})"));
  // The count is capped at 100 with a warning before the list is built. Loading a smaller table
  // afterwards shrinks the list to 3.
  EXPECT_EQ(PartyDataSet::GetPresetList().size(), 100u);
  EXPECT_TRUE(log.saw("too many"));
  PartyDataSet::InitModel(Json::parse(R"({"party_model_set": {"party_const": {"preset_count": 3}}})"));
  EXPECT_EQ(PartyDataSet::GetPresetList().size(), 3u);
}

TEST(MailDataSet, ARemovedMailIsLoggedByItsIdAlone) {
  std::string log;
  const auto previous = engine::Console::redirect([&](auto, std::string_view line) { log += line; });
  MailDataSet::SetMailList(Json::parse(R"([{"id": 4711, "title": "secret", "content": "secret"}])"));
  MailDataSet::RemoveMail(MailView::MailViewType::Reward, 4711);
  // Put back before the check, because the handler holds a reference to the local log and must not
  // outlive it.
  engine::Console::redirect(previous);
  EXPECT_THAT(log, testing::AllOf(testing::HasSubstr("4711"), testing::Not(testing::HasSubstr("secret"))));
}

}  // namespace

TEST(ContentsDataSet, StoryLookupsOfWhatIsMissingAnswerEmpty) {
  ContentsDataSet::initModel(Json::parse(R"({"contents_model_set": {"model": [],
      "tutorial": [{"id": 1, "stage": 0}, {"id": 2, "stage": 7}], "tutorial_dialogue": [], "tutorial_stage": [],
      "cutscene": [{"id": 3, "stage": 0}, {"id": 12, "stage": 1200}],
      "cutscene_dialogue": [
        {"chapter": 12, "id": 1, "speaker_pos_type": "Left", "content_type": "Dialogue"},
        {"chapter": 12, "id": 2, "speaker_pos_type": "Right", "content_type": "Select"},
        {"chapter": 12, "id": 2, "speaker_pos_type": "Left", "content_type": "Narration"}],
      "cutscene_dialogue_select": [{"chapter": 12, "dialogue_id": 2, "id": 1, "next_dialogue_id": 5},
        {"chapter": 12, "dialogue_id": 1, "id": 1}, {"chapter": 12, "dialogue_id": 2, "id": 1, "next_dialogue_id": 6}],
      "cutscene_dialogue_direction": [],
      "help": [{"id": 4}, {"id": 5, "banner_img": "own.png"}],
      "external_source": [{"id": 6, "language": "en", "link": "a"}, {"id": 6, "language": "de", "link": "b"}]}})"));
  using namespace ContentsDataSet;
  ContentsDataSet::SetPlayerContents(Json::object({{"cutscene_id", 12}, {"cutscene_list", "10001"}}), false);
  // Cutscene 12 is the player's current one and can be replayed, and 13 lies beyond it. 10001 is
  // allowed because cutscene_list names it, while its neighbour 10000 is not listed.
  for (const auto& [id, replayable] : {std::pair(12, true), {13, false}, {10000, false}, {10001, true}})
    EXPECT_EQ(CanReplayCutscene(id), replayable) << id;

  EXPECT_TRUE(IsTutorialStage(7));
  EXPECT_FALSE(IsTutorialStage(0)) << "a tutorial without a stage";
  EXPECT_TRUE(GetTutorialDialogueList(2).empty());
  EXPECT_EQ(GetCutsceneDesc(3), "");
  EXPECT_EQ(GetCutsceneDialogueModel(12, 2)->contentType, DialogueModel::ContentType::Select) << "the first of two";
  // The list keeps both rows that share id 2, while the lookup by id above stops at the first.
  EXPECT_EQ(GetCutsceneDialogueModelList(12).size(), 3u);
  // The choices of dialogue 2 come in table order although they share an id, and the choice that
  // belongs to dialogue 1 is left out.
  EXPECT_EQ(mapped(GetCutsceneSelectModelList(12, 2), &DialogueSelectModel::next_dialogue_id), (std::vector{5, 6}));
  EXPECT_FALSE(GetCutsceneDialogueModel(12, 9));
  EXPECT_FALSE(GetCutsceneDialogueModel(3, 1));
  EXPECT_TRUE(GetCutsceneSelectModelList(3, 1).empty());

  // Without a banner_img the file name is made from the help id.
  EXPECT_TRUE(GetHelpImg(4).ends_with("/ingame_help_banner_4.png"));
  EXPECT_TRUE(GetHelpImg(5).ends_with("/own.png"));
  const auto links = GetExternalSourceDic(6);
  // The languages keep the order of the table; sorting them would put de first.
  EXPECT_EQ(keysOf(links), (std::vector<std::string>{"en", "de"}));
  EXPECT_EQ(links.at("de"), "b");
  EXPECT_TRUE(GetExternalSourceDic(7).empty());
}

TEST(PartyDataSet, ThePartyBonusGrowsByFivePercentForEachEnhancement) {
  const std::pair<int, std::string_view> cases[] = {{0, "100"}, {1, "105"}, {10, "162.89"}, {35, "551.6"}};
  // The growth compounds: ten enhancements give 100 x 1.05^10 = 162.89, where adding five points
  // each time would give 150. At most two decimals are shown and a closing zero is dropped, so
  // 551.60 reads 551.6.
  for (const auto& [enhancements, shown] : cases) {
    EXPECT_EQ(PartyDataSet::GetPartyEnhanceEffectValue(enhancements).toSimpleString(0, 2), shown) << enhancements;
  }
}
