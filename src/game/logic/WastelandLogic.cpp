/*
 * Runs the wasteland requests: the page, the start and end of a battle, and the upgrade of parts.
 * BattleStart stores the battle id and empties the reward list, and the reply to BattleEnd fills
 * that list again. Callbacks wait in slots, except the failure callback of BattleEnd, which
 * travels with its request.
 */
#include "game/logic/WastelandLogic.h"

#include "base/Containers.h"
#include "game/data/Bean.h"
#include "game/data/feature/FeatureData.h"
#include "game/data/feature/FeatureTypeManager.h"
#include "game/data/wasteland/PlayerWasteland.h"
#include "game/data/wasteland/VelkorParts.h"
#include "game/data_set/RankingDataSet.h"
#include "game/data_set/WastelandDataSet.h"
#include "game/logic/Operation.h"
#include "game/reward/ResultItemUtil.h"

namespace WastelandLogic {
namespace {

using namespace Operation;

struct Slots {
  Callback<> _pageCb, _battleStartCb, _battleStartFailCb, _battleEndCb;
  Callback<bool> _upgradeVelkorPartsCb;
} slots;

void AfterBattleEnd(const Response& res) {
  WastelandDataSet::SetPlayerWasteland(res.json[PlayerWasteland::KEY]);
  WastelandDataSet::SetPlayerWastelandParty(res.json[PlayerWastelandParty::KEY]);
  // The merged rewards are stored before the callback below runs, so a result screen opened by it
  // can read them from the data set.
  WastelandDataSet::SetRewardList(
      ResultItemUtil::MergeResultItemList(applyResult(res, ResultItemUtil::setResultItemAndGetAcquireList)));
  slots._battleEndCb();
}

void AfterUpgradeVelkorParts(const Response& res) {
  const auto after = Bean::makeBean<VelkorParts>(res.json[VelkorParts::KEY]);
  // Looked up before the new record is stored, since the level comparison at the end needs the old
  // one.
  const auto before = WastelandDataSet::GetVelkorParts(after->velkor_parts_id);
  WastelandDataSet::SetVelkorParts(res.json[VelkorParts::KEY]);
  // This reply has the mission block first, then the parts' new figures, then the costs.
  const auto figures = [&] {
    // The lambda refers to the reply by reference, so it has to run before this handler returns.
    FeatureTypeManager::addFeatureData(FeatureData::FeatureListType::VelkorParts,
                                       res.json["velkor_parts_feature_data"]);
  };
  applyResult(res, {.between = figures, .missionsFirst = true});
  // A rise from level 3 to 4 gives true, and staying at 3 gives false. A part with no earlier
  // record counts as risen.
  finish(slots._upgradeVelkorPartsCb, !before || before->level < after->level);
}

}  // namespace

void Page(Callback<> cb) {
  slots._pageCb = std::move(cb);
  send("wasteland/page", {}, [](const Response& res) {
    WastelandDataSet::SetPlayerWasteland(res.json[PlayerWasteland::KEY]);
    RankingDataSet::setMyRankingWasteland(res.json["rank_wasteland_player"]);
    RankingDataSet::setRankingWastelandList(res.json["rank_wasteland_all"]);
    finish(slots._pageCb);
  });
}

void BattleStart(Callback<> cb, Callback<> failCb) {
  slots._battleStartCb = std::move(cb);
  slots._battleStartFailCb = std::move(failCb);
  send("wasteland/battle_start", {},
       [](const Response& res) {
         WastelandDataSet::SetPlayerWasteland(res.json[PlayerWasteland::KEY]);
         WastelandDataSet::SetBattleId(res.json["wasteland_battle_id"].asInt());
         // Clears the rewards of the battle before, which would otherwise still be there while
         // this one is fought.
         WastelandDataSet::SetRewardList({});
         slots._battleStartCb();
       },
       {.background = true, .onFailure = [](const Response&) { slots._battleStartFailCb(); }});
}

void BattleEnd(int battleId, const Run& run, Callback<> cb, Callback<> failCb) {
  slots._battleEndCb = std::move(cb);
  Form form{{"level", run.level}, {"battle_id", battleId}};
  // The names count from 1 and the array from 0: slotDamage[0] goes out as damage_1 and
  // slotDamage[5] as damage_6. A slot without damage is sent too.
  for (int slot = 0; slot < countOf(run.slotDamage); ++slot)
    form.set(fmt::format("damage_{}", slot + 1), run.slotDamage[slot]);
  form.set({{"best_damage_hero_id", run.bestDamageHeroId},
            {"best_damage", run.bestDamage},
            {"captain_damage", run.captainDamage}});
  send("wasteland/battle_end", form, AfterBattleEnd, {.background = true, .afterFailure = std::move(failCb)});
}

void UpgradeVelkorParts(int velkorPartsId, Callback<bool> cb) {
  slots._upgradeVelkorPartsCb = std::move(cb);
  send("wasteland/upgrade_velkor_parts", {{"velkor_parts_id", velkorPartsId}}, AfterUpgradeVelkorParts);
}

}  // namespace WastelandLogic
