/*
 * Turns one reward or cost from a server reply into changes to the player's data sets. Reading an
 * item from JSON is therefore more than parsing: setdata fills the plain fields, then setBean
 * looks up the rule for the target, runs its apply function on the bean and publishes the rule's
 * messages. Several apply functions also write a reward_id or a view back into the item. As the
 * changes happen during reading, the same JSON must not be read twice; metal, for one, would be
 * added twice.
 */
#include "game/reward/ResultItem.h"

#include "control/sound/SoundManager.h"
#include "game/data/adv/AdvContentsModel.h"
#include "game/data/captain/CaptainEquipment.h"
#include "game/data/captain/CaptainLooks.h"
#include "game/data/captain/PlayerCaptain.h"
#include "game/data/equipment/EquipmentTables.h"
#include "game/data/equipment/EquipmentView.h"
#include "game/data/event/EventShortModel.h"
#include "game/data/event/HolidayEventModel.h"
#include "game/data/familiar/Familiar.h"
#include "game/data/familiar/FamiliarModel.h"
#include "game/data/feature/FeatureTypeManager.h"
#include "game/data/hero/HeroView.h"
#include "game/data/velkor/PlayerVelkor.h"
#include "game/data_set/AdvContentsDataSet.h"
#include "game/data_set/ArenaDataSet.h"
#include "game/data_set/CaptainDataSet.h"
#include "game/data_set/CarryingEffectDataSet.h"
#include "game/data_set/EngineCoreDataSet.h"
#include "game/data_set/EquipmentDataSet.h"
#include "game/data_set/EventDataSet.h"
#include "game/data_set/FamiliarDataSet.h"
#include "game/data_set/FlyIslandDataSet.h"
#include "game/data_set/GVGDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/HolidayEventDataSet.h"
#include "game/data_set/IdleRewardDataSet.h"
#include "game/data_set/MagiciteMineDataSet.h"
#include "game/data_set/PassDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/RaidDataSet.h"
#include "game/data_set/SoulDungeonDataSet.h"
#include "game/data_set/StarryCoastDataSet.h"
#include "game/data_set/VelkorComponentDataSet.h"
#include "game/data_set/VelkorDataSet.h"
#include "util/MM.h"
#include "util/ZUtil.h"

namespace {

using Target = ResultItem::Target;
using MM::Key;

// Every type other than Acquire counts as a loss in the functions below that choose a sign by
// this.
bool isGain(const ResultItem& item) { return item.type == ResultItem::Type::Acquire; }

// Wraps a data set's setter, given as a template argument, in a plain function of the shape a Rule
// needs. The item is left untouched, so its reward_id is not set on this path.
template <auto Store>
void store(ResultItem&, const Json& bean) {
  Store(bean);
}

constexpr auto storeResources = store<PlayerDataSet::SetPlayerResource>;

void applyCash(ResultItem& item, const Json& bean) {
  PlayerDataSet::setPlayerCash(bean);
  // The balance above is stored in any case. Sound and messages are for real gains, so a cost or
  // an amount of 0 ends here.
  if (item.amount < 1 || !isGain(item)) return;
  SoundManager::playRealSound(SoundManager::SoundType::Effect, "effect_reward_dia");
  // A gain of 50 Cash publishes PlusCash with the 50, while RCash only announces that it changed.
  if (item.target == Target::Cash) {
    MM::pub(Key::PlusCash, item.amount);
  } else {
    MM::pub(Key::ChangeRCash);
  }
}

// Works out the gain from the stored balance before and after, not from the item's amount. Going
// from 100 to 130 publishes ChangeEssence and then PlusEssence with 30; going from 130 to 100
// publishes ChangeEssence alone.
void applyEssence(ResultItem&, const Json& bean) {
  // Copied as a number before the setter runs, as the old balance can't be read afterwards.
  const int before = PlayerDataSet::playerResource()->essence;
  PlayerDataSet::SetPlayerResource(bean);
  const int increase = PlayerDataSet::playerResource()->essence - before;
  MM::pub(Key::ChangeEssence);
  if (increase > 0) MM::pub(Key::PlusEssence, increase);
}

// The one apply function that ignores the bean: the balance is moved by big_amount, up for a gain
// and down otherwise. The bean must still be present, or setBean returns before it gets here.
void applyMetal(ResultItem& item, const Json&) {
  PlayerDataSet::playerResource()->AddMetal(isGain(item) ? item.big_amount : -item.big_amount);
}

void applyComponentMetal(ResultItem& item, const Json& bean) {
  PlayerDataSet::SetPlayerResource(bean);
  MM::pub(Key::VelkorComponentMetalChange);
  // The change is announced for gains and costs alike, the amount only for a gain.
  if (isGain(item)) MM::pub(Key::PlusVelkorComponentMetal, item.amount);
}

void applyTag(ResultItem& item, const Json& bean) {
  item.reward_id = Bean::makeBean<TagModel>(bean)->id;
  PlayerDataSet::setTag(item.reward_id);
}

void applyBuffSet(ResultItem& item, const Json& bean) {
  // Only tells the item which buff set it stands for; no data set is changed here.
  item.reward_id = Bean::makeBean<PlayerBuffSetView>(bean)->buff_set_id;
}

void applyHolidayEvent(ResultItem& item, const Json& bean) {
  const auto record = Bean::makeBean<PlayerHolidayEvent>(bean);
  HolidayEventDataSet::SetPlayer(record);
  item.reward_id = record->holiday_event_id;
}

// Serves both the token and the mini game ticket of the seasonal event. The record is stored the
// same way for both, but the meaning of reward_id differs.
void applySeasonalEvent(ResultItem& item, const Json& bean) {
  const auto record = Bean::makeBean<PlayerEventSeasonal>(bean);
  EventDataSet::SetPlayerSeasonal(record);
  // For the ticket, reward_id holds the kind of mini game, found through the event's model, so
  // that model has to be known by contents_id. For the token it is the contents_id itself.
  item.reward_id = item.target == Target::SeasonalEventMiniGameTicket
                       ? static_cast<int>(EventDataSet::getSeasonalModel(record->contents_id)->miniGameType)
                       : record->contents_id;
}

void applyDungeonEvent(ResultItem& item, const Json& bean) {
  const auto record = Bean::makeBean<PlayerEventDungeon>(bean);
  EventDataSet::SetPlayerDungeon(record);
  // The same split as for the seasonal event: the mini game type for that ticket, and contents_id
  // for the tokens and the entry ticket.
  item.reward_id = item.target == Target::DungeonEventMiniGameTicket
                       ? static_cast<int>(EventDataSet::getDungeonModel(record->contents_id)->miniGameType)
                       : record->contents_id;
}

void applyShortEvent(ResultItem& item, const Json& bean) {
  const auto record = Bean::makeBean<PlayerEventShort>(bean);
  EventDataSet::SetPlayerShort(record);
  item.reward_id = record->contents_id;
}

void applySeasonPass(ResultItem& item, const Json& bean) {
  const auto record = Bean::makeBean<PlayerPassSeason>(bean);
  PassDataSet::SetPlayerPassSeason(record);
  // A PassSeasonScore leaves reward_id as it was.
  if (item.target == Target::PassSeasonExp) item.reward_id = record->pass_id;
}

void applyAdFreePeriod(ResultItem& item, const Json& bean) {
  const auto period = Bean::makeBean<AdvRemovePeriodModel>(bean);
  // Takes the item's amount along with the period, so the amount must have been read before the
  // bean is applied.
  AdvContentsDataSet::CalcRemoveAdv(*period, item.amount);
  item.reward_id = period->id;
}

void applyCaptainEquipment(ResultItem& item, const Json& bean) {
  const auto equipment = Bean::makeBean<CaptainEquipment>(bean);
  PlayerDataSet::GetPlayerCaptain()->SetCaptainEquip(equipment);
  item.reward_id = equipment->equipment_id;
}

// One body for hair, face and colour. Id points to the member that holds the look's id, and
// OwnedList to the captain's list that the id is added to.
template <class Look, auto Id, auto OwnedList>
void applyCaptainLook(ResultItem& item, const Json& bean) {
  // The unary star binds tighter than the member pointer, so the new record is dereferenced first
  // and its id read from it.
  item.reward_id = *Bean::makeBean<Look>(bean).*Id;
  (*PlayerDataSet::GetPlayerCaptain().*OwnedList).push_back(item.reward_id);
}

// Adds the skin to the captain's list and its effects to the running total of skin bonuses, so a
// new skin builds on the bonuses of those before it.
void applyCaptainSkin(ResultItem& item, const Json& bean) {
  constexpr auto Source = FeatureData::FeatureListType::CaptainSkin;
  const auto skin = Bean::makeBean<CaptainSkinModel>(bean);
  item.reward_id = skin->id;
  PlayerDataSet::GetPlayerCaptain()->skinList.push_back(skin->id);

  auto bonuses = FeatureTypeManager::getFeatureData(Source);
  // With the first bonus there may be no total yet, so an empty one is started.
  if (!bonuses) bonuses = makeRef<FeatureData>();
  bonuses->type = Source;
  for (const int effectId : skin->effectList) {
    const auto effect = CaptainDataSet::GetSkinEffectModel(effectId);
    // Effects without a known model or without a feature type add nothing and are passed over.
    if (effect && effect->featureType != FeatureType::NONE)
      bonuses->addFeatureValue(effect->featureType, effect->featureValue);
  }
  // Needed above all for a total created here, which the manager does not know until it is handed
  // over.
  FeatureTypeManager::setFeatureData(Source, bonuses);
}

void applyHero(ResultItem& item, const Json& bean) {
  item.heroView = Bean::makeBean<HeroView>(bean);
  item.reward_id = item.heroView->hero_id;
  // A whole hero passes true and an amount of 0. Souls go through the same function with false and
  // their signed amount.
  HeroDataSet::updateHeroByHeroView(item.heroView, true, 0);
  CarryingEffectDataSet::SetPlayerCarryingEffect(bean["player_carrying_effect"]);
}

void applyHeroSoul(ResultItem& item, const Json& bean) {
  const auto view = Bean::makeBean<HeroView>(bean);
  item.reward_id = view->hero_id;
  // Ten souls gained go in as 10, ten souls spent as -10.
  HeroDataSet::updateHeroByHeroView(view, false, static_cast<int>(isGain(item) ? item.amount : -item.amount));
}

void applyHeroSkin(ResultItem& item, const Json& bean) {
  const auto view = Bean::makeBean<HeroSkinView>(bean);
  item.reward_id = view->skin_id;
  // The bean carries the hero along with the skin, and that hero's record is what gets updated.
  HeroDataSet::updateHero(view->hero);
}

void applyVessel(ResultItem& item, const Json& bean) {
  item.reward_id = Bean::makeBean<VelkorModel>(bean)->id;
  // The bean describes just the one vessel, so the record already held is extended and then passed
  // through its setter again.
  const auto vessels = VelkorDataSet::playerVelkor();
  vessels->addVelkor(item.reward_id);
  VelkorDataSet::SetPlayerVelkor(vessels);
}

void applyFamiliar(ResultItem& item, const Json& bean) {
  item.familiarView = Bean::makeBean<FamiliarView>(bean);
  item.reward_id = item.familiarView->familiar_idx;
  // The data set gets the raw bean and reads it for itself. The view made above is for the item.
  FamiliarDataSet::updateFamiliarByFamiliarView(bean);
  CarryingEffectDataSet::SetPlayerCarryingEffect(bean["player_carrying_effect"]);
}

void applyFamiliarSoul(ResultItem& item, const Json& bean) {
  FamiliarDataSet::updateFamiliar(bean);
  // The id is taken from the familiar's model, so the bean is read a second time just for that.
  item.reward_id = Bean::makeBean<Familiar>(bean)->getModel()->id;
}

void applyEquipment(ResultItem& item, const Json& bean) {
  item.equipmentView = Bean::makeBean<EquipmentView>(bean);
  EquipmentDataSet::UpdateEquipmentView(item.equipmentView);
  // Comes after the update, so that the check for this hero can take the new equipment into
  // account.
  EquipmentDataSet::UpdateCanEquip(item.equipmentView->getModel()->hero_id);
}

/// What a result does to the data sets, and what is published afterwards. A target without a rule does nothing.
struct Rule {
  // List a target in one rule only: the search stops at the first rule that contains it.
  std::vector<Target> targets;
  // May be null, as for GuildFame, where only the news goes out.
  void (*apply)(ResultItem&, const Json& bean);
  // For messages that go out every time and carry no amount. Cash, Essence and
  // VelkorComponentMetal publish from their apply functions instead, because theirs depend on the
  // amount or the direction.
  std::vector<Key> news;
};

const std::vector<Rule>& rules() {
  // Built at the first call and then shared. Adding a target means adding a line here, with an
  // apply function if a plain setter won't do.
  static const std::vector<Rule> all = {
      {{Target::Cash, Target::RCash}, applyCash},
      {{Target::Essence}, applyEssence},
      {{Target::Metal}, applyMetal},
      {{Target::VelkorComponentMetal}, applyComponentMetal},
      {{Target::Magicite}, storeResources, {Key::ChangeMagicite}},
      {{Target::PowerStar}, storeResources, {Key::ChangePowerStar}},
      {{Target::RaidPoint}, storeResources, {Key::ChangeRaidPoint}},
      {{Target::FamiliarMagicite}, storeResources, {Key::ChangeFamiliarMagicite}},
      {{Target::AwakenStone, Target::PureSoul, Target::FriendPoint, Target::FireMaterial, Target::WaterMaterial,
        Target::EarthMaterial, Target::WindMaterial, Target::ChaosMaterial, Target::Cube, Target::EquipmentOrb,
        Target::GuildCoin, Target::HonorCoin, Target::SoulCoin, Target::TowerCoin, Target::GachaTicket, Target::Core,
        Target::SoulFragment, Target::SkinTicket},
       storeResources},
      {{Target::Mileage}, storeResources, {Key::ChangeMileage}},
      {{Target::Tag}, applyTag},
      {{Target::PlayerBuffSet}, applyBuffSet},
      {{Target::IdleReward2H}, store<IdleRewardDataSet::SetPlayerIdleRewardBase>},

      {{Target::FlyTicket}, store<FlyIslandDataSet::SetPlayerFlyIsland>},
      {{Target::ArenaTicket}, store<ArenaDataSet::setPlayerArena>},
      {{Target::SoulTicket}, store<SoulDungeonDataSet::setPlayerSoulDungeon>},
      {{Target::SummonStone}, store<RaidDataSet::SetPlayerRaid>, {Key::ChangeSummonStone}},
      {{Target::MineTicket}, store<MagiciteMineDataSet::SetPlayerMagiciteMine>, {Key::ChangeMagiciteMineTicket}},
      {{Target::CoastShovel}, store<StarryCoastDataSet::SetPlayer>, {Key::ChangeCoastShovel}},
      {{Target::CoastGun}, store<StarryCoastDataSet::SetPlayer>, {Key::ChangeCoastGun}},
      {{Target::CoastCoin}, store<StarryCoastDataSet::SetPlayer>, {Key::ChangeCoastCoin}},
      {{Target::CoreMetal}, store<EngineCoreDataSet::SetPlayerEngineCore>, {Key::ChangeCoreMetal}},
      {{Target::ChargeMetalTicket}, store<EngineCoreDataSet::SetPlayerEngineCore>, {Key::ChangeChargeMetalTicket}},
      {{Target::ComponentBox}, store<VelkorComponentDataSet::SetPlayerComponent>, {Key::VelkorComponentBoxChange}},
      {{Target::GVGEventToken, Target::GVGEventEntry}, store<GVGDataSet::SetPlayerGVG>},
      {{Target::GuildFame}, nullptr, {Key::ChangeFame}},

      {{Target::HolidayEventToken}, applyHolidayEvent},
      {{Target::SeasonalEventToken}, applySeasonalEvent, {Key::ChangeSeasonalToken}},
      {{Target::SeasonalEventMiniGameTicket}, applySeasonalEvent, {Key::ChangeSeasonalMiniGameTicket}},
      {{Target::DungeonEventTokenA, Target::DungeonEventTokenB}, applyDungeonEvent, {Key::ChangeDungeonToken}},
      {{Target::DungeonEventMiniGameTicket}, applyDungeonEvent, {Key::ChangeDungeonMiniGameTicket}},
      {{Target::DungeonEventTicket}, applyDungeonEvent, {Key::ChangeDungeonTicket}},
      {{Target::ShortEventToken}, applyShortEvent, {Key::ChangeShortToken}},
      {{Target::ShortEventMiniGameTicket}, applyShortEvent, {Key::ChangeShortMiniGameTicket}},
      {{Target::PassSeasonScore, Target::PassSeasonExp}, applySeasonPass},
      {{Target::AdsRemove}, store<AdvContentsDataSet::SetPlayerAdv>},
      {{Target::AdvRemovePeriod}, applyAdFreePeriod},

      {{Target::CaptainEquipment}, applyCaptainEquipment},
      {{Target::CaptainSkin}, applyCaptainSkin},
      {{Target::CaptainHair},
       applyCaptainLook<CaptainStyleHairModel, &CaptainStyleModel::id, &PlayerCaptain::hairList>},
      {{Target::CaptainFace}, applyCaptainLook<CaptainStyleEyeModel, &CaptainStyleModel::id, &PlayerCaptain::eyeList>},
      {{Target::CaptainColor},
       applyCaptainLook<CaptainColorModel, &CaptainColorModel::color_id, &PlayerCaptain::colorList>},
      {{Target::Hero}, applyHero, {Key::RelationshipReddot}},
      {{Target::HeroSoul}, applyHeroSoul},
      {{Target::HeroSkin}, applyHeroSkin},
      {{Target::Equipment}, applyEquipment, {Key::CollectionEquipmentLevelUp, Key::AlchemyFinish}},
      {{Target::Velkor}, applyVessel},
      {{Target::Familiar}, applyFamiliar, {Key::FamiliarSoulChange}},
      {{Target::FamiliarSoul}, applyFamiliarSoul},
  };
  return all;
}

}  // namespace

ResultItem::Target ResultItem::parseTarget(const Json& name, Target fallback) {
  return ZUtil::stringToEnum(name.text(""), fallback);
}

// The order matters: amount, type and target have to be in place before setBean, because the rules
// read them. With the type still unread, ten souls spent could be booked as ten gained.
void ResultItem::setdata(const Json& json) {
  BEAN_FILL(json, amount, big_amount);
  // Acquire is the fallback, so a type that is not recognised is treated as a gain.
  type = ZUtil::stringToEnum(json.at("type").text(), Type::Acquire);
  target = parseTarget(json.at("target"));
  setBean(json["bean"]);
}

void ResultItem::setBean(const Json& bean) {
  // An item without a bean keeps its amount, type and target, but changes no data set and
  // publishes nothing.
  if (bean.isAbsent()) return;
  // Thrown before a rule is looked up, so a malformed bean has not changed any data set for this
  // item.
  if (!bean.isObject()) throw Error("\"bean\" is no object: {}", bean.dump());
  const auto rule = std::ranges::find_if(rules(), [&](const Rule& each) { return contains(each.targets, target); });
  if (rule == rules().end()) return;
  if (rule->apply) rule->apply(*this, bean);
  // Published after the rule has run, so listeners that read the data sets find the new values.
  for (const Key key : rule->news) MM::pub(key);
}
