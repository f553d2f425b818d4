/*
 * Picks hints for a player who has just lost to a boss, and decides when the popup that carries
 * them may open. A defeat only raises a flag; the next call of `ShowDefeatTip` consumes it and
 * asks the saved date and choice whether the popup is due. The hints come from ranked groups,
 * filtered by `IsShowShortcut`, whose small predicates read the player's current data from the
 * data sets. `screenOf` then says which screen a hint leads to, and `CanShowShortcut` should be
 * asked before `ShowShortcutUI`, since some hints lead nowhere.
 */
#include "game/screens/DefeatTipManager.h"

#include "base/Containers.h"
#include "base/Error.h"
#include "base/Random.h"
#include "control/resource/ResourceManager.h"
#include "game/data/captain/CaptainTables.h"
#include "game/data/captain/PlayerCaptain.h"
#include "game/data/fly_island/PlayerFlyIsland.h"
#include "game/data/hero/Hero.h"
#include "game/data/hero/HeroTables.h"
#include "game/data/velkor/PlayerFacility.h"
#include "game/data/velkor/PlayerLaboratory.h"
#include "game/data/velkor/PlayerTraining.h"
#include "game/data/velkor/PlayerVelkor.h"
#include "game/data/wasteland/PlayerWasteland.h"
#include "game/data/wasteland/VelkorParts.h"
#include "game/data_set/CaptainDataSet.h"
#include "game/data_set/ContentsDataSet.h"
#include "game/data_set/EngineDataSet.h"
#include "game/data_set/EquipmentDataSet.h"
#include "game/data_set/FacilityDataSet.h"
#include "game/data_set/FamiliarDataSet.h"
#include "game/data_set/FlyIslandDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/LaboratoryDataSet.h"
#include "game/data_set/PartyDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/TrainingDataSet.h"
#include "game/data_set/VelkorDataSet.h"
#include "game/data_set/WastelandDataSet.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/Screens.h"
#include "game/screens/Vessel.h"
#include "util/CSave.h"
#include "util/Locale.h"
#include "util/TimeControl.h"

namespace DefeatTipManager {
namespace {

using Content = ContentsModel::ContentsType;
using Morvek::FacilityType;
using std::ranges::any_of;
using Target = ResultItem::Target;

// Lives in memory only, so a defeat that has not been answered yet is forgotten when the game
// restarts.
bool isBossDefeat = false;

// The groups run from most to least urgent, and `GetTipList` also respects the order inside a
// group. A new `TipType` must be added here, or neither list can ever suggest it.
const std::vector<std::vector<TipType>>& priorityGroups() {
  using enum TipType;
  static const std::vector<std::vector<TipType>> groups{
      {Return, Alchemy, HeroPromote, HeroLevelUp, PartyEdit},
      {VelkorParts, Familiar, CaptainPromoteBattle, Gacha, Crest},
      {CaptainEquip, PlayerBuff, FlyIsland, Laboratory, Training, Facility},
      {Wasteland, Enchant}};
  return groups;
}

// A date that does not parse counts as due, and this test must stay first because the last one
// dereferences `closedAt`. The date matters only when the saved choice is true, which means "stay
// away" despite the key's name.
bool isDue() {
  const auto closedAt = DateTime::parse(CSave::GetString(CSAVE_DATE));
  return !closedAt || !CSave::GetBool(CSAVE_SHOW) || (DateTime::now() - *closedAt).days() > 0;
}

// Drops id 0, which marks a slot without a hero. Without a basic party the result is empty, so the
// `any_of` tests built on it answer false.
std::vector<int> partyMembers() {
  const auto party = PartyDataSet::GetParty(Party::PartyType::Basic);
  return party ? filtered(party->members.battle, [](int id) { return id != 0; }) : std::vector<int>();
}

/// Whether some member of the party wears, or lacks, one of the three main pieces.
bool someMemberHasPart(bool isWorn) {
  using enum Morvek::EquipPart;
  // The two questions are not opposites: a hero with a weapon and armor but no accessory makes the
  // answer true for both values of `isWorn`. With no members both are false.
  return any_of(partyMembers(), [&](int heroId) {
    const auto worn = EquipmentDataSet::GetHeroCurrentEquipment(heroId);
    return any_of(std::array{Weapon, Armor, Accessory}, [&](auto part) { return bool(valueOr(worn, part)) == isWorn; });
  });
}

// At the highest grade there is nothing to promote to, so the soul count is not looked at.
// Otherwise exactly enough is enough: 50 souls pass a `soul_next` of 50.
bool canPromote(const Ref<Hero>& hero) {
  const auto grade = HeroDataSet::getHeroGradeModel(hero->grade);
  return hero->grade != HeroDataSet::maxGrade() && grade && hero->soul >= grade->soul_next;
}

// Asks for the price of a single level, so the tip appears as soon as one step is affordable.
bool canLevelUp(int heroId) {
  const auto hero = HeroDataSet::getHero(heroId);
  return hero && PlayerDataSet::playerResource()->magicite >=
                     HeroDataSet::GetDiffLevelUpCost(hero->GetHeroLevel(Party::PartyType::None), 1);
}

bool hasEmptySlot() {
  const auto party = PartyDataSet::GetParty(Party::PartyType::Basic);
  return party && party->IsEmptyHero(Party::MemberType::Battle);
}

// A part that is not owned is looked up at level 0, so obtaining it counts as an upgrade too. A
// missing level model ends the matter before the cost is read.
bool canUpgradePart(const Ref<VelkorPartsModel>& model) {
  const auto owned = WastelandDataSet::GetVelkorParts(model->id);
  const auto level = WastelandDataSet::GetVelkorPartsLevelModel(model->id, owned ? owned->level : 0);
  return level && PlayerDataSet::playerResource()->core >= level->core_cost;
}

// Relies on the list being ordered by id, as only the last battle is compared. If that has id 30,
// a captain who cleared 29 still has one left, and one who cleared 30 has none.
bool hasPromoteBattleLeft() {
  const auto captain = PlayerDataSet::playerCaptain();
  const auto battles = CaptainDataSet::GetPromoteBattleModelList();
  return captain && !battles.empty() && captain->clear_promote_battle < battles.back()->id;
}

// A running buff is not suggested, nor one whose count has reached the model's limit: with a limit
// of 3, a count of 2 passes and 3 does not.
bool canRenew(const Ref<PlayerBuff>& buff) {
  return !buff->IsBuffActive() && buff->BaseModel() && buff->adv_count < buff->BaseModel()->adv_count;
}

bool hasEssence(int cost) { return PlayerDataSet::playerResource()->essence >= cost; }

// `isBusy` points to the `PlayerVelkor` method that tells whether this room is already leveling
// something, which lets both research rooms share the check.
bool isIdle(FacilityType room, bool (PlayerVelkor::*isBusy)() const) {
  const auto vessel = VelkorDataSet::playerVelkor();
  return FacilityDataSet::IsFacilityUnlock(room) && vessel && !(*vessel.*isBusy)();
}

// Without a record the answer is false; unlike `canUpgradePart` and `canBuild`, it does not fall
// back to level 0.
bool canResearch(const Ref<LaboratoryModel>& model) {
  const auto record = LaboratoryDataSet::getPlayerLaboratory(model->id);
  const auto level = record ? LaboratoryDataSet::getLevelModel(model->id, record->level) : nullptr;
  return level && !level->IsMaxLevel && hasEssence(level->cost);
}

bool canTrain(const Ref<TrainingModel>& model) {
  const auto record = TrainingDataSet::getPlayerTraining(model->id);
  const auto level = record ? record->getLevelModel() : nullptr;
  return level && !level->IsMaxLevel() && hasEssence(level->cost);
}

// Locked and fully built facilities are turned away before any price is looked up. One that is
// unlocked but not yet owned is priced from level 0.
bool canBuild(const Ref<FacilityModel>& model) {
  const auto owned = FacilityDataSet::GetFacility(model->facility_type);
  if (!FacilityDataSet::IsFacilityUnlock(model->facility_type) || (owned && owned->isMaxLevel())) return false;
  const auto level = FacilityDataSet::GetFacilityLevelModel(model->facility_type, owned ? owned->level : 0);
  return level && hasEssence(level->level_up_cost);
}

bool hasIslandTicket() {
  const auto island = FlyIslandDataSet::playerFlyIsland();
  return island && island->ticket_count > 0;
}

bool isWastelandReady() {
  const auto wasteland = WastelandDataSet::playerWasteland();
  return wasteland && TimeControl::nowIsAfter(wasteland->refresh_at);
}

bool canUpgradeEngine() {
  const auto engine = EngineDataSet::playerEngine();
  return engine && PlayerDataSet::playerResource()->Metal() >= EngineDataSet::GetUpGradePrice(*engine);
}

// `CaptainEquip`, `Crest`, `Facility` and `Enchant` have no entry and yield `NONE`, which is how
// `CanShowShortcut` knows that they have no shortcut.
UI::Type screenOf(TipType tipType) {
  using UI::Type;
  static const std::map<TipType, Type> screens{{TipType::Return, Type::Home},
                                               {TipType::Alchemy, Type::Alchemy},
                                               {TipType::HeroPromote, Type::HeroListPage},
                                               {TipType::HeroLevelUp, Type::HeroListPage},
                                               {TipType::PartyEdit, Type::PartyEdit},
                                               {TipType::VelkorParts, Type::VelkorParts},
                                               {TipType::Familiar, Type::FamiliarList},
                                               {TipType::CaptainPromoteBattle, Type::Worldmap},
                                               {TipType::FlyIsland, Type::Worldmap},
                                               {TipType::Wasteland, Type::Worldmap},
                                               {TipType::Gacha, Type::Gacha},
                                               {TipType::PlayerBuff, Type::PlayerBuff},
                                               {TipType::Laboratory, Type::FacilityResearch},
                                               {TipType::Training, Type::FacilityResearch}};
  return valueOr(screens, tipType, Type::NONE);
}

// The permission is checked before either screen is shown, so a refusal leaves the player where he
// was instead of halfway, on the facility's screen. The room is handed to both screens.
void openResearch(FacilityType room) {
  if (!UIManager::canEnter(UI::Type::FacilityResearch)) return;
  UIManager::show(UI::Type::VelkorFacility, FacilityScreen::MakeParam(room));
  UIManager::show(UI::Type::FacilityResearch, FacilityScreen::MakeParam(room));
}

}  // namespace

void SetDefeatFlag() { isBossDefeat = true; }

void ShowDefeatTip() {
  // The exchange comes first so that the flag is cleared even when the popup is not due. A defeat
  // during the put-off time is thus dropped, not saved up for later.
  if (std::exchange(isBossDefeat, false) && isDue()) UIManager::show(UI::Type::DefeatTip);
}

// Both values are written at each closing, so closing with false also cancels an earlier put-off:
// `isDue` then ignores the fresh date.
void HideDefeatTip(bool isNoneShowToday) {
  CSave::SetString(CSAVE_DATE, DateTime::now().toString());
  CSave::SetBool(CSAVE_SHOW, isNoneShowToday);
}

std::vector<TipType> GetTipList() {
  std::vector<TipType> tips;
  for (const auto& group : priorityGroups()) {
    for (const TipType tip : group) {
      // The count is tested first, so no further conditions are evaluated once the list is full.
      // If the whole first group applies, its first four are taken and `PartyEdit` is left out.
      // Fewer than `TIP_COUNT` tips, or none, may come back.
      if (countOf(tips) < TIP_COUNT && IsShowShortcut(tip)) tips.push_back(tip);
    }
  }
  return tips;
}

std::vector<TipType> GetTipRandomList() {
  std::vector<TipType> tips;
  for (int draw = 0; draw < TIP_COUNT; ++draw) {
    // Draws a group and then a tip within it, so small groups favour their members. With even
    // draws, `Enchant` has a chance of 1/4 × 1/2 = 1/8, but `Return` only 1/4 × 1/5 = 1/20.
    const TipType tip = Random::shared().pick(Random::shared().pick(priorityGroups()));
    // A repeated tip is dropped without a new draw, so the list holds between one and `TIP_COUNT`
    // tips.
    if (!contains(tips, tip)) tips.push_back(tip);
  }
  return tips;
}

// Most cases first ask whether the feature is unlocked, then whether the player can act on the tip
// at once. The answer reflects the data at the time of the call and may change as soon as
// something is spent.
bool IsShowShortcut(TipType tipType) {
  const auto isOpen = ContentsDataSet::IsContentsUnlock;
  switch (tipType) {
    case TipType::Return:
      return isOpen(Content::Return);
    case TipType::Alchemy:
      return isOpen(Content::FlyIsland) && someMemberHasPart(false);
    case TipType::HeroPromote:
      return isOpen(Content::KnightsTab) && any_of(HeroDataSet::getHeroList(), canPromote);
    case TipType::HeroLevelUp:
      return isOpen(Content::KnightsTab) && any_of(partyMembers(), canLevelUp);
    case TipType::PartyEdit:
      return hasEmptySlot();
    case TipType::CaptainEquip:
      // Keeps this tip out of `GetTipList` although it stands in a priority group; only the random
      // list can return it.
      return false;
    case TipType::VelkorParts:
      return isOpen(Content::Wasteland) && any_of(WastelandDataSet::GetVelkorPartsModelList(), canUpgradePart);
    case TipType::Familiar:
      return isOpen(Content::Raid) && !FamiliarDataSet::getFamiliarList().empty();
    case TipType::CaptainPromoteBattle:
      return isOpen(Content::CaptainPromoteBattle) && hasPromoteBattleLeft();
    case TipType::Gacha:
      return isOpen(Content::Gacha);
    case TipType::Crest:
      return isOpen(Content::FlyIsland) && someMemberHasPart(true);
    case TipType::PlayerBuff:
      return any_of(PlayerDataSet::GetPlayerBuffList(), canRenew);
    case TipType::FlyIsland:
      return isOpen(Content::FlyIsland) && hasIslandTicket();
    case TipType::Laboratory:
      return isIdle(FacilityType::Laboratory, &PlayerVelkor::IsLaboratoryLeveling) &&
             any_of(LaboratoryDataSet::getModelList(), canResearch);
    case TipType::Training:
      return isIdle(FacilityType::TrainingRoom, &PlayerVelkor::IsTrainingLeveling) &&
             any_of(TrainingDataSet::getModelList(), canTrain);
    case TipType::Facility:
      return isOpen(Content::VelkorTab) && any_of(FacilityDataSet::GetFacilityModelList(), canBuild);
    case TipType::Wasteland:
      return isOpen(Content::Wasteland) && isWastelandReady();
    case TipType::Enchant:
      return canUpgradeEngine();
  }
  return false;
}

bool CanShowShortcut(TipType tipType) { return screenOf(tipType) != UI::Type::NONE; }

void ShowShortcutUI(TipType tipType) {
  // These two need the room as a parameter and so bypass the plain shortcut. Their entries in
  // `screenOf` are still needed, because `CanShowShortcut` reads them.
  if (tipType == TipType::Laboratory) return openResearch(FacilityType::Laboratory);
  if (tipType == TipType::Training) return openResearch(FacilityType::TrainingRoom);
  UIManager::ShortCut(screenOf(tipType));
}

// The ids and grades passed here are constants, so a picture stands for the kind of tip and not
// for the player's own hero or gear.
engine::Sprite GetIcon(TipType tipType) {
  using ContentsDataSet::GetContentsIcon;
  using ResultItemUtil::getResultItemSprite;
  switch (tipType) {
    case TipType::Return:
    case TipType::HeroLevelUp:
      return getResultItemSprite(Target::Magicite);
    case TipType::Alchemy:
      return GetContentsIcon(Content::Alchemy);
    case TipType::HeroPromote:
      return getResultItemSprite(Target::PickSoulCondition, 4);
    case TipType::PartyEdit:
      return GetContentsIcon(Content::HeroTovin);
    case TipType::CaptainEquip:
      return CaptainDataSet::GetEquipIcon(11001);
    case TipType::VelkorParts:
      return getResultItemSprite(Target::Core);
    case TipType::Familiar:
      return FamiliarDataSet::getFamiliarCutIcon(5, 1);
    case TipType::CaptainPromoteBattle:
      return GetContentsIcon(Content::CaptainPromoteBattle);
    case TipType::Gacha:
      return getResultItemSprite(Target::GachaTicket);
    case TipType::Crest:
      return getResultItemSprite(Target::EquipmentOrb);
    case TipType::PlayerBuff:
      return ResourceManager::getSpriteFromAtlas(AtlasName::MAIN_BUFF, "image_mainbuff_2");
    case TipType::FlyIsland:
      return GetContentsIcon(Content::FlyIsland);
    case TipType::Laboratory:
    case TipType::Training:
    case TipType::Facility:
      return getResultItemSprite(Target::Essence);
    case TipType::Wasteland:
      return GetContentsIcon(Content::Wasteland);
    case TipType::Enchant:
      return getResultItemSprite(Target::Mana);
  }
  // Reached only by a value without a case above. `IsShowShortcut` answers false for such a value,
  // whereas here it is an error, so a new tip needs its icon as well.
  throw Error("There is no defeat tip {}", static_cast<int>(tipType));
}

std::string GetDesc(TipType tipType) {
  // The number comes from the tip's place in the enum, so reordering `TipType` would pair tips
  // with the wrong texts.
  return Locale::get(fmt::format("STAGE.DEFEAT_TIP_DESC_{}", static_cast<int>(tipType)));
}

}  // namespace DefeatTipManager
