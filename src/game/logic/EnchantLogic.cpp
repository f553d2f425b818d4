#include "game/logic/EnchantLogic.h"

#include <algorithm>
#include <numeric>
#include <optional>

#include "base/Containers.h"
#include "base/Text.h"
#include "engine/core/Routine.h"
#include "game/combat/flow/CombatMain.h"
#include "game/data/contents/ContentsModel.h"
#include "game/data/feature/FeatureTypeManager.h"
#include "game/data/mission/MissionModel.h"
#include "game/data/mission/PlayerMission.h"
#include "game/data_set/MissionDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/AutoLoop.h"
#include "game/logic/EngineCoreLogic.h"
#include "game/scene/GameMain.h"
#include "util/Locale.h"
#include "util/MM.h"
#include "util/ZUtil.h"

namespace EnchantLogic {
namespace {

using Objective = MissionModel::Objective;

constexpr double AutoInterval = 0.02;

engine::Routine autoLevelUpEnumerator();

struct State {
  OrderedMap<Role, BBNumber> lastCalcStatDict;
  AutoLoop loop{"enchant_auto_level_up", ContentsModel::ContentsType::AutoEnchant, autoLevelUpEnumerator};
  engine::RoutineHandle pendingSave;
} state;

BBNumber rounded(BBNumber value) {
  value.gameRounding();
  return value;
}

BBNumber discounted(BBNumber cost) {
  return rounded(FeatureTypeManager::getResultValue(FeatureType::DecEnchantCost, cost));
}
BBNumber baseCostAt(int level) { return 100 + BBNumber::Pow(1.13f, level - 1); }
BBNumber costAt(int level) { return discounted(rounded(baseCostAt(level))); }

engine::Routine AutoSave() {
  co_await engine::seconds(1);
  PlayerDataSet::SaveData(true);
}

/// What the server counts of the enchant levels for an objective, reckoned here from `levels` of the four roles; none
/// for an objective that counts no levels.
std::optional<int64_t> countedFor(Objective objective, const std::array<int, ENCHANT_TYPE_LIST.size()>& levels) {
  using enum Objective;
  if (objective == EnchantMaxLevel) return std::ranges::max(levels);
  if (objective == EnchantTotal) return std::accumulate(levels.begin(), levels.end(), int64_t{0});
  constexpr std::array Objectives{EnchantTanker, EnchantMeleeDealer, EnchantRangeDealer, EnchantSupporter};
  const auto found = std::ranges::find(Objectives, objective);
  if (found == Objectives.end()) return std::nullopt;
  return levels[found - Objectives.begin()];
}

/// The guide's open step when it counts enchant levels and can not yet be claimed, with what the four roles count
/// towards it, or with `role` at `levelBefore` in place of its level.
std::optional<std::pair<Ref<GuideModel>, int64_t>> openEnchantStep(
    std::optional<std::pair<Role, int>> levelBefore = {}) {
  const auto manager = MissionDataSet::playerMissionManager();
  const auto step = manager ? manager->getGuideModel() : nullptr;
  if (!step || manager->CanClearGuide()) return std::nullopt;
  std::array<int, ENCHANT_TYPE_LIST.size()> levels{};
  std::ranges::transform(ENCHANT_TYPE_LIST, levels.begin(), getEnchantLevel);
  if (levelBefore)
    levels[std::ranges::find(ENCHANT_TYPE_LIST, levelBefore->first) - ENCHANT_TYPE_LIST.begin()] = levelBefore->second;
  const auto counted = countedFor(step->objective, levels);
  if (!counted) return std::nullopt;
  return std::pair(step, *counted);
}

/// Whether raising the role from `levelBefore` met the goal of the guide's open step, which the server's count must
/// then learn at once: the guide would otherwise read short of it until the next sync, long after the page showed it.
bool meetsGuideGoal(Role role, int levelBefore) {
  const auto after = openEnchantStep();
  const auto before = openEnchantStep(std::pair(role, levelBefore));
  return after && before && before->second < after->first->objective_value &&
         after->second >= after->first->objective_value;
}

/// A young account syncs often, since its guide missions count enchant levels.
void saveAtMilestones(int levelBefore, int level) {
  const int accountLevel = PlayerDataSet::player()->level;
  const bool isSeasoned = accountLevel >= 6;
  const int spacing = isSeasoned ? 50 : accountLevel >= 3 ? 30 : 5;
  if (level / spacing == levelBefore / spacing) return;
  if (!isSeasoned || !isAutoLevelUp()) {
    PlayerDataSet::SaveData(true);
  } else if (!state.pendingSave.isRunning()) {
    state.pendingSave = GameMain::startRoutine(AutoSave());
  }
}

void raiseCheapestRole() {
  const Role role = std::ranges::min(ENCHANT_TYPE_LIST, std::less{}, getLevelUpCost);
  if (getLevelUpCost(role) > PlayerDataSet::playerResource()->mana()) return;
  const BBNumber before = GetEnchantStat(role);
  levelUp(role, 1);
  MM::pub(MM::Key::EnchantAuto, role, before);
}

engine::Routine autoLevelUpEnumerator() {
  while (true) {
    co_await engine::seconds(AutoInterval);
    if (!EngineCoreLogic::isManaReserved()) raiseCheapestRole();
  }
}

}  // namespace

bool isEnchantType(Role role) { return contains(ENCHANT_TYPE_LIST, role); }

int getEnchantLevel(Role role) {
  return isEnchantType(role) ? PlayerDataSet::playerStageInfo()->getEnchantLevel(role) : 0;
}

BBNumber CalcStatValue(Role role, int level) {
  if (level == 0) level = getEnchantLevel(role);
  const int leaps = level / 50;
  const int greatLeaps = level / 100 + level / 200 + level / 250 + level / 400;
  const BBNumber growth = BBNumber::Pow(1.2f, leaps) * BBNumber::Pow(1.19f, greatLeaps);
  return (growth * (5 * (level % 50) + 1250) - 1250) * 0.01f;
}

void InitEnchantStat() {
  for (Role role : ENCHANT_TYPE_LIST) state.lastCalcStatDict[role] = CalcStatValue(role);
}

BBNumber GetEnchantStat(Role role) {
  return CombatMain::IsStageMode() || CombatMain::IsBossMode() ? valueOr(state.lastCalcStatDict, role) : BBNumber::Zero;
}

BBNumber getLevelUpCost(Role role) { return costAt(getEnchantLevel(role)); }

BBNumber getAnyLevelUpCost(Role role, int step) {
  const int level = getEnchantLevel(role);
  BBNumber sum;
  for (int i = 0; i < step; ++i) sum = rounded(sum + baseCostAt(level + i));
  return discounted(sum);
}

void levelUp(Role role, int addValue, Callback<> cb) {
  if (!isEnchantType(role)) return;
  const auto resource = PlayerDataSet::playerResource();
  const int before = getEnchantLevel(role);
  int level = before;
  BBNumber total;
  for (int i = 0; i < addValue && total + costAt(level) <= resource->mana(); ++i) total += costAt(level++);

  resource->addMana(-total);
  PlayerDataSet::playerStageInfo()->setEnchantLevel(role, level);
  state.lastCalcStatDict[role] = CalcStatValue(role);
  meetsGuideGoal(role, before) ? PlayerDataSet::SaveData(true) : saveAtMilestones(before, level);
  cb();
}

void reportForGuide() {
  const auto open = openEnchantStep();
  if (open && open->second >= open->first->objective_value) PlayerDataSet::SaveData(true);
}

bool isAutoLevelUp() { return state.loop.isOn(); }

void initAutoEnchant() { state.loop.init(); }

void autoLevelUp(bool isActive) { state.loop.set(isActive); }

void autoLevelUpPause() { state.loop.pause(); }

void autoLevelUpRestart() { state.loop.restart(); }

std::string getEnchantStatStr(Role role) { return getEnchantStatStr(GetEnchantStat(role)); }

std::string getEnchantStatStr(BBNumber value) {
  // A percent in thousands is written out whole, rather than as "1.01K%", which hides what each level adds: the short
  // text takes over only where whole numbers would not fit.
  const BBNumber percent = value * 100;
  if (percent >= 1000 && percent < 1'000'000) return ZUtil::commaNotation(percent.toDouble()) + "%";
  return percent.toSimpleString(0, 2) + "%";
}

std::string getEnchantTitle(Role role) {
  return isEnchantType(role) ? Locale::get("COMMON." + text::upper(enumName(role))) : "";
}

std::string getEnchantDesc(Role role) { return enumName(role); }

}  // namespace EnchantLogic
