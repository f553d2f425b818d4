/*
 * Fills the currency balances from JSON and reads a balance by its target. Mana and metal have no
 * field here: their getters and setters pass through to PlayerStageInfo, and the setters then
 * publish a message. The adders build on the setters, so a gain is announced twice, first as a
 * change and then as a gain. GetResource tries a table of int members first and leaves the other
 * kinds of balance to a switch.
 */
#include "game/data/player/PlayerResource.h"

#include "base/Containers.h"
#include "game/data/starry_coast/PlayerStarryCoast.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/StarryCoastDataSet.h"
#include "util/MM.h"

void PlayerCash::setdata(const Json& json) { BEAN_FILL(json, cash1, cash2, rcash_free, rcash_pay); }

void PlayerResource::setdata(const Json& json) {
  BEAN_FILL(json, friend_point, fire_material, water_material, earth_material, wind_material, chaos_material,
            equipment_orb, honor_coin, gacha_ticket, awaken_stone, guild_coin, essence, cube, pure_soul, core, mileage,
            raid_point, power_star, skin_ticket, soul_coin, tower_coin, soul_fragment, velkor_component_metal, magicite,
            familiar_magicite);
}

BBNumber PlayerResource::mana() const { return PlayerDataSet::getPlayerStageInfo()->getMana(); }

void PlayerResource::setMana(BBNumber value) {
  // With 100 held, adding -150 arrives here as -50 and is stored as 0.
  PlayerDataSet::getPlayerStageInfo()->setMana(BBNumber::Max(value, 0));
  // Published after the store, so that a handler reading mana() gets the new balance.
  MM::pub(MM::Key::ChangeMana);
}

void PlayerResource::addMana(BBNumber value) {
  setMana(mana() + value);
  // Spending comes in as a negative value and sends no PlusMana. The message carries the amount
  // asked for, not the new balance.
  if (value > 0) MM::pub(MM::Key::PlusMana, value);
}

BBNumber PlayerResource::Metal() const { return PlayerDataSet::getPlayerStageInfo()->getMetal(); }

void PlayerResource::SetMetal(BBNumber value) {
  // The floor is kept here: PlayerStageInfo::setMetal does not clamp what it is given.
  PlayerDataSet::getPlayerStageInfo()->setMetal(BBNumber::Max(value, 0));
  MM::pub(MM::Key::ChangeMetal);
}

void PlayerResource::AddMetal(BBNumber value) {
  SetMetal(Metal() + value);
  if (value > 0) MM::pub(MM::Key::PlusMetal, value);
}

BBNumber PlayerResource::GetResource(ResultItem::Target target) const {
  using Target = ResultItem::Target;
  // Built once, on the first call. It holds pointers to members, not values, so one table serves
  // every PlayerResource and reads the balance as it is now. A BBNumber member does not fit its
  // type and needs a case in the switch.
  static const OrderedMap<Target, int PlayerResource::*> counted = {
      {Target::AwakenStone, &PlayerResource::awaken_stone},
      {Target::Essence, &PlayerResource::essence},
      {Target::PureSoul, &PlayerResource::pure_soul},
      {Target::PowerStar, &PlayerResource::power_star},
      {Target::FriendPoint, &PlayerResource::friend_point},
      {Target::FireMaterial, &PlayerResource::fire_material},
      {Target::WaterMaterial, &PlayerResource::water_material},
      {Target::EarthMaterial, &PlayerResource::earth_material},
      {Target::WindMaterial, &PlayerResource::wind_material},
      {Target::ChaosMaterial, &PlayerResource::chaos_material},
      {Target::Cube, &PlayerResource::cube},
      {Target::EquipmentOrb, &PlayerResource::equipment_orb},
      {Target::GuildCoin, &PlayerResource::guild_coin},
      {Target::HonorCoin, &PlayerResource::honor_coin},
      {Target::SoulCoin, &PlayerResource::soul_coin},
      {Target::TowerCoin, &PlayerResource::tower_coin},
      {Target::RaidPoint, &PlayerResource::raid_point},
      {Target::GachaTicket, &PlayerResource::gacha_ticket},
      {Target::Core, &PlayerResource::core},
      {Target::Mileage, &PlayerResource::mileage},
      {Target::SkinTicket, &PlayerResource::skin_ticket},
  };
  // A target that is not in the table gives a null member pointer and falls through to the switch.
  if (const auto field = valueOr(counted, target)) return this->*field;
  switch (target) {
    case Target::Cash:
      // totalCash adds cash1 and cash2 in 64 bits, so two large int balances do not overflow.
      return PlayerDataSet::playerCash()->totalCash();
    case Target::Magicite:
      return magicite;
    case Target::FamiliarMagicite:
      return familiar_magicite;
    case Target::CoastCoin:
      // Gives 0 while there is no starry coast player data.
      return StarryCoastDataSet::player() ? StarryCoastDataSet::player()->coast_coin : 0;
    default:
      return 0;
  }
}
