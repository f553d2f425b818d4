/*
 * Decides which class a new combat unit gets. Captains are picked out first, then heroes, whose
 * names are looked up in a table of maker functions, and the rest go by unit type. A hero name or
 * unit type without an entry of its own falls back to a base class, so unknown input still yields
 * a unit. The same table supplies the list of names with a specialised class.
 */
#include <map>

#include "game/combat/units/CaptainUnit.h"
#include "game/combat/units/GuildBossUnit.h"
#include "game/combat/units/HookHeroes.h"
#include "game/combat/units/LevelingBossUnit.h"
#include "game/combat/units/StageUnits.h"
#include "game/combat/units/StrikerHeroes.h"
#include "game/combat/units/TriggerHeroes.h"
#include "game/combat/units/VolleyHeroes.h"

namespace {

// Returns the base handle whatever `Unit` is, so that all instantiations have one function type
// and fit the table as plain pointers.
template <class Unit>
Ref<HeroUnit> make() {
  return makeRef<Unit>();
}

// Aliases let several names share a class: "chef" and "lilu" both make a ScheherazadeUnit, "preta"
// a PuppeteerUnit. The keys view string literals, so they stay valid for the whole run.
const std::map<std::string_view, Ref<HeroUnit> (*)()> HeroClasses = {
    {"angelofthunder", make<AngelofthunderUnit>},
    {"archer", make<ArcherUnit>},
    {"bannerwoman", make<BannerWomanUnit>},
    {"believer", make<BelieverUnit>},
    {"brannic", make<BrannicUnit>},
    {"calligrapher", make<CalligrapherUnit>},
    {"chef", make<ChefUnit>},
    {"chronomancer", make<ChronomancerUnit>},
    {"climatemage", make<ClimateMageUnit>},
    {"cop", make<CopUnit>},
    {"dorrin", make<DorrinUnit>},
    {"fairyqueen", make<FairyQueenUnit>},
    {"florist", make<FloristUnit>},
    {"gardener", make<GardenerUnit>},
    {"godfather", make<GodfatherUnit>},
    {"hunter", make<HunterUnit>},
    {"informant", make<InformantUnit>},
    {"lilu", make<LiluUnit>},
    {"lutist", make<LutistUnit>},
    {"maid", make<MaidUnit>},
    {"manager", make<ManagerUnit>},
    {"marquise", make<MarquiseUnit>},
    {"nezha_fire", make<NezhaFireUnit>},
    {"nurse", make<NurseUnit>},
    {"painter", make<PainterUnit>},
    {"preta", make<PretaUnit>},
    {"puppeteer", make<PuppeteerUnit>},
    {"rogue", make<RogueUnit>},
    {"scheherazade", make<ScheherazadeUnit>},
    {"serel", make<SerelUnit>},
    {"shielder", make<ShielderUnit>},
    {"slasher", make<SlasherUnit>},
    {"snaketrainer", make<SnakeTrainerUnit>},
    {"snowlady", make<SnowLadyUnit>},
    {"sorcerer", make<SorcererUnit>},
    {"spearman", make<SpearManUnit>},
    {"spitfire", make<SpitfireUnit>},
    {"spotter", make<SpotterUnit>},
    {"technomancer", make<TechnomancerUnit>},
    {"thief", make<ThiefUnit>},
    {"vigilante", make<VigilanteUnit>},
    {"violinist", make<ViolinistUnit>},
    {"warrior", make<WarriorUnit>},
    {"weaponsdealer", make<WeaponsDealerUnit>},
};

}  // namespace

Ref<HeroUnit> HeroUnit::MakeHeroUnit(std::string_view heroName) {
  // The lookup yields a function, and the final parentheses call it, so only the chosen unit is
  // built.
  return valueOr(HeroClasses, heroName, make<HeroUnit>)();
}

std::vector<std::string_view> HeroUnit::SpecialisedHeroNames() { return keysOf(HeroClasses); }

Ref<CombatUnit> CombatUnit::MakeCombatUnit(const CombatUnitInfo& info) {
  // Asked before isHero, so an info that answers to both becomes a captain.
  if (info.isCaptain()) return makeRef<CaptainUnit>();
  if (info.isHero()) return HeroUnit::MakeHeroUnit(info.m_unitName);
  switch (info.m_unitType) {
    case UnitType::monster:
      return makeRef<StageMonsterUnit>();
    case UnitType::boss:
      return makeRef<StageBossUnit>();
    case UnitType::wasteland_boss:
      return makeRef<WastelandBossUnit>();
    case UnitType::event_boss:
      return makeRef<EventDungeonBossUnit>();
    case UnitType::guildraid_boss:
      // The one case that hands something from the info to the constructor.
      return makeRef<GuildBossUnit>(info.m_unitGrade);
    case UnitType::magicite_crystal:
      return makeRef<MagiciteCrystal>();
    default:
      return makeRef<CombatUnit>();
  }
}
