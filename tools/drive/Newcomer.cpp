#include "drive/Newcomer.h"

#include <numeric>
#include <set>

#include "base/Containers.h"
#include "base/Error.h"
#include "control/network/Comm.h"
#include "control/ui/UIBase.h"
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UIPointer.h"
#include "engine/core/Clock.h"
#include "engine/ui/Display.h"
#include "game/combat/flow/CombatMain.h"
#include "game/data/engine/EngineCore.h"
#include "game/data/hero/Hero.h"
#include "game/data/hero/HeroModel.h"
#include "game/data/hero/HeroTables.h"
#include "game/data/mission/PlayerMission.h"
#include "game/data/player/Player.h"
#include "game/data/player/PlayerResource.h"
#include "game/data/stage/MonsterModel.h"
#include "game/data_set/ContentsDataSet.h"
#include "game/data_set/EngineCoreDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/HeroListManager.h"
#include "game/data_set/MissionDataSet.h"
#include "game/data_set/PartyDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/StageDataSet.h"
#include "game/logic/EnchantLogic.h"
#include "game/screens/DefeatTipManager.h"
#include "game/screens/Hero.h"
#include "util/LoadingManager.h"
#include "util/Locale.h"
#include "util/TimeControl.h"

namespace drive {
namespace {

using Content = ContentsModel::ContentsType;
using ContentsDataSet::IsContentsUnlock;
using Objective = MissionModel::Objective;
using PlayerDataSet::player;
using UI::Type;

// The player's habits, in seconds.
constexpr double TapPause = 0.3;
constexpr double ReadingPause = 1;
constexpr double Glance = 4;
constexpr double TapPatience = 4;
/// How long a player waits for a stage change that a popup says to wait for.
constexpr double StageChangePatience = 5;
constexpr double WayBackLimit = 180;
constexpr double ShoppingInterval = 40;
constexpr double BossRetryInterval = 120;
constexpr double IdleRewardInterval = 600;
constexpr double WallPatience = 150;

constexpr int TapsInARow = 25;
/// Of rows, or of swipes along a list.
constexpr int LongestList = 50;
constexpr int RecruitPrice = 1000;
/// A core level is bought when it earns its price within this many ticks.
constexpr int CorePayback = 100;
/// Enchanting waits for a new core that is no more than this many ticks away.
constexpr int SavingTicks = 25;

BBNumber mana() { return PlayerDataSet::playerResource()->mana(); }
Ref<GuideModel> guideStep() { return MissionDataSet::playerMissionManager()->getGuideModel(); }

bool isGuideAt(Objective objective) { return guideStep() && guideStep()->objective == objective; }

bool canClaim() {
  using namespace MissionDataSet;
  return playerMissionManager()->CanClearGuide() || CanClearDaily() || CanClearWeekly() || CanClearRepeat();
}

RefList<Hero> fighters() {
  const auto ids = PartyDataSet::GetParty(Party::PartyType::Basic)->GetMemberList(Party::MemberType::Battle);
  return mapped(filtered(ids, [](int id) { return id != 0; }), HeroDataSet::getHero);
}

int partyChoices() { return countOf(HeroListManager::HaveHeroList()) + PartyDataSet::GetUnlockSlotCount(); }

int newestCore() {
  int id = 1;
  while (EngineCoreDataSet::GetEngineCore(id + 1)) ++id;
  return id;
}

int coreLevel(int id) { return EngineCoreDataSet::GetEngineCore(id)->level; }
BBNumber coreCost(int id) { return EngineCoreDataSet::GetCoreLevelUpCost(id, coreLevel(id), 1); }

bool canOpenCore() {
  const auto next = EngineCoreDataSet::GetCoreModel(newestCore() + 1);
  return next && mana() >= next->open_cost;
}

bool isSavingForCore() {
  const auto next = EngineCoreDataSet::GetCoreModel(newestCore() + 1);
  return next && next->open_cost <= mana() + EngineCoreDataSet::GetManaEarnAll(true) * SavingTicks;
}

bool isCoreWorthRaising() {
  const int id = newestCore();
  return mana() >= coreCost(id) && coreCost(id) <= EngineCoreDataSet::GetManaEarn(id) / coreLevel(id) * CorePayback;
}

Morvek::Role cheapestEnchant() {
  const auto roles = mapped(fighters(), [](const auto& hero) { return hero->heroModel()->role; });
  return std::ranges::min(roles, {}, EnchantLogic::getLevelUpCost);
}

Ref<Hero> weakestFighter() {
  return std::ranges::min(fighters(), {}, [](const auto& hero) { return hero->level; });
}

Ref<Hero> strongestFighter() {
  return std::ranges::max(fighters(), {}, [](const auto& hero) { return hero->level; });
}

bool canLevelUp(int level) {
  return PlayerDataSet::playerResource()->magicite >= HeroDataSet::GetDiffLevelUpCost(level, 1);
}

/// Not just after a return, while the enchantments are weak.
bool isBossWaiting() {
  const auto boss = StageDataSet::GetStageBossModel(player()->last_boss_id + 1);
  return IsContentsUnlock(Content::BossStage) && boss && CombatMain::m_curStageIdx() >= boss->unlock_stage;
}

bool isBusy() { return LoadingManager::GetNowLoading() || Comm::pendingCount() > 0; }

bool isOnStage() {
  return CombatMain::IsStageMode() && !UIManager::IsLayerActive(UI::Layer::Popup) &&
         !UIManager::IsLayerActive(UI::Layer::Page);
}

/// Whether a page or a popup has opened over the screen.
bool isCovered(std::string_view screenName) {
  const auto isCover = [](UI::Type type) {
    const auto* row = UIMeta::find(type);
    return row && (row->layer == UI::Layer::Page || row->layer == UI::Layer::Popup);
  };
  const auto screen = parseEnum<UI::Type>(screenName);
  const auto screens = UIManager::activeTypes();  // from the bottom up
  const auto at = screen ? std::ranges::find(screens, *screen) : screens.end();
  return at != screens.end() && std::any_of(at + 1, screens.end(), isCover);
}

/// The widget that the guide's arrow points at, as "SCREEN/WIDGET"; empty while no arrow is in sight. The
/// tutorial's pointer is not the guide's.
std::string guideArrowTarget() {
  for (const auto& [screen, root] : rootsInSight()) {
    if (screen == "Tutorial" || isCovered(screen)) continue;
    const auto icon = root.find("pointer");
    if (!icon || !icon.isShown()) continue;
    const engine::Object* arrow = &icon.object();
    while (arrow && !arrow->get<UIPointer>()) arrow = arrow->parent();
    if (!arrow) continue;
    const ui::Node& target = arrow->get<UIPointer>()->target();
    if (!target) continue;
    for (const auto& widget : ui::Display::visibleWidgets(root)) {
      if (widget.node == target) return fmt::format("{}/{}", screen, widget.path);
    }
  }
  return {};
}

constexpr auto GuideLine = "StageMain/missionBtn";

/// The first line of the guide's goal as the stage shows it, such as "Promote a knight".
std::string goalInSight(Driver& driver) {
  const auto shown = driver.textOf(fmt::format("{}/descText", GuideLine));
  return shown.substr(0, shown.find('\n'));
}

/// Whether the goal in sight reads as one of these, whatever number it names.
bool isGoal(Driver& driver, std::initializer_list<Objective> objectives) {
  const auto goal = goalInSight(driver);
  return std::ranges::any_of(objectives, [&](Objective objective) {
    const auto words = Locale::get(fmt::format("MISSION.OBJECTIVE_DESC_{}", static_cast<int>(objective)));
    return goal.starts_with(words.substr(0, words.find("{0}")));
  });
}

bool isGoalMet(Driver& driver) { return driver.isShown(fmt::format("{}/claimTag", GuideLine)); }

/// What the pages show of the levels bought and of the savings that buy them, but mana, which comes in all the time.
std::string levelsAndSavings() {
  const auto& wallet = *PlayerDataSet::playerResource();
  const auto levels = [](const auto& list, auto level) {
    const auto each = mapped(list, level);
    return std::accumulate(each.begin(), each.end(), 0);
  };
  return fmt::format("{} {} {} {} {} {}", wallet.magicite.ToString(), PlayerDataSet::playerCash()->totalCash(),
                     wallet.essence,
                     levels(HeroListManager::HaveHeroList(), [](const auto& hero) { return hero->level; }),
                     levels(EnchantLogic::ENCHANT_TYPE_LIST, EnchantLogic::getEnchantLevel),
                     levels(EngineCoreDataSet::GetEngineCoreList(), [](const auto& core) { return core->level; }));
}

/// Whether the path names that widget of that screen, however deep in it.
bool isWidget(std::string_view path, std::string_view screen, std::string_view name) {
  return path.starts_with(fmt::format("{}/", screen)) && path.substr(path.rfind('/') + 1) == name;
}

}  // namespace

double Newcomer::time() const { return engine::Clock::unscaledTime() - _startTime; }

Newcomer::Wait Newcomer::longestWait() const {
  Wait longest;
  double last = 0;
  const auto wait = [&](double until, int goal) {
    if (until - last > longest.seconds) longest = {until - last, goal};
    last = until;
  };
  for (const auto& goal : _goals) wait(goal.time, goal.id);
  wait(time(), _goals.empty() ? 1 : _goals.back().id + 1);
  return longest;
}

std::string Newcomer::describe(const Entry& entry) {
  const int seconds = static_cast<int>(entry.time);
  return fmt::format("{:02}:{:02}  stage {:3}  {} {}", seconds / 60, seconds % 60, entry.stage, entry.deed,
                     entry.detail);
}

void Newcomer::note(Deed deed, std::string detail) {
  _diary.push_back({time(), deed, CombatMain::m_curStageIdx(), std::move(detail)});
}

void Newcomer::embark() {
  _startTime = engine::Clock::unscaledTime();
  _driver.logIn();
  returnToStage();
}

void Newcomer::playFor(double seconds) {
  std::ignore = playUntil([] { return false; }, seconds);
}

bool Newcomer::playUntil(const std::function<bool()>& isDone, double limit) {
  const double end = time() + limit;
  while (!isDone() && time() < end) takeTurn();
  return isDone();
}

void Newcomer::takeTurn() {
  if (_kind == Kind::Literal) return takeLiteralTurn();
  const auto run = [this](void (Newcomer::*errand)()) {
    (this->*errand)();
    returnToStage();
    watchStages();
  };
  _driver.wait(Glance);
  returnToStage();
  run(&Newcomer::claimRewards);
  run(&Newcomer::followGuide);
  if (_kind == Kind::Guided || time() < _nextShopping) return;

  _nextShopping = time() + ShoppingInterval;
  run(&Newcomer::spendMana);
  run(&Newcomer::recruit);
  run(&Newcomer::arrangeParty);
  run(&Newcomer::levelUpKnights);
  run(&Newcomer::fightBoss);
  if (_nextIdleReward > 0 && time() >= _nextIdleReward) run(&Newcomer::collectIdleReward);
  if (isAtWall()) run(&Newcomer::returnToBase);
}

void Newcomer::takeLiteralTurn() {
  _driver.wait(Glance);
  returnToStage();
  watchStages();
  if (isGoalMet(_driver)) {
    const auto step = guideStep();
    const auto goal = goalInSight(_driver);
    if (tap(GuideLine))
      note(Deed::Claim, step == guideStep() ? "mission" : fmt::format("guide {}: {}", step->id, goal));
  } else {
    followArrow();
  }
  returnToStage();
  watchStages();
}

/// A goal counts as met once the guide offers its reward, or has moved past it unseen.
void Newcomer::watchGuide() {
  const auto& manager = MissionDataSet::playerMissionManager();
  const int metUpTo = manager->guide_id - (manager->CanClearGuide() ? 0 : 1);
  for (int id = _goals.empty() ? 1 : _goals.back().id + 1; id <= metUpTo; ++id) {
    const auto goal = MissionDataSet::GetGuideModel(id);
    _goals.push_back({id, goal ? fmt::format("{} {}", goal->objective, goal->objective_value) : "", time()});
  }
}

void Newcomer::watchStages() {
  watchGuide();
  if (CombatMain::m_curStageIdx() > _bestOfRun) {
    _bestOfRun = CombatMain::m_curStageIdx();
    _bestOfRunAt = time();
    _isDefeatNoted = _isWallNoted = false;
  }
  if (CombatMain::m_curStageIdx() < _bestOfRun && !std::exchange(_isDefeatNoted, true))
    note(Deed::Defeat, fmt::format("at {}", _bestOfRun));
  if (isAtWall() && !std::exchange(_isWallNoted, true)) note(Deed::Wall, fmt::format("at {}", _bestOfRun));
}

bool Newcomer::isAtWall() const { return time() - _bestOfRunAt > WallPatience; }

void Newcomer::claimRewards() {
  for (int i = 0; i < TapsInARow && canClaim(); ++i) {
    const auto step = guideStep();
    if (!tap("StageMain/missionBtn")) return;
    returnToStage();
    note(Deed::Claim, step == guideStep()
                          ? "mission"
                          : fmt::format("guide {}: {} {}", step->id, step->objective, step->objective_value));
  }
}

void Newcomer::followGuide() {
  const auto step = guideStep();
  if (!step || MissionDataSet::playerMissionManager()->CanClearGuide()) return;
  const auto missing = static_cast<int>(step->objective_value - MissionDataSet::getMissionTotalCount(step->objective));
  switch (step->objective) {
    case Objective::EnchantMaxLevel:
    case Objective::EnchantTotal:
      return enchant(missing);
    case Objective::EnchantTanker:
      return enchantRole(Morvek::Role::Tanker, missing);
    case Objective::EnchantMeleeDealer:
      return enchantRole(Morvek::Role::MeleeDealer, missing);
    case Objective::EnchantRangeDealer:
      return enchantRole(Morvek::Role::RangeDealer, missing);
    case Objective::EnchantSupporter:
      return enchantRole(Morvek::Role::Supporter, missing);
    case Objective::EngineCoreLevelUpCount:
      return raiseCores(missing);
    case Objective::PositionKnights:
      return arrangeParty();
    case Objective::GachaCount:
      return recruit();
    case Objective::KnightPromoteCount:
      return promoteKnight();
    case Objective::KnightMaxLevel:
      // The goal is one knight of that level: spread over the whole party, the magicite of a run may never reach it.
      return raiseBestKnight(static_cast<int>(step->objective_value), Party::SlotCount);
    case Objective::KnightLevelUpCount:
    case Objective::Knights20LvCount:
    case Objective::Knights30LvCount:
    case Objective::Knight20LvOwn:
    case Objective::Knight30LvOwn:
    case Objective::Knight40LvOwn:
      return levelUpKnights();
    case Objective::CoreCount:
      return raiseCores(0);
    case Objective::BossStageClearCheck:
      return fightBoss();
    case Objective::IdleRewardClaim:
      return collectIdleReward();
    case Objective::IdleRewardGenerate:
      return orderQuickHaul();
    case Objective::ReturnCount:
      return returnToBase();
    default:
      return;
  }
}

void Newcomer::spendMana() {
  raiseCores(0);
  if (!isSavingForCore()) enchant(TapsInARow);
}

void Newcomer::enchant(int levels) {
  const auto canAfford = [] { return mana() >= EnchantLogic::getLevelUpCost(cheapestEnchant()); };
  if (!IsContentsUnlock(Content::EnchantTab) || !canAfford() || !openTab("enchantBtn", Type::Enchant)) return;
  if (IsContentsUnlock(Content::AutoEnchant) && (EnchantLogic::isAutoLevelUp() || tap("Enchant/autoToggle"))) {
    _driver.wait(Glance);
    // The cores need mana too, but a guided player raises them only when the guide asks.
    if (EnchantLogic::isAutoLevelUp() && _kind == Kind::Eager) tap("Enchant/autoToggle");
    return note(Deed::Enchant, fmt::format("to {}", EnchantLogic::getEnchantLevel(cheapestEnchant())));
  }
  int taps = 0;
  while (taps < levels && canAfford() && tap(fmt::format("Enchant/{}/levelUpBtn", cheapestEnchant()))) ++taps;
  if (taps > 0) note(Deed::Enchant, fmt::format("to {}", EnchantLogic::getEnchantLevel(cheapestEnchant())));
}

/// For a goal that names the role. A tap on a role stops the automatic enchanting, which is then switched on again.
void Newcomer::enchantRole(Morvek::Role role, int levels) {
  const auto canAfford = [role] { return mana() >= EnchantLogic::getLevelUpCost(role); };
  if (!IsContentsUnlock(Content::EnchantTab) || !canAfford() || !openTab("enchantBtn", Type::Enchant)) return;
  const bool wasAuto = EnchantLogic::isAutoLevelUp();
  int taps = 0;
  while (taps < levels && canAfford() && tap(fmt::format("Enchant/{}/levelUpBtn", role))) ++taps;
  if (wasAuto && !EnchantLogic::isAutoLevelUp()) tap("Enchant/autoToggle");
  if (taps > 0) note(Deed::Enchant, fmt::format("{} to {}", role, EnchantLogic::getEnchantLevel(role)));
}

/// Buys `levels` at any price, and more while they pay.
void Newcomer::raiseCores(int levels) {
  int taps = 0;
  const auto wantsMore = [&] {
    return canOpenCore() || isCoreWorthRaising() || (taps < levels && mana() >= coreCost(newestCore()));
  };
  if (!IsContentsUnlock(Content::EngineTab) || !wantsMore() || !openTab("engineBtn", Type::EngineCore)) return;
  for (; taps < TapsInARow && wantsMore(); ++taps) {
    const int row = newestCore() - 1;
    if (!tap(canOpenCore() ? fmt::format("EngineCore/scroll/{}/unlockBtn", row + 1)
                           : fmt::format("EngineCore/scroll/{}/levelUpBtn", row)))
      break;
  }
  if (taps > 0) note(Deed::Core, fmt::format("{} to {}", newestCore(), coreLevel(newestCore())));
}

void Newcomer::recruit() {
  if (!IsContentsUnlock(Content::Gacha) || !PlayerDataSet::isCashEnough(RecruitPrice)) return;
  if (!tap("BottomMenu/recruitBtn") || !tap("Gacha/multiGachaBtn") || !tap("CommonPopup/yesBtn")) return;
  returnToStage();
  note(Deed::Recruit, fmt::format("{} knights", HeroListManager::HaveHeroList().size()));
}

void Newcomer::arrangeParty() {
  if (!IsContentsUnlock(Content::PartyEdit)) return;
  if (_partyChoices == partyChoices() && !isGuideAt(Objective::PositionKnights)) return;
  if (!tap("StageMain/partyBtn") || !tap("PartyEdit/autoSetBtn") || !tap("PartyEdit/saveBtn")) return;
  if (std::exchange(_partyChoices, partyChoices()) != partyChoices())
    note(Deed::Party, fmt::format("of {}", fighters().size()));
}

/// Answers the levels bought, or -1 when the knight's page did not open.
int Newcomer::levelUpKnight(int heroId, int levels) {
  if (!visitKnight(heroId)) return -1;
  int taps = 0;
  while (taps < levels && canLevelUp(HeroDataSet::getHero(heroId)->level) && tap("HeroInfo/levelUpBtn")) ++taps;
  returnToStage();
  return taps;
}

void Newcomer::levelUpKnights() { raiseBestKnight(0, Party::SlotCount); }

/// The guide asks for one knight of that level, so the strongest fighter is raised to it first; then the weakest, a few
/// levels on each of `visits`.
void Newcomer::raiseBestKnight(int level, int visits) {
  constexpr int LevelsAVisit = 5;
  if (!IsContentsUnlock(Content::KnightsTab)) return;
  int taps = 0;
  const auto best = strongestFighter();
  if (level > best->level && canLevelUp(best->level))
    taps += std::max(0, levelUpKnight(best->hero_id, level - best->level));
  for (int visit = 0; visit < visits && canLevelUp(weakestFighter()->level); ++visit) {
    const int bought = levelUpKnight(weakestFighter()->hero_id, LevelsAVisit);
    if (bought < 0) break;
    taps += bought;
  }
  if (taps > 0)
    note(Deed::LevelUp,
         fmt::format("to {}", fmt::join(mapped(fighters(), [](const auto& hero) { return hero->level; }), " ")));
}

void Newcomer::promoteKnight() {
  const auto hero = firstWhere(HeroListManager::HaveHeroList(), [](const auto& knight) {
    const int souls = knight->getHeroGradeModel()->soul_next;
    return souls > 0 && knight->soul >= souls;
  });
  if (!hero || !visitKnight(hero->hero_id)) return;
  if (tap("HeroInfo/toggleParent/Promote") && tap("HeroInfo/promoteBtn"))
    note(Deed::Promote, std::to_string(hero->hero_id));
}

void Newcomer::collectIdleReward() {
  _nextIdleReward = time() + IdleRewardInterval;
  if (tap("EnumInfo/voyageLogBtn") && tap("PopupIdleRewardBase/getBtn")) note(Deed::IdleReward);
}

void Newcomer::orderQuickHaul() {
  if (tap("EnumInfo/voyageLogBtn") && tap("PopupIdleRewardBase/getNowBtn") && tap("PopupIdleRewardBaseGetNow/getBtn")) {
    tap("MultiPay/confirmBtn");
    note(Deed::IdleReward, "quick haul");
  }
}

void Newcomer::fightBoss() {
  if (!isBossWaiting() || time() < _nextBossTry || !tap("StageMain/bossBtn")) return;
  if (!tap("StageMainBoss/battleBtn") || fight(player()->last_boss_id + 1)) return;
  _nextBossTry = time() + BossRetryInterval;
  if (_kind == Kind::Guided) takeDefeatTips();
}

/// From the tap on the fight's button to its end. A boss that the stage has not reached yet is not fought.
bool Newcomer::fight(int boss) {
  tapIfOffered("CommonPopup/yesBtn");  // to an empty slot
  const double start = time();
  _driver.wait(ReadingPause);
  const auto isOn = [] {
    return (CombatMain::IsReadyBossBattle || CombatMain::IsBossMode()) && !UIManager::IsLayerActive(UI::Layer::Popup);
  };
  if (!isOn() && player()->last_boss_id != boss) return false;
  while (isOn() && time() < start + WayBackLimit) _driver.wait(TapPause);
  const bool isWon = player()->last_boss_id == boss;
  note(isWon ? Deed::BossWon : Deed::BossLost, fmt::format("{} in {:.0f} s", boss, time() - start));
  return isWon;
}

/// A guided player grows only where it is sent, so after a lost boss it takes each tip of the popup, in its order: a
/// return first, since its magicite is what the levels after it are bought with. The other tips need a captain's level
/// that the first hour does not reach.
void Newcomer::takeDefeatTips() {
  using DefeatTipManager::TipType;
  if (!UIManager::isActive(Type::DefeatTip)) return;
  for (const auto tip : DefeatTipManager::GetTipList()) {
    returnToStage();
    switch (tip) {
      case TipType::Return:
        returnToBase();
        break;
      case TipType::HeroLevelUp:
        raiseBestKnight(0, TapsInARow);  // the tip asks for all the magicite
        break;
      case TipType::HeroPromote:
        promoteKnight();
        break;
      case TipType::PartyEdit:
        arrangeParty();
        break;
      case TipType::Gacha:
        recruit();
        break;
      case TipType::PlayerBuff:
        switchOnBuff();
        break;
      case TipType::Enchant:
        spendMana();
        break;
      default:
        break;
    }
  }
}

/// Taps what the guide's arrow points at, one thing after another as each screen opens, until the goal is met. An arrow
/// that points where it pointed before with the same in sight leads nowhere more, such as at the tab of the page that
/// is open or at a price not yet earned; then, as where no arrow shows, it goes by the guide's words. A tap that bought
/// a level has changed what is in sight, so a level-up button that the arrow stays on is tapped again.
void Newcomer::followArrow() {
  bool hasAskedTheWay = false;
  std::set<std::pair<std::string, std::string>> tapped;  // each with what was in sight before
  for (int taps = 0; taps < TapsInARow && !isGoalMet(_driver); ++taps) {
    while (answerInterruption() || readStory()) {
    }
    waitWhileBusy();
    const auto scene = fmt::format("{} {} {}", fmt::join(UIManager::activeTypes(), " "),
                                   _driver.textOf(fmt::format("{}/descText", GuideLine)), levelsAndSavings());
    const auto target = guideArrowTarget();
    if (target.empty() || !tapped.emplace(target, scene).second) {
      if (!goWithoutArrow(hasAskedTheWay)) return;
      continue;
    }
    if (isWidget(target, "Home", "returnBtn")) return returnToBase();
    if (isWidget(target, "StageMainBoss", "battleBtn")) {
      const int boss = player()->last_boss_id + 1;
      if (tap(target) && !fight(boss)) takeReturnTip();
      return;
    }
    if (!tapPointedAt(target)) return;
    confirmWhatOpened();
  }
}

/// For a reply, or for what a tap opens, but not for long.
void Newcomer::waitWhileBusy() {
  for (const double until = time() + Glance; isBusy() && time() < until;) _driver.wait(TapPause);
}

/// The arrow may point at a place under something else, such as at the first card of a list.
bool Newcomer::tapPointedAt(const std::string& target) {
  if (tap(target)) return true;
  if (!_driver.isShown(target)) return false;
  if (onTap) onTap(target);
  _driver.tapPlace(target);
  _driver.wait(TapPause);
  return true;
}

/// Where no arrow shows, the guide's line on the stage, which opens the screen of its goal, once a visit. The list of
/// knights makes only the cards near its view, so it is looked along for an arrow on a card. A knight's page that opens
/// on its level-up panel shows that button without the arrow, and the goal's words name it: "Train a knight to level
/// 12". Answers whether it went anywhere.
bool Newcomer::goWithoutArrow(bool& hasAskedTheWay) {
  if (UIManager::isActive(Type::HeroInfo))
    return isGoal(_driver, {Objective::KnightMaxLevel}) && tap("HeroInfo/levelUpBtn");
  if (UIManager::isActive(Type::HeroList) && !UIManager::IsLayerActive(UI::Layer::Popup) &&
      !UIManager::IsLayerActive(UI::Layer::Page)) {
    const auto target = lookAlong("HeroList/scroll");
    return !target.empty() && tapPointedAt(target);
  }
  if (hasAskedTheWay || !isOnStage()) return false;
  hasAskedTheWay = true;
  return tap(GuideLine);
}

/// The arrow on a row of the list, looked for as a player looks: at what is in view, and then swiping the list towards
/// its end, and back towards its start. Empty when no row has it.
std::string Newcomer::lookAlong(std::string_view list) {
  const auto arrowed = [row = fmt::format("{}/", list)] {
    auto target = guideArrowTarget();
    return target.starts_with(row) ? target : std::string();
  };
  for (const int direction : {1, -1}) {
    for (int swipe = 0; swipe < LongestList; ++swipe) {
      if (auto target = arrowed(); !target.empty()) return target;
      if (!_driver.swipe(list, direction)) break;
      _driver.wait(TapPause);  // the rows that come into sight are made
    }
  }
  return arrowed();
}

/// What a tap that the guide asked for puts up to be confirmed: the price of recruits or of a quick haul.
void Newcomer::confirmWhatOpened() {
  for (const auto button : {"CommonPopup/yesBtn", "MultiPay/confirmBtn"}) {
    waitWhileBusy();
    tapIfOffered(button);
  }
}

/// After a lost boss, the tip that says to return to base, when the popup shows it.
void Newcomer::takeReturnTip() {
  if (!UIManager::isActive(Type::DefeatTip)) return;
  const auto advice = DefeatTipManager::GetDesc(DefeatTipManager::TipType::Return);
  for (int slot = 0; slot < DefeatTipManager::TIP_COUNT; ++slot) {
    const auto tip = fmt::format("DefeatTip/tips/tip{}", slot);
    if (_driver.textOf(tip + "/descText") == advice && tap(tip)) return returnToBase();
  }
}

/// The first buff that an advertisement switches on, while the day's advertisements last.
void Newcomer::switchOnBuff() {
  const auto slots = std::array{"atkBuffSlot", "atkSpeedBuffSlot", "resourceBuffSlot"};  // of buffs 1 to 3
  const auto canSwitchOn = [](int id) {
    const auto buff = PlayerDataSet::GetPlayerBuff(id);
    return !buff || (!buff->IsBuffActive() && buff->adv_count < buff->BaseModel()->adv_count &&
                     TimeControl::nowIsAfter(buff->AdvRefreshAt()));
  };
  int id = 1;
  while (id <= std::ssize(slots) && !canSwitchOn(id)) ++id;
  if (id > std::ssize(slots) || !tap("StageMain/playerBuffBtn")) return;
  if (tap(fmt::format("PlayerBuff/{}/advBtn", slots[id - 1])) && tap("StandIn/confirmBtn")) {
    note(Deed::Buff, slots[id - 1]);
  }
}

void Newcomer::returnToBase() {
  if (!IsContentsUnlock(Content::Return) || PlayerDataSet::getReturnCoolTime() > 0) return;
  const int returns = player()->return_count;
  if (!openTab("homeBtn", Type::Home) || !tap("Home/returnBtn")) return;
  // The popup refuses while the voyage changes stage and asks to try again shortly, which the player does.
  for (double waited = 0; CombatMain::isStageChangeProc() && waited < StageChangePatience; waited += TapPause)
    _driver.wait(TapPause);
  if (!tap("ReturnConfirm/returnBtn") || !tap("CommonPopup/yesBtn")) return;
  if (player()->return_count == returns || PlayerStageInfo::SyncStop) return;
  note(Deed::Return, fmt::format("from {}", _bestOfRun));
  _driver.expect(Type::ReturnResult, WayBackLimit);
  _bestOfRun = 0;
  _nextShopping = 0;
}

/// The knight's card is found where the list shows it, as a player finds it: the list keeps its order while it is up.
bool Newcomer::visitKnight(int heroId) {
  if (!openTab("knightBtn", Type::HeroList)) return false;
  const auto listed = filtered(UIManager::get<IUIHeroInfo>(Type::HeroList)->CurrentHeroModelList(),
                               [](const auto& model) { return model->role != Morvek::Role::NONE; });
  const auto place = std::ranges::find_if(listed, [heroId](const auto& model) { return model->id == heroId; });
  if (place == listed.end()) return false;
  const int card = 1 + static_cast<int>(place - listed.begin());  // after the captain's
  return tap(scrollTo("HeroList/scroll", card));
}

/// A list has only the rows near the view, so it is swiped towards the row, past the rows that it has made, until the
/// row is within reach. Returns the row's path.
std::string Newcomer::scrollTo(std::string_view list, int row) {
  const auto pathOf = [&](int index) { return fmt::format("{}/{}", list, index); };
  for (int swipe = 0; swipe < LongestList && !_driver.canTap(pathOf(row)); ++swipe) {
    int direction = 0;
    for (int distance = 1; direction == 0 && distance < LongestList; ++distance) {
      if (_driver.isShown(pathOf(row - distance))) direction = 1;
      if (_driver.isShown(pathOf(row + distance))) direction = -1;
    }
    if (direction == 0 || !_driver.swipe(list, direction)) break;
    _driver.wait(TapPause);
  }
  return pathOf(row);
}

bool Newcomer::openTab(std::string_view button, Type screen) {
  return UIManager::isActive(screen) || tap(fmt::format("BottomMenu/{}", button));
}

bool Newcomer::tap(std::string_view widget) {
  for (double giveUpAt = time() + TapPatience; time() < giveUpAt;) {
    if (answerInterruption()) {
      giveUpAt = time() + TapPatience;
    } else if (tapIfOffered(widget)) {
      return true;
    } else {
      _driver.wait(TapPause);
    }
  }
  return false;
}

bool Newcomer::tapIfOffered(std::string_view widget) {
  if (!_driver.canTap(widget)) return false;
  if (onTap) onTap(widget);
  _driver.tap(widget);
  _driver.wait(TapPause);
  return true;
}

bool Newcomer::answerInterruption() {
  for (const auto button : {"SystemPopup/yesBtn", "Tutorial/indicatorBtn", "Tutorial/nextBtn",
                            "GachaDirection/startBtn", "GachaResult/totalSkipBtn"}) {
    if (!_driver.canTap(button)) continue;
    _driver.wait(ReadingPause);
    tapIfOffered(button);
    return true;
  }
  return false;
}

void Newcomer::makeCaptain() {
  // What a failed attempt has left open.
  for (const auto button : {"CommonPopup/yesBtn", "Customize/confirmBtn", "UserInfoNameChange/changeTutorialBtn"}) {
    if (tapIfOffered(button)) return;
  }
  if (player()->name == Name && tapIfOffered("TutorialCapatinCustom/confirmBtn")) return;
  if (!tap("TutorialCapatinCustom/customBtn") || !tap("Customize/confirmBtn") || !tap("CommonPopup/yesBtn")) return;
  if (!tap("TutorialCapatinCustom/changeNameBtn") || !tap("UserInfoNameChange/nicknameInput")) return;
  _driver.type(Name);
  if (tap("UserInfoNameChange/changeTutorialBtn") && tap("CommonPopup/yesBtn")) tap("TutorialCapatinCustom/confirmBtn");
}

bool Newcomer::readStory() {
  if (UIManager::isActive(Type::TutorialCapatinCustom)) {
    makeCaptain();
  } else if (!ContentsDataSet::isCutscenePlaying()) {
    return false;
  } else if (!tapIfOffered("CommonPopup/yesBtn") && !tapIfOffered("Cutscene/answer1")) {
    tapIfOffered("Cutscene/coverBtn");
  }
  _driver.wait(ReadingPause);
  return true;
}

void Newcomer::returnToStage() {
  for (const double start = time(); time() < start + WayBackLimit;) {
    if (answerInterruption() || readStory()) continue;
    const bool isCovered = UIManager::IsLayerActive(UI::Layer::Popup) || UIManager::IsLayerActive(UI::Layer::Page);
    if (isCovered && !isBusy()) {
      _driver.wait(ReadingPause);
      if (answerInterruption() || tapIfOffered("GachaResult/closeBtn") || tapIfOffered("RewardListHero/closeBtn") ||
          tapIfOffered("PopupReview/closeBtn"))
        continue;
      if (onTap) onTap("back");
      _driver.back();
    } else if (!isBusy() && CombatMain::IsStageMode() && _driver.canTap("BottomMenu/homeBtn")) {
      return;
    }
    _driver.wait(TapPause);
  }
  throw Error("no way back to the stage: {}", _driver.dump().dump());
}

}  // namespace drive
