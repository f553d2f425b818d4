/*
 * Takes the player from an objective or a screen type to the place itself. `GuideShortCut` looks
 * the objective up in `objectivesByScreen` and passes the screen to `ShortCut`, which asks
 * `chainOf` for a tab and an opening function, presses the tab and then calls the function.
 * `objectivesDoneAt` reads the same table the other way, so the two directions cannot drift apart.
 * The bottom menu's own map from screens to tabs stands at the end, and `chainOf` relies on it.
 */
#include <map>

#include "base/Containers.h"
#include "control/ui/UIBase.h"
#include "game/data/party/Party.h"
#include "game/logic/AlchemyLogic.h"
#include "game/logic/MissionLogic.h"
#include "game/screens/Home.h"
#include "game/screens/Party.h"
#include "game/screens/Screens.h"
#include "game/screens/TabFade.h"

namespace UIManager {
namespace {

using Objective = MissionModel::Objective;
using Tab = BottomMenuScreen::BottomMenuType;
using UI::Type;

/// The tab that a screen is reached from, and how it opens once that is up.
struct Chain {
  // `NONE` leaves the current tab as it is.
  Tab tab = Tab::NONE;
  void (*open)(Type) = nullptr;  // null when the tab is the screen itself
};

// `enter` has a defaulted second parameter, which a function pointer cannot make use of; this
// gives it the signature that `Chain::open` needs.
void openPlain(Type type) { enter(type); }

/// A screen below the stage that no tab shows opens behind the tabs' fade, and lifts it.
void openBehindFade(Type type) {
  if (!canEnter(type)) return enter(type);
  TabFade::start(type);
}

void openWorldmap(Type) {
  // The requested type is dropped: a shortcut to `Arena` or `Tower` presses the same world map
  // button, and the player goes on from there. Without the stage's screen nothing happens.
  if (auto* hud = get<StageMainScreen>(Type::StageMain)) hud->OnClickBtn(Type::Worldmap);
}

void openPartyEdit(Type type) { enter(type, PagePartyEditScreen::MakeParam(Party::PartyType::Basic)); }

void openFamiliars(Type type) { enter(type, PopupFamiliarListScreen::MakeParam(Party::PartyType::None)); }

// The page's data is requested first, and the screen opens from the callback.
void openAlchemy(Type type) { enterAfter(AlchemyLogic::Page, type); }

void openMissions(Type type) { enterAfter(MissionLogic::Page, type); }

Chain chainOf(Type type) {
  // The workshop has a tab of its own that shows the engine instead, and the engine page has none.
  if (type == Type::VelkorComponent || type == Type::Engine) return {Tab::NONE, openBehindFade};
  // Must come after the test above, because the tab map also holds `VelkorComponent` and would
  // answer for it here. A chain with a tab alone has a null `open`: `HeroList` gives the `Knight`
  // tab and nothing more to open.
  if (const Tab tab = BottomMenuScreen::GetBottomMenuType(type); tab != Tab::NONE) return {tab};
  switch (type) {
    // Neither a tab nor a function, so `ShortCut` does nothing.
    case Type::NONE:
      return {};
    case Type::HeroListPage:
      return {Tab::Knight, openPlain};
    case Type::VelkorParts:
      return {Tab::Home, openPlain};
    case Type::Alchemy:
      return {Tab::Home, openAlchemy};
    case Type::Mission:
      return {Tab::Home, openMissions};
    case Type::PartyEdit:
      return {Tab::NONE, openPartyEdit};
    case Type::FamiliarList:
      return {Tab::NONE, openFamiliars};
    // These all go through the world map's button, the map itself included.
    case Type::Worldmap:
    case Type::Arena:
    case Type::CaptainAwakenBattle:
    case Type::CaptainPromoteBattle:
    case Type::FlyIsland:
    case Type::MagiciteMine:
    case Type::Raid:
    case Type::SoulDungeon:
    case Type::StarryCoast:
    case Type::Tower:
    case Type::Wasteland:
      return {Tab::NONE, openWorldmap};
    // A new screen lands here unless it gets a case: it opens over whatever tab is up, as
    // `PlayerBuff` does.
    default:
      return {Tab::NONE, openPlain};
  }
}

const std::map<Type, std::vector<Objective>>& objectivesByScreen() {
  using enum Objective;
  // Built on first use and shared from then on. An objective belongs under one screen: the search
  // walks the map in the order of `Type` and stops at the first match, so a second entry would
  // never be reached by `GuideShortCut`. Battles listed under `Worldmap` lead to the map, not to
  // their own pages.
  static const std::map<Type, std::vector<Objective>> table{
      {Type::Enchant,
       {EnchantAtkLevelUpCount, EnchantCritProbLevelUpCount, EnchantCritMagLevelUpCount, EnchantMaxHpLevelUpCount,
        EnchantAtkLevelCurrent, EnchantCritProbLevelCurrent, EnchantCritMagLevelCurrent, EnchantMeleeDealer,
        EnchantTanker, EnchantRangeDealer, EnchantSupporter, EnchantMaxLevel, EnchantMaxLevelTwice, EnchantTotal}},
      {Type::EngineCore,
       {EngineCoreLevelUpCount, EngineLevelUpCount, EngineUpgradeCount, EngineUpgrade, EngineManaTwiceCount,
        EngineReinforce, MetalChargeCount, CoreCount}},
      {Type::Engine, {EngineGrade, EngineTabCount}},
      {Type::VelkorComponent, {ComponentBoxCount, ComponentBoxLevelUp, VelkorComponentBest}},
      {Type::HeroList,
       {KnightLevelUpCount, KnightLevelTotal, KnightMaxLevel, KnightPromoteCount, Knight20LvOwn, Knight30LvOwn,
        Knight40LvOwn, Knights20LvCount, Knights30LvCount, MarwenTovinLevel, CaptainLevel, EquipmentEquipCount,
        CrestCount, SoulConvertCount, RevealCount, EmblemCount, EmblemReinforce}},
      {Type::Velkor,
       {BridgeLevel, BridgeLevelCheck, EngineroomLevel, EngineroomLevelCheck, SteelmillLevel, LaboratoryLevel,
        RemodelroomLevel, TrainingroomLevel, KitchenLevel, StrategyroomLevel, FacilityLevelUpCount,
        FacilityPositionCount, MarwenBridge, TovinEngineroom, PositionSteelmill, PositionLaboratory, LaboratoryResearch,
        ResearchCount, VelkorChange}},
      {Type::Home, {ReturnCount, NicknameChange, CustomizeChange, TagChangeCount, ShopTokenUse}},
      {Type::Gacha, {GachaCount, KnightGrade1Own, KnightGrade2Own, KnightGrade3Own}},
      {Type::PartyEdit, {PositionKnights, PositionTovin, StagePositionCount}},
      {Type::Alchemy, {AlchemyCount, AlchemyLevel, AlchemyRefreshCount, MarwenAlchemy}},
      {Type::Mission, {DailyClear, WeeklyClear}},
      {Type::VelkorParts, {VelkorPartsUnlock}},
      {Type::StageMainBoss, {BossStageClearCount, BossStageClearCheck}},
      {Type::PlayerBuff, {PlayerBuffsetCount}},
      {Type::PopupIdleRewardBase, {IdleRewardClaim, IdleRewardGenerate, VoyageLogCount, VoyageLogReward}},
      {Type::Worldmap,
       {FlyIslandWin, FlyIslandBattle, FlyIslandBest, FlyIslandEarthClear, ArenaBattle, ArenaWin, ArenaPromote,
        RaidBattle, RaidSummon, SoulDungeonBattle, SoulDungeonWin, TowerBattle, WastelandBattle, MagiciteMineBattle,
        StarryCoastStart, CaptainPromoteAchieve, CaptainAwakenAchieve}}};
  return table;
}

}  // namespace

void ShortCut(Type type) {
  const Chain chain = chainOf(type);
  auto* menu = get<BottomMenuScreen>(Type::BottomMenu);
  // The tab goes first, so that the screen opens over it. For `DailyClear` the table gives
  // `Mission`, whose chain presses `Home` and then requests the missions. If the bottom menu does
  // not exist, the tab is skipped but the screen is still opened.
  if (menu && chain.tab != Tab::NONE) menu->onClickBtn(chain.tab);
  if (chain.open) chain.open(type);
}

// Looks at the table's keys alone: `ArenaWin` is found under `Worldmap`, not under `Arena`.
std::vector<Objective> objectivesDoneAt(Type type) { return valueOr(objectivesByScreen(), type); }

void GuideShortCut(Objective objective) {
  for (const auto& [type, objectives] : objectivesByScreen()) {
    // Returns at the first match; an objective that is in no list opens nothing.
    if (contains(objectives, objective)) return ShortCut(type);
  }
}

}  // namespace UIManager

BottomMenuScreen::BottomMenuType BottomMenuScreen::GetBottomMenuType(UI::Type type) {
  using Tab = BottomMenuType;
  using UI::Type;
  static const std::map<Type, Tab> tabs{{Type::Home, Tab::Home},        {Type::HeroList, Tab::Knight},
                                        {Type::Enchant, Tab::Enchant},  {Type::Velkor, Tab::Velkor},
                                        {Type::Gacha, Tab::Recruit},    {Type::VelkorComponent, Tab::VelkorComponent},
                                        {Type::EngineCore, Tab::Engine}};
  // `NONE` tells the caller that the screen is not a tab. A screen added to the map above is
  // opened by its tab alone in `chainOf`, whatever case the switch there has for it.
  return valueOr(tabs, type, Tab::NONE);
}
