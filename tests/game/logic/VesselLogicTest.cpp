/*
 * Checks the requests of the vessel: the velkor itself, its components, the laboratory, the
 * training and the facilities, and then the loop that picks components by itself. The first test
 * sends its rows through one session and afterwards reads the data sets for what the replies left.
 * The AutoPick tests set the number of boxes, start the loop and step the clock, counting requests
 * to tell whether one loop runs, waits or has ended.
 */
#include "game/data/velkor/PlayerFacility.h"
#include "game/data/velkor/PlayerLaboratory.h"
#include "game/data/velkor/PlayerTraining.h"
#include "game/data/velkor/PlayerVelkor.h"
#include "game/data_set/FacilityDataSet.h"
#include "game/data_set/LaboratoryDataSet.h"
#include "game/data_set/TrainingDataSet.h"
#include "game/data_set/VelkorComponentDataSet.h"
#include "game/data_set/VelkorDataSet.h"
#include "game/logic/FacilityLogic.h"
#include "game/logic/LaboratoryLogic.h"
#include "game/logic/TrainingLogic.h"
#include "game/logic/VelkorComponentLogic.h"
#include "game/logic/VelkorLogic.h"
#include "support/Session.h"
#include "util/Lock.h"

namespace {

using Morvek::FacilityType;

constexpr auto AutoPickPath = "velkor_component/auto_pick";

TEST(VesselOperations, SurviveFailuresAndApplyReplies) {
  Session session(Account::Veteran);
  // Used by the complete and cancel rows of both laboratory and training. It sets velkor 2 and
  // puts both entries at level 1, which are the values checked at the end.
  const auto vessel = R"({"player_velkor": {"velkor_id": 2, "have_velkor_list": "1 2"},
                          "player_laboratory": {"id": 1, "level": 1}, "player_training": {"id": 1, "level": 1}})";
  checkOperations(
      session,
      {
          {"velkor/page", [] { VelkorLogic::Page({}); }, ""},
          {"velkor/change", [] { VelkorLogic::Change(2, {}); }, ""},
          {"velkor_component/pick", [] { VelkorComponentLogic::Pick({}); }, ""},
          {"velkor_component/pick", [] { VelkorComponentLogic::Pick({}); }, ""},
          {"velkor_component/sell_component_temp", [] { VelkorComponentLogic::SellComponentTemp({}); }, ""},
          {"velkor_component/pick", [] { VelkorComponentLogic::Pick({}); }, R"({"velkor_component_temp": {"id": 7}})"},
          {"velkor_component/select", [] { VelkorComponentLogic::Select(7, true, {}); },
           R"({"velkor_component": {"id": 7, "type": "Gear", "velkor_component_id": 3}})"},
          {"velkor_component/level_up", [] { VelkorComponentLogic::LevelUp({}); }, ""},
          {"laboratory/level_up", [] { LaboratoryLogic::levelUp(1, {}); }, ""},
          {"laboratory/complete", [] { LaboratoryLogic::complete({}); }, vessel},
          {"laboratory/complete_cash", [] { LaboratoryLogic::completeCash({}); }, ""},
          {"laboratory/cancel", [] { LaboratoryLogic::cancel({}); }, vessel},
          {"training/level_up", [] { TrainingLogic::levelUp(1, {}); }, ""},
          {"training/complete", [] { TrainingLogic::complete({}); }, vessel},
          {"training/complete_cash", [] { TrainingLogic::completeCash({}); }, ""},
          {"training/cancel", [] { TrainingLogic::cancel({}); }, vessel},
          {"facility/level_up", [] { FacilityLogic::levelUp(FacilityType::Bridge, {}); }, ""},
          {"facility/set_hero", [] { FacilityLogic::setHero(FacilityType::SteelMill, 0, 1002, {}); }, ""},
      });
  // The 0 and 1002 must arrive in this order, as the first and second hero of the facility; the
  // next line then finds the facility from the hero.
  EXPECT_EQ(session.lastFields("facility/set_hero"), "facility_type=SteelMill hero_id_1=0 hero_id_2=1002");
  EXPECT_EQ(FacilityDataSet::GetHeroFacilityInfo(1002), FacilityType::SteelMill);
  // Gear is the type in the scripted reply to the selection, so it must have moved from that reply
  // into the data set.
  EXPECT_TRUE(VelkorComponentDataSet::IsExist(VelkorComponentType::Gear));
  EXPECT_EQ(VelkorComponentDataSet::GetPlayerComponent()->level, 2);
  // The third pick left a component with id 7 waiting, and selecting 7 must take it out of the
  // waiting place.
  EXPECT_FALSE(VelkorComponentDataSet::IsExistTemp());
  EXPECT_EQ(LaboratoryDataSet::getPlayerLaboratory(1)->level, 1);
  EXPECT_EQ(TrainingDataSet::getPlayerTraining(1)->level, 1);
  EXPECT_EQ(FacilityDataSet::GetFacility(FacilityType::Bridge)->level, 2);
  EXPECT_EQ(VelkorDataSet::playerVelkor()->velkor_id, 2);
  EXPECT_FALSE(VelkorDataSet::playerVelkor()->IsLaboratoryLeveling());
}

class AutoPick : public testing::Test {
 protected:
  static bool& isOn() { return VelkorComponentDataSet::autoPick().IsAutoPick; }
  // The boxes and the flag are set before the call, since the loop goes by both. It may be called
  // again while an earlier loop is still waiting, which the first test does.
  static void start(int boxes) {
    VelkorComponentDataSet::SetPlayerComponent(Json::object({{"box", boxes}}));
    isOn() = true;
    VelkorComponentLogic::AutoPick();
  }
  int picks() { return countOf(session.network().sentTo(AutoPickPath)); }

  Session session;
};

TEST_F(AutoPick, RunsOneLoopUntilTheBoxesAreGone) {
  // Two replies with different ids are queued on one path, so that the two picks bring two
  // separate components.
  for (const int id : {1, 2})
    session.script(AutoPickPath, fmt::format(R"({{"velkor_component_temp": [{{"id": {}}}]}})", id));
  start(2);
  stepSeconds(1);
  // The flag goes off and start() turns it on again before the waiting loop has woken. That loop
  // must carry on alone: still one pick after half a second, and two after one second more.
  isOn() = false;
  start(1);
  stepSeconds(0.5);
  EXPECT_EQ(picks(), 1) << "restarting within the pause starts no second loop";
  stepSeconds(1);
  EXPECT_EQ(VelkorComponentDataSet::GetComponentTempList().size(), 2u);

  // With no boxes the loop must send nothing, so the total stays at 2, and it must also turn its
  // own flag off.
  start(0);
  stepSeconds(4);
  EXPECT_EQ(picks(), 2);
  EXPECT_FALSE(isOn());
}

TEST_F(AutoPick, EndsWhenARequestFails) {
  session.network().fail(AutoPickPath, 406);
  start(5);
  stepSeconds(5);
  // Five boxes and five seconds would allow several picks, so a single one shows that the failure
  // ended the loop. The flag and the lock must both be released, or a later start could be held
  // back.
  EXPECT_EQ(picks(), 1);
  EXPECT_FALSE(isOn());
  EXPECT_FALSE(Lock::onLock(Lock::Key::VelkorComponentAuto));
}

}  // namespace
