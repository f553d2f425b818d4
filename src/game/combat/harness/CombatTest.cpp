/*
 * Starts trial battles from stage numbers, a monster prefab or text descriptions of two players,
 * and can replace the captain's trait levels. For a PvP trial each text becomes a TestPlayerData,
 * whose heroes become the unit lists handed to the arena state. The trait part works on its own:
 * it hangs a lookup into PlayerCaptainTrait that reads the editable list kept here.
 */
#include "game/combat/harness/CombatTest.h"

#include "base/Text.h"
#include "engine/assets/Assets.h"
#include "game/combat/flow/CombatArenaState.h"
#include "game/combat/flow/CombatMain.h"
#include "game/combat/flow/CombatStageState.h"
#include "game/combat/rules/CombatGroup.h"
#include "game/combat/rules/CombatUnit.h"
#include "game/data/captain/CaptainCombatData.h"
#include "game/data/captain/CaptainTraits.h"
#include "game/data/captain/PlayerCaptain.h"
#include "game/data/captain/PlayerCaptainPreset.h"
#include "game/data/hero/Hero.h"
#include "game/data_set/ArenaDataSet.h"
#include "game/data_set/CaptainDataSet.h"
#include "game/data_set/PlayerDataSet.h"

TestPlayerData::TestPlayerData(std::string_view description, GroupType groupType) {
  for (const auto& line : text::split(description, "\n", text::Empty::Skip)) {
    // Each line has its own try, so a bad one is logged and the rest are still read.
    try {
      TestUnitData unit(std::string(text::trim(line)), groupType);
      // The key decides what a line is: "captain" is looked for first, and a line with neither key
      // is ignored. A later captain replaces an earlier one.
      if (unit.dataDict.contains("captain")) {
        m_playerCaptain = makeRef<PlayerCaptain>(unit);
      } else if (unit.dataDict.contains("hero")) {
        m_heroDataList.push_back(std::move(unit));
      }
    } catch (const Error& fault) {
      Log::w(fault.what());
    }
  }
  if (groupType != GroupType::enemy_player) return;
  const auto heroes =
      mapped(filtered(m_heroDataList, &TestUnitData::modelId), [](const auto& unit) { return makeRef<Hero>(unit); });
  // Without a captain line the opponent gets a default captain, so the arena is not handed a null
  // one.
  ArenaDataSet::SetTestBattleEnemyInfo(m_playerCaptain ? m_playerCaptain : makeRef<PlayerCaptain>(), heroes);
}

RefList<CombatUnitInfo> TestPlayerData::MakeInfoList() const {
  if (!m_playerCaptain) Log::w("player captain is null. checkthisout");
  const int captainGrade = m_playerCaptain ? m_playerCaptain->grade : 1;
  RefList<CombatUnitInfo> units;
  int cellIdx = 0;
  for (const auto& hero : m_heroDataList) {
    // Counted before the check, so a hero with model 0 leaves its cell empty: models 5, 0 and 7
    // land in cells 1 and 3.
    ++cellIdx;
    if (hero.modelId != 0) units.push_back(CombatUnitInfo::ofTestHero(hero, captainGrade, cellIdx));
  }
  return units;
}

namespace CombatTest {
namespace {

RefList<CombatUnitInfo> MakePlayerData(int playerIdx, GroupType side) {
  const auto description = engine::Assets::read(fmt::format("dev/pvp_player_data_{:02}.txt", playerIdx));
  return TestPlayerData(description.value(), side).MakeInfoList();
}

}  // namespace

void StartStageTest(int stageIdx) {
  if (stageIdx <= 0) return Log::w("Test Stage idx is 0.");
  CombatStageState::get().StartStage(stageIdx, false);
}

void StartMonsterTest(std::string monsterPrefab, int stageIdx) {
  if (monsterPrefab.empty()) return Log::w("Prefab is NULL!!");
  CombatStageState::get().StartMonsterViewTest(std::move(monsterPrefab),
                                               stageIdx > 0 ? stageIdx : CombatMain::m_curStageIdx());
}

void StartPvpTest() {
  const auto players = MakePlayerData(1, GroupType::player);
  // Building this side also registers it as the arena's opponent, so it has to happen before the
  // state changes.
  const auto opponents = MakePlayerData(2, GroupType::enemy_player);
  CombatMain::instance->changeFSMState(GameMode::Arena, CombatArenaState::MakeTestParam(players, opponents));
  Log::i("Start PVP Test");
}

engine::Routine TestHit(int testCount) {
  for (int round = 0; round < testCount; ++round) {
    // Both groups are asked again each round, so units that have died drop out, and the trial ends
    // early once no ally is left.
    const auto allies = CombatMain::instance->m_playerGroup->GetAliveUnitList();
    if (allies.empty()) co_return;
    for (const auto& target : CombatMain::instance->m_enemyGroup->GetAliveUnitList()) {
      CombatAttackInfo(*allies.front(), *target, CombatUnit::EffectType::Attack, 1, false).ExecAction();
    }
    co_await engine::seconds(0.1);
  }
}

}  // namespace CombatTest

namespace CaptainTraitTest {
namespace {

// GetTestTraitLevel searches this list at each call, so a level edited through traitDataList
// counts from the next lookup.
std::vector<TraitData> traits;

int GetTestTraitLevel(int id) {
  const auto found = std::ranges::find(traits, id, &TraitData::id);
  if (found != traits.end()) return found->level;
  Log::w(fmt::format("{} is invalid trait ID!!", id));
  return 0;
}

}  // namespace

bool testState() { return bool(PlayerCaptainTrait::testLevel); }
std::vector<TraitData>& traitDataList() { return traits; }

void TestEnable(bool flag) {
  // Cleared when switching off as well, so edited levels do not survive into the next trial.
  traits.clear();
  PlayerCaptainTrait::testLevel = flag ? GetTestTraitLevel : nullptr;
  if (!flag) return;
  const int presetId = PlayerDataSet::captainCombatData()->PlayerPreset->preset_id;
  for (const auto& model : CaptainDataSet::GetCaptainTraitModelList()) {
    const auto learned = CaptainDataSet::GetPlayerTrait(presetId, model->id);
    // Traits not yet learned are listed at level 0, so every model can be edited and its lookup
    // finds an entry.
    traits.push_back({model->id, learned ? learned->level : 0});
  }
}

}  // namespace CaptainTraitTest
